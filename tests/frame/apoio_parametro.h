// What the parameter tests read back from the database: a stored value and the notes of the
// audit rows that saves of the parameters wrote (record 0, function 3).
#pragma once

#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace wmstest {

inline QString ValorDoParametroNoBanco(TConexao& conexao, const QString& nome)
{
    TQuery q(conexao, QStringLiteral("SELECT vlParametro FROM tbParametro WHERE nmParametro = :n"));
    return q.Valor({nome}).toString();
}

inline QStringList NotasDoHistoricoDosParametros(TConexao& conexao)
{
    TQuery q(conexao,
             QStringLiteral("SELECT Observacao, cdRegistro, cdFuncao FROM tbHistorico ORDER BY cdHistorico"));
    q.Open();
    QStringList notas;
    for (; !q.Eof(); q.Next()) {
        EXPECT_EQ(q.Field(1).toLongLong(), 0);
        EXPECT_EQ(q.Field(2).toInt(), 3);
        notas << q.Field(0).toString();
    }
    return notas;
}

} // namespace wmstest
