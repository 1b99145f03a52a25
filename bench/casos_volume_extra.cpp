// The items of a cross-docking order as the separation stations list them: the cross-docking
// order whose line count is nearest 100 (any order when the warehouse has none).
#include "bench/uConsultas.h"

#include "outbound/uTSaida.h"

using namespace Qt::StringLiterals;

namespace {
qint64 saidaCrossDockingCom100Linhas()
{
    static const qint64 saida =
        ValorDoBanco(
            u"SELECT sp.cdSaida FROM tbSaidaProduto sp JOIN tbSaida s ON s.cdSaida = sp.cdSaida "
            u"GROUP BY sp.cdSaida, s.cdSaidaTipo ORDER BY CASE WHEN s.cdSaidaTipo = 2 THEN 0 ELSE 1 END, "
            u"ABS(COUNT(*) - 100), sp.cdSaida LIMIT 1"_s)
            .toLongLong();
    return saida;
}

const TCasoConsulta itensCrossDocking(
    "Saida.ListarItensCrossDocking",
    [] {
        TSaida saida;
        saida.setCodigo(saidaCrossDockingCom100Linhas());
        return saida.ListarItensCrossDocking();
    },
    [] {
        return TValores{{u"pCdSaida"_s, saidaCrossDockingCom100Linhas()}};
    });
} // namespace
