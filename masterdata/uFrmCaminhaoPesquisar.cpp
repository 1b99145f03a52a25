/*
 * Search dialog for trucks: one text box serves two conditions, and the list beside it decides
 * whether the text is matched against the description or the plate. The rows found go into
 * cdsPesquisar, from which Escolher takes the current row's code after OK.
 */
#include "masterdata/uFrmCaminhaoPesquisar.h"

#include "masterdata/uTCaminhao.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmCaminhaoPesquisar::TfrmCaminhaoPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmCaminhaoPesquisar"_s);
    setWindowTitle(u"Pesquisar Caminhões"_s);
    cbbPesquisar()->addItem(u"Descrição"_s);
    // The position matters: PesquisarRegistros recognises the plate search by index 1.
    cbbPesquisar()->addItem(u"Placa"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

int TfrmCaminhaoPesquisar::Escolher(QWidget* pai)
{
    TfrmCaminhaoPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TfrmCaminhaoPesquisar::Codigo() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdCaminhao"_s).AsInteger();
}

void TfrmCaminhaoPesquisar::PesquisarRegistros()
{
    const bool porPlaca = cbbPesquisar()->currentIndex() == 1;
    const QString texto = edtPesquisar()->text();
    // The condition not chosen is passed empty. With "Placa" selected and "ABC" typed, the
    // description is empty and the plate is "ABC"; with "Descrição" it is the other way round.
    cdsPesquisar.SetData(
        TCaminhao::Pesquisar({}, porPlaca ? QString() : texto, porPlaca ? texto : QString(), {}, {}));
    MostrarColunas({{u"cdCaminhao", u"Código"},
                    {u"nmCaminhao", u"Descrição"},
                    {u"Placa", u"Placa"},
                    {u"nmCaminhaoStatus", u"Status"},
                    {u"nmTransportadora", u"Transportadora"}});
}
