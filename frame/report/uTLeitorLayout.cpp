/*
 * Turns JSON text into layout structures, working from the outside in: the report list, then a
 * report, its bands, and the elements of a band. Absent keys mostly fall back to the defaults of
 * the structures, while an unknown element type or aggregate, a report without a name or a group
 * without a field raises an error. The origin text is passed down through the readers only so that
 * the error can name the file.
 */
#include "frame/report/uTLeitorLayout.h"

#include "frame/core/uException.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Being noreturn, it lets the readers go on after a failed check without a return of their own.
[[noreturn]] void Invalido(const QString& origem, const QString& motivo)
{
    throw Exception(QString(u"O arquivo de relatórios \""_s % QDir::toNativeSeparators(origem) %
                            u"\" é inválido: "_s % motivo));
}

// An invalid colour stands for "none": anything but a string gives one, and the painter fills no
// background for it.
QColor LerCor(const QJsonValue& v)
{
    return v.isString() ? QColor(v.toString()) : QColor();
}

TElemento LerElemento(const QJsonObject& o, const QString& origem)
{
    TElemento e;
    // An absent type means a text, but a word outside the four known ones raises an error; the
    // comparison is case-sensitive.
    const QString tipo = o.value(u"tipo"_s).toString(u"texto"_s);
    if (tipo == u"texto"_s)
        e.Tipo = TTipoElemento::Texto;
    else if (tipo == u"linha"_s)
        e.Tipo = TTipoElemento::Linha;
    else if (tipo == u"retangulo"_s)
        e.Tipo = TTipoElemento::Retangulo;
    else if (tipo == u"imagem"_s)
        e.Tipo = TTipoElemento::Imagem;
    else
        Invalido(origem, QString(u"tipo de elemento desconhecido \""_s % tipo % u"\""_s));
    e.Nome = o.value(u"nome"_s).toString();
    e.Area = QRectF(o.value(u"x"_s).toDouble(), o.value(u"y"_s).toDouble(), o.value(u"largura"_s).toDouble(),
                    o.value(u"altura"_s).toDouble());
    e.Texto = o.value(u"texto"_s).toString();
    e.Formato = o.value(u"formato"_s).toString();
    e.Imagem = o.value(u"imagem"_s).toString();
    e.Visivel = o.value(u"visivel"_s).toBool(true);
    e.Opcional = o.value(u"opcional"_s).toBool();
    // Built once, on the first element read, and shared by later calls.
    static const QHash<QString, TAgregado> agregados{{u"soma"_s, TAgregado::Soma},
                                                     {u"contagem"_s, TAgregado::Contagem},
                                                     {u"media"_s, TAgregado::Media},
                                                     {u"minimo"_s, TAgregado::Minimo},
                                                     {u"maximo"_s, TAgregado::Maximo}};
    // The key's presence is what counts: an "agregado" that is not a string reads as empty, is not
    // in the table and raises an error.
    if (o.contains(u"agregado"_s)) {
        const QString a = o.value(u"agregado"_s).toString();
        if (!agregados.contains(a))
            Invalido(origem, QString(u"agregado desconhecido \""_s % a % u"\""_s));
        e.Agregado = agregados.value(a);
        e.CampoAgregado = o.value(u"campo"_s).toString();
    }
    TEstilo& s = e.Estilo;
    // The style's own size serves as the fallback, so an element without "tamanho" keeps it.
    s.TamanhoFonte = o.value(u"tamanho"_s).toDouble(s.TamanhoFonte);
    s.Negrito = o.value(u"negrito"_s).toBool();
    s.Italico = o.value(u"italico"_s).toBool();
    // Guarded because LerCor gives an invalid colour for an absent key, which would replace the
    // style's default text colour.
    if (o.contains(u"cor"_s))
        s.CorTexto = LerCor(o.value(u"cor"_s));
    s.CorFundo = LerCor(o.value(u"fundo"_s));
    s.Borda = o.value(u"borda"_s).toBool();
    s.QuebraLinha = o.value(u"quebraLinha"_s).toBool();
    // Unlike the type and the aggregate, an unknown alignment raises nothing and falls back to
    // left.
    const QString alin = o.value(u"alinhamento"_s).toString();
    s.Alinhamento = alin == u"direita"_s  ? TAlinhamento::Direita
                    : alin == u"centro"_s ? TAlinhamento::Centro
                                          : TAlinhamento::Esquerda;
    return e;
}

// Fills the band in place, so the Tipo given by its owner's constructor is kept. An absent or null
// band stays as constructed, with height 0, and so does not print.
void LerBanda(const QJsonValue& v, TBanda& b, const QString& origem)
{
    if (v.isUndefined() || v.isNull())
        return;
    if (!v.isObject())
        Invalido(origem, u"banda que não é um objeto"_s);
    const QJsonObject o = v.toObject();
    b.Nome = o.value(u"nome"_s).toString();
    b.Altura = o.value(u"altura"_s).toDouble();
    b.CorFundo = LerCor(o.value(u"corFundo"_s));
    b.Visivel = o.value(u"visivel"_s).toBool(true);
    // An entry that is not an object reads as an empty one and becomes an empty text element with
    // no area.
    for (const QJsonValue& e : o.value(u"elementos"_s).toArray())
        b.Elementos.append(LerElemento(e.toObject(), origem));
}

