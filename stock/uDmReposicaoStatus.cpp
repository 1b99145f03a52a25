/*
 * Ties two fixed SELECTs to the main connection, one for a single status by its code and one for
 * all in code order, which the header's methods run.
 */
#include "stock/uDmReposicaoStatus.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmReposicaoStatus* dmReposicaoStatus = nullptr;

TdmReposicaoStatus::TdmReposicaoStatus()
    : qryPegar(
          TdmPrincipal::Principal(),
          u"SELECT cdReposicaoStatus, nmReposicaoStatus FROM tbReposicaoStatus WHERE cdReposicaoStatus = :pcdReposicaoStatus"_s),
      qryListar(
          TdmPrincipal::Principal(),
          u"SELECT cdReposicaoStatus, nmReposicaoStatus FROM tbReposicaoStatus ORDER BY cdReposicaoStatus"_s)
{
}
