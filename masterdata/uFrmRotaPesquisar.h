// "Pesquisar Rotas": routes by a part of the name, with their status. After OK the caller reads cdRota.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmRotaPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmRotaPesquisar(QWidget* parent = nullptr);

    // The chosen row's cdRota (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdRota, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
