/*
 * Shows a pivot and lets the user rearrange it. The four lists mirror the areas of one TCubo, and
 * a drop, a filter choice or MoverCampo changes the cube's fields and then goes through Atualizar,
 * which rebuilds cube, lists and table. The table model holds no values of its own and answers
 * from the cube, so a change to the cube must be followed by Recarregar. Toggling a group skips
 * the rebuild and only resets the model. The export works on a copy of the cube, turned into a
 * dataset for GravarPlanilhaExcel.
 */
#include "frame/pivot/uGradeCubo.h"

#include "frame/data/uClientDataSet.h"
#include "frame/grid/uPlanilhaExcel.h"

#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Item role that holds the field's Nome beside the visible title. It travels with the item in a
// drag, and it is how the lists find their field in the cube again.
constexpr int papelNome = Qt::UserRole + 1;
}

int TModeloCubo::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(FCubo.Linhas().size());
}

// A pivot without lines reports no columns either, so no bare headings are shown. Otherwise the
// row levels come first: two levels and three cube columns make 5.
int TModeloCubo::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() || FCubo.Linhas().isEmpty() ? 0 : ColunasCabecalho() + int(FCubo.Colunas().size());
}

QVariant TModeloCubo::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    const int niveis = ColunasCabecalho();
    const TLinhaCubo& l = FCubo.Linhas().at(indice.row());
    const bool total = l.Tipo != TTipoLinhaCubo::Item;
    if (indice.column() < niveis) {
        if (papel == Qt::DisplayRole) {
            // The grand total line carries no labels, so its caption is set here, in the first
            // column only.
            if (l.Tipo == TTipoLinhaCubo::TotalGeral)
                return indice.column() == 0 ? u"Total Geral"_s : QString();
            // Total and collapsed lines have labels only down to their own level; the cells of the
            // deeper levels stay empty.
            if (indice.column() >= l.Rotulos.size())
                return {};
            QString texto = l.Rotulos.at(indice.column());
            // The mark goes on the last label, which is the group's own: a total with the labels
            // Sul and Loja 1 reads "Sul", "Loja 1 Total". A collapsed group gets "+ " in front
            // instead.
            if (l.Tipo == TTipoLinhaCubo::Total && indice.column() == l.Rotulos.size() - 1)
                texto += u" Total"_s;
            else if (l.Expansivel && !l.Expandido && indice.column() == l.Rotulos.size() - 1)
                texto.prepend(u"+ "_s);
            return texto;
        }
        if (papel == Qt::FontRole && total) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    const int coluna = indice.column() - niveis;
    switch (papel) {
    case Qt::DisplayRole:
        return FCubo.Texto(indice.row(), coluna);
    // The raw value, where the display role gives the formatted text.
    case Qt::EditRole:
        return FCubo.Valor(indice.row(), coluna);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // The cube's own colour wins; the style applies only to cells without one, and only while it
    // is switched on. A cell counts as a total when either its line or its column is one.
    case Qt::BackgroundRole: {
        const QColor cor = FCubo.CorFundo(indice.row(), coluna);
        if (cor.isValid())
            return cor;
        if (Estilo.Ligado)
            return total || FCubo.Colunas().at(coluna).Tipo != TTipoLinhaCubo::Item ? Estilo.Total
                                                                                    : Estilo.Background;
        return {};
    }
    case Qt::FontRole:
        if (total || FCubo.Colunas().at(coluna).Tipo != TTipoLinhaCubo::Item) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant TModeloCubo::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole || orientacao != Qt::Horizontal)
        return {};
    const int niveis = ColunasCabecalho();
    if (secao < niveis)
        return FCubo.TitulosLinhas().at(secao);
    return FCubo.TituloColuna(secao - niveis);
}

// A full reset, because a move or an expansion can change lines and columns at once. Attached
// views drop their selection and current cell with it.
void TModeloCubo::Recarregar()
{
    beginResetModel();
    endResetModel();
}

