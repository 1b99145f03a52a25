// The address model on both backends: lookups, lists, saves, block, delete and the sector change.
#include "apoio_endereco.h"
#include "frame/core/uException.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uDmProdutoControle.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"
#include "support/uBancoTeste.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Checks the address model: its lookups, lists, saves, blocking, deletion and sector change, with
// results read back through the model and by plain SQL. L is built on the base class's connection
// and prepares the rows; most tests start from the small warehouse of Armazem(), whose mix of
// blocked, shared and stocked addresses gives the filters something to tell apart. An address is
// held in the older table Endereco and in TbEndereco, and the tests check that the two stay in
// step. Salvar, BlockAddress and Excluir write an audit row when they succeed, while UpdateSetor
// and SalvarCreateEnd write none.
class Endereco : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base must be set up before Conexao() is used to build L.
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
    }
    void TearDown() override
    {
        // L works on the base's connection, so it is released while that still stands.
        L.reset();
        BancoComModulos::TearDown();
    }

    // Sectors 2 "MEDICAMENTOS" and 3 "PULMAO"; picking addresses 010100001 (picking of
    // products 10 and 11), 010100002 (blocked) and 010100003 in sector 2; pallet addresses
    // 010201001 in sector 3 and 010201002 in sector 2, this one holding stock.
    void Armazem()
    {
        // Sectors come before the addresses that name them, and addresses before the products and
        // stock that use the codes Endereco() returns.
        L->Setor(2, u"MEDICAMENTOS"_s);
        L->Setor(3, u"PULMAO"_s);
        const int picking = L->Endereco(u"010100001"_s, 2, 0);
        L->Endereco(u"010100002"_s, 2);
        L->Endereco(u"010100003"_s, 2);
        L->Endereco(u"010201001"_s, 3);
        const int comEstoque = L->Endereco(u"010201002"_s, 2);
        L->Bloquear(u"010100002"_s);
        L->Produto(10, u"DIPIRONA"_s, picking);
        // A second product on the same picking address makes lists that join the product return
        // that address twice.
        L->Produto(11, u"PARACETAMOL"_s, picking);
        // Product 10 has its stock in a pallet address that is not its picking address, so tests
        // can tell the two links apart.
        L->Estoque(comEstoque, 10, 1, 30);
    }

    // Reads the address column unless another is named. Rows keep their order and duplicates stay,
    // which the expected lists rely on.
    static QStringList Codigos(const TDataPacket& linhas, const QString& campo = u"nmEndereco"_s)
    {
        QStringList codigos;
        for (int i = 0; i < linhas.RecordCount(); ++i)
            codigos << linhas.AsString(i, campo);
        return codigos;
    }

    std::unique_ptr<Layout> L;

private:
};
} // namespace

