// Returnable boxes (register, withdraw, store, return, delete, search by code range) and the
// withdrawal reasons (search, save with the name check, delete), on both backends.
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "masterdata/apoio_endereco.h"
#include "outbound/uTCaixa.h"
#include "outbound/uTCaixaMotivoRetirada.h"
#include "outbound/uTCaixaStatus.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"
#include "frame/uFuncao.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Given to HistoricoDeTeste by the reason tests; the audit row is then looked up under
// CodigoDe(Funcao::CadastroMotivosRetiradaCaixa).
constexpr int FuncaoMotivoRetirada = 24;

// Each test starts with two box types and without boxes, reasons or audit rows. The row counts and
// the first reason key of 1 depend on that.
class Caixa : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
        // Type 1 serves nearly every test, type 2 is there for registering a box again under
        // another type, and 99 stays free as the unknown type.
        L->Executar(u"INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Aproveitamento) "
                    u"VALUES (1, 1, 'AZUL', 90)"_s);
        L->Executar(u"INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Aproveitamento) "
                    u"VALUES (2, 1, 'VERDE', 90)"_s);
    }
    void TearDown() override
    {
        // L works on Conexao(), so it goes before the base class ends the database.
        L.reset();
        BancoComModulos::TearDown();
    }

    // Writes the row directly instead of through Salvar, so there is no name check and no audit
    // row; tests that expect an empty tbHistorico need this.
    void Motivo(int codigo, const QString& nome) const
    {
        L->Executar(u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) "
                    u"VALUES (:c, :n)"_s,
                    {codigo, nome});
    }

    // Status and reason (0 when none) of a box, as stored.
    std::pair<int, int> Situacao(qint64 caixa) const
    {
        // The pair is status first, reason second. COALESCE turns a null reason into 0, so (1, 0)
        // reads as available without a reason.
        return {
            L->Valor(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = :c"_s, {caixa}).toInt(),
            L->Valor(u"SELECT COALESCE(cdCaixaMotivoRetirada, 0) FROM tbCaixa WHERE cdCaixa = :c"_s, {caixa})
                .toInt()};
    }

    std::unique_ptr<Layout> L;
};
} // namespace

TEST_F(Caixa, StatusChangesFollowTheBoxLife)
{
    Motivo(1, u"QUEBRADA"_s);
    // Too large for 32 bits, so the code must stay a qint64 through every call and query.
    const qint64 codigo = 7890123456789LL;
    TCaixa::InserirCaixa(1, codigo);
    EXPECT_EQ(Situacao(codigo), std::make_pair(1, 0));

    // The reason comes first and the box second, as InserirCaixa takes the type first; both are
    // integers, so the compiler won't notice a swap.
    TCaixa::RetirarCaixa(1, codigo);
    EXPECT_EQ(Situacao(codigo), std::make_pair(4, 1));
    // Reads the box back as an object, which brings the names of status and reason along with
    // their codes.
    const std::unique_ptr<TCaixa> retirada = TCaixa::PegarCaixa(codigo);
    EXPECT_EQ(retirada->Codigo(), codigo);
    EXPECT_EQ(retirada->CodigoTipo(), 1);
    EXPECT_EQ(retirada->Status().Nome(), u"Retirada"_s);
    EXPECT_EQ(retirada->MotivoRetirada().Nome(), u"QUEBRADA"_s);

    // Registering it again (under another type) puts it back available without a reason.
    TCaixa::InserirCaixa(2, codigo);
    EXPECT_EQ(Situacao(codigo), std::make_pair(1, 0));
    EXPECT_EQ(L->Valor(u"SELECT cdCaixaTipo FROM tbCaixa WHERE cdCaixa = :c"_s, {codigo}).toInt(), 2);
    // Still one row: registering a known code updates the box instead of adding a second one.
    EXPECT_EQ(L->Contar(u"tbCaixa"_s), 1);

    // The box is withdrawn again before each of the next two calls so that there is a reason to
    // clear; without it the 0 in (3, 0) and (1, 0) would prove nothing.
    TCaixa::RetirarCaixa(1, codigo);
    TCaixa::RegistrarEmLoja(codigo);
    EXPECT_EQ(Situacao(codigo), std::make_pair(3, 0));
    TCaixa::RetirarCaixa(1, codigo);
    TCaixa::RegistrarRetorno(codigo);
    EXPECT_EQ(Situacao(codigo), std::make_pair(1, 0));
}

