// A replenishment order (tbReposicao): stock moved from pallet addresses and the waiting area
// to the products' picking addresses. The order lists its products with the units requested
// (tbReposicaoProduto); the lots actually moved are recorded against it (tbReposicaoLote) and
// finishing it turns them into internal movements. Its products come from the daily rule or
// the capacity rule (InserirProdutos). Orders collected with data collectors (TTipoColeta::
// Coletor) also have collection rows (TbReposicaoColeta) built from the shared proposal of
// the day (TbReposicaoEndColeta); their recorded lots are reserved in transit to picking
// (stock kind 7, reservation reason 2) until a movement puts them into picking.
//
// Salvar, InserirLote, ExcluirLote, Finalizar and Cancelar always run in a transaction of
// their own: called while one is open on the connection they refuse (MensagemTransacaoAberta)
// without touching it.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "stock/uStatusReposicao.h"
#include "stock/uTipoReposicao.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class THistorico;
class TMovimentacao;
class TReposicaoStatus;
class TReposicaoTipo;

// How an order is carried out (tbReposicao.TipoColeta).
enum class TTipoColeta : int
{
    Manual = 0,
    Coletor = 1,
};

// One lot taken by a collector: which product and lot, from which stock kind and address to
// which picking address, by whom, how many units.
class TLoteReposicao
{
public:
    TLoteReposicao(qint64 cCdProduto, int cCdLote, int cEstoqueTipo, int cCdEndOrigem,
                   const QString& cNmEndOrigem, int cCdEndDestino, const QString& cNmEndDestino,
                   int cCdSuario, int cQuantidade)
        : FCdProduto(cCdProduto), FCdLote(cCdLote), FEstoqueTipo(cEstoqueTipo), FCdEndOrigem(cCdEndOrigem),
          FNmEndOrigem(cNmEndOrigem), FCdEndDestino(cCdEndDestino), FNmEndDestino(cNmEndDestino),
          FCdUsuario(cCdSuario), FQuantidade(cQuantidade)
    {
    }

    qint64 CdProduto() const { return FCdProduto; }
    void setCdProduto(qint64 valor) { FCdProduto = valor; }
    int CdLote() const { return FCdLote; }
    void setCdLote(int valor) { FCdLote = valor; }
    int EstoqueTipo() const { return FEstoqueTipo; }
    void setEstoqueTipo(int valor) { FEstoqueTipo = valor; }
    int CdEndOrigem() const { return FCdEndOrigem; }
    void setCdEndOrigem(int valor) { FCdEndOrigem = valor; }
    const QString& NmEndOrigem() const { return FNmEndOrigem; }
    void setNmEndOrigem(const QString& valor) { FNmEndOrigem = valor; }
    int CdEndDestino() const { return FCdEndDestino; }
    void setCdEndDestino(int valor) { FCdEndDestino = valor; }
    const QString& NmEndDestino() const { return FNmEndDestino; }
    void setNmEndDestino(const QString& valor) { FNmEndDestino = valor; }
    int CdUsuario() const { return FCdUsuario; }
    void setCdUsuario(int valor) { FCdUsuario = valor; }
    int Quantidade() const { return FQuantidade; }
    void setQuantidade(int valor) { FQuantidade = valor; }

private:
    qint64 FCdProduto = 0;
    int FCdLote = 0;
    int FEstoqueTipo = 0;
    int FCdEndOrigem = 0;
    QString FNmEndOrigem;
    int FCdEndDestino = 0;
    QString FNmEndDestino;
    int FCdUsuario = 0;
    int FQuantidade = 0;
};

// The lots a collector took, in the order they were added. The list owns its items.
class TListaLoteReposicao
{
public:
    const QList<std::shared_ptr<TLoteReposicao>>& Items() const { return FItems; }
    int Size() const { return static_cast<int>(FItems.size()); }
    // Stores the item last and returns its index.
    int Add(std::shared_ptr<TLoteReposicao> Item)
    {
        FItems.append(std::move(Item));
        return Size() - 1;
    }

private:
    QList<std::shared_ptr<TLoteReposicao>> FItems;
};

