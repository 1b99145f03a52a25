/*
 * Keeps segregated stock as one quantity per lot and reason, and writes the movement and write-off
 * records. Salvar wraps its two statements in a transaction; the other writing methods open none,
 * so a caller that combines them has to. MovimentacaoEstoque and the older segregated tables know
 * a lot by product code and lot name, not by CdLote, and DadosDoLote supplies those values.
 */
#include "stock/uDmEstoqueSegregado.h"

#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmEstoqueSegregado* dmEstoqueSegregado = nullptr;

namespace {
// A null QString can be bound as SQL NULL, and a comparison such as Lote = NULL finds nothing;
// with an empty text, inserts and lookups use the same value.
QString textoSql(const QString& texto)
{
    return texto.isNull() ? u""_s : texto;
}

// Manufacturer and reason are compared as text with LIKE: '1' is reason 1 alone, while '1%' also
// takes 10. The joins are inner, so a row whose reason has no entry in tbSegregadoMotivo is not
// listed.
QString listarEstoque(bool exato)
{
    const TDialetoSql d = TdmPrincipal::Principal().Dialeto();
    return u"SELECT l.cdProduto, p.nmProduto, a.cdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, a.qtLote, "
           u"a.cdSegregadoMotivo, m.nmSegregadoMotivo FROM tbEstoqueSegregado a "
           u"JOIN tbLote l ON l.CdLote = a.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto "
           u"JOIN tbSegregadoMotivo m ON m.cdSegregadoMotivo = a.cdSegregadoMotivo WHERE "_s +
           sqlestoque::CondicaoProduto(d, u"l.cdProduto"_s, exato) + u" AND l.nmLote "_s + d.LikeSemCaixa() +
           u" :pLote AND "_s + d.ComoTexto(u"p.cdFabricante"_s) + u" LIKE :pFabricante AND "_s +
           d.ComoTexto(u"a.cdSegregadoMotivo"_s) +
           u" LIKE :pMotivo ORDER BY p.nmProduto, l.nmLote, a.cdSegregadoMotivo"_s;
}
} // namespace