TEST_F(Caixa, UnknownBoxIsRefusedByPegarAndEmptyByGet)
{
    EXPECT_EQ(Erro([] { TCaixa::PegarCaixa(55); }), u"Código da Caixa não encontrado!"_s);
    // GetCaixa hands back an object even for an unknown code, so a caller must look at Codigo()
    // being 0 and not at the pointer. Status and reason can be read too and also give 0.
    const std::unique_ptr<TCaixa> vazia = TCaixa::GetCaixa(55);
    EXPECT_EQ(vazia->Codigo(), 0);
    EXPECT_EQ(vazia->Status().Codigo(), 0);
    EXPECT_EQ(vazia->MotivoRetirada().Codigo(), 0);
}

TEST_F(Caixa, RegisteringUnderAnUnknownTypeIsRaisedBehindTheClassName)
{
    // Type 99 has no row in tbCaixaTipo. Only the class prefix of the message is compared, the
    // rest is left open.
    const QString erro = Erro([] { TCaixa::InserirCaixa(99, 10); });
    EXPECT_TRUE(erro.startsWith(u"[TCaixa] "_s)) << erro.toStdString();
    EXPECT_EQ(L->Contar(u"tbCaixa"_s), 0);
}

TEST_F(Caixa, RetirarWithAnUnknownReasonChangesNothing)
{
    TCaixa::InserirCaixa(1, 10);
    // No reason was written in this test, so 42 can't exist. The box must stay at (1, 0), without
    // the status moving to 4 ahead of the reason.
    EXPECT_FALSE(Erro([] { TCaixa::RetirarCaixa(42, 10); }).isEmpty());
    EXPECT_EQ(Situacao(10), std::make_pair(1, 0));
}

TEST_F(Caixa, DeleteIsRefusedWhileAVolumeRefersToTheBox)
{
    // Box 10 gets a volume below, box 11 never does, so one delete is refused and the other goes
    // through.
    TCaixa::InserirCaixa(1, 10);
    TCaixa::InserirCaixa(1, 11);
    // Client, order and volume are written in this order because each row refers to the one before
    // it.
    L->Executar(u"INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (1, 'C', 0, 0)"_s);
    L->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (1, :d, 1)"_s,
                {QDateTime(QDate(2024, 1, 2), QTime(8, 0))});
    // The last two values are both 10: the first is the volume status, the second the box code
    // that blocks the delete.
    L->Executar(
        u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
        u"VALUES (1, 1, 1, 1, 10, 10)"_s);

    EXPECT_EQ(Erro([] { TCaixa::ExcluirCaixa(10); }),
              u"Operação não permitida!\rEsta Caixa possui histórico de uso e não pode ser excluída. "_s);
    TCaixa::ExcluirCaixa(11);
    EXPECT_EQ(L->Contar(u"tbCaixa"_s), 1);
}

TEST_F(Caixa, SearchByCodeRangeIsInclusiveWithTheNames)
{
    Motivo(3, u"PERDIDA"_s);
    // 100 and 200 sit on the bounds of the search and 99 and 201 just outside them, so an error of
    // one at either end changes the count of 3.
    for (const qint64 codigo : {99, 100, 150, 200, 201})
        TCaixa::InserirCaixa(1, codigo);
    TCaixa::RetirarCaixa(3, 150);

    const TDataPacket lista = TCaixa::Pesquisar(100, 200);
    ASSERT_EQ(lista.RecordCount(), 3);
    // The rows come by ascending code, which makes row 1 the withdrawn box 150 whose reason is
    // checked below.
    EXPECT_EQ(lista.AsLargeInt(0, u"cdCaixa"_s), 100);
    EXPECT_EQ(lista.AsLargeInt(2, u"cdCaixa"_s), 200);
    EXPECT_EQ(lista.AsString(0, u"nmCaixaTipo"_s), u"AZUL"_s);
    EXPECT_EQ(lista.AsString(0, u"nmCaixaStatus"_s), u"Disponível"_s);
    // A box without a reason stays in the list, with 0 and an empty name when read this way.
    EXPECT_EQ(lista.AsInteger(0, u"cdCaixaMotivoRetirada"_s), 0);
    EXPECT_EQ(lista.AsString(0, u"nmCaixaMotivoRetirada"_s), QString());
    EXPECT_EQ(lista.AsInteger(1, u"cdCaixaMotivoRetirada"_s), 3);
    EXPECT_EQ(lista.AsString(1, u"nmCaixaMotivoRetirada"_s), u"PERDIDA"_s);

    const TDataPacket status = TCaixaStatus::ListarStatus();
    ASSERT_EQ(status.RecordCount(), 5);
    EXPECT_EQ(status.AsInteger(0, u"cdCaixaStatus"_s), 1);
}

