// The initialisation string of an OLE DB data-link file, read as the data-link dialog and
// the providers read it: "key=value" pairs separated by ";", keys compared without case,
// blanks around keys and unquoted values ignored, a value that holds a ";" (or starts with
// a quote, or begins or ends with a blank) written between double quotes (or single quotes
// when it holds a double one; a quote inside its own kind of quotes doubled); a key ends at
// its first "=". Any value therefore reads back exactly as it was written, whatever it
// holds ("Persist1", "Data Source", ";"), and values that need no quotes are written bare,
// so files written before quoting existed read and write byte for byte as they were.
#pragma once

#include <QList>
#include <QString>

class TLinhaDataLink
{
public:
    struct TPar
    {
        QString Chave;
        QString Valor;
    };
    // The pairs in the order they stand; an element without "=" is a key with no value.
    static QList<TPar> Ler(const QString& texto);
    // The value as it must be written after "key=" to read back unchanged. A value with a
    // line break cannot stand in the file's one line: raises.
    static QString Citar(const QString& valor);

    // The five values the program connects with, from the line of the file (the text
    // after "Provider="): the provider, then Password, Persist Security Info, User ID,
    // Initial Catalog and Data Source, in this order, as the data-link dialog writes them.
    // Raises naming what is wrong when the keys are missing or stand in another order.
    struct TValores
    {
        QString Provider;
        QString Password;
        QString UserId;
        QString InitialCatalog;
        QString DataSource;
    };
    static TValores Cortar(const QString& linha);
    // The line for these values (the inverse of Cortar), with Persist Security Info=True.
    static QString Montar(const TValores& valores);
};
