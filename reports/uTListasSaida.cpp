/*
 * Adds the computed columns of the outbound lists: the masked address of an item, the efficiency
 * of a volume and the origin of a volume's item. Each list comes from the TSaida or TSaidaVolume
 * passed in, and the new column is worked out from the cells of its own row.
 */
#include "reports/uTListasSaida.h"

#include "masterdata/uTipoEstoque.h"
#include "frame/uFuncoes.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"

using namespace Qt::StringLiterals;

double TListasSaida::Eficiencia(double pSolicitado, double pAtendido)
{
    // 8 requested and 6 attended give 75. Nothing requested counts as fully served, which also
    // avoids a division by zero, and more attended than requested goes above 100.
    return pSolicitado == 0 ? 100.0 : pAtendido * 100.0 / pSolicitado;
}

TDataPacket TListasSaida::Itens(const TSaida& pSaida, const QString& pMascaraPicking)
{
    TDataPacket itens = pSaida.ListarItens(pMascaraPicking);
    // One mask for every row (AplicarMascara keeps the mask it read).
    const int endereco = itens.IndiceDoCampo(u"nmEndereco"_s);
    itens.AddField(TFieldDef(u"Endereco"_s, ftString, 0, u"Endereço"_s), [&](int i) {
        return AplicarMascara(itens.Value(i, endereco).toString(), pMascaraPicking);
    });
    return itens;
}

TDataPacket TListasSaida::Volumes(const TSaida& pSaida)
{
    TDataPacket volumes = pSaida.ListarVolumes();
    volumes.AddField(TFieldDef(u"Eficiencia"_s, ftFloat, 0, u"Eficiência (%)"_s), [&](int i) {
        return Eficiencia(volumes.AsFloat(i, u"qtSolicitada"_s), volumes.AsFloat(i, u"qtAtendida"_s));
    });
    return volumes;
}

TDataPacket TListasSaida::ItensDoVolume(const TSaidaVolume& pVolume, const QString& pMascaraPicking,
                                        const QString& pMascaraPallet)
{
    TDataPacket itens = pVolume.ListarItens(pMascaraPicking, pMascaraPallet);
    const int tipo = itens.IndiceDoCampo(u"cdEstoqueTipo"_s);
    const int endereco = itens.IndiceDoCampo(u"nmEndereco"_s);
    const int mascara = itens.IndiceDoCampo(u"endMascara"_s);
    const int nomeTipo = itens.IndiceDoCampo(u"nmEstoqueTipo"_s);
    itens.AddField(TFieldDef(u"EnderecoOrigem"_s, ftString, 0, u"Endereço Origem"_s), [&](int i) {
        // Stock that is not on an address shows the name of its kind; the rest is masked with the
        // mask its own row carries, so one list can mix masks.
        if (itens.Value(i, tipo).toInt() != CodigoDe(TipoEstoque::Endereco))
            return itens.Value(i, nomeTipo).toString();
        return AplicarMascara(itens.Value(i, endereco).toString(), itens.Value(i, mascara).toString());
    });
    return itens;
}
