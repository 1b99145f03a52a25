/*
 * Adds a readable address column to report lists fetched from TEndereco and TProduto. Each method
 * fetches its list, then gives AcrescentarEndereco a function that builds the text of one row from
 * columns the list already has. These functions hold the list by reference, so they must not be
 * kept after the method returns. What differs is the mask: read from the parameters, chosen per
 * row, or given by the caller.
 */
#include "reports/uTListasComEndereco.h"

#include "masterdata/uTipoEstoque.h"
#include "frame/uFuncoes.h"
#include "frame/uTParametro.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTProduto.h"

using namespace Qt::StringLiterals;

namespace {
const QString Endereco = u"Endereco"_s;

// The address column, shown with the warehouse's mask, computed for each row.
void AcrescentarEndereco(TDataPacket& pLista, const std::function<QVariant(int linha)>& pEndereco)
{
    pLista.AddField(TFieldDef(Endereco, ftString, 30, u"Endereço"_s), pEndereco);
}
} // namespace

TDataPacket TListasComEndereco::AnaliseUsoPicking(const QString& pCodigoSetor, int pPeriodoInativo)
{
    // Read once here, so the rows share one mask and no parameter is looked up per row.
    const QString mascara = TParametro::PegarParametro(u"endMascaraPicking"_s);
    TDataPacket lista = TEndereco::AnaliseUsoPicking(pCodigoSetor, pPeriodoInativo);
    lista.AddField(TFieldDef(u"Ativo"_s, ftInteger, 0, u"."_s), [](int) { return 0; });
    AcrescentarEndereco(lista,
                        [&](int i) { return AplicarMascara(lista.AsString(i, u"NmEndereco"_s), mascara); });
    return lista;
}

TDataPacket TListasComEndereco::Enderecamento(const QString& pCodigoSetor, int pStatus)
{
    const QString mascara = TParametro::PegarParametro(u"endMascaraPicking"_s);
    TDataPacket lista = TEndereco::ListarEnderecamento(pCodigoSetor, pStatus);
    AcrescentarEndereco(lista,
                        [&](int i) { return AplicarMascara(lista.AsString(i, u"nmEndereco"_s), mascara); });
    return lista;
}

TDataPacket TListasComEndereco::ProdutosSemMovimentacao(const QString& pCodigoSetor,
                                                        const QString& pDataInicial,
                                                        const QString& pDataFinal)
{
    const QString mascaraPicking = TParametro::PegarParametro(u"endMascaraPicking"_s);
    const QString mascaraPallet = TParametro::PegarParametro(u"endMascaraPallet"_s);
    TDataPacket lista = TProduto::ListarProdutoSemMovimentacao(pCodigoSetor, pDataInicial, pDataFinal);
    AcrescentarEndereco(lista, [&](int i) {
        // The type name is compared without regard to case, and a type other than pallet gets the
        // picking mask.
        const bool pallet = lista.AsString(i, u"NmEnderecoTipo"_s).toLower() == u"pallet"_s;
        const QString endereco =
            AplicarMascara(lista.AsString(i, u"NmEndereco"_s), pallet ? mascaraPallet : mascaraPicking);
        // The test is on the masked text, so it depends on the mask parameters: a mask that groups
        // the code differently would leave it showing instead of Stage.
        return endereco == u"9.999.9999"_s ? u"Stage"_s : endereco;
    });
    return lista;
}

TDataPacket TListasComEndereco::Vincendos(const QString& pCodigoSetor, const QString& pDataInicial,
                                          const QString& pDataFinal, const QString& pMascaraPicking)
{
    TDataPacket lista = TProduto::ListarVincendos(pCodigoSetor, pDataInicial, pDataFinal);
    AcrescentarEndereco(lista, [&](int i) {
        const QString nome = lista.AsString(i, u"nmEndereco"_s);
        // Only stock on an address is masked; for the other kinds the text goes out unchanged.
        return lista.AsInteger(i, u"cdEstoqueTipo"_s) == CodigoDe(TipoEstoque::Endereco)
                   ? AplicarMascara(nome, pMascaraPicking)
                   : nome;
    });
    return lista;
}