TEST_F(Endereco, ListarEnderecosFilters)
{
    Armazem();
    const struct
    {
        // 1 is picking, 2 is pallet and 3 takes both; 0 or less must give an empty list, not an
        // unfiltered one.
        int Tipo;
        // 0 keeps the free addresses, 1 the blocked ones, and 3 sets no condition.
        int Status;
        // O keeps addresses that are some product's picking address, D those that are not, and T
        // takes both.
        char16_t Uso;
        // An empty list means no condition on the sector, not "no sector".
        QList<int> Setores;
        QStringList Esperado;
        // Printed when a case fails, since one loop runs them all. A failed case does not stop the
        // later ones.
        const char* Por;
    } casos[] = {
        {3,
         3,
         u'T',
         {},
         {u"010100001"_s, u"010100001"_s, u"010100002"_s, u"010100003"_s, u"010201001"_s, u"010201002"_s},
         "type 3: picking and pallet; a picking address of two products gives two rows"},
        {1, 3, u'T', {}, {u"010100001"_s, u"010100001"_s, u"010100002"_s, u"010100003"_s}, "type 1: picking"},
        {2, 3, u'T', {}, {u"010201001"_s, u"010201002"_s}, "type 2: pallet"},
        {0, 3, u'T', {}, {}, "type 0: nothing"},
        {-1, 3, u'T', {}, {}, "type below 0: nothing"},
        {2, 3, u'T', {}, {u"010201001"_s, u"010201002"_s}, "type 2 again"},
        {3,
         0,
         u'T',
         {},
         {u"010100001"_s, u"010100001"_s, u"010100003"_s, u"010201001"_s, u"010201002"_s},
         "status 0: free"},
        {3, 1, u'T', {}, {u"010100002"_s}, "status 1: blocked"},
        {3, 3, u'O', {}, {u"010100001"_s, u"010100001"_s}, "use O: some product's picking address"},
        {3,
         3,
         u'D',
         {},
         {u"010100002"_s, u"010100003"_s, u"010201001"_s, u"010201002"_s},
         "use D: no product's"},
        {3, 3, u'T', {3}, {u"010201001"_s}, "sector list"},
        {3,
         3,
         u'T',
         {},
         {u"010100001"_s, u"010100001"_s, u"010100002"_s, u"010100003"_s, u"010201001"_s, u"010201002"_s},
         "the sector list of the call before is not carried over"},
        {3,
         3,
         u'T',
         {2, 3},
         {u"010100001"_s, u"010100001"_s, u"010100002"_s, u"010100003"_s, u"010201001"_s, u"010201002"_s},
         "two sectors"},
    };
    for (const auto& c : casos) {
        // The bounds are typed forms: dots are dropped and the letter A stands for 01, so the
        // range runs from 010100000 to 010201999. The waiting area, 99999999, lies outside it.
        const TDataPacket linhas = TEndereco::ListarEnderecos(u"01.01.00.000"_s, u"A.02.01.999"_s, c.Tipo,
                                                              c.Status, c.Setores, QChar(c.Uso));
        EXPECT_EQ(Codigos(linhas), c.Esperado) << c.Por;
    }
    // The columns: stock flag, the type's mask, the product.
    const TDataPacket pallet = TEndereco::ListarEnderecos(u"010201002"_s, u"010201002"_s, 2, 3, {}, u'T');
    ASSERT_EQ(pallet.RecordCount(), 1);
    // This is a flag and not a quantity: the address holds 30 units and the column says 1.
    EXPECT_EQ(pallet.AsInteger(0, u"Estoque"_s), 1);
    EXPECT_EQ(pallet.AsString(0, u"Mascara"_s), u"99.99.99.999;0;_"_s);
    EXPECT_EQ(pallet.AsString(0, u"nmEnderecoTipo"_s), u"Pallet"_s);
    EXPECT_EQ(pallet.AsString(0, u"nmEnderecoSetor"_s), u"MEDICAMENTOS"_s);
    // The product comes from the picking link, not from the stock. Product 10 lies here, but it is
    // picked from 010100001, so the column is null.
    EXPECT_TRUE(pallet.IsNull(0, u"cdProduto"_s));
    const TDataPacket picking = TEndereco::ListarEnderecos(u"010100001"_s, u"010100001"_s, 1, 3, {}, u'O');
    // One address gives one row for each product picked there.
    EXPECT_EQ(Codigos(picking, u"nmProduto"_s), (QStringList{u"DIPIRONA"_s, u"PARACETAMOL"_s}));
    EXPECT_EQ(picking.AsInteger(0, u"Estoque"_s), 0);
}

