// The check of an outbound volume: its running check built from the lot lines and counted, the
// lot lines taken back from it when the check ends, the reconference by a second user, the end
// of the separation and the lists the checking station shows.
#include "outbound/uTSaidaVolume.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uTransacao.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "outbound/uDmSaidaConferencia.h"
#include "outbound/uDmSaidaVolume.h"
#include "outbound/uTCaixa.h"
#include "stock/uTEstoqueReserva.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// The running check is built this many times at most, this far apart.
constexpr int TentativasConferencia = 5;
constexpr int EsperaConferencia = 1000;

// The order types RegistrarSeparado knows.
constexpr int SaidaNormal = 1;
constexpr int SaidaCrossDocking = 2;

// The support codes the checking station's user quotes.
constexpr char16_t CodigoConferirItem[] = u"Informe esse Código(Zafo_854/121 ";
constexpr char16_t CodigoConferenciaLotes[] = u"Informe esse Código: Himd_673/105 ";
constexpr char16_t CodigoConferenciaProdutos[] = u"Informe esse Código: Zafo_026/528 ";

// Shows the failure with its support code and gives the text to raise.
QString MostrarComCodigo(const char16_t* pCodigo, const QString& pMensagem)
{
    const QString texto = QString::fromUtf16(pCodigo) + pMensagem;
    TDialogo::Erro(texto, TituloDaAplicacao());
    return texto;
}

// The lot lines of the volume taken from its check (requested = the check's requested,
// attended = counted), their attended units reserved and the products' attended units
// recomputed from them; inside the caller's transaction.
void LotesConformeConferencia(qint64 pCdVolume, const std::function<void(const QString&)>& pLog)
{
    TdmSaidaConferencia& dm = TdmSaidaConferencia::Modulo();
    // The volume's row is held, then its check must be there: a second end of the same check
    // (two stations, or one station twice) finds it gone and is refused, instead of taking the
    // lot lines, and with them the reservations, from an empty check.
    if (dm.TravarVolume(pCdVolume) < 0)
        throw Exception(u"Código do Volume não encontrado!"_s);
    if (dm.LinhasDaConferencia(pCdVolume) == 0)
        throw Exception(u"Operação inválida!\r\nEste Volume não possui conferência em andamento."_s);
    try {
        dm.ExcluirLotes(pCdVolume);
    } catch (const Exception& e) {
        if (TConexao::ErroDeConexao(e) || TConexao::ConflitoDeBloqueio(e))
            throw;
        pLog(e.Message());
        throw Exception(u"Erro ao atualizar Lotes conforme conferência!!!"_s);
    }
    dm.LotesDaConferencia(pCdVolume);
    TEstoqueReserva::InserirVolumeConferido(pCdVolume);
    TdmSaidaVolume::Modulo().AtualizarQuantidadesAtendidas(pCdVolume);
}

// Why a volume at that status cannot be checked (empty when it can).
QString RecusaDoConferido(int pStatus)
{
    switch (pStatus) {
    case CodigoDe(StatusVolume::Conferido):
    case CodigoDe(StatusVolume::EmExpedicao):
    case CodigoDe(StatusVolume::Carregado):
        return u"Operação inválida!\r\nEste Volume já foi Conferido."_s;
    case CodigoDe(StatusVolume::EmTransito):
    case CodigoDe(StatusVolume::Entregue):
        return u"Operação inválida!\r\nEste Volume já foi Finalizado."_s;
    case CodigoDe(StatusVolume::Cancelado):
        return u"Operação inválida!\r\nEste Volume já foi Cancelado."_s;
    default:
        return {};
    }
}
} // namespace

void TSaidaVolume::IniciarNovaConferencia()
{
    TdmSaidaConferencia& dm = TdmSaidaConferencia::Modulo();
    for (int tentativa = 1;; ++tentativa) {
        bool propria = false;
        try {
            // Declared inside the try: a failed try is rolled back before the wait.
            TTransacao transacao(dm.Conexao());
            propria = transacao.Iniciou();
            const int status = dm.StatusDoVolume(FCodigo);
            TdmSaidaVolume::Modulo().ExcluirConferencia(FCodigo);
            dm.CopiarLotes(FCodigo, status >= CodigoDe(StatusVolume::Conferido));
            transacao.Commit();
            return;
        } catch (const Exception& e) {
            LogError(e.Message());
            // Inside a caller's transaction nothing can be tried again: the server may have
            // aborted it, and the caller's statements went with it.
            if (!propria || tentativa >= TentativasConferencia)
                throw;
            Esperar(EsperaConferencia);
        }
    }
}

void TSaidaVolume::ConferirItem(int pCodigoLote, int pQuantidade)
{
    try {
        if (pQuantidade < 0)
            throw Exception(u"Quantidade inválida!"_s);
        if (TdmSaidaConferencia::Modulo().ConferirLote(FCodigo, pCodigoLote, pQuantidade) == 0)
            throw Exception(u"Operação inválida!\rO Lote "_s + QString::number(pCodigoLote) +
                            u" não está na conferência deste Volume."_s);
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(MostrarComCodigo(CodigoConferirItem, e.Message()));
    }
}

