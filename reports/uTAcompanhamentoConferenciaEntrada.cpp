/*
 * Adds percentage and state to the receipt lists of TEntrada. Each level fetches its list and
 * hands ComPercentual a completion rule that knows only the row number, so the rule reads the
 * level's own list through a reference. A row without units counts as 100 percent, whereas a whole
 * list without units counts as 0.
 */
#include "reports/uTAcompanhamentoConferenciaEntrada.h"

#include "reports/uSituacaoAcompanhamento.h"
#include "stock/uStatusEntrada.h"
#include "stock/uTEntrada.h"

#include <QtMath>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
const QString Unidades = u"qtUnidades"_s;
const QString Conferidas = u"qtUnidadesConferidas"_s;

// Adds prcConferencia (float, or a whole number when pInteiro) and Situacao to the list;
// pCompleto says whether a row is complete by its level's rule.
TDataPacket ComPercentual(TDataPacket pLista, bool pInteiro, const std::function<bool(int linha)>& pCompleto)
{
    const int unidades = pLista.IndiceDoCampo(Unidades);
    const int conferidas = pLista.IndiceDoCampo(Conferidas);
    const auto percentual = [&](int i) {
        return TAcompanhamentoConferenciaEntrada::Percentual(pLista.Value(i, unidades).toDouble(),
                                                             pLista.Value(i, conferidas).toDouble());
    };
    // Rounding can reach 100 before the line is complete: 995 of 1000 units is 99.5, shown as 100,
    // while Situacao still says under way.
    if (pInteiro)
        pLista.AddField(TFieldDef(u"prcConferencia"_s, ftInteger),
                        [&](int i) { return QVariant(qRound(percentual(i))); });
    else
        pLista.AddField(TFieldDef(u"prcConferencia"_s, ftFloat),
                        [&](int i) { return QVariant(percentual(i)); });
    // A row with 0 units and 0 checked shows 100 percent but is not started, because the state
    // looks at the checked units first.
    pLista.AddField(TFieldDef(u"Situacao"_s, ftInteger, 0, {}, false), [&](int i) {
        return QVariant(CodigoDe(SituacaoDe(pLista.Value(i, conferidas).toDouble() != 0, pCompleto(i))));
    });
    return pLista;
}
} // namespace

double TAcompanhamentoConferenciaEntrada::Percentual(double pUnidades, double pConferidas)
{
    return pUnidades == 0 ? 100.0 : pConferidas * 100.0 / pUnidades;
}

double TAcompanhamentoConferenciaEntrada::PercentualTotal(double pUnidades, double pConferidas)
{
    return pUnidades == 0 ? 0.0 : pConferidas * 100.0 / pUnidades;
}

TDataPacket TAcompanhamentoConferenciaEntrada::Fornecedores()
{
    const TDataPacket lista = TEntrada::AcompanharConferencia();
    const int entradas = lista.IndiceDoCampo(u"qtEntradas"_s);
    const int finalizadas = lista.IndiceDoCampo(u"qtEntradasConferidas"_s);
    // The rule holds lista and the column positions by reference, so it may be called only while
    // this method runs.
    return ComPercentual(lista, false, [&](int i) {
        return lista.Value(i, entradas).toLongLong() == lista.Value(i, finalizadas).toLongLong();
    });
}

TDataPacket TAcompanhamentoConferenciaEntrada::Entradas(int pCodigoFornecedor)
{
    const TDataPacket lista = TEntrada::AcompanharConferenciaFornecedor(pCodigoFornecedor);
    const int status = lista.IndiceDoCampo(u"cdEntradaStatus"_s);
    // The receipt's status decides, so a receipt with all units checked remains under way until it
    // is finished.
    return ComPercentual(lista, false, [&](int i) {
        return lista.Value(i, status).toInt() == CodigoDe(StatusEntrada::Conferida);
    });
}

TDataPacket TAcompanhamentoConferenciaEntrada::Itens(int pCodigoEntrada)
{
    const TDataPacket lista = TEntrada::AcompanharConferenciaPedido(pCodigoEntrada);
    const int unidades = lista.IndiceDoCampo(Unidades);
    const int conferidas = lista.IndiceDoCampo(Conferidas);
    // Complete needs exact equality: 12 checked of 10 gives 120 percent and stays under way.
    return ComPercentual(lista, true, [&](int i) {
        return lista.Value(i, conferidas).toDouble() == lista.Value(i, unidades).toDouble();
    });
}
