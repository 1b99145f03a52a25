// The product's stock and report lists on both backends: lots with stock, stock per address
// with its display column, the totals per product, the near-expiry and no-movement lists, the
// registry report's filters and the bar-code list.
#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "masterdata/uTProduto.h"
#include "stock/apoio_estoque.h"
#include "stock/uTEstoqueCrossDocking.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueExpedicao.h"
#include "stock/uTEstoqueProducao.h"
#include "stock/uTEstoqueSegregado.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
const QString mascara = u"99.99.99.999;0;_"_s;

// Each test calls Estocar itself when it needs stock, so tests about the registry and bar codes
// start without these quantities. Lots 1 and 2 belong to product 100001, lot 3 to 100002.
class ProdutoEstoque : public BancoEstoque
{
protected:
    // Address A (010100001, picking of 100001): lot 1 5, lot 2 7; D (010201001): lot 1 3, lot 3
    // 2. Waiting area lot 1 5, lot 3 2. Cross docking lot 2 9; expedition lot 3 8; segregated
    // lot 1 3.
    void Estocar()
    {
        TEstoqueProducao::Salvar(A, 1, 5);
        TEstoqueProducao::Salvar(A, 2, 7);
        TEstoqueProducao::Salvar(D, 1, 3);
        TEstoqueProducao::Salvar(D, 3, 2);
        TEstoqueEspera::Salvar(1, 5);
        TEstoqueEspera::Salvar(3, 2);
        TEstoqueCrossDocking::Salvar(2, 9);
        TEstoqueExpedicao::Salvar(3, 8);
        TEstoqueSegregado::Salvar(1, 1001, 3);
    }
    // The lists take their dates as day/month/year text, so dates worked out from today have to be
    // turned into that form.
    static QString Data(const QDate& d) { return d.toString(u"dd/MM/yyyy"_s); }
    // A filter row of the registry report.
    static void Filtro(TDataPacket& p, const QString& campo, const QString& v1, const QString& v2 = {})
    {
        // The values follow the column order set in Filtros: field name, first value, second
        // value. Both helpers must change together.
        p.AppendRow({campo, v1, v2});
    }
    static TDataPacket Filtros()
    {
        return TDataPacket({TFieldDef(u"nmCampo"_s, ftString), TFieldDef(u"vlCampo1"_s, ftString),
                            TFieldDef(u"vlCampo2"_s, ftString)});
    }
};

// Ordem follows from the areas that hold the lot, and the lowest one wins: 1 for the waiting area,
// 2 for addresses, 4 for cross docking. Lot 2 lies on an address and in cross docking, so it gets
// 2.
TEST_F(ProdutoEstoque, LotsWithStockAndTheirFirstArea)
{
    Estocar();
    P->Lote(4, 100001, u"VAZIO"_s, QDate(2020, 1, 1), QDate(2030, 1, 1));
    const QStringList campos = {u"CdLote"_s, u"QtLote"_s, u"Ordem"_s};
    // Lot 1: waiting 5 + addresses 8 + segregated 3; lot 2: addresses 7 + cross docking 9.
    EXPECT_EQ(Linhas(TProduto::ListarLotesEstoque(100001), campos), (QStringList{u"1|16|1"_s, u"2|16|2"_s}));
    // Lot 4 had no stock and was left out of the list above. A single unit in cross docking is
    // enough to bring it in, with Ordem 4.
    TEstoqueCrossDocking::Salvar(4, 1);
    EXPECT_EQ(Linhas(TProduto::ListarLotesEstoque(100001), campos),
              (QStringList{u"1|16|1"_s, u"2|16|2"_s, u"4|1|4"_s}));
    // Lots 1, 2 and 4 are the product's own; lot 3 belongs to the other product and must not be
    // counted.
    EXPECT_EQ(Linhas(TProduto::ListarLotes(100001), {u"cdLote"_s, u"qtTotal"_s}).size(), 3);
}

