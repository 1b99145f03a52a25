// Data module of the products: the lookups by code or bar code, the search, the stock totals
// of the product window, the list of a product's lots and the two writes of tbProduto (the
// save of the warehouse's own data and the unlinking of the picking address).
//
// Bar codes are matched ignoring leading zeros on both sides: ltrim(nmEAN, '0') against the
// typed code stripped the same way (an index of the schema keeps this a lookup). A code of
// zeros only is handed in as NULL and matches no bar code.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>
#include <QVariant>

class TdmProduto;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmProduto* dmProduto;

class TdmProduto : public TDataModule<TdmProduto, &dmProduto>
{
public:
    static constexpr char16_t Descricao[] = u"de produtos";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmProduto();

    // The product whose code is pCodigo or that has a bar code equal to pEANSemZeros once its
    // leading zeros are cut (a match by code first; then the main bar code): every column of
    // vwProduto and qtEAN (coalesce 1) of the matched bar code. One row at most.
    TDataPacket PegarProduto(qint64 pCodigo, const QVariant& pEANSemZeros);
    // The same match over tbProduto with its manufacturer and control type (inner joins) and
    // its picking address and sector (cdEndereco 0 and nmEndereco '' when none, ControlSNGPC
    // 0 without sector). One row at most.
    TDataPacket PegarCadastro(qint64 pCodigo, const QVariant& pEANSemZeros);
    // QtdEstoque (addresses and waiting area) and QtdCrosDocking (the cross-docking stock of
    // the lot of each of the product's address-stock rows).
    TDataPacket EstoqueProduto(qint64 pCodigo);
    // The product's stock on the address of that name (the sum of its lots there), 0 when none.
    int EstoqueNoEndereco(qint64 pCodigo, const QString& pEndereco);
    // cdProduto, nmProduto, qtEAN of the product of that code or of the bar code of exactly
    // that text. One row at most.
    TDataPacket PegarProdutoConferencia(qint64 pCodigo, const QString& pEAN);

    // The search: when pComCodigo, the products of code pCodigo, of main bar code pEAN or
    // of another bar code pEAN (qtEAN: that code's units, else 1); names LIKE pNome (escape
    // "\", letter case ignored); when pEndereco is not empty, the products whose picking
    // address is that code text. By name.
    TDataPacket Pesquisar(bool pComCodigo, qint64 pCodigo, const QString& pEAN, const QString& pNome,
                          const QString& pEndereco);

    // cdProduto, cdLote, nmLote, dtFabricacao, dtVencimento and the stock of each lot per
    // area (qtEspera, qtEstoque, qtSegregada, qtCrossDocking) and their sum qtTotal, by name.
    TDataPacket ListarLotes(qint64 pCodigo);

    // --- Writes, inside the caller's transaction.
    // Holds the product table against other writers until the transaction ends.
    void ReservarProdutos();
    struct TDados
    {
        qint64 Codigo = 0;
        int Embalagem = 0;
        int Altura = 0;
        int Largura = 0;
        int Comprimento = 0;
        int Volume = 0;
        int Peso = 0;
        bool Liquido = false;
        int EstoqueMinimo = 0;
        int EstoqueMaximo = 0;
        int ValidadeMinimaEntrada = 0;
        int ValidadeMinimaSaida = 0;
        int CodigoEndereco = 0; // 0 or less: NULL
        int CodigoControle = 0;
    };
    // The warehouse's own columns of the product; returns the rows changed.
    int Salvar(const TDados& pDados);
    // The product's picking address made NULL; returns the rows changed.
    int DesvincularPicking(qint64 pCodigo);

private:
    TQuery qryPegarProduto;
    TQuery qryPegarCadastro;
    TQuery QryEstProd;
    TQuery qryEstoqueNoEndereco;
    TQuery qryPegarProdutoConferencia;
    TQuery qryPesquisar;
    TQuery qryListarLotes;
    TQuery qrySalvar;
    TQuery qryDesvincularPicking;
};
