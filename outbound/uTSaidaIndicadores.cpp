// The outbound indicator queries of TSaida and TSaidaVolume: the periods are checked here,
// the queries run in TdmSaidaIndicadores, and what the database does not give (every hour,
// day or month of a range, the parameters, the worked-time text) is added to the packets.
#include "frame/core/uException.h"
#include "frame/uFuncoes.h"
#include "frame/uTParametro.h"
#include "outbound/uDmSaidaIndicadores.h"
#include "outbound/uIndicadoresSaida.h"
#include "frame/uPeriodo.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
using TFalhar = void (*)(const QString&);

// Reads both dates through LerPeriodo and sends a refusal through pFalhar, so the message is
// logged under the class whose query was asked for. The bare throw covers a pFalhar that returns:
// the type TFalhar cannot promise that it does not, and without the throw the function could end
// without a value.
TPeriodo periodo(const QString& pDataInicial, const QString& pDataFinal, TFalhar pFalhar)
{
    try {
        return LerPeriodo(pDataInicial, pDataFinal);
    } catch (const Exception& e) {
        pFalhar(e.Message());
        throw;
    }
}

// A date typed as the workstation writes it, named for its message.
QDate data(const QString& pTexto, const QString& pNome, TFalhar pFalhar)
{
    // ValidarData decides what is accepted and how the refusal is worded; only the class that logs
    // it is chosen here, with the same rethrow as in periodo.
    try {
        return ValidarData(pTexto, pNome);
    } catch (const Exception& e) {
        pFalhar(e.Message());
        throw;
    }
}

// The first and last day of a month; a month and year that form no date are refused.
TPeriodo mes(int pMes, int pAno, TFalhar pFalhar)
{
    // Every month has a day 1, so this date is invalid only for a bad month or year, such as month
    // 13 or year 0.
    const QDate primeiro(pAno, pMes, 1);
    if (!primeiro.isValid())
        pFalhar(u"Mês/Ano inválido!"_s);
    // The count starts at the 1st, hence the minus one: February 2024 has 29 days, and 1 February
    // plus 28 days is 29 February.
    return TPeriodo{primeiro, primeiro.addDays(primeiro.daysInMonth() - 1)};
}

// toInt gives 0 for text that is not a whole number, so a blank or mistyped parameter becomes 0
// here and raises nothing.
int parametroInteiro(const char16_t* pNome)
{
    return TParametro::PegarParametro(QString::fromUtf16(pNome)).trimmed().toInt();
}

// Adds an integer column with the same value on every row.
void colunaFixa(TDataPacket& pPacote, const QString& pCampo, int pValor)
{
    // The row index is ignored. The function refers to pValor by reference, so it may be used only
    // while this call lasts.
    pPacote.AddField(TFieldDef(pCampo, ftInteger), [&](int) { return pValor; });
}

// Adds HrTrab built from the worked seconds of each row.
void horasTrabalhadas(TDataPacket& pPacote)
{
    // The packet must already have the SecTrab column, as each row's text is computed from that
    // same row while the new column is added.
    pPacote.AddField(TFieldDef(u"HrTrab"_s, ftString),
                     [&](int i) { return HorasTrabalhadas(pPacote.AsLargeInt(i, u"SecTrab"_s)); });
}

} // namespace

// Gives days, hours, minutes and seconds as text: 93784 seconds are 1 day (86400), 2 hours, 3
// minutes and 4 seconds, so "1d 02:03:04". A negative total counts as zero and gives "0d
// 00:00:00".
QString HorasTrabalhadas(qint64 pSegundos)
{
    const qint64 segundos = pSegundos < 0 ? 0 : pSegundos;
    // Pads to two digits without ever cutting. The remainders stay below 24 or 60, so two digits
    // are enough; the days are not padded.
    const auto doisDigitos = [](qint64 n) { return QString::number(n).rightJustified(2, u'0'); };
    return QString::number(segundos / 86400) + u"d "_s + doisDigitos(segundos % 86400 / 3600) + u':' +
           doisDigitos(segundos % 3600 / 60) + u':' + doisDigitos(segundos % 60);
}

// ---------------------------------------------------------------- TSaida

void TSaida::FalharIndicador(const QString& pMensagem)
{
    // A static method has no object of its own, so a temporary TSaida supplies the logging method.
    TSaida().LogExceptionSemPrefixo(pMensagem);
}

