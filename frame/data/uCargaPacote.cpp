// Loading a query into a data packet in one pass: each value goes straight from the
// driver into its typed column. SQLite is read through the statement handle of the
// driver (UTF-8 texts, 64-bit integers and doubles as SQLite holds them), PostgreSQL
// through the result of each row (the driver reads forward-only queries row by row),
// other drivers through QSqlQuery::value. Types are decided while reading:
// - PostgreSQL reports its types: int2/int4 integer, int8 64-bit integer, numeric and
//   float float, bool boolean, date, time, timestamp, everything else text.
// - SQLite reports no types for dates and none for most declared integer types, so a
//   column's type is decided by its values (see uDataPacket.h). A text column starts as
//   a date (date-time, time) column when its first text reads as one and goes on so while
//   every text has the same shape; at the first that has not, the texts read so far are
//   written back (exactly: the shape is kept) and the column goes on as text.
#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uLeituraIso.h"
#include "frame/data/uQuery.h"
#include "frame/core/uLog.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include <libpq-fe.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace li = leituraiso;

namespace {
TFieldType tipoDoDriver(const QSqlField& campo)
{
    switch (campo.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return ftInteger;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float:
        return ftFloat;
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    default:
        return ftString;
    }
}

// What the values of one SQLite column say about its type (for the rare columns whose
// values come in mixed kinds: numbers and texts, or blobs).
TFieldType tipoPelosValores(const QVariantList& valores, TFieldType declarado)
{
    bool algum = false, numeros = false, largos = false, reais = false, textos = false;
    bool datas = true, datasHoras = true, horas = true;
    for (const QVariant& v : valores) {
        if (v.isNull())
            continue;
        algum = true;
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int: {
            numeros = true;
            const qlonglong n = v.toLongLong();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                largos = true;
            break;
        }
        case QMetaType::Double:
            reais = numeros = true;
            break;
        case QMetaType::QString: {
            textos = true;
            if (!datas && !datasHoras && !horas)
                break;
            const QString t = v.toString();
            datas = datas && t.size() == 10 && TDataPacket::LerData(t).isValid();
            datasHoras = datasHoras && TDataPacket::EhDataHora(t);
            horas = horas && t.size() <= 12 && TDataPacket::LerHora(t).isValid();
            break;
        }
        default:
            return declarado;
        }
    }
    if (!algum)
        return declarado;
    // Declared REAL/NUMERIC and BOOLEAN columns hold integers too.
    if (!textos && (declarado == ftFloat || declarado == ftBoolean))
        return declarado;
    if (textos) {
        if (numeros)
            return ftString;
        return datas ? ftDate : datasHoras ? ftDateTime : horas ? ftTime : ftString;
    }
    if (reais)
        return ftFloat;
    return largos ? ftLargeint : ftInteger;
}

// The size of a statement's last result: its rows and the bytes of each column's texts. A
// statement run again (a window repeating its search, a data module's prepared query) sizes
// its arrays from it at once instead of growing them by doubling, which copies what was read
// at each step and touches fresh memory each time. Kept per thread, as the connections are.
struct TTamanhoAnterior
{
    qsizetype Linhas = 0;
    std::vector<qsizetype> Bytes;
};

QHash<QString, TTamanhoAnterior>& tamanhosAnteriores()
{
    thread_local QHash<QString, TTamanhoAnterior> tamanhos;
    return tamanhos;
}

// The room for a result like the last one of the statement: a little more than it had, so
// that a few rows more do not double the arrays.
qsizetype comFolga(qsizetype n)
{
    return n > 0 ? n + n / 16 + 8 : 0;
}

// What the statement read last time (null when nothing is known: not run before on this
// thread, or run with other columns).
const TTamanhoAnterior* tamanhoAnterior(const QString& sql, int colunas)
{
    const auto& tamanhos = tamanhosAnteriores();
    const auto it = tamanhos.constFind(sql);
    return it != tamanhos.cend() && it->Bytes.size() == size_t(colunas) ? &*it : nullptr;
}

void guardarTamanho(const QString& sql, TTamanhoAnterior tamanho)
{
    auto& tamanhos = tamanhosAnteriores();
    // A bound on what is kept: statements built with their values inline are all different.
    if (tamanhos.size() >= 512 && !tamanhos.contains(sql))
        tamanhos.clear();
    tamanhos.insert(sql, std::move(tamanho));
}

