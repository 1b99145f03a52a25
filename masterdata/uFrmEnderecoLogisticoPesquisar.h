// "Dados Logísticos para Endereços": the logistic records by code or by a part of the
// description. After OK the caller reads the chosen row's Codigo.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TFrmEnderecoLogisticoPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TFrmEnderecoLogisticoPesquisar(QWidget* parent = nullptr);

    // The chosen row's Codigo (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen Codigo, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
