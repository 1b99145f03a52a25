// The upgrade of the separation stations' tables on a database written before it: repeated
// station numbers or names refuse it, changing nothing; then the last separation keeps its rows
// under the key of station and order, with the station's cascade.
#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "support/uBancoTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
constexpr int Revisao = 25;

QString mensagemDeAtualizar(TConexao& c)
{
    try {
        TEsquema::Atualizar(c);
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

qlonglong contar(TConexao& c, const QString& sql)
{
    return TQuery(c, sql).Valor().toLongLong();
}
} // namespace

TEST(EsquemaEstacoes, UpgradeKeepsTheLastSeparationUnderTheNewKeyOnceRepeatedStationsAreRenamed)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"schema"_s);
    QDir(dir.path()).mkdir(u"demo"_s);
    for (const QString& nome : QDir(u":/db/schema"_s).entryList({u"*.sql"_s}, QDir::Files, QDir::Name)) {
        if (nome.left(4).toInt() < Revisao) {
            ASSERT_TRUE(QFile::copy(u":/db/schema/"_s + nome, dir.path() + u"/schema/"_s + nome));
        }
    }
    TEsquema::DefinirPastas(dir.path() + u"/schema"_s, dir.path() + u"/demo"_s);
    BancoVazio banco;
    TConexao c = banco.Abrir();
    TEsquema::Atualizar(c);
    TEsquema::DefinirPastas({}, {});
    ASSERT_LT(TEsquema::VersaoDoBanco(c), Revisao);
    for (const QString& sql :
         {u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (1, '01', 'ESTACAO A'), "
          u"(2, '02', 'estacao a '), (3, ' 01', 'ESTACAO C')"_s,
          u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (1, 500), (2, 600)"_s})
        TQuery(c, sql).ExecSQL();

    // Numbers first: the number repeated (blanks ignored) is named.
    QString recusa = mensagemDeAtualizar(c);
    EXPECT_TRUE(recusa.contains(u"mesmo número"_s)) << recusa.toStdString();
    EXPECT_TRUE(recusa.endsWith(u"Nada foi alterado."_s)) << recusa.toStdString();
    EXPECT_LT(TEsquema::VersaoDoBanco(c), Revisao);
    TQuery(c, u"UPDATE tbEstacao SET nrEstacao = '03' WHERE cdEstacao = 3"_s).ExecSQL();
    // Then names, letter case ignored.
    recusa = mensagemDeAtualizar(c);
    EXPECT_TRUE(recusa.contains(u"ESTACAO A"_s) || recusa.contains(u"estacao a"_s)) << recusa.toStdString();
    EXPECT_LT(TEsquema::VersaoDoBanco(c), Revisao);
    TQuery(c, u"UPDATE tbEstacao SET nmEstacao = 'ESTACAO B' WHERE cdEstacao = 2"_s).ExecSQL();

    EXPECT_EQ(mensagemDeAtualizar(c), QString());
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), TEsquema::UltimaRevisao());
    EXPECT_EQ(
        contar(c, u"SELECT COUNT(*) FROM tbEstacaoUltimaSeparacao WHERE cdEstacao = 1 AND cdSaida = 500"_s),
        1);
    EXPECT_EQ(contar(c, u"SELECT COUNT(*) FROM tbEstacaoUltimaSeparacao"_s), 2);
    // A second order of the station now fits; the same pair twice does not.
    TQuery(c, u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (1, 501)"_s).ExecSQL();
    EXPECT_THROW(
        TQuery(c, u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (1, 500)"_s).ExecSQL(),
        Exception);
    // The station's key still guards the rows and its delete still takes them along.
    EXPECT_THROW(
        TQuery(c, u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (9, 1)"_s).ExecSQL(),
        Exception);
    TQuery(c, u"DELETE FROM tbEstacao WHERE cdEstacao = 1"_s).ExecSQL();
    EXPECT_EQ(contar(c, u"SELECT COUNT(*) FROM tbEstacaoUltimaSeparacao"_s), 1);
    EXPECT_THROW(
        TQuery(c, u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (4, '03 ', 'OUTRA')"_s)
            .ExecSQL(),
        Exception);
}