// An array sized for more than it got (the statement returned far fewer rows than last time)
// gives the room back.
template <typename T> void devolverSobra(std::vector<T>& v)
{
    if (v.capacity() > 2 * v.size() && (v.capacity() - v.size()) * sizeof(T) > 4096)
        v.shrink_to_fit();
}

// Whether every byte is below 0x80, eight at a time.
inline bool soAscii(std::string_view t)
{
    const char* p = t.data();
    size_t n = t.size();
    for (; n >= 8; p += 8, n -= 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        if (w & 0x8080808080808080ull)
            return false;
    }
    unsigned altos = 0;
    for (; n > 0; ++p, --n)
        altos |= static_cast<unsigned char>(*p);
    return altos < 0x80;
}

// One column being read, its kind decided by its values (SQLite).
class TColunaLida
{
public:
    TColunaLida(TFieldType declarado, li::TFusoLocal& fuso) : FDeclarado(declarado), FFuso(fuso) {}

    // The rows and text bytes expected (0: unknown, the arrays grow as they fill).
    void Prever(qsizetype linhas, qsizetype bytes)
    {
        FLinhasPrevistas = linhas;
        FBytesPrevistos = bytes;
    }
    // Bytes of the texts read (for the next run of the statement).
    qsizetype BytesDeTexto() const { return FModo == Texto ? qsizetype(FPool.size()) : 0; }

    void Nulo()
    {
        MarcarNulo();
        switch (FModo) {
        case Vazio:
            break;
        case Inteiro:
        case Data:
        case Hora:
        case DataHora:
            FInteiros.push_back(0);
            break;
        case Real:
            FReais.push_back(0);
            break;
        case Texto:
            FInicios.push_back(FPool.size());
            FTamanhos.push_back(0);
            break;
        case Variante:
            FVariantes.append(QVariant());
            break;
        }
        ++FLinhas;
    }

    void Inteiro64(qint64 v)
    {
        if (FModo == Vazio)
            Iniciar(Inteiro);
        if (FModo == Inteiro) {
            FInteiros.push_back(v);
            FLargos = FLargos || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max();
        } else if (FModo == Real) {
            FReais.push_back(static_cast<double>(v));
        } else {
            ParaVariantes();
            FVariantes.append(qlonglong(v));
        }
        ++FLinhas;
    }

    void Real64(double v)
    {
        if (FModo == Vazio)
            Iniciar(Real);
        if (FModo == Inteiro) {
            // Integers and reals in one column (NUMERIC keeps whole values as integers).
            FReais.reserve(FInteiros.capacity());
            for (qint64 n : FInteiros)
                FReais.push_back(static_cast<double>(n));
            std::vector<qint64>().swap(FInteiros);
            FModo = Real;
        }
        if (FModo == Real) {
            FReais.push_back(v);
        } else {
            ParaVariantes();
            FVariantes.append(v);
        }
        ++FLinhas;
    }

    void Texto8(std::string_view t)
    {
        QByteArray corrigido;
        // SQLite hands texts back as they were stored, and stores whatever bytes another
        // program gives it: plain ASCII (most texts, every date) is valid as it is, anything
        // else is checked.
        if (!soAscii(t) && !li::Utf8Valido(t)) {
            // Bytes that are not UTF-8 become replacement characters here, once.
            corrigido = QString::fromUtf8(t.data(), qsizetype(t.size())).toUtf8();
            t = std::string_view(corrigido.constData(), size_t(corrigido.size()));
        }
        if (FModo == Vazio)
            IniciarTexto(t);
        switch (FModo) {
        case Data: {
            qint64 dia = 0;
            if (t.size() == 10 && li::Data(t.data(), 10, dia)) {
                FInteiros.push_back(dia);
                break;
            }
            VoltarATexto();
            AcrescentarTexto(t);
            break;
        }
        case Hora: {
            qint64 ms = 0;
            li::TFormaHora forma;
            if (li::Hora(t.data(), qsizetype(t.size()), ms, &forma) && forma == FForma) {
                FInteiros.push_back(ms);
                break;
            }
            VoltarATexto();
            AcrescentarTexto(t);
            break;
        }
        case DataHora: {
            qint64 dia = 0, ms = 0;
            li::TFormaHora forma;
            char separador = 0;
            if (li::DataHora(t.data(), qsizetype(t.size()), dia, ms, &forma, &separador) && forma == FForma &&
                separador == FSeparador) {
                FInteiros.push_back((dia - li::DiaDaEpoca) * li::MsPorDia + ms);
                break;
            }
            VoltarATexto();
            AcrescentarTexto(t);
            break;
        }
        case Texto:
            AcrescentarTexto(t);
            break;
        default:
            ParaVariantes();
            FVariantes.append(QString::fromUtf8(t.data(), qsizetype(t.size())));
            break;
        }
        ++FLinhas;
    }

