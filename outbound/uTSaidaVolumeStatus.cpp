#include "outbound/uTSaidaVolumeStatus.h"

#include "outbound/uDmSaidaVolumeStatus.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TSaidaVolumeStatus> TSaidaVolumeStatus::PegarStatus(int pCodigo)
{
    const TDataPacket l = TdmSaidaVolumeStatus::Modulo().PegarStatus(pCodigo);
    if (l.IsEmpty())
        TSaidaVolumeStatus().LogExceptionSemPrefixo(u"Código do Status do Volume inválido!"_s);
    auto status = std::make_unique<TSaidaVolumeStatus>();
    status->FCodigo = l.AsInteger(0, u"cdVolumeStatus"_s);
    status->FNome = l.AsString(0, u"nmVolumeStatus"_s);
    return status;
}
