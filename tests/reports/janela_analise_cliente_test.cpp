// The outbound analysis per client driven as a user would, on the demo data and on orders
// written for a client of its own: the defaults finding rows, the filters turned into the
// query's arguments, a changed filter closing the result, the refusals on their fields, the
// order code filter, the rows painted by their volume's status, the printout summary or
// detailed, the box without data, a print failure and the export read back.
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uFuncoes.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/apoio_carga.h"
#include "outbound/apoio_erros_saida.h"
#include "reports/uFrmQrpAnalisePorCliente.h"
#include "reports/uFrmRelAnalisePorCliente.h"
#include "reports/uRelatorios.h"
#include "reports/uTAnalisePorCliente.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Codes used by Pedidos. Its orders, 990201 to 990203, begin with 9902, the mark by which the
// route test tells them from the demo data's orders.
constexpr int Cliente = 9902;
constexpr int ClienteSemRota = 9903;
// The final route an empty edit stands for, and also the route given to Cliente, so that client
// sits right on the upper edge: a final route of 999998 is enough to drop it.
constexpr int UltimaRota = 999999;
const QString SemDados = u"Não encontramos dados da pesquisa!!!"_s;

// Fixture on the demo data. A test calls Pedidos when it needs rows of known content, opens the
// window, fills its edits with Definir and searches. Pesquisar is for searches that must succeed;
// where a message is expected, the test presses the toolbar action itself and takes the text with
// UmaMensagem. Both helpers empty the message list when done, so a later count starts at zero.
class JanelaAnaliseCliente : public DemoCargas
{
protected:
    static QString Hoje() { return QDate::currentDate().toString(u"dd/MM/yyyy"_s); }

    // For a client of route 999999 two orders of today: 990201 with volumes at 1, 2, 5, 7, 9,
    // 11 and 101, and 990202 with one volume at 6; for a client without route, order 990203
    // with one volume at 10.
    void Pedidos()
    {
        Saidas s(Conexao());
        s.Rota(UltimaRota, u"ROTA DO FIM"_s);
        s.Cliente(Cliente, u"DROGARIA ANALISE"_s, UltimaRota);
        // Route 0 stands for no route. It lies inside the default range of 0 to 999999, but a
        // first route of 1 leaves this client out.
        s.Cliente(ClienteSemRota, u"FARMACIA SEM ROTA"_s, 0);
        const QDateTime hoje(QDate::currentDate(), QTime(9, 0));
        s.Saida(990201, hoje, Cliente, CodigoDe(StatusSaida::EmSeparacao));
        s.Pedido(990201, 100001, 10);
        // The position in this array becomes the volume number, starting at 1.
        // RowsTakeTheColourOfTheirVolumeStatus lists its expected colours in the same order, so a
        // change here has to be made there, and in the row counts of 7 and 8 that other tests
        // expect.
        const StatusVolume status[] = {StatusVolume::Processado,     StatusVolume::Impresso,
                                       StatusVolume::EmConferencia,  StatusVolume::EmExpedicao,
                                       StatusVolume::EmTransito,     StatusVolume::Cancelado,
                                       StatusVolume::EmReconferencia};
        int numero = 1;
        for (StatusVolume st : status) {
            s.Volume(9902010 + numero, 990201, numero, CodigoDe(st));
            ++numero;
        }
        s.Saida(990202, hoje, Cliente, CodigoDe(StatusSaida::EmSeparacao));
        s.Pedido(990202, 100001, 5);
        s.Volume(9902021, 990202, 1, CodigoDe(StatusVolume::Conferido));
        s.Saida(990203, hoje, ClienteSemRota, CodigoDe(StatusSaida::Finalizada));
        s.Pedido(990203, 100001, 5);
        s.Volume(9902031, 990203, 1, CodigoDe(StatusVolume::Entregue));
    }
    // Sets the text without moving the focus, so what the window does on leaving an edit, such as
    // looking up the client's name, does not run. The change itself is still noticed: it closes an
    // open result.
    static void Definir(QWidget* janela, const QString& campo, const QString& texto)
    {
        Controle<QLineEdit>(janela, campo)->setText(texto);
    }
    // A search that must bring rows: a refusal or the box for an empty result fails the test with
    // its text. The check is not fatal, so the messages are cleared either way.
    void Pesquisar()
    {
        Janela().Pressionar(aPesquisar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        Respostas().Limpar();
    }
    // The orders listed, each once, in the grid's order.
    static QStringList SaidasListadas(const TFrmRelAnalisePorCliente* janela)
    {
        QStringList saidas;
        // The result has one row per volume, so order 990201 comes seven times; keeping its first
        // appearance leaves the orders in the sequence shown.
        for (const QString& s : Coluna(janela->Saidas(), u"CdSaida"_s))
            if (!saidas.contains(s))
                saidas << s;
        return saidas;
    }
    static QStringList Itens(QWidget* janela, const QString& nome)
    {
        auto* lista = Controle<QComboBox>(janela, nome);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        return itens;
    }
    // The one message shown, then forgotten.
    QString UmaMensagem()
    {
        EXPECT_EQ(Mensagens().size(), 1) << Mensagens().join(u'\n').toStdString();
        // value(0) gives an empty string when no message was shown, so the failed count above is
        // reported and nothing is read past the end of the list.
        const QString m = Mensagens().value(0);
        Respostas().Limpar();
        return m;
    }
};
} // namespace

