// Data module of the replenishment statuses (tbReposicaoStatus, never written).
#pragma once

#include "frame/data/uModuloDados.h"

class TdmReposicaoStatus;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmReposicaoStatus* dmReposicaoStatus;

class TdmReposicaoStatus : public TDataModule<TdmReposicaoStatus, &dmReposicaoStatus>
{
public:
    static constexpr char16_t Descricao[] = u"de status de reposição";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmReposicaoStatus();

    // cdReposicaoStatus, nmReposicaoStatus of that code (no row when none).
    TDataPacket Pegar(int pCodigo) { return qryPegar.Listar({pCodigo}); }
    TDataPacket Listar() { return qryListar.Listar(); }

private:
    TQuery qryPegar;
    TQuery qryListar;
};
