/*
 * Looks up, lists, moves, blocks and deletes warehouse addresses, which live in two tables:
 * TbEndereco, keyed by CdEndereco, and the older Endereco, found by its code text. Lookups and the
 * sector change use the module's own queries; two of the lists build their text from the filter
 * and set it just before running. The other writes and their guards go through the shared module
 * returned by geral() and count on the caller's transaction, while UpdateSetor opens its own.
 * Values are bound in the order of their markers, so a condition and its value must be added
 * together.
 */
#include "masterdata/uDmEndereco.h"

#include "frame/data/uTransacao.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmEndereco* dmEndereco = nullptr;

namespace {
TDmCadastroGeral& geral()
{
    return TDmCadastroGeral::Modulo();
}

// The address with the names of its street, sector and type; inner joins, so an address
// whose street, sector, sector control type or type row is missing is not found.
const QString& selecaoEndereco()
{
    // tbProdutoControle supplies no column here; its join stays because it is what leaves out an
    // address whose sector has no control type row.
    static const QString sql =
        u"SELECT e.CdEndereco, e.NmEndereco, e.CdEnderecoRua, r.NmEnderecoRua, e.CdEnderecoSetor, "
        u"s.NmEnderecoSetor, e.CdEnderecoTipo, t.NmEnderecoTipo, e.Volume, COALESCE(e.Status, 0) AS Status "
        u"FROM TbEndereco e "
        u"JOIN TbEnderecoRua r ON r.CdEnderecoRua = e.CdEnderecoRua "
        u"JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "
        u"JOIN tbProdutoControle c ON c.cdProdutoControle = s.CdProdutoControle "
        u"JOIN TbEnderecoTipo t ON t.CdEnderecoTipo = e.CdEnderecoTipo "_s;
    return sql;
}

// 1 when the address holds stock, else 0.
QString estoqueDoEndereco(const QString& coluna)
{
    // The column name is pasted into the text, not bound, so pass a fixed column of the outer
    // query and no user input. EXISTS gives one flag per address however many stock rows it has.
    return u"CASE WHEN EXISTS (SELECT 1 FROM tbEstoqueProducao Ep WHERE Ep.cdEndereco = "_s + coluna +
           u") THEN 1 ELSE 0 END"_s;
}

// Runs pQuery with that text, prepared again only when the text changes.
TDataPacket listarCom(TQuery& pQuery, const QString& pSql, const QVariantList& pValores)
{
    if (pQuery.SQL() != pSql)
        pQuery.setSQL(pSql);
    return pQuery.Listar(pValores);
}
} // namespace

