/*
 * Lays out the bar-code list with two printed lines per product, and two title lines to match. The
 * first pair of lines is built straight into the layout's title and data bands. The second pair is
 * built in separate bands, moved down and added to the same two, so that each product remains one
 * data row.
 */
#include "reports/uFrmQrpListarEan.h"

#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQrpListarEan::TFrmQrpListarEan(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Listar Ean´s"_s;
    setWindowTitle(titulo);
    // The landscape layout goes in first, so that the title and all that is set through l land on
    // it and not on the one it replaces.
    Relatorio().DefinirLayout(LayoutBase(true));
    DefinirTitulo(titulo);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"ListarEan"_s;
    const auto d = TAlinhamento::Direita;
    // First line: the product and its first six bar codes; second line: its logistic data.
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Descrição"_s, u"[CdProduto] - [NmProduto]"_s, 97},
                   {u"Ean 01"_s, u"[EAN01]"_s, 30},
                   {u"Ean 02"_s, u"[EAN02]"_s, 30},
                   {u"Ean 03"_s, u"[EAN03]"_s, 30},
                   {u"Ean 04"_s, u"[EAN04]"_s, 30},
                   {u"Ean 05"_s, u"[EAN05]"_s, 30},
                   {u"Ean 06"_s, u"[EAN06]"_s, 30}});
    // Working bands: only their elements are used, copied into the real bands by the two loops
    // below.
    TBanda segunda;
    TBanda titulos2;
    MontarColunas(&titulos2, segunda,
                  {{u"Emb."_s, u"[Embalagem]"_s, 14, {}, d},
                   {u"Alt."_s, u"[Altura]"_s, 14, {}, d},
                   {u"Larg."_s, u"[Largura]"_s, 14, {}, d},
                   {u"Comp."_s, u"[Comprimento]"_s, 14, {}, d},
                   {u"Vol."_s, u"[Volume]"_s, 16, {}, d},
                   {u"Peso"_s, u"[Peso]"_s, 16, {}, d},
                   {u"Fabricante"_s, u"[NmFabricante]"_s, 60},
                   {u"Setor"_s, u"[NmEnderecoSetor]"_s, 60},
                   {u"Controle"_s, u"[NmProdutoControle]"_s, 50}},
                  20);
    for (TElemento e : titulos2.Elementos) {
        e.Area.translate(0, 5.5);
        l.CabecalhoColunas.Elementos.append(e);
    }
    for (TElemento e : segunda.Elementos) {
        e.Area.translate(0, 5);
        l.Dados.Elementos.append(e);
    }
    l.CabecalhoColunas.Altura = 12;
    l.Dados.Altura = 11;
}
