// Zafo WMS - Gestor: start-up in its fixed order: the application set-up, the data
// modules (the main one first), the main window, the message loop.
#include "app/uSubsistemas.h"
#include "frame/uAplicacao.h"
#include "frame/uDataModules.h"
#include "frame/uFrmPrincipal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ConfigurarAplicacao(app);
    RegistrarSubsistemas();

    if (!CriarDataModules())
        return 1;

    int resultado = 0;
    {
        // Only the suite's updater starts the program.
        if (!TfrmPrincipal::VerificarArgumento(QApplication::arguments())) {
            DestruirDataModules();
            return 2;
        }
        TfrmPrincipal frmPrincipal;
        QObject::connect(
            &frmPrincipal, &TfrmPrincipal::AplicacaoTerminada, &app, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
        frmPrincipal.showMaximized();
        resultado = app.exec();
    }
    // The windows go first: they may still use the data modules while closing.
    DestruirDataModules();
    return resultado;
}
