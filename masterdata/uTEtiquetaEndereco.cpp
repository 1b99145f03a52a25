/*
 * Builds the print job of one label as a list of command strings, in Datamax DPL, Zebra EPL2 or
 * Zebra ZPL II. Each builder takes fixed prefixes from the tables by kind, by size and, in some
 * tables, by the length of the large text, then appends the label's own texts after passing them
 * through the function of its language. Kind and size serve directly as array indexes, so their
 * enum values 0 to 2 must keep the order of the table rows. The builders change nothing in the
 * object and hand the new list over to the caller.
 */
#include "masterdata/uTEtiquetaEndereco.h"

using namespace Qt::StringLiterals;

namespace {
// The three layouts that depend on the large text's length: 6 characters, 9, any other.
int colunaDoEndereco(const QString& endereco)
{
    // Counts code points instead of UTF-16 units, so a character stored as a surrogate pair counts
    // once. Nothing is trimmed first: a trailing space turns a text of 6 into 7 and moves it to
    // the last column.
    const qsizetype n = endereco.toUcs4().size();
    return n == 6 ? 0 : n == 9 ? 1 : 2;
}

// [kind][size][address length]; an empty prefix: the kind has no such line.
using TPrefixosEtiqueta = const char16_t* const[3][3][3];

// ---------------------------------------------------------------- Datamax DPL

constexpr TPrefixosEtiqueta dplEndereco = {
    {{u"1911S0100350120P030P020", u"1911S0100350060P025P020", u"1911S0100350030P030P018"},
     {u"1911S0100500090P040P025", u"1911S0100450035P040P025", u"1911S0100500040P040P018"},
     {u"1911S0101000045P055P035", u"1911S0101000035P050P025", u"1911S0101000030P050P020"}},
    {{u"1911S0100350030P020P015", u"1911S0100350030P020P015", u"1911S0100350030P020P011"},
     {u"1911S0100900090P040P025", u"1911S0100850035P040P025", u"1911S0100850050P040P018"},
     {u"1911S0101500070P050P030", u"1911S0101500035P050P025", u"1911S0101500035P050P020"}},
    {{u"1911S0100400030P020P015", u"1911S0100400030P020P015", u"1911S0100400030P020P011"},
     {u"1911S0100900090P040P025", u"1911S0100900030P040P020", u"1911S0100900030P040P020"},
     {u"1911S0101600070P050P030", u"1911S0101600035P050P025", u"1911S0101600030P040P020"}},
};

// The address row is empty because ComandosDataMax writes no bar code for that kind.
constexpr TPrefixosEtiqueta dplCodBarras = {
    {{u"", u"", u""}, {u"", u"", u""}, {u"", u"", u""}},
    {{u"1E1103000300250", u"1E1103000300250", u"1E1103000300240"},
     {u"1E1204000250120", u"1E1204000150090", u"1E1204000150080"},
     {u"1E1207000400120", u"1E1207000400090", u"1E1207000400085"}},
    {{u"1E1103000350250", u"1E1103000350250", u"1E1103000350240"},
     {u"1E1204000250120", u"1E1204000250080", u"1E1204000250080"},
     {u"1E1206000700120", u"1E1206000600090", u"1E1206000700085"}},
};

// Product labels only, by size.
constexpr const char16_t* dplProduto[3] = {u"1911S0100150030P006P004", u"1911S0100050020P006P004",
                                           u"1911S0100350030P006P004"};

// ---------------------------------------------------------------- Zebra EPL2

// [kind][size]: address, bar code and product line prefixes, whatever the address length.
constexpr const char16_t* epl2Linhas[3][3][3] = {
    {{u"A100,80,0,4,3,5,N,\"", u"", u""},
     {u"A100,130,0,4,3,5,N,\"", u"", u""},
     {u"A100,150,0,4,3,9,N,\"", u"", u""}},
    {{u"A40,80,0,4,2,4,N,\"", u"B460,80,0,1,3,7,80,N,\"", u""},
     {u"A100,80,0,4,3,4,N,\"", u"B100,180,0,1,5,7,150,N,\"", u""},
     {u"A80,100,0,4,3,7,N,\"", u"B80,260,0,1,5,7,130,N,\"", u""}},
    {{u"A40,50,0,4,2,4,N,\"", u"B460,50,0,1,3,7,80,N,\"", u"A40,160,0,4,1,2,N,\""},
     {u"A40,100,0,4,2,4,N,\"", u"B460,100,0,1,3,7,80,N,\"", u"A40,220,0,4,1,3,N,\""},
     {u"A80,80,0,4,3,5,N,\"", u"B80,220,0,1,5,7,100,N,\"", u"A80,350,0,4,1,3,N,\""}},
};

// ---------------------------------------------------------------- Zebra ZPL II

// Product labels, by size: address and bar-code field openings by address length.
constexpr const char16_t* zplProdutoEndereco[3][3] = {
    {u"^FO40,50^A0N,210,130^FD", u"^FO40,50^A0N,180,100^FD", u"^FO40,50^A0N,170,75^FD"},
    {u"^FO220,40^A0N,220,130^FD", u"^FO140,40^A0N,220,130^FD", u"^FO40,40^A0N,220,130^FD"},
    {u"^FO200,150^A0N,250,150^FD", u"^FO110,150^A0N,250,150^FD", u"^FO50,150^A0N,250,135^FD"},
};
// The column follows the length of the large text, not of the bar code, so both fields of a label
// use the same column.
constexpr const char16_t* zplProdutoCodBarras[3][3] = {
    {u"^FO450,60^BY2^BCN,120,N,N,N^FD", u"^FO470,60^BY2^BCN,120,N,N,N^FD", u"^FO460,60^BY2^BCN,120,N,N,N^FD"},
    {u"^FO270,240^BY3,2,15^BCN,50,Y,N,N^FD", u"^FO230,240^BY3,2,15^BCN,50,Y,N,N^FD",
     u"^FO210,240^BY3,2,15^BCN,50,Y,N,N^FD"},
    {u"^FO280,370^BY3,3,15^BCN,100,Y,N,N^FD", u"^FO230,370^BY3,3,15^BCN,100,Y,N,N^FD",
     u"^FO210,370^BY3,3,15^BCN,100,Y,N,N^FD"},
};
// These openings must end in "^FD": CampoZPL2 counts back from their end and adds the closing
// "^FS" itself.
constexpr const char16_t* zplProdutoTexto[3] = {u"^FO50,230^A0N,30,30^FD", u"^FO50,350^A0N,30,30^FD",
                                                u"^FO60,550^A0N,30,30^FD"};
// Complete fields with their own "^FS", added to the job as they stand and not through CampoZPL2.
constexpr const char16_t* zplProdutoMarca[3] = {u"^FO750,80^A0B,30,30^FDZafo WMS^FS",
                                                u"^FO750,100^A0B,30,30^FDZafo WMS^FS",
                                                u"^FO630,50^A0N,30,30^FDZafo WMS^FS"};

// Code labels, by size: brand, address opening, bar-code opening.
constexpr const char16_t* zplCodigo[3][3] = {
    {u"^FO630,50^A0N,20,20^FDZafo WMS^FS", u"^FO60,100^A0N,140,80^FD",
     u"^FO520,100^BY2,1,1^BCN,100,Y,N,N^FD"},
    {u"^FO630,30^A0N,30,30^FDZafo WMS^FS", u"^FO200,130^A0N,230,140^FD",
     u"^FO60,225^BY5,5,15^BCN,100,Y,N,N^FD"},
    {u"^FO630,50^A0N,30,30^FDZafo WMS^FS", u"^FO100,150^A0N,250,150^FD",
     u"^FO200,370^BY3,3,15^BCN,100,Y,N,N^FD"},
};

QString literalEtiqueta(const char16_t* literal)
{
    // No length is given, so the literal is read up to its terminating zero.
    return QString::fromUtf16(literal);
}

bool caractereDeControle(QChar c)
{
    // This is the Unicode class Cc: CR, LF, tab and STX, but also DEL and the range 80 to 9F
    // hexadecimal.
    return c.category() == QChar::Other_Control;
}

QString semCaracteresDeControle(const QString& pTexto)
{
    QString t;
    t.reserve(pTexto.size());
    for (const QChar c : pTexto)
        if (!caractereDeControle(c))
            t += c;
    return t;
}
} // namespace

