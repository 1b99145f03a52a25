// "Endereço - Dados Logístico" driven as a user would, opened through its registration since
// its menu item stays hidden: the demo's records, the idle and editing toolbars, Enter on a
// code, Novo and save with its refusals, the volume following the dimensions, the search
// dialog by code and by description, and the delete.
#include "db/uEsquema.h"
#include "frame/data/uQuery.h"
#include "frame/uFrmPrincipal.h"
#include "frame/uRegistro.h"
#include "frame/uTUsuario.h"
#include "masterdata/uFrmEnderecoLogistico.h"
#include "masterdata/uTEnderecoLogistico.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The key under which the window is registered; the factory and the availability check both look
// it up by this name.
const QString Classe = u"TFrmEnderecoLogistico"_s;
// The window puts this in front of the messages it shows. A refusal raised by the record class on
// saving has its own prefix as well, so those texts carry two.
const QString Prefixo = u"[TFrmEnderecoLogistico] "_s;
const TListaAtalhos Ocioso{aNovo, aPesquisar};
const TListaAtalhos NovoRegistro{aSalvar, aCancelar};
// Only a loaded record can be deleted, so this mode adds Excluir to what a new one offers.
// Comparing whole lists also catches an action left enabled by mistake.
const TListaAtalhos Carregado{aSalvar, aCancelar, aExcluir};

// Fixture that opens the window through the registration and not by its constructor, since the
// menu does not lead to it. Tests call Abrir() first, act through control names, and compare the
// screen with the table as text from Registros().
class JanelaLogistico : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        FUsuario.setCodigo(1);
        FUsuario.setNome(u"Maria Oliveira"_s);
        // The framework is given the address of the member, which therefore has to remain until
        // TearDown() withdraws it.
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    void TearDown() override
    {
        // The window goes first, while the user and the database it was opened with still exist.
        FJanela.reset();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        BancoComModulos::TearDown();
    }

    // Opens the window as the menu would: through the factory registered under its class name.
    TFrmEnderecoLogistico* Abrir()
    {
        // The previous window is destroyed before the next is built. The assignment below would do
        // it the other way round, with two of them alive for a moment.
        FJanela.reset();
        FJanela = std::make_unique<JanelaTeste>();
        const TRegistro::TFabricaJanela fabrica = TRegistro::FabricaDaJanela(Classe);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(static_cast<bool>(fabrica));
        // An empty factory or a window of another class both end in nullptr, which Abrir() passes
        // on. That is why each test checks the pointer before going further.
        auto* janela = qobject_cast<TFrmEnderecoLogistico*>(fabrica ? fabrica() : nullptr);
        EXPECT_NE(janela, nullptr);
        return janela ? FJanela->Abrir(janela) : nullptr;
    }
    // Valid only after Abrir(); before it FJanela is null.
    JanelaTeste& Janela() { return *FJanela; }
    TRespostas& Respostas() { return FJanela->Respostas(); }

    // The texts of the message boxes shown since the last call.
    QStringList Mensagens()
    {
        QStringList textos;
        for (const TMensagem& m : Respostas().Mensagens())
            textos << m.Texto;
        // Emptied on each call, so a call whose result is ignored serves to throw away messages a
        // test has already dealt with.
        Respostas().Limpar();
        return textos;
    }

    // Writes a row without going through the window. The weight check is fixed at 1 and the
    // dimensions at 10, 20 and 30, which explains the "1|10|20|30" in the rows expected later.
    void Inserir(int codigo, const QString& descricao, int sequencia, int peso, int status)
    {
        TQuery(Conexao(),
               u"INSERT INTO TbEnderecoDadosLogistico (Codigo, Sequencia, Descricao, Peso, ValidaPeso, "
               u"Altura, Largura, Comprimento, Status) VALUES (:c, :s, :d, :p, 1, 10, 20, 30, :st)"_s)
            .Executar({codigo, sequencia, descricao, peso, status});
    }
    // Every row as "code|sequence|description|weight|check|height|width|length|status".
    QStringList Registros()
    {
        QStringList linhas;
        // Ordered by code, so the expected lists do not depend on the order of insertion.
        TQuery q(Conexao(), u"SELECT Codigo, Sequencia, Descricao, Peso, ValidaPeso, Altura, Largura, "
                            u"Comprimento, Status FROM TbEnderecoDadosLogistico ORDER BY Codigo"_s);
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Field(i).toString();
            linhas << campos.join(u'|');
        }
        return linhas;
    }

    // Types the code and presses Enter, as a user opening a record.
    void AbrirCodigo(QWidget* janela, const QString& codigo)
    {
        // The code field accepts typing only while the window is idle, so a loaded record has to
        // be cancelled, saved or deleted before the next one is opened.
        Digitar(janela, u"EdtCodigo"_s, codigo);
        Tecla(janela, u"EdtCodigo"_s, Qt::Key_Return);
        Processar();
    }
    // Types into a field and leaves it.
    static void Preencher(QWidget* janela, const QString& campo, const QString& texto)
    {
        Digitar(janela, campo, texto);
        // The focus has to land on a different field for this one to be left. The description goes
        // to the sequence and the others go to the description.
        Focar(janela, campo == u"EdtDescricao"_s ? u"EdtSequencia"_s : u"EdtDescricao"_s);
        Processar();
    }
    static bool Habilitado(QWidget* janela, const QString& nome)
    {
        return Controle(janela, nome)->isEnabled();
    }

