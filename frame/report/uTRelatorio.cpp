/*
 * Holds a layout with its sources and variables and turns them into a document or an export. Both
 * paths start at NovoConstrutor: Preparar runs the builder to the end and takes the whole
 * document, while Escrever passes the builder and a page writer to TEscritaAoMontar, which the PDF
 * and XLSX exports reuse.
 */
#include "frame/report/uTRelatorio.h"

#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTEscritaAoMontar.h"
#include "frame/report/uTExportaPdf.h"
#include "frame/report/uTExportaXlsx.h"

using namespace Qt::StringLiterals;

TRelatorio::TRelatorio(TLayoutRelatorio layout) : FLayout(std::move(layout)) {}

void TRelatorio::DefinirFonte(const QString& nome, const TFonteDados* fonte)
{
    FFontes.insert(nome.toLower(), fonte);
}

void TRelatorio::DefinirFonte(const QString& nome, std::unique_ptr<TFonteDados> fonte)
{
    std::shared_ptr<TFonteDados> f(std::move(fonte));
    // FFontes holds only raw pointers, so this list keeps the source alive. A source replaced
    // under the same name stays here until the report goes.
    FProprias << f;
    FFontes.insert(nome.toLower(), f.get());
}

void TRelatorio::DefinirVariavel(const QString& nome, const QVariant& valor)
{
    QVariant v = valor;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        // The size test stops a lone quote from counting as both ends. 'D''Avila' loses its outer
        // quotes and becomes D'Avila; unquoted text is stored unchanged.
        if (t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\''))
            v = t.mid(1, t.size() - 2).replace(u"''"_s, u"'"_s);
    }
    FVariaveis.insert(nome, v);
}

QVariant TRelatorio::Variavel(const QString& nome) const
{
    // Values set on the report win over the layout's own.
    for (auto it = FVariaveis.cbegin(); it != FVariaveis.cend(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
            return it.value();
    for (auto it = FLayout.Variaveis.cbegin(); it != FLayout.Variaveis.cend(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

TEstadoDrillDown TRelatorio::EstadoInicial() const
{
    TEstadoDrillDown e;
    const QVariant v = Variavel(u"vDrillDown"_s);
    e.ExpandidoPorPadrao = v.isValid() ? v.toString() == u"1"_s : FLayout.ExpandirDrillDown;
    return e;
}

std::unique_ptr<TConstrutorRelatorio> TRelatorio::NovoConstrutor(const TEstadoDrillDown& estado) const
{
    auto c = std::make_unique<TConstrutorRelatorio>(FLayout, FFontes, FVariaveis, estado);
    c->Iniciar();
    return c;
}

std::unique_ptr<TDocumentoRelatorio> TRelatorio::Preparar() const
{
    return Preparar(EstadoInicial());
}

std::unique_ptr<TDocumentoRelatorio> TRelatorio::Preparar(const TEstadoDrillDown& estado) const
{
    auto c = NovoConstrutor(estado);
    c->Continuar();
    return c->Entregar();
}

void TRelatorio::Escrever(TEscritorPaginas& escritor) const
{
    TEscritaAoMontar::Escrever(*NovoConstrutor(EstadoInicial()), escritor);
}

void TRelatorio::ExportarPdf(const QString& arquivo) const
{
    TArquivoRelatorio::Gravar(arquivo, [&](QIODevice& destino) {
        TEscritorPdf escritor(destino);
        // The writer is destroyed when the lambda ends, while the destination still exists.
        Escrever(escritor);
    });
}

void TRelatorio::ExportarXlsx(const QString& arquivo) const
{
    TEscritorXlsx escritor(arquivo, TGradeRelatorio(FLayout), true);
    Escrever(escritor);
}
