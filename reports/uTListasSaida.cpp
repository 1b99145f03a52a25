#include "reports/uTListasSaida.h"

#include "masterdata/uTipoEstoque.h"
#include "frame/uFuncoes.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"

using namespace Qt::StringLiterals;

double TListasSaida::Eficiencia(double pSolicitado, double pAtendido)
{
    return pSolicitado == 0 ? 100.0 : pAtendido * 100.0 / pSolicitado;
}

TDataPacket TListasSaida::Itens(const TSaida& pSaida)
{
    TDataPacket itens = pSaida.ListarItens();
    itens.AddField(TFieldDef(u"Endereco"_s, ftString, 0, u"Endereço"_s), [&](int i) {
        return AplicarMascara(itens.AsString(i, u"nmEndereco"_s), itens.AsString(i, u"endMascaraPicking"_s));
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

TDataPacket TListasSaida::ItensDoVolume(const TSaidaVolume& pVolume)
{
    TDataPacket itens = pVolume.ListarItens();
    itens.AddField(TFieldDef(u"EnderecoOrigem"_s, ftString, 0, u"Endereço Origem"_s), [&](int i) {
        return itens.AsInteger(i, u"cdEstoqueTipo"_s) == CodigoDe(TipoEstoque::Endereco)
                   ? AplicarMascara(itens.AsString(i, u"nmEndereco"_s), itens.AsString(i, u"endMascara"_s))
                   : itens.AsString(i, u"nmEstoqueTipo"_s);
    });
    return itens;
}
