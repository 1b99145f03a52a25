/*
 * Lets the user search loads by one chosen field and hands back the picked load's code. Escolher
 * runs the dialog modally, PesquisarRegistros fills the result list from the choice and the typed
 * text, and Codigo reads the current row. A result of 0 stands for both a cancelled dialog and an
 * accepted one with no row.
 */
#include "outbound/uFrmCargaPesquisar.h"

#include "outbound/uTCarga.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmCargaPesquisar::TfrmCargaPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmCargaPesquisar"_s);
    setWindowTitle(u"Pesquisar Cargas"_s);
    // The position of each entry is cast to TCarga::CampoPesquisa in PesquisarRegistros, so
    // Motorista, at index 2, searches by the field with value 2; reordering this list alone would
    // search by the wrong field.
    cbbPesquisar()->addItems({u"Data"_s, u"Código da Rota"_s, u"Motorista"_s, u"Caminhão"_s,
                              u"Placa do Caminhão"_s, u"Transportadora"_s});
    cbbPesquisar()->setCurrentIndex(0);
    edtPesquisar()->setMaxLength(255);
}

int TfrmCargaPesquisar::Escolher(QWidget* pai)
{
    TfrmCargaPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TfrmCargaPesquisar::Codigo() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdCarga"_s).AsInteger();
}

void TfrmCargaPesquisar::PesquisarRegistros()
{
    // The choices are listed in the order of the fields.
    cdsPesquisar.SetData(TCarga::PesquisarPor(
        static_cast<TCarga::CampoPesquisa>(cbbPesquisar()->currentIndex()), edtPesquisar()->text()));
    for (const QString& campo : {u"dtInicial"_s, u"dtFinal"_s})
        cdsPesquisar.FieldByName(campo).setDisplayFormat(u"dd/mm/yy"_s);
    MostrarColunas({{u"cdCarga", u"Código"},
                    {u"dtInicial", u"Dt. Inicial"},
                    {u"dtFinal", u"Dt. Final"},
                    {u"nmCargaStatus", u"Status"},
                    {u"cdRota", u"Cód. Rota"},
                    {u"nmRota", u"Rota"},
                    {u"nmMotorista", u"Motorista"},
                    {u"nmCaminhao", u"Caminhão"},
                    {u"Placa", u"Placa"},
                    {u"nmTransportadora", u"Transportadora"}});
}
