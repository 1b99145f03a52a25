// The load window and its search dialog driven as a user would, on the demo data: the
// mountain route 31 with its small van (0,150 m³ usable, 100 kg) and three orders of today,
// each in a returnable box of 0,072 m³; load 31 (checked) with a client moved to route 21,
// load 22 loaded, load 1 in transit and load 3 delivered.
#include "outbound/apoio_carga.h"
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTModeloVisualizacao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uTUsuario.h"
#include "outbound/uFrmCargaCadastrar.h"
#include "outbound/uFrmCargaPesquisar.h"
#include "outbound/uTCarga.h"
#include "support/uBancoTeste.h"
#include "support/uJanelaTeste.h"
#include "frame/uFuncao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Row background of a client that has left the load's route.
const QColor Amarelo(0xFF, 0xFF, 0x51);
// Label text when the load exceeds the truck. Both colours are compared exactly.
const QColor Vermelho(0xFF, 0x00, 0x00);

// Works on the demo rows that DemoCargas prepares. Mensagens() only reads here and may be called
// repeatedly, so a test calls Respostas().Limpar() before a step whose messages it wants to count
// from zero.
class JanelaCarga : public DemoCargas
{
protected:
    // Searches by index, so the current record does not move. It returns -1 when nothing matches,
    // which callers check before using the result as a position.
    static int Linha(const TClientDataSet& dados, const QString& campo, const QVariant& valor)
    {
        for (int i = 0; i < dados.RecordCount(); ++i)
            if (dados.Valor(i, dados.FieldByName(campo).Index()) == valor)
                return i;
        return -1;
    }
    // The colour is read from the label's palette, where the window sets it; nothing is painted on
    // screen.
    static QColor Cor(QWidget* janela, const QString& rotulo)
    {
        return Controle<QLabel>(janela, rotulo)->palette().color(QPalette::WindowText);
    }
    // The colour the grid paints a row with (invalid: the grid's own).
    static QColor Fundo(QWidget* janela, const QString& grade, int linha)
    {
        TDBGrid::TCorCelula cor;
        Controle<TDBGrid>(janela, grade)->AoDesenhar()(linha, 1, cor);
        return cor.Fundo;
    }
    // A new load on route 31 with every client ticked and the orders of today listed;
    // with pTodas every order ticked too.
    TfrmCargaCadastrar* NovaCargaNaSerra(bool pTodas)
    {
        auto* janela = Abrir<TfrmCargaCadastrar>();
        Janela().Pressionar(aNovo);
        Digitar(janela, u"edtCodigoRota"_s, u"31"_s);
        Focar(janela, u"cbbTransportadora"_s);
        Clicar(janela, u"chkTodosClientes"_s);
        Clicar(janela, u"btnFiltrar"_s);
        if (pTodas)
            Clicar(janela, u"chkTodosSaidas"_s);
        return janela;
    }
    // Compared before and after a refused save, to prove that no load was written.
    int Cargas() { return Linhas(u"SELECT COUNT(*) FROM tbCarga"_s).value(0).toInt(); }
    // The number the next new load takes.
    int ProximaCarga() { return Linhas(u"SELECT MAX(cdCarga) FROM tbCarga"_s).value(0).toInt() + 1; }
    // Sorted by code, so that the result can be compared with a fixed list.
    QStringList SaidasDaCarga(int pCarga)
    {
        return Linhas(u"SELECT cdSaida FROM tbSaida WHERE cdCarga = "_s + QString::number(pCarga) +
                      u" ORDER BY cdSaida"_s);
    }
};
} // namespace

