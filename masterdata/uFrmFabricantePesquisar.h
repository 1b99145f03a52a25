// "Pesquisar Fabricante": manufacturers by a part of the name. After OK the caller reads cdFabricante.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmFabricantePesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmFabricantePesquisar(QWidget* parent = nullptr);

    // The chosen row's cdFabricante (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdFabricante, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
