// The street window "Ruas", the prefix map "Estação - Rua Picking" and the address window
// "Cadastro Endereços", driven as a user would.
#include "apoio_endereco.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uDmProdutoControle.h"
#include "masterdata/uDmRuaPicking.h"
#include "masterdata/uFrmEnderecoCadastrar.h"
#include "masterdata/uFrmEstacaoRuaPicking.h"
#include "masterdata/uFrmRuaPickingCadastrar.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The fixture joins a database with its data modules (BancoComModulos) to one open window
// (JanelaAberta). Layout writes the warehouse rows on the same connection, and Armazem builds the
// stock, picking and blocked cases the tests share. Tests drive the controls, then compare the
// window's data sets and messages with what the tables hold. Some links and stock exist in two
// sets of tables, so both are queried where it matters.
class JanelaRua : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        // Layout works on the connection, which the base SetUp has to open first.
        L = std::make_unique<Layout>(Conexao());
    }
    // The window closes first, and the helper is released while the connection it was built on
    // still exists; the base then takes the database down.
    void TearDown() override
    {
        Fechar();
        L.reset();
        BancoComModulos::TearDown();
    }

    // Works on the data packet rather than on the current record, so reading a column does not
    // move the row. That matters here because moving the row in the street or address list makes
    // the window show another record.
    static QStringList Coluna(const TClientDataSet& dados, const QString& campo)
    {
        QStringList valores;
        const TDataPacket pacote = dados.Data();
        for (int i = 0; i < pacote.RecordCount(); ++i)
            valores << pacote.AsString(i, campo);
        return valores;
    }
    void Rua(int codigo, const QString& nome) const
    {
        L->Executar(u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (:c, :n)"_s,
                    {codigo, nome});
    }
    // Streets 1 "RUA 01" and 3 "RUA 03"; sector 2 with picking 010100001 (stock), 010100002
    // (a product's picking address), 010100003, 010100004 and pallet 010201001 (blocked),
    // 010201002; the map gives prefix 0101 to street 1.
    void Armazem()
    {
        Rua(1, u"RUA 01"_s);
        Rua(3, u"RUA 03"_s);
        L->Setor(2, u"MEDICAMENTOS"_s);
        // The last argument is the street. The four picking addresses belong to street 1, while
        // the two pallet addresses are left without one and appear as "SEM RUA" in the preview.
        const int comEstoque = L->Endereco(u"010100001"_s, 2, 1);
        const int picking = L->Endereco(u"010100002"_s, 2, 1);
        L->Endereco(u"010100003"_s, 2, 1);
        L->Endereco(u"010100004"_s, 2, 1);
        L->Endereco(u"010201001"_s, 2);
        L->Endereco(u"010201002"_s, 2);
        L->Bloquear(u"010201001"_s);
        // Ties 010100002 to a product without giving it stock, so the "in use as picking address"
        // case is separate from the "has stock" case of 010100001.
        L->Produto(10, u"DIPIRONA"_s, picking);
        L->Estoque(comEstoque, 10, 1, 30);
        L->Executar(u"INSERT INTO EnderecoRua (Estacao, Rua) VALUES ('0101', '1')"_s);
    }
    // Flattens the map table into one string such as "0101=1 0201=1", so one comparison covers
    // prefixes, streets and the number of rows. The prefixes sort as text: 0101, 010100, 0102.
    QString Mapa()
    {
        TQuery q(Conexao(), u"SELECT Estacao, Rua FROM EnderecoRua ORDER BY Estacao"_s);
        QStringList linhas;
        for (q.Open(); !q.Eof(); q.Next())
            linhas << q.Field(0).toString() + u'=' + q.Field(1).toString();
        return linhas.join(u' ');
    }

    std::unique_ptr<Layout> L;

private:
};
} // namespace

// ---------------------------------------------------------------- "Ruas"

