// Picking-error exceptions and the conference and separation errors of volumes, on both
// backends.
#include "apoio_erros_saida.h"
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "outbound/uTErroExcecao.h"
#include "outbound/uTSaidaVolumeErro.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusVolume.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Exercises, against a real test database, the exceptions that excuse picking errors, the
// registering of conference and separation errors on volumes, and the two reports that count them.
// Tests that need data first call Armazem, which seeds one order whose volume holds a product with
// an address and one without, then write through TErroExcecao or TSaidaVolumeErro and compare
// table rows or report lines as text. S and FEndereco carry the seeded state from the fixture into
// each test body. An exception saved for a product later removes its errors from the separation
// report, so the two halves meet in the last tests.
class Erros : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base must run first, since Saidas is built on the Conexao() it prepares.
        BancoComModulos::SetUp();
        S = std::make_unique<Saidas>(Conexao());
    }
    void TearDown() override
    {
        // Released before the base teardown because S was built on that connection; the reverse
        // order would leave it alive past the base's cleanup.
        S.reset();
        BancoComModulos::TearDown();
    }

    // Product 10 with picking address 010100001 of sector 2 "MEDICAMENTOS", product 20
    // without an address, lot 1 of product 10 and lot 2 of product 20; order 500 of client 7
    // dated pDia with volume 5001 (returnable box) holding both products.
    void Armazem(const QDate& pDia = QDate(2026, 3, 5))
    {
        S->Setor(2, u"MEDICAMENTOS"_s);
        // The returned code is kept because product 10, the lot line and several expected rows
        // refer to it; it must be set before any of them is built.
        FEndereco = S->Endereco(u"010100001"_s, 2);
        S->Produto(10, u"DIPIRONA"_s, FEndereco);
        // Address 0 stands for no address. It is what makes the reports show an empty sector or
        // "SEM ENDEREÇO" for this product.
        S->Produto(20, u"GAZE"_s, 0);
        S->LoteSimples(1, 10);
        S->LoteSimples(2, 20);
        S->Cliente(7, u"FARMACIA"_s);
        S->Saida(500, QDateTime(pDia, QTime(9, 30)), 7);
        S->Volume(5001, 500, 1, CodigoDe(StatusVolume::Conferido), 1);
        S->VolumeProduto(5001, 10, 5, 5);
        S->VolumeProduto(5001, 20, 3, 3);
        // The lot lines carry an address of their own, and the separation error copies it: lot 1
        // gives product 10 FEndereco, lot 2 gives product 20 zero.
        S->VolumeLote(5001, 1, FEndereco, 5, 5);
        S->VolumeLote(5001, 2, 0, 3, 3);
    }
    // Flattens each exception to one line such as "1|10|2026-03-01 00:00:00|2026-03-01
    // 23:59:59|Embalagem nova". Dates go through the connection's dialect so that the same
    // expected text holds on both backends, and the ordering by code keeps list comparisons
    // stable.
    QStringList Excecoes()
    {
        return S->Linhas(u"SELECT cdErroExcecao, cdProduto, "_s +
                         Conexao().Dialeto().DataHoraComoTexto(u"dtInicial"_s) + u", "_s +
                         Conexao().Dialeto().DataHoraComoTexto(u"dtFinal"_s) +
                         u", Motivo FROM tbErroExcecao ORDER BY cdErroExcecao"_s);
    }

    std::unique_ptr<Saidas> S;
    // Stays 0, the same value as "no address", until Armazem has run.
    int FEndereco = 0;
};

// Builds an unsaved exception; code 0 asks Salvar for a new row, another code for an edit of that
// row. The times 15:20 and 08:00 are deliberately off the day's edges, so the stored 00:00:00 and
// 23:59:59 can only come from the class. With the same day at both ends the raw start is later
// than the raw end, so validation has to compare days, not instants.
std::unique_ptr<TErroExcecao> Excecao(int codigo, const QDate& inicio, const QDate& fim,
                                      const QString& motivo)
{
    auto e = std::make_unique<TErroExcecao>();
    e->setCodigo(codigo);
    e->setDataInicial(QDateTime(inicio, QTime(15, 20)));
    e->setDataFinal(QDateTime(fim, QTime(8, 0)));
    e->setMotivo(motivo);
    return e;
}
} // namespace