TdmEndereco::TdmEndereco()
    : QryPegarEndereco(TdmPrincipal::Principal(),
                       selecaoEndereco() +
                           u"WHERE e.CdEndereco = :pCdEndereco OR e.NmEndereco = :pNmEndereco "
                           u"ORDER BY e.CdEndereco"_s),
      QryPegarEnderecoNome(TdmPrincipal::Principal(),
                           selecaoEndereco() +
                               u"WHERE e.NmEndereco LIKE :pNmEndereco ORDER BY e.NmEndereco"_s),
      qryPesquisar(TdmPrincipal::Principal(),
                   u"SELECT * FROM vEndereco WHERE cdEndereco = :pCdEndereco OR nmEndereco LIKE :pNmEndereco "
                   u"OR nmEnderecoSetor LIKE :pNmEnderecoSetor "
                   u"OR (:pCdSetor <> 0 AND cdEnderecoSetor = :pCdEnderecoSetor) ORDER BY nmEndereco"_s),
      QryPesquisarSetor(
          TdmPrincipal::Principal(),
          u"SELECT cdEndereco, nmEndereco, cdEnderecoRua, nmEnderecoRua, cdEnderecoSetor, "
          u"nmEnderecoSetor, cdProdutoControle, nmProdutoControle, cdEnderecoTipo, nmEnderecoTipo "
          u"FROM vEndereco WHERE (cdEndereco = :pCdEndereco OR nmEndereco LIKE :pNmEndereco) "
          u"AND cdEnderecoSetor = :pCdEnderecoSetor ORDER BY nmEndereco"_s),
      qryListarEnderecos(TdmPrincipal::Principal()), QryListaEnderecoResumida(TdmPrincipal::Principal()),
      QryUpdateSetorAntigo(
          TdmPrincipal::Principal(),
          u"UPDATE Endereco SET Cod_Tipo = :pCdEnderecoSetor WHERE localizacao = :pNmEndereco"_s),
      QryUpdateSetor(
          TdmPrincipal::Principal(),
          u"UPDATE TbEndereco SET CdEnderecoSetor = :pCdEnderecoSetor WHERE NmEndereco = :pNmEndereco"_s),
      QryGetMascara(
          TdmPrincipal::Principal(),
          u"SELECT t.Mascara FROM TbEndereco e JOIN TbEnderecoTipo t ON t.CdEnderecoTipo = e.CdEnderecoTipo "
          u"WHERE e.NmEndereco = :pNmEndereco"_s),
      QryMapeamentoCd(TdmPrincipal::Principal()),
      qryControleSNGPC(TdmPrincipal::Principal(),
                       u"SELECT COALESCE(St.ControlSNGPC, 0) AS ControlSNGPC FROM TbEndereco e "
                       u"LEFT JOIN TbEnderecoSetor St ON St.CdEnderecoSetor = e.CdEnderecoSetor "
                       u"WHERE e.NmEndereco = :pNmEndereco"_s)
{
    // The dialect is needed for the rounding. With 40 free addresses of a type, 10 of them holding
    // stock, PercUsage is 10 * 100.0 / 40 = 25; the 100.0 keeps the division from being an integer
    // one. The divisor can't be 0, since a type without free addresses has no row in tot. The
    // inner joins also leave out a type with no stock on its free addresses.
    const TDialetoSql& d = Conexao().Dialeto();
    // Free addresses other than the waiting area, per type: how many, how many hold stock,
    // and the units held by the type's addresses (blocked ones included).
    QryMapeamentoCd.setSQL(
        u"SELECT tot.CdEnderecoTipo AS cdEnderecoTipo, tot.TotEnd, uso.Usage, "_s +
        d.Arredondar(u"uso.Usage * 100.0 / tot.TotEnd"_s, 2) +
        u" AS PercUsage, est.Estoque "
        u"FROM (SELECT CdEnderecoTipo, COUNT(*) AS TotEnd FROM TbEndereco "
        u"WHERE COALESCE(Status, 0) = 0 AND NmEndereco <> '99999999' GROUP BY CdEnderecoTipo) tot "
        u"JOIN (SELECT e.CdEnderecoTipo, COUNT(*) AS Usage FROM TbEndereco e "
        u"WHERE COALESCE(e.Status, 0) = 0 AND e.NmEndereco <> '99999999' "
        u"AND EXISTS (SELECT 1 FROM tbEstoqueProducao Ep WHERE Ep.cdEndereco = e.CdEndereco) "
        u"GROUP BY e.CdEnderecoTipo) uso ON uso.CdEnderecoTipo = tot.CdEnderecoTipo "
        u"JOIN (SELECT e.CdEnderecoTipo, SUM(Ep.qtLote) AS Estoque FROM TbEndereco e "
        u"JOIN tbEstoqueProducao Ep ON Ep.cdEndereco = e.CdEndereco GROUP BY e.CdEnderecoTipo) est "
        u"ON est.CdEnderecoTipo = tot.CdEnderecoTipo ORDER BY tot.CdEnderecoTipo"_s);
}

TDataPacket TdmEndereco::PegarEndereco(int pCodigo, const QString& pNome)
{
    // Key and code text are joined by OR, so when they belong to different addresses both rows
    // come back, the lower key first. A caller that means one address has to pass values that
    // agree, or a value for the other that matches nothing.
    return QryPegarEndereco.Listar({pCodigo, TextoSql(pNome)});
}