// The model keeps a reference to FCubo, which works because FCubo is declared before FModelo and
// is therefore constructed first. Keep that order of members.
TGradeCubo::TGradeCubo(QWidget* parent)
    : QWidget(parent), FModelo(new TModeloCubo(FCubo, this)), FTabela(new QTableView(this)),
      FFiltros(new QListWidget(this)), FColunas(new QListWidget(this)), FLinhas(new QListWidget(this)),
      FDados(new QListWidget(this))
{
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        QListWidget* lista;
        const char16_t* nome;
        const char16_t* titulo;
    } areas[] = {{FFiltros, u"lstFiltros", u"Filtros"},
                 {FColunas, u"lstColunas", u"Colunas"},
                 {FLinhas, u"lstLinhas", u"Linhas"},
                 {FDados, u"lstDados", u"Dados"}};
    int col = 0;
    for (const auto& a : areas) {
        a.lista->setObjectName(QString::fromUtf16(a.nome));
        a.lista->setToolTip(QString::fromUtf16(a.titulo));
        a.lista->setFlow(QListView::LeftToRight);
        a.lista->setMaximumHeight(44);
        a.lista->setDragDropMode(QAbstractItemView::DragDrop);
        // Moving instead of copying keeps a dragged field in one list at a time.
        a.lista->setDefaultDropAction(Qt::MoveAction);
        grade->addWidget(new QLabel(QString::fromUtf16(a.titulo), this), 0, col);
        grade->addWidget(a.lista, 1, col);
        // A drop lands after the list's own signals: the areas are read once it settled.
        connect(a.lista->model(), &QAbstractItemModel::rowsInserted, this, [this] {
            // FMontando is set while MontarAreas fills the lists itself. Without this test each
            // rebuilt item would queue another LerAreas, which rebuilds the lists again, without
            // end.
            if (!FMontando)
                QTimer::singleShot(0, this, [this] { LerAreas(); });
        });
        ++col;
    }
    FTabela->setObjectName(u"tblCubo"_s);
    FTabela->setModel(FModelo);
    FTabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabela->verticalHeader()->hide();
    grade->addWidget(FTabela, 2, 0, 1, 4);
    connect(FTabela, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // Label columns stand in the order of the row levels, so the column number doubles as the
        // level.
        if (i.column() < FModelo->ColunasCabecalho())
            AlternarLinha(i.row(), i.column());
    });
    FFiltros->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FFiltros, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QListWidgetItem* item = FFiltros->itemAt(p);
        if (!item)
            return;
        TCampoCubo* campo = FCubo.Campo(item->data(papelNome).toString());
        if (!campo)
            return;
        QMenu menu;
        const QStringList valores = FCubo.ValoresDoCampo(campo->Nome);
        for (const QString& v : valores) {
            QAction* a = menu.addAction(v);
            a->setCheckable(true);
            // An empty ValoresFiltro means no filter, so every value starts checked.
            a->setChecked(campo->ValoresFiltro.isEmpty() || campo->ValoresFiltro.contains(v));
        }
        // Choosing an entry toggles it and closes the menu, so each opening changes one value; a
        // dismissed menu returns null and changes nothing.
        if (!menu.exec(FFiltros->viewport()->mapToGlobal(p)))
            return;
        QStringList marcados;
        for (QAction* a : menu.actions())
            if (a->isChecked())
                marcados << a->text();
        // All values checked is stored as an empty list rather than a full one, so values that
        // turn up later in the source pass as well.
        campo->ValoresFiltro = marcados.size() == valores.size() ? QStringList() : marcados;
        Atualizar();
    });
}

// Refills the lists from the cube, in the order of its field list. Hidden fields get no item, and
// an area other than the first three falls to the data list.
void TGradeCubo::MontarAreas()
{
    FMontando = true;
    for (QListWidget* l : {FFiltros, FColunas, FLinhas, FDados})
        l->clear();
    for (const TCampoCubo& c : FCubo.Campos()) {
        if (!c.Visivel)
            continue;
        QListWidget* lista = c.Area == TAreaCubo::Filtro   ? FFiltros
                             : c.Area == TAreaCubo::Coluna ? FColunas
                             : c.Area == TAreaCubo::Linha  ? FLinhas
                                                           : FDados;
        auto* item = new QListWidgetItem(c.Titulo, lista);
        item->setData(papelNome, c.Nome);
        // The cube refuses to move such a field out of the data area, so the drag is not even
        // offered.
        if (c.FixoEmDados)
            item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    }
    FMontando = false;
}

