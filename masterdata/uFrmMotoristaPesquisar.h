// "Pesquisar Motoristas": drivers by a part of the name or by the CPF as typed, with status and carrier.
// After OK the caller reads cdMotorista.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmMotoristaPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmMotoristaPesquisar(QWidget* parent = nullptr);

    // The chosen row's cdMotorista (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdMotorista, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
