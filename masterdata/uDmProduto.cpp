/*
 * Finds products by code or bar code, adds up their stock, lists their lots and writes the
 * editable part of their registration. The lookups join a search by code and one by bar code with
 * UNION ALL and let an Ordem column decide which match wins. The free search builds its text per
 * call, while the other statements get theirs once in the constructor. Writes open no transaction
 * here; the caller reserves the products first and then saves. Values are bound by position, so a
 * placeholder that appears several times needs its value several times.
 */
#include "masterdata/uDmProduto.h"

#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmProduto* dmProduto = nullptr;

namespace {
// The columns of vwProduto a product object is read from.
const QString& colunasDaVisao()
{
    // The columns carry the prefix v, so a statement using them must give vwProduto that alias.
    // Both halves of the lookup's UNION use this list, which keeps their columns lined up.
    static const QString sql =
        u"v.cdProduto, v.nmProduto, v.Embalagem, v.Altura, v.Largura, v.Comprimento, v.Volume, v.Peso, "
        u"v.Liquido, v.EstoqueMinimo, v.EstoqueMaximo, v.ValidadeMinimaEntrada, v.dtValidadeMinimaEntrada, "
        u"v.ValidadeMinimaSaida, v.dtValidadeMinimaSaida, v.cdFabricante, v.nmFabricante, "
        u"v.cdProdutoControle, v.nmProdutoControle, v.cdEndereco, v.nmEndereco, v.cdEnderecoSetor, "
        u"v.nmEnderecoSetor, v.ControlSNGPC, v.nmEAN"_s;
    return sql;
}

// The bar codes whose text without leading zeros is the parameter's (the expression of the
// schema's index).
QString semZeros(const QString& coluna)
{
    // Only the stored side is stripped here, so the caller must pass the text already without
    // leading zeros: a stored 00456 matches 456 but not 00456. A null parameter matches nothing,
    // which turns the bar code half off.
    return u"ltrim("_s + coluna + u", '0') = :pEAN"_s;
}

// Runs pQuery with that text, prepared again only when the text changes.
TDataPacket listarCom(TQuery& pQuery, const QString& pSql, const QVariantList& pValores)
{
    // Setting the text only on a change lets searches of the same shape reuse the statement with
    // new values.
    if (pQuery.SQL() != pSql)
        pQuery.setSQL(pSql);
    return pQuery.Listar(pValores);
}

// A product's stock per lot in one area (0 when none).
QString somaDoLote(const QString& tabela)
{
    // The outer query must name tbLote as l. A subquery per area keeps rows of one area from
    // multiplying those of another, and COALESCE is needed because SUM over no rows is NULL.
    return u"COALESCE((SELECT SUM(x.qtLote) FROM "_s + tabela + u" x WHERE x.cdLote = l.CdLote), 0)"_s;
}
} // namespace

