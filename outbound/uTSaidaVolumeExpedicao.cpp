// Expedition, loading, transit and delivery of one outbound volume.
#include "outbound/uTSaidaVolume.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "outbound/uDmSaidaConferencia.h"
#include "outbound/uDmSaidaExpedicao.h"
#include "outbound/uDmSaidaVolume.h"
#include "outbound/uTCaixa.h"
#include "outbound/uTSaida.h"
#include "stock/uTMovimentacao.h"

using namespace Qt::StringLiterals;

namespace {
// The expedition batch and the audit row are tried this many times, 1 s apart.
constexpr int Tentativas = 2;
constexpr int EsperaEntreTentativas = 1000;

const QString& MensagemServidorOcupado()
{
    static const QString texto =
        u"Servidor ocupado!\r\nVolume não expedido.\r\nTente novamente após alguns segundos."_s;
    return texto;
}

// The origin text of an expedition movement: the area (or address) and the volume code
// right-aligned in ten characters.
QString OrigemDaLinha(int pEstoqueTipo, const QString& pNomeEndereco, qint64 pCdVolume)
{
    QString area;
    switch (pEstoqueTipo) {
    case CodigoDe(TipoEstoque::Espera):
        area = u"Área de Espera Vol: "_s;
        break;
    case CodigoDe(TipoEstoque::CrossDocking):
        area = u"Cross Docking Vol: "_s;
        break;
    default:
        area = u"Endereço nº "_s + pNomeEndereco + u" Vol: "_s;
        break;
    }
    return area + QString::number(pCdVolume).rightJustified(10, u' ');
}

// Why a volume at that status cannot be registered in the expedition (empty when it can).
QString RecusaDaExpedicao(int pStatus)
{
    switch (pStatus) {
    case 6:
    case 102:
        return {};
    case -1:
        return u"Código do Volume não encontrado!"_s;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return u"Operação inválida!\rEste Volume precisa ser Separado/Conferido antes de ser Registrado na "
               u"Expedição."_s;
    case 7:
    case 8:
        return u"Operação inválida!\rEste Volume já foi Registrado na Expedição."_s;
    case 9:
    case 10:
        return u"Operação inválida!\rEste Volume já foi Finalizado."_s;
    case 11:
        return u"Operação inválida!\rEste Volume foi Cancelado."_s;
    case 101:
        return u"Operação inválida!\rVolume em reconferência. Conclua a reconferência antes de realizar o "
               u"registro na expedição."_s;
    default:
        return u"Operação inválida!\rStatus do Volume desconhecido: "_s + QString::number(pStatus) + u'.';
    }
}

// One try of the expedition batch, in a transaction of its own (or the caller's). The volume's
// row is held and its status read again first: a volume another workstation registered (or
// changed) since this one read it is not moved a second time; the status read is returned, and
// nothing is written when it refuses the expedition.
int MovimentarItensExpedicao(qint64 pCdVolume, qint64 pCdSaida, int pCdUsuario)
{
    TdmSaidaExpedicao& dm = TdmSaidaExpedicao::Modulo();
    TdmSaidaVolume& volumes = TdmSaidaVolume::Modulo();
    TTransacao transacao(dm.Conexao());
    const int status = TdmSaidaConferencia::Modulo().TravarVolume(pCdVolume);
    if (!RecusaDaExpedicao(status).isEmpty())
        return status;
    const QVariant inicio = dm.Agora();
    const TDataPacket linhas = dm.LinhasDoVolume(pCdVolume);
    for (int i = 0; i < linhas.RecordCount(); ++i) {
        const int quantidade = linhas.AsInteger(i, u"qtAtendida"_s);
        // A line with nothing attended moves nothing.
        if (quantidade <= 0)
            continue;
        const int tipo = linhas.AsInteger(i, u"cdEstoqueTipo"_s);
        TMovimentacao movimento;
        movimento.setCodigoUsuario(pCdUsuario);
        movimento.setCodigoLote(linhas.AsInteger(i, u"cdLote"_s));
        movimento.Tipo().setCodigo(CodigoDe(TipoMovimentacao::Interna));
        movimento.EstoqueOrigem().setCodigo(tipo);
        movimento.EstoqueDestino().setCodigo(CodigoDe(TipoEstoque::Expedicao));
        movimento.setOrigem(OrigemDaLinha(tipo, linhas.AsString(i, u"nmEndereco"_s), pCdVolume));
        movimento.setDestino(QString::fromUtf16(EstoqueTipo::TextoExpedicao));
        movimento.setCodigoEnderecoOrigem(linhas.AsInteger(i, u"cdEndereco"_s));
        movimento.setQtdMovimentada(quantidade);
        movimento.Salvar();
    }
    dm.ReservasParaExpedicao(pCdVolume);
    volumes.GravarStatus(pCdVolume, CodigoDe(StatusVolume::EmExpedicao));
    volumes.RegistrarHistorico(pCdVolume, CodigoDe(StatusVolume::EmExpedicao), pCdUsuario, inicio);
    dm.SaidaEmExpedicao(pCdSaida);
    dm.ExcluirEstoquesZerados();
    transacao.Commit();
    return status;
}
} // namespace

