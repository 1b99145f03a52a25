/*
 * Serves lot lookups, searches and stock reports, and carries the steps of a lot batch that keeps
 * tbLote and the older stock tables in line. The batch steps open no transaction themselves: the
 * caller opens one, reserves the table, reads the old state, then inserts or alters. The older
 * tables find a lot by product and name instead of by CdLote, so their rows must be read and
 * updated under the old name. Values are bound by position, so each list follows the order of the
 * placeholders in its statement.
 */
#include "masterdata/uDmLote.h"

#include "frame/data/uChave.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TdmLote* dmLote = nullptr;

namespace {
const QString& colunasDoLote()
{
    // Built on first use and shared by three statements, so their columns stay the same. The
    // trailing space lets a WHERE clause be appended directly.
    static const QString sql = u"SELECT CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento FROM tbLote "_s;
    return sql;
}

// The sum of one area's rows per lot.
QString somaPorLote(const QString& tabela, const QString& coluna, const QString& nome)
{
    // Summing inside the subquery gives at most one row per lot, so joining several areas does not
    // multiply quantities. A lot with waiting rows of 5 and 3 and two production rows would give
    // four joined rows and a waiting total of 16; grouped first, it stays 8.
    return u"LEFT JOIN (SELECT cdLote, SUM("_s + coluna + u") AS q FROM "_s + tabela +
           u" GROUP BY cdLote) "_s + nome + u" ON "_s + nome + u".cdLote = l.CdLote "_s;
}
} // namespace

