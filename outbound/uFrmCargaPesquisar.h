// "Pesquisar Cargas": loads by date, route code, driver, truck, plate or carrier, of every
// status. After OK the caller reads cdCarga.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmCargaPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmCargaPesquisar(QWidget* parent = nullptr);

    // The chosen row's cdCarga (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdCarga, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
