// Report engine: a 10,000-row, 8-column report laid out and written to PDF, laid out from a
// sorted and filtered client dataset, and the time until the preview (its model, and the
// window with the page drawn) shows its first page, also for a two-pass report.
// The same report written to PDF and to a spreadsheet as it is laid out, at 10,000 and
// 100,000 rows, each beside its limit in the same loop: a bare QPdfWriter loop drawing the
// same cells on the same pages, and libxlsxwriter alone (constant memory) writing the same
// cells; counters: the limit's time, the ratio and the peak memory of each (uMedicao.h).
// The preview's CSV and HTML exports (written as laid out) beside the same files written
// plainly from the rows, and, for comparison, as the preview wrote them from every page
// laid out first.
#include "frame/uAplicacao.h"
#include "frame/data/uClientDataSet.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTExportaCsv.h"
#include "frame/report/uTExportaHtml.h"
#include "frame/report/uTExportaPdf.h"
#include "frame/report/uTExportaXlsx.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/report/uTFonteVetor.h"
#include "frame/report/uTModeloVisualizacao.h"
#include "frame/report/uTRelatorio.h"

#include "uMedicao.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <charconv>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Linhas = 10000;

// One row as a program written for speed would hold it (the limit programs read these).
struct TLinha
{
    int Produto = 0;
    QString Nome, Lote;
    QDate Vencimento;
    int Quantidade = 0, Reservada = 0;
    QString Endereco;
    double Peso = 0;
};

TLinha Gerar(int i)
{
    return {i + 1,
            QString(u"Produto de teste número "_s % QString::number(i + 1)),
            QString(u"L"_s % QString::number(i % 97)),
            QDate(2024, 1, 1).addDays(i % 700),
            i % 500,
            i % 37,
            QString(u"0102000"_s % QString::number(i % 100)),
            i * 0.125};
}

const std::vector<TLinha>& Structs(int linhas)
{
    static std::map<int, std::vector<TLinha>> todas;
    auto it = todas.find(linhas);
    if (it == todas.end()) {
        std::vector<TLinha> v;
        v.reserve(size_t(linhas));
        for (int i = 0; i < linhas; ++i)
            v.push_back(Gerar(i));
        it = todas.emplace(linhas, std::move(v)).first;
    }
    return it->second;
}

TFonteVetor& Dados(int linhas = Linhas)
{
    static std::map<int, TFonteVetor> fontes;
    auto it = fontes.find(linhas);
    if (it == fontes.end()) {
        TFonteVetor f({u"cdProduto"_s, u"nmProduto"_s, u"nmLote"_s, u"dtVencimento"_s, u"qtLote"_s,
                       u"qtReservada"_s, u"nmEndereco"_s, u"Peso"_s},
                      {});
        for (int i = 0; i < linhas; ++i) {
            const TLinha l = Gerar(i);
            f.Adicionar(
                {l.Produto, l.Nome, l.Lote, l.Vencimento, l.Quantidade, l.Reservada, l.Endereco, l.Peso});
        }
        it = fontes.emplace(linhas, std::move(f)).first;
    }
    return it->second;
}

// The same rows in a client dataset, stored in reverse, shown by product code with a
// filter that every row passes (the cost of reading through the view).
TClientDataSet& DataSet()
{
    static TClientDataSet* dataset = [] {
        const TFonteVetor& f = Dados();
        QList<TFieldDef> campos;
        const TFieldType tipos[] = {ftInteger, ftString,  ftString, ftDate,
                                    ftInteger, ftInteger, ftString, ftFloat};
        for (int c = 0; c < f.Campos().size(); ++c)
            campos << TFieldDef(f.Campos().at(c), tipos[c], 0, u"Título "_s + QString::number(c + 1));
        TDataPacket pacote(campos);
        for (int r = f.Linhas() - 1; r >= 0; --r) {
            QVariantList linha;
            for (int c = 0; c < f.Campos().size(); ++c)
                linha << f.Valor(r, c);
            pacote.AppendRow(linha);
        }
        auto* d = new TClientDataSet;
        d->SetData(pacote);
        d->setIndexFieldNames(u"cdProduto"_s);
        d->setFilter(u"qtLote >= 0"_s);
        d->setFiltered(true);
        return d;
    }();
    return *dataset;
}

// The report's geometry (mm), which the limit programs repeat.
constexpr double Larguras[] = {16, 60, 14, 20, 18, 18, 24, 20};
constexpr double Margem = 10, AlturaTitulo = 12, AlturaColunas = 5, AlturaLinha = 4.5, AlturaRodape = 6;

