// Data module of the routes: the lookup of one route and the route search.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TDmRota;
// The one instance for the whole run (null before it is created and after it is freed).
extern TDmRota* dmRota;

class TDmRota : public TDataModule<TDmRota, &dmRota>
{
public:
    static constexpr char16_t Descricao[] = u"de rotas";

    // Needs dmPrincipal: the queries run on its main connection.
    TDmRota();

    // cdRota, nmRota, cdRotaStatus, nmRotaStatus, cdCaixaTipo, cdMotorista and cdCaminhao
    // (the last two 0 when none) of the route of that code (no row when none).
    TDataPacket PegarRota(int pCdRota);
    // cdRota, nmRota, cdRotaStatus, nmRotaStatus of the routes whose code as text, name and
    // status code as text match the LIKE patterns (escape "\"; the name without letter
    // case), by name.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus);

private:
    TQuery qryPegarRota;
    TQuery qryPesquisar;
};