// The upsert needs a unique key on (cdLote, cdSegregadoMotivo). EstoqueSegregadoBaixa is filled
// without a column list, so the SELECT must follow that table's own column order. In qryGetBaixa a
// reason code above 20000 is lowered by 20000 before its name is looked up: 20003 finds reason 3,
// while 7 stays 7. Its left joins keep write-offs whose reason or product has no row.
TdmEstoqueSegregado::TdmEstoqueSegregado()
    : qrySomar(TdmPrincipal::Principal(),
               u"INSERT INTO tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote) "
               u"VALUES (:pCdSegregadoMotivo, :pCdLote, :pQtLote) ON CONFLICT (cdLote, cdSegregadoMotivo) "
               u"DO UPDATE SET qtLote = tbEstoqueSegregado.qtLote + excluded.qtLote"_s),
      qryExcluirZerados(TdmPrincipal::Principal(),
                        u"DELETE FROM tbEstoqueSegregado WHERE cdLote = :pCdLote AND qtLote = 0"_s),
      qryQuantidade(TdmPrincipal::Principal(),
                    u"SELECT qtLote FROM tbEstoqueSegregado WHERE cdLote = :pCdLote "
                    u"AND cdSegregadoMotivo = :pCdSegregadoMotivo"_s),
      qryListarEstoque(TdmPrincipal::Principal(), listarEstoque),
      qryGetEstoqueByProdEnd(TdmPrincipal::Principal(),
                             u"SELECT l.nmLote AS NmLote, l.CdLote AS Cdlote, l.dtFabricacao, "
                             u"l.dtVencimento AS DtVencimento, a.qtLote AS QtLote, a.cdSegregadoMotivo "
                             u"FROM tbEstoqueSegregado a JOIN tbLote l ON l.CdLote = a.cdLote "
                             u"WHERE l.cdProduto = :pCdProduto ORDER BY l.dtVencimento, l.nmLote, "
                             u"a.cdSegregadoMotivo"_s),
      qryDadosDoLote(TdmPrincipal::Principal(), u"SELECT cdProduto, nmLote, dtFabricacao, dtVencimento "
                                                u"FROM tbLote WHERE CdLote = :pCdLote"_s),
      qryNomeDoEndereco(TdmPrincipal::Principal(),
                        u"SELECT NmEndereco FROM TbEndereco WHERE CdEndereco = :pCdEndereco"_s),
      qryQuantidadeNoEndereco(TdmPrincipal::Principal(),
                              u"SELECT qtLote FROM tbEstoqueProducao "
                              u"WHERE cdEndereco = :pCdEndereco AND cdLote = :pCdLote"_s),
      qryQuantidadeNaEspera(TdmPrincipal::Principal(),
                            u"SELECT qtLote FROM tbEstoqueEspera WHERE cdLote = :pCdLote"_s),
      qryInserirMovimentacao(
          TdmPrincipal::Principal(),
          u"INSERT INTO MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento, "
          u"QtdMovimentacao, EnderecoOrigem, EnderecoDestino, DataHora, Usuario) VALUES ("
          u":pCodProduto, :pLote, :pDtFabricacao, :pDtVencimento, :pQtd, :pOrigem, :pDestino, "_s +
              TdmPrincipal::Principal().Dialeto().Agora() + u", :pUsuario)"_s),
      // By position, as the older table has always been written.
      qryInserirBaixa(
          TdmPrincipal::Principal(),
          u"INSERT INTO EstoqueSegregadoBaixa SELECT "_s + TdmPrincipal::Principal().Dialeto().Agora() +
              u", CAST(:pCodMotivo AS INTEGER), l.cdProduto, l.nmLote, l.dtFabricacao, l.dtVencimento, "
              u"CAST(:pQuantidade AS INTEGER), CAST(:pDocumento AS VARCHAR(20)), "
              u"CAST(:pUsuario AS VARCHAR(50)) FROM tbLote l WHERE l.cdProduto = :pCodProduto "
              u"AND l.nmLote = :pLote"_s),
      qryBaixarAntigo(TdmPrincipal::Principal(),
                      u"UPDATE EstoqueSegregado SET Quantidade = Quantidade - :pQuantidade "
                      u"WHERE CodProduto = :pCodProduto AND Lote = :pLote AND CodMotivo = :pCodMotivo"_s),
      qryExcluirAntigoZerado(
          TdmPrincipal::Principal(),
          u"DELETE FROM EstoqueSegregado WHERE CodProduto = :pCodProduto AND Lote = :pLote "
          u"AND CodMotivo = :pCodMotivo AND Quantidade = 0"_s),
      qryGetBaixa(
          TdmPrincipal::Principal(),
          u"SELECT b.*, m.nmSegregadoMotivo, p.nmProduto FROM EstoqueSegregadoBaixa b "
          u"LEFT JOIN tbSegregadoMotivo m ON m.cdSegregadoMotivo = CASE WHEN b.CodMotivo > 20000 "
          u"THEN b.CodMotivo - 20000 ELSE b.CodMotivo END "
          u"LEFT JOIN tbProduto p ON p.cdProduto = b.CodProduto WHERE b.NumeroNotaFiscal = :pDocumento "
          u"ORDER BY b.DataHora, b.CodProduto, b.Lote"_s)
{
}

// pQuantidade is a signed change: 5 in the row and -5 leave 0, and the row is deleted. The upsert
// binds the reason before the lot, the reverse of the signature.
void TdmEstoqueSegregado::Salvar(int pCodigoLote, int pCodigoMotivo, int pQuantidade)
{
    TTransacao transacao(Conexao());
    // One statement adds to the row or creates it: two workstations that both find the row
    // missing cannot both insert it.
    if (pQuantidade != 0)
        qrySomar.Executar({pCodigoMotivo, pCodigoLote, pQuantidade});
    // Keyed by lot alone, so it clears rows at 0 under any reason of the lot, and it runs for a
    // change of 0 too.
    qryExcluirZerados.Executar({pCodigoLote});
    transacao.Commit();
}

