// The receipts of the check follow-up tests, on the receipt tests' warehouse (products
// 100001 DIPIRONA, 100002 PARACETAMOL, 100003 AMOXICILINA; suppliers 1 ALFA DISTRIBUIDORA and
// 2 BETA FARMA) plus supplier 3 GAMA LOGISTICA:
//   ALFA (some receipts open):  30 open      100001 10 of 10 checked, 100002 2 of 5
//                               31 finished today, 100003 7 (5 accepted; finished counts 7)
//                               35 open      100001 2 of 3, 100003 0 of 0
//   BETA (nothing checked):     33 open      100002 0 of 3
//   GAMA (every receipt done):  34 finished today, 100001 5 of 5
// Totals: 33 units, 26 checked.
#pragma once

#include "stock/apoio_entrada.h"

#include <QDateTime>

namespace wmstest {

class BancoAcompanhamentoEntrada : public BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        P->Executar(QStringLiteral("INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) "
                                   "VALUES (3, 'GAMA LOGISTICA', 0)"));
        const QDateTime agora = QDateTime::currentDateTime();
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0, 1));
        Entrada(30, DataDa30, QStringLiteral("000030"), 1);
        Linha(30, 100001, 10, 4, 3, 3);
        Linha(30, 100002, 5, 2);
        Entrada(31, agora.addDays(-2), QStringLiteral("000031"), 1, 2, hoje);
        Linha(31, 100003, 7, 5);
        Entrada(35, agora.addDays(-1), QStringLiteral("000035"), 1);
        Linha(35, 100001, 3, 2);
        Linha(35, 100003, 0);
        Entrada(33, agora.addDays(-1), QStringLiteral("000033"), 2);
        Linha(33, 100002, 3);
        Entrada(34, agora.addDays(-4), QStringLiteral("000034"), 3, 2, hoje);
        Linha(34, 100001, 5, 5);
    }

    // Removes every receipt: the follow-up lists come back empty.
    void ApagarEntradas() const
    {
        P->Executar(QStringLiteral("DELETE FROM tbEntradaProduto"));
        P->Executar(QStringLiteral("DELETE FROM tbEntrada"));
    }

    const QDateTime DataDa30 = QDateTime(QDate::currentDate().addDays(-3), QTime(10, 0));
};

} // namespace wmstest