TEST_F(JanelaCarga, NewLoadIsBuiltFilteredTickedAndSaved)
{
    auto* janela = Abrir<TfrmCargaCadastrar>();
    EXPECT_EQ(janela->windowTitle(), u"Cadastrar Carga"_s);
    EXPECT_EQ(janela->CodigoFuncao(), CodigoDe(Funcao::Cargas));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    // The window shows the year with two digits.
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yy"_s);
    EXPECT_EQ(Texto(janela, u"edtDataInicial"_s), hoje);
    EXPECT_EQ(Texto(janela, u"edtDataFinal"_s), hoje);

    Janela().Pressionar(aNovo);
    EXPECT_EQ(Texto(janela, u"edtStatus"_s), u"Cadastrando"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aPesquisar}));
    EXPECT_EQ(Focado(janela), u"edtCodigoRota"_s);
    // Sectors with picking addresses and every order type, none ticked.
    EXPECT_GT(janela->Setores().RecordCount(), 0);
    EXPECT_GT(janela->Tipos().RecordCount(), 0);
    // Checks both lists the same way: no row may come up already ticked in a new load.
    for (TClientDataSet* lista : {&janela->Setores(), &janela->Tipos()})
        EXPECT_FALSE(Coluna(*lista, u"Ativo"_s).contains(u"1"_s));

    // Filtering without a route, then an unknown route.
    Clicar(janela, u"btnFiltrar"_s);
    // The count is asserted first because at(0) on an empty list would abort the whole run.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Selecione uma Rota!"_s)) << Mensagens().at(0).toStdString();
    Respostas().Limpar();
    Digitar(janela, u"edtCodigoRota"_s, u"999"_s);
    // Moving the focus out of the route field triggers the lookup.
    Focar(janela, u"cbbTransportadora"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Código da Rota não encontrado!"_s))
        << Mensagens().at(0).toStdString();
    // An unknown code leaves no route selected, so the next step starts without one.
    EXPECT_EQ(janela->Rota(), nullptr);

    // The route brings its default carrier, driver and truck, and its clients unticked by name.
    Respostas().Limpar();
    Digitar(janela, u"edtCodigoRota"_s, u"31"_s);
    Focar(janela, u"cbbTransportadora"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Texto(janela, u"edtRota"_s), u"ROTA SERRA"_s);
    EXPECT_EQ(Texto(janela, u"cbbTransportadora"_s), u"TRANSPORTES SERRA"_s);
    EXPECT_EQ(Texto(janela, u"cbbMotorista"_s), u"LUCAS PRADO"_s);
    EXPECT_EQ(Texto(janela, u"cbbCaminhao"_s), u"SRR-1A23 | FIAT FIORINO"_s);
    // This limit of 0,150 m3 decides the colours further down: two boxes fit, three do not.
    EXPECT_EQ(Texto(janela, u"lblVolumeCaminhao"_s), u"Volume do Caminhão: 0,150m3"_s);
    EXPECT_EQ(Texto(janela, u"lblCapacidadeCaminhao"_s), u"Capacidade do Caminhão: 100,000kg"_s);
    EXPECT_EQ(Coluna(janela->Clientes(), u"nmCliente"_s),
              (QStringList{u"DROGARIA DO MIRANTE"_s, u"FARMÁCIA DA SERRA"_s, u"FARMÁCIA DO VALE"_s}));
    EXPECT_EQ(Coluna(janela->Clientes(), u"Ativo"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s}));

    // No client ticked: the model refuses; the window keeps its state.
    Clicar(janela, u"btnFiltrar"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Selecione pelo menos um Cliente para filtrar as Saídas."_s))
        << Mensagens().at(0).toStdString();
    EXPECT_EQ(Texto(janela, u"edtRota"_s), u"ROTA SERRA"_s);

    // Ticked by "Todos": the three orders of today, none ticked, on page "Saídas".
    Respostas().Limpar();
    Clicar(janela, u"chkTodosClientes"_s);
    EXPECT_EQ(Coluna(janela->Clientes(), u"Ativo"_s), (QStringList{u"1"_s, u"1"_s, u"1"_s}));
    // Ticking all the rows must leave the list on its first record, not on the last one it
    // changed.
    EXPECT_EQ(janela->Clientes().RecNo(), 1);
    Clicar(janela, u"btnFiltrar"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Controle<QTabWidget>(janela, u"pgcCarga"_s)->currentWidget()->objectName(), u"tabSaidas"_s);
    TClientDataSet& saidas = janela->Saidas();
    // Sorted by code so that grid rows 0 and 1 are known to be 731001 and 731002.
    saidas.setIndexFieldNames(u"cdSaida"_s);
    EXPECT_EQ(Coluna(saidas, u"cdSaida"_s), (QStringList{u"731001"_s, u"731002"_s, u"731003"_s}));
    EXPECT_EQ(Coluna(saidas, u"Ativo"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(Texto(janela, u"lblVolumeCarga"_s), u"Volume da Carga: 0,000m3"_s);

    // Two ticked by clicks in the tick column: within the van, black.
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    // The tick column is found by the field's index, so a change in the order of the fields does
    // not break the test.
    const int ativo = saidas.FieldByName(u"Ativo"_s).Index();
    grade->AlternarCheck(0, ativo);
    grade->AlternarCheck(1, ativo);
    // 2 x 0.072 = 0.144, below 0.150, so the label stays black. The tolerance absorbs the rounding
    // of the sum.
    EXPECT_NEAR(janela->TotalVolume(), 0.144, 1e-9);
    EXPECT_EQ(Texto(janela, u"lblVolumeCarga"_s), u"Volume da Carga: 0,144m3"_s);
    EXPECT_EQ(Cor(janela, u"lblVolumeCarga"_s), QColor(Qt::black));

    // Saved: the new number and "Aguardando", the two orders on it, the window idle.
    const int numero = ProximaCarga();
    Janela().Pressionar(aSalvar);
    ASSERT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Texto(janela, u"edtCodigoCarga"_s), QString::number(numero));
    EXPECT_EQ(Texto(janela, u"edtStatus"_s), u"Aguardando"_s);
    EXPECT_EQ(SaidasDaCarga(numero), (QStringList{u"731001"_s, u"731002"_s}));
    // The three ticked clients are stored with the load, although only two orders went into it.
    EXPECT_EQ(Linhas(u"SELECT cdCliente FROM tbCargaCliente WHERE cdCarga = "_s + QString::number(numero) +
                     u" ORDER BY cdCliente"_s),
              (QStringList{u"3101"_s, u"3102"_s, u"3103"_s}));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
}

TEST_F(JanelaCarga, AnOrderAnotherLoadTookMeanwhileRefusesTheSaveNamingBoth)
{
    // Without the orders ticked, so that just the first two are chosen below.
    auto* janela = NovaCargaNaSerra(false);
    TClientDataSet& saidas = janela->Saidas();
    saidas.setIndexFieldNames(u"cdSaida"_s);
    ASSERT_EQ(Coluna(saidas, u"cdSaida"_s), (QStringList{u"731001"_s, u"731002"_s, u"731003"_s}));
    auto* grade = Controle<TDBGrid>(janela, u"dbgSaidas"_s);
    const int ativo = saidas.FieldByName(u"Ativo"_s).Index();
    grade->AlternarCheck(0, ativo);
    grade->AlternarCheck(1, ativo);
    // Another workstation puts the second ticked order on load 31.
    Executar(u"UPDATE tbSaida SET cdCarga = 31 WHERE cdSaida = 731002"_s);
    const int antes = Cargas();
    Respostas().Limpar();
    Janela().Pressionar(aSalvar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Operação inválida!\rA Saída 731002 já pertence à Carga 31."_s))
        << Mensagens().at(0).toStdString();
    // Nothing written; the window keeps the new load and its ticks for another try.
    EXPECT_EQ(Cargas(), antes);
    // Load 31 holds its own two orders and the one just moved to it; the refused save did not take
    // that one back.
    EXPECT_EQ(SaidasDaCarga(31), (QStringList{u"731002"_s, u"731011"_s, u"731012"_s}));
    // The other ticked order was still free but must not be attached either: the save is all or
    // nothing.
    EXPECT_EQ(Linhas(u"SELECT COUNT(*) FROM tbSaida WHERE cdSaida = 731001 AND cdCarga IS NULL"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(Texto(janela, u"edtStatus"_s), u"Cadastrando"_s);
    // Ticks and edit mode survive, so the user can untick 731002 and save again.
    EXPECT_EQ(Coluna(saidas, u"Ativo"_s), (QStringList{u"1"_s, u"1"_s, u"0"_s}));
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aPesquisar}));
}

TEST_F(JanelaCarga, DatesAreCheckedAndSwappedWhenReversed)
{
    auto* janela = NovaCargaNaSerra(false);
    Respostas().Limpar();
    const QDate hoje = QDate::currentDate();
    // An unreadable date: its message, the focus on it, the orders shown before kept.
    const int saidas = janela->Saidas().RecordCount();
    // The text has the shape of a date, but February has no 31st, so it is the value that gets
    // refused. setText puts it there without going through the keyboard.
    Controle<QLineEdit>(janela, u"edtDataFinal"_s)->setText(u"31/02/25"_s);
    Clicar(janela, u"btnFiltrar"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Data Final inválida!"_s)) << Mensagens().at(0).toStdString();
    EXPECT_EQ(Focado(janela), u"edtDataFinal"_s);
    // The check runs before the list is rebuilt, so a wrong date does not cost the user the orders
    // on screen.
    EXPECT_EQ(janela->Saidas().RecordCount(), saidas);
    // The space bar ticks the current order wherever the focus sits in the row.
    janela->Saidas().First();
    Tecla(janela, u"dbgSaidas"_s, Qt::Key_Space);
    // One tick exactly, and the label grows by one box of 0,072.
    EXPECT_EQ(Coluna(janela->Saidas(), u"Ativo"_s).count(u"1"_s), 1);
    EXPECT_EQ(Texto(janela, u"lblVolumeCarga"_s), u"Volume da Carga: 0,072m3"_s);
    // Reversed dates are swapped in the edits; the orders of today are still found.
    Respostas().Limpar();
    Controle<QLineEdit>(janela, u"edtDataInicial"_s)->setText(hoje.toString(u"dd/MM/yy"_s));
    // The final date is three days before the initial one. Swapped, the period ends today and
    // still covers the three orders.
    Controle<QLineEdit>(janela, u"edtDataFinal"_s)->setText(hoje.addDays(-3).toString(u"dd/MM/yy"_s));
    Clicar(janela, u"btnFiltrar"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Texto(janela, u"edtDataInicial"_s), hoje.addDays(-3).toString(u"dd/MM/yy"_s));
    EXPECT_EQ(Texto(janela, u"edtDataFinal"_s), hoje.toString(u"dd/MM/yy"_s));
    EXPECT_EQ(janela->Saidas().RecordCount(), 3);
}

TEST_F(JanelaCarga, OverTheVanAsksAndNeedsTheCapacityRightOrAnotherUser)
{
    auto* janela = NovaCargaNaSerra(true);
    // 3 x 0.072 = 0.216, above the 0.150 of the van, hence the red label.
    EXPECT_NEAR(janela->TotalVolume(), 0.216, 1e-9);
    EXPECT_EQ(Texto(janela, u"lblVolumeCarga"_s), u"Volume da Carga: 0,216m3"_s);
    EXPECT_EQ(Cor(janela, u"lblVolumeCarga"_s), Vermelho);
    const int antes = Cargas();
    const QString pergunta =
        u"Operação não permitida!\r\nO Volume da Carga está acima da capacidade do Caminhão."
        u"\r\nDeseja salvar a Carga assim mesmo?"_s;

    // No: cancelled, nothing saved.
    Respostas().Responder({mbNo});
    Janela().Pressionar(aSalvar);
    // The question and then the cancellation, both left in the list because nothing has cleared
    // it.
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens().at(0), pergunta);
    EXPECT_EQ(Respostas().Mensagens().at(0).Titulo, u"Atenção"_s);
    EXPECT_EQ(Respostas().Mensagens().at(0).Icone, TIcone::Aviso);
    EXPECT_TRUE(Mensagens().at(1).endsWith(u"Operação cancelada!"_s)) << Mensagens().at(1).toStdString();
    EXPECT_EQ(Cargas(), antes);

    // Yes without right 52: another user is asked; a wrong password refuses.
    Respostas().Limpar();
    // Two answers are queued for this path, against one for the path with the right at the end.
    Respostas().Responder({mbYes, mbYes});
    bool pediuOutroUsuario = false;
    AoAbrirModal([&](QWidget* modal) {
        pediuOutroUsuario = modal->objectName() == u"frmUsuarioValidar"_s;
        Digitar(modal, u"edtCodigo"_s, u"1"_s);
        Digitar(modal, u"edtSenha"_s, u"errada"_s);
        Clicar(modal, u"btnOK"_s);
        // Closes the dialog after the wrong password; otherwise the save would go on waiting for
        // it.
        static_cast<QDialog*>(modal)->reject();
    });
    Janela().Pressionar(aSalvar);
    EXPECT_TRUE(pediuOutroUsuario);
    EXPECT_TRUE(Mensagens().join(u'\n').contains(u"Senha inválida!"_s))
        << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(Mensagens().last().endsWith(u"Operação cancelada!\rUsuário sem permissão."_s))
        << Mensagens().last().toStdString();
    // Agreeing to the question is not enough: without an authorised user nothing is written.
    EXPECT_EQ(Cargas(), antes);
    // The window keeps its state and ticks.
    EXPECT_EQ(Coluna(janela->Saidas(), u"Ativo"_s), (QStringList{u"1"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(Texto(janela, u"edtStatus"_s), u"Cadastrando"_s);

    // With the right: Yes saves the whole load.
    // Back in the main window once the authorisation dialog has gone.
    MostrarAtiva(&Janela().Principal());
    Janela().Ativar(janela);
    // The right spares the second user but not the question, which comes first again below and
    // needs its own Yes.
    Direitos({CodigoDe(Funcao::Cargas), CodigoDe(Funcao::SalvarCargaAcimaCapacidadeCaminhao)});
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    const int numero = ProximaCarga();
    Janela().Pressionar(aSalvar);
    // Exactly these two messages, so no authorisation was asked for.
    EXPECT_EQ(Mensagens(), (QStringList{pergunta, u"Registro salvo com sucesso!"_s}));
    EXPECT_EQ(Cargas(), antes + 1);
    EXPECT_EQ(SaidasDaCarga(numero), (QStringList{u"731001"_s, u"731002"_s, u"731003"_s}));
}

TEST_F(JanelaCarga, ADriverOrTruckInactivatedMeanwhileIsRefusedAndItsListRefilled)
{
    // One round per record: the statement that inactivates it, the message expected on saving and
    // the list that must be refilled.
    struct TCaso
    {
        const char16_t* Comando;
        const char16_t* Mensagem;
        const char16_t* Lista;
    };
    const TCaso casos[] = {
        {u"UPDATE tbTransportadoraMotorista SET cdMotoristaStatus = 2 WHERE cdMotorista = 31",
         u"Motorista inválido!\rO Motorista selecionado foi inativado.", u"cbbMotorista"},
        {u"UPDATE tbTransportadoraCaminhao SET cdCaminhaoStatus = 2 WHERE cdCaminhao = 31",
         u"Caminhão inválido!\rO Caminhão selecionado foi inativado.", u"cbbCaminhao"}};
    for (const TCaso& caso : casos) {
        // Names the list in any failure, since both rounds share the same lines.
        SCOPED_TRACE(QString::fromUtf16(caso.Lista).toStdString());
        auto* janela = NovaCargaNaSerra(false);
        Controle<TDBGrid>(janela, u"dbgSaidas"_s)
            ->AlternarCheck(0, janela->Saidas().FieldByName(u"Ativo"_s).Index());
        const int antes = Cargas();
        // Runs after the window has filled its lists, so the inactive driver or truck is still
        // selected when the save begins.
        Executar(QString::fromUtf16(caso.Comando));
        Respostas().Limpar();
        Janela().Pressionar(aSalvar);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().at(0).contains(QString::fromUtf16(caso.Mensagem)))
            << Mensagens().at(0).toStdString();
        EXPECT_EQ(Cargas(), antes);
        // The list refilled from the active records (the van's only one has gone) and focused.
        EXPECT_EQ(Controle<QComboBox>(janela, QString::fromUtf16(caso.Lista))->count(), 0);
        EXPECT_EQ(Focado(janela), QString::fromUtf16(caso.Lista));
        // Only the affected list is refilled; the carrier and the rest of the new load stay.
        EXPECT_EQ(Texto(janela, u"cbbTransportadora"_s), u"TRANSPORTES SERRA"_s);
        EXPECT_EQ(Texto(janela, u"edtStatus"_s), u"Cadastrando"_s);
        // Makes the record active again by turning the status in the same statement from 2 to 1.
        // The search text includes WHERE so that just the status is replaced. Without it the
        // second round would start with no active driver.
        Executar(QString::fromUtf16(caso.Comando).replace(u"= 2 WHERE"_s, u"= 1 WHERE"_s));
    }
}

TEST_F(JanelaCarga, WeightExactlyAtCapacitySavesOneGramAboveAsks)
{
    // The van's volume 0 never turns the volume red; the weight alone decides.
    Executar(u"UPDATE tbTransportadoraCaminhao SET Volume = 0 WHERE cdCaminhao = 31"_s);
    auto* janela = NovaCargaNaSerra(true);
    EXPECT_EQ(Cor(janela, u"lblVolumeCarga"_s), QColor(Qt::black));
    // The total is in kilograms and the table holds grams. It is rounded, not cut, because a
    // product such as 1.234 x 1000 may come out slightly below the whole number and lose a gram.
    const qint64 gramas = std::llround(janela->TotalPeso() * 1000.0);
    ASSERT_GT(gramas, 0);
    // Answers the confirmation that the cancel asks for with a new load open.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);

    Executar(u"UPDATE tbTransportadoraCaminhao SET Capacidade = "_s + QString::number(gramas - 1) +
             u" WHERE cdCaminhao = 31"_s);
    // The load is built anew so that the truck is read with its changed capacity, now one gram
    // below the weight.
    janela = NovaCargaNaSerra(true);
    EXPECT_EQ(Cor(janela, u"lblPesoCarga"_s), Vermelho);
    Respostas().Limpar();
    // A No ends this attempt without a load, leaving the same orders free for the next one.
    Respostas().Responder({mbNo});
    Janela().Pressionar(aSalvar);
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_EQ(Mensagens().at(0),
              u"Operação não permitida!\r\nO Peso da Carga está acima da capacidade do Caminhão."
              u"\r\nDeseja salvar a Carga assim mesmo?"_s);

    Executar(u"UPDATE tbTransportadoraCaminhao SET Capacidade = "_s + QString::number(gramas) +
             u" WHERE cdCaminhao = 31"_s);
    // Capacity and weight are now equal. The limit itself is allowed: black label, no question,
    // and the save goes through.
    janela = NovaCargaNaSerra(true);
    EXPECT_EQ(Cor(janela, u"lblPesoCarga"_s), QColor(Qt::black));
    Respostas().Limpar();
    const int numero = ProximaCarga();
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(SaidasDaCarga(numero), (QStringList{u"731001"_s, u"731002"_s, u"731003"_s}));
}

TEST_F(JanelaCarga, SavedLoadKeepsItsSectorAndTypeTicksAndShowsMovedClientsYellow)
{
    auto* janela = Abrir<TfrmCargaCadastrar>();
    janela->PegarCarga(u"31"_s);
    EXPECT_EQ(Texto(janela, u"edtStatus"_s), u"Conferida"_s);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aSalvar, aCancelar, aExcluir, aPesquisar}));
    // The period comes from the stored load, not from today as in a new one.
    EXPECT_EQ(Texto(janela, u"edtDataInicial"_s), QDate::currentDate().addDays(-1).toString(u"dd/MM/yy"_s));
    EXPECT_EQ(Texto(janela, u"cbbMotorista"_s), u"LUCAS PRADO"_s);
    // The load's ticks survive entering edit mode.
    const int setor = Linha(janela->Setores(), u"cdEnderecoSetor"_s, 2);
    ASSERT_GE(setor, 0);
    // The row found by Linha is used as a position in Coluna, so the list must not be sorted again
    // between the two.
    EXPECT_EQ(Coluna(janela->Setores(), u"Ativo"_s).at(setor), u"1"_s);
    const int tipo = Linha(janela->Tipos(), u"cdSaidaTipo"_s, 1);
    ASSERT_GE(tipo, 0);
    EXPECT_EQ(Coluna(janela->Tipos(), u"Ativo"_s).at(tipo), u"1"_s);
    // Its orders ticked, the other candidate of its client not.
    TClientDataSet& saidas = janela->Saidas();
    saidas.setIndexFieldNames(u"cdSaida"_s);
    // 731001 belongs to no load and is listed as a candidate, while 731011 and 731012 are already
    // on load 31. Only those two come ticked.
    EXPECT_EQ(Coluna(saidas, u"cdSaida"_s), (QStringList{u"731001"_s, u"731011"_s, u"731012"_s}));
    EXPECT_EQ(Coluna(saidas, u"Ativo"_s), (QStringList{u"0"_s, u"1"_s, u"1"_s}));

    // The client now on route 21 is yellow in both lists, the others are not.
    const int movido = Linha(janela->Clientes(), u"cdCliente"_s, 3104);
    const int ficou = Linha(janela->Clientes(), u"cdCliente"_s, 3101);
    ASSERT_GE(movido, 0);
    ASSERT_GE(ficou, 0);
    EXPECT_EQ(Fundo(janela, u"dbgClientes"_s, movido), Amarelo);
    EXPECT_FALSE(Fundo(janela, u"dbgClientes"_s, ficou).isValid());
    // The order is marked because of its client: 731012 turns yellow while 731011 of the same load
    // does not. The code is passed as a 64-bit value.
    EXPECT_EQ(Fundo(janela, u"dbgSaidas"_s, Linha(saidas, u"cdSaida"_s, 731012LL)), Amarelo);
    EXPECT_FALSE(Fundo(janela, u"dbgSaidas"_s, Linha(saidas, u"cdSaida"_s, 731011LL)).isValid());

    // Another route rebuilds the clients unticked; the load's own route brings its ticks back.
    Digitar(janela, u"edtCodigoRota"_s, u"21"_s);
    Focar(janela, u"cbbMotorista"_s);
    EXPECT_EQ(Texto(janela, u"edtRota"_s), u"ROTA LITORAL"_s);
    // The ticks of load 31 must not be carried over to the clients of another route.
    EXPECT_FALSE(Coluna(janela->Clientes(), u"Ativo"_s).contains(u"1"_s));
    Digitar(janela, u"edtCodigoRota"_s, u"31"_s);
    Focar(janela, u"cbbMotorista"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Texto(janela, u"edtRota"_s), u"ROTA SERRA"_s);
    // Client 3104 is listed and ticked again although its own route is now 21, because the load
    // still includes it.
    EXPECT_EQ(Coluna(janela->Clientes(), u"Ativo"_s).at(Linha(janela->Clientes(), u"cdCliente"_s, 3104)),
              u"1"_s);
    // The carrier is selected again after the two route changes, before the save.
    Controle<QComboBox>(janela, u"cbbTransportadora"_s)->setCurrentText(u"TRANSPORTES SERRA"_s);

    // Saved without new ticks: sectors and types stay.
    Janela().Pressionar(aSalvar);
    EXPECT_EQ(Mensagens(), QStringList{u"Registro salvo com sucesso!"_s});
    EXPECT_EQ(Linhas(u"SELECT cdEnderecoSetor FROM tbCargaSetor WHERE cdCarga = 31"_s), QStringList{u"2"_s});
    EXPECT_EQ(Linhas(u"SELECT cdSaidaTipo FROM tbCargaSaidaTipo WHERE cdCarga = 31"_s), QStringList{u"1"_s});
    EXPECT_EQ(Linhas(u"SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 31"_s), QStringList{u"3"_s});
    // The candidate 731001 was left unticked, so the save does not pull it into the load.
    EXPECT_EQ(Linhas(u"SELECT cdSaida FROM tbSaida WHERE cdCarga = 31 ORDER BY cdSaida"_s),
              (QStringList{u"731011"_s, u"731012"_s}));
}

