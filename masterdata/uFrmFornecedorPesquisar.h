// "Pesquisar Fornecedor": suppliers by a part of the name. After OK the caller reads cdFornecedor.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmFornecedorPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmFornecedorPesquisar(QWidget* parent = nullptr);

    // The chosen row's cdFornecedor (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdFornecedor, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
