// The product report windows driven as a user would.
#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPrincipal.h"
#include "masterdata/apoio_produto.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uTUsuario.h"
#include "reports/uFrmRelatorioAnaliseUsoPicking.h"
#include "reports/uFrmRelatorioProdutoSemMovimentacao.h"
#include "reports/uFrmRelatorioVincendos.h"
#include "reports/uRelatorios.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Product report windows over a small, known stock with a signed-in user who starts without any
// function rights. Tests that need a right grant it through Direitos.
class JanelaRelatorioProduto : public BancoProdutos, public JanelaAberta
{
protected:
    // Sector 2 with picking address 010100001 of 100001: lot L1 expiring in two months
    // (30 units), lot L2 in two years (4 units).
    void SetUp() override
    {
        // The tables and helpers come from the base fixture, so it must run before the first row
        // is written.
        BancoProdutos::SetUp();
        P->Setor(2, u"GERAL"_s);
        const int a = P->Endereco(u"010100001"_s, 2);
        P->Produto(100001, u"DIPIRONA 500MG"_s, a);
        // All dates are taken relative to today. L1 therefore falls inside the six months the
        // expiry window proposes, and L2 outside them, whatever day the test runs.
        const QDate hoje = QDate::currentDate();
        P->Lote(10, 100001, u"L1"_s, hoje.addYears(-1), hoje.addMonths(2));
        P->Lote(11, 100001, u"L2"_s, hoje.addYears(-1), hoje.addYears(2));
        // Both lots lie at the same address, so 100001 holds 34 units there. That stock is what
        // later keeps its row from being ticked.
        P->NoEndereco(a, 10, 30, QDateTime(hoje.addDays(-5), QTime(8, 0)));
        P->NoEndereco(a, 11, 4, QDateTime(hoje.addDays(-5), QTime(8, 0)));
        // 100002 on 010100002 without stock anywhere.
        P->Produto(100002, u"AAS 100MG"_s, P->Endereco(u"010100002"_s, 2));
        // Code 2 turns up again in the audit row that the unlinking test expects.
        FUsuario.setCodigo(2);
        FUsuario.setNome(u"Operador"_s);
        // The window class receives the address of a fixture member, not a copy made here, so
        // TearDown has to withdraw it before the fixture is destroyed.
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    void TearDown() override
    {
        // The order matters: the windows are closed while the user and the database still exist,
        // then the user is withdrawn, and the database goes last.
        Fechar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        BancoProdutos::TearDown();
    }
    // Collects one column as text in row order, reading by row number. With no rows it returns an
    // empty list without looking the field up, so a wrong field name shows only when there is
    // data.
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, dados.FieldByName(campo).Index()).toString();
        return valores;
    }
    // Builds a one-column packet with a row per function code and gives it to the signed-in user.
    // That user is registered by address, so a window already open sees the new rights without a
    // second registration.
    void Direitos(const QList<int>& funcoes)
    {
        TDataPacket f({TFieldDef(u"cdFuncao"_s, ftInteger)});
        for (int funcao : funcoes)
            f.AppendRow({funcao});
        FUsuario.setFuncoes(f);
    }

private:
    TUsuario FUsuario;
};

// Runs against the demo data only, without the products, lots and user of the fixture above.
class DemoRelatorioProduto : public BancoComModulos, public JanelaAberta
{
protected:
    void TearDown() override
    {
        Fechar();
        BancoComModulos::TearDown();
    }
};
} // namespace

// Each window's search on the data shipped with the program shows rows.
TEST_F(DemoRelatorioProduto, TheProductReportsListTheDemoData)
{
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* vincendos = Abrir<TfrmRelatorioVincendos>();
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_GT(vincendos->Vincendos().RecordCount(), 0);

    // Key presses go to the window opened last, so each window is searched before the next one is
    // opened.
    auto* semMovimentacao = Abrir<TfrmRelatorioProdutoSemMovimentacao>();
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_GT(semMovimentacao->Produtos().RecordCount(), 0);

    auto* analise = Abrir<TfrmRelatorioAnaliseUsoPicking>();
    Controle<QComboBox>(analise, u"cbbPeriodo"_s)->setCurrentIndex(0);
    // Rows are summed over all sectors and only the sum is checked, because a single sector may
    // well have no picking to show.
    int linhas = 0;
    auto* setor = Controle<QComboBox>(analise, u"cbbSetor"_s);
    for (int i = 0; i < setor->count(); ++i) {
        setor->setCurrentIndex(i);
        Janela().Pressionar(aPesquisar);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        linhas += analise->Pickings().RecordCount();
    }
    EXPECT_GT(linhas, 0);
}