TdmLote::TdmLote()
    : qryPegarLote(TdmPrincipal::Principal(), colunasDoLote() + u"WHERE CdLote = :pCdLote"_s),
      qryPegarLoteNome(TdmPrincipal::Principal(),
                       colunasDoLote() + u"WHERE cdProduto = :pCdProduto AND nmLote = :pNmLote"_s),
      qryPesquisar(TdmPrincipal::Principal()), qryRelatorioEstoqueGeral(TdmPrincipal::Principal()),
      qryPegarLoteEspera(
          TdmPrincipal::Principal(),
          u"SELECT l.cdProduto AS CdProduto, l.CdLote, l.nmLote AS NmLote, l.dtFabricacao, "
          u"l.dtVencimento, e.qtLote AS QtLote, e.dtEntrada AS DtEntrada FROM tbEstoqueEspera e "
          u"JOIN tbLote l ON l.CdLote = e.cdLote WHERE l.cdProduto = :pCdProduto "
          u"ORDER BY e.dtEntrada, l.CdLote"_s),
      qryTravarLote(TdmPrincipal::Principal(), u"SELECT CdLote FROM tbLote WHERE CdLote = :pCdLote"_s +
                                                   TdmPrincipal::Principal().Dialeto().ParaAtualizar()),
      qryCodigoDoLote(TdmPrincipal::Principal(),
                      u"SELECT CdLote FROM tbLote WHERE cdProduto = :pCdProduto AND nmLote = :pNmLote"_s),
      qryEstoqueAntigo(TdmPrincipal::Principal(),
                       u"SELECT LOCALIZACAO, DTFAB, DTVENCTO FROM Estoque WHERE COD_PROD = :pCdProduto "
                       u"AND Lote = :pNmLote ORDER BY LOCALIZACAO"_s),
      qryInserirAjuste(TdmPrincipal::Principal()), qryInserirLote(TdmPrincipal::Principal()),
      qryAlterarLote(TdmPrincipal::Principal(),
                     u"UPDATE tbLote SET nmLote = :pNmLote, dtFabricacao = :pDtFabricacao, "
                     u"dtVencimento = :pDtVencimento WHERE CdLote = :pCdLote"_s),
      qryAlterarEstoqueAntigo(
          TdmPrincipal::Principal(),
          u"UPDATE Estoque SET Lote = :pNmLote, DTFAB = :pDtFabricacao, "
          u"DTVENCTO = :pDtVencimento WHERE COD_PROD = :pCdProduto AND Lote = :pNmLoteAntigo"_s),
      qryAlterarSegregadoAntigo(TdmPrincipal::Principal(),
                                u"UPDATE EstoqueSegregado SET Lote = :pNmLote WHERE CodProduto = :pCdProduto "
                                u"AND Lote = :pNmLoteAntigo"_s)
{
    // The four statements below need fragments of the dialect, so they were created empty above
    // and get their text here.
    const TDialetoSql& d = Conexao().Dialeto();
    // When the expiry parameter is '%', the first half of the OR is true for every row, so lots
    // with a NULL expiry are listed too. Otherwise the date is compared as text with the second
    // copy of the same value.
    qryPesquisar.setSQL(colunasDoLote() +
                        u"WHERE cdProduto = :pCdProduto AND nmLote LIKE :pNmLote ESCAPE '\\' "
                        u"AND (:pDtVencimento = '%' OR "_s +
                        d.DataComoTexto(u"dtVencimento"_s) + u" = :pDtVencimento2) ORDER BY nmLote"_s);
    // The left joins keep a lot that is missing from some areas, and COALESCE turns those gaps
    // into 0. The IS NOT NULL tests drop lots with no row in any of the five areas, but a lot
    // whose rows add up to 0 stays. Grouping leaves out CdLote, so lots of one product with the
    // same name and expiry merge into one line with added quantities.
    qryRelatorioEstoqueGeral.setSQL(
        u"SELECT l.cdProduto, p.nmProduto, l.nmLote, l.dtVencimento, SUM(COALESCE(es.q, 0)) AS qtEspera, "
        u"SUM(COALESCE(cd.q, 0)) AS qtCrossDocking, SUM(COALESCE(pr.q, 0)) AS qtProducao, "
        u"SUM(COALESCE(ex.q, 0)) AS qtExpedicao, SUM(COALESCE(rs.q, 0)) AS qtReservada "
        u"FROM tbLote l JOIN tbProduto p ON p.cdProduto = l.cdProduto "_s +
        somaPorLote(u"tbEstoqueEspera"_s, u"qtLote"_s, u"es"_s) +
        somaPorLote(u"tbEstoqueCrossDocking"_s, u"qtLote"_s, u"cd"_s) +
        somaPorLote(u"tbEstoqueProducao"_s, u"qtLote"_s, u"pr"_s) +
        somaPorLote(u"tbEstoqueExpedicao"_s, u"qtLote"_s, u"ex"_s) +
        somaPorLote(u"tbEstoqueReserva"_s, u"qtReservada"_s, u"rs"_s) + u"WHERE "_s +
        d.ComoTexto(u"l.cdProduto"_s) + u" LIKE :pProduto ESCAPE '\\' AND l.nmLote "_s + d.LikeSemCaixa() +
        u" :pLote ESCAPE '\\' "
        u"AND (es.cdLote IS NOT NULL OR cd.cdLote IS NOT NULL OR pr.cdLote IS NOT NULL "
        u"OR ex.cdLote IS NOT NULL OR rs.cdLote IS NOT NULL) "
        u"GROUP BY l.cdProduto, p.nmProduto, l.nmLote, l.dtVencimento ORDER BY l.cdProduto, l.nmLote"_s);
    // By position, as the older table has always been written.
    qryInserirAjuste.setSQL(u"INSERT INTO AjusteLote VALUES ("_s + d.Agora() +
                            u", :pUsuario, :pLocalizacao, :pCdProduto, :pNmLoteAntigo, :pDtFabricacaoAntiga, "
                            u":pDtVencimentoAntigo, :pNmLote, :pDtFabricacao, :pDtVencimento, 0)"_s);
    // The key is computed inside the insert, within the batch's transaction.
    qryInserirLote.setSQL(
        u"INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) VALUES ("
        u"(SELECT COALESCE(MAX(CdLote), 0) + 1 FROM tbLote), :pCdProduto, :pNmLote, "
        u":pDtFabricacao, :pDtVencimento)"_s +
        d.Retornando(u"CdLote"_s));
}

TDataPacket TdmLote::PegarLote(int pCodigo)
{
    return qryPegarLote.Listar({pCodigo});
}

TDataPacket TdmLote::PegarLote(qint64 pCodigoProduto, const QString& pNome)
{
    return qryPegarLoteNome.Listar({pCodigoProduto, TextoSql(pNome)});
}

TDataPacket TdmLote::Pesquisar(qint64 pCodigoProduto, const QString& pNome, const QString& pVencimento)
{
    // The expiry goes in twice because the statement names it in two placeholders.
    return qryPesquisar.Listar(
        {pCodigoProduto, TextoSql(pNome), TextoSql(pVencimento), TextoSql(pVencimento)});
}

TDataPacket TdmLote::RelatorioEstoqueGeral(const QString& pProduto, const QString& pLote)
{
    return qryRelatorioEstoqueGeral.Listar({TextoSql(pProduto), TextoSql(pLote)});
}

TDataPacket TdmLote::PegarLoteEspera(qint64 pCodigoProduto)
{
    return qryPegarLoteEspera.Listar({pCodigoProduto});
}

