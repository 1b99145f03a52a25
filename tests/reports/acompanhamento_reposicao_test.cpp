// The replenishment follow-up lists as the windows show them: the difference of each sector
// and product row, the rows without a sector named, and the total line.
#include "reports/uTAcompanhamentoReposicao.h"
#include "stock/apoio_reposicao_acompanhamento.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using AcompanhamentoReposicao = BancoReposicaoAcompanhamento;
} // namespace

// A count of zero leaves the label bare, ending at the colon with no space after it; from one
// upward the number follows after a space.
TEST(AcompanhamentoReposicaoTotal, CountOrNone)
{
    EXPECT_EQ(TAcompanhamentoReposicao::TextoDoTotal(0), u"Total Registros:"_s);
    EXPECT_EQ(TAcompanhamentoReposicao::TextoDoTotal(1), u"Total Registros: 1"_s);
    EXPECT_EQ(TAcompanhamentoReposicao::TextoDoTotal(250), u"Total Registros: 250"_s);
}

// The sign comes from served minus asked: 8 served of 13 asked gives -5, which is short. An exact
// 0 and a surplus such as 3 are not.
TEST(AcompanhamentoReposicaoTotal, ShortOnlyBelowZero)
{
    EXPECT_TRUE(TAcompanhamentoReposicao::Faltou(-1));
    EXPECT_FALSE(TAcompanhamentoReposicao::Faltou(0));
    EXPECT_FALSE(TAcompanhamentoReposicao::Faltou(3));
}

TEST_F(AcompanhamentoReposicao, SectorsWithTheirDifferenceAndUnnamedSectors)
{
    struct TCaso
    {
        int Ordem;
        // One text per row, its values in the order of the field list given to Linhas below, so
        // 13|8|-5 reads asked, served, difference. The rows are compared in order too.
        QStringList Linhas;
    };
    // An order whose every product lacks a sector: one named row.
    const TCaso casos[] = {
        {12, {u"SEM ENDEREÇO|13|8|-5"_s, u"MEDICAMENTOS|10|12|2"_s, u"PERFUMARIA|4|1|-3"_s}},
        {120, {u"SEM ENDEREÇO|2|1|-1"_s}},
        {11, {u"PERFUMARIA|20|20|0"_s}},
        {999, {}}};
    for (const TCaso& c : casos)
        EXPECT_EQ(Linhas(TAcompanhamentoReposicao::Setores(c.Ordem),
                         {u"NmEnderecoSetor"_s, u"QtSolicitada"_s, u"QtAtendida"_s, u"Diferenca"_s}),
                  c.Linhas)
            << c.Ordem;
}

TEST_F(AcompanhamentoReposicao, ProductsWithTheirDifferenceAndUnnamedSectors)
{
    // Product 100001 has one row per destination and repeats its difference of 2 on both, so
    // adding up these rows would count it twice. Product 100004 has a destination and still gets
    // the placeholder: the name depends on the sector alone.
    EXPECT_EQ(Linhas(TAcompanhamentoReposicao::Produtos(12),
                     {u"cdProduto"_s, u"nmEnderecoSetor"_s, u"nmEnderecoDestino"_s, u"Diferenca"_s}),
              (QStringList{u"100001|MEDICAMENTOS|010100001|2"_s, u"100001|MEDICAMENTOS|010201001|2"_s,
                           u"100002|SEM ENDEREÇO||-5"_s, u"100003|PERFUMARIA|020100001|-3"_s,
                           u"100004|SEM ENDEREÇO|030100001|0"_s}));
    EXPECT_EQ(Linhas(TAcompanhamentoReposicao::Produtos(120),
                     {u"cdProduto"_s, u"nmEnderecoSetor"_s, u"Diferenca"_s}),
              QStringList{u"100004|SEM ENDEREÇO|-1"_s});
}
