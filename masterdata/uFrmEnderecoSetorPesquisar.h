// "Pesquisar Setor": the sectors that have addresses, by code or by a part of the name.
// After OK the caller reads CdEnderecoSetor of the chosen row.
#pragma once

#include "frame/uFrmPadraoPesquisar.h"

class TFrmEnderecoSetorPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TFrmEnderecoSetorPesquisar(QWidget* parent = nullptr);

    // The chosen sector's code (0 when there is no row).
    int CdEnderecoSetor() const;

protected:
    void PesquisarRegistros() override;
};
