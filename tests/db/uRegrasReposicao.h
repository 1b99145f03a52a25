// What a replenishment order looks like as its operations leave it: recording a lot moves a
// waiting order (1) to in progress (2), so an order at 2 holds its lot rows and one at 1 none;
// cancelling (4) deletes them; the attended quantity of each product is what its lots hold. A
// collector order (TipoColeta 1) still open reserves each recorded lot in transit to picking
// (stock kind 7, reason 2, record 0) at its origin address, within the stock there, and its
// collection row attends what was recorded of that lot and address. Each rule is a query
// counting the orders, lines or reservations that break it; "%1" is a condition on the order
// "r" (which orders to check).
#pragma once

#include <QString>

#include <vector>

namespace wmstest {

struct TRegraReposicao
{
    const char* Nome;
    QString Consulta;
};

inline std::vector<TRegraReposicao> RegrasReposicao()
{
    using namespace Qt::StringLiterals;
    // An open collector order.
    const QString coletorAberta = u"r.TipoColeta = 1 AND r.cdReposicaoStatus IN (1, 2)"_s;
    // The waiting area's address, under which a lot recorded without origin address is collected.
    const QString espera = u"(SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999')"_s;
    return {
        {"an order in progress has its recorded lots",
         u"SELECT COUNT(*) FROM tbReposicao r WHERE r.cdReposicaoStatus = 2 AND (%1) AND NOT EXISTS "
         u"(SELECT 1 FROM tbReposicaoLote l WHERE l.cdReposicao = r.cdReposicao)"_s},
        {"a waiting or cancelled order has no recorded lots",
         u"SELECT COUNT(*) FROM tbReposicao r WHERE r.cdReposicaoStatus IN (1, 4) AND (%1) AND EXISTS "
         u"(SELECT 1 FROM tbReposicaoLote l WHERE l.cdReposicao = r.cdReposicao)"_s},
        {"recorded quantities are above zero",
         u"SELECT COUNT(*) FROM tbReposicaoLote l JOIN tbReposicao r ON r.cdReposicao = l.cdReposicao "
         u"WHERE (%1) AND l.qtReposta <= 0"_s},
        {"recorded lots belong to products of the order",
         u"SELECT COUNT(*) FROM tbReposicaoLote l JOIN tbReposicao r ON r.cdReposicao = l.cdReposicao "
         u"JOIN tbLote t ON t.CdLote = l.cdLote WHERE (%1) AND NOT EXISTS (SELECT 1 FROM tbReposicaoProduto "
         u"p WHERE p.cdReposicao = l.cdReposicao AND p.cdProduto = t.cdProduto)"_s},
        {"a product's attended quantity is what its recorded lots hold",
         u"SELECT COUNT(*) FROM tbReposicaoProduto p JOIN tbReposicao r ON r.cdReposicao = p.cdReposicao "
         u"WHERE (%1) AND p.qtAtendida <> COALESCE((SELECT SUM(l.qtReposta) FROM tbReposicaoLote l JOIN "
         u"tbLote t ON t.CdLote = l.cdLote WHERE l.cdReposicao = p.cdReposicao AND t.cdProduto = "
         u"p.cdProduto), 0)"_s},
        {"an open collector order's collection rows attend its recorded lots",
         u"SELECT COUNT(*) FROM TbReposicaoColeta c JOIN tbReposicao r ON r.cdReposicao = c.cdReposicao "
         u"WHERE "_s +
             coletorAberta +
             u" AND (%1) AND COALESCE(c.QtAtendida, 0) <> COALESCE((SELECT SUM(l.qtReposta) FROM "
             u"tbReposicaoLote l WHERE l.cdReposicao = c.cdReposicao AND l.cdLote = c.CdLote AND "
             u"COALESCE(l.cdEnderecoOrigem, "_s +
             espera + u") = c.CdEndereco), 0)"_s},
        // Reservations carry no order code: what the open collector orders recorded of a lot at an
        // address is compared with what is reserved in transit there, both ways.
        {"the open collector orders' recorded lots are reserved in transit at their origin",
         u"SELECT COUNT(*) FROM (SELECT x.cdLote, x.cdEndereco FROM (SELECT l.cdLote, "
         u"COALESCE(l.cdEnderecoOrigem, 0) AS cdEndereco, l.qtReposta AS qt FROM tbReposicaoLote l JOIN "
         u"tbReposicao r ON r.cdReposicao = l.cdReposicao WHERE "_s +
             coletorAberta +
             u" AND (%1) UNION ALL SELECT cdLote, COALESCE(cdEndereco, 0), -qtReservada FROM "
             u"tbEstoqueReserva "
             u"WHERE cdEstoqueTipo = 7 AND cdReservaMotivo = 2 AND cdRegistro = 0) x GROUP BY x.cdLote, "
             u"x.cdEndereco HAVING SUM(x.qt) <> 0) d"_s},
    };
}

// Rules on the reservations in transit to picking as a whole (no order to choose): they are
// replenishment ones with record 0, and the stock where they are covers them together with the
// other reservations there (an address's stock for an address, the waiting area's without one).
inline std::vector<TRegraReposicao> RegrasReservaReposicao()
{
    using namespace Qt::StringLiterals;
    return {
        {"reservations in transit to picking are replenishment ones with record 0",
         u"SELECT COUNT(*) FROM tbEstoqueReserva WHERE (cdEstoqueTipo = 7 AND (cdReservaMotivo <> 2 OR "
         u"cdRegistro <> 0 OR cdEndereco = 1)) OR (cdReservaMotivo = 2 AND cdEstoqueTipo NOT IN (1, 2, 4, 7))"_s},
        {"an address's stock covers its reservations in transit and the others",
         u"SELECT COUNT(*) FROM (SELECT cdLote, cdEndereco, SUM(qtReservada) AS qt FROM tbEstoqueReserva "
         u"WHERE cdEstoqueTipo IN (4, 7) AND cdEndereco IS NOT NULL GROUP BY cdLote, cdEndereco HAVING "
         u"MAX(cdEstoqueTipo) = 7) s LEFT JOIN tbEstoqueProducao p ON p.cdLote = s.cdLote AND "
         u"p.cdEndereco = s.cdEndereco WHERE p.qtLote IS NULL OR p.qtLote < s.qt"_s},
        {"the waiting area's stock covers its reservations in transit and the others",
         u"SELECT COUNT(*) FROM (SELECT cdLote, SUM(qtReservada) AS qt FROM tbEstoqueReserva WHERE "
         u"cdEstoqueTipo = 1 OR (cdEstoqueTipo = 7 AND cdEndereco IS NULL) GROUP BY cdLote HAVING "
         u"MAX(cdEstoqueTipo) = 7) s LEFT JOIN tbEstoqueEspera e ON e.cdLote = s.cdLote "
         u"WHERE e.qtLote IS NULL OR e.qtLote < s.qt"_s},
    };
}

} // namespace wmstest
