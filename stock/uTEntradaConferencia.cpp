// The check of a receipt: counting accepted, segregated and returned units per lot and user,
// correcting and clearing those counts, the lot a scanned label names and the lots under the
// supplier's minimum shelf life.
#include "stock/uTEntrada.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoControle.h"
#include "stock/uDmEntradaConferencia.h"
#include "stock/uStatusEntrada.h"

using namespace Qt::StringLiterals;

namespace {
// Passed to TravarLinha, which throws it when the receipt has no line for the product.
const QString ProdutoRemovido = u"Produto inválido!\r\nO produto selecionado foi removido desta Entrada."_s;
// Shared by the segregated and returned counts, which refuse 0. ConferirLote accepts 0 and words
// its own message.
const QString QuantidadeNaoPositiva =
    u"Quantidade do Lote inválida!\r\nA quantidade do lote deve ser maior do que zero."_s;
const QString LoteForaDaEntrada =
    u"Lote inválido!\rO Lote informado não faz parte desta Entrada ou foi removido."_s;

// Units of the lot (and reason) in a list of the product's counts, 0 when it is not there.
int UnidadesDoLote(const TDataPacket& pLista, int pCodigoLote, const QString& pCampoMotivo, int pCodigoMotivo,
                   const QString& pCampoQuantidade)
{
    // The first matching row wins; rows are not added up. An empty pCampoMotivo switches the
    // reason test off. With rows lot 7/reason 1/3 units and lot 7/reason 2/5 units, asking for lot
    // 7 and reason 2 gives 5.
    for (int i = 0; i < pLista.RecordCount(); ++i)
        if (pLista.AsInteger(i, u"cdLote"_s) == pCodigoLote &&
            (pCampoMotivo.isEmpty() || pLista.AsInteger(i, pCampoMotivo) == pCodigoMotivo))
            return pLista.AsInteger(i, pCampoQuantidade);
    return 0;
}

// Whether the list holds the lot (and reason).
bool TemLote(const TDataPacket& pLista, int pCodigoLote, const QString& pCampoMotivo, int pCodigoMotivo)
{
    // Needed beside UnidadesDoLote, whose 0 can mean either a lot counted with 0 units or a lot
    // not in the list.
    for (int i = 0; i < pLista.RecordCount(); ++i)
        if (pLista.AsInteger(i, u"cdLote"_s) == pCodigoLote &&
            (pCampoMotivo.isEmpty() || pLista.AsInteger(i, pCampoMotivo) == pCodigoMotivo))
            return true;
    return false;
}
} // namespace

// A code of 0 or less means no receipt is loaded. The operations on counts go through this check
// first, directly or by way of Contar, so that no query runs with such a code.
void TEntrada::ExigirEntrada() const
{
    if (FCodigo <= 0)
        LogException(u"Operação inválida!\rNenhuma Entrada foi carregada."_s);
}

// Must be called from inside a catch block: the bare throw rethrows the exception being handled
// and would end the program if there were none. The tests run from the special cases to the
// general one, so the order matters.
void TEntrada::Relancar(const Exception& e) const
{
    // A cancellation passes through untouched, without being logged or reworded.
    if (dynamic_cast<const EAbort*>(&e) != nullptr)
        throw;
    // A lost connection is tested before the prefix and handed to its own logging method, not to
    // the general LogException at the end.
    if (TConexao::ErroDeConexao(e))
        LogExceptionExcetoQueda(e);
    // Check operations nest, for example VerificarValidades calling ConferirLote, so one error can
    // get here twice. The prefix marks a message the inner call has already dealt with and keeps
    // it from being logged and prefixed again.
    if (e.Message().startsWith(Prefixo())) {
        // Already logged and worded by an inner check operation.
        throw;
    }
    LogException(e.Message());
}

// Common frame of the counting operations: a loaded receipt is required, the work runs in a
// transaction on the data module's connection, and errors leave through Relancar. The work should
// read its figures inside the lambda, as the callers here do, so that each run starts from current
// values.
void TEntrada::Contar(const std::function<void()>& pTrabalho) const
{
    ExigirEntrada();
    try {
        TTransacao::Repetir(TdmEntradaConferencia::Modulo().Conexao(), pTrabalho);
    } catch (const Exception& e) {
        Relancar(e);
    }
}

