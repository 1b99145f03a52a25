#include "frame/report/uTStatusRelatorio.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

TStatusRelatorio::TStatusRelatorio(const QString& linha, QWidget* pai)
    : FLinha(linha), FJanela(std::make_unique<QProgressDialog>(pai)),
      // The writers tell each page done: the next one is at hand.
      FEscuta([this](int feitas, int total) { Pagina(std::min(feitas + 1, total), total); })
{
    FJanela->setObjectName(u"dlgStatusRelatorio"_s);
    FJanela->setWindowTitle(QString::fromUtf16(Titulo));
    FJanela->setCancelButton(nullptr);
    FJanela->setWindowModality(Qt::ApplicationModal);
    FJanela->setAutoClose(false);
    FJanela->setAutoReset(false);
    FJanela->setMinimumDuration(std::numeric_limits<int>::max());
    FJanela->setRange(0, 0);
    FJanela->hide();
    FTempo.start();
    Pagina(1);
}

TStatusRelatorio::~TStatusRelatorio() = default;

void TStatusRelatorio::Pagina(int pagina, int total)
{
    FJanela->setLabelText(QString(FLinha).replace(u"%p"_s, QString::number(pagina)));
    if (total > 0) {
        FJanela->setRange(0, total);
        FJanela->setValue(std::min(pagina, total));
    }
    // Shown once the work has lasted half a second; it paints between pages, as the work
    // runs on this thread.
    if (!FJanela->isVisible() && FTempo.elapsed() >= 500)
        FJanela->show();
    if (FJanela->isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TStatusRelatorio::Texto() const
{
    return FJanela->labelText();
}
