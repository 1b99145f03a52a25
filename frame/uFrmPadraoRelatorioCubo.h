// Base of the pivot analysis windows: a period (edtDataInicial, edtDataFinal), the rows of
// the analysis in cdsRelatorio, the pivot grid cboRelatorio on the page "Relatório", a chart
// page "Gráfico" kept hidden, and the time the last search took. Each analysis declares its
// pivot fields at creation and fills cdsRelatorio in PesquisarRegistros; Export writes the
// pivot with every group expanded to a spreadsheet file.
#pragma once

#include "frame/uFrmPadrao.h"

#include <functional>
#include <memory>

class QFileDialog;
class QLabel;
class QLineEdit;
class QTabWidget;
class TClientDataSet;
class TGradeCubo;
class TGraficoCubo;
class TCubo;
class TFonteDados;

class TfrmPadraoRelatorioCubo : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmPadraoRelatorioCubo(QWidget* parent = nullptr);
    ~TfrmPadraoRelatorioCubo() override;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;

    TClientDataSet& Relatorio() { return *cdsRelatorio; }
    TGradeCubo& Grade() { return *cboRelatorio; }
    TCubo& Cubo();

    // The seam that answers the save dialogs (its title given; empty: cancelled); an empty
    // function restores the dialogs.
    using TEscolhaArquivo = std::function<QString(const QString& titulo)>;
    static void DefinirEscolhaArquivo(TEscolhaArquivo escolha);

protected:
    // Fills cdsRelatorio for the period typed (base: nothing).
    virtual void PesquisarRegistros();
    // Whether the analysis prints (only those that do offer Print).
    virtual bool Imprime() const { return false; }

    QString DataInicial() const;
    QString DataFinal() const;

    QLineEdit* edtDataInicial;
    QLineEdit* edtDataFinal;
    TClientDataSet* cdsRelatorio;
    QTabWidget* pgcRelatorio;
    QWidget* pgRelatorio;
    QWidget* pgGrafico;
    TGradeCubo* cboRelatorio;
    TGraficoCubo* chrRelatorio;
    QLabel* lblTempo;
    QFileDialog* dlgExportarRelatorio;
    QFileDialog* dlgExportarGrafico;

private:
    QString Escolher(QFileDialog* dialogo);
    // cdsRelatorio's data source, which the pivot reads.
    std::unique_ptr<TFonteDados> dtsRelatorio;
};
