// An outbound volume: a box or closed case of an order that is separated, checked, sent to
// expedition, loaded, carried and delivered. Every status change (AlterarStatus) writes the
// status-history row of the user, recomputes the order's status and writes an audit row
// (function 30); cancelling (RegistrarCancelamento) also gives back what the volume took.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "outbound/uIndicadoresSaida.h"
#include "outbound/uTSaidaVolumeStatus.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class TCaixa;
class TCaixaTipo;
class TdmSaidaProcessamento;
class THistorico;
class TSaida;
struct TSaidaVolumeExibido;

class TSaidaVolume : public TPadrao
{
public:
    TSaidaVolume();
    ~TSaidaVolume() override;
    TSaidaVolume(const TSaidaVolume&) = delete;
    TSaidaVolume& operator=(const TSaidaVolume&) = delete;

    qint64 Codigo() const { return FCodigo; }
    void setCodigo(qint64 valor) { FCodigo = valor; }
    int Numero() const { return FNumero; }
    void setNumero(int valor) { FNumero = valor; }

    int CodigoStatus() const { return FCodigoStatus; }
    void setCodigoStatus(int valor);
    // Loaded on the first read (TSaidaVolumeStatus::PegarStatus) while the code is above 0.
    TSaidaVolumeStatus* Status();
    // Keeps the new status (the one held before goes) and takes its code (0 when none).
    void setStatus(std::unique_ptr<TSaidaVolumeStatus> valor);

    qint64 CodigoSaida() const { return FCodigoSaida; }
    void setCodigoSaida(qint64 valor);
    // Loaded on the first read (TSaida::PegarSaida) while the code is above 0.
    TSaida* Saida();
    void setSaida(std::unique_ptr<TSaida> valor);

    // -1 after the type object is cleared.
    int CodigoTipoCaixa() const { return FCodigoTipoCaixa; }
    void setCodigoTipoCaixa(int valor);
    // Loaded on the first read (TCaixaTipo::PegarTipoCaixa) while the code is 0 or more.
    TCaixaTipo* TipoCaixa();
    // Keeps the new type and takes its code (-1 when none).
    void setTipoCaixa(std::unique_ptr<TCaixaTipo> valor);
    // Whether the volume is a closed manufacturer case (box type 0).
    bool CaixaFechada() const { return FCodigoTipoCaixa == 0; }

    // 0 when the volume has no returnable box.
    qint64 CodigoCaixa() const { return FCodigoCaixa; }
    void setCodigoCaixa(qint64 valor);
    // Loaded on the first read (TCaixa::PegarCaixa) while the code is above 0.
    TCaixa* Caixa();
    void setCaixa(std::unique_ptr<TCaixa> valor);

    // The volume of a code: the volume code itself, or "order.number" (both parts whole
    // numbers). Raises "Código Inválido!" for a blank or malformed code and "Código do Volume
    // não encontrado!" when there is none.
    static std::unique_ptr<TSaidaVolume> PegarVolume(const QString& pCodigo);
    // The volume as PegarVolume gives it with what the volume window shows beside it, read in
    // one statement (see TSaidaVolumeExibido); the same refusals as reading the volume, its
    // status, its box type, its order and the order's client one by one.
    static TSaidaVolumeExibido PegarVolumeExibido(const QString& pCodigo);
    // The volume's current status read from the database; code 0 and an empty name when
    // there is no such volume.
    static std::unique_ptr<TSaidaVolumeStatus> GetVolumeStatus(qint64 pCdVolume);

    // The central status change, inside the caller's transaction when one is open: the
    // volume's status, the user's history row (time of the history record, or the server's),
    // the box at 9 (in transit) and 10 (at the store), the order's status and the audit row.
    // Codes above 100 write only the audit row, with the caller's note. A failure undoes what
    // this call began, waits 1 s and is raised again.
    void AlterarStatus(int pCodigoStatus, THistorico& pHistorico);
    void AlterarStatus(StatusVolume pStatus, THistorico& pHistorico)
    {
        AlterarStatus(CodigoDe(pStatus), pHistorico);
    }

