// The CSV and HTML exports written as the report is laid out, from the report and from the
// preview before it holds every page, give the bytes that writing the whole document gives,
// and these are the bytes these exports have always written; the preview keeps its pages,
// its progress dialog and its way with errors while it exports so.
#include "relatorio_demo.h"

#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTExportaCsv.h"
#include "frame/report/uTExportaHtml.h"
#include "frame/report/uTFonteVetor.h"
#include "frame/report/uTFormatoRelatorio.h"
#include "frame/report/uTGradeRelatorio.h"
#include "frame/report/uTModeloVisualizacao.h"
#include "frame/report/uTProgressoRelatorio.h"
#include "frame/report/uTRelatorio.h"
#include "support/uRespostas.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// A sample report with most of what the engine prints: a page header with a picture and a
// line, bold and centred column titles, a drill-down group of clients with a coloured
// header and a footer of sums, zebra rows (a per-row hook) with italic cells (a per-cell
// hook), a framed box, a detail list whose texts start where nothing else does, a summary,
// page numbers, and texts that CSV must quote and HTML escape; tall rows, so that it runs
// over several pages.
struct Amostra
{
    TFonteVetor Saidas{
        {u"cdCliente"_s, u"nmCliente"_s, u"cdSaida"_s, u"dsObs"_s, u"dtSaida"_s, u"qtVolumes"_s, u"Peso"_s},
        {}};
    TFonteVetor Itens{{u"cdSaida"_s, u"nmProduto"_s, u"qtItem"_s}, {}};
    TRelatorio Relatorio;

