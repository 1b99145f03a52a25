/*
 * Searches users by name and lets the caller pick one. PesquisarRegistros loads the rows into the
 * inherited cdsPesquisar and arranges the grid, and Escolher reads the user's code from that data
 * set after acceptance.
 */
#include "frame/uFrmUsuarioPesquisar.h"

#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uTUsuario.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmUsuarioPesquisar::TfrmUsuarioPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmUsuarioPesquisar"_s);
    setWindowTitle(u"Pesquisar Usuário"_s);
    cbbPesquisar()->addItem(u"Nome"_s);
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

QString TfrmUsuarioPesquisar::Escolher(QWidget* pai)
{
    TfrmUsuarioPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.cdsPesquisar.FieldByName(u"cdUsuario"_s).AsString();
}

void TfrmUsuarioPesquisar::PesquisarRegistros()
{
    cdsPesquisar.SetData(TUsuario::Pesquisar(QString(), edtPesquisar()->text()));
    const struct
    {
        const char16_t* campo;
        const char16_t* titulo;
    } colunas[] = {{u"cdUsuario", u"Código"},
                   {u"nmUsuario", u"Usuário"},
                   {u"nmUsuarioStatus", u"Status"},
                   {u"nmPerfil", u"Perfil"}};
    // Everything is hidden first, so a field that is not in colunas stays out of the grid.
    for (int i = 0; i < cdsPesquisar.FieldCount(); ++i)
        cdsPesquisar.Fields(i).setVisible(false);
    // The columns in this order, whatever the order of the packet's fields.
    QHeaderView* titulos = dbgPesquisar()->horizontalHeader();
    int posicao = 0;
    for (const auto& c : colunas) {
        TField& campo = cdsPesquisar.FieldByName(QString::fromUtf16(c.campo));
        campo.setDisplayLabel(QString::fromUtf16(c.titulo));
        campo.setVisible(true);
        // moveSection takes visual positions, and each move shifts other columns, so the present
        // one is looked up every time. If nmUsuario is field 0 and cdUsuario field 1, cdUsuario
        // moves from 1 to 0, and nmUsuario is then found at 1.
        titulos->moveSection(titulos->visualIndex(campo.Index()), posicao++);
    }
}
