/*
 * Checks the system parameters against a test database, the input rules of their edit fields
 * without one, and the list of print statuses. A typical test loads a packet with
 * AtualizarParametros, edits it in memory with DefinirValor and hands it to SalvarParametros,
 * which writes the rows whose value differs from the old value kept beside it. The result is then
 * read back with plain SQL, together with the audit notes and the shelf lives that follow a
 * changed default. The data modules have to exist while the parameter and status calls run, so the
 * fixtures or the test itself create them first.
 */
#include "apoio_parametro.h"
#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmImpressaoStatus.h"
#include "frame/uDmParametro.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTHistorico.h"
#include "frame/uTImpressaoStatus.h"
#include "frame/uTParametro.h"
#include "support/uBancoTeste.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Function code that Historico() puts into the audit record of each save.
constexpr int FuncaoParametros = CodigoDe(Funcao::ParametrosSistema);

struct TLinhaValidade
{
    int Codigo;
    // A QVariant so that "no shelf life" (NULL) stays distinct from a shelf life of 0; the cascade
    // treats the two differently.
    QVariant Valor;
};

// Keeps the parameter and history modules alive for the length of each test and supplies SQL
// helpers that look at the tables without going through TParametro.
class Parametro : public BancoTeste
{
protected:
    void SetUp() override
    {
        // The base must be set up before the modules are created; TearDown goes the opposite way,
        // so the modules are gone before the base takes its part down.
        BancoTeste::SetUp();
        FDmParametro = std::make_unique<TdmParametro>();
        FDmHistorico = std::make_unique<TdmHistorico>();
    }
    void TearDown() override
    {
        FDmHistorico.reset();
        FDmParametro.reset();
        BancoTeste::TearDown();
    }

    // Values are given in the order in which the placeholders appear in the statement, so {Antigo,
    // nome} fills :v and then :n.
    void Executar(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        q.SetParams(valores);
        q.ExecSQL();
    }
    // First column of the first row. No row and a NULL column both answer true to isNull(), so a
    // caller that must tell them apart needs another query.
    QVariant Escalar(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        q.SetParams(valores);
        q.Open();
        return q.Eof() ? QVariant() : q.Field(0);
    }
    // One supplier and one product per line, holding that shelf life (entry and exit).
    void InserirValidades(std::initializer_list<TLinhaValidade> linhas)
    {
        // Manufacturer 1 goes in first because the products inserted below refer to it.
        Executar(u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'FAB')"_s);
        for (const TLinhaValidade& l : linhas) {
            // The line's code serves as both the supplier and the product number, so after
            // ordering by code the lists of either table match the input order.
            Executar(
                u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) VALUES (:c, 'F', :v)"_s,
                {l.Codigo, l.Valor});
            Executar(u"INSERT INTO tbProduto (cdProduto, nmProduto, cdFabricante, ValidadeMinimaEntrada, "
                     u"ValidadeMinimaSaida) VALUES (:c, 'P', 1, :e, :s)"_s,
                     {l.Codigo, l.Valor, l.Valor});
        }
    }
    // The first column of the query's rows as integers (NULL kept).
    QVariantList ColunaInteira(const QString& sql)
    {
        // The order of the result comes from the query, so callers add an ORDER BY. Converting to
        // int lets the lists compare equal to int literals whatever numeric type the column
        // arrives in.
        TQuery q(Conexao(), sql);
        q.Open();
        QVariantList valores;
        for (; !q.Eof(); q.Next())
            valores << (q.Field(0).isNull() ? QVariant() : QVariant(q.Field(0).toInt()));
        return valores;
    }

    // Shows the value as stored, so the mail password appears scrambled here, while a packet holds
    // it in clear.
    QString ValorNoBanco(const QString& nome) { return ValorDoParametroNoBanco(Conexao(), nome); }
    QStringList NotasDoHistorico() { return NotasDoHistoricoDosParametros(Conexao()); }
    // A filled-in audit header that each test passes to SalvarParametros as its own object, since
    // the save changes it.
    static THistorico Historico()
    {
        THistorico h;
        h.setCodigoUsuario(1);
        h.setCodigoFuncao(FuncaoParametros);
        h.setCodigoRegistro(77); // the save puts 0 there
        h.setEstacao(u"ESTACAO01"_s);
        h.setModulo(u"Gestor"_s);
        h.setVersao(u"3.0.29.11"_s);
        return h;
    }
    // Counts occurrences of the text in the whole log file, so a line containing it twice counts
    // as two. A log that cannot be opened counts as 0.
    static int LinhasDoLogCom(const QString& texto)
    {
        QFile f(TLoggerSingleton::ObterInstancia().LogFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return static_cast<int>(QString::fromUtf8(f.readAll()).count(texto));
    }

private:
    // Reset by hand in TearDown: left to the destructor, the modules would outlive the base's
    // TearDown.
    std::unique_ptr<TdmParametro> FDmParametro;
    std::unique_ptr<TdmHistorico> FDmHistorico;
};

