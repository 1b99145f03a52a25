/*
 * Decides from a volume's numeric status whether cancelling its order reaches it and which warning
 * the user sees, and loads a status record by its code.
 */
#include "outbound/uTSaidaVolumeStatus.h"

#include "outbound/uDmSaidaVolumeStatus.h"

using namespace Qt::StringLiterals;

bool TSaidaVolumeStatus::CanceladoComASaida(int pStatus)
{
    // Codes 101 and 102 lie above the cancelled code, 11, so the second test lets volumes in
    // reconference through; 8 to 11 give false.
    return pStatus < CodigoDe(StatusVolume::Carregado) || pStatus > CodigoDe(StatusVolume::Cancelado);
}

QString TSaidaVolumeStatus::AvisoDeCancelamento(int pStatus)
{
    // Tested first, because expedition (7) is also above printed (2) and would otherwise get the
    // text below.
    if (pStatus == CodigoDe(StatusVolume::EmExpedicao))
        return u"Após CANCELAR este VOLUME os produtos deverão ser \rencaminhados para ÁREA DE ESPERA"_s;
    if (pStatus > CodigoDe(StatusVolume::Impresso))
        return u"Após CANCELAR este VOLUME os produtos Separados e/ou Conferidos\rdeverão voltar para "
               u"endereço de "
               u"Origem(ou INVENTARIAR)"_s;
    return {};
}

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
