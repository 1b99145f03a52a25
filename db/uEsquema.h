// The database schema as numbered revisions (db/schema/NNNN_name.sql shared by both
// backends, plus NNNN_name.sqlite.sql / NNNN_name.postgres.sql where they differ), applied
// in number order, each in one transaction. Each revision applied is recorded by number and
// name in tbEsquemaRevisao, so that one added later under a lower number than the
// database's is still applied; tbEsquemaVersao keeps the numbers applied (its highest is
// the database's revision, as older programs read it). Demo data
// (db/demo/NN_name.sql) loads once on request, and only into a database built from empty
// or already holding demo data.
//
// Files: a statement ends with ";" at the end of a line; a SQLite trigger ends at its
// "END;" line and a PostgreSQL "$$" body is never split. Placeholders: @IDENTIDADE@ (an
// identity key column), @AGORA@ (current local server time), and in demo files
// @DATA(N)@ / @DATAHORA(N)@ (a date / date-time literal N days from today).
#pragma once

#include "frame/data/uConexao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class TEsquema
{
public:
    struct TRevisao
    {
        int Numero = 0;
        QString Nome;
        QStringList Arquivos; // resource paths, shared file first
    };

    // A condition under which a revision must not be applied, written in the revision file
    // as two comment lines: "-- recusar se: <query>" (any row stands in the way; its first
    // column names it) and "-- mensagem: <text>" (%1: the names, quoted and joined).
    struct TRecusa
    {
        QString Consulta;
        QString Mensagem;
    };
    static QList<TRecusa> Recusas(const QString& textoDaRevisao);

    // The revisions this program knows, in order. Raises, naming the files, when two files
    // of different names carry one number (NNNN_name.sql and its .sqlite/.postgres variants
    // are one revision), or a file's name is not a revision's.
    static QList<TRevisao> Revisoes();
    static int UltimaRevisao();
    // The highest revision applied to the database (0 for an empty database). Only reads: a
    // database without the revision tables is left without them.
    static int VersaoDoBanco(TConexao& conexao);
    // The revisions this program knows that the database has not applied, in order, those
    // numbered below its revision (added after it was upgraded) among them. Only reads.
    static QList<TRevisao> Pendentes(TConexao& conexao);
    // Whether the database the parameters name exists (a SQLite file, a PostgreSQL database).
    static bool ExisteBanco(const TParametrosConexao& parametros);
    // The revision of the database the parameters name, 0 when it does not exist; creates
    // nothing (neither the database nor any table).
    static int VersaoSemCriar(const TParametrosConexao& parametros);

    // Applies every pending revision, in number order. Raises, changing nothing, when the
    // database is at a newer revision than this program knows or has applied a revision this
    // program does not know; a failing revision is rolled back whole and named. A database
    // upgraded before tbEsquemaRevisao existed counts every known revision up to its number
    // as applied and is recorded so first. Returns the number of revisions applied.
    static int Atualizar(TConexao& conexao, const std::function<void(const QString&)>& progresso = {});

    // Loads the demo files not loaded yet (each once). Returns how many were loaded.
    static int CarregarDemo(TConexao& conexao, const std::function<void(const QString&)>& progresso = {},
                            const QDate& hoje = QDate::currentDate());

    // What Preparar did.
    struct TPreparo
    {
        int VersaoAnterior = 0;    // the revision before the call (0: an empty database)
        int Aplicadas = 0;         // revisions applied
        int DemoCarregados = 0;    // demo files loaded
        bool DemoRecusada = false; // demo asked for, refused: the database holds data of its own
    };

    // Brings the database to the last revision and, when asked, loads the demo data: only
    // into a database that was empty before this call or already holds demo data, never
    // into one in use without it (a shared server database named by the data-link file).
    // Reports each step and the outcome through progresso.
    static TPreparo Preparar(TConexao& conexao, bool carregarDemo,
                             const std::function<void(const QString&)>& progresso = {},
                             const QDate& hoje = QDate::currentDate());

    // The statements of one file's text for a backend, placeholders replaced.
    static QStringList Comandos(const QString& texto, TBackend backend,
                                const QDate& hoje = QDate::currentDate());

    // Reads revisions and demo files from other folders (tests); empty texts restore the built-in ones.
    static void DefinirPastas(const QString& revisoes, const QString& demo);

    // Creates a PostgreSQL database if it does not exist (connects to the "postgres" database).
    static void CriarBancoPostgreSQL(const TParametrosConexao& parametros);
};