TRelatorio Relatorio(const TFonteDados* dados = &Dados())
{
    TLayoutRelatorio l;
    l.Nome = u"Bench"_s;
    l.Titulo = u"Estoque por Lote"_s;
    l.CabecalhoPagina.Altura = AlturaTitulo;
    l.CabecalhoPagina.Texto(u"memTitulo"_s, QRectF(0, 0, 190, 8), u"Estoque por Lote"_s).Estilo.TamanhoFonte =
        13;
    const QStringList campos = Dados().Campos();
    double x = 0;
    l.CabecalhoColunas.Altura = AlturaColunas;
    l.Dados.Altura = AlturaLinha;
    for (int c = 0; c < campos.size(); ++c) {
        l.CabecalhoColunas
            .Texto(u"t"_s + campos.at(c), QRectF(x, 0, Larguras[c], AlturaColunas), campos.at(c))
            .Estilo.Negrito = true;
        l.Dados.Texto(u"m"_s + campos.at(c), QRectF(x, 0, Larguras[c], AlturaLinha),
                      u'[' + campos.at(c) + u']', c == 7 ? u"#,##0.000"_s : QString());
        x += Larguras[c];
    }
    l.Dados.AntesDeImprimir = [](TContextoLinha& c) {
        c.CorFundo = c.Linha() % 2 == 0 ? QColor(235, 235, 235) : QColor(Qt::white);
    };
    l.RodapePagina.Altura = AlturaRodape;
    l.RodapePagina.Texto(u"memPagina"_s, QRectF(0, 1, 40, 4), u"Pág: [Page#]"_s);
    TRelatorio r(l);
    r.DefinirDados(dados);
    return r;
}

void BM_LayoutEPdf10000Linhas(benchmark::State& state)
{
    const TRelatorio r = Relatorio();
    for (auto _ : state) {
        const auto doc = r.Preparar();
        QByteArray pdf = TExportaPdf::EmMemoria(*doc);
        benchmark::DoNotOptimize(pdf.data());
        state.counters["paginas"] = doc->Paginas();
    }
}
BENCHMARK(BM_LayoutEPdf10000Linhas)->Unit(benchmark::kMillisecond);

void BM_Layout10000Linhas(benchmark::State& state)
{
    const TRelatorio r = Relatorio();
    for (auto _ : state) {
        const auto doc = r.Preparar();
        benchmark::DoNotOptimize(doc.get());
    }
}
BENCHMARK(BM_Layout10000Linhas)->Unit(benchmark::kMillisecond);

void BM_PrimeiraPaginaNaVisualizacao(benchmark::State& state)
{
    const TRelatorio r = Relatorio();
    for (auto _ : state) {
        TModeloVisualizacao m(r);
        m.Iniciar();
        benchmark::DoNotOptimize(m.Paginas());
    }
}
BENCHMARK(BM_PrimeiraPaginaNaVisualizacao)->Unit(benchmark::kMillisecond);

void BM_LayoutDataSet10000Linhas(benchmark::State& state)
{
    const TFonteDataSet fonte(&DataSet());
    const TRelatorio r = Relatorio(&fonte);
    for (auto _ : state) {
        const auto doc = r.Preparar();
        benchmark::DoNotOptimize(doc.get());
        state.counters["paginas"] = doc->Paginas();
    }
}
BENCHMARK(BM_LayoutDataSet10000Linhas)->Unit(benchmark::kMillisecond);

// The preview window built and its first page drawn at 100 %: what the user waits for.
void BM_PrimeiraPaginaNaJanela(benchmark::State& state)
{
    const TRelatorio r = Relatorio();
    for (auto _ : state) {
        TFrmVisualizarRelatorio janela(r, u"Bench"_s);
        benchmark::DoNotOptimize(janela.Modelo().Paginas());
    }
}
BENCHMARK(BM_PrimeiraPaginaNaJanela)->Unit(benchmark::kMillisecond);

// A two-pass report runs every hook once over the whole report before its first page.
void BM_PrimeiraPaginaDuasPassagens(benchmark::State& state)
{
    TRelatorio r = Relatorio();
    r.Layout().DuasPassagens = true;
    for (auto _ : state) {
        TModeloVisualizacao m(r);
        m.Iniciar();
        benchmark::DoNotOptimize(m.Paginas());
    }
}
BENCHMARK(BM_PrimeiraPaginaDuasPassagens)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- written as laid out

