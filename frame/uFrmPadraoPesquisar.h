// Base of the modal search dialogs: what to search by (cbbPesquisar), the text
// (edtPesquisar), the result grid over cdsPesquisar and its total. Each dialog overrides
// PesquisarRegistros to fill cdsPesquisar from its business class; the caller shows the
// dialog modally and, after OK, reads the current row of cdsPesquisar.
#pragma once

#include "frame/data/uClientDataSet.h"

#include <QDialog>

#include <initializer_list>
#include <memory>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBGrid;

namespace Ui {
class frmPadraoPesquisar;
}

class TfrmPadraoPesquisar : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPadraoPesquisar(QWidget* parent = nullptr);
    ~TfrmPadraoPesquisar() override;

    // The rows found; after OK its cursor is on the chosen row.
    TClientDataSet cdsPesquisar;

    // The search button: nothing for a blank text; otherwise PesquisarRegistros, the
    // total, and the focus to the grid when rows were found. Errors are shown.
    void BtnPesquisarClick();
    // A double click or Enter on the grid: OK when there is a row.
    void Escolher();

    // The value of a system parameter (an unknown name raises).
    QString PegarParametro(const QString& pNome) const;

protected:
    // Fills cdsPesquisar according to cbbPesquisar and edtPesquisar (base: nothing).
    virtual void PesquisarRegistros();

    QComboBox* cbbPesquisar() const;
    QLineEdit* edtPesquisar() const;
    QLabel* lblPesquisar() const;
    QPushButton* btnPesquisar() const;
    TDBGrid* dbgPesquisar() const;
    QLabel* lblTotal() const;

    // Shows only the listed fields of cdsPesquisar, in this order, with these titles
    // ({field, title} pairs), whatever the order of the packet's fields.
    void MostrarColunas(std::initializer_list<std::pair<const char16_t*, const char16_t*>> pColunas);

    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::unique_ptr<Ui::frmPadraoPesquisar> ui;
};