// Every name the parameters window and the rest of the program read, with the kind its
// value must have: a missing row or a check-box value that is not an integer stops the window.
enum class TTipo
{
    Inteiro,
    Texto
};
// Names are plain UTF-16 literals because the table is constexpr and QString cannot be a
// compile-time constant there; the tests convert them with fromUtf16.
struct TEsperado
{
    const char16_t* Nome;
    TTipo Tipo;
};
// Must match the seeded rows one for one: the test below compares the counts too, so a newly
// seeded parameter needs an entry here. Accents and spaces are part of the names.
constexpr TEsperado ParametrosEsperados[] = {
    {u"entPermitirAlterarTipo", TTipo::Inteiro},
    {u"entValidadeMinimaPadrao", TTipo::Inteiro},
    {u"entIndicadoresEficienciaMeta", TTipo::Inteiro},
    {u"entIndicadoresEficienciaAceitavel", TTipo::Inteiro},
    {u"AnoVencProdCtrlEntr", TTipo::Inteiro},
    {u"EntForcarRegChegadaCarga", TTipo::Inteiro},
    {u"EntGerarRegCargaAutomatico", TTipo::Inteiro},
    {u"SNGPC_Confronta_Quantidade_Lote_Venda", TTipo::Inteiro},
    {u"saiExibirDadosCliente", TTipo::Inteiro},
    {u"saiHabilitarConferenciaCaixaFechadaDesktop", TTipo::Inteiro},
    {u"saiEficienciaMinima", TTipo::Inteiro},
    {u"saiIndicadoresProdutividadeMeta", TTipo::Inteiro},
    {u"saiIndicadoresProdutividadeAceitavel", TTipo::Inteiro},
    {u"saiIndicadorSeparacaoMeta", TTipo::Inteiro},
    {u"saiIndicadorSeparacaoAceitavel", TTipo::Inteiro},
    {u"saiExibirEstoquePendenciaConferencia", TTipo::Inteiro},
    {u"saiBuscarAreaEspera", TTipo::Inteiro},
    {u"saiTipoSeparacao", TTipo::Texto},
    {u"saiImprimirQuebraLote", TTipo::Inteiro},
    {u"saiTipoIdentificacaoVolume", TTipo::Texto},
    {u"saiOrdemSeparacao", TTipo::Texto},
    {u"saiValidadeMinimaPadrao", TTipo::Inteiro},
    {u"separacaocoletor", TTipo::Inteiro},
    {u"SeparacaoConferencia", TTipo::Inteiro},
    {u"saiRegistrarSeparacao", TTipo::Inteiro},
    {u"Ativar Conferência Automática", TTipo::Inteiro},
    {u"Forçar Beepagem de Produto Individual", TTipo::Inteiro},
    {u"SKU mínimo para Beep Individual", TTipo::Inteiro},
    {u"saiDesconsiderarReposicao", TTipo::Inteiro},
    {u"expHabilitarConferenciaManual", TTipo::Inteiro},
    {u"expTipoConferencia", TTipo::Inteiro},
    {u"expHabilitarRegistroEntregaManual", TTipo::Inteiro},
    {u"expPermitirDigitacaoColetor", TTipo::Inteiro},
    {u"crsConferirSeparacao", TTipo::Inteiro},
    {u"ExMotivoDivergência", TTipo::Inteiro},
    {u"ArmazenagemVisualizarEstoque", TTipo::Inteiro},
    {u"ReposicaoColetor", TTipo::Inteiro},
    {u"EtqInibeCdProduto", TTipo::Inteiro},
    {u"IdentCD", TTipo::Texto},
    {u"endMascaraPicking", TTipo::Texto},
    {u"endMascaraPallet", TTipo::Texto},
    {u"intSMTPSenha", TTipo::Texto},
};
} // namespace

