// The volume status window driven as a user would, on crafted orders of today: its lists,
// the search with its filters, the cell colours, the totals (also after a failed search),
// the export and the order window opened by a double click.
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoesGrid.h"
#include "outbound/apoio_saida.h"
#include "reports/uFrmRelatorioSaida.h"
#include "reports/uFrmRelatorioSaidaVolumeStatus.h"
#include "reports/uJanelasSaida.h"
#include "support/uJanelaTeste.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Expected backgrounds are compared with QColor equality, so the shade must match exactly. An
// invalid QColor() in the cases below stands for a cell whose background the grid leaves alone.
const QColor Amarelo(255, 255, 0);
const QColor Verde(0, 255, 0);

// Joins the database fixture to the window driver. SetUp only stores data; each test opens the
// window itself, so its lists are filled from these rows.
class JanelaVolumeStatus : public BancoSaidas, public JanelaAberta
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because S is used from the next line on.
        BancoSaidas::SetUp();
        // The box types are stored with MÉDIA before GRANDE, in code order and insertion order
        // alike, so a list showing GRANDE first can only be sorted by name. Type 6 is given to no
        // volume, which makes it the filter that finds nothing.
        S->CaixaTipo(5, u"CAIXA MÉDIA"_s, 1000, 100);
        S->CaixaTipo(6, u"CAIXA GRANDE"_s, 2000, 150);
        S->Setor(3, u"PERFUMARIA"_s);
        // A fixed 08:00 keeps order 300, one hour later, on the same day. With the current time, a
        // run after 23:00 would push it into tomorrow and out of the search.
        const QDateTime hoje(QDate::currentDate(), QTime(8, 0));
        // Order 100: its three volumes checked (6). Order 200: one of three checked, two in
        // conference (5). Order 300: three in separation (3), one of them a box of type 5.
        // Order 400: yesterday's. Each volume holds product 1 (sector 2).
        const struct
        {
            qint64 Saida;
            int Cliente;
            QDateTime Data;
            QList<int> Status;
        } saidas[] = {{100, 15, hoje, {6, 6, 6}},
                      {200, 16, hoje, {6, 5, 5}},
                      {300, 15, hoje.addSecs(3600), {3, 3, 3}},
                      {400, 15, hoje.addDays(-1), {1}}};
        for (const auto& s : saidas) {
            S->Saida(s.Saida, s.Cliente, s.Data);
            S->SaidaProduto(s.Saida, 1, 12);
            int numero = 0;
            for (int status : s.Status) {
                ++numero;
                // The key is built from the order and the volume number: order 300, volume 1 gives
                // 3001. Keys stay distinct between orders as long as an order has at most nine
                // volumes.
                const qint64 volume = s.Saida * 10 + numero;
                // Only volume 3001 gets box type 5; the others get 0 and are the ones expected
                // under CxaFechada.
                S->Volume(volume, s.Saida, numero, status, s.Saida == 300 && numero == 1 ? 5 : 0);
                S->VolumeProduto(volume, 1, 4, 4);
            }
        }
    }
    void TearDown() override
    {
        // The export test installs a lambda that refers to its own local path, which is gone by
        // now. Clearing the choice keeps a later test from calling it.
        DefinirEscolhaArquivoExportacao({});
        // Only the last test opens the order window. Elsewhere the pointer is expected to be null,
        // and deleting null does nothing.
        delete JanelasSaida::JanelaSaida();
        // The windows go before the base tear-down, the reverse of the order in which they were
        // set up.
        Fechar();
        BancoSaidas::TearDown();
    }
    static QStringList Itens(QWidget* janela, const QString& nome)
    {
        auto* lista = Controle<QComboBox>(janela, nome);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        return itens;
    }
    // Returns one text per row in the order of the dataset, so comparing the list checks the
    // sorting as well as the content. Numbers come back as text, 100 as "100".
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        const int c = dados.FieldByName(campo).Index();
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, c).toString();
        return valores;
    }
    // The colour the grid gives the cell of the order's row and that field.
    static TDBGrid::TCorCelula Cor(TfrmRelatorioSaidaVolumeStatus* janela, qint64 saida, const QString& campo,
                                   bool selecionada = false, bool focada = false)
    {
        const TClientDataSet& dados = janela->Saidas();
        // The row is looked up by order number because its position depends on the sorting: order
        // 200 is row 0 and order 100 is row 1.
        const int chave = dados.FieldByName(u"Cdsaida"_s).Index();
        TDBGrid::TCorCelula cor;
        // Selection and focus are inputs to the drawing handler; it answers in Fundo and Fonte of
        // the same object.
        cor.Selecionada = selecionada;
        cor.Focada = focada;
        for (int i = 0; i < dados.RecordCount(); ++i)
            if (dados.Valor(i, chave).toLongLong() == saida) {
                // Calls the handler installed on the grid directly, so the colours are tested
                // without painting or really selecting anything.
                Controle<TDBGrid>(janela, u"dbgSaidas"_s)
                    ->AoDesenhar()(i, dados.FieldByName(campo).Index(), cor);
                return cor;
            }
        // A fatal assertion needs a function returning void, so a missing row is recorded as a
        // failure and the untouched colour is returned.
        ADD_FAILURE() << "no row " << saida;
        return cor;
    }
    // The labels are read in the same order as the captions in TotaisEsperados. The two lists are
    // compared by position, so a new total must be added at the same place in both.
    QStringList TextosTotais(QWidget* janela)
    {
        QStringList textos;
        for (const QString& nome :
             {u"lblTotalSaidas"_s, u"lblTotalVolumes"_s, u"lblTotalCaixaFechada"_s, u"lblTotalProcessados"_s,
              u"lblTotalImpressos"_s, u"lblTotalEmSeparacao"_s, u"lblTotalSeparados"_s,
              u"lblTotalEmConferencia"_s, u"lblTotalConferidos"_s, u"lblTotalEmExpedicao"_s,
              u"lblTotalCarregados"_s, u"lblTotalEmTransito"_s, u"lblTotalEntregues"_s,
              u"lblTotalCancelados"_s})
            textos << Texto(janela, nome);
        return textos;
    }
};