// A filter of the collection lists in place of a condition text: one column of a fixed list
// (each list names the columns it accepts), an operator and a value, always bound.
struct TFiltroReposicao
{
    enum class TOperador
    {
        Igual,
        Diferente,
        Menor,
        MenorOuIgual,
        Maior,
        MaiorOuIgual,
        // Text containing the value anywhere (case-insensitive).
        Contem,
    };
    QString Coluna;
    TOperador Operador = TOperador::Igual;
    QVariant Valor;
};
using TFiltrosReposicao = QList<TFiltroReposicao>;

class TReposicao : public TPadrao
{
public:
    TReposicao();
    ~TReposicao() override;
    TReposicao(const TReposicao&) = delete;
    TReposicao& operator=(const TReposicao&) = delete;

    // 0 until Salvar creates the order (and again when it fails).
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    // The order's date and time (dtReposicao).
    const QDateTime& Data() const { return FData; }
    void setData(const QDateTime& valor) { FData = valor; }
    // The day of the outbound orders the order serves.
    const QDateTime& DtSaida() const { return FDtSaida; }
    void setDtSaida(const QDateTime& valor) { FDtSaida = valor; }
    // The collector lock (BlockReposicao): user, product and address being worked on.
    int CdUsuario() const { return FCdUsuario; }
    void setCdUsuario(int valor) { FCdUsuario = valor; }
    qint64 CdProduto() const { return FCdProduto; }
    void setCdProduto(qint64 valor) { FCdProduto = valor; }
    int CdEndereco() const { return FCdEndereco; }
    void setCdEndereco(int valor) { FCdEndereco = valor; }
    TTipoColeta TipoColeta() const { return FTipoColeta; }
    void setTipoColeta(TTipoColeta valor) { FTipoColeta = valor; }

    int CodigoTipo() const { return FCodigoTipo; }
    void setCodigoTipo(int valor);
    int CodigoStatus() const { return FCodigoStatus; }
    void setCodigoStatus(int valor);
    // Loaded on the first read by the code when it is above 0 (their not-found errors pass
    // through); null while the code is 0.
    TReposicaoTipo* Tipo();
    TReposicaoStatus* Status();
    // Keep the new object (the one held before goes) and take its code (0 when none).
    void setTipo(std::unique_ptr<TReposicaoTipo> valor);
    void setStatus(std::unique_ptr<TReposicaoStatus> valor);

    // The collector's lots (SalvarItemReposicaoColetor); assigned and freed by the caller,
    // null until assigned.
    TListaLoteReposicao* LstLoteReposicao() const { return FLstLoteReposicao; }
    void setLstLoteReposicao(TListaLoteReposicao* valor) { FLstLoteReposicao = valor; }

    // ---- class operations

    // The refusal of the operations that run in a transaction of their own when the caller
    // already has one open.
    static QString MensagemTransacaoAberta();

    // The order of that code (digits); raises "Código da Reposição inválido!" for a text that
    // is not a number and "Código da Reposição não encontrado!" when there is none.
    static std::unique_ptr<TReposicao> PegarReposicao(const QString& pCodigo);
    // The orders having a product whose code is like pCodProduto and whose picking address is
    // like pEndereco (a masked address is read by its digits), made on the day pData
    // ("Data inválida!"); blank texts filter nothing. cdReposicao, dtReposicao,
    // nmReposicaoTipo, cdReposicaoStatus, nmReposicaoStatus; newest first.
    static TDataPacket Pesquisar(QString pData, QString pCodProduto, QString pEndereco);

    // ---- one order

