// Pasted text in the code, number and range fields of the windows, fuzzed: the window shows a
// message or a result, never crashes, never lets a database error through, and the typed text
// never becomes part of a statement.
#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uTUsuario.h"
#include "masterdata/uFrmEnderecoCadastrar.h"
#include "reports/uFrmAnaliseMovimentacaoEntrSaida.h"
#include "reports/uFrmConferenciaReposicao.h"
#include "reports/uFrmRelAnalisePorCliente.h"
#include "reports/uFrmRelatorioAcompanhamentoConferenciaSaida.h"
#include "reports/uFrmRelatorioEntradaLotesDivergentes.h"
#include "reports/uFrmRelatorioEntradaPorProduto.h"
#include "reports/uFrmRelatorioEntradaValidadeMinima.h"
#include "reports/uFrmRelatorioSaida.h"
#include "reports/uFrmRelatorioSaidaVolume.h"
#include "reports/uFrmRelatorioSaidaVolumeStatus.h"
#include "reports/uFrmrelatorioEnderecoOcupacao.h"
#include "support/uBancoTeste.h"
#include "support/uGeradorFuzz.h"
#include "support/uJanelaTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

const QString Marca = u"Zq9w"_s;

class FuzzJanelas : public BancoComModulos, public JanelaAberta
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0);
        FUsuario.setCodigo(1);
        FUsuario.setNome(u"Maria Oliveira"_s);
        TfrmPadrao::DefinirUsuarioLogado(&FUsuario);
    }
    void TearDown() override
    {
        TFalhaInjetada::Gravar(false);
        Fechar();
        TfrmPadrao::DefinirUsuarioLogado(nullptr);
        BancoComModulos::TearDown();
    }

    // Pastes each fuzzed text into the field (as a paste does: the whole text at once), runs
    // the window's action on it and checks what the window showed and sent. The regression
    // texts are pasted as they are first, then serve as seeds too.
    // A free-text field (an invoice number) may take every text: pRecusa false does not ask
    // for a refusal among the inputs.
    void Colar(QWidget* janela, const QString& campo, const std::function<void()>& agir, quint64 semente,
               const QList<QByteArray>& regressoes = {}, bool pRecusa = true)
    {
        const QList<QByteArray> sementes =
            QList<QByteArray>{"123", "123.4", " 1.2-3 ", "010203004", "700010", "0", "-1", ""} + regressoes;
        const QList<QByteArray> dicionario = {"Zq9w",
                                              "'",
                                              "%",
                                              "_",
                                              "\xFF",
                                              "\xCC\x81",
                                              "\xE2\x80\xAE",
                                              ".",
                                              ",",
                                              "e9",
                                              "99999999999999999999",
                                              "\t",
                                              "\r\n",
                                              " "};
        Gerador g(semente);
        const int vezes = Iteracoes(60);
        int recusas = 0;
        for (int i = 0; i < vezes; ++i) {
            QString texto = QString::fromUtf8(g.Mutar(g.Um(sementes), dicionario));
            if (i == 0)
                texto = Marca + QString(40000, u'9');
            else if (i <= regressoes.size())
                texto = QString::fromUtf8(regressoes.at(i - 1));
            Respostas().Limpar();
            auto* edicao = Controle<QLineEdit>(janela, campo);
            ASSERT_NE(edicao, nullptr);
            edicao->setFocus();
            edicao->setText(texto);
            TFalhaInjetada::Gravar(true);
            try {
                agir();
            } catch (const std::exception& e) {
                ADD_FAILURE() << campo.toStdString() << ", input " << i
                              << " escaped the window: " << e.what();
            }
            const QStringList enviados = TFalhaInjetada::Gravados();
            TFalhaInjetada::Gravar(false);
            for (const QString& sql : enviados)
                EXPECT_FALSE(sql.contains(Marca, Qt::CaseInsensitive))
                    << campo.toStdString() << ", input " << i << " reached a statement";
            // The servers' own texts of a refused statement never reach the user.
            static const QRegularExpression doBanco(
                u"ERROR:|syntax|SQL|constraint|no such|near \"|invalid input|out of range"_s,
                QRegularExpression::CaseInsensitiveOption);
            recusas += static_cast<int>(Mensagens().size());
            for (const QString& m : Mensagens())
                EXPECT_FALSE(m.contains(doBanco))
                    << campo.toStdString() << ", input " << i << ": " << m.toStdString();
            if (testing::Test::HasFailure())
                return;
        }
        // The field's handler really ran: some of the inputs were refused with a message.
        if (pRecusa) {
            EXPECT_GT(recusas, 0) << campo.toStdString();
        }
    }

    TUsuario FUsuario;
};