// Runs on the demo data alone: with the defaults untouched the search must find rows, so the demo
// data has to hold orders of the current day.
TEST_F(JanelaAnaliseCliente, OpensOnTheDemoWithTodayAndFindsRows)
{
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    EXPECT_EQ(janela->windowTitle(), u"Relatórios - Análise de Saidas por Cliente"_s);
    EXPECT_EQ(Texto(janela, u"edtDtInicial"_s), Hoje());
    EXPECT_EQ(Texto(janela, u"edtDtFinal"_s), Hoje());
    EXPECT_TRUE(Controle<QCheckBox>(janela, u"chkAnalitico"_s)->isChecked());
    for (const QString& lista : {u"cbbTipo"_s, u"cbbSetor"_s, u"cbbStatus"_s}) {
        const QStringList itens = Itens(janela, lista);
        ASSERT_GT(itens.size(), 1) << lista.toStdString();
        EXPECT_EQ(itens.first(), u"Todos"_s);
        EXPECT_EQ(Texto(janela, lista), u"Todos"_s);
    }
    // Statuses by code, types by name.
    EXPECT_EQ(Itens(janela, u"cbbStatus"_s),
              (QStringList{u"Todos"_s, u"Aberta"_s, u"Impressa"_s, u"Em Separação"_s, u"Em Expedição"_s,
                           u"Finalizada"_s, u"Cancelada"_s}));
    EXPECT_EQ(Itens(janela, u"cbbTipo"_s), (QStringList{u"Todos"_s, u"Cross Docking"_s, u"Normal"_s}));
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    Pesquisar();
    ASSERT_GT(janela->Saidas().RecordCount(), 0);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));
    // The eleven columns in their order, the client code 65 pixels wide.
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    const QStringList titulos{u"Cód.Cliente"_s, u"Cliente"_s,   u"Cód.Saída"_s, u"Dt.Saída"_s,
                              u"Tipo Saída"_s,  u"Status"_s,    u"Carga"_s,     u"Rota"_s,
                              u"Volume"_s,      u"Nr.Volume"_s, u"Vol.Status"_s};
    QStringList visiveis;
    auto* cabecalho = grade->horizontalHeader();
    // Walks the visual positions and asks which field stands at each, since columns may be hidden
    // or placed elsewhere than in the dataset. Hidden ones are skipped, leaving the titles as a
    // user reads them from left to right.
    for (int v = 0; v < cabecalho->count(); ++v) {
        const int logica = cabecalho->logicalIndex(v);
        if (!cabecalho->isSectionHidden(logica))
            visiveis << grade->model()->headerData(logica, Qt::Horizontal).toString();
    }
    EXPECT_EQ(visiveis, titulos);
    EXPECT_EQ(grade->LarguraDada(janela->Saidas().FieldByName(u"CdCliente"_s).Index()), 65);

    // The menu item opens it.
    RegistrarRelatorios();
    TfrmPrincipal frm;
    QAction* acao = frm.ItemDoMenu({u"Relatórios"_s, u"Saída"_s, u"Análise por Cliente"_s});
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isEnabled());
}

