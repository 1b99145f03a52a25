/*
 * Checks the small text, date, number and host helpers that the rest of the program leans on,
 * mostly by running tables of input and expected output through them. The cases are independent
 * and need no database, but the date and digit-field ones build real widgets, so a running Qt
 * application is required. Several helpers change their argument in place, so the loops hand them
 * a copy of the table entry. The alert sound case is the one that touches the disk, creating and
 * removing a file in the program folder.
 */
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesTela.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The stored passwords of the suite were written with this scrambling: a change of the
// key or of the order of the passes would lock every user out.
TEST(Criptografar, MatchesTheStoredFormAndIsItsOwnInverse)
{
    // The stored form keeps the length, eight characters for eight. The digits 1, 2 and 3 land on
    // control characters, which is why the tail is built from code points instead of being typed
    // in the literal.
    const QString armazenado = u"m[PV_"_s + QChar(0x0F) + QChar(0x0C) + QChar(0x0D);
    EXPECT_EQ(Criptografar(u"Senha123"_s), armazenado);
    EXPECT_EQ(Criptografar(armazenado), u"Senha123"_s);
    EXPECT_EQ(Criptografar(QString()), QString());

    // The samples cover accents, an emoji that takes two UTF-16 units and plain blanks, so a pass
    // that worked on bytes or on whole code points would show up here.
    for (const QString& texto : {u"abc"_s, u"Sênha çº ª 2024!"_s, u"😀 emoji"_s, u"  "_s})
        EXPECT_EQ(Criptografar(Criptografar(texto)), texto) << texto.toStdString();
}

// ">" scrambles to NUL, which PostgreSQL refuses in text: callers must refuse it.
TEST(Criptografar, TellsWhetherTheScrambledFormCanBeStored)
{
    EXPECT_TRUE(CriptografiaArmazenavel(u"Senha123 ºª"_s));
    EXPECT_TRUE(CriptografiaArmazenavel(QString()));
    EXPECT_FALSE(CriptografiaArmazenavel(u"a>b"_s));
}

// Every audit row, the about box and the login show it: the build's version, four numbers.
TEST(Versao, IsTheBuildVersionInFourNumbers)
{
    EXPECT_EQ(Versao(), QStringLiteral(WMS_VERSAO));
    EXPECT_TRUE(QRegularExpression(u"^\\d+\\.\\d+\\.\\d+\\.\\d+$"_s).match(Versao()).hasMatch())
        << Versao().toStdString();
}

// The workstation of every audit row: the machine's own host name.
TEST(NomeDoComputador, IsTheHostName)
{
    // gethostname may leave a truncated name unterminated. The zeroed buffer and the size reduced
    // by one guarantee a closing NUL.
    char nome[256] = {};
    ASSERT_EQ(gethostname(nome, sizeof nome - 1), 0);
    EXPECT_FALSE(NomeDoComputador().isEmpty());
    EXPECT_EQ(NomeDoComputador(), QString::fromLocal8Bit(nome));
}

// Text that is not eleven digits (non-digits anywhere, too short, too long) is simply not
// a CPF: the validator answers no rather than failing with a conversion error. One digit
// repeated eleven times adds up for both check digits and is refused all the same.
TEST(ValidarCPF, ChecksBothCheckDigits)
{
    struct Caso
    {
        QString numero;
        bool valido;
    };
    // For 529982247 the weights 10 to 2 give 295, remainder 9 by 11, so the first check digit is
    // 11 - 9 = 2. With that digit and weights 11 to 2 the sum is 347, remainder 6, so the second
    // is 5. The entry ending in 24 breaks the second digit and the one ending in 15 the first. The
    // Arabic-Indic entry has eleven characters that Unicode counts as digits, yet is refused.
    const Caso casos[] = {
        {u"52998224725"_s, true},  {u"11144477735"_s, true},   {u"12345678909"_s, true},
        {u"52998224724"_s, false}, {u"52998224715"_s, false},  {u"529982247"_s, false},
        {u"5299822472"_s, false},  {u"529982247250"_s, false}, {u"529.982.247-25"_s, false},
        {u"5299822472a"_s, false}, {u"abcdefghijk"_s, false},  {QString(), false},
        {u"52a98224725"_s, false}, {u" 5299822472"_s, false},  {u"12345678"_s, false},
        {u"٥٢٩٩٨٢٢٤٧٢٥"_s, false}, {u"00000000191"_s, true}, // eight equal digits are a CPF
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarCPF(c.numero), c.valido) << c.numero.toStdString();
    for (char16_t digito = u'0'; digito <= u'9'; ++digito)
        EXPECT_FALSE(ValidarCPF(QString(11, QChar(digito)))) << QString(11, QChar(digito)).toStdString();
}