// The period is checked first, so a bad date is raised before the data module is asked for. The
// other reports that take a start and an end date in this class follow the same path.
TDataPacket TSaida::RelatorioProdutividadeGeral(const QString& pDataInicial, const QString& pDataFinal)
{
    const TPeriodo p = periodo(pDataInicial, pDataFinal, &FalharIndicador);
    return TdmSaidaIndicadores::Modulo().ProdutividadeGeral(p.Inicio(), p.Fim());
}

TDataPacket TSaida::RelatorioProdutividadeSeparacao(const QString& pDataInicial, const QString& pDataFinal)
{
    const TPeriodo p = periodo(pDataInicial, pDataFinal, &FalharIndicador);
    return TdmSaidaIndicadores::Modulo().ProdutividadeSeparacao(p.Inicio(), p.Fim());
}

TDataPacket TSaida::RelatorioFaltas(const QString& pDataInicial, const QString& pDataFinal)
{
    const TPeriodo p = periodo(pDataInicial, pDataFinal, &FalharIndicador);
    return TdmSaidaIndicadores::Modulo().Faltas(p.Inicio(), p.Fim());
}

TDataPacket TSaida::RelatorioEficienciaSeparacao(const QString& pDataInicial, const QString& pDataFinal)
{
    const TPeriodo p = periodo(pDataInicial, pDataFinal, &FalharIndicador);
    return TdmSaidaIndicadores::Modulo().EficienciaSeparacao(p.Inicio(), p.Fim());
}

TDataPacket TSaida::RelatorioReconferencia(const QString& pDataInicial, const QString& pDataFinal,
                                           const QString& pCdUsuario, int pEndSetor)
{
    const TPeriodo p = periodo(pDataInicial, pDataFinal, &FalharIndicador);
    // A blank user code becomes "%", the wildcard of SQL's LIKE, instead of reaching the query as
    // empty text. Any other code is passed trimmed.
    const QString usuario = pCdUsuario.trimmed().isEmpty() ? u"%"_s : pCdUsuario.trimmed();
    return TdmSaidaIndicadores::Modulo().Reconferencia(p.Inicio(), p.Fim(), usuario, pEndSetor);
}

// pTipo chooses both the range and its step: 0 is today by hour, 1 the current month by day, 2 the
// current year by month. Any other value is refused before a parameter or the database is read.
TDataPacket TSaida::RelatorioProdutividadeIndividual(int pCodigoUsuario, int pTipo)
{
    // The date is taken once, so that start, end and last step agree even when the call runs
    // across midnight.
    const QDate hoje = QDate::currentDate();
    QDate inicio = hoje;
    QDate fim = hoje;
    TParteData parte = TParteData::Hora;
    int ultimo = 23;
    switch (pTipo) {
    case 0:
        break;
    case 1:
        inicio = QDate(hoje.year(), hoje.month(), 1);
        fim = QDate(hoje.year(), hoje.month(), hoje.daysInMonth());
        parte = TParteData::Dia;
        ultimo = hoje.daysInMonth();
        break;
    case 2:
        inicio = QDate(hoje.year(), 1, 1);
        fim = QDate(hoje.year(), 12, 31);
        parte = TParteData::Mes;
        ultimo = 12;
        break;
    default:
        FalharIndicador(u"Tipo de período inválido!"_s);
    }
    // The targets are read first: the volumes' query is the last statement of the call.
    const int meta = parametroInteiro(u"saiIndicadoresProdutividadeMeta");
    const int aceitavel = parametroInteiro(u"saiIndicadoresProdutividadeAceitavel");
    // The two last arguments are the first and last step of the range. Hours run from 0 to 23,
    // while days and months start at 1: in April, type 1 asks for 1 to 30.
    TDataPacket periodos = TdmSaidaIndicadores::Modulo().ProdutividadeIndividual(
        pCodigoUsuario, InicioDoDia(inicio), FimDoDia(fim), parte, pTipo == 0 ? 0 : 1, ultimo);
    colunaFixa(periodos, u"Meta"_s, meta);
    colunaFixa(periodos, u"Aceitavel"_s, aceitavel);
    return periodos;
}

