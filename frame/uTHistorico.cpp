/*
 * Passes the audit fields to the TdmHistorico module, which does the database work for both
 * writing and querying.
 */
#include "frame/uTHistorico.h"

#include "frame/core/uException.h"
#include "frame/uDmHistorico.h"

using namespace Qt::StringLiterals;

void THistorico::Salvar()
{
    // FDataHora goes through even when null, and FCodigo stays unchanged afterwards.
    TdmHistorico::Modulo().Inserir(FCodigoUsuario, FCodigoFuncao, FCodigoRegistro, FDataHora, FObservacao,
                                   FEstacao, FModulo, FVersao);
}

TDataPacket THistorico::Pesquisar(qint64 pCodigoFuncao, qint64 pCodigoRegistro)
{
    return TdmHistorico::Modulo().Pesquisar(pCodigoFuncao, pCodigoRegistro);
}

TDataPacket THistorico::ListarFuncoes()
{
    return TdmHistorico::Modulo().ListarFuncoes();
}
