// The replenishment follow-up windows driven as a user would: the orders of a date or a code,
// the colours of a short order, sector and product, the lower levels opened by double clicks
// (one of each at a time, the user's right checked), Esc, sorting by a cell and the export.
#include "frame/data/uFalhaInjetada.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uTUsuario.h"
#include "reports/uFrmConferenciaReposicao.h"
#include "stock/apoio_reposicao_acompanhamento.h"
#include "support/uJanelaTeste.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using TOrdens = TfrmConferenciaReposicaoPesquisar;
using TSetores = TFrmConferenciaReposicaoSetor;
using TProdutos = TFrmConferenciaReposicaoPorCodigo;

// The light red marks a whole row in the list of orders, the full red a single difference cell in
// the two lower levels.
const QColor Preto(Qt::black);
const QColor VermelhoClaro(254, 129, 122);
const QColor Vermelho(255, 0, 0);

// Keeps the logged user as a member that can be changed in the middle of a test, and offers
// helpers that read the windows through their datasets and drive them through their controls and
// grid signals.
class JanelaConferenciaReposicao : public BancoReposicaoAcompanhamento, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoReposicaoAcompanhamento::SetUp();
        // The user gets the right before login, so a test that needs it missing has to take it
        // away itself.
        DarDireito(true);
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    void TearDown() override
    {
        // Comes first, so that a failure still armed by a test that stopped early cannot strike a
        // query made while the windows close.
        TFalhaInjetada::Desarmar();
        // The chooser set by the export test refers to a local of that test, which is already gone
        // here, so it must not be kept.
        DefinirEscolhaArquivoExportacao({});
        Fechar();
        // Lets pending deletions run while the user object is still the logged one.
        Processar();
        // The windows hold only the address of FUsuario, which is destroyed with the fixture.
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        BancoReposicaoAcompanhamento::TearDown();
    }

    // The logged user with or without the follow-up's right (function 60).
    void DarDireito(bool pDireito)
    {
        // Station configuration is in the list in both cases, so without the right the user still
        // has a function and is refused for lacking this one, not for an empty list.
        TDataPacket funcoes({TFieldDef(u"cdFuncao"_s, ftInteger)});
        funcoes.AppendRow({CodigoDe(Funcao::ConfiguracaoEstacao)});
        if (pDireito)
            funcoes.AppendRow({CodigoDe(Funcao::AcompanhamentoReposicao)});
        FUsuario.setCodigo(1);
        FUsuario.setNome(u"Administrador"_s);
        // The whole list is replaced, so calling this again with false does take the right away.
        FUsuario.setFuncoes(funcoes);
    }

    static TDBGrid* Grade(QWidget* janela) { return Controle<TDBGrid>(janela, u"dbgDados"_s); }

    // The values of a field, in the grid's order.
    static QStringList Coluna(const TfrmPadraoConferenciaReposicao* janela, const QString& campo)
    {
        // Read by row number from the dataset, so the result follows a sort made by clicking on
        // the grid. A closed dataset gives an empty list, and tests rely on that after a search
        // that finds nothing.
        const TClientDataSet& dados = janela->Dados();
        QStringList valores;
        if (!dados.Active())
            return valores;
        const int c = dados.FieldByName(campo).Index();
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, c).toString();
        return valores;
    }

    // Gives -1 when the value is not listed, and the first row when it repeats, as product 100001
    // does.
    static int LinhaDe(const TfrmPadraoConferenciaReposicao* janela, const QString& campo,
                       const QString& valor)
    {
        return static_cast<int>(Coluna(janela, campo).indexOf(valor));
    }

    // The titles of the grid's shown columns, left to right.
    static QStringList Titulos(TfrmPadraoConferenciaReposicao* janela)
    {
        const QHeaderView* cabecalho = Grade(janela)->horizontalHeader();
        QStringList titulos;
        for (int v = 0; v < cabecalho->count(); ++v) {
            // The loop goes by position on screen, while the hidden flag and the title belong to
            // the logical column, so moved columns still come out as the user sees them.
            const int logico = cabecalho->logicalIndex(v);
            if (!cabecalho->isSectionHidden(logico))
                titulos << janela->Dados().headerData(logico, Qt::Horizontal).toString();
        }
        return titulos;
    }

    // The text colour the grid draws a cell of the row whose key field holds the value in.
    static QColor Cor(TfrmPadraoConferenciaReposicao* janela, const QString& chave, const QString& valor,
                      const QString& campo)
    {
        // Asks the grid's own drawing handler for the colour instead of reading pixels. For a
        // value that is not listed the failure is recorded and the colour stays at its default, so
        // the handler is not called with row -1.
        const int linha = LinhaDe(janela, chave, valor);
        EXPECT_GE(linha, 0) << valor.toStdString();
        TDBGrid::TCorCelula cor;
        if (linha >= 0)
            Grade(janela)->AoDesenhar()(linha, janela->Dados().FieldByName(campo).Index(), cor);
        return cor.Texto;
    }

    // A double click on the row whose key field holds the value.
    static void DuploClique(TfrmPadraoConferenciaReposicao* janela, const QString& chave,
                            const QString& valor)
    {
        // A fatal check leaves only this helper, and the calling test goes on. Callers therefore
        // have to check for themselves that the window they expect was opened.
        const int linha = LinhaDe(janela, chave, valor);
        ASSERT_GE(linha, 0) << valor.toStdString();
        const QModelIndex indice =
            Grade(janela)->model()->index(linha, janela->Dados().FieldByName(chave).Index());
        // A signal emitted by hand moves nothing in the grid, so the current row is set first, as
        // a real double click would do.
        Grade(janela)->setCurrentIndex(indice);
        emit Grade(janela)->doubleClicked(indice);
        // Lets the work queued by the double click finish, such as the deletion of a replaced
        // window, before the test looks at the result.
        Processar();
    }

    // Counts what is really in the MDI area, oldest first, independently of what Aberta() reports.
    // Windows of other classes fail the qobject_cast and are left out.
    template <class T> QList<T*> Abertas()
    {
        QList<T*> janelas;
        const auto molduras = Janela().Area().subWindowList(QMdiArea::CreationOrder);
        for (QMdiSubWindow* moldura : molduras)
            if (auto* janela = qobject_cast<T*>(moldura->widget()))
                janelas << janela;
        return janelas;
    }

    // Level 1 searched by date or by code through its button.
    TOrdens* PorData(const QString& data)
    {
        // The mode is set explicitly to the date before the field is filled, so the result does
        // not depend on the mode the window opens in.
        auto* janela = Abrir<TOrdens>();
        Controle<QComboBox>(janela, u"cbbPesquisarPor"_s)->setCurrentIndex(0);
        Controle<QLineEdit>(janela, u"dtpData"_s)->setText(data);
        Clicar(janela, u"btnPesquisar"_s);
        Processar();
        return janela;
    }
    // Works on a window already open and leaves it in code mode, so a later search by date has to
    // switch the box back.
    void PesquisarCodigo(TOrdens* janela, const QString& codigo)
    {
        Controle<QComboBox>(janela, u"cbbPesquisarPor"_s)->setCurrentIndex(1);
        Controle<QLineEdit>(janela, u"edtCodigo"_s)->setText(codigo);
        Clicar(janela, u"btnPesquisar"_s);
        Processar();
    }

    // Through value(0) an empty list becomes a null pointer, which the calling test can check,
    // where first() must not be called on an empty list.
    TSetores* AbrirSetores(TOrdens* ordens, const QString& ordem)
    {
        DuploClique(ordens, u"cdReposicao"_s, ordem);
        return Abertas<TSetores>().value(0);
    }

    // Held by value: changing its functions reaches windows already open, since they were given
    // its address.
    TUsuario FUsuario;
};
} // namespace