    void Outro(const QVariant& v)
    {
        ParaVariantes();
        FVariantes.append(v);
        ++FLinhas;
    }

    // The finished column and its type.
    TColunaPacote* Concluir(TFieldDef& campo)
    {
        devolverSobra(FInteiros);
        devolverSobra(FReais);
        devolverSobra(FPool);
        devolverSobra(FInicios);
        devolverSobra(FTamanhos);
        devolverSobra(FNulos);
        TColunaPacote* coluna = nullptr;
        switch (FModo) {
        case Vazio:
            campo.DataType = FDeclarado;
            coluna = new TColunaPacote(FDeclarado);
            coluna->Reservar(FLinhas);
            for (qsizetype r = 0; r < FLinhas; ++r)
                coluna->AcrescentarNulo();
            return coluna;
        case Inteiro:
            if (FDeclarado == ftFloat) {
                campo.DataType = ftFloat;
                coluna = new TColunaPacote(ftFloat);
                coluna->AssumirReais(std::vector<double>(FInteiros.begin(), FInteiros.end()),
                                     std::move(FNulos));
                return coluna;
            }
            if (FDeclarado == ftBoolean) {
                for (qint64& n : FInteiros)
                    n = n != 0;
                campo.DataType = ftBoolean;
            } else {
                campo.DataType = FLargos ? ftLargeint : ftInteger;
            }
            coluna = new TColunaPacote(campo.DataType);
            coluna->AssumirInteiros(std::move(FInteiros), std::move(FNulos));
            return coluna;
        case Real:
            if (FDeclarado == ftBoolean) {
                ParaVariantes();
                break;
            }
            campo.DataType = ftFloat;
            coluna = new TColunaPacote(ftFloat);
            coluna->AssumirReais(std::move(FReais), std::move(FNulos));
            return coluna;
        case Data:
        case Hora:
            campo.DataType = FModo == Data ? ftDate : ftTime;
            coluna = new TColunaPacote(campo.DataType);
            coluna->AssumirInteiros(std::move(FInteiros), std::move(FNulos));
            return coluna;
        case DataHora:
            // Wall-clock times read; the local zone is applied here, a day at a time.
            for (size_t r = 0; r < FInteiros.size(); ++r) {
                if (EhNulo(r))
                    continue;
                const qint64 parede = FInteiros[r];
                FInteiros[r] = FFuso.ParaEpoca(li::DiaDaEpoca + parede / li::MsPorDia, parede % li::MsPorDia);
            }
            campo.DataType = ftDateTime;
            coluna = new TColunaPacote(ftDateTime);
            coluna->AssumirInteiros(std::move(FInteiros), std::move(FNulos));
            return coluna;
        case Texto:
            if (FDatas || FDatasHoras || FHoras) {
                // Every text read as a date (time) but not all in one shape: read once more.
                ParaVariantes();
                break;
            }
            campo.DataType = ftString;
            coluna = new TColunaPacote(ftString);
            coluna->AssumirTextos(std::move(FPool), std::move(FInicios), std::move(FTamanhos),
                                  std::move(FNulos));
            return coluna;
        case Variante:
            break;
        }
        // Mixed kinds: the type from all the values, each converted to it.
        campo.DataType = tipoPelosValores(FVariantes, FDeclarado);
        coluna = new TColunaPacote(campo.DataType);
        coluna->Reservar(FVariantes.size());
        for (const QVariant& v : std::as_const(FVariantes))
            coluna->Acrescentar(TDataPacket::Converter(campo, v));
        return coluna;
    }

private:
    enum TModo
    {
        Vazio,
        Inteiro,
        Real,
        Texto,
        Data,
        Hora,
        DataHora,
        Variante
    };

    bool EhNulo(size_t r) const { return (r >> 6) < FNulos.size() && ((FNulos[r >> 6] >> (r & 63)) & 1u); }

    void MarcarNulo()
    {
        const size_t palavras = size_t(FLinhas + 1 + 63) / 64;
        if (FNulos.size() < palavras)
            FNulos.resize(std::max({palavras, FNulos.size() * 2, size_t(FLinhasPrevistas + 63) / 64}), 0);
        FNulos[size_t(FLinhas) >> 6] |= quint64(1) << (FLinhas & 63);
    }

