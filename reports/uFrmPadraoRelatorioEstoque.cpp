/*
 * Turns a product and lot filter into a grid of lots with balances, expiry colours and totals.
 * Typing or choosing a code leads to PegarProduto, which keeps the loaded product in vgProduto;
 * Pesquisar then copies the filter to vgCodigoProduto and vgLote, lets the derived window fill
 * cdsEstoque through PesquisarRegistros, dresses the fields and sums the rows. A null vgProduto
 * means that the code on screen, if any, has not been loaded yet. Exportar and Imprimir work on
 * the rows already in cdsEstoque and do not search again.
 */
#include "reports/uFrmPadraoRelatorioEstoque.h"

#include "frame/uBotoesExportar.h"
#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTProduto.h"
#include "reports/uFrmQprEstoque.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {
QString milhares(double valor)
{
    TFieldDef def;
    def.DisplayFormat = u"###,###,##0"_s;
    return TField::Formatar(def, valor);
}

} // namespace

// Members are initialised in the order the header declares them, so grpEstoque must stay declared
// before dbgEstoque, which takes it as parent.
TfrmPadraoRelatorioEstoque::TfrmPadraoRelatorioEstoque(QWidget* parent)
    : TfrmPadrao(parent), edtCodigo(new QLineEdit(this)), btnPesquisar(new QPushButton(u"..."_s, this)),
      edtProduto(new QLineEdit(this)), edtLote(new QLineEdit(this)),
      grpEstoque(new QGroupBox(u"Estoque"_s, this)), dbgEstoque(new TDBGrid(grpEstoque)),
      cdsEstoque(new TClientDataSet(this)), lblEstoqueTotal(new QLabel(this)),
      lblEstoqueReservado(new QLabel(this)), lblSaldoTotal(new QLabel(this))
{
    edtCodigo->setObjectName(u"edtCodigo"_s);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    edtProduto->setObjectName(u"edtProduto"_s);
    edtLote->setObjectName(u"edtLote"_s);
    grpEstoque->setObjectName(u"grpEstoque"_s);
    dbgEstoque->setObjectName(u"dbgEstoque"_s);
    cdsEstoque->setObjectName(u"cdsEstoque"_s);
    lblEstoqueTotal->setObjectName(u"lblEstoqueTotal"_s);
    lblEstoqueReservado->setObjectName(u"lblEstoqueReservado"_s);
    lblSaldoTotal->setObjectName(u"lblSaldoTotal"_s);

    edtProduto->setReadOnly(true);
    edtProduto->setFocusPolicy(Qt::NoFocus);
    Maiusculas(edtProduto);
    Maiusculas(edtLote);
    // Clicking the button leaves the focus in edtCodigo, so a half-typed code is not loaded by
    // editingFinished on the way to the product search.
    btnPesquisar->setFocusPolicy(Qt::NoFocus);
    btnPesquisar->setMaximumWidth(28);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(u"Código"_s, this), 0, 0);
    layout->addWidget(new QLabel(u"Produto"_s, this), 0, 2);
    layout->addWidget(new QLabel(u"Lote"_s, this), 0, 3);
    layout->addWidget(edtCodigo, 1, 0);
    layout->addWidget(btnPesquisar, 1, 1);
    layout->addWidget(edtProduto, 1, 2);
    layout->addWidget(edtLote, 1, 3);
    layout->setColumnStretch(2, 1);
    (new QGridLayout(grpEstoque))->addWidget(dbgEstoque);
    layout->addWidget(grpEstoque, 2, 0, 1, 4);
    layout->setRowStretch(2, 1);
    auto* rodape = new QHBoxLayout();
    rodape->addWidget(RotuloLegenda(u"Produto Pré-Vencido"_s, QColor(255, 255, 168), this));
    rodape->addWidget(RotuloLegenda(u"Produto Vencido"_s, QColor(254, 129, 122), this));
    rodape->addStretch();
    rodape->addWidget(lblEstoqueTotal);
    rodape->addWidget(lblEstoqueReservado);
    rodape->addWidget(lblSaldoTotal);
    layout->addLayout(rodape, 3, 0, 1, 4);

    cdsEstoque->AddCalcField(TFieldDef(u"qtSaldo"_s, ftFloat, 0, u"Qtd. Saldo"_s));
    cdsEstoque->setOnCalcFields([](TClientDataSet& d) {
        d.FieldByName(u"qtSaldo"_s)
            .setValue(d.FieldByName(u"qtLote"_s).AsFloat() - d.FieldByName(u"qtReservada"_s).AsFloat());
    });
    dbgEstoque->setDataSet(cdsEstoque);
    dbgEstoque->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgEstoque->setOrdenarPeloTitulo(true);
    dbgEstoque->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        if (cdsEstoque->IsEmpty())
            return;
        const QString nome = cdsEstoque->FieldDef(campo).Name;
        // A packet without dtVencimento gives a negative index; the invalid date passed on then
        // matches no expiry rule, and the cell turns white unless its column has a fixed colour.
        const int venc = cdsEstoque->Data().IndiceDoCampo(u"dtVencimento"_s);
        cor.Texto = Qt::black;
        cor.Fundo = CorDaCelula(nome, venc < 0 ? QDateTime() : cdsEstoque->Valor(linha, venc).toDateTime());
        if (cor.Selecionada && cor.Focada) {
            QFont f = dbgEstoque->font();
            f.setBold(true);
            cor.Fonte = f;
        }
    });

    // Typing a code frees the product shown; leaving the field loads the code typed.
    connect(edtCodigo, &QLineEdit::textChanged, this, [this] {
        // textChanged also fires on setText, so without this flag PegarProduto would wipe the
        // product name it is showing.
        if (FMostrandoProduto)
            return;
        edtProduto->clear();
        vgProduto.reset();
    });
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Enter and again when the focus leaves; a product already loaded
        // is not fetched twice.
        if (!edtCodigo->text().trimmed().isEmpty() && !vgProduto)
            Tratar([this] { PegarProduto(edtCodigo->text().trimmed()); });
    });
    connect(btnPesquisar, &QPushButton::clicked, this, [this] {
        Tratar([this] {
            const qint64 codigo = TfrmProdutoPesquisar::Escolher(this);
            if (codigo != 0)
                PegarProduto(QString::number(codigo));
        });
    });
    AtualizarTotais();
    HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    resize(900, 560);
}

