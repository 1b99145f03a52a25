// "Relatório - Demonstrativo de Estoque por Endereço" driven as a user would.
#include "apoio_relatorios_endereco.h"
#include "db/uEsquema.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "reports/uFrmrelatorioEnderecoOcupacao.h"
#include "reports/uRelatorios.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Ticks or unticks the sector of that code in the window's list, as a click would.
void AlternarSetor(TFrmrelatorioEnderecoOcupacao* janela, int setor)
{
    auto* grade = Controle<TDBGrid>(janela, u"dbgSetor"_s);
    const TClientDataSet& setores = janela->Setores();
    // The column index is the same for every row, so it is looked up once before the loop.
    const int codigo = setores.FieldByName(u"cdEnderecoSetor"_s).Index();
    for (int i = 0; i < setores.RecordCount(); ++i)
        if (setores.Valor(i, codigo).toInt() == setor) {
            // This inverts the tick, so calling the helper twice with the same sector restores the
            // first state.
            grade->AlternarCheck(i, setores.FieldByName(u"Ativo"_s).Index());
            // Callers read the filtered list as soon as the helper returns, so the effects of the
            // tick must be finished here.
            Processar();
            return;
        }
    // This marks the test as failed but does not stop it; the caller goes on with the sectors
    // unchanged.
    ADD_FAILURE() << "no sector " << setor;
}
} // namespace

