// Data module of the processing road of an order: creating its volumes and their product and
// lot rows, the stock the lot reservation walks, the closed-case and fractional plans, and
// the data of the separation labels.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

struct TFiltroProcessar;
class TdmSaidaProcessamento;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaProcessamento* dmSaidaProcessamento;

class TdmSaidaProcessamento : public TDataModule<TdmSaidaProcessamento, &dmSaidaProcessamento>
{
public:
    static constexpr char16_t Descricao[] = u"de processamento de saídas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaProcessamento();

    // ---- volumes, inside the caller's transaction
    // A new volume of the order at status 1: code the largest + 1 over the table, number the
    // largest of the order + 1 (the table held while both are taken). Returns the code.
    qint64 InserirVolume(qint64 pCdSaida, int pCdCaixaTipo);
    // Adds the quantity to the requested and attended units of the volume's product row, or
    // inserts the row with both quantities and the package.
    void InserirProduto(qint64 pCdVolume, qint64 pCdProduto, int pQuantidade, int pEmbalagem);
    // Adds the quantity to both quantities of the lot row of that lot, kind and address (0: the
    // row without address), or inserts it (address 0 stored as NULL).
    void InserirLote(qint64 pCdVolume, int pCdLote, int pCdEstoqueTipo, int pCdEndereco, int pQuantidade);
    void ExcluirLotes(qint64 pCdVolume);

    // ---- holds, inside the caller's transaction, until it ends
    // Holds the volume's row, so that one workstation at a time starts it or replaces its lot
    // rows, and returns its status as it is now (-1 when there is no such volume).
    int TravarVolume(qint64 pCdVolume);
    // Holds every lot of the volume's products, in ascending code order (the order of
    // TLote::TravarLotes): the stock read next is then free of any other workstation's
    // reservation or movement of those lots that is not yet committed.
    void TravarLotesDoVolume(qint64 pCdVolume);

    // The stock the lot reservation of the volume walks, per product row of the volume:
    // cdProduto, cdEnderecoPicking (0 when none), qtSolicitada, qtEmbalagem (0 read as 1), and
    // per stock row reaching one package after the blocking reservations of its lot, kind and
    // address: cdLote, cdEstoqueTipo, cdEndereco (0 for the waiting area), Chave ("1" picking,
    // "2" other address, "3" waiting area, then expiry "yyyymmdd" and entry time
    // "yyyy-mm-dd hh:mm:ss") and qtDisponivel; by product and key. The waiting area (kind 1)
    // only with pAreaEspera.
    TDataPacket EstoqueParaReserva(qint64 pCdVolume, bool pAreaEspera);

    // ---- plans of an order
    TDataPacket ListarCaixaFechada(qint64 pCdSaida, bool pAreaEspera, bool pDesconsiderarReposicao);
    TDataPacket ListarCaixaFracionada(qint64 pCdSaida, bool pAreaEspera);

    // ---- separation labels
    TDataPacket EtiquetaSeparacao(const TFiltroProcessar& pFiltro);
    TDataPacket EtqSeparacaoFracionada(qint64 pCdSaida);
    bool EtqFracionadaPorSetor(qint64 pCdVolume, int pCdEnderecoSetor);

private:
    TQuery qryInserirVolume;
    TQuery qryAtualizarProduto;
    TQuery qryInserirProduto;
    TQuery qryAtualizarLote;
    TQuery qryInserirLote;
    TQuery qryExcluirLotes;
    TQuery qryTravarVolume;
    TQuery qryTravarLotes;
    TQuery qryReservarLotes;
    TQuery qryCaixaFechada;
    TQuery qryCaixaFracionada;
    TQuery qryEtiquetaSeparacao;
    TQuery qryEtqSeparacaoFracionada;
    TQuery qryEtqFracionadaPorSetor;
};
