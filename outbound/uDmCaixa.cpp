#include "outbound/uDmCaixa.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusCaixa.h"

using namespace Qt::StringLiterals;

TdmCaixa* dmCaixa = nullptr;

TdmCaixa::TdmCaixa()
    : qryPegar(TdmPrincipal::Principal(),
               u"SELECT c.cdCaixa, c.cdCaixaTipo, c.cdCaixaStatus, s.nmCaixaStatus, "
               u"COALESCE(c.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
               u"COALESCE(m.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada FROM tbCaixa c "
               u"JOIN tbCaixaStatus s ON s.cdCaixaStatus = c.cdCaixaStatus "
               u"LEFT JOIN tbCaixaMotivoRetirada m ON m.cdCaixaMotivoRetirada = c.cdCaixaMotivoRetirada "
               u"WHERE c.cdCaixa = :pCdCaixa"_s),
      qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdCaixaStatus, nmCaixaStatus FROM tbCaixaStatus ORDER BY cdCaixaStatus"_s),
      qryAlterarStatus(
          TdmPrincipal::Principal(),
          u"UPDATE tbCaixa SET cdCaixaStatus = :pCdCaixaStatus, "
          u"cdCaixaMotivoRetirada = NULLIF(:pCdCaixaMotivoRetirada, 0) WHERE cdCaixa = :pCdCaixa"_s),
      // One statement on both backends: the box's code is the key the conflict is read on.
      qryInserir(TdmPrincipal::Principal(),
                 u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) "
                 u"VALUES (:pCdCaixa, :pCdCaixaTipo, 1, NULL) ON CONFLICT (cdCaixa) DO UPDATE SET "
                 u"cdCaixaTipo = excluded.cdCaixaTipo, cdCaixaStatus = "_s +
                     CodigoSql(StatusCaixa::Disponivel) + u", cdCaixaMotivoRetirada = NULL"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbCaixa WHERE cdCaixa = :pCdCaixa"_s),
      qryPesquisar(TdmPrincipal::Principal(),
                   u"SELECT c.cdCaixa, c.cdCaixaTipo, t.nmCaixaTipo, c.cdCaixaStatus, s.nmCaixaStatus, "
                   u"COALESCE(c.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
                   u"COALESCE(m.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada FROM tbCaixa c "
                   u"JOIN tbCaixaTipo t ON t.cdCaixaTipo = c.cdCaixaTipo "
                   u"JOIN tbCaixaStatus s ON s.cdCaixaStatus = c.cdCaixaStatus "
                   u"LEFT JOIN tbCaixaMotivoRetirada m ON m.cdCaixaMotivoRetirada = c.cdCaixaMotivoRetirada "
                   u"WHERE c.cdCaixa BETWEEN :pInicial AND :pFinal ORDER BY c.cdCaixa"_s)
{
}

TDataPacket TdmCaixa::PegarCaixa(qint64 pCdCaixa)
{
    return qryPegar.Listar({pCdCaixa});
}

TDataPacket TdmCaixa::ListarStatus()
{
    return qryListarStatus.Listar();
}

int TdmCaixa::AlterarStatus(qint64 pCdCaixa, int pCdCaixaStatus, int pCdCaixaMotivoRetirada)
{
    return qryAlterarStatus.Executar({pCdCaixaStatus, pCdCaixaMotivoRetirada, pCdCaixa});
}

void TdmCaixa::Inserir(qint64 pCdCaixa, int pCdCaixaTipo)
{
    qryInserir.Executar({pCdCaixa, pCdCaixaTipo});
}

int TdmCaixa::Excluir(qint64 pCdCaixa)
{
    return qryExcluir.Executar({pCdCaixa});
}

TDataPacket TdmCaixa::Pesquisar(qint64 pInicial, qint64 pFinal)
{
    return qryPesquisar.Listar({pInicial, pFinal});
}
