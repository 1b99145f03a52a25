// The history viewer against a real database: the functions it offers, the order of the
// audit rows and the refusal of codes that are not records.
#include "frame/data/uQuery.h"
#include "frame/uDmHistorico.h"
#include "frame/uFrmHistorico.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QComboBox>
#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Writes audit rows straight into the test database, then drives the history window as a user
// would: choose a function, type a record code, press search. The results are read back from the
// window's dataset and from the messages collected by the test host. The fixture builds the
// database first, then the data module and the window host, and each test adds its own rows.
class JanelaHistorico : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        FDmHistorico = std::make_unique<TdmHistorico>();
        FTela = std::make_unique<JanelaTeste>();
    }
    // Reverse order of SetUp: the window host goes while the data module still exists, and the
    // database base class closes last.
    void TearDown() override
    {
        FTela.reset();
        FDmHistorico.reset();
        BancoTeste::TearDown();
    }

    // An audit row of user 1 (Administrador).
    void Registrar(int funcao, qint64 registro, const QDateTime& quando, const QString& observacao)
    {
        TQuery q(Conexao(),
                 u"INSERT INTO tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, "
                 u"Estacao, Modulo, Versao) VALUES (1, :f, :r, :d, :o, 'ESTACAO01', 'Gestor', "
                 u"'3.0.29.11')"_s);
        // The values follow the order of the markers in the statement: function, record, time,
        // text. User, station, module and version are fixed in the SQL, so tests can only tell
        // rows apart by these four.
        q.SetParams({funcao, registro, quando, observacao});
        q.ExecSQL();
    }
    TfrmHistorico* Abrir() { return FTela->Abrir(new TfrmHistorico()); }
    void Escolher(QWidget* janela, const QString& funcao)
    {
        auto* escolha = Controle<QComboBox>(janela, u"cbxFuncao"_s);
        // findText gives -1 for a name that is not in the list, and that index clears the
        // selection, so the text must match an item exactly.
        escolha->setCurrentIndex(escolha->findText(funcao));
        Processar();
    }
    QStringList Mensagens() const
    {
        QStringList textos;
        for (const TMensagem& m : FTela->Respostas().Mensagens())
            textos << m.Texto;
        return textos;
    }
    // Reads one field from every row, in the dataset's own order, so the result also shows how the
    // rows are sorted. With exibido the text is what the model gives a grid to display, such as
    // "17/03/24 09:30:00"; without it, the stored value turned into a string.
    static QStringList Coluna(const TClientDataSet& cds, const QString& campo, bool exibido = false)
    {
        QStringList r;
        const int c = cds.FieldByName(campo).Index();
        for (int i = 0; i < cds.RecordCount(); ++i)
            r << (exibido ? cds.data(cds.index(i, c)).toString() : cds.Valor(i, c).toString());
        return r;
    }

    std::unique_ptr<TdmHistorico> FDmHistorico;
    std::unique_ptr<JanelaTeste> FTela;
};

} // namespace

TEST_F(JanelaHistorico, OffersTheFunctionsKeptInHistoryByNameAndSearchOnly)
{
    auto* janela = Abrir();
    EXPECT_EQ(janela->windowTitle(), u"Histórico"_s);
    // Compares the whole list, so any other enabled shortcut also fails the test.
    EXPECT_EQ(FTela->Habilitados(), TListaAtalhos{aPesquisar});
    auto* escolha = Controle<QComboBox>(janela, u"cbxFuncao"_s);
    QStringList nomes;
    for (int i = 0; i < escolha->count(); ++i)
        nomes << escolha->itemText(i);
    EXPECT_TRUE(nomes.contains(u"Cadastro de Usuários"_s));
    EXPECT_FALSE(nomes.contains(u"Configuração da Estação"_s)) << "Historico = 0";
    // Sorting a copy checks the order without listing the names here. This sort ignores case but
    // not accents: it compares character codes, so an accented letter comes after the plain ones.
    QStringList ordenados = nomes;
    ordenados.sort(Qt::CaseInsensitive);
    EXPECT_EQ(nomes, ordenados);
    EXPECT_EQ(escolha->currentIndex(), 0);
}

