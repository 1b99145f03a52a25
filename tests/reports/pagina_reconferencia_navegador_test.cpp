// The reconference chart page in a real browser (headless Chromium, network cut off): the
// library inside the page draws the six charts, read back from the page after rendering
// (types, names, labels, values and colours), a screenshot holds both colours, and a period
// without reconferred volumes reads 0,00 % where the base is zero.
#include "reports/uTGraficoReconferencia.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Renders the chart page in headless Chromium and checks what was really drawn. Navegador takes
// the first browser name found on the path, or gives an empty string, which stops the fixture's
// SetUp. Graficos adds the Sonda script to the page, saves it with Gravar, has Executar dump the
// resulting DOM and parses the JSON that the script left there. The screenshot test takes the same
// road without the script and counts pixels in the image.
QString Navegador()
{
    for (const QString& nome : {u"chromium"_s, u"chromium-browser"_s})
        if (const QString caminho = QStandardPaths::findExecutable(nome); !caminho.isEmpty())
            return caminho;
    return {};
}

// Reads every chart of the page once it has loaded, into <pre id="sonda">.
const QString Sonda = uR"(<script>
window.addEventListener('load', function () {
  var saida = { biblioteca: typeof Chart !== 'undefined', graficos: [] };
  if (saida.biblioteca)
    saida.graficos = Object.values(Chart.instances).map(function (c) {
      var t = c.options.plugins.title;
      return { id: c.canvas.id, tipo: c.config.type, nome: t && t.display ? t.text : '',
               rotulos: c.data.labels, largura: c.width, altura: c.height,
               conjuntos: c.data.datasets.map(function (d) {
                 return { rotulo: d.label, valores: d.data, cores: d.backgroundColor,
                          linha: d.borderColor || '', preenchido: d.fill === undefined ? null : d.fill };
               }) };
    });
  var pre = document.createElement('pre');
  pre.id = 'sonda';
  pre.textContent = JSON.stringify(saida);
  document.body.appendChild(pre);
});
</script>
)"_s;

// Keeps the browser's path and a temporary folder for the pages, the browser profile and the
// screenshot. A new fixture object is made for each test, so no profile passes from one test to
// another.
class PaginaNoNavegador : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FNavegador = Navegador();
        ASSERT_FALSE(FNavegador.isEmpty()) << "chromium is not installed (scripts/setup.sh installs it)";
        ASSERT_TRUE(FPasta.isValid());
    }

    // Runs the browser headless on the file, with every network name unresolvable and an
    // unreachable proxy: what the page needs must be inside it.
    QByteArray Executar(const QStringList& extras, const QString& arquivo)
    {
        QProcess p;
        // The profile lives in the temporary folder, apart from the user's own. The virtual time
        // budget lets the page's timers and animations run up to five seconds of page time before
        // the result is taken, so the charts are not caught half drawn.
        QStringList args{u"--headless"_s,
                         u"--no-sandbox"_s,
                         u"--disable-gpu"_s,
                         u"--no-first-run"_s,
                         u"--disable-dev-shm-usage"_s,
                         u"--disable-extensions"_s,
                         u"--hide-scrollbars"_s,
                         u"--user-data-dir="_s + FPasta.filePath(u"perfil"_s),
                         u"--host-resolver-rules=MAP * ~NOTFOUND"_s,
                         u"--proxy-server=127.0.0.1:9"_s,
                         u"--virtual-time-budget=5000"_s};
        // The page goes last, as a file URL, after whatever output option the caller asks for.
        args << extras << QUrl::fromLocalFile(arquivo).toString();
        p.start(FNavegador, args);
        // The wait is limited to two minutes. On a timeout the failure is recorded and the output
        // so far is returned; the process object then ends the browser when it is destroyed.
        EXPECT_TRUE(p.waitForFinished(120000)) << "the browser did not finish";
        return p.readAllStandardOutput();
    }

    QString Gravar(const QString& nome, const QString& html)
    {
        // The file is closed when f goes out of scope, so the page is completely written before
        // the caller hands its path to the browser.
        const QString arquivo = FPasta.filePath(nome);
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
        return arquivo;
    }

    // The charts the page drew, as the library holds them after rendering.
    QJsonObject Graficos(const TTotaisReconferencia& totais)
    {
        QString html = TGraficoReconferencia(totais).Html();
        // The script goes just before the end of the body and waits for the load event, so the
        // page's own scripts have run by the time it looks for charts.
        html.replace(u"</body>"_s, Sonda + u"</body>"_s);
        const QString dom = QString::fromUtf8(Executar({u"--dump-dom"_s}, Gravar(u"sonda.html"_s, html)));
        const qsizetype ini = dom.indexOf(u"<pre id=\"sonda\">"_s);
        const qsizetype fim = dom.indexOf(u"</pre>"_s, ini);
        // Either marker may be missing if the page did not load; the start of the dump goes into
        // the failure message and an empty object is returned.
        if (ini < 0 || fim < 0) {
            ADD_FAILURE() << "no read-back in the page: " << dom.left(500).toStdString();
            return {};
        }
        // 16 is the length of the opening tag searched for above. With the tag at 100 and its end
        // at 150, the text starts at 116 and is 34 characters long.
        QString json = dom.mid(ini + 16, fim - ini - 16);
        // The dump escapes these characters in the text. The ampersand must be restored last: done
        // first, "&amp;lt;" would become "&lt;" and then "<", changing the content.
        json.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&amp;"_s, u"&"_s);
        // Text that is not valid JSON gives an empty object, where "biblioteca" reads as false, so
        // the tests stop at their first check.
        return QJsonDocument::fromJson(json.toUtf8()).object();
    }

    // Turns numbers and strings alike into text, so labels, values and colours compare as plain
    // lists. A value that is not an array comes back as an empty list.
    static QStringList Textos(const QJsonValue& v)
    {
        QStringList t;
        for (const QJsonValue& x : v.toArray())
            t << (x.isDouble() ? QString::number(x.toDouble()) : x.toString());
        return t;
    }

    QString FNavegador;
    QTemporaryDir FPasta;
};

