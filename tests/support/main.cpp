// Test program entry: a widget application on the offscreen platform, message boxes that
// never block, a clock that is never set, and a program folder of the test's own.
#include "app/uSubsistemas.h"
#include "frame/uAplicacao.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uPastas.h"
#include "frame/report/uFrmOpcoesRelatorio.h"
#include "frame/uDmPrincipal.h"
#include "frame/uLoggerSingleton.h"
#include "support/uRespostas.h"
#include "support/uTrabalhadores.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixarFusoHorario();
    TLoggerSingleton::Instalar();
    RegistrarSubsistemas();
    QApplication::setApplicationName(QStringLiteral("Gestor"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir pasta;
    DefinirPastaDoPrograma(pasta.path());
    TDialogo::DefinirRespondedor([](const TMensagem& m) { return RespostaPadrao(m); });
    // The report setup dialog keeps the destination its caller asked for.
    TFrmOpcoesRelatorio::DefinirPergunta([](TOpcoesRelatorio&) { return true; });
    TdmPrincipal::DefinirAjusteRelogio([](const QDateTime&) {});
    // Started by a test as another workstation: its work instead of the tests.
    if (const int codigo = wmstest::RodarTrabalhoDoAmbiente(); codigo >= 0)
        return codigo;
    const int resultado = RUN_ALL_TESTS();
    // Work still running on Qt's pooled threads (a file dialog's or a printer's look-ups) ends
    // before the program does, so that the leak check at exit never sees it in flight.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return resultado;
}