void TdmLote::TravarLotes(QList<int> pLotes)
{
    // The locks last as long as the transaction, so without one there would be nothing to hold
    // them.
    if (!Conexao().InTransaction())
        throw Exception(u"Os lotes só podem ser travados dentro de uma transação."_s);
    // The sort also serves the next step, since std::unique removes only neighbouring duplicates:
    // 7, 3, 7 becomes 3, 7, 7 and then 3, 7. The list was taken by value, so the caller's order is
    // untouched.
    std::sort(pLotes.begin(), pLotes.end());
    pLotes.erase(std::unique(pLotes.begin(), pLotes.end()), pLotes.end());
    // One statement per lot keeps the order in which the locks are taken; the rows returned are
    // not used.
    for (const int lote : std::as_const(pLotes))
        qryTravarLote.Listar({lote});
}

void TdmLote::ReservarLotes()
{
    // Belongs before the batch's lookups and inserts: the new key is the maximum plus one, and two
    // writers reading the same maximum would both arrive at the same key.
    TChave::Travar(Conexao(), u"tbLote"_s);
}

QVariant TdmLote::CodigoDoLote(qint64 pCodigoProduto, const QString& pNome)
{
    // Lets the batch choose between altering the lot found and inserting a new one when the result
    // is null.
    return qryCodigoDoLote.Valor({pCodigoProduto, TextoSql(pNome)});
}

TDataPacket TdmLote::EstoqueAntigo(qint64 pCodigoProduto, const QString& pNome)
{
    // Must run before AlterarEstoqueAntigo, because after a rename the rows no longer answer to
    // the old name. An adjustment row needs the address and old dates given here.
    return qryEstoqueAntigo.Listar({pCodigoProduto, TextoSql(pNome)});
}

void TdmLote::InserirAjuste(const QString& pUsuario, const QString& pLocalizacao, qint64 pCodigoProduto,
                            const QString& pNomeAntigo, const QVariant& pFabricacaoAntiga,
                            const QVariant& pVencimentoAntigo, const QString& pNome, const QDate& pFabricacao,
                            const QDate& pVencimento)
{
    // The statement has no column list, so the order of these values decides which column receives
    // each one. The old dates are QVariant so that a NULL read from the older stock can be written
    // back as NULL.
    qryInserirAjuste.Executar({TextoSql(pUsuario), TextoSql(pLocalizacao), pCodigoProduto,
                               TextoSql(pNomeAntigo), pFabricacaoAntiga, pVencimentoAntigo, TextoSql(pNome),
                               pFabricacao, pVencimento});
}

int TdmLote::InserirLote(qint64 pCodigoProduto, const QString& pNome, const QDate& pFabricacao,
                         const QDate& pVencimento)
{
    // The insert returns the CdLote it has just stored, so the caller gets the real key without a
    // second query. With a largest code of 41 the new lot gets 42; in an empty table COALESCE
    // makes the first one 1.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbLote"_s, [&] {
        return qryInserirLote.Valor({pCodigoProduto, TextoSql(pNome), pFabricacao, pVencimento}).toLongLong();
    }));
}

int TdmLote::AlterarLote(int pCodigo, const QString& pNome, const QDate& pFabricacao,
                         const QDate& pVencimento)
{
    // The lot's code comes last because it sits in the WHERE clause; a result of 0 means no lot
    // has that code.
    return qryAlterarLote.Executar({TextoSql(pNome), pFabricacao, pVencimento, pCodigo});
}

void TdmLote::AlterarEstoqueAntigo(qint64 pCodigoProduto, const QString& pNomeAntigo, const QString& pNome,
                                   const QDate& pFabricacao, const QDate& pVencimento)
{
    // Rows are found by the old name, bound last, and receive the new one, bound first. When only
    // the dates change, both names are the same.
    qryAlterarEstoqueAntigo.Executar(
        {TextoSql(pNome), pFabricacao, pVencimento, pCodigoProduto, TextoSql(pNomeAntigo)});
}

void TdmLote::AlterarSegregadoAntigo(qint64 pCodigoProduto, const QString& pNomeAntigo, const QString& pNome)
{
    // Only the name is written here, so this statement takes no dates.
    qryAlterarSegregadoAntigo.Executar({TextoSql(pNome), pCodigoProduto, TextoSql(pNomeAntigo)});
}

void TdmLote::Executar(const QStringList& pComandos)
{
    // Unlike the batch steps above, this method opens its own transaction.
    TTransacao transacao(Conexao());
    // The texts run in list order with no parameters bound, so they must arrive complete.
    for (const QString& comando : pComandos)
        TQuery(Conexao(), comando).ExecSQL();
    // Reached only when every statement has run, since an exception from one of them leaves the
    // loop before this point.
    transacao.Commit();
}