QString Ptbr(double valor, int casas)
{
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local.toString(valor, 'f', casas);
}

QString DataTexto(const QDate& d)
{
    char b[11];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", d.day(), d.month(), d.year());
    return QString::fromLatin1(b, 10);
}

// The PDF drawn by hand: the same pages (title, bold column titles, zebra rows, page number),
// the same texts in the same boxes, the same fonts, each set once.
double LimitePdf(const std::vector<TLinha>& linhas, const QString& arquivo)
{
    QElapsedTimer t;
    t.start();
    QFile destino(arquivo);
    destino.open(QIODevice::WriteOnly);
    constexpr int dpi = 300;
    const double f = dpi / 25.4;
    QPdfWriter pdf(&destino);
    pdf.setResolution(dpi);
    pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    pdf.setTitle(u"Estoque por Lote"_s);
    pdf.setCreator(u"Zafo WMS - Gestor"_s);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    QPainter p(&pdf);
    QFont titulo(u"DejaVu Sans"_s), negrito(u"DejaVu Sans"_s), normal(u"DejaVu Sans"_s);
    titulo.setPointSizeF(13);
    negrito.setPointSizeF(8);
    negrito.setBold(true);
    normal.setPointSizeF(8);
    const int flags = Qt::AlignVCenter | Qt::AlignLeft;
    auto texto = [&](double x, double y, double w, double h, const QString& s) {
        p.drawText(QRectF((x + 0.5) * f, y * f, (w - 1) * f, h * f), flags, s);
    };
    // The column titles that are wider than their boxes, cut short once.
    QStringList titulos = Dados().Campos();
    p.setFont(negrito);
    for (int c = 0; c < titulos.size(); ++c)
        titulos[c] =
            p.fontMetrics().elidedText(titulos.at(c), Qt::ElideRight, int((Larguras[c] - 1) * f) + 1);
    const double limite = 297 - Margem - AlturaRodape;
    const QColor cinza(235, 235, 235), branco(Qt::white);
    p.setPen(Qt::black);
    int pagina = 0;
    size_t r = 0;
    do {
        if (pagina > 0)
            pdf.newPage();
        ++pagina;
        p.setFont(titulo);
        texto(Margem, Margem, 190, 8, u"Estoque por Lote"_s);
        double y = Margem + AlturaTitulo;
        p.setFont(negrito);
        double x = Margem;
        for (int c = 0; c < titulos.size(); ++c) {
            texto(x, y, Larguras[c], AlturaColunas, titulos.at(c));
            x += Larguras[c];
        }
        y += AlturaColunas;
        p.setFont(normal);
        for (bool primeira = true; r < linhas.size() && (primeira || y + AlturaLinha <= limite); ++r) {
            primeira = false;
            const TLinha& l = linhas[r];
            p.fillRect(QRectF(Margem * f, y * f, 190 * f, AlturaLinha * f),
                       (r + 1) % 2 == 0 ? cinza : branco);
            const QString celulas[] = {QString::number(l.Produto),
                                       l.Nome,
                                       l.Lote,
                                       DataTexto(l.Vencimento),
                                       QString::number(l.Quantidade),
                                       QString::number(l.Reservada),
                                       l.Endereco,
                                       Ptbr(l.Peso, 3)};
            x = Margem;
            for (int c = 0; c < 8; ++c) {
                texto(x, y, Larguras[c], AlturaLinha, celulas[c]);
                x += Larguras[c];
            }
            y += AlturaLinha;
        }
        texto(Margem, limite + 1, 40, 4, u"Pág: "_s + QString::number(pagina));
    } while (r < linhas.size());
    p.end();
    destino.close();
    return medicao::Ms(t);
}

