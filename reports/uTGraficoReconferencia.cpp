/*
 * Sums the rows of the analysis, turns the sums into small tables and writes an HTML page that
 * draws them. De reads the packet, the constructor builds the tables with the percentages in their
 * labels, and Html describes each chart with a TGrafico pointing at one table. Each TGrafico is
 * used twice, by Celula for the canvas and by Configuracao for the script, and its Id ties the two
 * together. The tables are filled at construction; Html only reads them.
 */
#include "reports/uTGraficoReconferencia.h"

#include "frame/pivot/uTCubo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {
TDataPacket Tabela(std::initializer_list<std::tuple<QString, qint64, QString>> pLinhas)
{
    // AppendRow gets its values in the order of these fields, so the two lists must change
    // together.
    TDataPacket t({TFieldDef(u"Label"_s, ftString, 30), TFieldDef(u"Value"_s, ftLargeint),
                   TFieldDef(u"RGB"_s, ftString, 30)});
    for (const auto& [rotulo, valor, cor] : pLinhas)
        t.AppendRow({rotulo, valor, cor});
    return t;
}

// One chart of the page, as both its canvas and its script need it. Colunas is the width in
// twelfths of the row; an Altura of 0 writes no height on the canvas.
struct TGrafico
{
    QString Id;
    QString Tipo;
    QString Nome;
    int Colunas = 4;
    int Altura = 0;
    QString Rotulo;
    // Borrowed, not owned: it must be set before Configuracao runs, and the table must outlive the
    // TGrafico.
    const TDataPacket* Dados = nullptr;
    bool Linha = false;
};

QString Escapar(const QString& texto)
{
    return texto.toHtmlEscaped();
}

// The configuration of one chart for the library: each point with its label, value and
// colour; the line chart not filled, in its line colour.
QJsonObject Configuracao(const TGrafico& g)
{
    // The three arrays run in step, one entry per row, so that a point's label, value and colour
    // share an index.
    QJsonArray rotulos, valores, cores;
    for (int i = 0; i < g.Dados->RecordCount(); ++i) {
        rotulos << g.Dados->AsString(i, u"Label"_s);
        valores << double(g.Dados->AsLargeInt(i, u"Value"_s));
        // The table holds only the three numbers: 30,182,203 becomes rgb(30,182,203).
        cores << QString(u"rgb("_s + g.Dados->AsString(i, u"RGB"_s) + u')');
    }
    QJsonObject conjunto{{u"label"_s, g.Rotulo}, {u"data"_s, valores}, {u"backgroundColor"_s, cores}};
    if (g.Linha) {
        conjunto.insert(u"fill"_s, false);
        const QString linha = u"rgb("_s + QString::fromUtf16(TGraficoReconferencia::CorLinha) + u')';
        conjunto.insert(u"borderColor"_s, linha);
        conjunto.insert(u"pointBackgroundColor"_s, cores);
    }
    QJsonObject plugins;
    if (!g.Nome.isEmpty())
        plugins.insert(u"title"_s, QJsonObject{{u"display"_s, true}, {u"text"_s, g.Nome}});
    return QJsonObject{
        {u"type"_s, g.Tipo},
        {u"data"_s, QJsonObject{{u"labels"_s, rotulos}, {u"datasets"_s, QJsonArray{conjunto}}}},
        {u"options"_s, QJsonObject{{u"animation"_s, false}, {u"plugins"_s, plugins}}}};
}

QString Celula(const TGrafico& g)
{
    const QString altura = g.Altura > 0 ? u" height=\""_s + QString::number(g.Altura) + u'"' : QString();
    return u"<div class=\"col-"_s + QString::number(g.Colunas) + u"\"><canvas id=\""_s + g.Id + u'"' +
           altura + u"></canvas></div>"_s;
}
} // namespace

TTotaisReconferencia TTotaisReconferencia::De(const TDataPacket& pLinhas)
{
    TTotaisReconferencia t;
    // Leaves before the column lookup and the read of row 0 below; the totals stay 0.
    if (pLinhas.RecordCount() == 0)
        return t;
    // The columns are looked up once: a month holds tens of thousands of rows.
    const auto coluna = [&pLinhas](const char16_t* nome) {
        return pLinhas.IndiceDoCampo(QString::fromUtf16(nome));
    };
    const int vc = coluna(u"qtVolumesConferidos"), vr = coluna(u"qtVolumesReconferidos"),
              ic = coluna(u"qtItensConferidos"), ir = coluna(u"qtItensReconferidos"),
              uc = coluna(u"qtUnidadesConferidas"), ur = coluna(u"qtUnidadesReconferidas"),
              ve = coluna(u"qtVolumesErros"), ie = coluna(u"qtItensErros");
    const auto valor = [&pLinhas](int linha, int campo) { return pLinhas.Value(linha, campo).toLongLong(); };
    for (int i = 0; i < pLinhas.RecordCount(); ++i) {
        // Volumes are counted by row, and only when the cell is exactly 1, while the other columns
        // are summed: a row with 12 checked items adds 12 to IC but at most 1 to VC.
        t.VC += valor(i, vc) == 1 ? 1 : 0;
        t.VR += valor(i, vr) == 1 ? 1 : 0;
        t.IC += valor(i, ic);
        t.IR += valor(i, ir);
        t.UC += valor(i, uc);
        t.UR += valor(i, ur);
        t.VE += valor(i, ve);
        t.IE += valor(i, ie);
    }
    // Taken from the first row and not summed, because the figure already covers the whole period;
    // adding it per row would multiply it.
    t.D = pLinhas.AsLargeInt(0, u"Demanda"_s);
    return t;
}