// A DPL field runs to the CR that ends its line, so a CR inside the text would end the field early
// and leave the rest to be read as a line of its own. "AB", CR, "CD" goes in as "ABCD".
QString TEtiquetaEndereco::TextoDataMax(const QString& pTexto)
{
    return semCaracteresDeControle(pTexto);
}

QString TEtiquetaEndereco::TextoEPL2(const QString& pTexto)
{
    QString t;
    t.reserve(pTexto.size());
    for (const QChar c : pTexto) {
        if (caractereDeControle(c))
            continue;
        // Inside a quoted field the backslash escapes the next character.
        if (c == u'"' || c == u'\\')
            t += u'\\';
        t += c;
    }
    return t;
}

// Returns a whole field, from its opening to "^FS"; the opening grows only when the text needs
// escapes.
QString TEtiquetaEndereco::CampoZPL2(const QString& pAbertura, const QString& pTexto)
{
    const QString t = semCaracteresDeControle(pTexto);
    // "^" and "~" start commands even inside field data: only then does the field go in
    // hexadecimal escapes, so a plain text keeps its bytes.
    if (!t.contains(u'^') && !t.contains(u'~'))
        return pAbertura + t + u"^FS"_s;
    QString hex;
    hex.reserve(t.size() + 8);
    for (const QChar c : t) {
        // The underscore is the default escape mark of ^FH, so a typed one must be escaped too
        // once escapes are on; otherwise "_41" would print as "A". The text "A^1_" becomes
        // "A_5E1_5F".
        if (c == u'^' || c == u'~' || c == u'_') {
            hex += u'_';
            hex += QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        } else {
            hex += c;
        }
    }
    // Inserting three characters before the end turns "^FO60,100^A0N,140,80^FD" into
    // "^FO60,100^A0N,140,80^FH^FD".
    QString abertura = pAbertura;
    abertura.insert(abertura.size() - 3, u"^FH"_s); // before the closing "^FD"
    return abertura + hex + u"^FS"_s;
}

