#include "frame/uTImpressaoStatus.h"

#include "frame/core/uException.h"
#include "frame/uDmImpressaoStatus.h"

using namespace Qt::StringLiterals;

TDataPacket TImpressaoStatus::ListarStatus()
{
    if (!dmImpressaoStatus)
        throw Exception(u"O módulo de dados de status de impressão não foi criado."_s);
    return dmImpressaoStatus->dspListarStatus();
}