private:
    TUsuario FUsuario;
    // Null until Abrir() and replaced by each call to it, so a pointer to an earlier window must
    // not be kept.
    std::unique_ptr<JanelaTeste> FJanela;
};

// The fields that are locked while idle and open while editing. EdtVolume is not among them: it is
// calculated, and the test checks that it stays read-only.
const QStringList CamposDeEdicao{u"EdtDescricao"_s, u"EdtSequencia"_s, u"EdtPeso"_s,       u"ChkValidaPeso"_s,
                                 u"EdtAltura"_s,    u"EdtLargura"_s,   u"EdtComprimento"_s};
} // namespace

// The demo's two records show, with thousands separators; idle and editing modes swap which
// fields and toolbar actions are enabled; Cancel goes back to idle.
TEST_F(JanelaLogistico, DemoRecordsShowAndTheModesSwapTheFields)
{
    // Stops here if the demo loads nothing, since the codes below come from it.
    ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
    auto* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), u"Endereço - Dados Logístico"_s);
    EXPECT_EQ(janela->CodigoFuncao(), 80);
    auto* abas = Controle<QTabWidget>(janela, u"pgcCadastro"_s);
    ASSERT_NE(abas, nullptr);
    EXPECT_EQ(abas->count(), 1);
    EXPECT_EQ(abas->tabText(0), u"Cadastro"_s);
    EXPECT_EQ(Janela().Habilitados(), Ocioso);
    EXPECT_TRUE(Habilitado(janela, u"EdtCodigo"_s));
    EXPECT_TRUE(Habilitado(janela, u"ImgPesquisar"_s));
    for (const QString& campo : CamposDeEdicao)
        EXPECT_FALSE(Habilitado(janela, campo)) << campo.toStdString();
    EXPECT_EQ(Focado(janela), u"EdtCodigo"_s);

    // The volumes follow from the dimensions: 150 × 100 × 120 gives 1.800.000 and 30 × 40 × 60
    // gives 72.000. The two records also differ in the weight check.
    const struct
    {
        QString Codigo, Descricao, Sequencia, Peso;
        bool Valida;
        QString Altura, Largura, Comprimento, Volume;
    } demo[] = {
        {u"1"_s, u"PALETE PBR"_s, u"1"_s, u"1.200.000"_s, true, u"150"_s, u"100"_s, u"120"_s, u"1.800.000"_s},
        {u"3"_s, u"FLOW RACK GAVETA"_s, u"2"_s, u"15.000"_s, false, u"30"_s, u"40"_s, u"60"_s, u"72.000"_s},
    };
    for (const auto& d : demo) {
        SCOPED_TRACE(d.Codigo.toStdString());
        AbrirCodigo(janela, d.Codigo);
        // Opening a record must show no message; it also leaves the list empty for the question
        // checked further down.
        EXPECT_TRUE(Mensagens().isEmpty());
        EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), d.Codigo);
        EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), d.Descricao);
        EXPECT_EQ(Texto(janela, u"EdtSequencia"_s), d.Sequencia);
        EXPECT_EQ(Texto(janela, u"EdtPeso"_s), d.Peso);
        EXPECT_EQ(Controle<QCheckBox>(janela, u"ChkValidaPeso"_s)->isChecked(), d.Valida);
        EXPECT_EQ(Texto(janela, u"EdtAltura"_s), d.Altura);
        EXPECT_EQ(Texto(janela, u"EdtLargura"_s), d.Largura);
        EXPECT_EQ(Texto(janela, u"EdtComprimento"_s), d.Comprimento);
        EXPECT_EQ(Texto(janela, u"EdtVolume"_s), d.Volume);
        EXPECT_EQ(Janela().Habilitados(), Carregado);
        // With a record loaded the code is locked, so it cannot be changed under the data on
        // screen.
        EXPECT_FALSE(Habilitado(janela, u"EdtCodigo"_s));
        EXPECT_FALSE(Habilitado(janela, u"ImgPesquisar"_s));
        for (const QString& campo : CamposDeEdicao)
            EXPECT_TRUE(Habilitado(janela, campo)) << campo.toStdString();
        EXPECT_TRUE(Controle<QLineEdit>(janela, u"EdtVolume"_s)->isReadOnly());
        EXPECT_EQ(Focado(janela), u"EdtSequencia"_s);

        // The answer is queued before the button is pressed, because the question appears during
        // the press.
        Respostas().Responder({mbYes});
        Janela().Pressionar(aCancelar);
        EXPECT_EQ(Mensagens(), QStringList{u"Deseja CANCELAR a digitação?"_s});
        EXPECT_EQ(Janela().Habilitados(), Ocioso);
        // Cancelling empties the fields and frees the code field, which the next turn of the loop
        // needs.
        EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), QString());
    }

    // Unknown codes, letters counting as 0 (no record), are refused and leave the window idle.
    for (const QString& codigo : {u"2"_s, u"ABC"_s}) {
        // The demo has codes 1 and 3, so 2 is a number without a record.
        AbrirCodigo(janela, codigo);
        EXPECT_EQ(Mensagens(), QStringList{Prefixo + u"Dados Logístico não encontrado!"_s})
            << codigo.toStdString();
        // A refused code is also wiped from the field.
        EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), QString());
        EXPECT_EQ(Janela().Habilitados(), Ocioso);
    }

    // Typing in the code while idle clears what a previous record left.
    AbrirCodigo(janela, u"1"_s);
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    Mensagens();
    // Cancelling has already emptied the description and locked it, so a leftover is planted with
    // setText(), which works on a disabled field.
    Controle<QLineEdit>(janela, u"EdtDescricao"_s)->setText(u"RESTO"_s);
    Digitar(janela, u"EdtCodigo"_s, u"9"_s);
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), QString());
    // The clearing spares the code field itself; otherwise the digit just typed would be lost.
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), u"9"_s);
}