TEST_F(JanelaRelatorioProduto, NearExpiryListsThePeriodAndSwapsInvertedDates)
{
    auto* janela = Abrir<TfrmRelatorioVincendos>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Produtos a Vencer"_s);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(Texto(janela, u"edtDataInicial"_s), hoje.toString(u"dd/MM/yy"_s));
    // The proposed period runs from today to six months ahead, which is why the first search finds
    // L1, due in two months, but not L2, due in two years.
    EXPECT_EQ(Texto(janela, u"edtDataFinal"_s), hoje.addMonths(6).toString(u"dd/MM/yy"_s));
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});

    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Coluna(janela->Vincendos(), u"nmLote"_s), QStringList{u"L1"_s});
    EXPECT_EQ(Coluna(janela->Vincendos(), u"Endereco"_s), QStringList{u"01.01.00.001"_s});
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));

    // The final date before the initial one: both are rewritten in order, same lots.
    Controle<QLineEdit>(janela, u"edtDataInicial"_s)->setText(hoje.addYears(3).toString(u"dd/MM/yy"_s));
    Controle<QLineEdit>(janela, u"edtDataFinal"_s)->setText(hoje.toString(u"dd/MM/yy"_s));
    // The search itself has to put the dates in order: setText leaves the focus where it was, so
    // no check made on leaving a field is involved.
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Texto(janela, u"edtDataInicial"_s), hoje.toString(u"dd/MM/yy"_s));
    EXPECT_EQ(Texto(janela, u"edtDataFinal"_s), hoje.addYears(3).toString(u"dd/MM/yy"_s));
    // Sorted because only the set of lots matters here. The period now reaches three years ahead
    // and takes in both.
    QStringList lotes = Coluna(janela->Vincendos(), u"nmLote"_s);
    lotes.sort();
    EXPECT_EQ(lotes, (QStringList{u"L1"_s, u"L2"_s}));

    // A date that is none.
    Controle<QLineEdit>(janela, u"edtDataFinal"_s)->setText(u"31/02/25"_s);
    Janela().Pressionar(aPesquisar);
    // 31 February fits the dd/MM/yy pattern but does not exist, so the text must be checked as a
    // calendar date and not just by its shape. The focus then goes to the field at fault.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Data Final inválida!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Focado(janela), u"edtDataFinal"_s);
}

// Looks the items up by their path through the menus of a real main window. The reports are
// registered before that window is created.
TEST_F(JanelaRelatorioProduto, MenuItemsAreEnabled)
{
    RegistrarRelatorios();
    TRespostas respostas;
    TfrmPrincipal frm;
    for (const QStringList& item :
         {QStringList{u"Relatórios"_s, u"Produto"_s, u"A Vencer"_s},
          QStringList{u"Relatórios"_s, u"Endereços"_s, u"Analise de Uso de Picking"_s}}) {
        QAction* acao = frm.ItemDoMenu(item);
        // A path that leads nowhere gives null, so the test stops here before the item is used.
        ASSERT_NE(acao, nullptr) << item.join(u'|').toStdString();
        EXPECT_TRUE(acao->isEnabled()) << item.join(u'|').toStdString();
    }
}

