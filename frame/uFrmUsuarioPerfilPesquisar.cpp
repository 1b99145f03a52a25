/*
 * Searches profiles by name: PesquisarRegistros fills the inherited cdsPesquisar, and Escolher
 * reads the chosen code from that same data set once the dialog is accepted.
 */
#include "frame/uFrmUsuarioPerfilPesquisar.h"

#include "frame/data/uClientDataSet.h"
#include "frame/uTUsuarioPerfil.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmUsuarioPerfilPesquisar::TfrmUsuarioPerfilPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmUsuarioPerfilPesquisar"_s);
    setWindowTitle(u"Pesquisar Perfil de Usuário"_s);
    cbbPesquisar()->addItem(u"Nome do Perfil"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

QString TfrmUsuarioPerfilPesquisar::Escolher(QWidget* pai)
{
    TfrmUsuarioPerfilPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    // The code is taken out as a QString before dialogo and its data set are destroyed on return.
    return dialogo.cdsPesquisar.FieldByName(u"cdPerfil"_s).AsString();
}

void TfrmUsuarioPerfilPesquisar::PesquisarRegistros()
{
    cdsPesquisar.SetData(TUsuarioPerfil::Pesquisar(QString(), edtPesquisar()->text()));
    cdsPesquisar.FieldByName(u"cdPerfil"_s).setDisplayLabel(u"Código"_s);
    cdsPesquisar.FieldByName(u"nmPerfil"_s).setDisplayLabel(u"Nome do Perfil"_s);
}
