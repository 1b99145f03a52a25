/*
 * Keeps a table view and the cursor of a client dataset, which is also the view's model, on the
 * same row. Dataset signals lead to SeguirCursor and moves in the view to currentChanged; the
 * shared flag FSincronizando stops one from answering the other. Check columns are remembered by
 * name and resolved to indexes by AplicarCampos, which runs again when the fields change or the
 * model is reset. Given widths are stored unscaled, so a font change recomputes them without
 * piling up rounding.
 */
#include "frame/grid/uDBGrid.h"

#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDelegateGrid.h"
#include "frame/grid/uAcoesGrid.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new TDelegateGrid(this));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGrid::TituloClique);
}

TDBGrid::~TDBGrid() = default;

void TDBGrid::setDataSet(TClientDataSet* dataSet)
{
    // Drops the connections made below for the previous dataset, so its signals no longer move
    // this grid or reset its columns.
    for (const auto& l : std::as_const(FLigacoes))
        disconnect(l);
    FLigacoes.clear();
    FDataSet = dataSet;
    setModel(dataSet);
    if (!dataSet)
        return;
    // Connected after setModel, so on a model reset the view's own slots run before these.
    FLigacoes << connect(dataSet, &TClientDataSet::AfterScroll, this, &TDBGrid::SeguirCursor)
              << connect(dataSet, &TClientDataSet::CamposAlterados, this, &TDBGrid::AplicarCampos)
              << connect(dataSet, &QAbstractItemModel::modelReset, this, [this] {
                     AplicarCampos();
                     SeguirCursor();
                 });
    AplicarCampos();
    SeguirCursor();
}

void TDBGrid::setColunaCheckBox(const QString& campo, bool ligada)
{
    FNomesChecks.removeAll(campo);
    if (ligada)
        FNomesChecks.append(campo);
    AplicarCampos();
    viewport()->update();
}

// Hidden fields and check columns are resolved by name whenever the fields change.
void TDBGrid::AplicarCampos()
{
    // Cleared before the early return: without an active dataset no column counts as a check
    // column, while the names wait in FNomesChecks.
    FChecks.clear();
    if (!FDataSet || !FDataSet->Active())
        return;
    for (const QString& nome : std::as_const(FNomesChecks))
        if (const TField* f = FDataSet->FindField(nome))
            FChecks.insert(f->Index());
    for (int c = 0; c < FDataSet->FieldCount(); ++c)
        setColumnHidden(c, !FDataSet->FieldDef(c).Visible);
    // The titles may have changed, or columns come into view.
    AjustarAosTitulos();
}

// ---------------------------------------------------------------- column widths

double TDBGrid::LarguraMedia(const QFont& fonte)
{
    static const QString Letras = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    return QFontMetricsF(fonte).horizontalAdvance(Letras) / static_cast<double>(Letras.size());
}

int TDBGrid::LarguraNaFonte(int largura) const
{
    // With a font averaging 6.6 pixels a letter, a width of 100 becomes 100 * 6.6 / 5.5 = 120.
    return static_cast<int>(std::lround(largura * LarguraMedia(font()) / LarguraMediaOriginal));
}

int TDBGrid::LarguraDoTitulo(int coluna) const
{
    if (!model() || coluna < 0 || coluna >= model()->columnCount() || isColumnHidden(coluna))
        return 0;
    return std::max(horizontalHeader()->sectionSizeHint(coluna), 0);
}

void TDBGrid::setColumnWidth(int coluna, int largura)
{
    FLarguras.insert(coluna, largura);
    AplicarLargura(coluna);
}

void TDBGrid::AplicarLargura(int coluna)
{
    // Qualified because the class's own setColumnWidth calls this method and would recurse without
    // end. A width scaled to 48 under a title that needs 60 gives 60.
    QTableView::setColumnWidth(coluna,
                               std::max(LarguraNaFonte(FLarguras.value(coluna)), LarguraDoTitulo(coluna)));
}

void TDBGrid::AjustarAosTitulos()
{
    if (!model())
        return;
    for (int c = 0; c < model()->columnCount(); ++c) {
        const int titulo = LarguraDoTitulo(c);
        if (columnWidth(c) < titulo)
            QTableView::setColumnWidth(c, titulo);
    }
}

void TDBGrid::changeEvent(QEvent* evento)
{
    QTableView::changeEvent(evento);
    if (evento->type() != QEvent::FontChange)
        return;
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // AplicarLargura only reads FLarguras, so the iteration stays valid. Columns with no given
    // width are left to AjustarAosTitulos.
    for (auto it = FLarguras.cbegin(); it != FLarguras.cend(); ++it)
        AplicarLargura(it.key());
    AjustarAosTitulos();
}

void TDBGrid::SeguirCursor()
{
    if (!FDataSet || FSincronizando || FDataSet->ControlsDisabled())
        return;
    const int linha = FDataSet->LinhaAtual();
    if (linha < 0 || linha >= model()->rowCount())
        return;
    int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
    // From a hidden column the current cell moves right to the next shown one; the scan stops at
    // the last column, shown or not.
    while (coluna < FDataSet->FieldCount() - 1 && isColumnHidden(coluna))
        ++coluna;
    FSincronizando = true;
    setCurrentIndex(model()->index(linha, coluna));
    FSincronizando = false;
}

void TDBGrid::currentChanged(const QModelIndex& atual, const QModelIndex& anterior)
{
    QTableView::currentChanged(atual, anterior);
    if (FSincronizando || !FDataSet || !atual.isValid() || atual.row() == FDataSet->LinhaAtual())
        return;
    FSincronizando = true;
    // View rows count from 0 and record numbers from 1, so row 0 is record 1. While the flag is
    // set, SeguirCursor ignores an AfterScroll raised by this move.
    FDataSet->SetRecNo(atual.row() + 1);
    FSincronizando = false;
}

void TDBGrid::AlternarCheck(int linha, int campo)
{
    if (!FDataSet || linha < 0 || linha >= FDataSet->RecordCount() || !FChecks.contains(campo))
        return;
    // SelecionarRegistro takes no row and changes the current one, so the cursor has to move
    // first.
    FDataSet->SetRecNo(linha + 1);
    const QString nome = FDataSet->FieldDef(campo).Name;
    if (FAoAlternar)
        FAoAlternar(nome);
    else
        SelecionarRegistro(*FDataSet, nome);
}

void TDBGrid::keyPressEvent(QKeyEvent* evento)
{
    const QModelIndex i = currentIndex();
    // Space on a check cell ends here and does not reach the view's own key handling.
    if (evento->key() == Qt::Key_Space && i.isValid() && FChecks.contains(i.column())) {
        AlternarCheck(i.row(), i.column());
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void TDBGrid::TituloClique(int secao)
{
    if (!FDataSet || secao < 0 || secao >= FDataSet->FieldCount())
        return;
    const QString campo = FDataSet->FieldDef(secao).Name;
    if (FOrdenar)
        OrdenarGrid(*FDataSet, campo);
    // Emitted after the sort, and also when sorting by title is off.
    emit TituloClicado(campo);
}