// The order of the lines matters: STX and L open the label format, Q0001 asks for one copy and E
// closes the format and prints. The FB+ and FB- lines go in pairs around the large text and the
// product line, which leaves the bar code and the brand outside them.
std::unique_ptr<QStringList> TEtiquetaEndereco::ComandosDataMax() const
{
    const int coluna = colunaDoEndereco(FEndereco);
    const QString cr = u"\r"_s;
    auto linhas = std::make_unique<QStringList>();
    *linhas << u"\x02L"_s + cr << u"FB+"_s + cr
            << literalEtiqueta(dplEndereco[FTipo][FTamanho][coluna]) + TextoDataMax(FEndereco) + cr
            << u"FB-"_s + cr;
    // The large text's length picks the bar code prefix as well: a medium code label whose large
    // text has 9 characters takes "1E1204000150090".
    if (FTipo != etEndereco)
        *linhas << literalEtiqueta(dplCodBarras[FTipo][FTamanho][coluna]) + TextoDataMax(FCodBarras) + cr;
    if (FTipo == etProduto)
        *linhas << u"FB+"_s + cr << literalEtiqueta(dplProduto[FTamanho]) + TextoDataMax(FProduto) + cr
                << u"FB-"_s + cr;
    *linhas << (FTamanho == etGrande ? u"1911S0100100345P005P004Zafo WMS"_s
                                     : u"4911S0100400395P005P004Zafo WMS"_s) +
                   cr
            << u"Q0001"_s + cr << u"E"_s + cr;
    return linhas;
}

std::unique_ptr<QStringList> TEtiquetaEndereco::ComandosZebraEPL2() const
{
    // Closes the double quote that each filled prefix of epl2Linhas leaves open, then ends the
    // line.
    const QString fim = u"\"\r"_s;
    auto linhas = std::make_unique<QStringList>();
    *linhas << u"N\r"_s
            << (FTipo != etProduto && FTamanho != etGrande ? u"A660,40,0,2,1,1,N,\"Zafo WMS\"\r"_s
                                                           : u"A660,30,0,2,1,1,N,\"Zafo WMS\"\r"_s);
    // Must keep the order of the last index of epl2Linhas: large text, bar code, product line.
    const QString valores[3] = {FEndereco, FCodBarras, FProduto};
    for (int i = 0; i < 3; ++i) {
        const QString prefixo = literalEtiqueta(epl2Linhas[FTipo][FTamanho][i]);
        // An empty prefix leaves the line out even when its text is filled in, as with the bar
        // code of an address label.
        if (!prefixo.isEmpty())
            *linhas << prefixo + TextoEPL2(valores[i]) + fim;
    }
    *linhas << u"P1\r"_s;
    return linhas;
}

std::unique_ptr<QStringList> TEtiquetaEndereco::ComandosZebraZPL2() const
{
    auto linhas = std::make_unique<QStringList>();
    *linhas << u"^XA"_s << u"^MMT"_s;
    // No switch here has a default branch: a further kind would give a job with no fields at all,
    // so it needs a case here as well as rows in the tables.
    switch (FTipo) {
    case etEndereco:
        switch (FTamanho) {
        case etPequena:
            *linhas << CampoZPL2(u"^FO210,50^A0N,250,150^FD"_s, FEndereco)
                    << u"^FO750,100^A0B,30,30^FDZafo WMS^FS"_s;
            break;
        case etMedia:
            *linhas << u"^FO630,30^A0N,30,30^FDZafo WMS^FS"_s
                    << CampoZPL2(u"^FO200,130^A0N,230,140^FD"_s, FEndereco);
            break;
        case etGrande:
            *linhas << u"^FO630,100^A0N,30,30^FDZafo WMS^FS"_s
                    << CampoZPL2(u"^FO100,320^A0N,250,150^FD"_s, FEndereco);
            break;
        }
        break;
    // The large text's length plays no part for this kind, unlike in ComandosDataMax, which picks
    // a column for it.
    case etCodigo:
        *linhas << literalEtiqueta(zplCodigo[FTamanho][0])
                << CampoZPL2(literalEtiqueta(zplCodigo[FTamanho][1]), FEndereco)
                << CampoZPL2(literalEtiqueta(zplCodigo[FTamanho][2]), FCodBarras);
        break;
    case etProduto: {
        const int coluna = colunaDoEndereco(FEndereco);
        *linhas << CampoZPL2(literalEtiqueta(zplProdutoEndereco[FTamanho][coluna]), FEndereco)
                << CampoZPL2(literalEtiqueta(zplProdutoCodBarras[FTamanho][coluna]), FCodBarras)
                << CampoZPL2(literalEtiqueta(zplProdutoTexto[FTamanho]), FProduto)
                << literalEtiqueta(zplProdutoMarca[FTamanho]);
        break;
    }
    }
    *linhas << u"^XZ"_s;
    return linhas;
}