// Pins the state before any search, from which the window must already be usable for a date.
TEST_F(JanelaConferenciaReposicao, OpensOnTodaysDateWithOnlyTheActionsThatAct)
{
    auto* janela = Abrir<TOrdens>();
    EXPECT_EQ(janela->windowTitle(), u"Acompanhamento de Reposição Sintético por Data"_s);
    // The code of the right that DarDireito gives or withholds.
    EXPECT_EQ(janela->CodigoFuncao(), 60);
    // The whole list is compared, so an action enabled without a purpose here fails as much as a
    // missing one.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aExportar}));
    auto* pesquisarPor = Controle<QComboBox>(janela, u"cbbPesquisarPor"_s);
    ASSERT_EQ(pesquisarPor->count(), 2);
    EXPECT_EQ(pesquisarPor->itemText(0), u"Data"_s);
    EXPECT_EQ(pesquisarPor->itemText(1), u"Código Reposição"_s);
    EXPECT_EQ(pesquisarPor->currentText(), u"Data"_s);
    EXPECT_EQ(Texto(janela, u"dtpData"_s), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    EXPECT_TRUE(Controle(janela, u"dtpData"_s)->isVisible());
    EXPECT_FALSE(Controle(janela, u"edtCodigo"_s)->isVisible());
    // The grid stays disabled and the total has no number until a search brings rows.
    EXPECT_FALSE(Grade(janela)->isEnabled());
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros:"_s);
    // The code edit takes the date's place, and back.
    pesquisarPor->setCurrentIndex(1);
    // isVisible also depends on the parents being shown, so this holds only because Abrir really
    // shows the window.
    EXPECT_FALSE(Controle(janela, u"dtpData"_s)->isVisible());
    EXPECT_TRUE(Controle(janela, u"edtCodigo"_s)->isVisible());
    pesquisarPor->setCurrentIndex(0);
    EXPECT_TRUE(Controle(janela, u"dtpData"_s)->isVisible());
    EXPECT_FALSE(Controle(janela, u"edtCodigo"_s)->isVisible());
}

// The day has to be covered to its last second, and only finished orders count.
TEST_F(JanelaConferenciaReposicao, SearchByDateListsTheDaysFinishedOrdersAtAnyTime)
{
    auto* janela = PorData(u"10/03/2026"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // Stored at midnight, at 14:35:20 and at 23:59:59; in progress, waiting and cancelled never.
    EXPECT_EQ(Coluna(janela, u"cdReposicao"_s), (QStringList{u"16"_s, u"11"_s, u"10"_s}));
    // In the row order above: orders 16 and 11 were fully attended, and order 10 is 10 short.
    EXPECT_EQ(Coluna(janela, u"Diferenca"_s), (QStringList{u"0"_s, u"0"_s, u"-10"_s}));
    EXPECT_EQ(Titulos(janela),
              (QStringList{u"Cód.Reposição"_s, u"Data"_s, u"Tipo Reposição"_s, u"Status"_s, u"Diferença"_s}));
    EXPECT_TRUE(Grade(janela)->isEnabled());
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros: 3"_s);
}

// The code is matched whole and the status still counts, so a known code can bring nothing.
TEST_F(JanelaConferenciaReposicao, SearchByCodeFindsOnlyAFinishedOrder)
{
    auto* janela = Abrir<TOrdens>();
    struct TCaso
    {
        QString Codigo;
        QStringList Ordens;
        QString Total;
    };
    // Orders 12 and 120 both exist, so each code bringing only its own row shows that neither a
    // prefix nor a part is matched.
    const TCaso casos[] = {{u"12"_s, {u"12"_s}, u"Total Registros: 1"_s},
                           {u"120"_s, {u"120"_s}, u"Total Registros: 1"_s},
                           // In progress, waiting, cancelled: never listed.
                           {u"13"_s, {}, u"Total Registros:"_s},
                           {u"14"_s, {}, u"Total Registros:"_s},
                           {u"15"_s, {}, u"Total Registros:"_s},
                           // Only the digits count; none left is code 0.
                           {u"nº 1-2"_s, {u"12"_s}, u"Total Registros: 1"_s},
                           {u"abc"_s, {}, u"Total Registros:"_s}};
    // One window serves all the cases. Code 13 comes right after a hit, so its empty result also
    // has to clear the list, remove the number from the total and disable the grid again.
    for (const TCaso& c : casos) {
        PesquisarCodigo(janela, c.Codigo);
        EXPECT_EQ(Coluna(janela, u"cdReposicao"_s), c.Ordens) << c.Codigo.toStdString();
        EXPECT_EQ(Texto(janela, u"lblTotal"_s), c.Total) << c.Codigo.toStdString();
        EXPECT_EQ(Grade(janela)->isEnabled(), !c.Ordens.isEmpty()) << c.Codigo.toStdString();
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

// An empty field is ignored in silence, while a wrong date is answered with a message; in both
// cases the rows already listed stay.
TEST_F(JanelaConferenciaReposicao, TheButtonIgnoresAnEmptyFieldAndABadDateKeepsTheList)
{
    auto* janela = PorData(u"10/03/2026"_s);
    // The list to be kept, taken from the search by date: the highest code comes first.
    const QStringList antes = {u"16"_s, u"11"_s, u"10"_s};
    // The date holding only its mask, then an empty code: nothing happens.
    Controle<QLineEdit>(janela, u"dtpData"_s)->clear();
    Clicar(janela, u"btnPesquisar"_s);
    EXPECT_EQ(Coluna(janela, u"cdReposicao"_s), antes);
    // This leaves the window in code mode, so the date mode is chosen again before the bad date is
    // typed.
    PesquisarCodigo(janela, QString());
    EXPECT_EQ(Coluna(janela, u"cdReposicao"_s), antes);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // A date that is no date: refused, the list as it was, the date field focused.
    Controle<QComboBox>(janela, u"cbbPesquisarPor"_s)->setCurrentIndex(0);
    // The text fills the mask, so it is not taken for an empty field; it is the day 32 that has to
    // be refused.
    Controle<QLineEdit>(janela, u"dtpData"_s)->setText(u"32/01/2026"_s);
    Clicar(janela, u"btnPesquisar"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().endsWith(u"Data inválida!"_s)) << Mensagens().first().toStdString();
    EXPECT_EQ(Coluna(janela, u"cdReposicao"_s), antes);
    // With the focus back on the field the user can correct the date at once.
    EXPECT_EQ(Focado(janela), u"dtpData"_s);
}

// Order 10 has a difference of -10 and order 11 of 0. At this level the colour goes over the row
// and is not limited to the difference cell.
TEST_F(JanelaConferenciaReposicao, AShortOrderIsLightRedOnEveryCellAndAFullOneBlack)
{
    auto* janela = PorData(u"10/03/2026"_s);
    for (const QString& campo : {u"cdReposicao"_s, u"dtReposicao"_s, u"nmReposicaoTipo"_s, u"Diferenca"_s}) {
        EXPECT_EQ(Cor(janela, u"cdReposicao"_s, u"10"_s, campo), VermelhoClaro) << campo.toStdString();
        EXPECT_EQ(Cor(janela, u"cdReposicao"_s, u"11"_s, campo), Preto) << campo.toStdString();
    }
}

// Goes through the three levels of order 12, comparing titles, rows and totals, then the colours
// of both lower levels, and ends by showing that nothing opens below the products.
TEST_F(JanelaConferenciaReposicao, SectorsAndProductsOfAnOrderWithTheirShortCellsInRed)
{
    auto* ordens = PorData(u"09/03/2026"_s);
    TSetores* setores = AbrirSetores(ordens, u"12"_s);
    ASSERT_TRUE(setores);
    EXPECT_EQ(setores->windowTitle(), u"Acompanhmento Reposição por Setor"_s);
    EXPECT_EQ(Texto(setores, u"pnlReposicao"_s), u"Acompanhamento da Reposiçao - 12"_s);
    // The lower levels have no search of their own, so exporting is the only action left.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aExportar});
    EXPECT_EQ(Titulos(setores), (QStringList{u"Cód.Reposição"_s, u"Setor"_s, u"Qtd Solicitada"_s,
                                             u"Qtd Atendida"_s, u"Diferença"_s}));
    EXPECT_EQ(Coluna(setores, u"NmEnderecoSetor"_s),
              (QStringList{u"SEM ENDEREÇO"_s, u"MEDICAMENTOS"_s, u"PERFUMARIA"_s}));
    // A difference can be positive: MEDICAMENTOS was given 2 more than requested. Nothing is
    // evened out between sectors, so the other two stay short by 5 and 3.
    EXPECT_EQ(Coluna(setores, u"Diferenca"_s), (QStringList{u"-5"_s, u"2"_s, u"-3"_s}));
    EXPECT_EQ(Texto(setores, u"lblTotal"_s), u"Total Registros: 3"_s);

    // The double click is on one sector, but the products listed are those of the whole order, as
    // the sectors expected below show.
    DuploClique(setores, u"NmEnderecoSetor"_s, u"MEDICAMENTOS"_s);
    TProdutos* produtos = Abertas<TProdutos>().value(0);
    ASSERT_TRUE(produtos);
    EXPECT_EQ(produtos->windowTitle(), u"Acompanhamento da Reposição"_s);
    EXPECT_EQ(Texto(produtos, u"pnlReposicao"_s), u"Acompanhamento da Reposiçao - 12"_s);
    EXPECT_EQ(Titulos(produtos), (QStringList{u"Cód.Produto"_s, u"Descrição"_s, u"Qtd Solicitada"_s,
                                              u"Qtd Atendida"_s, u"Diferença"_s, u"Destino"_s, u"Setor"_s}));
    // Product 100001 takes two rows, so a row here is not simply a product, and a lookup by its
    // code finds the first of them.
    EXPECT_EQ(Coluna(produtos, u"cdProduto"_s),
              (QStringList{u"100001"_s, u"100001"_s, u"100002"_s, u"100003"_s, u"100004"_s}));
    EXPECT_EQ(Coluna(produtos, u"nmEnderecoSetor"_s),
              (QStringList{u"MEDICAMENTOS"_s, u"MEDICAMENTOS"_s, u"SEM ENDEREÇO"_s, u"PERFUMARIA"_s,
                           u"SEM ENDEREÇO"_s}));
    EXPECT_EQ(Texto(produtos, u"lblTotal"_s), u"Total Registros: 5"_s);

    struct TCaso
    {
        // The rows of the table mix windows of both lower levels through their common base class,
        // which is enough for Cor.
        TfrmPadraoConferenciaReposicao* Janela;
        QString Chave, Valor;
        QColor Diferenca;
    };
    // Short (attended below requested): the difference cell red, the rest black.
    const TCaso casos[] = {{setores, u"NmEnderecoSetor"_s, u"SEM ENDEREÇO"_s, Vermelho},
                           {setores, u"NmEnderecoSetor"_s, u"MEDICAMENTOS"_s, Preto},
                           {setores, u"NmEnderecoSetor"_s, u"PERFUMARIA"_s, Vermelho},
                           {produtos, u"cdProduto"_s, u"100002"_s, Vermelho},
                           {produtos, u"cdProduto"_s, u"100003"_s, Vermelho},
                           {produtos, u"cdProduto"_s, u"100004"_s, Preto},
                           {produtos, u"cdProduto"_s, u"100001"_s, Preto}};
    // The sector at +2 stays black and those at -5 and -3 turn red. The second check looks at the
    // key cell of the same row, which stays black even in a short row, unlike in the list of
    // orders.
    for (const TCaso& c : casos) {
        EXPECT_EQ(Cor(c.Janela, c.Chave, c.Valor, u"Diferenca"_s), c.Diferenca) << c.Valor.toStdString();
        EXPECT_EQ(Cor(c.Janela, c.Chave, c.Valor, c.Chave), Preto) << c.Valor.toStdString();
    }
    // The products are the last level.
    const qsizetype antes = Janela().Area().subWindowList().size();
    // The number of windows was taken just before, so an unchanged count proves that this double
    // click opened nothing.
    DuploClique(produtos, u"cdProduto"_s, u"100002"_s);
    EXPECT_EQ(Janela().Area().subWindowList().size(), antes);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

// Checks which windows live on when a level is opened again: a second level two replaces the
// first, but does not take the products window with it.
TEST_F(JanelaConferenciaReposicao, ASecondDoubleClickReplacesTheLowerLevel)
{
    auto* ordens = PorData(u"10/03/2026"_s);
    // Order 12 is not among the orders of 10/03, so it has to be brought up by its code.
    PesquisarCodigo(ordens, u"12"_s);
    // QPointer turns null when the window is destroyed, so the test can ask about it later without
    // touching freed memory.
    QPointer<TSetores> primeira = AbrirSetores(ordens, u"12"_s);
    ASSERT_TRUE(primeira);
    EXPECT_EQ(TSetores::Aberta(), primeira.data());
    DuploClique(primeira, u"NmEnderecoSetor"_s, u"PERFUMARIA"_s);
    QPointer<TProdutos> produtos = TProdutos::Aberta().data();
    ASSERT_TRUE(produtos);

    // Back to the search by date in the same window, which lists order 10 for the second double
    // click.
    Controle<QComboBox>(ordens, u"cbbPesquisarPor"_s)->setCurrentIndex(0);
    Controle<QLineEdit>(ordens, u"dtpData"_s)->setText(u"10/03/2026"_s);
    Clicar(ordens, u"btnPesquisar"_s);
    DuploClique(ordens, u"cdReposicao"_s, u"10"_s);
    EXPECT_TRUE(primeira.isNull()) << "the window open before is freed";
    const QList<TSetores*> abertas = Abertas<TSetores>();
    // Exactly one: both windows staying open and neither being there would be wrong.
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(TSetores::Aberta(), abertas.first());
    EXPECT_EQ(Texto(abertas.first(), u"pnlReposicao"_s), u"Acompanhamento da Reposiçao - 10"_s);
    EXPECT_EQ(Coluna(abertas.first(), u"NmEnderecoSetor"_s), QStringList{u"MEDICAMENTOS"_s});
    // The new window also has to come to the front, not just exist behind the orders.
    EXPECT_EQ(Janela().Area().activeSubWindow()->widget(), abertas.first());
    // Freeing level 2 leaves the products it opened.
    EXPECT_FALSE(produtos.isNull());
    // A closed level is forgotten.
    abertas.first()->Fechar();
    // Lets the closed window be deleted, which is what empties the pointer that Aberta() gives.
    Processar();
    EXPECT_TRUE(TSetores::Aberta().isNull());
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

// The right is checked when the lower level is asked for, so the orders themselves stay listed and
// usable.
TEST_F(JanelaConferenciaReposicao, WithoutTheRightNoLowerLevelOpens)
{
    auto* ordens = PorData(u"10/03/2026"_s);
    // Taken away after the orders were opened; the window sees it because it works with this same
    // user object.
    DarDireito(false);
    DuploClique(ordens, u"cdReposicao"_s, u"10"_s);
    EXPECT_TRUE(Abertas<TSetores>().isEmpty());
    EXPECT_TRUE(TSetores::Aberta().isNull());
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().contains(u"Acesso não permitido!"_s))
        << Mensagens().first().toStdString();
    EXPECT_EQ(Coluna(ordens, u"cdReposicao"_s), (QStringList{u"16"_s, u"11"_s, u"10"_s}));
    // Only the orders window may be left in the area, so a refused window must not stay behind,
    // not even empty.
    EXPECT_EQ(Janela().Area().subWindowList().size(), 1);
}

// The search of the new level fails (the connection lost, or the server refusing it): that
// window goes, the one open before too, and the orders stay listed.
TEST_F(JanelaConferenciaReposicao, AFailedSearchOfTheLowerLevelFreesIt)
{
    // Both kinds of failure have to end in the same state, so one body runs for each.
    for (const TFalhaInjetada::TTipo tipo :
         {TFalhaInjetada::TTipo::QuedaDeConexao, TFalhaInjetada::TTipo::Erro}) {
        auto* ordens = PorData(u"10/03/2026"_s);
        // Opened without a failure on another order, so there is an earlier window whose fate can
        // be checked.
        QPointer<TSetores> anterior = AbrirSetores(ordens, u"11"_s);
        ASSERT_TRUE(anterior);
        // Armed only now, after the orders and the first sectors were loaded, so the failure meets
        // the search of the new level.
        TFalhaInjetada::Armar(1, tipo);
        DuploClique(ordens, u"cdReposicao"_s, u"10"_s);
        // Without this, a failure that never fired could pass for one that was handled.
        EXPECT_TRUE(TFalhaInjetada::Disparou());
        // Disarmed before the double click further down, which has to succeed.
        TFalhaInjetada::Desarmar();
        EXPECT_TRUE(anterior.isNull());
        EXPECT_TRUE(Abertas<TSetores>().isEmpty());
        EXPECT_TRUE(TSetores::Aberta().isNull());
        ASSERT_EQ(Mensagens().size(), 1);
        // Only the lost connection has its text compared; for the server error a single message is
        // enough.
        if (tipo == TFalhaInjetada::TTipo::QuedaDeConexao) {
            EXPECT_TRUE(Mensagens().first().contains(u"Erro de conexão com Banco de Dados."_s))
                << Mensagens().first().toStdString();
        }
        EXPECT_EQ(Coluna(ordens, u"cdReposicao"_s), (QStringList{u"16"_s, u"11"_s, u"10"_s}));
        // The next search reaches the database again.
        DuploClique(ordens, u"cdReposicao"_s, u"10"_s);
        ASSERT_EQ(Abertas<TSetores>().size(), 1);
        EXPECT_EQ(Coluna(Abertas<TSetores>().first(), u"NmEnderecoSetor"_s), QStringList{u"MEDICAMENTOS"_s});
    }
}

// The same key has two effects, decided by whether rows are listed, so the test presses it twice.
TEST_F(JanelaConferenciaReposicao, EscWithRowsClearsAndWithoutRowsCloses)
{
    auto* janela = PorData(u"10/03/2026"_s);
    PesquisarCodigo(janela, u"12"_s);
    QPointer<TOrdens> aberta = janela;
    // The focus is put on the grid, so the key is shown to work from there and not only from the
    // edits.
    Grade(janela)->setFocus();
    Janela().Tecla(Qt::Key_Escape);
    Processar();
    // Fatal, because the lines below use the window through its bare pointer.
    ASSERT_FALSE(aberta.isNull()) << "Esc with rows only clears";
    EXPECT_FALSE(janela->Dados().Active());
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), QString());
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total Registros:"_s);
    EXPECT_FALSE(Grade(janela)->isEnabled());
    Focar(janela, u"edtCodigo"_s);
    Janela().Tecla(Qt::Key_Escape);
    Processar();
    // With no rows left to clear, the second Esc closes the window, and QPointer shows that it was
    // destroyed.
    EXPECT_TRUE(aberta.isNull());
}

// Follows three sorts in a row on the same list, which starts as 16, 11, 10.
TEST_F(JanelaConferenciaReposicao, AClickOnACellSortsByItsColumn)
{
    auto* janela = PorData(u"10/03/2026"_s);
    struct TCaso
    {
        QString Campo;
        QStringList Ordem;
    };
    // Each sort keeps the earlier one behind it.
    const TCaso casos[] = {{u"nmReposicaoTipo"_s, {u"11"_s, u"16"_s, u"10"_s}},
                           {u"Diferenca"_s, {u"10"_s, u"11"_s, u"16"_s}},
                           {u"cdReposicao"_s, {u"10"_s, u"11"_s, u"16"_s}}};
    // The type gives 11, 16, 10. By difference, 10 comes first with -10, while 11 and 16 tie at 0
    // and keep the order of the type sort. The code has no ties and gives 10, 11, 16.
    for (const TCaso& c : casos) {
        const QModelIndex celula =
            Grade(janela)->model()->index(1, janela->Dados().FieldByName(c.Campo).Index());
        // The cell is in row 1 for no special reason: the expected orders depend on the column
        // alone.
        emit Grade(janela)->clicked(celula);
        EXPECT_EQ(Coluna(janela, u"cdReposicao"_s), c.Ordem) << c.Campo.toStdString();
    }
}

// Checks the file by its content, and also that the grid is left as it was before the export.
TEST_F(JanelaConferenciaReposicao, ExportWritesTheRowsAndGivesTheGridBack)
{
    // The folder and what was written in it are removed when this object goes out of scope.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"reposicao.xls"_s);
    // Answers the choice of file with the path in the temporary folder, so no dialog waits for a
    // user.
    DefinirEscolhaArquivoExportacao([&] { return arquivo; });
    auto* janela = Abrir<TOrdens>();
    // Nothing listed: nothing written.
    Janela().Pressionar(aExportar);
    // An export without rows must not leave a file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(arquivo));
    Controle<QLineEdit>(janela, u"dtpData"_s)->setText(u"10/03/2026"_s);
    Clicar(janela, u"btnPesquisar"_s);
    Janela().Pressionar(aExportar);
    EXPECT_EQ(Mensagens(), QStringList{u"Exportação realizada com sucesso!"_s});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file holds two-byte text, so its bytes are read as half as many UTF-16 units.
    const QString texto =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    // Headings are mixed with values such as -10, so a file with nothing but the headings fails.
    for (const QString& esperado : {u"Cód.Reposição"_s, u"Tipo Reposição"_s, u"Diferença"_s, u"Capacidade"_s,
                                    u"Finalizada"_s, u"-10"_s})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
    // After the export the grid has to show the window's own dataset again, with the same visible
    // columns.
    EXPECT_EQ(Grade(janela)->DataSet(), &janela->Dados());
    EXPECT_EQ(Titulos(janela),
              (QStringList{u"Cód.Reposição"_s, u"Data"_s, u"Tipo Reposição"_s, u"Status"_s, u"Diferença"_s}));

    // The lower levels export too.
    TSetores* setores = AbrirSetores(janela, u"10"_s);
    ASSERT_TRUE(setores);
    // The file of the first export is removed, so its existence below can only come from the
    // second one.
    QFile::remove(arquivo);
    // The first success message would otherwise still be in the list, and the comparison with a
    // single message would fail.
    Respostas().Limpar();
    Janela().Pressionar(aExportar);
    EXPECT_EQ(Mensagens(), QStringList{u"Exportação realizada com sucesso!"_s});
    EXPECT_TRUE(QFile::exists(arquivo));
}
