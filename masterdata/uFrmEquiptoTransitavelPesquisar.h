// "Pesquisar Equipamento Transitável": the equipment by code (blank: every one) or by a part
// of the name. After OK the caller reads the chosen row's CdEquipto.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TFrmEquiptoTransitavelPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TFrmEquiptoTransitavelPesquisar(QWidget* parent = nullptr);

    // The chosen row's CdEquipto (0 when there is no row).
    int CdEquipto() const;

    // Shows the dialog modally; the chosen CdEquipto, 0 when cancelled.
    static int Escolher(QWidget* pai);

protected:
    void PesquisarRegistros() override;
};