// The registration makes the window available while its menu item stays hidden.
TEST_F(JanelaLogistico, RegisteredWhileItsMenuItemStaysHidden)
{
    EXPECT_TRUE(TRegistro::Disponivel(Classe));
    // This test builds the main form by itself and does not call Abrir(), so it needs its own
    // answers object.
    TRespostas respostas;
    TfrmPrincipal frm;
    QAction* item = frm.ItemDoMenu({u"Cadastros"_s, u"Endereçamento"_s, u"Dados Logístico para Endereço"_s});
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
    // Qt disables a hidden item: looked at as it would be shown, it is enabled.
    item->setVisible(true);
    EXPECT_TRUE(item->isEnabled());
}

// Novo: each refusal shown and nothing written until the save passes; the first code is 1,
// the next 3; the typed numbers keep their thousands separators out of the stored values.
TEST_F(JanelaLogistico, NewRecordRefusalsThenSaves)
{
    // The table starts empty here, without the demo, which the check on the first code and the
    // empty Registros() below rely on.
    auto* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    Janela().Pressionar(aNovo);
    EXPECT_EQ(Janela().Habilitados(), NovoRegistro);
    EXPECT_EQ(Focado(janela), u"EdtSequencia"_s);
    EXPECT_FALSE(Habilitado(janela, u"EdtCodigo"_s));

    // The largest signed 32-bit integer, 2^31 - 1, written with the thousands separators the
    // message uses.
    const QString limite = u"2.147.483.647"_s;
    // Each step fills one field and keeps what the earlier ones left, so the order matters: a
    // refusal is reached only once those before it are settled. A step without a message just
    // corrects a field and does not save.
    const struct
    {
        const char16_t* Campo;
        QString Valor;
        QString Mensagem; // of the save that follows
    } passos[] = {
        {u"EdtDescricao", u"   "_s,
         u"[TEnderecoLogistico] Informe uma descrição(Nome) para os Dados Logístico."_s},
        {u"EdtDescricao", u"PALETE PBR"_s,
         u"[TEnderecoLogistico] Informe Sequência para os Dados Logístico."_s},
        {u"EdtSequencia", u"0"_s, u"[TEnderecoLogistico] Informe Sequência para os Dados Logístico."_s},
        {u"EdtSequencia", u"1"_s, QString()},
        {u"EdtPeso", u"99999999999"_s,
         u"[TEnderecoLogistico] O valor de Peso(gr) pode ser no máximo "_s + limite + u"."_s},
        {u"EdtPeso", u"1.500"_s, QString()},
        {u"EdtAltura", u"3.000.000.000"_s,
         u"[TEnderecoLogistico] O valor de Altura (cm) pode ser no máximo "_s + limite + u"."_s},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Valor.toStdString());
        Preencher(janela, QString::fromUtf16(p.Campo), p.Valor);
        if (p.Mensagem.isEmpty())
            continue;
        // Drops whatever filling the field may have shown, so the comparison covers the save
        // alone.
        Respostas().Limpar();
        Janela().Pressionar(aSalvar);
        EXPECT_EQ(Mensagens(), QStringList{Prefixo + p.Mensagem});
        // The window stays in the new record, so the next step continues from the same typing.
        EXPECT_EQ(Janela().Habilitados(), NovoRegistro);
        EXPECT_TRUE(Registros().isEmpty());
    }

    Preencher(janela, u"EdtAltura"_s, u"150"_s);
    // Typed with a comma, the number must come back as 1.000 and be stored as 1000, not as 1.
    Preencher(janela, u"EdtLargura"_s, u"1,000"_s);
    Preencher(janela, u"EdtComprimento"_s, u"120"_s);
    Clicar(janela, u"ChkValidaPeso"_s);
    EXPECT_EQ(Texto(janela, u"EdtLargura"_s), u"1.000"_s);
    // 150 × 1000 × 120 = 18.000.000, with the separator in the width left out of the calculation.
    EXPECT_EQ(Texto(janela, u"EdtVolume"_s), u"18.000.000"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // The weight typed as 1.500 is stored as 1500, the ticked box as 1, and the new record gets
    // status 1 although no field asks for it.
    EXPECT_EQ(Registros(), QStringList{u"1|1|PALETE PBR|1500|1|150|1000|120|1"_s});
    // After the save the code stays visible, so the user learns which one was given, while the
    // other fields are emptied.
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), u"1"_s);
    EXPECT_EQ(Texto(janela, u"EdtDescricao"_s), QString());
    EXPECT_EQ(Janela().Habilitados(), Ocioso);

    Janela().Pressionar(aNovo);
    // Novo removes the code left by the previous save, since the new record has none yet.
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), QString());
    Preencher(janela, u"EdtDescricao"_s, u"GAVETA"_s);
    Preencher(janela, u"EdtSequencia"_s, u"2"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // Description and sequence are enough to save: the numbers left blank are stored as 0 and the
    // weight check as unticked. The codes go from 1 to 3.
    EXPECT_EQ(Registros(),
              (QStringList{u"1|1|PALETE PBR|1500|1|150|1000|120|1"_s, u"3|2|GAVETA|0|0|0|0|0|1"_s}));
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), u"3"_s);
}

