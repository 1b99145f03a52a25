// Sectors, address types and control types on both backends.
#include "apoio_endereco.h"
#include "frame/core/uException.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uDmProdutoControle.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"
#include "masterdata/uTProdutoControle.h"
#include "masterdata/uTipoControle.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Runs the sector, address type and control type models against a test database and checks them
// both through their own getters and by plain SQL. The base class supplies the connection; L,
// built on it, inserts the sectors and addresses a test starts from, reads single values, counts
// rows and lists the audit texts kept for a code. Sector 1 is in the tables before a test adds its
// own, so counts and full lists include it. A new model has code 0 until Salvar succeeds; from
// then on the same object, or one loaded by that code, saves as a change.
class Setor : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base goes first because Conexao() has to be ready when L is built on it.
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
    }
    void TearDown() override
    {
        // L goes before the base is taken down, since it works on the base's connection.
        L.reset();
        BancoComModulos::TearDown();
    }

    // Gives one column as text in row order, so comparing the result checks the order of the rows
    // and their number too. A packet without rows gives an empty list.
    static QStringList Coluna(const TDataPacket& linhas, const QString& campo)
    {
        QStringList valores;
        for (int i = 0; i < linhas.RecordCount(); ++i)
            valores << linhas.AsString(i, campo);
        return valores;
    }

    std::unique_ptr<Layout> L;

private:
};

} // namespace

TEST_F(Setor, ANewSectorTakesTheLargestOlderCodePlusOneWithItsAuditRow)
{
    // Code 7 leaves a gap after sector 1: the new sector must get 7 + 1 = 8, not the first unused
    // code 2.
    L->Setor(7, u"DEPOSITO"_s);
    TEnderecoSetor setor;
    setor.setNome(u"REFRIGERADOS"_s);
    setor.SetProdutoControle(TProdutoControle::PegarProdutoControle(2));
    setor.setExigirLote(true);
    setor.setSNGPC(true);
    setor.setBeepLoteSNGPC(true);
    THistorico h = Historico63();
    setor.Salvar(h);
    EXPECT_EQ(setor.Codigo(), 8);
    EXPECT_EQ(L->Valor(u"SELECT Descricao FROM Tipo WHERE Cod_Tipo = 8"_s).toString(), u"REFRIGERADOS"_s);
    EXPECT_EQ(L->Valor(u"SELECT Tipo_Rep FROM Tipo WHERE Cod_Tipo = 8"_s).toString(), u"S"_s);
    // Packs five settings into one number, a digit each, so one read checks them all: 2 * 10000 +
    // 1 * 1000 + 0 * 100 + 1 * 10 + 1 = 21011. The 0 is SeparacaoConf, the column behind ConfAuto,
    // which was not set.
    EXPECT_EQ(L->Valor(u"SELECT CdProdutoControle * 10000 + ExigirLote * 1000 + SeparacaoConf * 100 + "
                       u"ControlSNGPC * 10 + BeepLoteSNGPC FROM TbEnderecoSetor WHERE CdEnderecoSetor = 8"_s)
                  .toInt(),
              21011);
    EXPECT_EQ(L->Notas(8), QStringList{u"Inclusão de Novo Setor de Endereço"_s});

    // Loaded again: the control type comes with it; saved again under its code.
    auto carregado = TEnderecoSetor::PegarSetor(8);
    EXPECT_EQ(carregado->Nome(), u"REFRIGERADOS"_s);
    EXPECT_EQ(carregado->ProdutoControle(), 2);
    ASSERT_NE(carregado->Controle(), nullptr);
    EXPECT_EQ(carregado->Controle()->Nome(), u"Vencimento"_s);
    EXPECT_TRUE(carregado->ExigirLote());
    EXPECT_FALSE(carregado->ConfAuto());
    carregado->setNome(u"REFRIGERADOS 2"_s);
    carregado->setConfAuto(true);
    // The loaded object carries code 8, so this updates the rows of sector 8 rather than taking
    // code 9. The name is held in both Tipo and TbEnderecoSetor, and both must change; the audit
    // text is added after the first one.
    carregado->Salvar(h);
    EXPECT_EQ(carregado->Codigo(), 8);
    EXPECT_EQ(L->Valor(u"SELECT Descricao FROM Tipo WHERE Cod_Tipo = 8"_s).toString(), u"REFRIGERADOS 2"_s);
    EXPECT_EQ(L->Valor(u"SELECT NmEnderecoSetor FROM TbEnderecoSetor WHERE CdEnderecoSetor = 8"_s).toString(),
              u"REFRIGERADOS 2"_s);
    EXPECT_EQ(L->Valor(u"SELECT SeparacaoConf FROM TbEnderecoSetor WHERE CdEnderecoSetor = 8"_s).toInt(), 1);
    EXPECT_EQ(L->Valor(u"SELECT CdProdutoControle FROM TbEnderecoSetor WHERE CdEnderecoSetor = 8"_s).toInt(),
              2);
    EXPECT_EQ(L->Notas(8), (QStringList{u"Inclusão de Novo Setor de Endereço"_s,
                                        u"Alteração do Cadastro de Setor de Endereços"_s}));
}

