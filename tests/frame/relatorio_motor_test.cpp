// The report engine's layout: pagination, groups and sums, two passes, master-detail,
// formats, hooks and the errors for bad layouts and missing fields.
#include "relatorio_demo.h"

#include "frame/core/uException.h"
#include "frame/report/uTConstrutorRelatorio.h"
#include "frame/report/uTFonteModelo.h"
#include "frame/report/uTFormatoRelatorio.h"
#include "frame/report/uTLeitorLayout.h"
#include "frame/report/uTRelatorio.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The layout most tests start from: a 10 mm page header, 5 mm rows and a 6 mm page footer. The
// pagination test's arithmetic rests on these heights, and the missing-field test looks for the
// name "Simples" in the error text, so changing either here breaks expectations elsewhere.
TLayoutRelatorio LayoutSimples()
{
    TLayoutRelatorio l;
    l.Nome = u"Simples"_s;
    l.Titulo = u"Simples"_s;
    l.CabecalhoPagina.Altura = 10;
    l.CabecalhoPagina.Texto(u"memTitulo"_s, QRectF(0, 0, 100, 8), u"Título"_s);
    l.Dados.Altura = 5;
    l.Dados.Texto(u"memNome"_s, QRectF(0, 0, 60, 5), u"[Nome]"_s);
    l.Dados.Texto(u"memValor"_s, QRectF(60, 0, 30, 5), u"[Valor]"_s, u"#,##0.00"_s);
    l.RodapePagina.Altura = 6;
    l.RodapePagina.Texto(u"memPagina"_s, QRectF(0, 0, 40, 5), u"Pág: [Page#]"_s);
    return l;
}

// Row i holds "Linha i" and i * 1.5, so row 1 prints as 1,50. The tests hand the raw pointer to
// DefinirDados, so the returned owner has to stay in scope until Preparar has run.
std::unique_ptr<TFonteVetor> Linhas(int n)
{
    auto f = std::make_unique<TFonteVetor>(QStringList{u"Nome"_s, u"Valor"_s}, QList<QVariantList>());
    for (int i = 1; i <= n; ++i)
        f->Adicionar({QString(u"Linha "_s % QString::number(i)), i * 1.5});
    return f;
}

// Gives one string per printed line of the band type, in page order, with the line's text elements
// joined by '|'. A line without text still adds an empty string, so the list's size is the number
// of lines printed.
QStringList TextosDaBanda(const TDocumentoRelatorio& d, TTipoBanda tipo)
{
    QStringList textos;
    for (int p = 0; p < d.Paginas(); ++p) {
        const TPaginaDocumento& pg = d.Pagina(p);
        for (const TLinhaDocumento& l : pg.Linhas)
            if (l.Tipo == tipo) {
                QStringList linha;
                // A line doesn't hold its items: it names a run of Itens consecutive entries in
                // the page's own list, starting at PrimeiroItem.
                for (int i = l.PrimeiroItem; i < l.PrimeiroItem + l.Itens; ++i)
                    if (pg.Itens.at(i).Tipo == TTipoElemento::Texto)
                        linha << pg.Itens.at(i).Texto;
                textos << linha.join(u'|');
            }
    }
    return textos;
}

} // namespace

// Rows must flow onto following pages without overlapping the page footer, and every page
// gets its header and footer with its own number.
TEST(RelatorioMotor, PaginaSemInvadirORodape)
{
    auto dados = Linhas(120);
    TRelatorio r(LayoutSimples());
    r.DefinirDados(dados.get());
    const auto doc = r.Preparar();
    // 297 - 20 margins - 10 header - 6 footer = 261 mm: 52 rows of 5 mm per page.
    ASSERT_EQ(doc->Paginas(), 3);
    // The rows split as 52 + 52 + 16, so the last page is only partly filled and no row is lost or
    // repeated at a break.
    EXPECT_EQ(TextosDaBanda(*doc, TTipoBanda::Dados).size(), 120);
    EXPECT_EQ(TextosDaBanda(*doc, TTipoBanda::RodapePagina),
              (QStringList{u"Pág: 1"_s, u"Pág: 2"_s, u"Pág: 3"_s}));
    for (int p = 0; p < doc->Paginas(); ++p) {
        // Both positions are measured afresh on each page; the maximum of the row bottoms stands
        // for the end of the data, whatever the order of the lines.
        double rodape = 0, fimDados = 0;
        for (const TLinhaDocumento& l : doc->Pagina(p).Linhas) {
            if (l.Tipo == TTipoBanda::RodapePagina)
                rodape = l.Area.top();
            if (l.Tipo == TTipoBanda::Dados)
                fimDados = std::max(fimDados, l.Area.bottom());
        }
        // On a full page the rows end at 10 margin + 10 header + 52 * 5 = 280 mm, 1 mm above the
        // footer. The small tolerance only absorbs floating-point error.
        EXPECT_LE(fimDados, rodape + 1e-9) << "page " << p + 1;
        // The footer's top is 281 mm on the last page too, where 16 rows end at 100 mm: it stays
        // at the page bottom instead of following the data.
        EXPECT_NEAR(rodape, 297 - 10 - 6, 1e-9);
    }
    EXPECT_EQ(TextosDaBanda(*doc, TTipoBanda::Dados).first(), u"Linha 1|1,50"_s);
}

