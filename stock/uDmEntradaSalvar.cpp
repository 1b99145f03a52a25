/*
 * Reads and writes what is needed to finish or delete a receipt: its status, the picking addresses
 * of its products, the counted units per lot, and the move of working counts into the stored
 * tables. The SQL is fixed at construction and the methods only supply values, in the order of the
 * placeholders. Nothing here opens a transaction; TravarStatus insists on one already running, and
 * the writes rely on the caller's to take effect together. Totals are meant to be read before the
 * Armazenar methods run, and ExcluirValidadeMinimaSemAceite after ArmazenarLotes.
 */
#include "stock/uDmEntradaSalvar.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmEntradaSalvar* dmEntradaSalvar = nullptr;

namespace {
// Used while the constructor builds its texts, so dmPrincipal must exist by then.
const TDialetoSql& dialetoSalvar()
{
    return TdmPrincipal::Principal().Dialeto();
}

// The lots of one product, for the statements that keep to a product's rows.
const QString lotesDoProduto = u" AND cdLote IN (SELECT CdLote FROM tbLote WHERE cdProduto = :pCdProduto)"_s;

// The units of one kind per lot (and reason) of the receipt, stored and working rows of every
// user together, with the lot's product.
QString porLote(const QString& pArmazenada, const QString& pTrabalho, const QString& pMotivo,
                const QString& pQuantidade)
{
    // One select list for both halves of the union, so the stored and the working table must share
    // the names of the reason and quantity columns.
    const QString colunas =
        u"SELECT cdLote, "_s + pMotivo + u" AS cdMotivo, "_s + pQuantidade + u" AS qt FROM "_s;
    // Three stored units and two working units of the same lot and reason give one row of 5;
    // another reason gives its own row, and sums of zero are dropped. Copying leaves the working
    // rows in place, so a read after the copy would count the same units twice. The receipt
    // placeholder occurs twice and needs two values.
    return u"SELECT l.cdProduto, c.cdLote, c.cdMotivo, SUM(c.qt) AS qtMotivo FROM ("_s + colunas +
           pArmazenada + u" WHERE cdEntrada = :pCdEntrada UNION ALL "_s + colunas + pTrabalho +
           u" WHERE cdEntrada = :pCdEntrada) c JOIN tbLote l ON l.CdLote = c.cdLote "
           u"GROUP BY l.cdProduto, l.nmLote, c.cdLote, c.cdMotivo HAVING SUM(c.qt) > 0 "
           u"ORDER BY l.cdProduto, l.nmLote, c.cdLote, c.cdMotivo"_s;
}

// Copies the product's working rows of a kind into its stored table.
QString copiar(const QString& pArmazenada, const QString& pTrabalho, const QString& pColunas)
{
    // The same column list names the target and the source, so the values cannot land in the wrong
    // column. The appended lot condition brings a second placeholder, which makes the order of
    // values receipt, then product.
    return u"INSERT INTO "_s + pArmazenada + u" ("_s + pColunas + u") SELECT "_s + pColunas + u" FROM "_s +
           pTrabalho + u" WHERE cdEntrada = :pCdEntrada"_s + lotesDoProduto;
}
} // namespace

