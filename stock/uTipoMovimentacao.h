// The kinds of a stock movement (tbMovimentacao.cdMovimentacaoTipo; no table names them). The
// value is the stored code.
#pragma once

#include "frame/core/uCodigo.h"

enum class TipoMovimentacao : int
{
    // Into the warehouse (receipts).
    Entrada = 1,
    // Between areas or addresses (replenishment, expedition).
    Interna = 2,
    // Out of an area; also into segregation.
    Saida = 3,
};
