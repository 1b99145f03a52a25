// The database-side event log: method start, end and exception rows in tbLogWMSEntrada.
// Writing it never disturbs the caller: any failure is swallowed.
#pragma once

#include <QString>

class TLogWMS
{
public:
    static void RegistrarLog(const QString& Descricao, const QString& DadosAdicionais, int UsuarioID);
    static void RegistrarLogInicioMetodo(const QString& Descricao, const QString& DadosAdicionais,
                                         int UsuarioID);
    static void RegistrarLogFimMetodo(const QString& Descricao, const QString& DadosAdicionais,
                                      int UsuarioID);
    static void RegistrarLogExcecao(const QString& Descricao, const QString& DadosAdicionais, int UsuarioID);
    // Removes the rows older than two months.
    static void RemoverLogsComMaisDe2Meses();
};