TEST_F(Parametro, EveryParameterTheProgramReadsIsSeededWithAValueOfItsKind)
{
    const TDataPacket p = TParametro::AtualizarParametros();
    // Equal counts, together with each name being found below, rule out seeded parameters that the
    // table does not list.
    EXPECT_EQ(p.RecordCount(), static_cast<int>(std::size(ParametrosEsperados)));
    for (const TEsperado& e : ParametrosEsperados) {
        const QString nome = QString::fromUtf16(e.Nome);
        SCOPED_TRACE(nome.toStdString());
        QString valor;
        // This read goes by name to the database, whereas the integer check below uses the packet
        // loaded once above; the two ways in are both exercised. Texto entries only have to exist,
        // with whatever value.
        ASSERT_NO_THROW(valor = TParametro::PegarParametro(nome));
        if (e.Tipo == TTipo::Inteiro) {
            EXPECT_NO_THROW(TParametro::ValorInteiro(p, nome));
        }
    }
    EXPECT_EQ(TParametro::PegarParametro(u"saiTipoSeparacao"_s), u"Picking"_s);
    EXPECT_EQ(TParametro::PegarParametro(u"saiTipoIdentificacaoVolume"_s), u"Etiqueta"_s);
    EXPECT_EQ(TParametro::PegarParametro(u"saiOrdemSeparacao"_s), u"Pedido"_s);
    EXPECT_EQ(TParametro::PegarParametro(u"SNGPC_Confronta_Quantidade_Lote_Venda"_s), u"0"_s);
}

TEST_F(Parametro, PegarParametroReadsByNameIgnoringCaseAndNullIsEmpty)
{
    // The seeded name has capitals in all three words; the comparison must ignore case and still
    // match the accented letters.
    EXPECT_EQ(TParametro::PegarParametro(u"ativar conferência automática"_s), u"0"_s);
    Executar(u"UPDATE tbParametro SET vlParametro = NULL WHERE nmParametro = 'IdentCD'"_s);
    EXPECT_EQ(TParametro::PegarParametro(u"IdentCD"_s), QString());
    // Nothing is cached: a change made by another program is seen at the next call.
    Executar(u"UPDATE tbParametro SET vlParametro = 'CD-SUL' WHERE nmParametro = 'IdentCD'"_s);
    EXPECT_EQ(TParametro::PegarParametro(u"IdentCD"_s), u"CD-SUL"_s);
}

TEST_F(Parametro, MissingParameterLogsOneErrorLineAndRaisesWithoutClassPrefix)
{
    // The log check below expects exactly one hit in the whole file, so the name has to be one
    // that other entries do not use; the backend's name keeps runs on different databases apart.
    const QString nome = u"naoExiste%1"_s.arg(QString::fromLatin1(NomeDoBackend()));
    const QString mensagem = u"Parâmetro \""_s + nome + u"\" não encontrado!"_s;
    try {
        TParametro::PegarParametro(nome);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), mensagem);
    }
    // The log entry carries the class prefix, the exception does not. That differs from an
    // object's ordinary LogException, whose prefix shows up in the message as well.
    EXPECT_EQ(LinhasDoLogCom(u"[ERROR] [TParametro] "_s + mensagem), 1);
    // Text typed as a name is a value, never SQL.
    EXPECT_THROW(TParametro::PegarParametro(u"x' OR '1'='1"_s), Exception);
}

