#include "masterdata/uCadastros.h"

#include "frame/uRegistro.h"

void RegistrarCadastros()
{
    // Each window and data module of this folder is registered here, e.g.
    // TRegistro::DataModule<TdmExemplo>(u"TdmExemplo"_s) and
    // TRegistro::Janela<TfrmExemplo>(u"TfrmExemplo"_s).
}
