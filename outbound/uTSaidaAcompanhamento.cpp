// The outbound follow-up queries of TSaida and TSaidaVolume: the typed filters (dates as the
// workstation writes them, codes as texts) are read and checked here, the queries run in
// TdmSaidaAcompanhamento.
#include "frame/core/uException.h"
#include "frame/uFuncoes.h"
#include "outbound/uDmSaidaAcompanhamento.h"
#include "frame/uPeriodo.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"

#include <QDate>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
using TFalhar = void (*)(const QString&);

// The bounds that stand for "every date".
const QString inicioDeTudo = u"1900-01-01 00:00:00"_s;
const QString fimDeTudo = u"2999-12-31 23:59:59"_s;

// A date text that is blank or only the empty mask ("  /  /  " of any length, blanks or
// "_" in the places of the digits).
bool semData(const QString& pTexto)
{
    // A single digit is enough to end the scan, so a half-typed date such as "01/  /" counts as a
    // date and goes on to validation instead of widening the search. An empty text never enters
    // the loop and counts as no date.
    for (const QChar c : pTexto)
        if (!c.isSpace() && c != u'/' && c != u'_')
            return false;
    return true;
}

// Hands the message of a failed validation to pFalhar, so the caller decides how the user sees it.
QDate data(const QString& pTexto, const QString& pNome, TFalhar pFalhar)
{
    try {
        return ValidarData(pTexto, pNome);
    } catch (const Exception& e) {
        pFalhar(e.Message());
        // Reached only if pFalhar returns; rethrowing keeps the rule that this function either
        // gives a validated date or leaves by exception.
        throw;
    }
}

// The bounds of one day, or of every date when the text holds no date.
TPeriodo diaOuTudo(const QString& pTexto, const QString& pNome, TFalhar pFalhar, bool& pTudo)
{
    // pTudo is set before anything can fail. When it is true the returned period is just a default
    // one, and the caller must put its own bounds in its place.
    pTudo = semData(pTexto);
    if (pTudo)
        return {};
    const QDate dia = data(pTexto, pNome, pFalhar);
    return TPeriodo{dia, dia};
}

// A code typed as text: blank gives pVazio; anything but digits, or a number above pMaximo,
// is refused with pMensagem.
qint64 codigo(const QString& pTexto, qint64 pVazio, const QString& pMensagem, TFalhar pFalhar,
              qint64 pMaximo = std::numeric_limits<int>::max())
{
    const QString texto = pTexto.trimmed();
    if (texto.isEmpty())
        return pVazio;
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    // toLongLong clears ok for letters and for numbers beyond 64 bits, but accepts a leading sign,
    // hence the second test on the text itself. With the default pMaximo, 2147483647 passes and
    // 2147483648 is refused, so callers can narrow the result to int. pFalhar has to throw here:
    // if it returned, the refused value would go back to the caller.
    if (!ok || RemoverCaracteres(texto) != texto || valor > pMaximo)
        pFalhar(pMensagem);
    return valor;
}

// Takes its text by value because the validation works on the variable itself; the caller's const
// text stays as it was.
QString padrao(QString pTexto)
{
    ValidarParametroTexto(pTexto);
    return pTexto;
}

// The period of the service analysis: a start that is blank or only the mask is 01/01/1900,
// such an end 31/12/2999.
TFiltroAtendimento filtroAtendimento(int pCdCliente, int pCdSaidaTipo, int pCdSaidaStatus, int pCdRotaInicial,
                                     int pCdRotaFinal, const QString& pDataInicial, const QString& pDataFinal,
                                     TFalhar pFalhar)
{
    // Each end is replaced on its own, so a period may be open on one side: a blank start with the
    // end 15/03/2024 runs from 01/01/1900 to the end of that day. The substitutes are written as
    // typed dates because they pass through the same validation below.
    const QString textoInicial = semData(pDataInicial) ? u"01/01/1900"_s : pDataInicial;
    const QString textoFinal = semData(pDataFinal) ? u"31/12/2999"_s : pDataFinal;
    TFiltroAtendimento f;
    f.Cliente = pCdCliente;
    f.Tipo = pCdSaidaTipo;
    f.Status = pCdSaidaStatus;
    f.RotaInicial = pCdRotaInicial;
    f.RotaFinal = pCdRotaFinal;
    // The start is checked before the end, so when both are invalid the message is about "Data
    // Inicial".
    f.Inicio = InicioDoDia(data(textoInicial, u"Data Inicial"_s, pFalhar));
    f.Fim = FimDoDia(data(textoFinal, u"Data Final"_s, pFalhar));
    return f;
}
} // namespace

