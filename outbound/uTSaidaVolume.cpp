#include "outbound/uTSaidaVolume.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "outbound/uDmSaidaVolume.h"
#include "outbound/uTCaixa.h"
#include "outbound/uTSaida.h"

#include <QThread>

using namespace Qt::StringLiterals;

namespace {
TdmSaidaVolume& modulo()
{
    return TdmSaidaVolume::Modulo();
}

std::function<void(int)>& espera()
{
    static std::function<void(int)> valor = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    return valor;
}
} // namespace

TSaidaVolume::TSaidaVolume() = default;

TSaidaVolume::~TSaidaVolume() = default;

void TSaidaVolume::DefinirEspera(std::function<void(int)> pEspera)
{
    espera() = pEspera ? std::move(pEspera) : [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
}

void TSaidaVolume::setCodigoStatus(int valor)
{
    FCodigoStatus = valor;
    if (FStatus && FStatus->Codigo() != valor)
        FStatus.reset();
}

TSaidaVolumeStatus* TSaidaVolume::Status()
{
    if (!FStatus && FCodigoStatus > 0)
        FStatus = TSaidaVolumeStatus::PegarStatus(FCodigoStatus);
    return FStatus.get();
}

void TSaidaVolume::setStatus(std::unique_ptr<TSaidaVolumeStatus> valor)
{
    FStatus = std::move(valor);
    FCodigoStatus = FStatus ? FStatus->Codigo() : 0;
}

void TSaidaVolume::setCodigoSaida(qint64 valor)
{
    FCodigoSaida = valor;
    if (FSaida && FSaida->Codigo() != valor)
        FSaida.reset();
}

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

std::unique_ptr<TSaidaVolume> TSaidaVolume::PegarVolume(const QString& pCodigo)
{
    const TSaidaVolume log;
    const QString invalido = u"Código Inválido!"_s;
    const QString codigo = pCodigo.trimmed();
    if (codigo.isEmpty())
        log.LogExceptionSemPrefixo(invalido);
    TDataPacket l;
    bool ok = false;
    const qsizetype ponto = codigo.indexOf(u'.');
    if (ponto >= 0) {
        // "order.number"
        bool okNumero = false;
        const qint64 saida = codigo.left(ponto).toLongLong(&ok);
        const int numero = codigo.mid(ponto + 1).toInt(&okNumero);
        if (!ok || !okNumero)
            log.LogExceptionSemPrefixo(invalido);
        l = modulo().PegarVolumeNumero(saida, numero);
    } else {
        const qint64 volume = codigo.toLongLong(&ok);
        if (!ok)
            log.LogExceptionSemPrefixo(invalido);
        l = modulo().PegarVolume(volume);
    }
    if (l.IsEmpty())
        log.LogExceptionSemPrefixo(u"Código do Volume não encontrado!"_s);
    auto volume = std::make_unique<TSaidaVolume>();
    volume->FCodigo = l.AsLargeInt(0, u"cdVolume"_s);
    volume->FNumero = l.AsInteger(0, u"nrVolume"_s);
    volume->FCodigoStatus = l.AsInteger(0, u"cdVolumeStatus"_s);
    volume->FCodigoSaida = l.AsLargeInt(0, u"cdSaida"_s);
    volume->FCodigoTipoCaixa = l.AsInteger(0, u"cdCaixaTipo"_s);
    volume->FCodigoCaixa = l.AsLargeInt(0, u"cdCaixa"_s);
    return volume;
}

std::unique_ptr<TSaidaVolumeStatus> TSaidaVolume::GetVolumeStatus(qint64 pCdVolume)
{
    const TDataPacket l = modulo().GetVolumeStatus(pCdVolume);
    auto status = std::make_unique<TSaidaVolumeStatus>();
    if (!l.IsEmpty()) {
        status->setCodigo(l.AsInteger(0, u"cdVolumeStatus"_s));
        status->setNome(l.AsString(0, u"nmVolumeStatus"_s));
    }
    return status;
}

void TSaidaVolume::AlterarStatus(int pCodigoStatus, THistorico& pHistorico)
{
    TdmSaidaVolume& dm = modulo();
    TTransacao transacao(dm.Conexao());
    try {
        QString nota = pHistorico.Observacao();
        if (pCodigoStatus <= 100) {
            dm.GravarStatus(FCodigo, pCodigoStatus);
            dm.RegistrarHistorico(FCodigo, pCodigoStatus, pHistorico.CodigoUsuario(),
                                  pHistorico.DataHora().isValid() ? QVariant(pHistorico.DataHora())
                                                                  : QVariant());
            if (pCodigoStatus == 9)
                dm.AlterarStatusCaixa(FCodigo, 5);
            else if (pCodigoStatus == 10)
                dm.AlterarStatusCaixa(FCodigo, 3);
            const TDataPacket status = dm.PegarStatus(pCodigoStatus);
            nota = status.IsEmpty() ? QString() : status.AsString(0, u"nmVolumeStatus"_s);
            FStatus.reset();
            FCodigoStatus = pCodigoStatus;
            if (TSaida* saida = Saida())
                saida->AtualizarStatus();
        }
        pHistorico.setCodigoFuncao(30);
        pHistorico.setCodigoRegistro(FCodigo);
        pHistorico.setObservacao(nota);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        try {
            transacao.Rollback();
        } catch (const Exception& r) {
            LogError(r.Message());
        }
        espera()(1000);
        LogExceptionSemPrefixo(e.Message());
    }
}

TDataPacket TSaidaVolume::ListarItens() const
{
    return modulo().ListarItens(FCodigo, TParametro::PegarParametro(u"endMascaraPicking"_s),
                                TParametro::PegarParametro(u"endMascaraPallet"_s));
}

TDataPacket TSaidaVolume::ListarHistorico() const
{
    return THistorico::Pesquisar(30, FCodigo);
}

TDataPacket TSaidaVolume::ListarLacres() const
{
    return modulo().ListarLacres(FCodigo);
}