// The rules behind the filters: blank codes "%", the route bounds, the client code and the
// date text handed on, which reads back as the same day.
TEST_F(JanelaAnaliseCliente, FiltersBecomeTheQueryArguments)
{
    // The three numbers are what RotaInicial, RotaFinal and CodigoCliente make of the text. Blank
    // text opens the range, 0 to 999999; "12" closes it to 12 to 12. Letters give 0 for both
    // bounds, and so does 99999999999, which does not fit a 32-bit int. CodigoCliente gives 0 for
    // blank and for letters alike, while Codigo keeps them apart: "%", the SQL pattern that
    // matches any text, against the trimmed text itself.
    const struct
    {
        QString Texto;
        int Inicial, Final, Cliente;
        QString Codigo;
    } casos[] = {{{}, 0, UltimaRota, 0, u"%"_s},
                 {u"  "_s, 0, UltimaRota, 0, u"%"_s},
                 {u"12"_s, 12, 12, 12, u"12"_s},
                 {u" 7 "_s, 7, 7, 7, u"7"_s},
                 {u"AB"_s, 0, 0, 0, u"AB"_s},
                 {u"1A"_s, 0, 0, 0, u"1A"_s},
                 {u"99999999999"_s, 0, 0, 0, u"99999999999"_s}};
    for (const auto& c : casos) {
        EXPECT_EQ(TAnalisePorCliente::RotaInicial(c.Texto), c.Inicial) << c.Texto.toStdString();
        EXPECT_EQ(TAnalisePorCliente::RotaFinal(c.Texto), c.Final) << c.Texto.toStdString();
        EXPECT_EQ(TAnalisePorCliente::CodigoCliente(c.Texto), c.Cliente) << c.Texto.toStdString();
        EXPECT_EQ(TAnalisePorCliente::Codigo(c.Texto), c.Codigo) << c.Texto.toStdString();
    }
    // Two digits of the year within the century window read back as the same day; a year
    // outside it keeps its four digits.
    const int ano = QDate::currentDate().year();
    // Both sides of the window: with 2026 as the current year, 1977 and 2075 lie within 49 years
    // and can go out with two digits, while 1966 and 2086 need four. 1900 does too, since "00"
    // would read back as 2000.
    const QDate datas[] = {QDate(2025, 2, 1),     QDate(ano - 49, 12, 31), QDate(ano + 49, 1, 1),
                           QDate(ano - 60, 3, 4), QDate(ano + 60, 3, 4),   QDate(1900, 1, 1)};
    for (const QDate& d : datas) {
        const QString texto = TAnalisePorCliente::TextoDaData(d);
        EXPECT_EQ(ValidarData(texto, u"Data"_s), d) << texto.toStdString();
    }
    EXPECT_EQ(TAnalisePorCliente::TextoDaData(QDate(2025, 2, 1)), u"01/02/25"_s);
    EXPECT_EQ(TAnalisePorCliente::Data(u"01/02/2025"_s, u"Data Inicial"_s), u"01/02/25"_s);
    // An untouched mask counts as no date and gives an empty text instead of a refusal; the search
    // refuses it later, as RefusalsKeepTheFiltersAsTyped shows.
    EXPECT_EQ(TAnalisePorCliente::Data(u"__/__/____"_s, u"Data Inicial"_s), QString());
}

TEST_F(JanelaAnaliseCliente, EmptyRouteBoundsTakeRoutesZeroToTheLast)
{
    Pedidos();
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    // Worked through: both empty is 0 to 999999 and takes both clients; 0 to 999998 loses the
    // client of route 999999; 1 to 999999 loses the one without route, held as 0; 999999 to 999999
    // keeps its client, since the bounds belong to the range.
    const struct
    {
        QString De, A;
        QStringList Saidas;
    } casos[] = {{{}, {}, {u"990201"_s, u"990202"_s, u"990203"_s}},
                 {{}, u"999998"_s, {u"990203"_s}},
                 {u"1"_s, {}, {u"990201"_s, u"990202"_s}},
                 {u"999999"_s, u"999999"_s, {u"990201"_s, u"990202"_s}}};
    for (const auto& c : casos) {
        Definir(janela, u"edtRotaInicial"_s, c.De);
        Definir(janela, u"edtRotaFinal"_s, c.A);
        Pesquisar();
        QStringList nossas;
        for (const QString& s : SaidasListadas(janela))
            if (s.startsWith(u"9902"_s))
                nossas << s;
        nossas.sort();
        EXPECT_EQ(nossas, c.Saidas) << c.De.toStdString() << " a " << c.A.toStdString();
    }
}

