// The stored number of a coded value (a status, a stock kind, a function, ...): the enumerations
// carry the number that the database holds, and this gives it back for a query parameter or an
// int field.
#pragma once

#include <type_traits>

template <typename E>
requires std::is_enum_v<E>
constexpr int CodigoDe(E pValor)
{
    return static_cast<int>(pValor);
}