// A source with fields but no rows is not an error: the report still yields one page, with header,
// footer and page number.
TEST(RelatorioMotor, SemLinhasImprimeUmaPaginaComCabecalhoERodape)
{
    TFonteVetor vazio({u"Nome"_s, u"Valor"_s}, {});
    TRelatorio r(LayoutSimples());
    r.DefinirDados(&vazio);
    const auto doc = r.Preparar();
    ASSERT_EQ(doc->Paginas(), 1);
    EXPECT_TRUE(doc->Textos(0).contains(u"Título"_s));
    EXPECT_TRUE(doc->Textos(0).contains(u"Pág: 1"_s));
}

// Group headers and footers break on the field, sums cover exactly the group's rows, a
// header shows a sum that only its footer computes, and the summary has the grand total.
TEST(RelatorioMotor, GruposSomasECabecalhoComTotalDoRodape)
{
    TFrmRelDemonstracao frm;
    frm.DefinirVariavel(u"vDrillDown"_s, u"'1'"_s);
    // Three clients with three orders each. The counts below follow from this: three group headers
    // and footers, nine orders and, at two items per order, eighteen detail lines.
    frm.Preencher(3, 3);
    const auto doc = frm.Relatorio().Preparar();
    // Client c has volumes c*10, c*10+1, c*10+2.
    EXPECT_EQ(TextosDaBanda(*doc, TTipoBanda::RodapeGrupo),
              (QStringList{u"Total do cliente:|33|3.706,500"_s, u"Total do cliente:|63|7.410,000"_s,
                           u"Total do cliente:|93|11.113,500"_s}));
    const QStringList cab = TextosDaBanda(*doc, TTipoBanda::CabecalhoGrupo);
    ASSERT_EQ(cab.size(), 3);
    // The 33 is 10 + 11 + 12, the same sum the group's footer prints, although the header comes
    // before the rows that make it up.
    EXPECT_EQ(cab.at(0), u"Cliente: 1 - Mercado São João|Volumes do cliente: 33"_s);
    EXPECT_EQ(cab.at(2), u"Cliente: 3 - Farmácia Saúde|Volumes do cliente: 93"_s);
    // 33 + 63 + 93 = 189: the summary's sum runs over the whole report and doesn't restart with
    // the groups.
    EXPECT_EQ(TextosDaBanda(*doc, TTipoBanda::Resumo), QStringList{u"Total geral:|189"_s});
    // Master-detail: each order lists its own two items, under a detail header.
    const QStringList itens = TextosDaBanda(*doc, TTipoBanda::Detalhe);
    ASSERT_EQ(itens.size(), 18);
    EXPECT_EQ(itens.at(0), u"1011 Produto 1011|3"_s);
    EXPECT_EQ(itens.at(1), u"1012 Produto 1012|6"_s);
    // The detail header is printed once per order, not once per client or per item, hence nine.
    EXPECT_EQ(TextosDaBanda(*doc, TTipoBanda::CabecalhoDetalhe).size(), 9);
}

