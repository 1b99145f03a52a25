// A built report seen as a table, for the writers that produce rows and columns (CSV,
// spreadsheet): each text item goes to the column of its left edge, each band printing
// to one row (or more when its texts stand on several lines). The page header and column
// titles are taken from the first page only, page footers not at all. The columns come
// from the texts a whole document prints or, for pages written as they are laid out, from
// the texts the layout may print; the rows are read a page at a time.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"
#include "frame/report/uTLayoutRelatorio.h"

#include <QMap>

struct TLinhaGrade
{
    TTipoBanda Tipo = TTipoBanda::Dados;
    bool NovaPagina = false;                          // first row of a page after the first
    QList<QPair<int, const TItemDocumento*>> Celulas; // column, item
};

class TGradeRelatorio
{
public:
    explicit TGradeRelatorio(const TDocumentoRelatorio& documento);
    explicit TGradeRelatorio(const TLayoutRelatorio& layout);
    // The columns of texts starting at the given left edges (as Borda gives them), each
    // with the width of the widest of its texts.
    explicit TGradeRelatorio(const QMap<double, double>& larguras);

    int Colunas() const { return int(FPosicoes.size()); }
    // Left edge and width of a column in millimetres.
    double Posicao(int coluna) const { return FPosicoes.at(coluna); }
    double Largura(int coluna) const { return FLarguras.at(coluna); }
    // The left edge that places a text in a column (texts this close share one).
    static double Borda(const QRectF& area);
    // The rows of a page (the items stay the document's).
    QList<TLinhaGrade> Linhas(const TDocumentoRelatorio& documento, int pagina) const;

private:
    // A band printing that the table shows (not a footer, no repeated header).
    static bool Entra(TTipoBanda tipo, int pagina);
    void DefinirColunas(const QMap<double, double>& larguras);

    QList<double> FPosicoes;
    QList<double> FLarguras;
};
