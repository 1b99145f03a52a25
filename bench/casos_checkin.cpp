// The truck arrival and check-in queries of receipts, the controlled-product labels, the detail
// and mirror of finished receipts and the blind count sheet of the largest receipt, each beside
// the same statement run bare: periods are the month and the year that end today.
#include "bench/uConsultas.h"

#include "stock/uDmEntradaCheckIn.h"
#include "stock/uTEntrada.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QDate hoje()
{
    return QDate::currentDate();
}
// The extra day makes the period inclusive at both ends without counting the same day of the month
// twice: on 15 March it starts on 16 February. Qt clamps short months, so on 31 March of a common
// year addMonths gives 28 February and the start is 1 March.
QDate umMesAtras()
{
    return hoje().addMonths(-1).addDays(1);
}
QDate umAnoAtras()
{
    return hoje().addYears(-1).addDays(1);
}
QString dia(const QDate& pData)
{
    return pData.toString(u"yyyy-MM-dd"_s);
}

// The bounds carry times, so the whole of the first and last days falls inside the period.
TValores acompanhamento(const QDate& pDe)
{
    // The explicit QString matters when Qt's string builder is on: the + then yields a proxy type,
    // not a string that can be stored as a value.
    return TValores{{u"pInicio"_s, QString(dia(pDe) + u" 00:00:00"_s)},
                    {u"pFim"_s, QString(dia(hoje()) + u" 23:59:59"_s)}};
}

// The period's bounds and the codes of its sectors, in the order the columns take them.
TValores desempenho(const QDate& pDe)
{
    TValores valores{
        {u"pComInicio"_s, 1}, {u"pInicio"_s, dia(pDe)}, {u"pComFim"_s, 1}, {u"pFim"_s, dia(hoje())}};
    // The number of values depends on the data: the sectors of the same period are read first, and
    // each adds one value. Three sectors give pSetor1 to pSetor3, and none leaves just the four
    // values above.
    const TDataPacket setores = TdmEntradaCheckIn::Modulo().SetoresCheckIn(dia(pDe), dia(hoje()));
    // Rows count from 0 but the names from 1, hence i + 1. The row order must be kept, since it
    // decides which column a sector fills.
    for (int i = 0; i < setores.RecordCount(); ++i)
        valores.emplace_back(u"pSetor"_s + QString::number(i + 1),
                             setores.AsInteger(i, u"CdEnderecoSetor"_s));
    return valores;
}

// Shared by the detail and mirror cases; only the start date varies, and the receipt and product
// codes stay 0, as in the calls.
TValores detalhe(const QDate& pDe)
{
    return TValores{{u"pCdEntrada"_s, 0},     {u"pSemInicio"_s, 0}, {u"pInicio"_s, dia(pDe)},
                    {u"pFim"_s, dia(hoje())}, {u"pSemNota"_s, 1},   {u"pNrFiscal"_s, u""_s},
                    {u"pCdProduto"_s, 0}};
}

// Largest means most product rows; equal counts go to the lowest code. The query runs once and the
// code is kept.
int maiorEntrada()
{
    static const int entrada = ValorDoBanco(u"SELECT cdEntrada FROM tbEntradaProduto GROUP BY cdEntrada "
                                            u"ORDER BY COUNT(*) DESC, cdEntrada LIMIT 1"_s)
                                   .toInt();
    return entrada;
}

// Runs any of the three blind count lists on the largest receipt. They take no arguments, so the
// code has to be set on the object first.
TDataPacket planilha(TDataPacket (TEntrada::*pLista)() const)
{
    TEntrada e;
    e.setCodigo(maiorEntrada());
    // The parentheses are required: a call binds tighter than .* in C++.
    return (e.*pLista)();
}

const TCasoConsulta semChegada(
    "Entrada.GetEntradaRegChegada", [] { return TEntrada::GetEntradaRegChegada(); },
    [] { return TValores{}; });
const TCasoConsulta acompanhamentoMes(
    "Entrada.AcompanhamentoCheckInMes", [] { return TEntrada::AcompanhamentoCheckIn(umMesAtras(), hoje()); },
    [] { return acompanhamento(umMesAtras()); });
const TCasoConsulta acompanhamentoAno(
    "Entrada.AcompanhamentoCheckInAno", [] { return TEntrada::AcompanhamentoCheckIn(umAnoAtras(), hoje()); },
    [] { return acompanhamento(umAnoAtras()); });
const TCasoConsulta desempenhoMes(
    "Entrada.DesempenhoCheckInMes", [] { return TEntrada::DesempenhoCheckIn(umMesAtras(), hoje()); },
    [] { return desempenho(umMesAtras()); });
const TCasoConsulta desempenhoAno(
    "Entrada.DesempenhoCheckInAno", [] { return TEntrada::DesempenhoCheckIn(umAnoAtras(), hoje()); },
    [] { return desempenho(umAnoAtras()); });
// With a start date: the stored lots of the year; without one: the working lots of the open
// receipts.
const TCasoConsulta etiquetasArmazenadas(
    "Entrada.EtqControladosAno", [] { return TEntrada::EtqControlados(0, 0, umAnoAtras(), hoje(), {}); },
    [] {
        return TValores{{u"pStatus"_s, 2},
                        {u"pCdEntrada"_s, 0},
                        {u"pDtInicial"_s, dia(umAnoAtras())},
                        {u"pDtFinal"_s, dia(hoje())}};
    });
const TCasoConsulta etiquetasAbertas(
    "Entrada.EtqControladosAbertas", [] { return TEntrada::EtqControlados(0, 0, {}, {}, {}); },
    [] {
        // No date values here, matching the empty dates in the call.
        return TValores{{u"pStatus"_s, 1}, {u"pCdEntrada"_s, 0}};
    });
const TCasoConsulta etiquetasEstoque(
    "Entrada.EtqControladosEstoque", [] { return TEntrada::EtqControladosEstoque(0); },
    [] {
        return TValores{{u"pCdProduto"_s, 0}};
    });
const TCasoConsulta detalheMes(
    "Entrada.EntradaDetalheMes", [] { return TEntrada::EntradaDetalhe(0, umMesAtras(), hoje(), {}); },
    [] { return detalhe(umMesAtras()); });
const TCasoConsulta espelhoMes(
    "Entrada.EntradaEspelhoMes", [] { return TEntrada::EntradaEspelho(0, 0, umMesAtras(), hoje(), {}); },
    [] { return detalhe(umMesAtras()); });
const TCasoConsulta planilhaProdutos(
    "Entrada.PlanilhaCegaProdutos", [] { return planilha(&TEntrada::PlanilhaCegaProdutos); },
    [] {
        return TValores{{u"pCdEntrada"_s, maiorEntrada()}};
    });
const TCasoConsulta planilhaLotes(
    "Entrada.PlanilhaCegaLotes", [] { return planilha(&TEntrada::PlanilhaCegaLotes); },
    [] {
        return TValores{{u"pCdEntrada"_s, maiorEntrada()}};
    });
// Shares planilha and maiorEntrada with the two cases above, so all three sheets are measured on
// one receipt.
const TCasoConsulta planilhaEANs(
    "Entrada.PlanilhaCegaEANs", [] { return planilha(&TEntrada::PlanilhaCegaEANs); },
    [] {
        return TValores{{u"pCdEntrada"_s, maiorEntrada()}};
    });
} // namespace
