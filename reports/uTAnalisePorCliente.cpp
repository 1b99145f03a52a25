/*
 * Turns the filters typed in the window into the arguments of one outbound query and sorts volume
 * statuses into legend groups. Pesquisar checks the dates first, then the client code, then the
 * order code, so the first bad filter is the one reported. Date refusals carry the field's number,
 * the no-data refusals carry none. Route texts are not refused: one that is no number becomes 0,
 * even as the final route.
 */
#include "reports/uTAnalisePorCliente.h"

#include "frame/core/uException.h"
#include "frame/uFuncoes.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTCliente.h"
#include "outbound/uTSaida.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString SemDados = u"Não encontramos dados da pesquisa!!!"_s;
constexpr int UltimaRota = 999999;

// A whole number typed in full (blanks around it allowed); nothing else is one.
bool numero(const QString& pTexto, qint64& pValor)
{
    bool ok = false;
    pValor = pTexto.trimmed().toLongLong(&ok);
    return ok;
}

int inteiro(const QString& pTexto)
{
    // Text, blanks and numbers outside the int range give 0: "3000000000" parses as a qint64 but
    // is not truncated into some other code.
    qint64 valor = 0;
    if (!numero(pTexto, valor) || valor < std::numeric_limits<int>::min() ||
        valor > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(valor);
}

QString data(const QString& pTexto, const QString& pNome, CampoAnalisePorCliente pCampo)
{
    // Rethrows the same message with the field's number added, since Data knows only the name to
    // put in the message.
    try {
        return TAnalisePorCliente::Data(pTexto, pNome);
    } catch (const Exception& e) {
        throw Exception(e.Message(), static_cast<int>(pCampo));
    }
}
} // namespace

QString TAnalisePorCliente::TextoDaData(const QDate& pData)
{
    // The short text is kept only if it reads back as the same day: if 01/01/50 is read as 2050,
    // the year 1950 does not match and the date goes out with four digits. A refused short text
    // ends the same way, hence the empty catch.
    const QString curta = pData.toString(u"dd/MM/yy"_s);
    try {
        if (ValidarData(curta, {}) == pData)
            return curta;
    } catch (const Exception&) {
    }
    return pData.toString(u"dd/MM/yyyy"_s);
}

QString TAnalisePorCliente::Data(const QString& pTexto, const QString& pNome)
{
    if (!TemDigito(pTexto))
        return {};
    return TextoDaData(ValidarData(pTexto, pNome));
}

QString TAnalisePorCliente::Codigo(const QString& pTexto)
{
    const QString texto = pTexto.trimmed();
    return texto.isEmpty() ? u"%"_s : texto;
}

int TAnalisePorCliente::RotaInicial(const QString& pTexto)
{
    return inteiro(pTexto);
}

int TAnalisePorCliente::RotaFinal(const QString& pTexto)
{
    return pTexto.trimmed().isEmpty() ? UltimaRota : inteiro(pTexto);
}

int TAnalisePorCliente::CodigoCliente(const QString& pTexto)
{
    return inteiro(pTexto);
}

QString TAnalisePorCliente::NomeCliente(const QString& pTexto)
{
    return TCliente::GetNome(CodigoCliente(pTexto));
}

TDataPacket TAnalisePorCliente::Pesquisar(const TFiltro& pFiltro)
{
    const QString inicial = data(pFiltro.DataInicial, u"Data Inicial"_s, CampoAnalisePorCliente::DataInicial);
    const QString final_ = data(pFiltro.DataFinal, u"Data Final"_s, CampoAnalisePorCliente::DataFinal);
    // Both dates are required: an empty one is refused by the query's own reading, on its field.
    if (inicial.isEmpty() || final_.isEmpty()) {
        // Called for its exception alone, the result being dropped; with both dates blank the
        // initial one is named.
        try {
            TSaida::RelAnalisePorCliente(inicial, final_, {}, {}, {}, {}, 0, 0);
        } catch (const Exception& e) {
            throw Exception(e.Message(),
                            static_cast<int>(inicial.isEmpty() ? CampoAnalisePorCliente::DataInicial
                                                               : CampoAnalisePorCliente::DataFinal));
        }
    }
    // A client or order code is matched whole: a text that is no number names no order.
    const QString cliente = Codigo(pFiltro.Cliente);
    qint64 codigoCliente = 0;
    // "%" skips the number check; another code is rewritten from its value further down, so "007"
    // searches for 7.
    if (cliente != u"%"_s && !numero(cliente, codigoCliente))
        throw Exception(SemDados);
    qint64 saida = 0;
    // A blank field leaves saida at 0, so a typed 0 is refused instead of passing for a blank one.
    if (!pFiltro.Saida.trimmed().isEmpty() && (!numero(pFiltro.Saida, saida) || saida <= 0))
        throw Exception(SemDados);
    const TDataPacket linhas = TSaida::RelAnalisePorCliente(
        inicial, final_, Codigo(pFiltro.Tipo), Codigo(pFiltro.Status), Codigo(pFiltro.Setor),
        cliente == u"%"_s ? cliente : QString::number(codigoCliente), RotaInicial(pFiltro.RotaInicial),
        RotaFinal(pFiltro.RotaFinal), saida);
    if (linhas.IsEmpty())
        throw Exception(SemDados);
    return linhas;
}

LegendaVolume TAnalisePorCliente::LegendaDoStatus(int pStatusVolume)
{
    // There is no default: a number without a case leaves the switch and gets Nenhuma.
    switch (static_cast<StatusVolume>(pStatusVolume)) {
    case StatusVolume::Processado:
        return LegendaVolume::NaoImpressa;
    case StatusVolume::Impresso:
        return LegendaVolume::Impressa;
    case StatusVolume::EmSeparacao:
    case StatusVolume::Separado:
    case StatusVolume::EmConferencia:
    case StatusVolume::Conferido:
    case StatusVolume::EmReconferencia:
    case StatusVolume::Reconferido:
        return LegendaVolume::EmSeparacao;
    case StatusVolume::EmExpedicao:
        return LegendaVolume::EmExpedicao;
    case StatusVolume::Carregado:
    case StatusVolume::EmTransito:
    case StatusVolume::Entregue:
        return LegendaVolume::Finalizado;
    case StatusVolume::Cancelado:
        return LegendaVolume::Cancelado;
    }
    return LegendaVolume::Nenhuma;
}
