/*
 * Searches products by name or by picking address and hands the chosen code back to the caller.
 * The combo index selects the filter, PesquisarRegistros loads the result into cdsPesquisar and
 * lays out its columns, and CdProduto reads the current row. Escolher wraps all of this in one
 * modal call.
 */
#include "masterdata/uFrmProdutoPesquisar.h"

#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTProduto.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmProdutoPesquisar::TfrmProdutoPesquisar(QWidget* parent, int pItem, const QString& pTexto)
    : TfrmPadraoPesquisar(parent)
{
    setObjectName(u"frmProdutoPesquisar"_s);
    setWindowTitle(u"Pesquisar Produto"_s);
    cbbPesquisar()->addItems({u"Nome"_s, u"Endereço"_s});
    // Combo index and TItem value are the same number, so the entries added above must keep the
    // enum's order. An item other than PorEndereco falls back to the name.
    cbbPesquisar()->setCurrentIndex(pItem == PorEndereco ? PorEndereco : PorNome);
    edtPesquisar()->setMaxLength(255);
    if (!pTexto.trimmed().isEmpty()) {
        edtPesquisar()->setText(pTexto);
        BtnPesquisarClick();
    }
}

qint64 TfrmProdutoPesquisar::Escolher(QWidget* pai, int pItem, const QString& pTexto)
{
    TfrmProdutoPesquisar dialogo(pai, pItem, pTexto);
    if (dialogo.exec() != QDialog::Accepted)
        return 0;
    // The dialog is still alive after exec, so its dataset can be read here. OK over an empty list
    // gives 0, just like a cancel.
    return dialogo.CdProduto();
}

qint64 TfrmProdutoPesquisar::CdProduto() const
{
    if (!cdsPesquisar.Active() || cdsPesquisar.IsEmpty())
        return 0;
    return cdsPesquisar.FieldByName(u"cdProduto"_s).AsLargeInt();
}

void TfrmProdutoPesquisar::PesquisarRegistros()
{
    const QString texto = edtPesquisar()->text();
    TDataPacket produtos = cbbPesquisar()->currentIndex() == PorEndereco
                               ? TProduto::Pesquisar({}, {}, RemoverCaracteres(texto))
                               : TProduto::Pesquisar({}, texto.trimmed(), {});
    // Formatting works on the packet, so it has to run before SetData hands the rows to the
    // dataset.
    TEndereco::FormatarLista(produtos, TEscolhaMascara::Picking, TEndereco::MascarasDoSistema(),
                             u"nmEndereco"_s, u"EnderecoPicking"_s);
    cdsPesquisar.SetData(produtos);
    const struct
    {
        const char16_t* campo;
        const char16_t* titulo;
    } colunas[] = {{u"cdProduto", u"Código"},
                   {u"nmProduto", u"Produto"},
                   {u"EnderecoPicking", u"Endereço"},
                   {u"nmFabricante", u"Fabricante"}};
    for (int i = 0; i < cdsPesquisar.FieldCount(); ++i)
        cdsPesquisar.Fields(i).setVisible(false);
    // The columns in this order, whatever the order of the packet's fields.
    QHeaderView* titulos = dbgPesquisar()->horizontalHeader();
    int posicao = 0;
    for (const auto& c : colunas) {
        TField& campo = cdsPesquisar.FieldByName(QString::fromUtf16(c.campo));
        campo.setDisplayLabel(QString::fromUtf16(c.titulo));
        campo.setVisible(true);
        // moveSection takes visual positions, hence the translation from the field index. With
        // cdProduto at position 3, the first pass moves 3 to 0 and shifts the others right;
        // columns already placed stay on the left.
        titulos->moveSection(titulos->visualIndex(campo.Index()), posicao++);
    }
}
