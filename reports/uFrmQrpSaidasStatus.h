// The print container of the outbound status report: per client (a drill-down group) its
// totals and its orders; a client's volumes printed red when fewer than those in
// expedition, finished and cancelled together. Its second report, "Previsão para Geração de
// Cargas" (landscape), groups the same rows per route with the route's sums.
#pragma once

#include "frame/uFrmRelBase.h"

#include <memory>

class TFrmQrpSaidasStatus : public TFrmRelBase
{
    Q_OBJECT

public:
    explicit TFrmQrpSaidasStatus(QWidget* parent = nullptr);
    // The second report over the same rows.
    TRelatorio& Previsao() { return FPrevisao; }
    void VisualizarPrevisao();
    void ExportarPdfPrevisao(const QString& arquivo);

private:
    TRelatorio FPrevisao;
    std::unique_ptr<TFonteDados> FFontePrevisao;
};