// The queries start without text; the body fills all but qryPesquisar, which gets its text on the
// first call of Pesquisar.
TdmProduto::TdmProduto()
    : qryPegarProduto(TdmPrincipal::Principal()), qryPegarCadastro(TdmPrincipal::Principal()),
      QryEstProd(TdmPrincipal::Principal()), qryEstoqueNoEndereco(TdmPrincipal::Principal()),
      qryPegarProdutoConferencia(TdmPrincipal::Principal()), qryPesquisar(TdmPrincipal::Principal()),
      qryListarLotes(TdmPrincipal::Principal()), qrySalvar(TdmPrincipal::Principal()),
      qryDesvincularPicking(TdmPrincipal::Principal())
{
    // By code, with every bar code of the product; by bar code, with the matched one. The
    // first row: a match by code first, then the main bar code, then the oldest.
    qryPegarProduto.setSQL(
        u"SELECT x.* FROM (SELECT "_s + colunasDaVisao() +
        u", COALESCE(e.qtEAN, 1) AS qtEAN, 0 AS Ordem, COALESCE(e.Principal, 0) AS PrincipalEAN, "
        u"COALESCE(e.cdEAN, 0) AS cdEAN FROM vwProduto v "
        u"LEFT JOIN tbProdutoEAN e ON e.cdProduto = v.cdProduto WHERE v.cdProduto = :pCodigo "
        u"UNION ALL SELECT "_s +
        colunasDaVisao() +
        u", COALESCE(e.qtEAN, 1), 1, e.Principal, e.cdEAN FROM tbProdutoEAN e "
        u"JOIN vwProduto v ON v.cdProduto = e.cdProduto WHERE "_s +
        semZeros(u"e.nmEAN"_s) + u") x ORDER BY x.Ordem, x.PrincipalEAN DESC, x.cdEAN LIMIT 1"_s);

    // Inner joins: a product without its manufacturer or control type row is not found.
    const QString cadastro =
        u"SELECT p.cdProduto, p.nmProduto, p.Embalagem, p.Altura, p.Largura, p.Comprimento, p.Volume, "
        u"p.Peso, p.Liquido, p.EstoqueMinimo, p.EstoqueMaximo, p.ValidadeMinimaEntrada, "
        u"p.ValidadeMinimaSaida, p.cdFabricante, f.nmFabricante, p.cdProdutoControle, c.nmProdutoControle, "
        u"COALESCE(e.CdEndereco, 0) AS cdEndereco, COALESCE(e.NmEndereco, '') AS nmEndereco, "
        u"COALESCE(s.ControlSNGPC, 0) AS ControlSNGPC, %1 AS Ordem FROM tbProduto p "
        u"JOIN tbFabricante f ON f.cdFabricante = p.cdFabricante "
        u"JOIN tbProdutoControle c ON c.cdProdutoControle = p.cdProdutoControle "
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "_s;
    // The argument fills the %1 of the shared text: 0 marks the match by code and 1 the match by
    // bar code, so the code wins when both exist. Using IN instead of a join gives a product one
    // row even when several of its bar codes match.
    qryPegarCadastro.setSQL(u"SELECT x.* FROM ("_s + cadastro.arg(0) +
                            u"WHERE p.cdProduto = :pCodigo UNION ALL "_s + cadastro.arg(1) +
                            u"WHERE p.cdProduto IN (SELECT b.cdProduto FROM tbProdutoEAN b WHERE "_s +
                            semZeros(u"b.nmEAN"_s) + u")) x ORDER BY x.Ordem LIMIT 1"_s);

    QryEstProd.setSQL(u"SELECT (SELECT COALESCE(SUM(ep.qtLote), 0) FROM tbEstoqueProducao ep "
                      u"JOIN tbLote l ON l.CdLote = ep.cdLote WHERE l.cdProduto = :pCod_Prod) + "
                      u"(SELECT COALESCE(SUM(es.qtLote), 0) FROM tbEstoqueEspera es "
                      u"JOIN tbLote l ON l.CdLote = es.cdLote WHERE l.cdProduto = :pCod_Prod) AS QtdEstoque, "
                      u"(SELECT COALESCE(SUM(cd.qtLote), 0) FROM tbEstoqueProducao ep "
                      u"JOIN tbLote l ON l.CdLote = ep.cdLote "
                      u"JOIN tbEstoqueCrossDocking cd ON cd.cdLote = ep.cdLote AND cd.qtLote > 0 "
                      u"WHERE l.cdProduto = :pCod_Prod) AS QtdCrosDocking"_s);

    // The aggregate always returns one row, with 0 when the product has nothing at that address.
    qryEstoqueNoEndereco.setSQL(u"SELECT COALESCE(SUM(ep.qtLote), 0) AS qtEstoque FROM tbEstoqueProducao ep "
                                u"JOIN tbLote l ON l.CdLote = ep.cdLote "
                                u"JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
                                u"WHERE l.cdProduto = :pCodigoProduto AND e.NmEndereco = :pEndereco"_s);

    // Here the bar code must equal the stored text exactly, so leading zeros count: 0456 is not
    // found by 456, unlike in the two lookups above. A product without bar codes still comes
    // through the left join, with a quantity of 1.
    qryPegarProdutoConferencia.setSQL(
        u"SELECT x.cdProduto, x.nmProduto, x.qtEAN FROM ("
        u"SELECT p.cdProduto, p.nmProduto, COALESCE(e.qtEAN, 1) AS qtEAN, 0 AS Ordem, "
        u"COALESCE(e.Principal, 0) AS PrincipalEAN, COALESCE(e.cdEAN, 0) AS cdEAN FROM tbProduto p "
        u"LEFT JOIN tbProdutoEAN e ON e.cdProduto = p.cdProduto WHERE p.cdProduto = :pCodigo "
        u"UNION ALL SELECT p.cdProduto, p.nmProduto, COALESCE(e.qtEAN, 1), 1, e.Principal, e.cdEAN "
        u"FROM tbProdutoEAN e JOIN tbProduto p ON p.cdProduto = e.cdProduto WHERE e.nmEAN = :pEAN"
        u") x ORDER BY x.Ordem, x.PrincipalEAN DESC, x.cdEAN LIMIT 1"_s);

    // The sums are named in the inner query so that the outer one can add them: 5 waiting, 20 in
    // stock, 0 segregated and 3 in cross-docking give a total of 28. A lot with no stock stays in
    // the list with zeros.
    qryListarLotes.setSQL(
        u"SELECT y.*, y.qtEspera + y.qtEstoque + y.qtSegregada + y.qtCrossDocking AS qtTotal FROM ("
        u"SELECT l.cdProduto, l.CdLote AS cdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, "_s +
        somaDoLote(u"tbEstoqueEspera"_s) + u" AS qtEspera, "_s + somaDoLote(u"tbEstoqueProducao"_s) +
        u" AS qtEstoque, "_s + somaDoLote(u"tbEstoqueSegregado"_s) + u" AS qtSegregada, "_s +
        somaDoLote(u"tbEstoqueCrossDocking"_s) +
        u" AS qtCrossDocking FROM tbLote l WHERE l.cdProduto = :pCodigo) y ORDER BY y.nmLote, y.cdLote"_s);

    // The product's name and manufacturer are not in the SET list, so a save leaves them as they
    // are.
    qrySalvar.setSQL(u"UPDATE tbProduto SET Embalagem = :pEmbalagem, Altura = :pAltura, Largura = :pLargura, "
                     u"Comprimento = :pComprimento, Volume = :pVolume, Peso = :pPeso, Liquido = :pLiquido, "
                     u"EstoqueMinimo = :pEstoqueMinimo, EstoqueMaximo = :pEstoqueMaximo, "
                     u"ValidadeMinimaEntrada = :pValidadeMinimaEntrada, "
                     u"ValidadeMinimaSaida = :pValidadeMinimaSaida, cdEndereco = :pCdEndereco, "
                     u"cdProdutoControle = :pCdProdutoControle WHERE cdProduto = :pCdProduto"_s);
    qryDesvincularPicking.setSQL(u"UPDATE tbProduto SET cdEndereco = NULL WHERE cdProduto = :pCdProduto"_s);
}