TEST_F(JanelaRua, StreetWindowRefusesReservedAndTakenNamesAndSavesANewStreet)
{
    Armazem();
    auto* janela = Abrir<TFrmRuaPickingCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Ruas"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroRuasSetoresTiposEndereco));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_FALSE(Controle<QGroupBox>(janela, u"grpEnderecoRua"_s)->isEnabled());
    EXPECT_EQ(Coluna(*Controle<TDBGrid>(janela, u"dbgRuas"_s)->DataSet(), u"CdEnderecoRua"_s),
              (QStringList{u"1"_s, u"3"_s}));

    Janela().Pressionar(aNovo);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Focado(janela), u"EdtDescricao"_s);
    // The name is still empty. The save is refused and the window stays in edit mode, so the rest
    // of the test goes on with the same new street.
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Informe o nome da rua!"_s});
    EXPECT_TRUE(janela->Habilitado());

    // The names begin with 77, 88 and 99, with and without further text. Leaving the field runs
    // the check, and the focus is put back on the name.
    for (const QString& reservado : {u"77 A"_s, u"88"_s, u"99 ESPERA"_s}) {
        Respostas().Limpar();
        Digitar(janela, u"EdtDescricao"_s, reservado);
        Focar(janela, u"EdtDe"_s);
        EXPECT_EQ(Mensagens(), QStringList{u"Rua reservada para uso do WMS!"_s}) << reservado.toStdString();
        EXPECT_EQ(Focado(janela), u"EdtDescricao"_s);
    }
    // Saved all the same, the save refuses it too.
    Respostas().Limpar();
    // The field still holds "99 ESPERA" from the last round. Since the warning on leaving the
    // field does not clear it, the save has to run the check again by itself.
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Rua reservada para uso do WMS!"_s});

    // Equal to another street's name, letter case aside: said; a name that only contains
    // another is free.
    Respostas().Limpar();
    Digitar(janela, u"EdtDescricao"_s, u"rua 01"_s);
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), u"RUA 01"_s);
    Focar(janela, u"EdtDe"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Nome de Rua de Picking já cadastrado. Informe outro nome..."_s});
    EXPECT_EQ(Focado(janela), u"EdtDescricao"_s);
    Respostas().Limpar();
    // "RUA 010" begins with the existing "RUA 01" but is not equal to it, which tells a comparison
    // of whole names from a search for part of one.
    Digitar(janela, u"EdtDescricao"_s, u"RUA 010"_s);
    Focar(janela, u"EdtDe"_s);
    EXPECT_TRUE(Mensagens().isEmpty());
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_FALSE(janela->Habilitado());
    // With streets 1 and 3 in the table the new one gets code 4; the gap at 2 is not filled.
    EXPECT_EQ(L->Valor(u"SELECT NmEnderecoRua FROM TbEnderecoRua WHERE CdEnderecoRua = 4"_s).toString(),
              u"RUA 010"_s);
    EXPECT_EQ(L->Notas(4), QStringList{u"Alteração do Cadastro de Rua de Picking"_s});
    EXPECT_EQ(Controle<TDBGrid>(janela, u"dbgRuas"_s)->DataSet()->RecordCount(), 3);
    EXPECT_TRUE(Texto(janela, u"EdtCodigo"_s).isEmpty());
}

// Idle, a row of the list shows the street and its addresses; the range typed in "De" and
// "Até" is previewed and linked to it.
TEST_F(JanelaRua, StreetWindowLinksARangeToTheStreetShown)
{
    Armazem();
    auto* janela = Abrir<TFrmRuaPickingCadastrar>();
    auto* ruas = Controle<TDBGrid>(janela, u"dbgRuas"_s)->DataSet();
    // Making a row current is enough to show its street, with no click needed. The window stays
    // out of edit mode, but the group that links addresses becomes usable.
    ruas->Locate(u"CdEnderecoRua"_s, 3);
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), u"3"_s);
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), u"RUA 03"_s);
    EXPECT_FALSE(janela->Habilitado());
    EXPECT_TRUE(Controle<QGroupBox>(janela, u"grpEnderecoRua"_s)->isEnabled());
    EXPECT_EQ(Texto(janela, u"lblTotalEnderecos"_s), u"Total de endereços: 0"_s);
    ruas->Locate(u"CdEnderecoRua"_s, 1);
    // These are the four picking addresses that Armazem gives to street 1.
    EXPECT_EQ(Texto(janela, u"lblTotalEnderecos"_s), u"Total de endereços: 4"_s);
    EXPECT_EQ(Coluna(janela->Enderecos(), u"EnderecoFormatado"_s).first(), u"01.01.00.001"_s);
    EXPECT_EQ(Controle<TDBGrid>(janela, u"dbgEnderecos"_s)
                  ->LarguraDada(janela->Enderecos().Data().IndiceDoCampo(u"EnderecoFormatado"_s)),
              90);
    // Street 3 is made current again because the range is linked to the street on show.
    ruas->Locate(u"CdEnderecoRua"_s, 3);

    // "Até" before "De": no preview until both are filled.
    auto* previa = Controle<QListWidget>(janela, u"lstVincular"_s);
    // Eight digits are typed, without the leading zero; the preview still finds the nine-digit
    // 010201001 and 010201002.
    Digitar(janela, u"EdtAte"_s, u"10201002"_s);
    EXPECT_EQ(previa->count(), 0);
    Digitar(janela, u"EdtDe"_s, u"10201001"_s);
    ASSERT_EQ(previa->count(), 2);
    // A preview line gives the address, its current street and its sector. The blocked address
    // 010201001 is listed as well, so a block does not keep it out of the link.
    EXPECT_EQ(previa->item(0)->text(), u"010201001 SEM RUA MEDICAMENTOS"_s);
    // Letters never get in, typed or pasted.
    Digitar(janela, u"EdtDe"_s, u"1020'1001"_s);
    // The apostrophe is dropped and the digits around it stay, so "1020'1001" leaves the same
    // bound as before.
    EXPECT_EQ(Texto(janela, u"EdtDe"_s), u"10201001"_s);

    Clicar(janela, u"btnVincular"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Endereços Vinculados com Sucesso!!!"_s});
    EXPECT_EQ(previa->count(), 0);
    EXPECT_TRUE(Texto(janela, u"EdtDe"_s).isEmpty());
    EXPECT_EQ(Texto(janela, u"lblTotalEnderecos"_s), u"Total de endereços: 2"_s);
    // The link is also written to the Endereco table, where the street is in the column Rua.
    EXPECT_EQ(L->Valor(u"SELECT Rua FROM Endereco WHERE localizacao = '010201002'"_s).toInt(), 3);

    Respostas().Limpar();
    // Both bounds are filled but reversed, 10201009 down to 10201001. This gets the same message
    // as a missing bound, and the focus goes to the initial one.
    Digitar(janela, u"EdtDe"_s, u"10201009"_s);
    Digitar(janela, u"EdtAte"_s, u"10201001"_s);
    Clicar(janela, u"btnVincular"_s);
    EXPECT_EQ(Mensagens(),
              QStringList{u"Informe o Endereço Inicial e Final para Vincular a Esta Rua de Picking."_s});
    EXPECT_EQ(Focado(janela), u"EdtDe"_s);

    // A double click loads the street for editing.
    Respostas().Limpar();
    QAbstractItemView* grade = Controle<TDBGrid>(janela, u"dbgRuas"_s);
    // The signal carries row 0, yet "RUA 03" is expected: the street loaded is the one current in
    // the data set, not the one at the signalled index.
    emit grade->doubleClicked(grade->model()->index(0, 0));
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), u"RUA 03"_s);
}

