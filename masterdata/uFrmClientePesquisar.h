// "Pesquisar Clientes": clients by a part of the name (typed in capitals). After OK the caller reads
// cdCliente.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmClientePesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmClientePesquisar(QWidget* parent = nullptr);

    // The chosen row's cdCliente (0 when there is no row).
    int Codigo() const;

    // Shows the dialog modally; the chosen cdCliente, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
