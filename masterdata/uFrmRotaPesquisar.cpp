/*
 * Searches routes by name on the shared search dialog: PesquisarRegistros loads cdsPesquisar,
 * Codigo reads its current row and Escolher returns that code after OK.
 */
#include "masterdata/uFrmRotaPesquisar.h"

#include "masterdata/uTRota.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmRotaPesquisar::TfrmRotaPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmRotaPesquisar"_s);
    setWindowTitle(u"Pesquisar Rotas"_s);
    cbbPesquisar()->addItem(u"Nome"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

int TfrmRotaPesquisar::Escolher(QWidget* pai)
{
    TfrmRotaPesquisar dialogo(pai);
    // A cancel gives 0, and so does OK over an empty list, so callers need a single test.
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TfrmRotaPesquisar::Codigo() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdRota"_s).AsInteger();
}

void TfrmRotaPesquisar::PesquisarRegistros()
{
    cdsPesquisar.SetData(TRota::Pesquisar({}, edtPesquisar()->text(), {}));
    MostrarColunas({{u"cdRota", u"Código"}, {u"nmRota", u"Rota"}, {u"nmRotaStatus", u"Status"}});
}