    // The first value of a column that so far had only nulls: the rows before it get a place.
    void Iniciar(TModo modo)
    {
        FModo = modo;
        const size_t previstas = size_t(std::max(FLinhasPrevistas, FLinhas));
        switch (modo) {
        case Inteiro:
        case Data:
        case Hora:
        case DataHora:
            FInteiros.reserve(previstas);
            FInteiros.assign(size_t(FLinhas), 0);
            break;
        case Real:
            FReais.reserve(previstas);
            FReais.assign(size_t(FLinhas), 0);
            break;
        case Texto:
            FPool.reserve(size_t(FBytesPrevistos));
            FInicios.reserve(previstas);
            FTamanhos.reserve(previstas);
            FInicios.assign(size_t(FLinhas), 0);
            FTamanhos.assign(size_t(FLinhas), 0);
            break;
        default:
            break;
        }
    }

    void IniciarTexto(std::string_view t)
    {
        qint64 a = 0, b = 0;
        li::TFormaHora forma;
        char separador = 0;
        if (t.size() == 10 && li::Data(t.data(), 10, a)) {
            Iniciar(Data);
        } else if (li::DataHora(t.data(), qsizetype(t.size()), a, b, &forma, &separador) &&
                   forma.Fracao <= 3) {
            Iniciar(DataHora);
            FForma = forma;
            FSeparador = separador;
        } else if (t.size() <= 12 && li::Hora(t.data(), qsizetype(t.size()), a, &forma)) {
            Iniciar(Hora);
            FForma = forma;
        } else {
            Iniciar(Texto);
            FDatas = FDatasHoras = FHoras = false;
            if (li::DataHora(t.data(), qsizetype(t.size()), a, b))
                FDatasHoras = true;
        }
    }

    // The text of a value read in one of the date modes, as it was read.
    std::string_view TextoDe(size_t r, char* buffer) const
    {
        const qint64 v = FInteiros[r];
        int n = 0;
        if (FModo == Data) {
            n = li::EscreverData(buffer, v);
        } else if (FModo == Hora) {
            n = li::EscreverHora(buffer, v, FForma);
        } else {
            n = li::EscreverData(buffer, li::DiaDaEpoca + v / li::MsPorDia);
            buffer[n++] = FSeparador;
            n += li::EscreverHora(buffer + n, v % li::MsPorDia, FForma);
        }
        return {buffer, size_t(n)};
    }

    // A date (time) column meets a text of another shape: the values so far become texts.
    void VoltarATexto()
    {
        const TModo anterior = FModo;
        std::vector<char> pool;
        std::vector<quint64> inicios;
        std::vector<quint32> tamanhos;
        // Room for the rows still to come as well (the capacity is what was expected).
        pool.reserve(size_t(FBytesPrevistos));
        inicios.reserve(FInteiros.capacity());
        tamanhos.reserve(FInteiros.capacity());
        char buffer[40];
        for (size_t r = 0; r < FInteiros.size(); ++r) {
            inicios.push_back(pool.size());
            if (EhNulo(r)) {
                tamanhos.push_back(0);
                continue;
            }
            const std::string_view t = TextoDe(r, buffer);
            tamanhos.push_back(quint32(t.size()));
            pool.insert(pool.end(), t.begin(), t.end());
        }
        std::vector<qint64>().swap(FInteiros);
        FPool = std::move(pool);
        FInicios = std::move(inicios);
        FTamanhos = std::move(tamanhos);
        FModo = Texto;
        // Still possibly all dates (times) of mixed shapes; decided at the end.
        FDatas = false;
        FDatasHoras = anterior == DataHora;
        FHoras = anterior == Hora;
    }

    void AcrescentarTexto(std::string_view t)
    {
        if (FDatas || FDatasHoras || FHoras) {
            qint64 a = 0, b = 0;
            FDatas = FDatas && t.size() == 10 && li::Data(t.data(), 10, a);
            FDatasHoras = FDatasHoras && li::DataHora(t.data(), qsizetype(t.size()), a, b);
            FHoras = FHoras && t.size() <= 12 && li::Hora(t.data(), qsizetype(t.size()), a);
        }
        FInicios.push_back(FPool.size());
        FTamanhos.push_back(quint32(t.size()));
        FPool.insert(FPool.end(), t.begin(), t.end());
    }

