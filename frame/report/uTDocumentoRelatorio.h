// A built report: its pages, each a list of placed items (in millimetres from the page's
// top-left corner) grouped into the band printings they came from. Nothing here paints;
// painters and writers read it. A report written as it is laid out releases each page once
// written: the pages keep their numbers, and only those not released can be read.
#pragma once

#include "frame/report/uTEstiloRelatorio.h"
#include "frame/report/uTLayoutRelatorio.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

struct TItemDocumento
{
    TTipoElemento Tipo = TTipoElemento::Texto;
    QRectF Area;
    QString Texto;
    QVariant Valor; // the raw value when the element shows a single field or aggregate
    TEstilo Estilo;
    QString Imagem; // key into the document's pictures
};

// One printing of a band on a page.
struct TLinhaDocumento
{
    TTipoBanda Tipo = TTipoBanda::Dados;
    QRectF Area;
    int PrimeiroItem = 0;
    int Itens = 0;
    int GrupoDrillDown = -1; // group instance of a drill-down header, else -1
    bool Expandido = true;
};

struct TPaginaDocumento
{
    QList<TItemDocumento> Itens;
    QList<TLinhaDocumento> Linhas;
};

class TDocumentoRelatorio
{
public:
    TDocumentoRelatorio(QString titulo, QSizeF tamanhoPagina);

    const QString& Titulo() const { return FTitulo; }
    QSizeF TamanhoPagina() const { return FTamanho; }
    bool Paisagem() const { return FTamanho.width() > FTamanho.height(); }

    // Pages laid out, released ones included.
    int Paginas() const { return FLiberadas + int(FPaginas.size()); }
    // The first page still held.
    int PrimeiraGuardada() const { return FLiberadas; }
    const TPaginaDocumento& Pagina(int indice) const { return FPaginas.at(indice - FLiberadas); }
    TPaginaDocumento& NovaPagina();
    TPaginaDocumento& UltimaPagina() { return FPaginas.last(); }
    // Releases the pages before `pagina`; the storage of the last one serves the next page.
    void Liberar(int pagina);

    const QImage& Imagem(const QString& chave) const;
    void GuardarImagem(const QString& chave, const QImage& imagem) { FImagens.insert(chave, imagem); }
    bool TemImagem(const QString& chave) const { return FImagens.contains(chave); }

    // The texts of a page top to bottom, left to right (tests and searches).
    QStringList Textos(int pagina) const;

private:
    QString FTitulo;
    QSizeF FTamanho;
    QList<TPaginaDocumento> FPaginas;
    int FLiberadas = 0;
    TPaginaDocumento FReserva;
    QHash<QString, QImage> FImagens;
};
