// The order window and the volume window driven as a user would, on the demo data: order 123
// (items in every attended state, five volumes, the fourth with lots, history and seals) and
// order 124 without volumes.
#include "outbound/apoio_carga.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "frame/uRegistro.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "reports/uFrmRelatorioSaida.h"
#include "reports/uFrmRelatorioSaidaVolume.h"
#include "reports/uJanelasSaida.h"
#include "frame/uFuncao.h"
#include "masterdata/uStatusVolume.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Shared by the test that expects the question and the one that expects its absence. With a copy
// of its own, the second could pass just because of a spelling difference.
const QString PerguntaCancelar = u"Deseja CANCELAR esta Saída?"_s;

// The tests open windows in two ways: Abrir() makes one through the harness, while JanelasSaida
// keeps one order window and one volume window and hands them out again. A window made by Abrir()
// is not the one JanelasSaida returns, which matters for the pointers and window counts checked
// further down.
class JanelaSaida : public DemoCargas
{
protected:
    // Each delete accepts null, so a test that opened neither window passes through here as well.
    // Both are gone before the base class takes down what they were opened in.
    void TearDown() override
    {
        // The windows opened beside the harness (outside its area) go first.
        delete JanelasSaida::JanelaVolume();
        delete JanelasSaida::JanelaSaida();
        DemoCargas::TearDown();
    }
    // Without an argument this gives order 123, which most of the data checked below belongs to.
    // The window has finished loading when the pointer is returned.
    TfrmRelatorioSaida* AbrirSaida(const QString& codigo = u"123"_s)
    {
        auto* janela = Abrir<TfrmRelatorioSaida>();
        Carregar(janela, codigo);
        return janela;
    }
    // Loads the order as another window does, the window active again afterwards.
    void Carregar(TfrmRelatorioSaida* janela, const QString& codigo)
    {
        janela->MostrarSaida(codigo);
        Janela().Ativar(janela);
    }
    // Reads the statuses from the table and not from the window, so a test can tell what was
    // really stored. They come as texts in the order of the volume numbers, which lets a whole
    // order be compared at once, for example with five times "11".
    QStringList StatusDosVolumes(qint64 saida)
    {
        return Linhas(u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdSaida = "_s +
                      QString::number(saida) + u" ORDER BY nrVolume"_s);
    }
    // The background the grid gives the cell of the row whose pChave field holds pValor.
    static QColor Fundo(TDBGrid* grade, const TClientDataSet& dados, const QString& pChave,
                        const QString& pValor, const QString& pCampo)
    {
        const int chave = dados.FieldByName(pChave).Index();
        for (int i = 0; i < dados.RecordCount(); ++i)
            if (dados.Valor(i, chave).toString() == pValor) {
                // A fresh value for the one cell asked for. Where the handler sets no background,
                // the colour returned stays invalid and equals QColor().
                TDBGrid::TCorCelula cor;
                grade->AoDesenhar()(i, dados.FieldByName(pCampo).Index(), cor);
                return cor.Fundo;
            }
        // The failure has to be recorded here, because the invalid colour returned next is also a
        // legitimate answer: a missing row would otherwise pass wherever no colour is expected.
        ADD_FAILURE() << "no row " << pValor.toStdString();
        return {};
    }
    // Lists the headings as the user sees them from left to right. The loop goes over the visual
    // positions, asks the header which field stands at each, and skips the hidden fields.
    QStringList Titulos(const TClientDataSet& dados, TDBGrid* grade)
    {
        QStringList titulos;
        for (int v = 0; v < dados.FieldCount(); ++v) {
            // Columns can be moved, so position and field number may differ. The logical index is
            // the one that matches the dataset's fields.
            const int c = grade->horizontalHeader()->logicalIndex(v);
            if (dados.Fields(c).Visible())
                titulos << dados.Fields(c).DisplayLabel();
        }
        return titulos;
    }
};

