// The product model on both backends: the lookups by code and by bar code, the search, the
// stock totals, the save with its fourteen checks in order, and the picking unlink.
#include "apoio_produto.h"
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoControle.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Exercises the product class against a database seeded afresh by each test: Catalogo runs first
// in all of them, because the address codes it keeps are zero until then. Lookups, search and
// totals are then compared with those rows. The save tests start from ParaSalvar, change a few
// values, call Salvar with a history object and read the result back through P or a snapshot of
// the whole database. The last tests inject failures into the save and wrap the unlink in a
// transaction, to show what survives a rollback.
class Produto : public BancoProdutos
{
protected:
    // Sector 2; picking addresses A (product 100001), B (100002), C (100005); pallet D
    // (100004). Bar codes: 100001 main "7896004700014" and a case of 50 "17896004700011";
    // 100002 main "00012345" (stored with zeros); 100003 (no address, no main code) a
    // second code "555" of 6 units; products 3000000000 and 7891000000001.
    void Catalogo()
    {
        // The order matters: the addresses are created in sector 2, and each product row takes the
        // code its address call returned, so sector, addresses and products follow one another.
        P->Setor(2, u"MEDICAMENTOS"_s);
        A = P->Endereco(u"010100001"_s, 2);
        B = P->Endereco(u"010100002"_s, 2);
        C = P->Endereco(u"010100003"_s, 2);
        D = P->Endereco(u"010201001"_s, 2);
        P->Produto(100001, u"DIPIRONA 500MG"_s, A);
        P->Produto(100002, u"PARACETAMOL 750MG"_s, B);
        // Address 0 means no address. The percent sign in the name is there for the search test,
        // which types it as ordinary text.
        P->Produto(100003, u"SABONETE 100% NATURAL"_s, 0);
        P->Produto(100004, u"PALETIZADO"_s, D);
        P->Produto(100005, u"OUTRO PICKING"_s, C);
        // Both codes need 64 bits. The 13-digit one also has the length of a bar code, so a lookup
        // has to try the text as a product code as well.
        P->Produto(3000000000LL, u"CODIGO LONGO"_s, 0);
        P->Produto(7891000000001LL, u"CODIGO DE TREZE DIGITOS"_s, 0);
        // After the row number come the product, the text, whether it is the main code, and the
        // units it stands for.
        P->EAN(1, 100001, u"7896004700014"_s, true, 1);
        P->EAN(2, 100001, u"17896004700011"_s, false, 50);
        P->EAN(3, 100002, u"00012345"_s, true, 1);
        P->EAN(4, 100003, u"555"_s, false, 6);
    }

    // The product loaded for a save, with valid values (minimum and maximum 10).
    std::unique_ptr<TProduto> ParaSalvar()
    {
        // Needs Catalogo first, since product 100001 must exist. It is loaded with address A,
        // which the save later treats as the original address. The sizes give a volume of 10 x 5 x
        // 12 = 600, and minimum equal to maximum sits on the edge of what the save accepts.
        auto p = TProduto::PegarProduto(u"100001"_s);
        p->setEmbalagem(12);
        p->setAltura(10);
        p->setLargura(5);
        p->setComprimento(12);
        p->setPeso(25);
        p->setEstoqueMinimo(10);
        p->setEstoqueMaximo(10);
        p->setValidadeMinimaEntrada(6);
        p->setValidadeMinimaSaida(3);
        return p;
    }

    int A = 0, B = 0, C = 0, D = 0;
};
} // namespace

