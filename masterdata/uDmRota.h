// Data module of the routes: the lookup of one route, the route search, the status list, the
// route's clients, and the writes of a route save and delete.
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
    // cdRotaStatus, nmRotaStatus of every status, by code.
    TDataPacket ListarStatus();
    // The route's name (null when there is none).
    QVariant Nome(int pCdRota);
    // cdCliente, nmCliente, OrdemRota of the route's clients, by OrdemRota.
    TDataPacket ListarClientes(int pCdRota);
    // Whether the route has a load whose status is not 7 (delivered).
    bool TemCargaAtiva(int pCdRota);
    // The writes of a save and a delete, inside the caller's transaction.
    // A new route with the largest number plus one; returns the number.
    int Inserir(const QString& pNome, int pStatus, int pCdCaixaTipo, int pCdMotorista, int pCdCaminhao);
    // The route numbered pCdRotaAnterior, given the number pCdRota (its loads and clients
    // follow it); returns the rows changed.
    int Alterar(int pCdRotaAnterior, int pCdRota, const QString& pNome, int pStatus, int pCdCaixaTipo,
                int pCdMotorista, int pCdCaminhao);
    // Takes every client of the route off it (route 0, place 0).
    void LiberarClientes(int pCdRota);
    // Puts the client on the route at that place; returns the rows changed.
    int ColocarCliente(int pCdCliente, int pCdRota, int pOrdemRota);
    // Returns the rows deleted.
    int Excluir(int pCdRota);

private:
    TQuery qryPegarRota;
    TQuery qryPesquisar;
    TQuery qryListarStatus;
    TQuery qryNome;
    TQuery qryListarClientes;
    TQuery qryCargaAtiva;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryLiberarClientes;
    TQuery qryColocarCliente;
    TQuery qryExcluir;
};
