// The segregated stock (tbEstoqueSegregado, kind 3), per lot and segregation reason, with the
// older segregated tables (EstoqueSegregado, EstoqueSegregadoBaixa) and moves into and out of
// segregation. Class operations only.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TEstoqueSegregado : public TPadrao
{
public:
    // The reason code as the older tables store it: above 1000 (reasons made by users) it is the
    // code plus 20000.
    static int MotivoAntigo(int pCodigoMotivo)
    {
        return pCodigoMotivo > 1000 ? pCodigoMotivo + 20000 : pCodigoMotivo;
    }

    // Applies a signed quantity to the row of lot and reason inside the caller's transaction:
    // added, or inserted with the change itself (also a negative one); then every row of the lot
    // at 0 goes, whatever its reason.
    static void Salvar(int pCodigoLote, int pCodigoMotivo, int pQtdLote);
    // cdProduto, nmProduto, cdLote, nmLote, dtFabricacao, dtVencimento, qtLote,
    // cdSegregadoMotivo, nmSegregadoMotivo; blank filters match everything, the lot anywhere.
    static TDataPacket ListarEstoque(QString pProduto, QString pLote, QString pFabricante, QString pMotivo);
    // Every segregated lot of the product (the address is not used): NmLote, Cdlote,
    // dtFabricacao, DtVencimento, QtLote, cdSegregadoMotivo.
    static TDataPacket GetEstoqueByProdEnd(qint64 pCdProduto, const QString& pNmEndereco);
    // Moves QtMov of the lot between the address (the waiting area for "99999999") and the
    // segregated stock of the reason: TpMovimentacao 0 into segregation, 1 out of it, with one
    // older movement row to or from "88888888" in the user's name. One transaction; nothing is
    // kept when any step fails. Raises when the side the quantity leaves has no row.
    static void SalvarMovimentacao(int TpMovimentacao, int CdEndereco, int CdMotivo, int CdLote, int QtMov,
                                   const QString& Usuario);
    // Writes off segregated stock in the older tables only: one EstoqueSegregadoBaixa row per lot
    // of the product with that name, the quantity taken off EstoqueSegregado (row deleted at 0).
    // True when done; an error is logged and raised as "Erro: " + message.
    static bool PostBaixa(int pCodMotivo, qint64 pCodProduto, const QString& pLote, int pQuantidade,
                          const QString& pDocumento, const QString& pUsuario);
    // The write-off rows of the document with nmSegregadoMotivo and nmProduto.
    static TDataPacket GetBaixa(const QString& pDocumento);

private:
    // Class operations only: never instantiated.
    TEstoqueSegregado() = default;
};