// A value that a footer's hook stores is shown by the header printed before it: the first
// pass runs the hooks, the second lays out the pages.
TEST(RelatorioMotor, DuasPassagensLevamValorDoRodapeAoCabecalho)
{
    TFonteVetor dados({u"dia"_s, u"conf"_s},
                      {{u"01/03"_s, 2}, {u"01/03"_s, 3}, {u"02/03"_s, 7}, {u"03/03"_s, 1}, {u"03/03"_s, 1}});
    TLayoutRelatorio l;
    l.Nome = u"DuasPassagens"_s;
    l.DuasPassagens = true;
    // GH1Conf is not a field of the source. It is declared here as a report value, written by the
    // footer's hook and read by the marker in the header's text.
    l.Valores = {u"GH1Conf"_s};
    TGrupo g;
    g.Campo = u"dia"_s;
    g.Cabecalho.Altura = 5;
    g.Cabecalho.Texto(u"memDia"_s, QRectF(0, 0, 80, 5), u"[dia]: [GH1Conf]"_s);
    g.Rodape.Altura = 0.1;
    // Both hooks capture this pointer by value, and they are copied along with the bands and the
    // layout. Sharing the integer keeps one running sum among all those copies.
    auto soma = std::make_shared<int>(0);
    l.Dados.Altura = 5;
    l.Dados.Visivel = true;
    // The row is added to the sum before it is hidden, so a row that prints nothing still counts.
    l.Dados.AntesDeImprimir = [soma](TContextoLinha& c) {
        *soma += c.Campo(u"conf"_s).toInt();
        c.Visivel = false; // detail rows are not printed
    };
    // Stores the finished sum, then clears it for the next group: 2 + 3 gives 5, then 7, then 1 +
    // 1 gives 2. The reset after the last group also leaves zero for the next pass and for the
    // later Preparar calls on the same report; without it the sums would keep growing.
    g.Rodape.AntesDeImprimir = [soma](TContextoLinha& c) {
        c.DefinirValor(u"GH1Conf"_s, *soma);
        *soma = 0;
    };
    // The group is copied into the layout, so its bands and hooks must be complete by now; later
    // changes to g would not reach the report.
    l.Grupos.append(g);
    TRelatorio r(l);
    r.DefinirDados(&dados);
    const auto doc = r.Preparar();
    EXPECT_EQ(TextosDaBanda(*doc, TTipoBanda::CabecalhoGrupo),
              (QStringList{u"01/03: 5"_s, u"02/03: 7"_s, u"03/03: 2"_s}));
    EXPECT_TRUE(TextosDaBanda(*doc, TTipoBanda::Dados).isEmpty());

    // As a drill-down group its headers show the same values whether the groups are open or
    // closed: the first pass runs the hooks of closed groups too.
    r.Layout().Grupos[0].DrillDown = true;
    struct Caso
    {
        const char* estado;
        bool abertos;
        // Zero-based positions of the groups whose state is the opposite of the default. With {1},
        // the second group is the only open one when the default is closed, and the only closed
        // one when it is open.
        QSet<int> alternados;
    };
    const Caso casos[] = {
        {"all closed", false, {}},
        {"all open", true, {}},
        {"only the second open", false, {1}},
        {"only the second closed", true, {1}},
    };
    for (const Caso& c : casos) {
        TEstadoDrillDown estado;
        estado.ExpandidoPorPadrao = c.abertos;
        estado.Alternados = c.alternados;
        EXPECT_EQ(TextosDaBanda(*r.Preparar(estado), TTipoBanda::CabecalhoGrupo),
                  (QStringList{u"01/03: 5"_s, u"02/03: 7"_s, u"03/03: 2"_s}))
            << c.estado;
    }
}

// Nested groups: the inner group restarts under every outer group even when its own
// value repeats across them.
TEST(RelatorioMotor, GruposAninhadosReiniciamSobOGrupoExterno)
{
    // Field b stays at 2 from the second row to the third while a changes from 1 to 2. If only b's
    // own value were compared, its group would run on and sum 2 + 4 + 8 = 14 instead of 2 and then
    // 12.
    TFonteVetor dados({u"a"_s, u"b"_s, u"v"_s}, {{1, 1, 1}, {1, 2, 2}, {2, 2, 4}, {2, 2, 8}});
    TLayoutRelatorio l;
    l.Nome = u"Aninhados"_s;
    // The order of the list is the nesting order: a is the outer group and b the inner one. At a
    // break the inner footer prints first, which gives 1, 2, then 3 for a = 1, then 12 and 12.
    for (const QString& campo : {u"a"_s, u"b"_s}) {
        TGrupo g;
        g.Campo = campo;
        g.Rodape.Altura = 5;
        TElemento& s = g.Rodape.Texto(u"soma"_s % campo, QRectF(0, 0, 50, 5), {});
        s.Agregado = TAgregado::Soma;
        s.CampoAgregado = u"v"_s;
        l.Grupos.append(g);
    }
    l.Dados.Altura = 5;
    l.Dados.Texto(u"memV"_s, QRectF(0, 0, 50, 5), u"[v]"_s);
    TRelatorio r(l);
    r.DefinirDados(&dados);
    EXPECT_EQ(TextosDaBanda(*r.Preparar(), TTipoBanda::RodapeGrupo),
              (QStringList{u"1"_s, u"2"_s, u"3"_s, u"12"_s, u"12"_s}));
}

