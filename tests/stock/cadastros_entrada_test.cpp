// Receipt master data on both backends: the new codes above 1000, the name checks of types
// and reasons, the saves and deletes with their audit rows, the refusals and their texts, and
// the read-only lookups.
#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "masterdata/apoio_produto.h"
#include "stock/uTDevolucaoMotivo.h"
#include "stock/uTEntradaStatus.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTEntradaTipoConferencia.h"
#include "stock/uTEstoqueTipo.h"
#include "stock/uTSegregadoMotivo.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// Every row as its values joined by "|".
QStringList Linhas(const TDataPacket& p)
{
    // A NULL cell becomes an empty text between its bars. Rows keep the packet's order, so an
    // expected list also fixes the order in which the query returns them.
    QStringList linhas;
    for (int i = 0; i < p.RecordCount(); ++i) {
        QStringList valores;
        for (int c = 0; c < p.FieldCount(); ++c)
            valores << p.Value(i, c).toString();
        linhas << valores.join(u'|');
    }
    return linhas;
}

// Fixture for the receipt registries. The tests call the entity classes directly and use P for
// what those classes do not offer: raw inserts, counts and the audit notes of a function and code.
class CadastrosEntrada : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        // P is built on the connection, so the base has to be set up first.
        P = std::make_unique<Produtos>(Conexao());
    }
    void TearDown() override
    {
        // Released before the base is torn down, because P was built on the base's connection.
        P.reset();
        BancoComModulos::TearDown();
    }
    // An unsaved receipt type. Code 0 makes Salvar insert and take a new code; any other code
    // makes it change that stored row. The defaults 1 and 1 read back as "Área de Espera" and
    // "Conferência por Lote".
    std::unique_ptr<TEntradaTipo> Tipo(int codigo, const QString& nome, int estoque = 1, int conferencia = 1)
    {
        auto t = std::make_unique<TEntradaTipo>();
        t->setCodigo(codigo);
        t->setNome(nome);
        t->Estoque().setCodigo(estoque);
        // The name stays empty because a save needs only the code; the name that PegarTipo returns
        // later comes from the database.
        t->setTipoConferencia(std::make_unique<TEntradaTipoConferencia>(conferencia, QString()));
        return t;
    }
    int Contar(const QString& sql) const { return P->Valor(sql).toInt(); }
    std::unique_ptr<Produtos> P;
};

// The system's own types and reasons (codes up to 1000, and the 0 of none) are the ones the
// registry windows refuse to change or delete; users' codes start at 1001.
TEST_F(CadastrosEntrada, SystemTypesAndReasonsAreTheCodesUpTo1000)
{
    // Both ends of the range count: 0 and 1000 are still the system's, and 1001 below is the first
    // code that is not.
    for (const int codigo : {0, 1, 4, 1000}) {
        EXPECT_TRUE(TEntradaTipo::DoSistema(codigo)) << codigo;
        EXPECT_TRUE(TMotivo::DoSistema(codigo)) << codigo;
    }
    for (const int codigo : {1001, 20000}) {
        EXPECT_FALSE(TEntradaTipo::DoSistema(codigo)) << codigo;
        EXPECT_FALSE(TMotivo::DoSistema(codigo)) << codigo;
    }
    // A type saved by a user is not one of the system's.
    THistorico h = HistoricoDeTeste(Funcao::CadastroTiposEntrada);
    // Goes through a real save, so the code that Salvar hands out and the limit that DoSistema
    // tests are checked against each other.
    auto novo = Tipo(0, u"Tipo do Usuário"_s);
    novo->Salvar(h);
    EXPECT_FALSE(TEntradaTipo::DoSistema(novo->Codigo()));
    EXPECT_EQ(TEntradaTipo::MensagemDoSistema(),
              u"Operação inválida!\rEste Tipo de Entrada não pode ser alterado ou excluído"_s);
    EXPECT_EQ(TMotivo::MensagemDoSistema(),
              u"Operação inválida!\rEste motivo não pode ser alterado ou excluído"_s);
}

