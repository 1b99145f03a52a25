// Stock movements: a quantity of one lot taken from an origin stock kind (and address) and put
// into a destination kind (and address). Salvar applies the movement to the stock areas by its
// type and writes one row of the movement log (tbMovimentacao). The class also answers the
// movement histories, the stock at a date and the internal-movement dashboards, which read the
// log together with the older movement and adjustment tables.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "stock/uTEstoqueTipo.h"
#include "stock/uTipoMovimentacao.h"

#include <QDateTime>
#include <QString>

#include <memory>

// The type of a movement (no table is read: 1 entry, 2 internal, 3 exit).
class TMovimentacaoTipo
{
public:
    TMovimentacaoTipo() = default;
    TMovimentacaoTipo(int pCodigo, const QString& pNome) : FCodigo(pCodigo), FNome(pNome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

private:
    int FCodigo = 0;
    QString FNome;
};

class TMovimentacao : public TPadrao
{
public:
    TMovimentacao();
    ~TMovimentacao() override;
    TMovimentacao(const TMovimentacao&) = delete;
    TMovimentacao& operator=(const TMovimentacao&) = delete;

    // Callers set 0; the log's key is assigned by the database and not read back.
    qint64 Codigo() const { return FCodigo; }
    void setCodigo(qint64 valor) { FCodigo = valor; }
    // Segregation reason, when the origin or destination is the segregated stock.
    int CodigoMotivo() const { return FCodigoMotivo; }
    void setCodigoMotivo(int valor) { FCodigoMotivo = valor; }
    int CodigoUsuario() const { return FCodigoUsuario; }
    void setCodigoUsuario(int valor) { FCodigoUsuario = valor; }
    int CodigoLote() const { return FCodigoLote; }
    void setCodigoLote(int valor) { FCodigoLote = valor; }
    // 0: none.
    int CodigoEnderecoOrigem() const { return FCodigoEnderecoOrigem; }
    void setCodigoEnderecoOrigem(int valor) { FCodigoEnderecoOrigem = valor; }
    int CodigoEnderecoDestino() const { return FCodigoEnderecoDestino; }
    void setCodigoEnderecoDestino(int valor) { FCodigoEnderecoDestino = valor; }
    // Not filled by Salvar.
    const QDateTime& DataHora() const { return FDataHora; }
    // The texts that identify the movement in the histories (up to 255 characters).
    const QString& Origem() const { return FOrigem; }
    void setOrigem(const QString& valor) { FOrigem = valor; }
    const QString& Destino() const { return FDestino; }
    void setDestino(const QString& valor) { FDestino = valor; }
    // Units moved, above 0.
    int QtdMovimentada() const { return FQtdMovimentada; }
    void setQtdMovimentada(int valor) { FQtdMovimentada = valor; }
    // Not filled by Salvar: the log row holds the quantities after the move.
    int QtdFinalOrigem() const { return FQtdFinalOrigem; }
    int QtdFinalDestino() const { return FQtdFinalDestino; }
    TMovimentacaoTipo& Tipo() { return *FTipo; }
    const TMovimentacaoTipo& Tipo() const { return *FTipo; }
    bool FlagIntegracao() const { return FFlagIntegracao; }
    void setFlagIntegracao(bool valor) { FFlagIntegracao = valor; }
    TEstoqueTipo& EstoqueOrigem() { return *FEstoqueOrigem; }
    const TEstoqueTipo& EstoqueOrigem() const { return *FEstoqueOrigem; }
    TEstoqueTipo& EstoqueDestino() { return *FEstoqueDestino; }
    const TEstoqueTipo& EstoqueDestino() const { return *FEstoqueDestino; }

    // Applies the movement to the stock areas by its type and writes its log row, in a
    // transaction of its own when none is open, holding the lot first (TLote::TravarLotes): the
    // movements of one lot run one at a time. In a transaction of its own a lock conflict lost
    // to another workstation runs the whole movement again (TTransacao::Repetir). On any
    // failure whatever transaction is open is rolled back, the caller's too, and the error is
    // raised as "Erro ao salvar movimentação (Lote=%d, Tipo=%d): %s": nothing of the movement,
    // nor of the caller's transaction, is kept. Changes no field of the object.
    void Salvar() const;

    // Receipts of checked receipts ("Entrada"), exits of finished orders ("Saida", negative) and
    // adjustments ("Inventario") of the product (0: all) from pDatainicio to pDataFinal (the
    // workstation's short date format, both days included): Documento, Data, CdProduto, NmLote,
    // DtVencimento, Quant, Tipo, NmProduto; by product, date, Tipo and document.
    static TDataPacket HistoricoMovimentacao(qint64 pCdProduto, const QString& pDatainicio,
                                             const QString& pDataFinal);
    // The net quantity of the product (0: all) moved by those three sources after the day
    // given; 0 when nothing moved.
    static int SaldoEstoqueNaData(qint64 pCdProduto, const QString& pDataEstoque);
    // The older movement rows and the internal movements of the log out of the waiting area,
    // cross docking or an address into an address, of the product and user (0: all) in the
    // period: DataHora, CodProduto, Produto, Usuario, EnderecoOrigem, TipoOrigem,
    // EnderecoDestino, TipoDestino, Lote, DtFabricacao, DtVencimento, QtdMovimentacao.
    static TDataPacket HistoricoMovimentacaoInterna(qint64 pCdProduto, int pCdUsuario,
                                                    const QString& pDatainicio, const QString& pDataFinal);
    // The internal movements per day and user (user 0: all): DtMovimentacao, Usuario,
    // QtMovimentacao, by day.
    static TDataPacket DshMovDiaria(const QDateTime& pDataIni, const QDateTime& pDataFin, int pCdUsuario);
    // Per user: Usuario, QtMovimentacao, by user.
    static TDataPacket DshMovMensal(const QDateTime& pDataIni, const QDateTime& pDataFin, int pCdUsuario);
    // The pIndTop users that moved most in the month: Usuario, QtMovimentacao, by user name.
    static TDataPacket DshMovMensalTop10(int pMesBase, int pAnoBase, int pIndTop);

private:
    void Validar() const;
    void AplicarAreas(int pCodigoEspera) const;
    void SalvarEntrada() const;
    void SalvarInterna(int pCodigoEspera) const;
    void SalvarSaida() const;
    // Lowers an area that has no row for a lot without stock: refused when the other side of
    // the movement gains stock, skipped (nothing lowered) otherwise.
    bool PodeBaixar(int pEstoque, bool pDestinoRecebe) const;
    bool DestinoRecebe() const;
    // Applies the signed quantity to the waiting area, cross docking or expedition (another kind
    // is left unchanged); a decrease goes through PodeBaixar.
    void MudarArea(int pEstoque, int pQuantidade, bool pDestinoRecebe) const;

    qint64 FCodigo = 0;
    int FCodigoMotivo = 0;
    int FCodigoUsuario = 0;
    int FCodigoLote = 0;
    int FCodigoEnderecoOrigem = 0;
    int FCodigoEnderecoDestino = 0;
    QDateTime FDataHora;
    QString FOrigem;
    QString FDestino;
    int FQtdMovimentada = 0;
    int FQtdFinalOrigem = 0;
    int FQtdFinalDestino = 0;
    std::unique_ptr<TMovimentacaoTipo> FTipo;
    bool FFlagIntegracao = false;
    std::unique_ptr<TEstoqueTipo> FEstoqueOrigem;
    std::unique_ptr<TEstoqueTipo> FEstoqueDestino;
};