TEST_F(JanelaCarga, ClosedLoadsAreReadOnlyWithTheirOwnToolbar)
{
    struct TCaso
    {
        const char16_t* Carga;
        const char16_t* Status;
        TListaAtalhos Atalhos;
    };
    // A loaded load can still be deleted but not exported; one in transit or delivered is the
    // other way round. None of the three can be saved.
    const TCaso casos[] = {{u"22", u"Carregada", {aCancelar, aExcluir, aImprimir}},
                           {u"1", u"Em Trânsito", {aCancelar, aImprimir, aExportar}},
                           {u"3", u"Entregue", {aCancelar, aImprimir, aExportar}}};
    auto* janela = Abrir<TfrmCargaCadastrar>();
    // The same window shows the three loads in turn, so anything left over from one would show up
    // in the next.
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(QString::fromUtf16(caso.Carga).toStdString());
        janela->PegarCarga(QString::fromUtf16(caso.Carga));
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        EXPECT_EQ(Texto(janela, u"edtStatus"_s), QString::fromUtf16(caso.Status));
        EXPECT_EQ(Janela().Habilitados(), caso.Atalhos);
        for (const QString& campo :
             {u"edtCodigoRota"_s, u"btnPesquisarRota"_s, u"cbbTransportadora"_s, u"chkTodosSaidas"_s,
              u"chkTodosClientes"_s, u"btnFiltrar"_s, u"edtDataInicial"_s})
            EXPECT_FALSE(Controle(janela, campo)->isEnabled()) << campo.toStdString();
        // Orders by date and code, all ticked; clicks and the space bar change nothing.
        TClientDataSet& saidas = janela->Saidas();
        // With no orders the checks on the ticks would pass without testing anything.
        ASSERT_GT(saidas.RecordCount(), 0);
        EXPECT_EQ(saidas.IndexFieldNames(), u"dtSaida; cdSaida"_s);
        const QStringList marcas = Coluna(saidas, u"Ativo"_s);
        EXPECT_FALSE(marcas.contains(u"0"_s));
        // Both ways of ticking are tried, the click and the space bar, and the marks are compared
        // with those read before.
        Controle<TDBGrid>(janela, u"dbgSaidas"_s)->AlternarCheck(0, saidas.FieldByName(u"Ativo"_s).Index());
        Tecla(janela, u"dbgSaidas"_s, Qt::Key_Space);
        Tecla(janela, u"dbgClientes"_s, Qt::Key_Space);
        EXPECT_EQ(Coluna(saidas, u"Ativo"_s), marcas);
    }
    // A truck no longer active is not selected and leaves the truck labels bare.
    Executar(u"UPDATE tbTransportadoraCaminhao SET cdCaminhaoStatus = 2 WHERE cdCaminhao = 22"_s);
    janela->PegarCarga(u"22"_s);
    // -1 means no selection. The labels keep their captions without a figure, and the driver,
    // still active, stays selected.
    EXPECT_EQ(Controle<QComboBox>(janela, u"cbbCaminhao"_s)->currentIndex(), -1);
    EXPECT_EQ(Texto(janela, u"lblVolumeCaminhao"_s), u"Volume do Caminhão: "_s);
    EXPECT_EQ(Texto(janela, u"lblCapacidadeCaminhao"_s), u"Capacidade do Caminhão: "_s);
    EXPECT_EQ(Texto(janela, u"cbbMotorista"_s), u"MARCOS ALVES"_s);
    // The weight label is bold when the stored capacity is below the stored weight.
    janela->PegarCarga(u"22"_s);
    EXPECT_FALSE(Controle<QLabel>(janela, u"lblPesoCarga"_s)->font().bold());
    Executar(u"UPDATE tbCarga SET PesoCarga = 1500001 WHERE cdCarga = 22"_s);
    // The weight was changed in the table, so the load has to be read again before the label can
    // follow.
    janela->PegarCarga(u"22"_s);
    EXPECT_TRUE(Controle<QLabel>(janela, u"lblPesoCarga"_s)->font().bold());
}

