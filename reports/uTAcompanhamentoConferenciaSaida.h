// The outbound conference follow-up as its four windows show it: the lists of TSaida (per
// route, per client of a route, per order of a client, per volume of an order) with the
// percentage checked (prcConferencia) and the row's state (Situacao, a
// SituacaoAcompanhamento, hidden) added, and the total line of a list. A row with no checked
// unit is not started; otherwise it is complete by its level's rule, else under way.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TAcompanhamentoConferenciaSaida : public TPadrao
{
public:
    // Checked units × 100 / units; 0 when there is less than one unit.
    static double Percentual(double pUnidades, double pConferidas);
    // "Conferência Total: " + Σ checked × 100 / Σ units (two decimals) + "%" over every row of
    // the list; "Conferência Total: 0" when the list holds less than one unit.
    static QString TextoTotal(double pUnidades, double pConferidas);

    // Per route (TSaida::AcompanharConferencia): complete when every client is checked.
    // pDataSaida as typed (blank or the mask alone: every date), pSetor the sector code
    // (blank: every sector).
    static TDataPacket Rotas(const QString& pDataSaida, const QString& pSetor);
    // Per client of the route: complete when every order is checked.
    static TDataPacket Clientes(const QString& pDataSaida, const QString& pSetor, int pCodigoRota);
    // Per order of the client: complete when every volume is checked.
    static TDataPacket Saidas(const QString& pDataSaida, const QString& pSetor, int pCodigoCliente);
    // Per volume of the order (no date nor sector): complete when it is no longer pending.
    static TDataPacket Volumes(qint64 pCodigoSaida);
};