// Locks the receipt first and the product's line second. Keeping that one order for all callers
// stops two users from each holding what the other waits for. The result is the line's
// qtDivergente, which the counting methods take as the units still free to count.
int TEntrada::TravarLinha(qint64 pCodigoProduto, const QString& pMensagem, bool pSoAberta) const
{
    const QVariant status = TdmEntradaConferencia::Modulo().TravarEntrada(FCodigo);
    // The status is read through the lock, so it can't change between this test and the writes
    // that follow in the same transaction. A null status skips the test and leaves the decision to
    // the line lookup below.
    if (pSoAberta && !status.isNull() && status.toInt() != CodigoDe(StatusEntrada::Aberta))
        throw Exception(u"Operação cancelada!\rEsta Entrada já foi salva por outro usuário."_s);
    const TDataPacket linha = TdmEntradaConferencia::Modulo().TravarLinha(FCodigo, pCodigoProduto);
    if (linha.IsEmpty())
        throw Exception(pMensagem);
    return linha.AsInteger(0, u"qtDivergente"_s);
}

// A plain Exception is enough in this check and the next: the calling operation catches it and
// Relancar logs and words it.
void TEntrada::ValidarLote(qint64 pCodigoProduto, int pCodigoLote) const
{
    if (!TdmEntradaConferencia::Modulo().LoteDoProduto(pCodigoLote, pCodigoProduto))
        throw Exception(u"Lote inválido!\rO Lote informado não está cadastrado para este Produto."_s);
}

// Serves both the user who counts and the one who authorises; callers skip it for an authoriser
// code of 0.
void TEntrada::ValidarUsuario(int pCodigoUsuario) const
{
    if (!TdmEntradaConferencia::Modulo().UsuarioExiste(pCodigoUsuario))
        throw Exception(u"Usuário inválido!\rO usuário informado não está cadastrado."_s);
}

// The new count may not exceed the free units plus what this lot already holds. With 10 units free
// and 4 in the lot the limit is 14: adding 10 gives a target of 14 and passes, adding 11 gives 15
// and fails, and replacing by 14 passes. The reads, the test and the writes share one transaction
// under TravarLinha's locks.
void TEntrada::ConferirLote(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario, int pQuantidade,
                            TTipoAcao pAcao, int pCdUsuarioAuth)
{
    ExigirEntrada();
    // Zero is let through on purpose: LocalizarLote ties a new lot to the receipt with a count of
    // 0, and VerificarValidades resets lots to 0.
    if (pQuantidade < 0)
        LogException(u"Quantidade do Lote inválida!\r\nA quantidade do lote não pode ser menor que zero."_s);
    Contar([&] {
        TdmEntradaConferencia& dm = TdmEntradaConferencia::Modulo();
        int disponivel = TravarLinha(pCodigoProduto, ProdutoRemovido, true);
        ValidarLote(pCodigoProduto, pCodigoLote);
        ValidarUsuario(pCodigoUsuario);
        // 0 stands for no authorising user, so it isn't looked up.
        if (pCdUsuarioAuth != 0)
            ValidarUsuario(pCdUsuarioAuth);
        int alvo = pQuantidade;
        const TDataPacket lotes = ListarLotes(pCodigoProduto, 0);
        if (TemLote(lotes, pCodigoLote, {}, 0)) {
            const int doLote = UnidadesDoLote(lotes, pCodigoLote, {}, 0, u"qtEntrada"_s);
            // The lot's present units are already taken out of the free quantity, so they are put
            // back before comparing. Without this, replacing 4 by 4 on a fully counted product
            // would be refused.
            disponivel += doLote;
            if (pAcao == taSomar)
                alvo = pQuantidade + doLote;
        }
        if (alvo > disponivel)
            throw Exception(
                u"Quantidade do Lote inválida!\r\nA quantidade total dos Lotes está acima da quantidade do "
                u"Produto."_s);
        // The quantity as typed goes down together with the action; alvo exists just for the limit
        // test. Sending alvo with taSomar would add the present units a second time.
        dm.ConferirLote(FCodigo, pCodigoLote, pCodigoUsuario, pQuantidade, static_cast<int>(pAcao),
                        pCdUsuarioAuth);
        // Runs after the count is written, so the product's totals take it in, and in the same
        // transaction, so count and totals can't drift apart.
        dm.AtualizarQuantidades(FCodigo, pCodigoProduto);
    });
}

