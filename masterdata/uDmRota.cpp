#include "masterdata/uDmRota.h"

#include "frame/uDmPrincipal.h"
#include "masterdata/uTextoSql.h"

using namespace Qt::StringLiterals;

TDmRota* dmRota = nullptr;

TDmRota::TDmRota()
    : qryPegarRota(TdmPrincipal::Principal(),
                   u"SELECT r.cdRota, r.nmRota, r.cdRotaStatus, s.nmRotaStatus, r.cdCaixaTipo, "
                   u"COALESCE(r.cdMotorista, 0) AS cdMotorista, COALESCE(r.cdCaminhao, 0) AS cdCaminhao "
                   u"FROM tbRota r JOIN tbRotaStatus s ON s.cdRotaStatus = r.cdRotaStatus "
                   u"WHERE r.cdRota = :pCdRota"_s),
      qryPesquisar(TdmPrincipal::Principal())
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    qryPesquisar.setSQL(u"SELECT r.cdRota, r.nmRota, r.cdRotaStatus, s.nmRotaStatus "
                        u"FROM tbRota r JOIN tbRotaStatus s ON s.cdRotaStatus = r.cdRotaStatus WHERE "_s +
                        d.ComoTexto(u"r.cdRota"_s) + u" LIKE :pCodigo ESCAPE '\\' AND r.nmRota "_s +
                        d.LikeSemCaixa() + u" :pNome ESCAPE '\\' AND "_s + d.ComoTexto(u"r.cdRotaStatus"_s) +
                        u" LIKE :pStatus ESCAPE '\\' ORDER BY r.nmRota, r.cdRota"_s);
}

TDataPacket TDmRota::PegarRota(int pCdRota)
{
    return qryPegarRota.Listar({pCdRota});
}

TDataPacket TDmRota::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus)
{
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome), TextoSql(pStatus)});
}