TEST_F(JanelaRua, StreetSearchDialogLoadsTheChosenStreet)
{
    Armazem();
    auto* janela = Abrir<TFrmRuaPickingCadastrar>();
    QString titulo;
    QStringList achados;
    // Registered before the shortcut because the modal dialog holds up the test until it is
    // accepted. The two totals are collected inside and compared after it closes.
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        // The percent sign finds no street, so it does not act as a wildcard that would list them
        // all.
        Digitar(modal, u"edtPesquisar"_s, u"%"_s);
        Clicar(modal, u"btnPesquisar"_s);
        achados << Texto(modal, u"lblTotal"_s);
        Digitar(modal, u"edtPesquisar"_s, u"03"_s);
        Clicar(modal, u"btnPesquisar"_s);
        achados << Texto(modal, u"lblTotal"_s);
        static_cast<QDialog*>(modal)->accept();
    });
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(titulo, u"FrmRuaPickingPesquisar"_s);
    EXPECT_EQ(achados, (QStringList{u"Total de registros: 0"_s, u"Total de registros: 1"_s}));
    // A street chosen in the search opens for editing at once, whereas moving through the list
    // just shows it.
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), u"3"_s);
}

// ---------------------------------------------------------------- "Estação - Rua Picking"

TEST_F(JanelaRua, PrefixMapLaunchesRowsWithEnterAndSavesThemWhole)
{
    Armazem();
    // A second prefix, so that typing "02" has a row to move to and the deletion further down has
    // one to remove.
    L->Executar(u"INSERT INTO EnderecoRua (Estacao, Rua) VALUES ('0201', '1')"_s);
    auto* janela = Abrir<TFrmEstacaoRuaPicking>();
    EXPECT_EQ(janela->windowTitle(), u"Estação - Rua Picking"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroEnderecos));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_FALSE(Controle(janela, u"pnlEstacao"_s)->isEnabled());
    EXPECT_EQ(Coluna(janela->Mapa(), u"Estacao"_s), (QStringList{u"0101"_s, u"0201"_s}));

    Janela().Pressionar(aNovo);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Focado(janela), u"EdtEstacao"_s);
    // Typing moves the map to the first prefix that begins with the text.
    Digitar(janela, u"EdtEstacao"_s, u"02"_s);
    EXPECT_EQ(janela->Mapa().FieldByName(u"Estacao"_s).AsString(), u"0201"_s);
    Digitar(janela, u"EdtEstacao"_s, u"0101"_s);
    Focar(janela, u"EdtRua"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"estação já cadastrada..."_s});
    Respostas().Limpar();
    // No address in the warehouse begins with 0301, so the prefix is refused even though the map
    // does not contain it.
    Digitar(janela, u"EdtEstacao"_s, u"0301"_s);
    Focar(janela, u"EdtRua"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Não existe endereço para esta estação."_s});

    // Enter in "Rua" launches the row: a street that does not exist is asked for.
    Respostas().Limpar();
    Digitar(janela, u"EdtEstacao"_s, u"010100"_s);
    // Prefix 010100 is longer than the existing 0101 and covers the same addresses, but it counts
    // as a different entry. Street 9 does not exist, which brings up the question.
    Digitar(janela, u"EdtRua"_s, u"9"_s);
    Respostas().Responder({mbNo});
    Tecla(janela, u"EdtRua"_s, Qt::Key_Return);
    ASSERT_EQ(Respostas().Mensagens().size(), 2);
    // The whole recorded message is examined, not just its text: No is the default button, so an
    // Enter pressed by habit does not create a street.
    const TMensagem pergunta = Respostas().Mensagens().at(0);
    EXPECT_EQ(pergunta.Texto, u"Deseja criar esta Rua de Picking?"_s);
    EXPECT_EQ(pergunta.Titulo, u"Confirmação"_s);
    EXPECT_EQ(pergunta.Icone, TIcone::Aviso);
    EXPECT_EQ(pergunta.Padrao, mbNo);
    EXPECT_EQ(Respostas().Mensagens().at(1).Texto, u"Rua não cadastrada"_s);
    EXPECT_EQ(janela->Mapa().RecordCount(), 2);
    EXPECT_EQ(Focado(janela), u"EdtRua"_s);
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    // The refusal left both fields filled, so a second Enter repeats the launch, this time with
    // Yes queued.
    Tecla(janela, u"EdtRua"_s, Qt::Key_Return);
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja criar esta Rua de Picking?"_s});
    // The new prefix goes to the end of the list; the rows are not sorted again, although 010100
    // comes before 0201 as text.
    EXPECT_EQ(Coluna(janela->Mapa(), u"Estacao"_s), (QStringList{u"0101"_s, u"0201"_s, u"010100"_s}));
    EXPECT_TRUE(Texto(janela, u"EdtEstacao"_s).isEmpty());
    EXPECT_TRUE(Texto(janela, u"EdtRua"_s).isEmpty());
    EXPECT_EQ(Focado(janela), u"EdtEstacao"_s);
    // A known street shows its name and is launched without a question.
    Respostas().Limpar();
    Digitar(janela, u"EdtEstacao"_s, u"0102"_s);
    Digitar(janela, u"EdtRua"_s, u"3"_s);
    // This is the Enter key of the numeric keypad, while the launch above used Key_Return. Both
    // have to launch the row.
    Tecla(janela, u"EdtRua"_s, Qt::Key_Enter);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(janela->Mapa().RecordCount(), 4);

    // Delete asks and remembers the prefix; Ctrl+Delete does nothing on either grid.
    auto* mapa = Controle<TDBGrid>(janela, u"dbgMapa"_s);
    mapa->DataSet()->Locate(u"Estacao"_s, u"0201"_s);
    // The grid has a row selected, so the missing question and the unchanged count show that the
    // key with Ctrl is ignored, not that there was nothing to delete.
    Tecla(janela, u"dbgMapa"_s, Qt::Key_Delete, Qt::ControlModifier);
    Tecla(janela, u"dbgVinculados"_s, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(janela->Mapa().RecordCount(), 4);
    Respostas().Responder({mbNo});
    Tecla(janela, u"dbgMapa"_s, Qt::Key_Delete);
    EXPECT_EQ(janela->Mapa().RecordCount(), 4);
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    Tecla(janela, u"dbgMapa"_s, Qt::Key_Delete);
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja excluir a Estação?"_s});
    EXPECT_EQ(Respostas().Mensagens().at(0).Titulo, u"Confirmação"_s);
    // The row leaves the window's list now, and its prefix is remembered so that the save can
    // remove it from the table too.
    EXPECT_EQ(janela->Excluidas(), QStringList{u"0201"_s});
    EXPECT_EQ(janela->Mapa().RecordCount(), 3);

    // A click on a row lists the addresses of its prefix.
    mapa->DataSet()->Locate(u"Estacao"_s, u"0101"_s);
    // RecNo counts from 1 and model rows from 0, hence the subtraction. The click is emitted by
    // hand on the record just located.
    emit mapa->clicked(mapa->model()->index(mapa->DataSet()->RecNo() - 1, 0));
    EXPECT_EQ(janela->Vinculados().RecordCount(), 4);

    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // Prefix 0201 is gone and the two launched rows are there, so one save carries out deletions
    // and insertions together.
    EXPECT_EQ(Mapa(), u"0101=1 010100=9 0102=3"_s);
    // A street created from the question has no name of its own yet and takes its code, "9", as
    // the name.
    EXPECT_EQ(L->Valor(u"SELECT NmEnderecoRua FROM TbEnderecoRua WHERE CdEnderecoRua = 9"_s).toString(),
              u"9"_s);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
    // Saved again: the deletion is repeated without error.
    Janela().Pressionar(aNovo);
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Mapa(), u"0101=1 010100=9 0102=3"_s);
}

