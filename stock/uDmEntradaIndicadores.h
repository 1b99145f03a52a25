// Data module of the inbound indicators: receiving efficiency per day of a period,
// productivity per receipt and per checking user and product. Every period arrives as
// "yyyy-mm-dd hh:mm:ss" bounds already checked.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmEntradaIndicadores;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntradaIndicadores* dmEntradaIndicadores;

class TdmEntradaIndicadores : public TDataModule<TdmEntradaIndicadores, &dmEntradaIndicadores>
{
public:
    static constexpr char16_t Descricao[] = u"de indicadores de entrada";

    // Needs dmPrincipal: the queries run on its connection.
    TdmEntradaIndicadores();

    // Per day of the period on which a line of a receipt counts (open receipts received up
    // to the end, receipts finished within the period; a line counts from its receipt day
    // to its check day, as checked on its check day): Data, qtNotas, qtNotasConferidas,
    // qtVolumes, qtVolumesConferidos, qtUnidades, qtUnidadesConferidas. Volumes of a product
    // without a positive Embalagem are 0.
    TDataPacket Eficiencia(const QString& pInicio, const QString& pFim);
    // One row per receipt finished in the period with its line sums.
    TDataPacket ProdutividadeGeral(const QString& pInicio, const QString& pFim);
    // One row per receipt finished in the period, checking user and product, from the
    // stored counts.
    TDataPacket ProdutividadeIndividual(const QString& pInicio, const QString& pFim);
    const QString& SqlProdutividadeIndividual() const { return qryRelatorioProdutividadeIndividual.SQL(); }

    // Both productivity queries also give cdProdutoSemEmbalagem: the smallest code of a
    // product of the row without a positive Embalagem (null when none), so that the caller
    // can refuse the figures without a second pass over the counts.
    // cdProduto and nmProduto of one product.
    TDataPacket Produto(qint64 pCdProduto);

    // The receipts received, or finished, within the period: cdEntrada, DiaEntrada,
    // DiaConferencia (null while open) as "yyyy-mm-dd" texts, qtUnidades (invoice units of all
    // lines) and qtCaixas (units ÷ Embalagem rounded down, line by line).
    TDataPacket EntradasDoPeriodo(const QString& pInicio, const QString& pFim);
    // cdProduto, nmProduto of the first product without a positive Embalagem among the lines
    // of those receipts; no row when there is none.
    TDataPacket SemEmbalagemDoPeriodo(const QString& pInicio, const QString& pFim);
    // Parte (the day of the month or the month of the check) and qtConferida: the user's
    // stored accepted + segregated + returned units of the receipts finished in the period.
    TDataPacket ConferidoPorUsuario(const QString& pInicio, const QString& pFim, int pCdUsuario,
                                    bool pPorMes);
    // AnoBase, MesBase, QtEntrada: accepted units of the lines of the finished receipts per
    // year and month of check; pCdEntrada 0 and an empty pNrFiscal match any receipt;
    // pReceboInicio/pReceboFim bound the receipt date; pCheckInicio/pCheckFim the check date.
    TDataPacket EntradaAnual(int pCdEntrada, const QString& pReceboInicio, const QString& pReceboFim,
                             const QString& pNrFiscal, const QString& pCheckInicio, const QString& pCheckFim);

    // Dashboards. Bounds are "yyyy-mm-dd hh:mm:ss" texts (empty: no bound in Dsh01).
    // One row: QtNotaFiscal, QtEntrada, QtSegregado, QtDevolvida of the lines of the receipts
    // (pCdEntrada 0 = any, any status) whose check date lies within the bounds, and QtEspera,
    // the waiting-area stock of the distinct lots those receipts stored.
    TDataPacket Dsh01(int pCdEntrada, const QString& pInicio, const QString& pFim);
    // CdUsuario, NmUsuario, Entrada: accepted units per user; the stored counts of finished
    // receipts (pCdEntrada 0 = all) whose first count is at or after pInicio and last at or
    // before pFim, or the working counts of an open pCdEntrada first counted within them.
    TDataPacket PorUsuario(int pCdEntrada, const QString& pInicio, const QString& pFim);
    // nmEnderecoSetor ("Não endereçado" without a sector) and the accepted (QtEntrada),
    // returned (QtDevolvida) or segregated (QtSegregada) units of the lines of the receipts
    // checked within pCheckInicio..pCheckFim; the accepted ones also filtered as EntradaAnual.
    TDataPacket EntradaPorSetor(int pCdEntrada, const QString& pReceboInicio, const QString& pReceboFim,
                                const QString& pNrFiscal, const QString& pCheckInicio,
                                const QString& pCheckFim);
    TDataPacket DevolucaoPorSetor(const QString& pCheckInicio, const QString& pCheckFim);
    TDataPacket SegregadoPorSetor(const QString& pCheckInicio, const QString& pCheckFim);

    // Outbound production of one day (the orders dated pInicio..pFim).
    // Per sector of the products' picking addresses (CdEnderecoSetor, nmEnderecoSetor, "SEM
    // SETOR" without one), by name: QtSolicitada and qtAtendida (volumes of status 6 to 10),
    // cancelled orders left out.
    TDataPacket Producao(const QString& pInicio, const QString& pFim);
    // Per sector, over the order lines not yet served in full: qtNaoImpressa,
    // qtFaltaAutomatica, qtFaltaConferencia, qtPendente, qtCancelada and QtFaltaTotal.
    TDataPacket ProducaoExcl(const QString& pInicio, const QString& pFim);
    // One row: dtSaida, NSaida, Volumes, CxaFechada, PedNaoProc, the volumes in each status
    // (Processados ... Cancelados) and VolExtra.
    TDataPacket ProducaoVolume(const QString& pInicio, const QString& pFim);
    // The five most recent of the 45 most recent days up to pMomento on which volumes of
    // orders dated on pMomento's weekday reached status 6, newest first: Data, Tempo
    // (seconds from the day's first to its last status 6), VolProd, PrdAtendida, PrdPend,
    // FinalProd.
    TDataPacket ProducaoTempo(const QString& pMomento);

private:
    TQuery qryRelatorioEficiencia;
    TQuery qryRelatorioProdutividadeGeral;
    TQuery qryRelatorioProdutividadeIndividual;
    TQuery qryProduto;
    TQuery qryEntradasDoPeriodo;
    TQuery qrySemEmbalagemDoPeriodo;
    TQuery qryRelatorioProdutividadeIndividualDiario;
    TQuery qryRelatorioProdutividadeIndividualMensal;
    TQuery QryDhsEntradaAnual;
    TQuery QryDhsEntrada01;
    TQuery QryDhsEntrPorUsuario;
    TQuery QryDshEntraMesSetor;
    TQuery QryDshDevolucaoMesSetor;
    TQuery QryDshSegregadoMesSetor;
    TQuery QryRelatorioProducao;
    TQuery QryRelatorioProducaoExcl;
    TQuery QryRelatorioProducaoVolume;
    TQuery QryRelatorioProducaoTempo;
};
