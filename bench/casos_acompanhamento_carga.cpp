// The loading follow-up: the five lists of TCarga over every open load, the loads of the route
// with the most open volumes, the clients of the fullest load, the orders of the client with
// the most orders on one load and the volumes of the order with the most volumes; then the
// same searches as the windows make them (percentages, states and totals added, the selected
// row sought again), each beside the same statement run bare.
#include "bench/uCargaMaisCheia.h"
#include "bench/uConsultas.h"

#include "outbound/uTCarga.h"
#include "reports/uFrmRelatorioAcompanhamentoCarregamento.h"

using namespace Qt::StringLiterals;

namespace {
using namespace cargamaischeia;

const TCasoConsulta rotas(
    "Carga.AcompanharCarregamento", [] { return TCarga::AcompanharCarregamento(); },
    [] { return TValores{}; });
const TCasoConsulta rota(
    "Carga.AcompanharCarregamentoRota", [] { return TCarga::AcompanharCarregamentoRota(rotaMaisCheia()); },
    [] {
        return TValores{{u"pCdRota"_s, rotaMaisCheia()}};
    });
const TCasoConsulta carga(
    "Carga.AcompanharCarregamentoCarga", [] { return TCarga::AcompanharCarregamentoCarga(cargaMaisCheia()); },
    [] {
        return TValores{{u"pCdCarga"_s, cargaMaisCheia()}};
    });
const TCasoConsulta cliente(
    "Carga.AcompanharCarregamentoCliente",
    [] { return TCarga::AcompanharCarregamentoCliente(clienteMaisPedidos(), cargaDoCliente()); },
    [] {
        return TValores{{u"pCdCliente"_s, clienteMaisPedidos()}, {u"pCdCarga"_s, cargaDoCliente()}};
    });
const TCasoConsulta saida(
    "Carga.AcompanharCarregamentoSaida",
    [] { return TCarga::AcompanharCarregamentoSaida(saidaMaisVolumes()); },
    [] {
        return TValores{{u"pCdSaida"_s, saidaMaisVolumes()}};
    });

// Each window made once (it lives until the program ends), its header filled as the level
// above fills it.
template <class T> T& janela(const TCabecalhoCarregamento& pCabecalho)
{
    static auto* j = [&] {
        auto* nova = new T();
        nova->DefinirCabecalho(pCabecalho);
        return nova;
    }();
    return *j;
}
template <class T> TDataPacket pesquisar(const TCabecalhoCarregamento& pCabecalho)
{
    T& j = janela<T>(pCabecalho);
    j.Pesquisar();
    return j.Dados().Data();
}
TCabecalhoCarregamento cabecalho()
{
    TCabecalhoCarregamento c;
    c.CodigoRota = rotaMaisCheia();
    c.CodigoCarga = cargaMaisCheia();
    return c;
}

const TCasoConsulta janelaRotas(
    "AcompanhamentoCarregamento.JanelaRotas",
    [] { return pesquisar<TfrmRelatorioAcompanhamentoCarregamento>({}); }, [] { return TValores{}; });
const TCasoConsulta janelaRota(
    "AcompanhamentoCarregamento.JanelaRota",
    [] { return pesquisar<TfrmRelatorioAcompanhamentoCarregamentoRota>(cabecalho()); },
    [] {
        return TValores{{u"pCdRota"_s, rotaMaisCheia()}};
    });
const TCasoConsulta janelaCarga(
    "AcompanhamentoCarregamento.JanelaCarga",
    [] { return pesquisar<TfrmRelatorioAcompanhamentoCarregamentoCarga>(cabecalho()); },
    [] {
        return TValores{{u"pCdCarga"_s, cargaMaisCheia()}};
    });
const TCasoConsulta janelaCliente(
    "AcompanhamentoCarregamento.JanelaCliente",
    [] {
        TCabecalhoCarregamento c = cabecalho();
        c.CodigoCarga = cargaDoCliente();
        c.CodigoCliente = clienteMaisPedidos();
        return pesquisar<TfrmRelatorioAcompanhamentoCarregamentoCliente>(c);
    },
    [] {
        return TValores{{u"pCdCliente"_s, clienteMaisPedidos()}, {u"pCdCarga"_s, cargaDoCliente()}};
    });
const TCasoConsulta janelaSaida(
    "AcompanhamentoCarregamento.JanelaSaida",
    [] {
        TCabecalhoCarregamento c = cabecalho();
        c.CodigoSaida = saidaMaisVolumes();
        return pesquisar<TfrmRelatorioAcompanhamentoCarregamentoSaida>(c);
    },
    [] {
        return TValores{{u"pCdSaida"_s, saidaMaisVolumes()}};
    });
} // namespace
