// A warehouse of returnable boxes in every status, for the box status reports' tests.
#pragma once

#include "masterdata/uStatusVolume.h"
#include "outbound/apoio_saida.h"

#include <QDateTime>

#include <initializer_list>
#include <utility>

namespace wmstest {

// A day of March 2024 at that time.
inline QDateTime Quando(int dia, int hora, int minuto = 0)
{
    return QDateTime(QDate(2024, 3, dia), QTime(hora, minuto));
}

// Routes 4 "ROTA NORTE" (client 15) and 5 "ROTA SUL" (client 16), client 17 without a route;
// orders 100 and 101 (15), 102 and 103 (16), 104 (17); boxes:
//   1001 available, never used;           1002 available, once in order 100;
//   1003 occupied, in 100 then twice in 101;  1004 at the store, in 102 and 103 (the history
//        row of its current status is newer in 102; an older status of 103 is newer still);
//   1005 in transit in 104;               1006 withdrawn, never used;
//   1007 withdrawn after use in 100;      1008 occupied, never in a volume;
//   1009 at the store in 103;             1010 in transit in 102.
inline void CaixasEmCadaStatus(const Saidas& s)
{
    using namespace Qt::StringLiterals;
    s.CaixaTipo(1, u"AZUL"_s, 1000, 100);
    s.Executar(u"UPDATE tbCaixaTipo SET vlUnitario = 12.5 WHERE cdCaixaTipo = 1"_s);
    s.Rota(4, u"ROTA NORTE"_s);
    s.Rota(5, u"ROTA SUL"_s);
    s.Cliente(15, u"FARMÁCIA CENTRAL"_s, 4);
    s.Cliente(16, u"DROGARIA MODELO"_s, 5);
    s.Cliente(17, u"BOTICA"_s, QVariant());
    s.Saida(100, 15, Quando(1, 10));
    s.Saida(101, 15, Quando(5, 23, 30));
    s.Saida(102, 16, Quando(10, 8));
    s.Saida(103, 16, Quando(2, 9));
    s.Saida(104, 17, Quando(8, 12));
    const int entregue = CodigoDe(StatusVolume::Entregue);
    const int transito = CodigoDe(StatusVolume::EmTransito);
    const int separado = CodigoDe(StatusVolume::Separado);
    for (const auto& [caixa, status] : std::initializer_list<std::pair<qint64, int>>{{1001, 1},
                                                                                     {1002, 1},
                                                                                     {1003, 2},
                                                                                     {1004, 3},
                                                                                     {1005, 5},
                                                                                     {1006, 4},
                                                                                     {1007, 4},
                                                                                     {1008, 2},
                                                                                     {1009, 3},
                                                                                     {1010, 5}})
        s.Caixa(caixa, 1, status);
    s.Executar(u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) "
               u"VALUES (1, 'QUEBRADA')"_s);
    s.Executar(u"UPDATE tbCaixa SET cdCaixaMotivoRetirada = 1 WHERE cdCaixaStatus = 4"_s);
    s.Volume(1, 100, 1, entregue, 1, 1002);
    s.Volume(2, 100, 2, entregue, 1, 1003);
    s.Volume(3, 101, 1, separado, 1, 1003);
    s.Volume(4, 101, 2, separado, 1, 1003);
    s.Volume(5, 102, 1, entregue, 1, 1004);
    s.Volume(6, 103, 1, entregue, 1, 1004);
    s.Volume(7, 104, 1, transito, 1, 1005);
    s.Volume(8, 100, 3, entregue, 1, 1007);
    s.Volume(9, 103, 2, entregue, 1, 1009);
    s.Volume(10, 102, 2, transito, 1, 1010);
    s.Historico(5, entregue, 0, Quando(12, 10));
    s.Historico(6, entregue, 0, Quando(11, 10));
    s.Historico(6, transito, 0, Quando(20, 10));
    s.Historico(9, entregue, 0, Quando(11, 11));
}

} // namespace wmstest
