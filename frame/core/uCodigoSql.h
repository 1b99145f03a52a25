// The stored number of a coded value as SQL text: a data module writes a code into a statement it
// prepares once (`u"... WHERE cdVolumeStatus <> "_s + CodigoSql(StatusVolume::Cancelado)`).
#pragma once

#include "frame/core/uCodigo.h"

#include <QString>

template <typename E>
requires std::is_enum_v<E> QString CodigoSql(E pValor)
{
    return QString::number(CodigoDe(pValor));
}
