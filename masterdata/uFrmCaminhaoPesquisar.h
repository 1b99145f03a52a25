// "Pesquisar Caminhões": trucks by a part of the description or of the plate, with status and carrier. After
// OK the caller reads cdCaminhao.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmCaminhaoPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmCaminhaoPesquisar(QWidget* parent = nullptr);

    // The chosen row's cdCaminhao (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdCaminhao, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
