// The in/out movement analysis driven as a user would: the base year it opens on, the search
// with its three filters, the lookups of the filter codes and their refusals, the count and
// the toolbar as the grid opens and closes, the titles, the cell colours, sorting by a title,
// the export read back and the looked-up objects forgotten on closing.
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoesGrid.h"
#include "reports/uFrmAnaliseMovimentacaoEntrSaida.h"
#include "stock/apoio_entrada.h"
#include "support/uJanelaTeste.h"

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using TJanela = TFrmAnaliseMovimentacaoEntrSaida;

const QColor Verde(0, 128, 0);
const QColor Vermelho(255, 0, 0);
const QColor Preto(Qt::black);
// Backgrounds by record number, which counts from 1: the first row, index 0 in these tests, is
// record 1 and takes Impar.
const QColor Impar(232, 232, 255);
const QColor Par(202, 202, 255);

// 2024: 100001 (DIPIRONA, sector 2, manufacturer 1) received 12 in October and shipped 4 in
// October; 100003 (AMOXICILINA, no sector, manufacturer 1) received 7 in November; 100002
// (PARACETAMOL, no sector, manufacturer 2) shipped 5 in November. By name: 100003, 100001,
// 100002. Nothing moved in 2022.
class JanelaAnaliseMovimentacao : public BancoEntrada, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // The base goes first: the UPDATE below needs product 100002 to be there already, and
        // would change nothing, without an error, if it were not.
        BancoEntrada::SetUp();
        P->Executar(u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (2, 'GENERICOS')"_s);
        P->Executar(u"UPDATE tbProduto SET cdFabricante = 2 WHERE cdProduto = 100002"_s);
        // Passes two dates, the day before at 09:00 and the given day at 15:00. For both entries
        // below they fall in one month, so the month column expected is the same whichever date is
        // counted.
        const auto conferida = [&](int codigo, const QDate& dia, qint64 produto, int quantidade) {
            Entrada(codigo, QDateTime(dia.addDays(-1), QTime(9, 0)), QString::number(codigo), 1, 2,
                    QDateTime(dia, QTime(15, 0)));
            Linha(codigo, produto, quantidade, quantidade);
        };
        conferida(70, QDate(2024, 10, 10), 100001, 12);
        conferida(71, QDate(2024, 11, 5), 100003, 7);
        P->Executar(
            u"INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (1, 'LOJA', 0, 0)"_s);
        // An order gets one volume, its code ten times the order's: order 1 has volume 10, order 2
        // volume 20. Requested and attended quantity are equal, so the expected figures hold for
        // either. Order, volume and product line are written in that sequence, as the later rows
        // name the earlier ones.
        const auto saida = [&](qint64 codigo, const QDate& dia, qint64 produto, int quantidade) {
            P->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (:s, :d, 1)"_s,
                        {codigo, QDateTime(dia, QTime(10, 0))});
            P->Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume) VALUES (:v, :s, 1)"_s,
                        {codigo * 10, codigo});
            P->Executar(u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida) "
                        u"VALUES (:v, :p, :q, :q2)"_s,
                        {codigo * 10, produto, quantidade, quantidade});
        };
        saida(1, QDate(2024, 10, 20), 100001, 4);
        // The last day of the month at 10:00, which a period ending at midnight at the start of
        // the 30th would lose.
        saida(2, QDate(2024, 11, 30), 100002, 5);
    }
    void TearDown() override
    {
        // The window is closed and the pending events run first, as closing leaves its deletion to
        // the event loop. The file chooser is then reset, because the one set by the export test
        // refers to a variable of that test, gone by now. The base comes last, once the window is
        // out of the way.
        Fechar();
        Processar();
        DefinirEscolhaArquivoExportacao({});
        BancoEntrada::TearDown();
    }
    // The window on the base year with the three filter edits as given (set, not left).
    TJanela* AbrirEm(int ano, const QString& produto = {}, const QString& fabricante = {},
                     const QString& setor = {})
    {
        auto* janela = Abrir<TJanela>();
        Controle<QSpinBox>(janela, u"spnAnoBase"_s)->setValue(ano);
        Controle<QLineEdit>(janela, u"edtCodigoProduto"_s)->setText(produto);
        Controle<QLineEdit>(janela, u"edtCodigoFabricante"_s)->setText(fabricante);
        Controle<QLineEdit>(janela, u"edtCodigoSetor"_s)->setText(setor);
        return janela;
    }
    // For searches that must show no message, even when nothing is found: a year without movement
    // is an ordinary result here, not a refusal. The messages are cleared for the next check.
    void Pesquisar()
    {
        Janela().Pressionar(aPesquisar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        Respostas().Limpar();
    }
    static QStringList Produtos(const TJanela* janela)
    {
        QStringList codigos;
        // Reads the rows by position, so the list shows the order in force: by name after a
        // search, by the clicked field after a title click.
        const TClientDataSet& dados = janela->Analise();
        const int campo = dados.FieldByName(u"CdProduto"_s).Index();
        for (int i = 0; i < dados.RecordCount(); ++i)
            codigos << dados.Valor(i, campo).toString();
        return codigos;
    }
    // The cell colours the grid's drawing hook gives.
    static TDBGrid::TCorCelula Cor(TJanela* janela, int linha, const QString& campo, bool selecionada = false)
    {
        auto* grade = Controle<TDBGrid>(janela, u"dbgAnalise"_s);
        TDBGrid::TCorCelula cor;
        // The struct goes in as well as out: the selection decides whether the hook gives a bold
        // font, so it has to be set before the call.
        cor.Selecionada = selecionada;
        grade->AoDesenhar()(linha, janela->Analise().FieldByName(campo).Index(), cor);
        return cor;
    }
};

