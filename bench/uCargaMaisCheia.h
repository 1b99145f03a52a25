// The route, load, client and order the loading follow-up cases search: among the open loads
// (status 1 to 5), the route and the load with the most volumes not cancelled, the client
// with the most orders on one load (with that load) and the order with the most volumes.
// Each is read once from the database being measured.
#pragma once

#include "bench/uConsultas.h"

#include <QString>

namespace cargamaischeia {
using namespace Qt::StringLiterals;

// The open loads' volumes not cancelled: c (load), s (order), v (volume).
inline QString volumesAbertos()
{
    return u" FROM tbCarga c JOIN tbSaida s ON s.cdCarga = c.cdCarga JOIN tbSaidaVolume v "
           u"ON v.cdSaida = s.cdSaida WHERE c.cdCargaStatus BETWEEN 1 AND 5 AND v.cdVolumeStatus <> 11 "_s;
}

inline int rotaMaisCheia()
{
    static const int rota = ValorDoBanco(u"SELECT c.cdRota"_s + volumesAbertos() +
                                         u"GROUP BY c.cdRota ORDER BY COUNT(*) DESC, c.cdRota LIMIT 1"_s)
                                .toInt();
    return rota;
}

inline int cargaMaisCheia()
{
    static const int carga = ValorDoBanco(u"SELECT c.cdCarga"_s + volumesAbertos() +
                                          u"GROUP BY c.cdCarga ORDER BY COUNT(*) DESC, c.cdCarga LIMIT 1"_s)
                                 .toInt();
    return carga;
}

inline QString clienteNaCarga()
{
    return u"FROM tbCarga c JOIN tbSaida s ON s.cdCarga = c.cdCarga WHERE c.cdCargaStatus BETWEEN 1 AND 5 "
           u"GROUP BY c.cdCarga, s.cdCliente ORDER BY COUNT(*) DESC, c.cdCarga, s.cdCliente LIMIT 1"_s;
}

inline int clienteMaisPedidos()
{
    static const int cliente = ValorDoBanco(u"SELECT s.cdCliente "_s + clienteNaCarga()).toInt();
    return cliente;
}

inline int cargaDoCliente()
{
    static const int carga = ValorDoBanco(u"SELECT c.cdCarga "_s + clienteNaCarga()).toInt();
    return carga;
}

inline qint64 saidaMaisVolumes()
{
    static const qint64 saida =
        ValorDoBanco(u"SELECT s.cdSaida"_s + volumesAbertos() +
                     u"GROUP BY s.cdSaida ORDER BY COUNT(*) DESC, s.cdSaida LIMIT 1"_s)
            .toLongLong();
    return saida;
}
} // namespace cargamaischeia