    // Mixed kinds: the column goes on as QVariants and is decided at the end.
    void ParaVariantes()
    {
        if (FModo == Variante)
            return;
        QVariantList v;
        v.reserve(FLinhas + 1);
        char buffer[40];
        for (size_t r = 0; r < size_t(FLinhas); ++r) {
            if (EhNulo(r)) {
                v.append(QVariant());
                continue;
            }
            switch (FModo) {
            case Inteiro:
                v.append(qlonglong(FInteiros[r]));
                break;
            case Real:
                v.append(FReais[r]);
                break;
            case Texto: {
                const char* p = FPool.data() + FInicios[r];
                v.append(QString::fromUtf8(p, qsizetype(FTamanhos[r])));
                break;
            }
            case Data:
            case Hora:
            case DataHora: {
                const std::string_view t = TextoDe(r, buffer);
                v.append(QString::fromLatin1(t.data(), qsizetype(t.size())));
                break;
            }
            default:
                v.append(QVariant());
            }
        }
        FVariantes = std::move(v);
        std::vector<qint64>().swap(FInteiros);
        std::vector<double>().swap(FReais);
        std::vector<char>().swap(FPool);
        std::vector<quint64>().swap(FInicios);
        std::vector<quint32>().swap(FTamanhos);
        FModo = Variante;
    }

    TFieldType FDeclarado;
    li::TFusoLocal& FFuso;
    TModo FModo = Vazio;
    qsizetype FLinhas = 0;
    qsizetype FLinhasPrevistas = 0, FBytesPrevistos = 0;
    bool FLargos = false;
    bool FDatas = false, FDatasHoras = false, FHoras = false;
    li::TFormaHora FForma;
    char FSeparador = ' ';
    std::vector<quint64> FNulos;
    std::vector<qint64> FInteiros;
    std::vector<double> FReais;
    std::vector<char> FPool;
    std::vector<quint64> FInicios;
    std::vector<quint32> FTamanhos;
    QVariantList FVariantes;
};