TDataPacket TdmProduto::PegarProduto(qint64 pCodigo, const QVariant& pEANSemZeros)
{
    // If 456 is both the code of one product and a bar code of another, the first has Ordem 0 and
    // is returned. Among the bar codes of a product found by code, the main one comes first, so
    // qtEAN is its quantity. The two parameters are separate because the code is a number and the
    // bar code is text.
    return qryPegarProduto.Listar({pCodigo, pEANSemZeros});
}

TDataPacket TdmProduto::PegarCadastro(qint64 pCodigo, const QVariant& pEANSemZeros)
{
    // Reads the tables directly instead of the view and returns no bar code quantity. A missing
    // address comes back as 0 and an empty name, not as NULL.
    return qryPegarCadastro.Listar({pCodigo, pEANSemZeros});
}

TDataPacket TdmProduto::EstoqueProduto(qint64 pCodigo)
{
    // The product is bound three times, once for each subquery of the statement.
    return QryEstProd.Listar({pCodigo, pCodigo, pCodigo});
}

int TdmProduto::EstoqueNoEndereco(qint64 pCodigo, const QString& pEndereco)
{
    return qryEstoqueNoEndereco.Valor({pCodigo, TextoSql(pEndereco)}).toInt();
}

TDataPacket TdmProduto::PegarProdutoConferencia(qint64 pCodigo, const QString& pEAN)
{
    // The text goes in as typed, without removing zeros, because this statement compares it
    // exactly.
    return qryPegarProdutoConferencia.Listar({pCodigo, TextoSql(pEAN)});
}