TEST_F(JanelaCarga, ClosedLoadPrintsItsManifestAndExports)
{
    auto* janela = Abrir<TfrmCargaCadastrar>();
    janela->PegarCarga(u"1"_s);
    // Without the report project: the error shown, the clients list as it was.
    const QString projeto = PastaDoPrograma() + u"RuvoWMS.rav"_s;
    // Removes a copy left by an earlier run. It would hide the error expected here, and
    // QFile::copy further down does not overwrite an existing file.
    QFile::remove(projeto);
    const int todosClientes = janela->Clientes().RecordCount();
    Janela().Pressionar(aImprimir);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(
        Mensagens().at(0).endsWith(u"Não foi possível encontrar o arquivo de relatórios RuvoWMS.rav"_s))
        << Mensagens().at(0).toStdString();
    // A print that fails must not leave the clients filtered, or the user would lose sight of part
    // of them.
    EXPECT_FALSE(janela->Clientes().Filtered());
    EXPECT_EQ(janela->Clientes().RecordCount(), todosClientes);
    Respostas().Limpar();

    // The report project beside the program.
    ASSERT_TRUE(QFile::copy(QStringLiteral(WMS_PROJETO_RELATORIOS), projeto));
    QStringList textos;
    // Takes the place of showing the preview, which would wait for a user. The cast to a reference
    // throws if another kind of dialog arrives. ConcluirTudo comes before the loop so that the
    // number of pages is final when it is read.
    TDialogosRelatorio::DefinirExibicao([&textos](QDialog& d) {
        auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
        v.Modelo().ConcluirTudo();
        for (int p = 0; p < v.Modelo().Documento().Paginas(); ++p)
            textos << v.Modelo().Documento().Textos(p);
    });
    const int clientes = janela->Clientes().RecordCount();
    Janela().Pressionar(aImprimir);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    // The pages are joined into one text, so it does not matter on which page a title falls.
    const QString impresso = textos.join(u'|');
    EXPECT_TRUE(impresso.contains(u"Manifesto de Carga"_s)) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains(u"ROTA CENTRO"_s)) << impresso.toStdString();
    // Filter and orders back as they were.
    EXPECT_EQ(janela->Clientes().RecordCount(), clientes);
    EXPECT_FALSE(janela->Clientes().Filtered());
    // The orders keep the date and code order they had before printing.
    EXPECT_EQ(janela->Saidas().IndexFieldNames(), u"dtSaida; cdSaida"_s);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"carga.xls"_s);
    // Supplies the file name that a user would pick. The path is copied into the function, so it
    // does not depend on the local variable.
    DefinirEscolhaArquivoExportacao([arquivo] { return arquivo; });
    Janela().Pressionar(aExportar);
    // Only the existence of the file is checked, inside a folder that is removed when the test
    // ends.
    EXPECT_TRUE(QFileInfo::exists(arquivo));
}

