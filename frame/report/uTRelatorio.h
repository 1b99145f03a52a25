// A report ready to run: its layout, the row sources it reads (by name; the layout's main
// source is "principal" unless it names another), its variables, and the drill-down state
// it starts with. Builds the document that the painters and writers read.
#pragma once

#include "frame/report/uTConstrutorRelatorio.h"
#include "frame/report/uTDocumentoRelatorio.h"
#include "frame/report/uTEscritorPaginas.h"
#include "frame/report/uTEstadoDrillDown.h"
#include "frame/report/uTFonteDados.h"
#include "frame/report/uTLayoutRelatorio.h"

#include <QHash>
#include <memory>

class TRelatorio
{
public:
    explicit TRelatorio(TLayoutRelatorio layout = {});

    TLayoutRelatorio& Layout() { return FLayout; }
    const TLayoutRelatorio& Layout() const { return FLayout; }
    void DefinirLayout(TLayoutRelatorio layout) { FLayout = std::move(layout); }

    // A borrowed source; it must outlive every build.
    void DefinirFonte(const QString& nome, const TFonteDados* fonte);
    // A source the report keeps.
    void DefinirFonte(const QString& nome, std::unique_ptr<TFonteDados> fonte);
    // The layout's main source.
    void DefinirDados(const TFonteDados* fonte) { DefinirFonte(FLayout.Fonte, fonte); }

    // Variables are report expressions: a text in single quotes ('1') is that text.
    void DefinirVariavel(const QString& nome, const QVariant& valor);
    QVariant Variavel(const QString& nome) const;
    const QHash<QString, QVariant>& Variaveis() const { return FVariaveis; }

    // Drill-down groups start expanded when vDrillDown is '1'; collapsed for any other
    // value; the layout's default when the variable is not set.
    TEstadoDrillDown EstadoInicial() const;

    std::unique_ptr<TConstrutorRelatorio> NovoConstrutor(const TEstadoDrillDown& estado) const;
    // The whole document, with the initial drill-down state unless one is given.
    std::unique_ptr<TDocumentoRelatorio> Preparar() const;
    std::unique_ptr<TDocumentoRelatorio> Preparar(const TEstadoDrillDown& estado) const;

    // Lays the report out (initial drill-down state) handing each page to `escritor` as soon
    // as it is finished and letting it go: memory stays that of one page however many rows
    // the report has. Each page is told to the report's progress, with the total foreseen
    // from the rows laid out so far.
    void Escrever(TEscritorPaginas& escritor) const;
    // Exports of the whole report (initial drill-down state), written as laid out; the
    // spreadsheet in constant memory.
    void ExportarPdf(const QString& arquivo) const;
    void ExportarXlsx(const QString& arquivo) const;

private:
    TLayoutRelatorio FLayout;
    QHash<QString, const TFonteDados*> FFontes;
    QList<std::shared_ptr<TFonteDados>> FProprias;
    QHash<QString, QVariant> FVariaveis;
};