TEST(RelatorioMotor, FormatosBrasileiros)
{
    struct Caso
    {
        QVariant valor;
        QString formato;
        QString esperado;
    };
    // The less obvious rules: an empty format adds no thousands separator, a percent sign is plain
    // text and does not multiply by 100, a date-time at midnight prints as a date alone, text
    // holding a number with a decimal point is formatted as a number, and a null value gives empty
    // text even with a format.
    const Caso casos[] = {
        {1234567.891, u"#,##0.00"_s, u"1.234.567,89"_s},
        {1234.5, u"0.000"_s, u"1234,500"_s},
        {42, {}, u"42"_s},
        {qlonglong(1234567), {}, u"1234567"_s},
        {2.5, {}, u"2,5"_s},
        {0.25, u"#,##0.00 %"_s, u"0,25 %"_s},
        {QDate(2024, 3, 5), {}, u"05/03/2024"_s},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), {}, u"05/03/2024"_s},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), {}, u"05/03/2024 14:07:09"_s},
        {QDate(2024, 3, 5), u"dd/MM/yy"_s, u"05/03/24"_s},
        {u"12.5"_s, u"#,##0.00"_s, u"12,50"_s},
        {QVariant(), u"#,##0.00"_s, QString()},
        {u"texto"_s, {}, u"texto"_s},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TFormatoRelatorio::Formatar(c.valor, c.formato), c.esperado)
            << c.valor.toString().toStdString() << " " << c.formato.toStdString();
}

// The zebra rule paints even lines grey, and the expiry rule colours each date by its age.
TEST(RelatorioMotor, ZebraECoresDeVencimento)
{
    TFrmRelDemonstracao frm;
    frm.DefinirVariavel(u"vDrillDown"_s, u"'1'"_s);
    frm.Preencher(1, 3);
    const auto doc = frm.Relatorio().Preparar();
    const TPaginaDocumento& p = doc->Pagina(0);
    QList<QColor> fundos;
    QList<TEstilo> vencimentos;
    for (const TLinhaDocumento& l : p.Linhas) {
        if (l.Tipo != TTipoBanda::Dados)
            continue;
        // The zebra colour is read from the line's first element, which stands for the whole row.
        fundos << p.Itens.at(l.PrimeiroItem).Estilo.CorFundo;
        // Item areas are in page coordinates: the 10 mm left margin plus the element's own 55 mm
        // picks out the expiry column. Moving that column in the demo layout would leave the list
        // empty and stop the test at the size check.
        for (int i = l.PrimeiroItem; i < l.PrimeiroItem + l.Itens; ++i)
            if (p.Itens.at(i).Area.left() == 10 + 55)
                vencimentos << p.Itens.at(i).Estilo;
    }
    EXPECT_EQ(fundos, (QList<QColor>{QColor(Qt::white), QColor(235, 235, 235), QColor(Qt::white)}));
    ASSERT_EQ(vencimentos.size(), 3);
    // Orders 101, 102, 103: a year ahead, expired yesterday, 90 days ahead.
    EXPECT_FALSE(vencimentos.at(0).CorFundo.isValid());
    EXPECT_EQ(vencimentos.at(0).CorTexto, QColor(Qt::black));
    EXPECT_EQ(vencimentos.at(1).CorTexto, QColor(Qt::red));
    EXPECT_EQ(vencimentos.at(2).CorFundo, QColor(255, 255, 168));
    EXPECT_EQ(vencimentos.at(2).CorTexto, QColor(Qt::black));
    for (const TEstilo& e : vencimentos)
        EXPECT_TRUE(e.Negrito);
}