TEST_F(JanelaCarga, SearchDialogFindsByRouteAndLoadsTheChosenLoad)
{
    auto* janela = Abrir<TfrmCargaCadastrar>();
    QStringList codigos;
    // Runs while the search is open, inside the press of aPesquisar below. What it collects in
    // codigos is checked after the dialog has closed.
    AoAbrirModal([&](QWidget* modal) {
        auto* dialogo = static_cast<TfrmCargaPesquisar*>(modal);
        EXPECT_EQ(dialogo->windowTitle(), u"Pesquisar Cargas"_s);
        auto* por = Controle<QComboBox>(modal, u"cbbPesquisar"_s);
        ASSERT_EQ(por->count(), 6);
        EXPECT_EQ(por->itemText(5), u"Transportadora"_s);
        // Entry 1 searches by route, so the 31 typed next is a route code. That is why load 32 is
        // found too.
        por->setCurrentIndex(1);
        Controle<QLineEdit>(modal, u"edtPesquisar"_s)->setText(u"31"_s);
        dialogo->BtnPesquisarClick();
        // Sorted by load, so that Last() lands on 32. Choosing it also tells the result apart from
        // the first row.
        dialogo->cdsPesquisar.setIndexFieldNames(u"cdCarga"_s);
        codigos = Coluna(dialogo->cdsPesquisar, u"cdCarga"_s);
        EXPECT_EQ(dialogo->cdsPesquisar.FieldByName(u"dtInicial"_s).DisplayLabel(), u"Dt. Inicial"_s);
        dialogo->cdsPesquisar.Last();
        // Chooses the current record through the base dialog's type, which closes the dialog and
        // hands the load to the window.
        static_cast<TfrmPadraoPesquisar*>(dialogo)->Escolher();
    });
    Janela().Pressionar(aPesquisar);
    EXPECT_EQ(codigos, (QStringList{u"31"_s, u"32"_s}));
    EXPECT_EQ(Texto(janela, u"edtCodigoCarga"_s), u"32"_s);
    EXPECT_EQ(Texto(janela, u"edtStatus"_s), u"Carregando"_s);

    // An unknown number typed: the message, the window idle.
    MostrarAtiva(&Janela().Principal());
    Janela().Ativar(janela);
    Respostas().Limpar();
    // The chosen load is open, so the cancel asks first. The window must be idle before another
    // number is typed.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aCancelar);
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    Respostas().Limpar();
    Digitar(janela, u"edtCodigoCarga"_s, u"999"_s);
    Focar(janela, u"btnPesquisarCarga"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().at(0).endsWith(u"Código da Carga não encontrado!"_s))
        << Mensagens().at(0).toStdString();
    // A failed search leaves no load behind, not even the one shown before.
    EXPECT_EQ(janela->Carga(), nullptr);
}

