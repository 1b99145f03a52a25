#include "frame/uDmUsuarioStatus.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmUsuarioStatus* dmUsuarioStatus = nullptr;

TdmUsuarioStatus::TdmUsuarioStatus()
    : qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdUsuarioStatus, nmUsuarioStatus FROM tbUsuarioStatus "
                      u"ORDER BY nmUsuarioStatus"_s)
{
    if (!dmUsuarioStatus)
        dmUsuarioStatus = this;
}

TdmUsuarioStatus::~TdmUsuarioStatus()
{
    if (dmUsuarioStatus == this)
        dmUsuarioStatus = nullptr;
}

TDataPacket TdmUsuarioStatus::dspListarStatus()
{
    qryListarStatus.Close();
    qryListarStatus.Open();
    TDataPacket pacote = TDataPacket::DaConsulta(qryListarStatus);
    qryListarStatus.Close();
    return pacote;
}