TfrmPadraoRelatorioEstoque::~TfrmPadraoRelatorioEstoque() = default;

QColor TfrmPadraoRelatorioEstoque::CorDaCelula(const QString& campo, const QDateTime& vencimento,
                                               const QDateTime& agora)
{
    // The column rules come first, so the balance and reserved cells keep their colour even on an
    // expired lot.
    if (campo.compare(u"qtSaldo"_s, Qt::CaseInsensitive) == 0)
        return QColor(53, 255, 53);
    if (campo.compare(u"qtReservada"_s, Qt::CaseInsensitive) == 0)
        return QColor(192, 192, 192);
    // A date stored without a time counts as midnight, so a lot due today is already expired.
    if (vencimento.isValid() && vencimento <= agora)
        return QColor(254, 129, 122);
    // The limit runs to the last millisecond of the day: with agora on 15 March, a lot due on 15
    // September at any hour is yellow and one due on the 16th is white.
    if (vencimento.isValid() && vencimento <= QDateTime(agora.date().addMonths(6), QTime(23, 59, 59, 999)))
        return QColor(255, 255, 168);
    return QColor(Qt::white);
}

void TfrmPadraoRelatorioEstoque::ExibirBloqueios() {}

void TfrmPadraoRelatorioEstoque::PesquisarRegistros() {}

QString TfrmPadraoRelatorioEstoque::TituloImpressao() const
{
    return u"Estoque Área de Espera"_s;
}

void TfrmPadraoRelatorioEstoque::PegarProduto(const QString& pCodigo)
{
    // Clearing a filled field fires the textChanged handler, which drops the previous product
    // before the new one is looked up. If the lookup fails, the filter is left empty, with the
    // focus back on the code, and the exception goes on to the caller.
    edtCodigo->clear();
    std::unique_ptr<TProduto> produto;
    try {
        ComClasse([&] { produto = TProduto::PegarProduto(pCodigo); });
    } catch (...) {
        edtCodigo->setFocus();
        throw;
    }
    FMostrandoProduto = true;
    // Writes the product's own code, which replaces whatever was typed to find it, such as a bar
    // code.
    edtCodigo->setText(QString::number(produto->Codigo()));
    edtProduto->setText(produto->Nome());
    FMostrandoProduto = false;
    vgProduto = std::move(produto);
}