// ---------------------------------------------------------------- exceptions

TEST_F(Erros, ExceptionSaveEditAndDeleteWithTheirAuditRowsUnderTheProduct)
{
    Armazem();
    THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
    // One day alone covers it whole; the reason is stored trimmed.
    auto nova = Excecao(0, QDate(2026, 3, 1), QDate(2026, 3, 1), u"  Embalagem nova  "_s);
    nova->Salvar(10, h);
    // Salvar writes the code it took back into the object, which started at 0.
    EXPECT_EQ(nova->Codigo(), 1);
    EXPECT_EQ(Excecoes(), QStringList{u"1|10|2026-03-01 00:00:00|2026-03-01 23:59:59|Embalagem nova"_s});
    // A second one overlapping the first is accepted and takes the next code.
    auto outra = Excecao(0, QDate(2026, 2, 20), QDate(2026, 3, 10), u"Troca de fornecedor"_s);
    outra->Salvar(10, h);
    EXPECT_EQ(outra->Codigo(), 2);

    auto alterada = Excecao(1, QDate(2026, 3, 2), QDate(2026, 3, 4), u"Embalagem nova e rótulo"_s);
    alterada->Salvar(10, h);
    // An edit keeps its code; the listing below also shows that row 2 is untouched by it.
    EXPECT_EQ(alterada->Codigo(), 1);
    EXPECT_EQ(Excecoes(),
              (QStringList{u"1|10|2026-03-02 00:00:00|2026-03-04 23:59:59|Embalagem nova e rótulo"_s,
                           u"2|10|2026-02-20 00:00:00|2026-03-10 23:59:59|Troca de fornecedor"_s}));

    TErroExcecao::Excluir(2, h);
    EXPECT_EQ(Excecoes().size(), 1);
    // Four operations leave four notes under product 10, in order. The deletion note quotes the
    // reason although Excluir receives only the code, so the reason has to be read from the row
    // before it is gone.
    EXPECT_EQ(
        S->NotasDe(CodigoDe(Funcao::ExcecoesErroSeparacao), 10),
        (QStringList{u"Cadastro de Nova Exceção de Erro da Separação: Embalagem nova"_s,
                     u"Cadastro de Nova Exceção de Erro da Separação: Troca de fornecedor"_s,
                     u"Alteração do cadastro de Exceção de Erro da Separação: Embalagem nova e rótulo"_s,
                     u"Exclusão da Exceção de Erro da Separação: Troca de fornecedor"_s}));

    const TDataPacket lista = TErroExcecao::ListarExcecoes(10);
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.AsInteger(0, u"cdErroExcecao"_s), 1);
    EXPECT_EQ(lista.AsDateTime(0, u"dtFinal"_s), QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59)));
    // Product 20 never had an exception, which shows the list is filtered by product.
    EXPECT_EQ(TErroExcecao::ListarExcecoes(20).RecordCount(), 0);
}

