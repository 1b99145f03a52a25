#include "reports/uRelatorios.h"

#include "frame/uRegistro.h"
#include "reports/uFrmRelatorioUsuarioFuncao.h"

using namespace Qt::StringLiterals;

void RegistrarRelatorios()
{
    // Each window and data module of this folder is registered here, e.g.
    // TRegistro::DataModule<TdmExemplo>(u"TdmExemplo"_s) and
    // TRegistro::Janela<TfrmExemplo>(u"TfrmExemplo"_s).
    TRegistro::Janela<TFrmRelatorioUsuarioFuncao>(u"TFrmRelatorioUsuarioFuncao"_s);
}
