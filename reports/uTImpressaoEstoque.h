// The rows of the print containers that read their own data: the address occupation with
// its filter as typed values (sector codes, address bounds), the very rows of the occupation
// window (TEndereco::GetEnderecoOcupacao), and the stock without a storage address.
#pragma once

#include "frame/data/uDataPacket.h"

#include <QList>
#include <QString>

class TImpressaoEstoque
{
public:
    // Blank bounds are open; an empty sector list is every sector. The bounds are address
    // codes as stored. pSituacao: u'T' every address, u'O' the occupied ones (the older
    // stock table names a product there), u'D' the free ones.
    static TDataPacket OcupacaoEnderecos(const QList<int>& pSetores = {},
                                         const QString& pEnderecoInicial = {},
                                         const QString& pEnderecoFinal = {}, QChar pSituacao = u'T');
    static TDataPacket EstoqueSemEndereco();
};