TDataPacket TSaida::ProducaoDiaria(int pMes, int PAno)
{
    const TPeriodo m = mes(pMes, PAno, &FalharIndicador);
    return TdmSaidaIndicadores::Modulo().ProducaoDiaria(m.Inicio(), m.Fim());
}

TDataPacket TSaida::ProdDiaItem(int pMes, int PAno)
{
    const TPeriodo m = mes(pMes, PAno, &FalharIndicador);
    TDataPacket dias = TdmSaidaIndicadores::Modulo().ProdDiaItem(m.Inicio(), m.Fim());
    // One parameter fills both columns, so the target and the acceptable value are the same number
    // on every row.
    const int eficiencia = parametroInteiro(u"saiEficienciaMinima");
    colunaFixa(dias, u"vlMeta"_s, eficiencia);
    colunaFixa(dias, u"vlAceitavel"_s, eficiencia);
    return dias;
}

TDataPacket TSaida::ProducaoDiariaExcl(int pMes, int PAno)
{
    const TPeriodo m = mes(pMes, PAno, &FalharIndicador);
    return TdmSaidaIndicadores::Modulo().ProducaoDiariaExcl(m.Inicio(), m.Fim());
}

// Returns exactly twelve rows, oldest first, ending at the base month. The query's rows are only
// looked up; the list of months is built here, so a month without a row still appears, with 0
// units.
TDataPacket TSaida::DhsSaidaAnual(int pAnoBase, int pMesBase)
{
    // This method takes the year first and mes takes the month first. Both are int, so the
    // compiler would not notice a swap.
    const TPeriodo base = mes(pMesBase, pAnoBase, &FalharIndicador);
    // Eleven months back plus the base month make twelve: base March 2024 starts at April 2023.
    const QDate inicio = base.DataInicial.addMonths(-11);
    const TDataPacket achados = TdmSaidaIndicadores::Modulo().DhsSaidaAnual(InicioDoDia(inicio), base.Fim());
    TDataPacket meses({TFieldDef(u"Ano"_s, ftInteger), TFieldDef(u"Mes"_s, ftInteger),
                       TFieldDef(u"qtAtendida"_s, ftLargeint)});
    // Both ends are the first day of a month, so adding months never shortens the day and the base
    // month itself is included.
    for (QDate m = inicio; m <= base.DataInicial; m = m.addMonths(1)) {
        qint64 atendida = 0;
        for (int i = 0; i < achados.RecordCount(); ++i)
            if (achados.AsInteger(i, u"Ano"_s) == m.year() && achados.AsInteger(i, u"Mes"_s) == m.month())
                atendida = achados.AsLargeInt(i, u"qtAtendida"_s);
        meses.AppendRow({m.year(), m.month(), atendida});
    }
    return meses;
}

// ---------------------------------------------------------------- TSaidaVolume

void TSaidaVolume::FalharIndicador(const QString& pMensagem)
{
    TSaidaVolume().LogExceptionSemPrefixo(pMensagem);
}

namespace {
// The bounds of the separator statistics: both dates required.
std::pair<QString, QString> limites(const QString& pDataInicial, const QString& pDataFinal, TFalhar pFalhar)
{
    // Values in braces are evaluated from left to right, so with both dates wrong the start date's
    // message is the one raised.
    return {InicioDoDia(data(pDataInicial, u"Data Inicial"_s, pFalhar)),
            FimDoDia(data(pDataFinal, u"Data Final"_s, pFalhar))};
}

// A date left empty (blank or the empty mask) leaves that side open.
QString limiteOpcional(const QString& pTexto, const QString& pNome, bool pInicio, TFalhar pFalhar)
{
    // An untouched mask such as "  /  /    " holds only blanks and slashes, so nothing is left of
    // it. The open side becomes an extreme date, which lets the query keep its two bounds in every
    // case.
    if (RemoverEspacos(pTexto).remove(u'/').isEmpty())
        return pInicio ? u"0001-01-01 00:00:00"_s : u"9999-12-31 23:59:59"_s;
    const QDate dia = data(pTexto, pNome, pFalhar);
    return pInicio ? InicioDoDia(dia) : FimDoDia(dia);
}

// Adds the target and the acceptable value of the separation indicator as columns, read from the
// parameters after the query has run.
void metas(TDataPacket& pPacote)
{
    colunaFixa(pPacote, u"IndSepMet"_s, parametroInteiro(u"saiIndicadorSeparacaoMeta"));
    colunaFixa(pPacote, u"IndSepAce"_s, parametroInteiro(u"saiIndicadorSeparacaoAceitavel"));
}
} // namespace