TEST_F(DemoRelatorioEndereco, StockPerAddressListsTheDemoAddresses)
{
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* janela = Abrir<TFrmrelatorioEnderecoOcupacao>();
    Clicar(janela, u"imgFiltrar"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // At least two sectors are needed for the sector list to offer a choice.
    EXPECT_GT(janela->Setores().RecordCount(), 1);
    EXPECT_GT(janela->Enderecos().RecordCount(), 0);
    EXPECT_EQ(Texto(janela, u"lblTotal"_s),
              u"Total de Endereço: "_s + QString::number(janela->Enderecos().RecordCount()));
    // Some demo address holds stock of the older table.
    EXPECT_FALSE(Coluna(janela->Enderecos(), u"NmProduto"_s).join(QString()).isEmpty());
}

TEST_F(JanelaRelatorioEndereco, StockPerAddressFiltersBySectorSituationAndRange)
{
    auto* janela = Abrir<TFrmrelatorioEnderecoOcupacao>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório - Demonstrativo de Estoque por Endereço"_s);
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total de Endereço: 0"_s);
    // Only printing is available before the first filter; export joins it once addresses are
    // listed.
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aImprimir});

    Clicar(janela, u"imgFiltrar"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // This unfiltered list is kept as the reference for the later step that unticks the sector.
    const QStringList todos = Coluna(janela->Enderecos(), u"NmEndereco"_s);
    EXPECT_TRUE(todos.contains(u"010100003"_s));
    EXPECT_TRUE(todos.contains(u"020101001"_s));
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total de Endereço: "_s + QString::number(todos.size()));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aImprimir, aExportar}));

    // Ticking a sector filters at once, the list staying on that row; unticking lists all again.
    AlternarSetor(janela, 3);
    // Sector 3 holds the picking addresses 020100001 and 020100002 and the pallet address
    // 020101001.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s),
              (QStringList{u"020100001"_s, u"020100002"_s, u"020101001"_s}));
    // AsInteger reads the current record, so this fails if filtering moves the sector list to
    // another row.
    EXPECT_EQ(janela->Setores().FieldByName(u"cdEnderecoSetor"_s).AsInteger(), 3);
    // Picking codes through the picking mask, pallet codes through the pallet mask.
    const QStringList mostrados = Coluna(janela->Enderecos(), u"Endereco"_s);
    EXPECT_EQ(mostrados.at(1), u"02.01.00.002"_s);
    // For the pallet address the check is only that the shown text differs from the stored code,
    // without fixing the exact mask.
    EXPECT_NE(mostrados.at(2), u"020101001"_s);
    AlternarSetor(janela, 3);
    // No ticked sector means every sector, not none, so the list must equal the first one.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s), todos);

    // A situation filters as it is chosen.
    Clicar(janela, u"rbOcupados"_s);
    // Occupied means stock on the address here, not an assigned product as in the picking report.
    // So 010100002, with stock 0, is missing, while the pallet address with stock 7 is listed.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s),
              (QStringList{u"010100001"_s, u"020100002"_s, u"020101001"_s}));
    // The quantities follow the order of the addresses above: 10 on 010100001, 5 on 020100002 and
    // 7 on 020101001.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"Estoque"_s), (QStringList{u"10"_s, u"5"_s, u"7"_s}));
    Clicar(janela, u"rbDisponivel"_s);
    const QStringList livres = Coluna(janela->Enderecos(), u"NmEndereco"_s);
    // Containment is enough here, since the free list can hold other addresses as well. The second
    // loop checks that none of the three occupied ones slips in.
    for (const QString& e : {u"010100002"_s, u"010100003"_s, u"020100001"_s})
        EXPECT_TRUE(livres.contains(e)) << e.toStdString();
    for (const QString& e : {u"010100001"_s, u"020100002"_s, u"020101001"_s})
        EXPECT_FALSE(livres.contains(e)) << e.toStdString();

    // The blocked address on red, the others on white.
    auto* grade = Controle<TDBGrid>(janela, u"dbgEndereco"_s);
    const TClientDataSet& enderecos = janela->Enderecos();
    // The rows are still those of rbDisponivel. The blocked 010100003 is among them, since being
    // blocked does not keep an address off the free list.
    for (int i = 0; i < enderecos.RecordCount(); ++i) {
        TDBGrid::TCorCelula cor;
        grade->AoDesenhar()(i, 0, cor);
        const bool bloqueado =
            enderecos.Valor(i, enderecos.FieldByName(u"NmEndereco"_s).Index()) == u"010100003"_s;
        EXPECT_EQ(cor.Fundo, bloqueado ? QColor(Qt::red) : QColor(Qt::white)) << i;
    }

    // Leaving a range edit that holds text filters.
    Clicar(janela, u"rbTodos"_s);
    // Back on rbTodos, only the range restricts the list. The start itself need not be an existing
    // address.
    Digitar(janela, u"edtEnderecoInicial"_s, u"020100000"_s);
    Focar(janela, u"edtEnderecoFinal"_s);
    // Compared as text: the waiting area's code comes after every nine-digit code.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s),
              (QStringList{u"020100001"_s, u"020100002"_s, u"020101001"_s, u"99999999"_s}));
    Digitar(janela, u"edtEnderecoFinal"_s, u"020100001"_s);
    Clicar(janela, u"imgFiltrar"_s);
    // The end of the range is inclusive: from 020100000 to 020100001 exactly one address remains.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"NmEndereco"_s), QStringList{u"020100001"_s});
    // Nothing clears the messages within this test, so this covers every filter since the window
    // was opened.
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

