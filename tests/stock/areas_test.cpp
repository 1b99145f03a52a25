// The signed-quantity saves of the five stock areas on both backends, with the older tables
// the database keeps in step (Estoque, EstoqueSegregado), their run inside the caller's
// transaction, the moves into and out of segregation and the older write-offs.
#include "apoio_estoque.h"
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "stock/uTEstoqueCrossDocking.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueExpedicao.h"
#include "stock/uTEstoqueProducao.h"
#include "stock/uTEstoqueSegregado.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class EstoqueAreas : public BancoEstoque
{
protected:
    // The older stock row of address A, product 100001 and lot "A124"; NULL when none.
    QVariant EstoqueAntigo(const QString& endereco = u"010100001"_s, const QString& lote = u"A124"_s) const
    {
        return P->Valor(u"SELECT Quantidade FROM Estoque WHERE LOCALIZACAO = :l AND COD_PROD = 100001 "
                        u"AND Lote = :n"_s,
                        {endereco, lote});
    }
    QVariant SegregadoAntigo(int motivoAntigo, const QString& lote = u"A124"_s) const
    {
        return P->Valor(u"SELECT Quantidade FROM EstoqueSegregado WHERE CodProduto = 100001 AND Lote = :n "
                        u"AND CodMotivo = :m"_s,
                        {lote, motivoAntigo});
    }
};

// One area as the table of signed changes sees it: its save of lot 1 and the quantity of that
// row afterwards (NULL when gone).
struct Area
{
    const char* Nome;
    std::function<void(int)> Salvar;
    QString Tabela;
    QString Condicao;
    // What a negative change to a missing row leaves: a row with that quantity, or a refusal.
    bool NegativoInsere;
};

TEST_F(EstoqueAreas, SignedChangesFollowEachAreasRule)
{
    const int a = A;
    const QList<Area> areas = {
        {"endereço", [a](int q) { TEstoqueProducao::Salvar(a, 1, q); }, u"tbEstoqueProducao"_s,
         u"cdEndereco = "_s + QString::number(a) + u" AND cdLote = 1"_s, true},
        {"espera", [](int q) { TEstoqueEspera::Salvar(1, q); }, u"tbEstoqueEspera"_s, u"cdLote = 1"_s, false},
        {"cross docking", [](int q) { TEstoqueCrossDocking::Salvar(1, q); }, u"tbEstoqueCrossDocking"_s,
         u"cdLote = 1"_s, true},
        {"segregado", [](int q) { TEstoqueSegregado::Salvar(1, 1001, q); }, u"tbEstoqueSegregado"_s,
         u"cdLote = 1 AND cdSegregadoMotivo = 1001"_s, true},
        {"expedição", [](int q) { TEstoqueExpedicao::Salvar(1, q); }, u"tbEstoqueExpedicao"_s,
         u"cdLote = 1"_s, false},
    };
    // (change, quantity after; nullopt = no row)
    const QList<std::pair<int, std::optional<int>>> passos = {
        {5, 5}, {3, 8}, {-8, std::nullopt}, {4, 4}, {-4, std::nullopt}, {0, std::nullopt}};
    for (const Area& area : areas) {
        SCOPED_TRACE(area.Nome);
        for (const auto& [mudanca, depois] : passos) {
            area.Salvar(mudanca);
            const QVariant q = Quantidade(area.Tabela, area.Condicao);
            if (depois)
                EXPECT_EQ(q.toInt(), *depois) << mudanca;
            else
                EXPECT_TRUE(q.isNull()) << mudanca;
        }
        // A negative change to a missing row.
        if (area.NegativoInsere) {
            area.Salvar(-2);
            EXPECT_EQ(Quantidade(area.Tabela, area.Condicao).toInt(), -2);
            area.Salvar(2);
        } else {
            const QString antes = FotografiaDoBanco(Conexao());
            EXPECT_THROW(area.Salvar(-2), Exception);
            EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
        }
        EXPECT_TRUE(Quantidade(area.Tabela, area.Condicao).isNull());
        EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM "_s + area.Tabela + u" WHERE qtLote = 0"_s).toInt(), 0);
    }
}

