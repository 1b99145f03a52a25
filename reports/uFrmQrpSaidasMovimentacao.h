// The print container of the service analysis: per order its client, status and quantities
// asked and served (a drill-down group when vDrillDown is '1', a plain one otherwise), its
// products and lots under it, and the sum of the quantities asked.
#pragma once

#include "frame/uFrmRelBase.h"

class TFrmQrpSaidasMovimentacao : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpSaidasMovimentacao(QWidget* parent = nullptr);
    void Button1Click() override;
    QString ExportarPdf(const QString& arquivo = {});

private:
    // The order group is a drill-down group only when vDrillDown is '1'.
    void AjustarGrupo();
};