QString TGraficoReconferencia::Percentual(qint64 a, qint64 b)
{
    // No base: nothing to divide (no reconferred volume for the errors, say) reads 0,00.
    const double valor = b == 0 ? 0.0 : double(a) / double(b) * 100.0;
    return TCubo::Formatar(valor, u"##0.00"_s);
}

TGraficoReconferencia::TGraficoReconferencia(const TTotaisReconferencia& t) : FTotais(t)
{
    const QString clara = QString::fromUtf16(CorClara);
    const QString azul = QString::fromUtf16(CorAzul);
    // The percentage goes into the label and the count into the value: VR 25 of VC 200 gives
    // "ReConferidos 12,50%" with the value 25.
    FVolConferido = Tabela(
        {{u"Conferidos"_s, t.VC, clara}, {u"ReConferidos "_s + Percentual(t.VR, t.VC) + u'%', t.VR, azul}});
    FItensConferido = Tabela(
        {{u"Conferidos"_s, t.IC, clara}, {u"ReConferidos "_s + Percentual(t.IR, t.IC) + u'%', t.IR, azul}});
    FUnidConferido = Tabela(
        {{u"Conferida"_s, t.UC, clara}, {u"ReConferida "_s + Percentual(t.UR, t.UC) + u'%', t.UR, azul}});
    FVolumesLines =
        Tabela({{u"Demanda"_s, t.D, clara}, {u"Conferido"_s, t.VC, azul}, {u"ReConferido"_s, t.VR, azul}});
    // Errors are measured against what was reconferred, not against what was checked: VE 2 of VR
    // 25 is 8%.
    FVolErros =
        Tabela({{u"Reconferidos"_s, t.VR, clara}, {u"Erros "_s + Percentual(t.VE, t.VR) + u'%', t.VE, azul}});
    FItensErros =
        Tabela({{u"Reconferidos"_s, t.IR, clara}, {u"Erros "_s + Percentual(t.IE, t.IR) + u'%', t.IE, azul}});
}

QString TGraficoReconferencia::Biblioteca()
{
    // A Qt resource path, so the script is read from the program itself. A failed open gives an
    // empty text, and a page built with it has no Chart to call.
    QFile arquivo(u":/web/chart.umd.js"_s);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(arquivo.readAll());
}

QString TGraficoReconferencia::Html() const
{
    const TGrafico a{u"graficoA"_s, u"doughnut"_s, u"Volumes conferido"_s, 4, 0,
                     u"Filial 1"_s, &FVolConferido};
    const TGrafico b{u"graficoB"_s, u"doughnut"_s,   u"Itens Conferido"_s, 4, 0,
                     u"Filial 1"_s, &FItensConferido};
    const TGrafico c{u"graficoC"_s, u"doughnut"_s,  u"Unidades Conferida"_s, 4, 0,
                     u"Filial 1"_s, &FUnidConferido};
    const TGrafico d{u"graficoD"_s,  u"line"_s, u"Análise dos Volumes"_s, 12, 55, u"Volumes"_s,
                     &FVolumesLines, true};
    const TGrafico e{u"graficoE"_s, u"bar"_s, u"Análise de Erros"_s, 4, 0, u"Volumes"_s, &FVolErros};
    const TGrafico f{u"graficoF"_s, u"bar"_s, QString(), 4, 0, u"Itens"_s, &FItensErros};

    QString grade;
    // The width classes that Celula names: col-4 gets 33.3333%, so three charts fit side by side,
    // and col-12 gets the full row.
    for (int n = 1; n <= 12; ++n)
        grade += u".col-"_s + QString::number(n) + u"{flex:0 0 "_s + QString::number(100.0 * n / 12, 'f', 4) +
                 u"%;max-width:"_s + QString::number(100.0 * n / 12, 'f', 4) +
                 u"%;box-sizing:border-box;"
                 u"padding:0 8px}"_s;
    QString html;
    html += u"<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"_s;
    html += u"<title>"_s + Escapar(u"Análise Gráfica da Reconferência"_s) + u"</title>\n"_s;
    html += u"<style>body{font-family:sans-serif;margin:16px;background:#fff}"
            u".row{display:flex;flex-wrap:wrap;margin:0 -8px}"_s +
            grade + u"</style>\n"_s;
    // The library goes inside the page: the page opens without network or other files.
    html += u"<script>\n"_s + Biblioteca() + u"\n</script>\n</head>\n<body>\n"_s;
    html += u"<div class=\"row\"><div class=\"col-12\"><h4>"_s +
            Escapar(u"Análise Reconferência de Volumes"_s) + u"</h4></div></div>\n<br>\n"_s;
    html += u"<div class=\"row\">"_s + Celula(a) + Celula(b) + Celula(c) + u"</div>\n<br>\n"_s;
    html += u"<div class=\"row\">"_s + Celula(d) + u"</div>\n<br>\n"_s;
    html += u"<div class=\"row\">"_s + Celula(e) + Celula(f) + u"</div>\n"_s;
    html += u"<script>\n"_s;
    // This script has to follow both the canvases and the library: getElementById finds only
    // elements already parsed, and Chart must be defined by then.
    for (const TGrafico* g : {&a, &b, &c, &d, &e, &f})
        html += u"new Chart(document.getElementById('"_s + g->Id + u"'), "_s +
                QString::fromUtf8(QJsonDocument(Configuracao(*g)).toJson(QJsonDocument::Compact)) + u");\n"_s;
    html += u"</script>\n</body>\n</html>\n"_s;
    return html;
}