TEST_F(ProdutoEstoque, AddressStockCountsReservationsAndWaitingAreaOnThePseudoAddress)
{
    Estocar();
    // The arguments are kind, address, lot and quantity. This one lowers the balance of lot 1 on A
    // from 5 to 3.
    Reserva(4, A, 1, 2);
    Reserva(4, 0, 1, 4); // without address: counted on "99999999"
    Reserva(1, 0, 1, 1); // another kind: not counted
    // Cross docking and segregated stock have no row here: of lot 1 the list shows 5 on A, 3 on D
    // and 5 waiting, but not the 3 segregated.
    const TDataPacket p = TProduto::ListarEnderecos(100001);
    const QStringList campos = {u"Lote"_s,        u"Localizacao"_s, u"Tipo"_s,    u"Quantidade"_s,
                                u"QtReservada"_s, u"Saldo"_s,       u"Endereco"_s};
    QStringList linhas = Linhas(p, campos);
    // Sorted as text to make the comparison independent of the order among rows with the same
    // expiry date. The packet itself keeps its order, which is checked afterwards.
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (QStringList{
                          u"120|010100001|Picking|7|0|7|01.01.00.001"_s,
                          u"A124|010100001|Picking|5|2|3|01.01.00.001"_s,
                          u"A124|010201001|Pallet|3|0|3|01.02.01.001"_s,
                          u"A124|99999999|Pallet|5|4|1|Área de Espera"_s,
                      }));
    // Expired lot 1 first (sorted by expiry), then lot 2.
    EXPECT_EQ(p.AsString(p.RecordCount() - 1, u"Lote"_s), u"120"_s);
    // Each row needs an entry date, the waiting area's included.
    for (int i = 0; i < p.RecordCount(); ++i)
        EXPECT_FALSE(p.IsNull(i, u"Entrada"_s));
    EXPECT_EQ(TProduto::ListarEnderecos(999).RecordCount(), 0);
    // The display column must exist even when the list has no rows, so that a caller can look it
    // up without checking first.
    EXPECT_GE(TProduto::ListarEnderecos(999).FieldIndex(u"Endereco"_s), 0);
}

TEST_F(ProdutoEstoque, DisplayMaskOfAnAddress)
{
    // For a pallet the first two digits decide: 76 is still masked, 77, 88 and 99 give fixed
    // texts, and 78 comes back as it is. A picking address skips this, so 80 is masked. Text that
    // does not begin with a number is returned unchanged.
    const struct
    {
        QString Endereco, Tipo, Esperado;
    } casos[] = {
        {u"Área Espera"_s, u"Pallet"_s, u"Área Espera"_s},
        {u""_s, u"Pallet"_s, u""_s},
        {u"010100001"_s, u"Picking"_s, u"01.01.00.001"_s},
        {u"800100001"_s, u"picking"_s, u"80.01.00.001"_s},
        {u"010203004"_s, u"Pallet"_s, u"01.02.03.004"_s},
        {u"760203004"_s, u"Pallet"_s, u"76.02.03.004"_s},
        {u"770203004"_s, u"Pallet"_s, u"77.777.777"_s},
        {u"880203004"_s, u"Outro"_s, u"88.888.888"_s},
        {u"990203004"_s, u"Pallet"_s, u"Área de Espera"_s},
        {u"780203004"_s, u"Pallet"_s, u"780203004"_s},
        {u"XX0203004"_s, u"Pallet"_s, u"XX0203004"_s},
        // No type: the older tables decide (sector 1 is 'N': pallet; sector 2 flowrack).
        {u"99999999"_s, u""_s, u"Área de Espera"_s},
        {u"010201001"_s, u""_s, u"01.02.01.001"_s},
        {u"880000000"_s, u""_s, u"88.00.00.000"_s},
    };
    // Both masks are equal here, so these cases check which branch is taken but not which mask.
    // The two calls after the loop use dashes for the pallet mask to tell them apart.
    for (const auto& c : casos)
        EXPECT_EQ(TProduto::GetMascara(c.Endereco, c.Tipo, mascara, u"99.99.99.999;0;_"_s), c.Esperado)
            << c.Endereco.toStdString() << "/" << c.Tipo.toStdString();
    // Picking and pallet masks are told apart.
    EXPECT_EQ(TProduto::GetMascara(u"010203004"_s, u"Pallet"_s, mascara, u"99-99-99-999;0;_"_s),
              u"01-02-03-004"_s);
    // The same address as before with the other type: the dots show that the first mask argument
    // is the picking one.
    EXPECT_EQ(TProduto::GetMascara(u"010203004"_s, u"Picking"_s, mascara, u"99-99-99-999;0;_"_s),
              u"01.02.03.004"_s);
}

