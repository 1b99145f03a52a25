#include "frame/uTUsuarioStatus.h"

#include "frame/core/uException.h"
#include "frame/uDmUsuarioStatus.h"

using namespace Qt::StringLiterals;

TDataPacket TUsuarioStatus::ListarStatus()
{
    if (!dmUsuarioStatus)
        throw Exception(u"O módulo de dados de status de usuário não foi criado."_s);
    return dmUsuarioStatus->dspListarStatus();
}
