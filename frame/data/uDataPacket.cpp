/*
 * Keeps the rows of a query in memory as one typed array per field and converts values between
 * those arrays and QVariant. A write passes through TDataPacket::Converter, which fits the value
 * to the field's type, then Mutavel, which gives the packet its own copy of a shared column, and
 * last the column's Definir or Inserir. A read goes straight to the column's Valor, which rebuilds
 * the QVariant. FCampos and FColunas run in parallel by field index, and a row operation must
 * touch each column so that their lengths stay equal to FLinhas. The ISO readers and Comparar work
 * on values alone and need no packet.
 */
#include "frame/data/uDataPacket.h"

#include "frame/core/uException.h"
#include "frame/data/uLeituraIso.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace li = leituraiso;

// Walks the bytes once: each lead byte tells how many continuation bytes follow, their bits are
// gathered into a code point, and the code point is then range-checked. For E2 82 AC, cp goes from
// 0x02 to 0x82 to 0x20AC, the euro sign, and i moves on by 3. An empty text is valid.
bool leituraiso::Utf8Valido(std::string_view t)
{
    const auto* s = reinterpret_cast<const unsigned char*>(t.data());
    const size_t n = t.size();
    size_t i = 0;
    while (i < n) {
        // ASCII runs eight bytes at a time.
        while (i + 8 <= n) {
            // memcpy reads the eight bytes whatever the alignment of the text; a pointer cast to
            // quint64 would not allow that. The mask tests the top bit of each byte, so one byte
            // of 0x80 or more ends the fast run and is examined singly below.
            quint64 w;
            std::memcpy(&w, s + i, 8);
            if (w & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t extra = 0;
        quint32 cp = 0;
        // Leads C0 and C1 are left out because they could only begin overlong forms of ASCII, and
        // F5 upward because they would pass U+10FFFF. A continuation byte where a lead is expected
        // also falls through to the refusal.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence is at i + extra, so it must be below n; a text cut in the
        // middle of a character is refused before the loop reads past its end.
        if (i + extra >= n)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char d = s[i + k];
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

namespace {
// The bit of a row in a null bitmap.
inline quint64 bit(qsizetype linha)
{
    // Gives only the position inside a 64-bit word; the caller picks the word with linha >> 6. Row
    // 70 is bit 6 of word 1.
    return quint64(1) << (linha & 63);
}

// Inserts a value at `linha` in an array of `tamanho` (the last ones move up).
template <typename T> void inserirEm(std::vector<T>& v, qsizetype linha, const T& x)
{
    v.insert(v.begin() + linha, x);
}

// The bitmap with a bit inserted at `linha` (bits after it move up one).
void inserirBit(std::vector<quint64>& bits, qsizetype tamanho, qsizetype linha, bool valor)
{
    // tamanho is the row count before the insertion, so the bitmap is first sized for one row
    // more: with 64 rows, (64 + 1 + 63) / 64 gives 2 words.
    bits.resize(size_t(tamanho + 1 + 63) / 64, 0);
    // Runs from the end down so that each bit is read before its place is overwritten; going
    // upward would spread the bit at linha over all the later rows.
    for (qsizetype k = tamanho; k > linha; --k) {
        const bool b = (bits[size_t(k - 1) >> 6] >> ((k - 1) & 63)) & 1u;
        if (b)
            bits[size_t(k) >> 6] |= bit(k);
        else
            bits[size_t(k) >> 6] &= ~bit(k);
    }
    if (valor)
        bits[size_t(linha) >> 6] |= bit(linha);
    else
        bits[size_t(linha) >> 6] &= ~bit(linha);
}

void removerBit(std::vector<quint64>& bits, qsizetype tamanho, qsizetype linha)
{
    // Runs upward, the opposite of inserirBit, because each bit here comes from the position after
    // it and must be read before that position changes.
    for (qsizetype k = linha; k + 1 < tamanho; ++k) {
        const bool b = (bits[size_t(k + 1) >> 6] >> ((k + 1) & 63)) & 1u;
        if (b)
            bits[size_t(k) >> 6] |= bit(k);
        else
            bits[size_t(k) >> 6] &= ~bit(k);
    }
    bits.resize(size_t(tamanho - 1 + 63) / 64);
}

} // namespace

// Must stay the inverse of Valor: what is encoded here for a type is decoded there. The value is
// expected to be of the field's type already, since the Qt conversions used here report no
// failure.
qint64 TColunaPacote::InteiroDe(TFieldType tipo, const QVariant& v)
{
    switch (tipo) {
    case ftDate:
        return v.toDate().toJulianDay();
    case ftTime:
        return v.toTime().msecsSinceStartOfDay();
    case ftDateTime:
        return v.toDateTime().toMSecsSinceEpoch();
    case ftBoolean:
        return v.toBool() ? 1 : 0;
    default:
        return v.toLongLong();
    }
}

// ---------------------------------------------------------------- column

TColunaPacote::TArmazenamento TColunaPacote::ArmazenamentoDe(TFieldType tipo)
{
    // Decides which array a column fills. The other arrays stay empty, so code that reads Inteiro,
    // Real or Texto must match this choice; types not named here go to the integer array.
    switch (tipo) {
    case ftFloat:
    case ftCurrency:
        return arReal;
    case ftString:
        return arTexto;
    default:
        return arInteiro;
    }
}

QVariant TColunaPacote::Valor(qsizetype linha) const
{
    if (Nulo(linha))
        return {};
    switch (FTipo) {
    case ftInteger:
        return int(FInteiros[size_t(linha)]);
    case ftLargeint:
        return qlonglong(FInteiros[size_t(linha)]);
    case ftBoolean:
        return FInteiros[size_t(linha)] != 0;
    case ftFloat:
    case ftCurrency:
        return FReais[size_t(linha)];
    case ftString: {
        const std::string_view t = Texto(linha);
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    }
    case ftDate:
        return QDate::fromJulianDay(FInteiros[size_t(linha)]);
    case ftTime:
        return QTime::fromMSecsSinceStartOfDay(int(FInteiros[size_t(linha)]));
    case ftDateTime:
        // Yields a date-time in local time, matching the local readings made by LerDataHora.
        return QDateTime::fromMSecsSinceEpoch(FInteiros[size_t(linha)]);
    }
    return {};
}

void TColunaPacote::MarcarNulo(qsizetype linha, bool nulo)
{
    // The bitmap is created at the first null, with zero bits for the existing rows. Writing a
    // value over the last null does not drop it, so TemNulos may be true for a column that holds
    // no null at that moment.
    if (FNulos.empty()) {
        if (!nulo)
            return;
        FNulos.assign(size_t(FTamanho + 63) / 64, 0);
    }
    if (nulo)
        FNulos[size_t(linha) >> 6] |= bit(linha);
    else
        FNulos[size_t(linha) >> 6] &= ~bit(linha);
}

void TColunaPacote::GravarTexto(qsizetype linha, const QString& texto)
{
    const QByteArray b = texto.toUtf8();
    // The text goes to the end of the pool even when the cell had one before; only the offset and
    // length change. The old bytes stay until Definir rebuilds the pool, which is why Definir
    // counts them before calling this.
    FInicios[size_t(linha)] = FPool.size();
    FTamanhos[size_t(linha)] = quint32(b.size());
    FPool.insert(FPool.end(), b.constData(), b.constData() + b.size());
}

void TColunaPacote::Definir(qsizetype linha, const QVariant& valor)
{
    const bool nulo = valor.isNull();
    MarcarNulo(linha, nulo);
    switch (Armazenamento()) {
    case arInteiro:
        // A null still takes a slot holding 0, so that array positions match row numbers. Whoever
        // reads the raw arrays must ask Nulo first, as 0 is also an ordinary value.
        FInteiros[size_t(linha)] = nulo ? 0 : InteiroDe(FTipo, valor);
        break;
    case arReal:
        FReais[size_t(linha)] = nulo ? 0 : valor.toDouble();
        break;
    case arTexto:
        if (nulo) {
            FMortos += qsizetype(FTamanhos[size_t(linha)]);
            FTamanhos[size_t(linha)] = 0;
        } else {
            // Texts rewritten often leave dead bytes behind; the pool is rebuilt once they
            // outweigh the live ones.
            FMortos += qsizetype(FTamanhos[size_t(linha)]);
            GravarTexto(linha, valor.toString());
            // Both conditions must hold: the fixed floor keeps small pools from being rebuilt over
            // and over. A pool of 10,000 bytes is rebuilt at 5,001 dead bytes, while one of 5,000
            // waits until they pass 4,096.
            if (FMortos > 4096 && size_t(FMortos) * 2 > FPool.size()) {
                std::vector<char> novo;
                novo.reserve(FPool.size() - size_t(FMortos));
                for (size_t r = 0; r < FTamanhos.size(); ++r) {
                    // The new offset is taken before the bytes are appended, and FInicios[r] is
                    // replaced only after the copy, which still needs the old offset. Cells of
                    // length 0 copy nothing but are repointed too, so no offset refers to the
                    // discarded pool.
                    const quint64 ini = novo.size();
                    novo.insert(novo.end(), FPool.begin() + qsizetype(FInicios[r]),
                                FPool.begin() + qsizetype(FInicios[r] + FTamanhos[r]));
                    FInicios[r] = ini;
                }
                FPool = std::move(novo);
                FMortos = 0;
            }
        }
        break;
    }
}

// Unlike the other raw appenders, this one sizes the bitmap itself, creating it if need be. It
// therefore also covers rows appended just before without their null bits, whose new words come in
// as zero.
void TColunaPacote::AcrescentarNulo()
{
    if (FNulos.empty())
        FNulos.assign(size_t(FTamanho + 1 + 63) / 64, 0);
    else
        FNulos.resize(size_t(FTamanho + 1 + 63) / 64, 0);
    FNulos[size_t(FTamanho) >> 6] |= bit(FTamanho);
    switch (Armazenamento()) {
    case arInteiro:
        FInteiros.push_back(0);
        break;
    case arReal:
        FReais.push_back(0);
        break;
    case arTexto:
        FInicios.push_back(FPool.size());
        FTamanhos.push_back(0);
        break;
    }
    ++FTamanho;
}

void TColunaPacote::AcrescentarTexto(std::string_view utf8)
{
    FInicios.push_back(FPool.size());
    FTamanhos.push_back(quint32(utf8.size()));
    FPool.insert(FPool.end(), utf8.begin(), utf8.end());
    ++FTamanho;
}

void TColunaPacote::AjustarNulos()
{
    if (!FNulos.empty())
        FNulos.resize(size_t(FTamanho + 63) / 64, 0);
}

void TColunaPacote::Acrescentar(const QVariant& valor)
{
    if (valor.isNull()) {
        AcrescentarNulo();
        return;
    }
    switch (Armazenamento()) {
    case arInteiro:
        FInteiros.push_back(InteiroDe(FTipo, valor));
        break;
    case arReal:
        FReais.push_back(valor.toDouble());
        break;
    case arTexto:
        // Placeholders come first because GravarTexto writes by index, and the index FTamanho does
        // not exist until both arrays have grown.
        FInicios.push_back(0);
        FTamanhos.push_back(0);
        GravarTexto(FTamanho, valor.toString());
        break;
    }
    ++FTamanho;
    AjustarNulos();
}

void TColunaPacote::Inserir(qsizetype linha, const QVariant& valor)
{
    // A position at or past the end becomes an append, which is what lets TDataPacket::AppendRow
    // go through InsertRow.
    if (linha >= FTamanho) {
        Acrescentar(valor);
        return;
    }
    // Opens an empty slot, shifts the bitmap using the old row count, and only then raises
    // FTamanho and lets Definir fill the slot. The text placeholder has length 0, so Definir adds
    // nothing to the dead bytes for it.
    switch (Armazenamento()) {
    case arInteiro:
        inserirEm(FInteiros, linha, qint64(0));
        break;
    case arReal:
        inserirEm(FReais, linha, 0.0);
        break;
    case arTexto:
        inserirEm(FInicios, linha, quint64(0));
        inserirEm(FTamanhos, linha, quint32(0));
        break;
    }
    if (!FNulos.empty())
        inserirBit(FNulos, FTamanho, linha, false);
    ++FTamanho;
    Definir(linha, valor);
}

void TColunaPacote::Remover(qsizetype linha)
{
    switch (Armazenamento()) {
    case arInteiro:
        FInteiros.erase(FInteiros.begin() + linha);
        break;
    case arReal:
        FReais.erase(FReais.begin() + linha);
        break;
    case arTexto:
        FInicios.erase(FInicios.begin() + linha);
        FTamanhos.erase(FTamanhos.begin() + linha);
        break;
    }
    if (!FNulos.empty())
        removerBit(FNulos, FTamanho, linha);
    --FTamanho;
}

// Empties the arrays but, as with any std::vector clear, keeps their memory, so Bytes does not
// fall.
void TColunaPacote::Limpar()
{
    FTamanho = 0;
    FMortos = 0;
    FInteiros.clear();
    FReais.clear();
    FPool.clear();
    FInicios.clear();
    FTamanhos.clear();
    FNulos.clear();
}

// Reserves by row count only; the text pool still grows as texts arrive, because their lengths are
// not known here.
void TColunaPacote::Reservar(qsizetype linhas)
{
    switch (Armazenamento()) {
    case arInteiro:
        FInteiros.reserve(size_t(linhas));
        break;
    case arReal:
        FReais.reserve(size_t(linhas));
        break;
    case arTexto:
        FInicios.reserve(size_t(linhas));
        FTamanhos.reserve(size_t(linhas));
        break;
    }
}

// The previous content is dropped and the row count comes from the array, read before the move
// empties it. An empty nulos means no nulls; otherwise bit r must describe row r, and missing
// words are filled with zero.
void TColunaPacote::AssumirInteiros(std::vector<qint64>&& v, std::vector<quint64>&& nulos)
{
    Limpar();
    FTamanho = qsizetype(v.size());
    FInteiros = std::move(v);
    FNulos = std::move(nulos);
    AjustarNulos();
}

void TColunaPacote::AssumirReais(std::vector<double>&& v, std::vector<quint64>&& nulos)
{
    Limpar();
    FTamanho = qsizetype(v.size());
    FReais = std::move(v);
    FNulos = std::move(nulos);
    AjustarNulos();
}

// inicios and tamanhos must have the same length, and each offset plus length must lie inside
// pool, whose bytes must be valid UTF-8; none of this is checked here.
void TColunaPacote::AssumirTextos(std::vector<char>&& pool, std::vector<quint64>&& inicios,
                                  std::vector<quint32>&& tamanhos, std::vector<quint64>&& nulos)
{
    Limpar();
    FTamanho = qsizetype(inicios.size());
    FPool = std::move(pool);
    FInicios = std::move(inicios);
    FTamanhos = std::move(tamanhos);
    FNulos = std::move(nulos);
    AjustarNulos();
}

qsizetype TColunaPacote::Bytes() const
{
    // Counts capacity rather than use, so memory reserved but not yet filled is included.
    return qsizetype(FInteiros.capacity() * sizeof(qint64) + FReais.capacity() * sizeof(double) +
                     FPool.capacity() + FInicios.capacity() * sizeof(quint64) +
                     FTamanhos.capacity() * sizeof(quint32) + FNulos.capacity() * sizeof(quint64));
}

// ---------------------------------------------------------------- readers of ISO texts

QDate TDataPacket::LerData(QStringView texto)
{
    qint64 dia = 0;
    // A text that does not read gives an invalid QDate instead of raising; Converter relies on
    // this to try another format next.
    return li::Data(texto.utf16(), texto.size(), dia) ? QDate::fromJulianDay(dia) : QDate();
}

QTime TDataPacket::LerHora(QStringView texto)
{
    qint64 ms = 0;
    return li::Hora(texto.utf16(), texto.size(), ms) ? QTime::fromMSecsSinceStartOfDay(int(ms)) : QTime();
}

QDateTime TDataPacket::LerDataHora(QStringView texto)
{
    qint64 dia = 0, ms = 0;
    if (!li::DataHora(texto.utf16(), texto.size(), dia, ms))
        return {};
    // Date and time are combined as local time, so the stored milliseconds since the epoch depend
    // on the zone of the machine that reads the text.
    return QDateTime(QDate::fromJulianDay(dia), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

bool TDataPacket::EhDataHora(QStringView texto)
{
    // Checked without building the date-time: its local-time conversion is the costly part.
    qint64 dia = 0, ms = 0;
    return li::DataHora(texto.utf16(), texto.size(), dia, ms);
}

// ---------------------------------------------------------------- packet

void TDataPacket::CriarColunas()
{
    FColunas.clear();
    FColunas.reserve(size_t(FCampos.size()));
    for (const TFieldDef& c : std::as_const(FCampos)) {
        FColunas.emplace_back(new TColunaPacote(c.DataType));
        for (int r = 0; r < FLinhas; ++r)
            FColunas.back()->AcrescentarNulo();
    }
}

TColunaPacote& TDataPacket::Mutavel(int campo)
{
    // Each write to an existing column must come through here. The pointer is explicitly shared
    // and does not detach by itself, so writing through it directly would change the other packets
    // that share the column.
    TPonteiroColuna& c = FColunas[size_t(campo)];
    c.detach();
    return *c;
}

int TDataPacket::FieldIndex(const QString& nome) const
{
    for (int i = 0; i < FCampos.size(); ++i)
        if (FCampos[i].Name.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TDataPacket::IndiceDoCampo(const QString& nome) const
{
    const int i = FieldIndex(nome);
    if (i < 0)
        throw Exception(u"Campo '"_s + nome + u"' não encontrado."_s);
    return i;
}

void TDataPacket::AddField(const TFieldDef& campo)
{
    // Names are compared without case, so "Nome" is refused when "NOME" exists; otherwise
    // FieldIndex would find only the first of the two.
    if (FieldIndex(campo.Name) >= 0)
        throw Exception(u"Campo '"_s + campo.Name + u"' duplicado."_s);
    FCampos.append(campo);
    auto* coluna = new TColunaPacote(campo.DataType);
    coluna->Reservar(FLinhas);
    for (int r = 0; r < FLinhas; ++r)
        coluna->AcrescentarNulo();
    FColunas.emplace_back(coluna);
}

void TDataPacket::AddField(const TFieldDef& campo, const std::function<QVariant(int linha)>& valor)
{
    AddField(campo);
    // The new field is the last one and already holds nulls in every row, so SetValue can
    // overwrite them one by one, converting each result to the field's type.
    const int indice = FieldCount() - 1;
    for (int r = 0; r < FLinhas; ++r)
        SetValue(r, indice, valor(r));
}

void TDataPacket::Clear()
{
    // Puts new columns in place instead of emptying the old ones: packets sharing them keep their
    // rows, and nothing is copied only to be thrown away. The field definitions stay.
    for (size_t c = 0; c < FColunas.size(); ++c)
        FColunas[c] = TPonteiroColuna(new TColunaPacote(FCampos.at(qsizetype(c)).DataType));
    FLinhas = 0;
}

void TDataPacket::Reserve(int linhas)
{
    // Passing through Mutavel means that reserving also copies the columns still shared with
    // another packet.
    for (size_t c = 0; c < FColunas.size(); ++c)
        Mutavel(int(c)).Reservar(linhas);
}

qsizetype TDataPacket::Bytes() const
{
    qsizetype n = 0;
    // A column shared by several packets is counted in full by each of them, so adding up packets
    // can exceed the memory really held.
    for (const TPonteiroColuna& c : FColunas)
        n += c->Bytes();
    return n;
}

namespace {
[[noreturn]] void erroDeConversao(const TFieldDef& campo, const QVariant& valor)
{
    throw Exception(u"Valor '"_s + valor.toString() + u"' inválido para o campo '"_s + campo.Name + u"'."_s);
}

qlonglong paraInteiro(const TFieldDef& campo, const QVariant& valor)
{
    bool ok = false;
    qlonglong n = 0;
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return valor.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        // Checked before the cast: a double out of the 64-bit range does not convert.
        const double d = valor.toDouble();
        // The upper bound is strict because 2^63 is one more than the largest qlonglong. NaN fails
        // both comparisons and is refused by the negated test. The trunc test refuses fractions
        // instead of rounding: 2.0 gives 2, while 2.5 raises.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != std::trunc(d))
            erroDeConversao(campo, valor);
        return static_cast<qlonglong>(d);
    }
    case QMetaType::QString:
        n = valor.toString().trimmed().toLongLong(&ok);
        break;
    default:
        n = valor.toLongLong(&ok);
    }
    if (!ok)
        erroDeConversao(campo, valor);
    return n;
}

double paraReal(const TFieldDef& campo, const QVariant& valor)
{
    bool ok = false;
    double d = 0;
    if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString().trimmed();
        // Point notation is tried first and the program's default locale second, so "1.5" reads
        // the same everywhere, while "1,5" reads only where the locale uses a decimal comma. An
        // empty text fails both and raises.
        d = t.toDouble(&ok);
        if (!ok)
            d = QLocale().toDouble(t, &ok);
    } else if (valor.typeId() == QMetaType::Bool) {
        return valor.toBool() ? 1 : 0;
    } else {
        d = valor.toDouble(&ok);
    }
    if (!ok)
        erroDeConversao(campo, valor);
    return d;
}
} // namespace

// A value already of the field's type is returned as it is, the quick path for most branches. Any
// null becomes a QVariant of no type, so nulls look alike whatever type they came with.
QVariant TDataPacket::Converter(const TFieldDef& campo, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    const int tipo = valor.typeId();
    switch (campo.DataType) {
    case ftInteger: {
        if (tipo == QMetaType::Int)
            return valor;
        const qlonglong n = paraInteiro(campo, valor);
        // paraInteiro works in 64 bits, so the 32-bit range is checked before narrowing:
        // 3000000000 raises here but fits an ftLargeint field.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            erroDeConversao(campo, valor);
        return static_cast<int>(n);
    }
    case ftLargeint:
        return tipo == QMetaType::LongLong ? valor : QVariant(paraInteiro(campo, valor));
    case ftFloat:
    case ftCurrency:
        return tipo == QMetaType::Double ? valor : QVariant(paraReal(campo, valor));
    case ftBoolean:
        if (tipo == QMetaType::Bool)
            return valor;
        if (tipo == QMetaType::QString) {
            const QString t = valor.toString().trimmed();
            if (t.compare(u"true"_s, Qt::CaseInsensitive) == 0)
                return true;
            if (t.compare(u"false"_s, Qt::CaseInsensitive) == 0)
                return false;
        }
        // Anything but a boolean or the words true and false must read as a whole number, non-zero
        // meaning true: "0" gives false, 2 gives true, and "abc" raises.
        return paraInteiro(campo, valor) != 0;
    case ftString:
        if (tipo == QMetaType::QString)
            return valor;
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 becomes "0.3" rather
        // than "0.30000000000000004".
        if (tipo == QMetaType::Double)
            return QString::number(valor.toDouble(), 'g', 15);
        return valor.toString();
    case ftDate: {
        if (tipo == QMetaType::QDate)
            return valor;
        if (tipo == QMetaType::QDateTime)
            return valor.toDateTime().date();
        const QString t = valor.toString().trimmed();
        QDate d = LerData(t);
        if (!d.isValid())
            d = QDate::fromString(t, u"dd/MM/yyyy"_s);
        if (!d.isValid())
            erroDeConversao(campo, valor);
        return d;
    }
    case ftTime: {
        if (tipo == QMetaType::QTime)
            return valor;
        if (tipo == QMetaType::QDateTime)
            return valor.toDateTime().time();
        const QTime h = LerHora(valor.toString().trimmed());
        if (!h.isValid())
            erroDeConversao(campo, valor);
        return h;
    }
    case ftDateTime: {
        if (tipo == QMetaType::QDateTime)
            return valor;
        if (tipo == QMetaType::QDate)
            return valor.toDate().startOfDay();
        const QString t = valor.toString().trimmed();
        QDateTime dh = LerDataHora(t);
        if (!dh.isValid()) {
            // Ten characters is the length of "yyyy-mm-dd", so a date alone is accepted and takes
            // the start of that day, in local time. Other texts get a last try as day/month/year
            // with a full time.
            const QDate d = t.size() == 10 ? LerData(t) : QDate();
            dh = d.isValid() ? d.startOfDay() : QDateTime::fromString(t, u"dd/MM/yyyy HH:mm:ss"_s);
        }
        if (!dh.isValid())
            erroDeConversao(campo, valor);
        return dh;
    }
    }
    return valor;
}

void TDataPacket::SetValue(int linha, int campo, const QVariant& valor)
{
    // When the conversion raises, Definir is never reached and the cell keeps its value.
    Mutavel(campo).Definir(linha, Converter(FCampos.at(campo), valor));
}

QVariantList TDataPacket::Row(int linha) const
{
    QVariantList valores;
    valores.reserve(FCampos.size());
    for (const TPonteiroColuna& c : FColunas)
        valores.append(c->Valor(linha));
    return valores;
}

QVariantList TDataPacket::Convertidos(const QVariantList& valores) const
{
    // The list starts with one null per field, so a short row is padded with nulls; values beyond
    // the last field are ignored.
    QVariantList linha(FCampos.size());
    for (qsizetype c = 0; c < FCampos.size() && c < valores.size(); ++c)
        linha[c] = Converter(FCampos.at(c), valores.at(c));
    return linha;
}

void TDataPacket::AppendRow(const QVariantList& valores)
{
    InsertRow(FLinhas, valores);
}

void TDataPacket::InsertRow(int linha, const QVariantList& valores)
{
    // Converted whole first: a value that does not convert leaves the packet unchanged.
    const QVariantList nova = Convertidos(valores);
    for (int c = 0; c < FieldCount(); ++c)
        Mutavel(c).Inserir(linha, nova.at(c));
    ++FLinhas;
}

void TDataPacket::RemoveRow(int linha)
{
    // linha must be an existing row: the columns erase at that position without checking it.
    for (int c = 0; c < FieldCount(); ++c)
        Mutavel(c).Remover(linha);
    --FLinhas;
}

namespace {
// Lists the number types that Valor produces. Numbers of other types, such as unsigned ones, are
// not recognised, and Comparar orders them as text.
bool numerico(int tipo)
{
    switch (tipo) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

template <typename T> int tres(const T& x, const T& y)
{
    // Uses only the less-than operator, so it serves numbers, dates and times alike. Two values of
    // which neither is less count as equal, and NaN therefore ties with any number.
    return x < y ? -1 : y < x ? 1 : 0;
}
} // namespace

int TDataPacket::Comparar(const QVariant& a, const QVariant& b, Qt::CaseSensitivity caixa)
{
    if (a.isNull() || b.isNull())
        return a.isNull() ? (b.isNull() ? 0 : -1) : 1;
    const int ta = a.typeId(), tb = b.typeId();
    if (numerico(ta) && numerico(tb)) {
        // Whole numbers are compared in 64 bits because a double cannot tell apart all integers
        // above 2^53. One double on either side is enough to compare both as doubles.
        if (ta != QMetaType::Double && tb != QMetaType::Double)
            return tres(a.toLongLong(), b.toLongLong());
        return tres(a.toDouble(), b.toDouble());
    }
    if (ta == tb) {
        switch (ta) {
        case QMetaType::QDate:
            return tres(a.toDate(), b.toDate());
        case QMetaType::QDateTime:
            return tres(a.toDateTime(), b.toDateTime());
        case QMetaType::QTime:
            return tres(a.toTime(), b.toTime());
        default:
            break;
        }
    }
    // Reached by texts and by pairs of different types, such as a date against a text. The order
    // is then by characters, so "10" comes before "9"; caixa matters only here.
    return a.toString().compare(b.toString(), caixa);
}