TEST_F(Endereco, SaveNewThenAgainReadsTheKeyBackAndWritesBothNotes)
{
    L->Setor(2, u"MEDICAMENTOS"_s);
    // The street must be there first, as the address is saved with code 4.
    L->Executar(u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (4, 'RUA 04')"_s);
    // Code 0 marks the address as new; 5000 is its volume, and false leaves it unblocked.
    TEndereco endereco(0, u"040100001"_s, 5000, false);
    endereco.Setor().setCodigo(2);
    endereco.Rua().setCodigo(4);
    THistorico h = Historico63();
    endereco.Salvar(h);
    const int chave = L->CodigoDe(u"040100001"_s);
    ASSERT_GT(chave, 0);
    // Salvar puts the key the database gave into the object. Without it, the next save would try
    // to insert the address again.
    EXPECT_EQ(endereco.Codigo(), chave);
    EXPECT_EQ(L->Valor(u"SELECT OrdemP FROM Endereco WHERE localizacao = '040100001'"_s).toInt(), 1);
    EXPECT_EQ(L->Valor(u"SELECT Nivel FROM Endereco WHERE localizacao = '040100001'"_s).toString(), u"00"_s);
    EXPECT_EQ(L->Valor(u"SELECT Lado FROM Endereco WHERE localizacao = '040100001'"_s).toString(), u"00"_s);
    EXPECT_EQ(L->Valor(u"SELECT Rua FROM Endereco WHERE localizacao = '040100001'"_s).toInt(), 4);
    EXPECT_EQ(L->Valor(u"SELECT Cod_Tipo FROM Endereco WHERE localizacao = '040100001'"_s).toInt(), 2);
    EXPECT_EQ(L->Valor(u"SELECT Volume FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(), 5000);
    EXPECT_EQ(L->Valor(u"SELECT CdEnderecoRua FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(), 4);

    endereco.setStatus(true);
    endereco.setVolume(7000);
    // The object now has a key, so this is a change: the key stays and a second audit text follows
    // the first.
    endereco.Salvar(h);
    EXPECT_EQ(endereco.Codigo(), chave);
    EXPECT_EQ(L->Valor(u"SELECT Status FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(), 1);
    EXPECT_EQ(L->Valor(u"SELECT Volume FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(), 7000);
    EXPECT_EQ(L->Notas(chave),
              (QStringList{u"Novo Cadastro de Endereço"_s, u"Alteração do Cadastro de Endereço"_s}));

    // The same code saved as new again: refused by the database, nothing half-written.
    TEndereco repetido(0, u"040100001"_s);
    repetido.Setor().setCodigo(2);
    // A new object with code 0 tries an insert, and the name is already taken. An insert in one
    // table without the other would make the two counts below differ.
    EXPECT_THROW(repetido.Salvar(h), Exception);
    EXPECT_EQ(L->Contar(u"Endereco"_s), L->Contar(u"TbEndereco"_s));
    EXPECT_EQ(L->Notas(chave).size(), 2);
}

TEST_F(Endereco, SalvarCreateEndWritesTheOlderRowOnly)
{
    L->Setor(2, u"MEDICAMENTOS"_s);
    // Unlike Salvar, this works without an object and writes no audit row. Afterwards a TbEndereco
    // row must exist under the same name with type 2, pallet, as its level is 01.
    TEndereco::SalvarCreateEnd(u"050101001"_s, 0, 2);
    const int chave = L->CodigoDe(u"050101001"_s);
    ASSERT_GT(chave, 0);
    EXPECT_EQ(L->Valor(u"SELECT CdEnderecoTipo FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(), 2);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
    // A name that is already registered raises an exception; it is not taken as a change.
    EXPECT_THROW(TEndereco::SalvarCreateEnd(u"050101001"_s, 0, 2), Exception);
}

TEST_F(Endereco, BlockAndDeleteAreRefusedForAProductsPickingAddress)
{
    Armazem();
    const int picking = L->CodigoDe(u"010100001"_s);
    // Blocking and deleting share this text, so a change to it affects both operations.
    const QString recusa =
        u"Ocorreu um erro:\rProcedimento não autorizado. Existem Produto(s) vinculado(s) a este Endereço."_s;
    THistorico h = Historico63();
    try {
        TEndereco::BlockAddress(picking, h);
        // Reached only if the call did not throw. It records a failure and lets the rest of the
        // test run.
        ADD_FAILURE() << "blocked";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), recusa);
    }
    try {
        TEndereco::Excluir(picking, h);
        ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), recusa);
    }
    // Status may be NULL in a row that was never blocked, so NULL is read as 0, not blocked.
    EXPECT_EQ(
        L->Valor(u"SELECT COALESCE(Status, 0) FROM TbEndereco WHERE CdEndereco = :c"_s, {picking}).toInt(),
        0);
    EXPECT_EQ(L->CodigoDe(u"010100001"_s), picking);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);

    const int livre = L->CodigoDe(u"010100003"_s);
    // 010100003 is of the picking type too, but no product uses it. It is the product link that
    // forbids blocking, not the type.
    TEndereco::BlockAddress(livre, h);
    EXPECT_EQ(L->Valor(u"SELECT Status FROM TbEndereco WHERE CdEndereco = :c"_s, {livre}).toInt(), 1);
    EXPECT_EQ(L->Notas(livre), QStringList{u"Endereço bloqueado: "_s});
}

// An address the older stock table holds is refused with a message, and no audit row is
// written for it; a free address goes from both tables with one audit row.
TEST_F(Endereco, DeleteRefusesAnAddressWithOlderStockAndDeletesAFreeOne)
{
    Armazem();
    const int comEstoque = L->CodigoDe(u"010201002"_s);
    THistorico h = Historico63();
    try {
        TEndereco::Excluir(comEstoque, h);
        ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
        // No product is picked from this address, so it gets past the product check, and the stock
        // of product 10 is what refuses it. The text differs from the one for linked products.
        EXPECT_EQ(e.Message(),
                  u"Ocorreu um erro:\rProcedimento não autorizado. Existe estoque neste Endereço."_s);
    }
    EXPECT_EQ(L->CodigoDe(u"010201002"_s), comEstoque);
    EXPECT_TRUE(L->Notas(comEstoque).isEmpty());

    const int livre = L->CodigoDe(u"010201001"_s);
    TEndereco::Excluir(livre, h);
    // CodigoDe gives 0 for a name that is not registered; the next check covers the older table.
    EXPECT_EQ(L->CodigoDe(u"010201001"_s), 0);
    EXPECT_EQ(L->Valor(u"SELECT COUNT(*) FROM Endereco WHERE localizacao = '010201001'"_s).toInt(), 0);
    // The audit text stays after the address is gone, so it is read by the code saved before the
    // delete.
    EXPECT_EQ(L->Notas(livre), QStringList{u"Exclusão de Endereço"_s});
    // Gone: a second delete is refused and writes nothing.
    EXPECT_THROW(TEndereco::Excluir(livre, h), Exception);
    EXPECT_EQ(L->Notas(livre).size(), 1);
}

// Sector 0 takes the address out of every sector; the lookup joins the sector, so the
// address is not found until it is in a sector again.
TEST_F(Endereco, UpdateSetorToNoSectorAndBack)
{
    Armazem();
    TEndereco::UpdateSetor(u"010100003"_s, 0);
    // The sector is held in both tables and both must be cleared. toInt() turns NULL into 0 as
    // well, so these two checks accept either value.
    EXPECT_EQ(L->Valor(u"SELECT Cod_Tipo FROM Endereco WHERE localizacao = '010100003'"_s).toInt(), 0);
    EXPECT_EQ(L->Valor(u"SELECT CdEnderecoSetor FROM TbEndereco WHERE NmEndereco = '010100003'"_s).toInt(),
              0);
    try {
        TEndereco::PegarEndereco(0, u"010100003"_s);
        ADD_FAILURE() << "found";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Endereço não encontrado!"_s);
    }
    // UpdateSetor finds the address by name without the sector join; otherwise an address in no
    // sector could not be put back into one.
    TEndereco::UpdateSetor(u"010100003"_s, 3);
    const auto endereco = TEndereco::PegarEndereco(0, u"010100003"_s);
    EXPECT_EQ(endereco->Setor().Codigo(), 3);
    EXPECT_EQ(endereco->Setor().Nome(), u"PULMAO"_s);
    EXPECT_EQ(L->Valor(u"SELECT Cod_Tipo FROM Endereco WHERE localizacao = '010100003'"_s).toInt(), 3);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
}

TEST_F(Endereco, LookupsByCodeAndByName)
{
    Armazem();
    const int chave = L->CodigoDe(u"010100002"_s);
    // A code above 0 is enough to find the address; with 0 or -1 the name is used, as the calls
    // further down show.
    const auto porCodigo = TEndereco::PegarEndereco(chave);
    EXPECT_EQ(porCodigo->Endereco(), u"010100002"_s);
    EXPECT_TRUE(porCodigo->Status());
    EXPECT_EQ(porCodigo->Tipo().Codigo(), 1);
    EXPECT_EQ(porCodigo->Tipo().Nome(), u"Picking"_s);
    // An address without a street still loads: it has street 0, named "SEM RUA", so the lookup
    // does not lose it.
    EXPECT_EQ(porCodigo->Rua().Codigo(), 0);
    EXPECT_EQ(porCodigo->Rua().Nome(), u"SEM RUA"_s);
    // Quotes are removed from the name.
    EXPECT_EQ(TEndereco::PegarEndereco(-1, u"'0101\"00002'"_s)->Codigo(), chave);
    // This lookup takes a pattern. "01020%" matches 010201001 and 010201002, and the first is
    // returned.
    EXPECT_EQ(TEndereco::PegarEnderecoNome(u"01020%"_s)->Endereco(), u"010201001"_s);
    try {
        TEndereco::PegarEnderecoNome(u"77%"_s);
        ADD_FAILURE() << "found";
    } catch (const Exception& e) {
        // The message repeats the pattern as it was given, % included.
        EXPECT_EQ(e.Message(), u"Endereço(77%) não encontrado!"_s);
    }
    // The result reads the other way round from the name: false means the address is registered,
    // and true means it was not found, as for 010100009.
    EXPECT_FALSE(TEndereco::SearchEndereco(0, u"010100002"_s));
    EXPECT_TRUE(TEndereco::SearchEndereco(0, u"010100009"_s));
    EXPECT_FALSE(TEndereco::SearchEndereco(chave, u""_s));
    // The waiting area is a registered address.
    EXPECT_EQ(TEndereco::PegarEndereco(0, u"99999999"_s)->Setor().Codigo(), 1);
}

TEST_F(Endereco, SearchesAndShortList)
{
    Armazem();
    // Without % the text has to be a whole address. "a.01.00" is only the start of one, so nothing
    // is found.
    EXPECT_EQ(Codigos(TEndereco::Pesquisar(u" a.01.00 "_s)), QStringList{});
    // Converted, this is 01010000%, which covers the three addresses of level 00.
    EXPECT_EQ(Codigos(TEndereco::Pesquisar(u"A.01.00.00%"_s)),
              (QStringList{u"010100001"_s, u"010100002"_s, u"010100003"_s}));
    // Six rows are the five of Armazem() and the waiting area. The address with two products
    // counts once here, unlike in ListarEnderecos.
    EXPECT_EQ(TEndereco::Pesquisar(u""_s).RecordCount(), 6);
    EXPECT_EQ(Codigos(TEndereco::Pesquisar(0, 3, u""_s, u""_s)), QStringList{u"010201001"_s});
    EXPECT_EQ(Codigos(TEndereco::Pesquisar(0, 0, u""_s, u"PULM%"_s)), QStringList{u"010201001"_s});
    // PesquisarSetor needs no %: "A.01" becomes 0101 and matches the start of the address.
    // 010201002 is in sector 2 as well but starts with 0102.
    EXPECT_EQ(Codigos(TEndereco::PesquisarSetor(0, 2, u"A.01"_s)),
              (QStringList{u"010100001"_s, u"010100002"_s, u"010100003"_s}));
    EXPECT_EQ(Codigos(TEndereco::PesquisarSetor(0, 3, u"A.01"_s)), QStringList{});

    // Free addresses only; the sector and type conditions; without stock only.
    TFiltroEnderecoResumido setor2;
    // Fields left as they are add no condition, so only the sector narrows the list.
    setor2.Setor = 2;
    // Sector 2 has four addresses and 010100002 is blocked, which leaves three.
    EXPECT_EQ(Codigos(TEndereco::ListarEnderecoResumida(setor2, false), u"NmEndereco"_s),
              (QStringList{u"010100001"_s, u"010100003"_s, u"010201002"_s}));
    // The second argument keeps only addresses without stock and so drops 010201002.
    EXPECT_EQ(Codigos(TEndereco::ListarEnderecoResumida(setor2, true), u"NmEndereco"_s),
              (QStringList{u"010100001"_s, u"010100003"_s}));
    TFiltroEnderecoResumido pallet2 = setor2;
    pallet2.Tipo = 2;
    const TDataPacket pallet = TEndereco::ListarEnderecoResumida(pallet2, false);
    ASSERT_EQ(pallet.RecordCount(), 1);
    EXPECT_EQ(pallet.AsInteger(0, u"Estoque"_s), 1);
    EXPECT_EQ(pallet.AsString(0, u"NmEnderecoTipo"_s), u"Pallet"_s);
    EXPECT_EQ(pallet.AsString(0, u"NmEnderecoSetor"_s), u"MEDICAMENTOS"_s);
}

TEST_F(Endereco, MasksControlledSectorsAndTheWarehouseMap)
{
    Armazem();
    L->Setor(4, u"CONTROLADOS"_s, true);
    L->Endereco(u"020100001"_s, 4);
    // L in a mask shows a pair of digits as a letter. Only the pallet type gets it, so the tests
    // below can tell which type's mask was used.
    L->Executar(u"UPDATE TbEnderecoTipo SET Mascara = 'L.99.99.999;0;_' WHERE CdEnderecoTipo = 2"_s);
    // An empty mask means that of the address's own type; the level 01 makes this one pallet, and
    // 01 becomes A. A mask passed in, as two lines below, is used instead.
    EXPECT_EQ(TEndereco::FormatarEndereco(u"010201001"_s, u""_s), u"A.02.01.001"_s);
    EXPECT_EQ(TEndereco::FormatarEndereco(u"010100001"_s, u""_s), u"01.01.00.001"_s);
    EXPECT_EQ(TEndereco::FormatarEndereco(u"010201001"_s, u"99.99.99.999;0;_"_s), u"01.02.01.001"_s);
    // A name shorter than the mask keeps the dots and gets blanks for the digits it lacks: two for
    // the level and three for the last part.
    EXPECT_EQ(TEndereco(0, u"0102"_s).EnderecoFormatado(u"99.99.99.999;0;_"_s), u"01.02.  .   "_s);
    EXPECT_TRUE(TEndereco::IsEnderecoControleSNGPC(u"020100001"_s));
    EXPECT_FALSE(TEndereco::IsEnderecoControleSNGPC(u"010100001"_s));
    // An address that is not registered counts as not controlled and raises no error.
    EXPECT_FALSE(TEndereco::IsEnderecoControleSNGPC(u"999"_s));

    // Pallet: 2 free addresses (010201001, 010201002), 1 used, 30 units. Picking has no stock: no row.
    const TDataPacket mapa = TEndereco::MapeamentoCD();
    ASSERT_EQ(mapa.RecordCount(), 1);
    EXPECT_EQ(mapa.AsInteger(0, u"cdEnderecoTipo"_s), 2);
    EXPECT_EQ(mapa.AsInteger(0, u"TotEnd"_s), 2);
    EXPECT_EQ(mapa.AsInteger(0, u"Usage"_s), 1);
    // One used address of two gives 1 / 2 * 100 = 50.
    EXPECT_DOUBLE_EQ(mapa.AsFloat(0, u"PercUsage"_s), 50.0);
    EXPECT_EQ(mapa.AsInteger(0, u"Estoque"_s), 30);

    // The display column of a list, each mask chosen by its rule.
    TDataPacket lista = TEndereco::ListarEnderecos(u"0"_s, u"9"_s, 3, 3, {}, u'T');
    // Adds the column EnderecoFormatado to the packet itself. DoTipo takes the mask of each row's
    // type, so one list can show both forms.
    TEndereco::FormatarLista(lista, TEscolhaMascara::DoTipo, TEndereco::MascarasDoSistema(), u"nmEndereco"_s);
    EXPECT_EQ(lista.AsString(0, u"EnderecoFormatado"_s), u"01.01.00.001"_s);
    // The list has 7 rows: 010100001 twice, 010100002, 010100003, 010201001, 010201002 and
    // 020100001. Row 7 - 3 = 4, counted from 0, is therefore 010201001. The waiting area is absent
    // because, as text, "99999999" comes after the upper bound "9".
    EXPECT_EQ(lista.AsString(lista.RecordCount() - 3, u"EnderecoFormatado"_s), u"A.02.01.001"_s);
}