// The volume shows height × width × length and follows every change of the three.
TEST_F(JanelaLogistico, VolumeFollowsTheThreeDimensions)
{
    auto* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    Janela().Pressionar(aNovo);
    const struct
    {
        const char16_t* Campo;
        QString Valor;
        QString Volume;
    } passos[] = {
        {u"EdtAltura", u"10"_s, u"0"_s},
        {u"EdtLargura", u"20"_s, u"0"_s},
        {u"EdtComprimento", u"30"_s, u"6.000"_s},
        {u"EdtAltura", u"1.000"_s, u"600.000"_s},
        {u"EdtLargura", u"2000000"_s, u"60.000.000.000"_s},
        {u"EdtComprimento", u""_s, u"0"_s},
        {u"EdtComprimento", u"9999999999"_s, QString()},
        {u"EdtComprimento", u"1"_s, u"2.000.000.000"_s},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(QString::fromUtf16(p.Campo).toStdString() + " " + p.Valor.toStdString());
        // The field is not left before the check, so the volume must change with the typing itself
        // and not when the focus moves.
        Digitar(janela, QString::fromUtf16(p.Campo), p.Valor);
        EXPECT_EQ(Texto(janela, u"EdtVolume"_s), p.Volume);
    }
}

// An edited record keeps its status, active or not, and takes what was typed; the code
// comes back to the code field.
TEST_F(JanelaLogistico, EditedRecordKeepsItsStatus)
{
    Inserir(1, u"ATIVO"_s, 1, 500, 1);
    // The second record is inactive; a save that always wrote status 1 would bring it back into
    // use.
    Inserir(3, u"INATIVO"_s, 2, 500, 0);
    auto* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    for (const QString& codigo : {u"1"_s, u"3"_s}) {
        SCOPED_TRACE(codigo.toStdString());
        AbrirCodigo(janela, codigo);
        Preencher(janela, u"EdtPeso"_s, u"2.500"_s);
        Janela().Pressionar(aSalvar);
        EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
        // With the code back in its field and the window idle, the loop can go straight on to the
        // next record.
        EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), codigo);
    }
    // Only the weight differs from what was inserted, 500 becoming 2500; status 1 and status 0
    // both remain.
    EXPECT_EQ(Registros(),
              (QStringList{u"1|1|ATIVO|2500|1|10|20|30|1"_s, u"3|2|INATIVO|2500|1|10|20|30|0"_s}));
}