TEST_F(ProdutoEstoque, GeneralStockPerProduct)
{
    Estocar();
    Reserva(4, A, 1, 2);
    Reserva(1, 0, 1, 7); // not kind 4
    // A product that exists but has no stock anywhere. It must be missing from the full list and
    // also when asked for by its code.
    P->Produto(100003, u"SEM ESTOQUE"_s, 0);
    const QStringList campos = {u"cdProduto"_s,  u"nmEndereco"_s,  u"qtEspera"_s,   u"qtCrossDocking"_s,
                                u"qtProducao"_s, u"qtExpedicao"_s, u"qtReservada"_s};
    // The address quantity is 5 + 7 + 3 = 15, all lots and addresses together. Only the
    // reservation of kind 4 counts, so 2 and not 9.
    const QStringList p1 = {u"100001|010100001|5|9|15|0|2"_s};
    // 100002 has no picking address, which leaves that column empty instead of dropping the
    // product.
    const QStringList p2 = {u"100002||2|0|2|8|0"_s};
    EXPECT_EQ(Linhas(TProduto::RelatorioEstoqueGeral({}), campos), p1 + p2);
    // Blanks around the code are ignored.
    EXPECT_EQ(Linhas(TProduto::RelatorioEstoqueGeral(u" 100002 "_s), campos), p2);
    // The percent sign is no wildcard in this filter; otherwise 1000% would find both products.
    EXPECT_EQ(Linhas(TProduto::RelatorioEstoqueGeral(u"1000%"_s), campos), QStringList{});
    // Text with a quote has to end in an empty list, not in an SQL error.
    EXPECT_EQ(Linhas(TProduto::RelatorioEstoqueGeral(u"ABC'"_s), campos), QStringList{});
    EXPECT_EQ(Linhas(TProduto::RelatorioEstoqueGeral(u"100003"_s), campos), QStringList{});
}

