// The print container of the user-function report: one line per user, module and function
// (Código, Nome, Perfil, Módulo, Função), from its own client dataset CdsRelatorio that the
// report window fills.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpUsuarioFuncao : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpUsuarioFuncao(QWidget* parent = nullptr);

    // CdUsuario, NmUsuario, nmPerfil, nmModulo, nmFuncao.
    TClientDataSet& CdsRelatorio() { return *FCdsRelatorio; }

private:
    TClientDataSet* FCdsRelatorio;
};
