/*
 * Searches suppliers by name in the shared search dialog. PesquisarRegistros loads the matches
 * into cdsPesquisar, and Escolher runs the dialog and hands back the code of the row left current.
 */
#include "masterdata/uFrmFornecedorPesquisar.h"

#include "masterdata/uTFornecedor.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmFornecedorPesquisar::TfrmFornecedorPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmFornecedorPesquisar"_s);
    setWindowTitle(u"Pesquisar Fornecedor"_s);
    cbbPesquisar()->addItem(u"Nome"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

int TfrmFornecedorPesquisar::Escolher(QWidget* pai)
{
    TfrmFornecedorPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TfrmFornecedorPesquisar::Codigo() const
{
    // No search yet or no match gives 0, so an accepted dialog without a row looks like a
    // cancelled one to the caller.
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdFornecedor"_s).AsInteger();
}

void TfrmFornecedorPesquisar::PesquisarRegistros()
{
    cdsPesquisar.SetData(TFornecedor::Pesquisar({}, edtPesquisar()->text()));
    MostrarColunas({{u"cdFornecedor", u"Código"}, {u"nmFornecedor", u"Fornecedor"}});
}
