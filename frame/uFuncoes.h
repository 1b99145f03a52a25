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

// An address code as people see it: pValor read through the mask characters (the part of
// pMascara before its first ";", dots removed), where an upper-case letter A to Z reads two
// digits of the code as a street letter (01 "A" ... 26 "Z", "99" kept as "99", "00" "@"),
// and every other character takes one character; the text built so is then formatted with
// the whole mask (FormatMaskText). A blank value or mask gives the value unchanged; a mask
// without ";" gives its literals with blanks. Raises a conversion error when the two
// characters read for a letter are not a number. A code shorter than the mask shows blanks
// in the positions it does not reach.
QString AplicarMascara(const QString& pValor, const QString& pMascara);
// An address text as typed turned back into a code: upper case, no surrounding blanks, no
// "."; when it begins with a letter A to Z, every occurrence of that letter becomes its
// two-digit number ("A" "01" ... "Z" "26"); other letters stay.
QString TraduzirEndereco(const QString& pEndereco);
// A typed address bound made a code: RemoverEspacos, RemoverCaracteresEspeciais, then
// TraduzirEndereco.
QString LimparEnderecoDigitado(const QString& pEndereco);

// The four ways a window chooses the display mask of an address.
enum class TEscolhaMascara
{
    // the mask of the address's type (TbEnderecoTipo.Mascara)
    DoTipo,
    // endMascaraPicking, for picking lists
    Picking,
    // level "00" (characters 5 and 6 of the code): endMascaraPicking, other levels endMascaraPallet
    PeloNivel,
    // type name "PALLET" (any letter case): endMascaraPallet, any other endMascaraPicking
    PeloNomeDoTipo
};
// pValor is what the rule looks at: the type's mask (DoTipo), nothing (Picking), the
// address code (PeloNivel) or the type name (PeloNomeDoTipo).
QString EscolherMascara(TEscolhaMascara pRegra, const QString& pValor, const QString& pMascaraPicking,
                        const QString& pMascaraPallet);

// Key filter of numeric fields: a key other than a digit or Backspace (character 8)
// becomes the null character, i.e. the keystroke is dropped.
void SoNumeros(QChar& pKey);
// Whether the key passes the numeric key filter.
bool TeclaNumerica(QChar pKey);
// Whether the text holds a digit: a masked date field showing only its mask holds none.
bool TemDigito(const QString& pTexto);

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
