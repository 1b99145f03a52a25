#include "outbound/uDmCaixa.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmCaixa* dmCaixa = nullptr;

TdmCaixa::TdmCaixa()
    : qryPegar(TdmPrincipal::Principal(),
               u"SELECT c.cdCaixa, c.cdCaixaTipo, c.cdCaixaStatus, s.nmCaixaStatus, "
               u"COALESCE(c.cdCaixaMotivoRetirada, 0) AS cdCaixaMotivoRetirada, "
               u"COALESCE(m.nmCaixaMotivoRetirada, '') AS nmCaixaMotivoRetirada FROM tbCaixa c "
               u"JOIN tbCaixaStatus s ON s.cdCaixaStatus = c.cdCaixaStatus "
               u"LEFT JOIN tbCaixaMotivoRetirada m ON m.cdCaixaMotivoRetirada = c.cdCaixaMotivoRetirada "
               u"WHERE c.cdCaixa = :pCdCaixa"_s)
{
}

TDataPacket TdmCaixa::PegarCaixa(qint64 pCdCaixa)
{
    return qryPegar.Listar({pCdCaixa});
}
