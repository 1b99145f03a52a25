// Data module of the segregated stock (tbEstoqueSegregado, kind 3): the signed-quantity save,
// the lists, the moves into and out of segregation with their older movement rows, and the
// write-offs of the older segregated tables.
#pragma once

#include "frame/data/uModuloDados.h"

#include "stock/uSqlEstoque.h"

class TdmEstoqueSegregado;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstoqueSegregado* dmEstoqueSegregado;

class TdmEstoqueSegregado : public TDataModule<TdmEstoqueSegregado, &dmEstoqueSegregado>
{
public:
    static constexpr char16_t Descricao[] = u"de estoque segregado";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstoqueSegregado();

    // Adds pQuantidade to the row of lot and reason (inserted with the change itself when
    // missing), then deletes every row of the lot at 0, whatever its reason. Inside the open
    // transaction, if any.
    void Salvar(int pCodigoLote, int pCodigoMotivo, int pQuantidade);
    // The quantity of the row of lot and reason; NULL when there is none.
    QVariant Quantidade(int pCodigoLote, int pCodigoMotivo);
    // The stock list; pLote (blank already made "%") is matched anywhere in the lot name.
    TDataPacket ListarEstoque(const QString& pProduto, const QString& pLote, const QString& pFabricante,
                              const QString& pMotivo);
    TDataPacket GetEstoqueByProdEnd(qint64 pCdProduto);

    // cdProduto, nmLote, dtFabricacao, dtVencimento of the lot (no row when missing).
    TDataPacket DadosDoLote(int pCodigoLote);
    // The address code text of that key; NULL when there is none.
    QVariant NomeDoEndereco(int pCodigoEndereco);
    // The quantity of the address row (or, for the waiting area, of the lot's row); NULL when
    // there is none.
    QVariant QuantidadeNoEndereco(int pCodigoEndereco, int pCodigoLote);
    QVariant QuantidadeNaEspera(int pCodigoLote);
    // One older movement row at the server's time.
    void InserirMovimentacao(qint64 pCodigoProduto, const QString& pLote, const QVariant& pFabricacao,
                             const QVariant& pVencimento, int pQuantidade, const QString& pOrigem,
                             const QString& pDestino, const QString& pUsuario);

    // The older write-off rows (by position) of the product's lots of that name; the stored
    // reason code is given.
    void InserirBaixa(int pMotivoAntigo, qint64 pCodigoProduto, const QString& pLote, int pQuantidade,
                      const QString& pDocumento, const QString& pUsuario);
    // Takes the quantity off the older segregated row and deletes it at 0.
    void BaixarAntigo(int pMotivoAntigo, qint64 pCodigoProduto, const QString& pLote, int pQuantidade);
    TDataPacket GetBaixa(const QString& pDocumento);

private:
    TQuery qrySomar;
    TQuery qryExcluirZerados;
    TQuery qryQuantidade;
    sqlestoque::TListaPorProduto qryListarEstoque;
    TQuery qryGetEstoqueByProdEnd;
    TQuery qryDadosDoLote;
    TQuery qryNomeDoEndereco;
    TQuery qryQuantidadeNoEndereco;
    TQuery qryQuantidadeNaEspera;
    TQuery qryInserirMovimentacao;
    TQuery qryInserirBaixa;
    TQuery qryBaixarAntigo;
    TQuery qryExcluirAntigoZerado;
    TQuery qryGetBaixa;
};
