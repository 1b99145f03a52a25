/*
 * Builds a grouped report layout in the constructor and fills it with generated rows whose values
 * depend only on the arguments, so tests can expect exact text and totals. Bands name fields in
 * brackets, and those names must match the columns that Saidas and Itens create. Preencher makes
 * the orders, derives the items from them and hands both over for printing. The free functions at
 * the end read finished PDF and zip files back through command-line tools, which must be
 * installed.
 */
#include "relatorio_demo.h"

using namespace Qt::StringLiterals;

TFrmRelDemonstracao::TFrmRelDemonstracao(QWidget* parent) : TFrmRelBase(parent)
{
    setWindowTitle(u"Demonstração de Saídas"_s);
    DefinirTitulo(u"Demonstração de Saídas por Cliente"_s);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"Demonstracao"_s;

    // Headings repeat the x position and width of the data band's cells, for example 55 and 25 for
    // the expiry date, so moving a column means changing both.
    TBanda& cols = l.CabecalhoColunas;
    cols.Altura = 6;
    cols.Texto(u"titSaida"_s, QRectF(10, 0, 20, 5), u"Saída"_s).Estilo.Negrito = true;
    cols.Texto(u"titData"_s, QRectF(30, 0, 25, 5), u"Data"_s).Estilo.Negrito = true;
    cols.Texto(u"titVencimento"_s, QRectF(55, 0, 25, 5), u"Vencimento"_s).Estilo.Negrito = true;
    cols.Texto(u"titVolumes"_s, QRectF(80, 0, 20, 5), u"Vol(s)"_s).Estilo.Negrito = true;
    cols.Texto(u"titPeso"_s, QRectF(100, 0, 30, 5), u"Peso(kg)"_s).Estilo.Negrito = true;

    TGrupo g;
    g.Nome = u"GrupoCliente"_s;
    g.Campo = u"cdCliente"_s;
    g.DrillDown = true;
    g.Cabecalho.Nome = u"GroupHeader1"_s;
    g.Cabecalho.Altura = 6;
    g.Cabecalho.CorFundo = QColor(220, 220, 220);
    g.Cabecalho.Texto(u"memCliente"_s, QRectF(0, 0.5, 90, 5), u"Cliente: [cdCliente] - [nmCliente]"_s)
        .Estilo.Negrito = true;
    // [TotVolCli] is the name of the sum element in this group's footer, so the header prints a
    // total of rows that come after it. Renaming that element breaks this text.
    g.Cabecalho.Texto(u"memTotCliente"_s, QRectF(90, 0.5, 60, 5), u"Volumes do cliente: [TotVolCli]"_s);
    g.Rodape.Nome = u"GroupFooter1"_s;
    g.Rodape.Altura = 6;
    g.Rodape.Texto(u"memRotulo"_s, QRectF(10, 0.5, 70, 5), u"Total do cliente:"_s).Estilo.Negrito = true;
    TElemento& soma = g.Rodape.Texto(u"TotVolCli"_s, QRectF(80, 0.5, 20, 5), {});
    soma.Agregado = TAgregado::Soma;
    soma.CampoAgregado = u"qtVolumes"_s;
    soma.Estilo.Alinhamento = TAlinhamento::Direita;
    TElemento& peso = g.Rodape.Texto(u"TotPesoCli"_s, QRectF(100, 0.5, 30, 5), {}, u"#,##0.000"_s);
    peso.Agregado = TAgregado::Soma;
    peso.CampoAgregado = u"Peso"_s;
    peso.Estilo.Alinhamento = TAlinhamento::Direita;
    l.Grupos.append(g);

    TBanda& d = l.Dados;
    d.Altura = 5;
    d.Texto(u"memSaida"_s, QRectF(10, 0, 20, 5), u"[cdSaida]"_s);
    d.Texto(u"memData"_s, QRectF(30, 0, 25, 5), u"[dtSaida]"_s);
    d.Texto(u"memVencimento"_s, QRectF(55, 0, 25, 5), u"[dtVencimento]"_s);
    d.Texto(u"memVolumes"_s, QRectF(80, 0, 20, 5), u"[qtVolumes]"_s).Estilo.Alinhamento =
        TAlinhamento::Direita;
    d.Texto(u"memPeso"_s, QRectF(100, 0, 30, 5), u"[Peso]"_s, u"#,##0.000"_s).Estilo.Alinhamento =
        TAlinhamento::Direita;
    d.AntesDeImprimir = &TFrmRelBase::Zebra;
    // Cells are picked by element name, and Agora is read when a cell prints, so a test can change
    // it after the form is built.
    d.AoImprimirCelula = [this](TCelula& c) {
        if (c.Elemento == u"memVencimento"_s)
            ColorirVencimento(c.Estilo, c.Valor.toDateTime(), Agora);
    };

    // Items are matched to their order by cdSaida; the source name has to be the one DefinirItens
    // registers.
    TDetalhe itens;
    itens.Fonte = u"itens"_s;
    itens.CampoMestre = u"cdSaida"_s;
    itens.CampoDetalhe = u"cdSaida"_s;
    itens.Cabecalho.Altura = 5;
    itens.Cabecalho.Texto(u"titProduto"_s, QRectF(30, 0, 60, 5), u"Produto"_s).Estilo.Italico = true;
    itens.Cabecalho.Texto(u"titQtde"_s, QRectF(90, 0, 20, 5), u"Qtde"_s).Estilo.Italico = true;
    itens.Dados.Altura = 4.5;
    itens.Dados.Texto(u"memProduto"_s, QRectF(30, 0, 60, 4.5), u"[cdProduto] [nmProduto]"_s)
        .Estilo.TamanhoFonte = 7;
    itens.Dados.Texto(u"memQtde"_s, QRectF(90, 0, 20, 4.5), u"[qtItem]"_s).Estilo.TamanhoFonte = 7;
    l.Detalhes.append(itens);

    TBanda& r = l.Resumo;
    r.Altura = 7;
    r.Texto(u"memGeral"_s, QRectF(10, 1, 70, 5), u"Total geral:"_s).Estilo.Negrito = true;
    // Sums the same field as the client footer, here for the grand total: the default rows give 21
    // + 41 + 61 = 123.
    TElemento& geral = r.Texto(u"memTotalGeral"_s, QRectF(80, 1, 20, 5), {});
    geral.Agregado = TAgregado::Soma;
    geral.CampoAgregado = u"qtVolumes"_s;
    geral.Estilo.Alinhamento = TAlinhamento::Direita;
}

