// Zafo WMS - Gestor: start-up in its fixed order: the application set-up, the data
// modules (the main one first), the main window, the message loop.
#include "frame/uAplicacao.h"
#include "frame/uDataModules.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>


int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ConfigurarAplicacao(app);

    if (!CriarDataModules())
        return 1;

    int resultado = 0;
    {
        QMainWindow frame;
        frame.setWindowTitle(TituloDaAplicacao());
        frame.setCentralWidget(new QMdiArea(&frame));
        frame.resize(1024, 700);
        frame.showMaximized();
        resultado = app.exec();
    }
    // The windows go first: they may still use the data modules while closing.
    DestruirDataModules();
    return resultado;
}
