// The print container of the box tracking: a drill-down group per box status ("Status:",
// "Quant:") expanded when vDrillDown is '1', collapsed otherwise; zebra lines of boxes.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpCaixaStatus : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpCaixaStatus(QWidget* parent = nullptr);

    // The tracking of every box, printed at once from the menu: a container owned by the main
    // window with the groups collapsed, previewed and freed. No box shows "Não há dados para
    // gerar relatório..."; a failure while printing raises "Problema ao Gerar o Relatório!".
    static void ImprimirRastreamento(QWidget* pPrincipal);
};