// Carries the order of the lists back into the cube. Each field is moved to the end of the cube's
// list in turn, so with Filtros [A] and Colunas [B, C] the moves A, B, C leave the fields in that
// order. Hidden fields have no item and end up ahead of them.
void TGradeCubo::LerAreas()
{
    const struct
    {
        QListWidget* lista;
        TAreaCubo area;
    } areas[] = {{FFiltros, TAreaCubo::Filtro},
                 {FColunas, TAreaCubo::Coluna},
                 {FLinhas, TAreaCubo::Linha},
                 {FDados, TAreaCubo::Dados}};
    for (const auto& a : areas)
        for (int i = 0; i < a.lista->count(); ++i)
            FCubo.MoverCampo(a.lista->item(i)->data(papelNome).toString(), a.area, -1);
    Atualizar();
}

void TGradeCubo::Atualizar()
{
    // Must come before the other two steps: the reset makes the view ask for the new lines at
    // once.
    FCubo.Construir();
    MontarAreas();
    FModelo->Recarregar();
}

bool TGradeCubo::MoverCampo(const QString& nome, TAreaCubo area, int posicao)
{
    // Refused for an unknown name, or for a field fixed in the data area and sent elsewhere;
    // nothing is rebuilt then.
    if (!FCubo.MoverCampo(nome, area, posicao))
        return false;
    Atualizar();
    return true;
}

void TGradeCubo::AlternarLinha(int linha, int nivel)
{
    if (linha < 0 || linha >= FCubo.Linhas().size())
        return;
    const TLinhaCubo& l = FCubo.Linhas().at(linha);
    // The last level has nothing under it.
    if (nivel < 0 || nivel >= l.Rotulos.size() || nivel >= FModelo->ColunasCabecalho() - 1)
        return;
    // The group is named by the labels up to the clicked level, so a click on the first column of
    // a line "Sul", "Loja 1" toggles Sul. The path is copied here because ExpandirLinha rebuilds
    // the lines and leaves the reference l dangling.
    const QStringList caminho = l.Rotulos.mid(0, nivel + 1);
    FCubo.ExpandirLinha(caminho, !FCubo.LinhaExpandida(caminho));
    FModelo->Recarregar();
}

void TGradeCubo::ExportarPlanilha(const QString& arquivo, const QString& pNomePlanilha)
{
    // The table with every group expanded, then the groups as the user left them.
    TCubo copia = FCubo;
    // This only lays the copied trees out again; the source is not read a second time.
    copia.ExpandirTudo(true);
    const QStringList titulos = copia.TitulosLinhas();
    QList<TFieldDef> campos;
    // Every column, values included, is a text field, so the sheet shows the figures as the pivot
    // formats them. The numbered names keep fields apart whose titles are equal, and the titles go
    // along as captions.
    for (qsizetype i = 0; i < titulos.size(); ++i)
        campos << TFieldDef(u"Nivel"_s + QString::number(i), ftString, 255, titulos[i]);
    for (int c = 0; c < copia.Colunas().size(); ++c)
        campos << TFieldDef(u"Valor"_s + QString::number(c), ftString, 255, copia.TituloColuna(c));
    TDataPacket pacote(campos);
    for (int l = 0; l < copia.Linhas().size(); ++l) {
        const TLinhaCubo& linha = copia.Linhas().at(l);
        QVariantList valores;
        // Each line is padded with empty text up to the number of levels, since the values must
        // match the list of fields position by position.
        for (qsizetype i = 0; i < titulos.size(); ++i) {
            QString t;
            if (linha.Tipo == TTipoLinhaCubo::TotalGeral)
                t = i == 0 ? u"Total Geral"_s : QString();
            else if (i < linha.Rotulos.size())
                t = linha.Rotulos.at(i) +
                    (linha.Tipo == TTipoLinhaCubo::Total && i == linha.Rotulos.size() - 1 ? u" Total"_s
                                                                                          : QString());
            valores << t;
        }
        for (int c = 0; c < copia.Colunas().size(); ++c)
            valores << copia.Texto(l, c);
        pacote.AppendRow(valores);
    }
    TClientDataSet dados;
    dados.SetData(pacote);
    GravarPlanilhaExcel(dados, arquivo, pNomePlanilha);
}
