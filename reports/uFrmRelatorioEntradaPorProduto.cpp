/*
 * Searches receipt rows by product, lot and date range, shows them with totals below, and exports
 * them. Pesquisar checks the filters, drops the old result, takes the product and lot from FFiltro
 * and loads the new rows. FComProduto records whether that search named a product, and
 * AtualizarTotais uses it to choose between a plain record count and the product's totals. A
 * changed product code closes the result through FecharResultado, so rows of one product do not
 * stay under the code of another.
 */
#include "reports/uFrmRelatorioEntradaPorProduto.h"

#include "frame/grid/uDBGrid.h"
#include "frame/uBotoesExportar.h"
#include "frame/uFuncoesTela.h"
#include "frame/uJanelaCadastro.h"
#include "reports/uFiltroProduto.h"
#include "reports/uFiltrosEntrada.h"
#include "reports/uTFiltrosEntrada.h"
#include "stock/uTEntrada.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The mask is set before the text, and the dd/MM/yyyy text fills its ten places exactly. Both
// dates start as today, so an untouched range covers the current day only.
QLineEdit* campoData(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(u"99/99/9999;_"_s);
    e->setText(QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    return e;
}
} // namespace

TfrmRelatorioEntradaPorProduto::TfrmRelatorioEntradaPorProduto(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioEntradaPorProduto"_s);
    setWindowTitle(u"Relatório de Entradas Por Produto"_s);
    resize(1040, 560);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    principal->addLayout(filtros);
    // Created before the layout, which places the filter's own edits and button in this window's
    // grid.
    FFiltro = new TFiltroProdutoLote(
        this, [this](const std::function<void()>& acao) { Tratar(acao); },
        [this](const std::function<void()>& acao) { ComClasse(acao); });
    FFiltro->setSoInteiros(true);
    Maiusculas(FFiltro->edtLote);
    edtDtInicial = campoData(this, u"edtDtInicial"_s);
    edtDtFinal = campoData(this, u"edtDtFinal"_s);
    filtros->addWidget(new QLabel(u"Código"_s, this), 0, 0);
    filtros->addWidget(new QLabel(u"Produto"_s, this), 0, 2);
    filtros->addWidget(new QLabel(u"Lote"_s, this), 0, 3);
    filtros->addWidget(new QLabel(u"Dt. Inicial"_s, this), 0, 4);
    filtros->addWidget(new QLabel(u"Dt. Final"_s, this), 0, 5);
    filtros->addWidget(FFiltro->edtCodigo, 1, 0);
    filtros->addWidget(FFiltro->btnPesquisar, 1, 1);
    filtros->addWidget(FFiltro->edtProduto, 1, 2);
    filtros->addWidget(FFiltro->edtLote, 1, 3);
    filtros->addWidget(edtDtInicial, 1, 4);
    filtros->addWidget(edtDtFinal, 1, 5);
    filtros->setColumnStretch(2, 1);

    dbgEntradas = new TDBGrid(this);
    dbgEntradas->setObjectName(u"dbgEntradas"_s);
    dbgEntradas->setDataSet(&cdsEntradas);
    principal->addWidget(dbgEntradas, 1);
    auto* totais = new QHBoxLayout();
    // Creates a label without text; AtualizarTotais, called at the end of the constructor, writes
    // the count and hides the other four until a search names a product.
    const auto total = [&](const QString& nome) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        l->setMinimumWidth(120);
        totais->addWidget(l);
        return l;
    };
    lblTotalEntradas = total(u"lblTotalEntradas"_s);
    lblTotalNotaFiscal = total(u"lblTotalNotaFiscal"_s);
    lblTotalEntrada = total(u"lblTotalEntrada"_s);
    lblTotalSegregado = total(u"lblTotalSegregado"_s);
    lblTotalDevolvido = total(u"lblTotalDevolvido"_s);
    totais->addStretch(1);
    principal->addLayout(totais);

    // A new product code lets the rows go (and the product and the lot, in the filter).
    connect(FFiltro, &TFiltroCodigo::CodigoAlterado, this, [this] { FecharResultado(); });
    HabilitarAtalhos({aPesquisar, aExportar});
    AtualizarTotais();
}

TfrmRelatorioEntradaPorProduto::~TfrmRelatorioEntradaPorProduto() = default;

void TfrmRelatorioEntradaPorProduto::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    FFiltro->Liberar();
}

// The lot belongs to the filter, not to the caller, so the pointer should not be kept beyond
// LimparVariaveis, which releases what the filter holds.
const TLote* TfrmRelatorioEntradaPorProduto::Lote() const
{
    return FFiltro->Lote();
}

// ---------------------------------------------------------------- search

