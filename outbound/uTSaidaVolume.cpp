/*
 * Reads an outbound volume from a typed code, loads the objects it refers to when they are first
 * needed, and changes or cancels its status. Each related object is held beside its code, and the
 * setters keep the two in step. AlterarStatus writes the volume, its order and the audit row in
 * one transaction. RegistrarCancelamento calls it inside its own transaction, once the volume's
 * reservations, stock and lots are dealt with, and hands the order to the ERP only after the
 * commit.
 */
#include "outbound/uTSaidaVolume.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "outbound/uDmSaidaVolume.h"
#include "masterdata/uStatusCaixa.h"
#include "outbound/uTCaixa.h"
#include "masterdata/uTCaixaTipo.h"
#include "masterdata/uTCliente.h"
#include "outbound/uTSaida.h"
#include "stock/uTEstoqueReserva.h"
#include "stock/uTMovimentacao.h"

#include <QThread>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// One wait function serves all volumes of the process. It is returned by reference so that
// DefinirEspera can replace it, and it is created on first use.
std::function<void(int)>& espera()
{
    static std::function<void(int)> valor = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    return valor;
}
} // namespace

TSaidaVolume::TSaidaVolume() = default;

// Defined here, where TSaida, TCaixa and TCaixaTipo are complete types. The header only declares
// them, and a unique_ptr needs the full type to delete its object.
TSaidaVolume::~TSaidaVolume() = default;

