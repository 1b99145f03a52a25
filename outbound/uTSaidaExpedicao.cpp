// Loading, transit and delivery of a whole outbound order, the products' exit and the lists
// of loading.
#include "outbound/uTSaida.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "outbound/uDmSaidaExpedicao.h"
#include "outbound/uTSaidaVolume.h"
#include "stock/uTMovimentacao.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Runs the step on every volume of the order that is not cancelled, each volume carrying an
// order object of the order's code: every volume or none, inside the caller's transaction or
// one of its own.
void CadaVolume(const TSaida& pSaida, const std::function<void(TSaidaVolume&)>& pPasso)
{
    TTransacao transacao(TdmSaidaExpedicao::Modulo().Conexao());
    const TDataPacket volumes = pSaida.ListarVolumes();
    for (int i = 0; i < volumes.RecordCount(); ++i) {
        if (volumes.AsInteger(i, u"cdVolumeStatus"_s) == CodigoDe(StatusVolume::Cancelado))
            continue;
        TSaidaVolume volume;
        volume.setCodigo(volumes.AsLargeInt(i, u"cdVolume"_s));
        auto saida = std::make_unique<TSaida>();
        saida->setCodigo(pSaida.Codigo());
        volume.setSaida(std::move(saida));
        pPasso(volume);
    }
    transacao.Commit();
}
} // namespace

void TSaida::RegistrarCarregamento(THistorico& pHistorico)
{
    LogFmt(u"Registrando carregamento para Saída %d."_s, {FCodigo});
    CadaVolume(*this, [&pHistorico](TSaidaVolume& v) { v.RegistrarCarregamento(pHistorico); });
    LogFmt(u"Carregamento da Saída %d registrado com sucesso."_s, {FCodigo});
}

void TSaida::RegistrarEntrega(THistorico& pHistorico)
{
    LogFmt(u"Registrando entrega para Saída %d."_s, {FCodigo});
    CadaVolume(*this, [&pHistorico](TSaidaVolume& v) { v.RegistrarEntrega(pHistorico); });
    LogFmt(u"Entrega da Saída %d registrada com sucesso."_s, {FCodigo});
}

void TSaida::RegistrarEmTransito(THistorico& pHistorico)
{
    LogFmt(u"Registrando trânsito para Saída %d."_s, {FCodigo});
    try {
        TTransacao transacao(TdmSaidaExpedicao::Modulo().Conexao());
        CadaVolume(*this, [&pHistorico](TSaidaVolume& v) { v.RegistrarEmTransito(pHistorico); });
        RegistrarSaidaDosProdutos(pHistorico);
        transacao.Commit();
    } catch (const Exception& e) {
        // The guard has rolled back what this call began.
        LogExceptionFmt(u"Erro ao registrar trânsito da Saída %d: %s"_s, {FCodigo, e.Message()});
    }
    LogFmt(u"Trânsito da Saída %d registrado com sucesso."_s, {FCodigo});
}

void TSaida::RegistrarSaidaDosProdutos(THistorico& pHistorico)
{
    // Every lot's movement or none: inside the caller's transaction, or one of its own.
    TTransacao transacao(TdmSaidaExpedicao::Modulo().Conexao());
    const TDataPacket lotes = TdmSaidaExpedicao::Modulo().LotesDaSaida(FCodigo);
    for (int i = 0; i < lotes.RecordCount(); ++i) {
        TMovimentacao movimento;
        movimento.setCodigoUsuario(pHistorico.CodigoUsuario());
        movimento.setCodigoLote(lotes.AsInteger(i, u"cdLote"_s));
        movimento.Tipo().setCodigo(CodigoDe(TipoMovimentacao::Saida));
        movimento.EstoqueOrigem().setCodigo(CodigoDe(TipoEstoque::Expedicao));
        movimento.setOrigem(QString::fromUtf16(EstoqueTipo::TextoExpedicao));
        movimento.EstoqueDestino().setCodigo(CodigoDe(TipoEstoque::Fora));
        movimento.setDestino(u"Saída n.: "_s + QString::number(FCodigo));
        movimento.setQtdMovimentada(lotes.AsInteger(i, u"qtAtendida"_s));
        movimento.Salvar();
    }
    transacao.Commit();
}

TDataPacket TSaida::ListarVolumesEmExpedicao()
{
    return TdmSaidaExpedicao::Modulo().ListarVolumesEmExpedicao(
        DadosClienteOcultos() ? u"DADOS DO CLIENTE OCULTOS"_s : QString());
}

TDataPacket TSaida::ListarVolumesConferenciaCarga() const
{
    return TdmSaidaExpedicao::Modulo().ListarVolumesConferenciaCarga(FCodigo);
}
