// Utility routines shared by the whole program (no widgets here: business classes use
// them; the routines that take a window control live in uFuncoesTela).
#pragma once

#include "frame/core/uComputador.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

// The program version, e.g. "3.0.29.11".
QString Versao();

// The program's own reversible scrambling of short texts (stored passwords): applying it
// twice gives the text back. The format is shared with the suite's other programs.
QString Criptografar(const QString& texto);
// Whether the scrambled form of the text can be stored and read back unchanged: ">"
// scrambles to the NUL character, which a database text column does not keep.
bool CriptografiaArmazenavel(const QString& texto);

// The digits "0" to "9" of the text, in their order.
QString RemoverCaracteres(const QString& texto);
QString GetStrNumber(const QString& vText);
// The digits and the unaccented letters of the text.
QString RemoverCaracteresEspeciais(const QString& texto);
// The text without any blank.
QString RemoverEspacos(const QString& texto);

// Key filter of numeric fields: a key other than a digit or Backspace (character 8)
// becomes the null character, i.e. the keystroke is dropped.
void SoNumeros(QChar& pKey);
// Whether the key passes the numeric key filter.
bool TeclaNumerica(QChar pKey);

// The digits of pValor taken as cents, as currency text with 2 decimals ("R$ 1.234,56").
QString Moeda(const QString& pValor);

// Whether pNumero is the 11 digits of a CPF with correct check digits; any other text,
// non-digits included, is simply false.
bool ValidarCPF(const QString& pNumero);

// The date written as dd/mm/yyyy; raises pNome + " inválida!" when it is not a date.
QDate ValidarData(const QString& pData, const QString& pNome);

// A blank text filter becomes "%" (then LIKE matches everything); others are trimmed.
void ValidarParametroTexto(QString& pParametro);

// The time between two moments as "hh:mm:ss" (hours absorb the days), or with CalcDias
// and at least one whole day as "Dd hh:mm:ss".
QString Calculatempo(const QDateTime& DataInicio, const QDateTime& DataTermino, bool CalcDias);