void TSaidaVolume::DefinirEspera(std::function<void(int)> pEspera)
{
    // An empty function brings the real sleep back, so the stored one can always be called;
    // calling an empty std::function would throw.
    espera() = pEspera ? std::move(pEspera) : [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
}

// A status object of another code is dropped, so the next Status() loads the right one. A pointer
// obtained from Status() earlier is then no longer valid.
void TSaidaVolume::setCodigoStatus(int valor)
{
    FCodigoStatus = valor;
    if (FStatus && FStatus->Codigo() != valor)
        FStatus.reset();
}

// The volume owns the object returned. The result is null when none is held and the code is 0 or
// less, so callers must test it.
TSaidaVolumeStatus* TSaidaVolume::Status()
{
    if (!FStatus && FCodigoStatus > 0)
        FStatus = TSaidaVolumeStatus::PegarStatus(FCodigoStatus);
    return FStatus.get();
}

void TSaidaVolume::setStatus(std::unique_ptr<TSaidaVolumeStatus> valor)
{
    FStatus = std::move(valor);
    // The code is cleared along with the object; if the old code stayed, the next Status() would
    // load the removed status again.
    FCodigoStatus = FStatus ? FStatus->Codigo() : 0;
}

void TSaidaVolume::setCodigoSaida(qint64 valor)
{
    FCodigoSaida = valor;
    if (FSaida && FSaida->Codigo() != valor)
        FSaida.reset();
}

// The order is read once and then kept, so later changes to it in the database do not show in this
// object until the code changes or another order is set.
TSaida* TSaidaVolume::Saida()
{
    if (!FSaida && FCodigoSaida > 0)
        FSaida = TSaida::PegarSaida(FCodigoSaida);
    return FSaida.get();
}

void TSaidaVolume::setSaida(std::unique_ptr<TSaida> valor)
{
    FSaida = std::move(valor);
    FCodigoSaida = FSaida ? FSaida->Codigo() : 0;
}

void TSaidaVolume::setCodigoTipoCaixa(int valor)
{
    FCodigoTipoCaixa = valor;
    if (FTipoCaixa && FTipoCaixa->Codigo() != valor)
        FTipoCaixa.reset();
}

TCaixaTipo* TSaidaVolume::TipoCaixa()
{
    // Type 0 is a real type, the closed case, so the test includes 0 and "no type" is -1. The
    // status, order and box use 0 for none.
    if (!FTipoCaixa && FCodigoTipoCaixa >= 0)
        FTipoCaixa = TCaixaTipo::PegarTipoCaixa(FCodigoTipoCaixa);
    return FTipoCaixa.get();
}

void TSaidaVolume::setTipoCaixa(std::unique_ptr<TCaixaTipo> valor)
{
    FTipoCaixa = std::move(valor);
    FCodigoTipoCaixa = FTipoCaixa ? FTipoCaixa->Codigo() : -1;
}

void TSaidaVolume::setCodigoCaixa(qint64 valor)
{
    FCodigoCaixa = valor;
    if (FCaixa && FCaixa->Codigo() != valor)
        FCaixa.reset();
}

TCaixa* TSaidaVolume::Caixa()
{
    if (!FCaixa && FCodigoCaixa > 0)
        FCaixa = TCaixa::PegarCaixa(FCodigoCaixa);
    return FCaixa.get();
}

void TSaidaVolume::setCaixa(std::unique_ptr<TCaixa> valor)
{
    FCaixa = std::move(valor);
    FCodigoCaixa = FCaixa ? FCaixa->Codigo() : 0;
}

// Holds the parsing and the refusals once for both ways of reading; the two functions passed in
// decide which statement runs. pLinha keeps the row found, so that PegarVolumeExibido can take
// further columns from it.
std::unique_ptr<TSaidaVolume> TSaidaVolume::Ler(const QString& pCodigo, TDataPacket& pLinha,
                                                const std::function<TDataPacket(qint64)>& pPorCodigo,
                                                const std::function<TDataPacket(qint64, int)>& pPorNumero)
{
    // This method is static, so an object is needed just to log and raise.
    const TSaidaVolume log;
    const QString invalido = u"Código Inválido!"_s;
    const QString codigo = pCodigo.trimmed();
    if (codigo.isEmpty())
        log.LogExceptionSemPrefixo(invalido);
    TDataPacket& l = pLinha;
    bool ok = false;
    const qsizetype ponto = codigo.indexOf(u'.');
    if (ponto >= 0) {
        // "order.number"
        bool okNumero = false;
        // Splits at the first dot: "123.4" is volume 4 of order 123. In "1.2.3" the second part is
        // "2.3", which is no whole number and is refused, as is a part left empty.
        const qint64 saida = codigo.left(ponto).toLongLong(&ok);
        const int numero = codigo.mid(ponto + 1).toInt(&okNumero);
        if (!ok || !okNumero)
            log.LogExceptionSemPrefixo(invalido);
        l = pPorNumero(saida, numero);
    } else {
        const qint64 volume = codigo.toLongLong(&ok);
        if (!ok)
            log.LogExceptionSemPrefixo(invalido);
        l = pPorCodigo(volume);
    }
    if (l.IsEmpty())
        log.LogExceptionSemPrefixo(u"Código do Volume não encontrado!"_s);
    auto volume = std::make_unique<TSaidaVolume>();
    // The fields are set directly because a new volume holds no related objects that a setter
    // would have to drop.
    volume->FCodigo = l.AsLargeInt(0, u"cdVolume"_s);
    volume->FNumero = l.AsInteger(0, u"nrVolume"_s);
    volume->FCodigoStatus = l.AsInteger(0, u"cdVolumeStatus"_s);
    volume->FCodigoSaida = l.AsLargeInt(0, u"cdSaida"_s);
    volume->FCodigoTipoCaixa = l.AsInteger(0, u"cdCaixaTipo"_s);
    volume->FCodigoCaixa = l.AsLargeInt(0, u"cdCaixa"_s);
    return volume;
}

std::unique_ptr<TSaidaVolume> TSaidaVolume::PegarVolume(const QString& pCodigo)
{
    TDataPacket l;
    return Ler(
        pCodigo, l, [](qint64 volume) { return TdmSaidaVolume::Modulo().PegarVolume(volume); },
        [](qint64 saida, int numero) { return TdmSaidaVolume::Modulo().PegarVolumeNumero(saida, numero); });
}

TSaidaVolumeExibido TSaidaVolume::PegarVolumeExibido(const QString& pCodigo)
{
    // The order of this list matters: the position chooses the parameter below, and the same list
    // is handed to the query.
    const QStringList parametros{u"saiExibirDadosCliente"_s, u"endMascaraPicking"_s, u"endMascaraPallet"_s};
    TDataPacket l;
    TSaidaVolumeExibido exibido;
    exibido.Volume = Ler(
        pCodigo, l,
        [&](qint64 volume) { return TdmSaidaVolume::Modulo().PegarVolumeExibir(volume, parametros); },
        [&](qint64 saida, int numero) {
            return TdmSaidaVolume::Modulo().PegarVolumeNumeroExibir(saida, numero, parametros);
        });
    // A parameter missing is refused as reading it alone refuses it.
    const auto parametro = [&](int n) {
        // The columns are numbered from 1 and the list from 0, so parametro(1), the picking mask,
        // reads qtParametro2 and vlParametro2.
        const QString numero = QString::number(n + 1);
        return l.AsInteger(0, u"qtParametro"_s + numero) == 0 ? TParametro::PegarParametro(parametros.at(n))
                                                              : l.AsString(0, u"vlParametro"_s + numero);
    };
    exibido.MascaraPicking = parametro(1);
    exibido.MascaraPallet = parametro(2);
    // What the statement did not find is read again alone, which refuses it as before.
    const TSaidaVolume& volume = *exibido.Volume;
    if (volume.CodigoStatus() > 0)
        exibido.Status = l.IsNull(0, u"cdVolumeStatusCadastro"_s)
                             ? TSaidaVolumeStatus::PegarStatus(volume.CodigoStatus())->Nome()
                             : l.AsString(0, u"nmVolumeStatus"_s);
    if (volume.CodigoTipoCaixa() >= 0) {
        if (l.IsNull(0, u"cdCaixaTipoStatusCadastro"_s)) {
            const auto tipo = TCaixaTipo::PegarTipoCaixa(volume.CodigoTipoCaixa());
            exibido.TipoCaixa = tipo->Nome();
            exibido.PesoCaixa = tipo->Peso();
        } else {
            exibido.TipoCaixa = l.AsString(0, u"nmCaixaTipo"_s);
            exibido.PesoCaixa = l.AsInteger(0, u"Peso"_s);
        }
    }
    // Without an order there is no client either, so both groups of fields stay blank.
    if (volume.CodigoSaida() <= 0)
        return exibido;
    // Called only for its refusal; the order it returns is dropped.
    if (l.IsNull(0, u"cdSaidaCadastro"_s))
        TSaida::PegarSaida(volume.CodigoSaida());
    const bool oculto = parametro(0).trimmed() == u"0"_s;
    exibido.CodigoSaida = QString::number(l.AsLargeInt(0, u"cdSaidaCadastro"_s));
    exibido.DataSaida = l.AsDateTime(0, u"dtSaida"_s);
    exibido.Documento = l.AsString(0, u"nrDocumento"_s);
    const int guardado = l.AsInteger(0, u"cdCliente"_s);
    // The sign carries the hiding: with client data hidden, code 57 becomes -57, the value
    // PegarCliente receives when the joined row cannot be used. Code 0 stays 0 and means no
    // client.
    const int cliente = oculto ? -guardado : guardado;
    if (cliente == 0)
        return exibido;
    // The joined client row is enough only for a positive code that was found; in other cases
    // TCliente reads the client and applies its own refusals.
    if (guardado > 0 && !l.IsNull(0, u"cdClienteCadastro"_s)) {
        exibido.CodigoCliente = QString::number(oculto ? 0 : l.AsInteger(0, u"cdClienteCadastro"_s));
        exibido.NomeCliente = oculto ? TCliente::NomeOculto() : l.AsString(0, u"nmCliente"_s);
    } else {
        const auto lido = TCliente::PegarCliente(cliente);
        exibido.CodigoCliente = QString::number(lido->Codigo());
        exibido.NomeCliente = lido->Nome();
    }
    return exibido;
}

// Reads the database and leaves the status held by this object alone, so it also shows what
// another workstation has changed.
std::unique_ptr<TSaidaVolumeStatus> TSaidaVolume::GetVolumeStatus(qint64 pCdVolume)
{
    const TDataPacket l = TdmSaidaVolume::Modulo().GetVolumeStatus(pCdVolume);
    auto status = std::make_unique<TSaidaVolumeStatus>();
    if (!l.IsEmpty()) {
        status->setCodigo(l.AsInteger(0, u"cdVolumeStatus"_s));
        status->setNome(l.AsString(0, u"nmVolumeStatus"_s));
    }
    return status;
}

void TSaidaVolume::AlterarStatus(int pCodigoStatus, THistorico& pHistorico)
{
    TdmSaidaVolume& dm = TdmSaidaVolume::Modulo();
    TTransacao transacao(dm.Conexao());
    try {
        // The caller's note survives only for codes from EmReconferencia up; below that it is
        // replaced by the status name.
        QString nota = pHistorico.Observacao();
        if (pCodigoStatus < CodigoDe(StatusVolume::EmReconferencia)) {
            dm.GravarStatus(FCodigo, pCodigoStatus);
            // Without a valid time in the history record a null is passed, which leaves the time
            // to the server.
            dm.RegistrarHistorico(FCodigo, pCodigoStatus, pHistorico.CodigoUsuario(),
                                  pHistorico.DataHora().isValid() ? QVariant(pHistorico.DataHora())
                                                                  : QVariant());
            if (pCodigoStatus == CodigoDe(StatusVolume::EmTransito))
                dm.AlterarStatusCaixa(FCodigo, CodigoDe(StatusCaixa::EmTransito));
            else if (pCodigoStatus == CodigoDe(StatusVolume::Entregue))
                dm.AlterarStatusCaixa(FCodigo, CodigoDe(StatusCaixa::EmLoja));
            FStatus = TSaidaVolumeStatus::PegarStatus(pCodigoStatus);
            FCodigoStatus = pCodigoStatus;
            nota = FStatus->Nome();
            // The volume's row is already written at this point, so the order's recalculation
            // counts the new status.
            if (TSaida* saida = Saida())
                saida->AtualizarStatus();
        }
        // The caller's record is changed here: function, record code and note are overwritten
        // before it is saved.
        pHistorico.setCodigoFuncao(CodigoDe(Funcao::SaidasVolumes));
        pHistorico.setCodigoRegistro(FCodigo);
        pHistorico.setObservacao(nota);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        try {
            // A failure of the rollback is only logged, so the error raised below is still the one
            // that caused it.
            transacao.Rollback();
        } catch (const Exception& r) {
            LogError(r.Message());
        }
        // The pause comes after the rollback, so the transaction begun here is not kept open while
        // waiting.
        espera()(1000);
        LogExceptionSemPrefixo(e.Message());
    }
}

void TSaidaVolume::ExcluirReservas()
{
    TEstoqueReserva::ExcluirVolume(FCodigo);
}

void TSaidaVolume::RegistrarCancelamento(THistorico& pHistorico, bool pValidarIntegracao)
{
    TdmSaidaVolume& dm = TdmSaidaVolume::Modulo();
    // Checked before the transaction begins, so this refusal has nothing to undo. Without
    // pValidarIntegracao neither this check nor the final hand-over to the ERP takes place.
    if (pValidarIntegracao && Saida() && Saida()->Integrada())
        LogExceptionSemPrefixo(
            u"Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída já "
            u"foi integrada com o ERP."_s);
    TTransacao transacao(dm.Conexao());
    try {
        // The status is read inside the transaction and not taken from FCodigoStatus, which may be
        // out of date.
        const auto atual = GetVolumeStatus(FCodigo);
        // Refuses the whole range from loaded (8) to cancelled (11). A volume in expedition (7) or
        // in reconference (101) passes.
        if (atual->Codigo() >= CodigoDe(StatusVolume::Carregado) &&
            atual->Codigo() <= CodigoDe(StatusVolume::Cancelado))
            throw Exception(
                u"Operação não permitida!\r\nEste Volume não pode ser cancelado.\r\n\r\nStatus Atual: "_s +
                    atual->Nome(),
                atual->Codigo());
        ExcluirReservas();
        // What the volume took to expedition goes back to the waiting area: each lot's attended
        // units, as far as the expedition area still holds them, leave kind 5 for kind 1.
        if (dm.AlcancouExpedicao(FCodigo)) {
            const TDataPacket lotes = dm.LotesAtendidos(FCodigo);
            // This local address code hides the function espera() inside the block.
            const int espera = dm.EnderecoEspera();
            for (int i = 0; i < lotes.RecordCount(); ++i) {
                // Takes the smaller figure: with 10 units attended and 6 still in expedition, 6
                // are moved. With 0 left the lot is skipped and no empty movement is saved.
                const int quantidade =
                    std::min(lotes.AsInteger(i, u"qtAtendida"_s), lotes.AsInteger(i, u"qtExpedicao"_s));
                if (quantidade <= 0)
                    continue;
                TMovimentacao movimento;
                movimento.setCodigoUsuario(pHistorico.CodigoUsuario());
                movimento.setCodigoLote(lotes.AsInteger(i, u"cdLote"_s));
                movimento.Tipo().setCodigo(CodigoDe(TipoMovimentacao::Interna));
                movimento.EstoqueOrigem().setCodigo(CodigoDe(TipoEstoque::Expedicao));
                movimento.EstoqueDestino().setCodigo(CodigoDe(TipoEstoque::Espera));
                movimento.setOrigem(u"Expedição"_s);
                movimento.setDestino(u"Cancelamento Vlm="_s + QString::number(FCodigo));
                movimento.setCodigoEnderecoOrigem(lotes.AsInteger(i, u"cdEndereco"_s));
                movimento.setCodigoEnderecoDestino(espera);
                movimento.setQtdMovimentada(quantidade);
                movimento.Salvar();
            }
        }
        // Must stay after the movements, whose quantities come from the lots' attended units.
        dm.ZerarLotes(FCodigo);
        AlterarStatus(StatusVolume::Cancelado, pHistorico);
        // These steps receive only the volume's code and change the database; the box held by this
        // object stays as it was.
        dm.DesvincularCaixa(FCodigo);
        dm.DesvincularCarga(FCodigo);
        dm.ExcluirConferencia(FCodigo);
        dm.AtualizarQuantidadesAtendidas(FCodigo);
        // Committed before the ERP is called, so a failure there cannot undo the cancellation.
        transacao.Commit();
    } catch (const Exception& e) {
        // The guard rolls back what this call began; the status code travels as help context.
        LogError(e.Message());
        throw Exception(e.Message(), e.HelpContext());
    }
    if (!pValidarIntegracao)
        return;
    try {
        TSaida::IntegrarComERP(FCodigoSaida);
    } catch (const Exception& e) {
        // The cancellation is committed: say so, and that the hand-back alone can be redone.
        LogExceptionSemPrefixo(u"Volume cancelado com sucesso.\r\nErro: Integração com ERP. \r\n"_s +
                               e.Message() + u"\r\nA Integração da Saída pode ser refeita."_s);
    }
}

// Reads both masks from the parameters on each call. A caller holding a TSaidaVolumeExibido
// already has them and can use the overload below.
TDataPacket TSaidaVolume::ListarItens() const
{
    return ListarItens(TParametro::PegarParametro(u"endMascaraPicking"_s),
                       TParametro::PegarParametro(u"endMascaraPallet"_s));
}

TDataPacket TSaidaVolume::ListarItens(const QString& pMascaraPicking, const QString& pMascaraPallet) const
{
    return TdmSaidaVolume::Modulo().ListarItens(FCodigo, pMascaraPicking, pMascaraPallet);
}

TDataPacket TSaidaVolume::ListarHistorico() const
{
    // 30 is the audit function of volumes; with the volume's code it selects the rows that
    // AlterarStatus saves.
    return THistorico::Pesquisar(30, FCodigo);
}

TDataPacket TSaidaVolume::ListarLacres() const
{
    return TdmSaidaVolume::Modulo().ListarLacres(FCodigo);
}

// Goes through the shared wait function, so a replacement set by DefinirEspera applies here too.
void TSaidaVolume::Esperar(int pMilissegundos)
{
    espera()(pMilissegundos);
}
