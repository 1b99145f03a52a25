// Data module of the print containers that read their own rows: the stock without a storage
// address.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmImpressaoEstoque;
extern TdmImpressaoEstoque* dmImpressaoEstoque;

class TdmImpressaoEstoque : public TDataModule<TdmImpressaoEstoque, &dmImpressaoEstoque>
{
public:
    static constexpr char16_t Descricao[] = u"de impressão de estoque";

    TdmImpressaoEstoque();

    TDataPacket ListarEstoqueSemEndereco();

private:
    TQuery qryListarEstoqueSemEndereco;
};
