/*
 * Keeps a replenishment order from creation to its end: products are proposed and saved, collected
 * lots are recorded, and finishing turns those lots into stock movements while cancelling discards
 * them. The SQL sits behind TdmReposicao; this class holds the order's fields, the checks and the
 * order of the steps. Salvar, InserirLote, ExcluirLote, Finalizar and Cancelar refuse to start
 * inside an open transaction and run their work through TTransacao::Repetir, which can run the
 * body again after a lock conflict. So a body must not rely on fields left by an earlier attempt,
 * and a failure has to put the fields in memory back. Apart from Salvar, these bodies lock the
 * order's row before changing its lots or status.
 */
#include "stock/uTReposicao.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uDmReposicao.h"
#include "stock/uMotivoReserva.h"
#include "stock/uTEstoqueReserva.h"
#include "stock/uTMovimentacao.h"
#include "stock/uTReposicaoStatus.h"
#include "stock/uTReposicaoTipo.h"
#include "stock/uTipoMovimentacao.h"

using namespace Qt::StringLiterals;

namespace {
const QString crlf = u"\r\n"_s;

// The display masks of picking and pallet addresses.
QString MascaraPicking()
{
    return TParametro::PegarParametro(u"endMascaraPicking"_s);
}

QString MascaraPallet()
{
    return TParametro::PegarParametro(u"endMascaraPallet"_s);
}

// True only when the parameter, once trimmed, is exactly "1"; an empty text or another value
// counts as off.
bool BuscarAreaEspera()
{
    return TParametro::PegarParametro(u"saiBuscarAreaEspera"_s).trimmed() == u"1"_s;
}

// The code of the waiting-area pseudo-address.
int CodigoEnderecoEspera()
{
    // Looked up by name with code 0, on each call.
    return TEndereco::PegarEndereco(0, QString::fromUtf16(EstoqueTipo::EnderecoEspera))->Codigo();
}
} // namespace

TReposicao::TReposicao() = default;

// Defined here, where TReposicaoTipo and TReposicaoStatus are complete types, as deleting the
// owned objects requires.
TReposicao::~TReposicao() = default;

// Changes the code and drops the cached type object if it belongs to another code, so the next
// Tipo() loads the matching one. A pointer obtained earlier from Tipo() must not be kept across
// this call.
void TReposicao::setCodigoTipo(int valor)
{
    FCodigoTipo = valor;
    if (FTipo && FTipo->Codigo() != valor)
        FTipo.reset();
}

void TReposicao::setCodigoStatus(int valor)
{
    FCodigoStatus = valor;
    if (FStatus && FStatus->Codigo() != valor)
        FStatus.reset();
}

// Loads the type on first use and caches it. The order keeps ownership; the result is null when no
// object is set and the code is 0 or below.
TReposicaoTipo* TReposicao::Tipo()
{
    if (!FTipo && FCodigoTipo > 0)
        FTipo = TReposicaoTipo::PegarTipo(FCodigoTipo);
    return FTipo.get();
}

TReposicaoStatus* TReposicao::Status()
{
    if (!FStatus && FCodigoStatus > 0)
        FStatus = TReposicaoStatus::PegarStatus(FCodigoStatus);
    return FStatus.get();
}

// Takes ownership and derives the code from the object, so the two agree; a null object sets the
// code to 0.
void TReposicao::setTipo(std::unique_ptr<TReposicaoTipo> valor)
{
    FTipo = std::move(valor);
    FCodigoTipo = FTipo ? FTipo->Codigo() : 0;
}

void TReposicao::setStatus(std::unique_ptr<TReposicaoStatus> valor)
{
    FStatus = std::move(valor);
    FCodigoStatus = FStatus ? FStatus->Codigo() : 0;
}

QString TReposicao::MensagemTransacaoAberta()
{
    return u"Operação inválida!"_s + crlf +
           u"Há uma transação aberta nesta conexão: esta operação da Reposição grava numa transação própria "
           u"e não pode ser executada dentro de outra."_s;
}