// The rows of the spreadsheet written (title row first), each as its cells' texts.
QList<QStringList> Planilha(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The file is UTF-16 with the low byte first; mid(2) drops the two bytes of the byte order
    // mark, which would otherwise stick to the first line.
    QStringDecoder utf16(QStringConverter::Utf16LE);
    const QString texto = utf16(f.readAll().mid(2));
    // Counts on a cell's whole Data element being on one line, as the text is read line by line.
    // The type is matched but not kept, and characters written as XML entities stay so.
    static const QRegularExpression dado(u"<ss:Data ss:Type=\"[A-Za-z]+\">(.*)</ss:Data>"_s);
    QList<QStringList> linhas;
    for (const QString& l : texto.split(u"\r\n"_s)) {
        // The row tag starts a new list and the Data lines that follow fill it; a Data line before
        // the first row is dropped, as there is no list to take it.
        if (l == u"<ss:Row>"_s)
            linhas.append(QStringList());
        else if (const QRegularExpressionMatch m = dado.match(l); m.hasMatch() && !linhas.isEmpty())
            linhas.last() << m.captured(1);
    }
    return linhas;
}

// Ten columns about the product, then an inbound and an outbound one for each month: 10 + 24 = 34.
// The export test also uses the position in this list to find a cell, so the order matters twice.
const QStringList Titulos = {
    u"Cód.Prod."_s, u"Descrição"_s,  u"Emb."_s,   u"Alt."_s,    u"Larg."_s,   u"Compr."_s, u"Volume"_s,
    u"Peso(g)"_s,   u"Fabricante"_s, u"Setor"_s,  u"EJan."_s,   u"SJan."_s,   u"EFev."_s,  u"SFev."_s,
    u"EMarco"_s,    u"SMarco"_s,     u"EAbril"_s, u"SAbril"_s,  u"EMaio"_s,   u"SMaio"_s,  u"EJunho"_s,
    u"SJunho"_s,    u"EJulho"_s,     u"SJulho"_s, u"EAgosto"_s, u"SAgosto"_s, u"ESet."_s,  u"SSet."_s,
    u"EOut."_s,     u"SOut."_s,      u"ENov."_s,  u"SNov."_s,   u"EDez."_s,   u"SDez."_s};
} // namespace

