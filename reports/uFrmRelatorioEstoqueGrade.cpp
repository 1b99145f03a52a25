/*
 * Base for stock windows made of a filter row, a grid and a footer. The constructor lays these
 * out, derived windows add to them with Combo, Campo and Rotulo, and Colunas and Pintar give the
 * results their look. Pesquisar fixes the order of a search: PesquisarRegistros, then
 * AtualizarTotais, even after a failure, so that the footer matches what cdsEstoque holds. FFiltro
 * and edtLote are created only when the constructor's flags ask for them.
 */
#include "reports/uFrmRelatorioEstoqueGrade.h"

#include "frame/uBotoesExportar.h"
#include "frame/data/uField.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "reports/uFiltroProduto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QScopeGuard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TfrmRelatorioEstoqueGrade::TfrmRelatorioEstoqueGrade(const QString& pTitulo, bool pComProduto, bool pComLote,
                                                     QWidget* parent)
    : TfrmPadrao(parent), FFiltros(new QGridLayout()), grpEstoque(new QGroupBox(this)),
      dbgEstoque(new TDBGrid(grpEstoque)), cdsEstoque(new TClientDataSet(this)), FRodape(new QHBoxLayout())
{
    setWindowTitle(pTitulo);
    grpEstoque->setObjectName(u"grpEstoque"_s);
    dbgEstoque->setObjectName(u"dbgEstoque"_s);
    cdsEstoque->setObjectName(u"cdsEstoque"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FFiltros);
    // Labels go in row 0 and fields in row 1. The product filter takes columns 0 to 2 and the lot
    // column 3, so a derived window has to place its own filters clear of those it switched on.
    if (pComProduto) {
        FFiltro = new TFiltroProduto(
            this, [this](const std::function<void()>& acao) { Tratar(acao); },
            [this](const std::function<void()>& acao) { ComClasse(acao); });
        FFiltros->addWidget(new QLabel(u"Código"_s, this), 0, 0);
        FFiltros->addWidget(new QLabel(u"Produto"_s, this), 0, 2);
        FFiltros->addWidget(FFiltro->edtCodigo, 1, 0);
        FFiltros->addWidget(FFiltro->btnPesquisar, 1, 1);
        FFiltros->addWidget(FFiltro->edtProduto, 1, 2);
        FFiltros->setColumnStretch(2, 1);
    }
    if (pComLote) {
        edtLote = new QLineEdit(this);
        edtLote->setObjectName(u"edtLote"_s);
        Maiusculas(edtLote);
        FFiltros->addWidget(new QLabel(u"Lote"_s, this), 0, 3);
        FFiltros->addWidget(edtLote, 1, 3);
    }
    (new QVBoxLayout(grpEstoque))->addWidget(dbgEstoque);
    layout->addWidget(grpEstoque, 1);
    // The stretch goes in before any label, so the labels Rotulo adds later are pushed to the
    // right.
    FRodape->addStretch();
    layout->addLayout(FRodape);
    dbgEstoque->setDataSet(cdsEstoque);
    dbgEstoque->setSelectionBehavior(QAbstractItemView::SelectRows);
    resize(960, 580);
}

TfrmRelatorioEstoqueGrade::~TfrmRelatorioEstoqueGrade() = default;

QString TfrmRelatorioEstoqueGrade::Quantidade(double pValor)
{
    TFieldDef def;
    // The same format Colunas gives to quantity columns, so footer and grid write numbers alike.
    def.DisplayFormat = u"###,###,###,###0"_s;
    return TField::Formatar(def, pValor);
}

// The order of the tests matters: balance and reserved cells keep their column colour even on an
// expired lot. At 10:00 on 10 March, a lot dated 10 March 00:00 counts as expired, one dated 10
// September 00:00 falls within the six months, and one dated 11 September stays white. So does a
// lot without a valid date.
QColor TfrmRelatorioEstoqueGrade::CorPorVencimento(const QString& pCampo, const QDateTime& pVencimento,
                                                   const QDateTime& pAgora)
{
    if (pCampo.compare(u"qtSaldo"_s, Qt::CaseInsensitive) == 0)
        return QColor(53, 255, 53);
    if (pCampo.compare(u"qtReservada"_s, Qt::CaseInsensitive) == 0)
        return QColor(192, 192, 192);
    if (pVencimento.isValid() && pVencimento <= pAgora)
        return QColor(254, 129, 122);
    if (pVencimento.isValid() && pVencimento <= pAgora.addMonths(6))
        return QColor(255, 255, 168);
    return QColor(Qt::white);
}

// The caller names the balance column, as it differs between datasets. Case is ignored, so
// QtReservada is matched as well.
QColor TfrmRelatorioEstoqueGrade::CorPorColuna(const QString& pCampo, const QString& pSaldo)
{
    if (pCampo.compare(pSaldo, Qt::CaseInsensitive) == 0)
        return QColor(53, 255, 53);
    if (pCampo.compare(u"qtReservada"_s, Qt::CaseInsensitive) == 0)
        return QColor(192, 192, 192);
    return QColor(Qt::white);
}