template <typename T> bool lerNumero(std::string_view t, T& v)
{
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// One PostgreSQL text value of a field of known type into its column; false when the text
// is not in the form expected (the caller then converts the driver's value).
bool lerTextoPostgres(TColunaPacote& coluna, TFieldType tipo, std::string_view t, li::TFusoLocal& fuso)
{
    switch (tipo) {
    case ftInteger:
    case ftLargeint: {
        qint64 n = 0;
        if (!lerNumero(t, n) || (tipo == ftInteger && (n < std::numeric_limits<int>::min() ||
                                                       n > std::numeric_limits<int>::max())))
            return false;
        coluna.AcrescentarInteiro(n);
        return true;
    }
    case ftFloat:
    case ftCurrency: {
        double d = 0;
        if (!lerNumero(t, d))
            return false;
        coluna.AcrescentarReal(d);
        return true;
    }
    case ftBoolean:
        if (t != "t" && t != "f")
            return false;
        coluna.AcrescentarInteiro(t == "t");
        return true;
    case ftDate: {
        qint64 dia = 0;
        if (t.size() != 10 || !li::Data(t.data(), 10, dia))
            return false;
        coluna.AcrescentarInteiro(dia);
        return true;
    }
    case ftTime: {
        qint64 ms = 0;
        if (!li::Hora(t.data(), qsizetype(t.size()), ms))
            return false;
        coluna.AcrescentarInteiro(ms);
        return true;
    }
    case ftDateTime: {
        // "yyyy-mm-dd hh:mm:ss[.ffffff][+hh[:mm]]": with an offset the instant is exact.
        size_t fim = 19;
        while (fim < t.size() && ((t[fim] >= '0' && t[fim] <= '9') || t[fim] == '.'))
            ++fim;
        qint64 dia = 0, ms = 0;
        if (t.size() < 19 || !li::DataHora(t.data(), qsizetype(fim), dia, ms))
            return false;
        if (fim == t.size()) {
            coluna.AcrescentarInteiro(fuso.ParaEpoca(dia, ms));
            return true;
        }
        int deslocamento = 0;
        if (!li::Deslocamento(t.substr(fim), deslocamento))
            return false;
        coluna.AcrescentarInteiro((dia - li::DiaDaEpoca) * li::MsPorDia + ms - qint64(deslocamento) * 1000);
        return true;
    }
    case ftString:
        coluna.AcrescentarTexto(t);
        return true;
    }
    return false;
}

// An empty column given room for the rows (and text bytes) expected.
void reservar(TColunaPacote& coluna, qsizetype linhas, qsizetype bytes)
{
    switch (coluna.Armazenamento()) {
    case TColunaPacote::arInteiro: {
        std::vector<qint64> v;
        v.reserve(size_t(linhas));
        coluna.AssumirInteiros(std::move(v), {});
        break;
    }
    case TColunaPacote::arReal: {
        std::vector<double> v;
        v.reserve(size_t(linhas));
        coluna.AssumirReais(std::move(v), {});
        break;
    }
    case TColunaPacote::arTexto: {
        std::vector<char> pool;
        std::vector<quint64> inicios;
        std::vector<quint32> tamanhos;
        pool.reserve(size_t(bytes));
        inicios.reserve(size_t(linhas));
        tamanhos.reserve(size_t(linhas));
        coluna.AssumirTextos(std::move(pool), std::move(inicios), std::move(tamanhos), {});
        break;
    }
    }
}

qsizetype bytesDeTexto(const TColunaPacote& coluna)
{
    if (coluna.Armazenamento() != TColunaPacote::arTexto)
        return 0;
    qsizetype bytes = 0;
    for (qsizetype r = 0; r < coluna.Tamanho(); ++r)
        bytes += qsizetype(coluna.Texto(r).size());
    return bytes;
}

// A copy of a column that was given room for far more rows than it got (the statement
// returned far fewer than last time) holding only what it got; null when it holds little
// spare room.
TColunaPacote* semSobra(const TColunaPacote& coluna)
{
    const qsizetype linhas = coluna.Tamanho();
    const qsizetype nulos = coluna.TemNulos() ? (linhas + 63) / 64 * 8 : 0;
    const qsizetype justo =
        (coluna.Armazenamento() == TColunaPacote::arTexto ? linhas * 12 + bytesDeTexto(coluna) : linhas * 8) +
        nulos;
    if (coluna.Bytes() <= 2 * justo + 4096)
        return nullptr;
    std::vector<quint64> bits;
    if (coluna.TemNulos()) {
        bits.assign(size_t(linhas + 63) / 64, 0);
        for (qsizetype r = 0; r < linhas; ++r)
            if (coluna.Nulo(r))
                bits[size_t(r) >> 6] |= quint64(1) << (r & 63);
    }
    auto* justa = new TColunaPacote(coluna.Tipo());
    switch (coluna.Armazenamento()) {
    case TColunaPacote::arInteiro:
        justa->AssumirInteiros(std::vector<qint64>(coluna.Inteiros()), std::move(bits));
        break;
    case TColunaPacote::arReal:
        justa->AssumirReais(std::vector<double>(coluna.Reais()), std::move(bits));
        break;
    case TColunaPacote::arTexto: {
        std::vector<char> pool;
        std::vector<quint64> inicios;
        std::vector<quint32> tamanhos;
        pool.reserve(size_t(bytesDeTexto(coluna)));
        inicios.reserve(size_t(linhas));
        tamanhos.reserve(size_t(linhas));
        for (qsizetype r = 0; r < linhas; ++r) {
            const std::string_view t = coluna.Texto(r);
            inicios.push_back(pool.size());
            tamanhos.push_back(quint32(t.size()));
            pool.insert(pool.end(), t.begin(), t.end());
        }
        justa->AssumirTextos(std::move(pool), std::move(inicios), std::move(tamanhos), std::move(bits));
        break;
    }
    }
    return justa;
}

// The native pointer a driver hands out, when it is of that type (PostgreSQL's result is
// registered under its struct name).
template <typename T>
T* ponteiroDoHandle(const QVariant& handle, const char* nome, const char* outroNome = "")
{
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), nome) != 0 && qstrcmp(handle.typeName(), outroNome) != 0))
        return nullptr;
    return *static_cast<T* const*>(handle.constData());
}
} // namespace

// Reads the rows of an open query into a packet (a friend of both).
class TCargaPacote
{
public:
    static TDataPacket Ler(TQuery& consulta);

private:
    static void LerSqlite(TQuery& consulta, sqlite3_stmt* comando, TDataPacket& pacote);
    static void LerPostgres(TQuery& consulta, TDataPacket& pacote);
    static void LerVariantes(TQuery& consulta, TDataPacket& pacote);
    static void Fim(TQuery& consulta) { consulta.FNaLinha = false; }
};

TDataPacket TDataPacket::DaConsulta(TQuery& consulta)
{
    return TCargaPacote::Ler(consulta);
}

