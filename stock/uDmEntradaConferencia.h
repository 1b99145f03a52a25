// Data module of the receipt check: the working counts of accepted, segregated and returned
// units per lot and user, the line totals recomputed from them, the clearing of a receipt's
// counts and the lots accepted under the supplier's minimum shelf life.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QString>
#include <QVariant>

class TdmEntradaConferencia;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntradaConferencia* dmEntradaConferencia;

class TdmEntradaConferencia : public TDataModule<TdmEntradaConferencia, &dmEntradaConferencia>
{
public:
    static constexpr char16_t Descricao[] = u"de conferência de entradas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEntradaConferencia();

    // Reads the receipt's line of the product and holds it until the transaction ends, so
    // that the counts of one line are written by one workstation at a time (on SQLite the
    // write transaction holds the database): qtDivergente = invoice - (accepted + segregated
    // + returned). No row when the receipt has no such line. Only inside a transaction.
    TDataPacket TravarLinha(int pCdEntrada, qint64 pCdProduto);
    // The receipt's status, the receipt kept from being finished or deleted by another
    // workstation until the transaction ends (counts of other lines go on meanwhile). NULL
    // when there is no such receipt. Only inside a transaction.
    QVariant TravarEntrada(int pCdEntrada);

    // Whether the lot exists and is a lot of the product.
    bool LoteDoProduto(int pCdLote, qint64 pCdProduto);
    bool LoteExiste(int pCdLote);
    bool UsuarioExiste(int pCdUsuario);
    bool MotivoSegregadoExiste(int pCdMotivo);
    bool MotivoDevolucaoExiste(int pCdMotivo);

    // pAcao 1 first removes every user's working rows of the lot (and reason). Accepted
    // units are added to the user's row (its last count moment now, the authoriser replaced
    // only by one that is not 0) or make a new row; segregated and returned units set the
    // user's row for lot and reason, or make it.
    void ConferirLote(int pCdEntrada, int pCdLote, int pCdUsuario, int pQuantidade, int pAcao,
                      int pCdUsuarioAuth);
    void ConferirSegregado(int pCdEntrada, int pCdLote, int pCdUsuario, int pCdMotivo, int pQuantidade,
                           int pAcao);
    void ConferirDevolucao(int pCdEntrada, int pCdLote, int pCdUsuario, int pCdMotivo, int pQuantidade,
                           int pAcao);

    // User 0 is every user; reason 0 (segregated) every reason. ExcluirLote also removes the
    // stored accepted rows of the lot.
    void ExcluirLote(int pCdEntrada, int pCdLote, int pCdUsuario);
    void ExcluirSegregado(int pCdEntrada, int pCdLote, int pCdUsuario, int pCdMotivo);
    void ExcluirDevolucao(int pCdEntrada, int pCdLote, int pCdUsuario, int pCdMotivo);

    // The line's three totals from the working tables (NULL when they hold no row of the
    // product), then its first count moment once.
    void AtualizarQuantidades(int pCdEntrada, qint64 pCdProduto);

    // Every working count of the receipt; while it is open (status 1) also its rows of lots
    // under the minimum shelf life and its lines back to uncounted.
    void LimparConferencia(int pCdEntrada);

    // cdLote of the working lot rows whose lot expires before today plus the supplier's
    // minimum shelf life in months, each lot once.
    TDataPacket LotesAbaixoValidadeMinima(int pCdEntrada);
    // Upserts the receipt's row of lot and user.
    void ConferirLoteAbaixoValidadeMinima(int pCdEntrada, int pCdLote, int pCdUsuario,
                                          const QDate& pVencimento, const QDate& pValidadeMinima);

    // The code of the product's lot of that name; NULL when it has none.
    QVariant LotePorNome(qint64 pCdProduto, const QString& pNmLote);
    // The receipt's working accepted rows of lot pCdLoteAntigo become rows of lot pCdLote: a
    // user with rows of both keeps the new lot's row with the sum. The authoriser is replaced
    // only by one that is not 0.
    void MoverLote(int pCdEntrada, int pCdLoteAntigo, int pCdLote, int pCdUsuarioAuth);

private:
    TQuery qryTravarLinha;
    TQuery qryTravarEntrada;
    TQuery qryLerLinha;
    TQuery qryLoteDoProduto;
    TQuery qryLoteExiste;
    TQuery qryUsuarioExiste;
    TQuery qrySegregadoMotivoExiste;
    TQuery qryDevolucaoMotivoExiste;
    TQuery qryExcluirLoteTodos;
    TQuery qrySomarLote;
    TQuery qryInserirLote;
    TQuery qryExcluirSegregadoTodos;
    TQuery qryDefinirSegregado;
    TQuery qryInserirSegregado;
    TQuery qryExcluirDevolucaoTodos;
    TQuery qryDefinirDevolucao;
    TQuery qryInserirDevolucao;
    TQuery qryExcluirLoteTrabalho;
    TQuery qryExcluirLoteArmazenado;
    TQuery qryExcluirSegregado;
    TQuery qryExcluirDevolucao;
    TQuery qryAtualizarQuantidades;
    TQuery qryAtualizarInicio;
    TQuery qryLimparLotes;
    TQuery qryLimparSegregados;
    TQuery qryLimparDevolvidos;
    TQuery qryLimparValidadeMinima;
    TQuery qryLimparLinhas;
    TQuery qryLotesAbaixoValidadeMinima;
    TQuery qryAlterarValidadeMinima;
    TQuery qryInserirValidadeMinima;
    TQuery qryLotePorNome;
    TQuery qrySomarLoteMovido;
    TQuery qryExcluirLoteMovido;
    TQuery qryMoverLote;
};
