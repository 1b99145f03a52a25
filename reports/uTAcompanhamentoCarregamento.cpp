/*
 * Takes the loading lists from TCarga and adds the columns the windows colour and show. Each level
 * fetches its list, chooses a completion rule and passes both to ComPercentual, which computes
 * percentage and state row by row; the volume level skips that and derives the state from
 * Conferido alone. Totais reads such a list back into two sums, which TextoTotal can turn into the
 * total line.
 */
#include "reports/uTAcompanhamentoCarregamento.h"

#include "masterdata/uStatusCarga.h"
#include "outbound/uTCarga.h"
#include "reports/uSituacaoAcompanhamento.h"

#include <QLocale>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
const QString CampoVolumes = u"qtVolumes"_s;
const QString CampoCarregados = u"qtVolumesCarregados"_s;
const QString CampoConferido = u"Conferido"_s;

// Adds prcConferencia (float) and Situacao to the list; pCompleto says whether a row with
// loaded volumes is complete by its level's rule.
TDataPacket ComPercentual(TDataPacket pLista,
                          const std::function<bool(const TDataPacket&, int linha)>& pCompleto)
{
    // Looked up once and still used after the first AddField, so an added column must not shift
    // the existing ones.
    const int volumes = pLista.IndiceDoCampo(CampoVolumes);
    const int carregados = pLista.IndiceDoCampo(CampoCarregados);
    pLista.AddField(TFieldDef(u"prcConferencia"_s, ftFloat), [&](int i) {
        return QVariant(TAcompanhamentoCarregamento::Percentual(pLista.Value(i, volumes).toDouble(),
                                                                pLista.Value(i, carregados).toDouble()));
    });
    // The completion rule runs for each row, but its answer is ignored when nothing is loaded: a
    // route with 0 of 0 loads has equal counters and is still not started.
    pLista.AddField(TFieldDef(u"Situacao"_s, ftInteger, 0, {}, false), [&](int i) {
        return QVariant(
            CodigoDe(SituacaoDe(pLista.Value(i, carregados).toLongLong() != 0, pCompleto(pLista, i))));
    });
    return pLista;
}

// Complete when the two counters of the row are equal.
std::function<bool(const TDataPacket&, int)> iguais(const QString& pTotal, const QString& pCarregados)
{
    // The names are captured by value because the returned function outlives the parameters.
    return [pTotal, pCarregados](const TDataPacket& pLista, int i) {
        return pLista.AsLargeInt(i, pTotal) == pLista.AsLargeInt(i, pCarregados);
    };
}
} // namespace

double TAcompanhamentoCarregamento::Percentual(double pVolumes, double pCarregados)
{
    return pVolumes < 1 ? 0.0 : pCarregados * 100.0 / pVolumes;
}

QString TAcompanhamentoCarregamento::TextoInicial()
{
    return u"Carregamento Total:"_s;
}

QString TAcompanhamentoCarregamento::TextoTotal(double pVolumes, double pCarregados)
{
    return u"Carregamento Total: "_s + QLocale().toString(Percentual(pVolumes, pCarregados), 'f', 2) + u"%"_s;
}

TAcompanhamentoCarregamento::TTotais TAcompanhamentoCarregamento::Totais(const TDataPacket& pLista)
{
    TTotais totais;
    // The Conferido column marks a volume list. There each row counts as one volume and Conferido
    // is summed, so it must hold 0 or 1: rows 1, 0, 1, 1 give 4 volumes, 3 loaded.
    const bool porVolume = pLista.FieldIndex(CampoConferido) >= 0;
    for (int i = 0; i < pLista.RecordCount(); ++i) {
        totais.Volumes += porVolume ? 1 : pLista.AsLargeInt(i, CampoVolumes);
        totais.Carregados += pLista.AsLargeInt(i, porVolume ? CampoConferido : CampoCarregados);
    }
    return totais;
}

TDataPacket TAcompanhamentoCarregamento::Rotas()
{
    return ComPercentual(TCarga::AcompanharCarregamento(), iguais(u"qtCargas"_s, u"qtCargasCarregadas"_s));
}

TDataPacket TAcompanhamentoCarregamento::Cargas(int pCodigoRota)
{
    // The status decides here, not the counters: a load with 8 of 8 volumes loaded stays under way
    // until its status changes.
    return ComPercentual(
        TCarga::AcompanharCarregamentoRota(pCodigoRota), [](const TDataPacket& pLista, int i) {
            return pLista.AsInteger(i, u"cdCargaStatus"_s) == CodigoDe(StatusCarga::Carregada);
        });
}

TDataPacket TAcompanhamentoCarregamento::Clientes(int pCodigoCarga)
{
    return ComPercentual(TCarga::AcompanharCarregamentoCarga(pCodigoCarga),
                         iguais(CampoVolumes, CampoCarregados));
}

TDataPacket TAcompanhamentoCarregamento::Saidas(int pCodigoCarga, int pCodigoCliente)
{
    // TCarga takes the client first and the load second, the reverse of this method. Both are int,
    // so the compiler would not notice a swap.
    return ComPercentual(TCarga::AcompanharCarregamentoCliente(pCodigoCliente, pCodigoCarga),
                         iguais(CampoVolumes, CampoCarregados));
}

TDataPacket TAcompanhamentoCarregamento::Volumes(qint64 pCodigoSaida)
{
    TDataPacket lista = TCarga::AcompanharCarregamentoSaida(pCodigoSaida);
    const int conferido = lista.IndiceDoCampo(CampoConferido);
    lista.AddField(TFieldDef(u"Situacao"_s, ftInteger, 0, {}, false), [&](int i) {
        const bool lido = lista.Value(i, conferido).toInt() != 0;
        return QVariant(CodigoDe(SituacaoDe(lido, lido)));
    });
    return lista;
}
