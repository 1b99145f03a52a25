// The program's style sheet in a test, and the colours its fields paint with: a field is
// rendered as the screen would show it and the colour of most of its inside is read.
#pragma once

#include "frame/uAplicacao.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace wmstest {

// Sets the program's style sheet, as start-up does, for the life of the object; the style
// sheet before comes back afterwards.
class EstiloDoPrograma
{
public:
    EstiloDoPrograma() : FAnterior(qApp->styleSheet())
    {
        const QString estilo = EstiloDaAplicacao();
        EXPECT_FALSE(estilo.isEmpty()) << "the program's style sheet is readable";
        qApp->setStyleSheet(estilo);
    }
    ~EstiloDoPrograma() { qApp->setStyleSheet(FAnterior); }
    EstiloDoPrograma(const EstiloDoPrograma&) = delete;
    EstiloDoPrograma& operator=(const EstiloDoPrograma&) = delete;

private:
    QString FAnterior;
};

// The colour most of the middle line of the field's inside (its frame and a pixel more left
// out) is painted with: the text covers little of it, and a style that shades a box from top
// to bottom gives one colour along a line.
inline QColor FundoDoCampo(QWidget* pCampo)
{
    const QImage imagem = pCampo->grab().toImage();
    constexpr int Margem = 3;
    const int y = imagem.height() / 2;
    QMap<QRgb, int> contagem;
    for (int x = Margem; x < imagem.width() - Margem; ++x)
        ++contagem[imagem.pixel(x, y)];
    QRgb maisVista = 0;
    int vezes = -1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        if (it.value() > vezes) {
            vezes = it.value();
            maisVista = it.key();
        }
    }
    return QColor::fromRgb(maisVista);
}

// White, up to the light shading a style gives a closed choice box (drawn as a button).
inline bool Branco(const QColor& pCor)
{
    return pCor.red() >= 248 && pCor.green() >= 248 && pCor.blue() >= 248;
}

// Whether the user can type or choose in the field now.
inline bool CampoEditavel(const QWidget* pCampo)
{
    if (!pCampo->isEnabled())
        return false;
    if (const auto* edicao = qobject_cast<const QLineEdit*>(pCampo))
        return !edicao->isReadOnly();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(pCampo))
        return !texto->isReadOnly();
    if (const auto* texto = qobject_cast<const QTextEdit*>(pCampo))
        return !texto->isReadOnly();
    if (const auto* numero = qobject_cast<const QAbstractSpinBox*>(pCampo))
        return !numero->isReadOnly();
    return true;
}

// The fields of the window the user sees now (the line edit inside a spin or choice box
// belongs to its box).
inline QList<QWidget*> CamposVisiveis(QWidget* pJanela)
{
    QList<QWidget*> campos;
    for (QWidget* w : pJanela->findChildren<QWidget*>()) {
        const bool campo = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                           qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                           qobject_cast<QComboBox*>(w);
        const QWidget* dono = w->parentWidget();
        const bool interno =
            qobject_cast<QLineEdit*>(w) && dono &&
            (qobject_cast<const QAbstractSpinBox*>(dono) || qobject_cast<const QComboBox*>(dono));
        if (campo && !interno && w->isVisibleTo(pJanela))
            campos.append(w);
    }
    return campos;
}

// The visible fields of the window painted against the rule: white while editable, one and
// the same grey while read-only or disabled. Each as "name: colour (state)"; pEditaveis and
// pFixos count the fields of each kind seen.
inline QStringList CoresErradas(QWidget* pJanela, int* pEditaveis = nullptr, int* pFixos = nullptr)
{
    QStringList erradas;
    QColor cinza;
    int editaveis = 0;
    int fixos = 0;
    for (QWidget* campo : CamposVisiveis(pJanela)) {
        const QColor cor = FundoDoCampo(campo);
        const bool editavel = CampoEditavel(campo);
        bool certa = false;
        if (editavel) {
            ++editaveis;
            certa = Branco(cor);
        } else {
            ++fixos;
            if (!cinza.isValid() && !Branco(cor))
                cinza = cor;
            // A closed choice box, disabled, keeps the light shading of its button.
            certa = !Branco(cor) && (qobject_cast<QComboBox*>(campo) || cor == cinza);
        }
        if (!certa)
            erradas << campo->objectName() + QStringLiteral(": ") + cor.name() +
                           (editavel ? QStringLiteral(" (editable)")
                                     : QStringLiteral(" (read-only or disabled)"));
    }
    if (pEditaveis)
        *pEditaveis = editaveis;
    if (pFixos)
        *pFixos = fixos;
    return erradas;
}

} // namespace wmstest
