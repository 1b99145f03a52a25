// The truck arrival (check-in) of receipts and its follow-up, the labels of controlled
// products, the blind count sheet and the detail of finished receipts: the values are checked
// and put together here, the queries run in TdmEntradaCheckIn.
#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "frame/uPeriodo.h"
#include "frame/uTParametro.h"
#include "stock/uDmEntradaCheckIn.h"
#include "stock/uTEntrada.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace {
// ISO order, year first, for the texts handed to the queries: 5 March 2024 gives "2024-03-05". An
// invalid date would come out as an empty text, so callers test isValid() before calling and
// choose their own substitute.
QString diaDoBanco(const QDate& pData)
{
    return pData.toString(u"yyyy-MM-dd"_s);
}

// A count moment read back: a date-time already, or its "yyyy-mm-dd hh:mm:ss" text.
QVariant momentoLido(const QVariant& pValor)
{
    // Null in gives an empty variant out, and so does text that doesn't parse below. The row then
    // holds a null moment and not an invalid date-time.
    if (pValor.isNull())
        return {};
    if (pValor.typeId() == QMetaType::QDateTime)
        return pValor;
    const QDateTime momento = TDataPacket::LerDataHora(pValor.toString());
    return momento.isValid() ? QVariant(momento) : QVariant();
}

// The workstation writes hours as "hh:mm:ss" and takes "hh:mm" too.
QTime lerHora(const QString& pTexto)
{
    const QString texto = pTexto.trimmed();
    // The longer pattern goes first and H takes one or two digits: "7:05" fails "H:mm:ss", passes
    // "H:mm" and becomes 07:05:00. "24:00" fits neither, so the invalid QTime below is returned
    // and RegistrarChegada refuses it.
    for (const QString& formato : {u"H:mm:ss"_s, u"H:mm"_s}) {
        const QTime hora = QTime::fromString(texto, formato);
        if (hora.isValid())
            return hora;
    }
    return {};
}

// Shared by EntradaDetalhe and EntradaEspelho, so both read a period the same way. Both limits are
// filled in even when the caller gives no date, unlike the filter EtqControlados builds.
TdmEntradaCheckIn::TFiltroDetalhe filtroDoDetalhe(qint64 pCdProduto, int pCdEntrada, const QDate& pDtInicial,
                                                  const QDate& pDtFinal, const QString& pNrFiscal)
{
    TdmEntradaCheckIn::TFiltroDetalhe f;
    f.Produto = pCdProduto;
    f.Entrada = pCdEntrada;
    // A missing end becomes a far limit, leaving that side of the period open: with just a final
    // date of 2024-03-05 the range runs from 1900-01-01 to 2024-03-05.
    f.DataInicial = pDtInicial.isValid() ? diaDoBanco(pDtInicial) : u"1900-01-01"_s;
    f.DataFinal = pDtFinal.isValid() ? diaDoBanco(pDtFinal) : u"2099-12-31"_s;
    f.NotaFiscal = pNrFiscal.trimmed();
    return f;
}
} // namespace

// A failure is logged and then rethrown with a bare throw, which keeps the original exception type
// for the caller.
TDataPacket TEntrada::GetEntradaRegChegada()
{
    try {
        return TdmEntradaCheckIn::Modulo().EntradasSemChegada();
    } catch (const Exception& e) {
        TEntrada().LogError(e.Message());
        throw;
    }
}

// The date and hour are checked before the try block, so a complaint about either isn't passed
// through the LogError in the catch, which is for failures of the update itself.
bool TEntrada::RegistrarChegada(int pCdEntrada, const QDate& pDtChegada, const QString& pHoraChegada,
                                int pTpMarcacao)
{
    if (!pDtChegada.isValid())
        TEntrada().LogExceptionSemPrefixo(u"Data da chegada inválida!"_s);
    const QTime hora = lerHora(pHoraChegada);
    if (!hora.isValid())
        TEntrada().LogExceptionSemPrefixo(
            u"Hora da chegada inválida!\rInforme a hora como hh:mm ou hh:mm:ss."_s);
    try {
        // The data module's number is turned into a yes or no: 0 gives false without an exception,
        // so the caller has to look at the result.
        return TdmEntradaCheckIn::Modulo().RegistrarChegada(pCdEntrada, pDtChegada, hora, pTpMarcacao) > 0;
    } catch (const Exception& e) {
        TEntrada().LogError(e.Message());
        throw;
    }
}