// ---------------------------------------------------------------- TSaida

namespace {
// The initial dates cover the case of no date typed; filtroConferencia overwrites them only when a
// day was given.
struct TFiltroConferencia
{
    QString Inicio = inicioDeTudo;
    QString Fim = fimDeTudo;
    QString Setor = u"%"_s;
};

TFiltroConferencia filtroConferencia(const QString& pDataSaida, const QString& pSetor, TFalhar pFalhar)
{
    TFiltroConferencia f;
    bool tudo = true;
    const TPeriodo dia = diaOuTudo(pDataSaida, u"Data da Saída"_s, pFalhar, tudo);
    // Without a day, dia holds nothing usable, so the wide bounds already in f must stay.
    if (!tudo) {
        f.Inicio = dia.Inicio();
        f.Fim = dia.Fim();
    }
    f.Setor = padrao(pSetor);
    return f;
}
} // namespace

// This query and the next two build their filter the same way, so a given date and sector select
// alike at each level; the other two only add a route or a client code.
TDataPacket TSaida::AcompanharConferencia(const QString& pDataSaida, const QString& pSetor)
{
    const TFiltroConferencia f = filtroConferencia(pDataSaida, pSetor, &FalharIndicador);
    return TdmSaidaAcompanhamento::Modulo().ConferenciaRotas(f.Inicio, f.Fim, f.Setor);
}

TDataPacket TSaida::AcompanharConferenciaRota(const QString& pDataSaida, const QString& pSetor,
                                              int pCodigoRota)
{
    const TFiltroConferencia f = filtroConferencia(pDataSaida, pSetor, &FalharIndicador);
    return TdmSaidaAcompanhamento::Modulo().ConferenciaClientes(f.Inicio, f.Fim, f.Setor, pCodigoRota);
}

TDataPacket TSaida::AcompanharConferenciaCliente(const QString& pDataSaida, const QString& pSetor,
                                                 int pCodigoCliente)
{
    const TFiltroConferencia f = filtroConferencia(pDataSaida, pSetor, &FalharIndicador);
    return TdmSaidaAcompanhamento::Modulo().ConferenciaSaidas(f.Inicio, f.Fim, f.Setor, pCodigoCliente);
}

// The order code alone selects here; neither date nor sector applies.
TDataPacket TSaida::AcompanharConferenciaSaida(qint64 pCodigoSaida)
{
    return TdmSaidaAcompanhamento::Modulo().ConferenciaVolumes(pCodigoSaida);
}

TDataPacket TSaida::RelAnalisePorCliente(const QString& pDataInicial, const QString& pDataFinal,
                                         const QString& pCdSaidaTipo, const QString& pCdSaidaStatus,
                                         const QString& pCdEnderecoSetor, const QString& pCdCliente,
                                         int pCdRotaInicial, int pCdRotaFinal, qint64 pCdSaida)
{
    // Unlike the conference and service filters, these dates skip semData: a blank one is not
    // widened to every date but goes to the validation as typed.
    const QDate inicial = data(pDataInicial, u"Data Inicial"_s, &FalharIndicador);
    const QDate final_ = data(pDataFinal, u"Data Final"_s, &FalharIndicador);
    return TdmSaidaAcompanhamento::Modulo().AnalisePorCliente(
        InicioDoDia(inicial), FimDoDia(final_), padrao(pCdSaidaTipo), padrao(pCdSaidaStatus),
        padrao(pCdEnderecoSetor), padrao(pCdCliente), pCdRotaInicial, pCdRotaFinal, pCdSaida);
}

// Percentage of the rows whose PercAtendimento, cut to a whole number, is exactly 100. With four
// rows of 100, 100.6, 99.9 and 50, the first two count and the result is 50.
double TSaida::IndicePedidoPerfeito(const TDataPacket& pSaidas)
{
    // Also keeps the division at the end from having a zero divisor.
    if (pSaidas.IsEmpty())
        return 0;
    const int campo = pSaidas.IndiceDoCampo(u"PercAtendimento"_s);
    int perfeitos = 0;
    for (int i = 0; i < pSaidas.RecordCount(); ++i)
        if (static_cast<qint64>(std::trunc(pSaidas.Value(i, campo).toDouble())) == 100)
            ++perfeitos;
    // The literal 100.0 makes the whole expression floating point; in integers, 1 of 3 would lose
    // its fraction.
    return perfeitos * 100.0 / pSaidas.RecordCount();
}

