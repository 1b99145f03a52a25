/*
 * Runs the SQL that searches, saves and deletes profiles and their links to modules and functions,
 * on the main connection. A save is a sequence in one transaction of the caller: Reservar, then
 * PerfisComNome to check the name, then Inserir or Alterar, then the two Regravar methods with the
 * profile's code. The lock has to come first, or the name could be taken between the check and the
 * write. List arguments follow the order of the parameters in each statement.
 */
#include "frame/uDmUsuarioPerfil.h"

#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmUsuarioPerfil* dmUsuarioPerfil = nullptr;

// The profile condition of the two lists stands in the ON clause, so modules and functions without
// a link stay in the result with Ativo 0. A profile code that has no links yet gives the full
// lists with nothing marked.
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
    // The search and the insert need text from the dialect, so they are completed here, once the
    // connection can be reached through qryPesquisar. The condition cdPerfil > 0 keeps profile 0
    // out whatever the pattern is.
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    qryPesquisar.setSQL(u"SELECT cdPerfil, nmPerfil FROM tbUsuarioPerfil WHERE cdPerfil > 0 AND "_s +
                        d.ComoTexto(u"cdPerfil"_s) + u" LIKE :pCdPerfil AND nmPerfil "_s + d.LikeSemCaixa() +
                        u" :pNmPerfil ESCAPE '\\' ORDER BY nmPerfil"_s);
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES ("
                      u"(SELECT COALESCE(MAX(cdPerfil), 0) + 1 FROM tbUsuarioPerfil), :pNmPerfil)"_s +
                      d.Retornando(u"cdPerfil"_s));
}

TDataPacket TdmUsuarioPerfil::Pesquisar(const QString& pCdPerfil, const QString& pNmPerfil)
{
    return qryPesquisar.Listar({pCdPerfil, pNmPerfil});
}

TDataPacket TdmUsuarioPerfil::ListarModulos(int pCdPerfil)
{
    // Unlike the extras lists of the users, this one shows every module, held or not.
    return qryListarModulos.Listar({pCdPerfil});
}

TDataPacket TdmUsuarioPerfil::ListarFuncoes(int pCdPerfil)
{
    return qryListarFuncoes.Listar({pCdPerfil});
}

void TdmUsuarioPerfil::Reservar()
{
    // Takes the lock under the same table name that Inserir passes to NovaChave; the two names
    // must stay equal.
    TChave::Travar(Conexao(), u"tbUsuarioPerfil"_s);
}

TDataPacket TdmUsuarioPerfil::PerfisComNome(const QString& pNmPerfil)
{
    // The result includes the profile being edited when its name is unchanged, so a caller that
    // renames must disregard its own code.
    return qryPerfilPorNome.Listar({pNmPerfil});
}

int TdmUsuarioPerfil::Inserir(const QString& pNmPerfil)
{
    // The insert computes the key and returns it: after a largest code of 7 comes 8, and an empty
    // table gives 1. The caller needs this code to save the links.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbUsuarioPerfil"_s,
                                              [&] { return qryInserir.Valor({pNmPerfil}).toLongLong(); }));
}

int TdmUsuarioPerfil::Alterar(int pCdPerfil, const QString& pNmPerfil)
{
    // The name precedes the code, in the order of SET and WHERE.
    return qryAlterar.Executar({pNmPerfil, pCdPerfil});
}

void TdmUsuarioPerfil::RegravarModulos(int pCdPerfil, const TDataPacket& pModulos)
{
    // The delete takes away all the module links of the profile, so pModulos has to carry those
    // that remain.
    RegravarVinculos(qryExcluirModulos, qryInserirModulo, pCdPerfil, pModulos, u"cdModulo"_s);
}

void TdmUsuarioPerfil::RegravarFuncoes(int pCdPerfil, const TDataPacket& pFuncoes)
{
    RegravarVinculos(qryExcluirFuncoes, qryInserirFuncao, pCdPerfil, pFuncoes, u"cdFuncao"_s);
}

int TdmUsuarioPerfil::Excluir(int pCdPerfil)
{
    // The links go with the profile, so that a later profile given the same code does not
    // inherit them; a user holding the profile makes the last delete fail.
    qryExcluirModulos.Executar({pCdPerfil});
    qryExcluirFuncoes.Executar({pCdPerfil});
    // Only this count is returned: it is 0 for an unknown profile. If this delete fails, the links
    // are already gone within the transaction, and the caller must roll back to recover them.
    return qryExcluir.Executar({pCdPerfil});
}

QString TdmUsuarioPerfil::NomeDoModulo(int pCdModulo)
{
    return qryPegarModulo.Valor({pCdModulo}).toString();
}

QString TdmUsuarioPerfil::NomeDaFuncao(int pCdFuncao)
{
    return qryPegarFuncao.Valor({pCdFuncao}).toString();
}
