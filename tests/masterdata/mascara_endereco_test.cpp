// The address code as people see it and as they type it back.
#include "frame/core/uException.h"
#include "frame/core/uMascaraEdicao.h"
#include "frame/uFuncoes.h"
#include "frame/uMascaraEndereco.h"
#include "masterdata/uTEndereco.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The first field is the pattern. The 0 after it says that the value comes without its literals,
// so 010203004 fills nine digit positions and the dots are put in: 01.02.03.004.
const QString Digitos = u"99.99.99.999;0;_"_s;
// The L position takes two digits of the code, so this pattern covers nine digits although it has
// eight input positions.
const QString Letra = u"L.99.99.999;0;_"_s;

// One value, its mask and the text expected. Por says what the case is about and is printed when
// the check fails.
struct CasoMascara
{
    // A plain UTF-16 literal, turned into a QString in the loop by fromUtf16, which reads up to
    // the terminating zero.
    const char16_t* Valor;
    QString Mascara;
    const char16_t* Esperado;
    const char* Por;
};
} // namespace

TEST(AplicarMascara, ShowsTheCodeAsTheMaskSays)
{
    // A letter position shows the character that lies as many places after '@' as its two digits
    // say: 01 gives A, 26 gives Z and 00 gives '@' itself. With 99 no letter is made: L shows the
    // first 9, the next group takes 90, then 20, and the last group ends up with the four digits
    // 3004.
    const CasoMascara casos[] = {
        {u"010203004", Digitos, u"01.02.03.004", "digit positions and dots"},
        {u"010203004", Letra, u"A.02.03.004", "a letter in the street position"},
        {u"260203004", Letra, u"Z.02.03.004", "26 is the last letter"},
        {u"000203004", Letra, u"@.02.03.004", "00 gives the character before A"},
        {u"990203004", Letra, u"9.90.20.3004", "99 stays two characters, so the rest moves on by one"},
        {u"", Digitos, u"", "empty value"},
        {u"   ", Digitos, u"   ", "a value of blanks comes back unchanged"},
        {u"010203004", u""_s, u"010203004", "empty mask"},
        {u"010203004", u"   "_s, u"010203004", "a mask of blanks"},
        {u"010203004", u"99.99.99.999"_s, u"  .  .  .   ", "no ';': the literals with blanks"},
        {u"0102", Digitos, u"01.02.  .   ", "a short code shows blanks where it does not reach"},
        {u"99999999", Digitos, u"99.99.99.99 ", "the waiting area's eight digits"},
        {u"0102030045", Digitos, u"01.02.03.004", "the mask reads no more characters than it has"},
        {u"010203004", u"99-99/99:999;0; "_s, u"01-02/03:004", "other literals stay"},
        {u"010203004", u"99.99.99.999;1;_"_s, u"01.02.03.004", "save-literals flag: missing literals put in"},
    };
    for (const CasoMascara& c : casos)
        EXPECT_EQ(AplicarMascara(QString::fromUtf16(c.Valor), c.Mascara), QString::fromUtf16(c.Esperado))
            << c.Por;
}

TEST(AplicarMascara, RaisesAConversionErrorWhenALetterPositionReadsNoNumber)
{
    // XX stands where the letter's two digits are expected. It is no number, so the call raises
    // instead of showing a wrong address.
    EXPECT_THROW(AplicarMascara(u"XX0203004"_s, Letra), Exception);
    // A code too short for the letter's two characters.
    EXPECT_THROW(AplicarMascara(u"1"_s, u"LL;0;_"_s), Exception);
}