TEST_F(ProdutoEstoque, NearExpiryIncludesBothEnds)
{
    Estocar();
    // The expiry dates of the fixture's lots are set relative to today, so the bounds must be
    // worked out from today as well.
    const QDate hoje = QDate::currentDate();
    const QStringList campos = {u"cdEstoqueTipo"_s, u"nmEndereco"_s, u"cdProduto"_s, u"nmLote"_s,
                                u"qtLote"_s};
    // Lot 2 expires in 20 days, on address A only.
    const QDate dia = hoje.addDays(20);
    // First and last day are the same, so the row appears only if both bounds are included. The 9
    // of the same lot in cross docking are not listed.
    EXPECT_EQ(Linhas(TProduto::ListarVincendos({}, Data(dia), Data(dia)), campos),
              QStringList{u"4|010100001|100001|120|7"_s});
    EXPECT_EQ(Linhas(TProduto::ListarVincendos({}, Data(dia.addDays(1)), Data(dia.addDays(5))), campos),
              QStringList{});
    // Lot 1 expired 10 days ago: waiting area (by the kind's name) and two addresses.
    QStringList l =
        Linhas(TProduto::ListarVincendos(u" "_s, Data(hoje.addDays(-10)), Data(hoje.addDays(-10))), campos);
    // All these rows expire on the same day, so their order is settled here before comparing.
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (QStringList{u"1|Área de Espera|100001|A124|5"_s, u"4|010100001|100001|A124|5"_s,
                              u"4|010201001|100001|A124|3"_s}));
    // Sector filter: the product's picking sector (100002 has no picking address).
    EXPECT_EQ(
        TProduto::ListarVincendos(u"2"_s, Data(hoje.addYears(-3)), Data(hoje.addYears(3))).RecordCount(), 4);
    // With sector 2 the four rows are those of 100001: lot 2 on A, and lot 1 on A, on D and in the
    // waiting area. No product picks from sector 9. Without a sector the two rows of lot 3 join
    // them, which makes six.
    EXPECT_EQ(
        TProduto::ListarVincendos(u"9"_s, Data(hoje.addYears(-3)), Data(hoje.addYears(3))).RecordCount(), 0);
    EXPECT_EQ(TProduto::ListarVincendos({}, Data(hoje.addYears(-3)), Data(hoje.addYears(3))).RecordCount(),
              6);
    // 31/02/2024 has the right form but is no real day, so the check must go beyond the pattern.
    // Each message names the bound that is wrong, and an empty date counts as invalid.
    const struct
    {
        QString Inicial, Final, Mensagem;
    } ruins[] = {
        {u"31/02/2024"_s, u"01/03/2024"_s, u"Data Inicial inválida!"_s},
        {u"01/03/2024"_s, u"abc"_s, u"Data Final inválida!"_s},
        {u""_s, u"01/03/2024"_s, u"Data Inicial inválida!"_s},
    };
    for (const auto& r : ruins) {
        try {
            TProduto::ListarVincendos({}, r.Inicial, r.Final);
            // Without this line a call that raises nothing would let the test pass.
            ADD_FAILURE() << r.Inicial.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), r.Mensagem);
        }
    }
}

TEST_F(ProdutoEstoque, NoMovementCountsTheWholeFinalDay)
{
    Estocar();
    // The supplier and the customer that the receipt and the order below refer to.
    P->Executar(u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor) VALUES (1, 'FORNECEDOR')"_s);
    P->Executar(u"INSERT INTO tbCliente (cdCliente, nmCliente) VALUES (1, 'CLIENTE')"_s);
    const QDate dia(2025, 3, 10);
    const QStringList campos = {u"CdProduto"_s, u"NmEndereco"_s, u"NmEnderecoTipo"_s, u"Quantidade"_s};
    const QString periodo1 = u"01/03/2025"_s;
    const QString periodo2 = u"10/03/2025"_s;
    // One row for each lot on an address, so A appears twice, with 5 and with 7. Waiting area
    // stock is not listed.
    QStringList todos = Linhas(TProduto::ListarProdutoSemMovimentacao({}, periodo1, periodo2), campos);
    EXPECT_EQ(todos, (QStringList{u"100001|010100001|Picking|5"_s, u"100001|010100001|Picking|7"_s,
                                  u"100001|010201001|Pallet|3"_s, u"100002|010201001|Pallet|2"_s}));
    // A receipt of 100001 in the afternoon of the final day is a movement.
    P->Executar(
        u"INSERT INTO tbEntrada (cdEntrada, dtEntrada, cdEntradaTipo, cdFornecedor) VALUES (1, :d, 1, 1)"_s,
        {QDateTime(dia, QTime(15, 30))});
    // The link between the receipt and the product. It takes all three rows of 100001 off the
    // list, whatever their lot or address.
    P->Executar(u"INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal) VALUES (1, 100001, 1)"_s);
    EXPECT_EQ(Linhas(TProduto::ListarProdutoSemMovimentacao({}, periodo1, periodo2), campos),
              QStringList{u"100002|010201001|Pallet|2"_s});
    // An order of 100002 on the first day at midnight too.
    P->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (1, :d, 1)"_s,
                {QDateTime(QDate(2025, 3, 1), QTime(0, 0))});
    P->Executar(u"INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada) VALUES (1, 100002, 1)"_s);
    // Midnight of the first day is the earliest moment of the period and still belongs to it, so
    // the order removes the last product too.
    EXPECT_EQ(TProduto::ListarProdutoSemMovimentacao({}, periodo1, periodo2).RecordCount(), 0);
    // Outside the period neither counts.
    EXPECT_EQ(TProduto::ListarProdutoSemMovimentacao({}, u"11/03/2025"_s, u"20/03/2025"_s).RecordCount(), 4);
    // The sector is that of the product's picking address. 100002 has none, so its row drops out
    // and the three of 100001 stay.
    EXPECT_EQ(TProduto::ListarProdutoSemMovimentacao(u"2"_s, u"11/03/2025"_s, u"20/03/2025"_s).RecordCount(),
              3);
    // A date that cannot be read raises instead of giving an empty list.
    EXPECT_THROW(TProduto::ListarProdutoSemMovimentacao({}, u"x"_s, periodo2), Exception);
}

