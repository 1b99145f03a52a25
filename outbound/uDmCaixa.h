// Data module of the returnable boxes and their statuses: the lookup of one box, the floor's
// single-statement writes (register, return, store, withdraw, delete) and the search by code.
#pragma once

#include "frame/data/uModuloDados.h"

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

private:
    TQuery qryPegar;
    TQuery qryListarStatus;
    TQuery qryAlterarStatus;
    TQuery qryInserir;
    TQuery qryExcluir;
    TQuery qryPesquisar;
};