void TfrmRelatorioEntradaPorProduto::FecharResultado()
{
    // With no open result there is nothing to drop, so edits to the code before a search cost
    // nothing. Otherwise the flag is cleared before AtualizarTotais reads it, which brings back
    // "Registro(s): 0" and hides the product totals.
    if (!cdsEntradas.Active())
        return;
    cdsEntradas.Close();
    FComProduto = false;
    AtualizarTotais();
}

void TfrmRelatorioEntradaPorProduto::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // The dates are read once, so the check and the query work on the same text.
    const QString dataInicial = DataDigitada(edtDtInicial);
    const QString dataFinal = DataDigitada(edtDtFinal);
    ComClasse([&] {
        // Checked while the old result is still open: filters refused here leave the rows on
        // screen.
        TFiltrosEntrada::ConferirPesquisaPorProduto(FFiltro->edtCodigo->text(), dataInicial, dataFinal);
    });
    // From here on a failure leaves the grid empty instead of showing rows that no longer match
    // the filters.
    FecharResultado();
    const QString produto = FFiltro->Codigo();
    const QString lote = FFiltro->CodigoLote();
    ComAguarde([&] {
        TDataPacket entradas;
        ComClasse([&] {
            // A blank product code turns into 0 here, as toLongLong gives for empty text.
            entradas =
                TEntrada::RelatorioEntradaPorProduto(produto.toLongLong(), lote, dataInicial, dataFinal);
        });
        cdsEntradas.SetData(entradas);
        MostrarColunas(dbgEntradas, cdsEntradas,
                       {{u"cdEntrada", u"Código"},
                        {u"dtEntrada", u"Data"},
                        {u"cdProduto", u"Cód Produto"},
                        {u"nmProduto", u"Produto"},
                        {u"nmEntradaTipo", u"Tipo"},
                        {u"nmEntradaStatus", u"Status"},
                        {u"nrNotaFiscal", u"Nota Fiscal"},
                        {u"nmFornecedor", u"Fornecedor"},
                        {u"qtNotaFiscal", u"Qt. Nota Fiscal"},
                        {u"nmLote", u"Lote"},
                        {u"qtEntrada", u"Qt. Entrada"},
                        {u"qtSegregada", u"Qt. Segregada"},
                        {u"qtDevolvida", u"Qt. Devolvida"}});
        // In this format mm stands for the month, unlike the MM that QDate uses in campoData.
        cdsEntradas.FieldByName(u"dtEntrada"_s).setDisplayFormat(u"dd/mm/yy"_s);
        cdsEntradas.First();
    });
    // Set only once the load has succeeded, and before AtualizarTotais, which picks its layout by
    // this flag.
    FComProduto = !produto.isEmpty();
    AtualizarTotais();
}

void TfrmRelatorioEntradaPorProduto::AtualizarTotais()
{
    const bool linhas = TemDados(cdsEntradas);
    // Without a product the ttl fields are not read: only the record count is shown, and a closed
    // data set counts as 0.
    if (!FComProduto) {
        lblTotalEntradas->setText(u"Registro(s): "_s +
                                  QString::number(cdsEntradas.Active() ? cdsEntradas.RecordCount() : 0));
        for (QLabel* l : {lblTotalNotaFiscal, lblTotalEntrada, lblTotalSegregado, lblTotalDevolvido})
            l->setVisible(false);
        return;
    }
    // The query repeats the product's totals on every row: the first one gives them.
    const auto total = [&](const QString& campo) {
        // Quantities are rounded to whole numbers and grouped by the default locale: 1234.5
        // becomes 1235, written 1.235 in Brazilian Portuguese. A product search that found no rows
        // gives 0 for each total, since there is no first row to read.
        return QLocale().toString(
            linhas ? qRound64(cdsEntradas.Valor(0, cdsEntradas.FieldByName(campo).Index()).toDouble())
                   : qint64(0));
    };
    lblTotalEntradas->setText(u"Total Entradas: "_s + total(u"ttlEntradas"_s));
    lblTotalNotaFiscal->setText(u"Total Nota Fiscal: "_s + total(u"ttlNotaFiscal"_s));
    lblTotalEntrada->setText(u"Total Entrada: "_s + total(u"ttlEntrada"_s));
    lblTotalSegregado->setText(u"Total Segregado: "_s + total(u"ttlSegregado"_s));
    lblTotalDevolvido->setText(u"Total Devolvido: "_s + total(u"ttlDevolvido"_s));
    // Shown again explicitly, because an earlier search without a product may have hidden them.
    for (QLabel* l : {lblTotalNotaFiscal, lblTotalEntrada, lblTotalSegregado, lblTotalDevolvido})
        l->setVisible(true);
}

void TfrmRelatorioEntradaPorProduto::Exportar()
{
    TfrmPadrao::Exportar();
    // Exports the rows already loaded; filters changed since the last search have no effect on
    // them, except a new product code, which has closed the result.
    ExportarSeHouver(cdsEntradas);
}
