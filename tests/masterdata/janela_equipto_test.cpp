// "Cdastrar Equipamento Transitável" driven as a user would: loading, a new equipment and
// its refusals, the delete answered No, the export, the box-type and equipment searches and
// the label printed to a file port; the demo's equipment shows.
#include "apoio_transporte.h"
#include "db/uEsquema.h"
#include "frame/data/uClientDataSet.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uRegistro.h"
#include "frame/uTImpressora.h"
#include "frame/uTUsuario.h"
#include "masterdata/uFrmEquiptoTransitavel.h"
#include "masterdata/uTEquiptoTransit.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Errors reported by the window carry this prefix; its questions and success messages are compared
// without it.
const QString Prefixo = u"[TFrmEquiptoTransitavel] "_s;

// Fixture for the equipment window. Besides the database it supplies a logged-in user and a label
// printer, both handed to TfrmPadrao by address through static calls. That state outlives a single
// window, so TearDown has to withdraw it.
class JanelaEquipto : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        T = std::make_unique<Transporte>(Conexao());
        FUsuario.setCodigo(1);
        FUsuario.setNome(u"Maria Oliveira"_s);
        // TfrmPadrao is given the address of a member, so the pointer is good only as long as this
        // fixture lives.
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
        // The port is a file in the temporary folder, so what is printed can be read back by
        // Porta().
        FImpressora = std::make_unique<TImpressora>(imZebraZPL2, FPasta.path() + u"/etiqueta.prn"_s);
        TfrmPadrao::DefinirImpressora(FImpressora.get());
    }
    // The window closes first, while user and printer can still be used. Both pointers are then
    // set to null before the objects behind them go, so the next test does not start with dangling
    // ones.
    void TearDown() override
    {
        Fechar();
        TfrmPadrao::DefinirImpressora(nullptr);
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        T.reset();
        BancoComModulos::TearDown();
    }

    // The texts of the message boxes shown since the last call.
    QStringList Mensagens()
    {
        QStringList textos;
        for (const TMensagem& m : Respostas().Mensagens())
            textos << m.Texto;
        // Clearing here means each call gives only what came up since the one before. A second
        // call straight after gives an empty list, so a result needed twice must be kept in a
        // variable.
        Respostas().Limpar();
        return textos;
    }
    // Types the code and leaves the field, as a user opening a record.
    static void AbrirCodigo(QWidget* janela, const QString& codigo)
    {
        Digitar(janela, u"edtCodigo"_s, codigo);
        // The focus has to go to another control, since the record is opened when the code field
        // is left.
        Focar(janela, u"imgPesquisar"_s);
        Processar();
    }
    // isVisible is true only when the control and all its parents are shown, so the window must be
    // on screen for this to give true.
    static bool Visivel(QWidget* janela, const QString& nome) { return Controle(janela, nome)->isVisible(); }
    // Inserts straight into the table, past the window's checks and its audit note, so a test can
    // start from any row it needs.
    void Equipamento(int codigo, const QString& nome, int caixas, int tipo) const
    {
        T->Executar(u"INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) "
                    u"VALUES (:c, :n, :q, :t)"_s,
                    {codigo, nome, caixas, tipo});
    }
    // Each row comes back as one text with its columns joined by bars, such as "1|CARRINHO
    // 01|12|1". The ORDER BY keeps the list comparable.
    QStringList Equipamentos() const
    {
        return T->Linhas(u"SELECT CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo FROM TbEquiptoTransitavel "
                         u"ORDER BY CdEquipto"_s);
    }
    // Gives the bytes written to the port, or an empty array when the file cannot be opened, so a
    // label that was not printed fails the comparison.
    QByteArray Porta() const
    {
        QFile f(FImpressora->Porta());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<Transporte> T;
    // Declared before the printer, so it is destroyed after it; the folder is deleted along with
    // this object.
    QTemporaryDir FPasta;
    std::unique_ptr<TImpressora> FImpressora;

private:
    TUsuario FUsuario;
};
} // namespace