// The three tables take their codes the same way: above 1000, system rows never counted.
TEST_F(CadastrosEntrada, NewCodesStartAt1001AndIgnoreSystemRows)
{
    // One history serves all three classes. The audit function comes from it and not from the
    // class saved, which is why the last check finds three kinds of note under a single function.
    THistorico h = HistoricoDeTeste(Funcao::CadastroMotivosDevolucao);
    // Only system rows (1 to 4 delivered, 999 and 1000 added): the first code is 1001.
    P->Executar(u"INSERT INTO tbDevolucaoMotivo (cdDevolucaoMotivo, nmDevolucaoMotivo) VALUES (999, 'S1'), "
                u"(1000, 'S2')"_s);
    // The blanks around the name are trimmed, in the object as well as in the stored row.
    TDevolucaoMotivo d(0, u"  MOTIVO A  "_s);
    d.Salvar(h);
    EXPECT_EQ(d.Codigo(), 1001);
    EXPECT_EQ(d.Nome(), u"MOTIVO A"_s);
    EXPECT_EQ(P->Valor(u"SELECT nmDevolucaoMotivo FROM tbDevolucaoMotivo WHERE cdDevolucaoMotivo = 1001"_s)
                  .toString(),
              u"MOTIVO A"_s);
    // Leaves 1002 to 1004 free. The next code is the highest plus one, 1005 + 1 = 1006; gaps are
    // not filled.
    P->Executar(
        u"INSERT INTO tbDevolucaoMotivo (cdDevolucaoMotivo, nmDevolucaoMotivo) VALUES (1005, 'X5')"_s);
    TDevolucaoMotivo d2(0, u"MOTIVO B"_s);
    d2.Salvar(h);
    EXPECT_EQ(d2.Codigo(), 1006);

    // Only the delivered reasons 1 to 4 are stored here, so a plain highest plus one would give 5.
    // Getting 1001 shows that counting starts above 1000.
    TSegregadoMotivo s(0, u"QUEBRA"_s);
    s.Salvar(h);
    EXPECT_EQ(s.Codigo(), 1001);
    P->Executar(
        u"INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) VALUES (1005, 'X5')"_s);
    TSegregadoMotivo s2(0, u"FURTO"_s);
    s2.Salvar(h);
    EXPECT_EQ(s2.Codigo(), 1006);

    auto t = Tipo(0, u"Transferência"_s, 1, 2);
    t->Salvar(h);
    EXPECT_EQ(t->Codigo(), 1001);
    // Row 500 is a system row and has no effect on the next code; only 1005 counts, giving 1006.
    P->Executar(
        u"INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, cdEntradaTipoConferencia) "
        u"VALUES (1005, 'X5', 1, 1), (500, 'Sistema', 1, 1)"_s);
    auto t2 = Tipo(0, u"Bonificação"_s, 6, 3);
    t2->Salvar(h);
    EXPECT_EQ(t2->Codigo(), 1006);
    // Read back through the class, to show that the stock kind 6 and the conference type 3 were
    // stored and not just kept in the object.
    const auto lido = TEntradaTipo::PegarTipo(1006);
    EXPECT_EQ(lido->Nome(), u"Bonificação"_s);
    EXPECT_EQ(lido->Estoque().Codigo(), 6);
    ASSERT_NE(lido->TipoConferencia(), nullptr);
    EXPECT_EQ(lido->TipoConferencia()->Codigo(), 3);
    EXPECT_EQ(lido->TipoConferencia()->Nome(), u"Finalizar com Divergência"_s);

    // Three different records share code 1001, one per table. The notes come in the order of the
    // saves; those of the 1006 records are under their own code.
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroMotivosDevolucao), 1001),
              (QStringList{u"Cadastro de Novo Motivo de Devolução: MOTIVO A"_s,
                           u"Cadastro de Novo Motivo de Segregação: QUEBRA"_s,
                           u"Cadastro de Novo Tipo de Entrada: Transferência"_s}));
}

