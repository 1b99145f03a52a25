/*
 * Fills the search grid with picking streets, filtered by code or by name as the combo says, and
 * gives the caller the code of the chosen row.
 */
#include "masterdata/uFrmRuaPickingPesquisar.h"

#include "masterdata/uTRuaPicking.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TFrmRuaPickingPesquisar::TFrmRuaPickingPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(u"FrmRuaPickingPesquisar"_s);
    // PesquisarRegistros tests the position: index 0 must stay the code.
    cbbPesquisar()->addItems({u"Código"_s, u"Descrição"_s});
    cbbPesquisar()->setCurrentIndex(1);
}

void TFrmRuaPickingPesquisar::PesquisarRegistros()
{
    const QString texto = edtPesquisar()->text().trimmed();
    TDataPacket ruas = cbbPesquisar()->currentIndex() == 0 ? TRuaPicking::Pesquisar(texto, {})
                                                           : TRuaPicking::Pesquisar({}, texto);
    // Captions are set on the packet before SetData hands it to the grid's dataset.
    ruas.Field(ruas.IndiceDoCampo(u"CdEnderecoRua"_s)).DisplayLabel = u"Código"_s;
    ruas.Field(ruas.IndiceDoCampo(u"NmEnderecoRua"_s)).DisplayLabel = u"Nome da Rua"_s;
    cdsPesquisar.SetData(ruas);
}

int TFrmRuaPickingPesquisar::CdEnderecoRua() const
{
    // Covers both a search not yet run and one without rows.
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return -1;
    return cdsPesquisar.FieldByName(u"CdEnderecoRua"_s).AsInteger();
}