TEST_F(JanelaEquipto, DemoEquipmentLoadsAndTheMenuItemIsRegistered)
{
    // Stops the test if no demo data is loaded, because the checks on equipment 3 below would then
    // mean nothing.
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    // The window must be registered under its class name, as the lookup goes by this text.
    EXPECT_TRUE(TRegistro::Disponivel(u"TFrmEquiptoTransitavel"_s));
    auto* janela = Abrir<TFrmEquiptoTransitavel>();
    EXPECT_EQ(janela->windowTitle(), u"Cdastrar Equipamento Transitável"_s);
    EXPECT_EQ(janela->CodigoFuncao(), 80);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar, aExportar}));
    EXPECT_FALSE(Visivel(janela, u"btnImprimirEtiqueta"_s));
    for (const QString& campo : {u"edtDescricao"_s, u"edtQtdeCaixas"_s, u"edtCaixaTipo"_s})
        EXPECT_FALSE(Controle(janela, campo)->isEnabled()) << campo.toStdString();
    // The box-type search stays enabled while the field beside it is disabled.
    EXPECT_TRUE(Controle(janela, u"imgPesquisarCaixaTipo"_s)->isEnabled());

    AbrirCodigo(janela, u"3"_s);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Texto(janela, u"edtDescricao"_s), u"GAIOLA 24 CAIXAS"_s);
    EXPECT_EQ(Texto(janela, u"edtQtdeCaixas"_s), u"24"_s);
    EXPECT_EQ(Texto(janela, u"edtCaixaTipo"_s), u"1"_s);
    // Only the presence of a name is checked, so the demo data may call box type 1 what it likes.
    EXPECT_FALSE(Texto(janela, u"lblNomeCaixaTipo"_s).isEmpty());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));
    EXPECT_TRUE(Visivel(janela, u"btnImprimirEtiqueta"_s));
    // With a record open the code is locked, so a save or delete cannot be turned to another
    // equipment by retyping it.
    EXPECT_FALSE(Controle(janela, u"edtCodigo"_s)->isEnabled());

    // Unknown codes, letters counting as 0, are refused and leave the window idle.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja CANCELAR a digitação?"_s});
    // "2" is a code without equipment and "ABC" is read as 0; both must end in the same refusal,
    // with the code field emptied.
    for (const QString& codigo : {u"2"_s, u"ABC"_s}) {
        AbrirCodigo(janela, codigo);
        EXPECT_EQ(Mensagens(), QStringList{Prefixo + u"Equipamento Transitável não encontrado!"_s})
            << codigo.toStdString();
        EXPECT_EQ(Texto(janela, u"edtCodigo"_s), QString());
        EXPECT_FALSE(Visivel(janela, u"btnImprimirEtiqueta"_s));
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar, aExportar}));
    }
}

