/*
 * Checks start-up and shutdown of the global data modules, with and without a database. Each test
 * points the program folder at a temporary one, calls CriarDataModules, which finds its connection
 * through cntPrincipal.udl there, and looks at the global pointers. The program folder is
 * process-wide state, so each test saves it first and puts it back at the end.
 */
#include "db/uEsquema.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uDataModules.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmImpressaoStatus.h"
#include "frame/uDmParametro.h"
#include "frame/uDmPrincipal.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "support/uBancoTeste.h"
#include "support/uRespostas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

// Start-up creates every data module over the program folder's database and frees them all.
TEST(DataModules, StartUpCreatesEveryModuleAndShutdownFreesThem)
{
    BancoVazio banco;
    {
        // The schema must exist before the modules start; the scope ends this connection before
        // they open their own.
        TConexao c = banco.Abrir();
        TEsquema::Atualizar(c);
    }
    const QString anterior = PastaDoPrograma();
    QTemporaryDir pasta;
    const TParametrosConexao p = banco.Parametros();
    ASSERT_TRUE(TIniFile::Gravar(pasta.path() + u"/cntPrincipal.udl"_s,
                                 u"[oledb]\r\nProvider="_s + LinhaDataLink(p) + u"\r\n"_s,
                                 TIniFile::TCodificacao::Utf16LE));
    DefinirPastaDoPrograma(pasta.path());
    ASSERT_TRUE(CriarDataModules());
    EXPECT_NE(dmPrincipal, nullptr);
    EXPECT_NE(dmParametro, nullptr);
    EXPECT_NE(dmHistorico, nullptr);
    EXPECT_NE(dmUsuario, nullptr);
    EXPECT_NE(dmUsuarioPerfil, nullptr);
    EXPECT_NE(dmUsuarioStatus, nullptr);
    EXPECT_NE(dmImpressaoStatus, nullptr);
    EXPECT_NE(DmCadastroGeral, nullptr);
    // Must run while the temporary folder and database still exist, and has to reset the globals
    // to null.
    DestruirDataModules();
    EXPECT_EQ(dmPrincipal, nullptr);
    EXPECT_EQ(dmUsuario, nullptr);
    EXPECT_EQ(dmImpressaoStatus, nullptr);
    DefinirPastaDoPrograma(anterior);
}

TEST(DataModules, NoDatabaseMeansNoModulesAndTheConnectionMessage)
{
    const QString anterior = PastaDoPrograma();
    QTemporaryDir pasta;
    DefinirPastaDoPrograma(pasta.path());
    // Collects the messages shown while it lives, so it has to be created before CriarDataModules.
    TRespostas respostas;
    EXPECT_FALSE(CriarDataModules());
    EXPECT_EQ(dmPrincipal, nullptr);
    EXPECT_EQ(dmUsuario, nullptr);
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Mensagens()[0].Texto, u"Erro de conexão com Banco de Dados."_s);
    DefinirPastaDoPrograma(anterior);
}