    explicit Amostra(int clientes = 3, int saidas = 3, const char* drill = "'1'")
    {
        static const QStringList obs{u"simples"_s, u"a;b"_s, u"diz \"oi\""_s, u"duas\nlinhas"_s,
                                     u"Preço € – ação"_s, u"<b>&amp;</b> 日本"_s, QString(),
                                     // A lone surrogate at the end of the text.
                                     QString(u"fim "_s + QChar(0xD83D))};
        int saida = 0;
        for (int c = 1; c <= clientes; ++c)
            for (int s = 0; s < saidas; ++s) {
                ++saida;
                Saidas.Adicionar({c, QString(u"Cliente nº "_s + QString::number(c)), saida,
                                  obs.at(saida % obs.size()), QDate(2024, 3, 1).addDays(saida), c * 10 + s,
                                  1234.5 * c + s * 0.125});
                for (int i = 1; i <= 2; ++i)
                    Itens.Adicionar({saida, QString(u"Produto "_s % QString::number(saida * 10 + i)), i * 3});
            }

        TLayoutRelatorio l;
        l.Nome = u"Amostra"_s;
        l.Titulo = u"Amostra <de> Saídas & Itens"_s;
        QImage logo(30, 12, QImage::Format_ARGB32);
        logo.fill(QColor(40, 80, 160));
        l.Imagens.insert(u"logo"_s, logo);
        TBanda& cab = l.CabecalhoPagina;
        cab.Altura = 14;
        TElemento& titulo = cab.Texto(u"memTitulo"_s, QRectF(0, 0, 140, 8), u"Amostra <de> Saídas & Itens"_s);
        titulo.Estilo.TamanhoFonte = 13;
        titulo.Estilo.Negrito = true;
        TElemento img;
        img.Tipo = TTipoElemento::Imagem;
        img.Area = QRectF(160, 0, 30, 12);
        img.Imagem = u"logo"_s;
        cab.Elementos.append(img);
        TElemento linha;
        linha.Tipo = TTipoElemento::Linha;
        linha.Area = QRectF(0, 13, 190, 0);
        linha.Estilo.CorTexto = QColor(128, 0, 64);
        cab.Elementos.append(linha);

        TBanda& cols = l.CabecalhoColunas;
        cols.Altura = 6;
        cols.Texto(u"titSaida"_s, QRectF(10, 0, 20, 5), u"Saída"_s).Estilo.Negrito = true;
        cols.Texto(u"titObs"_s, QRectF(30, 0, 50, 5), u"Observação"_s).Estilo.Alinhamento =
            TAlinhamento::Centro;
        cols.Texto(u"titData"_s, QRectF(80, 0, 25, 5), u"Data"_s).Estilo.Negrito = true;
        cols.Texto(u"titPeso"_s, QRectF(130, 0, 30, 5), u"Peso(kg)"_s).Estilo.Alinhamento =
            TAlinhamento::Direita;

        TGrupo g;
        g.Nome = u"GrupoCliente"_s;
        g.Campo = u"cdCliente"_s;
        g.DrillDown = true;
        g.Cabecalho.Altura = 7;
        g.Cabecalho.CorFundo = QColor(220, 230, 240);
        g.Cabecalho.Texto(u"memCliente"_s, QRectF(0, 0.5, 100, 5), u"Cliente: [cdCliente] - [nmCliente]"_s)
            .Estilo.Negrito = true;
        g.Rodape.Altura = 6;
        g.Rodape.Texto(u"memRotulo"_s, QRectF(10, 0.5, 70, 5), u"Total do cliente:"_s).Estilo.Italico = true;
        TElemento& soma = g.Rodape.Texto(u"TotVolumes"_s, QRectF(105, 0.5, 20, 5), {});
        soma.Agregado = TAgregado::Soma;
        soma.CampoAgregado = u"qtVolumes"_s;
        soma.Estilo.Alinhamento = TAlinhamento::Direita;
        TElemento& peso = g.Rodape.Texto(u"TotPeso"_s, QRectF(130, 0.5, 30, 5), {}, u"#,##0.000"_s);
        peso.Agregado = TAgregado::Soma;
        peso.CampoAgregado = u"Peso"_s;
        peso.Estilo.Alinhamento = TAlinhamento::Direita;
        peso.Estilo.Borda = true;
        l.Grupos.append(g);

        TBanda& d = l.Dados;
        d.Altura = 30;
        d.Texto(u"memSaida"_s, QRectF(10, 0, 20, 5), u"[cdSaida]"_s);
        d.Texto(u"memObs"_s, QRectF(30, 0, 50, 5), u"[dsObs]"_s);
        d.Texto(u"memData"_s, QRectF(80, 0, 25, 5), u"[dtSaida]"_s);
        d.Texto(u"memVolumes"_s, QRectF(105, 0, 20, 5), u"[qtVolumes]"_s).Estilo.Alinhamento =
            TAlinhamento::Direita;
        d.Texto(u"memPeso"_s, QRectF(130, 0, 30, 5), u"[Peso]"_s, u"#,##0.000"_s).Estilo.CorTexto =
            QColor(0, 100, 0);
        // A second line of the band, the same columns: "Linha" shares the order's column.
        d.Texto(u"memLinha"_s, QRectF(10.2, 6, 20, 5), u"Linha [Line]"_s);
        d.Texto(u"memVazio"_s, QRectF(30, 6, 25, 5), u"[Nada]"_s);
        d.Texto(u"memJunto"_s, QRectF(30.1, 6, 25, 5), u"junto"_s);
        TElemento caixa;
        caixa.Tipo = TTipoElemento::Retangulo;
        caixa.Area = QRectF(165, 1, 20, 10);
        caixa.Estilo.Borda = true;
        caixa.Estilo.CorFundo = QColor(255, 240, 200);
        d.Elementos.append(caixa);
        d.AntesDeImprimir = [](TContextoLinha& c) {
            c.CorFundo = c.Linha() % 2 == 0 ? QColor(235, 235, 235) : QColor();
            c.DefinirValor(u"Nada"_s, QString());
        };
        d.AoImprimirCelula = [](TCelula& c) {
            if (c.Elemento == u"memObs"_s && c.Texto.contains(u'"'))
                c.Estilo.Italico = true;
        };
        l.Valores << u"Nada"_s;

        TDetalhe itens;
        itens.Fonte = u"itens"_s;
        itens.CampoMestre = u"cdSaida"_s;
        itens.CampoDetalhe = u"cdSaida"_s;
        itens.Dados.Altura = 5;
        itens.Dados.Texto(u"memProduto"_s, QRectF(40, 0, 60, 4.5), u"[nmProduto]"_s).Estilo.TamanhoFonte =
            7.5;
        itens.Dados.Texto(u"memQtde"_s, QRectF(112.3, 0, 15, 4.5), u"[qtItem]"_s).Estilo.TamanhoFonte = 7;
        l.Detalhes.append(itens);

        TBanda& r = l.Resumo;
        r.Altura = 7;
        r.Texto(u"memGeral"_s, QRectF(10, 1, 70, 5), u"Total geral:"_s).Estilo.Negrito = true;
        TElemento& geral = r.Texto(u"memTotalGeral"_s, QRectF(105, 1, 20, 5), {});
        geral.Agregado = TAgregado::Soma;
        geral.CampoAgregado = u"qtVolumes"_s;

        l.RodapePagina.Altura = 6;
        l.RodapePagina.Texto(u"memPagina"_s, QRectF(0, 1, 40, 4), u"Pág: [Page#]"_s);

        Relatorio.DefinirLayout(l);
        Relatorio.DefinirDados(&Saidas);
        Relatorio.DefinirFonte(u"itens"_s, &Itens);
        Relatorio.DefinirVariavel(u"vDrillDown"_s, QString::fromLatin1(drill));
    }
};

QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// What each route writes for a report: the whole document built and then written, the
// report written as it is laid out, and the preview's export (its first page laid out, the
// rest not); the preview must not have laid out more pages for it.
struct Saidas
{
    QByteArray Documento, AoMontar, Visualizacao;
};

// The report written as it is laid out (initial drill-down state), the CSV with the
// columns of its layout at first.
void GravarAoMontar(const TRelatorio& r, const QString& arquivo)
{
    const auto paginas = [&](TEscritorPaginas& escritor) { r.Escrever(escritor); };
    if (arquivo.endsWith(u".csv"_s))
        TExportaCsv::Gravar(paginas, TGradeRelatorio(r.Layout()), arquivo);
    else
        TExportaHtml::Gravar(paginas, arquivo);
}

// Each route writes "<nome>.<extensao>" in a folder of its own (an HTML page names its
// pictures' folder after itself).
Saidas Exportar(const TRelatorio& r, const QString& extensao, const QString& nome = u"rel"_s)
{
    QTemporaryDir pasta;
    const bool csv = extensao == u"csv"_s;
    auto caminho = [&](const QString& rota) {
        QDir(pasta.path()).mkpath(rota);
        return pasta.filePath(rota + u'/' + nome + u'.' + extensao);
    };
    Saidas s;
    const auto doc = r.Preparar();
    if (csv)
        TExportaCsv::Gravar(*doc, caminho(u"documento"_s));
    else
        TExportaHtml::Gravar(*doc, caminho(u"documento"_s));
    s.Documento = Ler(caminho(u"documento"_s));
    GravarAoMontar(r, caminho(u"montado"_s));
    s.AoMontar = Ler(caminho(u"montado"_s));
    TModeloVisualizacao m(r);
    m.Iniciar();
    const int paginas = m.Paginas();
    const bool concluido = m.Concluido();
    if (csv)
        m.ExportarCsv(caminho(u"visualizacao"_s));
    else
        m.ExportarHtml(caminho(u"visualizacao"_s));
    EXPECT_EQ(m.Paginas(), paginas);
    EXPECT_EQ(m.Concluido(), concluido);
    s.Visualizacao = Ler(caminho(u"visualizacao"_s));
    // The pictures of each route are the same files.
    const QString imagens = u'/' + nome + u"_arquivos/"_s;
    for (const QString& arquivo : QDir(pasta.filePath(u"documento"_s + imagens)).entryList(QDir::Files)) {
        for (const QString& rota : {u"montado"_s, u"visualizacao"_s}) {
            EXPECT_EQ(Ler(pasta.filePath(rota + imagens + arquivo)),
                      Ler(pasta.filePath(u"documento"_s + imagens + arquivo)))
                << arquivo.toStdString();
        }
    }
    return s;
}

void ConferirIguais(const TRelatorio& r, const char* caso)
{
    for (const QString& extensao : {u"csv"_s, u"html"_s}) {
        const Saidas s = Exportar(r, extensao);
        EXPECT_FALSE(s.Documento.isEmpty()) << caso;
        EXPECT_EQ(s.AoMontar, s.Documento) << caso << " " << extensao.toStdString();
        EXPECT_EQ(s.Visualizacao, s.Documento) << caso << " " << extensao.toStdString();
    }
}

