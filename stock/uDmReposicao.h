// Data module of the replenishment orders: one order, the search, the product proposals of
// the daily and capacity rules, the order's products and recorded lots, the release of its
// reservations in transit to picking and the print lists.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// One typed filter as the data module receives it: a column name, an SQL comparison operator
// from a fixed list and its value.
struct TFiltroReposicaoDm
{
    QString Coluna;
    QString Operador;
    QVariant Valor;
};
using TFiltrosReposicaoDm = QList<TFiltroReposicaoDm>;

class TdmReposicao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmReposicao* dmReposicao;

// What the product proposals read besides the rule: the day of the outbound orders, the range
// of picking address names (the final text already followed by "99999"), whether the waiting
// area counts as a source, and the picking mask returned with each row.
struct TFaixaReposicao
{
    QDate Dia;
    QString EnderecoInicial;
    QString EnderecoFinal;
    bool BuscarAreaEspera = false;
    QString MascaraPicking;
};

class TdmReposicao : public TDataModule<TdmReposicao, &dmReposicao>
{
public:
    static constexpr char16_t Descricao[] = u"de reposições";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmReposicao();

    // cdReposicao, cdReposicaoStatus, cdReposicaoTipo, dtReposicao, TipoColeta, DtSaida,
    // CdUsuario, CdProduto, CdEndereco (no row when none).
    TDataPacket Pegar(int pCdReposicao);
    // The search (see TReposicao::Pesquisar); a null day: any date.
    TDataPacket Pesquisar(const QString& pCdProduto, const QString& pEndereco, const QDate& pDia);

    TDataPacket ProdutosDiaria(const TFaixaReposicao& pFaixa);
    TDataPacket ProdutosDiariaColetor(const TFaixaReposicao& pFaixa);
    TDataPacket ProdutosCapacidade(const TFaixaReposicao& pFaixa);

    // A new order with status 1 and the next number (1 on an empty table); returns it.
    int Inserir(int pCdTipo, const QDateTime& pData, int pTipoColeta, const QVariant& pDtSaida);
    void InserirProduto(int pCdReposicao, qint64 pCdProduto, int pQtSolicitada);
    // Returns the rows changed (0: no such order).
    int AlterarStatus(int pCdReposicao, int pCdStatus);
    // cdReposicaoStatus, TipoColeta of the order (no row when none), its row held until the
    // transaction open on the connection ends.
    TDataPacket Travar(int pCdReposicao);
    // One row: Lote, Origem, Destino, Tipo, Usuario, each 1 when the lot, origin address (0:
    // none asked), destination address, stock kind and user exist, else 0.
    TDataPacket ConferirLote(int pCdLote, int pCdEnderecoOrigem, int pCdEnderecoDestino, int pCdEstoqueTipo,
                             int pCdUsuario);
    // Replaces destination, quantity and user of the order's row of that lot, kind and origin
    // address (an address of 0 matches no row); returns the rows changed.
    int AlterarLote(int pCdReposicao, int pCdLote, int pCdEstoqueTipo, int pCdEnderecoOrigem,
                    int pCdEnderecoDestino, int pCdUsuario, int pQtReposta);
    // A new lot row with the next number (origin address 0 stored as NULL); returns it.
    int InserirLote(int pCdReposicao, int pCdLote, int pCdEstoqueTipo, int pCdEnderecoOrigem,
                    int pCdEnderecoDestino, int pCdUsuario, int pQtReposta);
    // Sets QtAtendida of the order's collection row of that address and lot.
    void AtenderColeta(int pCdReposicao, int pCdEndereco, int pCdLote, int pQtAtendida);
    // Each product of the order takes as attended the sum of its lots' recorded units.
    void RecalcularAtendida(int pCdReposicao);
    // Returns the rows deleted.
    int ExcluirLote(int pCdReposicao, int pCdReposicaoLote);
    void ExcluirLotes(int pCdReposicao);
    // cdLote, cdEnderecoOrigem (0: none), qtReposta of every recorded lot of the order.
    TDataPacket LotesGravados(int pCdReposicao);
    // Lowers the reservation in transit to picking (kind 7, reason 2) of the lot at the address
    // (0: without address) by the units given, never below 0; a reservation left at 0 goes.
    void LiberarReservaTransito(int pCdLote, int pCdEndereco, int pQuantidade);

    TDataPacket ListarLotes(int pCdReposicao, const QString& pMascaraPicking, const QString& pMascaraPallet);
    TDataPacket RelatorioProdutos(int pCdReposicao, const QString& pMascaraPicking);
    TDataPacket RelatorioEstoque(int pCdReposicao, const QString& pMascaraPallet, bool pAreaEspera);