TEST(TMascaraEndereco, OneMaskReadOnceShowsEveryCodeAsAplicarMascaraDoes)
{
    // Each mask is read once and then shows codes of every shape in turn, so nothing one code
    // leaves behind may change the next.
    const QString mascaras[] = {Digitos,
                                Letra,
                                u"LL;0;_"_s,
                                u"!00.00;0;_"_s,
                                u"99.99.99.999;1;_"_s,
                                u"99-99/99:999;0; "_s,
                                u"99.99.99.999"_s,
                                u"00\\.00;0;_"_s,
                                u""_s,
                                u"   "_s};
    // The code "1" comes last on purpose of order: with the LL mask it raises, and the next pass
    // then begins with 010203004, so a failed call is also followed by a good one on the same
    // object.
    const QString codigos[] = {u"010203004"_s,  u"0102"_s,      u""_s,          u"   "_s,       u"99999999"_s,
                               u"0102030045"_s, u"260203004"_s, u"000203004"_s, u"990203004"_s, u"1"_s};
    // The key is the code followed by the mask, the same order as in the lookup below. These fixed
    // texts keep the comparison from passing when both ways of formatting go wrong alike.
    const QHash<QString, QString> esperados{
        {u"010203004"_s + Digitos, u"01.02.03.004"_s}, {u"010203004"_s + Letra, u"A.02.03.004"_s},
        {u"0102"_s + Digitos, u"01.02.  .   "_s},      {u"990203004"_s + Letra, u"9.90.20.3004"_s},
        {u"99999999"_s + Digitos, u"99.99.99.99 "_s},  {u"260203004"_s + Letra, u"Z.02.03.004"_s}};
    for (const QString& mascara : mascaras) {
        // Built once for each mask and const, so both passes below go through the same object.
        const TMascaraEndereco lida(mascara);
        // The second pass shows the first codes again after all the others have gone through,
        // which would reveal state kept between calls.
        for (int volta = 0; volta < 2; ++volta)
            for (const QString& codigo : codigos) {
                QString direto;
                bool falhouDireto = false;
                // Some pairs of code and mask raise. The direct call is tried first, and its
                // outcome decides what the mask object must do.
                try {
                    direto = AplicarMascara(codigo, mascara);
                } catch (const Exception&) {
                    falhouDireto = true;
                }
                if (falhouDireto) {
                    // Failing must match too: where AplicarMascara raises, the object read
                    // beforehand has to raise as well. There is no text to compare afterwards,
                    // hence the continue.
                    EXPECT_THROW((void)lida.Aplicar(codigo), Exception) << mascara.toStdString();
                    continue;
                }
                EXPECT_EQ(lida.Aplicar(codigo), direto)
                    << mascara.toStdString() << ' ' << codigo.toStdString();
                // Pairs without an entry in the table are held only to the agreement checked
                // above.
                const auto esperado = esperados.constFind(codigo + mascara);
                if (esperado != esperados.constEnd()) {
                    EXPECT_EQ(direto, *esperado);
                }
            }
    }
}

TEST(FormatarLista, ShowsEachRowWithTheMaskItsRuleChooses)
{
    // Rows whose masks alternate, so that masks read once are looked up by their own text.
    TDataPacket lista({TFieldDef(u"NmEndereco"_s, ftString), TFieldDef(u"Mascara"_s, ftString),
                       TFieldDef(u"NmEnderecoTipo"_s, ftString)});
    lista.AppendRow({u"010203004"_s, Digitos, u"Picking"_s});
    lista.AppendRow({u"010203004"_s, Letra, u"PALLET"_s});
    lista.AppendRow({u"020100005"_s, u""_s, u"pallet"_s});
    lista.AppendRow({u"0102"_s, Digitos, u"Picking"_s});
    // A NULL code must come out as empty text under all three rules, also when the type name is
    // NULL.
    lista.AppendRow({QVariant(), Letra, QVariant()});
    lista.AppendRow({u"260203004"_s, Letra, u"Blocado"_s});
    // The picking mask comes first and the pallet mask second; swapping them would swap the
    // results of the two rules that do not use the row's own mask.
    const TEndereco::TMascaras sistema{Digitos, Letra};

    // Each rule works on its own copy, because FormatarLista writes the display column into the
    // packet it is given.
    TDataPacket doTipo = lista;
    TEndereco::FormatarLista(doTipo, TEscolhaMascara::DoTipo, sistema);
    const QStringList esperadoDoTipo{
        u"01.02.03.004"_s, u"A.02.03.004"_s, u"020100005"_s, u"01.02.  .   "_s, u""_s, u"Z.02.03.004"_s};
    // Here the code field and the display field are named by the caller; the other two calls rely
    // on the defaults and get EnderecoFormatado. The type name is compared without regard to case,
    // and Blocado falls to the picking mask.
    TDataPacket peloNome = lista;
    TEndereco::FormatarLista(peloNome, TEscolhaMascara::PeloNomeDoTipo, sistema, u"NmEndereco"_s,
                             u"Endereco"_s);
    const QStringList esperadoPeloNome{
        u"01.02.03.004"_s, u"A.02.03.004"_s, u"B.01.00.005"_s, u"01.02.  .   "_s, u""_s, u"26.02.03.004"_s};
    TDataPacket peloNivel = lista;
    TEndereco::FormatarLista(peloNivel, TEscolhaMascara::PeloNivel, sistema);
    // "0102" has no level: it is shown with the pallet mask.
    const QStringList esperadoPeloNivel{
        u"A.02.03.004"_s, u"A.02.03.004"_s, u"02.01.00.005"_s, u"A.02.  .   "_s, u""_s, u"Z.02.03.004"_s};
    // Stops the test before the loop reads rows that are not there.
    ASSERT_EQ(doTipo.RecordCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(doTipo.AsString(i, u"EnderecoFormatado"_s), esperadoDoTipo.at(i)) << i;
        EXPECT_EQ(peloNome.AsString(i, u"Endereco"_s), esperadoPeloNome.at(i)) << i;
        EXPECT_EQ(peloNivel.AsString(i, u"EnderecoFormatado"_s), esperadoPeloNivel.at(i)) << i;
    }
}