// The demonstration with its footer's date and time replaced by a fixed text: each route
// lays the report out at a moment of its own.
void SemHora(TFrmRelDemonstracao& frm)
{
    TElemento* data = frm.Relatorio().Layout().RodapePagina.Elemento(u"memData"_s);
    ASSERT_TRUE(data);
    data->Texto = u"Data: fixa"_s;
}

struct Seams
{
    ~Seams()
    {
        TDialogosRelatorio::DefinirArquivo({});
        TDialogosRelatorio::DefinirExibicao({});
    }
};

} // namespace

// The sample's CSV, as these exports have always written it: groups open and closed (the
// closed ones print no order, so fewer columns than the layout has), by every route.
TEST(RelatorioExportacao, CsvDeSempre)
{
    const QByteArray aberto = QByteArray("Amostra <de> Sa\xED"
                                         "das & Itens;;;;;;;\r\n"
                                         ";Sa\xED"
                                         "da;Observa\xE7\xE3o;;Data;;;Peso(kg)\r\n"
                                         "Cliente: 1 - Cliente n\xBA 1;;;;;;;\r\n"
                                         ";1;\"a;b\";;02/03/2024;10;;1.234,500\r\n"
                                         ";Linha 1;junto;;;;;\r\n"
                                         ";;;Produto 11;;;3;\r\n"
                                         ";;;Produto 12;;;6;\r\n"
                                         ";2;\"diz \"\"oi\"\"\";;03/03/2024;11;;1.234,625\r\n"
                                         ";Linha 2;junto;;;;;\r\n"
                                         ";;;Produto 21;;;3;\r\n"
                                         ";;;Produto 22;;;6;\r\n"
                                         ";3;\"duas\nlinhas\";;04/03/2024;12;;1.234,750\r\n"
                                         ";Linha 3;junto;;;;;\r\n"
                                         ";;;Produto 31;;;3;\r\n"
                                         ";;;Produto 32;;;6;\r\n"
                                         ";Total do cliente:;;;;33;;3.703,875\r\n"
                                         "Cliente: 2 - Cliente n\xBA 2;;;;;;;\r\n"
                                         ";4;Pre\xE7o \x80 \x96 a\xE7\xE3o;;05/03/2024;20;;2.469,000\r\n"
                                         ";Linha 1;junto;;;;;\r\n"
                                         ";;;Produto 41;;;3;\r\n"
                                         ";;;Produto 42;;;6;\r\n"
                                         ";5;\"<b>&amp;</b> ??\";;06/03/2024;21;;2.469,125\r\n"
                                         ";Linha 2;junto;;;;;\r\n"
                                         ";;;Produto 51;;;3;\r\n"
                                         ";;;Produto 52;;;6;\r\n"
                                         ";6;;;07/03/2024;22;;2.469,250\r\n"
                                         ";Linha 3;junto;;;;;\r\n"
                                         ";;;Produto 61;;;3;\r\n"
                                         ";;;Produto 62;;;6;\r\n"
                                         ";Total do cliente:;;;;63;;7.407,375\r\n"
                                         "Cliente: 3 - Cliente n\xBA 3;;;;;;;\r\n"
                                         ";7;fim ?;;08/03/2024;30;;3.703,500\r\n"
                                         ";Linha 1;junto;;;;;\r\n"
                                         ";;;Produto 71;;;3;\r\n"
                                         ";;;Produto 72;;;6;\r\n"
                                         ";8;simples;;09/03/2024;31;;3.703,625\r\n"
                                         ";Linha 2;junto;;;;;\r\n"
                                         ";;;Produto 81;;;3;\r\n"
                                         ";;;Produto 82;;;6;\r\n"
                                         ";9;\"a;b\";;10/03/2024;32;;3.703,750\r\n"
                                         ";Linha 3;junto;;;;;\r\n"
                                         ";;;Produto 91;;;3;\r\n"
                                         ";;;Produto 92;;;6;\r\n"
                                         ";Total do cliente:;;;;93;;11.110,875\r\n"
                                         ";Total geral:;;;;189;;\r\n");
    const QByteArray fechado = QByteArray("Amostra <de> Sa\xED"
                                          "das & Itens;;;;;\r\n"
                                          ";Sa\xED"
                                          "da;Observa\xE7\xE3o;Data;;Peso(kg)\r\n"
                                          "Cliente: 1 - Cliente n\xBA 1;;;;;\r\n"
                                          "Cliente: 2 - Cliente n\xBA 2;;;;;\r\n"
                                          "Cliente: 3 - Cliente n\xBA 3;;;;;\r\n"
                                          ";Total geral:;;;189;\r\n");
    for (const auto& [drill, esperado] : {std::pair{"'1'", aberto}, std::pair{"'0'", fechado}}) {
        Amostra a(3, 3, drill);
        ASSERT_EQ(a.Relatorio.Preparar()->Paginas(), drill[1] == '1' ? 2 : 1);
        const Saidas s = Exportar(a.Relatorio, u"csv"_s);
        EXPECT_EQ(s.Documento, esperado) << drill << "\n" << s.Documento.toStdString();
        EXPECT_EQ(s.AoMontar, esperado) << drill << "\n" << s.AoMontar.toStdString();
        EXPECT_EQ(s.Visualizacao, esperado) << drill << "\n" << s.Visualizacao.toStdString();
    }
}

