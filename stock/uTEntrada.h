// A receipt (tbEntrada) with its lines and counted lots, the lists the receiving screens and
// reports read, and the class functions of the inbound follow-up, reports and indicators.
// Failures are logged and raised behind "[TEntrada] ".
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class Exception;
class TEntradaStatus;
class TEntradaTipo;
class TFornecedor;
class THistorico;
class TImpressaoStatus;
class TLote;
class TProduto;
class TSegregadoMotivo;

// The action of a count: add to what the user counted, or replace every count of the lot.
enum TTipoAcao
{
    taSomar = 0,
    taSubstituir = 1
};

// The list ListarUsuarios gives: accepted, segregated or returned units.
enum TTipoLista
{
    tlEntrada = 0,
    tlSegregados = 1,
    tlDevolvidos = 2
};

class TEntrada : public TPadrao
{
public:
    TEntrada();
    ~TEntrada() override;
    TEntrada(const TEntrada&) = delete;
    TEntrada& operator=(const TEntrada&) = delete;

    // ---- The receipt, its searches and lists (uTEntrada.cpp) ----

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QDateTime& Data() const { return FData; }
    void setData(const QDateTime& valor) { FData = valor; }
    const QString& NotaFiscal() const { return FNotaFiscal; }
    void setNotaFiscal(const QString& valor) { FNotaFiscal = valor; }
    const QDateTime& DataNotaFiscal() const { return FDataNotaFiscal; }
    void setDataNotaFiscal(const QDateTime& valor) { FDataNotaFiscal = valor; }
    // Null while the receipt is open.
    const QDateTime& DataConferencia() const { return FDataConferencia; }
    void setDataConferencia(const QDateTime& valor) { FDataConferencia = valor; }
    // Loaded on first read from the stored supplier code (0 or more; a fresh object has none:
    // null). The setter takes the new object and copies its code (0 for none).
    TFornecedor* Fornecedor();
    void setFornecedor(std::unique_ptr<TFornecedor> valor);
    // Loaded on first read from the stored type code when it is above 0, else null. The setter
    // takes the new object and copies its code (0 for none).
    TEntradaTipo* Tipo();
    void setTipo(std::unique_ptr<TEntradaTipo> valor);
    // Written directly; null when none.
    TEntradaStatus* Status() const { return FStatus.get(); }
    void setStatus(std::unique_ptr<TEntradaStatus> valor);
    TImpressaoStatus* Impressao() const { return FImpressao.get(); }
    void setImpressao(std::unique_ptr<TImpressaoStatus> valor);
    // The segregation reason of the whole receipt; null when none.
    TSegregadoMotivo* MotivoSegregado() const { return FMotivoSegregado.get(); }
    void setMotivoSegregado(std::unique_ptr<TSegregadoMotivo> valor);
    // The truck's arrival (check-in): date, hour as "hh:mm:ss" and both together.
    const QDate& DtChegadaCarga() const { return FDtChegadaCarga; }
    void setDtChegadaCarga(const QDate& valor) { FDtChegadaCarga = valor; }
    const QString& HrChegadaCarga() const { return FHrChegadaCarga; }
    void setHrChegadaCarga(const QString& valor) { FHrChegadaCarga = valor; }
    const QDateTime& ChegaCarga() const { return FChegaCarga; }
    void setChegaCarga(const QDateTime& valor) { FChegaCarga = valor; }
    int TpMarcacao() const { return FTpMarcacao; }
    void setTpMarcacao(int valor) { FTpMarcacao = valor; }
    // The first and the last count of the receipt's lots (null when none).
    const QDateTime& InicioConferencia() const { return FInicioConferencia; }
    void setInicioConferencia(const QDateTime& valor) { FInicioConferencia = valor; }
    const QDateTime& FinalConferencia() const { return FFinalConferencia; }
    void setFinalConferencia(const QDateTime& valor) { FFinalConferencia = valor; }

    // The receipt of that code (new object). A code that is not a whole number raises
    // "Código da Entrada inválido!", a code without a receipt "Entrada não encontrada!" (both
    // logged behind the prefix). Status, print status and segregation reason (only when the
    // receipt has one) come loaded; the supplier and the type load on first use. The check
    // start is the first count of the stored lots once the receipt is finished (status 2), of
    // the working lots while it is open; the check end the last count of the stored lots.
    static std::unique_ptr<TEntrada> PegarEntrada(const QString& pCodigo);