TDataPacket TSaidaVolume::IndicadorSeparacao(const QString& pDataInicial, const QString& pDataFinal,
                                             int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    const auto [inicio, fim] = limites(pDataInicial, pDataFinal, &FalharIndicador);
    TDataPacket linhas = TdmSaidaIndicadores::Modulo().IndicadorSeparacao(inicio, fim, pCdUsuario, pFiltro);
    // Works on the SecTrab column that the query must deliver; the two target columns added next
    // do not depend on it.
    horasTrabalhadas(linhas);
    metas(linhas);
    return linhas;
}

TDataPacket TSaidaVolume::IndSeparacaoSintetico(const QString& pDataInicial, const QString& pDataFinal,
                                                int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    const auto [inicio, fim] = limites(pDataInicial, pDataFinal, &FalharIndicador);
    TDataPacket linhas =
        TdmSaidaIndicadores::Modulo().IndSeparacaoSintetico(inicio, fim, pCdUsuario, pFiltro);
    horasTrabalhadas(linhas);
    metas(linhas);
    return linhas;
}

TDataPacket TSaidaVolume::IndSeparacaoCxFechada(const QString& pDataInicial, const QString& pDataFinal,
                                                int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    const auto [inicio, fim] = limites(pDataInicial, pDataFinal, &FalharIndicador);
    TDataPacket linhas =
        TdmSaidaIndicadores::Modulo().IndSeparacaoCxFechada(inicio, fim, pCdUsuario, pFiltro);
    horasTrabalhadas(linhas);
    return linhas;
}

TDataPacket TSaidaVolume::IndSepCxFechSintetico(const QString& pDataInicial, const QString& pDataFinal,
                                                int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    const auto [inicio, fim] = limites(pDataInicial, pDataFinal, &FalharIndicador);
    TDataPacket linhas =
        TdmSaidaIndicadores::Modulo().IndSepCxFechSintetico(inicio, fim, pCdUsuario, pFiltro);
    horasTrabalhadas(linhas);
    // The target columns exist here too, but hold 0 instead of the separation parameters, which
    // metas would have read.
    colunaFixa(linhas, u"IndSepMet"_s, 0);
    colunaFixa(linhas, u"IndSepAce"_s, 0);
    return linhas;
}

TDataPacket TSaidaVolume::IndAnaliticoSep(const QString& pDataInicial, const QString& pDataFinal,
                                          int pCdUsuario, const TFiltroSeparacao& pFiltro)
{
    const auto [inicio, fim] = limites(pDataInicial, pDataFinal, &FalharIndicador);
    TDataPacket linhas = TdmSaidaIndicadores::Modulo().IndAnaliticoSep(inicio, fim, pCdUsuario, pFiltro);
    // Despite its name the column holds only a date, as text: 5 March 2024 becomes "05-03-2024".
    linhas.AddField(TFieldDef(u"DataHora"_s, ftString),
                    [&](int i) { return linhas.AsDate(i, u"Dia"_s).toString(u"dd-MM-yyyy"_s); });
    return linhas;
}

TDataPacket TSaidaVolume::IndicadorRota(const QString& pDataInicial)
{
    // The single date gives both bounds, so the query covers that whole day.
    const QDate dia = data(pDataInicial, u"Data Inicial"_s, &FalharIndicador);
    return TdmSaidaIndicadores::Modulo().IndicadorRota(InicioDoDia(dia), FimDoDia(dia));
}

TDataPacket TSaidaVolume::RelatorioAnaliseUsuario(int pCdUsuario, const QString& pDataInicial,
                                                  const QString& pDataFinal)
{
    // Either side may be left open here, unlike in the separator statistics above, where limites
    // requires both dates.
    return TdmSaidaIndicadores::Modulo().RelatorioAnaliseUsuario(
        pCdUsuario, limiteOpcional(pDataInicial, u"Data Inicial"_s, true, &FalharIndicador),
        limiteOpcional(pDataFinal, u"Data Final"_s, false, &FalharIndicador));
}