TEST_F(Parametro, PacketHoldsOldValuesAndTheMailPasswordInClear)
{
    // The column holds scrambled text, so the test stores it that way and expects the clear text
    // from the packet.
    Executar(u"UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = 'intSMTPSenha'"_s,
             {Criptografar(u"segredo"_s)});
    const TDataPacket p = TParametro::AtualizarParametros();
    ASSERT_EQ(p.FieldCount(), 4);
    EXPECT_EQ(p.Field(0).Name, u"cdParametro"_s);
    EXPECT_EQ(p.Field(1).Name, u"nmParametro"_s);
    EXPECT_EQ(p.Field(2).Name, u"vlParametro"_s);
    EXPECT_EQ(p.Field(3).Name, u"vlAntigo"_s);
    for (int i = 0; i < p.RecordCount(); ++i) {
        // Holds for the password as well: both columns must be in clear, otherwise the untouched
        // row would look changed at the next save.
        EXPECT_EQ(p.Value(i, 2).toString(), p.Value(i, 3).toString());
        if (i > 0) {
            // Strictly ascending codes, so no code appears twice.
            EXPECT_LT(p.Value(i - 1, 0).toInt(), p.Value(i, 0).toInt());
        }
    }
    EXPECT_EQ(TParametro::ValorDoParametro(p, u"intSMTPSenha"_s), u"segredo"_s);
    // Digit texts stay texts in the packet.
    EXPECT_EQ(p.Field(2).DataType, ftString);
}

TEST_F(Parametro, SaveWritesChangedRowsWithOneAuditRowEach)
{
    TDataPacket p = TParametro::AtualizarParametros();
    // Changes the packet alone; the database sees nothing until SalvarParametros.
    TParametro::DefinirValor(p, u"saiTipoSeparacao"_s, u"Pallet"_s);
    TParametro::DefinirValor(p, u"Ativar Conferência Automática"_s, u"1"_s);
    // Set back to its own value: not a change.
    TParametro::DefinirValor(p, u"saiOrdemSeparacao"_s, u"Pedido"_s);
    THistorico h = Historico();
    TParametro::SalvarParametros(p, h);

    EXPECT_EQ(ValorNoBanco(u"saiTipoSeparacao"_s), u"Pallet"_s);
    EXPECT_EQ(ValorNoBanco(u"Ativar Conferência Automática"_s), u"1"_s);
    // Exactly two notes: the parameter set back to "Pedido" equals its old value and leaves no
    // trace.
    EXPECT_EQ(NotasDoHistorico(),
              (QStringList{u"Alterado o valor do parâmetro \"saiTipoSeparacao\""_s,
                           u"Alterado o valor do parâmetro \"Ativar Conferência Automática\""_s}));
    // Historico() starts with 77, so a 0 here shows that the save itself set it.
    EXPECT_EQ(h.CodigoRegistro(), 0);
}

TEST_F(Parametro, SaveWithoutChangesWritesNothing)
{
    const TDataPacket p = TParametro::AtualizarParametros();
    THistorico h = Historico();
    TParametro::SalvarParametros(p, h);
    EXPECT_TRUE(NotasDoHistorico().isEmpty());
    // Row 5 stands as a sample: a freshly loaded copy must equal the one loaded before the save,
    // old value included.
    EXPECT_EQ(TParametro::AtualizarParametros().Row(5), p.Row(5));
}

TEST_F(Parametro, SaveFollowsCodeOrderWhateverThePacketOrder)
{
    TDataPacket p = TParametro::AtualizarParametros();
    // Moves the row with the highest code to the front, so packet order and code order no longer
    // agree. The two edits below are also made against code order, yet the notes must follow the
    // codes.
    const QVariantList ultima = p.Row(p.RecordCount() - 1);
    p.RemoveRow(p.RecordCount() - 1);
    p.InsertRow(0, ultima);
    TParametro::DefinirValor(p, u"intSMTPSenha"_s, u"nova"_s);
    TParametro::DefinirValor(p, u"entPermitirAlterarTipo"_s, u"1"_s);
    THistorico h = Historico();
    TParametro::SalvarParametros(p, h);
    EXPECT_EQ(NotasDoHistorico(), (QStringList{u"Alterado o valor do parâmetro \"entPermitirAlterarTipo\""_s,
                                               u"Alterado o valor do parâmetro \"intSMTPSenha\""_s}));
    // The password is stored scrambled and read back in clear.
    EXPECT_EQ(ValorNoBanco(u"intSMTPSenha"_s), Criptografar(u"nova"_s));
    EXPECT_EQ(TParametro::ValorDoParametro(TParametro::AtualizarParametros(), u"intSMTPSenha"_s), u"nova"_s);
}

