// The print container: a small window that holds one report of the report engine, the
// rows it prints (CdsRelBase), the report variables every printed report shows in its
// footer, and the exports. Each printed report is a descendant that lays out its own
// bands on the base layout; the caller fills the rows, sets variables and calls
// Button1Click, which opens the preview.
#pragma once

#include "frame/report/uTFonteDados.h"
#include "frame/report/uTRelatorio.h"

#include <QDialog>
#include <QDateTime>
#include <QImage>
#include <memory>

class QAbstractItemModel;
class TClientDataSet;
class TDataPacket;

namespace Ui {
class FrmRelBase;
}

class TFrmRelBase : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmRelBase(QWidget* parent = nullptr);
    ~TFrmRelBase() override;

    // The name the footer shows as "Usuário: " (set at login by the main window).
    static void DefinirUsuarioLogado(const QString& nome);
    static QString UsuarioLogado();

    // The client dataset that receives the caller's rows; the report prints the rows it
    // shows when the report runs: those that pass its filter, in its index order, read by
    // field name.
    TClientDataSet& CdsRelBase() { return *FCdsRelBase; }
    void DefinirDados(const TDataPacket& pacote);
    // Other row sources instead of CdsRelBase: any item model (which must outlive the
    // container; a client dataset is read as above) or a source the container keeps.
    void DefinirDados(const QAbstractItemModel* dataset);
    void DefinirDados(std::unique_ptr<TFonteDados> dados);

    // frxReport1: the report with the base layout, for descendants to complete.
    TRelatorio& Relatorio() { return FRelatorio; }
    // A report variable as an expression: a text in single quotes ('1') is that text.
    void DefinirVariavel(const QString& nome, const QVariant& expressao);
    // The title printed in the page header ("Nome do Relatório" until a descendant sets it).
    void DefinirTitulo(const QString& titulo);

    // The PDF export's file: the export folder + the caption + ".Pdf".
    QString ArquivoPdf() const;
    // Writes the PDF (to ArquivoPdf() when no file is given) and returns the file.
    QString ExportarPdf(const QString& arquivo = {});

    // Opens the preview of the report, laid out afresh.
    virtual void Button1Click();

    // The base layout: A4 with 10 mm margins, page header (brand line, title, logo, line),
    // an empty column header, the master band over the main source and the page footer
    // with date, page, module, version and user. The master band holds the invisible
    // "memZebra": made visible, it paints every other line (the odd ones) silver.
    static TLayoutRelatorio LayoutBase(bool paisagem = false);
    // The logo of the page header: the maker's logo of the about box, dark for paper.
    static QImage Logotipo();

    // Row rules the containers share.
    // Zebra rows: white on odd lines, light grey (235, 235, 235) on even ones.
    static void Zebra(TContextoLinha& linha);
    // Expiry colouring of a date cell: before now red bold; before now + 180 days bold
    // black on light yellow (255, 255, 168); otherwise bold black.
    static void ColorirVencimento(TEstilo& estilo, const QDateTime& vencimento,
                                  const QDateTime& agora = QDateTime::currentDateTime());

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::unique_ptr<Ui::FrmRelBase> ui;
    TRelatorio FRelatorio;
    // Points the report's main source at CdsRelBase unless another source was given, and
    // fits the zebra band to the master band.
    void LigarDados();

    TClientDataSet* FCdsRelBase = nullptr;
    std::unique_ptr<TFonteDados> FFonte;
    bool FFonteExterna = false;
};