// Raises when the connection already has a transaction. The callers may roll back and rerun their
// whole body, which would not be possible for work an outer transaction had done before them.
void TReposicao::ExigirSemTransacao() const
{
    if (TdmReposicao::Modulo().Conexao().InTransaction())
        LogException(MensagemTransacaoAberta());
}

// Locks the order's row and returns the status stored in the database. Call it inside the
// transaction that makes the change, since the lock lasts only as long as that transaction.
int TReposicao::TravarStatus() const
{
    const TDataPacket linha = TdmReposicao::Modulo().Travar(FCodigo);
    if (linha.IsEmpty())
        throw Exception(u"Código da Reposição não encontrado!"_s);
    return linha.AsInteger(0, u"cdReposicaoStatus"_s);
}

// Refuses finished and cancelled orders; other statuses pass. Callers give the status read under
// the lock, because FCodigoStatus may be out of date. pOperacao is the participle that ends the
// sentence: "alterada" gives "já foi finalizada e não pode ser alterada."
void TReposicao::RecusarEncerrada(int pStatus, const QString& pOperacao) const
{
    if (pStatus == CodigoDe(StatusReposicao::Finalizada))
        throw Exception(u"Operação inválida!"_s + crlf + u"A Reposição "_s + QString::number(FCodigo) +
                        u" já foi finalizada e não pode ser "_s + pOperacao + u'.');
    if (pStatus == CodigoDe(StatusReposicao::Cancelada))
        throw Exception(u"Operação inválida!"_s + crlf + u"A Reposição "_s + QString::number(FCodigo) +
                        u" já foi cancelada e não pode ser "_s + pOperacao + u'.');
}

std::unique_ptr<TReposicao> TReposicao::PegarReposicao(const QString& pCodigo)
{
    // Needed only to reach the logging methods from a static one.
    const TReposicao log;
    bool ok = false;
    const int codigo = pCodigo.trimmed().toInt(&ok);
    // toInt also fails for empty text, for text such as "12a" and for numbers beyond the int
    // range.
    if (!ok)
        log.LogExceptionSemPrefixo(u"Código da Reposição inválido!"_s);
    const TDataPacket linha = TdmReposicao::Modulo().Pegar(codigo);
    if (linha.IsEmpty())
        log.LogExceptionSemPrefixo(u"Código da Reposição não encontrado!"_s);
    auto r = std::make_unique<TReposicao>();
    r->FCodigo = linha.AsInteger(0, u"cdReposicao"_s);
    r->FData = linha.AsDateTime(0, u"dtReposicao"_s);
    r->FCodigoTipo = linha.AsInteger(0, u"cdReposicaoTipo"_s);
    r->FCodigoStatus = linha.AsInteger(0, u"cdReposicaoStatus"_s);
    r->FCdUsuario = linha.AsInteger(0, u"CdUsuario"_s);
    r->FCdProduto = linha.AsLargeInt(0, u"CdProduto"_s);
    r->FCdEndereco = linha.AsInteger(0, u"CdEndereco"_s);
    r->FDtSaida = linha.AsDateTime(0, u"DtSaida"_s);
    r->FTipoColeta = linha.AsInteger(0, u"TipoColeta"_s) != 0 ? TTipoColeta::Coletor : TTipoColeta::Manual;
    return r;
}

// The parameters are taken by value, so cleaning them leaves the caller's strings alone. A date of
// "%" means no particular day: it is not validated, and dia goes to the query as an invalid QDate.
TDataPacket TReposicao::Pesquisar(QString pData, QString pCodProduto, QString pEndereco)
{
    pEndereco = RemoverCaracteres(pEndereco);
    ValidarParametroTexto(pData);
    ValidarParametroTexto(pCodProduto);
    ValidarParametroTexto(pEndereco);
    QDate dia;
    if (pData != u"%"_s) {
        try {
            dia = ValidarData(pData, u"Data"_s);
        } catch (const Exception& e) {
            TReposicao().LogExceptionSemPrefixo(e.Message());
        }
    }
    return TdmReposicao::Modulo().Pesquisar(pCodProduto, pEndereco, dia);
}

