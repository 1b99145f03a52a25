// The profile search dialog: profiles whose name contains the typed text. Escolher shows
// it and answers the chosen profile's code.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmUsuarioPerfilPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmUsuarioPerfilPesquisar(QWidget* parent = nullptr);

    // Shows the dialog modally; the chosen cdPerfil, or empty when cancelled.
    static QString Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
