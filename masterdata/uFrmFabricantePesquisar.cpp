/*
 * Searches manufacturers by name in the shared search dialog. PesquisarRegistros fills
 * cdsPesquisar, and Escolher returns the current row's code once the dialog is accepted.
 */
#include "masterdata/uFrmFabricantePesquisar.h"

#include "masterdata/uTFabricante.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmFabricantePesquisar::TfrmFabricantePesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmFabricantePesquisar"_s);
    setWindowTitle(u"Pesquisar Fabricante"_s);
    cbbPesquisar()->addItem(u"Nome"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

int TfrmFabricantePesquisar::Escolher(QWidget* pai)
{
    TfrmFabricantePesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TfrmFabricantePesquisar::Codigo() const
{
    // Before the first search the dataset is inactive, and after a fruitless one it is empty; both
    // give 0, the same answer as a cancelled dialog.
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdFabricante"_s).AsInteger();
}

void TfrmFabricantePesquisar::PesquisarRegistros()
{
    cdsPesquisar.SetData(TFabricante::Pesquisar(edtPesquisar()->text()));
    MostrarColunas({{u"cdFabricante", u"Código"}, {u"nmFabricante", u"Fabricante"}});
}
