/*
 * Search dialog for box types: the typed text goes to TCaixaTipo::Pesquisar as the name condition,
 * the rows land in cdsPesquisar, and Escolher returns the code of the current row after OK.
 */
#include "masterdata/uFrmCaixaTipoPesquisar.h"

#include "masterdata/uTCaixaTipo.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmCaixaTipoPesquisar::TfrmCaixaTipoPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmCaixaTipoPesquisar"_s);
    setWindowTitle(u"Pesquisar Tipos de Caixa"_s);
    cbbPesquisar()->addItem(u"Nome"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

int TfrmCaixaTipoPesquisar::Escolher(QWidget* pai)
{
    TfrmCaixaTipoPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return -1;
    // The code is read while the dialog and its dataset still exist; both end with this scope.
    return dialogo.Codigo();
}

int TfrmCaixaTipoPesquisar::Codigo() const
{
    // Without an open, non-empty dataset there is no current row to read.
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return -1;
    return cdsPesquisar.FieldByName(u"cdCaixaTipo"_s).AsInteger();
}

void TfrmCaixaTipoPesquisar::PesquisarRegistros()
{
    cdsPesquisar.SetData(TCaixaTipo::Pesquisar({}, edtPesquisar()->text(), {}, {}));
    MostrarColunas(
        {{u"cdCaixaTipo", u"Código"}, {u"nmCaixaTipo", u"Nome"}, {u"nmCaixaTipoStatus", u"Status"}});
}
