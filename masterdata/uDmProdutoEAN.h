// Data module of the bar codes of products (tbProdutoEAN): the list of a product's codes and
// the statements of a bar-code save and delete.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmProdutoEAN;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmProdutoEAN* dmProdutoEAN;

class TdmProdutoEAN : public TDataModule<TdmProdutoEAN, &dmProdutoEAN>
{
public:
    static constexpr char16_t Descricao[] = u"de códigos de barras";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmProdutoEAN();

    // cdEAN, nmEAN, Principal, qtEAN of the product's bar codes, by code.
    TDataPacket ListarEANs(qint64 pCodigoProduto);
    // The cdEAN of the product's bar code of exactly that text, 0 when none.
    int CodigoDoEAN(qint64 pCodigoProduto, const QString& pEAN);

    // --- Writes, inside the caller's transaction.
    // Holds the bar-code table against other writers until the transaction ends.
    void ReservarEANs();
    // Every bar code of the product made not main.
    void DesmarcarPrincipal(qint64 pCodigoProduto);
    // A new bar code keyed by the largest cdEAN plus one; returns the key.
    int Inserir(qint64 pCodigoProduto, const QString& pEAN, bool pPrincipal, int pQuantidade);
    // Text, main flag and units of the bar code; returns the rows changed.
    int Alterar(int pCodigo, const QString& pEAN, bool pPrincipal, int pQuantidade);
    // Returns the rows deleted.
    int Excluir(int pCodigo);

private:
    TQuery qryListarEANs;
    TQuery qryCodigoDoEAN;
    TQuery qryDesmarcarPrincipal;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluir;
};