TEST_F(JanelaRelatorioEndereco, StockPerAddressRefusesRangesWithLettersOrInverted)
{
    const struct
    {
        // Each case fills the two edits and gives the expected message ending and the edit that
        // gets the focus. The second case starts with two digits, so the check has to cover the
        // whole text and not just its beginning.
        QString Inicial;
        QString Final;
        QString Mensagem;
        QString Foco;
    } casos[] = {
        {u"01A"_s, {}, u"Endereço Inicial inválido!"_s, u"edtEnderecoInicial"_s},
        {{}, u"02' OR '1'='1"_s, u"Endereço Final inválido!"_s, u"edtEnderecoFinal"_s},
        {u"020100002"_s, u"010100001"_s, u"O Endereço Final é menor que o Endereço Inicial."_s,
         u"edtEnderecoFinal"_s},
    };
    auto* janela = Abrir<TFrmrelatorioEnderecoOcupacao>();
    // One filter with empty edits gives a list whose row count each refusal can be compared with.
    Clicar(janela, u"imgFiltrar"_s);
    const int antes = janela->Enderecos().RecordCount();
    for (const auto& caso : casos) {
        // Clearing first makes the count of one below apply to this case alone.
        Respostas().Limpar();
        Controle<QLineEdit>(janela, u"edtEnderecoInicial"_s)->setText(caso.Inicial);
        Controle<QLineEdit>(janela, u"edtEnderecoFinal"_s)->setText(caso.Final);
        Clicar(janela, u"imgFiltrar"_s);
        // The test stops here when no message came, because the next line reads the first one.
        ASSERT_EQ(Mensagens().size(), 1) << caso.Mensagem.toStdString();
        EXPECT_TRUE(Mensagens().at(0).endsWith(caso.Mensagem)) << Mensagens().at(0).toStdString();
        EXPECT_EQ(Focado(janela), caso.Foco);
        // The list shown before stays.
        EXPECT_EQ(janela->Enderecos().RecordCount(), antes);
    }
    // Printing refuses them too, before any preview.
    bool visualizou = false;
    // The display function only records that it was called, so a preview that opens by mistake
    // shows up in the flag.
    TDialogosRelatorio::DefinirExibicao([&visualizou](QDialog&) { visualizou = true; });
    Respostas().Limpar();
    // The edits still hold the inverted range of the last case, 020100002 to 010100001, so
    // printing has a bad range to refuse.
    Janela().Pressionar(aImprimir);
    EXPECT_EQ(Mensagens().size(), 1);
    EXPECT_FALSE(visualizou);
}

TEST_F(JanelaRelatorioEndereco, StockPerAddressPrintsWithTheWindowsFilter)
{
    auto* janela = Abrir<TFrmrelatorioEnderecoOcupacao>();
    AlternarSetor(janela, 3);
    Clicar(janela, u"rbOcupados"_s);
    // Sector 3 and occupied together leave 020100002 with stock 5 and 020101001 with stock 7. The
    // printed report must show this same selection.
    ASSERT_EQ(janela->Enderecos().RecordCount(), 2);
    QStringList textos;
    // Set before the key press, so that the printed texts go into the list.
    CapturarImpressao(textos);
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    const QString impresso = textos.join(u'|');
    EXPECT_TRUE(impresso.contains(u"Demonstrativo de Estoque por Endereço"_s)) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains(u"CLORETO"_s)) << impresso.toStdString();
    // The printed code carries the picking mask, as in the window's list: 020100002 becomes
    // 02.01.00.002.
    EXPECT_TRUE(impresso.contains(u"02.01.00.002"_s)) << impresso.toStdString();
    // Neither another sector nor a free address of the sector.
    EXPECT_FALSE(impresso.contains(u"DIPIRONA"_s)) << impresso.toStdString();
    EXPECT_FALSE(impresso.contains(u"02.01.00.001"_s)) << impresso.toStdString();
}

TEST_F(JanelaRelatorioEndereco, AddressAndRegistryMenuItemsAreEnabled)
{
    // The reports are registered before the main window is built, so its menu is checked with them
    // already in place.
    RegistrarRelatorios();
    // Declared before the main window, so it is destroyed after it and is still there while the
    // window closes.
    TRespostas respostas;
    TfrmPrincipal frm;
    // Each list is a path through the menu, from the top entry down to the item itself.
    for (const QStringList& item :
         {QStringList{u"Relatórios"_s, u"Endereços"_s, u"Demonstrativo de Estoque por Endereço"_s},
          QStringList{u"Relatórios"_s, u"Endereços"_s, u"Ocupação Endereçamento Picking"_s},
          QStringList{u"Relatórios"_s, u"Endereços"_s, u"Endereçamento Geral"_s},
          QStringList{u"Relatórios"_s, u"Produto"_s, u"Cadastro"_s}}) {
        QAction* acao = frm.ItemDoMenu(item);
        // A missing item ends the test here, since the next line uses the pointer; the joined path
        // tells which one it was.
        ASSERT_NE(acao, nullptr) << item.join(u'|').toStdString();
        EXPECT_TRUE(acao->isEnabled()) << item.join(u'|').toStdString();
    }
}
