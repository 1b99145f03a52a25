/*
 * Prints the products close to expiry, one line per row of the dataset. The address column reads a
 * calculated field that applies the picking mask only where the stock kind calls for it. The
 * expiry colour is set on each line just before it prints.
 */
#include "reports/uFrmQrpProdutoVincendo.h"

#include "masterdata/uTipoEstoque.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "frame/uFuncoes.h"
#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQrpProdutoVincendo::TFrmQrpProdutoVincendo(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Produtos Vincendo"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    const QString mascara = TMascarasEndereco::Ler().Picking;
    CdsRelBase().AddCalcField(TFieldDef(u"Endereco"_s, ftString, 30));
    CdsRelBase().setOnCalcFields([mascara](TClientDataSet& d) {
        const QString endereco = d.FieldByName(u"nmEndereco"_s).AsString();
        // Rows of any other stock kind keep nmEndereco unchanged, so the Picking column is filled
        // from the same field in both cases.
        d.FieldByName(u"Endereco"_s)
            .setValue(d.FieldByName(u"cdEstoqueTipo"_s).AsInteger() == CodigoDe(TipoEstoque::Endereco)
                          ? AplicarMascara(endereco, mascara)
                          : endereco);
    });
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"ProdutoVincendo"_s;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Produto"_s, u"[cdProduto] - [nmProduto]"_s, 84},
                   {u"Picking"_s, u"[Endereco]"_s, 30},
                   {u"Lote"_s, u"[nmLote]"_s, 30},
                   {u"Vencimento"_s, u"[dtVencimento]"_s, 22, u"dd/MM/yyyy"_s},
                   {u"Estoque"_s, u"[qtLote]"_s, 24, u"###,##0"_s, TAlinhamento::Direita}});
    l.Dados.AntesDeImprimir = [](TContextoLinha& linha) {
        // Works from the date value of the field, and the style name must match the element of the
        // Vencimento column.
        ColorirVencimento(linha.Estilo(u"memdtVencimento"_s), linha.Campo(u"dtVencimento"_s).toDateTime());
    };
}
