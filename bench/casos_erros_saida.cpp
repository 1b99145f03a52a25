// The conference and separation error reports as the pivot analyses ask for them, over the
// year that ends today (orders dated in the period).
#include "bench/uConsultas.h"

#include "outbound/uTSaidaVolumeErro.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QString umAnoAtras()
{
    return QDate::currentDate().addYears(-1).toString(u"dd/MM/yyyy"_s);
}
QString hoje()
{
    return QDate::currentDate().toString(u"dd/MM/yyyy"_s);
}
TValores periodoDoAno()
{
    return TValores{
        {u"pDataInicial"_s,
         QString(QDate::currentDate().addYears(-1).toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s)},
        {u"pDataFinal"_s, QString(QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 23:59:59"_s)}};
}

const TCasoConsulta errosConferencia(
    "SaidaVolumeErro.RelatorioErrosConferenciaAno",
    [] { return TSaidaVolumeErro::RelatorioErrosConferencia(umAnoAtras(), hoje()); }, periodoDoAno);

const TCasoConsulta errosSeparacao(
    "SaidaVolumeErro.RelatorioErrosSeparacaoAno",
    [] { return TSaidaVolumeErro::RelatorioErrosSeparacao(umAnoAtras(), hoje()); }, periodoDoAno);
} // namespace
