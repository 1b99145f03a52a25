/*
 * Runs the SQL behind the users, their rights and two lists of processed volumes, through queries
 * on the main connection. The constructor's initializers hold the fixed statements; those that
 * depend on the database dialect are built and set in its body. Each data method then binds its
 * arguments and returns rows, a key, a row count or a yes/no. Values passed as a list follow the
 * order in which the SQL names its parameters, so reordering a statement means reordering its
 * method's list; statements that repeat a parameter are bound by name. Inserir or Alterar and the
 * two Regravar methods share the caller's transaction.
 */
#include "frame/uDmUsuario.h"

#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmUsuario* dmUsuario = nullptr;

namespace {
QString sqlPesquisar(const TDialetoSql& d)
{
    // The code is turned into text because it is matched with LIKE: "1%" finds 1, 10 and 15. The
    // name pattern has the backslash as its escape character, so a literal % or _ in a name must
    // reach this query already escaped. The inner joins drop a user whose profile or status row
    // does not exist.
    return u"SELECT u.cdUsuario, u.nmUsuario, u.Senha, u.cdPerfil, p.nmPerfil, u.cdUsuarioStatus, "
           u"s.nmUsuarioStatus FROM tbUsuario u "
           u"INNER JOIN tbUsuarioPerfil p ON p.cdPerfil = u.cdPerfil "
           u"INNER JOIN tbUsuarioStatus s ON s.cdUsuarioStatus = u.cdUsuarioStatus WHERE "_s +
           d.ComoTexto(u"u.cdUsuario"_s) + u" LIKE :pCdUsuario AND u.nmUsuario "_s + d.LikeSemCaixa() +
           u" :pNmUsuario ESCAPE '\\' ORDER BY u.nmUsuario, u.cdUsuario"_s;
}

// The volumes of the user's processing at one instant: a history row of the user whose
// time, written "yyyy-mm-dd hh:mm:ss", equals the text given.
QString condicaoHistorico(const TDialetoSql& d)
{
    // EXISTS instead of a join keeps a volume from being repeated when several history rows match
    // it. The text refers to the alias v, so the enclosing query must call tbSaidaVolume by that
    // name, and it brings in the parameters :pCdUsuario and :pDataHora.
    return u"EXISTS (SELECT 1 FROM tbSaidaVolumeHistorico h WHERE h.cdVolume = v.cdVolume "
           u"AND h.cdUsuario = :pCdUsuario AND "_s +
           d.DataHoraComoTexto(u"h.DataHora"_s) + u" = :pDataHora)"_s;
}

QString sqlCaixasFechadas(const TDialetoSql& d)
{
    // The client code as text is needed twice below, to pad it with zeros to three characters: 7
    // becomes '0007', read from position 2 as '007', and 45 becomes '00045', read from position 3
    // as '045'.
    const QString cliente = d.ComoTexto(u"c.cdCliente"_s);
    // One row per lot of each volume with cdCaixaTipo 0. Stock type 1 shows a fixed text in place
    // of an address, and the left joins keep products and lots that have no address row. The sort
    // uses the numeric c.cdCliente, not the padded alias, but does use the alias
    // nmEnderecoEstoque, so renaming that column means changing the ORDER BY too.
    return u"SELECT s.cdSaida, s.dtSaida, c.cdRota, SUBSTR('000' || "_s + cliente + u", LENGTH("_s + cliente +
           u") + 1) AS cdCliente, v.cdVolume, v.nrVolume, p.cdProduto, p.nmProduto, "
           u"ep.NmEndereco AS nmEnderecoProduto, l.nmLote, l.dtVencimento, vl.qtSolicitada, "
           u"vl.cdEstoqueTipo, "
           u"CASE WHEN vl.cdEstoqueTipo = 1 THEN 'Área de Espera' ELSE el.NmEndereco END AS "
           u"nmEnderecoEstoque "
           u"FROM tbSaidaVolume v "
           u"INNER JOIN tbSaida s ON s.cdSaida = v.cdSaida "
           u"INNER JOIN tbCliente c ON c.cdCliente = s.cdCliente "
           u"INNER JOIN tbSaidaVolumeLote vl ON vl.cdVolume = v.cdVolume "
           u"INNER JOIN tbLote l ON l.CdLote = vl.cdLote "
           u"INNER JOIN tbProduto p ON p.cdProduto = l.cdProduto "
           u"LEFT JOIN TbEndereco ep ON ep.CdEndereco = p.cdEndereco "
           u"LEFT JOIN TbEndereco el ON el.CdEndereco = vl.cdEndereco "
           u"WHERE v.cdCaixaTipo = 0 AND v.cdVolumeStatus = 1 AND "_s +
           condicaoHistorico(d) +
           u" ORDER BY vl.cdEstoqueTipo, nmEnderecoEstoque DESC, p.cdProduto, c.cdRota, c.cdCliente, "
           u"s.cdSaida, "
           u"v.nrVolume"_s;
}

QString sqlCaixasFracionadas(const TDialetoSql& d)
{
    // True only when the parameter is exactly '0'. With no such parameter row the comparison is
    // NULL, the CASE takes its ELSE branch and the client data is shown.
    const QString ocultos =
        u"(SELECT vlParametro FROM tbParametro WHERE nmParametro = 'saiExibirDadosCliente') = '0'"_s;
    // One row per volume whose cdCaixaTipo is not 0, the complement of the closed-box list. The
    // address is the smallest name among the volume's products; a product without an address code
    // counts as 'ZZZ999', so 'A01' and 'ZZZ999' together give 'A01', and the placeholder shows
    // when no product has an address that sorts before it. The left join on tbRota keeps clients
    // without a route.
    return u"SELECT s.cdSaida, s.dtSaida, s.nrDocumento, ct.nmCaixaTipo, r.cdRota, r.nmRota, "
           u"CASE WHEN "_s +
           ocultos + u" THEN 0 ELSE c.cdCliente END AS cdCliente, CASE WHEN "_s + ocultos +
           u" THEN 'DADOS DO CLIENTE OCULTOS' ELSE c.nmCliente END AS nmCliente, v.cdVolume, v.nrVolume, "
           u"(SELECT MIN(CASE WHEN COALESCE(p.cdEndereco, 0) = 0 THEN 'ZZZ999' ELSE e.NmEndereco END) "
           u"FROM tbSaidaVolumeProduto vp INNER JOIN tbProduto p ON p.cdProduto = vp.cdProduto "
           u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco WHERE vp.cdVolume = v.cdVolume) AS "
           u"nmEndereco "
           u"FROM tbSaidaVolume v "
           u"INNER JOIN tbSaida s ON s.cdSaida = v.cdSaida "
           u"INNER JOIN tbCliente c ON c.cdCliente = s.cdCliente "
           u"INNER JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo "
           u"LEFT JOIN tbRota r ON r.cdRota = c.cdRota "
           u"WHERE v.cdCaixaTipo <> 0 AND v.cdVolumeStatus = 1 AND "_s +
           condicaoHistorico(d) + u" ORDER BY s.cdSaida, v.nrVolume"_s;
}
} // namespace

