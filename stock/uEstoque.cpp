#include "stock/uEstoque.h"

#include "frame/uRegistro.h"
#include "stock/uDmEstoqueProducao.h"

using namespace Qt::StringLiterals;

void RegistrarEstoque()
{
    // Each window and data module of this folder is registered here, e.g.
    // TRegistro::DataModule<TdmExemplo>(u"TdmExemplo"_s) and
    // TRegistro::Janela<TfrmExemplo>(u"TfrmExemplo"_s).
    TRegistro::DataModule<TdmEstoqueProducao>(u"TdmEstoqueProducao"_s);
}