TDataPacket TCargaPacote::Ler(TQuery& consulta)
{
    TDataPacket pacote;
    const QSqlRecord registro = consulta.Consulta().record();
    const int n = consulta.FieldCount();
    for (int i = 0; i < n; ++i) {
        TFieldDef campo;
        campo.Name = consulta.FieldName(i);
        campo.DataType = tipoDoDriver(registro.field(i));
        if (campo.DataType == ftString && registro.field(i).length() > 0)
            campo.Size = registro.field(i).length();
        pacote.FCampos.append(campo);
    }
    if (n == 0) {
        pacote.CriarColunas();
        return pacote;
    }
    const QSqlResult* resultado = consulta.Consulta().result();
    const QVariant handle = resultado && !consulta.Eof() ? resultado->handle() : QVariant();
    const TBackend backend = consulta.Conexao().Backend();
    if (backend == TBackend::SQLite) {
        if (auto* comando = ponteiroDoHandle<sqlite3_stmt>(handle, "sqlite3_stmt*"))
            LerSqlite(consulta, comando, pacote);
        else
            LerVariantes(consulta, pacote);
    } else if (ponteiroDoHandle<PGresult>(handle, "PGresult*", "pg_result*")) {
        LerPostgres(consulta, pacote);
    } else {
        LerVariantes(consulta, pacote);
    }
    return pacote;
}

void TCargaPacote::LerSqlite(TQuery& consulta, sqlite3_stmt* comando, TDataPacket& pacote)
{
    // The driver stands on the current row: its values are read from the statement, and
    // the statement is stepped here to the end.
    const int n = pacote.FieldCount();
    li::TFusoLocal fuso;
    std::vector<TColunaLida> colunas;
    colunas.reserve(size_t(n));
    const TTamanhoAnterior* anterior = tamanhoAnterior(consulta.SQL(), n);
    for (int i = 0; i < n; ++i) {
        colunas.emplace_back(pacote.FCampos.at(i).DataType, fuso);
        if (anterior)
            colunas.back().Prever(comFolga(anterior->Linhas), comFolga(anterior->Bytes[size_t(i)]));
    }
    qsizetype linhas = 0;
    for (;;) {
        for (int i = 0; i < n; ++i) {
            TColunaLida& c = colunas[size_t(i)];
            // One call into the statement per value: the value's own accessors then read it
            // without going through the statement (and its connection's lock) again. The
            // connection is used by this thread only, as every Qt connection.
            sqlite3_value* v = sqlite3_column_value(comando, i);
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER:
                c.Inteiro64(sqlite3_value_int64(v));
                break;
            case SQLITE_FLOAT:
                c.Real64(sqlite3_value_double(v));
                break;
            case SQLITE_TEXT: {
                const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                c.Texto8(std::string_view(p ? p : "", size_t(sqlite3_value_bytes(v))));
                break;
            }
            case SQLITE_NULL:
                c.Nulo();
                break;
            default: {
                const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
                c.Outro(QByteArray(p, sqlite3_value_bytes(v)));
                break;
            }
            }
        }
        ++linhas;
        const int passo = sqlite3_step(comando);
        if (passo == SQLITE_ROW)
            continue;
        if (passo == SQLITE_DONE)
            break;
        Fim(consulta);
        sqlite3* banco = sqlite3_db_handle(comando);
        // As any failed statement: a busy database or a lost connection in the system's words.
        const Exception erro = consulta.Conexao().Falha(
            QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(banco)), QSqlError::StatementError,
                      QString::number(sqlite3_errcode(banco))));
        LogError(u"Falha no comando: "_s + erro.Message() + u" | "_s + consulta.SQL().trimmed());
        throw erro;
    }
    Fim(consulta);
    pacote.FLinhas = int(linhas);
    TTamanhoAnterior tamanho;
    tamanho.Linhas = linhas;
    for (int i = 0; i < n; ++i) {
        tamanho.Bytes.push_back(colunas[size_t(i)].BytesDeTexto());
        pacote.FColunas.emplace_back(colunas[size_t(i)].Concluir(pacote.FCampos[i]));
    }
    guardarTamanho(consulta.SQL(), std::move(tamanho));
}