// Runs one table of typed texts through the three lookups, which must agree on the product and
// differ only in how they report a miss: ProductFound gives 0, PegarProduto raises the message and
// ProcurarProduto returns null.
TEST_F(Produto, LookupByCodeAndByEachBarCodeIgnoringLeadingZeros)
{
    Catalogo();
    const struct
    {
        QString Texto;
        qint64 Produto; // 0: not found
        int QtdEAN;
        const char* Por;
    } casos[] = {
        {u"100001"_s, 100001, 1, "by code: the main bar code's units"},
        {u" 1000 01 "_s, 100001, 1, "blanks anywhere are removed"},
        {u"7896004700014"_s, 100001, 1, "the main bar code"},
        {u"0007896004700014"_s, 100001, 1, "a bar code typed with extra leading zeros"},
        {u"17896004700011"_s, 100001, 50, "the case code: its own units"},
        {u"12345"_s, 100002, 1, "a code stored with leading zeros, typed without"},
        {u"0012345"_s, 100002, 1, "typed with fewer zeros than stored"},
        {u"555"_s, 100003, 6, "a second code of a product without main code"},
        {u"3000000000"_s, 3000000000LL, 1, "a code above 2147483647"},
        {u"7891000000001"_s, 7891000000001LL, 1, "a 13-digit text is a product code too"},
        {u"000"_s, 0, 0, "zeros only match no bar code"},
        {u"0"_s, 0, 0, "a lone zero"},
        {u"ABC"_s, 0, 0, "text that is no number and no bar code"},
        {u"100099"_s, 0, 0, "an unknown code"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TProduto::ProductFound(c.Texto), c.Produto) << c.Por;
        // A miss leaves no object to inspect, so the loop moves on before reading the code and
        // units.
        if (c.Produto == 0) {
            EXPECT_EQ(Erro([&] { TProduto::PegarProduto(c.Texto); }), u"Produto não encontrado!"_s) << c.Por;
            EXPECT_EQ(TProduto::ProcurarProduto(c.Texto), nullptr) << c.Por;
            continue;
        }
        const auto p = TProduto::PegarProduto(c.Texto);
        EXPECT_EQ(p->Codigo(), c.Produto) << c.Por;
        EXPECT_EQ(p->QtdEAN(), c.QtdEAN) << c.Por;
    }
    // The object as the view gives it.
    const auto p = TProduto::PegarProduto(u"17896004700011"_s);
    // The product was reached through its case code, yet EAN still gives the main bar code; only
    // QtdEAN follows the code that was typed.
    EXPECT_EQ(p->Nome(), u"DIPIRONA 500MG"_s);
    EXPECT_EQ(p->EAN(), u"7896004700014"_s);
    EXPECT_EQ(p->Fabricante().Codigo(), 1);
    EXPECT_EQ(p->Fabricante().Nome(), u"FABRICANTE"_s);
    EXPECT_EQ(p->Controle().Codigo(), 1);
    EXPECT_EQ(p->Controle().Nome(), u"Lote"_s);
    EXPECT_EQ(p->CodigoEndereco(), A);
    ASSERT_NE(p->Endereco(), nullptr);
    EXPECT_EQ(p->Endereco()->Endereco(), u"010100001"_s);
    EXPECT_FALSE(p->SNGPC());
    EXPECT_TRUE(p->DataValidadeMinimaEntrada().isValid());
    // A product stored without an address has a null address object, so callers must test the
    // pointer before using it.
    EXPECT_EQ(TProduto::PegarProduto(u"100003"_s)->Endereco(), nullptr);
}

TEST_F(Produto, ConferenceLookupMatchesExactTextAndGivesTheSupportCodes)
{
    Catalogo();
    // The case code leads to the same product as the main one, but with its own 50 units.
    const auto p = TProduto::PegarProdutoConferencia(u"17896004700011"_s);
    EXPECT_EQ(p->Codigo(), 100001);
    EXPECT_EQ(p->Nome(), u"DIPIRONA 500MG"_s);
    EXPECT_EQ(p->QtdEAN(), 50);
    EXPECT_EQ(TProduto::PegarProdutoConferencia(u"00012345"_s)->Codigo(), 100002);
    EXPECT_EQ(TProduto::PegarProdutoConferencia(u"3000000000"_s)->Codigo(), 3000000000LL);
    // No zero stripping here.
    for (const QString& texto : {u"12345"_s, u"0007896004700014"_s, u"XYZ"_s})
        EXPECT_EQ(Erro([&] { TProduto::PegarProdutoConferencia(texto); }),
                  u"Informe esse Código: Zafo_789/112 Produto não encontrado!"_s)
            << texto.toStdString();
    // A read that fails: the support code before the database's message.
    Conexao().Close();
    // Product 100001 exists, so this error can only come from the failed read and not from a
    // missing row. Only the start is compared because the rest is the database's own text. The
    // connection stays closed, which is why this step ends the test.
    const QString erro = Erro([] { TProduto::PegarProdutoConferencia(u"100001"_s); });
    EXPECT_TRUE(erro.startsWith(u"Informe esse Código: Zafo_789/453 "_s)) << erro.toStdString();
}