// A new equipment: each refusal shown and nothing written until the save passes; the first
// code is 1, the next 3.
TEST_F(JanelaEquipto, NewEquipmentRefusalsThenSaves)
{
    // The one valid box type, needed for the save that finally passes.
    T->TipoCaixa(1, u"CAIXA PLASTICA"_s);
    auto* janela = Abrir<TFrmEquiptoTransitavel>();
    Janela().Pressionar(aNovo);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
    EXPECT_EQ(Focado(janela), u"edtDescricao"_s);
    EXPECT_FALSE(Visivel(janela, u"btnImprimirEtiqueta"_s));

    // The steps build on each other: every value typed stays in its field, so the refusals move on
    // from description to capacity to box type. "doze" and "0" give the same refusal because text
    // that is no number counts as 0.
    struct TPasso
    {
        // A plain UTF-16 pointer, turned into a QString by fromUtf16 where the loop uses it.
        const char16_t* Campo;
        QString Valor;
        QString Mensagem; // of the save that follows
    } const passos[] = {
        {u"edtDescricao", u"   "_s, u"Informe uma descrição(Nome) para o Equipamento Transitável."_s},
        {u"edtDescricao", u"CARRINHO 01"_s,
         u"Informe a capacidade em Caixas para o Equipamento Transitável."_s},
        {u"edtQtdeCaixas", u"doze"_s, u"Informe a capacidade em Caixas para o Equipamento Transitável."_s},
        {u"edtQtdeCaixas", u"0"_s, u"Informe a capacidade em Caixas para o Equipamento Transitável."_s},
        {u"edtQtdeCaixas", u"12"_s, u"Informe o Tipo de Caixa para o Equipamento Transitável."_s},
        // Letters count as 0: the manufacturer's case, which is no box type for equipment.
        {u"edtCaixaTipo", u"ABC"_s, u"Informe o Tipo de Caixa para o Equipamento Transitável."_s},
    };
    for (const TPasso& p : passos) {
        SCOPED_TRACE(p.Valor.toStdString());
        Digitar(janela, QString::fromUtf16(p.Campo), p.Valor);
        // The focus must land on a different field from the one just typed in, or that field would
        // not be left: from edtDescricao it goes to edtQtdeCaixas, from the others to
        // edtDescricao.
        Focar(janela,
              u"edtDescricao"_s == QString::fromUtf16(p.Campo) ? u"edtQtdeCaixas"_s : u"edtDescricao"_s);
        Processar();
        // Drops whatever leaving the field may have shown, so that only the message of the save is
        // compared.
        Respostas().Limpar();
        Janela().Pressionar(aSalvar);
        // The text is wrapped twice: the class that refuses puts its own name in front, and the
        // window adds its prefix and "Ocorreu um erro: ".
        EXPECT_EQ(Mensagens(), QStringList{Prefixo + u"Ocorreu um erro: [TEquiptoTransit] "_s + p.Mensagem});
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar}));
        EXPECT_TRUE(Equipamentos().isEmpty());
    }
    // The last step left code 0 in the field. It has a name to show, and still the save refuses it
    // for equipment.
    EXPECT_EQ(Texto(janela, u"lblNomeCaixaTipo"_s), u"CAIXA FECHADA (FABRICANTE)"_s);

    // A box type that does not exist is shown when the field is left, and the type shown
    // before is not saved in its place.
    Digitar(janela, u"edtCaixaTipo"_s, u"1"_s);
    Focar(janela, u"edtDescricao"_s);
    Processar();
    EXPECT_EQ(Texto(janela, u"lblNomeCaixaTipo"_s), u"CAIXA PLASTICA"_s);
    Digitar(janela, u"edtCaixaTipo"_s, u"77"_s);
    Focar(janela, u"edtDescricao"_s);
    Processar();
    EXPECT_EQ(Mensagens(), QStringList{Prefixo + u"Código do Tipo de Caixa não encontrado!"_s});
    // The name is cleared along with the rejected code, or "CAIXA PLASTICA" would still stand
    // beside 77.
    EXPECT_EQ(Texto(janela, u"lblNomeCaixaTipo"_s), QString());
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(),
              QStringList{Prefixo + u"Ocorreu um erro: [TEquiptoTransit] Informe o Tipo de Caixa "
                                    u"para o Equipamento Transitável."_s});
    EXPECT_TRUE(Equipamentos().isEmpty());

    Digitar(janela, u"edtCaixaTipo"_s, u"1"_s);
    Focar(janela, u"edtDescricao"_s);
    Processar();
    EXPECT_EQ(Texto(janela, u"lblNomeCaixaTipo"_s), u"CAIXA PLASTICA"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Equipamentos(), QStringList{u"1|CARRINHO 01|12|1"_s});
    // 80 is the function code of this window and 1 the code of the equipment; the note is looked
    // up by both.
    EXPECT_EQ(T->NotasDe(80, 1), QStringList{u"Cadastro de novo Equipamento Transitável: CARRINHO 01"_s});
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar, aExportar}));
    EXPECT_EQ(Texto(janela, u"edtDescricao"_s), QString());

    Janela().Pressionar(aNovo);
    Digitar(janela, u"edtDescricao"_s, u"GAIOLA"_s);
    Digitar(janela, u"edtQtdeCaixas"_s, u"24"_s);
    Digitar(janela, u"edtCaixaTipo"_s, u"1"_s);
    Focar(janela, u"edtDescricao"_s);
    Processar();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Equipamentos(), (QStringList{u"1|CARRINHO 01|12|1"_s, u"3|GAIOLA|24|1"_s}));
}