// The same cells written by libxlsxwriter alone in constant memory: the title and the bold
// column titles, then each row (numbers as numbers with the printed decimals, the date as
// printed), a page break where each report page begins.
double LimiteXlsx(const std::vector<TLinha>& linhas, const QString& arquivo, const QString& pasta)
{
    QElapsedTimer t;
    t.start();
    QByteArray temp = pasta.toLocal8Bit();
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    opcoes.tmpdir = temp.data();
    lxw_workbook* wb = workbook_new_opt(arquivo.toLocal8Bit().constData(), &opcoes);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Estoque por Lote");
    lxw_format* negrito = workbook_add_format(wb);
    format_set_bold(negrito);
    lxw_format* inteiro = workbook_add_format(wb);
    format_set_num_format(inteiro, "0");
    lxw_format* peso = workbook_add_format(wb);
    format_set_num_format(peso, "#,##0.000");
    for (int c = 0; c < 8; ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(2.0, Larguras[c] / 2.0), nullptr);
    const QStringList campos = Dados().Campos();
    worksheet_write_string(ws, 0, 0, "Estoque por Lote", nullptr);
    for (int c = 0; c < campos.size(); ++c)
        worksheet_write_string(ws, 1, lxw_col_t(c), campos.at(c).toUtf8().constData(), negrito);
    const int porPagina =
        int((297 - Margem - AlturaRodape - Margem - AlturaTitulo - AlturaColunas) / AlturaLinha);
    std::vector<lxw_row_t> quebras;
    lxw_row_t linha = 2;
    for (size_t r = 0; r < linhas.size(); ++r, ++linha) {
        const TLinha& l = linhas[r];
        if (r > 0 && r % size_t(porPagina) == 0 && quebras.size() < LXW_BREAKS_MAX)
            quebras.push_back(linha);
        worksheet_write_number(ws, linha, 0, l.Produto, inteiro);
        worksheet_write_string(ws, linha, 1, l.Nome.toUtf8().constData(), nullptr);
        worksheet_write_string(ws, linha, 2, l.Lote.toUtf8().constData(), nullptr);
        worksheet_write_string(ws, linha, 3, DataTexto(l.Vencimento).toLatin1().constData(), nullptr);
        worksheet_write_number(ws, linha, 4, l.Quantidade, inteiro);
        worksheet_write_number(ws, linha, 5, l.Reservada, inteiro);
        worksheet_write_string(ws, linha, 6, l.Endereco.toUtf8().constData(), nullptr);
        worksheet_write_number(ws, linha, 7, l.Peso, peso);
    }
    quebras.push_back(0);
    if (quebras.size() > 1)
        worksheet_set_h_pagebreaks(ws, quebras.data());
    workbook_close(wb);
    return medicao::Ms(t);
}

// The engine's export of the report and its limit program, alternately, each to a file of
// its own in a private folder; the files' sizes as counters too.
void MedirAoMontar(
    benchmark::State& estado, const QString& extensao,
    const std::function<void(const TRelatorio&, const QString&)>& motor,
    const std::function<double(const std::vector<TLinha>&, const QString&, const QString&)>& limite,
    bool conferir = false)
{
    const int linhas = int(estado.range(0));
    const std::vector<TLinha>& structs = Structs(linhas);
    const TRelatorio r = Relatorio(&Dados(linhas));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"motor."_s + extensao);
    const QString arquivoLimite = pasta.filePath(u"limite."_s + extensao);
    medicao::Medir(
        estado,
        [&] {
            QElapsedTimer t;
            t.start();
            motor(r, arquivo);
            return medicao::Ms(t);
        },
        [&] { return limite(structs, arquivoLimite, pasta.path()); });
    estado.counters["MB_arquivo"] = double(QFile(arquivo).size()) / (1 << 20);
    estado.counters["MB_arquivo_limite"] = double(QFile(arquivoLimite).size()) / (1 << 20);
    if (conferir) {
        QFile a(arquivo), b(arquivoLimite);
        estado.counters["iguais"] =
            a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    }
}

void BM_PdfAoMontar(benchmark::State& estado)
{
    MedirAoMontar(
        estado, u"pdf"_s, [](const TRelatorio& r, const QString& a) { r.ExportarPdf(a); },
        [](const std::vector<TLinha>& l, const QString& a, const QString&) { return LimitePdf(l, a); });
}
BENCHMARK(BM_PdfAoMontar)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_XlsxAoMontar(benchmark::State& estado)
{
    MedirAoMontar(
        estado, u"xlsx"_s, [](const TRelatorio& r, const QString& a) { r.ExportarXlsx(a); }, &LimiteXlsx);
}
BENCHMARK(BM_XlsxAoMontar)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the preview's CSV and HTML