TEST_F(Produto, CadastroLookupHasTheStockTotals)
{
    Catalogo();
    // Lots 1 to 3 belong to the product being totalled. Lot 4 belongs to 100002, and its 99 units
    // below must not leak into the result.
    P->Lote(1, 100001, u"L1"_s, QDate(2024, 1, 1), QDate(2030, 1, 1));
    P->Lote(2, 100001, u"L2"_s, QDate(2024, 1, 1), QDate(2030, 1, 1));
    P->Lote(3, 100001, u"L3"_s, QDate(2024, 1, 1), QDate(2030, 1, 1));
    P->Lote(4, 100002, u"P1"_s, QDate(2024, 1, 1), QDate(2030, 1, 1));
    P->NoEndereco(A, 1, 30, QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    P->NoEndereco(D, 2, 100, QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    P->NaArea(u"tbEstoqueEspera"_s, 3, 5);
    // Cross docking counts for lots with address stock only.
    P->NaArea(u"tbEstoqueCrossDocking"_s, 1, 7);
    // Lot 3 has stock in the waiting area only, so these 40 units stay out of the cross docking
    // total, while the 7 of lot 1 count.
    P->NaArea(u"tbEstoqueCrossDocking"_s, 3, 40);
    P->NoEndereco(B, 4, 99, QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    const auto p = TProduto::PegarCadastro(u"7896004700014"_s);
    EXPECT_EQ(p->Codigo(), 100001);
    // 30 in A, 100 in D and 5 waiting make 135; adding the 7 of cross docking gives the general
    // total of 142.
    EXPECT_EQ(p->QtdEstoque(), 135);
    EXPECT_EQ(p->QtdCrosDocking(), 7);
    EXPECT_EQ(p->QtdEstoqueGeral(), 142);
    EXPECT_EQ(p->CodigoEndereco(), A);
    EXPECT_EQ(p->Fabricante().Nome(), u"FABRICANTE"_s);
    // This lookup leaves the bar code empty, even though the product was found by it.
    EXPECT_TRUE(p->EAN().isEmpty());
    const auto semNada = TProduto::PegarCadastro(u"100003"_s);
    EXPECT_EQ(semNada->QtdEstoqueGeral(), 0);
    EXPECT_EQ(semNada->CodigoEndereco(), 0);
    EXPECT_EQ(Erro([] { TProduto::PegarCadastro(u"000"_s); }), u"Produto não encontrado!"_s);
}

TEST_F(Produto, SearchByNameFindsProductsWithoutMainCodeOrAddress)
{
    Catalogo();
    // Collects the codes row by row without removing repeats, so comparing the lists also catches
    // a product returned twice.
    const auto codigos = [](const TDataPacket& linhas) {
        QList<qint64> c;
        for (int i = 0; i < linhas.RecordCount(); ++i)
            c << linhas.AsLargeInt(i, u"cdProduto"_s);
        return c;
    };
    EXPECT_EQ(codigos(TProduto::Pesquisar({}, u"sabonete"_s, {})), QList<qint64>{100003});
    // With no filter, each of the seven products comes once, including 100001 with its two bar
    // codes and those with no bar code at all.
    EXPECT_EQ(codigos(TProduto::Pesquisar({}, {}, {})).size(), 7);
    // A typed "%" or "_" is a plain character.
    EXPECT_EQ(codigos(TProduto::Pesquisar({}, u"100%"_s, {})), QList<qint64>{100003});
    // Taken as a wildcard, the underscore would match the blank in "DIPIRONA 500MG" and return a
    // row.
    EXPECT_TRUE(codigos(TProduto::Pesquisar({}, u"DIPIRONA_500"_s, {})).isEmpty());
    // By picking address: only the digits of the text, the whole code.
    EXPECT_EQ(codigos(TProduto::Pesquisar({}, {}, u"01.01.00.002"_s)), QList<qint64>{100002});
    // These digits begin the codes of A, B and C, so an empty result shows that a prefix is not
    // enough.
    EXPECT_TRUE(codigos(TProduto::Pesquisar({}, {}, u"0101"_s)).isEmpty());
    // By code or bar code.
    EXPECT_EQ(codigos(TProduto::Pesquisar(u"100002"_s, {}, {})), QList<qint64>{100002});
    EXPECT_EQ(codigos(TProduto::Pesquisar(u"7896004700014"_s, {}, {})), QList<qint64>{100001});
    const TDataPacket caixa = TProduto::Pesquisar(u"555"_s, {}, {});
    ASSERT_EQ(codigos(caixa), QList<qint64>{100003});
    EXPECT_EQ(caixa.AsInteger(0, u"qtEAN"_s), 6);
    // Filters combine: the bar code belongs to DIPIRONA and the name to another product, so no row
    // meets both.
    EXPECT_TRUE(codigos(TProduto::Pesquisar(u"17896004700011"_s, u"PARACETAMOL"_s, {})).isEmpty());
    const TDataPacket linha = TProduto::Pesquisar(u"100001"_s, {}, {});
    EXPECT_EQ(linha.AsString(0, u"nmEndereco"_s), u"010100001"_s);
    EXPECT_EQ(linha.AsString(0, u"nmFabricante"_s), u"FABRICANTE"_s);
}

TEST_F(Produto, SaveWritesTheWarehouseDataOnlyAndClearingTheAddressWritesNull)
{
    Catalogo();
    auto p = ParaSalvar();
    // Name and manufacturer are changed only to show that the save ignores them, whereas the
    // control type set next to them is written.
    p->setNome(u"NOME QUE NÃO SE GRAVA"_s);
    p->Fabricante().setCodigo(9);
    p->Controle().setCodigo(2);
    p->setLiquido(true);
    p->setEndereco(nullptr);
    THistorico h = HistoricoDeTeste(Funcao::CadastroProdutos);
    p->Salvar(h);
    EXPECT_EQ(p->Volume(), 600);
    // In the row read back, the name and manufacturer 1 are unchanged, control type 2 is the new
    // one, and 600 is the volume worked out from the three sizes.
    EXPECT_EQ(P->Linhas(u"SELECT nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido, "
                        u"EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, "
                        u"cdProdutoControle, cdFabricante FROM tbProduto WHERE cdProduto = 100001"_s),
              QStringList{u"DIPIRONA 500MG|12|10|5|12|600|25|1|10|10|6|3|2|1"_s});
    EXPECT_EQ(
        P->Valor(u"SELECT COUNT(*) FROM tbProduto WHERE cdProduto = 100001 AND cdEndereco IS NULL"_s).toInt(),
        1);
    EXPECT_EQ(P->NotasDe(CodigoDe(Funcao::CadastroProdutos), 100001),
              QStringList{u"Alteração do Cadastro do Produto"_s});
    // The save leaves the bar codes alone: the four rows of the catalogue are still there.
    EXPECT_EQ(P->Contar(u"tbProdutoEAN"_s), 4);

    // A free picking address; the product remembers the address it was loaded with.
    auto outro = TProduto::PegarProduto(u"100003"_s);
    // Address A is free only because the save above cleared it from 100001; without that step it
    // would be refused as linked to another product.
    outro->setEndereco(TEndereco::PegarEndereco(A));
    outro->setEmbalagem(1);
    THistorico h2 = HistoricoDeTeste(Funcao::CadastroProdutos);
    outro->Salvar(h2);
    EXPECT_EQ(P->EnderecoDoProduto(100003), A);
}

// The checks run in order: each step adds the failure of one earlier check to those already
// made, and the earliest one is the one reported; nothing is written by any of them.
TEST_F(Produto, SaveChecksRunInOrderAndWriteNothing)
{
    Catalogo();
    // The lot is created before the snapshot, because a later step puts stock of it into address
    // A.
    P->Lote(1, 100001, u"L1"_s, QDate(2024, 1, 1), QDate(2030, 1, 1));
    auto p = ParaSalvar();
    // Minimum and maximum 10: saves.
    THistorico inicial = HistoricoDeTeste(Funcao::CadastroProdutos);
    p->Salvar(inicial);
    // Taken after the first save, so that its product values and audit row are part of the
    // baseline.
    const QString antes = FotografiaDoBanco(Conexao());

    // The table walks the checks backwards, from the last to the first. Address D shows why order
    // matters: it already belongs to 100004, yet the message is that it is no picking address, so
    // that check comes before the one for another product. Likewise a maximum of 9 fails against
    // the minimum of 10, and a maximum of -1 fails that comparison too but is reported as an
    // invalid maximum.
    const struct
    {
        std::function<void(TProduto&)> Falhar;
        QString Mensagem;
    } passos[] = {
        {[&](TProduto& x) { x.setEndereco(TEndereco::PegarEndereco(C)); },
         u"O endereço informado já está vinculado a outro produto!\r\n\r\nCódigo: 100005\r\nProduto: OUTRO PICKING"_s},
        {[&](TProduto& x) { x.setEndereco(TEndereco::PegarEndereco(D)); },
         u"O endereço informado não é um endereço de Picking!"_s},
        {[](TProduto& x) { x.setValidadeMinimaSaida(-1); }, u"Validade Mínima para Saída inválida!"_s},
        {[](TProduto& x) { x.setValidadeMinimaEntrada(-1); }, u"Validade Mínima para Entrada inválida!"_s},
        {[&](TProduto&) { P->NoEndereco(A, 1, 30, QDateTime(QDate(2024, 5, 1), QTime(8, 0))); },
         u"O Endereço original do produto ainda possui estoque!\r\nRemova o estoque do endereço anterior "
         u"antes "
         u"de fazer esta alteração."_s},
        {[](TProduto& x) { x.setEstoqueMaximo(9); },
         u"Estoque de Reposição Mínimo inválido!\r\nO Estoque de Reposição Mínimo não pode ser maior que o "
         u"Estoque de Reposição Máximo."_s},
        {[](TProduto& x) { x.setEstoqueMaximo(-1); }, u"Estoque de Reposição Máximo inválido!"_s},
        {[](TProduto& x) { x.setEstoqueMinimo(-1); }, u"Estoque de Reposição Mínimo inválido!"_s},
        {[](TProduto& x) { x.setPeso(0); }, u"Peso do Produto inválido!"_s},
        {[](TProduto& x) { x.setComprimento(0); }, u"Comprimento do Produto inválido!"_s},
        {[](TProduto& x) { x.setLargura(0); }, u"Largura do Produto inválida!"_s},
        {[](TProduto& x) { x.setAltura(0); }, u"Altura do Produto inválida!"_s},
        {[](TProduto& x) { x.setEmbalagem(0); }, u"Quantidade da Embalagem inválida!"_s},
        {[](TProduto& x) { x.setCodigo(0); }, u"Código do Produto inválido!"_s},
    };
    // The step that puts stock into A changes the database itself, so from there on the first
    // snapshot no longer serves as the baseline.
    QString estoque;
    for (const auto& passo : passos) {
        passo.Falhar(*p);
        // Taken once, after the stock row appears and before the save is tried, so the comparison
        // still shows any write made by the refused save.
        if (estoque.isEmpty() && P->Contar(u"tbEstoqueProducao"_s) > 0)
            estoque = FotografiaDoBanco(Conexao());
        THistorico h = HistoricoDeTeste(Funcao::CadastroProdutos);
        // The same object goes through all the steps, so the earlier faults pile up in it and a
        // wrong order of checks would show as a different message.
        EXPECT_EQ(Erro([&] { p->Salvar(h); }), passo.Mensagem);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), estoque.isEmpty() ? antes : estoque)
            << passo.Mensagem.toStdString();
    }
}

// A refused address must be undone in the object as well as left out of the table; otherwise a
// later save of the same object would carry the rejected address again.
TEST_F(Produto, AnAddressOfAnotherProductIsRefusedAndTheOldOneKept)
{
    Catalogo();
    auto p = ParaSalvar();
    p->setEndereco(TEndereco::PegarEndereco(C));
    THistorico h = HistoricoDeTeste(Funcao::CadastroProdutos);
    EXPECT_TRUE(
        Erro([&] { p->Salvar(h); }).startsWith(u"O endereço informado já está vinculado a outro produto!"_s));
    EXPECT_EQ(p->CodigoEndereco(), A);
    ASSERT_NE(p->Endereco(), nullptr);
    EXPECT_EQ(p->Endereco()->Endereco(), u"010100001"_s);
    EXPECT_EQ(P->EnderecoDoProduto(100001), A);
    // Without an address before, it is cleared again.
    auto semEndereco = TProduto::PegarProduto(u"100003"_s);
    // The same refusal starting from no address: B belongs to 100002, and the object must return
    // to code 0 with a null pointer.
    semEndereco->setEmbalagem(1);
    semEndereco->setEndereco(TEndereco::PegarEndereco(B));
    EXPECT_FALSE(Erro([&] { semEndereco->Salvar(h); }).isEmpty());
    EXPECT_EQ(semEndereco->CodigoEndereco(), 0);
    EXPECT_EQ(semEndereco->Endereco(), nullptr);
}

TEST_F(Produto, SaveIsAllOrNothing)
{
    Catalogo();
    // A fourth picking address that no product uses, so the save passes the address checks and has
    // a link to write.
    const int livre = P->Endereco(u"010100004"_s, 2);
    // Counts the runs across both kinds of failure and is not reset, so the maximum goes 21, 22
    // and so on, and each run writes a value different from the one before.
    int volta = 0;
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [&] {
            // The product is loaded again in each run, so nothing left in the object by a failed
            // save reaches the next one.
            auto p = ParaSalvar();
            p->setEstoqueMaximo(20 + ++volta);
            p->setEndereco(TEndereco::PegarEndereco(livre));
            THistorico h = HistoricoDeTeste(Funcao::CadastroProdutos);
            p->Salvar(h);
        });
        // Sets a floor of four on the count returned, so the test cannot pass on a save that ran
        // hardly any commands.
        EXPECT_GE(comandos, 4);
    }
}

