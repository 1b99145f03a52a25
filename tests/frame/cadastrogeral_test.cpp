#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmPrincipal.h"
#include "support/uBancoTeste.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class CadastroGeral : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        FDm = std::make_unique<TDmCadastroGeral>();
        for (const auto& [codigo, nome] :
             {std::pair{901, u"Perfil B"_s}, std::pair{902, u"Perfil A"_s}, std::pair{903, u"Outro"_s}}) {
            TQuery q(Conexao(), u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (:c, :n)"_s);
            q.SetParams({codigo, nome});
            q.ExecSQL();
        }
    }
    void TearDown() override
    {
        FDm.reset();
        BancoTeste::TearDown();
    }

    TDmCadastroGeral& Dm() { return *FDm; }

private:
    std::unique_ptr<TDmCadastroGeral> FDm;
};

// Walks the memory table with its cursor, as the callers do.
QList<int> Codigos(std::unique_ptr<TClientDataSet> tabela)
{
    QList<int> codigos;
    for (tabela->First(); !tabela->Eof(); tabela->Next())
        codigos << tabela->Fields(0).AsInteger();
    return codigos;
}

const QStringList Busca{u"SELECT cdPerfil, nmPerfil"_s, u"FROM tbUsuarioPerfil"_s,
                        u"WHERE nmPerfil LIKE :pnmPerfil"_s, u"ORDER BY nmPerfil"_s};
} // namespace

TEST(CadastroGeralSemPrincipal, CreatingItBeforeTheMainModuleRaises)
{
    ASSERT_EQ(dmPrincipal, nullptr);
    EXPECT_THROW(TDmCadastroGeral(), Exception);
    EXPECT_EQ(DmCadastroGeral, nullptr);
}

TEST_F(CadastroGeral, IsTheGlobalInstanceWhileItLives)
{
    EXPECT_EQ(DmCadastroGeral, &Dm());
}

TEST_F(CadastroGeral, OpenSearchCopiesAllRowsAndFieldsAndClosesTheQuery)
{
    std::unique_ptr<TClientDataSet> tabela = Dm().OpenSearch(Busca, {u"Perfil%"_s});
    ASSERT_TRUE(tabela->Active());
    ASSERT_EQ(tabela->FieldCount(), 2);
    EXPECT_EQ(tabela->FieldDef(0).Name, u"cdPerfil"_s);
    EXPECT_EQ(tabela->FieldDef(1).Name, u"nmPerfil"_s);
    EXPECT_EQ(tabela->FieldByName(u"nmPerfil"_s).AsString(), u"Perfil A"_s);
    EXPECT_EQ(Codigos(std::move(tabela)), (QList<int>{902, 901}));

    // The next search replaces the statement and its parameters.
    EXPECT_EQ(
        Codigos(Dm().OpenSearch({u"SELECT cdPerfil FROM tbUsuarioPerfil WHERE cdPerfil = :c"_s}, {903})),
        QList<int>{903});
    // A search without rows still gives its fields.
    const std::unique_ptr<TClientDataSet> vazio = Dm().OpenSearch(Busca, {u"nada%"_s});
    EXPECT_EQ(vazio->RecordCount(), 0);
    EXPECT_EQ(vazio->FieldCount(), 2);
}

// A user-typed filter travels as a value, never as statement text.
TEST_F(CadastroGeral, OpenSearchBindsFilterValues)
{
    EXPECT_TRUE(Dm().OpenSearch(Busca, {u"x' OR '1'='1"_s})->IsEmpty());
}

TEST_F(CadastroGeral, AFailedSearchRaisesAndTheNextOneWorks)
{
    EXPECT_THROW(Dm().OpenSearch({u"SELECT nada FROM tabelaQueNaoExiste"_s}), Exception);
    EXPECT_EQ(Codigos(Dm().OpenSearch(Busca, {u"Perfil B"_s})), QList<int>{901});
}

// A search hands out every row, and the same statement run again takes its new values.
TEST_F(CadastroGeral, SearchGivesAllRowsAndTakesTheValuesOfEachUse)
{
    const QString sql = Busca.join(u'\n');
    EXPECT_EQ(Dm().Pesquisar(sql, {u"%"_s}).RecordCount(),
              6); // the three seeded profiles and the three of the test
    EXPECT_EQ(Dm().Pesquisar(sql, {u"Perfil B"_s}).RecordCount(), 1);
    // A use that forgets a value is refused instead of running with the last one.
    EXPECT_THROW(Dm().Pesquisar(sql), Exception);
}

// Writes through the scratch queries belong to the caller's transaction.
TEST_F(CadastroGeral, ScratchQueriesRunInsideTheCallersTransaction)
{
    EXPECT_TRUE(Dm().Conexao().LogarComandos());
    EXPECT_FALSE(Dm().ConexaoPesquisa().LogarComandos());
    {
        TTransacao t(Conexao());
        Dm().Salvar(u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (:pcdPerfil, :pnmPerfil)"_s,
                    {950, u"Novo"_s});
        EXPECT_EQ(
            Dm().Vinculos(u"SELECT COUNT(*) FROM tbUsuario WHERE cdPerfil = :pcdPerfil"_s, {950}).toInt(), 0);
        EXPECT_EQ(Dm().Excluir(u"DELETE FROM tbUsuarioPerfil WHERE cdPerfil = :pcdPerfil"_s, {901}), 1);

        // The search on the second connection name sees the uncommitted rows.
        EXPECT_EQ(Codigos(Dm().OpenSearch(
                      {u"SELECT cdPerfil FROM tbUsuarioPerfil WHERE cdPerfil IN (901, 950)"_s})),
                  QList<int>{950});
        t.Rollback();
    }
    const TDataPacket linhas = Dm().Pegar(
        u"SELECT cdPerfil FROM tbUsuarioPerfil WHERE cdPerfil IN (:a, :b) ORDER BY cdPerfil"_s, {901, 950});
    ASSERT_EQ(linhas.RecordCount(), 1);
    EXPECT_EQ(linhas.AsInteger(0, u"cdPerfil"_s), 901);
}