// Names are compared trimmed and without regard to case, but "_" and "%" must count as ordinary
// characters. Stored names are therefore chosen so that a pattern comparison would give a
// different answer.
TEST_F(CadastrosEntrada, ReasonNamesAreUniqueIgnoringCaseAndWildcardsArePlain)
{
    THistorico h = HistoricoDeTeste(Funcao::CadastroMotivosSegregacao);
    THistorico hd = HistoricoDeTeste(Funcao::CadastroMotivosDevolucao);
    TSegregadoMotivo s(0, u"AVARIA_TOTAL"_s);
    s.Salvar(h);
    TDevolucaoMotivo d(0, u"FALTA 10%"_s);
    d.Salvar(hd);
    const struct
    {
        QString Nome;
        bool Recusado;
    } casos[] = {
        {u"avaria_total"_s, true}, {u" AVARIA_TOTAL "_s, true}, {u"AVARIAXTOTAL"_s, false},
        {u"AVARIA%"_s, false},     {u"Avaria"_s, true}, // a delivered row
    };
    // Accepted names stay stored, so each case also runs against the ones before it. AVARIA% read
    // as a pattern would match the stored AVARIA_TOTAL and be refused.
    for (const auto& c : casos) {
        TSegregadoMotivo novo(0, c.Nome);
        const QString m = Erro([&] { novo.Salvar(h); });
        // An empty text from Erro means that nothing was raised. The segregation reason gives its
        // messages bare, while the return reason and the receipt type put their class name in
        // brackets before them.
        EXPECT_EQ(m, c.Recusado ? TMotivo::MensagemNomeRepetido() : QString()) << c.Nome.toStdString();
        if (c.Recusado) {
            // A refused insert leaves code 0, so the same object can be corrected and saved again
            // as a new record.
            EXPECT_EQ(novo.Codigo(), 0);
        }
    }
    TDevolucaoMotivo igual(0, u"falta 10%"_s);
    EXPECT_EQ(Erro([&] { igual.Salvar(hd); }), u"[TDevolucaoMotivo] "_s + TMotivo::MensagemNomeRepetido());
    TDevolucaoMotivo parecido(0, u"FALTA 100"_s);
    EXPECT_EQ(Erro([&] { parecido.Salvar(hd); }), QString());
    // An unchanged save finds only itself.
    TSegregadoMotivo mesmo(s.Codigo(), u"AVARIA_TOTAL"_s);
    // AVARIAXTOTAL was stored by the cases above, so AVARIA_TOTAL taken as a pattern would find
    // that other row and refuse this save.
    EXPECT_EQ(Erro([&] { mesmo.Salvar(h); }), QString());
    TDevolucaoMotivo mesmoD(d.Codigo(), u"Falta 10%"_s);
    // The same trap with "%": FALTA 100 is stored and would match FALTA 10% as a pattern. Only the
    // letter case changes here, which is allowed because the row found is the record itself.
    EXPECT_EQ(Erro([&] { mesmoD.Salvar(hd); }), QString());
    // The last note is the change, after the one of the creation, and it carries the new spelling
    // of the name.
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroMotivosDevolucao), d.Codigo()).last(),
              u"Alteração do Motivo de Devolução: Falta 10%"_s);
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroMotivosSegregacao), s.Codigo()).last(),
              u"Alteração do Motivo de Segregação: AVARIA_TOTAL"_s);
}

// Unlike the reasons, receipt types treat names that differ only in letter case as different.
// Blanks around the name are still trimmed before the comparison.
TEST_F(CadastrosEntrada, TypeNamesAreUniqueWithLetterCase)
{
    THistorico h = HistoricoDeTeste(Funcao::CadastroTiposEntrada);
    auto t = Tipo(0, u"Transferência"_s);
    t->Salvar(h);
    auto caixa = Tipo(0, u"TRANSFERÊNCIA"_s);
    EXPECT_EQ(Erro([&] { caixa->Salvar(h); }), QString());
    EXPECT_EQ(caixa->Codigo(), 1002);
    auto igual = Tipo(0, u" Transferência "_s);
    EXPECT_EQ(Erro([&] { igual->Salvar(h); }), u"[TEntradaTipo] "_s + TEntradaTipo::MensagemNomeRepetido());
    EXPECT_EQ(igual->Codigo(), 0);
    // A change that takes the name of another row, here the delivered type 1. The object keeps its
    // code 1001; only a failed insert ends with 0.
    auto compra = Tipo(1001, u"Compra"_s);
    EXPECT_EQ(Erro([&] { compra->Salvar(h); }), u"[TEntradaTipo] "_s + TEntradaTipo::MensagemNomeRepetido());
    EXPECT_EQ(compra->Codigo(), 1001);
    // Unchanged, and with new kinds.
    auto mesmo = Tipo(1001, u"Transferência"_s, 3, 2);
    EXPECT_EQ(Erro([&] { mesmo->Salvar(h); }), QString());
    // Type 1001 has just moved to stock kind 3 and conference type 2; row 1002 must still show its
    // own 1 and 1.
    EXPECT_EQ(Linhas(TEntradaTipo::ListarTipos()).last(),
              u"1002|TRANSFERÊNCIA|1|Conferência por Lote|1|Área de Espera"_s);
    EXPECT_EQ(TEntradaTipo::PegarTipo(1001)->Estoque().Codigo(), 3);
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroTiposEntrada), 1001).last(),
              u"Alteração do Tipo de Entrada: Transferência"_s);
}

