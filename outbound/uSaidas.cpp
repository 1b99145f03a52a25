#include "outbound/uSaidas.h"

#include "frame/uRegistro.h"
#include "outbound/uDmErroExcecao.h"
#include "outbound/uDmSaidaVolumeErro.h"
#include "outbound/uFrmErroExcecaoCadastrar.h"

using namespace Qt::StringLiterals;

void RegistrarSaidas()
{
    TRegistro::DataModule<TdmErroExcecao>(u"TdmErroExcecao"_s);
    TRegistro::DataModule<TdmSaidaVolumeErro>(u"TdmSaidaVolumeErro"_s);
    TRegistro::Janela<TfrmErroExcecaoCadastrar>(u"TfrmErroExcecaoCadastrar"_s);
}