// Suppliers and products that held the old default (6) or none take the new one (12);
// those with their own value keep it. Entry touches suppliers and the products' entry
// shelf life, exit only the products' exit shelf life.
TEST_F(Parametro, ShelfLifeCascadeChangesOnlyRowsHoldingTheOldDefaultOrNone)
{
    Executar(u"UPDATE tbParametro SET vlParametro = '6' WHERE nmParametro IN ('entValidadeMinimaPadrao', "
             u"'saiValidadeMinimaPadrao')"_s);
    // One row for each case: holds the old default 6, holds none, holds its own 9, holds 0.
    // Changing 6 to 12 gives 12, 12, 9, 0, so 0 counts as a value of its own and not as missing.
    InserirValidades({{1, 6}, {2, QVariant()}, {3, 9}, {4, 0}});
    auto coluna = [&](const QString& sql) { return ColunaInteira(sql); };
    const QString fornecedores = u"SELECT ValidadeMinima FROM tbFornecedor ORDER BY cdFornecedor"_s;
    const QString entrada = u"SELECT ValidadeMinimaEntrada FROM tbProduto ORDER BY cdProduto"_s;
    const QString saida = u"SELECT ValidadeMinimaSaida FROM tbProduto ORDER BY cdProduto"_s;
    const QVariantList antes = {6, QVariant(), 9, 0};
    const QVariantList depois = {12, 12, 9, 0};

    TDataPacket p = TParametro::AtualizarParametros();
    TParametro::DefinirValor(p, u"entValidadeMinimaPadrao"_s, u"12"_s);
    THistorico h = Historico();
    TParametro::SalvarParametros(p, h);
    EXPECT_EQ(coluna(fornecedores), depois);
    EXPECT_EQ(coluna(entrada), depois);
    // Products carry entry and exit values in separate columns; the entry default must leave the
    // exit column as inserted.
    EXPECT_EQ(coluna(saida), antes);

    // A fresh packet is needed: the earlier one still has 6 as the old entry value, so saving it
    // again would treat the entry default as changed once more.
    p = TParametro::AtualizarParametros();
    TParametro::DefinirValor(p, u"saiValidadeMinimaPadrao"_s, u"12"_s);
    TParametro::SalvarParametros(p, h);
    EXPECT_EQ(coluna(saida), depois);
    EXPECT_EQ(coluna(fornecedores), depois);
    EXPECT_EQ(ValorNoBanco(u"saiValidadeMinimaPadrao"_s), u"12"_s);
}

// An old default that is empty (or NULL) is no number: only the rows without a shelf life take
// the new default. On PostgreSQL the old value is then bound as a NULL, which must neither
// fail nor match the rows that hold a value.
TEST_F(Parametro, ShelfLifeCascadeFromAnEmptyOldDefaultFillsOnlyRowsWithout)
{
    // With no old number to match, only the NULL row may change: NULL, 6, 0 becomes 12, 6, 0. The
    // 0 guards against an empty text being read as zero.
    InserirValidades({{1, QVariant()}, {2, 6}, {3, 0}});
    auto coluna = [&](const QString& sql) { return ColunaInteira(sql); };
    // Each case names the parameter, the old value to store and the columns its cascade must fill.
    // The entry default reaches two tables, the exit default one.
    struct TCaso
    {
        const char16_t* Parametro;
        QVariant Antigo; // stored before the change: NULL or an empty text
        QStringList Colunas;
    } const casos[] = {
        {u"entValidadeMinimaPadrao",
         QVariant(),
         {u"SELECT ValidadeMinima FROM tbFornecedor ORDER BY cdFornecedor"_s,
          u"SELECT ValidadeMinimaEntrada FROM tbProduto ORDER BY cdProduto"_s}},
        {u"saiValidadeMinimaPadrao",
         u""_s,
         {u"SELECT ValidadeMinimaSaida FROM tbProduto ORDER BY cdProduto"_s}},
    };
    for (const TCaso& c : casos) {
        const QString nome = QString::fromUtf16(c.Parametro);
        SCOPED_TRACE(nome.toStdString());
        // Written straight to the table before the packet is loaded, so the empty value arrives
        // there as the old one.
        Executar(u"UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = :n"_s, {c.Antigo, nome});
        TDataPacket p = TParametro::AtualizarParametros();
        TParametro::DefinirValor(p, nome, u"12"_s);
        THistorico h = Historico();
        // Fatal on purpose of order: if the save throws, the column checks after it would say
        // nothing useful.
        ASSERT_NO_THROW(TParametro::SalvarParametros(p, h));
        for (const QString& sql : c.Colunas)
            EXPECT_EQ(coluna(sql), (QVariantList{12, 6, 0})) << sql.toStdString();
        EXPECT_EQ(ValorNoBanco(nome), u"12"_s);
    }
    // The exit default left the suppliers and the entry shelf life alone.
    EXPECT_EQ(coluna(u"SELECT ValidadeMinima FROM tbFornecedor ORDER BY cdFornecedor"_s),
              (QVariantList{12, 6, 0}));
}