TEST_F(JanelaAnaliseCliente, AnyFilterChangedClosesTheResult)
{
    Pedidos();
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    auto* setor = Controle<QComboBox>(janela, u"cbbSetor"_s);
    // The changes stay in place and add up, so those made so far must still leave rows for the
    // next search: wider dates, order 990201, its client, type index 2 ("Normal") and status index
    // 3 ("Em Separação"). The sector comes last because no search follows it until it is back at
    // index 0. std::function gives lambdas of different types one element type for the array.
    const std::function<void()> mudancas[] = {
        [&] { Definir(janela, u"edtDtInicial"_s, u"01/01/2020"_s); },
        [&] { Definir(janela, u"edtDtFinal"_s, u"31/12/2090"_s); },
        [&] { Definir(janela, u"edtRotaInicial"_s, u"0"_s); },
        [&] { Definir(janela, u"edtRotaFinal"_s, u"999999"_s); },
        [&] { Definir(janela, u"edtCodigoSaida"_s, u"990201"_s); },
        [&] { Definir(janela, u"edtCodigoCliente"_s, QString::number(Cliente)); },
        [&] { Controle<QComboBox>(janela, u"cbbTipo"_s)->setCurrentIndex(2); },
        [&] { Controle<QComboBox>(janela, u"cbbStatus"_s)->setCurrentIndex(3); },
        [&] { setor->setCurrentIndex(1); }};
    int i = 0;
    for (const auto& mudar : mudancas) {
        // Reopens the result the previous change closed; without it the check after mudar() would
        // pass on a dataset that was closed already.
        Pesquisar();
        ASSERT_TRUE(janela->Saidas().Active()) << i;
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar})) << i;
        mudar();
        EXPECT_FALSE(janela->Saidas().Active()) << i;
        EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar}) << i;
        ++i;
    }
    // Back to every sector, the other filters set at once: order 990201 of the client, normal
    // type, "Em Separação".
    setor->setCurrentIndex(0);
    Pesquisar();
    EXPECT_EQ(SaidasListadas(janela), QStringList{u"990201"_s});
    EXPECT_EQ(janela->Saidas().RecordCount(), 7);
    // The hook Limpar closes it too.
    static_cast<TfrmPadrao*>(janela)->Novo();
    EXPECT_FALSE(janela->Saidas().Active());
}

TEST_F(JanelaAnaliseCliente, RefusalsKeepTheFiltersAsTyped)
{
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    // Some no-data cases rest on bounds that cross: a start in 2099 against an end today, 500 to
    // 10, or 1 to "ABC", which counts as 0. Foco is true where the message names the field, which
    // must then hold the focus; false leaves the focus unchecked.
    const struct
    {
        const char16_t* Campo;
        const char16_t* Texto;
        const char16_t* Mensagem;
        bool Foco;
        // Another field set for the case (emptied after it).
        const char16_t* Outro = nullptr;
        const char16_t* ValorOutro = nullptr;
    } casos[] = {
        // An emptied date: the query itself refuses it; half-typed or impossible dates too.
        {u"edtDtInicial", u"", u"Data Inicial inválida!", true},
        {u"edtDtFinal", u"", u"Data Final inválida!", true},
        {u"edtDtInicial", u"12/0_/2_", u"Data Inicial inválida!", true},
        {u"edtDtFinal", u"31/02/2026", u"Data Final inválida!", true},
        {u"edtDtInicial", u"1_/02/2026", u"Data Inicial inválida!", true},
        // A period that ends before it starts, bounds the wrong way round, codes of letters.
        {u"edtDtInicial", u"31/12/2099", u"Não encontramos dados da pesquisa!!!", false},
        {u"edtRotaInicial", u"500", u"Não encontramos dados da pesquisa!!!", false, u"edtRotaFinal", u"10"},
        {u"edtRotaFinal", u"ABC", u"Não encontramos dados da pesquisa!!!", false, u"edtRotaInicial", u"1"},
        {u"edtCodigoCliente", u"ABC", u"Não encontramos dados da pesquisa!!!", false},
        {u"edtCodigoSaida", u"12X", u"Não encontramos dados da pesquisa!!!", false}};
    for (const auto& c : casos) {
        const QString campo = QString::fromUtf16(c.Campo);
        auto* edit = Controle<QLineEdit>(janela, campo);
        // Kept to be put back at the end of the case: a date left invalid would make the following
        // cases fail on that field instead of their own.
        const QString antes = edit->text();
        if (c.Outro)
            Definir(janela, QString::fromUtf16(c.Outro), QString::fromUtf16(c.ValorOutro));
        edit->setText(QString::fromUtf16(c.Texto));
        const QString digitado = edit->displayText();
        Janela().Pressionar(aPesquisar);
        const QString m = UmaMensagem();
        EXPECT_TRUE(m.endsWith(QString::fromUtf16(c.Mensagem)))
            << campo.toStdString() << ": " << m.toStdString();
        if (c.Foco) {
            EXPECT_EQ(Focado(janela), campo);
        }
        EXPECT_EQ(edit->displayText(), digitado) << campo.toStdString();
        EXPECT_FALSE(janela->Saidas().Active());
        EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
        edit->setText(antes);
        if (c.Outro)
            Definir(janela, QString::fromUtf16(c.Outro), {});
    }
}