// Blank dates are accepted and leave that side of the period open, as in SaidasLote, which builds
// the same filter.
TDataPacket TSaida::SaidaMovimentacao(int pCdCliente, int pCdSaidaTipo, int pCdSaidaStatus,
                                      int pCdRotaInicial, int pCdRotaFinal, const QString& pDataInicial,
                                      const QString& pDataFinal)
{
    return TdmSaidaAcompanhamento::Modulo().SaidaMovimentacao(
        filtroAtendimento(pCdCliente, pCdSaidaTipo, pCdSaidaStatus, pCdRotaInicial, pCdRotaFinal,
                          pDataInicial, pDataFinal, &FalharIndicador));
}

TDataPacket TSaida::SaidasLote(int pCdCliente, int pCdSaidaTipo, int pCdSaidaStatus, int pCdRotaInicial,
                               int pCdRotaFinal, const QString& pDataInicial, const QString& pDataFinal)
{
    return TdmSaidaAcompanhamento::Modulo().SaidasLote(
        filtroAtendimento(pCdCliente, pCdSaidaTipo, pCdSaidaStatus, pCdRotaInicial, pCdRotaFinal,
                          pDataInicial, pDataFinal, &FalharIndicador));
}

TDataPacket TSaida::RelatorioSaidaPorProduto(qint64 pCodigoProduto, const QString& pCodigoLote,
                                             const QString& pDataInicial, const QString& pDataFinal)
{
    // Declared outside the try because the query below needs it. FalharIndicador must not return,
    // or the query would run with this default period.
    TPeriodo p;
    try {
        p = LerPeriodo(pDataInicial, pDataFinal);
    } catch (const Exception& e) {
        FalharIndicador(e.Message());
    }
    return TdmSaidaAcompanhamento::Modulo().SaidaPorProduto(pCodigoProduto, padrao(pCodigoLote), p.Inicio(),
                                                            p.Fim());
}

TDataPacket TSaida::RelatorioAtendimentoCrossDocking(qint64 pCodProduto)
{
    return TdmSaidaAcompanhamento::Modulo().AtendimentoCrossDocking(pCodProduto);
}

// ---------------------------------------------------------------- TSaidaVolume

TDataPacket TSaidaVolume::RelatorioStatus(const QString& pData, const QString& pSaida, const QString& pRota,
                                          const QString& pSetor, const QString& pTipoCaixa)
{
    bool tudo = true;
    const TPeriodo dia = diaOuTudo(pData, u"Data da Saída"_s, &FalharIndicador, tudo);
    // Order codes are passed on as 64-bit values, so the int limit of the other codes is lifted
    // here. A blank order, route or sector becomes 0.
    const qint64 saida = codigo(pSaida, 0, u"Código da Saída inválido!"_s, &FalharIndicador,
                                std::numeric_limits<qint64>::max());
    const qint64 rota = codigo(pRota, 0, u"Código da Rota inválido!"_s, &FalharIndicador);
    const qint64 setor = codigo(pSetor, 0, u"Código do Setor inválido!"_s, &FalharIndicador);
    // "-1" (any) is the one negative box type accepted.
    const QString tipoTexto = pTipoCaixa.trimmed();
    // "-1" is compared before codigo is called, since that function is meant for digits only. A
    // blank box type gives the same -1, while 0 remains an ordinary code.
    const qint64 tipoCaixa =
        tipoTexto == u"-1"_s
            ? -1
            : codigo(tipoTexto, -1, u"Código do Tipo de Caixa inválido!"_s, &FalharIndicador);
    // The casts to int lose nothing, because codigo has already refused route, sector and box type
    // values above the int maximum. When tudo is true, dia is an empty period and must not supply
    // the bounds.
    return TdmSaidaAcompanhamento::Modulo().VolumeStatus(
        tudo ? inicioDeTudo : dia.Inicio(), tudo ? fimDeTudo : dia.Fim(), saida, static_cast<int>(rota),
        static_cast<int>(setor), static_cast<int>(tipoCaixa));
}
