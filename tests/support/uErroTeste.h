// The message of the exception a call raises, for tests that compare refusals.
#pragma once

#include "frame/core/uException.h"

#include <QString>

#include <functional>

namespace wmstest {

// The message of the Exception the call raises; "" when it raises none.
inline QString Erro(const std::function<void()>& chamada)
{
    try {
        chamada();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace wmstest