// The same cells written plainly as the CSV the report gives: the title in the first column,
// the column titles, then each row as printed, ";" between cells, CR LF, Windows-1252.
double LimiteCsv(const std::vector<TLinha>& linhas, const QString& arquivo)
{
    QElapsedTimer t;
    t.start();
    QFile destino(arquivo);
    destino.open(QIODevice::WriteOnly);
    QByteArray bloco;
    bloco.reserve(1 << 17);
    auto texto = [&](const QString& s) {
        if (s.contains(u';') || s.contains(u'"') || s.contains(u'\n') || s.contains(u'\r'))
            bloco += '"' + QString(s).replace(u"\""_s, u"\"\""_s).toLatin1() + '"';
        else
            bloco += s.toLatin1();
    };
    bloco += "Estoque por Lote;;;;;;;\r\n";
    bloco += Dados().Campos().join(u';').toLatin1() + "\r\n";
    for (const TLinha& l : linhas) {
        bloco += QByteArray::number(l.Produto) + ';';
        texto(l.Nome);
        bloco += ';';
        texto(l.Lote);
        bloco += ';' + DataTexto(l.Vencimento).toLatin1() + ';' + QByteArray::number(l.Quantidade) + ';' +
                 QByteArray::number(l.Reservada) + ';';
        texto(l.Endereco);
        bloco += ';' + Ptbr(l.Peso, 3).toLatin1() + "\r\n";
        if (bloco.size() >= (1 << 16)) {
            destino.write(bloco);
            bloco.clear();
        }
    }
    destino.write(bloco);
    destino.close();
    return medicao::Ms(t);
}

// The same pages written plainly as the HTML the report gives: a box per page holding a
// positioned box per text (title, bold column titles, the row's cells, the page number)
// and per row background, in millimetres with two decimals.
double LimiteHtml(const std::vector<TLinha>& linhas, const QString& arquivo)
{
    QElapsedTimer t;
    t.start();
    QFile destino(arquivo);
    destino.open(QIODevice::WriteOnly);
    QByteArray bloco;
    bloco.reserve(1 << 17);
    auto mm = [&](double v) {
        char b[32];
        const auto fim = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 2).ptr;
        bloco.append(b, fim - b);
        bloco += "mm";
    };
    auto caixa = [&](double x, double y, double w, double h) {
        bloco += "<div style=\"left:";
        mm(x);
        bloco += ";top:";
        mm(y);
        bloco += ";width:";
        mm(w);
        bloco += ";height:";
        mm(h);
        bloco += ';';
    };
    auto texto = [&](const QString& s) {
        for (const QChar c : s)
            if (c == u'<' || c == u'>' || c == u'&' || c == u'"') {
                bloco += s.toHtmlEscaped().toUtf8();
                return;
            }
        bloco += s.toUtf8();
    };
    auto celula = [&](double x, double y, double w, double h, const char* fonte, const QString& s) {
        caixa(x, y, w, h);
        bloco += fonte;
        bloco += "pt;color:#000000;line-height:";
        mm(h);
        bloco += ';';
        bloco += "\">";
        texto(s);
        bloco += "</div>\n";
    };
    bloco += "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>Estoque por "
             "Lote</title>\n<style>\nbody{background:#808080;margin:0;padding:8px;}\n.pagina{position:"
             "relative;background:#fff;margin:0 auto 8px auto;overflow:hidden;width:210.00mm;height:297.00mm;"
             "}\n.pagina div{position:absolute;overflow:hidden;white-space:nowrap;box-sizing:border-box;font-"
             "family:'DejaVu Sans',Arial,sans-serif;}\n</style>\n</head>\n<body>\n";
    const QStringList campos = Dados().Campos();
    const double limite = 297 - Margem - AlturaRodape;
    int pagina = 0;
    size_t r = 0;
    do {
        ++pagina;
        bloco += "<div class=\"pagina\" id=\"pagina" + QByteArray::number(pagina) + "\">\n";
        celula(Margem, Margem, 190, 8, "font-size:13.0", u"Estoque por Lote"_s);
        double y = Margem + AlturaTitulo;
        double x = Margem;
        for (int c = 0; c < campos.size(); ++c) {
            caixa(x, y, Larguras[c], AlturaColunas);
            bloco += "font-size:8.0pt;color:#000000;line-height:";
            mm(AlturaColunas);
            bloco += ";font-weight:bold;\">";
            texto(campos.at(c));
            bloco += "</div>\n";
            x += Larguras[c];
        }
        y += AlturaColunas;
        for (bool primeira = true; r < linhas.size() && (primeira || y + AlturaLinha <= limite); ++r) {
            primeira = false;
            const TLinha& l = linhas[r];
            caixa(Margem, y, 190, AlturaLinha);
            bloco += (r + 1) % 2 == 0 ? "background:#ebebeb;\"></div>\n" : "background:#ffffff;\"></div>\n";
            const QString celulas[] = {QString::number(l.Produto),
                                       l.Nome,
                                       l.Lote,
                                       DataTexto(l.Vencimento),
                                       QString::number(l.Quantidade),
                                       QString::number(l.Reservada),
                                       l.Endereco,
                                       Ptbr(l.Peso, 3)};
            x = Margem;
            for (int c = 0; c < 8; ++c) {
                celula(x, y, Larguras[c], AlturaLinha, "font-size:8.0", celulas[c]);
                x += Larguras[c];
            }
            y += AlturaLinha;
        }
        celula(Margem, limite + 1, 40, 4, "font-size:8.0", u"Pág: "_s + QString::number(pagina));
        bloco += "</div>\n";
        if (bloco.size() >= (1 << 16)) {
            destino.write(bloco);
            bloco.clear();
        }
    } while (r < linhas.size());
    bloco += "</body>\n</html>\n";
    destino.write(bloco);
    destino.close();
    return medicao::Ms(t);
}