void TfrmPadraoRelatorioEstoque::Pesquisar()
{
    try {
        ComAguarde([this] {
            // Covers a search started while the cursor is still in the code field, before
            // editingFinished has fired.
            if (!edtCodigo->text().trimmed().isEmpty() && !vgProduto)
                PegarProduto(edtCodigo->text().trimmed());
            vgCodigoProduto = vgProduto ? QString::number(vgProduto->Codigo()) : QString();
            vgLote = edtLote->text();
            PesquisarRegistros();
            AjustarCampos();
        });
    } catch (...) {
        // The totals are rewritten on failure too, because the dataset may or may not have been
        // refilled by then.
        AtualizarTotais();
        throw;
    }
    AtualizarTotais();
}

void TfrmPadraoRelatorioEstoque::AjustarCampos()
{
    if (!cdsEstoque->Active())
        return;
    // Empty texts leave the field's own title or format alone, and a name missing from the dataset
    // is skipped, so one table serves reports with different fields. A field not listed here keeps
    // the visibility it had.
    const struct
    {
        const char16_t* campo;
        const char16_t* titulo;
        const char16_t* formato;
        bool visivel;
    } campos[] = {{u"cdProduto", u"Código", u"", true},
                  {u"nmProduto", u"Produto", u"", true},
                  {u"cdLote", u"", u"", false},
                  {u"nmLote", u"Lote", u"", true},
                  {u"dtFabricacao", u"", u"dd/mm/yy", false},
                  {u"dtVencimento", u"Vencimento", u"dd/mm/yy", true},
                  {u"qtLote", u"Qtd. Lote", u"", true},
                  {u"qtReservada", u"Qtd. Reserv.", u"", true},
                  {u"qtSaldo", u"Qtd. Saldo", u"", true}};
    for (const auto& c : campos) {
        TField* f = cdsEstoque->FindField(QString::fromUtf16(c.campo));
        if (!f)
            continue;
        if (c.titulo[0])
            f->setDisplayLabel(QString::fromUtf16(c.titulo));
        if (c.formato[0])
            f->setDisplayFormat(QString::fromUtf16(c.formato));
        f->setVisible(c.visivel);
    }
}

void TfrmPadraoRelatorioEstoque::AtualizarTotais()
{
    const bool dados = TemDados(*cdsEstoque);
    // The dataset's aggregates: the sums of qtLote, qtReservada and qtSaldo.
    const double qtTotalLote = dados ? cdsEstoque->Soma(u"qtLote"_s) : 0;
    const double qtTotalReservado = dados ? cdsEstoque->Soma(u"qtReservada"_s) : 0;
    const double qtTotalSaldo = dados ? cdsEstoque->Soma(u"qtSaldo"_s) : 0;
    lblEstoqueTotal->setText(u"Estoque Total: "_s + milhares(qtTotalLote));
    lblEstoqueReservado->setText(u"Estoque Reservado: "_s + milhares(qtTotalReservado));
    lblSaldoTotal->setText(u"Saldo Total: "_s + milhares(qtTotalSaldo));
}

void TfrmPadraoRelatorioEstoque::Exportar()
{
    if (!TemDados(*cdsEstoque))
        return;
    // The grid stays on the data (the export takes its columns as they stand) but does not
    // follow the rows being written.
    cdsEstoque->DisableControls();
    // The guard switches the controls back on even when the export throws.
    const auto religar = qScopeGuard([this] { cdsEstoque->EnableControls(); });
    ExportarExcel(*cdsEstoque);
}

void TfrmPadraoRelatorioEstoque::Imprimir()
{
    if (!TemDados(*cdsEstoque))
        return;
    // The container dies when this method returns, and its destructor detaches it from the parent
    // window, so it is not deleted twice.
    const auto impressao = std::make_unique<TFrmQprEstoque>(this);
    impressao->DefinirArea(TituloImpressao());
    impressao->DefinirDados(cdsEstoque->Data());
    impressao->Button1Click();
}