// Checks the colour rule directly with a fixed current time, so the result doesn't depend on when
// the test runs. An expired date gets red text without a fill, 90 and 179 days ahead get the
// yellow fill, and 365 days ahead gets neither.
TEST(RelatorioMotor, ColorirVencimentoNosLimites)
{
    const QDateTime agora(QDate(2024, 3, 15), QTime(12, 0));
    struct Caso
    {
        QDateTime vencimento;
        QColor texto;
        QColor fundo;
    };
    const Caso casos[] = {
        {agora.addDays(-1), Qt::red, {}},
        {agora.addDays(90), Qt::black, QColor(255, 255, 168)},
        {agora.addDays(179), Qt::black, QColor(255, 255, 168)},
        {agora.addDays(365), Qt::black, {}},
    };
    for (const Caso& c : casos) {
        // A new style for each case, so that an invalid background means the rule set none rather
        // than a colour left by the case before.
        TEstilo e;
        TFrmRelBase::ColorirVencimento(e, c.vencimento, agora);
        EXPECT_EQ(e.CorTexto, c.texto) << c.vencimento.toString().toStdString();
        EXPECT_EQ(e.CorFundo, c.fundo) << c.vencimento.toString().toStdString();
        EXPECT_TRUE(e.Negrito);
    }
}

// A layout that asks for a field the data lacks fails naming the field, before any page.
TEST(RelatorioMotor, CampoAusenteNosDadosGeraErroComONome)
{
    auto dados = Linhas(3);
    struct Caso
    {
        const char* descricao;
        // Applied to a fresh copy of LayoutSimples in each case, so one bad field never carries
        // over to the next. The source has only Nome and Valor, which makes each field asked for
        // here a missing one.
        std::function<void(TLayoutRelatorio&)> alterar;
        QString campo;
    };
    const Caso casos[] = {
        {"text marker",
         [](TLayoutRelatorio& l) { l.Dados.Texto(u"x"_s, QRectF(0, 0, 9, 5), u"[Quantidade]"_s); },
         u"Quantidade"_s},
        {"group field",
         [](TLayoutRelatorio& l) {
             TGrupo g;
             g.Campo = u"cdCliente"_s;
             l.Grupos.append(g);
         },
         u"cdCliente"_s},
        {"aggregate",
         [](TLayoutRelatorio& l) {
             l.Resumo.Altura = 5;
             TElemento& e = l.Resumo.Texto(u"s"_s, QRectF(0, 0, 9, 5), {});
             e.Agregado = TAgregado::Soma;
             e.CampoAgregado = u"Peso"_s;
         },
         u"Peso"_s},
        {"hook",
         [](TLayoutRelatorio& l) {
             // Here the name appears nowhere in the layout's data, only inside the function, so
             // the error can arise only when the hook runs.
             l.Dados.AntesDeImprimir = [](TContextoLinha& c) { c.Campo(u"Status"_s); };
         },
         u"Status"_s},
    };
    for (const Caso& c : casos) {
        TLayoutRelatorio l = LayoutSimples();
        c.alterar(l);
        TRelatorio r(l);
        r.DefinirDados(dados.get());
        try {
            r.Preparar();
            // Reached only if Preparar didn't throw. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << c.descricao << ": no error";
        } catch (const Exception& e) {
            // The quotes are part of the search, so the message must give the field's exact name
            // and not just a longer word that contains it.
            EXPECT_TRUE(e.Message().contains(u'"' + c.campo + u'"')) << c.descricao << ": " << e.what();
            EXPECT_TRUE(e.Message().contains(u"Simples"_s)) << e.what();
        }
    }
}

// DefinirDados is left out on purpose: the error must name the main source, "principal", as the
// one not supplied.
TEST(RelatorioMotor, FonteNaoInformadaGeraErroComONome)
{
    TRelatorio r(LayoutSimples());
    try {
        r.Preparar();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"\"principal\""_s)) << e.what();
    }
}