void TSaidaVolume::AjustarLotes(qint64 pCodigoProduto, int pQtdProduto, int pQtdConferida,
                                const TDataPacket& pLotes)
{
    TdmSaidaConferencia& dm = TdmSaidaConferencia::Modulo();
    QList<int> linhas;
    int soma = 0;
    for (int i = 0; i < pLotes.RecordCount(); ++i) {
        if (pLotes.AsLargeInt(i, u"cdProduto"_s) != pCodigoProduto)
            continue;
        linhas << i;
        soma += pLotes.AsInteger(i, u"qtSolicitada"_s);
    }
    if (soma != pQtdProduto)
        LogExceptionSemPrefixo(u"Operação inválida!\rA soma das quantidades dos Lotes deve ser igual à "
                               u"quantidade do Produto."_s);
    if (pQtdConferida < 0)
        LogExceptionSemPrefixo(u"Quantidade inválida!"_s);
    for (const int i : linhas) {
        const int lote = pLotes.AsInteger(i, u"cdLote"_s);
        if (dm.ProdutoDoLote(lote) != pCodigoProduto)
            LogExceptionSemPrefixo(u"Operação inválida!\rO Lote "_s + QString::number(lote) +
                                   u" não pertence ao Produto "_s + QString::number(pCodigoProduto) + u'.');
    }
    TTransacao transacao(dm.Conexao());
    try {
        dm.ExcluirConferenciaProduto(FCodigo, pCodigoProduto);
        // In the packet's order: each row takes its requested units while what remains covers
        // them, the next row the rest, later rows nothing.
        int restante = pQtdConferida;
        for (const int i : linhas) {
            const int solicitada = pLotes.AsInteger(i, u"qtSolicitada"_s);
            const int conferida = std::max(0, std::min(solicitada, restante));
            restante -= conferida;
            dm.InserirConferencia(FCodigo, pLotes.AsInteger(i, u"cdLote"_s),
                                  pLotes.AsInteger(i, u"cdEstoqueTipo"_s),
                                  pLotes.AsInteger(i, u"cdEndereco"_s), solicitada, conferida);
        }
        transacao.Commit();
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
}

void TSaidaVolume::RegistrarConferido(THistorico& pHistorico)
{
    TdmSaidaConferencia& dm = TdmSaidaConferencia::Modulo();
    int conhecido = FCodigoStatus;
    try {
        // Run again whole when it loses a lock conflict (only when it began the transaction).
        TTransacao::Repetir(dm.Conexao(), [&] {
            const int atual = dm.TravarVolume(FCodigo);
            if (atual < 0)
                throw Exception(u"Código do Volume não encontrado!"_s);
            conhecido = atual;
            setCodigoStatus(atual);
            if (const QString recusa = RecusaDoConferido(atual); !recusa.isEmpty())
                throw Exception(recusa);
            LotesConformeConferencia(FCodigo, [this](const QString& m) { LogError(m); });
            AlterarStatus(StatusVolume::Conferido, pHistorico);
            TdmSaidaVolume::Modulo().ExcluirConferencia(FCodigo);
        });
    } catch (const Exception& e) {
        // What the object says of its status is what the database kept.
        setCodigoStatus(conhecido);
        LogError(e.Message());
        throw;
    }
}

void TSaidaVolume::CancelarConferencia(THistorico& pHistorico)
{
    TdmSaidaConferencia& dm = TdmSaidaConferencia::Modulo();
    TTransacao transacao(dm.Conexao());
    try {
        if (dm.TravarVolume(FCodigo) != CodigoDe(StatusVolume::EmConferencia)) {
            transacao.Commit();
            return;
        }
        TdmSaidaVolume::Modulo().ExcluirConferencia(FCodigo);
        dm.ExcluirHistoricoStatus(FCodigo, CodigoDe(StatusVolume::EmConferencia));
        if (dm.CaixaDoVolume(FCodigo) > 0) {
            dm.LiberarCaixa(FCodigo, CodigoDe(StatusVolume::Separado));
            setCaixa(nullptr);
        }
        AlterarStatus(StatusVolume::Separado, pHistorico);
        transacao.Commit();
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
}

void TSaidaVolume::LimparConferencia()
{
    try {
        TdmSaidaVolume::Modulo().ExcluirConferencia(FCodigo);
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
}

namespace {
// The reconference's batch: the user's history row at the server's time, the volume's status,
// the audit row with the status name and the check deleted; inside the caller's transaction.
void RegistrarReconferencia(TSaidaVolume& pVolume, StatusVolume pStatus, THistorico& pHistorico)
{
    TdmSaidaVolume& dm = TdmSaidaVolume::Modulo();
    const int status = CodigoDe(pStatus);
    dm.RegistrarHistorico(pVolume.Codigo(), status, pHistorico.CodigoUsuario(), QVariant());
    TdmSaidaConferencia::Modulo().DefinirStatus(pVolume.Codigo(), status);
    pVolume.setStatus(TSaidaVolumeStatus::PegarStatus(status));
    pHistorico.setCodigoFuncao(CodigoDe(Funcao::SaidasVolumes));
    pHistorico.setCodigoRegistro(pVolume.Codigo());
    pHistorico.setObservacao(pVolume.Status()->Nome());
    pHistorico.Salvar();
    dm.ExcluirConferencia(pVolume.Codigo());
}

// A step of the reconference in a transaction of its own (its lots taken from the check first
// when pLotes is set); on failure the object keeps the status it had and the message is logged.
void PassoDaReconferencia(TSaidaVolume& pVolume, StatusVolume pStatus, bool pLotes, THistorico& pHistorico,
                          const std::function<void(const QString&)>& pLog)
{
    const int antes = pVolume.CodigoStatus();
    TTransacao transacao(TdmSaidaConferencia::Modulo().Conexao());
    try {
        if (pLotes)
            LotesConformeConferencia(pVolume.Codigo(), pLog);
        RegistrarReconferencia(pVolume, pStatus, pHistorico);
        transacao.Commit();
    } catch (const Exception& e) {
        pVolume.setCodigoStatus(antes);
        pLog(e.Message());
        throw;
    }
}
} // namespace

void TSaidaVolume::RegistrarEmReconferencia(THistorico& pHistorico)
{
    PassoDaReconferencia(*this, StatusVolume::EmReconferencia, false, pHistorico,
                         [this](const QString& m) { LogError(m); });
}

void TSaidaVolume::RegistrarReconferido(THistorico& pHistorico)
{
    PassoDaReconferencia(*this, StatusVolume::Reconferido, true, pHistorico,
                         [this](const QString& m) { LogError(m); });
}

void TSaidaVolume::CancelarReconferencia(THistorico& pHistorico)
{
    TdmSaidaConferencia& dm = TdmSaidaConferencia::Modulo();
    const int emReconferencia = CodigoDe(StatusVolume::EmReconferencia);
    TTransacao transacao(dm.Conexao());
    try {
        // The volume is held first: the status read below from what the other users reached
        // stays true until this commits (an end of the reconference committed meanwhile is not
        // overwritten), and writers of the volume and its count meet in one order.
        dm.TravarVolume(FCodigo);
        TdmSaidaVolume::Modulo().ExcluirConferencia(FCodigo);
        dm.ExcluirHistoricoUsuario(FCodigo, emReconferencia, pHistorico.CodigoUsuario());
        // Back to what another user reached; with no such row, to the checked status the
        // reconference starts from, never to no status at all.
        const QVariant outro = dm.MaiorStatusDeOutros(FCodigo, emReconferencia, pHistorico.CodigoUsuario());
        const int status = outro.isNull() ? CodigoDe(StatusVolume::Conferido) : outro.toInt();
        dm.DefinirStatus(FCodigo, status);
        transacao.Commit();
        setCodigoStatus(status);
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
}

bool TSaidaVolume::ValidarUsuarioConferencia(int pCodigoUsuario) const
{
    return TdmSaidaConferencia::Modulo().UsuarioConferiu(FCodigo, pCodigoUsuario);
}

void TSaidaVolume::RegistrarSeparado(THistorico& pHistorico)
{
    TdmSaidaConferencia& dm = TdmSaidaConferencia::Modulo();
    TTransacao transacao(dm.Conexao());
    try {
        const int tipo = dm.TipoDaSaida(FCodigo);
        if (tipo == SaidaNormal) {
            AlterarStatus(StatusVolume::Separado, pHistorico);
        } else if (tipo == SaidaCrossDocking) {
            LotesConformeConferencia(FCodigo, [this](const QString& m) { LogError(m); });
            AlterarStatus(StatusVolume::Separado, pHistorico);
            TdmSaidaVolume::Modulo().ExcluirConferencia(FCodigo);
        }
        transacao.Commit();
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
}

TDataPacket TSaidaVolume::ListarConferenciaLotes() const
{
    try {
        return TdmSaidaConferencia::Modulo().ListarConferenciaLotes(FCodigo);
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(MostrarComCodigo(CodigoConferenciaLotes, e.Message()));
    }
}

TDataPacket TSaidaVolume::ListarConferenciaProdutos() const
{
    try {
        return TdmSaidaConferencia::Modulo().ListarConferenciaProdutos(FCodigo);
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(MostrarComCodigo(CodigoConferenciaProdutos, e.Message()));
    }
}

TDataPacket TSaidaVolume::ListarEstoquePendenciaConferencia() const
{
    const bool areaEspera = TParametro::PegarParametro(u"saiBuscarAreaEspera"_s).trimmed() == u"1"_s;
    return TdmSaidaConferencia::Modulo().ListarEstoquePendenciaConferencia(
        FCodigo, TParametro::PegarParametro(u"endMascaraPallet"_s), areaEspera);
}