TEST_F(ProdutoEstoque, RegistryFilterDefaults)
{
    const QList<TProduto::TCampoCadastro> padrao = TProduto::CamposDoCadastro();
    // The loop below indexes 17 entries, so a different size has to stop the test here. The order
    // of the fields is checked as well.
    ASSERT_EQ(padrao.size(), 17);
    const struct
    {
        QString Nome, Inicial, Final;
    } esperado[] = {
        {u"cdProduto"_s, u"%"_s, {}},
        {u"nmProduto"_s, u"%"_s, {}},
        {u"cdFabricante"_s, u"%"_s, {}},
        {u"cdProdutoControle"_s, u"%"_s, {}},
        {u"Liquido"_s, u"%"_s, {}},
        {u"cdEnderecoSetor"_s, u"%"_s, {}},
        {u"nmEndereco"_s, u""_s, u"999999999"_s},
        {u"Embalagem"_s, u"0"_s, u"999999999"_s},
        {u"Altura"_s, u"0"_s, u"999999999"_s},
        {u"Largura"_s, u"0"_s, u"999999999"_s},
        {u"Comprimento"_s, u"0"_s, u"999999999"_s},
        {u"Volume"_s, u"0"_s, u"999999999"_s},
        {u"Peso"_s, u"0"_s, u"999999999"_s},
        {u"EstoqueMinimo"_s, u"0"_s, u"999999999"_s},
        {u"EstoqueMaximo"_s, u"0"_s, u"999999999"_s},
        {u"ValidadeMinimaEntrada"_s, u"0"_s, u"999999999"_s},
        {u"ValidadeMinimaSaida"_s, u"0"_s, u"999999999"_s},
    };
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(padrao[i].Nome, esperado[i].Nome);
        EXPECT_EQ(padrao[i].Inicial, esperado[i].Inicial) << esperado[i].Nome.toStdString();
        EXPECT_EQ(padrao[i].Final, esperado[i].Final) << esperado[i].Nome.toStdString();
    }
    // A row replaces the default of its field only (exact name); single fields take vlCampo1.
    TDataPacket f = Filtros();
    // A range field takes both values of its row.
    Filtro(f, u"Peso"_s, u"5"_s, u"10"_s);
    Filtro(f, u"nmProduto"_s, u"DIP"_s, u"ignorado"_s);
    // Comes after the row for Peso and differs from it in case alone. If names were compared
    // without regard to case, Peso would end as 7 to 8 instead of 5 to 10.
    Filtro(f, u"peso"_s, u"7"_s, u"8"_s);
    const QList<TProduto::TCampoCadastro> lidos = TProduto::CamposDoCadastro(f);
    for (const TProduto::TCampoCadastro& c : lidos) {
        if (c.Nome == u"Peso"_s) {
            EXPECT_EQ(c.Inicial, u"5"_s);
            EXPECT_EQ(c.Final, u"10"_s);
        } else if (c.Nome == u"nmProduto"_s) {
            EXPECT_EQ(c.Inicial, u"DIP"_s);
        }
    }
}

