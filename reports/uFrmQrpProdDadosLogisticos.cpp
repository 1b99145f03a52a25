/*
 * Lays out a landscape list with one line per product: packing, measures, weight, maker, sector
 * and control type. All columns read dataset fields directly, with no calculated ones.
 */
#include "reports/uFrmQrpProdDadosLogisticos.h"

#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQrpProdDadosLogisticos::TFrmQrpProdDadosLogisticos(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Produtos - Dados Logísticos"_s;
    setWindowTitle(titulo);
    // Comes before the title and the columns, so that they are set on the landscape layout.
    Relatorio().DefinirLayout(LayoutBase(true));
    DefinirTitulo(titulo);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"ProdDadosLogisticos"_s;
    const auto d = TAlinhamento::Direita;
    // The widths add up to 277, so widening one column means narrowing another.
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Descrição"_s, u"[CdProduto] - [NmProduto]"_s, 82},
                   {u"Emb."_s, u"[Embalagem]"_s, 12, {}, d},
                   {u"Alt."_s, u"[Altura]"_s, 12, {}, d},
                   {u"Larg."_s, u"[Largura]"_s, 12, {}, d},
                   {u"Comp."_s, u"[Comprimento]"_s, 12, {}, d},
                   {u"Vol."_s, u"[Volume]"_s, 14, {}, d},
                   {u"Peso"_s, u"[Peso]"_s, 14, {}, d},
                   {u"Fabricante"_s, u"[NmFabricante]"_s, 40},
                   {u"Setor"_s, u"[NmEnderecoSetor]"_s, 40},
                   {u"Controle"_s, u"[NmProdutoControle]"_s, 39}});
}