// Two groups of failures: those found by validation, with their exact texts, and those raised
// while writing. Neither may leave a row or an audit note, and the object's code must be as before
// the call.
TEST_F(CadastrosEntrada, ValidationAndFailedSavesLeaveTheCode)
{
    THistorico h = HistoricoDeTeste(Funcao::CadastroTiposEntrada);
    // Long enough for the write to be refused, though it passes the check for an empty name.
    const QString longo(256, u'A');
    // Taken before the first attempt and compared at the end, so a note left by any of the failed
    // saves shows up.
    const int antes = Contar(u"SELECT COUNT(*) FROM tbHistorico"_s);
    // Each case builds its object inside the function, so nothing is saved until the loop below
    // calls it and compares the text returned.
    const struct
    {
        std::function<QString()> Salvar;
        QString Esperado;
    } casos[] = {
        {[&] {
             TDevolucaoMotivo m(-1, u"X"_s);
             return Erro([&] { m.Salvar(h); });
         },
         u"[TDevolucaoMotivo] Código do Motivo de Devolução inválido!"_s},
        {[&] {
             TDevolucaoMotivo m(0, u"   "_s);
             return Erro([&] { m.Salvar(h); });
         },
         u"[TDevolucaoMotivo] Informe o Nome do Motivo de Devolução!"_s},
        {[&] {
             TSegregadoMotivo m(-3, u"X"_s);
             return Erro([&] { m.Salvar(h); });
         },
         u"Código do Motivo de Segregação inválido!"_s},
        {[&] {
             TSegregadoMotivo m(0, QString());
             return Erro([&] { m.Salvar(h); });
         },
         u"Informe o Nome do Motivo de Segregação!"_s},
        {[&] {
             auto t = Tipo(-1, u"X"_s);
             return Erro([&] { t->Salvar(h); });
         },
         u"[TEntradaTipo] Código do Tipo de Entrada inválido!"_s},
        {[&] {
             // A tab alone counts as blank too, so the name is empty after trimming.
             auto t = Tipo(0, u"\t"_s);
             return Erro([&] { t->Salvar(h); });
         },
         u"[TEntradaTipo] Informe o Nome do Tipo de Entrada!"_s},
        // A code that is not stored: nothing is inserted instead.
        {[&] {
             TSegregadoMotivo m(4321, u"NOVO"_s);
             return Erro([&] { m.Salvar(h); });
         },
         u"Código do Motivo de Segregação inválido!"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.Salvar(), c.Esperado);

    // Failures inside the write: the code goes back to what it was (0 after an insert).
    TSegregadoMotivo grande(0, longo);
    // Only the presence of an error is checked, and the class prefix in the next two, since the
    // rest of the text does not come from the validation messages above.
    EXPECT_NE(Erro([&] { grande.Salvar(h); }), QString());
    EXPECT_EQ(grande.Codigo(), 0);
    TDevolucaoMotivo grandeD(0, longo);
    EXPECT_TRUE(Erro([&] { grandeD.Salvar(h); }).startsWith(u"[TDevolucaoMotivo] "_s));
    EXPECT_EQ(grandeD.Codigo(), 0);
    // The conference types are 1 to 3. Code 99 passes the validation and fails only in the write,
    // after which the code has to be 0 again.
    auto semConferencia = Tipo(0, u"Sem conferência"_s, 1, 99);
    EXPECT_TRUE(Erro([&] { semConferencia->Salvar(h); }).startsWith(u"[TEntradaTipo] "_s));
    EXPECT_EQ(semConferencia->Codigo(), 0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbEntradaTipo WHERE cdEntradaTipo > 1000"_s), 0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSegregadoMotivo WHERE cdSegregadoMotivo > 1000"_s), 0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbDevolucaoMotivo WHERE cdDevolucaoMotivo > 1000"_s), 0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico"_s), antes);

    EXPECT_EQ(Erro([] { TEntradaTipo::PegarTipo(4242); }), u"Tipo de Entrada não encontrado!"_s);
}

