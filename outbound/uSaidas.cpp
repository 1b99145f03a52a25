#include "outbound/uSaidas.h"

#include "frame/uRegistro.h"
#include "outbound/uDmCaixaTipo.h"
#include "outbound/uDmCaixaTipoStatus.h"

using namespace Qt::StringLiterals;

void RegistrarSaidas()
{
    // Each window and data module of this folder is registered here, e.g.
    // TRegistro::DataModule<TdmExemplo>(u"TdmExemplo"_s) and
    // TRegistro::Janela<TfrmExemplo>(u"TfrmExemplo"_s).
    TRegistro::DataModule<TdmCaixaTipo>(u"TdmCaixaTipo"_s);
    TRegistro::DataModule<TdmCaixaTipoStatus>(u"TdmCaixaTipoStatus"_s);
}
