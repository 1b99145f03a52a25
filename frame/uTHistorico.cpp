#include "frame/uTHistorico.h"

#include "frame/core/uException.h"
#include "frame/uDmHistorico.h"

using namespace Qt::StringLiterals;

namespace {
TdmHistorico& modulo()
{
    return TdmHistorico::Modulo();
}
} // namespace

void THistorico::Salvar()
{
    modulo().Inserir(FCodigoUsuario, FCodigoFuncao, FCodigoRegistro, FDataHora, FObservacao, FEstacao,
                     FModulo, FVersao);
}

TDataPacket THistorico::Pesquisar(qint64 pCodigoFuncao, qint64 pCodigoRegistro)
{
    return modulo().Pesquisar(pCodigoFuncao, pCodigoRegistro);
}

TDataPacket THistorico::ListarFuncoes()
{
    return modulo().ListarFuncoes();
}
