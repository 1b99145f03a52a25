// The reservations report: every stock reservation filtered by product, lot, stock kind,
// address range and sector, and the sum of the reserved quantity.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TRelatorioEstoqueReservas : public TPadrao
{
public:
    // The filters as the window reads them: blank matches everything; the lot matches anywhere
    // in the name (wildcards typed are plain); the address range: both bounds blank list every
    // reservation (those without address count as "0"), one bound alone lists that address.
    struct TFiltro
    {
        QString Produto;
        QString Lote;
        QString Tipo;
        QString EnderecoInicial;
        QString EnderecoFinal;
        QString Setor;
    };
    // See TdmRelatorioEstoqueReservas::Listar; pOrdem a column of the list or empty.
    static TDataPacket Listar(const TFiltro& pFiltro, const QString& pOrdem = {});
    static double TotalReservado(const TFiltro& pFiltro);
};