// The sample's HTML, as this export has always written it (its digest and size), with its
// picture, by every route.
TEST(RelatorioExportacao, HtmlDeSempre)
{
    const std::pair<QByteArray, int> esperados[] = {
        std::pair{QByteArray("82c4f9f03589688b417f5d650c2e41794ab47a97c7561a5697c1d1bcd0900dbb"), 20851},
        std::pair{QByteArray("2d81260bd7ddabd19af690e219edb080c090eff6a43b127c87689f7c43c6f0da"), 2719}};
    for (int i = 0; i < 2; ++i) {
        Amostra a(3, 3, i == 0 ? "'1'" : "'0'");
        const QString nome = i == 0 ? u"amostra1"_s : u"amostra0"_s;
        const Saidas s = Exportar(a.Relatorio, u"html"_s, nome);
        for (const QByteArray& html : {s.Documento, s.AoMontar, s.Visualizacao}) {
            EXPECT_EQ(html.size(), esperados[i].second) << i;
            EXPECT_EQ(Sha256(html), esperados[i].first) << i << "\n" << html.toStdString();
        }
        EXPECT_TRUE(s.Documento.contains("<title>Amostra &lt;de&gt; Sa\xC3\xAD"
                                         "das &amp; Itens</title>"));
        EXPECT_TRUE(s.Documento.contains(QByteArray("src=\"" + nome.toUtf8() + "_arquivos/imagem1.png\"")));
    }
}

// Written as laid out or from the whole document, the same bytes for reports of every
// shape: the demonstration (groups open or closed, a detail list), no rows at all, a band
// that a hook hides (its column never prints), a column only an element's condition fills.
TEST(RelatorioExportacao, AoMontarIgualAoDocumentoInteiro)
{
    TFrmRelDemonstracao aberta;
    aberta.Preencher(12, 6, u"'1'"_s);
    SemHora(aberta);
    ConferirIguais(aberta.Relatorio(), "demonstracao aberta");
    TFrmRelDemonstracao fechada;
    fechada.Preencher(12, 6, u"'0'"_s);
    SemHora(fechada);
    ConferirIguais(fechada.Relatorio(), "demonstracao fechada");

    Amostra vazia(0, 0);
    ConferirIguais(vazia.Relatorio, "sem linhas");

    Amostra oculta(4, 2);
    TBanda& rodape = oculta.Relatorio.Layout().Grupos[0].Rodape;
    rodape.Texto(u"memSo"_s, QRectF(175, 0.5, 10, 5), u"só"_s);
    rodape.AntesDeImprimir = [](TContextoLinha& c) { c.Visivel = false; };
    ConferirIguais(oculta.Relatorio, "banda oculta");

    Amostra condicao(2, 2);
    condicao.Relatorio.Layout().Dados.Texto(u"memPar"_s, QRectF(187, 0, 3, 5), u"p"_s).Condicao =
        [](int linha) { return linha == 99; };
    ConferirIguais(condicao.Relatorio, "condicao");
}

// When the layout's columns are not those the texts fill, the file is written a second
// time over (from a second layout): the target holds only the right bytes and no
// temporary file is left beside it.
TEST(RelatorioExportacao, ColunasDiferentesDoLayoutNaoDeixamRestos)
{
    Amostra a(3, 2, "'0'");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"fechado.csv"_s);
    TArquivoRelatorio::Gravar(arquivo, QByteArray("antes"));
    int avancos = 0;
    {
        TProgressoRelatorio escuta([&](int, int) { ++avancos; });
        GravarAoMontar(a.Relatorio, arquivo);
    }
    EXPECT_EQ(Ler(arquivo), TExportaCsv::Conteudo(*a.Relatorio.Preparar()));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"fechado.csv"_s});
    EXPECT_GE(avancos, 2);
}

