// Data module of the lots (tbLote): the lookups, the searches and stock lists of lots, and the
// statements of the lot batch (create, re-date, rename) with the older stock tables it keeps
// in step and the older adjustment rows it writes.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class TdmLote;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmLote* dmLote;

class TdmLote : public TDataModule<TdmLote, &dmLote>
{
public:
    static constexpr char16_t Descricao[] = u"de lotes";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmLote();

    // CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento of the lot of that code.
    TDataPacket PegarLote(int pCodigo);
    // The same of the product's lot of exactly that name.
    TDataPacket PegarLote(qint64 pCodigoProduto, const QString& pNome);
    // The product's lots whose name is LIKE pNome (escape "\") and, unless pVencimento is
    // "%", whose expiry is that "yyyy-mm-dd" date.
    TDataPacket Pesquisar(qint64 pCodigoProduto, const QString& pNome, const QString& pVencimento);
    // Per product, lot name and expiry of the lots whose product code (as text) and name are
    // LIKE the patterns (escape "\"): cdProduto, nmProduto, nmLote, dtVencimento, qtEspera,
    // qtCrossDocking, qtProducao, qtExpedicao, qtReservada; only lots with such rows.
    TDataPacket RelatorioEstoqueGeral(const QString& pProduto, const QString& pLote);
    // The product's waiting-area rows: CdProduto, CdLote, NmLote, dtFabricacao, dtVencimento,
    // QtLote, DtEntrada.
    TDataPacket PegarLoteEspera(qint64 pCodigoProduto);

    // Holds each of the lots (ascending by code, so that two holders never wait on each other
    // in a circle) against every other writer that holds them, until the transaction open on
    // the connection ends: the stock of one lot is moved and reserved by one workstation at a
    // time. Rows that only refer to a lot are still written meanwhile. Raises when no
    // transaction is open.
    void TravarLotes(QList<int> pLotes);

    // --- The lot batch, inside the caller's transaction.
    // Holds the lot table against other writers until the transaction ends.
    void ReservarLotes();
    // The code of the product's lot of that name; NULL when there is none.
    QVariant CodigoDoLote(qint64 pCodigoProduto, const QString& pNome);
    // LOCALIZACAO, DTFAB, DTVENCTO of the older stock rows of the product and lot name.
    TDataPacket EstoqueAntigo(qint64 pCodigoProduto, const QString& pNome);
    // One older adjustment row (by position): the server's time, the user, the address, the
    // product, the old name and dates, the new name and dates, 0.
    void InserirAjuste(const QString& pUsuario, const QString& pLocalizacao, qint64 pCodigoProduto,
                       const QString& pNomeAntigo, const QVariant& pFabricacaoAntiga,
                       const QVariant& pVencimentoAntigo, const QString& pNome, const QDate& pFabricacao,
                       const QDate& pVencimento);
    // A new lot keyed by the largest code plus one; returns the key.
    int InserirLote(qint64 pCodigoProduto, const QString& pNome, const QDate& pFabricacao,
                    const QDate& pVencimento);
    // The lot's name and dates; returns the rows changed.
    int AlterarLote(int pCodigo, const QString& pNome, const QDate& pFabricacao, const QDate& pVencimento);
    // Name and dates of the older stock rows of the product and old name.
    void AlterarEstoqueAntigo(qint64 pCodigoProduto, const QString& pNomeAntigo, const QString& pNome,
                              const QDate& pFabricacao, const QDate& pVencimento);
    // Name of the older segregated-stock rows of the product and old name.
    void AlterarSegregadoAntigo(qint64 pCodigoProduto, const QString& pNomeAntigo, const QString& pNome);

    // Runs the statements in one transaction.
    void Executar(const QStringList& pComandos);

private:
    TQuery qryPegarLote;
    TQuery qryPegarLoteNome;
    TQuery qryPesquisar;
    TQuery qryRelatorioEstoqueGeral;
    TQuery qryPegarLoteEspera;
    TQuery qryTravarLote;
    TQuery qryCodigoDoLote;
    TQuery qryEstoqueAntigo;
    TQuery qryInserirAjuste;
    TQuery qryInserirLote;
    TQuery qryAlterarLote;
    TQuery qryAlterarEstoqueAntigo;
    TQuery qryAlterarSegregadoAntigo;
};
