// What every benchmark program that runs the system against a database does first: take its
// --banco option out of the command line (Google Benchmark reads the rest), read the
// connection text, and connect the program's data modules through a connection file written
// in a folder of its own.
#pragma once

#include "app/uSubsistemas.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/data/uConexao.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"

#include <QString>
#include <QStringList>

#include <cstring>
#include <vector>

namespace bancobench {
using namespace Qt::StringLiterals;

// The --banco=... option (else WMS_BENCH_BANCO); the other arguments are left in pResto.
inline QString TirarBanco(int argc, char** argv, std::vector<char*>& pResto)
{
    QString conexao = qEnvironmentVariable("WMS_BENCH_BANCO");
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--banco=", 8) == 0)
            conexao = QString::fromLocal8Bit(argv[i] + 8);
        else
            pResto.push_back(argv[i]);
    }
    return conexao;
}

// The connection text of the schema tool: SQLite:arquivo or PostgreSQL:host[:porta]/banco/usuario/senha.
inline TParametrosConexao LerConexao(const QString& texto)
{
    if (texto.isEmpty())
        throw Exception(u"Informe o banco: --banco=SQLite:arquivo ou "
                        u"--banco=PostgreSQL:host[:porta]/banco/usuario/senha (ou WMS_BENCH_BANCO)."_s);
    TParametrosConexao p;
    const QString provedor = texto.section(u':', 0, 0);
    const QString resto = texto.section(u':', 1);
    if (provedor.compare(u"SQLite"_s, Qt::CaseInsensitive) == 0) {
        p.Backend = TBackend::SQLite;
        p.Servidor = resto;
    } else if (provedor.compare(u"PostgreSQL"_s, Qt::CaseInsensitive) == 0) {
        const QStringList partes = resto.split(u'/');
        p.Backend = TBackend::PostgreSQL;
        p.Servidor = partes.value(0);
        p.Banco = partes.value(1);
        p.Usuario = partes.value(2);
        p.Senha = partes.value(3);
    } else {
        throw Exception(
            u"Conexão inválida: \""_s + texto +
            u"\". Use --banco=SQLite:arquivo ou --banco=PostgreSQL:host[:porta]/banco/usuario/senha."_s);
    }
    return p;
}

// The program's data modules connected to p, its connection file written in pPasta. The
// workstation clock is left alone.
inline void ConectarPrograma(const TParametrosConexao& p, const QString& pPasta)
{
    DefinirPastaDoPrograma(pPasta);
    const QString udl =
        p.Backend == TBackend::SQLite
            ? TdmPrincipal::TextoDataLink(u"SQLite"_s, p.Servidor)
            : TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, p.Servidor, p.Banco, p.Usuario, p.Senha);
    if (!TIniFile::Gravar(PastaDoPrograma() + u"cntPrincipal.udl"_s, udl, TIniFile::TCodificacao::Utf16LE))
        throw Exception(u"Não foi possível gravar o arquivo de conexão."_s);
    TdmPrincipal::DefinirAjusteRelogio([](const QDateTime&) {});
    RegistrarSubsistemas();
    if (!CriarDataModules())
        throw Exception(u"Não foi possível conectar ao banco de dados."_s);
}
} // namespace bancobench