// In qryFuncoes and qryValidarModulo the UNION merges rights from the profile with the user's own
// and drops duplicates, so a function granted both ways is listed once. The extras lists keep the
// user condition in the ON clause: in the WHERE it would remove the rows with Ativo 0, those the
// user does not hold. In qryRelUsuarioFuncao a filter of 0 makes its condition true for every row.
TdmUsuario::TdmUsuario()
    : qryPesquisar(TdmPrincipal::Principal()),
      qryFuncoes(TdmPrincipal::Principal(),
                 u"SELECT f.cdFuncao, f.nmFuncao FROM tbUsuario u "
                 u"INNER JOIN tbUsuarioPerfilFuncao pf ON pf.cdPerfil = u.cdPerfil "
                 u"INNER JOIN tbFuncao f ON f.cdFuncao = pf.cdFuncao WHERE u.cdUsuario = :pCdUsuario "
                 u"UNION SELECT f.cdFuncao, f.nmFuncao FROM tbUsuarioFuncao uf "
                 u"INNER JOIN tbFuncao f ON f.cdFuncao = uf.cdFuncao WHERE uf.cdUsuario = :pCdUsuario "
                 u"ORDER BY 1"_s),
      qryValidarModulo(
          TdmPrincipal::Principal(),
          u"SELECT cdModulo FROM tbUsuarioModulo WHERE cdUsuario = :pCdUsuario AND cdModulo = :pCdModulo "
          u"UNION SELECT pm.cdModulo FROM tbUsuario u "
          u"INNER JOIN tbUsuarioPerfilModulo pm ON pm.cdPerfil = u.cdPerfil "
          u"WHERE u.cdUsuario = :pCdUsuario AND pm.cdModulo = :pCdModulo"_s),
      qryListarFuncoesExtras(
          TdmPrincipal::Principal(),
          u"SELECT DISTINCT CASE WHEN uf.cdFuncao IS NULL THEN 0 ELSE 1 END AS Ativo, f.cdFuncao, "
          u"f.nmFuncao FROM tbFuncao f LEFT JOIN tbUsuarioFuncao uf "
          u"ON uf.cdFuncao = f.cdFuncao AND uf.cdUsuario = :pCdUsuario "
          u"WHERE f.cdFuncao NOT IN (SELECT pf.cdFuncao FROM tbUsuarioPerfilFuncao pf "
          u"WHERE pf.cdPerfil = :pCdPerfil) ORDER BY nmFuncao"_s),
      qryListarModulosExtras(
          TdmPrincipal::Principal(),
          u"SELECT DISTINCT CASE WHEN um.cdModulo IS NULL THEN 0 ELSE 1 END AS Ativo, m.cdModulo, "
          u"m.nmModulo FROM tbModulo m LEFT JOIN tbUsuarioModulo um "
          u"ON um.cdModulo = m.cdModulo AND um.cdUsuario = :pCdUsuario "
          u"WHERE m.cdModulo NOT IN (SELECT pm.cdModulo FROM tbUsuarioPerfilModulo pm "
          u"WHERE pm.cdPerfil = :pCdPerfil) ORDER BY nmModulo"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbUsuario SET cdPerfil = :pCdPerfil, nmUsuario = :pNmUsuario, Senha = :pSenha, "
                 u"cdUsuarioStatus = :pCdUsuarioStatus WHERE cdUsuario = :pCdUsuario"_s),
      qryExcluirModulos(TdmPrincipal::Principal(),
                        u"DELETE FROM tbUsuarioModulo WHERE cdUsuario = :pCdUsuario"_s),
      qryInserirModulo(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbUsuarioModulo (cdUsuario, cdModulo) VALUES (:pCdUsuario, :pCdModulo)"_s),
      qryExcluirFuncoes(TdmPrincipal::Principal(),
                        u"DELETE FROM tbUsuarioFuncao WHERE cdUsuario = :pCdUsuario"_s),
      qryInserirFuncao(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (:pCdUsuario, :pCdFuncao)"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbUsuario WHERE cdUsuario = :pCdUsuario"_s),
      qryAlterarSenha(TdmPrincipal::Principal(),
                      u"UPDATE tbUsuario SET Senha = :pSenha WHERE cdUsuario = :pCdUsuario"_s),
      qryRelUsuarioFuncao(
          TdmPrincipal::Principal(),
          u"SELECT u.cdUsuario AS CdUsuario, u.nmUsuario AS NmUsuario, p.nmPerfil, m.nmModulo, "
          u"f.nmFuncao FROM tbUsuario u "
          u"INNER JOIN tbUsuarioPerfil p ON p.cdPerfil = u.cdPerfil "
          u"INNER JOIN tbUsuarioPerfilModulo pm ON pm.cdPerfil = p.cdPerfil "
          u"INNER JOIN tbModulo m ON m.cdModulo = pm.cdModulo "
          u"INNER JOIN tbUsuarioPerfilFuncao pf ON pf.cdPerfil = p.cdPerfil "
          u"INNER JOIN tbFuncao f ON f.cdFuncao = pf.cdFuncao "
          u"WHERE m.cdModulo NOT IN (11, 4, 9, 10) "
          u"AND (:pCdUsuario = 0 OR u.cdUsuario = :pCdUsuario) "
          u"AND (:pCdPerfil = 0 OR p.cdPerfil = :pCdPerfil) "
          u"AND (:pCdModulo = 0 OR m.cdModulo = :pCdModulo) "
          u"AND (:pCdFuncao = 0 OR f.cdFuncao = :pCdFuncao) "
          u"ORDER BY u.nmUsuario, p.nmPerfil, m.nmModulo, f.nmFuncao"_s),
      qryServidor(TdmPrincipal::Principal()),
      qryValidarFuncao(TdmPrincipal::Principal(), u"SELECT cdFuncao FROM tbUsuarioPerfilFuncao "
                                                  u"WHERE cdPerfil = :pCdPerfil AND cdFuncao = :pCdFuncao"_s),
      qryCaixasFechadas(TdmPrincipal::Principal()), qryCaixasFracionadas(TdmPrincipal::Principal())
{
    // The dialect comes from the connection of a query that is already constructed, which is why
    // these texts are set here and not in the initializers.
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    qryPesquisar.setSQL(sqlPesquisar(d));
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(
        u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES ("
        u"(SELECT COALESCE(MAX(cdUsuario), 0) + 1 FROM tbUsuario), :pCdPerfil, :pNmUsuario, :pSenha, "
        u":pCdUsuarioStatus)"_s +
        d.Retornando(u"cdUsuario"_s));
    // The whole statement comes from the dialect, since each server exposes its properties in its
    // own way.
    qryServidor.setSQL(d.PropriedadesServidor());
    qryCaixasFechadas.setSQL(sqlCaixasFechadas(d));
    qryCaixasFracionadas.setSQL(sqlCaixasFracionadas(d));
}

QString TdmUsuario::ServerBD() const
{
    // Any of the queries would do here; qryPesquisar only gives access to the connection they
    // share.
    const TConexao& c = qryPesquisar.Conexao();
    return c.NomeServidor() + u" / "_s + c.NomeBanco();
}

TDataPacket TdmUsuario::Pesquisar(const QString& pCdUsuario, const QString& pNmUsuario)
{
    // The patterns are bound as received, without wildcards added: the caller passes "%" to leave
    // a field open.
    return qryPesquisar.Listar({pCdUsuario, pNmUsuario});
}

TDataPacket TdmUsuario::Funcoes(int pCdUsuario)
{
    // Bound by name because :pCdUsuario appears in both halves of the UNION.
    qryFuncoes.ParamByName(u"pCdUsuario"_s, pCdUsuario);
    return qryFuncoes.Listar();
}

bool TdmUsuario::ModuloPermitido(int pCdUsuario, int pCdModulo)
{
    qryValidarModulo.ParamByName(u"pCdUsuario"_s, pCdUsuario);
    qryValidarModulo.ParamByName(u"pCdModulo"_s, pCdModulo);
    // One row from either source is enough; an unknown user gives no rows and so false.
    return !qryValidarModulo.Listar().IsEmpty();
}

TDataPacket TdmUsuario::ListarFuncoesExtras(int pCdUsuario, int pCdPerfil)
{
    // The profile is the one passed in, not the one stored for the user, so the list can follow a
    // profile chosen on screen before it is saved.
    return qryListarFuncoesExtras.Listar({pCdUsuario, pCdPerfil});
}

TDataPacket TdmUsuario::ListarModulosExtras(int pCdUsuario, int pCdPerfil)
{
    return qryListarModulosExtras.Listar({pCdUsuario, pCdPerfil});
}

int TdmUsuario::Inserir(int pCdPerfil, const QString& pNmUsuario, const QString& pSenha, int pCdUsuarioStatus)
{
    // NovaChave runs the insert given to it, and the RETURNING part built by the dialect hands
    // back the key computed there. With 41 as the largest code the new user gets 42; an empty
    // table starts at 1. The code of a deleted last user is therefore given out again.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbUsuario"_s, [&] {
        return qryInserir.Valor({pCdPerfil, pNmUsuario, pSenha, pCdUsuarioStatus}).toLongLong();
    }));
}

