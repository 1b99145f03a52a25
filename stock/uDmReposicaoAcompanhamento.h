// Data module of the replenishment follow-up: the finished orders of a day or of a code, and
// one order's units per picking sector and per product.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>

class TdmReposicaoAcompanhamento;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmReposicaoAcompanhamento* dmReposicaoAcompanhamento;

class TdmReposicaoAcompanhamento : public TDataModule<TdmReposicaoAcompanhamento, &dmReposicaoAcompanhamento>
{
public:
    static constexpr char16_t Descricao[] = u"de acompanhamento de reposição";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmReposicaoAcompanhamento();

    // The finished orders stored at any time of the day, or whose code is pCodigo.
    TDataPacket PesquisarConferencia(const QDate& pData, int pCodigo);
    TDataPacket ListarConferenciaSetor(int pCodigo);
    TDataPacket ListarConferenciaPorCodigo(int pCodigo);

private:
    TQuery qryPesquisarConferencia;
    TQuery qryListarConferenciaSetor;
    TQuery qryListarConferenciaPorCodigo;
};
