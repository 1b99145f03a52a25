// "Cadastrar Motivo de Devolução": the return reasons, created, renamed and deleted by the user (codes above
// 1000).
#pragma once

#include "stock/uFrmPadraoMotivo.h"

class TfrmDevolucaoMotivoCadastrar : public TfrmPadraoMotivo
{
    Q_OBJECT

public:
    explicit TfrmDevolucaoMotivoCadastrar(QWidget* parent = nullptr);
};