int TdmUsuario::Alterar(int pCdUsuario, int pCdPerfil, const QString& pNmUsuario, const QString& pSenha,
                        int pCdUsuarioStatus)
{
    // The key goes last because the WHERE clause names it last. Senha is always written, so a
    // caller that is not changing the password must pass the current one.
    return qryAlterar.Executar({pCdPerfil, pNmUsuario, pSenha, pCdUsuarioStatus, pCdUsuario});
}

void TdmUsuario::RegravarModulos(int pCdUsuario, const TDataPacket& pModulos)
{
    // The delete clears all of the user's extra modules at once, while the insert adds one user
    // and module pair per run. A module that is to be kept must therefore be in pModulos.
    RegravarVinculos(qryExcluirModulos, qryInserirModulo, pCdUsuario, pModulos, u"cdModulo"_s);
}

void TdmUsuario::RegravarFuncoes(int pCdUsuario, const TDataPacket& pFuncoes)
{
    // Same replacement as RegravarModulos, on tbUsuarioFuncao and with the key field cdFuncao.
    RegravarVinculos(qryExcluirFuncoes, qryInserirFuncao, pCdUsuario, pFuncoes, u"cdFuncao"_s);
}

int TdmUsuario::Excluir(int pCdUsuario)
{
    // The statement names tbUsuario alone; the extras of the user live in tbUsuarioModulo and
    // tbUsuarioFuncao, which have their own deletes.
    return qryExcluir.Executar({pCdUsuario});
}

