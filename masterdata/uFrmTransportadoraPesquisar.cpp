/*
 * Searches carriers by name and returns the code of the chosen one. Escolher runs the whole
 * exchange: it shows the dialog, waits for the user and reads the code from the dataset that
 * PesquisarRegistros filled.
 */
#include "masterdata/uFrmTransportadoraPesquisar.h"

#include "masterdata/uTTransportadora.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmTransportadoraPesquisar::TfrmTransportadoraPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmTransportadoraPesquisar"_s);
    setWindowTitle(u"Pesquisar Transportadoras"_s);
    cbbPesquisar()->addItem(u"Nome"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

int TfrmTransportadoraPesquisar::Escolher(QWidget* pai)
{
    // Lives on the stack, so the code has to be read before the function returns.
    TfrmTransportadoraPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TfrmTransportadoraPesquisar::Codigo() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdTransportadora"_s).AsInteger();
}

void TfrmTransportadoraPesquisar::PesquisarRegistros()
{
    // Only the name filters; the other two criteria are passed blank.
    cdsPesquisar.SetData(TTransportadora::Pesquisar({}, edtPesquisar()->text(), {}));
    MostrarColunas({{u"cdTransportadora", u"Código"},
                    {u"nmTransportadora", u"Transportadora"},
                    {u"nmTransportadoraStatus", u"Status"}});
}
