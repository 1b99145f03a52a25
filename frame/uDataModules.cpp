#include "frame/uDataModules.h"

#include "frame/uDmPrincipal.h"
#include "frame/uRegistro.h"

#include <memory>
#include <vector>

namespace {
std::unique_ptr<TdmPrincipal>& principal()
{
    static std::unique_ptr<TdmPrincipal> dm;
    return dm;
}

// The other modules, in creation order; they are freed in the reverse order.
std::vector<std::shared_ptr<void>>& modulos()
{
    static std::vector<std::shared_ptr<void>> lista;
    return lista;
}
} // namespace

bool CriarDataModules()
{
    principal() = std::make_unique<TdmPrincipal>();
    if (!principal()->Conectado()) {
        principal().reset();
        return false;
    }
    // Every module the subsystems registered, in the program's fixed order.
    for (const auto& [classe, criar] : TRegistro::DataModulesEmOrdem())
        modulos().push_back(criar());
    return true;
}

void DestruirDataModules()
{
    while (!modulos().empty())
        modulos().pop_back();
    principal().reset();
}
