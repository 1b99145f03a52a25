// Data module of the address logistic data: the search and the writes of a save and a delete.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TDmEnderecoLogistico;
// The one instance for the whole run (null before it is created and after it is freed).
extern TDmEnderecoLogistico* dmEnderecoLogistico;

class TDmEnderecoLogistico : public TDataModule<TDmEnderecoLogistico, &dmEnderecoLogistico>
{
public:
    static constexpr char16_t Descricao[] = u"de dados logísticos de endereços";

    // Needs dmPrincipal: the queries run on its main connection.
    TDmEnderecoLogistico();

    // Every column of the records whose code is pCodigo (0: any code) and whose description
    // matches the LIKE pattern pDescricao (escape "\", case ignored; empty: any), by code.
    TDataPacket Pesquisar(int pCodigo, const QString& pDescricao);

    // The writes of a save and a delete, inside the caller's transaction.
    // A new active record keyed by the largest code plus two (1 for the first); returns the code.
    int Inserir(int pSequencia, const QString& pDescricao, int pPeso, bool pValidaPeso, int pAltura,
                int pLargura, int pComprimento);
    // Every column of the record of that code; returns the rows changed (0: no such record).
    int Alterar(int pCodigo, int pSequencia, const QString& pDescricao, int pPeso, bool pValidaPeso,
                int pAltura, int pLargura, int pComprimento, bool pStatus);
    // Returns the rows deleted.
    int Excluir(int pCodigo);

private:
    TQuery qryPesquisar;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluir;
};
