/*
 * Runs a product search over a period and shows the result in a grid, with four totals below it.
 * The product and lot come from FFiltro, the dates from two masked fields, and Pesquisar turns
 * them into one query whose packet fills cdsSaidas. The grid, the totals, the export and the way
 * into the volume window all read that dataset. Closing it and refreshing the totals go together,
 * which is why FecharResultado does both when the product code changes and when a new search
 * begins.
 */
#include "reports/uFrmRelatorioSaidaPorProduto.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTProduto.h"
#include "outbound/uTSaida.h"
#include "reports/uFiltroProduto.h"
#include "reports/uJanelasSaida.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The mask demands two digits for day, month and year, so 5 March 2024 is held as 05/03/24. The
// starting text is today, written in that same pattern; changing one format without the other
// would put the wrong characters in the field.
QLineEdit* campoData(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(u"99/99/99;_"_s);
    e->setText(QDate::currentDate().toString(u"dd/MM/yy"_s));
    return e;
}
} // namespace

TfrmRelatorioSaidaPorProduto::TfrmRelatorioSaidaPorProduto(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioSaidaPorProduto"_s);
    setWindowTitle(u"Relatório de Saídas Por Produto"_s);
    resize(1000, 560);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    principal->addLayout(filtros);
    // The filter gets this window's Tratar and ComClasse as callbacks, so its own actions run
    // under the same handling as those started here.
    FFiltro = new TFiltroProdutoLote(
        this, [this](const std::function<void()>& acao) { Tratar(acao); },
        [this](const std::function<void()>& acao) { ComClasse(acao); });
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

    dbgSaidas = new TDBGrid(this);
    dbgSaidas->setObjectName(u"dbgSaidas"_s);
    dbgSaidas->setDataSet(&cdsSaidas);
    principal->addWidget(dbgSaidas, 1);
    auto* totais = new QHBoxLayout();
    // Adds a title and an empty value label to the totals row and returns the value label, whose
    // text AtualizarTotais sets later.
    const auto total = [&](const QString& titulo, const QString& nome) {
        totais->addWidget(new QLabel(titulo, this));
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        l->setMinimumWidth(60);
        totais->addWidget(l);
        return l;
    };
    lblTotalSaidas = total(u"Total Saídas:"_s, u"lblTotalSaidas"_s);
    lblTotalVolumes = total(u"Total Volumes:"_s, u"lblTotalVolumes"_s);
    lblTotalSolicitado = total(u"Total Solicitado:"_s, u"lblTotalSolicitado"_s);
    lblTotalAtendido = total(u"Total Atendido:"_s, u"lblTotalAtendido"_s);
    totais->addStretch(1);
    principal->addLayout(totais);

    // The grid counts rows from 0 and CorDaLinha from 1, hence linha + 1: row 0 becomes record 1
    // and is grey, row 1 becomes record 2 and is white. Selected rows leave early with the
    // palette's highlight colours.
    dbgSaidas->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        if (cor.Selecionada) {
            cor.Fundo = dbgSaidas->palette().color(QPalette::Highlight);
            cor.Texto = dbgSaidas->palette().color(QPalette::HighlightedText);
            return;
        }
        cor.Fundo = CorDaLinha(linha + 1);
        cor.Texto = Qt::black;
    });
    connect(dbgSaidas, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { AbrirVolume(); }); });
    // A new product code lets the rows go (and the lot, in the filter).
    connect(FFiltro, &TFiltroCodigo::CodigoAlterado, this, [this] { FecharResultado(); });
    HabilitarAtalhos({aPesquisar, aExportar});
    // Must come after the four total labels are created, since it writes to them; with no rows yet
    // it leaves them blank.
    AtualizarTotais();
}

TfrmRelatorioSaidaPorProduto::~TfrmRelatorioSaidaPorProduto() = default;

QColor TfrmRelatorioSaidaPorProduto::CorDaLinha(int pRecNo)
{
    return pRecNo % 2 == 1 ? QColor(235, 235, 235) : QColor(Qt::white);
}

