// The separation sheets of TSaidaVolume: the pick list and lot split of a volume, and the
// divergence sheets of the returnable-box separations; the queries run in TdmSaidaFolhas.
#include "frame/data/uTransacao.h"
#include "frame/uPeriodo.h"
#include "frame/uTParametro.h"
#include "outbound/uDmSaidaFolhas.h"
#include "outbound/uTSaidaVolume.h"

using namespace Qt::StringLiterals;

TDataPacket TSaidaVolume::ListarItensImpressao() const
{
    return TdmSaidaFolhas::Modulo().ListarItensImpressao(FCodigo,
                                                         TParametro::PegarParametro(u"endMascaraPicking"_s),
                                                         TParametro::PegarParametro(u"endMascaraPallet"_s));
}

TDataPacket TSaidaVolume::RelatorioQuebraLote() const
{
    return TdmSaidaFolhas::Modulo().RelatorioQuebraLote(FCodigo,
                                                        TParametro::PegarParametro(u"endMascaraPicking"_s),
                                                        TParametro::PegarParametro(u"endMascaraPallet"_s));
}

TDataPacket TSaidaVolume::ImpressaoDivergencia()
{
    return TdmSaidaFolhas::Modulo().ImpressaoDivergencia();
}

TDataPacket TSaidaVolume::GetDadosImpressaoDivergencia(const QDate& DataInicial, const QDate& DataFinal)
{
    if (!DataInicial.isValid())
        FalharIndicador(u"Data Inicial inválida!"_s);
    if (!DataFinal.isValid())
        FalharIndicador(u"Data Final inválida!"_s);
    if (DataInicial > DataFinal)
        FalharIndicador(MensagemDatasInvertidas());
    return TdmSaidaFolhas::Modulo().DadosImpressaoDivergencia(DataInicial, DataFinal);
}

TDataPacket TSaidaVolume::ImpressaoDivergenciaProdutos(qint64 pCdVolume)
{
    return TdmSaidaFolhas::Modulo().ImpressaoDivergenciaProdutos(
        pCdVolume, TParametro::PegarParametro(u"endMascaraPicking"_s));
}

TDataPacket TSaidaVolume::ImpressaoDivergenciaEstoque(qint64 pCdProduto)
{
    const bool areaEspera = TParametro::PegarParametro(u"saiBuscarAreaEspera"_s).trimmed() == u"1"_s;
    return TdmSaidaFolhas::Modulo().ImpressaoDivergenciaEstoque(
        pCdProduto, TParametro::PegarParametro(u"endMascaraPallet"_s), areaEspera);
}

void TSaidaVolume::ImpressaoDivergenciaAtualizaStatus(qint64 vCdCaixa, qint64 vCdVolume)
{
    TdmSaidaFolhas& dm = TdmSaidaFolhas::Modulo();
    TTransacao transacao(dm.Conexao());
    // A sheet marked for a box and volume that were never separated together would be lost
    // without a word: the caller learns of it.
    if (dm.MarcarDivergenciaImpressa(vCdCaixa, vCdVolume) == 0)
        FalharIndicador(u"Operação inválida!\rA Caixa informada não está vinculada ao Volume informado."_s);
    transacao.Commit();
}
