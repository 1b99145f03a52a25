// Data module of the print containers that read their own rows: the address occupation
// (addresses with the older stock table's quantities) and the stock without a storage address.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmImpressaoEstoque;
extern TdmImpressaoEstoque* dmImpressaoEstoque;

class TdmImpressaoEstoque : public TDataModule<TdmImpressaoEstoque, &dmImpressaoEstoque>
{
public:
    static constexpr char16_t Descricao[] = u"de impressão de estoque";

    TdmImpressaoEstoque();

    // NmEndereco, nmEnderecoSetor, NmEnderecoTIpo, CdProduto, NmProduto, Estoque per address
    // and product, by address; an address without stock once with empty product. pSetores:
    // sector codes joined by "," (empty: every sector); blank bounds are open; pSituacao "T"
    // every address, "O" those the older stock table names a product at, "D" the others.
    TDataPacket ListarOcupacao(const QString& pSetores, const QString& pEnderecoInicial,
                               const QString& pEnderecoFinal, const QString& pSituacao = QStringLiteral("T"));
    TDataPacket ListarEstoqueSemEndereco();

private:
    TQuery qryListarOcupacao;
    TQuery qryListarEstoqueSemEndereco;
};
