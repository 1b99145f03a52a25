#include "masterdata/uCadastros.h"

#include "frame/uRegistro.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uDmProdutoControle.h"

using namespace Qt::StringLiterals;

void RegistrarCadastros()
{
    TRegistro::DataModule<TdmEndereco>(u"TdmEndereco"_s);
    TRegistro::DataModule<TdmEnderecoSetor>(u"TdmEnderecoSetor"_s);
    TRegistro::DataModule<TdmProdutoControle>(u"TdmProdutoControle"_s);
}
