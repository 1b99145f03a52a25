/*
 * Searches transit equipment by code or name and shows four titled columns. Escolher wraps the
 * whole exchange: it runs the dialog and returns the code of the row left current, or 0.
 */
#include "masterdata/uFrmEquiptoTransitavelPesquisar.h"

#include "masterdata/uTEquiptoTransit.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TFrmEquiptoTransitavelPesquisar::TFrmEquiptoTransitavelPesquisar(QWidget* parent)
    : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmEquiptoTransitavelPesquisar"_s);
    setWindowTitle(u"Pesquisar Equipamento Transitável"_s);
    cbbPesquisar()->addItems({u"Código"_s, u"Nome"_s});
    cbbPesquisar()->setCurrentIndex(1);
    edtPesquisar()->setMaxLength(TEquiptoTransit::TamanhoNome);
}

int TFrmEquiptoTransitavelPesquisar::Escolher(QWidget* pai)
{
    TFrmEquiptoTransitavelPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    // The code is read while the dialog still exists, because its dataset goes away with it on
    // return.
    return dialogo.CdEquipto();
}

int TFrmEquiptoTransitavelPesquisar::CdEquipto() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"CdEquipto"_s).AsInteger();
}

void TFrmEquiptoTransitavelPesquisar::PesquisarRegistros()
{
    const QString texto = edtPesquisar()->text();
    // Each branch leaves the other criterion neutral: 0 for the code, an empty filter for the
    // name. Index 0 matches the first entry added in the constructor.
    cdsPesquisar.SetData(cbbPesquisar()->currentIndex() == 0
                             ? TEquiptoTransit::Lista(TEquiptoTransit::CodigoDoTexto(texto), {})
                             : TEquiptoTransit::Lista(0, TEquiptoTransit::FiltroNome(texto)));
    MostrarColunas({{u"CdEquipto", u"Código"},
                    {u"NmEquipto", u"Nome"},
                    {u"QtdeCxa", u"Qtde Caixas"},
                    {u"nmCaixaTipo", u"Caixa Tipo"}});
}