TEST(FormatMaskText, FillsInputPositionsAroundTheLiterals)
{
    // A leading '!' fills from the right, so 12 in 00.00 becomes "  .12" instead of "12.  ". A
    // backslash makes the next character a literal, '>' leaves ab in lower case here, and '_'
    // inside the pattern shows as a blank. With flag 1 the value may come with its dot or without
    // it.
    const struct
    {
        const char16_t* Mascara;
        const char16_t* Valor;
        const char16_t* Esperado;
    } casos[] = {
        {u"00.00;0;_", u"1234", u"12.34"},  {u"00.00;0;_", u"12", u"12.  "},
        {u"!00.00;0;_", u"12", u"  .12"},   {u"00\\.00;0;_", u"1234", u"12.34"},
        {u">LL-00;0;_", u"ab12", u"ab-12"}, {u"00.00;1;_", u"12.34", u"12.34"},
        {u"00.00;1;_", u"1234", u"12.34"},  {u"00_00;0;_", u"1234", u"12 34"},
        {u"00.00", u"", u"  .  "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatMaskText(QString::fromUtf16(c.Mascara), QString::fromUtf16(c.Valor)),
                  QString::fromUtf16(c.Esperado))
            << QString::fromUtf16(c.Mascara).toStdString();
}

TEST(TraduzirEndereco, TurnsTypedTextBackIntoTheCode)
{
    // Letters become two digits, A as 01 and z as 26, and blanks around the text and dots go away.
    // B1B gives 02, 1, 02. Text such as 1B1, which begins with a digit and holds a letter, stays
    // as typed, and so does ÁB, since Á is outside A to Z.
    const struct
    {
        const char16_t* Digitado;
        const char16_t* Codigo;
    } casos[] = {
        {u"  a.02.03.004  ", u"010203004"},
        {u"A.02.03.004", u"010203004"},
        {u"B1B", u"02102"},
        {u"1B1", u"1B1"},
        {u"z", u"26"},
        {u"A.02.A3", u"0102013"},
        {u"01.02.03.004", u"010203004"},
        {u"", u""},
        {u"   ", u""},
        {u"ÁB", u"ÁB"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TraduzirEndereco(QString::fromUtf16(c.Digitado)), QString::fromUtf16(c.Codigo))
            << QString::fromUtf16(c.Digitado).toStdString();
}

TEST(LimparEnderecoDigitado, DropsBlanksAndSignsThenTranslates)
{
    // The hyphen and the inner blank go first, leaving a letter and seven digits, and then a turns
    // into 01.
    EXPECT_EQ(LimparEnderecoDigitado(u" a-02 03.004 "_s), u"010203004"_s);
    EXPECT_EQ(LimparEnderecoDigitado(u"01.02'03\"004"_s), u"010203004"_s);
    EXPECT_EQ(LimparEnderecoDigitado(u"%_"_s), u""_s);
}

TEST(EscolherMascara, FollowsEachOfTheFourRules)
{
    // The second argument of EscolherMascara changes its meaning with the rule: the type's own
    // mask, the address code or the type's name.
    const QString picking = u"99.99.99.999;0;_"_s;
    const QString pallet = u"L.99.99.999;0;_"_s;
    EXPECT_EQ(EscolherMascara(TEscolhaMascara::DoTipo, u"00-00;0; "_s, picking, pallet), u"00-00;0; "_s);
    EXPECT_EQ(EscolherMascara(TEscolhaMascara::Picking, u"010203004"_s, picking, pallet), picking);
    // This code and the next differ in the fifth and sixth digits alone: 00 there means the
    // picking mask, 03 the pallet mask.
    EXPECT_EQ(EscolherMascara(TEscolhaMascara::PeloNivel, u"010200004"_s, picking, pallet), picking);
    EXPECT_EQ(EscolherMascara(TEscolhaMascara::PeloNivel, u"010203004"_s, picking, pallet), pallet);
    EXPECT_EQ(EscolherMascara(TEscolhaMascara::PeloNomeDoTipo, u"Pallet"_s, picking, pallet), pallet);
    EXPECT_EQ(EscolherMascara(TEscolhaMascara::PeloNomeDoTipo, u"Picking"_s, picking, pallet), picking);
    EXPECT_EQ(EscolherMascara(TEscolhaMascara::PeloNomeDoTipo, u"Blocado"_s, picking, pallet), picking);
}
