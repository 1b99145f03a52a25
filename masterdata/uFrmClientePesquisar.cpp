/*
 * Finds a client by name in a modal dialog and hands its code back. PesquisarRegistros fills
 * cdsPesquisar from TCliente, and Codigo() reads the current row of that same data set, so
 * Escolher returns 0 both for a cancel and for OK on an empty result.
 */
#include "masterdata/uFrmClientePesquisar.h"

#include "masterdata/uTCliente.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmClientePesquisar::TfrmClientePesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmClientePesquisar"_s);
    setWindowTitle(u"Pesquisar Clientes"_s);
    cbbPesquisar()->addItem(u"Nome"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
    // The text is typed in capitals.
    connect(edtPesquisar(), &QLineEdit::textEdited, this, [this](const QString& texto) {
        // setText moves the cursor to the end, so its place is kept and put back; it emits no
        // textEdited, so the slot does not call itself.
        const int posicao = edtPesquisar()->cursorPosition();
        edtPesquisar()->setText(texto.toUpper());
        edtPesquisar()->setCursorPosition(posicao);
    });
}

int TfrmClientePesquisar::Escolher(QWidget* pai)
{
    TfrmClientePesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TfrmClientePesquisar::Codigo() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdCliente"_s).AsInteger();
}

void TfrmClientePesquisar::PesquisarRegistros()
{
    cdsPesquisar.SetData(TCliente::Pesquisar({}, edtPesquisar()->text()));
    MostrarColunas({{u"cdCliente", u"Código"}, {u"nmCliente", u"Cliente"}});
}