// The unlink joins the caller's transaction and writes no audit row.
TEST_F(Produto, UnlinkingThePickingAddressJoinsTheCallersTransaction)
{
    Catalogo();
    {
        TTransacao transacao(Conexao());
        // Inside the open transaction the link already reads as 0, but the transaction must still
        // be open afterwards: had the call committed, the rollback could not bring address A back.
        EXPECT_TRUE(TProduto::DesvincularPicking(100001));
        EXPECT_EQ(P->EnderecoDoProduto(100001), 0);
        EXPECT_TRUE(Conexao().InTransaction());
        transacao.Rollback();
    }
    EXPECT_EQ(P->EnderecoDoProduto(100001), A);
    // With no transaction around it, the same call makes the change last by itself.
    EXPECT_TRUE(TProduto::DesvincularPicking(100001));
    // EnderecoDoProduto gives 0 for a cleared link, so the column is queried directly to show that
    // it holds NULL.
    EXPECT_EQ(
        P->Valor(u"SELECT COUNT(*) FROM tbProduto WHERE cdProduto = 100001 AND cdEndereco IS NULL"_s).toInt(),
        1);
    EXPECT_EQ(P->Contar(u"tbHistorico"_s), 0);
    EXPECT_EQ(TProduto::CalcularVolume(10, 5, 12), 600);
    // 5000 x 5000 x 5000 is 125,000,000,000, far beyond a 32-bit integer; the calculation must
    // raise the message and not return a wrapped number.
    EXPECT_EQ(Erro([] { TProduto::CalcularVolume(5000, 5000, 5000); }), u"Volume do Produto inválido!"_s);
}
