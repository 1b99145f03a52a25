// A data-aware grid over a client dataset: the current row follows the dataset's cursor and
// moves it, invisible fields are hidden, titles sort with OrdenarGrid when clicked, 0/1
// selection columns show check boxes toggled by click or Space, and a drawing hook gives
// each cell its colours and font.
#pragma once

#include <QColor>
#include <QFont>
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

signals:
    void TituloClicado(const QString& campo);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    void SeguirCursor();
    void AplicarCampos();
    void TituloClique(int secao);

    TClientDataSet* FDataSet = nullptr;
    QSet<int> FChecks;
    QStringList FNomesChecks;
    TAoDesenhar FAoDesenhar;
    TAoAlternar FAoAlternar;
    bool FOrdenar = true;
    bool FSincronizando = false;
    QList<QMetaObject::Connection> FLigacoes;
};
