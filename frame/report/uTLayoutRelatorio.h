// The layout of a band report, in millimetres.
//
//  - A band is a horizontal strip printed once per occasion: the page header and footer on
//    every page, the column header under the page header, the master data band once per
//    row of the main source, a group header/footer each time the group's field changes,
//    detail bands with the rows of a second source that match the master row's key, and
//    the summary once at the end.
//  - An element is a piece of a band: a text with "[name]" markers (fields, variables,
//    report values, and the system names Page#, DATE, Time, Line), a line, a rectangle or
//    a picture. An element with an aggregate prints the sum/count/... of a field over the
//    band's scope (its group, its master row's details, or the whole report) and, when
//    named, is readable as a report value by other bands of the same group.
//  - A drill-down group can be collapsed (only its header prints) and expanded.
#pragma once

#include "frame/report/uTContextoLinha.h"
#include "frame/report/uTEstiloRelatorio.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <functional>

enum class TTipoElemento
{
    Texto,
    Linha,
    Retangulo,
    Imagem
};
enum class TAgregado
{
    Nenhum,
    Soma,
    Contagem,
    Media,
    Minimo,
    Maximo
};
enum class TTipoBanda
{
    CabecalhoPagina,
    CabecalhoColunas,
    Dados,
    CabecalhoGrupo,
    RodapeGrupo,
    CabecalhoDetalhe,
    Detalhe,
    RodapeDetalhe,
    Resumo,
    RodapePagina
};

struct TElemento
{
    TTipoElemento Tipo = TTipoElemento::Texto;
    QString Nome;
    QRectF Area; // mm, relative to the band's top-left corner
    QString Texto;
    QString Formato;
    TEstilo Estilo;
    TAgregado Agregado = TAgregado::Nenhum;
    QString CampoAgregado;
    // A picture of the layout's own (TLayoutRelatorio::Imagens) by name, else a file or
    // resource path.
    QString Imagem;
    bool Visivel = true;
    // When set, the element prints only on the band printings whose line number (1 for the
    // band's first row) it accepts, e.g. a highlight on every other line.
    std::function<bool(int linha)> Condicao;
    // A field the data may lack prints empty instead of failing (one layout serving sources
    // with different columns).
    bool Opcional = false;
};

struct TBanda
{
    TBanda() = default;
    explicit TBanda(TTipoBanda tipo) : Tipo(tipo) {}

    TTipoBanda Tipo = TTipoBanda::Dados;
    QString Nome;
    double Altura = 0; // mm; a band of height 0 is not printed
    QColor CorFundo;
    bool Visivel = true;
    QList<TElemento> Elementos;
    // Called before each printing of the band (one row, one group, one page...).
    std::function<void(TContextoLinha&)> AntesDeImprimir;
    // Called for each text element of the band, after its value is formatted.
    std::function<void(TCelula&)> AoImprimirCelula;

    bool Usada() const { return Visivel && Altura > 0; }
    TElemento* Elemento(const QString& nome);
    // Appends a text element and returns it for further settings.
    TElemento& Texto(const QString& nome, const QRectF& area, const QString& texto,
                     const QString& formato = {});
};

struct TGrupo
{
    QString Nome;
    QString Campo;
    bool DrillDown = false;
    TBanda Cabecalho{TTipoBanda::CabecalhoGrupo};
    TBanda Rodape{TTipoBanda::RodapeGrupo};
};

// Rows of a second source printed under each master row; without key fields every row
// of the source prints under every master row.
struct TDetalhe
{
    QString Fonte;
    QString CampoMestre;
    QString CampoDetalhe;
    TBanda Cabecalho{TTipoBanda::CabecalhoDetalhe};
    TBanda Dados{TTipoBanda::Detalhe};
    TBanda Rodape{TTipoBanda::RodapeDetalhe};
};

struct TLayoutRelatorio
{
    QString Nome;
    QString Titulo;
    bool Paisagem = false;
    QMarginsF Margens{10, 10, 10, 10};
    QString Fonte = QStringLiteral("principal");
    TBanda CabecalhoPagina{TTipoBanda::CabecalhoPagina};
    TBanda CabecalhoColunas{TTipoBanda::CabecalhoColunas};
    TBanda Dados{TTipoBanda::Dados};
    QList<TGrupo> Grupos; // outermost first
    QList<TDetalhe> Detalhes;
    TBanda Resumo{TTipoBanda::Resumo};
    TBanda RodapePagina{TTipoBanda::RodapePagina};
    // Pictures that travel with the layout (drawn by the program, not read from a file), by
    // the name that picture elements give.
    QHash<QString, QImage> Imagens;
    // Default values of the report's variables.
    QMap<QString, QVariant> Variaveis;
    // Names of report values that hooks set (so that markers naming them are accepted).
    QStringList Valores;
    // Run every hook over the whole report once before laying it out, so that a header can
    // show values that a later footer stores.
    bool DuasPassagens = false;
    // Drill-down groups start expanded when the variable vDrillDown is absent.
    bool ExpandirDrillDown = false;

    // A4 in millimetres, turned for landscape.
    QSizeF TamanhoPagina() const;
    double LarguraUtil() const;
    // Every band, for hooks to be attached by name.
    TBanda* Banda(const QString& nome);
    QList<TBanda*> Bandas();
    QList<const TBanda*> Bandas() const;
};