QVariant TdmEstoqueSegregado::Quantidade(int pCodigoLote, int pCodigoMotivo)
{
    return qryQuantidade.Valor({pCodigoLote, pCodigoMotivo});
}

TDataPacket TdmEstoqueSegregado::ListarEstoque(const QString& pProduto, const QString& pLote,
                                               const QString& pFabricante, const QString& pMotivo)
{
    return qryListarEstoque.Listar(pProduto, {sqlestoque::PadraoLote(pLote), pFabricante, pMotivo});
}

// One line per lot and reason, so a lot can repeat. Reservations are not taken off, unlike in the
// address-stock method of the same name.
TDataPacket TdmEstoqueSegregado::GetEstoqueByProdEnd(qint64 pCdProduto)
{
    return qryGetEstoqueByProdEnd.Listar({pCdProduto});
}

TDataPacket TdmEstoqueSegregado::DadosDoLote(int pCodigoLote)
{
    return qryDadosDoLote.Listar({pCodigoLote});
}

QVariant TdmEstoqueSegregado::NomeDoEndereco(int pCodigoEndereco)
{
    return qryNomeDoEndereco.Valor({pCodigoEndereco});
}

QVariant TdmEstoqueSegregado::QuantidadeNoEndereco(int pCodigoEndereco, int pCodigoLote)
{
    return qryQuantidadeNoEndereco.Valor({pCodigoEndereco, pCodigoLote});
}

QVariant TdmEstoqueSegregado::QuantidadeNaEspera(int pCodigoLote)
{
    return qryQuantidadeNaEspera.Valor({pCodigoLote});
}

// The dates are variants, so a NULL date read by DadosDoLote can be passed on as it is. Origin and
// destination are texts; NomeDoEndereco gives the name for an address code.
void TdmEstoqueSegregado::InserirMovimentacao(qint64 pCodigoProduto, const QString& pLote,
                                              const QVariant& pFabricacao, const QVariant& pVencimento,
                                              int pQuantidade, const QString& pOrigem,
                                              const QString& pDestino, const QString& pUsuario)
{
    qryInserirMovimentacao.Executar({pCodigoProduto, textoSql(pLote), pFabricacao, pVencimento, pQuantidade,
                                     textoSql(pOrigem), textoSql(pDestino), textoSql(pUsuario)});
}

void TdmEstoqueSegregado::InserirBaixa(int pMotivoAntigo, qint64 pCodigoProduto, const QString& pLote,
                                       int pQuantidade, const QString& pDocumento, const QString& pUsuario)
{
    // The first four values fill the SELECT list and the last two its WHERE. The row is built from
    // tbLote, so when product and lot name match nothing there, nothing is inserted.
    qryInserirBaixa.Executar({pMotivoAntigo, pQuantidade, textoSql(pDocumento), textoSql(pUsuario),
                              pCodigoProduto, textoSql(pLote)});
}

void TdmEstoqueSegregado::BaixarAntigo(int pMotivoAntigo, qint64 pCodigoProduto, const QString& pLote,
                                       int pQuantidade)
{
    // The subtraction must come first, since the delete only takes a row already at 0: 8 less 8 is
    // removed, 8 less 3 stays at 5.
    qryBaixarAntigo.Executar({pQuantidade, pCodigoProduto, textoSql(pLote), pMotivoAntigo});
    qryExcluirAntigoZerado.Executar({pCodigoProduto, textoSql(pLote), pMotivoAntigo});
}

// A null document is looked up as an empty text, the same value InserirBaixa stores for it.
TDataPacket TdmEstoqueSegregado::GetBaixa(const QString& pDocumento)
{
    return qryGetBaixa.Listar({textoSql(pDocumento)});
}
