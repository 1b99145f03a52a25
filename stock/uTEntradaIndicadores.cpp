// The inbound indicator queries of TEntrada: the periods are checked here, the queries run
// in TdmEntradaIndicadores.
#include "frame/core/uException.h"
#include "frame/core/uLog.h"
#include "frame/data/uTransacao.h"
#include "frame/uTParametro.h"
#include "frame/uPeriodo.h"
#include "stock/uDmEntradaIndicadores.h"
#include "stock/uTEntrada.h"

#include <QHash>

#include <cmath>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
const QString PrefixoEntrada = u"[TEntrada] "_s;

// Logs the message at ERROR behind the class name and raises it as it is.
[[noreturn]] void falhar(const QString& pMensagem)
{
    LogError(PrefixoEntrada + pMensagem);
    throw Exception(pMensagem);
}

// An Exception from LerPeriodo is caught and passed to falhar, so a bad period is logged before
// the caller sees the same message. Because falhar is [[noreturn]], the catch branch needs no
// return value.
TPeriodo periodo(const QString& pDataInicial, const QString& pDataFinal)
{
    try {
        return LerPeriodo(pDataInicial, pDataFinal);
    } catch (const Exception& e) {
        falhar(e.Message());
    }
}

// The efficiency lists every day of its period: a typo in a year must not make it list
// thousands of years.
TPeriodo periodoDeDias(const QString& pDataInicial, const QString& pDataFinal)
{
    const TPeriodo p = periodo(pDataInicial, pDataFinal);
    // The limit is counted from the first day and is inclusive: 2010-01-01 to 2020-01-01 passes,
    // while 2020-01-02 as the last day is refused.
    if (p.DataInicial.addYears(10) < p.DataFinal)
        falhar(u"Período inválido!\rO período não pode passar de dez anos."_s);
    return p;
}

// Volumes are units ÷ Embalagem: a product without a positive one is named instead of
// failing with a division by zero (or silently giving nothing).
void conferirEmbalagem(const TDataPacket& pSemEmbalagem)
{
    // No rows means that no product lacks an Embalagem, and the caller goes on. Otherwise row 0
    // alone is named, so the packet must carry cdProduto and nmProduto.
    if (pSemEmbalagem.IsEmpty())
        return;
    falhar(u"Operação inválida!\rO produto "_s + pSemEmbalagem.AsString(0, u"cdProduto"_s) + u" - "_s +
           pSemEmbalagem.AsString(0, u"nmProduto"_s) +
           u" não tem embalagem cadastrada; não é possível calcular os volumes."_s);
}

// The rows of a productivity query name, in cdProdutoSemEmbalagem, their products without a
// positive Embalagem: the smallest of them is refused by name.
void conferirEmbalagemDasLinhas(const TDataPacket& pLinhas)
{
    // The flag, not the value of menor, says whether a product was found, so no product code has
    // to be reserved as "none".
    bool achou = false;
    qint64 menor = 0;
    // Rows with a null column are skipped. Values of null, 52 and 17 leave 17 in menor, so the
    // product named does not depend on the order of the rows.
    for (int i = 0; i < pLinhas.RecordCount(); ++i)
        if (!pLinhas.IsNull(i, u"cdProdutoSemEmbalagem"_s)) {
            const qint64 produto = pLinhas.AsLargeInt(i, u"cdProdutoSemEmbalagem"_s);
            if (!achou || produto < menor)
                menor = produto;
            achou = true;
        }
    if (achou)
        conferirEmbalagem(TdmEntradaIndicadores::Modulo().Produto(menor));
}

// The first and last day of a month (of January to December when pMes is 0).
TPeriodo mesOuAno(int pMes, int pAno)
{
    // Month 0 is replaced by January here, so the validity test below also covers the whole-year
    // case. A month such as 13 or -1 gives an invalid QDate and is refused.
    const QDate primeiro(pAno, pMes == 0 ? 1 : pMes, 1);
    // QDate accepts negative years and years above 9999, so the year is bounded separately. This
    // keeps it at no more than four digits in the yyyy-MM-dd texts built from the period.
    if (pAno < 1 || pAno > 9999 || !primeiro.isValid())
        falhar(pMes == 0 ? u"Operação inválida!\rO Ano informado não forma uma data válida."_s
                         : u"Operação inválida!\rO Mês e o Ano informados não formam uma data válida."_s);
    if (pMes == 0)
        return TPeriodo{primeiro, QDate(pAno, 12, 31)};
    // The first day is already counted, hence the minus one: February 2024 has 29 days, and adding
    // 28 to 2024-02-01 gives 2024-02-29.
    return TPeriodo{primeiro, primeiro.addDays(primeiro.daysInMonth() - 1)};
}

