// Databases for tests. WMS_TEST_BACKEND chooses the backend (sqlite or postgres); for
// PostgreSQL, WMS_TEST_PGHOST (host or socket folder), WMS_TEST_PGPORT and WMS_TEST_PGUSER
// name the throw-away server that the test script starts.
//
// BancoTeste gives every test a fresh database built to the last revision (copied from a
// template built once per test program), a program folder with its data-link file and an
// open dmPrincipal.
#pragma once

#include "frame/data/uConexao.h"
#include "frame/uDmPrincipal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wmstest {

TBackend BackendDoTeste();
const char* NomeDoBackend();
// The server's parameters with the given database (PostgreSQL) or file (SQLite).
TParametrosConexao Parametros(const QString& bancoOuArquivo);
// The data-link line ("Provider=" value) for a database of the test's backend.
QString LinhaDataLink(const TParametrosConexao& p);

// A new empty database (no schema), dropped when the object goes.
class BancoVazio
{
public:
    BancoVazio();
    ~BancoVazio();
    BancoVazio(const BancoVazio&) = delete;
    BancoVazio& operator=(const BancoVazio&) = delete;
    const TParametrosConexao& Parametros() const { return FParametros; }
    TConexao Abrir() const;

private:
    QTemporaryDir FPasta;
    TParametrosConexao FParametros;
};

class BancoTeste : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TConexao& Conexao() { return FDm->cntPrincipal; }
    TdmPrincipal& Dm() { return *FDm; }
    QString Pasta() const { return FPasta->path() + QLatin1Char('/'); }

private:
    std::unique_ptr<QTemporaryDir> FPasta;
    std::unique_ptr<TdmPrincipal> FDm;
    QString FBanco;
};

// A fresh database with every data module the subsystems register created on it, in the
// program's order, as start-up creates them (and freed in reverse order): what a business
// class or window under test finds in the running program.
class BancoComModulos : public BancoTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::vector<std::shared_ptr<void>> FModulos;
};

} // namespace wmstest