TEST_F(JanelaCarga, ALoadThatCannotBeReadWholeIsNotHalfShown)
{
    auto* janela = Abrir<TfrmCargaCadastrar>();
    // Each statement of showing the load fails in turn: the window stays clear and idle.
    for (int k = 1;; ++k) {
        TFalhaInjetada::Armar(k);
        bool falhou = false;
        try {
            janela->PegarCarga(u"32"_s);
        } catch (const Exception&) {
            falhou = true;
        }
        // Read before disarming, then used to tell a round that really failed from the final one.
        const bool disparou = TFalhaInjetada::Disparou();
        TFalhaInjetada::Desarmar();
        if (!disparou) {
            // No injected failure, so any exception in this round would be a real one.
            EXPECT_FALSE(falhou);
            break;
        }
        SCOPED_TRACE(k);
        EXPECT_TRUE(falhou);
        // After each failure the window has no load, no status and no open list of orders, and it
        // can start over.
        EXPECT_EQ(janela->Carga(), nullptr);
        EXPECT_TRUE(Texto(janela, u"edtStatus"_s).isEmpty());
        EXPECT_FALSE(janela->Saidas().Active());
        EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    }
    // The last round succeeded, which shows that the earlier failures left nothing that blocks a
    // later try.
    EXPECT_EQ(Texto(janela, u"edtStatus"_s), u"Carregando"_s);
}

TEST_F(JanelaCarga, DeletingAnOpenLoadFreesItsOrders)
{
    auto* janela = Abrir<TfrmCargaCadastrar>();
    janela->PegarCarga(u"32"_s);
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    // Only the last message is compared, because the confirmation comes before it.
    EXPECT_EQ(Mensagens().last(), u"Registro excluído com sucesso!"_s);
    EXPECT_TRUE(Linhas(u"SELECT cdCarga FROM tbCarga WHERE cdCarga = 32"_s).isEmpty());
    // The order itself survives: the delete clears its load number, so another load can take it.
    EXPECT_EQ(Linhas(u"SELECT COUNT(*) FROM tbSaida WHERE cdSaida = 731021 AND cdCarga IS NULL"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aNovo, aPesquisar}));
    EXPECT_EQ(janela->Carga(), nullptr);
}