// The preview's export: the preview opened on its first page, then the file written (what
// "Exportar" runs), beside the same file written plainly; `iguais` is 1 when both files
// hold the same bytes.
void MedirDaVisualizacao(benchmark::State& estado, const QString& extensao,
                         const std::function<void(TModeloVisualizacao&, const QString&)>& exportar,
                         double (*limite)(const std::vector<TLinha>&, const QString&))
{
    MedirAoMontar(
        estado, extensao,
        [&](const TRelatorio& r, const QString& a) {
            TModeloVisualizacao m(r);
            m.Iniciar();
            exportar(m, a);
        },
        [&](const std::vector<TLinha>& l, const QString& a, const QString&) { return limite(l, a); }, true);
}

void BM_CsvDaVisualizacao(benchmark::State& estado)
{
    MedirDaVisualizacao(
        estado, u"csv"_s, [](TModeloVisualizacao& m, const QString& a) { m.ExportarCsv(a); }, &LimiteCsv);
}
BENCHMARK(BM_CsvDaVisualizacao)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HtmlDaVisualizacao(benchmark::State& estado)
{
    MedirDaVisualizacao(
        estado, u"html"_s, [](TModeloVisualizacao& m, const QString& a) { m.ExportarHtml(a); }, &LimiteHtml);
}
BENCHMARK(BM_HtmlDaVisualizacao)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// For comparison, the whole document laid out first and then written (what the preview
// exports from): its memory grows with the rows.
void BM_PdfDoDocumentoInteiro(benchmark::State& estado)
{
    const TRelatorio r = Relatorio(&Dados(int(estado.range(0))));
    QTemporaryDir pasta;
    double pico = 0;
    for (auto _ : estado) {
        medicao::TPico p;
        TExportaPdf::Gravar(*r.Preparar(), pasta.filePath(u"documento.pdf"_s));
        pico = std::max(pico, p.MB());
    }
    estado.counters["pico_MB"] = pico;
}
BENCHMARK(BM_PdfDoDocumentoInteiro)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same from the preview as it exported before writing as laid out: every page laid out
// and held first, then the whole document written.
void ExportarDoDocumentoInteiro(TModeloVisualizacao& m, const QString& arquivo)
{
    m.ConcluirTudo();
    if (arquivo.endsWith(u".csv"_s))
        TExportaCsv::Gravar(m.Documento(), arquivo);
    else
        TExportaHtml::Gravar(m.Documento(), arquivo);
}

void BM_CsvDaVisualizacaoDocumentoInteiro(benchmark::State& estado)
{
    MedirDaVisualizacao(estado, u"csv"_s, &ExportarDoDocumentoInteiro, &LimiteCsv);
}
BENCHMARK(BM_CsvDaVisualizacaoDocumentoInteiro)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_HtmlDaVisualizacaoDocumentoInteiro(benchmark::State& estado)
{
    MedirDaVisualizacao(estado, u"html"_s, &ExportarDoDocumentoInteiro, &LimiteHtml);
}
BENCHMARK(BM_HtmlDaVisualizacaoDocumentoInteiro)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The layout alone, its pages handed to a writer that does nothing: what the engine adds
// to either writer.
void BM_MontagemAoMontar(benchmark::State& estado)
{
    struct TNenhum : TEscritorPaginas
    {
        void Iniciar(const TDocumentoRelatorio&) override {}
        void Pagina(const TDocumentoRelatorio&, int) override {}
        void Concluir(const TDocumentoRelatorio&) override {}
    } nenhum;
    const TRelatorio r = Relatorio(&Dados(int(estado.range(0))));
    for (auto _ : estado)
        r.Escrever(nenhum);
}
BENCHMARK(BM_MontagemAoMontar)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixarFusoHorario();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
