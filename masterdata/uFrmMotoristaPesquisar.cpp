/*
 * Looks up drivers by name or by CPF and gives back the code of the one chosen. Escolher runs the
 * dialog modally, PesquisarRegistros fills cdsPesquisar from the text typed, and Codigo reads the
 * current row once the dialog has been accepted.
 */
#include "masterdata/uFrmMotoristaPesquisar.h"

#include "masterdata/uTMotorista.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmMotoristaPesquisar::TfrmMotoristaPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmMotoristaPesquisar"_s);
    setWindowTitle(u"Pesquisar Motoristas"_s);
    cbbPesquisar()->addItem(u"Nome"_s);
    cbbPesquisar()->addItem(u"CPF"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

int TfrmMotoristaPesquisar::Escolher(QWidget* pai)
{
    TfrmMotoristaPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TfrmMotoristaPesquisar::Codigo() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdMotorista"_s).AsInteger();
}

void TfrmMotoristaPesquisar::PesquisarRegistros()
{
    // Index 1 is CPF because of the order in which the constructor adds the items. The text goes
    // into one of the two arguments and the other stays empty.
    const bool porCPF = cbbPesquisar()->currentIndex() == 1;
    const QString texto = edtPesquisar()->text();
    cdsPesquisar.SetData(
        TMotorista::Pesquisar({}, porCPF ? QString() : texto, porCPF ? texto : QString(), {}, {}));
    MostrarColunas({{u"cdMotorista", u"Código"},
                    {u"nmMotorista", u"Motorista"},
                    {u"CPF", u"CPF"},
                    {u"nmMotoristaStatus", u"Status"},
                    {u"nmTransportadora", u"Transportadora"}});
}