// Follows the steps of ConferirLote, but a count here is identified by lot and reason together and
// 0 is refused. Taking a count away is the job of ExcluirSegregado.
void TEntrada::ConferirSegregado(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario,
                                 int pCodigoMotivo, int pQuantidade, TTipoAcao pAcao)
{
    ExigirEntrada();
    if (pQuantidade <= 0)
        LogException(QuantidadeNaoPositiva);
    Contar([&] {
        TdmEntradaConferencia& dm = TdmEntradaConferencia::Modulo();
        int disponivel = TravarLinha(
            pCodigoProduto, u"Produto inválido!\rO produto selecionado foi removido desta Entrada."_s, true);
        ValidarLote(pCodigoProduto, pCodigoLote);
        ValidarUsuario(pCodigoUsuario);
        // The reason is checked inside the transaction, before anything is written, so an unknown
        // code leaves the receipt's counts as they were.
        if (!dm.MotivoSegregadoExiste(pCodigoMotivo))
            throw Exception(u"Motivo inválido!\rO motivo de segregação informado não está cadastrado."_s);
        const TDataPacket lista = ListarSegregados(pCodigoProduto, pAcao == taSomar ? pCodigoUsuario : 0);
        disponivel +=
            UnidadesDoLote(lista, pCodigoLote, u"cdSegregadoMotivo"_s, pCodigoMotivo, u"qtSegregada"_s);
        if (pQuantidade > disponivel)
            throw Exception(
                u"Quantidade do Lote inválida!\rA quantidade total dos Lotes está acima da quantidade do Produto."_s);
        dm.ConferirSegregado(FCodigo, pCodigoLote, pCodigoUsuario, pCodigoMotivo, pQuantidade,
                             static_cast<int>(pAcao));
        dm.AtualizarQuantidades(FCodigo, pCodigoProduto);
    });
}

// The counterpart of ConferirSegregado for returned units, with its own list of reasons and its
// own count rows. The two must be kept in step when the shared sequence of lock, checks, write and
// totals changes.
void TEntrada::ConferirDevolucao(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario,
                                 int pCodigoMotivo, int pQuantidade, TTipoAcao pAcao)
{
    ExigirEntrada();
    if (pQuantidade <= 0)
        LogException(QuantidadeNaoPositiva);
    Contar([&] {
        TdmEntradaConferencia& dm = TdmEntradaConferencia::Modulo();
        int disponivel = TravarLinha(pCodigoProduto, ProdutoRemovido, true);
        ValidarLote(pCodigoProduto, pCodigoLote);
        ValidarUsuario(pCodigoUsuario);
        // Return reasons have their own lookup, so a code valid for segregation isn't accepted
        // here on that ground.
        if (!dm.MotivoDevolucaoExiste(pCodigoMotivo))
            throw Exception(u"Motivo inválido!\rO motivo de devolução informado não está cadastrado."_s);
        const TDataPacket lista = ListarDevolvidos(pCodigoProduto, pAcao == taSomar ? pCodigoUsuario : 0);
        disponivel +=
            UnidadesDoLote(lista, pCodigoLote, u"cdDevolucaoMotivo"_s, pCodigoMotivo, u"qtDevolvida"_s);
        if (pQuantidade > disponivel)
            throw Exception(
                u"Quantidade do Lote inválida!\r\nA quantidade total dos Lotes está acima da quantidade do "
                u"Produto."_s);
        dm.ConferirDevolucao(FCodigo, pCodigoLote, pCodigoUsuario, pCodigoMotivo, pQuantidade,
                             static_cast<int>(pAcao));
        dm.AtualizarQuantidades(FCodigo, pCodigoProduto);
    });
}

// TravarLinha's number isn't used here; the call matters for its locks and for the error when the
// product has left the receipt. The totals are recomputed after the delete, since before it they
// would still include the removed units.
void TEntrada::ExcluirLote(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario)
{
    Contar([&] {
        TravarLinha(pCodigoProduto, ProdutoRemovido);
        TdmEntradaConferencia& dm = TdmEntradaConferencia::Modulo();
        dm.ExcluirLote(FCodigo, pCodigoLote, pCodigoUsuario);
        dm.AtualizarQuantidades(FCodigo, pCodigoProduto);
    });
}

