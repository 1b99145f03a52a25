// Data module of the picking-error exceptions: the exceptions of one product and the
// writes of one exception.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmErroExcecao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmErroExcecao* dmErroExcecao;

class TdmErroExcecao : public TDataModule<TdmErroExcecao, &dmErroExcecao>
{
public:
    static constexpr char16_t Descricao[] = u"de exceções de erro da separação";

    // Needs dmPrincipal: the queries run on its connection.
    TdmErroExcecao();

    // cdErroExcecao, dtInicial, dtFinal, Motivo of the product's exceptions.
    TDataPacket ListarExcecoes(qint64 pCdProduto);

    // The writes, inside the caller's transaction. Dates as "yyyy-mm-dd hh:mm:ss" texts.
    // A new exception with the largest key plus one (safe against other workstations);
    // returns the key.
    int Inserir(qint64 pCdProduto, const QString& pDtInicial, const QString& pDtFinal,
                const QString& pMotivo);
    // Returns the number of rows changed (0: no such exception).
    int Alterar(int pCdErroExcecao, const QString& pDtInicial, const QString& pDtFinal,
                const QString& pMotivo);
    // cdProduto and Motivo of the exception (no row when there is none).
    TDataPacket Pegar(int pCdErroExcecao);
    // Returns the number of rows deleted.
    int Excluir(int pCdErroExcecao);

private:
    TQuery qryListar;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryPegar;
    TQuery qryExcluir;
};
