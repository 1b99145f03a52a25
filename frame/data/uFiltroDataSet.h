// A client-side filter expression, compiled once against a packet's fields and tested per
// row: "(Ativo = 1)", "cdStatus <> 2 and (nmCliente like '%ABC%' or Ativo = 1)".
// Operands are field names (or [names with blanks]), numbers with a decimal point, texts in
// single quotes ('' for a quote), null, true and false; operators = <> != < > <= >=,
// LIKE and NOT LIKE with % and _, IS [NOT] NULL, IN (list), and/or/not, parentheses.
// A comparison with a null is false ("= null" and "<> null" test for null). Literals are
// converted to the type of the field they meet, so 'abc' against a number field is an error.
// Parentheses and "not" nest at most 200 levels deep.
#pragma once

#include "frame/data/uDataPacket.h"

#include <memory>
#include <vector>

class TFiltroDataSet
{
public:
    // Raises an Exception naming the expression (with the position) or the unknown field.
    TFiltroDataSet(const QString& expressao, const TDataPacket& campos, bool semCaixa = false);
    ~TFiltroDataSet();
    TFiltroDataSet(const TFiltroDataSet&) = delete;
    TFiltroDataSet& operator=(const TFiltroDataSet&) = delete;

    bool Aceita(const TDataPacket& pacote, int linha) const;
    // Keeps the rows (ascending physical numbers) that pass: the whole set at a time,
    // each comparison in a loop over its typed column.
    void Filtrar(const TDataPacket& pacote, std::vector<int>& linhas) const;
    // The fields the expression reads.
    const QList<int>& Campos() const { return FCampos; }

    struct TNo;

private:
    std::unique_ptr<TNo> FRaiz;
    QList<int> FCampos;
};