// The reason is part of the key along with lot and user, so the same lot segregated by that user
// under another reason stays.
void TEntrada::ExcluirSegregado(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario, int pCodigoMotivo)
{
    Contar([&] {
        TravarLinha(pCodigoProduto, ProdutoRemovido);
        TdmEntradaConferencia& dm = TdmEntradaConferencia::Modulo();
        dm.ExcluirSegregado(FCodigo, pCodigoLote, pCodigoUsuario, pCodigoMotivo);
        dm.AtualizarQuantidades(FCodigo, pCodigoProduto);
    });
}

// Same sequence as ExcluirSegregado, on the returned counts.
void TEntrada::ExcluirDevolucao(qint64 pCodigoProduto, int pCodigoLote, int pCodigoUsuario, int pCodigoMotivo)
{
    Contar([&] {
        TravarLinha(pCodigoProduto, ProdutoRemovido);
        TdmEntradaConferencia& dm = TdmEntradaConferencia::Modulo();
        dm.ExcluirDevolucao(FCodigo, pCodigoLote, pCodigoUsuario, pCodigoMotivo);
        dm.AtualizarQuantidades(FCodigo, pCodigoProduto);
    });
}

// Works on the whole receipt by its code, so no product line is locked first. Contar still demands
// a loaded receipt.
void TEntrada::LimparConferencia()
{
    Contar([&] { TdmEntradaConferencia::Modulo().LimparConferencia(FCodigo); });
}

// The product's control code sets the path. Codes 2 and 3 search by a name made from the expiry
// date, the others by the name given. When nothing matches, 1 and 2 raise an error, 3 creates a
// lot, and the rest return nullptr, which the caller must test for. The caller owns the lot
// returned.
std::unique_ptr<TLote> TEntrada::LocalizarLote(TProduto& pProduto, int pCodigoUsuario, const QString& pLote,
                                               const QString& pDataVencimento)
{
    ExigirEntrada();
    try {
        const int controle = pProduto.Controle().Codigo();
        QString nome = pLote;
        // Such lots are named by their expiry date, so the scanned name is replaced: 31 December
        // 2026 becomes "261231".
        if (controle == 2 || controle == 3)
            nome = ValidarData(pDataVencimento, u"Data de Vencimento"_s).toString(u"yyMMdd"_s);
        const TDataPacket lotes = ListarLotes(pProduto.Codigo(), 0);
        for (int i = 0; i < lotes.RecordCount(); ++i) {
            // The comparison is exact, case and spaces included, and the first row with the name
            // is taken.
            if (lotes.AsString(i, u"nmLote"_s) != nome)
                continue;
            auto lote = std::make_unique<TLote>();
            lote->setCodigo(lotes.AsInteger(i, u"cdLote"_s));
            lote->setLote(nome);
            lote->setLoteAntigo(nome);
            lote->setDataFabricacao(lotes.Value(i, u"dtFabricacao"_s).toDateTime());
            lote->setDataVencimento(lotes.Value(i, u"dtVencimento"_s).toDateTime());
            lote->setCodigoProduto(pProduto.Codigo());
            lote->Produto();
            return lote;
        }
        // Thrown inside the try block, so it reaches the caller through Relancar like the other
        // errors.
        if (controle == 1 || controle == 2)
            throw Exception(LoteForaDaEntrada);
        if (controle != 3)
            return nullptr;
        // An automatic lot, part of the receipt through a count of 0 units: both or neither.
        const QDateTime agora = QDateTime::currentDateTime();
        // 120 months are ten years: a lot created on 10 March 2025 expires on 10 March 2035 and is
        // named "350310".
        const QDateTime vencimento = agora.addMonths(120);
        auto lote = std::make_unique<TLote>();
        lote->setLote(vencimento.toString(u"yyMMdd"_s));
        lote->setLoteAntigo(lote->Lote());
        lote->setDataFabricacao(agora);
        lote->setDataVencimento(vencimento);
        lote->setCodigoProduto(pProduto.Codigo());
        lote->Produto();
        // The lot is saved first because the count needs its code, which is read after Salvar. If
        // ConferirLote then refuses, say because the receipt is no longer open, the saved lot is
        // undone too.
        TTransacao::Repetir(TdmEntradaConferencia::Modulo().Conexao(), [&] {
            lote->Salvar();
            ConferirLote(pProduto.Codigo(), lote->Codigo(), pCodigoUsuario, 0, taSomar, 0);
        });
        return lote;
    } catch (const Exception& e) {
        Relancar(e);
    }
}

