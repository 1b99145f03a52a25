// The reconference analysis: per outbound volume of the period the volumes, items and units
// checked and reconferred and those with errors, with the percentages of each cell; filters
// for the checking user and the sector; printing through its print container; and the page
// "Análise Gráfica da Reconferência" with the period's totals as six small tables and a page
// of charts, written to a file that the desktop's browser opens (the chart library inside).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadraoRelatorioCubo.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfrmRelatorioSaidaReconferencia : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaReconferencia(QWidget* parent = nullptr);

    void Imprimir() override;

    // The filters the last search passed to the query: sector code (0 = all) and user
    // ("%" = all).
    int SetorPesquisado() const { return FSetorPesquisado; }
    const QString& UsuarioPesquisado() const { return FUsuarioPesquisado; }

    // The chart tables of the last generation (empty before any).
    const TDataPacket& CdsVolConferido() const { return FTabelas[0]; }
    const TDataPacket& CdsItensConferido() const { return FTabelas[1]; }
    const TDataPacket& CdsUnidConferido() const { return FTabelas[2]; }
    const TDataPacket& CdsVolumesLines() const { return FTabelas[3]; }
    const TDataPacket& CdsVolErros() const { return FTabelas[4]; }
    const TDataPacket& CdsItensErros() const { return FTabelas[5]; }
    // The chart page file written by the last generation (empty before any), and how many
    // generations ran.
    const QString& ArquivoGrafico() const { return FArquivoGrafico; }
    int Geracoes() const { return FGeracoes; }

    // The seam that opens the chart page (its file given) and answers whether it opened; an
    // empty function restores the desktop's browser.
    using TAbrirPagina = std::function<bool(const QString& arquivo)>;
    static void DefinirAbrirPagina(TAbrirPagina abrir);

protected:
    void PesquisarRegistros() override;
    bool Imprime() const override { return true; }

private:
    void CarregarSetores();
    void CarregarUsuario();
    void PesquisarUsuario();
    // Rebuilds the chart tables and page from the rows shown (nothing without rows).
    void GerarGrafico();
    void AbrirGrafico();
    bool GraficoAtivo() const;

    QLineEdit* EdtCdUsuario;
    QPushButton* BtnPesquisarUsuario;
    QLabel* LblUsuario;
    QComboBox* CbEndSetor;
    QWidget* TbsAnaliseGraph;
    QList<QTableWidget*> FGrades;
    QPushButton* BtnAbrirGrafico;
    QLabel* LblArquivoGrafico;

    TDataPacket FTabelas[6];
    QString FArquivoGrafico;
    int FGeracoes = 0;
    int FSetorPesquisado = 0;
    QString FUsuarioPesquisado;
};
