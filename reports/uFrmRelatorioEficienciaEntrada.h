// "Relatório de Eficiência da Entrada": per day of the period the receipts, volumes and units
// that counted and those checked, shown as daily averages (a month shows the average of its
// days), and "Eficiência" = checked units × 100 ÷ units of the same cell, 100 % for a cell
// without units, coloured against the target and acceptable levels of the parameters
// entIndicadoresEficienciaMeta / entIndicadoresEficienciaAceitavel read at each search.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

#include <QVariant>

class TSomasCelula;

class TfrmRelatorioEficienciaEntrada : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEficienciaEntrada(QWidget* parent = nullptr);

    // The efficiency of a cell as a fraction (1 = 100 %) from the averages of "Unidades" and
    // "Unidades Conf." of that cell.
    static QVariant Eficiencia(const TSomasCelula& pSomas);

protected:
    void PesquisarRegistros() override;
};
