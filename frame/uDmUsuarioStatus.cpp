#include "frame/uDmUsuarioStatus.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmUsuarioStatus* dmUsuarioStatus = nullptr;

namespace {
TConexao conexaoPrincipal()
{
    if (!dmPrincipal)
        throw Exception(u"O módulo de dados principal não foi criado."_s);
    return dmPrincipal->cntPrincipal;
}
} // namespace

TdmUsuarioStatus::TdmUsuarioStatus()
    : qryListarStatus(conexaoPrincipal(), u"SELECT cdUsuarioStatus, nmUsuarioStatus FROM tbUsuarioStatus "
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
