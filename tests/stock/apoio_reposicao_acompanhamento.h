// The replenishment orders of the follow-up tests, on the stock tests' warehouse (sector 2
// MEDICAMENTOS with 010100001 and 010201001, products 100001 picking at 010100001 and 100002
// without a picking address, lots 1 and 2 of 100001 and 3 of 100002) plus sector 3
// PERFUMARIA with 020100001, the picking address of 100003 (lot 4), and 030100001, in no
// sector, the picking address of 100004. Dia is 10/03/2026.
//
//   order  status       stored at            products (requested/attended)      Diferenca
//   10     finished     Dia 00:00:00         100001 100/90                       -10
//   11     finished     Dia 14:35:20         100003 20/20                        0
//   12     finished     Dia - 1 09:00        100001 10/12, 100002 5/0,           -6
//                                            100003 4/1, 100004 8/8
//   13     in progress  Dia 10:00            100001 7/3
//   14     waiting      Dia 11:00            100003 6/0
//   15     cancelled    Dia 12:00            100001 9/0
//   16     finished     Dia 23:59:59         100003 5/5                          0
//   120    finished     Dia + 1 00:00:00     100004 2/1                          -1
//
// Lots recorded: order 12 lot 1 twice to 010100001 (from a pallet and from the waiting area)
// and lot 2 to 010201001; order 10 lot 1 to 020100001.
#pragma once

#include "stock/apoio_estoque.h"

#include <QDate>
#include <QString>

namespace wmstest {

class BancoReposicaoAcompanhamento : public BancoEstoque
{
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        P->Setor(3, QStringLiteral("PERFUMARIA"));
        B = P->Endereco(QStringLiteral("020100001"), 3);
        SemSetor = P->Endereco(QStringLiteral("030100001"), 0);
        P->Produto(100003, QStringLiteral("SHAMPOO 300ML"), B);
        P->Produto(100004, QStringLiteral("ALCOOL GEL 500ML"), SemSetor);
        P->Lote(4, 100003, QStringLiteral("S1"), Dia.addYears(-1), Dia.addYears(1));

        Ordem(10, 3, 1, Dia, QStringLiteral("00:00:00"));
        Item(10, 100001, 100, 90);
        Ordem(11, 3, 2, Dia, QStringLiteral("14:35:20"));
        Item(11, 100003, 20, 20);
        Ordem(12, 3, 1, Dia.addDays(-1), QStringLiteral("09:00:00"));
        Item(12, 100001, 10, 12);
        Item(12, 100002, 5, 0);
        Item(12, 100003, 4, 1);
        Item(12, 100004, 8, 8);
        Ordem(13, 2, 1, Dia, QStringLiteral("10:00:00"));
        Item(13, 100001, 7, 3);
        Ordem(14, 1, 2, Dia, QStringLiteral("11:00:00"));
        Item(14, 100003, 6, 0);
        Ordem(15, 4, 1, Dia, QStringLiteral("12:00:00"));
        Item(15, 100001, 9, 0);
        Ordem(16, 3, 1, Dia, QStringLiteral("23:59:59"));
        Item(16, 100003, 5, 5);
        Ordem(120, 3, 2, Dia.addDays(1), QStringLiteral("00:00:00"));
        Item(120, 100004, 2, 1);

        LoteRegistrado(1, 12, 1, 4, D, A, 7);
        LoteRegistrado(2, 12, 1, 1, 0, A, 3);
        LoteRegistrado(3, 12, 2, 4, D, D, 2);
        LoteRegistrado(4, 10, 1, 4, D, B, 90);
    }

    // An order of that status and type stored at the day and time of day given.
    void Ordem(int codigo, int status, int tipo, const QDate& dia, const QString& hora) const
    {
        P->Executar(
            QStringLiteral("INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo, "
                           "dtReposicao, TipoColeta, DtSaida) VALUES (:c, :s, :t, :d, 0, :ds)"),
            {codigo, status, tipo, QString(dia.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + hora),
             dia.toString(QStringLiteral("yyyy-MM-dd"))});
    }
    void Item(int ordem, qint64 produto, int solicitada, int atendida) const
    {
        P->Executar(QStringLiteral("INSERT INTO tbReposicaoProduto (cdReposicao, cdProduto, qtSolicitada, "
                                   "qtAtendida) VALUES (:r, :p, :s, :a)"),
                    {ordem, produto, solicitada, atendida});
    }
    // A lot moved for the order from a stock kind and address (0: none) to a destination.
    void LoteRegistrado(int codigo, int ordem, int lote, int tipoOrigem, int origem, int destino,
                        int quantidade) const
    {
        P->Executar(QStringLiteral("INSERT INTO tbReposicaoLote (cdReposicaoLote, cdReposicao, cdLote, "
                                   "cdEstoqueTipoOrigem, cdEnderecoOrigem, cdEnderecoDestino, cdUsuario, "
                                   "qtReposta) VALUES (:c, :r, :l, :t, :o, :d, 1, :q)"),
                    {codigo, ordem, lote, tipoOrigem, origem > 0 ? QVariant(origem) : QVariant(), destino,
                     quantidade});
    }

    const QDate Dia = QDate(2026, 3, 10);
    int B = 0;
    int SemSetor = 0;
};

} // namespace wmstest
