#include "frame/uDataModules.h"

#include "frame/core/uException.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmImpressaoStatus.h"
#include "frame/uDmParametro.h"
#include "frame/uDmPrincipal.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "frame/uLoggerSingleton.h"

#include <functional>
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

template <typename T> void criar()
{
    modulos().push_back(std::make_shared<T>());
}
} // namespace

bool CriarDataModules()
{
    principal() = std::make_unique<TdmPrincipal>();
    if (!principal()->Conectado()) {
        principal().reset();
        return false;
    }
    // The order of start-up; only the first position is binding.
    criar<TdmParametro>();
    criar<TdmHistorico>();
    criar<TdmUsuario>();
    criar<TdmUsuarioPerfil>();
    criar<TdmUsuarioStatus>();
    criar<TdmImpressaoStatus>();
    criar<TDmCadastroGeral>();
    return true;
}

void DestruirDataModules()
{
    while (!modulos().empty())
        modulos().pop_back();
    principal().reset();
}
