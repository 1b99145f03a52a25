// Utility routines that work on window controls: numeric-only edits, date validation of
// an edit's text, and the alert sound.
#pragma once

#include <QDate>
#include <QString>

class QDateEdit;
class QLineEdit;

// Lets only digits into the edit, typed or pasted (Backspace and deleting still work).
void SoNumeros(QLineEdit* pEdit);

// Moves the focus to the edit and reads its text as a date (dd/mm/yyyy); raises
// pNome + " inválida!" when it is not one.
QDate ValidarData(QLineEdit* pEdit, const QString& pNome);
QDate ValidarData(QDateEdit* pEdit, const QString& pNome);

// Plays "alerta.wav" of the program folder without waiting, else sounds the system beep.
void SomDeAlerta();