    // Cancels the volume, inside the caller's transaction when one is open: refused while it
    // is loaded, in transit, delivered or cancelled (the current status as help context), and,
    // when asked, when its order is already handed to the ERP. Its outbound reservations go;
    // a volume that reached expedition moves each lot's attended units that the expedition
    // area holds back to the waiting area (one movement per lot); its lots are zeroed; status
    // 11; its box released; its order off the load when no volume of it is left; its check
    // deleted; its products' attended units recomputed. When asked, the order is then handed
    // back to the ERP: a failure there is raised after the cancellation is committed.
    void RegistrarCancelamento(THistorico& pHistorico, bool pValidarIntegracao);
    // Deletes the volume's outbound reservations.
    void ExcluirReservas();

    // The transitions that are only the status change.
    void RegistrarProcessado(THistorico& pHistorico) { AlterarStatus(StatusVolume::Processado, pHistorico); }
    void RegistrarImpresso(THistorico& pHistorico) { AlterarStatus(StatusVolume::Impresso, pHistorico); }
    void RegistrarEmSeparacao(THistorico& pHistorico)
    {
        AlterarStatus(StatusVolume::EmSeparacao, pHistorico);
    }
    void RegistrarEmConferencia(THistorico& pHistorico)
    {
        AlterarStatus(StatusVolume::EmConferencia, pHistorico);
    }
    void RegistrarConferidoCrossDocking(THistorico& pHistorico)
    {
        AlterarStatus(StatusVolume::Conferido, pHistorico);
    }

    // Per product, one row per lot (or one without lot data when it has none): cdProduto,
    // nmProduto, nmEnderecoProduto, endMascaraPicking, cdLote, nmLote, dtVencimento,
    // cdEstoqueTipo, nmEstoqueTipo, cdEndereco, nmEndereco, endMascara, qtSolicitada,
    // qtAtendida, Peso (g), NmUsuario.
    TDataPacket ListarItens() const;
    // ListarItens with the masks already read (endMascaraPicking, endMascaraPallet).
    TDataPacket ListarItens(const QString& pMascaraPicking, const QString& pMascaraPallet) const;
    // The volume's audit history (function 30).
    TDataPacket ListarHistorico() const;
    // nrLacre of the volume's seals.
    TDataPacket ListarLacres() const;

    // How a failed status change waits before raising the error again (1 s); tests replace it.
    static void DefinirEspera(std::function<void(int pMilissegundos)> pEspera);

    // ---- separator statistics (uTSaidaIndicadores.cpp); dates "dd/mm/yyyy", user 0 = all
    static TDataPacket IndicadorSeparacao(const QString& pDataInicial, const QString& pDataFinal,
                                          int pCdUsuario, const TFiltroSeparacao& pFiltro = {});
    static TDataPacket IndSeparacaoSintetico(const QString& pDataInicial, const QString& pDataFinal,
                                             int pCdUsuario, const TFiltroSeparacao& pFiltro = {});
    static TDataPacket IndSeparacaoCxFechada(const QString& pDataInicial, const QString& pDataFinal,
                                             int pCdUsuario, const TFiltroSeparacao& pFiltro = {});
    static TDataPacket IndSepCxFechSintetico(const QString& pDataInicial, const QString& pDataFinal,
                                             int pCdUsuario, const TFiltroSeparacao& pFiltro = {});
    static TDataPacket IndAnaliticoSep(const QString& pDataInicial, const QString& pDataFinal, int pCdUsuario,
                                       const TFiltroSeparacao& pFiltro = {});
    static TDataPacket IndicadorRota(const QString& pDataInicial);
    static TDataPacket RelatorioAnaliseUsuario(int pCdUsuario, const QString& pDataInicial,
                                               const QString& pDataFinal);

    // ---- processing and lot reservation (uTSaidaVolumeProcessamento.cpp)

