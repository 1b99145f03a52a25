/*
 * Shows a small centred window whose label grows by one step at each call of Avancar. The timer
 * makes those calls while events are being handled; code that keeps the thread busy can call
 * Avancar itself.
 */
#include "frame/uFrmAguarde.h"
#include "ui_uFrmAguarde.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {
const QStringList& Passos()
{
    static const QStringList passos = {u"A"_s,     u"AG"_s,     u"AGU"_s,     u"AGUA"_s,
                                       u"AGUAR"_s, u"AGUARD"_s, u"AGUARDE"_s, u"AGUARDE..."_s};
    return passos;
}
} // namespace

TfrmAguarde::TfrmAguarde(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::frmAguarde>())
{
    ui->setupUi(this);
    ui->imgAguarde->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    // The size is fixed before centring, which uses it: a 300x100 frame on a 1920x1040 area lands
    // at 810,470.
    setFixedSize(sizeHint());
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect area = frameGeometry();
        area.moveCenter(tela->availableGeometry().center());
        move(area.topLeft());
    }
    tmrAguarde.setInterval(500);
    connect(&tmrAguarde, &QTimer::timeout, this, &TfrmAguarde::Avancar);
    tmrAguarde.start();
}

TfrmAguarde::~TfrmAguarde() = default;

QString TfrmAguarde::Texto() const
{
    return ui->lblAguarde->text();
}

void TfrmAguarde::Avancar()
{
    // FPasso starts at -1, so the first step shows "A"; after index 7, (7 + 1) % 8 returns to 0.
    FPasso = (FPasso + 1) % Passos().size();
    ui->lblAguarde->setText(Passos().at(FPasso));
    // Paints the new text even when the caller is not returning to the event loop.
    QApplication::processEvents();
}
