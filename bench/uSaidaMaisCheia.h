// The route, the client and the order the outbound follow-up cases search: the route with the
// most clients, the client with the most orders and the order with the most volumes still in
// separation or conference. Each is read once from the database being measured.
#pragma once

#include "bench/uConsultas.h"

#include <QString>

namespace saidamaischeia {
using namespace Qt::StringLiterals;

inline int rotaMaisCheia()
{
    static const int rota =
        ValorDoBanco(u"SELECT cdRota FROM tbCliente WHERE cdRota IS NOT NULL GROUP BY cdRota "
                     u"ORDER BY COUNT(*) DESC, cdRota LIMIT 1"_s)
            .toInt();
    return rota;
}

inline int clienteMaisPedidos()
{
    static const int cliente = ValorDoBanco(u"SELECT cdCliente FROM tbSaida GROUP BY cdCliente "
                                            u"ORDER BY COUNT(*) DESC, cdCliente LIMIT 1"_s)
                                   .toInt();
    return cliente;
}

inline qint64 saidaEmConferencia()
{
    static const qint64 saida = ValorDoBanco(u"SELECT cdSaida FROM tbSaidaVolume WHERE cdVolumeStatus <= 8 "
                                             u"GROUP BY cdSaida ORDER BY COUNT(*) DESC, cdSaida LIMIT 1"_s)
                                    .toLongLong();
    return saida;
}
} // namespace saidamaischeia