TDataPacket TdmProduto::Pesquisar(bool pComCodigo, qint64 pCodigo, const QString& pEAN, const QString& pNome,
                                  const QString& pEndereco)
{
    const TDialetoSql& d = Conexao().Dialeto();
    // Both branches below continue this column list with qtEAN, so the result has the same columns
    // with or without a code.
    QString sql = u"SELECT v.cdProduto, v.nmProduto, v.Embalagem, v.Altura, v.Largura, v.Comprimento, "
                  u"v.Volume, v.Peso, v.Liquido, v.EstoqueMinimo, v.EstoqueMaximo, v.ValidadeMinimaEntrada, "
                  u"v.cdFabricante, v.nmFabricante, v.cdProdutoControle, v.nmProdutoControle, v.cdEndereco, "
                  u"v.nmEndereco, "_s;
    QVariantList valores;
    // The code condition only when a code was typed: a blank one lets every product through,
    // with or without a main bar code.
    if (pComCodigo) {
        // The join brings in only a secondary bar code equal to the typed text. If 456 is a
        // secondary code holding 12 units, searching for it gives qtEAN 12; a match by product
        // code or main bar code finds no joined row and gives 1. The parentheses keep the OR apart
        // from the conditions added later.
        sql += u"COALESCE(e.qtEAN, 1) AS qtEAN FROM vwProduto v LEFT JOIN tbProdutoEAN e "
               u"ON e.cdProduto = v.cdProduto AND e.Principal = 0 AND e.nmEAN = :pEAN "
               u"WHERE (v.cdProduto = :pCodigo OR v.nmEAN = :pEANPrincipal OR e.cdEAN IS NOT NULL) AND "_s;
        // The values are added in the order their placeholders appear in the text: secondary bar
        // code, code, main bar code. Any condition added to the statement needs its value at the
        // same point.
        valores << TextoSql(pEAN) << pCodigo << TextoSql(pEAN);
    } else {
        sql += u"1 AS qtEAN FROM vwProduto v WHERE "_s;
    }
    // One branch ends in AND and the other in WHERE, so the name condition fits after either. It
    // is always present, so the address condition can safely start with AND.
    sql += u"v.nmProduto "_s + d.LikeSemCaixa() + u" :pNome ESCAPE '\\'"_s;
    valores << TextoSql(pNome);
    // An empty address means no filter; a given one must match exactly, not as a pattern.
    if (!pEndereco.isEmpty()) {
        sql += u" AND COALESCE(v.nmEndereco, '') = :pEndereco"_s;
        valores << pEndereco;
    }
    sql += u" ORDER BY v.nmProduto, v.cdProduto"_s;
    // Only the presence of a code and of an address changes the text, so there are four possible
    // statements for a given dialect. Two searches by name alone share one, even with different
    // names.
    return listarCom(qryPesquisar, sql, valores);
}

TDataPacket TdmProduto::ListarLotes(qint64 pCodigo)
{
    return qryListarLotes.Listar({pCodigo});
}

void TdmProduto::ReservarProdutos()
{
    // Meant to come before the writes below, so that what the caller checked about the products
    // still holds when it saves.
    TChave::Travar(Conexao(), u"tbProduto"_s);
}

int TdmProduto::Salvar(const TDados& pDados)
{
    // The order follows the SET list, with the product's code last for the WHERE. A CodigoEndereco
    // of 0 or less is stored as NULL, which PegarCadastro reads back as 0, so a product without an
    // address passes through a read and a save unchanged. The liquid flag is written as 1 or 0. A
    // result of 0 means no product has that code.
    return qrySalvar.Executar({pDados.Embalagem, pDados.Altura, pDados.Largura, pDados.Comprimento,
                               pDados.Volume, pDados.Peso, pDados.Liquido ? 1 : 0, pDados.EstoqueMinimo,
                               pDados.EstoqueMaximo, pDados.ValidadeMinimaEntrada, pDados.ValidadeMinimaSaida,
                               pDados.CodigoEndereco > 0 ? QVariant(pDados.CodigoEndereco) : QVariant(),
                               pDados.CodigoControle, pDados.Codigo});
}

int TdmProduto::DesvincularPicking(qint64 pCodigo)
{
    // Clears just the address and leaves the rest of the registration alone, so no TDados is
    // needed; 0 means the product does not exist.
    return qryDesvincularPicking.Executar({pCodigo});
}
