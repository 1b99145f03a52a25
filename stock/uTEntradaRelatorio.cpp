// The report queries of the receipts: the check follow-up, the divergent lots, receipts by
// product, lots under the minimum shelf life and the monthly in/out movement.
#include "frame/core/uException.h"
#include "frame/uFuncoes.h"
#include "stock/uDmEntradaRelatorio.h"
#include "stock/uTEntrada.h"

using namespace Qt::StringLiterals;

TDataPacket TEntrada::AcompanharConferencia()
{
    return TdmEntradaRelatorio::Modulo().AcompanharConferencia();
}

TDataPacket TEntrada::AcompanharConferenciaFornecedor(int pCodigo)
{
    return TdmEntradaRelatorio::Modulo().AcompanharConferenciaFornecedor(pCodigo);
}

TDataPacket TEntrada::AcompanharConferenciaPedido(int pCodigo)
{
    return TdmEntradaRelatorio::Modulo().AcompanharConferenciaPedido(pCodigo);
}

TDataPacket TEntrada::RelatorioLotesDivergentes(QString pCodigo, QString pDataEntrada, QString pNotaFiscal,
                                                QString pDataNotaFiscal, QString pCodigoEntradaTipo,
                                                QString pCodigoFornecedor, QString pCodigoProduto)
{
    // A search by code or invoice number replaces both dates with "%", and their texts are then
    // not parsed, so a malformed date raises no error in that case.
    const bool semDatas = PorCodigoOuNota(pCodigo, pNotaFiscal);
    TdmEntradaRelatorio::TFiltroDivergentes f;
    f.DataEntrada = semDatas ? u"%"_s : PadraoData(pDataEntrada, u"Data da Entrada inválida!"_s);
    f.DataNotaFiscal = semDatas ? u"%"_s : PadraoData(pDataNotaFiscal, u"Data da Nota Fiscal inválida!"_s);
    // The three texts go through the check before they are copied into the filter. Copying them
    // earlier would bypass whatever the check does to them.
    ValidarParametroTexto(pCodigoEntradaTipo);
    ValidarParametroTexto(pCodigoFornecedor);
    ValidarParametroTexto(pCodigoProduto);
    f.Codigo = pCodigo;
    f.NotaFiscal = pNotaFiscal;
    f.Tipo = pCodigoEntradaTipo;
    f.Fornecedor = pCodigoFornecedor;
    f.Produto = pCodigoProduto;
    return TdmEntradaRelatorio::Modulo().RelatorioLotesDivergentes(f);
}

TDataPacket TEntrada::RelatorioLotesDivergentesProdutos(int pCodigoEntrada)
{
    return TdmEntradaRelatorio::Modulo().RelatorioLotesDivergentesProdutos(pCodigoEntrada);
}

TDataPacket TEntrada::RelatorioLotesDivergentesLotes(int pCodigoEntrada)
{
    return TdmEntradaRelatorio::Modulo().RelatorioLotesDivergentesLotes(pCodigoEntrada);
}

TDataPacket TEntrada::RelatorioEntradaPorProduto(qint64 pCodigoProduto, QString pCodigoLote,
                                                 QString pDataInicial, QString pDataFinal)
{
    // A blank limit is filled in before LerData runs, so either side may be left open: with only
    // 10/02/2024 as the final date, the period runs from 01/01/1800 to that day. The texts are in
    // day/month/year order, as LerData reads them.
    if (DataEmBranco(pDataInicial))
        pDataInicial = u"01/01/1800"_s;
    if (DataEmBranco(pDataFinal))
        pDataFinal = u"31/12/3000"_s;
    TdmEntradaRelatorio::TFiltroPorProduto f;
    f.DataInicial = LerData(pDataInicial, u"Data Inicial inválida!"_s);
    f.DataFinal = LerData(pDataFinal, u"Data Final inválida!"_s);
    // The comparison comes after both dates are parsed, so it works on dates and not on texts.
    // Equal dates are accepted and give a period of one day.
    if (f.DataFinal < f.DataInicial)
        TEntrada().LogExceptionSemPrefixo(
            u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s);
    // Product 0 stands for all products and becomes "%", while 1234 becomes "1234". The filter
    // holds text so that both cases fit the same field.
    f.Produto = pCodigoProduto == 0 ? u"%"_s : QString::number(pCodigoProduto);
    ValidarParametroTexto(pCodigoLote);
    f.Lote = pCodigoLote;
    return TdmEntradaRelatorio::Modulo().RelatorioEntradaPorProduto(f);
}

TDataPacket TEntrada::RelatorioValidadeMinima(QString pCodEntrada, QString pDataInicial, QString pDataFinal,
                                              QString pCodTipo, QString pNotaFiscal, QString pCodFornecedor,
                                              QString pCodProduto)
{
    // A search by code or invoice number ignores the dates typed: clearing them leads to the wide
    // defaults below, not to a search without a period.
    if (PorCodigoOuNota(pCodEntrada, pNotaFiscal)) {
        pDataInicial.clear();
        pDataFinal.clear();
    }
    TdmEntradaRelatorio::TFiltroValidade f;
    f.DataInicial =
        DataEmBranco(pDataInicial) ? QDate(1900, 1, 1) : LerData(pDataInicial, u"Data Inicial inválida!"_s);
    // An open end reaches 120 months ahead of today, not just to today, since the dates concern
    // shelf life: on 2024-03-05 it is 2034-03-05. The default therefore moves with the day of the
    // call.
    f.DataFinal = DataEmBranco(pDataFinal) ? QDate::currentDate().addMonths(120)
                                           : LerData(pDataFinal, u"Data Final inválida!"_s);
    ValidarParametroTexto(pCodTipo);
    ValidarParametroTexto(pCodFornecedor);
    ValidarParametroTexto(pCodProduto);
    // The code and the invoice number are taken from the variables already passed to
    // PorCodigoOuNota, and the other three after their own check, so the filter is filled last.
    f.Codigo = pCodEntrada;
    f.Tipo = pCodTipo;
    f.NotaFiscal = pNotaFiscal;
    f.Fornecedor = pCodFornecedor;
    f.Produto = pCodProduto;
    return TdmEntradaRelatorio::Modulo().RelatorioValidadeMinima(f);
}

TDataPacket TEntrada::AnaliseMovimentacaoEntrSaida(int pAnoBase, qint64 pCdProduto, int pCdEnderecoSetor,
                                                   int pCdFabricante)
{
    // The upper bound is 9998, one less than the 9999 accepted by the indicator reports, so the
    // year after pAnoBase also keeps four digits.
    if (pAnoBase < 1 || pAnoBase > 9998)
        TEntrada().LogExceptionSemPrefixo(
            u"Operação inválida!\rO Ano informado não forma uma data válida."_s);
    return TdmEntradaRelatorio::Modulo().AnaliseMovimentacaoEntrSaida(pAnoBase, pCdProduto, pCdEnderecoSetor,
                                                                      pCdFabricante);
}