// Returns the products proposed for an address range, without adding them to this order. The
// capacity type ignores pData, so a bad date matters only for the daily type; a type other than
// these two yields an empty packet.
TDataPacket TReposicao::InserirProdutos(int pTipo, const QString& pData, const QString& pEndInicial,
                                        const QString& pEndFinal) const
{
    TFaixaReposicao faixa;
    faixa.EnderecoInicial = pEndInicial;
    // Makes the upper limit cover the addresses that begin with pEndFinal when compared as text:
    // "0102" becomes "010299999", which sorts after "01020305".
    faixa.EnderecoFinal = pEndFinal + u"99999"_s;
    faixa.MascaraPicking = MascaraPicking();
    TdmReposicao& dm = TdmReposicao::Modulo();
    if (pTipo == CodigoDe(TipoReposicao::Capacidade))
        return dm.ProdutosCapacidade(faixa);
    if (pTipo != CodigoDe(TipoReposicao::Diaria))
        return {};
    try {
        faixa.Dia = ValidarData(pData, u"Data"_s);
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
    faixa.BuscarAreaEspera = BuscarAreaEspera();
    if (TParametro::PegarParametro(u"ReposicaoColetor"_s).trimmed() == u"1"_s)
        return dm.ProdutosDiariaColetor(faixa);
    return dm.ProdutosDiaria(faixa);
}

// Inserts the order, its products and the history row in one transaction, so that either all of
// them are kept or none is.
void TReposicao::Salvar(const TDataPacket& pProdutos, THistorico& vgHistorico)
{
    LogFmt(u"Salvando Reposição %d (Tipo=%d)."_s, {FCodigo, FCodigoTipo});
    ExigirSemTransacao();
    TdmReposicao& dm = TdmReposicao::Modulo();
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            // A rerun must not start with the code of an attempt that was rolled back.
            FCodigo = 0;
            // Raised inside the try, so the caller receives this message with the "Erro ao salvar
            // Reposição" text in front.
            if (pProdutos.RecordCount() == 0)
                LogException(u"Nenhum produto foi informado!"_s);
            // Without a valid exit date a null QVariant is passed instead of a date.
            const QVariant dtSaida = FDtSaida.isValid() ? QVariant(FDtSaida.date()) : QVariant();
            const QDateTime data = FData.isValid() ? FData : QDateTime::currentDateTime();
            // The time is rebuilt from hour, minute and second to drop the milliseconds:
            // 10:15:30.750 is stored as 10:15:30.
            FCodigo = dm.Inserir(
                FCodigoTipo,
                QDateTime(data.date(), QTime(data.time().hour(), data.time().minute(), data.time().second())),
                CodigoDe(FTipoColeta), dtSaida);
            for (int i = 0; i < pProdutos.RecordCount(); ++i)
                dm.InserirProduto(FCodigo, pProdutos.AsLargeInt(i, u"cdProduto"_s),
                                  pProdutos.AsInteger(i, u"qtReposicao"_s));
            // Must come after Inserir, which supplies the code that the history row refers to.
            vgHistorico.setCodigoRegistro(FCodigo);
            vgHistorico.setObservacao(u"Cadastro de nova Reposição"_s);
            vgHistorico.Salvar();
        });
    } catch (const Exception& e) {
        FCodigo = 0;
        LogExceptionFmt(u"Erro ao salvar Reposição: %s"_s, {e.Message()});
    }
    // Set only once Repetir has returned, so a failed save leaves the status in memory as it was.
    FCodigoStatus = CodigoDe(StatusReposicao::Aguardando);
    FStatus.reset();
    LogFmt(u"Reposição %d salva com sucesso."_s, {FCodigo});
}

// Writes the status and then copies it to the field; no row changed means the order does not
// exist, and FCodigoStatus keeps its value. It opens no transaction itself: InserirLote, Finalizar
// and Cancelar call it inside theirs and restore the field if the work fails.
void TReposicao::AlterarStatus(int pCodigoStatus)
{
    LogFmt(u"Alterando status da Reposição %d para %d."_s, {FCodigo, pCodigoStatus});
    FStatus.reset();
    if (TdmReposicao::Modulo().AlterarStatus(FCodigo, pCodigoStatus) == 0)
        LogException(u"Código da Reposição não encontrado!"_s);
    FCodigoStatus = pCodigoStatus;
}