// ---------------------------------------------------------------- "Cadastro Endereços"

TEST_F(JanelaRua, AddressWindowTicksOnlyFreeAddressesAndBlocksThem)
{
    Armazem();
    auto* janela = Abrir<TFrmEnderecoCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastro Endereços"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::CadastroEnderecos));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    // The list starts empty and is filled by the filter button. With both bounds blank the filter
    // returns the whole warehouse, including 99999999, which is not among the addresses Armazem
    // creates.
    EXPECT_EQ(janela->Enderecos().RecordCount(), 0);
    Clicar(janela, u"ImgFiltrar"_s);
    EXPECT_EQ(Coluna(janela->Enderecos(), u"nmEndereco"_s),
              (QStringList{u"010100001"_s, u"010100002"_s, u"010100003"_s, u"010100004"_s, u"010201001"_s,
                           u"010201002"_s, u"99999999"_s}));
    auto* grade = Controle<TDBGrid>(janela, u"dbgEnderecos"_s);
    const int marca = janela->Enderecos().Data().IndiceDoCampo(u"Selected"_s);
    EXPECT_EQ(grade->LarguraDada(marca), 30);
    EXPECT_EQ(Coluna(janela->Enderecos(), u"Endereco"_s).first(), u"01.01.00.001"_s);

    // A click on a row shows it without editing.
    const_cast<TClientDataSet&>(janela->Enderecos()).Locate(u"nmEndereco"_s, u"010201001"_s);
    EXPECT_EQ(Texto(janela, u"EdtEndereco"_s), u"010201001"_s);
    EXPECT_TRUE(Controle<QRadioButton>(janela, u"rbBloqueado"_s)->isChecked());
    EXPECT_FALSE(janela->Habilitado());

    // Stock, a product's picking address, blocked: no tick.
    for (int linha : {0, 1, 4, 2, 3})
        grade->AlternarCheck(linha, marca);
    // Rows 0, 1 and 4 are tried as well as 2 and 3, but a tick is accepted just on the last two,
    // 010100003 and 010100004. A refused tick leaves "0" and shows no message here.
    EXPECT_EQ(Coluna(janela->Enderecos(), u"Selected"_s),
              (QStringList{u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s}));

    // Nothing ticked is refused; No changes nothing.
    Respostas().Limpar();
    // A second toggle removes the ticks, which brings the list to the state where nothing is
    // selected.
    grade->AlternarCheck(2, marca);
    grade->AlternarCheck(3, marca);
    Clicar(janela, u"btnBloquear"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Selecione os endereços desejado(s)!"_s});
    // The ticks are put back so that the question appears; answering No must then leave everything
    // as it was.
    grade->AlternarCheck(2, marca);
    grade->AlternarCheck(3, marca);
    Respostas().Limpar();
    Respostas().Responder({mbNo});
    Clicar(janela, u"btnBloquear"_s);
    ASSERT_EQ(Respostas().Mensagens().size(), 1);
    EXPECT_EQ(Respostas().Mensagens().at(0).Texto, u"Deseja realmente BLOQUEAR os Endereços?"_s);
    EXPECT_EQ(Respostas().Mensagens().at(0).Titulo, u"Bloquear Endereço"_s);
    EXPECT_EQ(janela->Enderecos().RecordCount(), 7);

    // 010100003 gained stock after the tick: skipped with its message; 010100004 blocked.
    L->Estoque(L->CodigoDe(u"010100003"_s), 10, 2, 5);
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    // The tick was given before the stock arrived, so each address is checked again at the moment
    // of blocking. One refusal does not stop the loop: 010100004 comes after it and is still
    // blocked.
    Clicar(janela, u"btnBloquear"_s);
    EXPECT_EQ(Mensagens(), (QStringList{u"Deseja realmente BLOQUEAR os Endereços?"_s,
                                        u"O Endereco(010100003) está em uso"_s}));
    EXPECT_EQ(L->Valor(u"SELECT Status FROM TbEndereco WHERE NmEndereco = '010100004'"_s).toInt(), 1);
    // COALESCE turns an empty status into 0, so an address whose status was not filled in reads
    // the same as a released one.
    EXPECT_EQ(
        L->Valor(u"SELECT COALESCE(Status, 0) FROM TbEndereco WHERE NmEndereco = '010100003'"_s).toInt(), 0);
    // The history note is looked up by the function code and the address code together, since
    // tbHistorico is shared by several registers.
    EXPECT_EQ(L->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = :r"_s.arg(
                           CodigoDe(Funcao::CadastroEnderecos)),
                       {L->CodigoDe(u"010100004"_s)})
                  .toString(),
              u"Endereço bloqueado: "_s);
    EXPECT_EQ(janela->Enderecos().RecordCount(), 7);
}

