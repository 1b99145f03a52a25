// The pivot grid of the analysis windows: the four areas (filter, column, row and data) as
// lists whose fields the user drags between them, and the table of the pivot (TCubo) under
// them; a double click on a group line expands or collapses it, the context menu of a
// filter field chooses the values that pass. ExportarPlanilha writes the pivot with every
// group expanded to a spreadsheet file.
#pragma once

#include "frame/pivot/uTCubo.h"

#include <QAbstractTableModel>
#include <QWidget>

class QListWidget;
class QTableView;

// The base look of the analyses (stlRelatorio): white background, silver filter areas,
// grey headers with bold white text, totals orange (255, 169, 83) in bold, inactive grey
// (221). Every analysis of the system detaches it and shows the grid's default look.
struct TEstiloCubo
{
    bool Ligado = false;
    QColor Background = QColor(Qt::white);
    QColor Filtros = QColor(192, 192, 192);
    QColor Colunas = QColor(128, 128, 128);
    QColor Total = QColor(255, 169, 83);
    QColor Inativo = QColor(221, 221, 221);
};

class TModeloCubo : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TModeloCubo(TCubo& cubo, QObject* parent = nullptr) : QAbstractTableModel(parent), FCubo(cubo) {}

    TEstiloCubo Estilo;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    // The pivot changed: the table is read again.
    void Recarregar();
    int ColunasCabecalho() const { return int(FCubo.TitulosLinhas().size()); }

private:
    TCubo& FCubo;
};

class TGradeCubo : public QWidget
{
    Q_OBJECT
public:
    explicit TGradeCubo(QWidget* parent = nullptr);

    TCubo& Cubo() { return FCubo; }
    TModeloCubo& Modelo() { return *FModelo; }
    QTableView& Tabela() { return *FTabela; }

    // Rebuilds the pivot over its source and shows it.
    void Atualizar();
    // Moves a field between areas as a drag would, and rebuilds.
    bool MoverCampo(const QString& nome, TAreaCubo area, int posicao = -1);
    // Expands or collapses the group of the row level (0 = the first) shown on a line.
    void AlternarLinha(int linha, int nivel);

    // Writes the pivot, every group expanded and every record, as a spreadsheet (the
    // program's Excel XML spreadsheet, which spreadsheet programs open whatever the
    // extension) on a worksheet named pNomePlanilha; the groups are left as they were.
    void ExportarPlanilha(const QString& arquivo, const QString& pNomePlanilha);

private:
    void MontarAreas();
    void LerAreas();

    TCubo FCubo;
    TModeloCubo* FModelo;
    QTableView* FTabela;
    QListWidget* FFiltros;
    QListWidget* FColunas;
    QListWidget* FLinhas;
    QListWidget* FDados;
    bool FMontando = false;
};