TEST_F(ProdutoEstoque, RegistryReportEmptyAddressOrSectorListsTheProductsWithoutAddress)
{
    // Address 0 means that the product has no picking address.
    P->Produto(100009, u"SEM ENDERECO"_s, 0);
    // Collects the codes in row order, so the comparisons also check how the report is sorted.
    const auto codigos = [](const TDataPacket& p) {
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i)
            l << p.AsString(i, u"cdProduto"_s);
        return l;
    };
    // A row with empty values is not the same as no row. It asks for products without an address,
    // while leaving the row out applies the default and filters nothing, although the default
    // initial address is empty too.
    for (const QStringList& linha :
         {QStringList{u"nmEndereco"_s, {}, {}}, QStringList{u"cdEnderecoSetor"_s, {}, {}}}) {
        TDataPacket f = Filtros();
        Filtro(f, linha[0], linha[1], linha[2]);
        // 100002 of the fixture has no picking address either.
        EXPECT_EQ(codigos(TProduto::PesquisarCadastro(f)), (QStringList{u"100002"_s, u"100009"_s}))
            << linha[0].toStdString();
    }
    // Without such a row the product is listed beside the others.
    EXPECT_TRUE(codigos(TProduto::PesquisarCadastro(Filtros())).contains(u"100009"_s));
}

TEST_F(ProdutoEstoque, RegistryReportFilters)
{
    // A second address in sector 2, sorting after 010100001, so that address bounds can separate
    // two products.
    P->Endereco(u"030100001"_s, 2);
    P->Produto(100003, u"DIPIRONA GOTAS"_s, P->CodigoDe(u"030100001"_s));
    // Package sizes 9, 10 and 100 are chosen because they sort differently as text, where 10 and
    // 100 come before 9.
    P->Executar(u"UPDATE tbProduto SET Embalagem = 9, Liquido = 1 WHERE cdProduto = 100003"_s);
    P->Executar(u"UPDATE tbProduto SET Embalagem = 10, Liquido = 0 WHERE cdProduto = 100001"_s);
    P->Executar(u"UPDATE tbProduto SET Embalagem = 100 WHERE cdProduto = 100002"_s);
    const auto codigos = [](const TDataPacket& p) {
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i)
            l << p.AsString(i, u"cdProduto"_s);
        return l.join(u',');
    };
    // 100002 has no address and so drops out under any address bound. The final bound 0101 still
    // takes in 010100001, although the longer text sorts after it. Names match on a part and
    // without regard to case. A lone % means everything, but inside other text % and _ are plain
    // characters: 50% and 1000_2 find nothing.
    const struct
    {
        QList<QStringList> Linhas;
        QString Esperado;
    } casos[] = {
        {{}, u"100001,100002,100003"_s},
        // Only an initial address: up to the default final bound; no address sorts before it.
        {{{u"nmEndereco"_s, u"0101"_s, u""_s}}, u"100001,100003"_s},
        {{{u"nmEndereco"_s, u"0200"_s, u""_s}}, u"100003"_s},
        {{{u"nmEndereco"_s, u"01"_s, u"0101"_s}}, u"100001"_s},
        {{{u"nmEndereco"_s, u"0300"_s, u"0100"_s}}, u""_s},
        {{{u"Embalagem"_s, u""_s, u"9"_s}}, u"100003"_s},
        // Ranges as numbers: 9 and 10 are between 2 and 10, 100 is not.
        {{{u"Embalagem"_s, u"2"_s, u"10"_s}}, u"100001,100003"_s},
        {{{u"Embalagem"_s, u"10"_s, u"100"_s}}, u"100001,100002"_s},
        {{{u"nmProduto"_s, u"dipirona"_s, u""_s}}, u"100001,100003"_s},
        {{{u"nmProduto"_s, u"%"_s, u""_s}}, u"100001,100002,100003"_s},
        {{{u"nmProduto"_s, u"50%"_s, u""_s}}, u""_s},
        {{{u"cdProduto"_s, u"100002"_s, u""_s}}, u"100002"_s},
        {{{u"cdProduto"_s, u"1000_2"_s, u""_s}}, u""_s},
        {{{u"Liquido"_s, u"1"_s, u""_s}}, u"100003"_s},
        {{{u"cdEnderecoSetor"_s, u"2"_s, u""_s}}, u"100001,100003"_s},
        {{{u"cdFabricante"_s, u"1"_s, u""_s}, {u"nmProduto"_s, u"O'"_s, u""_s}}, u""_s},
    };
    for (const auto& c : casos) {
        // A fresh packet for each case, so that no filter row carries over to the next.
        TDataPacket f = Filtros();
        for (const QStringList& l : c.Linhas)
            Filtro(f, l[0], l[1], l[2]);
        // The first filter row names the failing case. The case without filters has no first row
        // to read, hence the test for an empty list.
        EXPECT_EQ(codigos(TProduto::PesquisarCadastro(f)), c.Esperado)
            << (c.Linhas.isEmpty() ? std::string() : c.Linhas[0].join(u'/').toStdString());
    }
    TDataPacket todos = TProduto::PesquisarCadastro(Filtros());
    // Row 0 is 100001, set to 0 above, and row 2 is 100003, set to 1: the report turns the flag
    // into words.
    EXPECT_EQ(todos.AsString(0, u"Liquido"_s), u"NÃO"_s);
    EXPECT_EQ(todos.AsString(2, u"Liquido"_s), u"SIM"_s);
    EXPECT_EQ(todos.AsString(2, u"nmEnderecoSetor"_s), u"MEDICAMENTOS"_s);
    TDataPacket ruim = Filtros();
    Filtro(ruim, u"Peso"_s, u"abc"_s, u"10"_s);
    // Bounds of a numeric range must be numbers; abc raises instead of being taken as zero.
    EXPECT_THROW(TProduto::PesquisarCadastro(ruim), Exception);
}

