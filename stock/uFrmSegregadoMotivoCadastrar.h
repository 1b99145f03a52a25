// "Cadastrar Motivo de Segregação": the segregation reasons, created, renamed and deleted by the user (codes
// above 1000).
#pragma once

#include "stock/uFrmPadraoMotivo.h"

class TfrmSegregadoMotivoCadastrar : public TfrmPadraoMotivo
{
    Q_OBJECT

public:
    explicit TfrmSegregadoMotivoCadastrar(QWidget* parent = nullptr);
};
