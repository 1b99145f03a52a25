// Zafo WMS - Gestor: start-up in its fixed order: the application set-up, the data
// modules (the main one first), the main window, the message loop.
#include "frame/uAplicacao.h"
#include "frame/uDmPrincipal.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ConfigurarAplicacao(app);

    auto dm = std::make_unique<TdmPrincipal>();
    if (!dm->Conectado())
        return 1;

    QMainWindow frame;
    frame.setWindowTitle(TituloDaAplicacao());
    frame.setCentralWidget(new QMdiArea(&frame));
    frame.resize(1024, 700);
    frame.showMaximized();
    return app.exec();
}
