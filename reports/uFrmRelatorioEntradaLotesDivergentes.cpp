/*
 * Lists the receipts found by the typed filters in a grid and opens a second window on the row
 * double-clicked. Pesquisar collects the filters, runs the TEntrada query under the wait window,
 * lays out the columns and refreshes the count. FFiltros holds most of the filter controls and
 * runs its own actions through this window's Tratar and ComClasse. AbrirProdutos hands over only
 * the code of the current receipt, and the other window loads the details itself.
 */
#include "reports/uFrmRelatorioEntradaLotesDivergentes.h"

#include "frame/grid/uDBGrid.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uBotoesExportar.h"
#include "frame/uJanelaCadastro.h"
#include "stock/uTEntrada.h"
#include "reports/uFiltroFornecedor.h"
#include "reports/uFiltrosEntrada.h"
#include "reports/uFrmRelatorioEntradaLotesDivergentesProdutos.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmRelatorioEntradaLotesDivergentes::TfrmRelatorioEntradaLotesDivergentes(QWidget* parent)
    : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioEntradaLotesDivergentes"_s);
    setWindowTitle(u"Relatório de Divergência de Lotes na Entrada"_s);
    resize(980, 560);

    edtDtEntrada = CampoDataEntrada(this, u"edtDtEntrada"_s, true);
    edtDtNotaFiscal = CampoDataEntrada(this, u"edtDtNotaFiscal"_s, false);
    // Created before the tab order and the filter rows, since both take their controls from it.
    FFiltros = new TGrupoFiltrosEntrada(
        this, [this](const std::function<void()>& acao) { Tratar(acao); },
        [this](const std::function<void()>& acao) { ComClasse(acao); });
    OrdemDeTab({FFiltros->edtCodigoEntrada, edtDtEntrada, FFiltros->edtNotaFiscal, edtDtNotaFiscal,
                FFiltros->cbbTipo, FFiltros->Fornecedor->edtCodigo, FFiltros->Produto->edtCodigo});

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(LinhaDeFiltros(this, {{u"Cód. Entrada"_s, FFiltros->edtCodigoEntrada},
                                               {u"Dt. Entrada"_s, edtDtEntrada},
                                               {u"Nota Fiscal"_s, FFiltros->edtNotaFiscal},
                                               {u"Dt. Nota Fiscal"_s, edtDtNotaFiscal},
                                               {u"Tipo"_s, FFiltros->cbbTipo}}));
    principal->addLayout(LinhaFornecedorProduto(this, FFiltros->Fornecedor, FFiltros->Produto));

    dbgEntradas = new TDBGrid(this);
    dbgEntradas->setObjectName(u"dbgEntradas"_s);
    dbgEntradas->setDataSet(&cdsEntradas);
    principal->addWidget(dbgEntradas, 1);
    lblTotalRegistros = new QLabel(this);
    lblTotalRegistros->setObjectName(u"lblTotalRegistros"_s);
    principal->addWidget(lblTotalRegistros);

    connect(dbgEntradas, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { AbrirProdutos(); }); });
    HabilitarAtalhos({aPesquisar});
    // Gives the label its text before the first search, while the data set is still closed.
    AtualizarTotal();
}

TfrmRelatorioEntradaLotesDivergentes::~TfrmRelatorioEntradaLotesDivergentes() = default;

void TfrmRelatorioEntradaLotesDivergentes::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    FFiltros->Liberar();
}

void TfrmRelatorioEntradaLotesDivergentes::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // A code typed but not looked up yet is looked up first: a wrong one stops here.
    const QString fornecedor = FFiltros->Fornecedor->Codigo();
    const QString produto = FFiltros->Produto->Codigo();
    // Both codes are settled before the wait window goes up, so a wrong code is reported without
    // it and without touching the rows shown.
    ComAguarde([&] {
        TDataPacket entradas;
        // ComClasse wraps only the query. The packet is declared outside the lambda so the result
        // outlives it, and an error here leaves the earlier rows in place.
        ComClasse([&] {
            entradas = TEntrada::RelatorioLotesDivergentes(
                FFiltros->edtCodigoEntrada->text(), DataDigitada(edtDtEntrada),
                FFiltros->edtNotaFiscal->text(), DataDigitada(edtDtNotaFiscal), FFiltros->CodigoTipo(),
                fornecedor, produto);
        });
        cdsEntradas.SetData(entradas);
        MostrarColunas(dbgEntradas, cdsEntradas,
                       {{u"cdEntrada", u"Código"},
                        {u"dtEntrada", u"Data"},
                        {u"nrNotaFiscal", u"Nota Fiscal"},
                        {u"dtNotaFiscal", u"Dt. Nota Fiscal"},
                        {u"nmEntradaTipo", u"Tipo"},
                        {u"nmFornecedor", u"Fornecedor"}});
        // In this format mm is the month; a QDate::toString format would need MM instead. The line
        // needs the fields that SetData has just brought in.
        cdsEntradas.FieldByName(u"dtEntrada"_s).setDisplayFormat(u"dd/mm/yy"_s);
        cdsEntradas.FieldByName(u"dtNotaFiscal"_s).setDisplayFormat(u"dd/mm/yy"_s);
        cdsEntradas.First();
    });
    AtualizarTotal();
}

void TfrmRelatorioEntradaLotesDivergentes::AtualizarTotal()
{
    // The count is asked for only on an open data set. With 12 rows the label reads "Total
    // Registros: 12"; closed or empty, it shows no number at all.
    const int linhas = cdsEntradas.Active() ? cdsEntradas.RecordCount() : 0;
    lblTotalRegistros->setText(linhas > 0 ? u"Total Registros: "_s + QString::number(linhas)
                                          : u"Total Registros:"_s);
}

TfrmRelatorioEntradaLotesDivergentesProdutos* TfrmRelatorioEntradaLotesDivergentes::AbrirProdutos()
{
    if (!TemDados(cdsEntradas))
        return nullptr;
    const QString codigo = cdsEntradas.FieldByName(u"cdEntrada"_s).AsString();
    // The callback holds codigo by reference, a local of this method, so it must run before
    // AbrirJanela returns and must not be stored.
    return AbrirJanela<TfrmRelatorioEntradaLotesDivergentesProdutos>(
        this, false,
        [&](TfrmRelatorioEntradaLotesDivergentesProdutos& janela) { janela.MostrarEntrada(codigo); });
}
