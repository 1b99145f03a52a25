// Carrier, driver, truck and box-type searches as their dialogs and the route window make
// them: by a part of the name or of the plate (the first four characters of the first row's),
// the active drivers and trucks of one carrier (the route window's lists), the active box
// types, and the client sequence of the route with the most clients.
#include "bench/uConsultas.h"

#include "masterdata/uTCaminhao.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTTransportadora.h"
#include "masterdata/uTCaixaTipo.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Gives the first four characters of a column in the row with the lowest key; "Transportes" gives
// "Tran", and a shorter text comes back whole. Table and column names cannot be bound as
// parameters, so they are joined into the statement, and the callers pass fixed names. The result
// is not kept here, because one static would be shared by calls for different tables; each caller
// keeps its own.
QString inicio(const QString& tabela, const QString& coluna, const QString& chave)
{
    return ValorDoBanco(u"SELECT SUBSTR("_s + coluna + u", 1, 4) FROM "_s + tabela + u" ORDER BY "_s + chave +
                        u" LIMIT 1"_s)
        .toString();
}

QString transportadora()
{
    static const QString parte = inicio(u"tbTransportadora"_s, u"nmTransportadora"_s, u"cdTransportadora"_s);
    return parte;
}
QString motorista()
{
    static const QString parte = inicio(u"tbTransportadoraMotorista"_s, u"nmMotorista"_s, u"cdMotorista"_s);
    return parte;
}
QString placa()
{
    // Plates are cut the same way as names, so the search has a part that matches at least the
    // first truck, provided its plate is filled in.
    static const QString parte = inicio(u"tbTransportadoraCaminhao"_s, u"Placa"_s, u"cdCaminhao"_s);
    return parte;
}
// The carrier with the most drivers.
QString frota()
{
    // The code is kept as text because the driver and truck searches take the carrier as a text
    // filter. Between carriers with equally many drivers, the lowest code wins.
    static const QString codigo =
        ValorDoBanco(u"SELECT cdTransportadora FROM tbTransportadoraMotorista GROUP BY cdTransportadora "
                     u"ORDER BY COUNT(*) DESC, cdTransportadora LIMIT 1"_s)
            .toString();
    return codigo;
}
int rotaMaior()
{
    // Clients with no route, stored as null or 0, are left out; otherwise they could form the
    // largest group and be taken for a route.
    static const int rota = ValorDoBanco(u"SELECT cdRota FROM tbCliente WHERE cdRota > 0 GROUP BY cdRota "
                                         u"ORDER BY COUNT(*) DESC, cdRota LIMIT 1"_s)
                                .toInt();
    return rota;
}

// Pattern for a part anywhere in the text: "Tran" becomes "%Tran%". An empty part gives "%%", the
// form written out below where a name or plate filter is not used.
QString contendo(const QString& parte)
{
    return u'%' + parte + u'%';
}

const TCasoConsulta pesquisarTransportadora(
    "Transportadora.PesquisarNome", [] { return TTransportadora::Pesquisar({}, transportadora(), {}); },
    [] {
        // Only the name is filtered. Code and status were left empty in the call, so they match
        // everything through "%".
        return TValores{
            {u"pCodigo"_s, u"%"_s}, {u"pNome"_s, contendo(transportadora())}, {u"pStatus"_s, u"%"_s}};
    });

const TCasoConsulta pesquisarMotorista(
    "Motorista.PesquisarNome", [] { return TMotorista::Pesquisar({}, motorista(), {}, {}, {}); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s},
                        {u"pNome"_s, contendo(motorista())},
                        {u"pCPF"_s, u"%"_s},
                        {u"pStatus"_s, u"%"_s},
                        {u"pTransportadora"_s, u"%"_s}};
    });

// The reverse of the search above: the name is left open, and status "1" with the carrier does the
// filtering. The carrier is bound exactly as passed, without percent signs, so carrier 1 does not
// bring in carrier 10.
const TCasoConsulta motoristasDaTransportadora(
    "Motorista.AtivosDaTransportadora", [] { return TMotorista::Pesquisar({}, {}, {}, u"1"_s, frota()); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s},
                        {u"pNome"_s, u"%%"_s},
                        {u"pCPF"_s, u"%"_s},
                        {u"pStatus"_s, u"1"_s},
                        {u"pTransportadora"_s, frota()}};
    });

// The plate is the third argument here, after code and name, and only pPlaca gets a real pattern.
// Swapping it with the name would search another column than the values below.
const TCasoConsulta pesquisarPlaca(
    "Caminhao.PesquisarPlaca", [] { return TCaminhao::Pesquisar({}, {}, placa(), {}, {}); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s},
                        {u"pNome"_s, u"%%"_s},
                        {u"pPlaca"_s, contendo(placa())},
                        {u"pStatus"_s, u"%"_s},
                        {u"pTransportadora"_s, u"%"_s}};
    });

// The carrier is chosen by its number of drivers, not of trucks, so this list can be short or even
// empty while the drivers' list is long.
const TCasoConsulta caminhoesDaTransportadora(
    "Caminhao.AtivosDaTransportadora", [] { return TCaminhao::Pesquisar({}, {}, {}, u"1"_s, frota()); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s},
                        {u"pNome"_s, u"%%"_s},
                        {u"pPlaca"_s, u"%%"_s},
                        {u"pStatus"_s, u"1"_s},
                        {u"pTransportadora"_s, frota()}};
    });

const TCasoConsulta tiposAtivos(
    "CaixaTipo.PesquisarAtivos", [] { return TCaixaTipo::Pesquisar({}, {}, {}, u"1"_s); },
    [] {
        // Only the status is narrowed, to "1"; the other three filters stay open.
        return TValores{
            {u"pCodigo"_s, u"%"_s}, {u"pNome"_s, u"%%"_s}, {u"pRastrear"_s, u"%"_s}, {u"pStatus"_s, u"1"_s}};
    });

const TCasoConsulta clientesDaRota(
    "Rota.ListarClientes",
    [] {
        // The route is read once; each run lists its clients.
        static const std::unique_ptr<TRota> rota = TRota::PegarRota(rotaMaior());
        // The object stays in memory until the program ends, so only the first run includes
        // loading the route and later runs measure the client list alone.
        return rota->ListarClientes();
    },
    [] {
        return TValores{{u"pCdRota"_s, rotaMaior()}};
    });
} // namespace
