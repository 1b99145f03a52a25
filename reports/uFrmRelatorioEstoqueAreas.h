// The stock report windows of the areas on the stock report base: the waiting area (with the
// product's picking address and the time each lot has been waiting), the expedition and the
// cross docking. Each prints under its own area's title.
#pragma once

#include "reports/uFrmPadraoRelatorioEstoque.h"

// "Relatório Estoque - Área de Espera".
class TfrmRelatorioEstoqueEspera : public TfrmPadraoRelatorioEstoque
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEstoqueEspera(QWidget* parent = nullptr);

    void Pesquisar() override;
    // The time in the waiting area as shown: the days and hours from the entry to pAgora
    // (Calculatempo with days) followed by "h".
    static QString TempoNaEspera(const QDateTime& pEntrada,
                                 const QDateTime& pAgora = QDateTime::currentDateTime());

protected:
    void PesquisarRegistros() override;

private:
    // Read once, when the window is created.
    QString FMascaraPicking;
};

// "Relatório Estoque de Expedição".
class TfrmRelatorioEstoqueExpedicao : public TfrmPadraoRelatorioEstoque
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEstoqueExpedicao(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
    QString TituloImpressao() const override;
};

// "Relatório Estoque de Cross Docking".
class TfrmRelatorioEstoqueCrossDocking : public TfrmPadraoRelatorioEstoque
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEstoqueCrossDocking(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;
    QString TituloImpressao() const override;
};