// A delete is refused while another table refers to the row, and the refusal keeps both the row
// and the audit count. A code that is not stored gets the invalid code message instead, so the two
// causes can be told apart.
TEST_F(CadastrosEntrada, DeletesRefusedWhileReferred)
{
    THistorico h = HistoricoDeTeste(Funcao::CadastroMotivosDevolucao);
    TDevolucaoMotivo livre(0, u"LIVRE"_s);
    livre.Salvar(h);
    TDevolucaoMotivo::Excluir(livre.Codigo(), h);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbDevolucaoMotivo WHERE cdDevolucaoMotivo = 1001"_s), 0);
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroMotivosDevolucao), 1001).last(),
              u"Exclusão do Motivo de Devolução"_s);

    // Referred rows: a receipt of type 1 with segregation reason 1, a return with reason 2.
    P->Executar(u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor) VALUES (1, 'F')"_s);
    P->Executar(
        u"INSERT INTO tbEntrada (cdEntrada, dtEntrada, cdEntradaTipo, cdFornecedor, cdSegregadoMotivo) "
        u"VALUES (1, '2025-01-01', 1, 1, 1)"_s);
    P->Produto(1, u"P"_s, 0);
    P->Lote(1, 1, u"L"_s, QDate(2024, 1, 1), QDate(2030, 1, 1));
    P->Executar(
        u"INSERT INTO tbEntradaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida) "
        u"VALUES (1, 1, 1, 2, 3)"_s);
    // Counted after the successful delete above, so its notes are included and only the refused
    // deletes are measured.
    const int historico = Contar(u"SELECT COUNT(*) FROM tbHistorico"_s);
    // These refusals carry no class name in brackets, not even for the types and return reasons
    // whose save errors do.
    EXPECT_EQ(Erro([&] { TEntradaTipo::Excluir(1, h); }), TEntradaTipo::MensagemVinculos());
    EXPECT_EQ(Erro([&] { TSegregadoMotivo::Excluir(1, h); }), TMotivo::MensagemVinculos());
    EXPECT_EQ(Erro([&] { TDevolucaoMotivo::Excluir(2, h); }), TMotivo::MensagemVinculos());
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbEntradaTipo WHERE cdEntradaTipo = 1"_s), 1);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSegregadoMotivo WHERE cdSegregadoMotivo = 1"_s), 1);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbDevolucaoMotivo WHERE cdDevolucaoMotivo = 2"_s), 1);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbHistorico"_s), historico);
    // A code that is not there is not a link.
    EXPECT_EQ(Erro([&] { TSegregadoMotivo::Excluir(7777, h); }),
              u"Código do Motivo de Segregação inválido!"_s);
    EXPECT_EQ(Erro([&] { TEntradaTipo::Excluir(7777, h); }),
              u"[TEntradaTipo] Código do Tipo de Entrada inválido!"_s);
    // Free rows go with their audit notes.
    TSegregadoMotivo::Excluir(4, h);
    // Codes 3 and 4 are system codes for DoSistema, and the deletes still succeed: Excluir looks
    // at the links, and the caller is the one to ask DoSistema first.
    TEntradaTipo::Excluir(3, h);
    // The notes of a segregation reason and of a receipt type are looked up under the return
    // reasons' function because h was made for it.
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroMotivosDevolucao), 4).last(),
              u"Exclusão do Motivo de Segregado"_s);
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroMotivosDevolucao), 3).last(),
              u"Exclusão do Tipo de Entrada"_s);
}

