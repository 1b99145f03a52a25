/*
 * Prints stock rows that it fetches itself. The constructor adds a calculated Endereco field and
 * the column that shows it; Button1Click then loads the rows through Abrir, and the calculation
 * masks the nmEndereco of each one. The base class takes over from there.
 */
#include "reports/uFrmQprEstoqueProdutoSemEndereco.h"

#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "frame/uFuncoes.h"
#include "reports/uColunasQrp.h"
#include "reports/uTImpressaoEstoque.h"

using namespace Qt::StringLiterals;

TFrmQprEstoqueProdutoSemEndereco::TFrmQprEstoqueProdutoSemEndereco(QWidget* parent) : TFrmRelBase(parent)
{
    setWindowTitle(u"Estoque - Produtos Sem Endereço"_s);
    DefinirTitulo(u"Estoque de Produto sem Endereço de Armanezagem"_s);
    // Read once per container and captured by value, because the calculation still runs after this
    // constructor has returned.
    const TMascarasEndereco m = TMascarasEndereco::Ler();
    CdsRelBase().AddCalcField(TFieldDef(u"Endereco"_s, ftString, 30));
    CdsRelBase().setOnCalcFields([m](TClientDataSet& d) {
        const QString mascara = d.FieldByName(u"TpEnd"_s).AsString() == u"flowrack"_s ? m.Picking : m.Pallet;
        d.FieldByName(u"Endereco"_s)
            .setValue(AplicarMascara(d.FieldByName(u"nmEndereco"_s).AsString(), mascara));
    });
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"EstoqueProdutoSemEndereco"_s;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Produto"_s, u"[cdProduto] - [nmProduto]"_s, 84},
                   {u"Endereço"_s, u"[Endereco]"_s, 30},
                   {u"Lote"_s, u"[nmLote]"_s, 30},
                   {u"Qtde"_s, u"[qtLote]"_s, 24, u"###,##0"_s, TAlinhamento::Direita},
                   {u"Vencimento"_s, u"[dtVencimento]"_s, 22, u"dd/MM/yyyy"_s}});
}

void TFrmQprEstoqueProdutoSemEndereco::Abrir()
{
    DefinirDados(TImpressaoEstoque::EstoqueSemEndereco());
}

void TFrmQprEstoqueProdutoSemEndereco::Button1Click()
{
    // Loading comes first; if it throws, the base class is not asked to preview old rows.
    Abrir();
    TFrmRelBase::Button1Click();
}
