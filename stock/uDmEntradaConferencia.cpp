/*
 * Keeps the working count of a receipt in three tables, for accepted, segregated and returned
 * units, with rows per lot and user, and carries their sums to the product's line in
 * tbEntradaProduto. A count runs inside the caller's transaction: the lock methods read the
 * receipt's status and the line's remaining quantity, the count or delete methods change the
 * working rows, and AtualizarQuantidades then rewrites the line from them. Until that last call
 * the line still shows the old sums. Values are bound by position, so each list must follow the
 * order of the parameters in its SQL text, and a value used twice is passed twice.
 */
#include "stock/uDmEntradaConferencia.h"

#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmEntradaConferencia* dmEntradaConferencia = nullptr;

namespace {
// Goes through dmPrincipal at each call, so that module must exist before this one is built: the
// constructor puts dialect fragments into its SQL texts, which then stay fixed.
const TDialetoSql& dialeto()
{
    return TdmPrincipal::Principal().Dialeto();
}

// The server's current time of day, for the TIME columns of the count moments.
QString horaAtual()
{
    // SQLite's time() answers in UTC unless 'localtime' is given. Both forms yield whole seconds.
    return dialeto().Backend() == TBackend::SQLite ? u"time('now','localtime')"_s : u"LOCALTIME(0)"_s;
}

// Shared by the locking and the plain read, so that both return the same columns whichever one
// TravarLinha uses.
QString linha()
{
    // What the invoice still has uncounted: 100 invoiced, 60 accepted, 5 segregated and NULL
    // returned give 35, and counting more than the invoice gives a negative number. The COALESCE
    // calls matter because soma() leaves NULL in a column without working rows, and one NULL would
    // make the whole difference NULL.
    return u"SELECT cdProduto, qtNotaFiscal - (COALESCE(qtEntrada, 0) + COALESCE(qtSegregada, 0) + "
           u"COALESCE(qtDevolvida, 0)) AS qtDivergente FROM tbEntradaProduto "
           u"WHERE cdEntrada = :pCdEntrada AND cdProduto = :pCdProduto"_s;
}

// The sum of one working table over the product's lots in the receipt (NULL without rows).
QString soma(const QString& pTabela, const QString& pQuantidade)
{
    // The working rows hold a lot but no product, hence the join to tbLote. The column name is
    // appended to the parameter names (pCdEntradaqtEntrada, for example) because the text is used
    // three times in one UPDATE, and each copy needs names of its own.
    return u"(SELECT SUM(c."_s + pQuantidade + u") FROM "_s + pTabela +
           u" c JOIN tbLote l ON l.CdLote = c.cdLote WHERE c.cdEntrada = :pCdEntrada"_s + pQuantidade +
           u" AND l.cdProduto = :pCdProduto"_s + pQuantidade + u')';
}

// The rows of one user, or of every user when the code is 0.
const QString doUsuario = u" AND (CAST(:pTodos AS INTEGER) = 0 OR cdUsuario = :pCdUsuario)"_s;
} // namespace

