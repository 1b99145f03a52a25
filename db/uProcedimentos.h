// The hand-back of a finished receipt to the ERP, which other programs of the suite wait for:
// it leaves a row in an integration table that the ERP side reads. It runs inside the
// caller's transaction when one is open, else in one of its own. (The hand-back of an
// outbound order is TdmSaida::IntegrarComERP.)
#pragma once

#include <QtGlobal>

class TProcedimentos
{
public:
    // A finished receipt: its pending rows of tbIntegracaoEntradaRetorno are marked handed back
    // (a row is written when the finishing step left none).
    static void spProcessarEntradasRetorno(int pCdEntrada, int pCdUsuario);
};
