// bench_inicio: the program's start-up up to its login window, beside a bare Qt Widgets
// program that shows a maximised window and then a dialog.
//
//     bench_inicio --banco=SQLite:/caminho/wms_s.db [opções do Google Benchmark]
//     bench_inicio --banco=PostgreSQL:host:porta/banco/usuario/senha
//
// Each side is a process of its own (this program started again with --lado=sistema or
// --lado=limite), so the figures include starting the process and loading its libraries. A
// side ends its process the moment its dialog is shown. The program's side does what the
// program's start does (the application set-up, the data modules, the main window shown
// maximised, the login once the frame is on the screen) in a folder of its own holding the
// connection file and the report project.
#include "app/uSubsistemas.h"
#include "bench/uMedicao.h"

#include "db/uOpcaoConexao.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uAplicacao.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"
#include "frame/uFrmLogin.h"
#include "frame/uFrmPrincipal.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace Qt::StringLiterals;

namespace {

// Ends the process as soon as a window of the given class is shown.
class TFimNaJanela : public QObject
{
public:
    explicit TFimNaJanela(const char* classe) : FClasse(classe) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && objeto->inherits(FClasse))
            ::_exit(0);
        return false;
    }

private:
    const char* FClasse;
};

// A side that never reaches its dialog (an error message waiting for a click) ends too.
void limitarTempo()
{
    QTimer::singleShot(60'000, [] { ::_exit(3); });
}

int ladoSistema(int argc, char** argv, const QString& pasta)
{
    QApplication app(argc, argv);
    ConfigurarAplicacao(app);
    DefinirPastaDoPrograma(pasta);
    TdmPrincipal::DefinirAjusteRelogio([](const QDateTime&) {});
    RegistrarSubsistemas();
    TFimNaJanela fim("TfrmLogin");
    app.installEventFilter(&fim);
    limitarTempo();
    if (!CriarDataModules())
        return 2;
    TfrmPrincipal frmPrincipal;
    frmPrincipal.showMaximized();
    return QApplication::exec() == 0 ? 4 : 5;
}

int ladoLimite(int argc, char** argv)
{
    QApplication app(argc, argv);
    TFimNaJanela fim("QDialog");
    app.installEventFilter(&fim);
    limitarTempo();
    QMainWindow janela;
    janela.setWindowTitle(u"Programa"_s);
    janela.showMaximized();
    QDialog dialogo(&janela);
    dialogo.setWindowTitle(u"Entrar"_s);
    QTimer::singleShot(0, &dialogo, [&dialogo] { dialogo.exec(); });
    return QApplication::exec() == 0 ? 4 : 5;
}

QByteArray programa;
QByteArray pastaDoSistema;
bool falhou = false;

// Runs this program as one side; the milliseconds until it ended.
double rodar(const char* lado, benchmark::State& estado)
{
    QByteArray opcaoLado = QByteArray("--lado=") + lado;
    QByteArray opcaoPasta = "--pasta=" + pastaDoSistema;
    char* args[] = {programa.data(), opcaoLado.data(), opcaoPasta.data(), nullptr};
    QElapsedTimer relogio;
    relogio.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, programa.constData(), nullptr, nullptr, args, environ) != 0) {
        falhou = true;
        estado.SkipWithError("não foi possível iniciar o processo");
        return 0;
    }
    int situacao = 0;
    waitpid(pid, &situacao, 0);
    const double ms = medicao::Ms(relogio);
    if (!WIFEXITED(situacao) || WEXITSTATUS(situacao) != 0) {
        falhou = true;
        const QByteArray erro = QByteArray(lado) + ": o processo terminou sem mostrar o diálogo (" +
                                QByteArray::number(WIFEXITED(situacao) ? WEXITSTATUS(situacao) : -1) + ")";
        estado.SkipWithError(erro.constData());
    }
    return ms;
}

void AteLogin(benchmark::State& estado)
{
    medicao::Medir(
        estado, [&] { return rodar("sistema", estado); }, [&] { return rodar("limite", estado); });
    // The start-up may take at most 1.3 times the bare program's.
    estado.counters["cumpre"] = estado.counters["razao"] <= 1.3 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString conexao = qEnvironmentVariable("WMS_BENCH_BANCO");
    QString lado, pasta;
    std::vector<char*> argumentos;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--banco=", 8) == 0)
            conexao = QString::fromLocal8Bit(argv[i] + 8);
        else if (std::strncmp(argv[i], "--lado=", 7) == 0)
            lado = QString::fromLocal8Bit(argv[i] + 7);
        else if (std::strncmp(argv[i], "--pasta=", 8) == 0)
            pasta = QString::fromLocal8Bit(argv[i] + 8);
        else
            argumentos.push_back(argv[i]);
    }
    if (lado == u"sistema"_s)
        return ladoSistema(1, argv, pasta);
    if (lado == u"limite"_s)
        return ladoLimite(1, argv);

    QTextStream erros(stderr);
    if (conexao.isEmpty()) {
        erros << u"Informe o banco: --banco=SQLite:arquivo ou "
                 u"--banco=PostgreSQL:host[:porta]/banco/usuario/senha "
                 u"(ou WMS_BENCH_BANCO)."_s
              << Qt::endl;
        return 1;
    }
    // The program's folder: its connection file and the report project beside this program.
    QTemporaryDir temporaria;
    try {
        QCoreApplication app(argc, argv);
        programa = QFile::encodeName(QCoreApplication::applicationFilePath());
        pastaDoSistema = QFile::encodeName(temporaria.path());
        const QString udl = QDir(temporaria.path()).filePath(u"cntPrincipal.udl"_s);
        if (!TIniFile::Gravar(udl, TOpcaoConexao::TextoDataLink(conexao), TIniFile::TCodificacao::Utf16LE))
            throw Exception(u"Não foi possível gravar o arquivo de conexão."_s);
        const QString projeto = QDir(QCoreApplication::applicationDirPath()).filePath(u"RuvoWMS.rav"_s);
        QFile::copy(projeto, QDir(temporaria.path()).filePath(u"RuvoWMS.rav"_s));
    } catch (const Exception& e) {
        erros << e.Message() << Qt::endl;
        return 1;
    }

    int n = static_cast<int>(argumentos.size());
    benchmark::Initialize(&n, argumentos.data());
    benchmark::RegisterBenchmark("Inicio/AteLogin", AteLogin)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return falhou ? 1 : 0;
}