TEST_F(Caixa, ReasonSaveTrimsTheNameTakesTheNextKeyAndWritesTheAudit)
{
    THistorico h = HistoricoDeTeste(FuncaoMotivoRetirada);
    // Code 0 marks a reason not yet stored; Salvar gives it a key and puts that key back into the
    // object.
    TCaixaMotivoRetirada motivo(0, u"  TAMPA QUEBRADA  "_s);
    motivo.Salvar(h);
    EXPECT_EQ(motivo.Codigo(), 1);
    // The trimmed name must be in the object as well as in the table, and the audit text below
    // uses it too.
    EXPECT_EQ(motivo.Nome(), u"TAMPA QUEBRADA"_s);
    EXPECT_EQ(
        L->Valor(u"SELECT nmCaixaMotivoRetirada FROM tbCaixaMotivoRetirada WHERE cdCaixaMotivoRetirada = 1"_s)
            .toString(),
        u"TAMPA QUEBRADA"_s);
    EXPECT_EQ(L->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = 1"_s.arg(
                           CodigoDe(Funcao::CadastroMotivosRetiradaCaixa)))
                  .toString(),
              u"Cadastro de Novo Motivo de Retirada de Caixa: TAMPA QUEBRADA"_s);

    // Saving it again under its own name is accepted.
    motivo.Salvar(h);
    // The object now holds code 1, so this save changes the existing row and the table still
    // counts one reason.
    motivo.setNome(u"TAMPA RACHADA"_s);
    motivo.Salvar(h);
    EXPECT_EQ(motivo.Codigo(), 1);
    EXPECT_EQ(L->Contar(u"tbCaixaMotivoRetirada"_s), 1);
    // Only the save after setNome carries the new name, so this text is found exactly once.
    EXPECT_EQ(L->Valor(u"SELECT COUNT(*) FROM tbHistorico WHERE Observacao = :o"_s,
                       {u"Alteração do Motivo de Retirada de Caixa: TAMPA RACHADA"_s})
                  .toInt(),
              1);

    TCaixaMotivoRetirada segundo(0, u"PERDIDA"_s);
    segundo.Salvar(h);
    EXPECT_EQ(segundo.Codigo(), 2);
}

TEST_F(Caixa, ReasonSaveRefusals)
{
    Motivo(1, u"QUEBRADA"_s);
    Motivo(2, u"PERDIDA"_s);
    struct Caso
    {
        const char* Nome;
        int Codigo;
        QString Texto;
        QString Mensagem;
    };
    const QString repetido =
        u"[TCaixaMotivoRetirada] Motivo inválido!\rJá existe outro motivo registrado com essa descrição."_s;
    const QString vazio = u"[TCaixaMotivoRetirada] Informe o Nome do Motivo de Retirada de Caixa!"_s;
    // Code 0 is a new reason and 2 the stored PERDIDA. " quebrada " collides with QUEBRADA because
    // blanks around the name and letter case don't count in the comparison.
    const QList<Caso> casos = {
        {"blank new", 0, u"   "_s, vazio},
        {"blank rename", 2, QString(), vazio},
        {"new under a taken name", 0, u"QUEBRADA"_s, repetido},
        {"taken name with blanks and other case", 0, u" quebrada "_s, repetido},
        {"rename to another's name", 2, u"QUEBRADA"_s, repetido},
    };
    THistorico h = HistoricoDeTeste(FuncaoMotivoRetirada);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TCaixaMotivoRetirada motivo(caso.Codigo, caso.Texto);
        EXPECT_EQ(Erro([&] { motivo.Salvar(h); }), caso.Mensagem);
        // A refused save leaves the code as it was; a new reason stays at 0 and would still count
        // as new on another try.
        EXPECT_EQ(motivo.Codigo(), caso.Codigo);
    }
    EXPECT_EQ(L->Contar(u"tbCaixaMotivoRetirada"_s), 2);
    EXPECT_EQ(
        L->Valor(u"SELECT nmCaixaMotivoRetirada FROM tbCaixaMotivoRetirada WHERE cdCaixaMotivoRetirada = 2"_s)
            .toString(),
        u"PERDIDA"_s);
    // The two reasons came from Motivo, which writes no audit, so any row here would come from a
    // refused save.
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
}

