// The typed conditions of the address lists (no condition text travels from a caller into
// a statement).
#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// The short list of the sector window: free addresses, each condition only when given.
struct TFiltroEnderecoResumido
{
    std::optional<int> Setor;
    std::optional<int> Tipo;
};

// The address list: code texts between Inicial and Final (both cleaned as typed bounds);
// Tipo 1 or 2 that type, above 2 every type code below it, 0 or less nothing; Status 3
// any, else the status (NULL read as 0); Setores, when not empty, those sectors only; Uso
// "T" all, "O" the picking addresses of some product, "D" addresses that are no product's
// picking address.
struct TFiltroEnderecos
{
    QString Inicial;
    QString Final;
    int Tipo = 3;
    int Status = 3;
    QList<int> Setores;
    QChar Uso = u'T';
};