    // The products a new order of that rule would take (TipoReposicao; another value: an empty
    // packet), whose picking address lies from pEndInicial to pEndFinal + "99999" (texts):
    // cdProduto, nmProduto, nmEndereco, qtReposicao, MascaraPicking; the daily rule for the
    // collectors (parameter ReposicaoColetor "1") adds cdEndereco, Embalagem and EstPick. The
    // daily rules take the outbound orders of the day pData ("Data inválida!"), whatever time of
    // day they carry.
    TDataPacket InserirProdutos(int pTipo, const QString& pData, const QString& pEndInicial,
                                const QString& pEndFinal) const;
    // Creates the order (status 1, Data, tipo, TipoColeta, DtSaida) with one product row per
    // row of pProdutos (cdProduto, qtReposicao; nothing attended) and the audit row "Cadastro de
    // nova Reposição" under the function the caller set. Codigo takes the new number; on any
    // failure nothing is written, Codigo is 0 and "Erro ao salvar Reposição: <reason>" is
    // raised.
    void Salvar(const TDataPacket& pProdutos, THistorico& vgHistorico);
    // Stores the status inside the caller's transaction, if any (opens none).
    void AlterarStatus(int pCodigoStatus);
    // Records a lot moved for the order (quantity above 0): kind 1 (waiting area, origin 0) or 4
    // (a pallet address). A row of the same lot, kind and origin address takes the new
    // destination, quantity and user; one without origin address is always a new row. An order
    // waiting goes to in progress; a collector order reserves the units in transit to picking
    // and marks its collection row attended. The attended units of the products are recomputed.
    // A failure writes nothing and keeps the status held before.
    void InserirLote(int pTipoEstoque, int pCodOrigem, int pCodDestino, int pCodLote, int pQuantidade,
                     int pCodUsuario, THistorico& ObjHistorico);
    // Removes a recorded lot of the order and recomputes the attended units (the status stays).
    void ExcluirLote(int pCodigo);
    // One row per product and recorded lot (a product without lots: one row with empty lot
    // columns): cdProduto, Embalagem, nmProduto, qtSolicitada, qtAtendida, cdEnderecoDestino,
    // nmEnderecoDestino, cdReposicaoLote, cdLote, nmLote, dtVencimento, qtReposta,
    // cdEstoqueTipo, nmEstoqueTipo, cdEnderecoOrigem, nmEnderecoOrigem, cdUsuario,
    // MascaraPicking, MascaraPallet, CdReposicao; by origin address.
    TDataPacket ListarLotes() const;
    // Turns each lot row of pLotes (the columns of ListarLotes) with qtReposta > 0 into an
    // internal movement to its picking address, sets status 3 and writes the audit row
    // "Reposição Finalizada" (function 60). Refused when no product was attended and for an
    // order already finished or cancelled.
    void Finalizar(const TDataPacket& pLotes, THistorico& pHistorico);
    // Sets status 4, releases what the order's recorded lots still hold in transit to picking,
    // deletes them and writes the audit row "Cancelamento da Reposição" (function 60). Refused
    // for an order already finished or cancelled.
    void Cancelar(THistorico& pHistorico);
    // Per product: cdReposicao, dtReposicao, cdProduto, nmProduto, nmEndereco, qtSolicitada,
    // Embalagem, MascaraPicking.
    TDataPacket RelatorioProdutos() const;
    // Per product, its lots on pallet addresses (Ordem 1) and, when the waiting area counts
    // (saiBuscarAreaEspera), in the waiting area (Ordem 2): cdProduto, nmLote, dtVencimento,
    // qtLote, dtEntrada, nmEndereco, MascaraPallet, Ordem.
    TDataPacket RelatorioEstoque() const;

    // ---- collection with data collectors

    // The columns a filter of the collection proposal may name (EnderecoColeta,
    // SalvarColetaProduto): CdProduto, QtSolicitada, CdEndereco, NmEndereco, CdLote, QtLote,
    // DtVencimento, DtEntrada, QtRepo, StatusColeta.
    static QStringList ColunasFiltroProposta();
    // The refusal of a filter that names a column the list does not have.
    static QString MensagemColunaDesconhecida(const QString& pColuna);

