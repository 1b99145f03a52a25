// The synthetic warehouse: a deterministic generator that fills every table of a database
// built from empty with a pharmaceutical distribution centre of three sizes (L: 100,000
// products, 80,000 addresses, 600,000 lots, 1.5 million orders with 16.5 million lines,
// 3 million volumes, some 30 million movements, 5 million audit rows; M a tenth, S a
// hundredth). The same scale, seed and day give the same rows on SQLite and PostgreSQL.
//
// The rows hold together as the programs would have left them: the older tables are filled
// by the database's own triggers, each order's status is the one its volumes give, volume
// lots add up to the attended units, reservations exist only for open volumes and are
// covered by the stock they hold, loads hold only orders whose volumes fit their status.
// Dates cover the twelve months ending on the given day.
//
// A generation first writes a marker row into tbEsquemaGeracao and completes it last: a
// database whose generation was interrupted (a full disk, a stopped program) keeps the
// open marker and is reported as incomplete.
#pragma once

#include "frame/data/uConexao.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class TGerador
{
public:
    struct TOpcoes
    {
        QString Escala = QStringLiteral("S"); // S, M or L
        qint64 Semente = 1;
        QDate Hoje = QDate::currentDate(); // the last day of the twelve months
    };

    struct TTabela
    {
        QString Nome;
        qint64 Linhas = 0;
        QString Soma; // checksum of the rows sent, hexadecimal; empty when filled by the database
        double Segundos = 0;
    };

    struct TResultado
    {
        std::vector<TTabela> Tabelas;
        double Segundos = 0;
        qint64 Bytes = 0;
    };

    struct TSituacao
    {
        bool Gerado = false; // a generation was started on this database
        bool Completo = false;
        QString Escala;
        qint64 Semente = 0;
        QDateTime Inicio;
        QDateTime Fim;
    };

    // "S", "M" or "L" (case ignored), else an Exception with the message for the user.
    static QString ValidarEscala(const QString& texto);
    // A whole number, else an Exception with the message for the user.
    static qint64 ValidarSemente(const QString& texto);

    // The generation recorded in the database (none when the marker table does not exist).
    static TSituacao Situacao(TConexao& conexao);
    // The warning for an interrupted generation.
    static QString AvisoIncompleto(const TSituacao& s);
    // Whether the database holds rows of its own beyond the schema's fixed rows (or a
    // generation, complete or not).
    static bool TemDados(TConexao& conexao);

    // Empties the database named by the parameters: a SQLite file is deleted, a PostgreSQL
    // database dropped and created again.
    static void Apagar(const TParametrosConexao& parametros);

    // Brings the database to the last revision and generates. Refuses (an Exception,
    // nothing written) a database that already holds data. Reports each step.
    static TResultado Gerar(TConexao& conexao, const TOpcoes& opcoes,
                            const std::function<void(const QString&)>& progresso = {});

    // The closing report: rows, checksum and time per table, total time and size.
    static QString TextoResultado(const TResultado& r);
};
