// Writes a report as a CSV file for spreadsheet programs: ";" between cells, lines
// ended by CR LF, text in Windows-1252 (the code page those programs expect here); cells
// that hold ";", quotes or line breaks are quoted. The cells are those of the report's grid
// (TGradeRelatorio): the columns the texts of the whole report fill.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"
#include "frame/report/uTEscritorPaginas.h"
#include "frame/report/uTGradeRelatorio.h"

#include <QByteArray>
#include <functional>
#include <QList>
#include <QMap>

class QIODevice;

class TExportaCsv
{
public:
    static void Gravar(const TDocumentoRelatorio& documento, const QString& arquivo);
    static QByteArray Conteudo(const TDocumentoRelatorio& documento);
    // A report written as it is laid out: `paginas` hands its pages to the writer it is
    // given. The columns are `previstas` (those of the layout) when the texts printed fill
    // exactly those; else the pages are handed over once more and written with the columns
    // the texts fill, so that the file is always the one the whole document gives.
    static void Gravar(const std::function<void(TEscritorPaginas&)>& paginas,
                       const TGradeRelatorio& previstas, const QString& arquivo);
    // Characters outside the code page become '?'.
    static QByteArray ParaWindows1252(const QString& texto);
};

// The CSV writer, page by page: the rows of each page go to the device as they are written.
// It notes the columns the texts written fill, to tell whether the grid it was given is
// the one of the pages it wrote.
class TEscritorCsv : public TEscritorPaginas
{
public:
    TEscritorCsv(QIODevice& destino, TGradeRelatorio grade);

    void Iniciar(const TDocumentoRelatorio& documento) override;
    void Pagina(const TDocumentoRelatorio& documento, int pagina) override;
    void Concluir(const TDocumentoRelatorio& documento) override;

    // The texts written filled every column of the grid, and only those.
    bool ColunasConferem() const;
    // The columns of the texts written: the grid of the whole document.
    TGradeRelatorio ColunasImpressas() const;

private:
    void Descarregar();

    QIODevice& FDestino;
    TGradeRelatorio FGrade;
    QByteArray FBloco;
    // The widest text written in each column of the grid (-1: none), and the left edges of
    // texts that fell outside its columns.
    QList<double> FLarguras;
    QMap<double, double> FFora;
};
