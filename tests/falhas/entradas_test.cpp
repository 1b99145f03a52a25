// Texts that the database would cut, store whole or refuse with a raw driver error are
// refused by the query layer first, with the same Portuguese message on both backends: a
// NUL character in any text parameter, and a text longer than the column it is written to.
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uQuery.h"
#include "frame/uDataModules.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "frame/uTUsuarioPerfil.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Every statement goes through TQuery on the fixture's connection, so a refusal by the query layer
// reaches the tests as an exception.
class TextoRecusado : public BancoTeste
{
protected:
    QVariant Valor(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        return q.Valor(valores);
    }
    void Executar(const QString& sql, const QVariantList& valores)
    {
        TQuery q(Conexao(), sql);
        q.SetParams(valores);
        q.ExecSQL();
    }
    // Counted before and after a refused write; the NUL test also relies on this table starting
    // empty.
    int Linhas() { return Valor(u"SELECT COUNT(*) FROM tbLogWMSEntrada"_s).toInt(); }
};

// "😀" is one character for the databases and two UTF-16 units for QString.
QString Texto(int caracteres, const QString& unidade = u"a"_s)
{
    // The length is in database characters, not QString units: Texto(255, "😀") has a size() of 510
    // and must still fit a column of 255.
    return unidade.repeated(caracteres);
}

// Values are bound in marker order, descricao and then nome_aplicativo. The fixed usuario_id of 1
// is what the update case below selects its rows by.
const QString Insercao =
    u"INSERT INTO tbLogWMSEntrada (descricao, nome_aplicativo, usuario_id) VALUES (:d, :a, 1)"_s;
} // namespace

TEST_F(TextoRecusado, ColumnSizesComeFromTheCatalogue)
{
    EXPECT_EQ(Conexao().TamanhoDaColuna(u"tbUsuarioPerfil"_s, u"nmPerfil"_s), 255);
    // The lookup ignores letter case, as the statements may spell a name either way.
    EXPECT_EQ(Conexao().TamanhoDaColuna(u"TBUSUARIOPERFIL"_s, u"NMPERFIL"_s), 255);
    EXPECT_EQ(Conexao().TamanhoDaColuna(u"tbLogWMSEntrada"_s, u"descricao"_s), 4000);
    // No size: an integer column, an unknown column, an unknown table.
    EXPECT_EQ(Conexao().TamanhoDaColuna(u"tbUsuarioPerfil"_s, u"cdPerfil"_s), 0);
    // An unknown name answers 0 just as a column without a size does, so this value alone cannot
    // tell the two apart.
    EXPECT_EQ(Conexao().TamanhoDaColuna(u"tbUsuarioPerfil"_s, u"naoExiste"_s), 0);
    EXPECT_EQ(Conexao().TamanhoDaColuna(u"tbNaoExiste"_s, u"x"_s), 0);
}

