// The lot-control type of a product or of a sector (tbProdutoControle). Produto is a sector's
// type only: the sector leaves the control to the type of each product stored in it, so a
// product is never given it. The value is the stored cdProdutoControle.
#pragma once

#include "frame/core/uCodigo.h"

enum class TipoControle : int
{
    Lote = 1,
    Vencimento = 2,
    Entrada = 3,
    Produto = 4,
};