void TFrmRelDemonstracao::DefinirItens(std::unique_ptr<TFonteDados> itens)
{
    // The form keeps ownership and the report gets a raw pointer, so the source must stay in
    // FItens while the report can read it.
    FItens = std::move(itens);
    Relatorio().DefinirFonte(u"itens"_s, FItens.get());
}

void TFrmRelDemonstracao::Preencher(int clientes, int saidasPorCliente, const QString& drillDown)
{
    DefinirVariavel(u"vDrillDown"_s, drillDown);
    auto s = Saidas(clientes, saidasPorCliente);
    // Items are read from the orders, so this has to come before s is moved away.
    DefinirItens(Itens(*s));
    DefinirDados(std::move(s));
}

std::unique_ptr<TFonteVetor> TFrmRelDemonstracao::Saidas(int clientes, int saidasPorCliente)
{
    auto f =
        std::make_unique<TFonteVetor>(QStringList{u"cdCliente"_s, u"nmCliente"_s, u"cdSaida"_s, u"dtSaida"_s,
                                                  u"dtVencimento"_s, u"qtVolumes"_s, u"Peso"_s},
                                      QList<QVariantList>());
    static const QStringList nomes{u"Mercado São João"_s, u"Padaria Pão Quente"_s, u"Farmácia Saúde"_s};
    int saida = 100;
    for (int c = 1; c <= clientes; ++c)
        for (int s = 0; s < saidasPorCliente; ++s) {
            // Numbers start at 101, and the remainder by 3 picks the expiry: 101 leaves 2 and gets
            // 2025-03-15, 102 leaves 0 and gets 2024-03-14, 103 leaves 1 and gets 2024-06-13.
            ++saida;
            // Expiry dates: one already past, one within six months, one later.
            const QDate venc = QDate(2024, 3, 15)
                                   .addDays((saida % 3 == 0)   ? -1
                                            : (saida % 3 == 1) ? 90
                                                               : 365);
            // Values follow the column order above. Names repeat after three clients, so client 4
            // takes the first name with a 4 appended. Volumes are c * 10 + s: client 2 starts with
            // 20 and 21.
            f->Adicionar(
                {c, QString(nomes.value((c - 1) % nomes.size()) + (c > 3 ? QString::number(c) : QString())),
                 saida, QDate(2024, 3, 1).addDays(s), QDateTime(venc, QTime(0, 0)), c * 10 + s,
                 1234.5 * c + s});
        }
    return f;
}

std::unique_ptr<TFonteVetor> TFrmRelDemonstracao::Itens(const TFonteDados& saidas)
{
    auto f = std::make_unique<TFonteVetor>(
        QStringList{u"cdSaida"_s, u"cdProduto"_s, u"nmProduto"_s, u"qtItem"_s}, QList<QVariantList>());
    const int cs = saidas.IndiceDoCampo(u"cdSaida"_s);
    for (int r = 0; r < saidas.Linhas(); ++r) {
        const int saida = saidas.Valor(r, cs).toInt();
        // Order 101 yields products 1011 and 1012 with quantities 3 and 6.
        for (int i = 1; i <= 2; ++i)
            f->Adicionar(
                {saida, saida * 10 + i, QString(u"Produto "_s % QString::number(saida * 10 + i)), i * 3});
    }
    return f;
}

#include <QProcess>
#include <QRegularExpression>

namespace {
// Blocks until the program ends. One that can't start, runs past 30 seconds or exits with a
// nonzero code gives an empty result, which callers can't tell from empty output.
QByteArray Executar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}
} // namespace

QString TextoDoPdf(const QString& arquivo)
{
    return QString::fromUtf8(Executar(u"pdftotext"_s, {u"-layout"_s, arquivo, u"-"_s}));
}

int PaginasDoPdf(const QString& arquivo)
{
    // A failed run leaves info empty, so the pattern finds nothing and the result is -1.
    const QString info = QString::fromUtf8(Executar(u"pdfinfo"_s, {arquivo}));
    const auto m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString ArquivoDoZip(const QString& zip, const QString& dentro)
{
    return QString::fromUtf8(Executar(u"unzip"_s, {u"-p"_s, zip, dentro}));
}
