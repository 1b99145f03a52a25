/*
 * Streams rows into a table through the native handle under the Qt connection, with one prepared
 * INSERT on SQLite or a COPY on PostgreSQL. Iniciar opens a table, the value methods all go
 * through Valor, FimDaLinha closes each row and Terminar the table; after an error Abandonar takes
 * the place of Terminar. Valor feeds both the backend and a running row hash, which FimDaLinha
 * folds into the table's total. The handle is borrowed, so the connection has to outlive the
 * loader, and transactions are left to the caller.
 */
#include "db/tool/uCargaEmMassa.h"

#include "frame/core/uException.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <atomic>
#include <charconv>
#include <chrono>

#include <libpq-fe.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {
// Shared by every loader in the process and atomic because a signal handler writes it while
// FimDaLinha reads it. It stays set until Interromper(false).
std::atomic<bool> interrompida{false};

constexpr uint64_t FnvInicio = 1469598103934665603ULL;
constexpr uint64_t FnvPrimo = 1099511628211ULL;
constexpr std::size_t TamanhoBloco = 1 << 20;

enum TTipoValor
{
    tvTexto,
    tvInteiro,
    tvNulo
};

// Takes the hash so far and returns it extended, byte by byte: exclusive-or first, then the
// multiplication. The cast to unsigned keeps accented bytes from being sign-extended where char is
// signed, which would change the checksum between platforms.
uint64_t fnv(uint64_t h, std::string_view bytes)
{
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= FnvPrimo;
    }
    return h;
}

// A steady clock, so a change of the system time during a load cannot distort the seconds
// reported.
int64_t agoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The raw handle of the physical connection under the Qt driver.
template <typename T> T* alca(const TConexao& conexao, const char* tipo)
{
    const QVariant h = conexao.Banco().driver()->handle();
    // The variant holds a pointer to the handle; its type name is compared first because the cast
    // below would accept anything.
    if (!h.isValid() || qstrcmp(h.metaType().name(), tipo) != 0)
        throw Exception(u"A conexão não dá acesso à biblioteca do banco de dados."_s);
    return *static_cast<T* const*>(h.constData());
}

void doisDigitos(std::string& s, int v)
{
    s += static_cast<char>('0' + v / 10);
    s += static_cast<char>('0' + v % 10);
}
} // namespace

// Exactly one of FSqlite and FPg is set here, and the other methods pick their branch by testing
// FSqlite. The block gets 4096 bytes beyond the send size because it is only checked after a whole
// row has been added.
TCargaEmMassa::TCargaEmMassa(TConexao& conexao) : FBackend(conexao.Backend())
{
    if (FBackend == TBackend::SQLite)
        FSqlite = alca<sqlite3>(conexao, "sqlite3*");
    else
        FPg = alca<pg_conn>(conexao, "pg_conn*");
    FBloco.reserve(TamanhoBloco + 4096);
}

TCargaEmMassa::~TCargaEmMassa()
{
    Abandonar();
}

void TCargaEmMassa::Interromper(bool sim)
{
    interrompida = sim;
}

bool TCargaEmMassa::Interrompida()
{
    return interrompida;
}

void TCargaEmMassa::ErroSqlite(const char* onde) const
{
    throw Exception(QString::fromUtf8(onde) + u" ("_s + QString::fromStdString(FTabela) + u"): "_s +
                    QString::fromUtf8(sqlite3_errmsg(FSqlite)));
}