// The figures are chosen for their percentages: 4 of 10, 12 of 30 and 120 of 300 all give 40,00,
// while 1 of 4 gives 25,00 and 2 of 12 is rounded to 16,67.
TTotaisReconferencia DezQuatroUm()
{
    TTotaisReconferencia t;
    t.VC = 10;
    t.VR = 4;
    t.VE = 1;
    t.IC = 30;
    t.IR = 12;
    t.IE = 2;
    t.UC = 300;
    t.UR = 120;
    t.D = 12;
    return t;
}

} // namespace

TEST_F(PaginaNoNavegador, TheLibraryDrawsTheSixChartsOffline)
{
    const QJsonObject r = Graficos(DezQuatroUm());
    ASSERT_TRUE(r.value(u"biblioteca"_s).toBool()) << "the chart library did not load without network";
    const QJsonArray g = r.value(u"graficos"_s).toArray();
    ASSERT_EQ(g.size(), 6);
    // Written without spaces, just as the page must hand them to the library, since the colours
    // are compared as text.
    const QString clara = u"rgb(227,233,235)"_s, azul = u"rgb(30,182,203)"_s;
    const struct
    {
        // Nome is the title shown on the chart; it is empty for the last one because the script
        // reports an empty name when no title is displayed.
        QString Id, Tipo, Nome, Conjunto;
        QStringList Rotulos, Valores, Cores;
    } esperados[] = {
        {u"graficoA"_s,
         u"doughnut"_s,
         u"Volumes conferido"_s,
         u"Filial 1"_s,
         {u"Conferidos"_s, u"ReConferidos 40,00%"_s},
         {u"10"_s, u"4"_s},
         {clara, azul}},
        {u"graficoB"_s,
         u"doughnut"_s,
         u"Itens Conferido"_s,
         u"Filial 1"_s,
         {u"Conferidos"_s, u"ReConferidos 40,00%"_s},
         {u"30"_s, u"12"_s},
         {clara, azul}},
        {u"graficoC"_s,
         u"doughnut"_s,
         u"Unidades Conferida"_s,
         u"Filial 1"_s,
         {u"Conferida"_s, u"ReConferida 40,00%"_s},
         {u"300"_s, u"120"_s},
         {clara, azul}},
        {u"graficoD"_s,
         u"line"_s,
         u"Análise dos Volumes"_s,
         u"Volumes"_s,
         {u"Demanda"_s, u"Conferido"_s, u"ReConferido"_s},
         {u"12"_s, u"10"_s, u"4"_s},
         {clara, azul, azul}},
        {u"graficoE"_s,
         u"bar"_s,
         u"Análise de Erros"_s,
         u"Volumes"_s,
         {u"Reconferidos"_s, u"Erros 25,00%"_s},
         {u"4"_s, u"1"_s},
         {clara, azul}},
        {u"graficoF"_s,
         u"bar"_s,
         QString(),
         u"Itens"_s,
         {u"Reconferidos"_s, u"Erros 16,67%"_s},
         {u"12"_s, u"2"_s},
         {clara, azul}},
    };
    for (int i = 0; i < 6; ++i) {
        const auto& e = esperados[i];
        SCOPED_TRACE(e.Id.toStdString());
        // The charts are compared by position, so their order in the page is checked together with
        // their ids.
        const QJsonObject x = g.at(i).toObject();
        EXPECT_EQ(x.value(u"id"_s).toString(), e.Id);
        EXPECT_EQ(x.value(u"tipo"_s).toString(), e.Tipo);
        EXPECT_EQ(x.value(u"nome"_s).toString(), e.Nome);
        EXPECT_EQ(Textos(x.value(u"rotulos"_s)), e.Rotulos);
        const QJsonArray conjuntos = x.value(u"conjuntos"_s).toArray();
        ASSERT_EQ(conjuntos.size(), 1);
        const QJsonObject c = conjuntos.at(0).toObject();
        EXPECT_EQ(c.value(u"rotulo"_s).toString(), e.Conjunto);
        EXPECT_EQ(Textos(c.value(u"valores"_s)), e.Valores);
        EXPECT_EQ(Textos(c.value(u"cores"_s)), e.Cores);
        // The library can hold a chart's data without having laid it out; a size above zero shows
        // that it has a place on the page.
        EXPECT_GT(x.value(u"largura"_s).toDouble(), 0) << "drawn with a size";
        EXPECT_GT(x.value(u"altura"_s).toDouble(), 0);
    }
    // The line: not filled, in its own colour, flat (height 55 against the full width).
    const QJsonObject linha = g.at(3).toObject();
    const QJsonObject conjunto = linha.value(u"conjuntos"_s).toArray().at(0).toObject();
    EXPECT_EQ(conjunto.value(u"linha"_s).toString(), u"rgb(23,25,124)"_s);
    // The script writes null when the fill setting is absent, so this passes only if the page
    // turns filling off explicitly.
    EXPECT_EQ(conjunto.value(u"preenchido"_s), QJsonValue(false));
    EXPECT_GT(linha.value(u"largura"_s).toDouble(), 4 * linha.value(u"altura"_s).toDouble());
    // D spans the row; A, B and C share one.
    EXPECT_GT(linha.value(u"largura"_s).toDouble(), 2.5 * g.at(0).toObject().value(u"largura"_s).toDouble());
}

