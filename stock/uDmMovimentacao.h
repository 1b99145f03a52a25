// Data module of the stock movements: the movement log (tbMovimentacao), the quantities a
// movement reads back from the areas, and the histories and dashboards over the log and the
// older movement and adjustment tables.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>

class TdmMovimentacao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmMovimentacao* dmMovimentacao;

class TdmMovimentacao : public TDataModule<TdmMovimentacao, &dmMovimentacao>
{
public:
    static constexpr char16_t Descricao[] = u"de movimentações";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmMovimentacao();

    // One row: Lote, EstoqueOrigem, EstoqueDestino, EnderecoOrigem, EnderecoDestino, each 1 when
    // a row of that code exists, else 0.
    TDataPacket Conferir(int pCdLote, int pEstoqueOrigem, int pEstoqueDestino, int pCdEnderecoOrigem,
                         int pCdEnderecoDestino);
    // The lot's quantity in the area of the kind (1, 2, 3 summed over the reasons, 4 at the
    // address, 5); NULL when the area has no row of it or the kind has no area.
    QVariant Quantidade(int pEstoque, int pCdLote, int pCdEndereco);
    // One log row (addresses 0 written as NULL) with the server's time.
    void Inserir(int pCdUsuario, int pCdLote, int pCdEnderecoOrigem, int pCdEnderecoDestino,
                 const QString& pOrigem, const QString& pDestino, int pQtMovimentada, int pQtFinalOrigem,
                 int pQtFinalDestino, int pCdMovimentacaoTipo, int pFlgIntegracao);

    // Periods run from pInicio to pFim, both days included; product and user 0 mean all.
    TDataPacket HistoricoMovimentacao(qint64 pCdProduto, const QDate& pInicio, const QDate& pFim);
    // The net quantity moved from that day on; NULL when nothing moved.
    QVariant SaldoDesde(qint64 pCdProduto, const QDate& pDia);
    TDataPacket HistoricoMovimentacaoInterna(qint64 pCdProduto, int pCdUsuario, const QDate& pInicio,
                                             const QDate& pFim);
    TDataPacket DshMovDiaria(const QDate& pInicio, const QDate& pFim, int pCdUsuario);
    TDataPacket DshMovMensal(const QDate& pInicio, const QDate& pFim, int pCdUsuario);
    TDataPacket DshMovMensalTop(const QDate& pInicio, const QDate& pFim, int pQuantos);

private:
    // The statements of the histories, prepared once by the constructor.
    // Markers: :pInicio, :pFim (the day after the last), :pCdProduto, :pCdUsuario.
    static QString SqlHistoricoMovimentacao(bool pUmProduto);
    static QString SqlHistoricoMovimentacaoInterna(bool pUmProduto, bool pUmUsuario);
    static QString SqlDshMovDiaria(const TDialetoSql& pDialeto, bool pUmUsuario);
    static QString SqlDshMovMensal(bool pUmUsuario);
    // Also :pQuantos.
    static QString SqlDshMovMensalTop();

    // A query run with named values: every marker of each name gets its value.
    static TDataPacket ListarComNomes(TQuery& pQuery, const QList<std::pair<QString, QVariant>>& pValores);

    TQuery qryConferir;
    TQuery qryEspera;
    TQuery qryCrossDocking;
    TQuery qrySegregado;
    TQuery qryEndereco;
    TQuery qryExpedicao;
    TQuery qryInserir;
    TQuery qryHistorico;
    TQuery qryHistoricoProduto;
    TQuery qrySaldo;
    TQuery qrySaldoProduto;
    TQuery qryInterna;
    TQuery qryInternaProduto;
    TQuery qryInternaUsuario;
    TQuery qryInternaProdutoUsuario;
    TQuery qryDiaria;
    TQuery qryDiariaUsuario;
    TQuery qryMensal;
    TQuery qryMensalUsuario;
    TQuery qryTop;
};