int TdmUsuario::AlterarSenha(int pCdUsuario, const QString& pSenha)
{
    // Leaves the name, profile and status as they are, unlike Alterar. The password comes first,
    // as in the SET clause.
    return qryAlterarSenha.Executar({pSenha, pCdUsuario});
}

TDataPacket TdmUsuario::RelUsuarioFuncao(int pCdUsuario, int pCdPerfil, int pCdModulo, int pCdFuncao)
{
    // Each filter occurs twice in the SQL, once to test for 0 and once to compare. The report
    // reads rights of the profile only, so a user's extras do not appear in it.
    qryRelUsuarioFuncao.ParamByName(u"pCdUsuario"_s, pCdUsuario);
    qryRelUsuarioFuncao.ParamByName(u"pCdPerfil"_s, pCdPerfil);
    qryRelUsuarioFuncao.ParamByName(u"pCdModulo"_s, pCdModulo);
    qryRelUsuarioFuncao.ParamByName(u"pCdFuncao"_s, pCdFuncao);
    return qryRelUsuarioFuncao.Listar();
}

TDataPacket TdmUsuario::Servidor()
{
    return qryServidor.Listar();
}

bool TdmUsuario::PerfilTemFuncao(int pCdPerfil, int pCdFuncao)
{
    // Looks at the profile alone: a function granted directly to a user is found by Funcoes, not
    // here.
    return !qryValidarFuncao.Listar({pCdPerfil, pCdFuncao}).IsEmpty();
}

namespace {
TDataPacket caixasDoUsuario(TQuery& q, int pCdUsuario, const QString& pDataHora)
{
    // Both volume lists take the same two parameters from condicaoHistorico. The instant is
    // compared as text, to the second, so "8:05:00" does not match "08:05:00".
    q.ParamByName(u"pCdUsuario"_s, pCdUsuario);
    q.ParamByName(u"pDataHora"_s, pDataHora);
    return q.Listar();
}
} // namespace

TDataPacket TdmUsuario::CaixasFechadas(int pCdUsuario, const QString& pDataHora)
{
    // Lists lots, so a volume with three lots takes three rows.
    return caixasDoUsuario(qryCaixasFechadas, pCdUsuario, pDataHora);
}

TDataPacket TdmUsuario::CaixasFracionadas(int pCdUsuario, const QString& pDataHora)
{
    // Lists volumes, one row each, whatever number of products they hold.
    return caixasDoUsuario(qryCaixasFracionadas, pCdUsuario, pDataHora);
}