// A failure after the first rows were written takes back the values, the cascade and
// the audit rows, and names the problem.
TEST_F(Parametro, FailedSaveRollsEverythingBack)
{
    // A supplier without a shelf life, so the cascade of the entry default has a row to change and
    // the rollback something to undo.
    Executar(
        u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) VALUES (1, 'F', NULL)"_s);
    TDataPacket p = TParametro::AtualizarParametros();
    TParametro::DefinirValor(p, u"entValidadeMinimaPadrao"_s, u"12"_s);
    // 51 characters, one more than the 50 that the message allows.
    TParametro::DefinirValor(p, u"IdentCD"_s, QString(51, u'X'));
    THistorico h = Historico();
    try {
        TParametro::SalvarParametros(p, h);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Valor inválido!\rO valor do parâmetro \"IdentCD\" tem mais de 50 caracteres."_s);
    }
    // "0" is the value before the edit; the note count and the supplier's NULL confirm that the
    // other two kinds of write were undone with it.
    EXPECT_EQ(ValorNoBanco(u"entValidadeMinimaPadrao"_s), u"0"_s);
    EXPECT_TRUE(Escalar(u"SELECT ValidadeMinima FROM tbFornecedor"_s).isNull());
    EXPECT_TRUE(NotasDoHistorico().isEmpty());

    // The packet is untouched, so the same save can be tried again once corrected.
    TParametro::DefinirValor(p, u"IdentCD"_s, u"CD01"_s);
    // The packet still pairs the new "12" with its old value, so the second save sees the entry
    // default as changed again and runs the cascade that was rolled back.
    TParametro::SalvarParametros(p, h);
    EXPECT_EQ(ValorNoBanco(u"IdentCD"_s), u"CD01"_s);
    EXPECT_EQ(Escalar(u"SELECT ValidadeMinima FROM tbFornecedor"_s).toInt(), 12);
}

TEST_F(Parametro, SaveRefusesWhatWouldNotBeStoredFaithfully)
{
    struct TCaso
    {
        const char16_t* Nome;
        const char16_t* Valor;
        const char16_t* Mensagem;
    } const casos[] = {
        // ">" scrambles to the NUL character, which a text column does not keep.
        {u"intSMTPSenha", u"a>b", u"Senha inválida!\rA senha não pode conter o caractere \">\"."},
        {u"entValidadeMinimaPadrao", u"doze", u"\"doze\" não é um valor inteiro válido!"},
        {u"saiValidadeMinimaPadrao", u"", u"\"\" não é um valor inteiro válido!"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.Nome).toStdString());
        // A new packet for each case, so a refused value from one round cannot cause the failure
        // of the next.
        TDataPacket p = TParametro::AtualizarParametros();
        TParametro::DefinirValor(p, QString::fromUtf16(c.Nome), QString::fromUtf16(c.Valor));
        THistorico h = Historico();
        try {
            TParametro::SalvarParametros(p, h);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.Mensagem));
        }
    }
    // Checked once after the loop: none of the refused saves may have left an audit row.
    EXPECT_TRUE(NotasDoHistorico().isEmpty());
}

