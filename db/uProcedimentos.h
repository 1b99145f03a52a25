// The two hand-backs to the ERP that other programs of the suite wait for. Each leaves a
// row in an integration table that the ERP side reads. They run inside the caller's
// transaction when one is open, else in one of their own.
#pragma once

#include <QtGlobal>

class TProcedimentos
{
public:
    // An outbound order cancelled or expedited: queued for the ERP with its current status.
    static void spIntegrarSaidaComERP(qint64 pCdSaida);
    // A finished receipt: its pending rows of tbIntegracaoEntradaRetorno are marked handed back
    // (a row is written when the finishing step left none).
    static void spProcessarEntradasRetorno(int pCdEntrada, int pCdUsuario);
};
