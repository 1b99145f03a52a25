// The replenishment follow-up as its three windows show it: the finished orders of a day or
// of a code (TReposicao::PesquisarConferencia), and one order's units per picking sector and
// per product with their difference (Diferenca = attended − requested) added and the rows
// without a sector named "SEM ENDEREÇO".
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TAcompanhamentoReposicao : public TPadrao
{
public:
    // The sector shown for products without one.
    static QString SemEndereco();

    static TDataPacket Ordens(const QString& pData, const QString& pCodigo);
    // CdReposicao, NmEnderecoSetor, QtSolicitada, QtAtendida, Diferenca.
    static TDataPacket Setores(int pCodReposicao);
    // cdProduto, nmProduto, qtSolicitada, qtAtendida, Diferenca, nmEnderecoDestino,
    // nmEnderecoSetor.
    static TDataPacket Produtos(int pCodReposicao);

    // Whether a row's units fell short of what was requested (its Diferenca below 0).
    static bool Faltou(qint64 pDiferenca) { return pDiferenca < 0; }
    // "Total Registros: " and the count, or "Total Registros:" for none.
    static QString TextoDoTotal(int pRegistros);
};