// A delete refused for one address is said and the loop goes on with the next.
TEST_F(JanelaRua, AddressWindowDeleteLoopReportsEachRefusal)
{
    Armazem();
    L->Endereco(u"010100005"_s, 2, 1);
    // Stock only the older table knows of.
    L->Executar(
        u"INSERT INTO Estoque (LOCALIZACAO, COD_PROD, Lote, Quantidade) VALUES ('010100004', 10, 'X', 1)"_s);
    auto* janela = Abrir<TFrmEnderecoCadastrar>();
    // The bounds limit the list to 010100003, 010100004 and 010100005, so rows 0 to 2 are exactly
    // the ones ticked below, with the refused address in the middle.
    Digitar(janela, u"EdtDe"_s, u"010100003"_s);
    Digitar(janela, u"EdtAte"_s, u"010100005"_s);
    Clicar(janela, u"ImgFiltrar"_s);
    ASSERT_EQ(janela->Enderecos().RecordCount(), 3);
    auto* grade = Controle<TDBGrid>(janela, u"dbgEnderecos"_s);
    const int marca = janela->Enderecos().Data().IndiceDoCampo(u"Selected"_s);
    for (int linha : {0, 1, 2})
        grade->AlternarCheck(linha, marca);
    // The code is read before the deletion so that the test can later tell that the same row is
    // still there, not one created again.
    const int recusado = L->CodigoDe(u"010100004"_s);
    // One answer covers the batch: the question is asked once, not per address.
    Respostas().Responder({mbYes});
    Clicar(janela, u"btnExcluir"_s);
    EXPECT_EQ(Mensagens(),
              (QStringList{u"Deseja realmente EXCLUIR os Endereços?"_s,
                           u"Não foi possível Excluir o endereço(010100004). O mesmo já foi utilizado. "
                           u"Bloquei👆o endereço. \rOcorreu um erro:\rProcedimento não autorizado. "
                           u"Existe estoque neste Endereço."_s}));
    EXPECT_EQ(Respostas().Mensagens().at(0).Titulo, u"Excluir Endereço"_s);
    // CodigoDe gives 0 for an address that does not exist. The first and the third are gone, so
    // the loop went on after the refusal in between.
    EXPECT_EQ(L->CodigoDe(u"010100003"_s), 0);
    EXPECT_EQ(L->CodigoDe(u"010100005"_s), 0);
    EXPECT_EQ(L->CodigoDe(u"010100004"_s), recusado);
    EXPECT_TRUE(L->Notas(recusado).isEmpty());
    EXPECT_EQ(Coluna(janela->Enderecos(), u"nmEndereco"_s), QStringList{u"010100004"_s});
}