    // One row per receipt that has at least one line: cdEntrada, dtEntrada, nrNotaFiscal,
    // dtNotaFiscal, dtConferencia, cdEntradaTipo, nmEntradaTipo, cdEntradaStatus,
    // nmEntradaStatus, cdImpressaoStatus, nmImpressaoStatus, cdFornecedor, nmFornecedor,
    // cdSegregadoMotivo, nmSegregadoMotivo (0 and "" when none), newest first. Every filter
    // is a text; a blank one is off. A code or an invoice number makes the search ignore
    // every date. The receipt dates (dd/mm/yyyy) come both or none ("Preencha a data
    // inicial e final"; the end day counts whole); the invoice number matches its ending
    // ("123" finds "0123"), the supplier name a part of it (letter case ignored); the codes
    // match as LIKE patterns of their text; the product filter keeps receipts with a line of
    // such a product. Date errors: "Data da Entrada inválida!", "Data da Nota Fiscal
    // inválida!". All errors are raised before anything runs.
    static TDataPacket Pesquisar(QString pCodigo, QString pDataEntradaIni, QString pDataEntradaFim,
                                 QString pNotaFiscal, QString pDataNotaFiscal, QString pCodigoFornecedor,
                                 QString pFornecedor, QString pCodigoEntradaTipo,
                                 QString pCodigoEntradaStatus, QString pCodigoImpressaoStatus,
                                 QString pCodigoProduto);
    // The same with one receipt date standing for both ends.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pDataEntrada,
                                 const QString& pNotaFiscal, const QString& pDataNotaFiscal,
                                 const QString& pCodigoFornecedor, const QString& pFornecedor,
                                 const QString& pCodigoEntradaTipo, const QString& pCodigoEntradaStatus,
                                 const QString& pCodigoImpressaoStatus, const QString& pCodigoProduto);
    // The open receipts offered to the data collectors, with the filters of the one-date
    // search (the receipt date a pattern of its "yyyy-mm-dd" text; status, print status and
    // product accepted and not applied): cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal,
    // cdEntradaTipo, nmEntradaTipo, cdEntradaStatus, nmEntradaStatus, cdFornecedor,
    // nmFornecedor.
    static TDataPacket PesquisarColetor(const QString& pCodigo, const QString& pDataEntrada,
                                        const QString& pNotaFiscal, const QString& pDataNotaFiscal,
                                        const QString& pCodigoFornecedor, const QString& pFornecedor,
                                        const QString& pCodigoEntradaTipo,
                                        const QString& pCodigoEntradaStatus,
                                        const QString& pCodigoImpressaoStatus, const QString& pCodigoProduto);

    // The receipt's lines: cdProduto, nmProduto, nmEndereco (picking address), Embalagem,
    // qtNotaFiscal, qtEntrada, qtSegregada, qtDevolvida (missing as 0) and qtDivergente =
    // invoice - (accepted + segregated + returned), by product name.
    TDataPacket ListarProdutos() const;
    // The product's counted lots: cdLote, nmLote, dtFabricacao, dtVencimento, qtNotaFiscal
    // (what the invoice declares for the lot's name, 0 when it does not), qtEntrada,
    // qtSegregada, qtDevolvida summed over the stored and the working counts. User 0 takes
    // every user's counts; another user only that user's and user 0's. A lot the invoice
    // declares and nobody counted is not listed.
    TDataPacket ListarLotes(qint64 pCodigoProduto, int pCodigoUsuario) const;
    // Per lot and reason of the product: cdLote, nmLote, dtFabricacao, dtVencimento,
    // cdSegregadoMotivo, nmSegregadoMotivo, qtSegregada (stored and working counts; user 0
    // every user, else only that user's).
    TDataPacket ListarSegregados(qint64 pCodigoProduto, int pCodigoUsuario) const;
    // The same for returned units: cdDevolucaoMotivo, nmDevolucaoMotivo, qtDevolvida.
    TDataPacket ListarDevolvidos(qint64 pCodigoProduto, int pCodigoUsuario) const;
    // Who counted what of the product (stored and working counts): nmUsuario, nmLote, qtLote,
    // and for segregated and returned units the reason's name (nmSegregadoMotivo /
    // nmDevolucaoMotivo).
    TDataPacket ListarUsuarios(TTipoLista pTipoLista, qint64 pCodigoProduto) const;
    // Every column of the lots the receipt's invoice declares.
    TDataPacket ListarProdutoLote() const;

    // Reloads the status code and name from the database into Status (created when none).
    void AtualizarStatus();
    // Sets the receipt's print status in the database and the code of Impressao.
    void AlterarImpressaoStatus(int pCodigoStatus);
    // Sets the receipt's type in the database only.
    void AlterarTipoEntrada(int pCodigoTipo) const;

    // ---- The check of the receipt loaded (uTEntradaConferencia.cpp) ----
    // The count writes join the transaction open on the connection or run in one of their
    // own (run again whole when it loses a lock conflict), and hold the product's line until
    // it ends, so that two workstations counting one line never accept more than it has.
    // After every change the line's totals are recomputed from the working counts. Any
    // failure, a refusal included, rolls back what the call began and reaches the caller
    // once behind "[TEntrada] " (a lost connection as the connection words it).

    // Accepted units of a lot: quantity 0 or more, at most the line's divergence plus the
    // lot's accepted units of every user; taSomar adds to the user's count (the target is
    // the quantity plus what the lot holds), taSubstituir first removes every user's count
    // of the lot. pCdUsuarioAuth: who authorised the count (0 none; kept when 0).
    void ConferirLote(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario, int pQuantidade,
                      TTipoAcao pAcao, int pCdUsuarioAuth);
    // Segregated (returned) units of a lot under a reason: quantity above 0; taSomar sets the
    // user's own count for lot and reason, taSubstituir first removes every user's.
    void ConferirSegregado(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario, int pCodigoMotivo,
                           int pQuantidade, TTipoAcao pAcao);
    void ConferirDevolucao(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario, int pCodigoMotivo,
                           int pQuantidade, TTipoAcao pAcao);
    // Remove counts of a lot; user 0 is every user. ExcluirLote removes working and stored
    // accepted rows; ExcluirSegregado takes reason 0 as every reason.
    void ExcluirLote(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario);
    void ExcluirSegregado(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario, int pCodigoMotivo);
    void ExcluirDevolucao(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario, int pCodigoMotivo);
    // Every working count of the receipt; an open receipt also loses its rows of lots under
    // the minimum shelf life and its lines go back to uncounted. A finished receipt keeps
    // its lines.
    void LimparConferencia();

    // The lot a scanned label names (new object, or null). Control kinds 2 and 3 name the lot
    // after the expiry typed (dd/mm/yyyy) as "yymmdd". A lot of the receipt of that name is
    // returned; otherwise kinds 1 and 2 are refused, kind 3 gets an automatic lot (made now,
    // expiring in 120 months and named after that expiry) with a count of 0 for the user,
    // and other kinds give null.
    std::unique_ptr<TLote> LocalizarLote(TProduto& pProduto, int pCodigoUsuario, const QString& pLote,
                                         const QString& pDataVencimento);
    // The working lots expiring before today plus the supplier's minimum shelf life: when
    // there are any, asks (TDialogo::Confirmar) whether to remove them for a new count. No
    // raises EAbort (the caller's operation ends silently); Yes counts 0 with taSubstituir
    // for each of them.
    void VerificarValidades(int pCodigoUsuario);
    // Records that the user accepted the lot under the minimum shelf life (one row per
    // receipt, lot and user). No transaction of its own, no recomputation.
    void ConferirLoteAbaixoValidadeMinima(int pCodigoLote, int pCodigoUsuario,
                                          const QDateTime& pDataVencimento,
                                          const QDateTime& pDataValidadeMinima);

    // ---- Correcting a lot, finishing and deleting the receipt loaded ----

    // (uTEntradaConferencia.cpp) Moves the product's working accepted counts from its lot named pLoteAntigo
    // to its lot named pLote (a user who counted both keeps one row with the sum), recording pCdUsuarioAuth
    // as the authoriser when it is not 0, and recomputes the line. A count write like ConferirLote (joins the
    // open transaction or runs in one of its own).
    void UpdConferenciaLote(qint64 pCdProduto, const QString& pLote, const QString& pLoteAntigo,
                            int pCdUsuarioAuth);
    // (uTEntradaSalvar.cpp) Finishes the receipt: checked before anything is written (no divergent line
    // unless the type's check kind finishes with divergence; a picking-destination type needs every product's
    // picking address; a type that segregates every lot needs the receipt's segregation reason), then in one
    // transaction of its own, holding the receipt so that only one workstation finishes it: the lots of a
    // type that finishes with divergence are counted with their invoice units, every counted unit enters the
    // type's stock area and the segregated and returned units leave it again, the counts are stored, the
    // receipt is marked checked and handed back to the ERP and the audit row "Registro de Entrada" is
    // written. Any failure leaves the receipt open with nothing of the finishing kept, and
    // reaches the caller once behind "[TEntrada] " (a lost connection as the connection words
    // it). The method trace (TLogWMS) records the start, the checks, the marking, the end and
    // the failure (written after the rollback, so that it is kept).
    void Salvar(THistorico& pHistorico);
    // Deletes an open receipt with its lines and counts and the audit row "Exclusão da
    // Entrada", in one transaction of its own holding the receipt; another status is refused
    // with its name.
    void Excluir(THistorico& pHistorico);

    // ---- Follow-up and report queries (uTEntradaRelatorio.cpp) ----

    // The check follow-up of the open receipts and of those finished today (the server's
    // date): a line counts as checked once its receipt is finished, or while open when its
    // invoice units are all accounted for (accepted + segregated + returned); its checked
    // units are those accounted for while open and the invoice units once finished.
    // Per supplier: cdFornecedor, nmFornecedor, qtEntradas, qtEntradasConferidas, qtItens,
    // qtItensConferidos, qtUnidades, qtUnidadesConferidas, by name.
    static TDataPacket AcompanharConferencia();
    // The same receipts of one supplier: cdEntrada, dtEntrada, nrNotaFiscal, cdEntradaTipo,
    // nmEntradaTipo, cdEntradaStatus, nmEntradaStatus, qtItens, qtItensConferidos,
    // qtUnidades, qtUnidadesConferidas.
    static TDataPacket AcompanharConferenciaFornecedor(int pCodigo);
    // The lines of one receipt (any status): cdProduto, nmProduto, qtUnidades (invoice),
    // qtUnidadesConferidas (accepted + segregated + returned).
    static TDataPacket AcompanharConferenciaPedido(int pCodigo);

    // The receipts with divergent lots: cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal,
    // nmEntradaTipo, nmFornecedor. A code or an invoice number ignores both dates; blank
    // filters are off; the invoice number matches its ending; the dates (dd/mm/yyyy) match
    // their day ("Data da Entrada inválida!", "Data da Nota Fiscal inválida!").
    static TDataPacket RelatorioLotesDivergentes(QString pCodigo, QString pDataEntrada, QString pNotaFiscal,
                                                 QString pDataNotaFiscal, QString pCodigoEntradaTipo,
                                                 QString pCodigoFornecedor, QString pCodigoProduto);
    // The receipt's products with divergent lots: cdProduto, nmProduto, nmEndereco.
    static TDataPacket RelatorioLotesDivergentesProdutos(int pCodigoEntrada);
    // The receipt's divergent lots: cdProduto, nmLote, qtNotaFiscal, qtRecebida.
    static TDataPacket RelatorioLotesDivergentesLotes(int pCodigoEntrada);

    // The lines of the receipts dated in the period (the empty mask or a blank date: from
    // 01/01/1800, to 31/12/3000; "Data Inicial inválida!", "Data Final inválida!", "Datas
    // inválidas!\rA Data Inicial não pode ser maior que a Data Final"), of the product (0 any),
    // each once per stored counted lot whose code matches pCodigoLote (blank any) or once
    // with lot "" and zeros: cdEntrada, dtEntrada, nmEntradaTipo, nmEntradaStatus,
    // nrNotaFiscal, nmFornecedor, cdProduto, nmProduto, qtNotaFiscal, nmLote, qtEntrada,
    // qtSegregada, qtDevolvida, and per product ttlEntradas (lines), ttlNotaFiscal,
    // ttlEntrada, ttlSegregado, ttlDevolvido.
    static TDataPacket RelatorioEntradaPorProduto(qint64 pCodigoProduto, QString pCodigoLote,
                                                  QString pDataInicial, QString pDataFinal);
    // The lots of finished receipts accepted under the minimum shelf life, one row per user
    // who counted the lot: cdEntrada, dtEntrada, nmEntradaTipo, nrNotaFiscal, nmFornecedor,
    // cdProduto, nmProduto, nmLote, dtVencimento, dtValidadeMinima, Meses (month boundaries
    // from the minimum to the expiry, negative when the expiry comes first), Conferente,
    // Responsavel (who accepted it). A code or an invoice number ignores the dates; a blank
    // start is 01/01/1900, a blank end today plus 120 months.
    static TDataPacket RelatorioValidadeMinima(QString pCodEntrada, QString pDataInicial, QString pDataFinal,
                                               QString pCodTipo, QString pNotaFiscal, QString pCodFornecedor,
                                               QString pCodProduto);
    // Per product that received (by the month of the check) or shipped (by the month of the
    // order) anything in the year: CdProduto, NmProduto, Embalagem, Altura, Largura,
    // Comprimento, Volume, Peso(g), nmFabricante, Setor and EJaneiro, SJaneiro ... EDezembro,
    // SDezembro (0 when none). Product, sector and manufacturer filters are off at 0. A year
    // outside 1 to 9998 raises "Operação inválida!\rO Ano informado não forma uma data válida.".
    static TDataPacket AnaliseMovimentacaoEntrSaida(int pAnoBase, qint64 pCdProduto, int pCdEnderecoSetor,
                                                    int pCdFabricante);

    // ---- Indicators, productivity and dashboards (uTEntradaIndicadores.cpp) ----
    // Periods as typed ("dd/mm/yyyy"); a text that is no date or an end before the start is
    // refused with its message (logged behind the class name) before any query runs.
    // Every day of the period on which a receipt line counts (see TdmEntradaIndicadores);
    // a period longer than ten years is refused.
    static TDataPacket RelatorioEficiencia(const QString& pDataInicial, const QString& pDataFinal);
    // One row per receipt finished in the period; a product of its lines without a positive
    // Embalagem is refused by name.
    static TDataPacket RelatorioProdutividadeGeral(const QString& pDataInicial, const QString& pDataFinal);
    // One row per receipt finished in the period, checking user and product, from the stored
    // counts; a product without a positive Embalagem is refused by name.
    static TDataPacket RelatorioProdutividadeIndividual(const QString& pDataInicial,
                                                        const QString& pDataFinal);
    // The efficiency of the period per day for a chart: Label ("dd/mm"), Value (text) and RGB
    // "227,233,235"; Value by Tipo: 0 receipts, 1 receipts checked, 2 volumes, 3 volumes
    // checked, 4 units, 5 units checked, 6 checked units × 100 ÷ units with two decimals.
    // The bounds are whole days compared from their start (the end day's checks are not in).
    static TDataPacket GraficosEficiencia(const QString& pDataInicial, const QString& pDataFinal, int Tipo);
    // Per day of the month (pTipo < 0: table; otherwise the chart up to today) and per month of
    // the year (pTipo 0: table; otherwise the chart, cut at today when pTipo is 1) the receipts
    // received or checked then, their units and boxes, with the target and acceptable levels;
    // empty when either level parameter is missing.
    static TDataPacket RelatorioEficienciaDiario(int pMes, int pAno, int pTipo);
    static TDataPacket RelatorioEficienciaMensal(int pAno, int pTipo);
    // Data (day 1 to the month's last, or month 1 to 12) and qtConferida: the user's stored
    // accepted + segregated + returned units in receipts finished then (0 when none).
    static TDataPacket RelatorioProdutividadeIndividualDiario(int pMes, int pAno, int pCodigoUsuario);
    static TDataPacket RelatorioProdutividadeIndividualMensal(int pAno, int pCodigoUsuario);
    // AnoBase, MesBase, QtEntrada: accepted units of finished receipts per month of check;
    // receipt 0, an empty invoice number and null dates match everything; pAnoBase above 0
    // keeps the twelve months that end with pMesBase of pAnoBase.
    static TDataPacket DhsEntradaAnual(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal,
                                       const QString& pNrFiscal, int pAnoBase, int pMesBase);
    // Dashboards; a null date is no bound (DshEntrada01) or 01/01/1900 / 31/12/2099.
    // One row over the receipt (0 = all, any status) checked within the dates: QtNotaFiscal,
    // QtEntrada, QtSegregado, QtDevolvida and QtEspera (waiting-area stock of its stored lots).
    static TDataPacket DshEntrada01(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal);
    // CdUsuario, NmUsuario, Entrada: accepted units per user, from the stored counts (receipt 0
    // or finished) or from the working counts of an open receipt.
    static TDataPacket DhsEntrPorUsuario(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal);
    // Per sector (nmEnderecoSetor, "Não endereçado" without one) the accepted (QtEntrada),
    // returned (QtDevolvida) or segregated (QtSegregada) units of the receipts checked in
    // pMesBase of pAnoBase (pAnoBase 0: any month); only the first applies the other filters.
    static TDataPacket DhsEntradaMesSetor(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal,
                                          const QString& pNrFiscal, int pAnoBase, int pMesBase);
    static TDataPacket DhsDevolucaoMesSetor(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal,
                                            const QString& pNrFiscal, int pAnoBase, int pMesBase);
    static TDataPacket DhsSegregadoMesSetor(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal,
                                            const QString& pNrFiscal, int pAnoBase, int pMesBase);
    // nmEnderecoSetor, QtEntra: accepted units per sector of the receipts checked in the month.
    static TDataPacket DhsEntrPorSetor(int pMesBase, int pAnoBase);
    // Outbound production of the day of vData (the orders dated that day), each in a
    // transaction of its own when none is open; a failure is logged behind the class name and
    // raised as it is. Per sector: requested and served units; the shortages; one row of
    // orders and volumes per status; the five latest production days on the same weekday.
    static TDataPacket RelatorioProducao(const QDateTime& vData);
    static TDataPacket RelatorioProducaoExcl(const QDateTime& vData);
    static TDataPacket RelatorioProducaoVolume(const QDateTime& vData);
    static TDataPacket RelatorioProducaoTempo(const QDateTime& vData);

    // ---- Truck arrival, controlled-product labels and receipt detail (uTEntradaCheckIn.cpp) ----
    // A date of 0 is a null QDate.

    // Open receipts without a recorded arrival: CdEntrada, DtEntrada, NrNotaFiscal,
    // DtNotaFiscal, nmFornecedor, Tipo, by receipt date. A database error is logged behind the
    // prefix and raised as it is.
    static TDataPacket GetEntradaRegChegada();
    // Records the truck's arrival (date, hour typed "hh:mm[:ss]", kind of record) on an open
    // receipt without one; true when a receipt was updated, false when it is finished,
    // already has an arrival or does not exist. A date or hour that is none is refused
    // ("Data da chegada inválida!", "Hora da chegada inválida!") before anything is written.
    static bool RegistrarChegada(int pCdEntrada, const QDate& pDtChegada, const QString& pHoraChegada,
                                 int pTpMarcacao);
    // One row per receipt finished in the period, or not finished and received in it (whole
    // days): CdEntrada, DtEntrada, DtConferencia, NmEntradaStatus, DtChegadaCarga
    // ("dd/mm/yyyy"), HrChegadaCarga, QtNotaFiscal, QtEntrada, QtSegregado, QtDevolvida,
    // ChegaCarga (arrival date and hour), QtEspera (waiting-area stock of the lots it stored,
    // receipts finished in the period only), ConfIni and ConfFin (earliest and latest first
    // count of its stored lots when finished, of its working lots otherwise); by status name,
    // check date and receipt date.
    static TDataPacket AcompanhamentoCheckIn(const QDate& pDtInicial, const QDate& pDtFinal);
    // Accepted units per user of the stored lots of finished receipts first counted on or
    // after the start and last counted on or before the end: CdUsuario, NmUsuario, one column
    // per sector of the products (named after it without "PICKING "), TotalSKU. A period
    // without any raises "Não há dados de CheckIn nesse período!".
    static TDataPacket DesempenhoCheckIn(const QDate& pDtInicial, const QDate& pDtFinal);
    // Whether the receipt has a line (of the product; 0 any) of a controlled product or of one
    // without a picking address, while the parameter SNGPC_Confronta_Quantidade_Lote_Venda
    // is 1 or 2 (always false otherwise).
    static bool CheckControleSNGPC(int pCdEntrada, qint64 pCdProduto);
    // Label rows of controlled lots: CdProduto, CdEntrada, CdLote, NmProduto, NmLote,
    // dtFabricacao, dtVencimento, QtEntrada, PrintEan. With a start date the stored lots of
    // receipts finished from it; without one the working lots of open receipts. Receipt and
    // product 0, null dates and an empty invoice number are off.
    static TDataPacket EtqControlados(qint64 pCdProduto, int pCdEntrada, const QDate& pDtInicial,
                                      const QDate& pDtFinal, const QString& pNrFiscal);
    // The same per controlled lot with stock in the waiting area or on addresses (product 0:
    // every controlled product): CdEntrada 0, QtEntrada the stock, PrintEan 1.
    static TDataPacket EtqControladosEstoque(qint64 pCdProduto);
    // Marks the lot's working rows of the receipt as labelled.
    static void SavePrinEtqSNGPC(int pCdEntrada, int pCdLote);
    // The blind count sheet of the receipt loaded: its products (no quantities), the lots the
    // invoice declares and the products' bar codes by their last five digits ("00123").
    TDataPacket PlanilhaCegaProdutos() const;
    TDataPacket PlanilhaCegaLotes() const;
    TDataPacket PlanilhaCegaEANs() const;
    // Finished receipts by receipt (0 any), check days (null: from 01/01/1900 to 31/12/2099)
    // and invoice number (empty any): CdEntrada, nmEntradaTipo, cdFornecedor, nmFornecedor,
    // DtEntrada, dtConferencia, nrNotaFiscal, QtFiscal, QtEntra, QtSegr, QtDevol, IniConf,
    // FimConf.
    static TDataPacket EntradaDetalhe(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal,
                                      const QString& pNrFiscal);
    // The stored counts of the receipt: accepted rows, and returned and segregated units per
    // lot and user, by product name and start hour.
    static TDataPacket EntradaDetalheLote(int pCdEntrada);
    // Invoice lots against counted lots of the finished receipts (filters as EntradaDetalhe,
    // product 0 any).
    static TDataPacket EntradaEspelho(qint64 pCdProduto, int pCdEntrada, const QDate& pDtInicial,
                                      const QDate& pDtFinal, const QString& pNrFiscal);