// The query's rows are rebuilt into a packet with fixed column types, because the arrival hour and
// the count moments may come back either as typed values or as text. A missing limit is replaced
// by 1900 or 2099 before it is widened to the start or end of its day.
TDataPacket TEntrada::AcompanhamentoCheckIn(const QDate& pDtInicial, const QDate& pDtFinal)
{
    const TDataPacket linhas = TdmEntradaCheckIn::Modulo().AcompanhamentoCheckIn(
        InicioDoDia(pDtInicial.isValid() ? pDtInicial : QDate(1900, 1, 1)),
        FimDoDia(pDtFinal.isValid() ? pDtFinal : QDate(2099, 12, 31)));
    // AppendRow below fills the columns by position, so a field added, dropped or moved here needs
    // the same change there. DtChegadaCarga is a string holding the formatted day, while
    // ChegaCarga carries the real date-time.
    TDataPacket saida({TFieldDef(u"CdEntrada"_s, ftInteger), TFieldDef(u"DtEntrada"_s, ftDateTime),
                       TFieldDef(u"DtConferencia"_s, ftDateTime), TFieldDef(u"NmEntradaStatus"_s, ftString),
                       TFieldDef(u"DtChegadaCarga"_s, ftString), TFieldDef(u"HrChegadaCarga"_s, ftTime),
                       TFieldDef(u"QtNotaFiscal"_s, ftLargeint), TFieldDef(u"QtEntrada"_s, ftLargeint),
                       TFieldDef(u"QtSegregado"_s, ftLargeint), TFieldDef(u"QtDevolvida"_s, ftLargeint),
                       TFieldDef(u"ChegaCarga"_s, ftDateTime), TFieldDef(u"QtEspera"_s, ftLargeint),
                       TFieldDef(u"ConfIni"_s, ftDateTime), TFieldDef(u"ConfFin"_s, ftDateTime)});
    for (int i = 0; i < linhas.RecordCount(); ++i) {
        const QDate chegada = linhas.AsDate(i, u"DiaChegada"_s);
        const QVariant hora = linhas.Value(i, u"HrChegadaCarga"_s);
        // The hour is used as it is when it's already a QTime and parsed from its text otherwise.
        // Whatever can't be read stays an invalid QTime, which the row below treats as no hour.
        const QTime horaLida =
            hora.typeId() == QMetaType::QTime ? hora.toTime() : TDataPacket::LerHora(hora.toString());
        // Day and hour are kept apart and also joined. Day 2024-03-05 with 14:30 gives
        // "05/03/2024", 14:30 and the moment 05/03/2024 14:30. Without the hour the moment falls
        // back to 00:00 and the hour column stays null; without the day the moment is null even if
        // an hour was stored.
        saida.AppendRow({linhas.Value(i, u"CdEntrada"_s), linhas.Value(i, u"DtEntrada"_s),
                         linhas.Value(i, u"DtConferencia"_s), linhas.Value(i, u"NmEntradaStatus"_s),
                         chegada.isValid() ? QVariant(chegada.toString(u"dd/MM/yyyy"_s)) : QVariant(),
                         horaLida.isValid() ? QVariant(horaLida) : QVariant(),
                         linhas.Value(i, u"QtNotaFiscal"_s), linhas.Value(i, u"QtEntrada"_s),
                         linhas.Value(i, u"QtSegregado"_s), linhas.Value(i, u"QtDevolvida"_s),
                         chegada.isValid()
                             ? QVariant(QDateTime(chegada, horaLida.isValid() ? horaLida : QTime(0, 0)))
                             : QVariant(),
                         linhas.Value(i, u"QtEspera"_s), momentoLido(linhas.Value(i, u"IniConf"_s)),
                         momentoLido(linhas.Value(i, u"FimConf"_s))});
    }
    return saida;
}

// Works in two steps: the sectors found in the period are listed first, then that list is handed
// to the second query with the same two limits. Both calls must get the same inicio and fim, or
// the sectors would not match the figures.
TDataPacket TEntrada::DesempenhoCheckIn(const QDate& pDtInicial, const QDate& pDtFinal)
{
    TdmEntradaCheckIn& dm = TdmEntradaCheckIn::Modulo();
    const QString inicio = pDtInicial.isValid() ? diaDoBanco(pDtInicial) : QString();
    const QString fim = pDtFinal.isValid() ? diaDoBanco(pDtFinal) : QString();
    const TDataPacket lista = dm.SetoresCheckIn(inicio, fim);
    // An empty list is reported here, before the second query is put together from it.
    if (lista.IsEmpty())
        TEntrada().LogExceptionSemPrefixo(u"Não há dados de CheckIn nesse período!"_s);
    QList<TdmEntradaCheckIn::TSetor> setores;
    // The prefix is cut from the sector's name but its code is kept as the key: "PICKING FRIOS"
    // becomes "FRIOS". The match is case-sensitive, and a name without the prefix stays whole.
    for (int i = 0; i < lista.RecordCount(); ++i)
        setores.append({lista.AsInteger(i, u"CdEnderecoSetor"_s),
                        lista.AsString(i, u"NmEnderecoSetor"_s).remove(u"PICKING "_s)});
    return dm.DesempenhoCheckIn(setores, inicio, fim);
}

