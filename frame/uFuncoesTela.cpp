#include "frame/uFuncoesTela.h"

#include "frame/core/uPastas.h"
#include "frame/uFuncoes.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

void SoNumeros(QLineEdit* pEdit)
{
    // A validator judges the whole text, so pasted text is held to digits too.
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), pEdit));
}

QDate ValidarData(QLineEdit* pEdit, const QString& pNome)
{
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
        if (!tocador.isEmpty() && QProcess::startDetached(tocador, {u"-q"_s, arquivo}))
            return;
    }
    QApplication::beep();
}