TEST_F(Parametro, PacketEditsFindRowsByNameAndRefuseUnknownNames)
{
    TDataPacket p = TParametro::AtualizarParametros();
    TParametro::DefinirValor(p, u"IDENTCD"_s, u"CD9"_s);
    EXPECT_EQ(TParametro::ValorDoParametro(p, u"IdentCD"_s), u"CD9"_s);
    // Column 3 is the old value. It stays empty after the edit, and the difference from column 2
    // is what marks the row as changed.
    EXPECT_EQ(p.Value(TParametro::LinhaDoParametro(p, u"IdentCD"_s), 3).toString(), QString());
    try {
        TParametro::DefinirValor(p, u"semNome"_s, u"1"_s);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Parâmetro \"semNome\" não encontrado!"_s);
    }
    // DefinirValor takes text that is not a number without complaint; the error comes when
    // ValorInteiro reads it.
    TParametro::DefinirValor(p, u"expTipoConferencia"_s, u"x"_s);
    EXPECT_THROW(TParametro::ValorInteiro(p, u"expTipoConferencia"_s), Exception);
}

TEST_F(Parametro, RecipientsAreReplacedAsAWhole)
{
    TDataPacket lista({{u"cdEmail"_s, ftInteger}, {u"nmEmail"_s, ftString, 255}});
    // The code is left null in each row and the test compares just the addresses.
    lista.AppendRow({QVariant(), u"a@zafo.com.br"_s});
    lista.AppendRow({QVariant(), u"b@zafo.com.br"_s});
    TParametro::SalvarDestinatarios(lista);
    // The second save passes b and c. A save that merely added rows would leave a, b, b, c;
    // replacing the list leaves two.
    lista.RemoveRow(0);
    lista.AppendRow({QVariant(), u"c@zafo.com.br"_s});
    TParametro::SalvarDestinatarios(lista);
    const TDataPacket lidos = TParametro::ListarDestinatarios();
    ASSERT_EQ(lidos.RecordCount(), 2);
    // The column is looked up by name, so the check does not depend on the order in which the
    // listing returns its fields.
    EXPECT_EQ(lidos.Value(0, lidos.IndiceDoCampo(u"nmEmail"_s)).toString(), u"b@zafo.com.br"_s);
    EXPECT_EQ(lidos.Value(1, lidos.IndiceDoCampo(u"nmEmail"_s)).toString(), u"c@zafo.com.br"_s);
}

// ---------------------------------------------------------------- field rules (no database)

TEST(CampoNumerico, RulesOfTheNumberFields)
{
    // Digitado is what was typed, Texto what the field then shows, Valor what goes into the
    // parameter, and Selecionar whether the field's text should be selected. Efficiency fields are
    // capped: 150 becomes 100 and is selected, while 100 passes unselected. Productivity has no
    // such cap, so 100000 stays. The minimum SKU field keeps its text and normalises the value:
    // "007" gives "7" and an empty text gives "0".
    struct TCaso
    {
        const char16_t* Nome;
        const char16_t* Digitado;
        const char16_t* Texto;
        const char16_t* Valor;
        bool Selecionar;
    } const casos[] = {
        {u"saiIndicadoresProdutividadeMeta", u"600", u"600", u"600", false},
        {u"saiIndicadoresProdutividadeMeta", u"", u"0", u"0", true},
        {u"saiIndicadoresProdutividadeMeta", u"100000", u"100000", u"100000", false},
        {u"entIndicadoresEficienciaMeta", u"150", u"100", u"100", true},
        {u"entIndicadoresEficienciaAceitavel", u"100", u"100", u"100", false},
        {u"saiEficienciaMinima", u"99999999999999999999999", u"100", u"100", true},
        {u"saiEficienciaMinima", u"", u"0", u"0", true},
        {u"SNGPC_Confronta_Quantidade_Lote_Venda", u"2", u"2", u"2", false},
        {u"SKU mínimo para Beep Individual", u"", u"", u"0", false},
        {u"SKU mínimo para Beep Individual", u"007", u"007", u"7", false},
    };
    for (const TCaso& c : casos) {
        const QString nome = QString::fromUtf16(c.Nome);
        SCOPED_TRACE(QString(nome + u" <- "_s + QString::fromUtf16(c.Digitado)).toStdString());
        // The rules depend on the parameter's name and the typed text alone, so no packet, module
        // or database is needed.
        const TParametro::TCampoNumerico r =
            TParametro::TratarCampoNumerico(nome, QString::fromUtf16(c.Digitado));
        EXPECT_EQ(r.Texto, QString::fromUtf16(c.Texto));
        EXPECT_EQ(r.Valor, QString::fromUtf16(c.Valor));
        EXPECT_EQ(r.Selecionar, c.Selecionar);
    }
}

