// Data module of the check of outbound volumes: the running check (tbSaidaVolumeConferencia)
// built from the lot lines and counted, the lot lines rebuilt from it, the reconference's history
// and the lists the checking station shows.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>
#include <QVariant>

class TdmSaidaConferencia;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaConferencia* dmSaidaConferencia;

class TdmSaidaConferencia : public TDataModule<TdmSaidaConferencia, &dmSaidaConferencia>
{
public:
    static constexpr char16_t Descricao[] = u"de conferência de volumes";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaConferencia();

    // ---- the volume, inside the caller's transaction
    // The volume's status as it is now (-1 when there is no such volume), read plainly.
    int StatusDoVolume(qint64 pCdVolume);
    // The same with the volume's row held until the transaction ends: of workstations
    // finishing one volume, the second reads what the first committed.
    int TravarVolume(qint64 pCdVolume);
    // The volume's returnable box (0 when none).
    qint64 CaixaDoVolume(qint64 pCdVolume);
    // The type of the volume's order (0 when there is no such volume).
    int TipoDaSaida(qint64 pCdVolume);
    // The product of a lot (0 when there is no such lot).
    qint64 ProdutoDoLote(int pCdLote);

    // ---- the running check, inside the caller's transaction
    // Copies each lot line of the volume into its check, requested = the line's attended
    // units (pAtendida) or its requested units, counted 0; lines whose quantity is 0 skipped.
    void CopiarLotes(qint64 pCdVolume, bool pAtendida);
    // Counted units of the volume's check rows of that lot; the rows changed.
    int ConferirLote(qint64 pCdVolume, int pCdLote, int pQuantidade);
    // Deletes the volume's check rows of the product's lots.
    void ExcluirConferenciaProduto(qint64 pCdVolume, qint64 pCdProduto);
    // The volume's check rows.
    int LinhasDaConferencia(qint64 pCdVolume);
    // A check row (address 0 stored as NULL).
    void InserirConferencia(qint64 pCdVolume, int pCdLote, int pCdEstoqueTipo, int pCdEndereco,
                            int pQtSolicitada, int pQtConferida);

    // ---- the lot lines taken from the check, inside the caller's transaction
    void ExcluirLotes(qint64 pCdVolume);
    // One lot line per check row: requested = the check's requested, attended = its counted.
    void LotesDaConferencia(qint64 pCdVolume);

    // ---- status and history, inside the caller's transaction
    // Deletes the volume's history rows of that status (of every user).
    void ExcluirHistoricoStatus(qint64 pCdVolume, int pCdVolumeStatus);
    // Deletes the volume's history rows of that status of that user.
    void ExcluirHistoricoUsuario(qint64 pCdVolume, int pCdVolumeStatus, int pCdUsuario);
    // The highest status of the volume's history that is neither pCdVolumeStatus nor the user's
    // (null when there is none).
    QVariant MaiorStatusDeOutros(qint64 pCdVolume, int pCdVolumeStatus, int pCdUsuario);
    // The volume's status, whatever it was.
    void DefinirStatus(qint64 pCdVolume, int pCdVolumeStatus);
    // The volume's box back to status 1, then the volume at pCdVolumeStatus without box.
    void LiberarCaixa(qint64 pCdVolume, int pCdVolumeStatus);
    // Whether the user has a history row of the volume at status 6 or 102.
    bool UsuarioConferiu(qint64 pCdVolume, int pCdUsuario);

    // ---- lists
    // Per check row: cdProduto, cdLote, nmLote, dtVencimento, cdEstoqueTipo, cdEndereco (0 when
    // none), qtSolicitada, qtConferida; by product, expiry and lot.
    TDataPacket ListarConferenciaLotes(qint64 pCdVolume);
    // Per product, kind and address of the check: cdProduto, nmProduto, nmEAN (the main bar
    // code, '' when none), nmEndereco ('' when none), nmFabricante, cdEstoqueTipo, cdEndereco (0
    // when none), qtEmbalagem (the volume line's), qtSolicitada and qtConferida summed; by
    // address name and product.
    TDataPacket ListarConferenciaProdutos(qint64 pCdVolume);
    // For the products whose check falls short: Ordem, cdProduto, nmEndereco, endMascara,
    // nmLote, dtVencimento, qtLote (see TSaidaVolume::ListarEstoquePendenciaConferencia).
    TDataPacket ListarEstoquePendenciaConferencia(qint64 pCdVolume, const QString& pMascaraPallet,
                                                  bool pAreaEspera);

private:
    TQuery qryStatusDoVolume;
    TQuery qryTravarVolume;
    TQuery qryCaixaDoVolume;
    TQuery qryTipoDaSaida;
    TQuery qryProdutoDoLote;
    TQuery qryLinhasDaConferencia;
    TQuery qryCopiarLotes;
    TQuery qryConferirLote;
    TQuery qryExcluirConferenciaProduto;
    TQuery qryInserirConferencia;
    TQuery qryExcluirLotes;
    TQuery qryLotesDaConferencia;
    TQuery qryExcluirHistoricoStatus;
    TQuery qryExcluirHistoricoUsuario;
    TQuery qryMaiorStatusDeOutros;
    TQuery qryDefinirStatus;
    TQuery qryLiberarCaixa;
    TQuery qryTirarCaixa;
    TQuery qryUsuarioConferiu;
    TQuery qryListarConferenciaLotes;
    TQuery qryListarConferenciaProdutos;
    TQuery qryListarEstoquePendencia;
};