TEST_F(FuzzJanelas, OrderAndVolumeCodes)
{
    auto* saida = Abrir<TfrmRelatorioSaida>();
    Colar(
        saida, u"edtCodigoSaida"_s, [&] { Janela().Pressionar(aPesquisar); }, 41);
    auto* volume = Abrir<TfrmRelatorioSaidaVolume>();
    Colar(
        volume, u"edtCodigoVolume"_s, [&] { Focar(volume, u"btnCancelarVolume"_s); }, 42);
}

TEST_F(FuzzJanelas, VolumeStatusCodesAndDate)
{
    auto* janela = Abrir<TfrmRelatorioSaidaVolumeStatus>();
    for (const QString& campo : {u"edtCodigoSaida"_s, u"edtCodigoRota"_s, u"edtDataSaida"_s})
        Colar(
            janela, campo, [&] { Janela().Pressionar(aPesquisar); }, 43);
}

TEST_F(FuzzJanelas, AddressRangeBounds)
{
    auto* janela = Abrir<TFrmrelatorioEnderecoOcupacao>();
    Colar(
        janela, u"edtEnderecoInicial"_s, [&] { Focar(janela, u"edtEnderecoFinal"_s); }, 44);
    Colar(
        janela, u"edtEnderecoFinal"_s, [&] { Focar(janela, u"edtEnderecoInicial"_s); }, 45);
}

// The structure ranges of the address window: counts whose product once overflowed (32 and
// 64 bits, 65536 to the fourth power wrapping round to 0) are pasted first into each range
// field while the others hold wide ranges; every one is refused or listed, none runs away.
TEST_F(FuzzJanelas, AddressStructureRanges)
{
    auto* janela = Abrir<TFrmEnderecoCadastrar>();
    Controle<QTabWidget>(janela, u"pgcEndereco"_s)->setCurrentIndex(1);
    Clicar(janela, u"rbPallet"_s);
    Controle<QLineEdit>(janela, u"EdtSetorCreate"_s)->setText(u"2"_s);
    Controle<QLineEdit>(janela, u"EdtRuaCreate"_s)->setText(u"3"_s);
    const QList<QByteArray> regressoes = {"65536",
                                          "9999",
                                          "2147483647",
                                          "2147483648",
                                          "4294967296",
                                          "9999999999999",
                                          "99999999999999999999",
                                          "1234567890123",
                                          "0",
                                          "-1",
                                          "-9223372036854775808"};
    const QStringList campos{u"EdtRuaIni"_s,   u"EdtRuaFim"_s,   u"EdtPredioIni"_s, u"EdtPredioFim"_s,
                             u"EdtNivelIni"_s, u"EdtNivelFim"_s, u"EdtGavetaIni"_s, u"EdtGavetaFim"_s};
    quint64 semente = 46;
    for (const QString& campo : campos) {
        // The other fields: initials 1, finals 1234 (no street of the system).
        const auto gerar = [&, campo] {
            for (const QString& outro : campos)
                if (outro != campo)
                    Controle<QLineEdit>(janela, outro)
                        ->setText(outro.endsWith(u"Ini"_s) ? u"1"_s : u"1234"_s);
            Clicar(janela, u"btnGerar"_s);
        };
        Colar(janela, campo, gerar, semente++, regressoes);
        if (HasFailure())
            return;
    }
}

