// Data module of the loading follow-up: how far the open loads (status 1 to 5) are loaded, per
// route, per load of a route, per client of a load, per order of a client and per volume of an
// order. Cancelled volumes never count. Reads only.
#pragma once

#include "frame/data/uModuloDados.h"

class TdmCargaAcompanhamento;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCargaAcompanhamento* dmCargaAcompanhamento;

class TdmCargaAcompanhamento : public TDataModule<TdmCargaAcompanhamento, &dmCargaAcompanhamento>
{
public:
    static constexpr char16_t Descricao[] = u"de acompanhamento de carregamento";

    // Needs dmPrincipal: the queries run on its connection.
    TdmCargaAcompanhamento();

    TDataPacket Rotas();
    TDataPacket Cargas(int pCdRota);
    TDataPacket Clientes(int pCdCarga);
    // pCdCarga 0: the client's orders on every open load.
    TDataPacket Saidas(int pCdCarga, int pCdCliente);
    TDataPacket Volumes(qint64 pCdSaida);

private:
    TQuery qryRotas;
    TQuery qryCargas;
    TQuery qryClientes;
    TQuery qrySaidas;
    TQuery qrySaidasTodasCargas;
    TQuery qryVolumes;
};