TEST_F(Erros, ExceptionRefusalsWriteNothing)
{
    Armazem();
    auto existente = Excecao(0, QDate(2026, 3, 1), QDate(2026, 3, 2), u"Original"_s);
    THistorico h0 = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
    existente->Salvar(10, h0);
    // Rows and audit count are captured after the one valid save, so any later difference comes
    // from a refused call.
    const QStringList antes = Excecoes();
    const int historicos = S->Contar(u"tbHistorico"_s);
    // Date and reason checks are tried with code 0 and code 1, since both the insert and the edit
    // path must refuse. Code 9 has valid dates and reason, so only the missing row can stop it.
    const struct
    {
        int Codigo;
        QDate Inicio;
        QDate Fim;
        QString Motivo;
        QString Esperado;
    } casos[] = {
        {0, QDate(2026, 3, 2), QDate(2026, 3, 1), u"Inversão"_s,
         u"[TErroExcecao] Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
        {1, QDate(2026, 3, 2), QDate(2026, 3, 1), u"Inversão"_s,
         u"[TErroExcecao] Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
        {0, QDate(2026, 3, 1), QDate(2026, 3, 1), u"   "_s, u"[TErroExcecao] Informe o Motivo da Exceção!"_s},
        {1, QDate(2026, 3, 1), QDate(2026, 3, 1), QString(),
         u"[TErroExcecao] Informe o Motivo da Exceção!"_s},
        // An exception deleted meanwhile is not reported saved.
        {9, QDate(2026, 3, 1), QDate(2026, 3, 1), u"Sumida"_s,
         u"[TErroExcecao] Exceção de Erro da Separação não encontrada!"_s},
    };
    for (const auto& c : casos) {
        THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
        EXPECT_EQ(Erro([&] { Excecao(c.Codigo, c.Inicio, c.Fim, c.Motivo)->Salvar(10, h); }), c.Esperado)
            << c.Motivo.toStdString();
    }
    THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
    // Excluir's message comes without the "[TErroExcecao] " prefix that Salvar's refusals carry.
    EXPECT_EQ(Erro([&] { TErroExcecao::Excluir(9, h); }), u"Exceção de Erro da Separação não encontrada!"_s);
    EXPECT_EQ(Excecoes(), antes);
    EXPECT_EQ(S->Contar(u"tbHistorico"_s), historicos);
}

// A save or delete cut at any of its statements leaves no trace (the message of a cut save
// comes behind the class name, so only the refused statement is tried here).
TEST_F(Erros, ExceptionWritesAreAllOrNothing)
{
    Armazem();
    const TFalhaInjetada::TTipo erro = TFalhaInjetada::TTipo::Erro;
    const int novos = ProvarTudoOuNada(Conexao(), erro, [&] {
        // Created inside the lambda so that each run of the operation starts with its own history
        // object.
        THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
        Excecao(0, QDate(2026, 3, 1), QDate(2026, 3, 2), u"Nova"_s)->Salvar(10, h);
    });
    // The floor keeps the test from passing on a probe that hardly tried anything. The edit that
    // follows addresses code 1, so it also relies on this save having gone through in the end.
    EXPECT_GE(novos, 3);
    const int alteracoes = ProvarTudoOuNada(Conexao(), erro, [&] {
        THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
        Excecao(1, QDate(2026, 3, 3), QDate(2026, 3, 4), u"Alterada"_s)->Salvar(10, h);
    });
    EXPECT_GE(alteracoes, 3);
    for (const auto tipo : {erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        // The first pass deletes the exception left by the probes above; the second finds the
        // table empty and needs a new one to delete.
        if (Excecoes().isEmpty()) {
            THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
            Excecao(0, QDate(2026, 3, 3), QDate(2026, 3, 4), u"Alterada"_s)->Salvar(10, h);
        }
        // The code is read from the row itself, the text before the first "|", so the test does
        // not depend on which code the latest insert took.
        const int codigo = Excecoes().first().section(u'|', 0, 0).toInt();
        const int exclusoes = ProvarTudoOuNada(Conexao(), tipo, [&] {
            THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
            TErroExcecao::Excluir(codigo, h);
        });
        EXPECT_GE(exclusoes, 4);
        // After the cut attempts the deletion must also have succeeded once, otherwise the row
        // would still be there.
        EXPECT_TRUE(Excecoes().isEmpty());
    }
}

// ---------------------------------------------------------------- registering errors

TEST_F(Erros, ConferenceErrorTakesTheCheckerAndIsRegisteredOncePerVolumeAndProduct)
{
    Armazem();
    S->Usuario(30, u"CONFERENTE"_s);
    // User 2 only started the conference; user 30 recorded the Conferido status five minutes
    // later. The expected rows name 30, so the checker is taken from the latter entry.
    S->Historico(5001, CodigoDe(StatusVolume::EmConferencia), 2, QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    S->Historico(5001, CodigoDe(StatusVolume::Conferido), 30, QDateTime(QDate(2026, 3, 5), QTime(10, 5)));
    TSaidaVolumeErro::RegistrarErroConferencia(5001, 10, 2);
    // Same volume and product with another error type: the call raises nothing and the first row
    // keeps type 2. Type is therefore not part of what makes an error a duplicate.
    TSaidaVolumeErro::RegistrarErroConferencia(5001, 10, 3);
    TSaidaVolumeErro::RegistrarErroConferencia(5001, 20, 3);
    // Errors are stamped with the current day at 00:00:00, not with the date of the order or of
    // the history rows.
    const QString hoje = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    EXPECT_EQ(S->Linhas(u"SELECT cdErroConferencia, "_s +
                        Conexao().Dialeto().DataHoraComoTexto(u"dtErroConferencia"_s) +
                        u", cdVolume, cdProduto, cdErroTipo, cdUsuario FROM tbSaidaVolumeErroConferencia "
                        u"ORDER BY cdErroConferencia"_s),
              (QStringList{u"1|"_s + hoje + u" 00:00:00|5001|10|2|30"_s,
                           u"2|"_s + hoje + u" 00:00:00|5001|20|3|30"_s}));
}

TEST_F(Erros, SeparationErrorTakesTheLotLineAddressAndIsRegisteredOncePerVolumeAndProduct)
{
    Armazem();
    TSaidaVolumeErro::RegistrarErroSeparacao(5001, 10, 1);
    // An exact repeat is silently ignored, and product 20 still gets the next code, 2, with no
    // gap.
    TSaidaVolumeErro::RegistrarErroSeparacao(5001, 10, 1);
    TSaidaVolumeErro::RegistrarErroSeparacao(5001, 20, 1);
    EXPECT_EQ(S->Linhas(u"SELECT cdErroSeparacao, cdVolume, cdProduto, cdEndereco, cdErroTipo "
                        u"FROM tbSaidaVolumeErroSeparacao ORDER BY cdErroSeparacao"_s),
              (QStringList{u"1|5001|10|"_s + QString::number(FEndereco) + u"|1"_s, u"2|5001|20|0|1"_s}));
}

TEST_F(Erros, RegisteringForAnUnknownVolumeOrProductIsRefusedWithoutARow)
{
    Armazem();
    // Each case breaks one argument: 9999 is no volume while product 10 exists, and 5001 exists
    // while 99 is no product. Both registering operations must answer with the same text.
    const struct
    {
        qint64 Volume;
        qint64 Produto;
        QString Esperado;
    } casos[] = {{9999, 10, u"Volume não encontrado!"_s}, {5001, 99, u"Produto não encontrado!"_s}};
    for (const auto& c : casos) {
        EXPECT_EQ(Erro([&] { TSaidaVolumeErro::RegistrarErroConferencia(c.Volume, c.Produto, 1); }),
                  c.Esperado);
        EXPECT_EQ(Erro([&] { TSaidaVolumeErro::RegistrarErroSeparacao(c.Volume, c.Produto, 1); }),
                  c.Esperado);
    }
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeErroConferencia"_s), 0);
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeErroSeparacao"_s), 0);
}

// The registering operations join the caller's transaction: its rollback takes them away.
TEST_F(Erros, RegisteringJoinsTheCallersTransaction)
{
    Armazem();
    {
        TTransacao transacao(Conexao());
        TSaidaVolumeErro::RegistrarErroSeparacao(5001, 10, 1);
        TSaidaVolumeErro::RegistrarErroConferencia(5001, 10, 1);
        // Still being inside the transaction shows that neither registration committed or closed
        // it by itself.
        EXPECT_TRUE(Conexao().InTransaction());
        transacao.Rollback();
    }
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeErroConferencia"_s), 0);
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeErroSeparacao"_s), 0);
}

// ---------------------------------------------------------------- reports

TEST_F(Erros, ReportsRefuseDatesThatAreNotDatesAndInvertedPeriods)
{
    // No data is seeded, as the period is refused before rows matter. 31/02/2026 is well formed
    // but not on the calendar, and the third case is an input mask left blank. The last period is
    // inverted by a single day; equal days are valid and used by other tests.
    const struct
    {
        QString Inicial;
        QString Final;
        QString Esperado;
    } casos[] = {
        {u"31/02/2026"_s, u"01/03/2026"_s, u"Data Inicial inválida!"_s},
        {u"01/03/2026"_s, u"abc"_s, u"Data Final inválida!"_s},
        {u"  /  /    "_s, u"01/03/2026"_s, u"Data Inicial inválida!"_s},
        {u"02/03/2026"_s, u"01/03/2026"_s,
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Erro([&] { TSaidaVolumeErro::RelatorioErrosConferencia(c.Inicial, c.Final); }), c.Esperado);
        EXPECT_EQ(Erro([&] { TSaidaVolumeErro::RelatorioErrosSeparacao(c.Inicial, c.Final); }), c.Esperado);
    }
}

TEST_F(Erros, ConferenceReportCountsPerOrderDayTypeUserAndProduct)
{
    Armazem(QDate(2026, 3, 5));
    S->Usuario(30, u"CONFERENTE"_s);
    S->Historico(5001, CodigoDe(StatusVolume::Conferido), 30, QDateTime(QDate(2026, 3, 5), QTime(10, 5)));
    // Another order on the same day but at another hour, so its error must fall in the same report
    // line as that of order 500.
    S->Saida(501, QDateTime(QDate(2026, 3, 5), QTime(16, 0)), 7);
    S->Volume(5011, 501, 1, CodigoDe(StatusVolume::Conferido), 1);
    S->Historico(5011, CodigoDe(StatusVolume::Conferido), 30, QDateTime(QDate(2026, 3, 5), QTime(17, 0)));
    // An order of the next day falls outside the period.
    S->Saida(502, QDateTime(QDate(2026, 3, 6), QTime(0, 0)), 7);
    S->Volume(5021, 502, 1, CodigoDe(StatusVolume::Conferido), 1);
    // These errors are stamped with today's date, yet the report for 05/03/2026 finds them: the
    // conference period goes by the order's date.
    TSaidaVolumeErro::RegistrarErroConferencia(5001, 10, 2);
    TSaidaVolumeErro::RegistrarErroConferencia(5011, 10, 2);
    TSaidaVolumeErro::RegistrarErroConferencia(5001, 20, 3);
    TSaidaVolumeErro::RegistrarErroConferencia(5021, 10, 2);
    const TDataPacket r = TSaidaVolumeErro::RelatorioErrosConferencia(u"05/03/2026"_s, u"05/03/2026"_s);
    // Volumes 5001 and 5011 share day, type, user and product, so they add up to 2. Product 20 has
    // no address, hence the empty sector between the two bars.
    EXPECT_EQ(LinhasDoPacote(r, {u"Data"_s, u"nmErroTipo"_s, u"cdUsuario"_s, u"nmUsuario"_s, u"cdProduto"_s,
                                 u"nmProduto"_s, u"nmEnderecoSetor"_s, u"qtErro"_s}),
              (QStringList{u"2026-03-05|Produto Trocado|30|CONFERENTE|10|DIPIRONA|MEDICAMENTOS|2"_s,
                           u"2026-03-05|Quantidade Divergente|30|CONFERENTE|20|GAZE||1"_s}));
}

// An exception of the product excuses the errors dated within it: the error's date counts,
// not the order's.
TEST_F(Erros, SeparationReportLeavesOutErrorsWithinAnExceptionOfTheProduct)
{
    Armazem(QDate(2026, 3, 5));
    THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
    Excecao(0, QDate(2026, 3, 1), QDate(2026, 3, 10), u"Embalagem nova"_s)->Salvar(10, h);
    S->Saida(501, QDateTime(QDate(2026, 3, 5), QTime(16, 0)), 7);
    S->Volume(5011, 501, 1, CodigoDe(StatusVolume::Conferido), 1);
    S->VolumeLote(5011, 1, FEndereco, 2, 2);
    S->Volume(5012, 501, 2, CodigoDe(StatusVolume::Conferido), 1);
    S->Volume(5013, 501, 3, CodigoDe(StatusVolume::Conferido), 1);
    S->Volume(5014, 501, 4, CodigoDe(StatusVolume::Conferido), 1);
    // Inserts directly because RegistrarErroSeparacao can only stamp the current day, while this
    // test needs chosen dates. Values are positional, so they must follow the table's column
    // order; the error type is fixed at 1.
    const auto erro = [&](int codigo, qint64 volume, qint64 produto, const QDateTime& quando, int endereco) {
        S->Executar(u"INSERT INTO tbSaidaVolumeErroSeparacao VALUES (:c, :d, :v, :p, :e, 1)"_s,
                    {codigo, quando, volume, produto, endereco});
    };
    erro(1, 5001, 10, QDateTime(QDate(2026, 3, 5), QTime(0, 0)), FEndereco);  // excused
    erro(2, 5011, 10, QDateTime(QDate(2026, 3, 11), QTime(0, 0)), FEndereco); // counted
    erro(3, 5012, 10, QDateTime(QDate(2026, 3, 10), QTime(18, 0)),
         FEndereco);                                                         // excused: the end day is whole
    erro(4, 5013, 10, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), FEndereco); // excused: from 00:00:00
    erro(5, 5001, 20, QDateTime(QDate(2026, 3, 5), QTime(0, 0)), 0);         // no address, no exception
    erro(6, 5014, 20, QDateTime(QDate(2026, 3, 6), QTime(0, 0)), 0);
    const TDataPacket r = TSaidaVolumeErro::RelatorioErrosSeparacao(u"01/03/2026"_s, u"31/03/2026"_s);
    // Of product 10 only error 2 remains, shown under 2026-03-05, its order's day, although the
    // error is dated the 11th. Errors 5 and 6 have different dates but orders of the same day, so
    // they merge into a count of 2. Estacao 010100 matches the first six digits of address
    // 010100001.
    EXPECT_EQ(LinhasDoPacote(r, {u"Data"_s, u"nmErroTipo"_s, u"cdProduto"_s, u"nmProduto"_s,
                                 u"nmEnderecoSetor"_s, u"Estacao"_s, u"qtErro"_s}),
              (QStringList{u"2026-03-05|Erro de Separação|10|DIPIRONA|MEDICAMENTOS|010100|1"_s,
                           u"2026-03-05|Erro de Separação|20|GAZE|SEM ENDEREÇO||2"_s}));
}

// Registered through the class: an exception from the 1st to the 10th hides an error of
// the 5th and not one of the 11th.
TEST_F(Erros, ExceptionFromFirstToTenthHidesTheFifthNotTheEleventh)
{
    // Everything is placed around today because the registered error takes the current date; the
    // order gets it too, so that it falls inside the one-day report.
    const QDate hoje = QDate::currentDate();
    Armazem(hoje);
    THistorico h = HistoricoDeTeste(Funcao::ExcecoesErroSeparacao);
    // Four days back to five days ahead is ten days inclusive, with today as the fifth.
    Excecao(0, hoje.addDays(-4), hoje.addDays(5), u"Embalagem nova"_s)->Salvar(10, h);
    TSaidaVolumeErro::RegistrarErroSeparacao(5001, 10, 1); // today: the 5th of the period
    const QString dia = hoje.toString(u"dd/MM/yyyy"_s);
    EXPECT_EQ(TSaidaVolumeErro::RelatorioErrosSeparacao(dia, dia).RecordCount(), 0);
    // The same exception moved to end the day before: the error counts.
    Excecao(1, hoje.addDays(-10), hoje.addDays(-1), u"Embalagem nova"_s)->Salvar(10, h);
    // Editing exception 1 to cover the ten days up to yesterday makes today the eleventh. Its end
    // is stored as 23:59:59 of yesterday and the error is dated 00:00:00 today, one second past
    // it. The same stored error now appears, so exceptions are applied when the report runs, not
    // when the error is registered.
    const TDataPacket r = TSaidaVolumeErro::RelatorioErrosSeparacao(dia, dia);
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.AsInteger(0, u"qtErro"_s), 1);
}
