// A data-aware grid over a client dataset: the current row follows the dataset's cursor and
// moves it, invisible fields are hidden, titles sort with OrdenarGrid when clicked, 0/1
// selection columns show check boxes toggled by click or Space, and a drawing hook gives
// each cell its colours and font.
//
// Column widths are given in the pixels of the original screens, laid out for 8-point
// MS Sans Serif: the grid scales them to its own font, and no column is narrower than its
// title.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QTableView>

#include <functional>
#include <optional>

class TClientDataSet;

class TDBGrid : public QTableView
{
    Q_OBJECT
public:
    // What the drawing hook may change for one cell; the flags say how the cell stands.
    struct TCorCelula
    {
        QColor Fundo;
        QColor Texto;
        std::optional<QFont> Fonte;
        bool Selecionada = false;
        bool Focada = false;
    };
    // linha: row of the dataset's view; campo: field index (Valor(linha, campo) reads it).
    using TAoDesenhar = std::function<void(int linha, int campo, TCorCelula& cor)>;
    // Called instead of SelecionarRegistro when a check cell is toggled (the cursor is on its row).
    using TAoAlternar = std::function<void(const QString& campo)>;

    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    void setDataSet(TClientDataSet* dataSet);
    TClientDataSet* DataSet() const { return FDataSet; }

    void setColunaCheckBox(const QString& campo, bool ligada = true);
    bool ColunaCheckBox(int campo) const { return FChecks.contains(campo); }
    void setAoDesenhar(TAoDesenhar hook) { FAoDesenhar = std::move(hook); }
    const TAoDesenhar& AoDesenhar() const { return FAoDesenhar; }
    void setAoAlternar(TAoAlternar hook) { FAoAlternar = std::move(hook); }
    // Title clicks sort through OrdenarGrid (on by default).
    void setOrdenarPeloTitulo(bool ligado) { FOrdenar = ligado; }

    // Toggles the check cell of a row (moving the cursor there first).
    void AlternarCheck(int linha, int campo);

    // Sets the column (a field index) to a width given in the original screens' pixels,
    // scaled to the grid's font (LarguraNaFonte) and widened to its title (LarguraDoTitulo).
    // It stands in for QTableView's, so that every width a window gives a grid goes through
    // here; the widths follow a later change of the grid's font.
    void setColumnWidth(int coluna, int largura);
    // The width last given for the column, in the original pixels (0: none given).
    int LarguraDada(int coluna) const { return FLarguras.value(coluna); }
    // A width in the original screens' pixels, in the pixels of this grid's font: times the
    // ratio of the font's average character width to the original font's.
    int LarguraNaFonte(int largura) const;
    // The width the column's title needs whole: its text with the header's margins (and sort
    // indicator, when shown); 0 for a hidden column.
    int LarguraDoTitulo(int coluna) const;
    // The average character width the original screens were laid out with (8-point MS Sans
    // Serif), in pixels.
    static constexpr double LarguraMediaOriginal = 5.5;
    // The average width of a letter in the font, in pixels (the measure LarguraMediaOriginal is).
    static double LarguraMedia(const QFont& fonte);

signals:
    void TituloClicado(const QString& campo);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    void SeguirCursor();
    void AplicarCampos();
    void TituloClique(int secao);
    // Widens every shown column that is narrower than its title.
    void AjustarAosTitulos();
    void AplicarLargura(int coluna);

    TClientDataSet* FDataSet = nullptr;
    QSet<int> FChecks;
    QStringList FNomesChecks;
    TAoDesenhar FAoDesenhar;
    TAoAlternar FAoAlternar;
    bool FOrdenar = true;
    bool FSincronizando = false;
    QList<QMetaObject::Connection> FLigacoes;
    // The widths given, in the original pixels, by column.
    QHash<int, int> FLarguras;
};
