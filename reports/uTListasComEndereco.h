// The report lists that show an address: each list of its business class with the column
// Endereco (text, "Endereço") added, the code as people read it, so that the windows only
// show what they get.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TListasComEndereco : public TPadrao
{
public:
    // TEndereco::AnaliseUsoPicking, the address in the picking mask, after the tick column
    // Ativo (integer, ".") of the pickings chosen to unlink, none ticked.
    static TDataPacket AnaliseUsoPicking(const QString& pCodigoSetor, int pPeriodoInativo);
    // TEndereco::ListarEnderecamento, the address in the picking mask.
    static TDataPacket Enderecamento(const QString& pCodigoSetor, int pStatus);
    // TProduto::ListarProdutoSemMovimentacao, the address in the mask of its type's name
    // (pallet or picking); the waiting stage's code (9.999.9999 once masked) reads "Stage".
    static TDataPacket ProdutosSemMovimentacao(const QString& pCodigoSetor, const QString& pDataInicial,
                                               const QString& pDataFinal);
    // TProduto::ListarVincendos, stock on an address (kind 4) in pMascaraPicking, other stock
    // kinds by the name the list holds.
    static TDataPacket Vincendos(const QString& pCodigoSetor, const QString& pDataInicial,
                                 const QString& pDataFinal, const QString& pMascaraPicking);
};