TEST_F(JanelaSaida, TheCodeIsStrippedToItsDigitsAndTheOrderShownWhole)
{
    auto* janela = Abrir<TfrmRelatorioSaida>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório Saída"_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
    // Blank, or nothing but non-digits: nothing happens.
    for (const QString& nada : {u""_s, u"   "_s, u"abc"_s}) {
        // The code is handed over directly here, without the button. None of the three inputs has
        // a digit left after the stripping, so no order may be loaded.
        janela->PegarSaida(nada);
        EXPECT_EQ(janela->Saida(), nullptr);
    }
    // The spaces, the point and the hyphen are dropped and the digits joined, so this text becomes
    // 123. The field is then expected to show the stripped code.
    Digitar(janela, u"edtCodigoSaida"_s, u" 1.2-3 "_s);
    Janela().Pressionar(aPesquisar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    ASSERT_NE(janela->Saida(), nullptr);
    EXPECT_EQ(janela->Saida()->Codigo(), 123);
    EXPECT_EQ(Texto(janela, u"edtCodigoSaida"_s), u"123"_s);
    // The demo order is dated relative to the current day, so the expected date has to be
    // calculated as well.
    EXPECT_EQ(Texto(janela, u"edtDataSaida"_s), QDate::currentDate().addDays(-40).toString(u"dd/MM/yy"_s));
    EXPECT_EQ(Texto(janela, u"edtDocumento"_s), u"PED-00123"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoCliente"_s), u"3"_s);
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"FARMÁCIA POPULAR DO CENTRO"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoRota"_s), u"1"_s);
    EXPECT_EQ(Texto(janela, u"edtCarga"_s), u""_s);
    EXPECT_FALSE(Texto(janela, u"edtTipo"_s).isEmpty());
    EXPECT_FALSE(Texto(janela, u"edtStatus"_s).isEmpty());
    // With an order loaded, deleting and exporting join the search, which was the one action
    // enabled when the window opened.
    EXPECT_EQ(Janela().Habilitados(), (TListaAtalhos{aExcluir, aPesquisar, aExportar}));

    // Items: five products; 145 requested, 121 attended.
    EXPECT_EQ(janela->Itens().RecordCount(), 5);
    EXPECT_EQ(Titulos(janela->Itens(), Controle<TDBGrid>(janela, u"dbgItens"_s)),
              (QStringList{u"Código"_s, u"Produto"_s, u"Endereço"_s, u"Qt. Solicitada"_s, u"Qt. Atendida"_s,
                           u"Embalagem"_s, u"Volume (cm3)"_s, u"Peso(Kg)"_s}));
    EXPECT_EQ(Texto(janela, u"lblItens"_s), u"Itens: 5"_s);
    EXPECT_EQ(Texto(janela, u"lblSolicitado"_s), u"Solicitado: 145"_s);
    EXPECT_EQ(Texto(janela, u"lblAtendido"_s), u"Atendido: 121"_s);
    // 121 attended of 145 requested is 83.448 %, shown with two decimals and a comma as 83,45.
    EXPECT_EQ(Texto(janela, u"lblEficiencia"_s), u"Eficiência: 83,45 %"_s);
    // The address in the picking mask; its column sorts by the raw address.
    EXPECT_TRUE(Coluna(janela->Itens(), u"Endereco"_s).contains(u"02.01.00.002"_s));
    auto* itens = Controle<TDBGrid>(janela, u"dbgItens"_s);
    // Emits the header's signal as a click on the column would. The column shows the masked
    // address, but the sort goes by the field nmEndereco.
    emit itens->horizontalHeader()->sectionClicked(janela->Itens().FieldByName(u"Endereco"_s).Index());
    // The sort may name several fields separated by semicolons, so just the first one is compared.
    EXPECT_EQ(janela->Itens().IndexFieldNames().section(u';', 0, 0).trimmed(), u"nmEndereco"_s);

    // Volumes: one without product lines counts 100% efficiency.
    EXPECT_EQ(Titulos(janela->Volumes(), Controle<TDBGrid>(janela, u"dbgVolumes"_s)),
              (QStringList{u"Código"_s, u"Nº Volume"_s, u"Status"_s, u"Tipo de Caixa"_s, u"Cód. Caixa"_s,
                           u"Itens"_s, u"Qt. Solicitada"_s, u"Qt. Atendida"_s, u"Eficiência (%)"_s,
                           u"Peso (Kg)"_s}));
    EXPECT_EQ(Texto(janela, u"lblVolumes"_s), u"Volumes: 5"_s);
    EXPECT_TRUE(Texto(janela, u"lblPesoTotal"_s).endsWith(u" Kg"_s));
    // The two lists come from the same rows in the same order, so the position of a volume in the
    // first finds its efficiency in the second.
    const QStringList volumes = Coluna(janela->Volumes(), u"cdVolume"_s);
    const QStringList eficiencias = Coluna(janela->Volumes(), u"Eficiencia"_s);
    EXPECT_EQ(eficiencias.at(volumes.indexOf(u"1235"_s)).toDouble(), 100.0);
    // 11 units attended of 15 are 73.33 %, compared here as the full value and not as the rounded
    // text of the grid.
    EXPECT_EQ(eficiencias.at(volumes.indexOf(u"1232"_s)).toDouble(), 11 * 100.0 / 15);

    // Typing another code clears the window, the typed text kept.
    Digitar(janela, u"edtCodigoSaida"_s, u"99"_s);
    // Typing alone empties the window, before any search. Saida() turns null at that moment, so a
    // caller may not keep using the order it returned earlier.
    EXPECT_EQ(janela->Saida(), nullptr);
    EXPECT_EQ(Texto(janela, u"edtCodigoSaida"_s), u"99"_s);
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u""_s);
    EXPECT_EQ(Texto(janela, u"lblItens"_s), u"Itens: "_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

TEST_F(JanelaSaida, AnUnknownOrTooLongCodeIsShownAndTheWindowKeepsItsOrder)
{
    auto* janela = AbrirSaida();
    ASSERT_NE(janela->Saida(), nullptr);
    // The first code is well formed but has no order. The second has 25 digits, more than the 19 a
    // signed 64-bit number can hold, so it is refused as invalid and not as unknown.
    const struct
    {
        QString Codigo;
        QString Mensagem;
    } casos[] = {{u"99999"_s, u"Código da Saída(99999) não encontrado!"_s},
                 {u"1234567890123456789012345"_s, u"Código inválido!"_s}};
    for (const auto& c : casos) {
        Respostas().Limpar();
        janela->MostrarSaida(c.Codigo);
        ASSERT_EQ(Mensagens().size(), 1) << c.Codigo.toStdString();
        EXPECT_TRUE(Mensagens().at(0).endsWith(c.Mensagem)) << Mensagens().at(0).toStdString();
        // The old order must survive a failed load, so the window may not let go of it before the
        // new one has been read.
        ASSERT_NE(janela->Saida(), nullptr);
        EXPECT_EQ(janela->Saida()->Codigo(), 123);
        EXPECT_EQ(janela->Itens().RecordCount(), 5);
    }
}

TEST_F(JanelaSaida, ItemColoursByAttendedUnitsAndTheGreyOfAVolumeLargerThanTheBox)
{
    // The pairs cover nothing, part, all and more than requested, the last giving no colour. In 0
    // of 0 both "nothing" and "all" would fit; the expected colour is that of nothing attended, so
    // that rule has to be tested first.
    const struct
    {
        double Solicitado, Atendido;
        QColor Cor;
    } casos[] = {{10, 0, QColor(254, 129, 122)},
                 {10, 5, QColor(255, 255, 168)},
                 {10, 10, QColor(174, 255, 174)},
                 {10, 11, QColor()},
                 {0, 0, QColor(254, 129, 122)}};
    for (const auto& c : casos)
        EXPECT_EQ(JanelasSaida::CorDoItem(c.Solicitado, c.Atendido), c.Cor)
            << c.Solicitado << "/" << c.Atendido;

    auto* janela = AbrirSaida();
    auto* grade = Controle<TDBGrid>(janela, u"dbgItens"_s);
    const TClientDataSet& itens = janela->Itens();
    // The route's box: 72000 cm³ at 90%.
    EXPECT_EQ(janela->VolumeUtilCaixa(), 64800.0);
    // Linha is the colour expected at the product's name and Volume the one at its volume cell.
    // They differ for 100007 alone: its item is fully attended and green, but its volume is above
    // the limit and grey.
    const struct
    {
        const char16_t* Produto;
        QColor Linha;
        QColor Volume;
    } linhas[] = {{u"100001", QColor(254, 129, 122), QColor(254, 129, 122)},
                  {u"100002", QColor(255, 255, 168), QColor(255, 255, 168)},
                  {u"100004", QColor(174, 255, 174), QColor(174, 255, 174)},
                  {u"100007", QColor(174, 255, 174), QColor(216, 216, 216)},
                  {u"100010", QColor(), QColor()}};
    for (const auto& l : linhas) {
        const QString produto = QString::fromUtf16(l.Produto);
        EXPECT_EQ(Fundo(grade, itens, u"cdProduto"_s, produto, u"nmProduto"_s), l.Linha)
            << produto.toStdString();
        EXPECT_EQ(Fundo(grade, itens, u"cdProduto"_s, produto, u"Volume"_s), l.Volume)
            << produto.toStdString();
    }
    for (const QString& legenda : {u"lblNaoAtendido"_s, u"lblAtendidoParcialmente"_s, u"lblAtendido"_s})
        EXPECT_FALSE(Texto(janela, legenda).isEmpty());
    EXPECT_EQ(Texto(janela, u"lblVolumeMaior"_s), u"Volume Maior que a Caixa"_s);

    // A client without a route: no route code and no grey rule.
    Executar(u"UPDATE tbCliente SET cdRota = 0 WHERE cdCliente = 3"_s);
    // The order is loaded again because the window keeps the route and the box it read before the
    // update.
    janela->MostrarSaida(u"123"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoRota"_s), u""_s);
    // Zero means that there is no box to compare with, not a box of no size. If it were taken as a
    // limit, each item with a volume would turn grey; instead 100007 goes back to the green of its
    // row.
    EXPECT_EQ(janela->VolumeUtilCaixa(), 0.0);
    EXPECT_EQ(Fundo(grade, itens, u"cdProduto"_s, u"100007"_s, u"Volume"_s), QColor(174, 255, 174));
}

TEST_F(JanelaSaida, AnOrderWithoutVolumesShowsItsItemsUnattendedAndNoVolume)
{
    auto* janela = AbrirSaida(u"124"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    ASSERT_NE(janela->Saida(), nullptr);
    EXPECT_EQ(janela->Saida()->Codigo(), 124);
    EXPECT_EQ(Texto(janela, u"edtDocumento"_s), u"PED-00124"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoCliente"_s), u"4"_s);
    EXPECT_FALSE(Texto(janela, u"edtCliente"_s).isEmpty());
    EXPECT_EQ(janela->Volumes().RecordCount(), 0);
    EXPECT_EQ(Texto(janela, u"lblVolumes"_s), u"Volumes: 0"_s);
    // Items are required to exist, since the loop over them would pass without a single check on
    // an empty list.
    ASSERT_GT(janela->Itens().RecordCount(), 0);
    for (const QString& atendido : Coluna(janela->Itens(), u"qtAtendida"_s))
        EXPECT_EQ(atendido.toDouble(), 0.0);
    EXPECT_EQ(Texto(janela, u"lblAtendido"_s), u"Atendido: 0"_s);
    // Every item's address in the picking mask, as the mask gives it row by row.
    const QStringList enderecos = Coluna(janela->Itens(), u"Endereco"_s);
    // The expected address is worked out again from the raw name and the mask of the same row. The
    // three lists share one row order, so the index ties them together.
    const QStringList nomes = Coluna(janela->Itens(), u"nmEndereco"_s);
    const QStringList mascaras = Coluna(janela->Itens(), u"endMascaraPicking"_s);
    for (int i = 0; i < enderecos.size(); ++i)
        EXPECT_EQ(enderecos.at(i), AplicarMascara(nomes.at(i), mascaras.at(i))) << i;

    // The order's client without a route: no route code and no box volume.
    Executar(u"UPDATE tbCliente SET cdRota = NULL WHERE cdCliente = 4"_s);
    // The route is NULL here, while the test of the colours sets it to 0. Both must count as no
    // route and give an empty code and a box volume of zero.
    janela->MostrarSaida(u"124"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Texto(janela, u"edtCodigoCliente"_s), u"4"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoRota"_s), u""_s);
    EXPECT_EQ(janela->VolumeUtilCaixa(), 0.0);
}

TEST_F(JanelaSaida, HiddenClientDataShowCodeZeroAndTheHiddenName)
{
    // The parameter is changed before any window is opened, so the order and the volume are both
    // loaded with the client hidden.
    Executar(u"UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"_s);
    auto* janela = AbrirSaida();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Texto(janela, u"edtCodigoCliente"_s), u"0"_s);
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"DADOS DO CLIENTE OCULTOS"_s);
    // The route is not part of the hidden data: it still shows 1 although the client's code has
    // become 0.
    EXPECT_EQ(Texto(janela, u"edtCodigoRota"_s), u"1"_s);
    // The volume window shows the client in fields of its own, so the hiding is checked there as
    // well. JanelasSaida keeps this window and the teardown deletes it.
    auto* volume = JanelasSaida::AbrirVolume(janela, u"123.4"_s);
    EXPECT_EQ(Texto(volume, u"edtCodigoCliente"_s), u"0"_s);
    EXPECT_EQ(Texto(volume, u"edtCliente"_s), u"DADOS DO CLIENTE OCULTOS"_s);
}

TEST_F(JanelaSaida, CancelWithoutTheRightAsksForAnotherUserBeforeAnyQuestion)
{
    // Leaves the user without any right, so the click must stop at the permission check and not
    // reach the cancel question.
    Direitos({});
    auto* janela = AbrirSaida();
    const QStringList antes = StatusDosVolumes(123);
    // This No answers the offer to let another user authorise the operation. The second message is
    // the refusal that follows from it.
    Respostas().Responder({mbNo});
    Clicar(janela, u"btnCancelarSaida"_s);
    ASSERT_EQ(Mensagens().size(), 2) << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(Mensagens().at(0).startsWith(u"Função não permitida!"_s));
    EXPECT_TRUE(Mensagens().at(1).endsWith(u"Operação cancelada!\rUsuário sem permissão."_s));
    EXPECT_FALSE(Mensagens().contains(PerguntaCancelar));
    EXPECT_EQ(StatusDosVolumes(123), antes);
}

TEST_F(JanelaSaida, NoAtEitherQuestionChangesNothing)
{
    // With the right given, the permission message does not come up, so the first box recorded is
    // the cancel question itself.
    Direitos({CodigoDe(Funcao::CancelarSaida)});
    auto* janela = AbrirSaida();
    const QStringList antes = StatusDosVolumes(123);
    // The first round says No at once and must stop after one box. The second says Yes and then
    // No, so two boxes appear. The number of the round is therefore also the number of boxes
    // expected.
    for (int pergunta = 1; pergunta <= 2; ++pergunta) {
        Respostas().Limpar();
        if (pergunta == 1)
            Respostas().Responder({mbNo});
        else
            Respostas().Responder({mbYes, mbNo});
        Clicar(janela, u"btnCancelarSaida"_s);
        const QList<TMensagem>& caixas = Respostas().Mensagens();
        ASSERT_EQ(caixas.size(), pergunta);
        EXPECT_EQ(caixas.at(0).Texto, PerguntaCancelar);
        EXPECT_EQ(caixas.at(0).Titulo, u"Cancelar"_s);
        // No is the preset button, so pressing Enter without reading does not cancel the order.
        // The same is required of the second question.
        EXPECT_EQ(caixas.at(0).Padrao, mbNo);
        if (pergunta == 2) {
            EXPECT_TRUE(caixas.at(1).Texto.startsWith(u"Este procedimento irá CANCELAR TODOS OS VOLUMES"_s));
            EXPECT_TRUE(caixas.at(1).Texto.endsWith(u"\rOrigem(ou INVENTARIAR)"_s));
            EXPECT_EQ(caixas.at(1).Titulo, u"Confirmação"_s);
            EXPECT_EQ(caixas.at(1).Padrao, mbNo);
        }
        EXPECT_EQ(StatusDosVolumes(123), antes);
    }
}

TEST_F(JanelaSaida, AnOrderAlreadyLoadedIsRefusedAfterBothQuestionsAndNothingChanges)
{
    Direitos({CodigoDe(Funcao::CancelarSaida)});
    // The volumes are marked as loaded before the window is opened, so the window and the table
    // agree when the cancellation starts.
    Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdSaida = 123"_s.arg(
        CodigoDe(StatusVolume::Carregado)));
    auto* janela = AbrirSaida();
    Respostas().Responder({mbYes, mbYes});
    Clicar(janela, u"btnCancelarSaida"_s);
    // Three boxes: the two questions and then the refusal. The state of the order is thus checked
    // after the user has confirmed, not before the first question.
    ASSERT_EQ(Mensagens().size(), 3) << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(Mensagens().at(2).endsWith(u"Operação não permitida!\r\nEsta Saída já foi Finalizada!"_s))
        << Mensagens().at(2).toStdString();
    // Five copies of "8", one for each volume of the order: the refusal must leave all of them as
    // the update set them.
    EXPECT_EQ(StatusDosVolumes(123), QStringList(5, u"8"_s));
    EXPECT_TRUE(Linhas(u"SELECT cdSaida FROM tbIntegracaoSaidaERP WHERE cdSaida = 123"_s).isEmpty());
    // Nothing was cancelled, so there is no hand-back to repeat. isHidden() looks at the button's
    // own state and does not depend on the window being visible on screen.
    EXPECT_TRUE(Controle<QPushButton>(janela, u"btnRefazerIntegracao"_s)->isHidden());
}

TEST_F(JanelaSaida, YesToBothCancelsEveryVolumeAndShowsTheOrderAgain)
{
    Direitos({CodigoDe(Funcao::CancelarSaida)});
    auto* janela = AbrirSaida();
    Respostas().Responder({mbYes, mbYes});
    Clicar(janela, u"btnCancelarSaida"_s);
    ASSERT_EQ(Mensagens().size(), 3) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Mensagens().at(2), u"Cancelamento realizado com sucesso!"_s);
    EXPECT_EQ(Respostas().Mensagens().at(2).Titulo, u"Sucesso"_s);
    EXPECT_EQ(StatusDosVolumes(123), QStringList(5, u"11"_s));
    // The same five statuses are expected in the grid as in the table, which shows that the window
    // loaded the order again after the cancellation.
    EXPECT_EQ(Coluna(janela->Volumes(), u"cdVolumeStatus"_s), QStringList(5, u"11"_s));
    EXPECT_EQ(janela->Saida()->Status().Codigo(), CodigoDe(StatusSaida::Cancelada));
    // The cancellation also writes the order to the integration table, with the order status 6 and
    // not the volume status 11.
    EXPECT_EQ(Linhas(u"SELECT cdSaidaStatus FROM tbIntegracaoSaidaERP WHERE cdSaida = 123"_s),
              QStringList{u"6"_s});
    // A second cancellation is refused with the order's message.
    Respostas().Limpar();
    // Both questions are asked again for an order already cancelled; the refusal comes from the
    // order afterwards, as the third message.
    Respostas().Responder({mbYes, mbYes});
    Clicar(janela, u"btnCancelarSaida"_s);
    ASSERT_EQ(Mensagens().size(), 3);
    EXPECT_TRUE(Mensagens().at(2).endsWith(u"Esta Saída já foi Cancelada!"_s))
        << Mensagens().at(2).toStdString();
}

TEST_F(JanelaSaida, AFailedHandBackIsReportedAsSuchAndRepeatedAlone)
{
    Direitos({CodigoDe(Funcao::CancelarSaida)});
    auto* janela = AbrirSaida();
    // With its table renamed, the hand-back to the ERP fails while the tables of the order itself
    // remain usable. This separates the two steps of a cancellation.
    Executar(u"ALTER TABLE tbIntegracaoSaidaERP RENAME TO tbIntegracaoSaidaERPFora"_s);
    // Yes, Yes, then No to repeating the hand-back now.
    Respostas().Responder({mbYes, mbYes, mbNo});
    Clicar(janela, u"btnCancelarSaida"_s);
    ASSERT_EQ(Mensagens().size(), 3) << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(
        Mensagens().at(2).startsWith(u"A Saída 123 foi CANCELADA, mas a integração com o ERP falhou:"_s))
        << Mensagens().at(2).toStdString();
    EXPECT_TRUE(Mensagens().at(2).endsWith(u"Deseja refazer a integração com o ERP agora?"_s));
    EXPECT_FALSE(Mensagens().contains(u"Cancelamento realizado com sucesso!"_s));
    // The cancellation stands although the hand-back failed: the volumes stay at 11 in the table.
    // Undoing it together with the failed step would break the promise made by the message.
    EXPECT_EQ(StatusDosVolumes(123), QStringList(5, u"11"_s));
    EXPECT_EQ(janela->Saida()->Status().Codigo(), CodigoDe(StatusSaida::Cancelada));
    auto* refazer = Controle<QPushButton>(janela, u"btnRefazerIntegracao"_s);
    EXPECT_FALSE(refazer->isHidden());

    // Repeating while the ERP still fails says so and keeps the offer.
    Respostas().Limpar();
    // The button repeats the hand-back alone, without the two cancel questions. As the table is
    // still missing, one failure message is expected.
    Clicar(janela, u"btnRefazerIntegracao"_s);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_FALSE(refazer->isHidden());

    Executar(u"ALTER TABLE tbIntegracaoSaidaERPFora RENAME TO tbIntegracaoSaidaERP"_s);
    Respostas().Limpar();
    Clicar(janela, u"btnRefazerIntegracao"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Integração com o ERP realizada com sucesso!"_s});
    // The offer disappears once the hand-back has succeeded, so it cannot be repeated from this
    // window by mistake.
    EXPECT_TRUE(refazer->isHidden());
    EXPECT_EQ(Linhas(u"SELECT cdSaidaStatus FROM tbIntegracaoSaidaERP WHERE cdSaida = 123"_s),
              QStringList{u"6"_s});
}

TEST_F(JanelaSaida, DeletingAProcessedOrderIsRefusedAndAnOrderWithoutVolumesGoes)
{
    Direitos({CodigoDe(Funcao::ExcluirSaida)});
    auto* janela = AbrirSaida();
    // One Yes is enough, as deleting asks a single question. For order 123 the refusal follows the
    // answer.
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    ASSERT_EQ(Mensagens().size(), 2) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(Mensagens().at(0), u"Deseja EXCLUIR o registro selecionado?"_s);
    EXPECT_TRUE(
        Mensagens().at(1).endsWith(u"Operação não permitida!\rEsta Saída já foi processada e não pode ser "
                                   u"excluída. Tente Cancelar a Saída."_s))
        << Mensagens().at(1).toStdString();
    // The row must still be in the table, and the window must still hold the order, after the
    // refusal.
    EXPECT_EQ(Linhas(u"SELECT cdSaida FROM tbSaida WHERE cdSaida = 123"_s), QStringList{u"123"_s});
    EXPECT_EQ(janela->Saida()->Codigo(), 123);

    Carregar(janela, u"124"_s);
    Respostas().Limpar();
    Respostas().Responder({mbYes});
    Janela().Pressionar(aExcluir);
    EXPECT_EQ(Mensagens(), (QStringList{u"Deseja EXCLUIR o registro selecionado?"_s,
                                        u"Registro excluído com sucesso!"_s}));
    EXPECT_TRUE(Linhas(u"SELECT cdSaida FROM tbSaida WHERE cdSaida = 124"_s).isEmpty());
    // Linhas joins the columns of a row with "|". The deletion leaves a history entry under the
    // function SaidasVolumes, with the code of the order as its record, so a trace remains after
    // the order itself is gone.
    EXPECT_EQ(
        Linhas(
            u"SELECT cdRegistro, Observacao FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = 124"_s.arg(
                CodigoDe(Funcao::SaidasVolumes))),
        QStringList{u"124|Excluída"_s});
    // The deleted order may not stay on screen: the window drops it, empties the code and goes
    // back to offering the search alone.
    EXPECT_EQ(janela->Saida(), nullptr);
    EXPECT_EQ(Texto(janela, u"edtCodigoSaida"_s), u""_s);
    EXPECT_EQ(Janela().Habilitados(), TListaAtalhos{aPesquisar});
}

TEST_F(JanelaSaida, ExportWritesTheGridOfTheActivePage)
{
    auto* janela = AbrirSaida();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"saida.xls"_s);
    // The function refers to the local path, so both exports of the loop write to the same file.
    DefinirEscolhaArquivoExportacao([&] { return arquivo; });
    for (int pagina : {0, 1}) {
        Controle<QTabWidget>(janela, u"pgcSaida"_s)->setCurrentIndex(pagina);
        // The file of the round before is removed, so a page that was not exported fails at the
        // open and cannot pass with old content.
        QFile::remove(arquivo);
        Janela().Pressionar(aExportar);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pagina;
        // The spreadsheet is written in UTF-16 with its byte-order mark.
        const QByteArray bytes = f.readAll();
        const QString texto =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        // Each page is recognised by a text the other does not have: the heading "Nº Volume" for
        // the volumes and a product name for the items. Both are checked in each round, so the
        // wrong grid fails twice.
        EXPECT_EQ(texto.contains(u"Nº Volume"_s), pagina == 1);
        EXPECT_EQ(texto.contains(u"DIPIRONA"_s), pagina == 0);
    }
}

TEST_F(JanelaSaida, TheVolumeWindowReadsOrderDotNumberAndShowsTheVolumeWhole)
{
    auto* janela = Abrir<TfrmRelatorioSaidaVolume>();
    EXPECT_EQ(janela->windowTitle(), u"Relatório de Saida - Volume"_s);
    EXPECT_TRUE(Janela().Habilitados().isEmpty());
    Digitar(janela, u"edtCodigoVolume"_s, u"123.4"_s);
    // Leaving the field loads the volume, as this window has no search shortcut. "123.4" means
    // volume 4 of order 123, and the field is then rewritten with the volume's own code, 1234.
    Focar(janela, u"btnCancelarVolume"_s);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
    ASSERT_NE(janela->Volume(), nullptr);
    EXPECT_EQ(janela->Volume()->Codigo(), 1234);
    EXPECT_EQ(Texto(janela, u"edtCodigoVolume"_s), u"1234"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoSaida"_s), u"123"_s);
    EXPECT_EQ(Texto(janela, u"edtDocumento"_s), u"PED-00123"_s);
    EXPECT_EQ(Texto(janela, u"edtNumeroVolume"_s), u"4"_s);
    EXPECT_EQ(Texto(janela, u"edtTipoCaixa"_s), u"CAIXA PLÁSTICA RETORNÁVEL"_s);
    EXPECT_EQ(Texto(janela, u"edtCliente"_s), u"FARMÁCIA POPULAR DO CENTRO"_s);
    EXPECT_EQ(Texto(janela, u"edtCodigoCaixa"_s), u"900002"_s);
    // Two lot rows: the address in its mask, and the waiting area by its kind's name.
    EXPECT_EQ(janela->Itens().RecordCount(), 2);
    QStringList origens = Coluna(janela->Itens(), u"EnderecoOrigem"_s);
    // The order of the lot rows is not what is being tested, so the list is sorted before it is
    // compared.
    origens.sort();
    EXPECT_EQ(origens, (QStringList{u"02.01.00.002"_s, u"Área de Espera"_s}));
    EXPECT_EQ(Texto(janela, u"lblItens"_s), u"Itens: 2"_s);
    EXPECT_EQ(Texto(janela, u"lblSolicitado"_s), u"Solicitado: 100"_s);
    EXPECT_EQ(Texto(janela, u"lblEficiencia"_s), u"Eficiência: 100,00 %"_s);
    // 100 units of 450 g, and the box's 1500 g.
    EXPECT_EQ(Texto(janela, u"lblPesoItens"_s), u"Peso Itens: 45,000 Kg"_s);
    // 100 × 450 g = 45000 g, shown as 45,000 Kg above. With the 1500 g of the box the volume
    // weighs 46500 g, shown as 46,500 Kg.
    EXPECT_EQ(Texto(janela, u"lblPesoVolume"_s), u"Peso Volume: 46,500 Kg"_s);
    EXPECT_EQ(janela->HistoricoVolume().RecordCount(), 2);
    EXPECT_EQ(janela->HistoricoVolume().FieldByName(u"DataHora"_s).DisplayFormat(), u"dd/mm/yy hh:nn:ss"_s);
    EXPECT_EQ(Coluna(janela->Lacres(), u"nrLacre"_s), (QStringList{u"LAC-0001234"_s, u"LAC-0001235"_s}));

    // A malformed or unknown code is refused; the window keeps its volume.
    const struct
    {
        QString Codigo;
        QString Mensagem;
    } ruins[] = {{u"12.x"_s, u"Código Inválido!"_s},
                 {u"123."_s, u"Código Inválido!"_s},
                 {u"abc"_s, u"Código Inválido!"_s},
                 {u"123.99"_s, u"Código do Volume não encontrado!"_s},
                 {u"99999999"_s, u"Código do Volume não encontrado!"_s}};
    for (const auto& ruim : ruins) {
        Respostas().Limpar();
        janela->MostrarVolume(ruim.Codigo);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().at(0).endsWith(ruim.Mensagem)) << Mensagens().at(0).toStdString();
        EXPECT_EQ(janela->Volume()->Codigo(), 1234);
        // The field must show 1234 again and not the refused text, or it would no longer agree
        // with the volume the window still holds.
        EXPECT_EQ(Texto(janela, u"edtCodigoVolume"_s), u"1234"_s);
    }
    // The volume's own code.
    janela->MostrarVolume(u" 1231 "_s);
    // Without a point the number is taken as the volume's own code, and the spaces around it do
    // not matter: 1231 is volume 1.
    EXPECT_EQ(Texto(janela, u"edtNumeroVolume"_s), u"1"_s);
}

TEST_F(JanelaSaida, VolumeWarningsByStatus)
{
    const QString aviso7 =
        u"Após CANCELAR este VOLUME os produtos deverão ser \rencaminhados para ÁREA DE ESPERA"_s;
    const QString avisoOutros =
        u"Após CANCELAR este VOLUME os produtos Separados e/ou Conferidos\rdeverão voltar "
        u"para endereço de Origem(ou INVENTARIAR)"_s;
    // Statuses 1 and 2 give an empty text, which means that no warning is shown. Status 7 has a
    // text of its own, and the others tried here, 101 included, share the general one.
    const struct
    {
        int Status;
        QString Aviso;
    } casos[] = {{1, {}},     {2, {}},          {3, avisoOutros},  {6, avisoOutros},
                 {7, aviso7}, {8, avisoOutros}, {101, avisoOutros}};
    for (const auto& c : casos)
        EXPECT_EQ(TSaidaVolumeStatus::AvisoDeCancelamento(c.Status), c.Aviso) << c.Status;

    // Through the window: volume 1 of order 123 is in expedition (7); volume 5 is processed (1).
    Direitos({CodigoDe(Funcao::CancelarVolumeSaida)});
    auto* janela = Abrir<TfrmRelatorioSaidaVolume>();
    janela->MostrarVolume(u"123.1"_s);
    // One answer is enough for the three boxes, since the warning and the success message that
    // follow the question have nothing to decide.
    Respostas().Responder({mbYes});
    Clicar(janela, u"btnCancelarVolume"_s);
    const QList<TMensagem>& caixas = Respostas().Mensagens();
    ASSERT_EQ(caixas.size(), 3) << Mensagens().join(u'\n').toStdString();
    EXPECT_EQ(caixas.at(0).Texto, u"Deseja CANCELAR este Volume?"_s);
    EXPECT_EQ(caixas.at(0).Padrao, mbNo);
    // The warning comes after the Yes and before the success message, and it is the one of status
    // 7, which the volume had before it was cancelled.
    EXPECT_EQ(caixas.at(1).Texto, aviso7);
    EXPECT_EQ(caixas.at(1).Titulo, u"ATENÇÃO!!!"_s);
    EXPECT_EQ(caixas.at(2).Texto, u"Cancelamento realizado com sucesso!"_s);
    EXPECT_EQ(Linhas(u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = 1231"_s),
              QStringList{u"11"_s});
    EXPECT_EQ(janela->Volume()->CodigoStatus(), CodigoDe(StatusVolume::Cancelado));

    janela->MostrarVolume(u"123.5"_s);
    Respostas().Limpar();
    Respostas().Responder({mbNo});
    Clicar(janela, u"btnCancelarVolume"_s);
    // After a No there is a single box: neither a warning nor a result follows, and the status in
    // the table stays at 1.
    EXPECT_EQ(Mensagens(), QStringList{u"Deseja CANCELAR este Volume?"_s});
    EXPECT_EQ(Linhas(u"SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = 1235"_s),
              QStringList{u"1"_s});
}

TEST_F(JanelaSaida, VolumeCancelWithoutTheRightAsksFirstAndAFailedHandBackIsOffered)
{
    Direitos({});
    auto* janela = Abrir<TfrmRelatorioSaidaVolume>();
    janela->MostrarVolume(u"123.3"_s);
    // The No refuses the offer of another user, so the cancel question must not be among the two
    // messages.
    Respostas().Responder({mbNo});
    Clicar(janela, u"btnCancelarVolume"_s);
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_TRUE(Mensagens().at(0).startsWith(u"Função não permitida!"_s));
    EXPECT_FALSE(Mensagens().contains(u"Deseja CANCELAR este Volume?"_s));

    // The right is given while the window is already open, and the next click succeeds. The
    // permission is therefore looked up at each click and not kept from the opening of the window.
    Direitos({CodigoDe(Funcao::CancelarVolumeSaida)});
    Executar(u"ALTER TABLE tbIntegracaoSaidaERP RENAME TO tbIntegracaoSaidaERPFora"_s);
    Respostas().Limpar();
    // Yes cancels the volume and No declines to repeat the hand-back at once, which leaves the
    // button as the way to do it later.
    Respostas().Responder({mbYes, mbNo});
    Clicar(janela, u"btnCancelarVolume"_s);
    ASSERT_EQ(Mensagens().size(), 2) << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(
        Mensagens().at(1).startsWith(u"A Saída 123 foi CANCELADA, mas a integração com o ERP falhou:"_s))
        << Mensagens().at(1).toStdString();
    // The volume is cancelled although the hand-back failed, just as with a whole order.
    EXPECT_EQ(janela->Volume()->CodigoStatus(), CodigoDe(StatusVolume::Cancelado));
    EXPECT_FALSE(Controle<QPushButton>(janela, u"btnRefazerIntegracao"_s)->isHidden());
    Executar(u"ALTER TABLE tbIntegracaoSaidaERPFora RENAME TO tbIntegracaoSaidaERP"_s);
    Respostas().Limpar();
    Clicar(janela, u"btnRefazerIntegracao"_s);
    EXPECT_EQ(Mensagens(), QStringList{u"Integração com o ERP realizada com sucesso!"_s});
    // A count of one shows that the failed attempt left nothing behind and that the repetition
    // wrote a single row for the order.
    EXPECT_EQ(Linhas(u"SELECT COUNT(*) FROM tbIntegracaoSaidaERP WHERE cdSaida = 123"_s),
              QStringList{u"1"_s});
}

// The volume window a double click opens comes to the front, active, with the keyboard, also
// when the wait window showed during its load; so does the order window opened from it.
TEST_F(JanelaSaida, DoubleClickOnAVolumeBringsTheVolumeWindowToTheFront)
{
    const int atraso = TfrmPadrao::AtrasoDoAguarde();
    // The delay is shared by the windows built on TfrmPadrao, so it is put back at the end of the
    // test, including when an ASSERT ends it early.
    auto restaurar = qScopeGuard([atraso] { TfrmPadrao::DefinirAtrasoDoAguarde(atraso); });
    TfrmPadrao::DefinirAtrasoDoAguarde(0);
    auto* janela = AbrirSaida();
    // The cast allows Locate to move the current record of a dataset that the window hands out as
    // const.
    auto* volumes = const_cast<TClientDataSet*>(&janela->Volumes());
    auto* grade = Controle<TDBGrid>(janela, u"dbgVolumes"_s);
    QMdiArea& area = Janela().Area();
    // A window counts as in front when its frame is the active one of the area and holds the
    // widget with the keyboard. The frame is tested for null first, so a window outside the area
    // gives false.
    const auto emFrente = [&area](QWidget* aberta) {
        auto* moldura = qobject_cast<QMdiSubWindow*>(aberta->parentWidget());
        return moldura && area.activeSubWindow() == moldura &&
               moldura->isAncestorOf(QApplication::focusWidget());
    };
    // The first volume makes the window and the second loads it again, so the check covers both
    // cases.
    for (const int codigo : {1234, 1231}) {
        SCOPED_TRACE(codigo);
        Janela().Ativar(janela);
        Focar(janela, u"dbgVolumes"_s);
        ASSERT_TRUE(volumes->Locate(u"cdVolume"_s, codigo));
        // The record number starts at 1 and the row of the model at 0, hence the subtraction.
        emit grade->doubleClicked(grade->model()->index(volumes->RecNo() - 1, 0));
        Processar();
        TfrmRelatorioSaidaVolume* volume = JanelasSaida::JanelaVolume();
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->Volume()->Codigo(), codigo);
        EXPECT_TRUE(emFrente(volume));
    }
    // Opened from the volume window, this is a second order window beside the one made by the
    // harness, because JanelasSaida had none of its own yet.
    TfrmRelatorioSaida* saida = JanelasSaida::AbrirSaida(JanelasSaida::JanelaVolume(), u"124"_s);
    Processar();
    ASSERT_NE(saida, nullptr);
    EXPECT_EQ(saida->Saida()->Codigo(), 124);
    EXPECT_TRUE(emFrente(saida));
    // The three frames are the order window of the harness, the single volume window and the order
    // window just opened.
    EXPECT_EQ(area.subWindowList().size(), 3);
}

TEST_F(JanelaSaida, DoubleClicksAndTheMenuReuseTheOneWindowOfEachKind)
{
    auto* janela = AbrirSaida();
    // The double click on a volume opens the volume window in the same area, once.
    auto* volumes = const_cast<TClientDataSet*>(&janela->Volumes());
    auto* grade = Controle<TDBGrid>(janela, u"dbgVolumes"_s);
    ASSERT_TRUE(volumes->Locate(u"cdVolume"_s, 1234));
    emit grade->doubleClicked(grade->model()->index(volumes->RecNo() - 1, 0));
    TfrmRelatorioSaidaVolume* volume = JanelasSaida::JanelaVolume();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->Volume()->Codigo(), 1234);
    auto* moldura = qobject_cast<QMdiSubWindow*>(volume->parentWidget());
    ASSERT_NE(moldura, nullptr);
    // The volume window must lie in the same area as the window it was opened from, and not stand
    // as a separate window.
    EXPECT_EQ(moldura->mdiArea(), &Janela().Area());
    ASSERT_TRUE(volumes->Locate(u"cdVolume"_s, 1231));
    emit grade->doubleClicked(grade->model()->index(volumes->RecNo() - 1, 0));
    // The same pointer with another volume loaded: the second double click filled the open window
    // again and did not make a new one.
    EXPECT_EQ(JanelasSaida::JanelaVolume(), volume);
    EXPECT_EQ(volume->Volume()->Codigo(), 1231);
    // The menu item brings the same window forward.
    TRegistro::AcaoDoMenu(u"TfrmRelatorioSaidaVolume"_s)(&Janela().Principal());
    EXPECT_EQ(JanelasSaida::JanelaVolume(), volume);
    // The menu action makes the volume window the active one and leaves the number of windows as
    // it was.
    EXPECT_EQ(Janela().Area().activeSubWindow(), moldura);

    // The order window likewise: opened once, loaded again by each call.
    TfrmRelatorioSaida* saida = JanelasSaida::AbrirSaida(volume, u"124"_s);
    EXPECT_EQ(saida->Saida()->Codigo(), 124);
    // The call returns the window it already had, now holding order 123 in place of 124, so a
    // caller that kept the first pointer sees its content change.
    EXPECT_EQ(JanelasSaida::AbrirSaida(volume, u"123"_s), saida);
    EXPECT_EQ(saida->Saida()->Codigo(), 123);
    TRegistro::AcaoDoMenu(u"TfrmRelatorioSaida"_s)(&Janela().Principal());
    EXPECT_EQ(JanelasSaida::JanelaSaida(), saida);
    // Closed, it is forgotten: the next call makes a new one.
    saida->Fechar();
    // The events have to run before the check, since closing takes effect through the event loop.
    // From here on the local pointer may no longer be used.
    Processar();
    EXPECT_EQ(JanelasSaida::JanelaSaida(), nullptr);
}
} // namespace