// Runs in three stages: read the short-dated lots, ask the user, then recount. With no such lot it
// returns without asking anything.
void TEntrada::VerificarValidades(int pCodigoUsuario)
{
    ExigirEntrada();
    TDataPacket lotes;
    try {
        lotes = TdmEntradaConferencia::Modulo().LotesAbaixoValidadeMinima(FCodigo);
    } catch (const Exception& e) {
        Relancar(e);
    }
    if (lotes.IsEmpty())
        return;
    // The question is asked before the transaction starts, so no locks are held while the user
    // decides. A refusal leaves through Abort, so the caller doesn't carry on as if the lots had
    // been dealt with.
    if (!TDialogo::Confirmar(
            u"Existem Lotes com Data de Vencimento abaixo da Validade Mínima!\rO sistema irá "
            u"REMOVER esses Lotes para nova conferência.\r\rDeseja continuar?"_s,
            u"Confirmação"_s, TIcone::Aviso))
        Abort();
    // Every lot recounted or none.
    Contar([&] {
        // Replacing by 0 empties a lot's count while keeping the lot in the receipt to be counted
        // again. Each call repeats the checks of ConferirLote, so one refusal stops the loop and
        // undoes the lots already reset.
        for (int i = 0; i < lotes.RecordCount(); ++i)
            ConferirLote(lotes.AsLargeInt(i, u"cdProduto"_s), lotes.AsInteger(i, u"cdLote"_s), pCodigoUsuario,
                         0, taSubstituir, 0);
    });
}

// Records a lot under the minimum without touching quantities, so neither the product's line is
// locked nor its totals recomputed. The checks go from lot to user to dates, and the first failure
// is the one reported.
void TEntrada::ConferirLoteAbaixoValidadeMinima(int pCodigoLote, int pCodigoUsuario,
                                                const QDateTime& pDataVencimento,
                                                const QDateTime& pDataValidadeMinima)
{
    ExigirEntrada();
    try {
        TdmEntradaConferencia& dm = TdmEntradaConferencia::Modulo();
        if (!dm.LoteExiste(pCodigoLote))
            throw Exception(u"Lote inválido!\rO Lote informado não está cadastrado."_s);
        ValidarUsuario(pCodigoUsuario);
        // A default QDateTime is invalid, so a date the caller left out is caught here and not
        // sent to the database.
        if (!pDataVencimento.isValid() || !pDataValidadeMinima.isValid())
            throw Exception(u"Data inválida!\rInforme a Data de Vencimento e a Validade Mínima do Lote."_s);
        // Just the days are sent: an expiry of 1 May 2026 23:00 goes down as 1 May 2026.
        dm.ConferirLoteAbaixoValidadeMinima(FCodigo, pCodigoLote, pCodigoUsuario, pDataVencimento.date(),
                                            pDataValidadeMinima.date());
    } catch (const Exception& e) {
        Relancar(e);
    }
}

// Moves what was counted under one lot name to another lot of the same product. Both names are
// resolved to codes within that product, after its line is locked, so a name that exists just
// under another product is refused.
void TEntrada::UpdConferenciaLote(qint64 pCdProduto, const QString& pLote, const QString& pLoteAntigo,
                                  int pCdUsuarioAuth)
{
    Contar([&] {
        TdmEntradaConferencia& dm = TdmEntradaConferencia::Modulo();
        TravarLinha(pCdProduto, ProdutoRemovido);
        const QVariant novo = dm.LotePorNome(pCdProduto, pLote);
        const QVariant antigo = dm.LotePorNome(pCdProduto, pLoteAntigo);
        if (novo.isNull() || antigo.isNull())
            throw Exception(u"Lote inválido!\rO Lote informado não está cadastrado para este Produto."_s);
        if (pCdUsuarioAuth != 0)
            ValidarUsuario(pCdUsuarioAuth);
        // Codes are compared, not names. The return leaves just the lambda, so the transaction
        // ends normally with nothing moved.
        if (novo.toInt() == antigo.toInt())
            return;
        // The old lot comes before the new one in this call, the reverse of this method's own
        // parameters.
        dm.MoverLote(FCodigo, antigo.toInt(), novo.toInt(), pCdUsuarioAuth);
        dm.AtualizarQuantidades(FCodigo, pCdProduto);
    });
}