// The parameter decides first: unless it is "1" or "2" after trimming, the answer is false and the
// receipt isn't queried at all.
bool TEntrada::CheckControleSNGPC(int pCdEntrada, qint64 pCdProduto)
{
    const QString confronto =
        TParametro::PegarParametro(u"SNGPC_Confronta_Quantidade_Lote_Venda"_s).trimmed();
    if (confronto != u"1"_s && confronto != u"2"_s)
        return false;
    return TdmEntradaCheckIn::Modulo().TemControlado(pCdEntrada, pCdProduto);
}

// Only valid dates are written to the filter; for a missing one the field keeps the default of
// TFiltroEtiqueta. The wide 1900 to 2099 range of filtroDoDetalhe isn't applied here.
TDataPacket TEntrada::EtqControlados(qint64 pCdProduto, int pCdEntrada, const QDate& pDtInicial,
                                     const QDate& pDtFinal, const QString& pNrFiscal)
{
    TdmEntradaCheckIn::TFiltroEtiqueta f;
    f.Produto = pCdProduto;
    f.Entrada = pCdEntrada;
    if (pDtInicial.isValid())
        f.DataInicial = diaDoBanco(pDtInicial);
    if (pDtFinal.isValid())
        f.DataFinal = diaDoBanco(pDtFinal);
    f.NotaFiscal = pNrFiscal.trimmed();
    return TdmEntradaCheckIn::Modulo().EtqControlados(f);
}

TDataPacket TEntrada::EtqControladosEstoque(qint64 pCdProduto)
{
    return TdmEntradaCheckIn::Modulo().EtqControladosEstoque(pCdProduto);
}

void TEntrada::SavePrinEtqSNGPC(int pCdEntrada, int pCdLote)
{
    TdmEntradaCheckIn::Modulo().SalvarImpressaoEtiqueta(pCdEntrada, pCdLote);
}

// Takes the receipt from FCodigo, as the lot and EAN lists below do. The three parts of the sheet
// therefore match as long as the object isn't loaded with another receipt between the calls.
TDataPacket TEntrada::PlanilhaCegaProdutos() const
{
    return TdmEntradaCheckIn::Modulo().PlanilhaCegaProdutos(FCodigo);
}

TDataPacket TEntrada::PlanilhaCegaLotes() const
{
    return TdmEntradaCheckIn::Modulo().PlanilhaCegaLotes(FCodigo);
}

TDataPacket TEntrada::PlanilhaCegaEANs() const
{
    return TdmEntradaCheckIn::Modulo().PlanilhaCegaEANs(FCodigo);
}

// Has no product parameter, so 0 goes into the filter's product field; the rest of the filter is
// built as for EntradaEspelho.
TDataPacket TEntrada::EntradaDetalhe(int pCdEntrada, const QDate& pDtInicial, const QDate& pDtFinal,
                                     const QString& pNrFiscal)
{
    return TdmEntradaCheckIn::Modulo().EntradaDetalhe(
        filtroDoDetalhe(0, pCdEntrada, pDtInicial, pDtFinal, pNrFiscal));
}

// Goes by the receipt code alone, with no period or invoice filter.
TDataPacket TEntrada::EntradaDetalheLote(int pCdEntrada)
{
    return TdmEntradaCheckIn::Modulo().EntradaDetalheLote(pCdEntrada);
}

// Same filter as EntradaDetalhe, with the caller's product in place of the fixed 0.
TDataPacket TEntrada::EntradaEspelho(qint64 pCdProduto, int pCdEntrada, const QDate& pDtInicial,
                                     const QDate& pDtFinal, const QString& pNrFiscal)
{
    return TdmEntradaCheckIn::Modulo().EntradaEspelho(
        filtroDoDetalhe(pCdProduto, pCdEntrada, pDtInicial, pDtFinal, pNrFiscal));
}