TEST_F(Setor, ASectorNameAnotherSectorHasIsRefusedAndNothingIsWritten)
{
    L->Setor(2, u"MEDICAMENTOS"_s);
    // The second argument is the code to leave out, so a sector does not clash with its own name
    // when saved again; 0 leaves none out. The result is the code of the sector found, or 0. Case
    // is ignored, and % counts as a plain character, or "MEDICAMENTO%" would find sector 2.
    EXPECT_EQ(TEnderecoSetor::OutroSetorComNome(u"medicamentos"_s, 0), 2);
    EXPECT_EQ(TEnderecoSetor::OutroSetorComNome(u"MEDICAMENTOS"_s, 2), 0);
    EXPECT_EQ(TEnderecoSetor::OutroSetorComNome(u"MEDICAMENTO%"_s, 0), 0);
    TEnderecoSetor setor;
    setor.setNome(u"MEDICAMENTOS"_s);
    setor.SetProdutoControle(TProdutoControle::PegarProdutoControle(1));
    THistorico h = Historico63();
    EXPECT_EQ(Erro([&] { setor.Salvar(h); }),
              u"[TEnderecoSetor] Nome de Setor já cadastrado. Informe outro nome..."_s);
    // A refused save leaves the object new: had it kept a code, the next Salvar would be taken for
    // a change to an existing sector.
    EXPECT_EQ(setor.Codigo(), 0);
    // Two rows are sector 1 and the one added above; the refusal must come before the first insert
    // in either table.
    EXPECT_EQ(L->Contar(u"Tipo"_s), 2);
    EXPECT_EQ(L->Contar(u"TbEnderecoSetor"_s), 2);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
}

