// "Relatórios - Endereçamento Geral" driven as a user would.
#include "apoio_relatorios_endereco.h"
#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "reports/uFrmRelatorioEnderecoGeral.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Drives the general addressing window, which lists picking and pallet addresses together, through
// its check boxes, radio buttons, range edits and filter image. The tests cover the box
// combinations, the range and its refusals, the row colours, and export and print. Most of them
// set the controls first, click imgFiltrar and then read Enderecos(), because a box or situation
// has no effect on the list until a filter runs. Messages add up in the fixture, so a test that
// counts them clears them between steps.
void Marcar(QWidget* janela, const QString& caixa, bool marcada)
{
    Controle<QCheckBox>(janela, caixa)->setChecked(marcada);
}
} // namespace

TEST_F(DemoRelatorioEndereco, GeneralAddressingListsTheDemoAddresses)
{
    // A failed load stops the test here, since every later check needs the demo rows.
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* janela = Abrir<TfrmRelatorioEnderecoGeral>();
    Clicar(janela, u"imgFiltrar"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_GT(janela->Enderecos().RecordCount(), 0);
    const QStringList tipos = Coluna(janela->Enderecos(), u"nmEnderecoTipo"_s);
    // Both types must appear because no box is ticked, which leaves the type unrestricted.
    EXPECT_TRUE(tipos.contains(u"Picking"_s));
    EXPECT_TRUE(tipos.contains(u"Pallet"_s));
}

TEST_F(JanelaRelatorioEndereco, GeneralAddressingByStatusAndTypeBoxes)
{
    auto* janela = Abrir<TfrmRelatorioEnderecoGeral>();
    EXPECT_EQ(janela->windowTitle(), u"Relatórios - Endereçamento Geral"_s);
    EXPECT_EQ(Texto(janela, u"lblTotal"_s), u"Total de Endereço: 0"_s);
    // Status (Ativo, Bloqueado) and type (Picking, Porta Pallet): both boxes or neither mean any.
    const struct
    {
        // The first two flags are the status pair and the last two the type pair; the pairs
        // combine. For example true, false, true, false asks for active picking addresses: the
        // five picking codes less the blocked 010100003 leave four.
        bool Ativo, Bloqueado, Picking, Pallet;
        QStringList Enderecos;
    } casos[] = {
        {false,
         false,
         false,
         false,
         {u"010100001"_s, u"010100002"_s, u"010100003"_s, u"020100001"_s, u"020100002"_s, u"020101001"_s}},
        {true,
         true,
         true,
         true,
         {u"010100001"_s, u"010100002"_s, u"010100003"_s, u"020100001"_s, u"020100002"_s, u"020101001"_s}},
        {false, true, false, false, {u"010100003"_s}},
        {true,
         false,
         false,
         false,
         {u"010100001"_s, u"010100002"_s, u"020100001"_s, u"020100002"_s, u"020101001"_s}},
        {false, false, false, true, {u"020101001"_s}},
        {false,
         false,
         true,
         false,
         {u"010100001"_s, u"010100002"_s, u"010100003"_s, u"020100001"_s, u"020100002"_s}},
        {true, false, true, false, {u"010100001"_s, u"010100002"_s, u"020100001"_s, u"020100002"_s}},
    };
    // The range keeps the waiting area out.
    Controle<QLineEdit>(janela, u"edtEnderecoInicial"_s)->setText(u"010000000"_s);
    // The waiting area's code is 99999999, which lies above this end whether compared as text or
    // as a number.
    Controle<QLineEdit>(janela, u"edtEnderecoFinal"_s)->setText(u"029999999"_s);
    for (const auto& caso : casos) {
        // Every pass sets all four boxes, so no case depends on what the one before it left
        // ticked.
        Marcar(janela, u"chkAtivo"_s, caso.Ativo);
        Marcar(janela, u"chkBloqueado"_s, caso.Bloqueado);
        Marcar(janela, u"chkPicking"_s, caso.Picking);
        Marcar(janela, u"chkPallet"_s, caso.Pallet);
        Clicar(janela, u"imgFiltrar"_s);
        // The whole list is compared in order, so the rows must also come sorted by code.
        EXPECT_EQ(Coluna(janela->Enderecos(), u"nmEndereco"_s), caso.Enderecos)
            << caso.Ativo << caso.Bloqueado << caso.Picking << caso.Pallet;
        EXPECT_EQ(Texto(janela, u"lblTotal"_s),
                  u"Total de Endereço: "_s + QString::number(caso.Enderecos.size()));
    }
    // Changing the boxes or the situation alone does not filter.
    Marcar(janela, u"chkPallet"_s, true);
    Clicar(janela, u"rbOcupados"_s);
    // Four is the count left by the last case of the table, active picking, although the pallet
    // box and the situation have changed since.
    EXPECT_EQ(janela->Enderecos().RecordCount(), 4);
    // The situation of the picking addresses: occupied (some product's) or free.
    Clicar(janela, u"imgFiltrar"_s);
    // Active, picking and pallet are ticked now, so the blocked 010100003 is out and five
    // addresses remain. Three are some product's picking address; the other two appear under
    // rbDisponivel below.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"nmEndereco"_s),
              (QStringList{u"010100001"_s, u"010100002"_s, u"020100002"_s}));
    Clicar(janela, u"rbDisponivel"_s);
    Clicar(janela, u"imgFiltrar"_s);
    // The pallet address 020101001 counts as free here because no product has it as its picking
    // address, even though the stock report shows stock on it.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"nmEndereco"_s), (QStringList{u"020100001"_s, u"020101001"_s}));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

TEST_F(JanelaRelatorioEndereco, GeneralAddressingColoursMaskAndRange)
{
    auto* janela = Abrir<TfrmRelatorioEnderecoGeral>();
    // A street letter typed is read back as its number; leaving the edit filters.
    Digitar(janela, u"edtEnderecoInicial"_s, u"B0100001"_s);
    // Moving the focus is what triggers this filter; nothing is clicked. The B is read as 02, so
    // B0100001 becomes 020100001.
    Focar(janela, u"edtEnderecoFinal"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // The end of the range is still open, so only the first row is certain.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"nmEndereco"_s).first(), u"020100001"_s);
    Digitar(janela, u"edtEnderecoFinal"_s, u"020199999"_s);
    Clicar(janela, u"imgFiltrar"_s);
    // This reference is read again after a later filter, so the window has to refill the same
    // dataset rather than replace it.
    const TClientDataSet& lista = janela->Enderecos();
    EXPECT_EQ(Coluna(lista, u"nmEndereco"_s), (QStringList{u"020100001"_s, u"020100002"_s, u"020101001"_s}));
    // Each address through its type's mask.
    EXPECT_EQ(Coluna(lista, u"Endereco"_s).first(), u"02.01.00.001"_s);

    // Text navy on picking, green on pallet; the blocked address on red.
    auto* grade = Controle<TDBGrid>(janela, u"dbgEndereco"_s);
    for (int i = 0; i < lista.RecordCount(); ++i) {
        TDBGrid::TCorCelula cor;
        grade->AoDesenhar()(i, 0, cor);
        // 020101001 is the one pallet address in this range, so its code is enough to tell the
        // type.
        const bool pallet = lista.Valor(i, lista.FieldByName(u"nmEndereco"_s).Index()) == u"020101001"_s;
        EXPECT_EQ(cor.Texto, pallet ? QColor(0, 128, 0) : QColor(0, 0, 128)) << i;
        EXPECT_EQ(cor.Fundo, QColor(Qt::white)) << i;
    }
    // An empty start leaves the range open below. Ending it at 010100003 brings in the blocked
    // address, which the previous range left out.
    Controle<QLineEdit>(janela, u"edtEnderecoInicial"_s)->clear();
    Controle<QLineEdit>(janela, u"edtEnderecoFinal"_s)->setText(u"010100003"_s);
    Clicar(janela, u"imgFiltrar"_s);
    TDBGrid::TCorCelula cor;
    // The handler takes an int row, while indexOf returns Qt's wider size type, hence the cast.
    grade->AoDesenhar()(static_cast<int>(Coluna(lista, u"nmEndereco"_s).indexOf(u"010100003"_s)), 0, cor);
    EXPECT_EQ(cor.Fundo, QColor(Qt::red));

    // Codes that are no address codes, and an inverted range.
    const struct
    {
        // An empty bound is not checked, so each of the first two cases fails on one edit alone.
        // Foco names the edit that must hold the focus after the refusal, which for an inverted
        // range is the final one.
        QString Inicial, Final, Mensagem, Foco;
    } recusas[] = {
        {u"0A1"_s, {}, u"Endereço Inicial inválido!"_s, u"edtEnderecoInicial"_s},
        {{}, u"ABC"_s, u"Endereço Final inválido!"_s, u"edtEnderecoFinal"_s},
        {u"020100001"_s, u"010100001"_s, u"O Endereço Final é menor que o Endereço Inicial."_s,
         u"edtEnderecoFinal"_s},
    };
    for (const auto& r : recusas) {
        // Messages of the previous case are dropped so that the count of one below belongs to this
        // case alone.
        Respostas().Limpar();
        Controle<QLineEdit>(janela, u"edtEnderecoInicial"_s)->setText(r.Inicial);
        Controle<QLineEdit>(janela, u"edtEnderecoFinal"_s)->setText(r.Final);
        Clicar(janela, u"imgFiltrar"_s);
        ASSERT_EQ(Mensagens().size(), 1) << r.Mensagem.toStdString();
        // Only the ending is compared, which leaves room for text in front of the message.
        EXPECT_TRUE(Mensagens().at(0).endsWith(r.Mensagem)) << Mensagens().at(0).toStdString();
        EXPECT_EQ(Focado(janela), r.Foco);
    }
}

TEST_F(JanelaRelatorioEndereco, GeneralAddressingExportAndPrint)
{
    auto* janela = Abrir<TfrmRelatorioEnderecoGeral>();
    // Print and export are enabled before anything is listed, so the empty list has to be refused
    // when they are pressed.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aImprimir, aExportar}));
    // Nothing listed yet.
    Janela().Pressionar(aExportar);
    Janela().Pressionar(aImprimir);
    ASSERT_EQ(Mensagens().size(), 2);
    // The messages come in the order of the presses, export first, and the two wordings differ.
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Não há dados para gerar relatório!"_s))
        << Mensagens().at(0).toStdString();
    EXPECT_TRUE(Mensagens().at(1).endsWith(u"Não há dados para gerar o relatório!!!"_s))
        << Mensagens().at(1).toStdString();

    Respostas().Limpar();
    Controle<QLineEdit>(janela, u"edtEnderecoFinal"_s)->setText(u"019999999"_s);
    Clicar(janela, u"imgFiltrar"_s);
    // With no start, the end 019999999 keeps the three addresses 010100001 to 010100003.
    ASSERT_EQ(janela->Enderecos().RecordCount(), 3);
    QStringList textos;
    // The capture has to be in place before the print key is pressed, and textos must outlive the
    // printing because it is filled by reference.
    CapturarImpressao(textos);
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // The separator keeps a searched text from matching across the end of one printed piece and
    // the start of the next.
    const QString impresso = textos.join(u'|');
    for (const QString& t : {u"Endereçamento do CD"_s, u"01.01.00.001"_s, u"DIPIRONA"_s, u"Qtde Endereço:"_s})
        EXPECT_TRUE(impresso.contains(t)) << t.toStdString() << " in " << impresso.toStdString();

    // A failure while printing is shown.
    TDialogosRelatorio::DefinirExibicao([](QDialog&) { throw Exception(u"Impressora indisponível."_s); });
    // The display function just set replaces the capture and throws. The exception must end up as
    // one message and not escape from the key press.
    Janela().Pressionar(aImprimir);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).contains(u"Impressora indisponível."_s)) << Mensagens().at(0).toStdString();
}
