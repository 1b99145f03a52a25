// Data module of the collector separation of a volume: the collector's working copy of its
// products, the separated quantities, the lots adjusted on the collector, the cancelling of a
// separation, and the returnable box and seals bound to the volume.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmSaidaSeparacao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaSeparacao* dmSaidaSeparacao;

class TdmSaidaSeparacao : public TDataModule<TdmSaidaSeparacao, &dmSaidaSeparacao>
{
public:
    static constexpr char16_t Descricao[] = u"de separação de saídas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaSeparacao();

    // ---- holds, inside the caller's transaction, until it ends
    // Holds the volume's row and returns cdVolumeStatus and cdCaixa (0 when none); empty when
    // there is no such volume.
    TDataPacket TravarVolume(qint64 pCdVolume);
    // Holds the box's row and returns its status (-1 when there is no such box).
    int TravarCaixa(qint64 pCdCaixa);

    // ---- the collector's working copy
    int LinhasDeSeparacao(qint64 pCdVolume);
    // Fills the working copy of the volume: one row per product line with attended units or a
    // recorded separator. Returns the rows written.
    int PreencherSeparacao(qint64 pCdVolume, const QString& pMascaraPicking, const QString& pMascaraPallet);
    // The working rows of the volume with the SeparacaoConf flag of each row's address's
    // sector, by address name.
    TDataPacket ListarSeparacao(qint64 pCdVolume);
    void ExcluirSeparacao(qint64 pCdVolume);

    // ---- product and lot lines
    // Separado, QtCorte (attended − quantity), separator and server time of the line; returns
    // the rows changed.
    int SalvarItem(qint64 pCdVolume, qint64 pCdProduto, int pQtde, int pCdUsuario);
    // As SalvarItem in packages: QtCorte = attended − quantity × package, attended = quantity ×
    // package; returns the rows changed.
    int SalvarItemConferencia(qint64 pCdVolume, qint64 pCdProduto, int pQtde, int pCdUsuario);
    // Requested minus attended units of the line.
    int FaltaDoItem(qint64 pCdVolume, qint64 pCdProduto);
    // The product of a lot (0 when there is no such lot).
    qint64 ProdutoDoLote(int pCdLote);
    // The product's reason-1 reservations of the volume and its lot lines.
    void ExcluirLotesDoProduto(qint64 pCdVolume, qint64 pCdProduto);
    // A kind-4 lot line with the units requested and attended (address 0 stored as NULL).
    void InserirLote(qint64 pCdVolume, int pCdLote, int pCdEndereco, int pQuantidade);
    // A reason-1 reservation of the volume (user and address 0 stored as NULL).
    void InserirReserva(qint64 pCdVolume, int pCdUsuario, int pCdEstoqueTipo, int pCdEndereco, int pCdLote,
                        int pQuantidade);
    // CdCaixa and CdUsuario (0 when none) of the volume's box separation rows.
    TDataPacket ListarSeparacaoCaixa(qint64 pCdVolume);
    void ExcluirSeparacaoCaixa(qint64 pCdVolume);
    // The volume back to separation (status 3), without history.
    void VoltarParaSeparacao(qint64 pCdVolume);
    // Product lines back to attended = requested, nothing separated, cut or recorded; lot lines
    // back to attended = requested.
    void RestaurarLinhas(qint64 pCdVolume);
    // The volume's reason-1 reservations replaced by one per lot line with requested units.
    void RefazerReservas(qint64 pCdVolume, int pCdUsuario);
    // cdProduto, the lot line's columns, nmLote, dtFabricacao, dtVencimento; of one product
    // or all (0); by expiry.
    TDataPacket ListarLotes(qint64 pCdVolume, qint64 pCdProduto);

    // ---- box and seals
    // Status of the box, reason cleared.
    void AlterarStatusCaixa(qint64 pCdCaixa, int pCdStatus);
    void DefinirCaixaDoVolume(qint64 pCdVolume, qint64 pCdCaixa);
    void ExcluirLacres(qint64 pCdVolume);
    void InserirLacre(qint64 pCdVolume, const QString& pNrLacre);
    // Whether a volume other than pCdVolume, checked and not yet delivered (6 to 9), holds
    // the seal.
    bool LacreEmUso(qint64 pCdVolume, const QString& pNrLacre);

private:
    TQuery qryTravarVolume;
    TQuery qryTravarCaixa;
    TQuery qryLinhasDeSeparacao;
    TQuery qryPreencherSeparacao;
    TQuery qryListarSeparacao;
    TQuery qryExcluirSeparacao;
    TQuery qrySalvarItem;
    TQuery qrySalvarItemConferencia;
    TQuery qryFaltaDoItem;
    TQuery qryProdutoDoLote;
    TQuery qryExcluirReservasDoProduto;
    TQuery qryExcluirLotesDoProduto;
    TQuery qryInserirLote;
    TQuery qryInserirReserva;
    TQuery qryListarSeparacaoCaixa;
    TQuery qryExcluirSeparacaoCaixa;
    TQuery qryVoltarParaSeparacao;
    TQuery qryRestaurarProdutos;
    TQuery qryRestaurarLotes;
    TQuery qryExcluirReservas;
    TQuery qryInserirReservas;
    TQuery qryListarLotes;
    TQuery qryAlterarStatusCaixa;
    TQuery qryDefinirCaixaDoVolume;
    TQuery qryExcluirLacres;
    TQuery qryInserirLacre;
    TQuery qryLacreEmUso;
};
