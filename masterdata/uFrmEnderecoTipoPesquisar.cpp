/*
 * Searches address types by code or description and gives the grid its titles and number format.
 * The code of the current row is read back from the dataset filled by the search.
 */
#include "masterdata/uFrmEnderecoTipoPesquisar.h"

#include "masterdata/uTEnderecoTipo.h"
#include "frame/data/uTextoSql.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TFrmEnderecoTipoPesquisar::TFrmEnderecoTipoPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(u"Pesquisar Tipo de Endereço"_s);
    cbbPesquisar()->addItems({u"Código"_s, u"Descrição"_s});
    cbbPesquisar()->setCurrentIndex(1);
}

void TFrmEnderecoTipoPesquisar::PesquisarRegistros()
{
    const QString texto = edtPesquisar()->text().trimmed();
    // The text is matched as typed: a code exactly, a description contained anywhere.
    TDataPacket tipos = cbbPesquisar()->currentIndex() == 0
                            ? TEnderecoTipo::Pesquisar(SemCuringas(texto), {})
                            : TEnderecoTipo::Pesquisar({}, TEnderecoTipo::FiltroNome(texto));
    // Titles and format are set on the packet before SetData hands it to the grid's dataset.
    tipos.Field(tipos.IndiceDoCampo(u"NmEnderecoTipo"_s)).DisplayLabel = u"Descrição"_s;
    tipos.Field(tipos.IndiceDoCampo(u"CdEnderecoTipo"_s)).DisplayLabel = u"Código"_s;
    TFieldDef& volume = tipos.Field(tipos.IndiceDoCampo(u"VolumePadrao"_s));
    volume.DisplayLabel = u"Capacidade Cm3"_s;
    // Groups thousands and still shows a digit for zero: 0 appears as 0, not as a blank.
    volume.DisplayFormat = u"#,##0"_s;
    cdsPesquisar.SetData(tipos);
}

int TFrmEnderecoTipoPesquisar::CdEnderecoTipo() const
{
    // Without a search that has opened the dataset there is no row to read; callers take 0 as
    // nothing chosen.
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"CdEnderecoTipo"_s).AsInteger();
}