// Field names come from the header's UserRole (a client dataset's field name) when given,
// else from the displayed title; values from EditRole so dates stay dates.
TEST(RelatorioMotor, FonteSobreModeloDeItens)
{
    QStandardItemModel m(2, 2);
    m.setHeaderData(0, Qt::Horizontal, u"Código"_s, Qt::DisplayRole);
    m.setHeaderData(0, Qt::Horizontal, u"cdProduto"_s, Qt::UserRole);
    // This column has a title but no UserRole, so its field name falls back to the displayed text;
    // the column before has both, and there UserRole wins.
    m.setHeaderData(1, Qt::Horizontal, u"Validade"_s, Qt::DisplayRole);
    m.setData(m.index(0, 0), 7);
    m.setData(m.index(0, 1), QDate(2024, 1, 2));
    m.setData(m.index(1, 0), 8);
    TFonteModelo f(&m);
    EXPECT_EQ(f.Campos(), (QStringList{u"cdProduto"_s, u"Validade"_s}));
    EXPECT_EQ(f.Linhas(), 2);
    // The lookup ignores case: the field is listed as cdProduto.
    EXPECT_EQ(f.IndiceDoCampo(u"CDPRODUTO"_s), 0);
    EXPECT_EQ(f.Valor(0, 1).typeId(), QMetaType::QDate);
    EXPECT_EQ(f.Valor(1, 0).toInt(), 8);
}

TEST(RelatorioMotor, ArquivoDeLayoutInvalidoGeraErroComONome)
{
    // In order: text cut off in the middle, a root that is an array instead of an object, a report
    // without a name, and an element of an unknown type. The first is broken JSON; the others
    // parse but don't fit the layout's structure.
    const QByteArray casos[] = {"{ \"relatorios\": [ {\"nome\": ", "[]",
                                "{\"relatorios\": [{\"titulo\": \"x\"}]}",
                                "{\"relatorios\": [{\"nome\": \"a\", \"bandas\": {\"dados\": {\"elementos\": "
                                "[{\"tipo\": \"circulo\"}]}}}]}"};
    for (const QByteArray& texto : casos) {
        try {
            // The text is passed directly; the path is there so that the error can tell the user
            // which file is at fault.
            TLeitorLayout::Ler(texto, u"/tmp/meu.rav"_s);
            ADD_FAILURE() << texto.constData();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(u"meu.rav"_s)) << e.what();
        }
    }
    EXPECT_THROW(TLeitorLayout::LerArquivo(u"/nao/existe.rav"_s), Exception);
}

// The layout file carries every part of a layout the engine knows.
TEST(RelatorioMotor, LeitorDeLayoutLeBandasGruposEDetalhes)
{
    const QByteArray texto =
        R"({"relatorios": [{"nome": "R", "titulo": "Título", "paisagem": true, "fonte": "f",
        "margens": [5, 6, 7, 8], "variaveis": {"vX": "1"}, "duasPassagens": true,
        "bandas": {"dados": {"nome": "Dados", "altura": 5, "corFundo": "#eeeeee", "elementos": [
            {"nome": "a", "x": 1, "y": 2, "largura": 3, "altura": 4, "texto": "[c]", "formato": "0.00",
             "negrito": true, "tamanho": 9, "cor": "#ff0000", "alinhamento": "direita"}]}},
        "grupos": [{"campo": "c", "drillDown": true, "rodape": {"altura": 4, "elementos": [
            {"nome": "t", "agregado": "soma", "campo": "v"}]}}],
        "detalhes": [{"fonte": "d", "campoMestre": "c", "campoDetalhe": "c2", "dados": {"altura": 3}}]}]})";
    const QList<TLayoutRelatorio> l = TLeitorLayout::Ler(texto, u"x"_s);
    ASSERT_EQ(l.size(), 1);
    const TLayoutRelatorio& r = l.first();
    EXPECT_TRUE(r.Paisagem);
    // Landscape swaps the sides of the A4 page, from 210 x 297 to 297 x 210 mm.
    EXPECT_EQ(r.TamanhoPagina(), QSizeF(297, 210));
    // Four different numbers show that the file's order is that of QMarginsF: left, top, right,
    // bottom.
    EXPECT_EQ(r.Margens, QMarginsF(5, 6, 7, 8));
    EXPECT_TRUE(r.DuasPassagens);
    EXPECT_EQ(r.Dados.CorFundo, QColor(0xee, 0xee, 0xee));
    const TElemento& e = r.Dados.Elementos.at(0);
    // The last two numbers are width and height, not the opposite corner.
    EXPECT_EQ(e.Area, QRectF(1, 2, 3, 4));
    EXPECT_TRUE(e.Estilo.Negrito);
    EXPECT_EQ(e.Estilo.CorTexto, QColor(Qt::red));
    EXPECT_EQ(e.Estilo.Alinhamento, TAlinhamento::Direita);
    ASSERT_EQ(r.Grupos.size(), 1);
    EXPECT_TRUE(r.Grupos.at(0).DrillDown);
    EXPECT_EQ(r.Grupos.at(0).Rodape.Elementos.at(0).Agregado, TAgregado::Soma);
    ASSERT_EQ(r.Detalhes.size(), 1);
    // The master field is "c" and the detail field "c2", so mixing up the two keys would show
    // here.
    EXPECT_EQ(r.Detalhes.at(0).CampoDetalhe, u"c2"_s);
}