QStringList TotaisEsperados(const QList<int>& valores)
{
    const QStringList rotulos = {u"Saídas: "_s,       u"Volumes: "_s,        u"Cxa. Fechada: "_s,
                                 u"Processados: "_s,  u"Impressos: "_s,      u"Em Separação: "_s,
                                 u"Separados: "_s,    u"Em Conferência: "_s, u"Conferidos: "_s,
                                 u"Em Expedição: "_s, u"Carregados: "_s,     u"Em Trânsito: "_s,
                                 u"Entregues: "_s,    u"Cancelados: "_s};
    QStringList textos;
    // value() gives 0 past the end of the list, so an empty argument yields "Saídas: 0", "Volumes:
    // 0" and so on for every label.
    for (int i = 0; i < rotulos.size(); ++i)
        textos << rotulos.at(i) + QString::number(valores.value(i));
    return textos;
}
} // namespace

TEST_F(JanelaVolumeStatus, OpensOnTodayWithItsListsAndEmptyTotals)
{
    auto* janela = Abrir<TfrmRelatorioSaidaVolumeStatus>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Status dos Volumes"_s);
    EXPECT_EQ(Texto(janela, u"edtDataSaida"_s), QDate::currentDate().toString(u"dd/MM/yy"_s));
    // Picking sectors only (sector 3 has no address), box types of status 1, by name.
    EXPECT_EQ(Itens(janela, u"cbbSetor"_s), (QStringList{u"Todos"_s, u"MEDICAMENTOS"_s}));
    const QStringList tipos = Itens(janela, u"cbbTipoCaixa"_s);
    EXPECT_EQ(tipos.first(), u"Todos"_s);
    EXPECT_LT(tipos.indexOf(u"CAIXA GRANDE"_s), tipos.indexOf(u"CAIXA MÉDIA"_s));
    EXPECT_GT(tipos.indexOf(u"CAIXA GRANDE"_s), 0);
    EXPECT_EQ(TextosTotais(janela), TotaisEsperados({}));
    // Exporting is not offered until a search has brought rows; the next test sees it enabled.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    // The codes take digits only.
    Digitar(janela, u"edtCodigoSaida"_s, u"1a2-3"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoSaida"_s), u"123"_s);
    Digitar(janela, u"edtCodigoRota"_s, u"x4"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoRota"_s), u"4"_s);
}

TEST_F(JanelaVolumeStatus, SearchListsTheDaysOrdersWithColumnsInOrderAndTotals)
{
    auto* janela = Abrir<TfrmRelatorioSaidaVolumeStatus>();
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // The reference is taken once and read again after each later search, so it relies on the
    // window refilling the same dataset.
    const TClientDataSet& saidas = janela->Saidas();
    // By route (client 16 without route first), then client.
    EXPECT_EQ(Coluna(saidas, u"Cdsaida"_s), (QStringList{u"200"_s, u"100"_s, u"300"_s}));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    QStringList titulos;
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    for (int v = 0; v < saidas.FieldCount(); ++v) {
        // The header maps each visual position to its column, and the column number is used as the
        // field index. The titles are thus gathered as the user sees them, without the hidden
        // fields.
        const int c = grade->horizontalHeader()->logicalIndex(v);
        if (saidas.Fields(c).Visible())
            titulos << saidas.Fields(c).DisplayLabel();
    }
    EXPECT_EQ(titulos, (QStringList{u"DtSaida"_s, u"CdRota"_s, u"NmCliente"_s, u"Cdsaida"_s, u"Volumes"_s,
                                    u"CxaFechada"_s, u"Processados"_s, u"Impressos"_s, u"Separação"_s,
                                    u"Separados"_s, u"EmConferencia"_s, u"Conferidos"_s, u"Expedição"_s,
                                    u"Carregados"_s, u"EmTransito"_s, u"Entregues"_s, u"Cancelados"_s}));
    //                              Saídas Vol Cxa Pro Imp Sep Sepd Conf? EmConf Confd Exp Carr Tran Ent Canc
    EXPECT_EQ(TextosTotais(janela), TotaisEsperados({3, 9, 8, 0, 0, 3, 0, 2, 4, 0, 0, 0, 0, 0}));
    // The same totals by name.
    EXPECT_EQ(janela->Total(u"TotalSaidas"_s), 3);
    // Three volumes in each of orders 100, 200 and 300; order 400 is yesterday's and stays out.
    EXPECT_EQ(janela->Total(u"TotalVolumes"_s), 9);
    // The nine volumes less 3001, the one with a box type.
    EXPECT_EQ(janela->Total(u"TotalCaixaFechada"_s), 8);
    // Three from order 100 and one from order 200.
    EXPECT_EQ(janela->Total(u"TotalConferidos"_s), 4);

    // Filters: the order, the route, the sector and the box type chosen by name.
    const struct
    {
        QString Data, Saida, Rota, Setor, TipoCaixa;
        QStringList Esperado;
    } casos[] = {
        {{}, u"300"_s, {}, u"Todos"_s, u"Todos"_s, {u"300"_s}},
        {{}, {}, u"4"_s, u"Todos"_s, u"Todos"_s, {u"100"_s, u"300"_s}},
        {{}, {}, {}, u"MEDICAMENTOS"_s, u"CAIXA MÉDIA"_s, {u"300"_s}},
        {{}, {}, {}, u"Todos"_s, u"CAIXA GRANDE"_s, {}},
        // A blank date: every date.
        {u"  /  /  "_s, {}, u"4"_s, u"Todos"_s, u"Todos"_s, {u"100"_s, u"300"_s, u"400"_s}},
    };
    // Each case sets all five inputs, so no filter carries over from the case before. Route 4
    // drops order 200, whose client has no route; CAIXA MÉDIA finds order 300 through its volume
    // 3001.
    for (const auto& c : casos) {
        auto* data = Controle<QLineEdit>(janela, u"edtDataSaida"_s);
        // Null and blank differ here: a null Data means today, while the empty mask is not null
        // and is put in the field as it stands.
        if (!c.Data.isNull())
            data->setText(c.Data);
        else
            data->setText(QDate::currentDate().toString(u"dd/MM/yy"_s));
        Controle<QLineEdit>(janela, u"edtCodigoSaida"_s)->setText(c.Saida);
        Controle<QLineEdit>(janela, u"edtCodigoRota"_s)->setText(c.Rota);
        Controle<QComboBox>(janela, u"cbbSetor"_s)->setCurrentText(c.Setor);
        Controle<QComboBox>(janela, u"cbbTipoCaixa"_s)->setCurrentText(c.TipoCaixa);
        Janela().Pressionar(aPesquisar);
        // A search that finds nothing, as with CAIXA GRANDE, must also stay silent; its total
        // simply reads 0.
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        EXPECT_EQ(Coluna(saidas, u"Cdsaida"_s), c.Esperado)
            << c.Saida.toStdString() << c.TipoCaixa.toStdString();
        EXPECT_EQ(Texto(janela, u"lblTotalSaidas"_s), u"Saídas: "_s + QString::number(c.Esperado.size()));
    }
}

TEST_F(JanelaVolumeStatus, CountCellsAreGreenWhenAllVolumesAreThereAndYellowWhenSome)
{
    auto* janela = Abrir<TfrmRelatorioSaidaVolumeStatus>();
    Janela().Pressionar(aPesquisar);
    const struct
    {
        qint64 Saida;
        QString Campo;
        // A count equal to the order's volumes gives green, a smaller one above zero yellow, and
        // zero no colour. Volumes and CxaFechada keep their own tints whatever the count: order
        // 300 has 2 of 3 closed boxes and is still not yellow.
        QColor Fundo;
    } casos[] = {
        {100, u"Conferidos"_s, Verde},      // 3 of 3
        {200, u"Conferidos"_s, Amarelo},    // 1 of 3
        {200, u"EmConferencia"_s, Amarelo}, // 2 of 3
        {300, u"Conferidos"_s, QColor()},   // 0 of 3
        {300, u"EmSeparacao"_s, Verde},     // 3 of 3
        {100, u"Cancelados"_s, QColor()},   // 0
        {100, u"Volumes"_s, QColor(214, 241, 245)},
        {300, u"CxaFechada"_s, QColor(224, 217, 225)},
        {100, u"CdRota"_s, QColor()},
        {100, u"Cdsaida"_s, QColor()},
        {100, u"NmCliente"_s, QColor()},
    };
    for (const auto& c : casos) {
        const TDBGrid::TCorCelula cor = Cor(janela, c.Saida, c.Campo);
        EXPECT_EQ(cor.Fundo, c.Fundo) << c.Saida << " " << c.Campo.toStdString();
        EXPECT_FALSE(cor.Fonte.has_value()) << c.Campo.toStdString();
    }
    // Bold only while selected in the focused grid, and only on a recoloured cell.
    EXPECT_TRUE(Cor(janela, 100, u"Conferidos"_s, true, true).Fonte->bold());
    EXPECT_FALSE(Cor(janela, 100, u"Conferidos"_s, true, false).Fonte.has_value());
    // Order 300 has no checked volume, so this cell is not recoloured and gets no font even when
    // selected and focused.
    EXPECT_FALSE(Cor(janela, 300, u"Conferidos"_s, true, true).Fonte.has_value());
    EXPECT_TRUE(Cor(janela, 100, u"Volumes"_s, true, true).Fonte->bold());
}

TEST_F(JanelaVolumeStatus, TotalsFollowTheGridAfterAFailedSearchAndBadInputIsReported)
{
    auto* janela = Abrir<TfrmRelatorioSaidaVolumeStatus>();
    // A failing first search: the message, the totals at 0.
    Controle<QLineEdit>(janela, u"edtDataSaida"_s)->setText(u"31/02/26"_s);
    Janela().Pressionar(aPesquisar);
    // Fatal, because the next line reads the first message and the list must not be empty.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().constFirst().contains(u"Data da Saída inválida!"_s))
        << Mensagens().constFirst().toStdString();
    EXPECT_EQ(TextosTotais(janela), TotaisEsperados({}));

    Controle<QLineEdit>(janela, u"edtDataSaida"_s)->setText(QDate::currentDate().toString(u"dd/MM/yy"_s));
    Controle<QLineEdit>(janela, u"edtCodigoSaida"_s)->setText(u"100"_s);
    Janela().Pressionar(aPesquisar);
    // Order 100 alone: three volumes, none with a box type, all three checked.
    EXPECT_EQ(TextosTotais(janela), TotaisEsperados({1, 3, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}));

    // A pasted code that is no number: the message; the grid and its totals stay.
    const struct
    {
        QString Campo, Texto, Mensagem;
    } casos[] = {{u"edtCodigoSaida"_s, u"10a"_s, u"Código da Saída inválido!"_s},
                 {u"edtCodigoRota"_s, u"4 5"_s, u"Código da Rota inválido!"_s}};
    for (const auto& c : casos) {
        // Drops the messages recorded so far, beginning with the one for the bad date, so that the
        // count of 1 below concerns this search only.
        Respostas().Limpar();
        // Put back on each pass because the end of the first pass clears this same field. In that
        // first pass the next line overwrites it with the bad code.
        Controle<QLineEdit>(janela, u"edtCodigoSaida"_s)->setText(u"100"_s);
        // Text set directly does not pass through the keyboard, where letters are dropped, so the
        // bad code reaches the search.
        Controle<QLineEdit>(janela, c.Campo)->setText(c.Texto);
        Janela().Pressionar(aPesquisar);
        ASSERT_EQ(Mensagens().size(), 1) << c.Texto.toStdString();
        EXPECT_TRUE(Mensagens().constFirst().contains(c.Mensagem)) << Mensagens().constFirst().toStdString();
        EXPECT_EQ(Coluna(janela->Saidas(), u"Cdsaida"_s), QStringList{u"100"_s});
        EXPECT_EQ(TextosTotais(janela), TotaisEsperados({1, 3, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}));
        Controle<QLineEdit>(janela, c.Campo)->clear();
    }
}

TEST_F(JanelaVolumeStatus, ExportWritesTheRowsAndDoubleClickOpensTheOrder)
{
    auto* janela = Abrir<TfrmRelatorioSaidaVolumeStatus>();
    Janela().Pressionar(aPesquisar);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"status.xls"_s);
    // Supplies the path in place of the user's choice of file. The lambda holds a reference to
    // arquivo, which must outlive the export.
    DefinirEscolhaArquivoExportacao([&] { return arquivo; });
    // The user moved the client first and hid the route: the file follows the grid.
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    const TClientDataSet& saidas = janela->Saidas();
    QHeaderView* titulos = grade->horizontalHeader();
    // moveSection expects visual positions, so the field's column number is translated first.
    // Hiding a column, below, takes the column number itself.
    titulos->moveSection(titulos->visualIndex(saidas.FieldByName(u"NmCliente"_s).Index()), 0);
    grade->setColumnHidden(saidas.FieldByName(u"CdRota"_s).Index(), true);
    Janela().Pressionar(aExportar);
    EXPECT_EQ(Mensagens(), QStringList{u"Exportação realizada com sucesso!"_s});
    QFile planilha(arquivo);
    ASSERT_TRUE(planilha.open(QIODevice::ReadOnly));
    QStringDecoder utf16(QStringDecoder::Utf16);
    const QString conteudo = utf16(planilha.readAll());
    EXPECT_TRUE(conteudo.contains(u"DROGARIA MODELO"_s));
    EXPECT_TRUE(conteudo.contains(u"Expedição"_s));
    // Builds the complete text cell, so a title is matched as a whole cell and not as part of some
    // other text.
    const auto titulo = [](const QString& t) -> QString {
        return u"<ss:Data ss:Type=\"String\">"_s + t + u"</ss:Data>"_s;
    };
    EXPECT_LT(conteudo.indexOf(titulo(u"NmCliente"_s)), conteudo.indexOf(titulo(u"DtSaida"_s)));
    EXPECT_FALSE(conteudo.contains(titulo(u"CdRota"_s)));
    // The grid shows the data again, its columns in the order the user left them.
    EXPECT_EQ(grade->DataSet(), &janela->Saidas());
    // The client column is still first, so exporting has not reset the layout the user made.
    EXPECT_EQ(titulos->visualIndex(saidas.FieldByName(u"NmCliente"_s).Index()), 0);

    // Calls the window's method for opening an order directly instead of simulating the double
    // click. TearDown deletes the window it opens.
    janela->AbrirSaida();
    ASSERT_NE(JanelasSaida::JanelaSaida(), nullptr);
}
