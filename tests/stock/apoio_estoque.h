// The warehouse of the stock-area tests: one sector, two real addresses and the waiting-area
// address "99999999" (a seeded row), two products, three lots and the segregation reasons 1000 and 1001, on a
// database with every registered data module.
#pragma once

#include "frame/core/uException.h"
#include "masterdata/apoio_produto.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>

namespace wmstest {

class BancoEstoque : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        P = std::make_unique<Produtos>(Conexao());
        P->Setor(2, QStringLiteral("MEDICAMENTOS"));
        A = P->Endereco(QStringLiteral("010100001"), 2);
        D = P->Endereco(QStringLiteral("010201001"), 2);
        W = P->CodigoDe(QStringLiteral("99999999"));
        P->Produto(100001, QStringLiteral("DIPIRONA 500MG"), A);
        P->Produto(100002, QStringLiteral("PARACETAMOL 750MG"), 0);
        const QDate hoje = QDate::currentDate();
        // Lot 1 expired, lot 2 expiring within 30 days, lot 3 in two years.
        P->Lote(1, 100001, QStringLiteral("A124"), hoje.addYears(-2), hoje.addDays(-10));
        P->Lote(2, 100001, QStringLiteral("120"), hoje.addYears(-1), hoje.addDays(20));
        P->Lote(3, 100002, QStringLiteral("B999"), hoje.addYears(-1), hoje.addYears(2));
        P->Executar(QStringLiteral("INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) "
                                   "VALUES (1000, 'SISTEMA'), (1001, 'USUARIO')"));
    }
    void TearDown() override
    {
        P.reset();
        BancoComModulos::TearDown();
    }

    // A reservation row of a kind (address 0: none).
    void Reserva(int tipo, int endereco, int lote, int quantidade) const
    {
        P->Executar(
            QStringLiteral("INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
                           "cdReservaMotivo, cdRegistro) VALUES (:t, :e, :l, :q, 2, 0)"),
            {tipo, endereco > 0 ? QVariant(endereco) : QVariant(), lote, quantidade});
    }
    // The quantity of an area row found by the condition; NULL when there is none.
    QVariant Quantidade(const QString& tabela, const QString& condicao) const
    {
        return P->Valor(QStringLiteral("SELECT qtLote FROM ") + tabela + QStringLiteral(" WHERE ") +
                        condicao);
    }
    // The packet's rows as texts of the given fields joined by "|", in its order.
    static QStringList Linhas(const TDataPacket& p, const QStringList& campos)
    {
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList valores;
            for (const QString& c : campos)
                valores << p.AsString(i, c);
            linhas << valores.join(u'|');
        }
        return linhas;
    }

    std::unique_ptr<Produtos> P;
    int A = 0;
    int D = 0;
    int W = 0;
};

} // namespace wmstest