// The dialect supplies the locking suffix and the current time, so the other texts stay the same
// across databases. In qryMarcarConferida NULLIF stores null for reason 0, as 0 stands for no
// reason. qryTotaisPorLote adds up six tables, accepted, segregated and returned, each stored and
// working, without regard to reason. qryExcluirValidadeMinima keeps a minimum-shelf-life row only
// while its lot has a stored row of the receipt with accepted units above 0.
TdmEntradaSalvar::TdmEntradaSalvar()
    : qryTravarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdEntradaStatus FROM tbEntrada WHERE cdEntrada = :pCdEntrada"_s +
                          dialetoSalvar().ParaAtualizar()),
      qryNomeStatus(
          TdmPrincipal::Principal(),
          u"SELECT nmEntradaStatus FROM tbEntradaStatus WHERE cdEntradaStatus = :pCdEntradaStatus"_s),
      qryLinhasSemPicking(
          TdmPrincipal::Principal(),
          u"SELECT COUNT(*) FROM tbEntradaProduto ep JOIN tbProduto p ON p.cdProduto = "
          u"ep.cdProduto WHERE ep.cdEntrada = :pCdEntrada AND COALESCE(p.cdEndereco, 0) = 0"_s),
      qryEnderecosPicking(
          TdmPrincipal::Principal(),
          u"SELECT ep.cdProduto, COALESCE(p.cdEndereco, 0) AS cdEndereco, "
          u"COALESCE(p.nmEndereco, '') AS nmEndereco FROM tbEntradaProduto ep "
          u"JOIN vwProduto p ON p.cdProduto = ep.cdProduto WHERE ep.cdEntrada = :pCdEntrada"_s),
      qryTotaisPorLote(
          TdmPrincipal::Principal(),
          u"SELECT l.cdProduto, c.cdLote, SUM(c.qt) AS qtTotal FROM ("
          u"SELECT cdLote, qtEntrada AS qt FROM tbEntradaLote WHERE cdEntrada = :pCdEntrada UNION ALL "
          u"SELECT cdLote, qtEntrada FROM tbEntradaConferenciaLote WHERE cdEntrada = :pCdEntrada UNION ALL "
          u"SELECT cdLote, qtSegregada FROM tbEntradaSegregado WHERE cdEntrada = :pCdEntrada UNION ALL "
          u"SELECT cdLote, qtSegregada FROM tbEntradaConferenciaSegregado WHERE cdEntrada = :pCdEntrada "
          u"UNION ALL "
          u"SELECT cdLote, qtDevolvida FROM tbEntradaDevolucao WHERE cdEntrada = :pCdEntrada UNION ALL "
          u"SELECT cdLote, qtDevolvida FROM tbEntradaConferenciaDevolucao WHERE cdEntrada = :pCdEntrada"
          u") c JOIN tbLote l ON l.CdLote = c.cdLote GROUP BY l.cdProduto, l.nmLote, c.cdLote "
          u"ORDER BY l.cdProduto, l.nmLote, c.cdLote"_s),
      qrySegregadosPorLote(TdmPrincipal::Principal(),
                           porLote(u"tbEntradaSegregado"_s, u"tbEntradaConferenciaSegregado"_s,
                                   u"cdSegregadoMotivo"_s, u"qtSegregada"_s)),
      qryDevolvidosPorLote(TdmPrincipal::Principal(),
                           porLote(u"tbEntradaDevolucao"_s, u"tbEntradaConferenciaDevolucao"_s,
                                   u"cdDevolucaoMotivo"_s, u"qtDevolvida"_s)),
      qryExcluirLotesArmazenados(TdmPrincipal::Principal(),
                                 u"DELETE FROM tbEntradaLote WHERE cdEntrada = :pCdEntrada"_s +
                                     lotesDoProduto),
      qryExcluirLotesZerados(TdmPrincipal::Principal(),
                             u"DELETE FROM tbEntradaConferenciaLote WHERE cdEntrada = :pCdEntrada AND "
                             u"qtEntrada = 0"_s),
      qryCopiarLotes(
          TdmPrincipal::Principal(),
          copiar(u"tbEntradaLote"_s, u"tbEntradaConferenciaLote"_s,
                 u"cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, HrFinal, "
                 u"CdUsuarioAuth, PrintEan"_s)),
      qryExcluirSegregadosArmazenados(TdmPrincipal::Principal(),
                                      u"DELETE FROM tbEntradaSegregado WHERE cdEntrada = :pCdEntrada"_s +
                                          lotesDoProduto),
      qryExcluirSegregadosZerados(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEntradaConferenciaSegregado WHERE cdEntrada = :pCdEntrada AND "
          u"qtSegregada = 0"_s),
      qryCopiarSegregados(TdmPrincipal::Principal(),
                          copiar(u"tbEntradaSegregado"_s, u"tbEntradaConferenciaSegregado"_s,
                                 u"cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo, qtSegregada"_s)),
      qryExcluirDevolvidosArmazenados(TdmPrincipal::Principal(),
                                      u"DELETE FROM tbEntradaDevolucao WHERE cdEntrada = :pCdEntrada"_s +
                                          lotesDoProduto),
      qryExcluirDevolvidosZerados(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEntradaConferenciaDevolucao WHERE cdEntrada = :pCdEntrada AND "
          u"qtDevolvida = 0"_s),
      qryCopiarDevolvidos(TdmPrincipal::Principal(),
                          copiar(u"tbEntradaDevolucao"_s, u"tbEntradaConferenciaDevolucao"_s,
                                 u"cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, qtDevolvida"_s)),
      qryMarcarConferida(
          TdmPrincipal::Principal(),
          u"UPDATE tbEntrada SET cdEntradaTipo = :pCdEntradaTipo, cdEntradaStatus = "
          u":pCdEntradaStatus, cdSegregadoMotivo = NULLIF(CAST(:pCdSegregadoMotivo AS INTEGER), 0), "
          u"dtConferencia = "_s +
              dialetoSalvar().Agora() +
              u", cdImpressaoStatus = :pCdImpressaoStatus WHERE cdEntrada = :pCdEntrada"_s),
      qryInserirRetorno(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbIntegracaoEntradaRetorno (cdEntrada, dtCadastro) VALUES (:pCdEntrada, "_s +
              dialetoSalvar().Agora() + u')'),
      qryExcluirValidadeMinima(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEntradaLoteValidadeMinima WHERE cdEntrada = :pCdEntrada AND NOT "
          u"EXISTS (SELECT 1 FROM tbEntradaLote a WHERE a.cdEntrada = "
          u"tbEntradaLoteValidadeMinima.cdEntrada AND a.cdLote = "
          u"tbEntradaLoteValidadeMinima.cdLote AND a.qtEntrada > 0)"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbEntrada WHERE cdEntrada = :pCdEntrada"_s)
{
}

QVariant TdmEntradaSalvar::TravarStatus(int pCdEntrada)
{
    // A row lock lasts only until its transaction ends. Outside one the status could change
    // between this read and the caller's next write, so the call is refused before the query runs.
    if (!Conexao().InTransaction())
        throw Exception(u"A Entrada só pode ser travada dentro de uma transação."_s);
    return qryTravarStatus.Valor({pCdEntrada});
}

QString TdmEntradaSalvar::NomeStatus(int pCdStatus)
{
    // A null value becomes an empty text.
    return qryNomeStatus.Valor({pCdStatus}).toString();
}

// Counts receipt lines, not units, and treats a null address and address 0 alike as no picking
// address.
int TdmEntradaSalvar::LinhasSemPicking(int pCdEntrada)
{
    return qryLinhasSemPicking.Valor({pCdEntrada}).toInt();
}

// A product without a picking address still has its row, with cdEndereco 0 and an empty
// nmEndereco, so the caller need not test for null.
TDataPacket TdmEntradaSalvar::EnderecosPicking(int pCdEntrada)
{
    return qryEnderecosPicking.Listar({pCdEntrada});
}

TDataPacket TdmEntradaSalvar::TotaisPorLote(int pCdEntrada)
{
    // The statement names the receipt once in each of its six table reads, and the values go by
    // position, hence the repetition.
    return qryTotaisPorLote.Listar({pCdEntrada, pCdEntrada, pCdEntrada, pCdEntrada, pCdEntrada, pCdEntrada});
}

TDataPacket TdmEntradaSalvar::SegregadosPorLote(int pCdEntrada)
{
    // Once for the stored half and once for the working half of porLote.
    return qrySegregadosPorLote.Listar({pCdEntrada, pCdEntrada});
}

TDataPacket TdmEntradaSalvar::DevolvidosPorLote(int pCdEntrada)
{
    return qryDevolvidosPorLote.Listar({pCdEntrada, pCdEntrada});
}

// Replaces the stored rows of one product by its working rows. If lot A is stored with 4 and the
// working rows hold A with 10 and B with 0, the stored table ends with A at 10 alone. A failure
// after the first delete leaves the product without stored rows unless the caller's transaction is
// rolled back.
void TdmEntradaSalvar::ArmazenarLotes(int pCdEntrada, qint64 pCdProduto)
{
    // Has to come before the copy: afterwards it would remove the rows just copied.
    qryExcluirLotesArmazenados.Executar({pCdEntrada, pCdProduto});
    // Clears the zero rows of the whole receipt, not just of this product, and before the copy so
    // that none of them is stored.
    qryExcluirLotesZerados.Executar({pCdEntrada});
    qryCopiarLotes.Executar({pCdEntrada, pCdProduto});
}

// Works as ArmazenarLotes does, but the reason is copied too, so one lot may keep several rows.
void TdmEntradaSalvar::ArmazenarSegregados(int pCdEntrada, qint64 pCdProduto)
{
    qryExcluirSegregadosArmazenados.Executar({pCdEntrada, pCdProduto});
    qryExcluirSegregadosZerados.Executar({pCdEntrada});
    qryCopiarSegregados.Executar({pCdEntrada, pCdProduto});
}

// The same three steps in the same order for the returned units, with their own reason column.
void TdmEntradaSalvar::ArmazenarDevolvidos(int pCdEntrada, qint64 pCdProduto)
{
    qryExcluirDevolvidosArmazenados.Executar({pCdEntrada, pCdProduto});
    qryExcluirDevolvidosZerados.Executar({pCdEntrada});
    qryCopiarDevolvidos.Executar({pCdEntrada, pCdProduto});
}

void TdmEntradaSalvar::MarcarConferida(int pCdEntrada, int pCdTipo, int pCdStatus, int pCdMotivo,
                                       int pCdImpressao)
{
    // The receipt goes last because its placeholder stands in the WHERE, after the assigned
    // columns. The check time is not passed in: the statement takes it from the database.
    qryMarcarConferida.Executar({pCdTipo, pCdStatus, pCdMotivo, pCdImpressao, pCdEntrada});
}

void TdmEntradaSalvar::InserirRetorno(int pCdEntrada)
{
    // The statement does not look for an earlier row of the receipt, so a second call tries to
    // insert a second one.
    qryInserirRetorno.Executar({pCdEntrada});
}

// Looks at the stored lots, so it belongs after ArmazenarLotes: run earlier, it would also delete
// the rows of accepted lots that are still only in the working table.
void TdmEntradaSalvar::ExcluirValidadeMinimaSemAceite(int pCdEntrada)
{
    qryExcluirValidadeMinima.Executar({pCdEntrada});
}

void TdmEntradaSalvar::Excluir(int pCdEntrada)
{
    // The statement names tbEntrada alone; what becomes of the receipt's lines and counts is left
    // to the constraints of the database.
    qryExcluir.Executar({pCdEntrada});
}
