// The few pieces of SQL that differ between SQLite and PostgreSQL. Every statement is
// written once; only these fragments are asked of the dialect.
#pragma once

#include <QString>

enum class TBackend
{
    SQLite,
    PostgreSQL
};

enum class TParteData
{
    Ano,
    Mes,
    Dia,
    Hora,
    Minuto,
    Segundo,
    DiaSemana
};

class TDialetoSql
{
public:
    explicit TDialetoSql(TBackend backend = TBackend::SQLite) : FBackend(backend) {}

    TBackend Backend() const { return FBackend; }

    // The server's current local date and time, to the second.
    QString Agora() const;
    // The server's local date and time to the millisecond, read when the statement runs
    // (not when its transaction began).
    QString AgoraComMilissegundos() const;
    // The server's current date.
    QString Hoje() const;
    // An integer date part of a date or date-time expression (day of week: 0 = Sunday).
    QString ParteData(TParteData parte, const QString& expr) const;
    // The date part of a date-time expression.
    QString Data(const QString& expr) const;
    // Date-time expression plus a number of days / months (both may be expressions).
    QString SomarDias(const QString& expr, const QString& dias) const;
    QString SomarMeses(const QString& expr, const QString& meses) const;
    // Whole days from inicio to fim (dates compared without their times).
    QString DiferencaDias(const QString& inicio, const QString& fim) const;
    // Whole seconds from inicio to fim (date-time expressions), an integer.
    QString DiferencaSegundos(const QString& inicio, const QString& fim) const;
    // Case-insensitive LIKE operator ("LIKE" or "ILIKE").
    QString LikeSemCaixa() const;
    // Any value as text, for LIKE on numbers.
    QString ComoTexto(const QString& expr) const;
    // Date as "yyyy-mm-dd" and date-time as "yyyy-mm-dd hh:mm:ss" text.
    QString DataComoTexto(const QString& expr) const;
    QString DataHoraComoTexto(const QString& expr) const;
    QString Arredondar(const QString& expr, int casas) const;
    // Appended to a SELECT that holds the rows it reads until the transaction ends: other
    // writers and holders of those rows wait (PostgreSQL; rows that only refer to them by a
    // foreign key are still inserted meanwhile). Empty on SQLite, where every write transaction
    // already holds the whole database from its BEGIN (TConexao::BeginTrans).
    QString ParaAtualizar() const;
    // Appended to a SELECT that keeps the rows it reads from changing until the transaction
    // ends while other readers that also only keep them go on: a writer holding them with
    // ParaAtualizar waits for these, and these for it (PostgreSQL; empty on SQLite, as above).
    QString ParaCompartilhar() const;
    // Appended to an INSERT to hand back the new key.
    QString Retornando(const QString& coluna) const;
    // A one-row query of the server's version and kind: Versao, Nivel, Edicao.
    QString PropriedadesServidor() const;

private:
    TBackend FBackend;
};