// The first and last day of a month from 1 to 12.
TPeriodo mesDoAno(int pMes, int pAno)
{
    // mesOuAno reads 0 as the whole year, so a month below 1 is turned into -1, which forms no
    // date. A caller that asks for month 0 gets the month-and-year error instead of twelve months.
    return mesOuAno(pMes < 1 ? -1 : pMes, pAno);
}

// The integer levels of the efficiency; false when either parameter row is missing.
bool niveis(int& pMeta, int& pAceitavel)
{
    // Only an Exception makes this false. A text that is not an integer is read as 0 by toInt and
    // still counts as present. After false, pMeta may already have been set, so callers must not
    // use either value.
    try {
        pMeta = TParametro::PegarParametro(u"entIndicadoresEficienciaMeta"_s).trimmed().toInt();
        pAceitavel = TParametro::PegarParametro(u"entIndicadoresEficienciaAceitavel"_s).trimmed().toInt();
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// Checked units × 100 ÷ units with two decimals; 0 without units.
double eficiencia(qint64 pUnidades, qint64 pConferidas)
{
    // The guard also keeps the division below from running on zero or negative units.
    if (pUnidades <= 0)
        return 0;
    // The second factor of 100 moves two decimals in front of the point for std::round, and the
    // last division moves them back: 1 checked of 3 gives 3333.33, then 3333, then 33.33.
    return std::round(double(pConferidas) * 100.0 / double(pUnidades) * 100.0) / 100.0;
}

// The 'f' format keeps both decimals and a point whatever the locale: 33.3 becomes "33.30" and 0
// becomes "0.00".
QString duasCasas(double pValor)
{
    return QString::number(pValor, 'f', 2);
}

// The receipts received or checked on a day (or in a month): counted on both when checked
// on a later one.
struct TTotaisEficiencia
{
    // The zero defaults are relied on: a part first met while summing starts from them, and a day
    // or month without receipts is reported with them.
    qint64 Notas = 0;
    qint64 NotasConferidas = 0;
    qint64 Unidades = 0;
    qint64 UnidadesConferidas = 0;
    qint64 Caixas = 0;
    qint64 CaixasConferidas = 0;
};

// pChave turns a "yyyy-mm-dd" day into the day or month it is summed under.
QHash<int, TTotaisEficiencia> totaisPorParte(const TDataPacket& pEntradas, int (*pChave)(const QDate&))
{
    // A receipt of 10 units received on 2024-03-05 and checked on 2024-03-07 gives, by day, 10
    // units to part 5 and 10 units, all checked, to part 7. By month both dates fall in part 3,
    // which gets 10 units and 10 checked, once.
    QHash<int, TTotaisEficiencia> totais;
    for (int i = 0; i < pEntradas.RecordCount(); ++i) {
        const QDate recebida = QDate::fromString(pEntradas.AsString(i, u"DiaEntrada"_s), u"yyyy-MM-dd"_s);
        // A null DiaConferencia becomes an invalid QDate, which the code below treats as not
        // checked yet: the receipt then counts only under the day it was received.
        const QDate conferida =
            pEntradas.IsNull(i, u"DiaConferencia"_s)
                ? QDate()
                : QDate::fromString(pEntradas.AsString(i, u"DiaConferencia"_s), u"yyyy-MM-dd"_s);
        const qint64 unidades = pEntradas.AsLargeInt(i, u"qtUnidades"_s);
        const qint64 caixas = pEntradas.AsLargeInt(i, u"qtCaixas"_s);
        QList<int> partes;
        if (recebida.isValid())
            partes << pChave(recebida);
        // Without the contains test, a receipt received and checked in the same part would be
        // added to that part twice.
        if (conferida.isValid() && !partes.contains(pChave(conferida)))
            partes << pChave(conferida);
        for (const int parte : partes) {
            // operator[] inserts a zeroed entry the first time a part appears, so only parts with
            // receipts exist in the hash.
            TTotaisEficiencia& t = totais[parte];
            ++t.Notas;
            t.Unidades += unidades;
            t.Caixas += caixas;
            // The checked figures go only to the part of the check. The same receipt has just been
            // added to the totals of that part, so NotasConferidas cannot exceed Notas there.
            if (conferida.isValid() && pChave(conferida) == parte) {
                ++t.NotasConferidas;
                t.UnidadesConferidas += unidades;
                t.CaixasConferidas += caixas;
            }
        }
    }
    return totais;
}

// The key is the bare day number: 5 March and 5 April both give 5, so the rows summed with it have
// to belong to a single month.
int diaDe(const QDate& pData)
{
    return pData.day();
}

// The key drops the year, so the rows summed with it have to belong to a single year.
int mesDe(const QDate& pData)
{
    return pData.month();
}

QHash<int, TTotaisEficiencia> totaisDoPeriodo(const TPeriodo& pPeriodo, bool pPorMes)
{
    // This check comes first: when a product of the period has no positive Embalagem it raises,
    // and the receipts are not queried at all.
    conferirEmbalagem(
        TdmEntradaIndicadores::Modulo().SemEmbalagemDoPeriodo(pPeriodo.Inicio(), pPeriodo.Fim()));
    return totaisPorParte(
        TdmEntradaIndicadores::Modulo().EntradasDoPeriodo(pPeriodo.Inicio(), pPeriodo.Fim()),
        pPorMes ? &mesDe : &diaDe);
}

// Every column is a string, so the rows appended to this packet hold numbers already formatted as
// text, in the order of pCampos.
TDataPacket pacoteDeTextos(const QStringList& pCampos)
{
    QList<TFieldDef> campos;
    for (const QString& c : pCampos)
        campos << TFieldDef(c, ftString);
    return TDataPacket(campos);
}

// Per day or month from 1 to pUltimo: the user's checked units (0 when none).
TDataPacket conferidoPorParte(const TPeriodo& pPeriodo, int pUltimo, int pCodigoUsuario, bool pPorMes)
{
    const TDataPacket achados = TdmEntradaIndicadores::Modulo().ConferidoPorUsuario(
        pPeriodo.Inicio(), pPeriodo.Fim(), pCodigoUsuario, pPorMes);
    QHash<int, qint64> conferido;
    // insert replaces an earlier value for the same key, so the query has to bring each Parte in
    // one row, already summed.
    for (int i = 0; i < achados.RecordCount(); ++i)
        conferido.insert(achados.AsInteger(i, u"Parte"_s), achados.AsLargeInt(i, u"qtConferida"_s));
    TDataPacket partes({TFieldDef(u"Data"_s, ftInteger), TFieldDef(u"qtConferida"_s, ftLargeint)});
    // The loop runs over the parts, not over the rows found, so the result has exactly pUltimo
    // rows in ascending order. If only days 3 and 8 were found in a 30-day month, the other 28
    // rows carry 0.
    for (int parte = 1; parte <= pUltimo; ++parte)
        partes.AppendRow({parte, conferido.value(parte, 0)});
    return partes;
}

// A date that is not set arrives as an invalid QDate and is replaced by pSemData, so a bound is
// present in either case.
QString limiteDoPainel(const QDate& pData, const QString& pSemData)
{
    return pData.isValid() ? pData.toString(u"yyyy-MM-dd"_s) : pSemData;
}

QString inicioDoPainel(const QDate& pData)
{
    return limiteDoPainel(pData, u"1900-01-01"_s) + u" 00:00:00"_s;
}

// The last second is appended so that the final day counts in full: 2024-03-05 gives "2024-03-05
// 23:59:59", and no date gives "2099-12-31 23:59:59".
QString fimDoPainel(const QDate& pData)
{
    return limiteDoPainel(pData, u"2099-12-31"_s) + u" 23:59:59"_s;
}

// The checks of the month pMesBase of pAnoBase; every check when pAnoBase is 0.
std::pair<QString, QString> mesDaConferencia(int pAnoBase, int pMesBase)
{
    // Without a base year the month is not looked at, so any pMesBase is accepted. With a year,
    // mesDoAno refuses a month outside 1 to 12.
    if (pAnoBase <= 0)
        return {u"1900-01-01 00:00:00"_s, u"2099-12-31 23:59:59"_s};
    const TPeriodo mes = mesDoAno(pMesBase, pAnoBase);
    return {mes.Inicio(), mes.Fim()};
}

// Runs a production query in a transaction when none is open.
TDataPacket producao(const std::function<TDataPacket()>& pConsulta)
{
    try {
        // The transaction object is local to the try block, so it is already destroyed when the
        // catch below logs and raises the message.
        TTransacao transacao(TdmEntradaIndicadores::Modulo().Conexao());
        // The rows are held in a packet before the commit and returned only after it, so a commit
        // that raises an Exception yields no result.
        TDataPacket linhas = pConsulta();
        transacao.Commit();
        return linhas;
    } catch (const Exception& e) {
        falhar(e.Message());
    }
}
} // namespace

TDataPacket TEntrada::RelatorioEficiencia(const QString& pDataInicial, const QString& pDataFinal)
{
    // periodoDeDias is used instead of periodo because this query returns a row for each day, and
    // the ten-year limit bounds the size of the answer.
    const TPeriodo p = periodoDeDias(pDataInicial, pDataFinal);
    return TdmEntradaIndicadores::Modulo().Eficiencia(p.Inicio(), p.Fim());
}

TDataPacket TEntrada::RelatorioProdutividadeGeral(const QString& pDataInicial, const QString& pDataFinal)
{
    const TPeriodo p = periodo(pDataInicial, pDataFinal);
    TDataPacket receitas = TdmEntradaIndicadores::Modulo().ProdutividadeGeral(p.Inicio(), p.Fim());
    // The check follows the query because the products without an Embalagem are named in its own
    // rows. When one is found the rows are dropped and the error is raised instead.
    conferirEmbalagemDasLinhas(receitas);
    return receitas;
}

TDataPacket TEntrada::RelatorioProdutividadeIndividual(const QString& pDataInicial, const QString& pDataFinal)
{
    const TPeriodo p = periodo(pDataInicial, pDataFinal);
    // The statement goes to the debug log, not to a file in the working folder.
    LogDebug(PrefixoEntrada + TdmEntradaIndicadores::Modulo().SqlProdutividadeIndividual());
    TDataPacket linhas = TdmEntradaIndicadores::Modulo().ProdutividadeIndividual(p.Inicio(), p.Fim());
    // As in the general report, the rows are returned only when none of them names a product
    // without a positive Embalagem.
    conferirEmbalagemDasLinhas(linhas);
    return linhas;
}

TDataPacket TEntrada::GraficosEficiencia(const QString& pDataInicial, const QString& pDataFinal, int Tipo)
{
    // Tipo is the index into this table, so the order is part of the contract with the callers: 0
    // plots qtNotas and 3 plots qtVolumesConferidos. Tipo 6 has no entry, as its value is
    // calculated.
    static const char16_t* const Colunas[] = {u"qtNotas",    u"qtNotasConferidas",
                                              u"qtVolumes",  u"qtVolumesConferidos",
                                              u"qtUnidades", u"qtUnidadesConferidas"};
    const TPeriodo p = periodoDeDias(pDataInicial, pDataFinal);
    // This has to stand before the loop, where Tipo indexes Colunas directly. Only 6 may lie past
    // the end of the table, and it takes the other branch.
    if (Tipo < 0 || Tipo > 6)
        falhar(u"Operação inválida!\rTipo de gráfico inválido."_s);
    const TDataPacket dias = TdmEntradaIndicadores::Modulo().Eficiencia(
        p.DataInicial.toString(u"yyyy-MM-dd"_s), p.DataFinal.toString(u"yyyy-MM-dd"_s));
    TDataPacket grafico = pacoteDeTextos({u"Label"_s, u"Value"_s, u"RGB"_s});
    for (int i = 0; i < dias.RecordCount(); ++i) {
        // Only the first ten characters are parsed, so a time following the day in Data does not
        // spoil the yyyy-MM-dd reading.
        const QDate dia = QDate::fromString(dias.AsString(i, u"Data"_s).left(10), u"yyyy-MM-dd"_s);
        // For Tipo 6, a day with 200 units and 150 checked plots "75.00". The other kinds plot the
        // whole number of their column.
        const QString valor = Tipo == 6
                                  ? duasCasas(eficiencia(dias.AsLargeInt(i, u"qtUnidades"_s),
                                                         dias.AsLargeInt(i, u"qtUnidadesConferidas"_s)))
                                  : QString::number(dias.AsLargeInt(i, QString::fromUtf16(Colunas[Tipo])));
        grafico.AppendRow({dia.toString(u"dd/MM"_s), valor, u"227,233,235"_s});
    }
    return grafico;
}

TDataPacket TEntrada::RelatorioEficienciaDiario(int pMes, int pAno, int pTipo)
{
    const TPeriodo mes = mesDoAno(pMes, pAno);
    // A negative pTipo asks for the numeric table, while 0 and above give the chart, whose values
    // are all text. The two layouts also differ in columns: only the table has the boxes.
    const bool grafico = pTipo >= 0;
    TDataPacket dias =
        grafico
            ? pacoteDeTextos({u"Label"_s, u"VlMeta"_s, u"VlAceitavel"_s, u"QtNotas"_s, u"QtNotasConf"_s,
                              u"QtUnid"_s, u"QtUnidConf"_s, u"Eficiencia"_s})
            : TDataPacket(
                  {TFieldDef(u"Data"_s, ftInteger), TFieldDef(u"vlMeta"_s, ftInteger),
                   TFieldDef(u"vlAceitavel"_s, ftInteger), TFieldDef(u"QtCaixa"_s, ftLargeint),
                   TFieldDef(u"QtCaixaConferidas"_s, ftLargeint), TFieldDef(u"QtNotas"_s, ftLargeint),
                   TFieldDef(u"QtNotasConferidas"_s, ftLargeint), TFieldDef(u"qtUnidades"_s, ftLargeint),
                   TFieldDef(u"qtUnidadesConferidas"_s, ftLargeint), TFieldDef(u"Eficiencia"_s, ftFloat)});
    int meta = 0;
    int aceitavel = 0;
    // When a level parameter is missing, the caller gets the columns without rows and no error,
    // and the receipts are not read.
    if (!niveis(meta, aceitavel))
        return dias;
    const QHash<int, TTotaisEficiencia> totais = totaisDoPeriodo(mes, false);
    const QDate hoje = QDate::currentDate();
    for (QDate dia = mes.DataInicial; dia <= mes.DataFinal; dia = dia.addDays(1)) {
        // value() returns a zeroed total for a day without receipts, so the day still appears,
        // with an efficiency of 0.
        const TTotaisEficiencia t = totais.value(dia.day());
        const double e = eficiencia(t.Unidades, t.UnidadesConferidas);
        if (!grafico) {
            // The values are matched to the fields by position, so this order must follow the
            // TFieldDef list above, where the boxes come before the receipts.
            dias.AppendRow({dia.day(), meta, aceitavel, t.Caixas, t.CaixasConferidas, t.Notas,
                            t.NotasConferidas, t.Unidades, t.UnidadesConferidas, e});
            continue;
        }
        // The chart ends with today, while the table above lists the whole month. A month that
        // lies entirely in the future gives a chart without rows.
        if (dia > hoje)
            break;
        dias.AppendRow({dia.toString(u"dd/MM"_s), QString::number(meta), QString::number(aceitavel),
                        QString::number(t.Notas), QString::number(t.NotasConferidas),
                        QString::number(t.Unidades), QString::number(t.UnidadesConferidas), duasCasas(e)});
    }
    return dias;
}

TDataPacket TEntrada::RelatorioEficienciaMensal(int pAno, int pTipo)
{
    const TPeriodo ano = mesOuAno(0, pAno);
    // Unlike the daily report, the table is asked for with 0 here, and any other pTipo, negative
    // ones included, gives the text layout. Only that layout has an Eficiencia column.
    const bool grafico = pTipo != 0;
    TDataPacket meses =
        grafico ? pacoteDeTextos({u"Data"_s, u"vlMeta"_s, u"vlAceitavel"_s, u"qtUnidades"_s,
                                  u"qtUnidadesConferidas"_s, u"Eficiencia"_s})
                : TDataPacket({TFieldDef(u"Data"_s, ftInteger), TFieldDef(u"vlMeta"_s, ftInteger),
                               TFieldDef(u"vlAceitavel"_s, ftInteger), TFieldDef(u"qtUnidades"_s, ftLargeint),
                               TFieldDef(u"qtUnidadesConferidas"_s, ftLargeint)});
    int meta = 0;
    int aceitavel = 0;
    if (!niveis(meta, aceitavel))
        return meses;
    const QHash<int, TTotaisEficiencia> totais = totaisDoPeriodo(ano, true);
    const QDate hoje = QDate::currentDate();
    for (int mes = 1; mes <= 12; ++mes) {
        const TTotaisEficiencia t = totais.value(mes);
        if (!grafico) {
            meses.AppendRow({mes, meta, aceitavel, t.Unidades, t.UnidadesConferidas});
            continue;
        }
        // Only pTipo 1 stops at the current month: on 2024-03-15 it lists months 1 to 3, because
        // 2024-04-01 is later than today. Other chart types list all twelve.
        if (pTipo == 1 && QDate(pAno, mes, 1) > hoje)
            break;
        meses.AppendRow({QString::number(mes), QString::number(meta), QString::number(aceitavel),
                         QString::number(t.Unidades), QString::number(t.UnidadesConferidas),
                         duasCasas(eficiencia(t.Unidades, t.UnidadesConferidas))});
    }
    return meses;
}

TDataPacket TEntrada::RelatorioProdutividadeIndividualDiario(int pMes, int pAno, int pCodigoUsuario)
{
    const TPeriodo mes = mesDoAno(pMes, pAno);
    // The length of the month is the last part, so February 2024 gives 29 rows.
    return conferidoPorParte(mes, mes.DataInicial.daysInMonth(), pCodigoUsuario, false);
}

TDataPacket TEntrada::RelatorioProdutividadeIndividualMensal(int pAno, int pCodigoUsuario)
{
    return conferidoPorParte(mesOuAno(0, pAno), 12, pCodigoUsuario, true);
}

TDataPacket TEntrada::DhsEntradaAnual(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal,
                                      const QString& pNrFiscal, int pAnoBase, int pMesBase)
{
    QString inicioConferencia = u"1900-01-01 00:00:00"_s;
    QString fimConferencia = u"2099-12-31 23:59:59"_s;
    if (pAnoBase > 0) {
        const TPeriodo base = mesDoAno(pMesBase, pAnoBase);
        // Eleven months back plus the base month make twelve: a base of March 2024 covers the
        // checks from 2023-04-01 to the end of 2024-03-31. The sector panels take the base month
        // alone.
        inicioConferencia = InicioDoDia(base.DataInicial.addMonths(-11));
        fimConferencia = base.Fim();
    }
    return TdmEntradaIndicadores::Modulo().EntradaAnual(pCdEntrada, inicioDoPainel(pDtInicial),
                                                        fimDoPainel(pDtFinal), pNrFiscal.trimmed(),
                                                        inicioConferencia, fimConferencia);
}

TDataPacket TEntrada::DshEntrada01(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal)
{
    // A missing date goes on as a null QString, not as the 1900 and 2099 bounds that the other
    // panels use.
    return TdmEntradaIndicadores::Modulo().Dsh01(pCdEntrada,
                                                 pDtInicial.isValid() ? InicioDoDia(pDtInicial) : QString(),
                                                 pDtFinal.isValid() ? FimDoDia(pDtFinal) : QString());
}

TDataPacket TEntrada::DhsEntrPorUsuario(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal)
{
    // The counts carry dates only.
    return TdmEntradaIndicadores::Modulo().PorUsuario(pCdEntrada, limiteDoPainel(pDtInicial, u"1900-01-01"_s),
                                                      limiteDoPainel(pDtFinal, u"2099-12-31"_s));
}

TDataPacket TEntrada::DhsEntradaMesSetor(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal,
                                         const QString& pNrFiscal, int pAnoBase, int pMesBase)
{
    const auto [inicio, fim] = mesDaConferencia(pAnoBase, pMesBase);
    return TdmEntradaIndicadores::Modulo().EntradaPorSetor(
        pCdEntrada, inicioDoPainel(pDtInicial), fimDoPainel(pDtFinal), pNrFiscal.trimmed(), inicio, fim);
}

// The receipt, dates and invoice number are unnamed because they do not filter the returns: only
// the base month does, or nothing when pAnoBase is 0.
TDataPacket TEntrada::DhsDevolucaoMesSetor(int, const QDate&, const QDate&, const QString&, int pAnoBase,
                                           int pMesBase)
{
    const auto [inicio, fim] = mesDaConferencia(pAnoBase, pMesBase);
    return TdmEntradaIndicadores::Modulo().DevolucaoPorSetor(inicio, fim);
}

// As for the returns, the first four parameters have no effect, and only the base month limits the
// segregated units.
TDataPacket TEntrada::DhsSegregadoMesSetor(int, const QDate&, const QDate&, const QString&, int pAnoBase,
                                           int pMesBase)
{
    const auto [inicio, fim] = mesDaConferencia(pAnoBase, pMesBase);
    return TdmEntradaIndicadores::Modulo().SegregadoPorSetor(inicio, fim);
}

TDataPacket TEntrada::DhsEntrPorSetor(int pMesBase, int pAnoBase)
{
    // This method takes the month before the year, and mesDaConferencia the year before the month,
    // so the arguments are swapped on purpose.
    const auto [inicio, fim] = mesDaConferencia(pAnoBase, pMesBase);
    // Code 0, empty dates and an empty invoice number leave the check period as the only limit
    // given. The {} dates are invalid QDates, which become the 1900 and 2099 bounds.
    TDataPacket setores = TdmEntradaIndicadores::Modulo().EntradaPorSetor(0, inicioDoPainel({}),
                                                                          fimDoPainel({}), {}, inicio, fim);
    TDataPacket saida({TFieldDef(u"nmEnderecoSetor"_s, ftString), TFieldDef(u"QtEntra"_s, ftLargeint)});
    // The rows are copied in their order into two columns, and QtEntrada is delivered under the
    // name QtEntra, which readers of this packet must use.
    for (int i = 0; i < setores.RecordCount(); ++i)
        saida.AppendRow({setores.AsString(i, u"nmEnderecoSetor"_s), setores.AsLargeInt(i, u"QtEntrada"_s)});
    return saida;
}

TDataPacket TEntrada::RelatorioProducao(const QDateTime& vData)
{
    // The time in vData is dropped, so the report covers the whole day whatever the hour passed.
    const QDate dia = vData.date();
    return producao(
        [&] { return TdmEntradaIndicadores::Modulo().Producao(InicioDoDia(dia), FimDoDia(dia)); });
}

TDataPacket TEntrada::RelatorioProducaoExcl(const QDateTime& vData)
{
    const QDate dia = vData.date();
    // The lambda captures dia by reference, which holds because producao calls it before
    // returning. It must not be stored for later.
    return producao(
        [&] { return TdmEntradaIndicadores::Modulo().ProducaoExcl(InicioDoDia(dia), FimDoDia(dia)); });
}

TDataPacket TEntrada::RelatorioProducaoVolume(const QDateTime& vData)
{
    const QDate dia = vData.date();
    return producao(
        [&] { return TdmEntradaIndicadores::Modulo().ProducaoVolume(InicioDoDia(dia), FimDoDia(dia)); });
}

TDataPacket TEntrada::RelatorioProducaoTempo(const QDateTime& vData)
{
    const QDate dia = vData.date();
    // Only the end of the day is passed, unlike the other production queries: this one receives no
    // lower bound.
    return producao([&] { return TdmEntradaIndicadores::Modulo().ProducaoTempo(FimDoDia(dia)); });
}
