/*
 * Fills the base dialog's result list from TEnderecoLogistico, by code or by description, and
 * hands the current row's code back to the caller through Escolher.
 */
#include "masterdata/uFrmEnderecoLogisticoPesquisar.h"

#include "masterdata/uTEnderecoLogistico.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TFrmEnderecoLogisticoPesquisar::TFrmEnderecoLogisticoPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmEnderecoLogisticoPesquisar"_s);
    setWindowTitle(u"Dados Logísticos para Endereços"_s);
    cbbPesquisar()->addItems({u"Código"_s, u"Descrição"_s});
    // Starts on the description; PesquisarRegistros relies on this order of entries, with the code
    // at index 0.
    cbbPesquisar()->setCurrentIndex(1);
    edtPesquisar()->setMaxLength(TEnderecoLogistico::TamanhoDescricao);
}

int TFrmEnderecoLogisticoPesquisar::Escolher(QWidget* pai)
{
    TFrmEnderecoLogisticoPesquisar dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    return dialogo.Codigo();
}

int TFrmEnderecoLogisticoPesquisar::Codigo() const
{
    // FieldByName needs an open list with a current row, so accepting before a search or with no
    // results gives 0, the same value as cancelling.
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"Codigo"_s).AsInteger();
}

void TFrmEnderecoLogisticoPesquisar::PesquisarRegistros()
{
    const QString texto = edtPesquisar()->text();
    // Just one criterion is passed at a time: a code with an empty description filter, or code 0
    // with the filter built from the text.
    cdsPesquisar.SetData(cbbPesquisar()->currentIndex() == 0
                             ? TEnderecoLogistico::Lista(TEnderecoLogistico::CodigoDaPesquisa(texto), {})
                             : TEnderecoLogistico::Lista(0, TEnderecoLogistico::FiltroDescricao(texto)));
    MostrarColunas({{u"Codigo", u"Código"},
                    {u"Descricao", u"Descrição"},
                    {u"Sequencia", u"Sequência"},
                    {u"Peso", u"Peso(gr)"},
                    {u"Altura", u"Altura (cm)"},
                    {u"Largura", u"Largura (cm)"},
                    {u"Comprimento", u"Comprimento (cm)"}});
}