// Records a collected quantity of one lot for the order, without moving stock: Finalizar does that
// later. The first lot recorded takes a waiting order to in progress.
void TReposicao::InserirLote(int pTipoEstoque, int pCodOrigem, int pCodDestino, int pCodLote, int pQuantidade,
                             int pCodUsuario, THistorico& ObjHistorico)
{
    Q_UNUSED(ObjHistorico);
    if (pQuantidade <= 0)
        LogException(u"Operação inválida!"_s + crlf + u"A Quantidade deve ser maior que zero."_s);
    ExigirSemTransacao();
    TdmReposicao& dm = TdmReposicao::Modulo();
    const int statusAnterior = FCodigoStatus;
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            // A previous attempt may have changed the status in memory before it was rolled back.
            setCodigoStatus(statusAnterior);
            // One query checks lot, origin, destination and user together; a 0 in a column means
            // that item was not found. The tests below turn each into its own message.
            const TDataPacket conferir =
                dm.ConferirLote(pCodLote, pCodOrigem, pCodDestino, pTipoEstoque, pCodUsuario);
            if (conferir.AsInteger(0, u"Lote"_s) == 0)
                throw Exception(u"Lote "_s + QString::number(pCodLote) + u" não encontrado."_s);
            if (pTipoEstoque != CodigoDe(TipoEstoque::Espera) &&
                pTipoEstoque != CodigoDe(TipoEstoque::Endereco))
                throw Exception(u"Tipo de estoque de origem "_s + QString::number(pTipoEstoque) +
                                u" inválido para uma Reposição."_s);
            // Origin 0 means no address and skips the lookup; a negative code is refused outright.
            if (pCodOrigem < 0 || (pCodOrigem > 0 && conferir.AsInteger(0, u"Origem"_s) == 0))
                throw Exception(u"Endereço de origem "_s + QString::number(pCodOrigem) +
                                u" não encontrado."_s);
            if (conferir.AsInteger(0, u"Destino"_s) == 0)
                throw Exception(u"Endereço de destino "_s + QString::number(pCodDestino) +
                                u" não encontrado."_s);
            if (conferir.AsInteger(0, u"Usuario"_s) == 0)
                throw Exception(u"Usuário "_s + QString::number(pCodUsuario) + u" não encontrado."_s);
            // The order is held: its status and lots change one workstation at a time.
            const TDataPacket ordem = dm.Travar(FCodigo);
            if (ordem.IsEmpty())
                throw Exception(u"Código da Reposição não encontrado!"_s);
            RecusarEncerrada(ordem.AsInteger(0, u"cdReposicaoStatus"_s), u"alterada"_s);
            if (ordem.AsInteger(0, u"cdReposicaoStatus"_s) == CodigoDe(StatusReposicao::Aguardando))
                AlterarStatus(CodigoDe(StatusReposicao::EmAndamento));
            else
                setCodigoStatus(ordem.AsInteger(0, u"cdReposicaoStatus"_s));
            // Updates first and inserts only when no row matched, so recording the same lot again
            // under the same keys does not create a second row.
            if (dm.AlterarLote(FCodigo, pCodLote, pTipoEstoque, pCodOrigem, pCodDestino, pCodUsuario,
                               pQuantidade) == 0)
                dm.InserirLote(FCodigo, pCodLote, pTipoEstoque, pCodOrigem, pCodDestino, pCodUsuario,
                               pQuantidade);
            // Only collector orders reserve the quantity in transit to picking and mark the
            // collection as attended; Cancelar tests the same column before giving reservations
            // back.
            if (ordem.AsInteger(0, u"TipoColeta"_s) != 0) {
                TEstoqueReserva::InserirReservaLote(pCodUsuario, CodigoDe(TipoEstoque::ReposicaoFlowRack),
                                                    pCodOrigem, pCodLote, pQuantidade,
                                                    CodigoDe(MotivoReserva::TransferenciaPicking), 0);
                // The collection is looked up by a real address code, so origin 0 is replaced by
                // the waiting area's code, while the lot row above keeps 0.
                dm.AtenderColeta(FCodigo, pCodOrigem > 0 ? pCodOrigem : CodigoEnderecoEspera(), pCodLote,
                                 pQuantidade);
            }
            // The attended totals derive from the recorded lots, so this has to follow each change
            // to them, in the same transaction.
            dm.RecalcularAtendida(FCodigo);
        });
    } catch (const Exception& e) {
        setCodigoStatus(statusAnterior);
        LogException(e.Message());
    }
}

