// The receipt the receipt cases search around: the one halfway through the codes (its day,
// the last four digits of its invoice number, the first days of its month and year), and the
// product with the most receipt lines. Each is read once from the database being measured.
#pragma once

#include "bench/uConsultas.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace entradadomeio {
using namespace Qt::StringLiterals;

// A column of the receipt halfway through the codes.
inline QVariant daEntradaDoMeio(const QString& coluna)
{
    return ValorDoBanco(u"SELECT "_s + coluna +
                        u" FROM tbEntrada WHERE cdEntrada >= (SELECT (MIN(cdEntrada) + MAX(cdEntrada)) / 2 "
                        u"FROM tbEntrada) ORDER BY cdEntrada LIMIT 1"_s);
}

inline QDate diaDoMeio()
{
    static const QDate dia =
        QDate::fromString(daEntradaDoMeio(u"dtEntrada"_s).toString().left(10), u"yyyy-MM-dd"_s);
    return dia;
}

inline QString finalDaNota()
{
    static const QString ultimos = daEntradaDoMeio(u"nrNotaFiscal"_s).toString().right(4);
    return ultimos;
}

inline qint64 produtoComMaisLinhas()
{
    static const qint64 produto = ValorDoBanco(u"SELECT cdProduto FROM tbEntradaProduto GROUP BY cdProduto "
                                               u"ORDER BY COUNT(*) DESC, cdProduto LIMIT 1"_s)
                                      .toLongLong();
    return produto;
}

inline QString texto(const QDate& dia)
{
    return dia.toString(u"yyyy-MM-dd"_s);
}

inline QDate inicioDoMes()
{
    return QDate(diaDoMeio().year(), diaDoMeio().month(), 1);
}

inline QDate inicioDoAno()
{
    return QDate(diaDoMeio().year(), 1, 1);
}
} // namespace entradadomeio