    // A new volume of the order with that box type (0: closed case) at status 1, code the
    // largest + 1 over all volumes, number the largest of the order + 1, read back with
    // PegarVolume; inside the caller's transaction when one is open. An order or a box type that
    // does not exist is refused with "Operação inválida!\r\nA Saída(<order>) ou o Tipo de
    // Caixa(<type>) não existe.".
    static std::unique_ptr<TSaidaVolume> CriarVolume(qint64 pCodigoSaida, int pTipoCaixa);
    // Adds the units to both the requested and the attended units of the volume's row of the
    // product, or inserts that row with the package; inside the caller's transaction.
    void InserirProduto(qint64 pCodigoProduto, int pQuantidade, int pEmbalagem);
    // Adds the units to both quantities of the volume's row of that lot, kind and address
    // (0: none; the row without address matches), or inserts it; inside the caller's
    // transaction.
    void InserirLote(int pCodigoLote, int pTipoEstoque, int pEndereco, int pQuantidade);
    // Assigns the volume's units to lots, kinds and addresses and reserves them, in one
    // transaction (the caller's when one is open): the volume's lot rows are replaced, each
    // product walked over its stock rows (picking, then other addresses, then the waiting area
    // when saiBuscarAreaEspera is 1; earliest expiry, then earliest entry) in whole packages;
    // with saiTipoSeparacao "Pallet" a row records its own kind and address, otherwise kind 4
    // at the product's picking address. Units no row covers stay unassigned. Raises "Operação
    // inválida!\r\nNão existe estoque disponível ..." when no product has stock and "...
    // possui Produtos sem cadastro de Endereço. ..." for a product without picking address
    // outside "Pallet"; a failure leaves no lot row and no reservation of the run. The volume's
    // row and then its products' lots are held until the commit, before the free stock is read:
    // workstations reserving the same lots, or the same volume, do it one after the other, and
    // a unit is never reserved twice. In a transaction of its own, a lost lock conflict runs the
    // whole reservation again.
    void ReservarLotes();
    // Replaces the volume's outbound reservations by one per lot row (requested units).
    void InserirReservas();
    // Starts the separation (status 3) of a volume printed (2), or processed (1) when the
    // collector separates; with pReservarLote the lots are reserved first, in one transaction.
    // Other statuses are refused with the reason ("... já foi Inicializado.", "... já foi
    // Registrado na Expedição.", "... já foi Finalizado.", "... foi Cancelado.", "... precisa ser
    // Processado/Impresso antes da Inicialização."), first by the status the object holds and
    // then again by the status of the volume's row, held until the commit: of workstations
    // starting the same volume at once, one starts it and the others get the refusal. In a
    // transaction of its own, a lost lock conflict runs the whole start again.
    void RegistrarInicializado(THistorico& pHistorico, bool pReservarLote, bool SeparacaoColetor);
    // ---- expedition, loading, transit and delivery (uTSaidaVolumeExpedicao.cpp)

    // The collectors' registration in expedition, refused by the status the object holds
    // (read from the database when it holds none): 1 to 5, 7 to 11 and 101 refused, 6 and 102
    // accepted. In one transaction of its own: per lot line with attended units the units
    // leave the separation area (waiting area, cross docking or address) for the expedition
    // area with one movement; the volume's reservations become expedition reservations; the
    // volume goes to 7 with its history row at the batch's start; the order to 4 when all its
    // volumes are in expedition and none is in reconference; rows at 0 leave the stock tables.
    // The batch is tried twice, 1 s apart, the busy-server text replacing the last failure
    // when it was a lock conflict. Then the order is handed back to the ERP and the audit row
    // "Expedição" (function 30) is written (twice at most, 1 s apart); a failure of either is
    // raised with the expedition kept.
    void RegistrarEmExpedicao(THistorico& pHistorico);
    // Status 8 and the running check deleted; inside the caller's transaction when one is open.
    void RegistrarCarregamento(THistorico& pHistorico);
    // The returnable box (if any) registered at the store, the volume's outbound reservations
    // deleted, status 9 (box in transit) and the running check deleted, a failure of that last
    // delete ignored; inside the caller's transaction when one is open.
    void RegistrarEmTransito(THistorico& pHistorico);
    // Status 10 (box at the store) and the running check deleted; inside the caller's
    // transaction when one is open.
    void RegistrarEntrega(THistorico& pHistorico);
    // The failed status change's wait (see DefinirEspera), also used by the expedition retries.
    static void Esperar(int pMilissegundos);