void TfrmRelatorioEstoqueGrade::Pintar(TDBGrid* pGrade, TDBGrid::TCorCelula& pCor, const QColor& pFundo)
{
    pCor.Texto = Qt::black;
    pCor.Fundo = pFundo;
    // Selected cells get the same colours as the rest, so the bold font is what marks them while
    // the grid has focus.
    if (pCor.Selecionada && pCor.Focada) {
        QFont f = pGrade->font();
        f.setBold(true);
        pCor.Fonte = f;
    }
}

void TfrmRelatorioEstoqueGrade::Colunas(TClientDataSet& pDados, TDBGrid* pGrade,
                                        std::initializer_list<TColuna> pColunas)
{
    for (int i = 0; i < pDados.FieldCount(); ++i)
        pDados.Fields(i).setVisible(false);
    QHeaderView* titulos = pGrade->horizontalHeader();
    int posicao = 0;
    for (const TColuna& c : pColunas) {
        TField* campo = pDados.FindField(QString::fromUtf16(c.Campo));
        if (!campo)
            continue;
        // An empty title keeps the label the field already has.
        if (c.Titulo[0])
            campo->setDisplayLabel(QString::fromUtf16(c.Titulo));
        if (c.Quantidade)
            campo->setDisplayFormat(u"###,###,###,###0"_s);
        if (c.Data)
            campo->setDisplayFormat(u"dd/mm/yy"_s);
        campo->setVisible(true);
        // With sections A, B, C and C wanted first, moving 2 to 0 gives C, A, B, and A now sits at
        // 1. That is why visualIndex is asked for on each pass. Unlisted, hidden columns end up
        // behind the listed ones.
        titulos->moveSection(titulos->visualIndex(campo->Index()), posicao++);
    }
}

QComboBox* TfrmRelatorioEstoqueGrade::Combo(const QString& pNome, const QString& pTitulo, int pColuna,
                                            TDataPacket pLista, const QString& pCampoCodigo,
                                            const QString& pCampoNome)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(pNome);
    // Carries an empty code and has to stay at index 0, which CodigoEscolhido takes as no choice.
    // For that reason only the entries after it are sorted.
    combo->addItem(u"Todos"_s, QString());
    QList<std::pair<QString, QString>> itens;
    for (int i = 0; i < pLista.RecordCount(); ++i)
        itens.append({pLista.AsString(i, pCampoNome), pLista.AsString(i, pCampoCodigo)});
    // Sorted by name under the locale's rules; entries with equal names keep the order of the list
    // received.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto& [nome, codigo] : itens)
        combo->addItem(nome, codigo);
    combo->setCurrentIndex(0);
    FFiltros->addWidget(new QLabel(pTitulo, this), 0, pColuna);
    FFiltros->addWidget(combo, 1, pColuna);
    return combo;
}

QString TfrmRelatorioEstoqueGrade::CodigoEscolhido(const QComboBox* pCombo)
{
    // Covers both index 0, the entry for all, and -1, which Qt returns when nothing is selected.
    return pCombo->currentIndex() <= 0 ? QString() : pCombo->currentData().toString();
}

QLineEdit* TfrmRelatorioEstoqueGrade::Campo(const QString& pNome, const QString& pTitulo, int pColuna)
{
    auto* campo = new QLineEdit(this);
    campo->setObjectName(pNome);
    FFiltros->addWidget(new QLabel(pTitulo, this), 0, pColuna);
    FFiltros->addWidget(campo, 1, pColuna);
    return campo;
}

QLabel* TfrmRelatorioEstoqueGrade::Rotulo(const QString& pNome)
{
    auto* rotulo = new QLabel(this);
    rotulo->setObjectName(pNome);
    FRodape->addWidget(rotulo);
    return rotulo;
}

void TfrmRelatorioEstoqueGrade::PegarProduto(const QString& pCodigo)
{
    // A window built without the product filter ignores the call.
    if (FFiltro)
        FFiltro->PegarProduto(pCodigo);
}

void TfrmRelatorioEstoqueGrade::Pesquisar()
{
    try {
        ComAguarde([this] { PesquisarRegistros(); });
    } catch (...) {
        // The footer is refreshed for whatever the failed search left in the dataset, and the same
        // exception then goes on to the caller.
        AtualizarTotais();
        throw;
    }
    AtualizarTotais();
}

void TfrmRelatorioEstoqueGrade::Exportar()
{
    if (!TemDados(*cdsEstoque))
        return;
    // Done while the controls are still connected, so the grid follows to the first row before it
    // is held still.
    cdsEstoque->First();
    // The grid stays on the data (the export takes its columns as they stand) but does not
    // follow the rows being written.
    cdsEstoque->DisableControls();
    // The guard reconnects the grid on leaving the method, also when the export throws.
    const auto religar = qScopeGuard([this] { cdsEstoque->EnableControls(); });
    ExportarExcel(*cdsEstoque);
}
