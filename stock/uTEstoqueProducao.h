// The stock on the warehouse's addresses (tbEstoqueProducao), per address and lot.
#pragma once

#include "frame/uTPadrao.h"

#include <QString>

class TEstoqueProducao : public TPadrao
{
public:
    // The product's total quantity on the address of that code text (0 when none).
    static int PegarEstoqueProduto(qint64 pCodigoProduto, const QString& pEndereco);
};