// One window is followed through its whole cycle: search, sort, tick, refused unlink, declined
// unlink and confirmed unlink. Each stage starts from the rows, ticks and rights left by the one
// before, so the blocks cannot be reordered.
TEST_F(JanelaRelatorioProduto, PickingUseUnlinksTheTickedRowsWithTheManagersRight)
{
    auto* janela = Abrir<TfrmRelatorioAnaliseUsoPicking>();
    EXPECT_EQ(janela->windowTitle(), u"Análise de Uso de Picking"_s);
    auto* periodo = Controle<QComboBox>(janela, u"cbbPeriodo"_s);
    // Stopping on a wrong count protects the fixed positions used below, 0 for the shortest period
    // and 11 for the longest.
    ASSERT_EQ(periodo->count(), 12);
    EXPECT_EQ(periodo->itemText(0), u"  30 Dias (1 mês)"_s);
    EXPECT_EQ(periodo->itemText(11), u"1 Ano ou mais"_s);
    EXPECT_EQ(Texto(janela, u"cbbSetor"_s), u"GERAL"_s);
    auto* botao = Controle<QPushButton>(janela, u"btnDesvincular"_s);
    // The unlink button is hidden until a search has found rows, and it disappears again once the
    // result is closed.
    EXPECT_FALSE(botao->isVisibleTo(janela));

    periodo->setCurrentIndex(11);
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Coluna(janela->Pickings(), u"CdProduto"_s), (QStringList{u"100002"_s, u"100001"_s}));
    EXPECT_EQ(Coluna(janela->Pickings(), u"Endereco"_s), (QStringList{u"01.01.00.002"_s, u"01.01.00.001"_s}));
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total de Endereços: 2"_s);
    EXPECT_TRUE(botao->isVisibleTo(janela));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));

    // Titles sort (the shown address by the stored code), the tick column's excepted.
    auto* grade = Controle<TDBGrid>(janela, u"dbgPicking"_s);
    emit grade->TituloClicado(u"Endereco"_s);
    EXPECT_EQ(Coluna(janela->Pickings(), u"CdProduto"_s), (QStringList{u"100001"_s, u"100002"_s}));
    emit grade->TituloClicado(u"Ativo"_s);
    // The rows keep the address order from the previous click, which shows that the tick column's
    // title was ignored.
    EXPECT_EQ(Coluna(janela->Pickings(), u"CdProduto"_s), (QStringList{u"100001"_s, u"100002"_s}));
    emit grade->TituloClicado(u"NmProduto"_s);
    // AAS comes before DIPIRONA, so the sort by name puts 100002 first. The row numbers used for
    // ticking below depend on this order.
    EXPECT_EQ(Coluna(janela->Pickings(), u"CdProduto"_s), (QStringList{u"100002"_s, u"100001"_s}));

    // The row with stock cannot be ticked; the other can.
    const int marca = janela->Pickings().FieldByName(u"Ativo"_s).Index();
    // After the sort by name, row 1 is 100001 with its 34 units and must refuse the tick, while
    // row 0 is 100002 without stock and accepts it.
    grade->AlternarCheck(1, marca);
    grade->AlternarCheck(0, marca);
    EXPECT_EQ(Coluna(janela->Pickings(), u"Ativo"_s), (QStringList{u"1"_s, u"0"_s}));

    // Without function 86 and no other user authorising: refused, nothing unlinked.
    Respostas().Responder({mbNo});
    Clicar(janela, u"btnDesvincular"_s);
    // The first message is the one answered No, the second the refusal that names the missing
    // function.
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_TRUE(Mensagens().at(1).endsWith(
        u"Solicite o Gestor para liberar a função: Endereçamento - Desvincular Picking!"_s))
        << Mensagens().at(1).toStdString();

    // With it: the question answered No changes nothing; Yes unlinks in one go with its audit row.
    Direitos({CodigoDe(Funcao::EnderecamentoDesvincularPicking)});
    Respostas().Limpar();
    Respostas().Responder({mbNo});
    Clicar(janela, u"btnDesvincular"_s);
    // With the right granted, the question is the only message: no authorisation by another user
    // is asked for any more.
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja realmente desvincular produto do(s) Picking selecionado"_s});
    // Both products were given an address in SetUp, so a count of zero proves that declining left
    // the links alone.
    EXPECT_EQ(P->Linhas(u"SELECT COUNT(*) FROM tbProduto WHERE cdEndereco IS NULL"_s), QStringList{u"0"_s});
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    Clicar(janela, u"btnDesvincular"_s);
    // Only the ticked product loses its address; 100001 keeps its own.
    EXPECT_EQ(P->Linhas(u"SELECT cdProduto FROM tbProduto WHERE cdEndereco IS NULL"_s),
              QStringList{u"100002"_s});
    // The audit row ties together the function, the signed-in user and the product: 86, 2 and
    // 100002.
    EXPECT_EQ(P->Linhas(u"SELECT cdFuncao, cdUsuario, cdRegistro FROM tbHistorico WHERE cdFuncao = %1"_s.arg(
                  CodigoDe(Funcao::EnderecamentoDesvincularPicking))),
              QStringList{u"86|2|100002"_s});
    // A successful unlink resets the window: the total loses its number, the period returns to the
    // first entry and the result is closed, so the old rows cannot be unlinked twice.
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total de Endereços:"_s);
    EXPECT_EQ(periodo->currentIndex(), 0);
    EXPECT_FALSE(janela->Pickings().Active());
    EXPECT_FALSE(botao->isVisibleTo(janela));

    // Nothing ticked.
    Janela().Pressionar(aPesquisar);
    Respostas().Limpar();
    Clicar(janela, u"btnDesvincular"_s);
    // With nothing ticked, the hint comes alone, without the confirmation question before it.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Selecione o(s) Picking para desvinvular!"_s));
    // A new choice empties the list.
    periodo->setCurrentIndex(3);
    EXPECT_FALSE(janela->Pickings().Active());
}

