#include "frame/uDmUsuarioPerfil.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmUsuarioPerfil* dmUsuarioPerfil = nullptr;

TdmUsuarioPerfil::TdmUsuarioPerfil()
    : qryPesquisar(TdmPrincipal::Principal()),
      qryListarModulos(
          TdmPrincipal::Principal(),
          u"SELECT CASE WHEN pm.cdModulo IS NULL THEN 0 ELSE 1 END AS Ativo, m.cdModulo, m.nmModulo "
          u"FROM tbModulo m LEFT JOIN tbUsuarioPerfilModulo pm "
          u"ON pm.cdModulo = m.cdModulo AND pm.cdPerfil = :pCdPerfil "
          u"ORDER BY m.nmModulo"_s),
      qryListarFuncoes(
          TdmPrincipal::Principal(),
          u"SELECT CASE WHEN pf.cdFuncao IS NULL THEN 0 ELSE 1 END AS Ativo, f.cdFuncao, f.nmFuncao "
          u"FROM tbFuncao f LEFT JOIN tbUsuarioPerfilFuncao pf "
          u"ON pf.cdFuncao = f.cdFuncao AND pf.cdPerfil = :pCdPerfil "
          u"ORDER BY f.nmFuncao"_s),
      qryPerfilPorNome(TdmPrincipal::Principal(),
                       u"SELECT cdPerfil FROM tbUsuarioPerfil WHERE nmPerfil = :pNmPerfil"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbUsuarioPerfil SET nmPerfil = :pNmPerfil WHERE cdPerfil = :pCdPerfil"_s),
      qryExcluirModulos(TdmPrincipal::Principal(),
                        u"DELETE FROM tbUsuarioPerfilModulo WHERE cdPerfil = :pCdPerfil"_s),
      qryInserirModulo(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (:pCdPerfil, :pCdModulo)"_s),
      qryExcluirFuncoes(TdmPrincipal::Principal(),
                        u"DELETE FROM tbUsuarioPerfilFuncao WHERE cdPerfil = :pCdPerfil"_s),
      qryInserirFuncao(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (:pCdPerfil, :pCdFuncao)"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbUsuarioPerfil WHERE cdPerfil = :pCdPerfil"_s),
      qryPegarModulo(TdmPrincipal::Principal(),
                     u"SELECT nmModulo AS NmModulo FROM tbModulo WHERE cdModulo = :pCdModulo"_s),
      qryPegarFuncao(TdmPrincipal::Principal(),
                     u"SELECT nmFuncao AS NmFuncao FROM tbFuncao WHERE cdFuncao = :pCdFuncao"_s)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    qryPesquisar.setSQL(u"SELECT cdPerfil, nmPerfil FROM tbUsuarioPerfil WHERE cdPerfil > 0 AND "_s +
                        d.ComoTexto(u"cdPerfil"_s) + u" LIKE :pCdPerfil AND nmPerfil "_s + d.LikeSemCaixa() +
                        u" :pNmPerfil ESCAPE '\\' ORDER BY nmPerfil"_s);
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES ("
                      u"(SELECT COALESCE(MAX(cdPerfil), 0) + 1 FROM tbUsuarioPerfil), :pNmPerfil)"_s +
                      d.Retornando(u"cdPerfil"_s));
    if (!dmUsuarioPerfil)
        dmUsuarioPerfil = this;
}

TdmUsuarioPerfil::~TdmUsuarioPerfil()
{
    if (dmUsuarioPerfil == this)
        dmUsuarioPerfil = nullptr;
}

TDataPacket TdmUsuarioPerfil::dspPesquisar(const QString& pCdPerfil, const QString& pNmPerfil)
{
    return Listar(qryPesquisar, {pCdPerfil, pNmPerfil});
}

TDataPacket TdmUsuarioPerfil::dspListarModulos(int pCdPerfil)
{
    return Listar(qryListarModulos, {pCdPerfil});
}

TDataPacket TdmUsuarioPerfil::dspListarFuncoes(int pCdPerfil)
{
    return Listar(qryListarFuncoes, {pCdPerfil});
}

TDataPacket TdmUsuarioPerfil::dspPerfilPorNome(const QString& pNmPerfil)
{
    return Listar(qryPerfilPorNome, {pNmPerfil});
}

TDataPacket TdmUsuarioPerfil::Listar(TQuery& q, const QVariantList& valores)
{
    q.Close();
    if (!valores.isEmpty())
        q.SetParams(valores);
    q.Open();
    TDataPacket pacote = TDataPacket::DaConsulta(q);
    q.Close();
    return pacote;
}

void TdmUsuarioPerfil::RegravarVinculos(TQuery& excluir, TQuery& inserir, int dono, const TDataPacket& pacote,
                                        const QString& campoCodigo)
{
    excluir.Close();
    excluir.SetParams({dono});
    excluir.ExecSQL();
    const int ativo = pacote.IndiceDoCampo(u"Ativo"_s);
    const int codigo = pacote.IndiceDoCampo(campoCodigo);
    for (int i = 0; i < pacote.RecordCount(); ++i) {
        if (pacote.Value(i, ativo).toInt() != 1)
            continue;
        inserir.Close();
        inserir.SetParams({dono, pacote.Value(i, codigo)});
        inserir.ExecSQL();
    }
}
