#include "masterdata/uCadastros.h"

#include "frame/uRegistro.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uDmProdutoControle.h"
#include "masterdata/uFrmEnderecoSetorCadastrar.h"
#include "masterdata/uFrmEnderecoTipoCadastrar.h"

using namespace Qt::StringLiterals;

void RegistrarCadastros()
{
    TRegistro::DataModule<TdmEndereco>(u"TdmEndereco"_s);
    TRegistro::DataModule<TdmEnderecoSetor>(u"TdmEnderecoSetor"_s);
    TRegistro::DataModule<TdmProdutoControle>(u"TdmProdutoControle"_s);

    TRegistro::Janela<TFrmEnderecoSetorCadastrar>(u"TFrmEnderecoSetorCadastrar"_s);
    TRegistro::Janela<TFrmEnderecoTipoCadastrar>(u"TFrmEnderecoTipoCadastrar"_s);
}