TEST_F(ProdutoEstoque, BarCodeListKeepsTheTenNewest)
{
    // Eleven codes from 78901 to 78911, one more than the list has columns for. The first is the
    // one created with true, which does not save it from being dropped.
    for (int i = 1; i <= 11; ++i)
        P->EAN(i, 100001, u"789"_s + QString::number(i).rightJustified(2, u'0'), i == 1, 1);
    P->EAN(20, 100002, u"7891000"_s, true, 1);
    // Has no bar code and must not appear, neither here nor when asked for by its code below.
    P->Produto(100003, u"AAA SEM EAN"_s, 0);
    const TDataPacket p = TProduto::ListarEan(0, 0, {}, 0);
    ASSERT_EQ(p.RecordCount(), 2);
    EXPECT_EQ(p.AsLargeInt(0, u"CdProduto"_s), 100001);
    // The newest is the one with the highest number, so the columns run from 78911 down to 78902,
    // and 78901 falls out.
    EXPECT_EQ(p.AsString(0, u"EAN01"_s), u"78911"_s);
    EXPECT_EQ(p.AsString(0, u"EAN10"_s), u"78902"_s);
    // Compared in upper case, so an eleventh column would be found however its name is written.
    for (int i = 0; i < p.FieldCount(); ++i)
        EXPECT_NE(p.Field(i).Name.toUpper(), u"EAN11"_s);
    EXPECT_EQ(p.AsString(1, u"EAN01"_s), u"7891000"_s);
    // Columns beyond the codes a product has stay NULL.
    EXPECT_TRUE(p.IsNull(1, u"EAN02"_s));
    EXPECT_EQ(p.AsString(0, u"NmEnderecoSetor"_s), u"MEDICAMENTOS"_s);

    const auto codigos = [](const TDataPacket& d) {
        QStringList l;
        for (int i = 0; i < d.RecordCount(); ++i)
            l << d.AsString(i, u"CdProduto"_s);
        return l.join(u',');
    };
    // Zero and an empty list mean no filter, so each of these calls narrows by one argument alone.
    EXPECT_EQ(codigos(TProduto::ListarEan(100002, 0, {}, 0)), u"100002"_s);
    EXPECT_EQ(codigos(TProduto::ListarEan(100003, 0, {}, 0)), u""_s);
    EXPECT_EQ(codigos(TProduto::ListarEan(0, 1, {}, 0)), u"100001,100002"_s);
    EXPECT_EQ(codigos(TProduto::ListarEan(0, 7, {}, 0)), u""_s);
    EXPECT_EQ(codigos(TProduto::ListarEan(0, 0, {2}, 0)), u"100001"_s);
    // One matching value in the list is enough: 5 alone finds nothing, 5 with 2 finds the same as
    // 2.
    EXPECT_EQ(codigos(TProduto::ListarEan(0, 0, {5, 2}, 0)), u"100001"_s);
    EXPECT_EQ(codigos(TProduto::ListarEan(0, 0, {5}, 0)), u""_s);
    // The last argument switches the order from code to name. After the renaming 100001 sorts last
    // by name, while by code it would still come first.
    P->Executar(u"UPDATE tbProduto SET nmProduto = 'ZZZ' WHERE cdProduto = 100001"_s);
    EXPECT_EQ(codigos(TProduto::ListarEan(0, 0, {}, 1)), u"100002,100001"_s);
}

