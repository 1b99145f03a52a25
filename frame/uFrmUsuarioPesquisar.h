// The user search dialog: users whose name contains the typed text, with their code,
// status and profile. Escolher shows it and answers the chosen user's code.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TfrmUsuarioPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmUsuarioPesquisar(QWidget* parent = nullptr);

    // Shows the dialog modally; the chosen cdUsuario, or empty when cancelled.
    static QString Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
