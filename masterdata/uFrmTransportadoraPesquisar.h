// "Pesquisar Transportadoras": carriers by a part of the name, with their status. After OK the caller reads
// cdTransportadora.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmTransportadoraPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmTransportadoraPesquisar(QWidget* parent = nullptr);

    // The chosen row's cdTransportadora (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdTransportadora, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