// The search dialog lists by code (a whole number; letters refused) and by a part of the
// description, from the toolbar and from the image, and loads the chosen record.
TEST_F(JanelaLogistico, SearchDialogByCodeAndByDescription)
{
    Inserir(1, u"PALETE PBR"_s, 1, 1200000, 1);
    Inserir(3, u"FLOW RACK GAVETA"_s, 2, 15000, 1);
    auto* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    // The cases cover both ways of opening the dialog and both criteria. The refused code carries
    // the prefix of the record class alone, without the window's. If "%" acted as a wildcard it
    // would match both records; taken as plain text it matches none.
    const struct
    {
        const char* Nome;
        bool PelaImagem;
        int Criterio; // 0: "Código", 1: "Descrição"
        QString Texto;
        QStringList Erros;
        QString Codigo; // loaded ("" when none)
    } casos[] = {
        {"by description from the toolbar", false, 1, u"gaveta"_s, {}, u"3"_s},
        {"by code from the image", true, 0, u"1"_s, {}, u"1"_s},
        {"code in letters", false, 0, u"ABC"_s, {u"[TEnderecoLogistico] Código inválido!"_s}, QString()},
        {"percent typed is plain", true, 1, u"%"_s, {}, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QString titulo;
        QStringList criterios;
        // Set before the dialog is opened, because the click or the press below returns only after
        // it has closed.
        AoAbrirModal([&](QWidget* modal) {
            titulo = modal->windowTitle();
            auto* combo = Controle<QComboBox>(modal, u"cbbPesquisar"_s);
            for (int i = 0; i < combo->count(); ++i)
                criterios << combo->itemText(i);
            combo->setCurrentIndex(c.Criterio);
            Digitar(modal, u"edtPesquisar"_s, c.Texto);
            Clicar(modal, u"btnPesquisar"_s);
            // Accepted even when the search found nothing, to show that the window then stays idle
            // instead of loading an empty record.
            static_cast<QDialog*>(modal)->accept();
        });
        if (c.PelaImagem)
            Clicar(janela, u"ImgPesquisar"_s);
        else
            Janela().Pressionar(aPesquisar);
        // Makes the main window active again after the dialog, since the focus check below depends
        // on it.
        MostrarAtiva(&Janela().Principal());
        EXPECT_EQ(titulo, u"Dados Logísticos para Endereços"_s);
        EXPECT_EQ(criterios, (QStringList{u"Código"_s, u"Descrição"_s}));
        EXPECT_EQ(Mensagens(), c.Erros);
        if (c.Codigo.isEmpty()) {
            EXPECT_EQ(Janela().Habilitados(), Ocioso);
            continue;
        }
        EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), c.Codigo);
        EXPECT_EQ(Janela().Habilitados(), Carregado);
        EXPECT_EQ(Focado(janela), u"EdtSequencia"_s);
        // A loaded record is cancelled so that the next case starts from idle, and the question
        // this raises is then thrown away.
        Respostas().Responder({mbYes});
        Janela().Pressionar(aCancelar);
        Mensagens();
    }
}