TDataPacket TdmEndereco::PegarEnderecoNome(const QString& pNome)
{
    // No wildcard is added to pNome here; the caller puts it in the pattern.
    return QryPegarEnderecoNome.Listar({TextoSql(pNome)});
}

TDataPacket TdmEndereco::Pesquisar(int pCdEndereco, const QString& pNome, int pCdSetor, const QString& pSetor)
{
    // The sector code is bound twice, once for the test against 0 and once for the comparison. The
    // conditions are joined by OR, so a further criterion widens the result and never narrows it;
    // sector 0 switches the last one off.
    return qryPesquisar.Listar({pCdEndereco, TextoSql(pNome), TextoSql(pSetor), pCdSetor, pCdSetor});
}

TDataPacket TdmEndereco::PesquisarSetor(int pCdEndereco, int pSetor, const QString& pEndereco)
{
    // The sector is bound last although it is the second parameter. The parentheses in the
    // statement make the sector apply to both the key match and the name match.
    return QryPesquisarSetor.Listar({pCdEndereco, TextoSql(pEndereco), pSetor});
}

TDataPacket TdmEndereco::ListarEnderecos(const TFiltroEnderecos& pFiltro)
{
    // The text grows with the filter, and each condition that has a marker appends its value in
    // the same branch. The product is left joined by its picking address, so an address without a
    // product still appears, and one that serves two products appears twice.
    QString sql =
        u"SELECT Edr.CdEndereco, Edr.NmEndereco AS nmEndereco, P.cdProduto, P.nmProduto, Edr.Volume, "
        u"T.Mascara, COALESCE(Edr.Status, 0) AS Status, T.NmEnderecoTipo AS nmEnderecoTipo, "
        u"S.NmEnderecoSetor AS nmEnderecoSetor, "_s +
        estoqueDoEndereco(u"Edr.CdEndereco"_s) +
        u" AS Estoque FROM TbEndereco Edr "
        u"JOIN TbEnderecoTipo T ON T.CdEnderecoTipo = Edr.CdEnderecoTipo "
        u"JOIN TbEnderecoSetor S ON S.CdEnderecoSetor = Edr.CdEnderecoSetor "
        u"LEFT JOIN tbProduto P ON P.cdEndereco = Edr.CdEndereco "
        u"WHERE Edr.NmEndereco BETWEEN :pInicial AND :pFinal"_s;
    QVariantList valores{TextoSql(pFiltro.Inicial), TextoSql(pFiltro.Final)};
    // Types 1 and 2 are matched exactly. A larger number is an upper bound that is itself left
    // out: 3 lists the types below 3, that is 1 and 2 together. Zero or less adds a condition that
    // is never true, so the list comes back empty.
    if (pFiltro.Tipo == 1 || pFiltro.Tipo == 2) {
        sql += u" AND Edr.CdEnderecoTipo = :pTipo"_s;
        valores << pFiltro.Tipo;
    } else if (pFiltro.Tipo > 2) {
        sql += u" AND Edr.CdEnderecoTipo < :pTipo"_s;
        valores << pFiltro.Tipo;
    } else {
        sql += u" AND 1 = 0"_s;
    }
    // Status 3 means no status condition. For other values an address with a null status counts as
    // 0, as in the Status column of the result.
    if (pFiltro.Status != 3) {
        sql += u" AND COALESCE(Edr.Status, 0) = :pStatus"_s;
        valores << pFiltro.Status;
    }
    // Occupied ('O') and free ('D') here mean that a product has or hasn't this address as its
    // picking address; stock on the address shows only in the Estoque column. Another letter adds
    // no condition.
    if (pFiltro.Uso == u'O')
        sql += u" AND P.cdProduto IS NOT NULL"_s;
    else if (pFiltro.Uso == u'D')
        sql += u" AND P.cdProduto IS NULL"_s;
    // No sectors means every sector; an empty IN () would not be valid in standard SQL. Two
    // sectors give "IN (:pSetor0, :pSetor1)" with two values, so the text, and with it the
    // prepared statement, changes with the number of sectors but not with which ones are chosen.
    if (!pFiltro.Setores.isEmpty()) {
        QStringList marcadores;
        for (qsizetype i = 0; i < pFiltro.Setores.size(); ++i) {
            marcadores << u":pSetor"_s + QString::number(i);
            valores << pFiltro.Setores.at(i);
        }
        sql += u" AND Edr.CdEnderecoSetor IN ("_s + marcadores.join(u", "_s) + u')';
    }
    sql += u" ORDER BY Edr.NmEndereco"_s;
    return listarCom(qryListarEnderecos, sql, valores);
}