    // Rebuilds the shared proposal of the day pData ("Data inválida!"): for each product whose
    // picking address lies in the range and whose picking cannot serve the day's outbound
    // orders (any type), its pallet lots (and the waiting-area lots under "99999999" when they
    // count), each taking what the product still needs, earliest expiry first, then entry date,
    // then address name. Generations of two workstations run one after the other, never mixed.
    // pTipo is not used.
    void EnderecoColetaGerar(int pTipo, const QString& pData, const QString& pEndInicial,
                             const QString& pEndFinal) const;
    // The proposal's addresses to visit: NmEndereco, QtColeta (units to take there),
    // MascaraPallet; by address. pData is validated only; the range is not used.
    TDataPacket EnderecoColeta(int pTipo, const QString& pData, const QString& pEndInicial,
                               const QString& pEndFinal, const TFiltrosReposicao& pFiltros = {}) const;
    // Copies the proposal rows still proposed with units to take (and matching the filters) to
    // the collection rows of the order, nothing attended, and marks them copied, in one
    // transaction. pData is validated only; the range is not used.
    static void SalvarColetaProduto(int PCdReposicao, const QString& pData, const QString& pEndInicial,
                                    const QString& pEndFinal, const TFiltrosReposicao& pFiltros = {});
    // The collector lock: pColetaParcial 1 releases the user only; otherwise user, product and
    // address are set.
    void BlockReposicao(int pCdUsuario, qint64 pCdProduto, int pCdEndereco, int pColetaParcial);
    // Appends the lot to the list the caller assigned (LstLoteReposicao); writes nothing.
    void SalvarItemReposicaoColetor(std::shared_ptr<TLoteReposicao> ObjLoteReposicao);
    // Moves the taken lot out of its origin into transit to picking (kind 7).
    void MovimentarColetaItem(const TLoteReposicao& ObjLoteReposicao) const;
    // Status 3 and the audit row (function 77) of a collection ended whole, or with pending
    // items, inside the caller's transaction or one of its own.
    void FinalizarColeta(THistorico& pHistorico);
    void FinalizarColetaPendencia(THistorico& pHistorico);

    // Orders for the collectors: status 0 those waiting or in progress, another value those of
    // that status. cdReposicao, Picking, Pallet, nmReposicaoStatus, TipoColeta; newest first.
    static TDataPacket ListarReposicao(int pStatus);
    // Per product with collection rows: cdProduto, nmProduto, EnderecoDestino, Embalagem,
    // QtSolicitada, QtAtendida; by name.
    TDataPacket ListarItemReposicaoPalletColetor() const;
    // The collection sheet of the order: CdReposicao, EndPallet, Cdproduto, NmProduto,
    // EndPicking, NmLote, dtVencimento, EstLote, QtSolicitada; by pallet address. A manual
    // order has none.
    static TDataPacket RelReposicaoColeta(int pCdReposicao);
    // The collection rows with their order, product, lot, the order's product line and the
    // lot recorded for the same lot and origin (its user): CdReposicao, DtReposicao, CdProduto,
    // NmProduto, NmPicking, QtSolicitada, QtRepo, NmPallet ("Área de Espera" for the waiting
    // area), NmLote, DtVencimento, QtLoteSoli, QtLoteRepo, Status, CdUsuario, NmUsuario; by
    // product name. Codes 0 filter nothing; the order's day within the dates (blank: no bound;
    // "Data inválida!"); pTipoColeta 1 products partly attended, 2 fully, 3 not at all, 0 all.
    static TDataPacket RelReposicaoAnalise(int pCdReposicao, int pStatus, qint64 pCdProduto,
                                           const QString& pDataInicial, const QString& pDataFinal,
                                           int pTipoColeta, int pCdUsuario);
    // The columns a filter of RelTransfPicking may name.
    static QStringList ColunasFiltroTransferencia();
    // Reservations in transit to picking (reason 2): Cdproduto, NmProduto, NmLote,
    // DtVencimento, NmPallet ("Área de Espera" without address), QtReservada, nmEnderecoSetor,
    // NmPicking; by sector, product name, expiry.
    static TDataPacket RelTransfPicking(const TFiltrosReposicao& pFiltros = {});
    // The columns a filter of RelRepoMovimentacao may name.
    static QStringList ColunasFiltroMovimentacao();
    // The movements the collectors' programs wrote towards picking ("Reposição: Movimentação
    // para Picking" in Origem) in the period (a blank date or "  /  /    ": no bound), of the
    // order (its negated code in flgIntegracao), user and product (0: all): cdProduto,
    // nmProduto, NmPicking, nmLote, dtVencimento, NmPallet, CdRegistro, QtReservada,
    // nmEnderecoSetor, DtInicio, Cdusuario, nmUsuario, flgIntegracao; by sector, product,
    // expiry.
    static TDataPacket RelRepoMovimentacao(const QString& pDataIni, const QString& pDataFin, int pCdReposicao,
                                           int pCdUsuario, qint64 pCdProduto,
                                           const TFiltrosReposicao& pFiltros = {});
    // The lots to take for the order. Coletor true: its collection rows on pallet addresses
    // (Ordem 1) and in the waiting area (Ordem 2, origin named as stock kind 1), with the stock
    // left after every reservation there: CdProduto, NmProduto, CdEndDestino, EnderecoDestino,
    // Embalagem, qtSolicitada, CdLote, nmLote, dtVencimento, QtLote, dtEntrada, CdEndOrigem,
    // EnderecoOrigem, Ordem, ExigirLote; by origin, expiry, entry. Coletor false: every pallet lot
    // (and waiting-area lot when the waiting area counts) of each product: cdReposicao,
    // dtReposicao, cdProduto, nmProduto, EnderecoDestino, Embalagem, qtSolicitada, nmLote,
    // dtVencimento, qtLote, dtEntrada, EnderecoOrigem, MascaraPallet, MascaraPicking, Ordem; by
    // product, expiry, entry, origin.
    TDataPacket ListarRelPallet(bool Coletor) const;
    // The stock in transit to picking (kind-7 reservations): CdProduto, NmProduto,
    // CdEnderecoDestino, NmEnderecoDestino, Embalagem, CdEnderecoOrigem, NmEnderecoOrigem
    // ("Área de Espera" without address), CdLote, NmLote, DtVencimento, Saldo, ExigirLote; by
    // product name, expiry, lot.
    static TDataPacket ReposicaoItensColetor();
    // The same, positive reservations summed per product, destination and lot, without the
    // origin columns.
    static TDataPacket ReposicaoLoteEndeColetor();
    // Does nothing.
    static void MoveReservaToPicking(TMovimentacao& ObjMovimentacao);
    // Does nothing; an empty packet.
    static TDataPacket ListarReposicaoItens(int pCdReposicao);

