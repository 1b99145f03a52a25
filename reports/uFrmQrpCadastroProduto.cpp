/*
 * Prints the product registry, with the picking address masked and the Liquido flag cut to one
 * letter. The constructor puts in its own base layout, registers the calculated fields Endereco
 * and Liq, and then builds the columns that show them. Rows are not loaded here; once they are in
 * CdsRelBase, the calculation reads nmEndereco and Liquido from each of them.
 */
#include "reports/uFrmQrpCadastroProduto.h"

#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "frame/uFuncoes.h"
#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQrpCadastroProduto::TFrmQrpCadastroProduto(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Relatório - Cadastro de Produtos"_s;
    setWindowTitle(titulo);
    // This sets the whole layout, so it has to run before the title and the columns are put on it.
    Relatorio().DefinirLayout(LayoutBase(true));
    DefinirTitulo(titulo);
    const QString mascara = TMascarasEndereco::Ler().Picking;
    CdsRelBase().AddCalcField(TFieldDef(u"Endereco"_s, ftString, 30));
    CdsRelBase().AddCalcField(TFieldDef(u"Liq"_s, ftString, 1));
    // The mask is captured by value, since the lambda is still called after the constructor ends.
    CdsRelBase().setOnCalcFields([mascara](TClientDataSet& d) {
        d.FieldByName(u"Endereco"_s)
            .setValue(AplicarMascara(d.FieldByName(u"nmEndereco"_s).AsString(), mascara));
        // The registry search gives "SIM"/"NÃO"; a bare flag reads 1/0.
        const QString liquido = d.FieldByName(u"Liquido"_s).AsString();
        // The comparison is exact: "SIM" and "1" give S, while "NÃO", "0", an empty text or a
        // lower-case "sim" give N.
        d.FieldByName(u"Liq"_s).setValue(liquido == u"1"_s || liquido == u"SIM"_s ? u"S"_s : u"N"_s);
    });
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"CadastroProduto"_s;
    const auto d = TAlinhamento::Direita;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Produto"_s, u"[cdProduto] - [nmProduto]"_s, 62},
                   {u"Picking"_s, u"[Endereco]"_s, 22},
                   {u"Ean Principal"_s, u"[nmEAN]"_s, 24},
                   {u"Fabricante"_s, u"[nmFabricante]"_s, 30},
                   {u"Controle"_s, u"[nmProdutoControle]"_s, 20},
                   {u"Emb."_s, u"[Embalagem]"_s, 10, {}, d},
                   {u"Alt."_s, u"[Altura]"_s, 10, {}, d},
                   {u"Larg."_s, u"[Largura]"_s, 10, {}, d},
                   {u"Comp."_s, u"[Comprimento]"_s, 10, {}, d},
                   {u"Vol."_s, u"[Volume]"_s, 12, {}, d},
                   {u"Peso"_s, u"[Peso]"_s, 11, {}, d},
                   {u"Liq."_s, u"[Liq]"_s, 7, {}, TAlinhamento::Centro},
                   {u"E.Min"_s, u"[EstoqueMinimo]"_s, 11, {}, d},
                   {u"E.Max"_s, u"[EstoqueMaximo]"_s, 11, {}, d},
                   {u"Min.Ent"_s, u"[ValidadeMinimaEntrada]"_s, 13, {}, d},
                   {u"Min.Sai"_s, u"[ValidadeMinimaSaida]"_s, 13, {}, d}});
    l.Dados.AntesDeImprimir = &TFrmRelBase::Zebra;
}
