// Data module of the returnable boxes and their statuses: the lookup of one box, the floor's
// single-statement writes (register, return, store, withdraw, delete) and the search by code.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>

class TdmCaixa;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCaixa* dmCaixa;

class TdmCaixa : public TDataModule<TdmCaixa, &dmCaixa>
{
public:
    static constexpr char16_t Descricao[] = u"de caixas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCaixa();

    // cdCaixa, cdCaixaTipo, cdCaixaStatus, nmCaixaStatus, cdCaixaMotivoRetirada (0 when
    // none), nmCaixaMotivoRetirada ('' when none); no row when none.
    TDataPacket PegarCaixa(qint64 pCdCaixa);
    // cdCaixaStatus, nmCaixaStatus of every box status, by code.
    TDataPacket ListarStatus();
    // The box gets the status, with the reason (0: none). Returns the rows changed.
    int AlterarStatus(qint64 pCdCaixa, int pCdCaixaStatus, int pCdCaixaMotivoRetirada);
    // The box of that code gets the type, status 1 and no reason; an unknown code is inserted so.
    void Inserir(qint64 pCdCaixa, int pCdCaixaTipo);
    // Returns the rows deleted.
    int Excluir(qint64 pCdCaixa);
    // The boxes with codes from pInicial to pFinal, with type, status and reason names.
    TDataPacket Pesquisar(qint64 pInicial, qint64 pFinal);

    // ---- box status analysis and tracking (uTCaixa.cpp)
    // The dates bound the order date by whole days: from the start of pInicio to the end of
    // pFim; an invalid date is no bound. Codes of 0 mean any.
    // The status analysis: boxes available or never used without order data; occupied and in
    // transit with the volumes of their latest order; at the store with the volume whose history
    // row of its current status is the newest; by status name, client name.
    TDataPacket RelatorioStatus(const QDate& pInicio, const QDate& pFim, int pCdCaixaStatus, int pCdCliente,
                                int pCdRota);
    // The tracking list: the same columns behind Qtd, in four groups (available or never used;
    // occupied; at the store; in transit), by status name, client name.
    TDataPacket RelRastreamentoStatus(const QDate& pInicio, const QDate& pFim, int pCdCaixaStatus,
                                      int pCdCliente, int pCdRota);
    // Per route, client, order date and status the boxes at the store or in transit with the
    // volumes of their latest order (QtdCxa), and the client's total over both (TCxa, before the
    // filters); by route name, client name, order date.
    TDataPacket RelCaixaSitRotaCli(int pCdRota, int pCdCliente, const QDate& pInicio, const QDate& pFim);

private:
    TQuery qryPegar;
    TQuery qryListarStatus;
    TQuery qryAlterarStatus;
    TQuery qryInserir;
    TQuery qryExcluir;
    TQuery qryPesquisar;
    TQuery qryRelatorioStatus;
    TQuery qryRelRastreamentoStatus;
    TQuery qryRelCaixaSitRotaCli;
};