TEST_F(FuzzJanelas, ReceiptReportCodesInvoicesAndDates)
{
    const auto pesquisar = [&] { Janela().Pressionar(aPesquisar); };
    auto* divergentes = Abrir<TfrmRelatorioEntradaLotesDivergentes>();
    // A receipt code or an invoice number makes the search ignore the dates: the dates first.
    for (const QString& campo : {u"edtDtEntrada"_s, u"edtDtNotaFiscal"_s, u"edtCodigoFornecedor"_s,
                                 u"edtCodigoProduto"_s, u"edtCodigoEntrada"_s})
        Colar(divergentes, campo, pesquisar, 51);
    Colar(divergentes, u"edtNotaFiscal"_s, pesquisar, 52, {}, false);

    auto* validade = Abrir<TfrmRelatorioEntradaValidadeMinima>();
    for (const QString& campo : {u"edtDtInicial"_s, u"edtDtFinal"_s, u"edtCodigoEntrada"_s})
        Colar(validade, campo, pesquisar, 53);
    Colar(validade, u"edtNotaFiscal"_s, pesquisar, 54, {}, false);

    auto* porProduto = Abrir<TfrmRelatorioEntradaPorProduto>();
    Colar(
        porProduto, u"edtCodigo"_s, [&] { Focar(porProduto, u"edtLote"_s); }, 55);
    Colar(porProduto, u"edtDtInicial"_s, pesquisar, 56);
    // The lot is looked up for the product shown.
    Controle<QLineEdit>(porProduto, u"edtCodigo"_s)->setText(u"100005"_s);
    Focar(porProduto, u"edtLote"_s);
    Colar(
        porProduto, u"edtLote"_s, [&] { Focar(porProduto, u"edtDtInicial"_s); }, 57);
}

TEST_F(FuzzJanelas, MovementAnalysisCodes)
{
    auto* janela = Abrir<TFrmAnaliseMovimentacaoEntrSaida>();
    for (const QString& campo : {u"edtCodigoProduto"_s, u"edtCodigoFabricante"_s, u"edtCodigoSetor"_s})
        Colar(
            janela, campo, [&] { Focar(janela, u"spnAnoBase"_s); }, 58);
}

// The outbound analysis per client: dates, route bounds, client and order codes.
TEST_F(FuzzJanelas, ClientAnalysisDatesRoutesAndCodes)
{
    auto* janela = Abrir<TFrmRelAnalisePorCliente>();
    quint64 semente = 61;
    for (const QString& campo : {u"edtDtInicial"_s, u"edtDtFinal"_s, u"edtRotaInicial"_s, u"edtRotaFinal"_s,
                                 u"edtCodigoCliente"_s, u"edtCodigoSaida"_s})
        Colar(
            janela, campo, [&] { Janela().Pressionar(aPesquisar); }, semente++);
}

TEST_F(FuzzJanelas, OutboundConferenceFollowUpDate)
{
    auto* janela = Abrir<TfrmRelatorioAcompanhamentoConferenciaSaida>();
    Processar();
    Colar(janela, u"edtDataSaida"_s, [&] { Janela().Pressionar(aPesquisar); }, 71, {"12/0_/2_", "ab/cd/ef"});
}

// The replenishment follow-up: the date, then the code (whose digits alone are searched, so
// no text is refused).
TEST_F(FuzzJanelas, ReplenishmentFollowUpDateAndCode)
{
    auto* janela = Abrir<TfrmConferenciaReposicaoPesquisar>();
    const auto pesquisar = [&] { Janela().Pressionar(aPesquisar); };
    Colar(janela, u"dtpData"_s, pesquisar, 81, {"12/0_/2_", "31/02/2026", "00/00/0000"});
    Controle<QComboBox>(janela, u"cbbPesquisarPor"_s)->setCurrentIndex(1);
    Colar(janela, u"edtCodigo"_s, pesquisar, 82, {"2147483648", "-1", "5"}, false);
}

} // namespace
