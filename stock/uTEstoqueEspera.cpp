/*
 * Passes waiting-area stock changes and queries to the data module, and turns a refused change
 * into an exception.
 */
#include "stock/uTEstoqueEspera.h"

#include "frame/core/uException.h"
#include "frame/uFuncoes.h"
#include "stock/uDmEstoqueEspera.h"

using namespace Qt::StringLiterals;

void TEstoqueEspera::Salvar(int pCodigoLote, int pQtdLote)
{
    // False means a negative change found no row for the lot; raising, rather than returning, is
    // what makes the caller's transaction roll back.
    if (!TdmEstoqueEspera::Modulo().Salvar(pCodigoLote, pQtdLote))
        TEstoqueEspera().LogExceptionSemPrefixo(u"O lote "_s + QString::number(pCodigoLote) +
                                                u" não tem estoque na Área de Espera."_s);
}

TDataPacket TEstoqueEspera::ListarEstoque(QString pProduto, QString pLote)
{
    ValidarParametroTexto(pProduto);
    ValidarParametroTexto(pLote);
    return TdmEstoqueEspera::Modulo().ListarEstoque(pProduto, pLote);
}

TDataPacket TEstoqueEspera::ListarLotes(qint64 pCodProduto)
{
    return TdmEstoqueEspera::Modulo().ListarLotes(pCodProduto);
}