QString TdmEndereco::GetSqlListaEnderecoResumida(const TFiltroEnderecoResumido& pFiltro, bool pSemEstoque,
                                                 QVariantList& pValores)
{
    // The select is wrapped as XX so that the outer WHERE can test Estoque: a column alias can't
    // be used in the WHERE of the select that defines it.
    QString sql = u"SELECT XX.* FROM (SELECT V.cdEndereco AS CdEndereco, V.nmEndereco AS NmEndereco, "
                  u"V.cdEnderecoSetor AS CdEnderecoSetor, V.nmEnderecoSetor AS NmEnderecoSetor, "
                  u"V.nmEnderecoTipo AS NmEnderecoTipo, "_s +
                  estoqueDoEndereco(u"V.cdEndereco"_s) +
                  u" AS Estoque FROM vEndereco V WHERE (V.Status = 0 OR V.Status IS NULL)"_s;
    // The condition depends on whether a sector is set, not on its value, so a set sector of 0
    // still filters. The type below works the same way.
    if (pFiltro.Setor) {
        sql += u" AND V.cdEnderecoSetor = :pCdEnderecoSetor"_s;
        pValores << *pFiltro.Setor;
    }
    if (pFiltro.Tipo) {
        sql += u" AND V.cdEnderecoTipo = :pCdEnderecoTipo"_s;
        pValores << *pFiltro.Tipo;
    }
    sql += u") XX"_s;
    if (pSemEstoque)
        sql += u" WHERE XX.Estoque = 0"_s;
    sql += u" ORDER BY XX.NmEndereco"_s;
    return sql;
}

TDataPacket TdmEndereco::ListarEnderecoResumida(const TFiltroEnderecoResumido& pFiltro, bool pSemEstoque)
{
    // Must start empty, since the builder only appends; leftover values would shift each one away
    // from its marker.
    QVariantList valores;
    const QString sql = GetSqlListaEnderecoResumida(pFiltro, pSemEstoque, valores);
    return listarCom(QryListaEnderecoResumida, sql, valores);
}

int TdmEndereco::UpdateSetor(const QString& pNmEndereco, int pCdEnderecoSetor)
{
    // Both tables or neither: the two statements share one transaction.
    TTransacao transacao(Conexao());
    // The older table is matched by localizacao and the newer by NmEndereco, both with the same
    // text. The row count of this first update isn't kept; the result speaks for TbEndereco alone.
    QryUpdateSetorAntigo.Executar({pCdEnderecoSetor, TextoSql(pNmEndereco)});
    const int linhas = QryUpdateSetor.Executar({pCdEnderecoSetor, TextoSql(pNmEndereco)});
    // Reached only when both updates have returned, so an exception in either one leaves without
    // the commit.
    transacao.Commit();
    return linhas;
}

QString TdmEndereco::GetMascara(const QString& pNmEndereco)
{
    return QryGetMascara.Valor({TextoSql(pNmEndereco)}).toString();
}

TDataPacket TdmEndereco::MapeamentoCd()
{
    TDataPacket pacote = QryMapeamentoCd.Listar();
    // Only the display format changes; the values in the packet keep the two decimals rounded by
    // the query. The index is checked because a negative one means the field was not found.
    const int campo = pacote.FieldIndex(u"PercUsage"_s);
    if (campo >= 0)
        pacote.Field(campo).DisplayFormat = u"0"_s;
    return pacote;
}

