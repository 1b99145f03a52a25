/*
 * Small helpers for window controls: filters on what an edit accepts, date checks that move the
 * focus, an alert sound and a greyed icon. The edit filters are attached once and then work by
 * themselves, since the connection and the validator belong to the edit and go away with it.
 */
#include "frame/uFuncoesTela.h"

#include "frame/core/uPastas.h"
#include "frame/uFuncoes.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

void Maiusculas(QLineEdit* pEdit)
{
    // textEdited fires for the user's edits only, so the setText below does not call this handler
    // again, and text set by the program keeps its case.
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString& texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo != texto) {
            // setText moves the cursor to the end, so without saving it a letter typed mid-text
            // would throw the user out of place.
            const int cursor = pEdit->cursorPosition();
            pEdit->setText(maiusculo);
            pEdit->setCursorPosition(cursor);
        }
    });
}

void SoNumeros(QLineEdit* pEdit)
{
    // A validator judges the whole text, so pasted text is held to digits too.
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), pEdit));
}

QDate ValidarData(QLineEdit* pEdit, const QString& pNome)
{
    // The focus moves before the check, because ValidarData may raise and the user must then
    // already be in the wrong field.
    pEdit->setFocus();
    return ValidarData(pEdit->text(), pNome);
}

QDate ValidarData(QDateEdit* pEdit, const QString& pNome)
{
    pEdit->setFocus();
    return ValidarData(pEdit->text(), pNome);
}

void SomDeAlerta()
{
    const QString arquivo = PastaDoPrograma() + u"alerta.wav"_s;
    if (QFileInfo::exists(arquivo)) {
        const QString tocador = QStandardPaths::findExecutable(u"aplay"_s);
        // Falls through to the beep when the wave file or the player is absent, or the player
        // cannot be started.
        if (!tocador.isEmpty() && QProcess::startDetached(tocador, {u"-q"_s, arquivo}))
            return;
    }
    QApplication::beep();
}

QIcon IconeAcinzentado(const QImage& colorida)
{
    // The loop casts each scan line to QRgb, which needs exactly this 32-bit layout whatever
    // format the picture came in.
    QImage cinza = colorida.convertToFormat(QImage::Format_ARGB32);
    QImage apagada = cinza;
    for (int y = 0; y < cinza.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(cinza.scanLine(y));
        auto* linhaApagada = reinterpret_cast<QRgb*>(apagada.scanLine(y));
        for (int x = 0; x < cinza.width(); ++x) {
            const int g = qGray(linha[x]);
            const int a = qAlpha(linha[x]);
            linha[x] = qRgba(g, g, g, a);
            // Halving the alpha makes the disabled picture paler: an opaque 255 becomes 127, and a
            // transparent 0 stays 0.
            linhaApagada[x] = qRgba(g, g, g, a / 2);
        }
    }
    QIcon icone;
    icone.addPixmap(QPixmap::fromImage(cinza), QIcon::Normal);
    icone.addPixmap(QPixmap::fromImage(apagada), QIcon::Disabled);
    icone.addPixmap(QPixmap::fromImage(colorida), QIcon::Active);
    icone.addPixmap(QPixmap::fromImage(colorida), QIcon::Selected);
    return icone;
}
