// The loading follow-up of TCarga: the five lists of its windows, read from its own data
// module.
#include "outbound/uDmCargaAcompanhamento.h"
#include "outbound/uTCarga.h"

TDataPacket TCarga::AcompanharCarregamento()
{
    return TdmCargaAcompanhamento::Modulo().Rotas();
}

TDataPacket TCarga::AcompanharCarregamentoRota(int pCodigoRota)
{
    return TdmCargaAcompanhamento::Modulo().Cargas(pCodigoRota);
}

TDataPacket TCarga::AcompanharCarregamentoCarga(int pCodigoCarga)
{
    return TdmCargaAcompanhamento::Modulo().Clientes(pCodigoCarga);
}

TDataPacket TCarga::AcompanharCarregamentoCliente(int pCodigoCliente, int pCodigoCarga)
{
    return TdmCargaAcompanhamento::Modulo().Saidas(pCodigoCarga, pCodigoCliente);
}

TDataPacket TCarga::AcompanharCarregamentoSaida(qint64 pCodigoSaida)
{
    return TdmCargaAcompanhamento::Modulo().Volumes(pCodigoSaida);
}
