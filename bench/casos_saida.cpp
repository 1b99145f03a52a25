// Outbound order searches and lists as the windows make them: the order search of one day
// and of one month (the day of the middle order), the processing list of the same day and
// month, the volumes and items of the order whose line count is nearest 100, and the orders
// of the client whose order count is nearest 2,500.
#include "bench/uConsultas.h"

#include "frame/uTParametro.h"
#include "outbound/uTSaida.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QDate diaDoMeio()
{
    // Takes the midpoint of the lowest and highest order numbers, then the first order at or after
    // it, so gaps in the numbering do no harm: with 100 and 300 the midpoint is 200, and if 200 to
    // 204 are gone, 205 is used. Only the first ten characters, the date without its time, are
    // parsed.
    static const QDate dia = QDate::fromString(
        ValorDoBanco(
            u"SELECT dtSaida FROM tbSaida WHERE cdSaida >= (SELECT (MIN(cdSaida) + MAX(cdSaida)) / 2 "
            u"FROM tbSaida) ORDER BY cdSaida LIMIT 1"_s)
            .toString()
            .left(10),
        u"yyyy-MM-dd"_s);
    return dia;
}

qint64 saidaCom100Linhas()
{
    // Orders are ranked by their distance from 100 lines: one with 97 lines (3 away) comes before
    // one with 104 (4 away). For 98 and 102 the distance is equal and the lower order number wins.
    static const qint64 saida = ValorDoBanco(u"SELECT cdSaida FROM tbSaidaProduto GROUP BY cdSaida "
                                             u"ORDER BY ABS(COUNT(*) - 100), cdSaida LIMIT 1"_s)
                                    .toLongLong();
    return saida;
}

int clienteCom2500Saidas()
{
    // The same ranking by distance as above, around 2,500 orders per client, so the case keeps a
    // similar size on databases of different sizes.
    static const int cliente = ValorDoBanco(u"SELECT cdCliente FROM tbSaida GROUP BY cdCliente "
                                            u"ORDER BY ABS(COUNT(*) - 2500), cdCliente LIMIT 1"_s)
                                   .toInt();
    return cliente;
}

// Passes only the two dates, day first, and leaves every other filter empty. The day and month
// cases therefore differ in nothing but the length of the period.
TDataPacket pesquisar(const QDate& inicio, const QDate& fim)
{
    return TSaida::Pesquisar({}, inicio.toString(u"dd/MM/yyyy"_s), fim.toString(u"dd/MM/yyyy"_s), {}, {}, {},
                             {}, {}, {}, {}, {}, {});
}

// Values for the same period as pesquisar. The last day is included in the search, so the bound
// end is the day after: a search of 15 March alone gives 15 and 16 March. The route range from 0
// to 99999999 is the open one, used when no route is typed.
TValores valoresPesquisa(const QDate& inicio, const QDate& fim)
{
    return TValores{{u"pDtSaidaInicial"_s, inicio.toString(u"yyyy-MM-dd"_s)},
                    {u"pDtSaidaFinalSeguinte"_s, fim.addDays(1).toString(u"yyyy-MM-dd"_s)},
                    {u"pCdRotaInicial"_s, 0},
                    {u"pCdRotaFinal"_s, 99999999},
                    {u"pCdCaixa"_s, 0},
                    {u"pCdCaixaVolume"_s, 0}};
}

// The leading 1 is the order type and has to agree with pCdSaidaTipo in valoresProcessar. Routes
// are left empty here and appear there as the open range.
TDataPacket listarProcessar(const QDate& inicio, const QDate& fim)
{
    return TSaida::ListarSaidasProcessar(1, {}, {}, inicio.toString(u"dd/MM/yyyy"_s),
                                         fim.toString(u"dd/MM/yyyy"_s), {}, {}, {}, {}, {}, false, false, 0,
                                         false);
}

TValores valoresProcessar(const QDate& inicio, const QDate& fim)
{
    return TValores{{u"pCdSaidaTipo"_s, 1},
                    {u"pDtSaidaInicial"_s, inicio.toString(u"yyyy-MM-dd"_s)},
                    {u"pDtSaidaFinalSeguinte"_s, fim.addDays(1).toString(u"yyyy-MM-dd"_s)},
                    {u"pCdRotaInicial"_s, 0},
                    {u"pCdRotaFinal"_s, 99999999}};
}

// The month is that of the middle order, not the current one, so the period holds data however old
// the database is.
QDate inicioDoMes()
{
    return QDate(diaDoMeio().year(), diaDoMeio().month(), 1);
}

// Going to the first day of the next month and back one day gives the right end for any month
// length: February 2024 gives 1 March, then 29 February.
QDate fimDoMes()
{
    return inicioDoMes().addMonths(1).addDays(-1);
}

const TCasoConsulta pesquisarDia(
    "Saida.PesquisarDia", [] { return pesquisar(diaDoMeio(), diaDoMeio()); },
    [] { return valoresPesquisa(diaDoMeio(), diaDoMeio()); });

// fimDoMes is the last day included; valoresPesquisa moves it on by one, so the bound end is the
// first day of the next month.
const TCasoConsulta pesquisarMes(
    "Saida.PesquisarMes", [] { return pesquisar(inicioDoMes(), fimDoMes()); },
    [] { return valoresPesquisa(inicioDoMes(), fimDoMes()); });

const TCasoConsulta processarDia(
    "Saida.ListarSaidasProcessarDia", [] { return listarProcessar(diaDoMeio(), diaDoMeio()); },
    [] { return valoresProcessar(diaDoMeio(), diaDoMeio()); });

const TCasoConsulta processarMes(
    "Saida.ListarSaidasProcessarMes", [] { return listarProcessar(inicioDoMes(), fimDoMes()); },
    [] { return valoresProcessar(inicioDoMes(), fimDoMes()); });

const TCasoConsulta listarVolumes(
    "Saida.ListarVolumes", [] { return TSaida::ListarSaidasVolumesCliente(saidaCom100Linhas()); },
    [] {
        return TValores{{u"pCdSaida"_s, saidaCom100Linhas()}};
    });

const TCasoConsulta listarItens(
    "Saida.ListarItens",
    [] {
        // The order is not loaded here: the object gets only its number, which must be set before
        // ListarItens so that it knows which order to list. A new object for each run keeps
        // anything held from an earlier listing out of the measure.
        TSaida saida;
        saida.setCodigo(saidaCom100Linhas());
        return saida.ListarItens();
    },
    [] {
        // The picking mask comes from the system parameters, and the order number is bound twice
        // because the volumes and the items each have their own parameter.
        return TValores{{u"pMascara"_s, TParametro::PegarParametro(u"endMascaraPicking"_s)},
                        {u"pCdSaidaVolumes"_s, saidaCom100Linhas()},
                        {u"pCdSaida"_s, saidaCom100Linhas()}};
    });

const TCasoConsulta listarSaidasCliente(
    "Saida.ListarSaidasCliente", [] { return TSaida::ListarSaidasCliente(clienteCom2500Saidas()); },
    [] {
        return TValores{{u"pCdCliente"_s, clienteCom2500Saidas()}};
    });
} // namespace