    // ---- The follow-up of finished orders (uTReposicaoAcompanhamento.cpp) ----

    // The finished orders dated on pData (dd/mm/yyyy, any time of that day) or whose code is
    // the digits of pCodReposicao: cdReposicao, dtReposicao, nmReposicaoTipo,
    // cdReposicaoStatus, nmReposicaoStatus and Diferenca (Σ attended − requested over the
    // order's products), newest first. A blank date searches no day, a code without digits
    // code 0; a date that is not one raises "Data inválida!".
    static TDataPacket PesquisarConferencia(const QString& pData, const QString& pCodReposicao);
    // The order's units per picking sector of its products: CdReposicao, NmEnderecoSetor
    // (NULL for products without a sector, listed first), QtSolicitada and QtAtendida
    // summed; by sector name.
    static TDataPacket ListarConferenciaSetor(int pCodReposicao);
    // The order's products: cdProduto, nmProduto, nmEnderecoSetor, nmEnderecoDestino (where a
    // recorded lot of the product went, else its picking address; a row per destination),
    // qtSolicitada and qtAtendida; by product code.
    static TDataPacket ListarConferenciaPorCodigo(int pCodReposicao);

private:
    // Refuses when a transaction is open on the connection.
    void ExigirSemTransacao() const;
    // The status stored for the order, its row held until the transaction ends.
    int TravarStatus() const;
    // Refuses an order finished or cancelled, naming the operation.
    void RecusarEncerrada(int pStatus, const QString& pOperacao) const;

    int FCodigo = 0;
    QDateTime FData;
    std::unique_ptr<TReposicaoTipo> FTipo;
    std::unique_ptr<TReposicaoStatus> FStatus;
    int FCdUsuario = 0;
    qint64 FCdProduto = 0;
    int FCdEndereco = 0;
    QDateTime FDtSaida;
    int FCodigoTipo = 0;
    int FCodigoStatus = 0;
    TListaLoteReposicao* FLstLoteReposicao = nullptr;
    TTipoColeta FTipoColeta = TTipoColeta::Manual;
};