private:
    // The receipt must be loaded before its counts change.
    void ExigirEntrada() const;
    // Runs a count write (see ConferirLote): in the caller's transaction or one of its own,
    // the failure raised once behind the prefix.
    void Contar(const std::function<void()>& pTrabalho) const;
    // Holds the product's line and returns its divergence; refused with pMensagem when the
    // receipt has no such line. The receipt itself is kept from being finished or deleted
    // meanwhile; with pSoAberta a receipt no longer open is refused, so that a count never
    // lands on a receipt another workstation has finished (it would never be stored).
    int TravarLinha(qint64 pCodigoProduto, const QString& pMensagem, bool pSoAberta = false) const;
    void ValidarLote(qint64 pCodigoProduto, int pCodigoLote) const;
    void ValidarUsuario(int pCodigoUsuario) const;
    // A failure of a check operation raised once behind the prefix (a lost connection and a
    // silent stop as they are).
    [[noreturn]] void Relancar(const Exception& e) const;

    // A typed date left blank: empty, blanks only, or the empty mask "  /  /    ".
    static bool DataEmBranco(const QString& pTexto);
    // A typed date (dd/mm/yyyy); one that is not a date is logged behind the prefix and
    // raised as pMensagem.
    static QDate LerData(const QString& pTexto, const QString& pMensagem);
    // A typed date as a pattern of "yyyy-mm-dd" texts: "%" when blank, else read by LerData.
    static QString PadraoData(const QString& pTexto, const QString& pMensagem);
    // The code and invoice number filters made "%" when blank; whether either is given (such
    // a search ignores the dates).
    static bool PorCodigoOuNota(QString& pCodigo, QString& pNotaFiscal);

    int FCodigo = 0;
    QDateTime FData;
    QString FNotaFiscal;
    QDateTime FDataNotaFiscal;
    QDateTime FDataConferencia;
    std::unique_ptr<TFornecedor> FFornecedor;
    std::unique_ptr<TEntradaTipo> FTipo;
    std::unique_ptr<TEntradaStatus> FStatus;
    std::unique_ptr<TImpressaoStatus> FImpressao;
    std::unique_ptr<TSegregadoMotivo> FMotivoSegregado;
    QDate FDtChegadaCarga;
    QString FHrChegadaCarga;
    QDateTime FChegaCarga;
    int FTpMarcacao = 0;
    QDateTime FInicioConferencia;
    QDateTime FFinalConferencia;
    int FCodigoTipo = 0;
    // -1: no supplier stored (a fresh object).
    int FCodigoFornecedor = -1;
};