// Needs the previous table ended by Terminar or Abandonar. Table and column names go into the SQL
// as they are, so they must be constants of the program.
void TCargaEmMassa::Iniciar(const char* tabela, std::initializer_list<const char*> colunas)
{
    if (FComando || FCopiando)
        throw Exception(u"Carga anterior não terminada."_s);
    FTabela = tabela;
    FColunas = static_cast<int>(colunas.size());
    FColuna = 0;
    FHashLinha = FnvInicio;
    // The pointer stays valid while other tables are added, since std::map does not move its
    // elements. A second round of a table finds its earlier total and continues it.
    FTotal = &FTotais[FTabela];
    FInicio = agoraMs();
    std::string lista;
    for (const char* c : colunas) {
        if (!lista.empty())
            lista += ", ";
        lista += c;
    }
    if (FSqlite) {
        std::string sql = "INSERT INTO " + FTabela + " (" + lista + ") VALUES (";
        for (int i = 0; i < FColunas; ++i)
            sql += i ? ", ?" : "?";
        sql += ")";
        if (sqlite3_prepare_v2(FSqlite, sql.c_str(), -1, &FComando, nullptr) != SQLITE_OK)
            ErroSqlite("Preparação da carga");
        return;
    }
    const std::string sql = "COPY " + FTabela + " (" + lista + ") FROM STDIN";
    PGresult* r = PQexec(FPg, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COPY_IN;
    const QString erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    if (!ok)
        throw Exception(u"COPY "_s + QString::fromStdString(FTabela) + u": "_s + erro);
    FCopiando = true;
    FBloco.clear();
}

// Every value passes here as text, used for the hash and for COPY, while SQLite binds integers
// from the last argument. That is how both backends reach the same checksum.
void TCargaEmMassa::Valor(std::string_view texto, bool nulo, int tipo, int64_t inteiro)
{
    if (FColuna >= FColunas)
        throw Exception(u"Valores demais na linha de "_s + QString::fromStdString(FTabela));
    // The row's neutral text: a marker for NULL, then the text and a separator.
    FHashLinha = fnv(FHashLinha, nulo ? std::string_view("\x01", 1) : texto);
    // The separator keeps column limits in the hash: without it the values ab, c and a, bc would
    // give the same sum.
    FHashLinha = fnv(FHashLinha, std::string_view("\x1f", 1));
    // Raised before binding because SQLite numbers its parameters from 1.
    ++FColuna;
    if (FSqlite) {
        int rc = SQLITE_OK;
        if (nulo)
            rc = sqlite3_bind_null(FComando, FColuna);
        else if (tipo == tvInteiro)
            rc = sqlite3_bind_int64(FComando, FColuna, inteiro);
        else
            rc = sqlite3_bind_text(FComando, FColuna, texto.data(), static_cast<int>(texto.size()),
                                   SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            ErroSqlite("Valor da carga");
        return;
    }
    if (FColuna > 1)
        FBloco += '\t';
    // COPY reads an unescaped \N as NULL. A text made of those same two characters stays a text,
    // because its backslash is doubled below.
    if (nulo) {
        FBloco += "\\N";
        return;
    }
    for (const char c : texto) {
        switch (c) {
        case '\\':
            FBloco += "\\\\";
            break;
        case '\t':
            FBloco += "\\t";
            break;
        case '\n':
            FBloco += "\\n";
            break;
        case '\r':
            FBloco += "\\r";
            break;
        default:
            FBloco += c;
        }
    }
}

TCargaEmMassa& TCargaEmMassa::Int(int64_t valor)
{
    // Room for a sign and the 19 digits of the largest 64-bit value, so to_chars cannot run out of
    // space.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor);
    Valor(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), false, tvInteiro, valor);
    return *this;
}

TCargaEmMassa& TCargaEmMassa::Texto(std::string_view valor)
{
    Valor(valor, false, tvTexto, 0);
    return *this;
}

TCargaEmMassa& TCargaEmMassa::Nulo()
{
    Valor({}, true, tvNulo, 0);
    return *this;
}

TCargaEmMassa& TCargaEmMassa::Data(int64_t diaJuliano)
{
    // Dates repeat over millions of rows, so each day is formatted once and kept; DataHora shares
    // the same cache.
    auto it = FDatas.find(diaJuliano);
    if (it == FDatas.end())
        it =
            FDatas
                .emplace(diaJuliano, QDate::fromJulianDay(diaJuliano).toString(u"yyyy-MM-dd"_s).toStdString())
                .first;
    Valor(it->second, false, tvTexto, 0);
    return *this;
}

// Seconds must lie in 0 to 86399, as doisDigitos writes just two digits. For example 66600 becomes
// 18:30:00.
TCargaEmMassa& TCargaEmMassa::DataHora(int64_t diaJuliano, int segundos)
{
    auto it = FDatas.find(diaJuliano);
    if (it == FDatas.end())
        it =
            FDatas
                .emplace(diaJuliano, QDate::fromJulianDay(diaJuliano).toString(u"yyyy-MM-dd"_s).toStdString())
                .first;
    std::string s = it->second;
    s += ' ';
    doisDigitos(s, segundos / 3600);
    s += ':';
    doisDigitos(s, segundos / 60 % 60);
    s += ':';
    doisDigitos(s, segundos % 60);
    Valor(s, false, tvTexto, 0);
    return *this;
}

TCargaEmMassa& TCargaEmMassa::Hora(int segundos)
{
    std::string s;
    doisDigitos(s, segundos / 3600);
    s += ':';
    doisDigitos(s, segundos / 60 % 60);
    s += ':';
    doisDigitos(s, segundos % 60);
    Valor(s, false, tvTexto, 0);
    return *this;
}

// The completeness and interruption checks come before the totals change, so a refused row is not
// counted.
void TCargaEmMassa::FimDaLinha()
{
    if (FColuna != FColunas)
        throw Exception(u"Linha incompleta em "_s + QString::fromStdString(FTabela));
    if (interrompida)
        throw Exception(u"Geração interrompida."_s);
    // The previous sum is mixed with the row's hash and multiplied, so swapping two rows changes
    // the result and two equal rows do not cancel out.
    FTotal->Soma = (FTotal->Soma ^ FHashLinha) * FnvPrimo + 0x9E3779B97F4A7C15ULL;
    ++FTotal->Linhas;
    FHashLinha = FnvInicio;
    FColuna = 0;
    if (FSqlite) {
        if (sqlite3_step(FComando) != SQLITE_DONE)
            ErroSqlite("Gravação");
        // Makes the statement ready to run again. Old bindings survive a reset, but the column
        // count check ensures that each one is replaced in the next row.
        sqlite3_reset(FComando);
        return;
    }
    FBloco += '\n';
    if (FBloco.size() >= TamanhoBloco)
        EnviarBloco(false);
}

void TCargaEmMassa::EnviarBloco(bool final)
{
    if (!FBloco.empty() && PQputCopyData(FPg, FBloco.data(), static_cast<int>(FBloco.size())) != 1)
        throw Exception(u"COPY "_s + QString::fromStdString(FTabela) + u": "_s +
                        QString::fromUtf8(PQerrorMessage(FPg)).trimmed());
    FBloco.clear();
    if (!final)
        return;
    // Cleared before the end is sent: if that fails, Abandonar must not try to end the same COPY
    // again.
    FCopiando = false;
    if (PQputCopyEnd(FPg, nullptr) != 1)
        throw Exception(u"COPY "_s + QString::fromStdString(FTabela) + u": "_s +
                        QString::fromUtf8(PQerrorMessage(FPg)).trimmed());
    QString erro;
    // Results have to be read until null before the connection accepts another command; the first
    // error is kept and raised after the loop.
    while (PGresult* r = PQgetResult(FPg)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK && erro.isEmpty())
            erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        PQclear(r);
    }
    if (!erro.isEmpty())
        throw Exception(u"COPY "_s + QString::fromStdString(FTabela) + u": "_s + erro);
}

void TCargaEmMassa::Terminar()
{
    if (FColuna != 0)
        throw Exception(u"Linha incompleta em "_s + QString::fromStdString(FTabela));
    if (FSqlite) {
        sqlite3_finalize(FComando);
        FComando = nullptr;
    } else if (FCopiando) {
        EnviarBloco(true);
    }
    if (FTotal)
        FTotal->Segundos += static_cast<double>(agoraMs() - FInicio) / 1000.0;
    FTotal = nullptr;
}

// Does nothing when no table is open, so the destructor can call it after Terminar too. On
// PostgreSQL the message passed to PQputCopyEnd makes the server fail the COPY, and the results
// are drained for the rollback that follows. Rows already counted stay in FTotais.
void TCargaEmMassa::Abandonar()
{
    if (FComando) {
        sqlite3_finalize(FComando);
        FComando = nullptr;
    }
    if (FCopiando) {
        FCopiando = false;
        PQputCopyEnd(FPg, "carga interrompida");
        while (PGresult* r = PQgetResult(FPg))
            PQclear(r);
    }
    FColuna = 0;
    FTotal = nullptr;
}