TEST(ValidarCPF, AnySingleChangedDigitMakesItInvalid)
{
    const QString valido = u"52998224725"_s;
    ASSERT_TRUE(ValidarCPF(valido));
    for (int i = 0; i < valido.size(); ++i) {
        QString alterado = valido;
        // Each position in turn moves up by one and 9 wraps to 0, so the text keeps eleven digits
        // and is refused for its sums, not its shape.
        alterado[i] = QChar(u'0' + (valido.at(i).unicode() - u'0' + 1) % 10);
        EXPECT_FALSE(ValidarCPF(alterado)) << alterado.toStdString();
    }
}

TEST(Calculatempo, FormatsHoursOrDaysAsAsked)
{
    const QDateTime inicio(QDate(2024, 3, 1), QTime(8, 0, 0));
    struct Caso
    {
        qint64 segundos;
        bool calcDias;
        QString esperado;
    };
    const qint64 dia = 86400;
    // Without the day flag the hours run past 24: 2 days and 5 hours give 2 * 24 + 5 = 53. With it
    // the days go in front, but a span under one day gets no "0d".
    const Caso casos[] = {
        {30 * 60, false, u"00:30:00"_s},
        {30 * 60, true, u"00:30:00"_s},
        {dia + 2 * 3600, false, u"26:00:00"_s},
        {2 * dia + 5 * 3600 + 7 * 60 + 9, true, u"2d 05:07:09"_s},
        {2 * dia + 5 * 3600 + 7 * 60 + 9, false, u"53:07:09"_s},
        {5 * dia, false, u"120:00:00"_s},
        {0, true, u"00:00:00"_s},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Calculatempo(inicio, inicio.addSecs(c.segundos), c.calcDias), c.esperado);
        // The order of the two moments does not matter.
        EXPECT_EQ(Calculatempo(inicio.addSecs(c.segundos), inicio, c.calcDias), c.esperado);
    }
}

TEST(ValidarParametroTexto, BlankBecomesPercentOthersAreTrimmed)
{
    // A blank filter becomes the LIKE wildcard that matches any text. A percent sign already typed
    // is kept and not doubled.
    const std::pair<QString, QString> casos[] = {
        {u"   "_s, u"%"_s}, {QString(), u"%"_s}, {u" ab c "_s, u"ab c"_s}, {u"x%"_s, u"x%"_s}};
    for (const auto& [entrada, esperado] : casos) {
        QString p = entrada;
        ValidarParametroTexto(p);
        EXPECT_EQ(p, esperado);
    }
}

TEST(ValidarData, ReadsBrazilianShortDates)
{
    // The day comes first, so 1/2/2024 is the first of February. A two-digit year falls in this
    // century and blanks around the date are ignored.
    const std::pair<QString, QDate> casos[] = {
        {u"31/12/2024"_s, QDate(2024, 12, 31)}, {u"01/02/2024"_s, QDate(2024, 2, 1)},
        {u"1/2/2024"_s, QDate(2024, 2, 1)},     {u" 29/02/2024 "_s, QDate(2024, 2, 29)},
        {u"05/03/24"_s, QDate(2024, 3, 5)},
    };
    for (const auto& [texto, data] : casos)
        EXPECT_EQ(ValidarData(texto, u"Data Inicial"_s), data) << texto.toStdString();
}

TEST(ValidarData, RaisesTheFieldNameWithInvalida)
{
    // An untouched input mask, a month of 31, ISO order and a trailing time are all refused. A
    // date must fill the whole text, not just begin it.
    for (const QString& texto : {u"31/02/2024"_s, u"12/31/2024"_s, QString(), u"  /  /    "_s, u"abc"_s,
                                 u"2024-12-31"_s, u"01/01/2024 10:00"_s, u"1a/01/2024"_s}) {
        try {
            ValidarData(texto, u"Data Final"_s);
            // Without this line a call that raised nothing would skip the catch block and the case
            // would pass unnoticed.
            ADD_FAILURE() << "accepted " << texto.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Data Final inválida!"_s);
        }
    }
}

