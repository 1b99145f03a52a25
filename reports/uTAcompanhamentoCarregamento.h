// The loading follow-up as its five windows show it: the lists of TCarga (per route, per load
// of a route, per client of a load, per order of a client, per volume of an order) with the
// percentage loaded (prcConferencia, not on the volumes) and the row's state (Situacao, a
// SituacaoAcompanhamento, hidden) added, and the totals of a list. A row with no volume loaded
// is not started; otherwise it is complete by its level's rule, else under way.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TAcompanhamentoCarregamento : public TPadrao
{
public:
    // Loaded volumes × 100 / volumes; 0 when there is less than one volume.
    static double Percentual(double pVolumes, double pCarregados);
    // The total line before the first search.
    static QString TextoInicial();
    // "Carregamento Total: " + Σ loaded × 100 / Σ volumes (thousands grouped, two decimals) +
    // "%"; a list without volumes reads 0,00%.
    static QString TextoTotal(double pVolumes, double pCarregados);

    // The two totals of a list: its volumes and those loaded (at the volume level, its rows
    // and those marked Conferido).
    struct TTotais
    {
        qint64 Volumes = 0;
        qint64 Carregados = 0;
    };
    static TTotais Totais(const TDataPacket& pLista);

    // Per route: complete when every load is loaded.
    static TDataPacket Rotas();
    // Per load of the route: complete when the load is loaded (status 5).
    static TDataPacket Cargas(int pCodigoRota);
    // Per client of the load: complete when every volume is loaded.
    static TDataPacket Clientes(int pCodigoCarga);
    // Per order of the client on the load: complete when every volume is loaded.
    static TDataPacket Saidas(int pCodigoCarga, int pCodigoCliente);
    // Per volume of the order: complete when scanned, else not started.
    static TDataPacket Volumes(qint64 pCodigoSaida);
};
