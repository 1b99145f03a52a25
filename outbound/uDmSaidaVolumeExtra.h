// Data module of the extra volumes of an order (what a volume's check found short, or the
// collector cut, moved into a new volume of the same order) and of the cross-docking count,
// which fills a volume's check from the cross-docking stock.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmSaidaVolumeExtra;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaVolumeExtra* dmSaidaVolumeExtra;

class TdmSaidaVolumeExtra : public TDataModule<TdmSaidaVolumeExtra, &dmSaidaVolumeExtra>
{
public:
    static constexpr char16_t Descricao[] = u"de volumes extras e cross docking";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaVolumeExtra();

    // ---- holds, inside the caller's transaction, until it ends
    // Holds the volume's row and gives cdVolumeStatus, cdSaida and cdCaixaTipo (no row when
    // there is no such volume).
    TDataPacket TravarVolume(qint64 pCdVolume);
    // Holds every lot of the product, in ascending code order (the order of
    // TLote::TravarLotes), so that the cross-docking stock read next is free of another
    // workstation's count of it not yet committed.
    void TravarLotesDoProduto(qint64 pCdProduto);

    // ---- the extra volume, inside the caller's transaction
    // Check rows of the volume with counted units.
    int ConferidosNaConferencia(qint64 pCdVolume);
    // Product lines of the volume with a separator and separated packages.
    int SeparadosPeloColetor(qint64 pCdVolume);
    // The new volume's status (right after its creation) becomes "in separation".
    void IniciarVolumeNovo(qint64 pCdVolume);
    // The new volume's product lines: per product of the old volume's check, the old line's
    // requested units minus the units counted of it, when above 0 (requested = attended, the
    // old line's package).
    void InserirRestosDosProdutos(qint64 pCdVolume, qint64 pCdVolumeNovo);
    // The new volume's product lines, lot lines and reason-1 reservations (no user): the
    // check's shortfall per product (package of the order's line, 1 without one) and per lot,
    // kind and address.
    void InserirFaltasDaConferencia(qint64 pCdVolume, qint64 pCdSaida, qint64 pCdVolumeNovo);
    // The old volume shrinks to what was counted: the check's requested := counted; each product
    // line of a product in the check := the check's requested of it (attended no higher); each
    // lot line and reservation of a lot, kind and address in the check := the check's requested
    // there; the rows that reach 0 are deleted.
    void ReduzirAoConferido(qint64 pCdVolume);
    // The collector's extra volume: the cut units become the new volume's product lines and
    // the rest (requested - attended) of those products' lot lines its lot lines; the product
    // and lot lines of the products nobody separated move to the new volume.
    void SepararCortesDoColetor(qint64 pCdVolume, qint64 pCdVolumeNovo);

    // ---- the cross-docking count, inside the caller's transaction
    // Deletes the volume's check rows of the product's lots.
    void ExcluirConferenciaDoProduto(qint64 pCdVolume, qint64 pCdProduto);
    // The product's lots in cross-docking stock: cdLote, qtDisponivel (the stock minus the
    // units counted in the checks, kind 2, of cross-docking volumes in separation, minus the
    // kind-2 reservations); earliest expiry first (no expiry last), then by lot.
    TDataPacket DisponivelCrossDocking(qint64 pCdProduto);
    // Adds the units to both quantities of the volume's check row of the lot in cross docking
    // (no address), or inserts it.
    void AdicionarConferenciaCrossDocking(qint64 pCdVolume, int pCdLote, int pQuantidade);

    // ---- lists
    // Per ordered product of the order: cdProduto, nmProduto, qtSolicitada, qtEmbalagem and
    // qtAtendida (units counted in the running checks of the order's volumes plus the attended
    // units of the product lines of its volumes at 4 to 10); by product.
    TDataPacket ListarItensCrossDocking(qint64 pCdSaida);

private:
    TQuery qryTravarVolume;
    TQuery qryTravarLotesProduto;
    TQuery qryConferidos;
    TQuery qrySeparados;
    TQuery qryIniciarVolumeNovo;
    TQuery qryRestosProdutos;
    TQuery qryFaltasProdutos;
    TQuery qryFaltasLotes;
    TQuery qryFaltasReservas;
    TQuery qryConferenciaAoConferido;
    TQuery qryProdutosAoConferido;
    TQuery qryProdutosAtendidos;
    TQuery qryLotesAoConferido;
    TQuery qryReservasAoConferido;
    TQuery qryExcluirConferenciaZerada;
    TQuery qryExcluirProdutosZerados;
    TQuery qryExcluirLotesZerados;
    TQuery qryExcluirReservasZeradas;
    TQuery qryCortesProdutos;
    TQuery qryCortesLotes;
    TQuery qryMoverLotes;
    TQuery qryMoverProdutos;
    TQuery qryExcluirConferenciaProduto;
    TQuery qryDisponivelCrossDocking;
    TQuery qryAtualizarConferencia;
    TQuery qryInserirConferencia;
    TQuery qryItensCrossDocking;
};
