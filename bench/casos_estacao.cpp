// Separation station queries: the pending cross-docking orders of the station with the most
// clients, and the clients assigned to no station (the left list of the station-client window).
#include "bench/uConsultas.h"

#include "masterdata/uTEstacao.h"

using namespace Qt::StringLiterals;

namespace {
int estacaoComMaisClientes()
{
    static const int estacao = ValorDoBanco(u"SELECT cdEstacao FROM tbEstacaoCliente GROUP BY cdEstacao "
                                            u"ORDER BY COUNT(*) DESC, cdEstacao LIMIT 1"_s)
                                   .toInt();
    return estacao;
}

const TCasoConsulta listarSaidas(
    "Estacao.ListarSaidasMaisClientes",
    [] {
        TEstacao estacao;
        estacao.setCodigo(estacaoComMaisClientes());
        return estacao.ListarSaidas();
    },
    [] {
        return TValores{{u"pCdEstacao"_s, estacaoComMaisClientes()}};
    });

const TCasoConsulta clientesSemEstacao(
    "Estacao.ListarClientesSemEstacao", [] { return TEstacao::ListarClientesSemEstacao(); },
    [] { return TValores{}; });
} // namespace