void TfrmRelatorioSaidaPorProduto::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    FFiltro->Liberar();
}

// ---------------------------------------------------------------- search

void TfrmRelatorioSaidaPorProduto::FecharResultado()
{
    // With the dataset already closed the totals are blank too, so there is nothing to refresh.
    if (!cdsSaidas.Active())
        return;
    cdsSaidas.Close();
    AtualizarTotais();
}

void TfrmRelatorioSaidaPorProduto::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // The old rows go before the filters are checked, so a search stopped by a wrong date does not
    // leave the former result under the new criteria.
    FecharResultado();
    if (FFiltro->edtCodigo->text().trimmed().isEmpty())
        FFiltro->InformeOProduto();
    const QString produto = FFiltro->Codigo();
    const QString lote = FFiltro->CodigoLote();
    // Each date is read on its field first, so that a wrong one leaves the focus there; the
    // query checks them again with their order.
    ValidarData(edtDtInicial, u"Data Inicial"_s);
    ValidarData(edtDtFinal, u"Data Final"_s);
    ComAguarde([&] {
        TDataPacket saidas;
        ComClasse([&] {
            saidas = TSaida::RelatorioSaidaPorProduto(produto.toLongLong(), lote, edtDtInicial->text(),
                                                      edtDtFinal->text());
        });
        cdsSaidas.SetData(saidas);
        // Picks the columns to show and their titles. The dataset also holds fields left out here,
        // such as cdVolume and the ttl totals, which AbrirVolume and AtualizarTotais look up by
        // name.
        MostrarColunas(dbgSaidas, cdsSaidas,
                       {{u"cdSaida", u"Saída"},
                        {u"dtSaida", u"Data"},
                        {u"cdCliente", u"Cód. Cliente"},
                        {u"nmCliente", u"Cliente"},
                        {u"qtSolicitada", u"Solic.Saída"},
                        {u"nrVolume", u"Nº Volume"},
                        {u"qtAtendida", u"Qtd. Atendida"},
                        {u"nmVolumeStatus", u"Status"},
                        {u"nmLote", u"Lote"},
                        {u"dtVencimento", u"Dt. Venc."}});
        cdsSaidas.First();
    });
    AtualizarTotais();
}

void TfrmRelatorioSaidaPorProduto::AtualizarTotais()
{
    // The query repeats the product's totals on every row: the first one gives them.
    const bool linhas = TemDados(cdsSaidas);
    // Without rows, or without the field, the label is blank rather than zero. Otherwise the value
    // is rounded to a whole number and written with the locale's separators: 1234.6 becomes 1235,
    // shown as 1.235 in a Brazilian locale.
    const auto total = [&](const QString& campo) {
        if (!linhas)
            return QString();
        const TField* f = cdsSaidas.FindField(campo);
        return f ? QLocale().toString(qRound64(cdsSaidas.Valor(0, f->Index()).toDouble())) : QString();
    };
    lblTotalSaidas->setText(total(u"ttlSaida"_s));
    lblTotalVolumes->setText(total(u"ttlVolume"_s));
    lblTotalSolicitado->setText(total(u"ttlSolicitado"_s));
    lblTotalAtendido->setText(total(u"ttlAtendido"_s));
}

void TfrmRelatorioSaidaPorProduto::Exportar()
{
    TfrmPadrao::Exportar();
    ExportarSeHouver(cdsSaidas);
}

// ---------------------------------------------------------------- the volume window

void TfrmRelatorioSaidaPorProduto::AbrirVolume()
{
    if (!TemDados(cdsSaidas))
        return;
    // The volume is taken from the dataset's current record, not from the clicked index. A null or
    // zero cdVolume marks an order line without a volume.
    const TField* volume = cdsSaidas.FindField(u"cdVolume"_s);
    if (!volume || volume->Value().isNull() || volume->AsLargeInt() == 0)
        return;
    JanelasSaida::AbrirVolume(this, volume->AsString());
}
