// The outbound conference follow-up windows as the user meets them, each search loaded into
// the window's grid (percentages and states added, the total line summed, the selected row
// sought again) beside the same statement run bare (the bare business calls are the
// Saida.AcompanharConferencia* cases): the routes level for today and for every date, the
// clients of the route with the most clients, the orders of the client with the most orders
// and the volumes of the order with the most volumes still in the follow-up.
#include "bench/uConsultas.h"
#include "bench/uSaidaMaisCheia.h"

#include "reports/uFrmRelatorioAcompanhamentoConferenciaSaida.h"

#include <QDate>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
QString hojeInicio()
{
    return QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s;
}
QString hojeFim()
{
    return QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 23:59:59"_s;
}
TValores todasAsDatas(std::initializer_list<std::pair<QString, QVariant>> pMais)
{
    TValores valores{{u"pInicio"_s, u"1900-01-01 00:00:00"_s},
                     {u"pFim"_s, u"2999-12-31 23:59:59"_s},
                     {u"pSetor"_s, u"%"_s}};
    for (const auto& v : pMais)
        valores.push_back(v);
    return valores;
}

using saidamaischeia::clienteMaisPedidos;
using saidamaischeia::rotaMaisCheia;
using saidamaischeia::saidaEmConferencia;

// Each window made once (it lives until the program ends), its header filled as the level
// above fills it with every date and sector.
TfrmRelatorioAcompanhamentoConferenciaSaida& rotas()
{
    static auto* janela = new TfrmRelatorioAcompanhamentoConferenciaSaida();
    return *janela;
}

TDataPacket pesquisarRotas(const QString& pData)
{
    rotas().findChild<QLineEdit*>(u"edtDataSaida"_s)->setText(pData);
    rotas().Pesquisar();
    return rotas().Dados().Data();
}

TfrmRelatorioAcompanhamentoConferenciaSaidaRota& clientes()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioAcompanhamentoConferenciaSaidaRota();
        j->DefinirRota(QString(), u"Todos"_s, rotaMaisCheia(), u"Rota"_s, QString());
        return j;
    }();
    return *janela;
}

TfrmRelatorioAcompanhamentoConferenciaSaidaCliente& saidas()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioAcompanhamentoConferenciaSaidaCliente();
        j->DefinirCliente(QString(), u"Todos"_s, 0, u"Rota"_s, clienteMaisPedidos(), u"Cliente"_s, QString());
        return j;
    }();
    return *janela;
}

TfrmRelatorioAcompanhamentoConferenciaSaidaSaida& volumes()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioAcompanhamentoConferenciaSaidaSaida();
        TfrmRelatorioAcompanhamentoConferenciaSaidaSaida::TSaidaEscolhida saida;
        saida.CodigoSaida = saidaEmConferencia();
        j->DefinirSaida(saida);
        return j;
    }();
    return *janela;
}

const TCasoConsulta janelaRotasDia(
    "AcompanhamentoSaida.JanelaRotasDia",
    [] { return pesquisarRotas(QDate::currentDate().toString(u"dd/MM/yy"_s)); },
    [] {
        return TValores{{u"pInicio"_s, hojeInicio()}, {u"pFim"_s, hojeFim()}, {u"pSetor"_s, u"%"_s}};
    });

const TCasoConsulta janelaRotasTodas(
    "AcompanhamentoSaida.JanelaRotasTodas", [] { return pesquisarRotas(QString()); },
    [] { return todasAsDatas({}); });

const TCasoConsulta janelaRota(
    "AcompanhamentoSaida.JanelaRota",
    [] {
        clientes().Pesquisar();
        return clientes().Dados().Data();
    },
    [] {
        return todasAsDatas({{u"pRota"_s, rotaMaisCheia()}});
    });

const TCasoConsulta janelaCliente(
    "AcompanhamentoSaida.JanelaCliente",
    [] {
        saidas().Pesquisar();
        return saidas().Dados().Data();
    },
    [] {
        return todasAsDatas({{u"pCliente"_s, clienteMaisPedidos()}});
    });

const TCasoConsulta janelaSaida(
    "AcompanhamentoSaida.JanelaSaida",
    [] {
        volumes().Pesquisar();
        return volumes().Dados().Data();
    },
    [] {
        return TValores{{u"pSaida"_s, saidaEmConferencia()}};
    });
} // namespace
