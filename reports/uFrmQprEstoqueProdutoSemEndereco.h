// The print container of the stock without a storage address (menu Relatórios > Estoques >
// Geral > Produtos Sem Endereço Armazenagem): its own rows, read again each time the
// preview opens; the address masked with endMascaraPicking on "flowrack" places and with
// endMascaraPallet on the others.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQprEstoqueProdutoSemEndereco : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQprEstoqueProdutoSemEndereco(QWidget* parent = nullptr);

    // Reads the rows again.
    void Abrir();
    void Button1Click() override;
};