TEST_F(JanelaRua, AddressWindowSavesARangeAndRefusesExistingCodes)
{
    Armazem();
    auto* janela = Abrir<TFrmEnderecoCadastrar>();
    Janela().Pressionar(aNovo);
    EXPECT_EQ(Texto(janela, u"lblEndereco"_s), u"Endereço Inicial"_s);
    // isVisibleTo asks whether the field would show inside the window, which does not depend on
    // the window itself being on screen.
    EXPECT_TRUE(Controle(janela, u"EdtEnderecoFinal"_s)->isVisibleTo(janela));
    EXPECT_TRUE(Controle<QRadioButton>(janela, u"rbLiberado"_s)->isChecked());
    EXPECT_FALSE(Controle(janela, u"grpStatus"_s)->isEnabled());
    EXPECT_EQ(Focado(janela), u"EdtEndereco"_s);

    // The three missing fields are gathered into one message, separated by \r, and a general
    // message follows it. Both are expected, in this order.
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), (QStringList{u"Informe o Endereço para cadastro!\rInforme a Rua para vincular o "
                                        u"Endereço!\rInforme o Setor para vincular o Endereço!"_s,
                                        u"Não foi possível Salvar os dados do Endereço."_s}));
    EXPECT_TRUE(janela->Habilitado());

    Respostas().Limpar();
    // Street 8 does not exist. The check runs when the field is left, so the focus is moved to the
    // next field.
    Digitar(janela, u"EdtRua"_s, u"8"_s);
    Focar(janela, u"EdtSetor"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Rua Inválida."_s});
    Respostas().Limpar();
    Digitar(janela, u"EdtRua"_s, u"3"_s);
    // The street is valid by now, so the message expected is the one about sector 7 alone.
    Digitar(janela, u"EdtSetor"_s, u"7"_s);
    Focar(janela, u"EdtVolume"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Código de Setor de Endereço inválido!"_s});
    Respostas().Limpar();
    Digitar(janela, u"EdtSetor"_s, u"2"_s);
    Focar(janela, u"EdtVolume"_s);
    EXPECT_EQ(Texto(janela, u"lblNomeRua"_s), u"RUA 03"_s);
    EXPECT_EQ(Texto(janela, u"lblNomeSetor"_s), u"MEDICAMENTOS"_s);

    // A range over an existing (blocked) code; then a final below the initial.
    Digitar(janela, u"EdtEndereco"_s, u"010201000"_s);
    // The range covers 010201000, which is free, and 010201001, which exists. One existing code is
    // enough to refuse the whole range.
    Digitar(janela, u"EdtEnderecoFinal"_s, u"010201001"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(),
              (QStringList{u"Faixa de Endereço inválida...! Já existe(m) Endereço(s) nesta faixa."_s,
                           u"Não foi possível Salvar os dados do Endereço."_s}));
    Respostas().Limpar();
    Digitar(janela, u"EdtEndereco"_s, u"050101003"_s);
    Digitar(janela, u"EdtEnderecoFinal"_s, u"050101001"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens().last(), u"Não foi possível Salvar os dados do Endereço."_s);
    // The reversed range, 003 down to 001, must not be swapped or saved in part: its lowest code
    // is still absent.
    EXPECT_EQ(L->CodigoDe(u"050101001"_s), 0);

    Respostas().Limpar();
    Digitar(janela, u"EdtEndereco"_s, u"050101001"_s);
    Digitar(janela, u"EdtEnderecoFinal"_s, u"050101003"_s);
    Digitar(janela, u"EdtVolume"_s, u"8000"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_FALSE(janela->Habilitado());
    // The three addresses from 050101001 to 050101003 exist and share the volume typed once.
    for (const QString& c : {u"050101001"_s, u"050101002"_s, u"050101003"_s})
        EXPECT_EQ(L->Valor(u"SELECT Volume FROM TbEndereco WHERE NmEndereco = :n"_s, {c}).toInt(), 8000);

    // Loaded for editing, an address with stock cannot be blocked.
    Respostas().Limpar();
    // After the save the window is idle, and leaving the field with an existing code loads that
    // address for editing.
    Digitar(janela, u"EdtEndereco"_s, u"010100001"_s);
    Focar(janela, u"EdtDe"_s);
    EXPECT_TRUE(janela->Habilitado());
    EXPECT_EQ(Texto(janela, u"EdtRua"_s), u"1"_s);
    Clicar(janela, u"rbBloqueado"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Endereço com estoque, não pode ser bloqueado!"_s});
    // The refusal also puts the choice back on "released", so a later save does not carry the
    // blocked status.
    EXPECT_TRUE(Controle<QRadioButton>(janela, u"rbLiberado"_s)->isChecked());
}

// Picking, streets 1 to 2, building 1, positions 1 to 3: six codes with level 00, four of
// them existing (red, not created); the same again adds none.
TEST_F(JanelaRua, AddressCreationGeneratesAndCreatesTheNewCodes)
{
    Armazem();
    // An existing address without a street. It is inside the range generated below, so the test
    // can check that creation leaves it untouched.
    L->Endereco(u"020100002"_s, 2);
    auto* janela = Abrir<TFrmEnderecoCadastrar>();
    Controle<QTabWidget>(janela, u"pgcEndereco"_s)->setCurrentIndex(1);
    Clicar(janela, u"btnGerar"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Informe o tipo de Endereco!!!"_s});
    Clicar(janela, u"rbPicking"_s);
    // Picking fixes the level at 00 and disables the final level, so the level adds no factor to
    // the number of addresses.
    EXPECT_EQ(Texto(janela, u"EdtNivelIni"_s), u"00"_s);
    EXPECT_FALSE(Controle(janela, u"EdtNivelFim"_s)->isEnabled());
    // Each step fills one more field and keeps the earlier ones, so the message moves on to the
    // next missing value. This pins the order of the checks: sector, street to link, then initial
    // street, building and position.
    const struct
    {
        const char16_t* Campo;
        const char16_t* Valor;
        const char16_t* Mensagem;
    } passos[] = {{u"EdtSetorCreate", u"2", u"Informe a Rua de Picking referente aos endereços"},
                  {u"EdtRuaCreate", u"3", u"Rua inicial inválida!!!"},
                  {u"EdtRuaIni", u"1", u"Prédio inicial inválida!!!"},
                  {u"EdtPredioIni", u"1", u"Gaveta/Apto inicial inválida!!!"}};
    for (const auto& p : passos) {
        Respostas().Limpar();
        Digitar(janela, QString::fromUtf16(p.Campo), QString::fromUtf16(p.Valor));
        Clicar(janela, u"btnGerar"_s);
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf16(p.Mensagem)});
    }
    // Only the typed street bounds are checked against the system's streets.
    Respostas().Limpar();
    Digitar(janela, u"EdtRuaFim"_s, u"77"_s);
    Focar(janela, u"EdtPredioFim"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Rua reservada para uso do WMS!"_s});
    Respostas().Limpar();
    Digitar(janela, u"EdtRuaFim"_s, u"2"_s);
    Digitar(janela, u"EdtPredioFim"_s, u"1"_s);
    // Positions 3 down to 1: the reversed range is refused when the final field is left, before
    // the generate button is used.
    Digitar(janela, u"EdtGavetaIni"_s, u"3"_s);
    Digitar(janela, u"EdtGavetaFim"_s, u"1"_s);
    Focar(janela, u"EdtVolumePadrao"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Gaveta final inválida"_s});
    Respostas().Limpar();
    Digitar(janela, u"EdtGavetaIni"_s, u"1"_s);
    Digitar(janela, u"EdtGavetaFim"_s, u"3"_s);
    // Two streets, one building, one level and three positions give 2 x 1 x 1 x 3 = 6 addresses.
    Clicar(janela, u"btnGerar"_s);
    const QString adicionados =
        u" novos endereços na lista para criação.\rPressione com o botão direito sobre a "
        u"grid de endereços para mais opções, ou adicione novos endereços..."_s;
    EXPECT_EQ(Mensagens(), QStringList{u"Adicionado 6"_s + adicionados});
    EXPECT_EQ(Coluna(janela->Criacao(), u"Endereco"_s),
              (QStringList{u"01.01.00.001"_s, u"01.01.00.002"_s, u"01.01.00.003"_s, u"02.01.00.001"_s,
                           u"02.01.00.002"_s, u"02.01.00.003"_s}));
    // 010100001 to 010100003 and 020100002 exist.
    EXPECT_EQ(Coluna(janela->Criacao(), u"Status"_s),
              (QStringList{u"1"_s, u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s}));
    // Generating clears the structure fields and returns to the first one, which is why the second
    // round below types all six bounds again.
    EXPECT_TRUE(Texto(janela, u"EdtRuaIni"_s).isEmpty());
    EXPECT_EQ(Focado(janela), u"EdtRuaIni"_s);

    Respostas().Limpar();
    for (const auto& [campo, valor] :
         {std::pair{u"EdtRuaIni"_s, u"1"_s}, std::pair{u"EdtRuaFim"_s, u"2"_s},
          std::pair{u"EdtPredioIni"_s, u"1"_s}, std::pair{u"EdtPredioFim"_s, u"1"_s},
          std::pair{u"EdtGavetaIni"_s, u"1"_s}, std::pair{u"EdtGavetaFim"_s, u"3"_s}})
        Digitar(janela, campo, valor);
    Clicar(janela, u"btnGerar"_s);
    // The same six codes are already in the list, so none is added and no duplicate row appears.
    EXPECT_EQ(Mensagens(), QStringList{u"Adicionado 0"_s + adicionados});

    Respostas().Limpar();
    // The action is found by its object name and triggered directly, without opening a menu.
    janela->findChild<QAction*>(u"actSalvarEnderecos"_s)->trigger();
    // Of the six rows, 020100001 and 020100003 are new. The four marked as existing are passed
    // over without an error.
    EXPECT_EQ(Mensagens(), QStringList{u"Foram Criados 2 novos endereços..."_s});
    EXPECT_EQ(janela->Criacao().RecordCount(), 0);
    EXPECT_GT(L->CodigoDe(u"020100003"_s), 0);
    EXPECT_EQ(L->Valor(u"SELECT Rua FROM Endereco WHERE localizacao = '010100003'"_s).toInt(), 1);
    // The existing address keeps its missing street, although street 3 was chosen for the range;
    // the newly created 020100001 does get street 3.
    EXPECT_EQ(L->Valor(u"SELECT Rua FROM Endereco WHERE localizacao = '020100002'"_s).toInt(), 0);
    EXPECT_EQ(L->Valor(u"SELECT CdEnderecoRua FROM TbEndereco WHERE NmEndereco = '020100001'"_s).toInt(), 3);
    Respostas().Limpar();
    janela->findChild<QAction*>(u"actSalvarEnderecos"_s)->trigger();
    EXPECT_EQ(Mensagens(), QStringList{u"Define os parâmetros e gere os endereços!"_s});
}

// Thirteen digits typed in the range finals (and in the capacity): the window shows the
// refusal of a structure too large, whatever the field holds of them, and lists nothing.
TEST_F(JanelaRua, AddressCreationRefusesStructuresOfThirteenDigitNumbers)
{
    Armazem();
    auto* janela = Abrir<TFrmEnderecoCadastrar>();
    Controle<QTabWidget>(janela, u"pgcEndereco"_s)->setCurrentIndex(1);
    // With the pallet type the level is a range too, so four ranges multiply in the totals below.
    Clicar(janela, u"rbPallet"_s);
    Digitar(janela, u"EdtSetorCreate"_s, u"2"_s);
    Digitar(janela, u"EdtRuaCreate"_s, u"3"_s);
    const QString treze = u"1234567890123"_s;
    const QString limite = u" endereços: gere no máximo 20.000 endereços por vez."_s;
    const QStringList finais{u"EdtRuaFim"_s, u"EdtPredioFim"_s, u"EdtNivelFim"_s, u"EdtGavetaFim"_s};
    // Field lengths of 4, 13 and 40 reach different limits. With four digits each range runs from
    // 1 to 1234, and 1234 to the fourth power is 2,318,785,835,536. Thirteen digits overflow the
    // 64-bit product, and twenty-six do not fit a 64-bit number at all; both report "more than"
    // the maximum. The last case repeats the structure of the first but expects the capacity
    // message, so capacity is checked before size.
    const struct
    {
        const char* Caso;
        int Digitos; // how many the range fields take
        QString Final;
        QString Volume;
        QString Mensagem;
    } casos[] = {
        {"the fields keep four digits", 4, treze, u"1000"_s,
         u"A estrutura informada tem 2.318.785.835.536"_s + limite},
        {"fields that took thirteen", 13, treze, u"1000"_s,
         u"A estrutura informada tem mais de 9.223.372.036.854.775.807"_s + limite},
        {"fields that took more than a 64-bit number", 40, treze + treze, u"1000"_s,
         u"A estrutura informada tem mais de 9.223.372.036.854.775.807"_s + limite},
        {"a capacity of thirteen digits", 4, treze, treze,
         u"Capacidade inválida!\rInforme uma capacidade de 0 a 2.147.483.647 cm3."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Respostas().Limpar();
        // The initial bounds are typed again in each round, so a case does not depend on what the
        // previous refusal left in the fields.
        for (const QString& inicial :
             {u"EdtRuaIni"_s, u"EdtPredioIni"_s, u"EdtNivelIni"_s, u"EdtGavetaIni"_s})
            Digitar(janela, inicial, u"1"_s);
        for (const QString& final : finais) {
            // The length is raised before typing; otherwise the field would cut the text and the
            // larger cases would repeat the first one.
            Controle<QLineEdit>(janela, final)->setMaxLength(c.Digitos);
            Digitar(janela, final, c.Final);
        }
        Digitar(janela, u"EdtVolumePadrao"_s, c.Volume);
        Clicar(janela, u"btnGerar"_s);
        EXPECT_EQ(Mensagens(), QStringList{c.Mensagem});
        // The size is refused before rows are produced, so the list stays empty even for totals
        // far beyond what could be held in memory.
        EXPECT_EQ(janela->Criacao().RecordCount(), 0);
    }
    // A small structure goes through afterwards, with a capacity the column holds.
    for (const QString& final : finais)
        Controle<QLineEdit>(janela, final)->setMaxLength(4);
    Respostas().Limpar();
    // With the eight bounds at 5 the structure is a single address, 05 05 05 005: two digits each
    // for street, building and level, three for the position.
    for (const QString& campo : {u"EdtRuaIni"_s, u"EdtRuaFim"_s, u"EdtPredioIni"_s, u"EdtPredioFim"_s,
                                 u"EdtNivelIni"_s, u"EdtNivelFim"_s, u"EdtGavetaIni"_s, u"EdtGavetaFim"_s})
        Digitar(janela, campo, u"5"_s);
    // The largest capacity accepted, which is also the largest 32-bit signed integer. It is read
    // back as a large integer to show that it was kept whole.
    Digitar(janela, u"EdtVolumePadrao"_s, u"2147483647"_s);
    Clicar(janela, u"btnGerar"_s);
    ASSERT_EQ(janela->Criacao().RecordCount(), 1);
    EXPECT_EQ(janela->Criacao().Data().AsString(0, u"NmEndereco"_s), u"050505005"_s);
    EXPECT_EQ(janela->Criacao().Data().AsLargeInt(0, u"VolumePadrao"_s), 2147483647);
}
