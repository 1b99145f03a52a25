// Statements kept prepared by their session: the same statement runs again without being
// prepared again, a statement nested in its own loop gets one of its own, and a session lost
// and opened again or a changed schema prepares everything anew, with the same results;
// every statement beats before it is sent, for whoever waits for the work.
#include "frame/core/uException.h"
#include "frame/core/uPulso.h"
#include "frame/data/uComandosPreparados.h"
#include "frame/data/uQuery.h"

#include "support/uBancoTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

class ComandosPreparadosTeste : public BancoTeste
{
protected:
    QString Sessao() { return Conexao().Banco().connectionName(); }
    // Statements the server itself holds prepared for this session (PostgreSQL); -1 on SQLite.
    int NoServidor()
    {
        if (Conexao().Backend() != TBackend::PostgreSQL)
            return -1;
        return TQuery(Conexao(), u"SELECT COUNT(*) FROM pg_prepared_statements"_s).Valor().toInt();
    }
    void Criar()
    {
        TQuery(Conexao(), u"CREATE TABLE tbTesteKept (cd INTEGER PRIMARY KEY, nm VARCHAR(20))"_s).ExecSQL();
        for (int i = 1; i <= 3; ++i)
            TQuery(Conexao(), u"INSERT INTO tbTesteKept (cd, nm) VALUES (:c, :n)"_s)
                .Executar({i, u"N%1"_s.arg(i)});
    }
    QString Nome(int cd)
    {
        return TQuery(Conexao(), u"SELECT nm FROM tbTesteKept WHERE cd = :c"_s).Valor({cd}).toString();
    }
};

TEST_F(ComandosPreparadosTeste, TheSameStatementIsPreparedOnceAndGivesEachRunItsOwnValues)
{
    Criar();
    const int antes = ComandosPreparados::Guardados(Sessao());
    const int noServidor = NoServidor();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Nome(i), u"N%1"_s.arg(i));
    EXPECT_EQ(Nome(4), QString());
    // One statement kept for the four runs (and one on the server on PostgreSQL).
    EXPECT_EQ(ComandosPreparados::Guardados(Sessao()) - antes, 1);
    if (noServidor >= 0) {
        EXPECT_EQ(NoServidor() - noServidor, 1);
    }
}

TEST_F(ComandosPreparadosTeste, ANestedRunOfTheSameStatementGetsOneOfItsOwn)
{
    Criar();
    const QString sql = u"SELECT cd, nm FROM tbTesteKept WHERE cd >= :c ORDER BY cd"_s;
    EXPECT_EQ(TQuery(Conexao(), sql).Listar({1}).RecordCount(), 3);
    // The kept statement is lent to the open query; the one inside prepares its own.
    TQuery fora(Conexao(), sql);
    fora.SetParams({2});
    fora.Open();
    EXPECT_EQ(TQuery(Conexao(), sql).Listar({3}).RecordCount(), 1);
    if (Conexao().Backend() == TBackend::SQLite) {
        // SQLite reads both at once: the open query still stands on its rows.
        QStringList lidos;
        for (; !fora.Eof(); fora.Next()) {
            TQuery dentro(Conexao(), sql);
            lidos.append(fora.Field(1).toString() + u':' +
                         QString::number(dentro.Listar({fora.Field(0).toInt()}).RecordCount()));
        }
        EXPECT_EQ(lidos, (QStringList{u"N2:2"_s, u"N3:1"_s}));
    }
    fora.Close();
    EXPECT_EQ(TQuery(Conexao(), sql).Listar({1}).RecordCount(), 3);
    EXPECT_EQ(TQuery(Conexao(), sql).Listar({4}).RecordCount(), 0);
}

TEST_F(ComandosPreparadosTeste, ALostSessionIsOpenedAgainAndItsStatementsPreparedAnew)
{
    Criar();
    EXPECT_EQ(Nome(2), u"N2"_s);
    const QString perdida = Sessao();
    EXPECT_GE(ComandosPreparados::Guardados(perdida), 1);
    // The connection goes away under the program: the next statement opens a new session.
    Conexao().Banco().close();
    EXPECT_EQ(Nome(2), u"N2"_s);
    EXPECT_NE(Sessao(), perdida);
    EXPECT_EQ(ComandosPreparados::Guardados(perdida), 0);
    EXPECT_EQ(Nome(3), u"N3"_s);
}

TEST_F(ComandosPreparadosTeste, AChangedSchemaPreparesTheStatementsAnew)
{
    Criar();
    const QString sql = u"SELECT * FROM tbTesteKept WHERE cd = :c"_s;
    EXPECT_EQ(TQuery(Conexao(), sql).Listar({1}).FieldCount(), 2);
    TQuery(Conexao(), u"ALTER TABLE tbTesteKept ADD COLUMN qt INTEGER"_s).ExecSQL();
    TQuery(Conexao(), u"UPDATE tbTesteKept SET qt = cd * 10 WHERE cd = :c"_s).Executar({1});
    const TDataPacket p = TQuery(Conexao(), sql).Listar({1});
    ASSERT_EQ(p.FieldCount(), 3);
    EXPECT_EQ(p.Value(0, u"qt"_s).toInt(), 10);
}

TEST_F(ComandosPreparadosTeste, AFailedRunIsNotKept)
{
    Criar();
    TQuery insere(Conexao(), u"INSERT INTO tbTesteKept (cd, nm) VALUES (:c, :n)"_s);
    EXPECT_THROW(insere.Executar({1, u"REPETIDO"_s}), Exception);
    insere.Close();
    EXPECT_EQ(insere.Executar({9, u"NOVO"_s}), 1);
    EXPECT_EQ(Nome(9), u"NOVO"_s);
    EXPECT_EQ(Nome(1), u"N1"_s);
}

} // namespace

TEST_F(ComandosPreparadosTeste, EveryStatementBeatsBeforeItIsSentAndOnlyTheInnermostListenerHears)
{
    Criar();
    int externas = 0, internas = 0;
    TPulso externo([&] { ++externas; });
    EXPECT_EQ(Nome(1), u"N1"_s);
    {
        TPulso interno([&] { ++internas; });
        EXPECT_EQ(Nome(2), u"N2"_s);
        EXPECT_EQ(TQuery(Conexao(), u"SELECT COUNT(*) FROM tbTesteKept"_s).Valor().toInt(), 3);
    }
    EXPECT_EQ(externas, 1);
    EXPECT_EQ(internas, 2);

    // A listener that runs statements itself does not hear its own beats.
    int ouvidas = 0;
    TPulso leitor([&] {
        ++ouvidas;
        EXPECT_EQ(Nome(3), u"N3"_s);
    });
    EXPECT_EQ(Nome(1), u"N1"_s);
    EXPECT_EQ(ouvidas, 1);
}