TEST_F(JanelaRelatorioProduto, NoMovementRefusesFutureAndBlankDatesAndCountsTheWholeFinalDay)
{
    auto* janela = Abrir<TfrmRelatorioProdutoSemMovimentacao>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Produtos Sem Movimentação"_s);
    // Unlike the expiry window, this one offers printing and exporting before any search has been
    // made.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aPesquisar, aImprimir, aExportar}));
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(Texto(janela, u"edtDataInicial"_s), hoje.toString(u"dd/MM/yy"_s));

    // A future date is refused on leaving the field.
    Digitar(janela, u"edtDataInicial"_s, hoje.addDays(10).toString(u"ddMMyy"_s));
    // The date is typed as six digits without separators, and it is checked when the focus moves
    // on.
    Focar(janela, u"edtDataFinal"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens().at(0),
              u"Data inválida\rNão é permitido Data posterior para geração do relatório..."_s);
    EXPECT_EQ(Respostas().Mensagens().at(0).Titulo, u"Período do Relatório"_s);
    // The focus was sent to the final date, but the refusal brings it back to the field that has
    // to be corrected.
    EXPECT_EQ(Focado(janela), u"edtDataInicial"_s);

    // A blank initial date stops the search.
    Respostas().Limpar();
    Controle<QLineEdit>(janela, u"edtDataInicial"_s)->clear();
    // Clearing the editor does not leave it, so this refusal comes from the search and must occur
    // before the dataset is opened.
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(Mensagens(), QStringList{u"Data inválida\rInforme Data Inicial para gerar o relatório..."_s});
    EXPECT_FALSE(janela->Produtos().Active());

    // Today only: the product without movement is listed; a receipt in the afternoon of the
    // final day is a movement.
    Respostas().Limpar();
    Controle<QLineEdit>(janela, u"edtDataInicial"_s)->setText(hoje.toString(u"dd/MM/yy"_s));
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // Only the presence of 100001 is checked, since other products without movement may be listed
    // beside it.
    EXPECT_TRUE(Coluna(janela->Produtos(), u"CdProduto"_s).contains(u"100001"_s));
    EXPECT_TRUE(Coluna(janela->Produtos(), u"Endereco"_s).contains(u"01.01.00.001"_s));
    P->Executar(u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor) VALUES (1, 'FORNECEDOR')"_s);
    // At 23:30 the receipt lies well after midnight at the start of the final day. A comparison
    // that ended the period at 00:00 of that day would miss it and go on listing the product.
    P->Executar(
        u"INSERT INTO tbEntrada (cdEntrada, dtEntrada, cdEntradaTipo, cdFornecedor) VALUES (1, :d, 1, 1)"_s,
        {QDateTime(hoje, QTime(23, 30))});
    // This line ties 100001 to the receipt. The rows are written in the order they refer to each
    // other: supplier, receipt, product line.
    P->Executar(u"INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal) VALUES (1, 100001, 1)"_s);
    Janela().Pressionar(aPesquisar);
    // The same dates are searched again, so the new receipt alone accounts for the product's
    // disappearance.
    EXPECT_FALSE(Coluna(janela->Produtos(), u"CdProduto"_s).contains(u"100001"_s));
}
