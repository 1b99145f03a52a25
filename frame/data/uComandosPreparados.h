// Statements prepared once per database session and kept for it: a query that runs the same
// statement again takes the one already prepared (on PostgreSQL the server keeps its plan, on
// SQLite the compiled statement is reset and bound anew) instead of preparing it once more.
//
// A kept statement is lent to one query at a time: a query that runs a statement already lent
// (the same statement nested inside its own loop) prepares one of its own, which is not kept.
// What a session kept goes with the session: when the connection is lost and opened again under
// a new session every statement is prepared anew, and a schema change forgets them all.
#pragma once

#include <QSqlQuery>
#include <QString>

class QSqlDatabase;

namespace ComandosPreparados {

// How many statements a session keeps at most; past that a statement is prepared each time.
inline constexpr int LimitePorSessao = 256;

// Puts in consulta the statement prepared on the session, taken from those kept or prepared
// now; emprestado says whether it is to be given back with Devolver (false when the session
// keeps no more). False when the preparation failed: consulta holds the error (lastError).
bool Tomar(const QSqlDatabase& sessao, const QString& sql, QSqlQuery& consulta, bool& emprestado);
// Gives a lent statement back (finished), to be kept for the next query of the same session.
// One that failed, or whose session is no longer open, is dropped.
void Devolver(const QString& sessao, const QString& sql, QSqlQuery consulta);
// Drops what the session kept (before it is removed, or after its schema changed).
void Esquecer(const QString& sessao);
// How many statements the session keeps now.
int Guardados(const QString& sessao);

} // namespace ComandosPreparados
