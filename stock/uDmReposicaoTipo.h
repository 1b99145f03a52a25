// Data module of the replenishment types (tbReposicaoTipo, never written).
#pragma once

#include "frame/data/uModuloDados.h"

class TdmReposicaoTipo;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmReposicaoTipo* dmReposicaoTipo;

class TdmReposicaoTipo : public TDataModule<TdmReposicaoTipo, &dmReposicaoTipo>
{
public:
    static constexpr char16_t Descricao[] = u"de tipos de reposição";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmReposicaoTipo();

    // cdReposicaoTipo, nmReposicaoTipo of that code (no row when none).
    TDataPacket Pegar(int pCodigo) { return qryPegar.Listar({pCodigo}); }
    TDataPacket Listar() { return qryListar.Listar(); }

private:
    TQuery qryPegar;
    TQuery qryListar;
};