void TCargaPacote::LerPostgres(TQuery& consulta, TDataPacket& pacote)
{
    // Each row's result is read as the server wrote it (text); a value in a form not
    // expected is taken from the driver instead.
    const int n = pacote.FieldCount();
    pacote.CriarColunas();
    std::vector<TColunaPacote*> colunas;
    for (int i = 0; i < n; ++i)
        colunas.push_back(&pacote.Mutavel(i));
    li::TFusoLocal fuso;
    QSqlQuery& q = consulta.Consulta();
    const QSqlResult* resultado = q.result();
    // The rows expected: all of them when the driver fetched the whole result, else as many
    // as the statement's last run had; the arrays are sized for them at once.
    {
        const TTamanhoAnterior* anterior = tamanhoAnterior(consulta.SQL(), n);
        const auto* r = ponteiroDoHandle<PGresult>(resultado->handle(), "PGresult*", "pg_result*");
        const qsizetype todas = r ? PQntuples(r) : 0;
        const qsizetype previstas = todas > 1 ? todas : anterior ? comFolga(anterior->Linhas) : 0;
        if (previstas > 0) {
            for (int i = 0; i < n; ++i) {
                const qsizetype bytes = anterior ? comFolga(anterior->Bytes[size_t(i)]) : 0;
                reservar(*colunas[size_t(i)], previstas, bytes);
            }
        }
    }
    qsizetype linhas = 0;
    while (!consulta.Eof()) {
        auto* r = ponteiroDoHandle<PGresult>(resultado->handle(), "PGresult*", "pg_result*");
        const int tuplas = r ? PQntuples(r) : 0;
        // Row by row (one row per result) or, when the driver fetched it all, the row of the cursor.
        const int k = tuplas > 1 ? q.at() : 0;
        for (int i = 0; i < n; ++i) {
            TColunaPacote& c = *colunas[size_t(i)];
            const TFieldType tipo = pacote.FCampos.at(i).DataType;
            if (k >= tuplas || i >= PQnfields(r)) {
                c.Acrescentar(TDataPacket::Converter(pacote.FCampos.at(i), q.value(i)));
                continue;
            }
            if (PQgetisnull(r, k, i)) {
                c.AcrescentarNulo();
                continue;
            }
            const std::string_view t(PQgetvalue(r, k, i), size_t(PQgetlength(r, k, i)));
            if (!lerTextoPostgres(c, tipo, t, fuso))
                c.Acrescentar(TDataPacket::Converter(pacote.FCampos.at(i), q.value(i)));
        }
        ++linhas;
        consulta.Next();
    }
    pacote.FLinhas = int(linhas);
    TTamanhoAnterior tamanho;
    tamanho.Linhas = linhas;
    for (int i = 0; i < n; ++i) {
        TColunaPacote& c = *colunas[size_t(i)];
        c.AjustarNulos();
        tamanho.Bytes.push_back(bytesDeTexto(c));
        if (TColunaPacote* justa = semSobra(c))
            pacote.FColunas[size_t(i)] = TDataPacket::TPonteiroColuna(justa);
    }
    if (q.lastError().isValid()) {
        const Exception erro = consulta.Conexao().Falha(q.lastError());
        LogError(u"Falha no comando: "_s + erro.Message() + u" | "_s + consulta.SQL().trimmed());
        throw erro;
    }
    guardarTamanho(consulta.SQL(), std::move(tamanho));
}

void TCargaPacote::LerVariantes(TQuery& consulta, TDataPacket& pacote)
{
    const int n = pacote.FieldCount();
    QSqlQuery& q = consulta.Consulta();
    qsizetype linhas = 0;
    if (consulta.Conexao().Backend() == TBackend::SQLite) {
        li::TFusoLocal fuso;
        std::vector<TColunaLida> colunas;
        for (int i = 0; i < n; ++i)
            colunas.emplace_back(pacote.FCampos.at(i).DataType, fuso);
        while (!consulta.Eof()) {
            for (int i = 0; i < n; ++i) {
                const QVariant v = q.value(i);
                TColunaLida& c = colunas[size_t(i)];
                if (v.isNull()) {
                    c.Nulo();
                    continue;
                }
                switch (v.typeId()) {
                case QMetaType::Int:
                case QMetaType::LongLong:
                    c.Inteiro64(v.toLongLong());
                    break;
                case QMetaType::Double:
                    c.Real64(v.toDouble());
                    break;
                case QMetaType::QString: {
                    const QByteArray b = v.toString().toUtf8();
                    c.Texto8(std::string_view(b.constData(), size_t(b.size())));
                    break;
                }
                default:
                    c.Outro(v);
                }
            }
            ++linhas;
            consulta.Next();
        }
        pacote.FLinhas = int(linhas);
        for (int i = 0; i < n; ++i)
            pacote.FColunas.emplace_back(colunas[size_t(i)].Concluir(pacote.FCampos[i]));
        return;
    }
    pacote.CriarColunas();
    while (!consulta.Eof()) {
        for (int i = 0; i < n; ++i)
            pacote.Mutavel(i).Acrescentar(TDataPacket::Converter(pacote.FCampos.at(i), q.value(i)));
        ++linhas;
        consulta.Next();
    }
    pacote.FLinhas = int(linhas);
}
