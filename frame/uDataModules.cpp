#include "frame/uDataModules.h"

#include "frame/uDmPrincipal.h"

#include <memory>

namespace {
std::unique_ptr<TdmPrincipal>& principal()
{
    static std::unique_ptr<TdmPrincipal> dm;
    return dm;
}
} // namespace

bool CriarDataModules()
{
    principal() = std::make_unique<TdmPrincipal>();
    if (!principal()->Conectado()) {
        principal().reset();
        return false;
    }
    return true;
}

void DestruirDataModules()
{
    principal().reset();
}
