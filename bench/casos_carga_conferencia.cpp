// A load's conference and delivery lists as a conference or delivery screen asks for them, on
// the load with the most orders: the delivery list of its clients, the conference list of its
// client with the most orders, and the completeness check of its scans.
#include "bench/uConsultas.h"

#include "frame/core/uException.h"
#include "outbound/uTCarga.h"

using namespace Qt::StringLiterals;

namespace {
int maiorCarga()
{
    static const int carga =
        ValorDoBanco(u"SELECT cdCarga FROM tbSaida WHERE cdCarga IS NOT NULL GROUP BY cdCarga "
                     u"ORDER BY COUNT(*) DESC, cdCarga LIMIT 1"_s)
            .toInt();
    return carga;
}

int clienteDaMaiorCarga()
{
    static const int cliente =
        ValorDoBanco(u"SELECT cdCliente FROM tbSaida WHERE cdCarga = "_s + QString::number(maiorCarga()) +
                     u" GROUP BY cdCliente ORDER BY COUNT(*) DESC, cdCliente LIMIT 1"_s)
            .toInt();
    return cliente;
}

const TCasoConsulta clientesRegistroEntrega(
    "Carga.ListarClientesRegistroEntregaMaior",
    [] {
        TCarga carga;
        carga.setCodigo(maiorCarga());
        return carga.ListarClientesRegistroEntrega();
    },
    [] {
        return TValores{{u"pCdCarga"_s, maiorCarga()}};
    });

const TCasoConsulta saidasConferencia(
    "Carga.ListarSaidasConferenciaMaior",
    [] {
        TCarga carga;
        carga.setCodigo(maiorCarga());
        return carga.ListarSaidasConferencia(clienteDaMaiorCarga());
    },
    [] {
        return TValores{{u"pCdCarga"_s, maiorCarga()}, {u"pCdCliente"_s, clienteDaMaiorCarga()}};
    });

// The check gives no rows: its one count is handed back as a row, whichever way it ends.
const TCasoConsulta validarConferencia(
    "Carga.ValidarConferenciaMaior",
    [] {
        TCarga carga;
        carga.setCodigo(maiorCarga());
        TDataPacket resultado({{u"Completa"_s, ftInteger}});
        try {
            carga.ValidarConferencia();
            resultado.AppendRow({1});
        } catch (const Exception&) {
            resultado.AppendRow({0});
        }
        return resultado;
    },
    [] {
        return TValores{{u"pCdCargaExiste"_s, maiorCarga()}, {u"pCdCarga"_s, maiorCarga()}};
    });
} // namespace
