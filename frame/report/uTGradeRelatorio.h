// A built report seen as a table, for the writers that produce rows and columns (CSV,
// spreadsheet): each text item goes to the column of its left edge, each band printing
// to one row (or more when its texts stand on several lines). The page header and column
// titles are taken from the first page only, page footers not at all.
#pragma once

#include "frame/report/uTDocumentoRelatorio.h"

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

    int Colunas() const { return int(FPosicoes.size()); }
    // Width of a column in millimetres.
    double Largura(int coluna) const { return FLarguras.at(coluna); }
    const QList<TLinhaGrade>& Linhas() const { return FLinhas; }

private:
    QList<double> FPosicoes;
    QList<double> FLarguras;
    QList<TLinhaGrade> FLinhas;
};