TEST_F(Caixa, ReasonSearchTakesLikePatternsAsTheyCome)
{
    Motivo(1, u"QUEBRADA"_s);
    Motivo(2, u"PERDIDA"_s);
    Motivo(3, u"SUJA"_s);
    // A blank name sets no filter, so all three come back, sorted by name with PERDIDA first.
    const TDataPacket todos = TCaixaMotivoRetirada::Pesquisar({}, u"  "_s);
    ASSERT_EQ(todos.RecordCount(), 3);
    EXPECT_EQ(todos.AsString(0, u"nmCaixaMotivoRetirada"_s), u"PERDIDA"_s);
    // "%DA" fits QUEBRADA and PERDIDA but not SUJA. Without a % the whole name has to match, which
    // is why "QUEBRA" finds nothing.
    EXPECT_EQ(TCaixaMotivoRetirada::Pesquisar({}, u"%DA"_s).RecordCount(), 2);
    EXPECT_EQ(TCaixaMotivoRetirada::Pesquisar({}, u"QUEBRADA"_s).RecordCount(), 1);
    EXPECT_EQ(TCaixaMotivoRetirada::Pesquisar({}, u"QUEBRA"_s).RecordCount(), 0);
    // The code filter is a text too, and the blanks around it are ignored.
    EXPECT_EQ(TCaixaMotivoRetirada::Pesquisar(u" 3 "_s, {}).AsString(0, u"nmCaixaMotivoRetirada"_s),
              u"SUJA"_s);
}

TEST_F(Caixa, ReasonDeleteIsRefusedWhileABoxHoldsIt)
{
    Motivo(1, u"QUEBRADA"_s);
    Motivo(2, u"PERDIDA"_s);
    TCaixa::InserirCaixa(1, 10);
    // Box 10 now holds reason 1, which blocks its delete, while reason 2 remains free.
    TCaixa::RetirarCaixa(1, 10);
    THistorico h = HistoricoDeTeste(FuncaoMotivoRetirada);
    EXPECT_EQ(Erro([&] { TCaixaMotivoRetirada::Excluir(1, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão deste Motivo."_s);
    EXPECT_EQ(L->Contar(u"tbCaixaMotivoRetirada"_s), 2);
    // The refusal must come without an audit row, so the later lookup by cdRegistro = 2 finds the
    // row of the real delete.
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);

    TCaixaMotivoRetirada::Excluir(2, h);
    EXPECT_EQ(L->Contar(u"tbCaixaMotivoRetirada"_s), 1);
    EXPECT_EQ(L->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdRegistro = 2"_s).toString(),
              u"Exclusão do Motivo de Retirada de Caixa"_s);
}

TEST_F(Caixa, ReasonSaveAndDeleteAreAllOrNothing)
{
    THistorico h = HistoricoDeTeste(FuncaoMotivoRetirada);
    // Numbers the rounds, so the second saves "QUEBRADA 2" and isn't refused for repeating the
    // name left by the first.
    int vez = 0;
    for (const auto falha : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        ++vez;
        const QString nome = u"QUEBRADA "_s + QString::number(vez);
        const int comandos = ProvarTudoOuNada(Conexao(), falha, [&] {
            // Built inside the lambda so that each run starts from a new reason with code 0, not
            // from an object an earlier run may have given a key.
            TCaixaMotivoRetirada motivo(0, nome);
            motivo.Salvar(h);
            EXPECT_GT(motivo.Codigo(), 0);
        });
        // Saving takes at least two commands, one for the reason and one for its audit row; with a
        // single one there would be nothing to leave half done.
        EXPECT_GE(comandos, 2);
        // 51 in the first round and 52 in the second. The row is written before ProvarTudoOuNada
        // is called, so only the delete is put through the failures.
        const int codigo = 50 + vez;
        Motivo(codigo, u"SUJA "_s + QString::number(vez));
        const int exclusao =
            ProvarTudoOuNada(Conexao(), falha, [&] { TCaixaMotivoRetirada::Excluir(codigo, h); });
        EXPECT_GE(exclusao, 2);
    }
}
