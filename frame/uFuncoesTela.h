// Utility routines that work on window controls: numeric-only edits, date validation of
// an edit's text, the alert sound and the greyed picture buttons.
#pragma once

#include <QDate>
#include <QIcon>
#include <QString>

class QDateEdit;
class QImage;
class QLineEdit;

// Lets only digits into the edit, typed or pasted (Backspace and deleting still work).
void SoNumeros(QLineEdit* pEdit);

// Turns what is typed into the edit into upper case, keeping the cursor where it was.
void Maiusculas(QLineEdit* pEdit);

// Moves the focus to the edit and reads its text as a date (dd/mm/yyyy); raises
// pNome + " inválida!" when it is not one.
QDate ValidarData(QLineEdit* pEdit, const QString& pNome);
QDate ValidarData(QDateEdit* pEdit, const QString& pNome);

// Plays "alerta.wav" of the program folder without waiting, else sounds the system beep.
void SomDeAlerta();

// A button picture drawn in grey while idle (paler when disabled) and in colour while the
// pointer is over an auto-raised button.
QIcon IconeAcinzentado(const QImage& colorida);
