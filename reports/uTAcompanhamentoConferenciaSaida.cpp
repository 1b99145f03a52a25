/*
 * Extends the outbound conference lists of TSaida with percentage and state. The percentage comes
 * from units at each level, but completeness is judged by another measure: clients for a route,
 * orders for a client, volumes for an order, and the Pendente field for a volume. The two columns
 * can therefore disagree within a row.
 */
#include "reports/uTAcompanhamentoConferenciaSaida.h"

#include "outbound/uTSaida.h"
#include "reports/uSituacaoAcompanhamento.h"

#include <QLocale>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
const QString Unidades = u"qtUnidades"_s;
const QString Conferidas = u"qtUnidadesConferidas"_s;

// Adds prcConferencia (float) and Situacao to the list; pCompleto says whether a row with
// checked units is complete by its level's rule.
TDataPacket ComPercentual(TDataPacket pLista,
                          const std::function<bool(const TDataPacket&, int linha)>& pCompleto)
{
    const int unidades = pLista.IndiceDoCampo(Unidades);
    const int conferidas = pLista.IndiceDoCampo(Conferidas);
    pLista.AddField(TFieldDef(u"prcConferencia"_s, ftFloat), [&](int i) {
        return QVariant(TAcompanhamentoConferenciaSaida::Percentual(pLista.Value(i, unidades).toDouble(),
                                                                    pLista.Value(i, conferidas).toDouble()));
    });
    // Both conditions count: without a checked unit the row is not started, even when its
    // completion rule holds.
    pLista.AddField(TFieldDef(u"Situacao"_s, ftInteger, 0, {}, false), [&](int i) {
        return QVariant(
            CodigoDe(SituacaoDe(pLista.Value(i, conferidas).toDouble() != 0, pCompleto(pLista, i))));
    });
    return pLista;
}

// Complete when the two counters of the row are equal.
std::function<bool(const TDataPacket&, int)> iguais(const QString& pTotal, const QString& pConferidos)
{
    // Captured by value, since the names passed in are temporaries that are gone when the rows are
    // evaluated.
    return [pTotal, pConferidos](const TDataPacket& pLista, int i) {
        return pLista.AsLargeInt(i, pTotal) == pLista.AsLargeInt(i, pConferidos);
    };
}
} // namespace

double TAcompanhamentoConferenciaSaida::Percentual(double pUnidades, double pConferidas)
{
    // Any base below one unit gives 0, which also keeps the division away from zero; there is no
    // upper limit, so 12 of 10 gives 120.
    return pUnidades < 1 ? 0.0 : pConferidas * 100.0 / pUnidades;
}

QString TAcompanhamentoConferenciaSaida::TextoTotal(double pUnidades, double pConferidas)
{
    // Without units the text ends in a bare 0, with neither decimals nor percent sign; 45 of 60
    // units gives 75 with two decimals and the sign.
    if (pUnidades < 1)
        return u"Conferência Total: 0"_s;
    return u"Conferência Total: "_s + QLocale().toString(pConferidas * 100.0 / pUnidades, 'f', 2) + u"%"_s;
}

TDataPacket TAcompanhamentoConferenciaSaida::Rotas(const QString& pDataSaida, const QString& pSetor)
{
    return ComPercentual(TSaida::AcompanharConferencia(pDataSaida, pSetor),
                         iguais(u"qtClientes"_s, u"qtClientesConferidos"_s));
}

TDataPacket TAcompanhamentoConferenciaSaida::Clientes(const QString& pDataSaida, const QString& pSetor,
                                                      int pCodigoRota)
{
    return ComPercentual(TSaida::AcompanharConferenciaRota(pDataSaida, pSetor, pCodigoRota),
                         iguais(u"qtSaidas"_s, u"qtSaidasConferidas"_s));
}

TDataPacket TAcompanhamentoConferenciaSaida::Saidas(const QString& pDataSaida, const QString& pSetor,
                                                    int pCodigoCliente)
{
    // An order whose units are all checked shows 100 percent but stays under way while
    // qtVolumesConferidos is behind qtVolumes.
    return ComPercentual(TSaida::AcompanharConferenciaCliente(pDataSaida, pSetor, pCodigoCliente),
                         iguais(u"qtVolumes"_s, u"qtVolumesConferidos"_s));
}

TDataPacket TAcompanhamentoConferenciaSaida::Volumes(qint64 pCodigoSaida)
{
    // Pendente at 0 completes a volume only if some unit was checked; otherwise it stays not
    // started.
    return ComPercentual(
        TSaida::AcompanharConferenciaSaida(pCodigoSaida),
        [](const TDataPacket& pLista, int i) { return pLista.AsInteger(i, u"Pendente"_s) == 0; });
}