    // ---- follow-up queries (uTSaidaAcompanhamento.cpp)

    // Per order: Cdsaida, DtSaida, CdRota, CdCliente, NmCliente, the counts of its volumes at
    // status 1 to 11 (Processados, Impressos, EmSeparacao, Separados, EmConferencia,
    // Conferidos, EmExpedicao, Carregados, EmTransito, Entregues, Cancelados), CxaFechada
    // (volumes of box type 0) and Volumes (the eleven counts summed; reconference counted
    // nowhere); by route and client. pData "dd/mm/yy" or "dd/mm/yyyy" (blank or only the
    // mask: every date); order, route and sector codes "0" or blank: any; box type "-1" or
    // blank: any.
    static TDataPacket RelatorioStatus(const QString& pData, const QString& pSaida, const QString& pRota,
                                       const QString& pSetor, const QString& pTipoCaixa);

    // ---- separation sheets (uTSaidaVolumeFolhas.cpp)

    // The volume's pick list: per product line with attended units, one row per address its
    // lot lines with attended units come from (the stock kind's name for area stock, the
    // product's picking address for a line without lots): CdVolume, cdProduto, nmEndereco,
    // endMascara, qtSolicitada (the attended units as "n Un" or "q Cx(p)"), nmProduto, nmEAN,
    // qtEmbalagem, QtUnid (attended units of the volume), qtConferida (0); by address name.
    TDataPacket ListarItensImpressao() const;
    // The lot lines of the volume's lot-controlled products that come from more than one lot:
    // nmEndereco (the kind's name for area stock), endMascara, cdProduto, nmProduto, nmEAN,
    // nmLote, dtVencimento, qtSolicitada (the line's requested units as "n Un" or "q Cx(p)");
    // by address, expiry, lot.
    TDataPacket RelatorioQuebraLote() const;
    // The lines whose separator confirmed fewer units than were attended (Separado above 0 and
    // below the attended units) of the returnable-box volumes (box type 1) whose box separation
    // is not yet printed: CdCaixa, CdVolume, DtFinalizacao, CdSaida, DtSaida, CdProduto,
    // NmProduto, QtSolicitada, QtAtendida, QtEmbalagem, Separado; by finishing time and volume.
    static TDataPacket ImpressaoDivergencia();
    // The same for the orders dated from DataInicial to DataFinal (whole days), a line being
    // divergent when its attended units exceed its Separado packages; read through the main
    // connection's data-set routine. Raises "Data Inicial inválida!" / "Data Final inválida!"
    // for a date that is not set and the inverted-dates message for an end before the start.
    static TDataPacket GetDadosImpressaoDivergencia(const QDate& DataInicial, const QDate& DataFinal);
    // A volume's divergent lines: NmEndereco, CdVolume, CdProduto, NmProduto, QtSolicitada,
    // QtAtendida, Separado, MascaraPicking; by product name.
    static TDataPacket ImpressaoDivergenciaProdutos(qint64 pCdVolume);
    // Where the product lies: its pallet-address stock (Ordem 1) and, when saiBuscarAreaEspera
    // is 1, its waiting-area stock under the kind's name (Ordem 2): cdProduto, nmLote,
    // dtVencimento, qtLote, dtEntrada, nmEndereco, MascaraPallet, Ordem.
    static TDataPacket ImpressaoDivergenciaEstoque(qint64 pCdProduto);
    // Marks the divergence sheet of that box and volume as printed, inside the caller's
    // transaction when one is open. A box and volume with no box separation are refused with
    // "Operação inválida!\rA Caixa informada não está vinculada ao Volume informado.".
    static void ImpressaoDivergenciaAtualizaStatus(qint64 vCdCaixa, qint64 vCdVolume);