// The entry time is the server's time of the row's creation: later changes keep it, a row made
// again after reaching 0 gets a new one.
TEST_F(EstoqueAreas, EntryTimeIsSetWhenTheRowIsCreated)
{
    const struct
    {
        const char* Nome;
        std::function<void(int)> Salvar;
        QString Tabela;
    } casos[] = {
        {"endereço", [this](int q) { TEstoqueProducao::Salvar(A, 1, q); }, u"tbEstoqueProducao"_s},
        {"espera", [](int q) { TEstoqueEspera::Salvar(1, q); }, u"tbEstoqueEspera"_s},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-5);
        caso.Salvar(5);
        const QDateTime criado =
            P->Valor(u"SELECT dtEntrada FROM "_s + caso.Tabela + u" WHERE cdLote = 1"_s).toDateTime();
        EXPECT_GE(criado, antes);
        P->Executar(u"UPDATE "_s + caso.Tabela +
                    u" SET dtEntrada = '2020-01-02 03:04:05' WHERE cdLote = 1"_s);
        caso.Salvar(3);
        EXPECT_EQ(P->Valor(u"SELECT dtEntrada FROM "_s + caso.Tabela + u" WHERE cdLote = 1"_s).toDateTime(),
                  QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        caso.Salvar(-8);
        caso.Salvar(1);
        EXPECT_GE(P->Valor(u"SELECT dtEntrada FROM "_s + caso.Tabela + u" WHERE cdLote = 1"_s).toDateTime(),
                  antes);
    }
}

// The older stock table follows every address save: quantity, deletion at 0, negative rows.
TEST_F(EstoqueAreas, TheOlderStockTableFollowsTheAddressStock)
{
    TEstoqueProducao::Salvar(A, 1, 5);
    EXPECT_EQ(EstoqueAntigo().toInt(), 5);
    EXPECT_EQ(P->Valor(u"SELECT DTVENCTO FROM Estoque WHERE Lote = 'A124'"_s).toDate(),
              QDate::currentDate().addDays(-10));
    TEstoqueProducao::Salvar(A, 1, 2);
    EXPECT_EQ(EstoqueAntigo().toInt(), 7);
    TEstoqueProducao::Salvar(A, 1, -7);
    EXPECT_TRUE(EstoqueAntigo().isNull());
    TEstoqueProducao::Salvar(D, 1, -3);
    EXPECT_EQ(EstoqueAntigo(u"010201001"_s).toInt(), -3);
    EXPECT_EQ(P->Contar(u"Estoque"_s), 1);
}

// The older segregated table: reasons above 1000 stored as code + 20000, 1000 as it is; rows
// leave at 0; a save of one reason also clears a zero row of the lot under another reason.
TEST_F(EstoqueAreas, TheOlderSegregatedTableFollowsWithTheReasonRule)
{
    TEstoqueSegregado::Salvar(1, 1001, 6);
    TEstoqueSegregado::Salvar(1, 1000, 4);
    EXPECT_EQ(SegregadoAntigo(21001).toInt(), 6);
    EXPECT_EQ(SegregadoAntigo(1000).toInt(), 4);
    EXPECT_TRUE(SegregadoAntigo(1001).isNull());
    TEstoqueSegregado::Salvar(1, 1001, -6);
    EXPECT_TRUE(SegregadoAntigo(21001).isNull());
    EXPECT_TRUE(Quantidade(u"tbEstoqueSegregado"_s, u"cdLote = 1 AND cdSegregadoMotivo = 1001"_s).isNull());

    // A zero row of reason 1 left by another writer goes with the next save of the lot.
    P->Executar(u"INSERT INTO tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) VALUES (1, 1, 0)"_s);
    TEstoqueSegregado::Salvar(1, 1000, 1);
    EXPECT_TRUE(Quantidade(u"tbEstoqueSegregado"_s, u"cdLote = 1 AND cdSegregadoMotivo = 1"_s).isNull());
    EXPECT_EQ(SegregadoAntigo(1000).toInt(), 5);
}

// The saves run inside the caller's transaction: a rollback takes every one back, and a save
// that refuses leaves the caller's transaction to roll back with nothing kept.
TEST_F(EstoqueAreas, SavesBelongToTheCallersTransaction)
{
    TEstoqueEspera::Salvar(3, 10);
    const QString antes = FotografiaDoBanco(Conexao());
    {
        TTransacao transacao(Conexao());
        TEstoqueEspera::Salvar(3, -10);
        TEstoqueProducao::Salvar(A, 3, 10);
        TEstoqueSegregado::Salvar(3, 1, 1);
        TEstoqueCrossDocking::Salvar(3, 1);
        TEstoqueExpedicao::Salvar(3, 1);
        transacao.Rollback();
    }
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);

    // A movement from expedition without a row there: the other side is not kept.
    EXPECT_THROW(
        {
            TTransacao transacao(Conexao());
            TEstoqueProducao::Salvar(D, 3, 4);
            TEstoqueExpedicao::Salvar(3, -4);
            transacao.Commit();
        },
        Exception);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