// One record's rows, newest first, with the six columns and the grid's date format; the
// rows of other records and other functions stay out.
TEST_F(JanelaHistorico, SearchListsOneRecordsRowsNewestFirst)
{
    const QDate dia(2024, 3, 15);
    // The three rows go in as 15, 17 and 16 March, so neither insertion order nor its reverse
    // gives the expected 17, 16, 15.
    Registrar(2, 10, QDateTime(dia, QTime(8, 0, 5)), u"Cadastro de Novo Usuário: Ana"_s);
    Registrar(2, 10, QDateTime(dia.addDays(2), QTime(9, 30, 0)), u"Alteração do Cadastro do Usuário: Ana"_s);
    Registrar(2, 10, QDateTime(dia.addDays(1), QTime(17, 45, 59)),
              u"Alteração do Cadastro do Usuário: Ana"_s);
    // This row and the next each differ from the searched pair (2, 10) in one key only, so a
    // search that ignored either the record or the function would return an extra row.
    Registrar(2, 11, QDateTime(dia, QTime(8, 0, 0)), u"Outro usuário"_s);
    Registrar(1, 10, QDateTime(dia, QTime(8, 0, 0)), u"Outro cadastro"_s);

    auto* janela = Abrir();
    Escolher(janela, u"Cadastro de Usuários"_s);
    Digitar(janela, u"edtCodigoRegistro"_s, u"10"_s);
    FTela->Pressionar(aPesquisar);

    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    const TClientDataSet& h = janela->Historico();
    EXPECT_EQ(Coluna(h, u"DataHora"_s, true),
              (QStringList{u"17/03/24 09:30:00"_s, u"16/03/24 17:45:59"_s, u"15/03/24 08:00:05"_s}));
    EXPECT_EQ(Coluna(h, u"nmUsuario"_s), QStringList(3, u"Administrador"_s));
    // The last row is the oldest, so its text must be that of the first insert. This ties the text
    // column to the date order.
    EXPECT_EQ(Coluna(h, u"Observacao"_s).last(), u"Cadastro de Novo Usuário: Ana"_s);
    QStringList titulos;
    for (int c = 0; c < h.columnCount(); ++c)
        titulos << h.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{u"Data e Hora"_s, u"Usuário"_s, u"Observação"_s, u"Estação"_s,
                                    u"Módulo"_s, u"Versão"_s}));

    // Changing the record code or the function empties the grid.
    Digitar(janela, u"edtCodigoRegistro"_s, u"11"_s);
    // Here the dataset is closed, which differs from the search without results further down,
    // where it is open with zero rows.
    EXPECT_FALSE(janela->Historico().Active());
    FTela->Pressionar(aPesquisar);
    // Record 11 has a single row under the chosen function.
    EXPECT_EQ(janela->Historico().RecordCount(), 1);
    Escolher(janela, u"Cadastro de Perfis de Usuário"_s);
    EXPECT_FALSE(janela->Historico().Active());

    // A record without audit rows: an empty grid and no message.
    Digitar(janela, u"edtCodigoRegistro"_s, u"0"_s);
    FTela->Pressionar(aPesquisar);
    EXPECT_TRUE(janela->Historico().Active());
    EXPECT_EQ(janela->Historico().RecordCount(), 0);
    // Messages are not cleared during this test, so this covers all its searches. It also shows
    // that code 0 is accepted as a number, unlike -1 in the next test.
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(JanelaHistorico, CodesThatAreNoRecordAreRefusedWithAnEmptyGrid)
{
    Registrar(2, 10, QDateTime(QDate(2024, 3, 15), QTime(8, 0)), u"Cadastro de Novo Usuário: Ana"_s);
    auto* janela = Abrir();
    Escolher(janela, u"Cadastro de Usuários"_s);
    // In turn: a negative number, letters, nothing typed, digits followed by a letter, and a
    // number above the signed 64-bit maximum of 9223372036854775807.
    for (const QString& codigo : {u"-1"_s, u"abc"_s, QString(), u"10x"_s, u"9999999999999999999"_s}) {
        SCOPED_TRACE(codigo.toStdString());
        // The check below expects exactly one message, so those of the previous round must go
        // first. Clearing before the good search means that search must stay silent too.
        FTela->Respostas().Limpar();
        // A search that found rows first: the refusal must not leave them on screen.
        Digitar(janela, u"edtCodigoRegistro"_s, u"10"_s);
        FTela->Pressionar(aPesquisar);
        // An assertion that stops the test, because without a row on screen the later check for
        // zero rows would prove nothing.
        ASSERT_EQ(janela->Historico().RecordCount(), 1);
        Digitar(janela, u"edtCodigoRegistro"_s, codigo);
        FTela->Pressionar(aPesquisar);
        EXPECT_EQ(Mensagens(), QStringList{u"[TfrmHistorico] Código inválido!"_s});
        EXPECT_EQ(janela->Historico().RecordCount(), 0);
        EXPECT_EQ(Texto(janela, u"edtCodigoRegistro"_s), codigo) << "the typed code stays";
    }
}