void TSaidaVolume::RegistrarEmExpedicao(THistorico& pHistorico)
{
    // A volume known by its code alone takes its status and order from the database.
    if (FCodigoStatus == 0 || FCodigoSaida == 0) {
        const auto lido = PegarVolume(QString::number(FCodigo));
        FCodigoStatus = lido->FCodigoStatus;
        FCodigoSaida = lido->FCodigoSaida;
        FNumero = lido->FNumero;
        FCodigoTipoCaixa = lido->FCodigoTipoCaixa;
        FCodigoCaixa = lido->FCodigoCaixa;
    }
    const QString recusa = RecusaDaExpedicao(FCodigoStatus);
    if (!recusa.isEmpty())
        LogExceptionSemPrefixo(recusa);

    // The batch: two tries, 1 s apart; a lock conflict on the last one reads as a busy server.
    int lido = 0;
    for (int tentativa = 1;; ++tentativa) {
        try {
            lido = MovimentarItensExpedicao(FCodigo, FCodigoSaida, pHistorico.CodigoUsuario());
            break;
        } catch (const Exception& e) {
            LogError(e.Message());
            Esperar(EsperaEntreTentativas);
            if (tentativa >= Tentativas)
                LogExceptionSemPrefixo(TConexao::ConflitoDeBloqueio(e) ? MensagemServidorOcupado()
                                                                       : e.Message());
        }
    }
    // Refused by the status held in the batch: the object takes what the database holds.
    if (const QString recusaLida = RecusaDaExpedicao(lido); !recusaLida.isEmpty()) {
        if (lido > 0) {
            FCodigoStatus = lido;
            FStatus.reset();
        }
        LogExceptionSemPrefixo(recusaLida);
    }
    FCodigoStatus = CodigoDe(StatusVolume::EmExpedicao);
    FStatus.reset();

    // The hand-back to the ERP; its failure keeps the expedition, and the audit row below is
    // still written before the failure is reported.
    QString erroIntegracao;
    try {
        TSaida::IntegrarComERP(FCodigoSaida);
    } catch (const Exception& e) {
        erroIntegracao = u"Erro: Integração com ERP. \r\n"_s + e.Message() +
                         u"\r\nA Integração da Saída pode ser refeita no Módulo Expedição."_s;
    }

    // The audit row: two tries, 1 s apart.
    for (int tentativa = 1;; ++tentativa) {
        try {
            pHistorico.setCodigoFuncao(CodigoDe(Funcao::SaidasVolumes));
            pHistorico.setCodigoRegistro(FCodigo);
            pHistorico.setObservacao(u"Expedição"_s);
            pHistorico.Salvar();
            break;
        } catch (const Exception& e) {
            LogError(e.Message());
            Esperar(EsperaEntreTentativas);
            if (tentativa >= Tentativas) {
                if (!erroIntegracao.isEmpty())
                    LogError(u"Erro: Histórico do volume. "_s + e.Message());
                else
                    LogExceptionSemPrefixo(u"Erro: Histórico do volume. "_s + e.Message());
                break;
            }
        }
    }
    if (!erroIntegracao.isEmpty())
        LogExceptionSemPrefixo(erroIntegracao);
}

void TSaidaVolume::RegistrarCarregamento(THistorico& pHistorico)
{
    TTransacao transacao(TdmSaidaVolume::Modulo().Conexao());
    AlterarStatus(StatusVolume::Carregado, pHistorico);
    TdmSaidaVolume::Modulo().ExcluirConferencia(FCodigo);
    transacao.Commit();
}

void TSaidaVolume::RegistrarEmTransito(THistorico& pHistorico)
{
    TdmSaidaExpedicao& dm = TdmSaidaExpedicao::Modulo();
    TTransacao transacao(dm.Conexao());
    // The box as the database holds it: a volume built by its code alone does not know it.
    if (FCodigoCaixa == 0) {
        const TDataPacket situacao = dm.SituacaoDoVolume(FCodigo);
        if (!situacao.IsEmpty())
            FCodigoCaixa = situacao.AsLargeInt(0, u"cdCaixa"_s);
    }
    if (FCodigoCaixa > 0)
        TCaixa::RegistrarEmLoja(FCodigoCaixa);
    ExcluirReservas();
    AlterarStatus(StatusVolume::EmTransito, pHistorico);
    // The running check goes on the same connection under a savepoint: a failure of it is
    // ignored without spoiling the transaction (a second connection would wait for this one's
    // write lock on SQLite).
    if (!dm.ExcluirConferenciaSemFalha(FCodigo))
        LogWarnFmt(u"Conferência do Volume %d não excluída."_s, {FCodigo});
    transacao.Commit();
}

void TSaidaVolume::RegistrarEntrega(THistorico& pHistorico)
{
    TTransacao transacao(TdmSaidaVolume::Modulo().Conexao());
    AlterarStatus(StatusVolume::Entregue, pHistorico);
    TdmSaidaVolume::Modulo().ExcluirConferencia(FCodigo);
    transacao.Commit();
}
