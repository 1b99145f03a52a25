// Data module of the product-centred stock and report lists: a product's lots with stock, its
// stock per address, the stock totals per product, the near-expiry and no-movement lists, the
// registry report, the bar-code list, the product's address stock and its cross-docking lines
// at a station. Reads only.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QList>
#include <QString>

class TdmProdutoEstoque;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmProdutoEstoque* dmProdutoEstoque;

class TdmProdutoEstoque : public TDataModule<TdmProdutoEstoque, &dmProdutoEstoque>
{
public:
    static constexpr char16_t Descricao[] = u"de estoque por produto";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmProdutoEstoque();

    // The product's lots holding stock in any area: CdProduto, CdLote, NmLote, dtFabricacao,
    // DtVencimento, QtLote (the four areas' sum), Ordem (first area holding stock: 1 waiting
    // area, 2 addresses, 3 segregation, 4 cross docking), by Ordem.
    TDataPacket ListarLotesEstoque(qint64 pCodigo);
    // Per lot and address of the product: the address stock, the kind-4 reservations (one
    // without address on "99999999") and the waiting area (on "99999999"). CdProduto, Lote,
    // Localizacao, Tipo, Quantidade, QtReservada, Saldo, DtFabricacao, DtVencimento, Entrada;
    // only registered addresses with their type and sector; by product, expiry, entry
    // descending.
    TDataPacket ListarEnderecos(qint64 pCodigo);
    // 'N' (pallet), another text (flowrack) or NULL: the replenishment flag of the older sector
    // row of the older address of that name.
    QVariant TipoReposicao(const QString& pEndereco);
    // Products whose code as text is LIKE pCodigo (escape "\") with at least one stock row:
    // cdProduto, nmProduto, nmEndereco (picking address, '' when none), qtEspera,
    // qtCrossDocking, qtProducao, qtExpedicao, qtReservada (kind 4); by code.
    TDataPacket RelatorioEstoqueGeral(const QString& pCodigo);
    // Lots expiring from pInicial to pFinal (both days included) of products whose picking
    // sector as text is LIKE pSetor (no picking address: the empty text), one row per
    // waiting-area and per address stock row.
    TDataPacket ListarVincendos(const QString& pSetor, const QDate& pInicial, const QDate& pFinal);
    // Products of the sector in neither receipts nor orders from pInicial to pFinal (both days
    // included, whatever the time), one row per older stock row on a registered address.
    TDataPacket ListarProdutoSemMovimentacao(const QString& pSetor, const QDate& pInicial,
                                             const QDate& pFinal);

    // The registry report's filters, settled by the business class: LIKE patterns (escape
    // "\"), the address bounds, and the numeric bounds as numbers.
    struct TFiltroCadastro
    {
        QString Produto;
        QString Nome;
        QString Fabricante;
        QString Controle;
        QString Liquido;
        QString Setor;
        QString EnderecoInicial;
        QString EnderecoFinal;
        struct TFaixa
        {
            double Inicial = 0;
            double Final = 0;
        };
        // Embalagem, Altura, Largura, Comprimento, Volume, Peso, EstoqueMinimo, EstoqueMaximo,
        // ValidadeMinimaEntrada, ValidadeMinimaSaida, in that order.
        QList<TFaixa> Faixas;
    };
    TDataPacket PesquisarCadastro(const TFiltroCadastro& pFiltro);
    // The numeric columns the registry report filters by ranges, in the order of Faixas.
    static const QStringList& CamposNumericos();

    // Products with bar codes, their ten newest (highest CdEan first) in EAN01 to EAN10; the
    // product (0: all), control type (0: all) and, when not empty, the picking sectors
    // (pFiltroSetor); by name (pPorNome) or by code.
    TDataPacket ListarEan(qint64 pCdProduto, int pCdProdutoControle, const QList<int>& pFiltroSetor,
                          bool pPorNome);

    // The product's stock on addresses (0 when none).
    int EstoqueDisponivel(qint64 pCodigo);
    // Cross-docking lines of the product for the clients of the station.
    TDataPacket ListarSaidas(qint64 pCodigo, int pCodigoEstacao);

private:
    TQuery qryListarLotesEstoque;
    TQuery QryListarEnderecos;
    TQuery qryTipoReposicao;
    TQuery qryRelatorioEstoqueGeral;
    TQuery qryListarVincendos;
    TQuery qryProdutoSemMovimentacao;
    TQuery qryPesquisarCadastro;
    TQuery QryListaEan;
    TQuery qryEstoqueDisponivel;
    TQuery qryListarSaidas;
};