// No to the window's own question deletes nothing and reports nothing; Yes deletes.
TEST_F(JanelaEquipto, DeleteAnsweredNoDeletesNothingSilently)
{
    T->TipoCaixa(1, u"CAIXA PLASTICA"_s);
    Equipamento(1, u"CARRINHO"_s, 12, 1);
    auto* janela = Abrir<TFrmEquiptoTransitavel>();
    AbrirCodigo(janela, u"1"_s);
    Respostas().Limpar();
    // Answers the general delete question with Yes and the window's own with No, in the order they
    // come up.
    Respostas().Responder({mbYes, mbNo});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens(), (QStringList{u"Deseja EXCLUIR o registro selecionado?"_s,
                                        u"Deseja realmente Excluir Equipamento Transitável?"_s}));
    EXPECT_EQ(Equipamentos(), QStringList{u"1|CARRINHO|12|1"_s});
    // After the No the equipment is still open for editing, so the user can go on working with it.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir}));

    Respostas().Responder({mbYes, mbYes});
    Janela().Pressionar(aExcluir);
    // The first two messages are the questions, so the result is at index 2. value() gives an
    // empty text if the list is shorter, which fails the check without aborting the run.
    EXPECT_EQ(Mensagens().value(2), u"Registro excluído com sucesso!"_s);
    EXPECT_TRUE(Equipamentos().isEmpty());
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar, aExportar}));
}

TEST_F(JanelaEquipto, ExportRefusesAnEmptyListAndWritesTheSpreadsheet)
{
    T->TipoCaixa(1, u"CAIXA PLASTICA"_s);
    auto* janela = Abrir<TFrmEquiptoTransitavel>();
    Janela().Pressionar(aExportar);
    EXPECT_EQ(Mensagens(), QStringList{Prefixo + u"Não há dados para gerar relatório..."_s});

    // Added while the window is already open: the export has to read the table when it is pressed,
    // not use what was there when the window opened.
    Equipamento(1, u"CARRINHO"_s, 12, 1);
    Equipamento(3, u"GAIOLA"_s, 24, 1);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"equipamentos.xls"_s);
    // Replaces the choice of a file by a function that returns a fixed path, so no dialog waits
    // for a user. The path is captured by copy.
    DefinirEscolhaArquivoExportacao([arquivo] { return arquivo; });
    Janela().Pressionar(aExportar);
    // The replacement is not tied to this window, so it is taken back here, or it would stay in
    // force for later exports.
    DefinirEscolhaArquivoExportacao({});
    // Looks only for the refusal text, leaving room for other messages the export may show.
    EXPECT_TRUE(Mensagens().filter(u"Não há dados"_s).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_EQ(janela->Exportados().RecordCount(), 2);
}

