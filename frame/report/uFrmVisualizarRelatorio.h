// The report preview: shows the pages the preview model lays out, with page navigation,
// zoom, printing, the exports, and drill-down groups that open and close with a click on
// their header. It only shows pages; the model lays them out. Long jobs (laying out the
// rest, writing an export, printing) run behind a progress dialog; an error in any of its
// commands or in the background layout is shown to the user and the window stays usable.
#pragma once

#include "frame/report/uTModeloVisualizacao.h"
#include "frame/report/uTRelatorio.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QAction;

class TFrmVisualizarRelatorio : public QDialog
{
    Q_OBJECT

public:
    // The report is borrowed; `nomeArquivo` is the base name exports suggest (the caller's
    // caption), the PDF taking ".Pdf".
    TFrmVisualizarRelatorio(const TRelatorio& relatorio, const QString& nomeArquivo,
                            QWidget* parent = nullptr);

    // Opens the preview of a report (modal, through the dialog seam). Its first page is laid
    // out before the window shows, so a bad report raises without a window.
    static void Visualizar(const TRelatorio& relatorio, const QString& nomeArquivo, QWidget* parent = nullptr,
                           const QString& tituloJanela = {});

    TModeloVisualizacao& Modelo() { return FModelo; }
    int PaginaAtual() const { return FPagina; }
    void IrPara(int pagina);
    double Zoom() const { return FZoom; }
    void DefinirZoom(double zoom);
    QString TextoPaginas() const;

    // The exports offered by the preview; each asks for its file (or recipient) and shows
    // the failure to the user. They return false when cancelled or failed.
    bool ExportarPdf();
    bool ExportarPlanilha();
    bool ExportarCsv();
    bool ExportarHtml();
    bool ExportarImagem(const QString& extensao);
    bool EnviarEmail();
    bool Imprimir();

    // A click at `pos` on the page picture: opens or closes the drill-down group there and
    // stays on the page that holds its header.
    bool Clicar(const QPoint& pos);
    // "Expandir Tudo" / "Recolher Tudo", staying on the same page number (or the last page).
    void ExpandirTodos();
    void RecolherTodos();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Atualizar();
    // Runs a command of the window; an error is logged and shown, never left to the event loop.
    bool Protegido(const std::function<void()>& comando);
    void MostrarErro(const QString& mensagem);
    // Lays out the rest of the report (unless `concluirAntes` is false: a job that writes the
    // report as it lays it out) and then runs `tarefa`, behind a progress dialog.
    void ComProgresso(const QString& texto, const std::function<void()>& tarefa, bool concluirAntes = true);
    QString Sugestao(const QString& extensao) const;
    // Asks for the file and writes it behind the progress dialog: from the whole document,
    // laid out first...
    bool Exportar(const QString& titulo, const QString& filtro, const QString& extensao,
                  const std::function<void(const TDocumentoRelatorio&, const QString&)>& gravar);
    // ... or as the report is laid out (TModeloVisualizacao::Escrever), the preview's pages
    // as they are (`concluirAntes` false).
    bool ExportarArquivo(const QString& titulo, const QString& filtro, const QString& extensao,
                         const std::function<void(const QString&)>& gravar, bool concluirAntes);

    TModeloVisualizacao FModelo;
    QString FNomeArquivo;
    int FPagina = 0;
    double FZoom = 1.0;
    QScrollArea* FRolagem = nullptr;
    QLabel* FImagem = nullptr;
    QLabel* FLblPaginas = nullptr;
    QComboBox* FCboZoom = nullptr;
    // A long job is running: commands that would lay the report out again wait.
    bool FOcupado = false;
};