    // ---- collection (uDmReposicaoColeta.cpp)

    // A filter condition " AND <column> <op> :marker" for each filter, its values appended to
    // pValores; the column must be one of pColunas (compared without case), else raised.
    static QString Condicoes(const TFiltrosReposicaoDm& pFiltros, const QStringList& pColunas,
                             QVariantList& pValores);
    // Empties the proposal and writes the candidate lots of the day with what each product
    // needs, then the units to take from each lot, earliest expiry first; the table held
    // against other writers until the transaction ends.
    void GerarProposta(const TFaixaReposicao& pFaixa, int pCdEnderecoEspera);
    TDataPacket EnderecoColeta(const QString& pMascaraPallet, const TFiltrosReposicaoDm& pFiltros,
                               const QStringList& pColunas);
    // Returns the rows copied.
    int CopiarProposta(int pCdReposicao, const TFiltrosReposicaoDm& pFiltros, const QStringList& pColunas);
    void Bloquear(int pCdReposicao, int pCdUsuario, qint64 pCdProduto, int pCdEndereco, bool pParcial);
    TDataPacket ListarReposicao(int pStatus);
    TDataPacket ItensColeta(int pCdReposicao);
    TDataPacket RelatorioColeta(int pCdReposicao);
    // The analysis (TReposicao::RelReposicaoAnalise) between pInicio and pFim (exclusive).
    TDataPacket Analise(int pCdReposicao, int pStatus, qint64 pCdProduto, const QDateTime& pInicio,
                        const QDateTime& pFim, int pTipoColeta, int pCdUsuario, int pCdEnderecoEspera);
    TDataPacket LotesColeta(int pCdReposicao, int pCdEnderecoEspera);
    TDataPacket LotesPallet(int pCdReposicao, const QString& pMascaraPallet, const QString& pMascaraPicking,
                            bool pAreaEspera);
    // Kind-7 reservations, one row each (pSomados false) or summed per product, destination and
    // lot (positive ones only).
    TDataPacket EmTransito(bool pSomados);
    TDataPacket TransferenciasPicking(const TFiltrosReposicaoDm& pFiltros, const QStringList& pColunas);
    TDataPacket MovimentacoesPicking(const QDateTime& pInicio, const QDateTime& pFim, int pCdReposicao,
                                     int pCdUsuario, qint64 pCdProduto, const TFiltrosReposicaoDm& pFiltros,
                                     const QStringList& pColunas);

private:
    TQuery qryLimparProposta{ConexaoDosModulos()};
    TQuery qryInserirProposta{ConexaoDosModulos()};
    TQuery qryAlocarProposta{ConexaoDosModulos()};
    TQuery qryEnderecoColeta{ConexaoDosModulos()};
    TQuery qryCopiarProposta{ConexaoDosModulos()};
    TQuery qryMarcarProposta{ConexaoDosModulos()};
    TQuery qryBloquear{ConexaoDosModulos()};
    TQuery qryListarReposicao{ConexaoDosModulos()};
    TQuery qryItensColeta{ConexaoDosModulos()};
    TQuery qryRelatorioColeta{ConexaoDosModulos()};
    TQuery qryAnalise{ConexaoDosModulos()};
    TQuery qryLotesColeta{ConexaoDosModulos()};
    TQuery qryLotesPallet{ConexaoDosModulos()};
    TQuery qryEmTransito{ConexaoDosModulos()};
    TQuery qryEmTransitoSomado{ConexaoDosModulos()};
    TQuery qryTransferencias{ConexaoDosModulos()};
    TQuery qryMovimentacoes{ConexaoDosModulos()};
    TQuery qryPegar;
    TQuery qryPesquisar;
    TQuery qryPesquisarData;
    TQuery qryProdutosDiaria;
    TQuery qryProdutosDiariaColetor;
    TQuery qryProdutosCapacidade;
    TQuery qryInserir;
    TQuery qryInserirProduto;
    TQuery qryAlterarStatus;
    TQuery qryTravar;
    TQuery qryConferirLote;
    TQuery qryAlterarLote;
    TQuery qryInserirLote;
    TQuery qryAtenderColeta;
    TQuery qryRecalcularAtendida;
    TQuery qryExcluirLote;
    TQuery qryExcluirLotes;
    TQuery qryLotesGravados;
    TQuery qryReduzirReserva;
    TQuery qryExcluirReservaZerada;
    TQuery qryListarLotes;
    TQuery qryRelatorioProdutos;
    TQuery qryRelatorioEstoque;
};
