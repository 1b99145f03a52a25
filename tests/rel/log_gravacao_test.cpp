// A text log that cannot be written never fails a save: the save commits, returns normally
// and leaves its rows and audit row, while the log failure is reported once, apart from it.
// The log level is DEBUG, so that every statement of the save tries the log as well.
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTHistorico.h"
#include "masterdata/uTTransportadora.h"
#include "masterdata/uTCaixaTipo.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

class LogIndisponivel : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        if (HasFatalFailure())
            return;
        DefinirPastaDoPrograma(FPastaLog.path());
        ASSERT_TRUE(QDir(FPastaLog.path()).mkpath(u"Log"_s));
        FArquivo =
            FPastaLog.path() + u"/Log/Log"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".txt"_s;
    }
    void TearDown() override
    {
        TLoggerSingleton::DefinirAvisoDeFalha({});
        TLoggerSingleton::Reiniciar();
        DefinirPastaDoPrograma(FPastaAnterior);
        BancoComModulos::TearDown();
    }
    // A logger created anew on the broken file, at level DEBUG, counting its notices.
    void IniciarLogger()
    {
        TLoggerSingleton::Reiniciar();
        TLoggerSingleton::DefinirAvisoDeFalha([this](const QString& texto) { FAvisos << texto; });
        TLoggerSingleton::ObterInstancia().SetLogLevel(llDebug);
    }

    QTemporaryDir FPastaLog;
    QString FPastaAnterior = PastaDoPrograma();
    QString FArquivo;
    QStringList FAvisos;
};

struct TQuebra
{
    const char* Nome;
    // Makes the day's log file unwritable.
    std::function<bool(const QString& arquivo)> Quebrar;
};

TEST_F(LogIndisponivel, SavesCommitAndReturnWhileTheFailureIsReportedOnce)
{
    const TQuebra quebras[] = {
        // Opening fails (for root as well): a folder stands where the file should be.
        {"pasta no lugar do arquivo", [](const QString& a) { return QDir().mkpath(a); }},
        // Opening works, every write fails.
        {"disco cheio",
         [](const QString& a) { return QFile::exists(u"/dev/full"_s) && QFile::link(u"/dev/full"_s, a); }},
    };
    int n = 0;
    for (const TQuebra& q : quebras) {
        SCOPED_TRACE(q.Nome);
        QFile::remove(FArquivo);
        QDir(FArquivo).removeRecursively();
        ASSERT_TRUE(q.Quebrar(FArquivo));
        IniciarLogger();
        FAvisos.clear();
        ::testing::internal::CaptureStderr();

        TTransportadora t;
        t.setNome(u"TRANSPORTADORA SEM LOG %1"_s.arg(++n));
        t.setStatus(std::make_unique<TTransportadoraStatus>(1, u"Ativa"_s));
        THistorico h = HistoricoDeTeste(Funcao::CadastroTransportadoras);
        EXPECT_NO_THROW(t.Salvar(h));

        TCaixaTipo c;
        c.setNome(u"CAIXA SEM LOG %1"_s.arg(n));
        c.setAltura(10);
        c.setLargura(20);
        c.setComprimento(30);
        c.setAproveitamento(80);
        c.setPeso(450);
        c.setCapacidade(25);
        c.setStatus(std::make_unique<TCaixaTipoStatus>(1, u"Ativo"_s));
        THistorico hc = HistoricoDeTeste(Funcao::CadastroPerfisUsuario);
        EXPECT_NO_THROW(c.Salvar(hc));
        const QString erro = QString::fromStdString(::testing::internal::GetCapturedStderr());

        ASSERT_GT(t.Codigo(), 0);
        ASSERT_GT(c.Codigo(), 0);
        EXPECT_EQ(
            TQuery(Conexao(), u"SELECT nmTransportadora FROM tbTransportadora WHERE cdTransportadora = :p"_s)
                .Valor({t.Codigo()})
                .toString(),
            t.Nome());
        EXPECT_EQ(TQuery(Conexao(), u"SELECT nmCaixaTipo FROM tbCaixaTipo WHERE cdCaixaTipo = :p"_s)
                      .Valor({c.Codigo()})
                      .toString(),
                  c.Nome());
        EXPECT_EQ(TQuery(Conexao(),
                         u"SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = :p"_s.arg(
                             CodigoDe(Funcao::CadastroTransportadoras)))
                      .Valor({t.Codigo()})
                      .toInt(),
                  1);
        EXPECT_FALSE(Conexao().InTransaction());

        // Reported once, though every statement of both saves tried the log.
        const QString falha = TLoggerSingleton::ObterInstancia().FalhaDeGravacao();
        EXPECT_TRUE(falha.startsWith(u"Não foi possível gravar o log "_s + FArquivo)) << falha.toStdString();
        EXPECT_EQ(FAvisos, QStringList{falha});
        EXPECT_EQ(erro.count(u"Não foi possível gravar o log"_s), 1) << erro.toStdString();

        // Once the file can be written again the log goes on and the failure is over.
        QFile::remove(FArquivo);
        QDir(FArquivo).removeRecursively();
        LogInfo(u"o log voltou"_s);
        EXPECT_TRUE(TLoggerSingleton::ObterInstancia().FalhaDeGravacao().isEmpty());
        QFile f(FArquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("[INFO] o log voltou"));
    }
}

} // namespace