TEST_F(Setor, SearchesByTypeAndTheDialogsSearch)
{
    L->Setor(2, u"MEDICAMENTOS"_s);
    L->Setor(3, u"PULMAO"_s);
    L->Setor(4, u"VAZIO"_s);
    L->Setor(5, u"100%_ALGODAO"_s);
    // Sector 2 gets one picking address (third pair 00) and one pallet address (third pair 01), so
    // a search that repeated a sector for each address would show it twice.
    L->Endereco(u"010100001"_s, 2);
    L->Endereco(u"010201001"_s, 2);
    L->Endereco(u"030101001"_s, 3);
    L->Endereco(u"040101001"_s, 5);
    // Type "1": only sectors that have picking addresses (PULMAO has only pallet ones).
    EXPECT_EQ(Coluna(TEnderecoSetor::Pesquisar(u""_s, u""_s, u"1"_s), u"cdEnderecoSetor"_s),
              QStringList{u"2"_s});
    QStringList todos = Coluna(TEnderecoSetor::Pesquisar(u""_s, u""_s, u""_s), u"cdEnderecoSetor"_s);
    // The search's own order is not checked here, so the codes are sorted first. They sort as
    // text, which suits single digits only: "10" would come before "2".
    todos.sort();
    EXPECT_EQ(todos, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // Pesquisar takes the name as a pattern, so the caller puts in the %. Pesquisar2 below adds
    // the "contains" itself.
    EXPECT_EQ(Coluna(TEnderecoSetor::Pesquisar(u""_s, u"PUL%"_s, u""_s), u"nmEnderecoSetor"_s),
              QStringList{u"PULMAO"_s});
    const TDataPacket um = TEnderecoSetor::Pesquisar(u"3"_s, u""_s, u""_s);
    ASSERT_EQ(um.RecordCount(), 1);
    EXPECT_EQ(um.AsString(0, u"nmProdutoControle"_s), u"Lote"_s);

    // The dialog's search: a sector without addresses is not found; the name is contained;
    // wildcards typed are plain characters.
    EXPECT_TRUE(TEnderecoSetor::Pesquisar2(u""_s, u"VAZIO"_s, u""_s).IsEmpty());
    // "dica" is found inside MEDICAMENTOS, which also shows that case is ignored. Sector 2 has two
    // addresses and still gives one row.
    EXPECT_EQ(Coluna(TEnderecoSetor::Pesquisar2(u""_s, u"dica"_s, u""_s), u"nmEnderecoSetor"_s),
              QStringList{u"MEDICAMENTOS"_s});
    EXPECT_EQ(Coluna(TEnderecoSetor::Pesquisar2(u""_s, u"0%_"_s, u""_s), u"nmEnderecoSetor"_s),
              QStringList{u"100%_ALGODAO"_s});
    // Were _ a wildcard, "M_D" would match the MED of MEDICAMENTOS.
    EXPECT_TRUE(TEnderecoSetor::Pesquisar2(u""_s, u"M_D"_s, u""_s).IsEmpty());
    EXPECT_EQ(Coluna(TEnderecoSetor::Pesquisar2(u"2"_s, u""_s, u""_s), u"nmEnderecoSetor"_s),
              QStringList{u"MEDICAMENTOS"_s});
    // A field index of -1 means the packet has no such column: this search does not return
    // SeparacaoConf.
    EXPECT_EQ(TEnderecoSetor::Pesquisar2(u""_s, u""_s, u""_s).FieldIndex(u"SeparacaoConf"_s), -1);

    const TDataPacket lista = TEnderecoSetor::ListarEnderecoSetor();
    EXPECT_EQ(Coluna(lista, u"CdEnderecoSetor"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // The totals stand in the same row order as the codes above. Sector 1 has one address from the
    // start, and sector 4 is listed with 0, not left out.
    EXPECT_EQ(Coluna(lista, u"TotEnd"_s), (QStringList{u"1"_s, u"2"_s, u"1"_s, u"0"_s, u"1"_s}));
}

TEST_F(Setor, UnknownCodesAndControlTypes)
{
    EXPECT_EQ(Erro([] { TEnderecoSetor::PegarSetor(99); }), u"Código de Setor de Endereço inválido!"_s);
    EXPECT_EQ(Erro([] { TEnderecoTipo::PegarEnderecoTipo(99); }), u"Código do Tipo de Endereço inválido!"_s);
    // Unlike a sector or an address type, an unknown control type raises no error: the caller gets
    // an object with code 0 and an empty name, so test the code and not the pointer.
    const auto nenhum = TProdutoControle::PegarProdutoControle(99);
    EXPECT_EQ(nenhum->Codigo(), 0);
    EXPECT_TRUE(nenhum->Nome().isEmpty());
    EXPECT_EQ(Coluna(TProdutoControle::ListarControles(), u"nmProdutoControle"_s),
              (QStringList{u"Lote"_s, u"Vencimento"_s, u"Entrada"_s, u"Produto"_s}));
    // A sector without a held control type loads it lazily; none for code 0.
    TEnderecoSetor setor;
    // Two setters differ only in the case of their first letter: setProdutoControle takes a code
    // and leaves the loading to Controle(), while SetProdutoControle takes the object.
    setor.setProdutoControle(3);
    ASSERT_NE(setor.Controle(), nullptr);
    EXPECT_EQ(setor.Controle()->Nome(), u"Entrada"_s);
    // A null object also resets the code to 0; with the old code 3 left in place, Controle() would
    // load Entrada again.
    setor.SetProdutoControle(nullptr);
    EXPECT_EQ(setor.ProdutoControle(), 0);
    EXPECT_EQ(setor.Controle(), nullptr);
}

// The types a product may be given: every type but Produto (a sector's type only), by name,
// whatever the stored order.
TEST_F(Setor, ProductControlTypesLeaveOutTheSectorOnlyTypeAndComeByName)
{
    const TDataPacket controles = TProdutoControle::ListarControlesDeProduto();
    // By code these would come as Lote, Vencimento, Entrada, the order ListarControles gives; here
    // they come by name.
    EXPECT_EQ(Coluna(controles, u"nmProdutoControle"_s),
              (QStringList{u"Entrada"_s, u"Lote"_s, u"Vencimento"_s}));
    EXPECT_EQ(Coluna(controles, u"cdProdutoControle"_s),
              (QStringList{QString::number(CodigoDe(TipoControle::Entrada)),
                           QString::number(CodigoDe(TipoControle::Lote)),
                           QString::number(CodigoDe(TipoControle::Vencimento))}));
    // A renamed type moves to its new place by name.
    L->Executar(
        u"UPDATE tbProdutoControle SET nmProdutoControle = 'Algum' WHERE cdProdutoControle = %1"_s.arg(
            CodigoDe(TipoControle::Vencimento)));
    // Only the name changed, and the code stayed that of Vencimento, so "Algum" moves ahead of
    // "Entrada" without a type being lost or added.
    EXPECT_EQ(Coluna(TProdutoControle::ListarControlesDeProduto(), u"nmProdutoControle"_s),
              (QStringList{u"Algum"_s, u"Entrada"_s, u"Lote"_s}));
    // The full list still has the sector's type.
    EXPECT_EQ(TProdutoControle::ListarControles().RecordCount(), 4);
}

TEST_F(Setor, SectorDeleteIsRefusedWhileItHasAddresses)
{
    L->Setor(2, u"MEDICAMENTOS"_s);
    L->Setor(3, u"VAZIO"_s);
    L->Endereco(u"010100001"_s, 2);
    THistorico h = Historico63();
    // The refusal has its own text for the user. The sector keeps its row, so the count stays at
    // 3: sectors 1, 2 and 3.
    EXPECT_EQ(Erro([&] { TEnderecoSetor::Excluir(2, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão deste Setor."_s);
    EXPECT_EQ(L->Contar(u"TbEnderecoSetor"_s), 3);
    // The sector has a row in each of two tables and both must go. Its audit text stays, still
    // filed under code 3.
    TEnderecoSetor::Excluir(3, h);
    EXPECT_EQ(L->Valor(u"SELECT COUNT(*) FROM TbEnderecoSetor WHERE CdEnderecoSetor = 3"_s).toInt(), 0);
    EXPECT_EQ(L->Valor(u"SELECT COUNT(*) FROM Tipo WHERE Cod_Tipo = 3"_s).toInt(), 0);
    EXPECT_EQ(L->Notas(3), QStringList{u"Exclusão de Setor de Endereços"_s});
    // Another failure keeps its own message.
    EXPECT_EQ(Erro([&] { TEnderecoSetor::Excluir(3, h); }), u"Código de Setor de Endereço inválido!"_s);
}

TEST_F(Setor, ATypeSavedIntoAnEmptyTableGetsCodeOne)
{
    // Addresses go before types, because a type in use by an address is not free to be deleted.
    L->Executar(u"DELETE FROM Endereco"_s);
    L->Executar(u"DELETE FROM TbEnderecoTipo"_s);
    TEnderecoTipo tipo(0, u"BLOCADO"_s, 800000);
    THistorico h = Historico63();
    tipo.Salvar(h);
    // With no row there is no largest code to add one to; the first code must still come out as 1.
    // The next new type then gets 1 + 1 = 2.
    EXPECT_EQ(tipo.Codigo(), 1);
    EXPECT_EQ(L->Valor(u"SELECT VolumePadrao FROM TbEnderecoTipo WHERE CdEnderecoTipo = 1"_s).toInt(),
              800000);
    EXPECT_EQ(L->Notas(1), QStringList{u"Inclusão de Novo Tipo de Endereço"_s});
    TEnderecoTipo outro(0, u"MEZANINO"_s);
    outro.Salvar(h);
    EXPECT_EQ(outro.Codigo(), 2);
    tipo.setNome(u"BLOCADO ALTO"_s);
    tipo.setVolumePadrao(0);
    // The first save put code 1 into the object, so this one changes that row under its new name.
    tipo.Salvar(h);
    EXPECT_EQ(tipo.Codigo(), 1);
    EXPECT_EQ(L->Notas(1), (QStringList{u"Inclusão de Novo Tipo de Endereço"_s,
                                        u"Alteração do Cadastro de Tipo de Endereços"_s}));
    // A name another type has.
    TEnderecoTipo repetido(0, u"mezanino"_s);
    // The comparison ignores case, so "mezanino" clashes with the stored "MEZANINO". The count
    // below stays at the two types saved here.
    EXPECT_EQ(Erro([&] { repetido.Salvar(h); }),
              u"[TEnderecoTipo] Tipo de Endereço já cadastrado. Informe outro nome..."_s);
    EXPECT_EQ(L->Contar(u"TbEnderecoTipo"_s), 2);

    EXPECT_EQ(Coluna(TEnderecoTipo::ListarEnderecoTipo(), u"NmEnderecoTipo"_s),
              (QStringList{u"BLOCADO ALTO"_s, u"MEZANINO"_s}));
    // FiltroNome turns typed text into the pattern Pesquisar expects: "alto" is then found within
    // "BLOCADO ALTO", whatever the case.
    EXPECT_EQ(
        Coluna(TEnderecoTipo::Pesquisar(u""_s, TEnderecoTipo::FiltroNome(u"alto"_s)), u"CdEnderecoTipo"_s),
        QStringList{u"1"_s});
    EXPECT_EQ(Coluna(TEnderecoTipo::Pesquisar(u"2"_s, u""_s), u"NmEnderecoTipo"_s),
              QStringList{u"MEZANINO"_s});
    // A typed % is looked for as a character. As a wildcard it would have returned both types.
    EXPECT_TRUE(TEnderecoTipo::Pesquisar(u""_s, TEnderecoTipo::FiltroNome(u"%"_s)).IsEmpty());
}

TEST_F(Setor, ATypeWithAddressesIsNotDeleted)
{
    L->Setor(2, u"MEDICAMENTOS"_s);
    L->Endereco(u"010100001"_s, 2);
    THistorico h = Historico63();
    // Type 1 is picking, the type of address 010100001. The refusal must leave both types in place
    // and write no audit row.
    EXPECT_EQ(Erro([&] { TEnderecoTipo::Excluir(1, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão deste Tipo de Endereço."_s);
    EXPECT_EQ(L->Contar(u"TbEnderecoTipo"_s), 2);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
    TEnderecoTipo tipo(0, u"MEZANINO"_s);
    tipo.Salvar(h);
    // The type just saved has no address, so it can go, which brings the table back to two rows.
    TEnderecoTipo::Excluir(tipo.Codigo(), h);
    EXPECT_EQ(L->Contar(u"TbEnderecoTipo"_s), 2);
    // The code has two audit texts by now, one for the insert and one for the delete; the delete
    // is the later.
    EXPECT_EQ(L->Notas(tipo.Codigo()).last(), u"Exclusão de Tipo de Endereços"_s);
}

TEST_F(Setor, NamesWithQuotesAndWildcardsAreStoredAsTyped)
{
    TEnderecoSetor setor;
    // The apostrophe would end a text put straight into SQL, and % and _ would act as wildcards in
    // a LIKE. The name must come back unchanged from both sector tables.
    setor.setNome(u"CAIXA D'AGUA %_"_s);
    setor.SetProdutoControle(TProdutoControle::PegarProdutoControle(1));
    THistorico h = Historico63();
    setor.Salvar(h);
    EXPECT_EQ(TEnderecoSetor::PegarSetor(setor.Codigo())->Nome(), u"CAIXA D'AGUA %_"_s);
    EXPECT_EQ(L->Valor(u"SELECT Descricao FROM Tipo WHERE Cod_Tipo = :c"_s, {setor.Codigo()}).toString(),
              u"CAIXA D'AGUA %_"_s);
    // The search by name has to find the same characters, again without regard to case.
    EXPECT_EQ(TEnderecoSetor::OutroSetorComNome(u"caixa d'agua %_"_s, 0), setor.Codigo());
    TEnderecoTipo tipo(0, u"\"BLOCADO\" 'A'"_s);
    tipo.Salvar(h);
    EXPECT_EQ(TEnderecoTipo::PegarEnderecoTipo(tipo.Codigo())->Nome(), u"\"BLOCADO\" 'A'"_s);
}