// Each save alone, cut at any statement, keeps nothing.
TEST_F(EstoqueAreas, EachSaveAloneIsAllOrNothing)
{
    TEstoqueProducao::Salvar(A, 1, 5);
    TEstoqueSegregado::Salvar(2, 1001, 3);
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"endereço", [this] { TEstoqueProducao::Salvar(A, 1, -5); }},
        {"espera", [] { TEstoqueEspera::Salvar(2, 4); }},
        {"cross docking", [] { TEstoqueCrossDocking::Salvar(2, -1); }},
        {"segregado", [] { TEstoqueSegregado::Salvar(2, 1001, -3); }},
        {"expedição", [] { TEstoqueExpedicao::Salvar(2, 4); }},
    };
    for (const auto& [nome, salvar] : saves) {
        SCOPED_TRACE(nome);
        EXPECT_GE(ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro, salvar), 2);
    }
}

// Into segregation from an address and back, with the older movement rows; from the waiting
// area under "99999999".
TEST_F(EstoqueAreas, MovesIntoAndOutOfSegregation)
{
    TEstoqueProducao::Salvar(D, 1, 10);
    TEstoqueSegregado::SalvarMovimentacao(0, D, 1001, 1, 4, u"JOAO"_s);
    const QString enderecoD = u"cdEndereco = "_s + QString::number(D) + u" AND cdLote = 1"_s;
    EXPECT_EQ(Quantidade(u"tbEstoqueProducao"_s, enderecoD).toInt(), 6);
    EXPECT_EQ(Quantidade(u"tbEstoqueSegregado"_s, u"cdLote = 1 AND cdSegregadoMotivo = 1001"_s).toInt(), 4);
    EXPECT_EQ(SegregadoAntigo(21001).toInt(), 4);
    EXPECT_EQ(EstoqueAntigo(u"010201001"_s).toInt(), 6);

    TEstoqueSegregado::SalvarMovimentacao(1, D, 1001, 1, 4, u"MARIA"_s);
    EXPECT_EQ(Quantidade(u"tbEstoqueProducao"_s, enderecoD).toInt(), 10);
    EXPECT_EQ(P->Contar(u"tbEstoqueSegregado"_s), 0);
    EXPECT_TRUE(SegregadoAntigo(21001).isNull());

    EXPECT_EQ(P->Linhas(u"SELECT CodProduto, Lote, QtdMovimentacao, EnderecoOrigem, EnderecoDestino, Usuario "
                        u"FROM MovimentacaoEstoque ORDER BY Usuario"_s),
              (QStringList{u"100001|A124|4|010201001|88888888|JOAO"_s,
                           u"100001|A124|4|88888888|010201001|MARIA"_s}));
    EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM MovimentacaoEstoque WHERE DtVencimento IS NULL"_s).toInt(), 0);

    // The waiting area: its whole lot into segregation removes its row.
    TEstoqueEspera::Salvar(3, 5);
    TEstoqueSegregado::SalvarMovimentacao(0, W, 1, 3, 5, u"JOAO"_s);
    EXPECT_TRUE(Quantidade(u"tbEstoqueEspera"_s, u"cdLote = 3"_s).isNull());
    EXPECT_EQ(Quantidade(u"tbEstoqueSegregado"_s, u"cdLote = 3 AND cdSegregadoMotivo = 1"_s).toInt(), 5);
    EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM tbEstoqueProducao WHERE cdEndereco = :w"_s, {W}).toInt(), 0);
    TEstoqueSegregado::SalvarMovimentacao(1, W, 1, 3, 2, u"JOAO"_s);
    EXPECT_EQ(Quantidade(u"tbEstoqueEspera"_s, u"cdLote = 3"_s).toInt(), 2);
    EXPECT_EQ(P->Valor(u"SELECT EnderecoDestino FROM MovimentacaoEstoque WHERE Lote = 'B999' "
                       u"AND EnderecoOrigem = '88888888'"_s)
                  .toString(),
              u"99999999"_s);
}

