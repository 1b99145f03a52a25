/*
 * Builds the SQL fragments whose spelling depends on the server, choosing by the backend fixed at
 * construction. Each method only joins strings and runs nothing, so the result takes effect once
 * the caller puts it into a statement. Expressions and column names are inserted exactly as
 * received, with no quoting or escaping, so they must already be valid SQL and not raw values. The
 * two branches of a method are meant to be interchangeable, and a change to one needs its match in
 * the other.
 */
#include "frame/data/uDialetoSql.h"

using namespace Qt::StringLiterals;

QString TDialetoSql::Agora() const
{
    // On PostgreSQL this is the start time of the transaction, so repeated uses inside one
    // transaction give the same value.
    return FBackend == TBackend::SQLite ? u"datetime('now','localtime')"_s : u"LOCALTIMESTAMP(0)"_s;
}

QString TDialetoSql::AgoraComMilissegundos() const
{
    // SQLite's %f already carries seconds and fraction (SS.SSS), which is why no %S appears. The
    // PostgreSQL cast drops the time zone and keeps three decimals.
    return FBackend == TBackend::SQLite ? u"strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')"_s
                                        : u"CAST(statement_timestamp() AS TIMESTAMP(3))"_s;
}

QString TDialetoSql::Hoje() const
{
    return FBackend == TBackend::SQLite ? u"date('now','localtime')"_s : u"CURRENT_DATE"_s;
}

QString TDialetoSql::ParteData(TParteData parte, const QString& expr) const
{
    if (FBackend == TBackend::SQLite) {
        QString f;
        switch (parte) {
        case TParteData::Ano:
            f = u"%Y"_s;
            break;
        case TParteData::Mes:
            f = u"%m"_s;
            break;
        case TParteData::Dia:
            f = u"%d"_s;
            break;
        case TParteData::Hora:
            f = u"%H"_s;
            break;
        case TParteData::Minuto:
            f = u"%M"_s;
            break;
        case TParteData::Segundo:
            f = u"%S"_s;
            break;
        case TParteData::DiaSemana:
            f = u"%w"_s;
            break;
        }
        // strftime gives zero-padded text, so March comes out as "03"; the cast turns it into 3.
        return u"CAST(strftime('"_s + f + u"', "_s + expr + u") AS INTEGER)"_s;
    }
    QString p;
    switch (parte) {
    case TParteData::Ano:
        p = u"YEAR"_s;
        break;
    case TParteData::Mes:
        p = u"MONTH"_s;
        break;
    case TParteData::Dia:
        p = u"DAY"_s;
        break;
    case TParteData::Hora:
        p = u"HOUR"_s;
        break;
    case TParteData::Minuto:
        p = u"MINUTE"_s;
        break;
    case TParteData::Segundo:
        p = u"SECOND"_s;
        break;
    case TParteData::DiaSemana:
        p = u"DOW"_s;
        break;
    }
    // The inner cast lets EXTRACT take a date or a text expression too. DOW counts from 0 like
    // SQLite's %w, so neither branch shifts the day.
    return u"CAST(EXTRACT("_s + p + u" FROM CAST("_s + expr + u" AS TIMESTAMP)) AS INTEGER)"_s;
}

QString TDialetoSql::Data(const QString& expr) const
{
    if (FBackend == TBackend::SQLite)
        return u"date("_s + expr + u')';
    return u"CAST("_s + expr + u" AS DATE)"_s;
}

QString TDialetoSql::SomarDias(const QString& expr, const QString& dias) const
{
    // The number becomes a modifier such as "-3 days". The parentheses matter because || binds
    // tighter than +: without them, 1 + 2 would join only the 2 to the text.
    if (FBackend == TBackend::SQLite)
        return u"datetime("_s + expr + u", ("_s + dias + u") || ' days')"_s;
    return u"(CAST("_s + expr + u" AS TIMESTAMP) + ("_s + dias + u") * INTERVAL '1 day')"_s;
}

QString TDialetoSql::SomarMeses(const QString& expr, const QString& meses) const
{
    if (FBackend == TBackend::SQLite)
        return u"datetime("_s + expr + u", ("_s + meses + u") || ' months')"_s;
    return u"(CAST("_s + expr + u" AS TIMESTAMP) + ("_s + meses + u") * INTERVAL '1 month')"_s;
}

