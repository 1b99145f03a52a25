// Lists of loading as the load's conference makes them: the orders with volumes on their way
// to expedition (every order of the warehouse that has one), and the volumes of the order with
// the most volumes in expedition or loaded.
#include "bench/uConsultas.h"

#include "outbound/uTSaida.h"

using namespace Qt::StringLiterals;

namespace {
qint64 saidaComMaisVolumes()
{
    static const qint64 saida =
        ValorDoBanco(u"SELECT cdSaida FROM tbSaidaVolume WHERE cdVolumeStatus IN (7, 8) GROUP BY cdSaida "
                     u"ORDER BY COUNT(*) DESC, cdSaida LIMIT 1"_s)
            .toLongLong();
    return saida;
}

const TCasoConsulta volumesEmExpedicao(
    "Saida.ListarVolumesEmExpedicao", [] { return TSaida::ListarVolumesEmExpedicao(); },
    [] {
        return TValores{{u"pNomeOculto"_s, TSaida::DadosClienteOcultos()
                                               ? QVariant(u"DADOS DO CLIENTE OCULTOS"_s)
                                               : QVariant()}};
    });

const TCasoConsulta volumesConferenciaCarga(
    "Saida.ListarVolumesConferenciaCarga",
    [] {
        TSaida saida;
        saida.setCodigo(saidaComMaisVolumes());
        return saida.ListarVolumesConferenciaCarga();
    },
    [] {
        return TValores{{u"pCdSaida"_s, saidaComMaisVolumes()}};
    });
} // namespace
