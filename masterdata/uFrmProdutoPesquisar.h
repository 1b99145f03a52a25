// "Pesquisar Produto": products by a part of the name (item 0, "Nome") or by picking address
// (item 1, "Endereço": only the text's digits count), with code, name, the picking address
// shown with the picking mask and the manufacturer. Opened with an item and a text, it
// searches at once. After OK the caller reads cdProduto of the chosen row.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmProdutoPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    enum TItem
    {
        PorNome = 0,
        PorEndereco = 1
    };

    explicit TfrmProdutoPesquisar(QWidget* parent = nullptr, int pItem = PorNome, const QString& pTexto = {});

    // The chosen product's code (0 when there is no row).
    qint64 CdProduto() const;

    // Shows the dialog modally; the chosen product's code, 0 when cancelled.
    static qint64 Escolher(QWidget* pai, int pItem = PorNome, const QString& pTexto = {});

protected:
    void PesquisarRegistros() override;
};