TEST_F(TextoRecusado, TextLongerThanItsColumnIsRefusedAlikeOnBothBackends)
{
    struct TCaso
    {
        const char* Nome;
        QString Sql;
        QVariantList Valores;
        QString Mensagem; // empty: accepted
    };
    // The cases share one table and run in order. The two inserts at the limit leave two rows with
    // usuario_id 1, which the "update one over" case would change if it were let through. The last
    // update matches no row (99), so it only shows that a 300-character value inside SUBSTR is
    // accepted, and it leaves the stored texts alone for the final count.
    const TCaso casos[] = {
        {"insert at the limit", Insercao, {u"x"_s, Texto(255)}, {}},
        {"insert at the limit, characters outside the BMP", Insercao, {u"x"_s, Texto(255, u"😀"_s)}, {}},
        {"insert one over",
         Insercao,
         {u"x"_s, Texto(256)},
         u"O texto informado para o campo nome_aplicativo tem 256 caracteres; o máximo é 255."_s},
        {"insert one over, characters outside the BMP",
         Insercao,
         {u"x"_s, Texto(256, u"😀"_s)},
         u"O texto informado para o campo nome_aplicativo tem 256 caracteres; o máximo é 255."_s},
        {"update one over",
         u"UPDATE tbLogWMSEntrada SET nome_aplicativo = :a, usuario_id = 2 WHERE usuario_id = :u"_s,
         {Texto(300), 1},
         u"O texto informado para o campo nome_aplicativo tem 300 caracteres; o máximo é 255."_s},
        {"expression cuts the text itself",
         u"UPDATE tbLogWMSEntrada SET nome_aplicativo = SUBSTR(:a, 1, 255) WHERE usuario_id = :u"_s,
         {Texto(300), 99},
         {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const int antes = Linhas();
        // An update that slipped through would leave the row count as it was; the greatest text
        // shows it, since both rows would then hold 300 letters.
        const QString antesTexto = Valor(u"SELECT MAX(nome_aplicativo) FROM tbLogWMSEntrada"_s).toString();
        // One comparison serves both outcomes: an accepted statement must give an empty message, a
        // refused one the exact text.
        EXPECT_EQ(Erro([&] { Executar(c.Sql, c.Valores); }), c.Mensagem);
        if (!c.Mensagem.isEmpty()) {
            EXPECT_EQ(Linhas(), antes);
            EXPECT_EQ(Valor(u"SELECT MAX(nome_aplicativo) FROM tbLogWMSEntrada"_s).toString(), antesTexto);
        }
    }
    // What was accepted was stored whole.
    EXPECT_EQ(
        Valor(u"SELECT COUNT(*) FROM tbLogWMSEntrada WHERE nome_aplicativo = :a"_s, {Texto(255, u"😀"_s)})
            .toInt(),
        1);
}

TEST_F(TextoRecusado, NulInAnyTextParameterIsRefusedBeforeTheDriver)
{
    // Seven characters with the NUL in the middle, far below the 4000 of descricao, so only the
    // NUL can cause the refusal.
    const QString comNulo = u"abc"_s + QChar(u'\0') + u"def"_s;
    const QString mensagem =
        u"O texto informado para o campo descricao contém um caractere nulo (código 0), que não pode "
        u"ser gravado. Remova-o e tente novamente."_s;
    EXPECT_EQ(Erro([&] { Executar(Insercao, {comNulo, u"app"_s}); }), mensagem);
    EXPECT_EQ(Linhas(), 0);
    // Outside a write (a search text) the same refusal, without a column.
    EXPECT_EQ(
        Erro([&] { Valor(u"SELECT COUNT(*) FROM tbUsuario WHERE nmUsuario = :n"_s, {comNulo}); }),
        u"O texto informado contém um caractere nulo (código 0), que não pode ser gravado. Remova-o e tente "
        u"novamente."_s);
    // The connection is unharmed: the next statement runs.
    Executar(Insercao, {u"ok"_s, u"app"_s});
    // Exactly one row: the refused insert left nothing behind, and the one after it was stored.
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(TextoRecusado, ProfileSaveRefusesTheNameAndKeepsNothing)
{
    // The folder is changed before the data modules are created and put back only after they are
    // destroyed.
    const QString pasta = PastaDoPrograma();
    DefinirPastaDoPrograma(Pasta());
    ASSERT_TRUE(CriarDataModules());
    const int perfis = Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfil"_s).toInt();
    // The audit rows are counted too, so a save that failed on the profile but kept its history
    // row would be noticed.
    const int historico = Valor(u"SELECT COUNT(*) FROM tbHistorico"_s).toInt();
    // The second text is a fragment to look for, because the refusal of the NUL comes from a
    // search and names no column.
    const std::pair<QString, QString> casos[] = {
        {Texto(256), u"O texto informado para o campo nmPerfil tem 256 caracteres; o máximo é 255."_s},
        // The name is refused by the first statement that carries it (the search for the same name).
        {u"Nome"_s + QChar(u'\0'), u"caractere nulo"_s}};
    for (const auto& [nome, mensagem] : casos) {
        TUsuarioPerfil p(0, nome);
        p.setModulos(TUsuarioPerfil::ListarModulos(2));
        p.setFuncoes(TUsuarioPerfil::ListarFuncoes(2));
        THistorico h;
        h.setCodigoUsuario(1);
        h.setCodigoFuncao(CodigoDe(Funcao::CadastroPerfisUsuario));
        const QString m = Erro([&] { p.Salvar(h); });
        EXPECT_TRUE(m.startsWith(u"O texto informado"_s) && m.contains(mensagem)) << m.toStdString();
        // The object must still be a new one (code 0) after the refusal.
        EXPECT_EQ(p.Codigo(), 0);
    }
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfil"_s).toInt(), perfis);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbHistorico"_s).toInt(), historico);
    DestruirDataModules();
    DefinirPastaDoPrograma(pasta);
}

// Which column each marker's value goes to (no database).
TEST(ColunasDosMarcadores, MarkersStandingAloneAsAColumnValue)
{
    struct TCaso
    {
        QString Sql;
        QStringList Esperado; // "table.column" per marker, "" where none
    };
    // A marker has a target only when it is the whole value of a column. In the third case :c sits
    // in a subquery and :b inside SUBSTR, so only :a gets one. A second VALUES row starts again at
    // the first column, and text in quotes, comments or a "::" cast adds no marker. Statements
    // whose columns cannot be paired, such as the one with the unclosed list, give no target
    // instead of an error.
    const TCaso casos[] = {
        {u"INSERT INTO t (a, b, c) VALUES (:x, :y, :z)"_s, {u"t.a"_s, u"t.b"_s, u"t.c"_s}},
        {u"insert into esq.\"T\" (\"A\", [B]) values (:x, 'lit'':y')"_s, {u"T.A"_s}},
        {u"INSERT INTO t (k, a, b) VALUES ((SELECT COALESCE(MAX(k), 0) + 1 FROM t WHERE c = :c), :a, "
         u"SUBSTR(:b, 1, 5)) RETURNING k"_s,
         {u""_s, u"t.a"_s, u""_s}},
        {u"INSERT INTO t (a, b) VALUES (:a1, :b1), (:a2, :b2)"_s, {u"t.a"_s, u"t.b"_s, u"t.a"_s, u"t.b"_s}},
        {u"UPDATE t SET a = :a, b = b + :n, c = :c WHERE d = :d"_s, {u"t.a"_s, u""_s, u"t.c"_s, u""_s}},
        {u"update t x set x.a = :a -- :comentario\nwhere b = :b"_s, {u"t.a"_s, u""_s}},
        {u"UPDATE t SET a = :a::text RETURNING b"_s, {u""_s}},
        {u"SELECT a FROM t WHERE b = :b"_s, {u""_s}},
        {u"INSERT INTO t SELECT :a"_s, {u""_s}},
        {u"INSERT INTO t (a, b VALUES (:a"_s, {u""_s}},
        {u"UPDATE t SET (a, b) = (:a, :b)"_s, {u""_s, u""_s}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Sql.toStdString());
        QStringList nomes;
        // Only the marker names are wanted here; the translated statement is dropped.
        TQuery::TraduzirMarcadores(c.Sql, &nomes);
        const QList<TQuery::TColunaAlvo> alvos = TQuery::ColunasDosMarcadores(c.Sql);
        // Both functions must find the same markers, since a target is matched to its parameter by
        // position.
        ASSERT_EQ(alvos.size(), nomes.size());
        QStringList lidos;
        for (const TQuery::TColunaAlvo& a : alvos)
            lidos << (a.Tabela.isEmpty() ? QString() : a.Tabela + u'.' + a.Coluna);
        // A null QString equals an empty one, so markers without a target compare equal to the ""
        // in the table.
        EXPECT_EQ(lidos, c.Esperado);
    }
}