// Each query gets its SQL text once, here. Where an approver is written to an existing row, the
// code is bound twice: as the test and as the new value. With 0 the stored CdUsuarioAuth stays, so
// a later count without approval does not erase an earlier one. The CASTs give a type to
// parameters that stand beside a literal and have no column to take one from.
TdmEntradaConferencia::TdmEntradaConferencia()
    : qryTravarLinha(TdmPrincipal::Principal(), linha() + dialeto().ParaAtualizar()),
      qryTravarEntrada(TdmPrincipal::Principal(),
                       u"SELECT cdEntradaStatus FROM tbEntrada WHERE cdEntrada = :pCdEntrada"_s +
                           dialeto().ParaCompartilhar()),
      qryLerLinha(TdmPrincipal::Principal(), linha()),
      qryLoteDoProduto(TdmPrincipal::Principal(),
                       u"SELECT COUNT(*) FROM tbLote WHERE CdLote = :pCdLote AND cdProduto = :pCdProduto"_s),
      qryLoteExiste(TdmPrincipal::Principal(), u"SELECT COUNT(*) FROM tbLote WHERE CdLote = :pCdLote"_s),
      qryUsuarioExiste(TdmPrincipal::Principal(),
                       u"SELECT COUNT(*) FROM tbUsuario WHERE cdUsuario = :pCdUsuario"_s),
      qrySegregadoMotivoExiste(
          TdmPrincipal::Principal(),
          u"SELECT COUNT(*) FROM tbSegregadoMotivo WHERE cdSegregadoMotivo = :pCdSegregadoMotivo"_s),
      qryDevolucaoMotivoExiste(
          TdmPrincipal::Principal(),
          u"SELECT COUNT(*) FROM tbDevolucaoMotivo WHERE cdDevolucaoMotivo = :pCdDevolucaoMotivo"_s),
      qryExcluirLoteTodos(TdmPrincipal::Principal(),
                          u"DELETE FROM tbEntradaConferenciaLote WHERE cdEntrada = :pCdEntrada AND cdLote = "
                          u":pCdLote"_s),
      qrySomarLote(
          TdmPrincipal::Principal(),
          u"UPDATE tbEntradaConferenciaLote SET qtEntrada = qtEntrada + :pQuantidade, DtConfFin = "_s +
              dialeto().Hoje() + u", HrFinal = "_s + horaAtual() +
              u", CdUsuarioAuth = CASE WHEN CAST(:pCdUsuarioAuth AS INTEGER) <> 0 THEN "
              u"CAST(:pCdUsuarioAuthNovo AS INTEGER) ELSE CdUsuarioAuth END "
              u"WHERE cdEntrada = :pCdEntrada AND cdLote = :pCdLote AND cdUsuario = :pCdUsuario"_s),
      qryInserirLote(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, "
          u"HrInicio, DtConfFin, HrFinal, CdUsuarioAuth, PrintEan) VALUES (:pCdEntrada, :pCdLote, "
          u":pCdUsuario, :pQuantidade, "_s +
              dialeto().Hoje() + u", "_s + horaAtual() + u", "_s + dialeto().Hoje() + u", "_s + horaAtual() +
              u", :pCdUsuarioAuth, 0)"_s),
      qryExcluirSegregadoTodos(TdmPrincipal::Principal(),
                               u"DELETE FROM tbEntradaConferenciaSegregado WHERE cdEntrada = :pCdEntrada AND "
                               u"cdLote = :pCdLote AND cdSegregadoMotivo = :pCdSegregadoMotivo"_s),
      qryDefinirSegregado(TdmPrincipal::Principal(),
                          u"UPDATE tbEntradaConferenciaSegregado SET qtSegregada = :pQuantidade "
                          u"WHERE cdEntrada = :pCdEntrada AND cdLote = :pCdLote AND cdUsuario = :pCdUsuario "
                          u"AND cdSegregadoMotivo = :pCdSegregadoMotivo"_s),
      qryInserirSegregado(TdmPrincipal::Principal(),
                          u"INSERT INTO tbEntradaConferenciaSegregado (cdEntrada, cdLote, cdUsuario, "
                          u"cdSegregadoMotivo, qtSegregada) VALUES (:pCdEntrada, :pCdLote, :pCdUsuario, "
                          u":pCdSegregadoMotivo, :pQuantidade)"_s),
      qryExcluirDevolucaoTodos(TdmPrincipal::Principal(),
                               u"DELETE FROM tbEntradaConferenciaDevolucao WHERE cdEntrada = :pCdEntrada AND "
                               u"cdLote = :pCdLote AND cdDevolucaoMotivo = :pCdDevolucaoMotivo"_s),
      qryDefinirDevolucao(TdmPrincipal::Principal(),
                          u"UPDATE tbEntradaConferenciaDevolucao SET qtDevolvida = :pQuantidade "
                          u"WHERE cdEntrada = :pCdEntrada AND cdLote = :pCdLote AND cdUsuario = :pCdUsuario "
                          u"AND cdDevolucaoMotivo = :pCdDevolucaoMotivo"_s),
      qryInserirDevolucao(TdmPrincipal::Principal(),
                          u"INSERT INTO tbEntradaConferenciaDevolucao (cdEntrada, cdLote, cdUsuario, "
                          u"cdDevolucaoMotivo, qtDevolvida) VALUES (:pCdEntrada, :pCdLote, :pCdUsuario, "
                          u":pCdDevolucaoMotivo, :pQuantidade)"_s),
      qryExcluirLoteTrabalho(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEntradaConferenciaLote WHERE cdEntrada = :pCdEntrada AND cdLote = "
          u":pCdLote"_s +
              doUsuario),
      qryExcluirLoteArmazenado(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEntradaLote WHERE cdEntrada = :pCdEntrada AND cdLote = :pCdLote"_s + doUsuario),
      qryExcluirSegregado(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEntradaConferenciaSegregado WHERE cdEntrada = :pCdEntrada AND cdLote = "
          u":pCdLote"_s +
              doUsuario +
              u" AND (CAST(:pTodosMotivos AS INTEGER) = 0 OR cdSegregadoMotivo = "
              u":pCdSegregadoMotivo)"_s),
      qryExcluirDevolucao(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEntradaConferenciaDevolucao WHERE cdEntrada = :pCdEntrada AND cdLote = "
          u":pCdLote"_s +
              doUsuario + u" AND cdDevolucaoMotivo = :pCdDevolucaoMotivo"_s),
      qryAtualizarQuantidades(
          TdmPrincipal::Principal(),
          u"UPDATE tbEntradaProduto SET qtEntrada = "_s +
              soma(u"tbEntradaConferenciaLote"_s, u"qtEntrada"_s) + u", qtSegregada = "_s +
              soma(u"tbEntradaConferenciaSegregado"_s, u"qtSegregada"_s) + u", qtDevolvida = "_s +
              soma(u"tbEntradaConferenciaDevolucao"_s, u"qtDevolvida"_s) +
              u" WHERE cdEntrada = :pCdEntrada AND cdProduto = :pCdProduto"_s),
      qryAtualizarInicio(TdmPrincipal::Principal(),
                         u"UPDATE tbEntradaProduto SET DtConfIni = "_s + dialeto().Hoje() +
                             u", HrInicio = "_s + horaAtual() +
                             u" WHERE cdEntrada = :pCdEntrada AND cdProduto = :pCdProduto AND DtConfIni IS "
                             u"NULL"_s),
      qryLimparLotes(TdmPrincipal::Principal(),
                     u"DELETE FROM tbEntradaConferenciaLote WHERE cdEntrada = :pCdEntrada"_s),
      qryLimparSegregados(TdmPrincipal::Principal(),
                          u"DELETE FROM tbEntradaConferenciaSegregado WHERE cdEntrada = :pCdEntrada"_s),
      qryLimparDevolvidos(TdmPrincipal::Principal(),
                          u"DELETE FROM tbEntradaConferenciaDevolucao WHERE cdEntrada = :pCdEntrada"_s),
      qryLimparValidadeMinima(TdmPrincipal::Principal(),
                              u"DELETE FROM tbEntradaLoteValidadeMinima WHERE cdEntrada = :pCdEntrada AND "
                              u"EXISTS (SELECT 1 FROM tbEntrada e WHERE e.cdEntrada = :pCdEntradaAberta "
                              u"AND e.cdEntradaStatus = 1)"_s),
      qryLimparLinhas(TdmPrincipal::Principal(),
                      u"UPDATE tbEntradaProduto SET qtEntrada = 0, qtSegregada = 0, qtDevolvida = 0, "
                      u"DtConfIni = NULL, HrInicio = NULL WHERE cdEntrada = :pCdEntrada AND EXISTS (SELECT 1 "
                      u"FROM tbEntrada e WHERE e.cdEntrada = :pCdEntradaAberta AND e.cdEntradaStatus = 1)"_s),
      qryLotesAbaixoValidadeMinima(
          TdmPrincipal::Principal(),
          u"SELECT DISTINCT c.cdLote, l.cdProduto FROM tbEntradaConferenciaLote c "
          u"JOIN tbLote l ON l.CdLote = c.cdLote JOIN tbEntrada e ON e.cdEntrada = c.cdEntrada "
          u"LEFT JOIN tbFornecedor f ON f.cdFornecedor = e.cdFornecedor WHERE c.cdEntrada = :pCdEntrada AND "_s +
              dialeto().Data(u"l.dtVencimento"_s) + u" < "_s +
              dialeto().Data(dialeto().SomarMeses(dialeto().Hoje(), u"COALESCE(f.ValidadeMinima, 0)"_s)) +
              u" ORDER BY c.cdLote"_s),
      qryAlterarValidadeMinima(TdmPrincipal::Principal(),
                               u"UPDATE tbEntradaLoteValidadeMinima SET dtVencimento = :pDtVencimento, "
                               u"dtValidadeMinima = :pDtValidadeMinima WHERE cdEntrada = :pCdEntrada AND "
                               u"cdLote = :pCdLote AND cdUsuario = :pCdUsuario"_s),
      qryInserirValidadeMinima(TdmPrincipal::Principal(),
                               u"INSERT INTO tbEntradaLoteValidadeMinima (cdEntrada, cdLote, cdUsuario, "
                               u"dtVencimento, dtValidadeMinima) VALUES (:pCdEntrada, :pCdLote, :pCdUsuario, "
                               u":pDtVencimento, :pDtValidadeMinima)"_s),
      qryLotePorNome(TdmPrincipal::Principal(),
                     u"SELECT CdLote FROM tbLote WHERE cdProduto = :pCdProduto AND nmLote = :pNmLote"_s),
      qrySomarLoteMovido(
          TdmPrincipal::Principal(),
          u"UPDATE tbEntradaConferenciaLote SET qtEntrada = qtEntrada + (SELECT o.qtEntrada FROM "
          u"tbEntradaConferenciaLote o WHERE o.cdEntrada = tbEntradaConferenciaLote.cdEntrada AND o.cdLote = "
          u":pCdLoteAntigo AND o.cdUsuario = tbEntradaConferenciaLote.cdUsuario), CdUsuarioAuth = CASE WHEN "
          u"CAST(:pCdUsuarioAuth AS INTEGER) <> 0 THEN CAST(:pCdUsuarioAuthNovo AS INTEGER) ELSE "
          u"CdUsuarioAuth "
          u"END WHERE cdEntrada = :pCdEntrada AND cdLote = :pCdLote AND EXISTS (SELECT 1 FROM "
          u"tbEntradaConferenciaLote o WHERE o.cdEntrada = tbEntradaConferenciaLote.cdEntrada AND o.cdLote = "
          u":pCdLoteAntigoExiste AND o.cdUsuario = tbEntradaConferenciaLote.cdUsuario)"_s),
      qryExcluirLoteMovido(
          TdmPrincipal::Principal(),
          u"DELETE FROM tbEntradaConferenciaLote WHERE cdEntrada = :pCdEntrada AND cdLote = "
          u":pCdLoteAntigo AND cdUsuario IN (SELECT n.cdUsuario FROM tbEntradaConferenciaLote n "
          u"WHERE n.cdEntrada = :pCdEntradaNovo AND n.cdLote = :pCdLote)"_s),
      qryMoverLote(TdmPrincipal::Principal(),
                   u"UPDATE tbEntradaConferenciaLote SET cdLote = :pCdLote, CdUsuarioAuth = CASE WHEN "
                   u"CAST(:pCdUsuarioAuth AS INTEGER) <> 0 THEN CAST(:pCdUsuarioAuthNovo AS INTEGER) ELSE "
                   u"CdUsuarioAuth END WHERE cdEntrada = :pCdEntrada AND cdLote = :pCdLoteAntigo"_s)
{
}

// Returns the receipt's cdEntradaStatus. The lock asked for is the shared kind: several counts of
// one receipt can hold it together, while a change to the receipt's row has to wait for them.
QVariant TdmEntradaConferencia::TravarEntrada(int pCdEntrada)
{
    // A row lock lasts only as long as its transaction. Without one it would end with the SELECT,
    // and the status could change before the writes that rely on it.
    if (!Conexao().InTransaction())
        throw Exception(u"A Entrada só pode ser travada dentro de uma transação."_s);
    return qryTravarEntrada.Valor({pCdEntrada});
}

// Returns cdProduto and qtDivergente, or no row when the product is not in the receipt. The update
// lock makes counts of the same line take turns: with 10 units left, two users adding 8 each could
// otherwise both read 10 and together store 16.
TDataPacket TdmEntradaConferencia::TravarLinha(int pCdEntrada, qint64 pCdProduto)
{
    // Tested before the mode is chosen, so the plain mode also refuses to run outside a
    // transaction.
    if (!Conexao().InTransaction())
        throw Exception(u"A linha da Entrada só pode ser travada dentro de uma transação."_s);
    // The plain mode of the failure seam (tests only) holds nothing and waits between the
    // read and the writes it decides.
    if (TFalhaInjetada::ModoSimples()) {
        const TDataPacket p = qryLerLinha.Listar({pCdEntrada, pCdProduto});
        TFalhaInjetada::EsperarNoModoSimples(u"tbEntradaProduto"_s);
        return p;
    }
    return qryTravarLinha.Listar({pCdEntrada, pCdProduto});
}

// False both for a lot that does not exist and for one of another product; LoteExiste tells the
// two cases apart.
bool TdmEntradaConferencia::LoteDoProduto(int pCdLote, qint64 pCdProduto)
{
    return qryLoteDoProduto.Valor({pCdLote, pCdProduto}).toInt() > 0;
}

bool TdmEntradaConferencia::LoteExiste(int pCdLote)
{
    return qryLoteExiste.Valor({pCdLote}).toInt() > 0;
}

bool TdmEntradaConferencia::UsuarioExiste(int pCdUsuario)
{
    return qryUsuarioExiste.Valor({pCdUsuario}).toInt() > 0;
}

// Segregation and return reasons live in separate tables, so a code found here says nothing about
// MotivoDevolucaoExiste.
bool TdmEntradaConferencia::MotivoSegregadoExiste(int pCdMotivo)
{
    return qrySegregadoMotivoExiste.Valor({pCdMotivo}).toInt() > 0;
}

bool TdmEntradaConferencia::MotivoDevolucaoExiste(int pCdMotivo)
{
    return qryDevolucaoMotivoExiste.Valor({pCdMotivo}).toInt() > 0;
}

// Adds to the user's row for the lot, or starts over when pAcao is 1. If user 3 has 10 and user 5
// has 4, a count of 6 by user 3 leaves 16 and 4; with pAcao 1 it leaves a single row of 6, because
// the rows of every user go first.
void TdmEntradaConferencia::ConferirLote(int pCdEntrada, int pCdLote, int pCdUsuario, int pQuantidade,
                                         int pAcao, int pCdUsuarioAuth)
{
    // Has to come before the update, which then finds no row. The insert therefore starts the
    // count afresh, with a new start moment and only this call's approver.
    if (pAcao == 1)
        qryExcluirLoteTodos.Executar({pCdEntrada, pCdLote});
    // The update moves just the end moment and keeps DtConfIni and HrInicio. Zero rows changed
    // means the user has no row for this lot yet, and the insert sets start and end to the same
    // moment.
    if (qrySomarLote.Executar(
            {pQuantidade, pCdUsuarioAuth, pCdUsuarioAuth, pCdEntrada, pCdLote, pCdUsuario}) == 0)
        qryInserirLote.Executar({pCdEntrada, pCdLote, pCdUsuario, pQuantidade, pCdUsuarioAuth});
}

// Sets the quantity instead of adding it, unlike ConferirLote: a user with 5 who sends 3 ends with
// 3. The reason is part of what identifies a row, so one lot can be segregated under several
// reasons at once.
void TdmEntradaConferencia::ConferirSegregado(int pCdEntrada, int pCdLote, int pCdUsuario, int pCdMotivo,
                                              int pQuantidade, int pAcao)
{
    // Clears the rows of every user, but for this reason only; the lot's other reasons stay.
    if (pAcao == 1)
        qryExcluirSegregadoTodos.Executar({pCdEntrada, pCdLote, pCdMotivo});
    if (qryDefinirSegregado.Executar({pQuantidade, pCdEntrada, pCdLote, pCdUsuario, pCdMotivo}) == 0)
        qryInserirSegregado.Executar({pCdEntrada, pCdLote, pCdUsuario, pCdMotivo, pQuantidade});
}

// Follows the rules of ConferirSegregado on the returned units: the quantity replaces the user's
// earlier one for the same lot and reason, and pAcao 1 first removes that reason's rows of all
// users.
void TdmEntradaConferencia::ConferirDevolucao(int pCdEntrada, int pCdLote, int pCdUsuario, int pCdMotivo,
                                              int pQuantidade, int pAcao)
{
    if (pAcao == 1)
        qryExcluirDevolucaoTodos.Executar({pCdEntrada, pCdLote, pCdMotivo});
    if (qryDefinirDevolucao.Executar({pQuantidade, pCdEntrada, pCdLote, pCdUsuario, pCdMotivo}) == 0)
        qryInserirDevolucao.Executar({pCdEntrada, pCdLote, pCdUsuario, pCdMotivo, pQuantidade});
}

// User 0 stands for every user. Segregated and returned rows of the lot are left alone, and the
// line's sums change only with the next AtualizarQuantidades.
void TdmEntradaConferencia::ExcluirLote(int pCdEntrada, int pCdLote, int pCdUsuario)
{
    // The user code is passed twice, first as the switch and then as the filter. With 5 the
    // condition becomes "5 = 0 OR cdUsuario = 5"; with 0 its first half holds for every row.
    qryExcluirLoteTrabalho.Executar({pCdEntrada, pCdLote, pCdUsuario, pCdUsuario});
    // The same delete on tbEntradaLote, so the lot does not survive in the stored rows.
    qryExcluirLoteArmazenado.Executar({pCdEntrada, pCdLote, pCdUsuario, pCdUsuario});
}

// User and reason are switched off independently by 0: user 0 with reason 2 deletes that reason
// for everyone, user 5 with reason 0 deletes all the segregated rows user 5 has for the lot.
void TdmEntradaConferencia::ExcluirSegregado(int pCdEntrada, int pCdLote, int pCdUsuario, int pCdMotivo)
{
    qryExcluirSegregado.Executar({pCdEntrada, pCdLote, pCdUsuario, pCdUsuario, pCdMotivo, pCdMotivo});
}

// Only the user has the 0 switch here. The reason is compared as given, so the caller must name
// one.
void TdmEntradaConferencia::ExcluirDevolucao(int pCdEntrada, int pCdLote, int pCdUsuario, int pCdMotivo)
{
    qryExcluirDevolucao.Executar({pCdEntrada, pCdLote, pCdUsuario, pCdUsuario, pCdMotivo});
}

// Recomputes the sums from the working rows of all users and lots of the product instead of
// applying a difference, so repeating the call does no harm. Lots with 60 and 40 give qtEntrada
// 100. Call it after the working rows have changed.
void TdmEntradaConferencia::AtualizarQuantidades(int pCdEntrada, qint64 pCdProduto)
{
    // Four pairs of receipt and product: one for each of the three sums, in the order accepted,
    // segregated, returned, and the last for the line itself.
    qryAtualizarQuantidades.Executar(
        {pCdEntrada, pCdProduto, pCdEntrada, pCdProduto, pCdEntrada, pCdProduto, pCdEntrada, pCdProduto});
    // Touches the line only while DtConfIni is NULL, so the first call stamps the start and later
    // ones keep it.
    qryAtualizarInicio.Executar({pCdEntrada, pCdProduto});
}

// The working rows are deleted whatever the receipt's status. The last two statements act only
// while cdEntradaStatus is 1, so in any other status the line sums, the start moment and the
// minimum-validity records stay.
void TdmEntradaConferencia::LimparConferencia(int pCdEntrada)
{
    qryLimparLotes.Executar({pCdEntrada});
    qryLimparSegregados.Executar({pCdEntrada});
    qryLimparDevolvidos.Executar({pCdEntrada});
    // The code is passed twice: for the rows to delete and for the subquery that tests the status.
    qryLimparValidadeMinima.Executar({pCdEntrada, pCdEntrada});
    // Setting the start back to NULL lets AtualizarQuantidades stamp it again when the receipt is
    // recounted.
    qryLimparLinhas.Executar({pCdEntrada, pCdEntrada});
}

// Lists counted lots that expire before today plus the supplier's ValidadeMinima in months. With 6
// months on 10 March the limit is 10 September: a lot expiring on the 9th is listed, one on the
// 10th is not. No supplier or no value counts as 0 months, which leaves lots already expired.
// DISTINCT keeps a lot counted by several users to one row.
TDataPacket TdmEntradaConferencia::LotesAbaixoValidadeMinima(int pCdEntrada)
{
    return qryLotesAbaixoValidadeMinima.Listar({pCdEntrada});
}

// Keeps one record per receipt, lot and user: a repeated call overwrites both dates, and the
// insert runs only when there was nothing to overwrite. The dates are stored as the caller passes
// them.
void TdmEntradaConferencia::ConferirLoteAbaixoValidadeMinima(int pCdEntrada, int pCdLote, int pCdUsuario,
                                                             const QDate& pVencimento,
                                                             const QDate& pValidadeMinima)
{
    if (qryAlterarValidadeMinima.Executar({pVencimento, pValidadeMinima, pCdEntrada, pCdLote, pCdUsuario}) ==
        0)
        qryInserirValidadeMinima.Executar({pCdEntrada, pCdLote, pCdUsuario, pVencimento, pValidadeMinima});
}

// Searches within the product, so a lot of the same name under another product is not returned.
QVariant TdmEntradaConferencia::LotePorNome(qint64 pCdProduto, const QString& pNmLote)
{
    return qryLotePorNome.Valor({pCdProduto, pNmLote});
}

// Moves the accepted units from one lot to another, user by user. If user 3 has 10 on the old lot
// and 4 on the new, and user 5 has 6 on the old only, the new lot ends with 14 and 6 and the old
// with none. The two codes must differ, since the steps treat them as separate sets of rows.
// Segregated and returned rows are not moved.
void TdmEntradaConferencia::MoverLote(int pCdEntrada, int pCdLoteAntigo, int pCdLote, int pCdUsuarioAuth)
{
    // Changes only users with rows on both lots. It must run first, because it reads the old
    // quantities that the next step deletes.
    qrySomarLoteMovido.Executar(
        {pCdLoteAntigo, pCdUsuarioAuth, pCdUsuarioAuth, pCdEntrada, pCdLote, pCdLoteAntigo});
    // Removes the old rows just merged. Left in place, they would be moved too and give those
    // users a second row for the new lot.
    qryExcluirLoteMovido.Executar({pCdEntrada, pCdLoteAntigo, pCdEntrada, pCdLote});
    // What remains belongs to users without a row on the new lot, so changing the lot code is
    // enough, and their quantity and count moments are kept.
    qryMoverLote.Executar({pCdLote, pCdUsuarioAuth, pCdUsuarioAuth, pCdEntrada, pCdLoteAntigo});
}