    // ---- extra volumes and the cross-docking count (uTSaidaVolumeExtra.cpp)

    // Moves what the running check found short into a new volume of the same order, in one
    // transaction (the caller's when one is open), and returns the new volume's code. Refused
    // with "Operação inválida! Não é permitida a criação de volumes vazios." when no check row
    // has counted units. The new volume (same box type) takes CriarVolume's numbering and
    // starts in separation; with pCodigoStatus 3 its product lines are what the old lines hold
    // beyond the units counted, otherwise the check's shortfall per product and per lot, kind
    // and address, reserved. The old volume shrinks to what was counted (check, product lines,
    // lot lines and reservations; rows at 0 deleted); then the new volume goes to pCodigoStatus
    // through AlterarStatus. A product the check does not hold stays on the old volume. The
    // old volume's row is held first: extra volumes of one volume are made one at a time.
    QString CriarVolumeExtra(THistorico& pHistorico, int pCodigoStatus);
    // The collector's extra volume, in one transaction (the caller's when one is open): refused
    // as CriarVolumeExtra when no product line was separated by the collector; the new volume
    // (in separation) takes the cut units and, for those products, the rest of their lot lines;
    // the product and lot lines nobody separated move to it; the reservations of both volumes
    // are rebuilt from the attended units. No history or audit row. Returns the new code.
    QString CriarVolumeExtraColetor(THistorico& pHistorico);
    // The cross-docking station's end of a volume, in one transaction (the caller's when one is
    // open): the units not counted go to an extra volume in separation (CriarVolumeExtra with
    // status 3), the volume itself is separated (RegistrarSeparado) and, unless it is still to
    // be checked (pConferir), checked (RegistrarConferidoCrossDocking). Returns the new code;
    // refused, with nothing changed, as CriarVolumeExtra refuses.
    QString CriarVolumeExtraCrossDocking(THistorico& pHistorico, bool pConferir);
    // The count of a product of a cross-docking volume, in one transaction (the caller's when
    // one is open): the volume's check rows of the product go; above 0, the units are taken
    // from the product's cross-docking lots, earliest expiry first, each giving at most what it
    // has free (stock minus the units counted in other cross-docking volumes in separation and
    // the cross-docking reservations), and added to the check; more than the free total is
    // refused with "Quantidade inválida! ..." and both quantities; a volume still processed
    // (1) then goes to separation (3). The product's lots are held before their free units
    // are read: of stations counting the same units at once, one takes them and the other is
    // refused. pQtAnterior (the units counted before) is not needed: the product's check rows
    // are cleared first, so what they held is free again.
    void ConferirItemCrossDocking(qint64 pCodigoProduto, int pQtAtendida, int pQtAnterior,
                                  THistorico& pHistorico);

    // ---- conference and reconference (uTSaidaVolumeConferencia.cpp)

