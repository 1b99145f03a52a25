// A receipt (tbEntrada) with its lines and counted lots, the lists the receiving screens and
// reports read, and the class functions of the inbound follow-up, reports and indicators.
// Failures are logged and raised behind "[TEntrada] ".
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TEntrada : public TPadrao
{
public:
    TEntrada();
    ~TEntrada() override;
    TEntrada(const TEntrada&) = delete;
    TEntrada& operator=(const TEntrada&) = delete;

    // ---- The receipt, its searches and lists (uTEntrada.cpp) ----

    // ---- Follow-up and report queries (uTEntradaRelatorio.cpp) ----

    // ---- Indicators, productivity and dashboards (uTEntradaIndicadores.cpp) ----

private:
};