TLayoutRelatorio LerRelatorio(const QJsonObject& o, const QString& origem)
{
    TLayoutRelatorio l;
    l.Nome = o.value(u"nome"_s).toString();
    // Checked first because the name is the fallback for the title and identifies the report in
    // the error about groups.
    if (l.Nome.isEmpty())
        Invalido(origem, u"relatório sem nome"_s);
    l.Titulo = o.value(u"titulo"_s).toString(l.Nome);
    l.Paisagem = o.value(u"paisagem"_s).toBool();
    // Without the key the source stays "principal".
    if (o.contains(u"fonte"_s))
        l.Fonte = o.value(u"fonte"_s).toString();
    // Taken only as exactly four numbers, in the order left, top, right, bottom; any other count
    // keeps the defaults. For example, [20, 10, 10, 10] in portrait leaves a usable width of 180.
    const QJsonArray m = o.value(u"margens"_s).toArray();
    if (m.size() == 4)
        l.Margens = QMarginsF(m.at(0).toDouble(), m.at(1).toDouble(), m.at(2).toDouble(), m.at(3).toDouble());
    const QJsonObject vars = o.value(u"variaveis"_s).toObject();
    // Values keep their JSON type as variants, so a number does not turn into text.
    for (auto it = vars.begin(); it != vars.end(); ++it)
        l.Variaveis.insert(it.key(), it.value().toVariant());
    for (const QJsonValue& v : o.value(u"valores"_s).toArray())
        l.Valores << v.toString();
    l.DuasPassagens = o.value(u"duasPassagens"_s).toBool();
    l.ExpandirDrillDown = o.value(u"expandirDrillDown"_s).toBool();
    const QJsonObject bandas = o.value(u"bandas"_s).toObject();
    LerBanda(bandas.value(u"cabecalhoPagina"_s), l.CabecalhoPagina, origem);
    LerBanda(bandas.value(u"cabecalhoColunas"_s), l.CabecalhoColunas, origem);
    LerBanda(bandas.value(u"dados"_s), l.Dados, origem);
    LerBanda(bandas.value(u"resumo"_s), l.Resumo, origem);
    LerBanda(bandas.value(u"rodapePagina"_s), l.RodapePagina, origem);
    // File order is nesting order: the first group listed becomes the outermost.
    for (const QJsonValue& v : o.value(u"grupos"_s).toArray()) {
        const QJsonObject g = v.toObject();
        TGrupo grupo;
        grupo.Nome = g.value(u"nome"_s).toString();
        grupo.Campo = g.value(u"campo"_s).toString();
        if (grupo.Campo.isEmpty())
            Invalido(origem, QString(u"grupo sem campo no relatório \""_s % l.Nome % u"\""_s));
        grupo.DrillDown = g.value(u"drillDown"_s).toBool();
        LerBanda(g.value(u"cabecalho"_s), grupo.Cabecalho, origem);
        LerBanda(g.value(u"rodape"_s), grupo.Rodape, origem);
        l.Grupos.append(grupo);
    }
    for (const QJsonValue& v : o.value(u"detalhes"_s).toArray()) {
        const QJsonObject d = v.toObject();
        TDetalhe det;
        det.Fonte = d.value(u"fonte"_s).toString();
        det.CampoMestre = d.value(u"campoMestre"_s).toString();
        det.CampoDetalhe = d.value(u"campoDetalhe"_s).toString();
        LerBanda(d.value(u"cabecalho"_s), det.Cabecalho, origem);
        LerBanda(d.value(u"dados"_s), det.Dados, origem);
        LerBanda(d.value(u"rodape"_s), det.Rodape, origem);
        l.Detalhes.append(det);
    }
    return l;
}

} // namespace

QList<TLayoutRelatorio> TLeitorLayout::Ler(const QByteArray& texto, const QString& origem)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
    // The parser's message and byte offset go into the error, to help find the spot in the file.
    if (erro.error != QJsonParseError::NoError)
        Invalido(origem, QString(erro.errorString() % u" (posição "_s % QString::number(erro.offset) % u')'));
    if (!doc.isObject() || !doc.object().value(u"relatorios"_s).isArray())
        Invalido(origem, u"falta a lista \"relatorios\""_s);
    // One bad report raises out of the loop, so the caller gets the whole list or none of it.
    QList<TLayoutRelatorio> lista;
    for (const QJsonValue& v : doc.object().value(u"relatorios"_s).toArray()) {
        if (!v.isObject())
            Invalido(origem, u"relatório que não é um objeto"_s);
        lista.append(LerRelatorio(v.toObject(), origem));
    }
    return lista;
}

QList<TLayoutRelatorio> TLeitorLayout::LerArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QString(u"Não foi possível ler o arquivo de relatórios \""_s %
                                QDir::toNativeSeparators(arquivo) % u"\": "_s % f.errorString()));
    // The path doubles as the origin, so errors in the content name the file too.
    return Ler(f.readAll(), arquivo);
}