    // The volume's running check built again from its lot lines: requested = the line's
    // attended units when the volume is at 6 or above, else its requested units; counted 0;
    // lines at 0 skipped. In a transaction of its own the whole step is tried five times, 1 s
    // apart (see DefinirEspera), each failed try rolled back; inside a caller's transaction the
    // first failure is raised.
    void IniciarNovaConferencia();
    // Counted units of the volume's check rows of the lot := pQuantidade. A failure (a negative
    // quantity, a lot the check does not hold) is shown in a box with the support code and
    // raised with the same text.
    void ConferirItem(int pCodigoLote, int pQuantidade);
    // The product's check rows replaced by pLotes' rows of the product (cdProduto, cdLote,
    // cdEstoqueTipo, cdEndereco, qtSolicitada), pQtdConferida spread over them in the packet's
    // order (each row at most its requested units). Refused when the rows' requested units do not
    // sum to pQtdProduto, for a negative count and for a lot of another product; inside the
    // caller's transaction when one is open.
    void AjustarLotes(qint64 pCodigoProduto, int pQtdProduto, int pQtdConferida, const TDataPacket& pLotes);
    // Finishes the check: the status, reread on the volume's row held until the commit, refuses
    // a volume already checked (6 to 8), finished (9, 10) or cancelled (11); the lot lines are
    // taken from the check (requested, counted), their attended units reserved, the products'
    // attended units recomputed, status 6 and the check deleted. Of workstations finishing one
    // volume at once, one finishes it and the others get the refusal.
    void RegistrarConferido(THistorico& pHistorico);
    // Only at 5 (anything else: nothing happens): the check and the status-5 history rows
    // deleted, the box (if any) released to 1 and the volume left without it, then status 4.
    void CancelarConferencia(THistorico& pHistorico);
    // Deletes the volume's running check; inside the caller's transaction when one is open.
    void LimparConferencia();
    // Reconference started (101) and finished (102): the history row of the user at the
    // server's time, the status, the audit row with the status name and the check deleted, the
    // order's status left as it is. RegistrarReconferido first takes the lot lines from the
    // check as RegistrarConferido does.
    void RegistrarEmReconferencia(THistorico& pHistorico);
    void RegistrarReconferido(THistorico& pHistorico);
    // The check and the user's 101 history rows deleted; the volume back to the highest status
    // of its history that another user reached (not 101), or to 6 when there is none.
    void CancelarReconferencia(THistorico& pHistorico);
    // Whether the user checked the volume (a history row at 6 or 102).
    bool ValidarUsuarioConferencia(int pCodigoUsuario) const;
    // Separation finished: an order of type 1 goes to 4; a cross-docking order (2) takes its lot
    // lines from the check, reserves them, goes to 4 and deletes the check; other types nothing.
    // Inside the caller's transaction when one is open.
    void RegistrarSeparado(THistorico& pHistorico);
    // Per check row: cdProduto, cdLote, nmLote, dtVencimento, cdEstoqueTipo, cdEndereco,
    // qtSolicitada, qtConferida. A failure is shown with its support code and raised.
    TDataPacket ListarConferenciaLotes() const;
    // Per product, kind and address of the check: cdProduto, nmProduto, nmEAN, nmEndereco,
    // nmFabricante, cdEstoqueTipo, cdEndereco, qtEmbalagem, qtSolicitada, qtConferida. A failure is
    // shown with its support code and raised.
    TDataPacket ListarConferenciaProdutos() const;
    // Where more stock lies for the products the check finds short: pallet addresses (Ordem 1,
    // endMascaraPallet) and, with saiBuscarAreaEspera 1, the waiting area "99.999.999" (Ordem 2),
    // each less the requested units of volumes at 1 to 6; positive only; by product, Ordem,
    // expiry and address. Columns Ordem, cdProduto, nmEndereco, endMascara, nmLote,
    // dtVencimento, qtLote.
    TDataPacket ListarEstoquePendenciaConferencia() const;

    // ---- collector separation, box and seals (uTSaidaVolumeSeparacao.cpp)

