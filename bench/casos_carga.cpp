// Load queries as the load window and the load reports make them: the candidate orders of
// the route whose client count is nearest 50 over the month ending at its last load's final
// date, that load shown (its orders ticked),
// the load search with every filter blank and every status (all the loads the warehouse
// holds, a year of them), and the status report of the first day of the last load.
#include "bench/uConsultas.h"

#include "outbound/uTCarga.h"

#include <QDate>
#include <QList>

using namespace Qt::StringLiterals;

namespace {
QDate dataDoBanco(const QString& sql)
{
    return QDate::fromString(ValorDoBanco(sql).toString().left(10), u"yyyy-MM-dd"_s);
}

int rotaCom50Clientes()
{
    static const int rota = ValorDoBanco(u"SELECT cdRota FROM tbCliente WHERE cdRota > 0 GROUP BY cdRota "
                                         u"ORDER BY ABS(COUNT(*) - 50), cdRota LIMIT 1"_s)
                                .toInt();
    return rota;
}

const QList<int>& clientesDaRota()
{
    static const QList<int> clientes = [] {
        QList<int> c;
        const int total = ValorDoBanco(u"SELECT COUNT(*) FROM tbCliente WHERE cdRota = "_s +
                                       QString::number(rotaCom50Clientes()))
                              .toInt();
        for (int i = 0; i < total; ++i)
            c << ValorDoBanco(u"SELECT cdCliente FROM tbCliente WHERE cdRota = "_s +
                              QString::number(rotaCom50Clientes()) +
                              u" ORDER BY cdCliente LIMIT 1 OFFSET "_s + QString::number(i))
                     .toInt();
        return c;
    }();
    return clientes;
}

// The route's last load whose orders are in expedition or finished: the load window shows it with its own
// orders ticked among the free ones of the month up to its final date.
int cargaDaRota()
{
    static const int carga =
        ValorDoBanco(u"SELECT MAX(s.cdCarga) FROM tbSaida s JOIN tbCarga k ON k.cdCarga = s.cdCarga "
                     u"WHERE s.cdSaidaStatus IN (4, 5) AND k.cdRota = "_s +
                     QString::number(rotaCom50Clientes()))
            .toInt();
    return carga;
}

QDate ultimaSaida()
{
    static const QDate dia =
        dataDoBanco(u"SELECT dtFinal FROM tbCarga WHERE cdCarga = "_s + QString::number(cargaDaRota()));
    return dia;
}

QDate diaDaCarga()
{
    static const QDate dia = dataDoBanco(u"SELECT dtInicial FROM tbCarga ORDER BY cdCarga DESC LIMIT 1"_s);
    return dia;
}

TDataPacket marcados(const QString& campo, const QList<int>& codigos)
{
    TDataPacket p({{u"Ativo"_s, ftInteger}, {campo, ftInteger}});
    for (const int c : codigos)
        p.AppendRow({1, c});
    return p;
}

const TCasoConsulta filtrarSaidas(
    "Carga.FiltrarSaidasRota50Mes",
    [] {
        TCarga carga;
        carga.setCodigo(cargaDaRota());
        return carga.FiltrarSaidas(
            rotaCom50Clientes(), marcados(u"cdSaidaTipo"_s, {}), marcados(u"cdEnderecoSetor"_s, {}),
            marcados(u"cdCliente"_s, clientesDaRota()), QDateTime(ultimaSaida().addDays(-30), QTime(0, 0)),
            QDateTime(ultimaSaida(), QTime(0, 0)));
    },
    [] {
        TValores v{{u"pCdCarga"_s, cargaDaRota()},
                   {u"pDtInicial"_s, ultimaSaida().addDays(-30).toString(u"yyyy-MM-dd"_s)},
                   {u"pDtFinalSeguinte"_s, ultimaSaida().addDays(1).toString(u"yyyy-MM-dd"_s)},
                   {u"pCdCargaPropria"_s, cargaDaRota()}};
        for (qsizetype i = 0; i < clientesDaRota().size(); ++i)
            v.emplace_back(u"pCdCliente"_s + QString::number(i), clientesDaRota().at(i));
        return v;
    });

// The values of the search's filters when every text is left blank.
TValores filtrosEmBranco()
{
    TValores v;
    for (const QString& marcador :
         {u"pCdCarga"_s, u"pCdRota"_s, u"pPlaca"_s, u"pCdMotorista"_s, u"pNmMotorista"_s, u"pCdCaminhao"_s,
          u"pNmCaminhao"_s, u"pCdTransportadora"_s, u"pNmTransportadora"_s})
        v.emplace_back(marcador, u"%"_s);
    return v;
}

const TCasoConsulta pesquisarTodas(
    "Carga.PesquisarTodas", [] { return TCarga::Pesquisar({}, {}, {}, {}, {}, {}, {}, 0); },
    [] { return filtrosEmBranco(); });

const TCasoConsulta relatorioDia(
    "Carga.RelatorioCargaStatusDia",
    [] {
        return TCarga::RelatorioCargaStatus({}, diaDaCarga().toString(u"dd/MM/yyyy"_s), {}, {}, {}, {}, {});
    },
    [] {
        TValores v = filtrosEmBranco();
        v.emplace_back(u"pDataSeguinte"_s, diaDaCarga().addDays(1).toString(u"yyyy-MM-dd"_s));
        v.emplace_back(u"pDataCarga"_s, diaDaCarga().toString(u"yyyy-MM-dd"_s));
        return v;
    });
} // namespace