// A move whose source has no row, or with an unknown direction, lot or address, keeps nothing;
// a move cut at any statement keeps nothing.
TEST_F(EstoqueAreas, MovesThatFailKeepNothing)
{
    TEstoqueProducao::Salvar(D, 1, 10);
    const QString antes = FotografiaDoBanco(Conexao());
    const std::function<void()> recusas[] = {
        [this] { TEstoqueSegregado::SalvarMovimentacao(0, A, 1001, 1, 4, u"JOAO"_s); },
        [this] { TEstoqueSegregado::SalvarMovimentacao(1, D, 1001, 1, 4, u"JOAO"_s); },
        [this] { TEstoqueSegregado::SalvarMovimentacao(0, W, 1, 1, 4, u"JOAO"_s); },
        [this] { TEstoqueSegregado::SalvarMovimentacao(2, D, 1, 1, 4, u"JOAO"_s); },
        [this] { TEstoqueSegregado::SalvarMovimentacao(0, D, 1, 99, 4, u"JOAO"_s); },
        [] { TEstoqueSegregado::SalvarMovimentacao(0, 9999, 1, 1, 4, u"JOAO"_s); },
        // A reason that does not exist fails in the database after the source was taken off.
        [this] { TEstoqueSegregado::SalvarMovimentacao(0, D, 777, 1, 4, u"JOAO"_s); },
    };
    for (const auto& recusa : recusas) {
        EXPECT_THROW(recusa(), Exception);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    }
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao})
        EXPECT_GE(
            ProvarTudoOuNada(Conexao(), tipo,
                             [this] { TEstoqueSegregado::SalvarMovimentacao(0, D, 1001, 1, 4, u"JOAO"_s); }),
            5);
}

// The older write-off: one row per lot of the name, the stored reason rule, the older row
// decreased and deleted at 0; read back by document with the reason mapped back.
TEST_F(EstoqueAreas, WriteOffsOfTheOlderSegregatedTables)
{
    TEstoqueSegregado::Salvar(1, 1001, 10);
    TEstoqueSegregado::Salvar(1, 1000, 2);
    EXPECT_TRUE(TEstoqueSegregado::PostBaixa(1001, 100001, u"A124"_s, 4, u"NF123"_s, u"JOAO"_s));
    EXPECT_EQ(SegregadoAntigo(21001).toInt(), 6);
    EXPECT_TRUE(TEstoqueSegregado::PostBaixa(1000, 100001, u"A124"_s, 2, u"NF123"_s, u"JOAO"_s));
    EXPECT_TRUE(SegregadoAntigo(1000).isNull());
    // The newer table is not touched.
    EXPECT_EQ(Quantidade(u"tbEstoqueSegregado"_s, u"cdLote = 1 AND cdSegregadoMotivo = 1001"_s).toInt(), 10);

    const TDataPacket baixas = TEstoqueSegregado::GetBaixa(u"NF123"_s);
    // Both rows may carry the same time: compared in text order.
    QStringList linhas = Linhas(baixas, {u"CodMotivo"_s, u"nmSegregadoMotivo"_s, u"CodProduto"_s,
                                         u"nmProduto"_s, u"Lote"_s, u"Quantidade"_s, u"Usuario"_s});
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (QStringList{u"1000|SISTEMA|100001|DIPIRONA 500MG|A124|2|JOAO"_s,
                                   u"21001|USUARIO|100001|DIPIRONA 500MG|A124|4|JOAO"_s}));
    EXPECT_EQ(baixas.AsDate(0, u"DtVencimento"_s), QDate::currentDate().addDays(-10));
    EXPECT_EQ(TEstoqueSegregado::GetBaixa(u"NF999"_s).RecordCount(), 0);

    // A 64-bit product code; a document longer than 20 characters is kept to its first 20.
    P->Produto(3000000000LL, u"CODIGO LONGO"_s, 0);
    P->Lote(4, 3000000000LL, u"X1"_s, QDate(2025, 1, 1), QDate(2030, 1, 1));
    TEstoqueSegregado::Salvar(4, 1, 3);
    EXPECT_TRUE(
        TEstoqueSegregado::PostBaixa(1, 3000000000LL, u"X1"_s, 3, u"123456789012345678901234"_s, u"ANA"_s));
    EXPECT_EQ(P->Contar(u"EstoqueSegregado"_s), 1);
    EXPECT_EQ(TEstoqueSegregado::GetBaixa(u"12345678901234567890XX"_s).RecordCount(), 1);

    // All or nothing; the error raised as "Erro: " + the database's message.
    EXPECT_GE(ProvarTudoOuNada(
                  Conexao(), TFalhaInjetada::TTipo::Erro,
                  [] { TEstoqueSegregado::PostBaixa(1001, 100001, u"A124"_s, 1, u"NF1"_s, u"JOAO"_s); }),
              3);
    TFalhaInjetada::Armar(1);
    try {
        TEstoqueSegregado::PostBaixa(1001, 100001, u"A124"_s, 1, u"NF1"_s, u"JOAO"_s);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Erro: "_s)) << e.Message().toStdString();
    }
    TFalhaInjetada::Desarmar();
}
} // namespace
