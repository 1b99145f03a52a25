// The lists the order and volume windows show: each list of the order or volume with its
// computed columns added, so that the windows only show what they get.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

class TSaida;
class TSaidaVolume;

class TListasSaida : public TPadrao
{
public:
    // Σ attended × 100 / Σ requested; 100 when nothing was requested.
    static double Eficiencia(double pSolicitado, double pAtendido);
    // The order's items with Endereco (text, "Endereço"): the address in the picking mask
    // pMascaraPicking (the parameter endMascaraPicking, as TSaidaExibida holds it).
    static TDataPacket Itens(const TSaida& pSaida, const QString& pMascaraPicking);
    // The order's volumes with Eficiencia (float, "Eficiência (%)") from their requested and
    // attended quantities.
    static TDataPacket Volumes(const TSaida& pSaida);
    // The volume's items with EnderecoOrigem (text, "Endereço Origem"): where the units come
    // from, the lot's address in its mask for stock at an address (kind 4), else the name of
    // the stock kind.
    // The masks are the parameters endMascaraPicking and endMascaraPallet, as
    // TSaidaVolumeExibido holds them.
    static TDataPacket ItensDoVolume(const TSaidaVolume& pVolume, const QString& pMascaraPicking,
                                     const QString& pMascaraPallet);
};