TEST(ValidarData, EditFormFocusesTheControlBeforeRaising)
{
    QWidget janela;
    auto* outro = new QLineEdit(&janela);
    auto* edit = new QLineEdit(&janela);
    auto* dataEdit = new QDateEdit(QDate(2024, 5, 6), &janela);
    dataEdit->setDisplayFormat(u"dd/MM/yyyy"_s);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // The focus starts on a third control, so finding it on the edit later proves that the call
    // moved it.
    outro->setFocus();

    edit->setText(u"32/01/2024"_s);
    EXPECT_THROW(ValidarData(edit, u"Data Inicial"_s), Exception);
    EXPECT_TRUE(edit->hasFocus());

    edit->setText(u"15/01/2024"_s);
    EXPECT_EQ(ValidarData(edit, u"Data Inicial"_s), QDate(2024, 1, 15));
    EXPECT_EQ(ValidarData(dataEdit, u"Data Final"_s), QDate(2024, 5, 6));
    // The date here was valid and the focus moved all the same: the control form focuses first,
    // whatever the outcome.
    EXPECT_TRUE(dataEdit->hasFocus());
}

TEST(TextoDeCodigos, KeepsOnlyWhatEachRoutineAllows)
{
    // The accented letters and the underscore count as special characters, but the routine that
    // strips blanks leaves them alone.
    const QString texto = u" Ab-1.2/3 çÉ_9 "_s;
    EXPECT_EQ(RemoverCaracteres(texto), u"1239"_s);
    EXPECT_EQ(GetStrNumber(texto), u"1239"_s);
    EXPECT_EQ(RemoverCaracteresEspeciais(texto), u"Ab1239"_s);
    EXPECT_EQ(RemoverEspacos(texto), u"Ab-1.2/3çÉ_9"_s);
    EXPECT_EQ(RemoverEspacos(u"\tAB C\n"_s), u"ABC"_s);
    // Digits of other scripts are not codes.
    EXPECT_EQ(RemoverCaracteres(u"١٢3"_s), u"3"_s);
}

TEST(SoNumeros, DropsAnyKeyButDigitsAndBackspace)
{
    const std::pair<QChar, bool> casos[] = {{u'0', true},  {u'9', true},          {QChar(8), true},
                                            {u'a', false}, {u' ', false},         {u'-', false},
                                            {u',', false}, {QChar(0x0661), false}};
    for (const auto& [tecla, passa] : casos) {
        QChar k = tecla;
        SoNumeros(k);
        // A refused key is turned into the null character in place; an accepted one is left as it
        // was.
        EXPECT_EQ(k, passa ? tecla : QChar()) << int(tecla.unicode());
        EXPECT_EQ(TeclaNumerica(tecla), passa);
    }
}

// Keystrokes alone would let pasted text through to the conversions.
TEST(SoNumeros, EditRefusesTypedAndPastedNonDigits)
{
    QLineEdit edit;
    SoNumeros(&edit);
    QTest::keyClicks(&edit, u"1a2 -3"_s);
    EXPECT_EQ(edit.text(), u"123"_s);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"12"_s);
    // Inserted text is taken or refused as a whole. "4x5" is not reduced to "45", which would have
    // given "1245" already here.
    edit.insert(u"4x5"_s);
    EXPECT_EQ(edit.text(), u"12"_s);
    edit.insert(u"45"_s);
    EXPECT_EQ(edit.text(), u"1245"_s);
}

TEST(Moeda, TakesTheDigitsAsCents)
{
    const QChar nbsp(0xA0);
    const auto real = [&nbsp](const QString& valor) { return QString(u"R$"_s + nbsp + valor); };
    // Anything but digits is dropped before counting cents, so typing 5 after "R$ 12,34" leaves
    // 12345, shown as 123,45. Twenty nines do not fit 64 bits and fall back to zero.
    const std::pair<QString, QString> casos[] = {
        {u"123456"_s, real(u"1.234,56"_s)},
        {QString(), real(u"0,00"_s)},
        {u"abc"_s, real(u"0,00"_s)},
        {u"5"_s, real(u"0,05"_s)},
        {real(u"12,34"_s) + u'5', real(u"123,45"_s)},
        {u"99999999999999999999"_s, real(u"0,00"_s)},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(Moeda(entrada), esperado) << entrada.toStdString();
}

TEST(SomDeAlerta, ReturnsWithoutWaitingWithOrWithoutTheFile)
{
    // Nothing is asserted about the sound: the case passes when both calls return, first with no
    // file and then with an empty one.
    const QString arquivo = PastaDoPrograma() + u"alerta.wav"_s;
    QFile::remove(arquivo);
    SomDeAlerta();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    SomDeAlerta();
    QFile::remove(arquivo);
}
