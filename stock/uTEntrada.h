// A receipt (tbEntrada) with its lines and counted lots, the lists the receiving screens and
// reports read, and the class functions of the inbound follow-up, reports and indicators.
// Failures are logged and raised behind "[TEntrada] ".
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class TEntrada : public TPadrao
{
public:
    TEntrada();
    ~TEntrada() override;
    TEntrada(const TEntrada&) = delete;
    TEntrada& operator=(const TEntrada&) = delete;

    // ---- The receipt, its searches and lists (uTEntrada.cpp) ----

    // ---- Follow-up and report queries (uTEntradaRelatorio.cpp) ----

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

private:
};