// Excluir asks the framework's question only: No keeps the record, Yes deletes it.
TEST_F(JanelaLogistico, DeleteAfterTheConfirmation)
{
    Inserir(1, u"PALETE PBR"_s, 1, 1200000, 1);
    Inserir(3, u"FLOW RACK GAVETA"_s, 2, 15000, 1);
    auto* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    AbrirCodigo(janela, u"3"_s);
    Respostas().Responder({mbNo});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja EXCLUIR o registro selecionado?"_s});
    EXPECT_EQ(Registros().size(), 2);
    // After No the record is still loaded, so Excluir can be pressed again without opening it
    // anew.
    EXPECT_EQ(Janela().Habilitados(), Carregado);

    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens(), (QStringList{u"Deseja EXCLUIR o registro selecionado?"_s,
                                        u"Registro excluído com sucesso!"_s}));
    // Record 1 is untouched, so the delete reached only the loaded code.
    EXPECT_EQ(Registros(), QStringList{u"1|1|PALETE PBR|1200000|1|10|20|30|1"_s});
    EXPECT_EQ(Janela().Habilitados(), Ocioso);
    EXPECT_EQ(Texto(janela, u"EdtCodigo"_s), QString());
}

// Activated while idle, the window puts the focus on its code field.
TEST_F(JanelaLogistico, ActivatedWhileIdleTheCodeFieldTakesTheFocus)
{
    auto* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    Janela().Pressionar(aNovo);
    Preencher(janela, u"EdtDescricao"_s, u"PALETE PBR"_s);
    Preencher(janela, u"EdtSequencia"_s, u"1"_s);
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    // The save leaves the focus somewhere else. Without this check the final one could pass even
    // if activating the window did nothing.
    EXPECT_NE(Focado(janela), u"EdtCodigo"_s);

    // A second window of the same class, made by the factory directly because Abrir() would
    // destroy the first.
    auto* outra = qobject_cast<TFrmEnderecoLogistico*>(TRegistro::FabricaDaJanela(Classe)());
    ASSERT_NE(outra, nullptr);
    Janela().Abrir(outra);
    // Going back to the first window is the activation under test; it is idle since its save.
    Janela().Ativar(janela);
    EXPECT_EQ(Focado(janela), u"EdtCodigo"_s);
}