TEST(CampoNumerico, RefusedInputRaisesTheFieldsMessage)
{
    struct TCaso
    {
        const char16_t* Nome;
        const char16_t* Digitado;
        // A QString, unlike the other two members, because one expected message comes from a call
        // to AjudaSngpc() at run time.
        QString Mensagem;
    } const casos[] = {
        {u"SNGPC_Confronta_Quantidade_Lote_Venda", u"3", TParametro::AjudaSngpc()},
        // Pasted text is not filtered key by key.
        {u"saiIndicadorSeparacaoMeta", u"12a", u"Valor inválido!\rInforme somente números."_s},
        {u"entValidadeMinimaPadrao", u"-1", u"Valor inválido!\rInforme somente números."_s},
        {u"SKU mínimo para Beep Individual", u"99999999999",
         u"\"99999999999\" não é um valor inteiro válido!"_s},
    };
    // A number that is too large is treated by field: the efficiency fields cut it to 100, but the
    // minimum SKU field refuses 99999999999, which does not fit a 32-bit integer. The Sngpc field
    // accepts 2 and answers 3 with its help text.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.Digitado).toStdString());
        try {
            TParametro::TratarCampoNumerico(QString::fromUtf16(c.Nome), QString::fromUtf16(c.Digitado));
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Mensagem);
        }
    }
    // The help text doubles as the error message above, so its wording is pinned here; \r
    // separates its lines, as in the other messages.
    EXPECT_EQ(TParametro::AjudaSngpc(),
              u"Padrões permitidos:\r0 - Não utiliza confronto de dados xml x recebido\r"
              u"1 - Utiliza o processo para produtos SNGPC\r"
              u"2 - Utiliza o processo para todo item com controle de lote"_s);
    // The 15 typed characters come back as 12 in upper case, with the accented letter converted as
    // well.
    EXPECT_EQ(TParametro::TratarIdentificacaoCD(u"cd-são paulo 01"_s), u"CD-SÃO PAULO"_s);
}

// ---------------------------------------------------------------- print statuses

namespace {
// Creates no data module, unlike the Parametro fixture, so the test can look at the state before
// one exists.
class ImpressaoStatus : public BancoTeste
{
};
} // namespace

TEST_F(ImpressaoStatus, ListarStatusReturnsTheSeededStatusesByCode)
{
    EXPECT_THROW(TImpressaoStatus::ListarStatus(), Exception) << "no data module yet";
    // Being constructed is enough: the static ListarStatus works from here on without being handed
    // the object. As a local it is destroyed before the base's TearDown runs.
    TdmImpressaoStatus dm;
    const TDataPacket lista = TImpressaoStatus::ListarStatus();
    ASSERT_EQ(lista.FieldCount(), 2);
    EXPECT_EQ(lista.Field(0).Name, u"cdImpressaoStatus"_s);
    EXPECT_EQ(lista.Field(1).Name, u"nmImpressaoStatus"_s);
    ASSERT_EQ(lista.RecordCount(), 3);
    const QString nomes[] = {u"Não Impresso"_s, u"Aguardando Impressão"_s, u"Impresso"_s};
    for (int i = 0; i < 3; ++i) {
        // The seeded codes run 0, 1, 2 without gaps, so the row index doubles as the expected code
        // and as the index into the names.
        EXPECT_EQ(lista.Value(i, 0).toInt(), i);
        EXPECT_EQ(lista.Value(i, 1).toString(), nomes[i]);
    }
}