QString TDialetoSql::DiferencaDias(const QString& inicio, const QString& fim) const
{
    // Both sides are cut to midnight first, so the difference is a whole number: 2024-02-28 23:00
    // to 2024-03-01 01:00 gives 2.
    if (FBackend == TBackend::SQLite)
        return u"CAST(julianday(date("_s + fim + u")) - julianday(date("_s + inicio + u")) AS INTEGER)"_s;
    return u"(CAST("_s + fim + u" AS DATE) - CAST("_s + inicio + u" AS DATE))"_s;
}

QString TDialetoSql::DiferencaSegundos(const QString& inicio, const QString& fim) const
{
    if (FBackend == TBackend::SQLite)
        return u"(CAST(strftime('%s', "_s + fim + u") AS INTEGER) - CAST(strftime('%s', "_s + inicio +
               u") AS INTEGER))"_s;
    // Each side loses its fraction before the subtraction, as %s does on SQLite: from 10.9 s to
    // 12.1 s gives 2, not 1.
    return u"CAST(EXTRACT(EPOCH FROM (date_trunc('second', CAST("_s + fim +
           u" AS TIMESTAMP)) - date_trunc('second', CAST("_s + inicio + u" AS TIMESTAMP)))) AS INTEGER)"_s;
}

QString TDialetoSql::LikeSemCaixa() const
{
    // SQLite's LIKE already ignores case for ASCII letters by default.
    return FBackend == TBackend::SQLite ? u"LIKE"_s : u"ILIKE"_s;
}

QString TDialetoSql::ComoTexto(const QString& expr) const
{
    // PostgreSQL cuts longer text at 255 characters in this cast; SQLite ignores the length.
    return u"CAST("_s + expr + u" AS VARCHAR(255))"_s;
}

QString TDialetoSql::DataComoTexto(const QString& expr) const
{
    if (FBackend == TBackend::SQLite)
        return u"strftime('%Y-%m-%d', "_s + expr + u')';
    return u"to_char(CAST("_s + expr + u" AS TIMESTAMP), 'YYYY-MM-DD')"_s;
}

QString TDialetoSql::DataHoraComoTexto(const QString& expr) const
{
    if (FBackend == TBackend::SQLite)
        return u"strftime('%Y-%m-%d %H:%M:%S', "_s + expr + u')';
    return u"to_char(CAST("_s + expr + u" AS TIMESTAMP), 'YYYY-MM-DD HH24:MI:SS')"_s;
}

QString TDialetoSql::Arredondar(const QString& expr, int casas) const
{
    const QString n = QString::number(casas);
    if (FBackend == TBackend::SQLite)
        return u"ROUND("_s + expr + u", "_s + n + u')';
    // PostgreSQL has the two-argument ROUND only for NUMERIC, so a double precision expression
    // would be refused without the cast.
    return u"ROUND(CAST("_s + expr + u" AS NUMERIC), "_s + n + u')';
}

QString TDialetoSql::ParaAtualizar() const
{
    // The leading space lets callers append the result directly, and the empty string leaves the
    // SELECT unchanged.
    return FBackend == TBackend::PostgreSQL ? u" FOR NO KEY UPDATE"_s : QString();
}

QString TDialetoSql::ParaCompartilhar() const
{
    return FBackend == TBackend::PostgreSQL ? u" FOR SHARE"_s : QString();
}

QString TDialetoSql::Retornando(const QString& coluna) const
{
    return u" RETURNING "_s + coluna;
}

QString TDialetoSql::PropriedadesServidor() const
{
    if (FBackend == TBackend::SQLite)
        return u"SELECT sqlite_version() AS Versao, 'SQLite' AS Nivel, 'Embutido' AS Edicao"_s;
    // Both queries use the same three column aliases, so a caller reads the row without knowing
    // the server.
    return u"SELECT current_setting('server_version') AS Versao, 'PostgreSQL' AS Nivel, "
           u"CASE WHEN version() LIKE '%64-bit%' THEN '64-bit' ELSE '32-bit' END AS Edicao"_s;
}
