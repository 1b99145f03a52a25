// Data module of the waiting area (tbEstoqueEspera, kind 1): the signed-quantity save and the
// lists of the area.
#pragma once

#include "frame/data/uModuloDados.h"

#include "stock/uSqlEstoque.h"

class TdmEstoqueEspera;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstoqueEspera* dmEstoqueEspera;

class TdmEstoqueEspera : public TDataModule<TdmEstoqueEspera, &dmEstoqueEspera>
{
public:
    static constexpr char16_t Descricao[] = u"de estoque da área de espera";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstoqueEspera();

    // Adds pQuantidade to the lot's row and deletes it at 0; a missing row is inserted (with the
    // server's time) only for a positive change. False, with nothing written, when a negative
    // change finds no row. Inside the open transaction, if any.
    bool Salvar(int pCodigoLote, int pQuantidade);
    // The lot's quantity; NULL when it has no row.
    QVariant Quantidade(int pCodigoLote);
    // The stock list; pLote (blank already made "%") is matched anywhere in the lot name.
    TDataPacket ListarEstoque(const QString& pProduto, const QString& pLote);
    TDataPacket ListarLotes(qint64 pCodProduto);

private:
    TQuery qrySomar;
    TQuery qryAcrescentar;
    TQuery qryExcluirZerado;
    TQuery qryQuantidade;
    sqlestoque::TListaPorProduto qryListarEstoque;
    TQuery qryListarLotes;
};