TEST_F(JanelaAnaliseMovimentacao, OpensOnTheCurrentYearWithNothingListed)
{
    auto* janela = Abrir<TJanela>();
    EXPECT_EQ(janela->windowTitle(), u"Análise de Movimentação de Entrada e Saída"_s);
    auto* ano = Controle<QSpinBox>(janela, u"spnAnoBase"_s);
    EXPECT_EQ(ano->value(), QDate::currentDate().year());
    EXPECT_EQ(ano->minimum(), 1900);
    EXPECT_EQ(ano->maximum(), 2999);
    for (const QString& rotulo : {u"lblProduto"_s, u"lblFabricante"_s, u"lblSetor"_s})
        EXPECT_EQ(Texto(janela, rotulo), u"..."_s) << rotulo.toStdString();
    EXPECT_EQ(Texto(janela, u"lblTotalRegistros"_s), u"0"_s);
    EXPECT_FALSE(janela->Analise().Active());
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

// Open with rows: the count and the export; a year without movement, searched after it (the
// grid closed first) or on its own: "0" and no export.
TEST_F(JanelaAnaliseMovimentacao, CountAndToolbarFollowTheGrid)
{
    auto* janela = AbrirEm(2024);
    Pesquisar();
    EXPECT_EQ(janela->Analise().RecordCount(), 3);
    EXPECT_EQ(Texto(janela, u"lblTotalRegistros"_s), u"3"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));

    Controle<QSpinBox>(janela, u"spnAnoBase"_s)->setValue(2022);
    Pesquisar();
    // The result is open but has no rows. The toolbar thus has to go by the row count, since
    // Active() alone would still offer the export.
    EXPECT_TRUE(janela->Analise().Active());
    EXPECT_EQ(janela->Analise().RecordCount(), 0);
    EXPECT_EQ(Texto(janela, u"lblTotalRegistros"_s), u"0"_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    // A second window whose first search finds nothing, so here the "0" does not depend on an
    // earlier grid being closed.
    auto* vazia = AbrirEm(2022);
    Pesquisar();
    EXPECT_EQ(vazia->Analise().RecordCount(), 0);
    EXPECT_EQ(Texto(vazia, u"lblTotalRegistros"_s), u"0"_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

// Typing in the product edit closes the grid: the count goes back to "0", the export away.
TEST_F(JanelaAnaliseMovimentacao, TypingAProductClosesTheGrid)
{
    auto* janela = AbrirEm(2024);
    Pesquisar();
    ASSERT_TRUE(janela->Analise().Active());
    Digitar(janela, u"edtCodigoProduto"_s, u"1"_s);
    EXPECT_FALSE(janela->Analise().Active());
    EXPECT_EQ(Texto(janela, u"lblTotalRegistros"_s), u"0"_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

// Each filter on its own and together; an empty edit or one that holds no number is no filter.
TEST_F(JanelaAnaliseMovimentacao, FiltersGiveTheirRows)
{
    // An argument of 0 means no filter. Letters give 0, and so does 99999999999, too large for a
    // 32-bit int, while blanks around a number are dropped. The filters narrow together: product
    // 100002 with manufacturer 1 finds nothing, as its manufacturer is 2.
    const struct
    {
        QString Produto, Fabricante, Setor;
        // Its values are year, product, sector, manufacturer, while the edits before it come as
        // product, manufacturer, sector: manufacturer "2" alone is {2024, 0, 0, 2} and sector "2"
        // alone is {2024, 0, 2, 0}.
        TJanela::TArgumentos Argumentos;
        QStringList Produtos;
    } casos[] = {
        {{}, {}, {}, {2024, 0, 0, 0}, {u"100003"_s, u"100001"_s, u"100002"_s}},
        {u"100002"_s, {}, {}, {2024, 100002, 0, 0}, {u"100002"_s}},
        {u"100003"_s, {}, {}, {2024, 100003, 0, 0}, {u"100003"_s}},
        {{}, u"2"_s, {}, {2024, 0, 0, 2}, {u"100002"_s}},
        {{}, u"1"_s, {}, {2024, 0, 0, 1}, {u"100003"_s, u"100001"_s}},
        {{}, {}, u"2"_s, {2024, 0, 2, 0}, {u"100001"_s}},
        {{}, u"1"_s, u"2"_s, {2024, 0, 2, 1}, {u"100001"_s}},
        {u"100002"_s, u"1"_s, {}, {2024, 100002, 0, 1}, {}},
        {u"ABC"_s, u"x1"_s, u"SETOR"_s, {2024, 0, 0, 0}, {u"100003"_s, u"100001"_s, u"100002"_s}},
        {u" 100001 "_s, u"99999999999"_s, {}, {2024, 100001, 0, 0}, {u"100001"_s}},
    };
    for (const auto& c : casos) {
        const std::string caso = QString(c.Produto + u'/' + c.Fabricante + u'/' + c.Setor).toStdString();
        auto* janela = AbrirEm(2024, c.Produto, c.Fabricante, c.Setor);
        const TJanela::TArgumentos a = janela->LerArgumentos();
        EXPECT_EQ(a.Ano, c.Argumentos.Ano) << caso;
        EXPECT_EQ(a.Produto, c.Argumentos.Produto) << caso;
        EXPECT_EQ(a.Setor, c.Argumentos.Setor) << caso;
        EXPECT_EQ(a.Fabricante, c.Argumentos.Fabricante) << caso;
        Pesquisar();
        EXPECT_EQ(Produtos(janela), c.Produtos) << caso;
    }
}

// Leaving a filter edit looks its code up: the name on success; "..." and the lookup's
// message behind the window's name on failure, the earlier name not kept.
TEST_F(JanelaAnaliseMovimentacao, LeavingAFilterLooksItsCodeUp)
{
    auto* janela = Abrir<TJanela>();
    // One window serves the cases, and their order matters: every failing code follows one that
    // was found, so the "..." proves that the earlier name was removed. For manufacturer and
    // sector a good code stands between the two failures for this reason.
    const struct
    {
        QString Campo, Rotulo, Texto, Nome, Mensagem;
    } casos[] = {
        {u"edtCodigoProduto"_s, u"lblProduto"_s, u"100001"_s, u"DIPIRONA 500MG"_s, {}},
        {u"edtCodigoProduto"_s, u"lblProduto"_s, u"999999"_s, u"..."_s, u"Produto não encontrado!"_s},
        {u"edtCodigoFabricante"_s, u"lblFabricante"_s, u"2"_s, u"GENERICOS"_s, {}},
        {u"edtCodigoFabricante"_s, u"lblFabricante"_s, u"77"_s, u"..."_s, u"Fabricante não encontrado!"_s},
        {u"edtCodigoFabricante"_s, u"lblFabricante"_s, u"1"_s, u"FABRICANTE"_s, {}},
        {u"edtCodigoFabricante"_s, u"lblFabricante"_s, u"x"_s, u"..."_s, u"Código do Fabricante inválido!"_s},
        {u"edtCodigoSetor"_s, u"lblSetor"_s, u"2"_s, u"MEDICAMENTOS"_s, {}},
        {u"edtCodigoSetor"_s, u"lblSetor"_s, u"AB"_s, u"..."_s, u"Código de Setor de Endereço inválido!"_s},
        {u"edtCodigoSetor"_s, u"lblSetor"_s, u"2"_s, u"MEDICAMENTOS"_s, {}},
        {u"edtCodigoSetor"_s, u"lblSetor"_s, u"88"_s, u"..."_s, u"Código de Setor de Endereço inválido!"_s},
    };
    for (const auto& c : casos) {
        const std::string caso = QString(c.Campo + u'=' + c.Texto).toStdString();
        Respostas().Limpar();
        Digitar(janela, c.Campo, c.Texto);
        // Moving the focus to the year leaves the edit, which starts the lookup; the year itself
        // is not changed.
        Focar(janela, u"spnAnoBase"_s);
        EXPECT_EQ(Texto(janela, c.Rotulo), c.Nome) << caso;
        if (c.Mensagem.isEmpty()) {
            EXPECT_TRUE(Mensagens().isEmpty()) << caso << ": " << Mensagens().join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(Mensagens().size(), 1) << caso;
        EXPECT_TRUE(Mensagens().at(0).startsWith(u"[TFrmAnaliseMovimentacaoEntrSaida]"_s))
            << Mensagens().at(0).toStdString();
        EXPECT_TRUE(Mensagens().at(0).endsWith(c.Mensagem)) << Mensagens().at(0).toStdString();
    }
    // The last case of each edit failed, so the objects found before must be gone along with their
    // names.
    EXPECT_EQ(janela->Produto(), nullptr);
    EXPECT_EQ(janela->Fabricante(), nullptr);
    EXPECT_EQ(janela->Setor(), nullptr);
}

// Each button opens its search dialog; the chosen code is written into the edit and its name
// shown.
TEST_F(JanelaAnaliseMovimentacao, SearchButtonsWriteTheChosenCode)
{
    auto* janela = Abrir<TJanela>();
    // Busca is a lower-case part of the name, enough for the dialog to find one in capitals:
    // "parac" gives PARACETAMOL 750MG.
    const struct
    {
        QString Botao, Titulo, Busca, Campo, Codigo, Rotulo, Nome;
    } casos[] = {
        {u"btnPesquisarProduto"_s, u"Pesquisar Produto"_s, u"parac"_s, u"edtCodigoProduto"_s, u"100002"_s,
         u"lblProduto"_s, u"PARACETAMOL 750MG"_s},
        {u"btnPesquisarFabricante"_s, u"Pesquisar Fabricante"_s, u"gener"_s, u"edtCodigoFabricante"_s, u"2"_s,
         u"lblFabricante"_s, u"GENERICOS"_s},
        {u"btnPesquisarSetor"_s, u"Pesquisar Setor"_s, u"medic"_s, u"edtCodigoSetor"_s, u"2"_s, u"lblSetor"_s,
         u"MEDICAMENTOS"_s},
    };
    for (const auto& c : casos) {
        QString titulo;
        // Set before the click, which does not return until the modal dialog is closed. The
        // handler notes the title, searches and accepts.
        AoAbrirModal([&](QWidget* modal) {
            titulo = modal->windowTitle();
            Digitar(modal, u"edtPesquisar"_s, c.Busca);
            Clicar(modal, u"btnPesquisar"_s);
            static_cast<QDialog*>(modal)->accept();
        });
        Clicar(janela, c.Botao);
        EXPECT_EQ(titulo, c.Titulo);
        EXPECT_EQ(Texto(janela, c.Campo), c.Codigo) << c.Botao.toStdString();
        EXPECT_EQ(Texto(janela, c.Rotulo), c.Nome) << c.Botao.toStdString();
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    ASSERT_NE(janela->Produto(), nullptr);
    EXPECT_EQ(janela->LerArgumentos().Produto, 100002);
}

// The 34 titles in order, the numeric ones on the right; the first column 60 pixels wide.
TEST_F(JanelaAnaliseMovimentacao, TitlesInOrderNumericOnTheRight)
{
    auto* janela = AbrirEm(2024);
    Pesquisar();
    auto* grade = Controle<TDBGrid>(janela, u"dbgAnalise"_s);
    const auto* cabecalho = dynamic_cast<const TTitulosAnalise*>(grade->horizontalHeader());
    ASSERT_NE(cabecalho, nullptr);
    const QAbstractItemModel* modelo = grade->model();
    QStringList titulos;
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        // Goes by visual position and skips hidden columns, so the order compared is the one on
        // screen, not that of the dataset's fields.
        const int campo = cabecalho->logicalIndex(visual);
        if (grade->isColumnHidden(campo))
            continue;
        titulos << modelo->headerData(campo, Qt::Horizontal).toString();
        const QString titulo = titulos.last();
        // Three columns of text stay off the right; the rest, the product code and "Emb."
        // included, must be aligned right.
        const bool texto = titulo == u"Descrição"_s || titulo == u"Fabricante"_s || titulo == u"Setor"_s;
        EXPECT_EQ(cabecalho->Alinhamento(campo).testFlag(Qt::AlignRight), !texto) << titulo.toStdString();
    }
    EXPECT_EQ(titulos, Titulos);
    EXPECT_EQ(grade->LarguraDada(janela->Analise().FieldByName(u"CdProduto"_s).Index()), 60);
    EXPECT_EQ(cabecalho->logicalIndex(0), janela->Analise().FieldByName(u"CdProduto"_s).Index());
}

// Every cell: the zebra by record number, the twelve inbound columns green and the twelve
// outbound red (October and November too), black elsewhere (Embalagem and Setor included).
TEST_F(JanelaAnaliseMovimentacao, CellColoursByRowAndColumn)
{
    auto* janela = AbrirEm(2024);
    Pesquisar();
    ASSERT_EQ(janela->Analise().RecordCount(), 3);
    // The background goes by the row and the text colour by the column. A choice by the first
    // letter of the field name would fail here: "Embalagem" starts with E and "Setor" with S, yet
    // both stay black.
    const struct
    {
        int Linha;
        QString Campo;
        QColor Fundo, Texto;
    } casos[] = {
        {0, u"CdProduto"_s, Impar, Preto},    {1, u"CdProduto"_s, Par, Preto},
        {2, u"CdProduto"_s, Impar, Preto},    {0, u"NmProduto"_s, Impar, Preto},
        {1, u"Embalagem"_s, Par, Preto},      {1, u"Peso(g)"_s, Par, Preto},
        {2, u"nmFabricante"_s, Impar, Preto}, {1, u"Setor"_s, Par, Preto},
        {0, u"EJaneiro"_s, Impar, Verde},     {0, u"SJaneiro"_s, Impar, Vermelho},
        {1, u"EOutubro"_s, Par, Verde},       {1, u"SOutubro"_s, Par, Vermelho},
        {2, u"ENovembro"_s, Impar, Verde},    {2, u"SNovembro"_s, Impar, Vermelho},
        {0, u"ENovembro"_s, Impar, Verde},    {1, u"SNovembro"_s, Par, Vermelho},
        {2, u"ESetembro"_s, Impar, Verde},    {1, u"SDezembro"_s, Par, Vermelho},
    };
    for (const auto& c : casos) {
        const TDBGrid::TCorCelula cor = Cor(janela, c.Linha, c.Campo);
        EXPECT_EQ(cor.Fundo, c.Fundo) << c.Linha << " " << c.Campo.toStdString();
        EXPECT_EQ(cor.Texto, c.Texto) << c.Linha << " " << c.Campo.toStdString();
        EXPECT_FALSE(cor.Fonte.has_value()) << c.Linha << " " << c.Campo.toStdString();
    }
    // All 24 month columns, by their names.
    const QStringList meses = {u"Janeiro"_s,  u"Fevereiro"_s, u"Marco"_s,    u"Abril"_s,
                               u"Maio"_s,     u"Junho"_s,     u"Julho"_s,    u"Agosto"_s,
                               u"Setembro"_s, u"Outubro"_s,   u"Novembro"_s, u"Dezembro"_s};
    for (const QString& mes : meses) {
        EXPECT_EQ(Cor(janela, 1, u'E' + mes).Texto, Verde) << mes.toStdString();
        EXPECT_EQ(Cor(janela, 1, u'S' + mes).Texto, Vermelho) << mes.toStdString();
    }
    // The selected cell bold, its colours kept.
    const TDBGrid::TCorCelula selecionada = Cor(janela, 1, u"SOutubro"_s, true);
    ASSERT_TRUE(selecionada.Fonte.has_value());
    EXPECT_TRUE(selecionada.Fonte->bold());
    EXPECT_EQ(selecionada.Fundo, Par);
    EXPECT_EQ(selecionada.Texto, Vermelho);
}

// A title click sorts by its field, the zebra following the new record numbers.
TEST_F(JanelaAnaliseMovimentacao, TitleClickSorts)
{
    auto* janela = AbrirEm(2024);
    Pesquisar();
    auto* grade = Controle<TDBGrid>(janela, u"dbgAnalise"_s);
    // Ascending, with equal values left in the order they had: for EOutubro, 100003 and 100002
    // both have 0 and keep the order by name, before 100001 with 12. For SNovembro, 100001 and
    // 100003 have 0 and keep the order of the CdProduto case before it, so the sequence of the
    // cases matters.
    const struct
    {
        QString Campo;
        QStringList Produtos;
    } casos[] = {
        {u"EOutubro"_s, {u"100003"_s, u"100002"_s, u"100001"_s}},
        {u"CdProduto"_s, {u"100001"_s, u"100002"_s, u"100003"_s}},
        {u"SNovembro"_s, {u"100001"_s, u"100003"_s, u"100002"_s}},
    };
    for (const auto& c : casos) {
        // Sends the header's signal with the field's index in place of a mouse click, which would
        // need the title's place on screen.
        emit grade->horizontalHeader()->sectionClicked(janela->Analise().FieldByName(c.Campo).Index());
        EXPECT_EQ(Produtos(janela), c.Produtos) << c.Campo.toStdString();
    }
    // Product 100001 was the second row after the search and is now the first, so its background
    // went from Par to Impar: the zebra belongs to the position, not to the product.
    EXPECT_EQ(Cor(janela, 0, u"CdProduto"_s).Fundo, Impar);
    EXPECT_EQ(Cor(janela, 1, u"CdProduto"_s).Fundo, Par);
}

// The export writes the grid's titles and rows; with nothing listed nothing is written.
TEST_F(JanelaAnaliseMovimentacao, ExportWritesTheGridAsShown)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"analise.xls"_s);
    // Answers in place of the file chooser. It holds a reference to arquivo, which is why TearDown
    // resets it.
    DefinirEscolhaArquivoExportacao([&] { return arquivo; });
    auto* janela = AbrirEm(2024);
    // Called directly, as the toolbar does not offer the export yet. The chooser has a path ready,
    // so it is the missing result that keeps the file from being written.
    janela->Exportar();
    EXPECT_FALSE(QFile::exists(arquivo));
    Pesquisar();
    Janela().Pressionar(aExportar);
    EXPECT_EQ(Mensagens(), QStringList{u"Exportação realizada com sucesso!"_s});
    const QList<QStringList> linhas = Planilha(arquivo);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas.at(0), Titulos);
    // Finds the column by its title. A title not in the list gives index -1, for which value()
    // returns an empty text, so the case fails instead of reading outside the list.
    const auto celula = [&](int linha, const QString& titulo) {
        return linhas.at(linha).value(Titulos.indexOf(titulo));
    };
    // Rows come by name: AMOXICILINA in row 1, DIPIRONA in row 2, PARACETAMOL in row 3. A month
    // without movement is written as "0", not left blank.
    const struct
    {
        int Linha;
        QString Titulo, Valor;
    } casos[] = {
        {1, u"Cód.Prod."_s, u"100003"_s},
        {1, u"Descrição"_s, u"AMOXICILINA 500MG"_s},
        {1, u"ENov."_s, u"7"_s},
        {1, u"SNov."_s, u"0"_s},
        {2, u"Cód.Prod."_s, u"100001"_s},
        {2, u"EOut."_s, u"12"_s},
        {2, u"SOut."_s, u"4"_s},
        {2, u"Setor"_s, u"MEDICAMENTOS"_s},
        {3, u"Cód.Prod."_s, u"100002"_s},
        {3, u"SNov."_s, u"5"_s},
        {3, u"Fabricante"_s, u"GENERICOS"_s},
        {3, u"EJan."_s, u"0"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(celula(c.Linha, c.Titulo), c.Valor) << c.Linha << " " << c.Titulo.toStdString();
    // The grid is attached again.
    EXPECT_FALSE(janela->Analise().ControlsDisabled());
}

// Closing the window forgets the looked-up product, manufacturer and sector.
TEST_F(JanelaAnaliseMovimentacao, ClosingForgetsTheLookedUpObjects)
{
    auto* janela = Abrir<TJanela>();
    for (const auto& [campo, texto] :
         {std::pair{u"edtCodigoProduto"_s, u"100001"_s}, std::pair{u"edtCodigoFabricante"_s, u"1"_s},
          std::pair{u"edtCodigoSetor"_s, u"2"_s}}) {
        Digitar(janela, campo, texto);
        Focar(janela, u"spnAnoBase"_s);
    }
    ASSERT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    ASSERT_NE(janela->Produto(), nullptr);
    ASSERT_NE(janela->Fabricante(), nullptr);
    ASSERT_NE(janela->Setor(), nullptr);
    // Becomes null when the window is destroyed, which makes the deletion visible without touching
    // janela.
    const QPointer<TJanela> aberta(janela);
    janela->Fechar();
    // Freed once the events run; until then it can be asked.
    ASSERT_FALSE(aberta.isNull());
    EXPECT_EQ(janela->Produto(), nullptr);
    EXPECT_EQ(janela->Fabricante(), nullptr);
    EXPECT_EQ(janela->Setor(), nullptr);
    // Runs the deferred deletion. From here on janela points to a destroyed window, and the
    // QPointer is the one to ask.
    Processar();
    EXPECT_TRUE(aberta.isNull());
}
