// The address and registry lists as their windows run them, beside the cases of the queries
// alone: the occupied addresses of the stock-per-address window with each code masked by its
// type name, and the registry report's filter of the products without address. (The general
// addressing over the whole range, the three address queries and the registry without
// filters are cases of casos_enderecamento.cpp, casos_relatorios_endereco.cpp and
// casos_relatorios_estoque.cpp.)
#include "bench/uConsultas.h"

#include "masterdata/uTEndereco.h"
#include "masterdata/uTProduto.h"

using namespace Qt::StringLiterals;

namespace {
const TCasoConsulta ocupados(
    "Endereco.GetEnderecoOcupacao.Ocupados",
    [] {
        static const TEndereco::TMascaras mascaras = TEndereco::MascarasDoSistema();
        TDataPacket lista = TEndereco::GetEnderecoOcupacao({}, u"O"_s, {}, {});
        TEndereco::FormatarLista(lista, TEscolhaMascara::PeloNomeDoTipo, mascaras, u"NmEndereco"_s,
                                 u"Endereco"_s);
        return lista;
    },
    [] { return TValores{}; });

const TCasoConsulta semEndereco(
    "Produto.PesquisarCadastro.SemEndereco",
    [] {
        TDataPacket filtros({TFieldDef(u"nmCampo"_s, ftString), TFieldDef(u"vlCampo1"_s, ftString),
                             TFieldDef(u"vlCampo2"_s, ftString)});
        filtros.AppendRow({u"nmEndereco"_s, QString(), QString()});
        return TProduto::PesquisarCadastro(filtros);
    },
    [] {
        TValores v = {{u"pCdProduto"_s, u"%"_s},      {u"pNmProduto"_s, u"%"_s},
                      {u"pCdFabricante"_s, u"%"_s},   {u"pCdProdutoControle"_s, u"%"_s},
                      {u"pLiquido"_s, u"%"_s},        {u"pCdEnderecoSetor"_s, u"%"_s},
                      {u"pEnderecoInicial"_s, u""_s}, {u"pEnderecoFinal"_s, u""_s}};
        for (const QString& campo :
             {u"Embalagem"_s, u"Altura"_s, u"Largura"_s, u"Comprimento"_s, u"Volume"_s, u"Peso"_s,
              u"EstoqueMinimo"_s, u"EstoqueMaximo"_s, u"ValidadeMinimaEntrada"_s, u"ValidadeMinimaSaida"_s}) {
            v.emplace_back(u"p"_s + campo + u"Inicial"_s, 0.0);
            v.emplace_back(u"p"_s + campo + u"Final"_s, 999999999.0);
        }
        return v;
    });
} // namespace
