/*
 * Ties two fixed SELECTs to the main connection, one type by its code and the whole table in code
 * order, for the header's methods to run.
 */
#include "stock/uDmReposicaoTipo.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmReposicaoTipo* dmReposicaoTipo = nullptr;

TdmReposicaoTipo::TdmReposicaoTipo()
    : qryPegar(
          TdmPrincipal::Principal(),
          u"SELECT cdReposicaoTipo, nmReposicaoTipo FROM tbReposicaoTipo WHERE cdReposicaoTipo = :pcdReposicaoTipo"_s),
      qryListar(TdmPrincipal::Principal(),
                u"SELECT cdReposicaoTipo, nmReposicaoTipo FROM tbReposicaoTipo ORDER BY cdReposicaoTipo"_s)
{
}
