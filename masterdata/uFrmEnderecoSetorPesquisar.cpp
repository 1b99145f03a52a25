/*
 * Offers a sector search by code or description and shows the result in a grid cut down to three
 * titled columns. The chosen row's code is read back afterwards from the same dataset that the
 * search fills.
 */
#include "masterdata/uFrmEnderecoSetorPesquisar.h"

#include "masterdata/uTEnderecoSetor.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TFrmEnderecoSetorPesquisar::TFrmEnderecoSetorPesquisar(QWidget* parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(u"Pesquisar Setor"_s);
    cbbPesquisar()->addItems({u"Código"_s, u"Descrição"_s});
    cbbPesquisar()->setCurrentIndex(1);
}

void TFrmEnderecoSetorPesquisar::PesquisarRegistros()
{
    const QString texto = edtPesquisar()->text().trimmed();
    // Index 0 is the first entry added in the constructor, the code; the criterion not chosen is
    // passed empty.
    TDataPacket setores = cbbPesquisar()->currentIndex() == 0 ? TEnderecoSetor::Pesquisar2(texto, {}, {})
                                                              : TEnderecoSetor::Pesquisar2({}, texto, {});
    const struct
    {
        const char16_t* Campo;
        const char16_t* Titulo;
    } titulos[] = {{u"cdEnderecoSetor", u"Código"},
                   {u"nmEnderecoSetor", u"Descrição"},
                   {u"nmProdutoControle", u"Controle de Produto"}};
    // Every field is hidden first, so that a column the query returns beyond the three in titulos
    // does not appear.
    for (int i = 0; i < setores.FieldCount(); ++i)
        setores.Field(i).Visible = false;
    for (const auto& t : titulos) {
        TFieldDef& campo = setores.Field(setores.IndiceDoCampo(QString::fromUtf16(t.Campo)));
        campo.Visible = true;
        campo.DisplayLabel = QString::fromUtf16(t.Titulo);
    }
    cdsPesquisar.SetData(setores);
}

int TFrmEnderecoSetorPesquisar::CdEnderecoSetor() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdEnderecoSetor"_s).AsInteger();
}
