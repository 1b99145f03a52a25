#include "frame/uDmImpressaoStatus.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmImpressaoStatus* dmImpressaoStatus = nullptr;

TdmImpressaoStatus::TdmImpressaoStatus()
    : qryListarStatus(TdmPrincipal::Principal(), u"SELECT cdImpressaoStatus, nmImpressaoStatus "
                                                 u"FROM tbImpressaoStatus ORDER BY cdImpressaoStatus"_s)
{
    if (!dmImpressaoStatus)
        dmImpressaoStatus = this;
}

TdmImpressaoStatus::~TdmImpressaoStatus()
{
    if (dmImpressaoStatus == this)
        dmImpressaoStatus = nullptr;
}

TDataPacket TdmImpressaoStatus::dspListarStatus()
{
    qryListarStatus.Close();
    qryListarStatus.Open();
    TDataPacket pacote = TDataPacket::DaConsulta(qryListarStatus);
    qryListarStatus.Close();
    return pacote;
}
