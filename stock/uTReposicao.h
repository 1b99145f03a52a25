// A replenishment order (tbReposicao): the products to bring from pallet addresses and the
// waiting area to their picking addresses, and the lots moved for them.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TReposicao : public TPadrao
{
public:
    // ---- The follow-up of finished orders (uTReposicaoAcompanhamento.cpp) ----

    // The finished orders dated on pData (dd/mm/yyyy, any time of that day) or whose code is
    // the digits of pCodReposicao: cdReposicao, dtReposicao, nmReposicaoTipo,
    // cdReposicaoStatus, nmReposicaoStatus and Diferenca (Σ attended − requested over the
    // order's products), newest first. A blank date searches no day, a code without digits
    // code 0; a date that is not one raises "Data inválida!".
    static TDataPacket PesquisarConferencia(const QString& pData, const QString& pCodReposicao);
    // The order's units per picking sector of its products: CdReposicao, NmEnderecoSetor
    // (NULL for products without a sector, listed first), QtSolicitada and QtAtendida
    // summed; by sector name.
    static TDataPacket ListarConferenciaSetor(int pCodReposicao);
    // The order's products: cdProduto, nmProduto, nmEnderecoSetor, nmEnderecoDestino (where a
    // recorded lot of the product went, else its picking address; a row per destination),
    // qtSolicitada and qtAtendida; by product code.
    static TDataPacket ListarConferenciaPorCodigo(int pCodReposicao);
};