// Leaving the client code shows the client's name: empty for an unknown code or letters.
TEST_F(JanelaAnaliseCliente, ClientCodeShowsTheName)
{
    Pedidos();
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    // The known client comes first so that the cases after it prove the old name is cleared; the
    // last one proves that the lookup still works after failures.
    const struct
    {
        QString Codigo, Nome;
    } casos[] = {{QString::number(Cliente), u"DROGARIA ANALISE"_s},
                 {u"987654"_s, {}},
                 {u"X1"_s, {}},
                 {u"99999999999"_s, {}},
                 {QString::number(ClienteSemRota), u"FARMACIA SEM ROTA"_s}};
    for (const auto& c : casos) {
        // The name is looked up when the focus leaves the edit, so the focus goes there first and
        // moves on to the order code once the text is set.
        Focar(janela, u"edtCodigoCliente"_s);
        Definir(janela, u"edtCodigoCliente"_s, c.Codigo);
        Focar(janela, u"edtCodigoSaida"_s);
        EXPECT_EQ(Texto(janela, u"edtCliente"_s), c.Nome) << c.Codigo.toStdString();
        EXPECT_EQ(Texto(janela, u"edtCodigoCliente"_s), c.Codigo);
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();

    // The search dialog fills code and name.
    AoAbrirModal([&](QWidget* modal) {
        Digitar(modal, u"edtPesquisar"_s, u"DROGARIA ANALISE"_s);
        Clicar(modal, u"btnPesquisar"_s);
        static_cast<QDialog*>(modal)->accept();
    });
    // The dialog is modal and the click returns once it is closed, which is why the handler that
    // fills and accepts it was set beforehand. The edits still hold the client without route from
    // the last case, so both must be overwritten.
    Clicar(janela, u"btnPesquisarCliente"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoCliente"_s), QString::number(Cliente));
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"DROGARIA ANALISE"_s);
}

TEST_F(JanelaAnaliseCliente, OrderCodeKeepsThatOrderOnly)
{
    Pedidos();
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    const struct
    {
        QString Saida;
        QStringList Saidas;
    } casos[] = {{u"990202"_s, {u"990202"_s}}, {u"990203"_s, {u"990203"_s}}, {u" 990201 "_s, {u"990201"_s}}};
    for (const auto& c : casos) {
        Definir(janela, u"edtCodigoSaida"_s, c.Saida);
        Pesquisar();
        EXPECT_EQ(SaidasListadas(janela), c.Saidas) << c.Saida.toStdString();
    }
    // An order of another client than the one given: nothing.
    Definir(janela, u"edtCodigoCliente"_s, QString::number(ClienteSemRota));
    Definir(janela, u"edtCodigoSaida"_s, u"990202"_s);
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(UmaMensagem().endsWith(SemDados));
}

TEST_F(JanelaAnaliseCliente, RowsTakeTheColourOfTheirVolumeStatus)
{
    // Several statuses share a legend: six count as EmSeparacao and three as Finalizado. The codes
    // form no simple range, since EmReconferencia is 101, beyond Cancelado at 11, and still has
    // the colour of EmSeparacao.
    const struct
    {
        StatusVolume Status;
        LegendaVolume Legenda;
        QColor Cor;
    } casos[] = {{StatusVolume::Processado, LegendaVolume::NaoImpressa, QColor(255, 255, 255)},
                 {StatusVolume::Impresso, LegendaVolume::Impressa, QColor(157, 255, 255)},
                 {StatusVolume::EmSeparacao, LegendaVolume::EmSeparacao, QColor(255, 255, 168)},
                 {StatusVolume::Separado, LegendaVolume::EmSeparacao, QColor(255, 255, 168)},
                 {StatusVolume::EmConferencia, LegendaVolume::EmSeparacao, QColor(255, 255, 168)},
                 {StatusVolume::Conferido, LegendaVolume::EmSeparacao, QColor(255, 255, 168)},
                 {StatusVolume::EmReconferencia, LegendaVolume::EmSeparacao, QColor(255, 255, 168)},
                 {StatusVolume::Reconferido, LegendaVolume::EmSeparacao, QColor(255, 255, 168)},
                 {StatusVolume::EmExpedicao, LegendaVolume::EmExpedicao, QColor(255, 202, 149)},
                 {StatusVolume::Carregado, LegendaVolume::Finalizado, QColor(174, 255, 174)},
                 {StatusVolume::EmTransito, LegendaVolume::Finalizado, QColor(174, 255, 174)},
                 {StatusVolume::Entregue, LegendaVolume::Finalizado, QColor(174, 255, 174)},
                 {StatusVolume::Cancelado, LegendaVolume::Cancelado, QColor(254, 129, 122)}};
    for (const auto& c : casos) {
        EXPECT_EQ(TAnalisePorCliente::LegendaDoStatus(CodigoDe(c.Status)), c.Legenda) << CodigoDe(c.Status);
        EXPECT_EQ(TFrmRelAnalisePorCliente::CorDoStatus(CodigoDe(c.Status)), c.Cor) << CodigoDe(c.Status);
    }
    // A code without a legend gives Nenhuma and an invalid colour. Invalid is not the same as
    // white, which is the colour of Processado.
    EXPECT_EQ(TAnalisePorCliente::LegendaDoStatus(0), LegendaVolume::Nenhuma);
    EXPECT_FALSE(TFrmRelAnalisePorCliente::CorDoStatus(12).isValid());

    // Through the grid: order 990201's volumes, by volume number.
    Pedidos();
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    for (const QString& legenda : {u"lblNaoImpressa"_s, u"lblImpressa"_s, u"lblEmSeparacao"_s,
                                   u"lblEmExpedicao"_s, u"lblFinalizado"_s, u"lblCancelado"_s})
        EXPECT_NE(Controle<QWidget>(janela, legenda), nullptr);
    Definir(janela, u"edtCodigoSaida"_s, u"990201"_s);
    Pesquisar();
    ASSERT_EQ(janela->Saidas().RecordCount(), 7);
    // In the order of the volumes in Pedidos: Processado, Impresso, EmConferencia, EmExpedicao,
    // EmTransito, Cancelado, EmReconferencia. The third and the last share a colour.
    const QColor esperadas[] = {QColor(255, 255, 255), QColor(157, 255, 255), QColor(255, 255, 168),
                                QColor(255, 202, 149), QColor(174, 255, 174), QColor(254, 129, 122),
                                QColor(255, 255, 168)};
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    for (int linha = 0; linha < 7; ++linha) {
        TDBGrid::TCorCelula cor;
        // Calls the hook directly for column 0 of the row; it writes the background into cor, so
        // no painted pixels have to be read.
        grade->AoDesenhar()(linha, 0, cor);
        EXPECT_EQ(cor.Fundo, esperadas[linha]) << linha;
    }
}

TEST_F(JanelaAnaliseCliente, PrintsSummaryOrDetailedAndRefusesWithoutData)
{
    Pedidos();
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    // Without a result: the box, no container shown.
    bool exibido = false;
    TDialogosRelatorio::DefinirExibicao([&](QDialog&) { exibido = true; });
    janela->Imprimir();
    ASSERT_EQ(Respostas().Mensagens().size(), 1);
    const TMensagem caixa = Respostas().Mensagens().at(0);
    EXPECT_EQ(caixa.Texto, u"Não há dados para gerar relatório..."_s);
    EXPECT_EQ(caixa.Titulo, u"Relatório - Análise de Saídas por Cliente."_s);
    EXPECT_EQ(caixa.Icone, TIcone::Informacao);
    EXPECT_FALSE(exibido);
    Respostas().Limpar();

    Definir(janela, u"edtCodigoCliente"_s, QString::number(Cliente));
    Pesquisar();
    const int linhas = janela->Saidas().RecordCount();
    ASSERT_EQ(linhas, 8);
    // Both modes hand the same eight rows to the report, seven volumes of order 990201 and one of
    // 990202; the variable vDrillDown carries the choice, 1 for detailed and 0 for summary.
    for (const bool analitico : {true, false}) {
        Controle<QCheckBox>(janela, u"chkAnalitico"_s)->setChecked(analitico);
        QVariant drill;
        // -1 is no possible count, so a display function that did not run shows up in the
        // comparison below.
        int copiadas = -1;
        TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
            // The dialog's parent is the report container, which gives access to the report's
            // variables and to its own copy of the rows. An ASSERT failing in here leaves the
            // lambda, not the test.
            auto* container = dynamic_cast<TFrmQrpAnalisePorCliente*>(d.parent());
            ASSERT_NE(container, nullptr);
            drill = container->Relatorio().Variavel(u"vDrillDown"_s);
            copiadas = container->CdsRelBase().RecordCount();
        });
        Janela().Pressionar(aImprimir);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        // The quoted expression read back as its text.
        EXPECT_EQ(drill.toString(), analitico ? u"1"_s : u"0"_s);
        EXPECT_EQ(copiadas, linhas);
        // The grid is back on its rows.
        EXPECT_FALSE(janela->Saidas().ControlsDisabled());
    }

    // Printed to PDF: the client's group.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"analise.pdf"_s);
    TDialogosRelatorio::DefinirArquivo(
        [&arquivo](const QString&, const QString&, const QString&) { return arquivo; });
    TDialogosRelatorio::DefinirExibicao(
        [](QDialog& d) { dynamic_cast<TFrmVisualizarRelatorio&>(d).ExportarPdf(); });
    // The check box is still off from the loop's last pass, so this is the summary.
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(arquivo));

    // A failure while printing.
    TDialogosRelatorio::DefinirExibicao([](QDialog&) { throw Exception(u"Impressora indisponível."_s); });
    // The exception comes out of the display function in the middle of printing; the window must
    // turn it into one message and still end up enabled, with the grid following its rows again.
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(UmaMensagem().endsWith(u"Problema ao Gerar o Relatório!"_s));
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_FALSE(janela->Saidas().ControlsDisabled());
}

TEST_F(JanelaAnaliseCliente, ExportWritesTheGridWithItsTitles)
{
    Pedidos();
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"analise.xls"_s);
    DefinirEscolhaArquivoExportacao([&] { return arquivo; });
    // Nothing listed: nothing written.
    janela->Exportar();
    EXPECT_FALSE(QFile::exists(arquivo));
    Definir(janela, u"edtCodigoSaida"_s, u"990202"_s);
    Pesquisar();
    Janela().Pressionar(aExportar);
    EXPECT_EQ(Mensagens(), QStringList{u"Exportação realizada com sucesso!"_s});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file holds UTF-16, two bytes to a unit, hence the halved length. A byte order mark at
    // the start is taken care of by fromUtf16.
    const QString texto =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    for (const QString& esperado : {u"Cód.Cliente"_s, u"Vol.Status"_s, u"DROGARIA ANALISE"_s, u"990202"_s,
                                    u"9902021"_s, u"ROTA DO FIM"_s})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
    // Order 990201 was filtered out of the grid and must be missing from the file. The volume code
    // 9902021 does not contain these digits, so a plain search of the text will do.
    EXPECT_FALSE(texto.contains(u"990201"_s));
}
