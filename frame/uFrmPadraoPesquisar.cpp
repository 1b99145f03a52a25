/*
 * Drives a search from the button to the chosen row. A click runs the descendant's
 * PesquisarRegistros, and the rows it leaves in cdsPesquisar feed the grid, the total and the test
 * that lets the dialog end with OK. A raised error stops in the click handler, so the dialog stays
 * open for another try. Descendants reach the form's controls through the protected accessors,
 * since ui is private.
 */
#include "frame/uFrmPadraoPesquisar.h"
#include "ui_uFrmPadraoPesquisar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uTParametro.h"

#include "frame/grid/uDBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

TfrmPadraoPesquisar::TfrmPadraoPesquisar(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmPadraoPesquisar>())
{
    ui->setupUi(this);
    ui->dbgPesquisar->setDataSet(&cdsPesquisar);
    // The edit's label names what the combo box searches by (descendants fill the combo box).
    ui->lblPesquisar->setText(ui->cbbPesquisar->currentText());
    connect(ui->cbbPesquisar, &QComboBox::currentTextChanged, ui->lblPesquisar, &QLabel::setText);
    connect(ui->btnPesquisar, &QPushButton::clicked, this, &TfrmPadraoPesquisar::BtnPesquisarClick);
    connect(ui->dbgPesquisar, &QAbstractItemView::doubleClicked, this, &TfrmPadraoPesquisar::Escolher);
}

// Defined here because unique_ptr needs the complete Ui::frmPadraoPesquisar to delete it.
TfrmPadraoPesquisar::~TfrmPadraoPesquisar() = default;

void TfrmPadraoPesquisar::PesquisarRegistros() {}

void TfrmPadraoPesquisar::BtnPesquisarClick()
{
    if (ui->edtPesquisar->text().trimmed().isEmpty())
        return;
    try {
        PesquisarRegistros();
    } catch (const Exception& e) {
        // Returning here leaves lblTotal and the focus as they were before the failed search.
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
        return;
    }
    ui->lblTotal->setText(u"Total de registros: "_s + QString::number(cdsPesquisar.RecordCount()));
    if (cdsPesquisar.RecordCount() > 0)
        ui->dbgPesquisar->setFocus(Qt::OtherFocusReason);
}

void TfrmPadraoPesquisar::Escolher()
{
    if (cdsPesquisar.Active() && cdsPesquisar.RecordCount() > 0)
        accept();
}

QString TfrmPadraoPesquisar::PegarParametro(const QString& pNome) const
{
    return TParametro::PegarParametro(pNome);
}

void TfrmPadraoPesquisar::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Enter is consumed in both branches; passed on to QDialog, it could click the default
        // button instead.
        if (focusWidget() == ui->dbgPesquisar)
            Escolher();
        else
            focusNextChild();
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

QComboBox* TfrmPadraoPesquisar::cbbPesquisar() const
{
    return ui->cbbPesquisar;
}

QLineEdit* TfrmPadraoPesquisar::edtPesquisar() const
{
    return ui->edtPesquisar;
}

QLabel* TfrmPadraoPesquisar::lblPesquisar() const
{
    return ui->lblPesquisar;
}

QPushButton* TfrmPadraoPesquisar::btnPesquisar() const
{
    return ui->btnPesquisar;
}

TDBGrid* TfrmPadraoPesquisar::dbgPesquisar() const
{
    return ui->dbgPesquisar;
}

QLabel* TfrmPadraoPesquisar::lblTotal() const
{
    return ui->lblTotal;
}

void TfrmPadraoPesquisar::MostrarColunas(
    std::initializer_list<std::pair<const char16_t*, const char16_t*>> pColunas)
{
    for (int i = 0; i < cdsPesquisar.FieldCount(); ++i)
        cdsPesquisar.Fields(i).setVisible(false);
    QHeaderView* titulos = dbgPesquisar()->horizontalHeader();
    int posicao = 0;
    for (const auto& [nome, titulo] : pColunas) {
        TField& campo = cdsPesquisar.FieldByName(QString::fromUtf16(nome));
        campo.setDisplayLabel(QString::fromUtf16(titulo));
        campo.setVisible(true);
        // visualIndex is read again for each field because every move shifts other sections. With
        // fields A, B, C and the list C, A: C goes from 2 to 0, giving C, A, B, and A is then
        // already at 1.
        titulos->moveSection(titulos->visualIndex(campo.Index()), posicao++);
    }
}
