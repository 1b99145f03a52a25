#include "reports/uTListasComEndereco.h"

#include "masterdata/uTipoEstoque.h"
#include "frame/uFuncoes.h"
#include "frame/uTParametro.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTProduto.h"

using namespace Qt::StringLiterals;

namespace {
const QString Endereco = u"Endereco"_s;

void AcrescentarEndereco(TDataPacket& pLista)
{
    pLista.AddField(TFieldDef(Endereco, ftString, 30, u"Endereço"_s));
}
} // namespace

TDataPacket TListasComEndereco::AnaliseUsoPicking(const QString& pCodigoSetor, int pPeriodoInativo)
{
    const QString mascara = TParametro::PegarParametro(u"endMascaraPicking"_s);
    TDataPacket lista = TEndereco::AnaliseUsoPicking(pCodigoSetor, pPeriodoInativo);
    lista.AddField(TFieldDef(u"Ativo"_s, ftInteger, 0, u"."_s));
    AcrescentarEndereco(lista);
    for (int i = 0; i < lista.RecordCount(); ++i) {
        lista.SetValue(i, u"Ativo"_s, 0);
        lista.SetValue(i, Endereco, AplicarMascara(lista.AsString(i, u"NmEndereco"_s), mascara));
    }
    return lista;
}

TDataPacket TListasComEndereco::Enderecamento(const QString& pCodigoSetor, int pStatus)
{
    const QString mascara = TParametro::PegarParametro(u"endMascaraPicking"_s);
    TDataPacket lista = TEndereco::ListarEnderecamento(pCodigoSetor, pStatus);
    AcrescentarEndereco(lista);
    for (int i = 0; i < lista.RecordCount(); ++i)
        lista.SetValue(i, Endereco, AplicarMascara(lista.AsString(i, u"nmEndereco"_s), mascara));
    return lista;
}

TDataPacket TListasComEndereco::ProdutosSemMovimentacao(const QString& pCodigoSetor,
                                                        const QString& pDataInicial,
                                                        const QString& pDataFinal)
{
    const QString mascaraPicking = TParametro::PegarParametro(u"endMascaraPicking"_s);
    const QString mascaraPallet = TParametro::PegarParametro(u"endMascaraPallet"_s);
    TDataPacket lista = TProduto::ListarProdutoSemMovimentacao(pCodigoSetor, pDataInicial, pDataFinal);
    AcrescentarEndereco(lista);
    for (int i = 0; i < lista.RecordCount(); ++i) {
        const bool pallet = lista.AsString(i, u"NmEnderecoTipo"_s).toLower() == u"pallet"_s;
        QString endereco =
            AplicarMascara(lista.AsString(i, u"NmEndereco"_s), pallet ? mascaraPallet : mascaraPicking);
        if (endereco == u"9.999.9999"_s)
            endereco = u"Stage"_s;
        lista.SetValue(i, Endereco, endereco);
    }
    return lista;
}

TDataPacket TListasComEndereco::Vincendos(const QString& pCodigoSetor, const QString& pDataInicial,
                                          const QString& pDataFinal, const QString& pMascaraPicking)
{
    TDataPacket lista = TProduto::ListarVincendos(pCodigoSetor, pDataInicial, pDataFinal);
    AcrescentarEndereco(lista);
    for (int i = 0; i < lista.RecordCount(); ++i) {
        const QString nome = lista.AsString(i, u"nmEndereco"_s);
        lista.SetValue(i, Endereco,
                       lista.AsInteger(i, u"cdEstoqueTipo"_s) == CodigoDe(TipoEstoque::Endereco)
                           ? AplicarMascara(nome, pMascaraPicking)
                           : nome);
    }
    return lista;
}
