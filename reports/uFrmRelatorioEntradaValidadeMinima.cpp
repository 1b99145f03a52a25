/*
 * Search window over goods receipts: the constructor builds a row of filters, a grid and a count
 * label, Pesquisar turns the filters into one query on TEntrada, and Exportar passes on the rows
 * found. cdsEntradas is the state they share: the grid is bound to it once, a search replaces its
 * data, and the count and the export read from it. Both actions run the base class's version
 * before their own work.
 */
#include "reports/uFrmRelatorioEntradaValidadeMinima.h"

#include "frame/grid/uDBGrid.h"
#include "frame/uBotoesExportar.h"
#include "frame/uJanelaCadastro.h"
#include "reports/uFiltroFornecedor.h"
#include "reports/uFiltrosEntrada.h"
#include "stock/uTEntrada.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmRelatorioEntradaValidadeMinima::TfrmRelatorioEntradaValidadeMinima(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioEntradaValidadeMinima"_s);
    setWindowTitle(u"Relatório de Entradas Abaixo da Validade Mínima"_s);
    resize(1100, 560);

    edtDtInicial = CampoDataEntrada(this, u"edtDtInicial"_s, true);
    edtDtFinal = CampoDataEntrada(this, u"edtDtFinal"_s, true);
    // The group receives the window's Tratar and ComClasse as callbacks, so its own actions run
    // through the same wrappers as the window's.
    FFiltros = new TGrupoFiltrosEntrada(
        this, [this](const std::function<void()>& acao) { Tratar(acao); },
        [this](const std::function<void()>& acao) { ComClasse(acao); });
    // The tab order follows the layout below rather than the order of creation: the dates are
    // created before the group, yet come after its receipt code.
    OrdemDeTab({FFiltros->edtCodigoEntrada, edtDtInicial, edtDtFinal, FFiltros->edtNotaFiscal,
                FFiltros->cbbTipo, FFiltros->Fornecedor->edtCodigo, FFiltros->Produto->edtCodigo});

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(LinhaDeFiltros(this, {{u"Cód. Entrada"_s, FFiltros->edtCodigoEntrada},
                                               {u"Dt. Inicial"_s, edtDtInicial},
                                               {u"Dt. Final"_s, edtDtFinal},
                                               {u"Nota Fiscal"_s, FFiltros->edtNotaFiscal},
                                               {u"Tipo"_s, FFiltros->cbbTipo}}));
    principal->addLayout(LinhaFornecedorProduto(this, FFiltros->Fornecedor, FFiltros->Produto));
    dbgEntradas = new TDBGrid(this);
    dbgEntradas->setObjectName(u"dbgEntradas"_s);
    dbgEntradas->setDataSet(&cdsEntradas);
    principal->addWidget(dbgEntradas, 1);
    lblTotalRegistros = new QLabel(u"Total Registros: 0"_s, this);
    lblTotalRegistros->setObjectName(u"lblTotalRegistros"_s);
    principal->addWidget(lblTotalRegistros);
    HabilitarAtalhos({aPesquisar, aExportar});
}

TfrmRelatorioEntradaValidadeMinima::~TfrmRelatorioEntradaValidadeMinima() = default;

void TfrmRelatorioEntradaValidadeMinima::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    FFiltros->Liberar();
}

void TfrmRelatorioEntradaValidadeMinima::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // A code typed but not looked up yet is looked up first: a wrong one stops here.
    const QString fornecedor = FFiltros->Fornecedor->Codigo();
    const QString produto = FFiltros->Produto->Codigo();
    TDataPacket entradas;
    // The lambda fills a local packet, and the dataset is touched only after ComClasse returns. An
    // exception that leaves ComClasse therefore keeps the rows of the previous search on screen.
    ComClasse([&] {
        entradas = TEntrada::RelatorioValidadeMinima(
            FFiltros->edtCodigoEntrada->text(), DataDigitada(edtDtInicial), DataDigitada(edtDtFinal),
            FFiltros->CodigoTipo(), FFiltros->edtNotaFiscal->text(), fornecedor, produto);
    });
    cdsEntradas.SetData(entradas);
    MostrarColunas(dbgEntradas, cdsEntradas,
                   {{u"cdEntrada", u"Código"},
                    {u"dtEntrada", u"Data"},
                    {u"nmEntradaTipo", u"Tipo"},
                    {u"nrNotaFiscal", u"Nota Fiscal"},
                    {u"nmFornecedor", u"Fornecedor"},
                    {u"cdProduto", u"Cód. Produto"},
                    {u"nmProduto", u"Produto"},
                    {u"nmLote", u"Lote"},
                    {u"dtVencimento", u"Dt. Venc."},
                    {u"dtValidadeMinima", u"Val. Mínima"},
                    {u"Meses", u"Meses"},
                    {u"Conferente", u"Conferente"},
                    {u"Responsavel", u"Responsável"}});
    // FieldByName needs the fields of the loaded data, so the formats are set after SetData. The
    // year is cut to two digits.
    for (const QString& data : {u"dtEntrada"_s, u"dtVencimento"_s, u"dtValidadeMinima"_s})
        cdsEntradas.FieldByName(data).setDisplayFormat(u"dd/mm/yy"_s);
    cdsEntradas.First();
    // This counts rows of the result, not distinct receipts or lots: a lot that comes back in two
    // rows adds 2.
    lblTotalRegistros->setText(u"Total Registros: "_s + QString::number(cdsEntradas.RecordCount()));
}

void TfrmRelatorioEntradaValidadeMinima::Exportar()
{
    TfrmPadrao::Exportar();
    ExportarSeHouver(cdsEntradas);
}
