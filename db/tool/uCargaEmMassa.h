// Bulk loading of generated rows through the client libraries: prepared inserts on SQLite
// (bound by type, one statement per table), COPY on PostgreSQL (text format, sent in blocks).
// Rows are streamed: nothing but the current row and one send block is held.
//
// Each row is also turned into a backend-neutral text (integers in decimal, dates
// "yyyy-mm-dd", date-times "yyyy-mm-dd hh:mm:ss", NULL apart from the empty text) whose
// hash is added to the table's checksum, so the same rows give the same checksum
// whichever backend received them.
#pragma once

#include "frame/data/uConexao.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct pg_conn;

class TCargaEmMassa
{
public:
    struct TTotal
    {
        int64_t Linhas = 0;
        uint64_t Soma = 0; // order-dependent: rows are hashed in the order they were sent
        double Segundos = 0;
    };

    explicit TCargaEmMassa(TConexao& conexao);
    ~TCargaEmMassa();
    TCargaEmMassa(const TCargaEmMassa&) = delete;
    TCargaEmMassa& operator=(const TCargaEmMassa&) = delete;

    // Starts sending rows of one table with these columns; Terminar ends it. A table may be
    // loaded in several rounds: its totals add up.
    void Iniciar(const char* tabela, std::initializer_list<const char*> colunas);
    void Terminar();
    // Leaves a table half-sent so that the connection can roll back (after an error).
    void Abandonar();

    // The values of the current row, in column order.
    TCargaEmMassa& Int(int64_t valor);
    TCargaEmMassa& Texto(std::string_view valor);
    TCargaEmMassa& Nulo();
    // A date given as a Julian day number; a date-time as a Julian day and seconds of the day.
    TCargaEmMassa& Data(int64_t diaJuliano);
    TCargaEmMassa& DataHora(int64_t diaJuliano, int segundos);
    TCargaEmMassa& Hora(int segundos);
    // Ends the current row. Raises when the generation was interrupted (Interromper).
    void FimDaLinha();

    const std::map<std::string, TTotal>& Totais() const { return FTotais; }

    // Asks every load in progress to stop at its next row (called from a signal handler);
    // false lets loads run again.
    static void Interromper(bool sim = true);
    static bool Interrompida();

private:
    void Valor(std::string_view texto, bool nulo, int tipo, int64_t inteiro);
    void EnviarBloco(bool final);
    void ErroSqlite(const char* onde) const;

    TBackend FBackend;
    sqlite3* FSqlite = nullptr;
    pg_conn* FPg = nullptr;
    sqlite3_stmt* FComando = nullptr;
    bool FCopiando = false;
    std::string FTabela;
    int FColunas = 0;
    int FColuna = 0;
    std::string FBloco;
    uint64_t FHashLinha = 0;
    TTotal* FTotal = nullptr;
    int64_t FInicio = 0;
    std::map<std::string, TTotal> FTotais;
    std::map<int64_t, std::string> FDatas;
};