// Numbers are written digit by digit, not through QLocale: the text must be QLocale's to
// the last digit, rounding, thousands, signs and zeros included.
TEST(RelatorioMotor, NumerosComoOsDoQLocale)
{
    QLocale comGrupos(QLocale::Portuguese, QLocale::Brazil);
    QLocale semGrupos = comGrupos;
    semGrupos.setNumberOptions(QLocale::OmitGroupSeparator);
    // Picked by hand for the hard spots: exact ties such as 0.125 at two decimals, values like
    // 1.005 that binary can't hold exactly, small negatives that round to zero, carries that
    // lengthen the number such as 999.9995, very large and very small magnitudes, infinities and
    // NaN.
    QList<double> valores{
        406.125, 2.5,      -2.5,      0.125,    -0.375,    0,       -0.0,      0.5,
        -0.5,    0.0004,   -0.0004,   0.0005,   -0.0005,   1.005,   2.675,     1234.5,
        -1234.5, 999.9995, -999.9995, 1e14 - 1, -1e14 + 1, 1e15,    123456789, 0.1 + 0.2,
        1.0 / 3, -2.0 / 3, 1e-300,    1e300,    qInf(),    -qInf(), qQNaN(),   12.345678901234567};
    // The fixed seed gives repeatable draws, so a mismatch can be reproduced.
    std::mt19937_64 sorteio(14);
    for (int i = 0; i < 2000; ++i) {
        // The exponent runs from -4 to 12, so the values range from fractions that mostly round
        // away to numbers with several thousands groups.
        const double magnitude = std::pow(10.0, double(sorteio() % 17) - 4);
        const double v = (double(sorteio() % 2000001) - 1000000.0) / 1000000.0 * magnitude;
        // Fractions of powers of two: many lie exactly half-way at some number of decimals.
        const double diadico = double(qint64(sorteio() % 2000001) - 1000000) / double(1 << (sorteio() % 9));
        // Three values per round: the draw itself, the draw moved to about half a thousandth past
        // a three-decimal number (1.2344 becomes 1.2345), and the binary fraction, which can be a
        // true tie, such as 5/8 = 0.625 at two decimals.
        valores << v << std::round(v * 1000) / 1000 + 0.0005 << diadico;
    }
    // Pairs each format with the same rule in QLocale's terms. The decimals and the grouping flag
    // must agree with the format text, or the comparison itself would be wrong.
    struct Padrao
    {
        QString formato;
        int casas;
        bool grupos;
    };
    const Padrao padroes[] = {
        {u"#,##0.00"_s, 2, true},  {u"0.000"_s, 3, false}, {u"#,##0"_s, 0, true},         {u"0"_s, 0, false},
        {u"#,##0.000"_s, 3, true}, {u"0.0"_s, 1, false},   {u"#,##0.00000000"_s, 8, true}};
    // Each format meets all of the roughly six thousand values. ASSERT stops at the first mismatch
    // instead of flooding the output, and 17 digits in the message identify the double exactly.
    for (const Padrao& p : padroes)
        for (const double v : valores)
            ASSERT_EQ(TFormatoRelatorio::Formatar(v, p.formato),
                      (p.grupos ? comGrupos : semGrupos).toString(v, 'f', p.casas))
                << p.formato.toStdString() << " " << std::setprecision(17) << v;
    // The smallest qlonglong has no positive counterpart in its type, so code that simply negates
    // the number before writing its digits would overflow on it.
    const qlonglong inteiros[] = {0,
                                  7,
                                  -7,
                                  1234567,
                                  -1234567,
                                  std::numeric_limits<qlonglong>::max(),
                                  std::numeric_limits<qlonglong>::min()};
    // Without a format an integer gets no thousands separator, so the locale that omits groups is
    // the reference.
    for (const qlonglong i : inteiros)
        EXPECT_EQ(TFormatoRelatorio::Formatar(i), semGrupos.toString(i)) << i;
}