TEST_F(PaginaNoNavegador, AScreenshotHoldsBothColours)
{
    const QString arquivo = Gravar(u"pagina.html"_s, TGraficoReconferencia(DezQuatroUm()).Html());
    const QString imagem = FPasta.filePath(u"tela.png"_s);
    // The image is the result here, so the browser's output is ignored; a run that writes no file
    // shows up as a null image.
    Executar({u"--window-size=1200,1400"_s, u"--screenshot="_s + imagem}, arquivo);
    QImage tela(imagem);
    ASSERT_FALSE(tela.isNull()) << "no screenshot";
    // Each channel may be off by 2, which absorbs small rounding differences in the rendering.
    const auto perto = [](QRgb p, int r, int g, int b) {
        return std::abs(qRed(p) - r) <= 2 && std::abs(qGreen(p) - g) <= 2 && std::abs(qBlue(p) - b) <= 2;
    };
    int clara = 0, azul = 0;
    // Looking at every second pixel both ways samples a quarter of the image, so 500 hits stand
    // for about 2000 pixels of a colour, more than a few stray dots.
    for (int y = 0; y < tela.height(); y += 2)
        for (int x = 0; x < tela.width(); x += 2) {
            const QRgb p = tela.pixel(x, y);
            clara += perto(p, 227, 233, 235) ? 1 : 0;
            azul += perto(p, 30, 182, 203) ? 1 : 0;
        }
    EXPECT_GT(clara, 500);
    EXPECT_GT(azul, 500);
}

TEST_F(PaginaNoNavegador, APeriodWithoutReconferredVolumesReadsZero)
{
    // The counts not set here are relied on to be zero, which leaves the two error charts with a
    // base of zero.
    TTotaisReconferencia t;
    t.VC = 10;
    t.IC = 30;
    t.UC = 300;
    t.D = 10;
    const QJsonObject r = Graficos(t);
    ASSERT_TRUE(r.value(u"biblioteca"_s).toBool());
    const QJsonArray g = r.value(u"graficos"_s).toArray();
    ASSERT_EQ(g.size(), 6);
    // Here the base is 10 and the part is 0, an ordinary division. The error labels below are the
    // harder case, 0 of 0, which must also read 0,00 and not an undefined number.
    EXPECT_EQ(Textos(g.at(0).toObject().value(u"rotulos"_s)),
              (QStringList{u"Conferidos"_s, u"ReConferidos 0,00%"_s}));
    EXPECT_EQ(Textos(g.at(4).toObject().value(u"rotulos"_s)),
              (QStringList{u"Reconferidos"_s, u"Erros 0,00%"_s}));
    EXPECT_EQ(Textos(g.at(5).toObject().value(u"rotulos"_s)),
              (QStringList{u"Reconferidos"_s, u"Erros 0,00%"_s}));
}