// The preview's export is of what it shows: the drill-down state the user left it in.
TEST(RelatorioExportacao, VisualizacaoExportaOQueMostra)
{
    Amostra a(30, 2, "'1'");
    TModeloVisualizacao m(a.Relatorio);
    m.Iniciar();
    int grupo = -1;
    for (const TLinhaDocumento& linha : m.Documento().Pagina(0).Linhas)
        if (linha.GrupoDrillDown >= 0 && grupo < 0)
            grupo = linha.GrupoDrillDown;
    ASSERT_GE(grupo, 0);
    m.AlternarGrupo(grupo);
    ASSERT_FALSE(m.Expandido(grupo));
    ASSERT_FALSE(m.Concluido());
    const int paginas = m.Paginas();
    QTemporaryDir pasta;
    m.ExportarCsv(pasta.filePath(u"v.csv"_s));
    m.ExportarHtml(pasta.filePath(u"v.html"_s));
    EXPECT_EQ(m.Paginas(), paginas);
    EXPECT_FALSE(m.Concluido());
    const QByteArray csv = Ler(pasta.filePath(u"v.csv"_s));
    const QByteArray html = Ler(pasta.filePath(u"v.html"_s));
    // The collapsed client prints no order: fewer rows than the report as it starts.
    EXPECT_LT(csv.size(), TExportaCsv::Conteudo(*a.Relatorio.Preparar()).size());

    // The same bytes as the whole document the preview holds once it has laid everything out.
    m.ConcluirTudo();
    EXPECT_EQ(csv, TExportaCsv::Conteudo(m.Documento()));
    m.ExportarCsv(pasta.filePath(u"v2.csv"_s));
    EXPECT_EQ(Ler(pasta.filePath(u"v2.csv"_s)), csv);
    TExportaHtml::Gravar(m.Documento(), pasta.filePath(u"v.html"_s));
    EXPECT_EQ(Ler(pasta.filePath(u"v.html"_s)), html);
    // The background layout goes on after the export.
    TModeloVisualizacao outro(a.Relatorio);
    outro.Iniciar();
    outro.ExportarCsv(pasta.filePath(u"v3.csv"_s));
    QTRY_VERIFY_WITH_TIMEOUT(outro.Concluido(), 30000);
}

// From the window: CSV and HTML are written as laid out behind the progress dialog (a step
// per page written, ending on the last), the preview keeping the pages it had.
TEST(RelatorioExportacao, JanelaExportaAoMontarComProgresso)
{
    Seams seams;
    TFrmRelDemonstracao frm;
    frm.Preencher(60, 1, u"'1'"_s);
    SemHora(frm);
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());
    const int paginas = janela.Modelo().Paginas();
    ASSERT_FALSE(janela.Modelo().Concluido());
    const auto doc = frm.Relatorio().Preparar();
    QTemporaryDir pasta;
    for (const QString& extensao : {u"csv"_s, u"html"_s}) {
        const QString arquivo = pasta.filePath(u"janela."_s + extensao);
        TDialogosRelatorio::DefinirArquivo(
            [&](const QString&, const QString&, const QString&) { return arquivo; });
        QList<int> valores;
        int maximo = -1;
        QString texto;
        {
            TProgressoRelatorio escuta([&](int, int) {
                auto* dlg = janela.findChild<QProgressDialog*>(u"dlgProgresso"_s);
                ASSERT_TRUE(dlg);
                valores << dlg->value();
                maximo = dlg->maximum();
                texto = dlg->labelText();
            });
            ASSERT_TRUE(extensao == u"csv"_s ? janela.ExportarCsv() : janela.ExportarHtml());
        }
        EXPECT_EQ(janela.Modelo().Paginas(), paginas) << extensao.toStdString();
        ASSERT_EQ(valores.size(), doc->Paginas()) << extensao.toStdString();
        EXPECT_EQ(valores.first(), 1);
        EXPECT_EQ(valores.last(), doc->Paginas());
        EXPECT_EQ(maximo, doc->Paginas());
        EXPECT_EQ(texto, QString(u"Exportando página "_s % QString::number(doc->Paginas()) % u" de "_s %
                                 QString::number(doc->Paginas())));
        EXPECT_FALSE(janela.findChild<QProgressDialog*>());
        const QString referencia = pasta.filePath(u"referencia."_s + extensao);
        if (extensao == u"csv"_s)
            TExportaCsv::Gravar(*doc, referencia);
        else
            TExportaHtml::Gravar(*doc, referencia);
        EXPECT_EQ(Ler(arquivo).replace("janela_arquivos", "referencia_arquivos"), Ler(referencia));
    }
}