void TReposicao::ExcluirLote(int pCodigo)
{
    ExigirSemTransacao();
    TdmReposicao& dm = TdmReposicao::Modulo();
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            // Takes the order's lock before the delete and raises if the order does not exist.
            TravarStatus();
            // The order's code is part of the key, so a lot that is not in this order gives the
            // error.
            if (dm.ExcluirLote(FCodigo, pCodigo) == 0)
                throw Exception(u"Lote "_s + QString::number(pCodigo) + u" da Reposição não encontrado!"_s);
            dm.RecalcularAtendida(FCodigo);
        });
    } catch (const Exception& e) {
        LogException(e.Message());
    }
}

TDataPacket TReposicao::ListarLotes() const
{
    return TdmReposicao::Modulo().ListarLotes(FCodigo, MascaraPicking(), MascaraPallet());
}

// Makes one internal movement for each row of pLotes with a quantity, then closes the order and
// writes the history, all in one transaction. The quantities come from the caller's packet; they
// are not read again here.
void TReposicao::Finalizar(const TDataPacket& pLotes, THistorico& pHistorico)
{
    LogFmt(u"Finalizando Reposição %d."_s, {FCodigo});
    // One row with qtAtendida above 0 is enough: 0, 0, 5 passes, while 0, 0, 0 or an empty packet
    // is refused before a transaction starts.
    bool atendido = false;
    for (int i = 0; i < pLotes.RecordCount() && !atendido; ++i)
        atendido = pLotes.AsInteger(i, u"qtAtendida"_s) > 0;
    if (!atendido)
        LogException(u"Operação inválida!"_s + crlf + u"Nenhum item desta Reposição foi movimentado."_s);
    ExigirSemTransacao();
    TdmReposicao& dm = TdmReposicao::Modulo();
    const int statusAnterior = FCodigoStatus;
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            setCodigoStatus(statusAnterior);
            // Held until commit: an order finishes once, its stock moved once.
            RecusarEncerrada(TravarStatus(), u"finalizada"_s);
            // One object serves all the rows. Salvar changes none of its fields, so the type is
            // set once, and whatever differs between lots must be assigned again in each pass.
            TMovimentacao movimento;
            movimento.Tipo().setCodigo(CodigoDe(TipoMovimentacao::Interna));
            for (int i = 0; i < pLotes.RecordCount(); ++i) {
                const int quantidade = pLotes.AsInteger(i, u"qtReposta"_s);
                // A movement needs a quantity above 0, so rows without one are skipped instead of
                // failing the whole order.
                if (quantidade <= 0)
                    continue;
                const int origem = pLotes.AsInteger(i, u"cdEstoqueTipo"_s);
                // Stays empty when the origin is neither the waiting area nor an address.
                QString textoOrigem;
                if (origem == CodigoDe(TipoEstoque::Espera))
                    textoOrigem = QString::fromUtf16(EstoqueTipo::TextoEspera);
                else if (origem == CodigoDe(TipoEstoque::Endereco))
                    textoOrigem =
                        u"Endereço nº: "_s + AplicarMascara(pLotes.AsString(i, u"nmEnderecoOrigem"_s),
                                                            pLotes.AsString(i, u"MascaraPallet"_s));
                movimento.setCodigo(0);
                movimento.setCodigoUsuario(pLotes.AsInteger(i, u"cdUsuario"_s));
                movimento.setCodigoLote(pLotes.AsInteger(i, u"cdLote"_s));
                movimento.EstoqueOrigem().setCodigo(origem);
                movimento.setCodigoEnderecoOrigem(pLotes.AsInteger(i, u"cdEnderecoOrigem"_s));
                movimento.setOrigem(textoOrigem);
                movimento.EstoqueDestino().setCodigo(CodigoDe(TipoEstoque::Endereco));
                movimento.setCodigoEnderecoDestino(pLotes.AsInteger(i, u"cdEnderecoDestino"_s));
                movimento.setDestino(u"Endereço nº: "_s +
                                     AplicarMascara(pLotes.AsString(i, u"nmEnderecoDestino"_s),
                                                    pLotes.AsString(i, u"MascaraPicking"_s)));
                movimento.setQtdMovimentada(quantidade);
                // Joins the transaction already open here. If it fails it rolls that transaction
                // back and raises, so the movements of earlier rows are undone too and the order
                // stays unfinished.
                movimento.Salvar();
            }
            AlterarStatus(CodigoDe(StatusReposicao::Finalizada));
            pHistorico.setCodigoFuncao(CodigoDe(Funcao::AcompanhamentoReposicao));
            pHistorico.setCodigoRegistro(FCodigo);
            pHistorico.setObservacao(u"Reposição Finalizada"_s);
            pHistorico.Salvar();
        });
    } catch (const Exception& e) {
        // The database has undone the change of status, so the field must go back as well.
        setCodigoStatus(statusAnterior);
        LogExceptionFmt(u"Erro ao finalizar Reposição %d: %s"_s, {FCodigo, e.Message()});
    }
    LogFmt(u"Reposição %d finalizada com sucesso."_s, {FCodigo});
}

