/*
 * Shows the stock returned by TEstoqueProducao in the base class's grid and adds up its Estoque
 * column for two labels. The base supplies the grid, the dataset and the drawing helpers; this
 * class supplies the search and the totals.
 */
#include "reports/uFrmRelEstoqueExportarERP.h"

#include "frame/uBotoesExportar.h"
#include "stock/uTEstoqueProducao.h"

#include <QLabel>

using namespace Qt::StringLiterals;

TFrmRelEstoqueExportarERP::TFrmRelEstoqueExportarERP(QWidget* parent)
    : TfrmRelatorioEstoqueGrade(u"FrmRelEstoqueExportarERP"_s, false, false, parent)
{
    lblEstoqueTotal = Rotulo(u"lblEstoqueTotal"_s);
    lblItens = Rotulo(u"lblItens"_s);
    dbgEstoque->setAoDesenhar([this](int, int campo, TDBGrid::TCorCelula& cor) {
        Pintar(dbgEstoque, cor, CorPorColuna(cdsEstoque->FieldDef(campo).Name, u"Estoque"_s));
    });
    // With nothing loaded yet, both labels start at 0.
    AtualizarTotais();
    HabilitarAtalhos({aPesquisar, aExportar});
}

void TFrmRelEstoqueExportarERP::PesquisarRegistros()
{
    // Closed first, so a query that fails leaves no earlier stock in the grid.
    cdsEstoque->Close();
    cdsEstoque->SetData(TEstoqueProducao::GetEstoqueExportaERP(0, 0));
    Colunas(*cdsEstoque, dbgEstoque,
            {{u"cdProduto", u"Código"},
             {u"nmProduto", u"Descrição"},
             {u"nmLote", u"Lote"},
             {u"dtFabricacao", u"Fabricação", false, true},
             {u"dtVencimento", u"Vencimento", false, true},
             {u"Estoque", u"Estoque", true}});
}

void TFrmRelEstoqueExportarERP::AtualizarTotais()
{
    double total = 0;
    int itens = 0;
    if (TemDados(*cdsEstoque)) {
        // The rows are walked with the grid detached.
        dbgEstoque->setDataSet(nullptr);
        cdsEstoque->DisableControls();
        // Walking moves the current record, so it goes back to the first row before the grid is
        // attached again. Rows of 10 and 2.5 give a total of 12.5 and 2 items.
        for (cdsEstoque->First(); !cdsEstoque->Eof(); cdsEstoque->Next())
            total += cdsEstoque->FieldByName(u"Estoque"_s).AsFloat();
        cdsEstoque->First();
        cdsEstoque->EnableControls();
        dbgEstoque->setDataSet(cdsEstoque);
        itens = cdsEstoque->RecordCount();
    }
    lblEstoqueTotal->setText(u"Estoque Total: "_s + Quantidade(total));
    lblItens->setText(u"Itens: "_s + Quantidade(itens));
}