int TdmEndereco::ControleSNGPC(const QString& pNmEndereco)
{
    // An unknown address, an address without a sector and a null flag all end as 0, so 0 doesn't
    // tell them apart from a flag that is off.
    return qryControleSNGPC.Valor({TextoSql(pNmEndereco)}).toInt();
}

// ---------------------------------------------------------------- writes

void TdmEndereco::InserirEnderecoAntigo(const QString& pEndereco, int pSetor, int pRua)
{
    // Writes the older table only. CodigoDoEndereco reads TbEndereco, so it finds the new address
    // only once the database has added that row.
    geral().Salvar(u"INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) "
                   u"VALUES (:pEndereco, :pSetor, 1, :pRua, '00', '00')"_s,
                   {TextoSql(pEndereco), pSetor, pRua});
}

int TdmEndereco::AlterarEnderecoAntigo(const QString& pEndereco, int pSetor, int pRua)
{
    // The row is found by its code text, which stays unchanged; 0 rows means the older table has
    // no such address.
    return geral().Salvar(
        u"UPDATE Endereco SET Cod_Tipo = :pSetor, Rua = :pRua WHERE localizacao = :pEndereco"_s,
        {pSetor, pRua, TextoSql(pEndereco)});
}

int TdmEndereco::CodigoDoEndereco(const QString& pEndereco)
{
    const TDataPacket linhas = geral().Pegar(
        u"SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = :pEndereco"_s, {TextoSql(pEndereco)});
    // 0 stands for "no such address", so a caller must test for it before using the result as a
    // key.
    return linhas.IsEmpty() ? 0 : linhas.AsInteger(0, u"CdEndereco"_s);
}

int TdmEndereco::AlterarEndereco(int pCodigo, int pRua, int pSetor, int pVolume, bool pBloqueado)
{
    // The code text and the type are not written. The status is set on each call: false puts 0 and
    // so frees an address that was blocked before.
    return geral().Salvar(u"UPDATE TbEndereco SET CdEnderecoRua = :pRua, CdEnderecoSetor = :pSetor, "
                          u"Volume = :pVolume, Status = :pStatus WHERE CdEndereco = :pCodigo"_s,
                          {pRua, pSetor, pVolume, pBloqueado ? 1 : 0, pCodigo});
}

int TdmEndereco::ProdutosNoEndereco(int pCodigo)
{
    return geral()
        .Vinculos(u"SELECT COUNT(*) AS TotReg FROM tbProduto WHERE cdEndereco = :pCodigo"_s, {pCodigo})
        .toInt();
}

int TdmEndereco::EstoqueAntigoNoEndereco(int pCodigo)
{
    // The older stock table knows the address by its text, so the key is first turned into
    // NmEndereco through the join.
    return geral()
        .Vinculos(
            u"SELECT COUNT(*) AS TotReg FROM Estoque es JOIN TbEndereco e ON e.NmEndereco = es.LOCALIZACAO "
            u"WHERE e.CdEndereco = :pCodigo"_s,
            {pCodigo})
        .toInt();
}

int TdmEndereco::Bloquear(int pCodigo)
{
    // The row stays, and only its status changes. From then on MapeamentoCd no longer counts it
    // among the free addresses, though its stock still adds to the type's Estoque.
    return geral().Excluir(u"UPDATE TbEndereco SET Status = 1 WHERE CdEndereco = :pCodigo"_s, {pCodigo});
}

int TdmEndereco::ExcluirEndereco(int pCodigo)
{
    // The key is turned into the code text inside the statement. The stock guard is part of the
    // same DELETE, so no separate check has to run first. A result of 0 can mean an unknown key,
    // no older row, or stock still recorded there. With an unknown key the subquery is null, the
    // comparison is never true and nothing is deleted.
    return geral().Excluir(
        u"DELETE FROM Endereco WHERE localizacao = "
        u"(SELECT NmEndereco FROM TbEndereco WHERE CdEndereco = :pCodigo) "
        u"AND NOT EXISTS (SELECT 1 FROM Estoque es WHERE es.LOCALIZACAO = Endereco.localizacao)"_s,
        {pCodigo});
}