    // The collector's working copy of the volume's products (TbSeparacaoVolumePrd), filled
    // when the table holds no row of the volume (pInicio does not decide): one row per product
    // line with attended units or a recorded separator, with the quantity text of its lots
    // ("n Un", or packages and " Cx(package)"), the picking or pallet mask, checked units,
    // units of the volume, the cut and the sector's SNGPC flags. The fill is one transaction
    // (the caller's when one is open) that holds the volume's row first: two stations opening
    // the volume at once fill it once. Returns the volume's rows with SeparacaoConf of each
    // row's address's sector, by address name. An unknown volume is refused.
    static TDataPacket GetSeparacaoVolumePrd(qint64 pCdVolume, bool pInicio);
    // The separator's count of a product line, inside the caller's transaction or one of its
    // own. pConferencia 0: Separado = pQtde, QtCorte = attended − pQtde. Otherwise pQtde
    // counts packages: QtCorte = attended − pQtde × package, attended = pQtde × package, and a
    // line left short of what was requested gets its separation error (type 1) in the same
    // transaction. Both record the separator and the server time. A negative quantity or a
    // product the volume does not hold is refused.
    void SalvaItemSeparacao(qint64 pCdProduto, int pQtde, int pCdUsuario, int pConferencia);
    // One product's lots as the collector adjusted them (CdVolume, CdEndereco, CdLote,
    // QtSolicitada, CdProduto): the product's reservations and lot lines of the volume are
    // replaced by one kind-4 reservation (reason 1, the user) and one kind-4 lot line per row,
    // in one transaction. Rows of more than one volume or product, quantities of 0 or less,
    // unknown lots and lots of another product are refused with nothing written.
    static void SalvaAjusteLoteColetor(const TDataPacket& vClientDataSet, int pCdUsuario);
    // Undoes the collector separation in one transaction: the box recorded in
    // TbSeparacaoCaixa back to available and that row deleted; the volume at 3 without
    // history; product lines at attended = requested with nothing separated, cut or recorded;
    // lot lines at attended = requested; the volume's reservations replaced by one per lot line
    // (the recorded separator); the volume's working rows deleted.
    void CancelarSeparacao();
    // The volume's lot lines of the product (0: all) with cdProduto, nmLote, dtFabricacao and
    // dtVencimento, by expiry.
    static TDataPacket GetVolumeLotes(qint64 pCdVolume, qint64 pCdProduto);
    // Binds the returnable box to the volume, which keeps the object. The box it holds already:
    // nothing. A box bound to another volume (2) or travelling with one (5) is refused; one at
    // the store (3) or withdrawn (4) is registered as returned first. The volume's previous box
    // becomes available, the new one occupied (2). One transaction, the volume's row and the
    // box's held.
    void VincularCaixa(std::unique_ptr<TCaixa> pCaixa);
    // Replaces the volume's seals by those of the packet (nrLacre, Erro), whole or not at all:
    // a seal another volume at 6 to 9 holds gets Erro 1 on its row and the binding is refused
    // with the old seals kept. Blank seals and seals over 50 characters are refused first.
    void VincularLacres(TDataPacket& pLacres);
    // Whether the seal is free: no other volume at 6 to 9 holds it.
    bool ValidarLacre(const QString& pNumeroLacre) const;

private:
    // The volume of a code (as PegarVolume takes it), read by pPorCodigo or pPorNumero
    // (order, number); the same refusals as PegarVolume.
    static std::unique_ptr<TSaidaVolume> Ler(const QString& pCodigo, TDataPacket& pLinha,
                                             const std::function<TDataPacket(qint64)>& pPorCodigo,
                                             const std::function<TDataPacket(qint64, int)>& pPorNumero);
    // Logs the message behind the class name and raises it as it is.
    [[noreturn]] static void FalharIndicador(const QString& pMensagem);
    // ReservarLotes inside the transaction it runs in.
    void ReservarLotesNaTransacao(TdmSaidaProcessamento& dm);

    qint64 FCodigo = 0;
    int FNumero = 0;
    std::unique_ptr<TSaidaVolumeStatus> FStatus;
    std::unique_ptr<TSaida> FSaida;
    std::unique_ptr<TCaixaTipo> FTipoCaixa;
    std::unique_ptr<TCaixa> FCaixa;
    int FCodigoStatus = 0;
    qint64 FCodigoSaida = 0;
    int FCodigoTipoCaixa = -1;
    qint64 FCodigoCaixa = 0;
};

// A volume with what the volume window shows beside it.
struct TSaidaVolumeExibido
{
    std::unique_ptr<TSaidaVolume> Volume;
    // The status name; blank when the volume has no status code.
    QString Status;
    // The box type's name and empty weight (g); blank and 0 when it has none.
    QString TipoCaixa;
    double PesoCaixa = 0;
    // The order's code, date and document; blank and null when the volume has no order.
    QString CodigoSaida;
    QDateTime DataSaida;
    QString Documento;
    // The client's code and name; "0" and TCliente::NomeOculto() while client data are
    // hidden; blank when the order has no client.
    QString CodigoCliente;
    QString NomeCliente;
    // The masks for ListarItens (parameters endMascaraPicking and endMascaraPallet).
    QString MascaraPicking;
    QString MascaraPallet;
};