// Closes the order as cancelled, gives back the transit reservations of a collector order and
// deletes its lots, with the history row in the same transaction.
void TReposicao::Cancelar(THistorico& pHistorico)
{
    LogWarnFmt(u"Cancelando Reposição %d."_s, {FCodigo});
    ExigirSemTransacao();
    TdmReposicao& dm = TdmReposicao::Modulo();
    const int statusAnterior = FCodigoStatus;
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            setCodigoStatus(statusAnterior);
            const TDataPacket ordem = dm.Travar(FCodigo);
            if (ordem.IsEmpty())
                throw Exception(u"Código da Reposição não encontrado!"_s);
            RecusarEncerrada(ordem.AsInteger(0, u"cdReposicaoStatus"_s), u"cancelada"_s);
            AlterarStatus(CodigoDe(StatusReposicao::Cancelada));
            // A collector order's lots were reserved in transit to picking when recorded: what
            // they still hold there is given back, never more than each lot recorded.
            if (ordem.AsInteger(0, u"TipoColeta"_s) != 0) {
                // Read before ExcluirLotes below, since the lot rows tell which lot, origin and
                // quantity to release.
                const TDataPacket lotes = dm.LotesGravados(FCodigo);
                for (int i = 0; i < lotes.RecordCount(); ++i)
                    dm.LiberarReservaTransito(lotes.AsInteger(i, u"cdLote"_s),
                                              lotes.AsInteger(i, u"cdEnderecoOrigem"_s),
                                              lotes.AsInteger(i, u"qtReposta"_s));
            }
            dm.ExcluirLotes(FCodigo);
            dm.RecalcularAtendida(FCodigo);
            pHistorico.setCodigoFuncao(CodigoDe(Funcao::AcompanhamentoReposicao));
            pHistorico.setCodigoRegistro(FCodigo);
            pHistorico.setObservacao(u"Cancelamento da Reposição"_s);
            pHistorico.Salvar();
        });
    } catch (const Exception& e) {
        setCodigoStatus(statusAnterior);
        LogExceptionFmt(u"Erro ao cancelar Reposição %d: %s"_s, {FCodigo, e.Message()});
    }
    LogFmt(u"Reposição %d cancelada com sucesso."_s, {FCodigo});
}

TDataPacket TReposicao::RelatorioProdutos() const
{
    return TdmReposicao::Modulo().RelatorioProdutos(FCodigo, MascaraPicking());
}

// Uses the pallet mask, unlike RelatorioProdutos, and the same waiting-area parameter as the daily
// product proposal.
TDataPacket TReposicao::RelatorioEstoque() const
{
    return TdmReposicao::Modulo().RelatorioEstoque(FCodigo, MascaraPallet(), BuscarAreaEspera());
}