// The equipment and box-type search dialogs load what is chosen.
TEST_F(JanelaEquipto, SearchDialogsLoadTheChosenEquipmentAndBoxType)
{
    T->TipoCaixa(1, u"CAIXA PLASTICA"_s);
    T->TipoCaixa(2, u"CAIXA GRANDE"_s);
    Equipamento(1, u"CARRINHO"_s, 12, 1);
    Equipamento(3, u"GAIOLA"_s, 24, 2);
    auto* janela = Abrir<TFrmEquiptoTransitavel>();
    QString titulo;
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        // "aiol" is found only in "GAIOLA", in the middle of the name, so accepting opens
        // equipment 3.
        Digitar(modal, u"edtPesquisar"_s, u"aiol"_s);
        Clicar(modal, u"btnPesquisar"_s);
        static_cast<QDialog*>(modal)->accept();
    });
    Janela().Pressionar(aPesquisar);
    MostrarAtiva(&Janela().Principal());
    EXPECT_EQ(titulo, u"Pesquisar Equipamento Transitável"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigo"_s), u"3"_s);
    // Equipment 3 was stored with box type 2, so the name of that type has to load with it.
    EXPECT_EQ(Texto(janela, u"lblNomeCaixaTipo"_s), u"CAIXA GRANDE"_s);

    // A new handler is set for the second dialog, which searches box types: "plast" fits CAIXA
    // PLASTICA and not CAIXA GRANDE.
    AoAbrirModal([&](QWidget* modal) {
        titulo = modal->windowTitle();
        Digitar(modal, u"edtPesquisar"_s, u"plast"_s);
        Clicar(modal, u"btnPesquisar"_s);
        static_cast<QDialog*>(modal)->accept();
    });
    Clicar(janela, u"imgPesquisarCaixaTipo"_s);
    MostrarAtiva(&Janela().Principal());
    EXPECT_EQ(titulo, u"Pesquisar Tipos de Caixa"_s);
    EXPECT_EQ(Texto(janela, u"edtCaixaTipo"_s), u"1"_s);
    EXPECT_EQ(Texto(janela, u"lblNomeCaixaTipo"_s), u"CAIXA PLASTICA"_s);
    Janela().Pressionar(aSalvar);
    // The chosen box type replaces 2 by 1 for equipment 3 alone; equipment 1 keeps its row.
    EXPECT_EQ(Equipamentos(), (QStringList{u"1|CARRINHO|12|1"_s, u"3|GAIOLA|24|1"_s}));
}

// "Imprimir Etiqueta" writes the equipment's label to the workstation's port; a port that
// cannot be written shows the printing failure.
TEST_F(JanelaEquipto, PrintButtonWritesTheLabelToTheFilePort)
{
    T->TipoCaixa(1, u"CAIXA PLASTICA"_s);
    Equipamento(12, u"CARRINHO 01"_s, 12, 1);
    auto* janela = Abrir<TFrmEquiptoTransitavel>();
    AbrirCodigo(janela, u"12"_s);
    ASSERT_TRUE(Visivel(janela, u"btnImprimirEtiqueta"_s));
    Clicar(janela, u"btnImprimirEtiqueta"_s);
    EXPECT_TRUE(Mensagens().isEmpty());
    // The whole file is compared byte by byte, line ends included. Code 12 appears twice: as "12"
    // in large print, and padded to nine digits, 000000012, in the bar code.
    EXPECT_EQ(Porta(), QByteArray("^XA\r\n^MMT\r\n^FO40,40^A0N,220,130^FD12^FS\r\n"
                                  "^FO210,240^BY3,2,15^BCN,50,Y,N,N^FD000000012^FS\r\n"
                                  "^FO50,350^A0N,30,30^FDCARRINHO 01^FS\r\n"
                                  "^FO750,100^A0B,30,30^FDZafo WMS^FS\r\n^XZ\r\n\r\n"));

    // The window prints through a pointer to this same object, so the change of model and port
    // takes effect without opening it again.
    FImpressora->setModelo(imZebraEPL2);
    // The folder "sem-pasta" is not created, so the file cannot be opened for writing there.
    FImpressora->setPorta(FPasta.path() + u"/sem-pasta/etiqueta.prn"_s);
    Clicar(janela, u"btnImprimirEtiqueta"_s);
    // Kept in a variable because the call empties the list, and both the count and the text are
    // needed.
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    // Only the end is compared, since the failure text may have something in front of it.
    EXPECT_TRUE(mensagens.first().endsWith(TImpressora::MensagemFalha())) << mensagens.first().toStdString();
    // A failed print must not close the record: the equipment is still loaded and can be printed
    // again.
    EXPECT_NE(janela->Equipamento(), nullptr);
}
