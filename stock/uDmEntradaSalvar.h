// Data module of the finishing and the deletion of a receipt: the receipt held while its
// status is read, the counts of the whole receipt per lot (and reason) read once, the copy of
// the working counts into the stored ones, the receipt marked checked with its hand-back row,
// and the removal of an open receipt.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>
#include <QVariant>

class TdmEntradaSalvar;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntradaSalvar* dmEntradaSalvar;

class TdmEntradaSalvar : public TDataModule<TdmEntradaSalvar, &dmEntradaSalvar>
{
public:
    static constexpr char16_t Descricao[] = u"de finalização de entradas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEntradaSalvar();

    // The receipt's status code, the receipt held until the transaction ends (on SQLite the
    // write transaction holds the database), so that two workstations finishing or deleting
    // one receipt run one after the other and the second reads what the first left. NULL
    // when there is no such receipt. Only inside a transaction.
    QVariant TravarStatus(int pCdEntrada);
    // The name of a receipt status.
    QString NomeStatus(int pCdStatus);

    // The receipt's lines whose product has no picking address (none stored, or 0).
    int LinhasSemPicking(int pCdEntrada);
    // Per line: cdProduto, cdEndereco (the product's picking address, 0 when none) and
    // nmEndereco ("" when none).
    TDataPacket EnderecosPicking(int pCdEntrada);

    // Every lot counted in the receipt, stored and working rows of every user together:
    // cdProduto, cdLote and qtTotal (accepted + segregated + returned), by product, lot name
    // and lot.
    TDataPacket TotaisPorLote(int pCdEntrada);
    // Segregated (returned) units per lot and reason with more than 0, stored and working rows
    // of every user together: cdProduto, cdLote, cdMotivo, qtMotivo, in the same order.
    TDataPacket SegregadosPorLote(int pCdEntrada);
    TDataPacket DevolvidosPorLote(int pCdEntrada);

    // The product's working counts become its stored counts: its stored rows deleted, the
    // receipt's working rows of 0 units deleted, the product's working rows copied (moments,
    // authoriser and label flag included for accepted units).
    void ArmazenarLotes(int pCdEntrada, qint64 pCdProduto);
    void ArmazenarSegregados(int pCdEntrada, qint64 pCdProduto);
    void ArmazenarDevolvidos(int pCdEntrada, qint64 pCdProduto);

    // The receipt checked: its type, status, segregation reason (0: none), check moment (the
    // server's time) and print status.
    void MarcarConferida(int pCdEntrada, int pCdTipo, int pCdStatus, int pCdMotivo, int pCdImpressao);
    // A hand-back row for the ERP, stamped with the server's time.
    void InserirRetorno(int pCdEntrada);
    // The receipt's rows of lots under the minimum shelf life whose lot has no stored
    // accepted row above 0.
    void ExcluirValidadeMinimaSemAceite(int pCdEntrada);

    // The receipt's row (the schema removes its lines, lots and counts with it).
    void Excluir(int pCdEntrada);

private:
    TQuery qryTravarStatus;
    TQuery qryNomeStatus;
    TQuery qryLinhasSemPicking;
    TQuery qryEnderecosPicking;
    TQuery qryTotaisPorLote;
    TQuery qrySegregadosPorLote;
    TQuery qryDevolvidosPorLote;
    TQuery qryExcluirLotesArmazenados;
    TQuery qryExcluirLotesZerados;
    TQuery qryCopiarLotes;
    TQuery qryExcluirSegregadosArmazenados;
    TQuery qryExcluirSegregadosZerados;
    TQuery qryCopiarSegregados;
    TQuery qryExcluirDevolvidosArmazenados;
    TQuery qryExcluirDevolvidosZerados;
    TQuery qryCopiarDevolvidos;
    TQuery qryMarcarConferida;
    TQuery qryInserirRetorno;
    TQuery qryExcluirValidadeMinima;
    TQuery qryExcluir;
};
