// "Pesquisar Tipos de Caixa": box types by a part of the name, with their status. After OK
// the caller reads cdCaixaTipo (the transit equipment window uses it as well).
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmCaixaTipoPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmCaixaTipoPesquisar(QWidget* parent = nullptr);

    // The chosen row's cdCaixaTipo (-1 when there is no row: type 0 is a real type).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdCaixaTipo, -1 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
