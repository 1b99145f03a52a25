// Data module of the suppliers: the search and the statements of the minimum shelf-life
// save (the supplier's value and the products received from it).
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>
#include <QVariant>

class TdmFornecedor;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmFornecedor* dmFornecedor;

class TdmFornecedor : public TDataModule<TdmFornecedor, &dmFornecedor>
{
public:
    static constexpr char16_t Descricao[] = u"de fornecedores";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmFornecedor();

    // cdFornecedor, nmFornecedor, ValidadeMinima of the suppliers whose code as text and
    // name match the LIKE patterns (escape "\"; the name without letter case), by name.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);

    // The writes of the save, inside the caller's transaction.
    // Holds the supplier table against other writers until the transaction ends.
    void ReservarFornecedores();
    // The supplier's ValidadeMinima as it is now (null when NULL or no such supplier).
    QVariant ValidadeMinima(int pCdFornecedor);
    // Sets the supplier's ValidadeMinima; returns the rows changed.
    int AlterarValidadeMinima(int pCdFornecedor, int pValidadeMinima);
    // Sets ValidadeMinimaEntrada to the new value, in one statement, on every product that
    // occurs in a receipt line of the supplier and whose value is NULL or equals
    // pAnterior (a null pAnterior: only the NULL ones). Returns the rows changed.
    int AplicarValidadeAosProdutos(int pCdFornecedor, int pValidadeMinima, const QVariant& pAnterior);

private:
    TQuery qryPesquisar;
    TQuery qryValidadeMinima;
    TQuery qryAlterarValidadeMinima;
    TQuery qryAplicarValidadeAosProdutos;
};