// A report that fails further on: the export from the preview shows the error once, writes
// nothing, and the preview stops its own layout there as if it had met it (no second
// message later); a file that cannot be written is the writer's failure and leaves the
// preview's layout going.
TEST(RelatorioExportacao, ErroAoMontarNaExportacaoDaJanela)
{
    Seams seams;
    TRespostas respostas;
    TFrmRelDemonstracao frm;
    frm.Preencher(60, 1, u"'1'"_s);
    TFrmVisualizarRelatorio janela(frm.Relatorio(), frm.windowTitle());

    TDialogosRelatorio::DefinirArquivo(
        [](const QString&, const QString&, const QString&) { return u"/nao/existe/x.csv"_s; });
    EXPECT_FALSE(janela.ExportarCsv());
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_TRUE(respostas.Mensagens().at(0).Texto.contains(u"x.csv"_s));
    EXPECT_TRUE(janela.Modelo().Erro().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(janela.Modelo().Concluido(), 60000);

    TFrmRelDemonstracao falha;
    falha.Preencher(60, 1, u"'1'"_s);
    falha.Relatorio().Layout().Dados.AntesDeImprimir = [](TContextoLinha& c) {
        if (c.Campo(u"cdSaida"_s).toInt() == 150)
            throw Exception(u"Falha ao imprimir a saída 150."_s);
    };
    respostas.Limpar();
    TFrmVisualizarRelatorio outra(falha.Relatorio(), falha.windowTitle());
    ASSERT_FALSE(outra.Modelo().Concluido());
    const QString arquivo = QDir(PastaDoPrograma()).filePath(u"nao_gravado.csv"_s);
    QFile::remove(arquivo);
    TDialogosRelatorio::DefinirArquivo(
        [&](const QString&, const QString&, const QString&) { return arquivo; });
    EXPECT_FALSE(outra.ExportarCsv());
    EXPECT_FALSE(QFile::exists(arquivo));
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Mensagens().at(0).Texto, u"Falha ao imprimir a saída 150."_s);
    EXPECT_EQ(outra.Modelo().Erro(), u"Falha ao imprimir a saída 150."_s);
    EXPECT_FALSE(outra.TextoPaginas().endsWith(u"+"_s));
    QTest::qWait(200);
    EXPECT_EQ(respostas.Mensagens().size(), 1);
    // Asked again, the error is shown at once.
    EXPECT_FALSE(outra.ExportarHtml());
    EXPECT_EQ(respostas.Mensagens().size(), 2);
}

// The millimetres and font sizes of the HTML are those QString::number writes, half-way
// values and signs included.
TEST(RelatorioExportacao, NumerosComoOQtEscreve)
{
    std::mt19937_64 gerador(7);
    std::uniform_real_distribution<double> faixa(0, 400);
    QList<double> valores{0.0,  -0.0, 0.125, 0.375,         2.675,        1.005,    0.005,
                          0.05, 0.15, 0.25,  10.0,          297.0,        -0.001,   -0.004,
                          -1.5, 1e15, 1e16,  123456789.125, std::nan(""), INFINITY, -INFINITY};
    for (int i = 0; i < 20000; ++i) {
        valores << faixa(gerador) << i * 0.005 << i * 0.125 << i * 0.1;
    }
    for (const double v : valores)
        for (const int casas : {0, 1, 2, 3}) {
            QByteArray escrito;
            TFormatoRelatorio::AcrescentarFixo(escrito, v, casas);
            ASSERT_EQ(escrito, QString::number(v, 'f', casas).toLatin1()) << v << " " << casas;
        }
}