// Each save and delete writes its row and its audit row together or not at all.
TEST_F(CadastrosEntrada, SavesAndDeletesAreAllOrNothing)
{
    // Run once with a statement that fails and once with a lost connection. The second pass needs
    // the first to have removed its rows, or the same names would be refused as repeated.
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        THistorico h = HistoricoDeTeste(Funcao::CadastroMotivosSegregacao);
        // The minimum of 2 stands for the record and its audit row. The object is built inside the
        // function so that every run starts from code 0.
        EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo,
                                   [&] {
                                       TSegregadoMotivo m(0, u"NOVO"_s);
                                       m.Salvar(h);
                                   }),
                  2);
        EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo,
                                   [&] {
                                       TDevolucaoMotivo m(0, u"NOVO"_s);
                                       m.Salvar(h);
                                   }),
                  2);
        EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo,
                                   [&] {
                                       auto t = Tipo(0, u"Novo"_s);
                                       t->Salvar(h);
                                   }),
                  2);
        // The order matters: 1001 is the code the saves above take while their tables hold only
        // system rows, and deleting a code that is not stored would raise an error.
        EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo, [&] { TEntradaTipo::Excluir(1001, h); }), 2);
        EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo, [&] { TSegregadoMotivo::Excluir(1001, h); }), 2);
        EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo, [&] { TDevolucaoMotivo::Excluir(1001, h); }), 2);
    }
}

// The reads depend on the delivered rows, so a change to that data has to be repeated here.
TEST_F(CadastrosEntrada, LookupsAndSearches)
{
    EXPECT_EQ(Linhas(TEntradaTipoConferencia::ListarTipos()),
              (QStringList{u"1|Conferência por Lote"_s, u"2|Conferência por Produto"_s,
                           u"3|Finalizar com Divergência"_s}));
    EXPECT_EQ(Linhas(TEntradaStatus::ListarStatus()), (QStringList{u"1|Aberta"_s, u"2|Conferida"_s}));
    EXPECT_EQ(Linhas(TEntradaTipo::ListarTipos()).first(),
              u"1|Compra|1|Conferência por Lote|1|Área de Espera"_s);
    // No code and no name means no filter. The order is by name, which is why code 3 comes before
    // code 2.
    EXPECT_EQ(Linhas(TSegregadoMotivo::Pesquisar({}, {})),
              (QStringList{u"1|Avaria"_s, u"3|Embalagem Danificada"_s, u"2|Produto Vencido"_s,
                           u"4|Recolhimento"_s}));
    // The code is given as text and its blanks are trimmed before the search.
    EXPECT_EQ(Linhas(TSegregadoMotivo::Pesquisar(u" 2 "_s, {})), QStringList{u"2|Produto Vencido"_s});
    // In a search "%" does work as a wildcard, and letter case is ignored; the check for repeated
    // names takes the same character literally.
    EXPECT_EQ(Linhas(TDevolucaoMotivo::Pesquisar({}, u"produto%"_s)),
              (QStringList{u"1|Produto Avariado"_s, u"3|Produto Não Pedido"_s}));
    // A quote given as the code finds no row and raises no error.
    EXPECT_EQ(Linhas(TDevolucaoMotivo::Pesquisar(u"'"_s, {})), QStringList{});

    P->Setor(2, u"S"_s);
    P->Produto(1, u"P"_s, 0);
    P->Produto(2, u"Q"_s, 0);
    P->Lote(1, 1, u"L"_s, QDate(2024, 1, 1), QDate(2030, 1, 1));
    // Puts lot 1, of product 1, under two reasons, while product 2 gets no segregated stock.
    P->Executar(
        u"INSERT INTO tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) VALUES (1, 3, 2), (1, 2, 1)"_s);
    EXPECT_EQ(Linhas(TSegregadoMotivo::ListarMotivoByProd(1)),
              (QStringList{u"3|Embalagem Danificada"_s, u"2|Produto Vencido"_s}));
    EXPECT_EQ(Linhas(TSegregadoMotivo::ListarMotivoByProd(2)), QStringList{});
    // Product 0 means no product filter: all four delivered reasons come back, not just the two in
    // use.
    EXPECT_EQ(TSegregadoMotivo::ListarMotivoByProd(0).RecordCount(), 4);
}
} // namespace