TEST_F(ProdutoEstoque, AddressStockOfTheProductAndCrossDockingLines)
{
    Estocar();
    const std::unique_ptr<TProduto> produto = TProduto::PegarProduto(u"100001"_s);
    // Address stock alone, 5 + 7 + 3. The 5 waiting, 9 in cross docking and 3 segregated are left
    // out.
    EXPECT_EQ(produto->EstoqueDisponivel(), 15);
    EXPECT_EQ(TProduto::PegarProduto(u"100002"_s)->EstoqueDisponivel(), 2);

    P->Executar(u"INSERT INTO tbCliente (cdCliente, nmCliente) VALUES (1, 'LOJA 1'), (2, 'LOJA 2')"_s);
    P->Executar(u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (7, 'E7', 'ESTACAO 7')"_s);
    // Ties station 7 to customer 1 and gives the colour expected in the result. Customer 2 has no
    // station.
    P->Executar(u"INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) VALUES (7, 1, 255)"_s);
    P->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente, cdSaidaTipo) VALUES "
                u"(10, '2025-01-01', 1, 2), (11, '2025-01-01', 1, 1), (12, '2025-01-01', 2, 2)"_s);
    // Volume 100 is the one to be found. The others differ from it: 101 has status 7, 110 belongs
    // to an order of kind 1, and 120 goes to customer 2, who is not on station 7.
    P->Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdVolumeStatus) VALUES "
                u"(100, 10, 1, 2), (101, 10, 2, 7), (110, 11, 1, 1), (120, 12, 1, 1)"_s);
    P->Executar(u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtEmbalagem) VALUES "
                u"(100, 100001, 12, 6), (101, 100001, 1, 1), (110, 100001, 1, 1), (120, 100001, 1, 1)"_s);
    // Two checked lots for the same volume, so the quantity served is 4 + 3 = 7. They must still
    // give one row, with 12 requested and not 24, as a plain join summed over both lots would.
    P->Executar(
        u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, qtConferida) "
        u"VALUES (100, 1, 2, 6, 4), (100, 2, 2, 6, 3)"_s);
    EXPECT_EQ(Linhas(produto->ListarSaidas(7),
                     {u"cdCliente"_s, u"nmCliente"_s, u"Cor"_s, u"cdSaida"_s, u"cdVolume"_s,
                      u"qtSolicitada"_s, u"qtAtendida"_s, u"qtEmbalagem"_s}),
              QStringList{u"1|LOJA 1|255|10|100|12|7|6"_s});
    // A station without customers gives an empty list.
    EXPECT_EQ(produto->ListarSaidas(8).RecordCount(), 0);
}
} // namespace
