// Edit masks in the manner of the workstation's masked edits: a mask text of up to three
// parts separated by ";" (the mask characters, the save-literals flag "0"/"1" and the
// blank character). Qt's input masks use another syntax, so the formatting is done here.
//
// Mask characters: input positions "L" "l" (letter), "A" "a" (letter or digit), "C" "c"
// (any character), "0" "9" "#" (digit); directives "!" (fill from the right), ">" "<" and
// "<>" (letter case while typing; they take no place), "\" (the next character is a
// literal); "_" stands for a blank; every other character is a literal shown as it is.
// A ";" is a field separator only within the last four characters of the mask.
#pragma once

#include <QString>

#include <vector>

// The value formatted with the whole mask, the blank character being a space:
// - save flag "0" (or none): the value holds only the characters of the input positions;
//   they fill the input positions from the left (from the right under "!"), the literals
//   go between them, missing input positions show a blank and characters left over stay
//   at the end;
// - save flag "1": the value already holds the literals where the mask has them; missing
//   literals are put in and missing input positions show a blank.
QString FormatMaskText(const QString& pMascara, const QString& pValor);

// A mask read once, to format many values with it: Formatar(v) gives FormatMaskText(mask, v).
class TMascaraEdicao
{
public:
    explicit TMascaraEdicao(const QString& pMascara);
    QString Formatar(const QString& pValor) const;

private:
    // An input position (shown from the value) or a literal (shown as it is).
    struct TPosicao
    {
        bool Entrada;
        QChar Literal;
    };
    QString formatarSemLiterais(const QString& valor) const;
    QString formatarComLiterais(const QString& valor) const;

    std::vector<TPosicao> FPosicoes;
    bool FSalvaLiterais = true;
    bool FInvertida = false;
};
