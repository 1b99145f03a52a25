/*
 * Shows segregated stock by manufacturer and reason on top of the shared product and lot filters,
 * with one total. The inherited search calls PesquisarRegistros to load and lay out the rows, and
 * the total is then summed from those rows.
 */
#include "reports/uFrmRelatorioEstoqueSegregado.h"

#include "frame/uBotoesExportar.h"
#include "masterdata/uTFabricante.h"
#include "reports/uFiltroProduto.h"
#include "stock/uTEstoqueSegregado.h"
#include "stock/uTSegregadoMotivo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmRelatorioEstoqueSegregado::TfrmRelatorioEstoqueSegregado(QWidget* parent)
    : TfrmRelatorioEstoqueGrade(u"Relatório Estoque Segregado"_s, true, true, parent)
{
    cbFabricante = Combo(u"cbFabricante"_s, u"Fabricante"_s, 4, TFabricante::Pesquisar({}), u"cdFabricante"_s,
                         u"nmFabricante"_s);
    cbMotivo = Combo(u"cbMotivo"_s, u"Motivo"_s, 5, TSegregadoMotivo::Pesquisar({}, {}),
                     u"cdSegregadoMotivo"_s, u"nmSegregadoMotivo"_s);
    lblEstoqueTotal = Rotulo(u"lblEstoqueTotal"_s);
    // Row and column are ignored: each cell gets a white background, so this report does not
    // colour rows by expiry.
    dbgEstoque->setAoDesenhar(
        [this](int, int, TDBGrid::TCorCelula& cor) { Pintar(dbgEstoque, cor, Qt::white); });
    AtualizarTotais();
    HabilitarAtalhos({aPesquisar, aExportar});
}

void TfrmRelatorioEstoqueSegregado::PesquisarRegistros()
{
    const QString produto = FFiltro->Codigo();
    cdsEstoque->Close();
    cdsEstoque->SetData(TEstoqueSegregado::ListarEstoque(
        produto, edtLote->text(), CodigoEscolhido(cbFabricante), CodigoEscolhido(cbMotivo)));
    Colunas(*cdsEstoque, dbgEstoque,
            {{u"cdProduto", u"Código"},
             {u"nmProduto", u"Produto"},
             {u"nmLote", u"Lote"},
             {u"dtVencimento", u"Vencimento", false, true},
             {u"qtLote", u"Qtd. Lote", true},
             {u"nmSegregadoMotivo", u"Motivo"}});
}

// Without rows the total is zero and Soma is not called.
void TfrmRelatorioEstoqueSegregado::AtualizarTotais()
{
    const bool dados = TemDados(*cdsEstoque);
    lblEstoqueTotal->setText(u"Estoque Total: "_s + Quantidade(dados ? cdsEstoque->Soma(u"qtLote"_s) : 0));
}
