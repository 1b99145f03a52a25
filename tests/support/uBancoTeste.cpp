#include "support/uBancoTeste.h"

#include "frame/uRegistro.h"

#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/data/uQuery.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace wmstest {

namespace {
int contador = 0;

QString prefixo()
{
    return u"wms_t%1_"_s.arg(::getpid());
}

// Kept for the whole run and never destroyed: the SQL driver registry is gone at exit.
TConexao& manutencao()
{
    static TConexao* c = new TConexao();
    if (!c->Connected())
        *c = TConexao::Abrir(Parametros(u"postgres"_s));
    return *c;
}

void comandoManutencao(const QString& sql)
{
    TQuery q(manutencao(), sql);
    q.ExecSQL();
}

// Drops the program's databases when the test program ends.
class LimpezaPostgres : public ::testing::Environment
{
public:
    static void Registrar()
    {
        static bool registrado = false;
        if (!registrado) {
            registrado = true;
            ::testing::AddGlobalTestEnvironment(new LimpezaPostgres());
        }
    }
    void TearDown() override
    {
        try {
            QStringList nomes;
            {
                // Gone before the connection closes (else the driver complains on the terminal).
                TQuery q(manutencao(), u"select datname from pg_database where datname like :p"_s);
                q.SetParams({QString(prefixo() + u'%')});
                q.Open();
                for (; !q.Eof(); q.Next())
                    nomes.append(q.Field(0).toString());
            }
            for (const QString& n : nomes)
                comandoManutencao(u"DROP DATABASE IF EXISTS "_s + n + u" WITH (FORCE)"_s);
            manutencao().Close();
        } catch (const Exception&) {
        }
    }
};

QString criarBancoPostgres()
{
    LimpezaPostgres::Registrar();
    const QString nome = prefixo() + QString::number(++contador);
    comandoManutencao(u"CREATE DATABASE "_s + nome);
    return nome;
}

const QString& modeloSqlite()
{
    static QTemporaryDir pasta;
    static QString arquivo;
    if (arquivo.isEmpty()) {
        const QString caminho = pasta.path() + u"/modelo.db"_s;
        TParametrosConexao p = Parametros(caminho);
        TConexao c = TConexao::Abrir(p, true);
        TEsquema::Atualizar(c);
        TQuery checkpoint(c, u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
        checkpoint.Open();
        checkpoint.Close();
        c.Close();
        arquivo = caminho;
    }
    return arquivo;
}

const QString& modeloPostgres()
{
    static QString nome;
    if (nome.isEmpty()) {
        const QString n = criarBancoPostgres();
        TConexao c = TConexao::Abrir(Parametros(n));
        TEsquema::Atualizar(c);
        c.Close();
        nome = n;
    }
    return nome;
}
} // namespace

TBackend BackendDoTeste()
{
    const QByteArray b = qgetenv("WMS_TEST_BACKEND");
    return b == "postgres" ? TBackend::PostgreSQL : TBackend::SQLite;
}

const char* NomeDoBackend()
{
    return BackendDoTeste() == TBackend::PostgreSQL ? "postgres" : "sqlite";
}

TParametrosConexao Parametros(const QString& bancoOuArquivo)
{
    TParametrosConexao p;
    p.Backend = BackendDoTeste();
    if (p.Backend == TBackend::SQLite) {
        p.Servidor = bancoOuArquivo;
        return p;
    }
    const QString host = qEnvironmentVariable("WMS_TEST_PGHOST");
    const QString porta = qEnvironmentVariable("WMS_TEST_PGPORT");
    if (host.isEmpty() || porta.isEmpty())
        throw Exception(u"WMS_TEST_PGHOST e WMS_TEST_PGPORT não definidos: rode os testes com ./test.sh"_s);
    p.Servidor = host + u':' + porta;
    p.Banco = bancoOuArquivo;
    p.Usuario = qEnvironmentVariable("WMS_TEST_PGUSER", u"postgres"_s);
    return p;
}

QString LinhaDataLink(const TParametrosConexao& p)
{
    const QString texto =
        p.Backend == TBackend::SQLite
            ? TdmPrincipal::TextoDataLink(u"SQLite"_s, p.Servidor)
            : TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, p.Servidor, p.Banco, p.Usuario, p.Senha);
    const int i = texto.indexOf(u"Provider="_s);
    return texto.mid(i + 9).trimmed();
}

BancoVazio::BancoVazio()
{
    if (BackendDoTeste() == TBackend::SQLite) {
        FParametros = wmstest::Parametros(FPasta.path() + u"/vazio.db"_s);
        QFile f(FParametros.Servidor);
        f.open(QIODevice::WriteOnly);
    } else {
        FParametros = wmstest::Parametros(criarBancoPostgres());
    }
}

BancoVazio::~BancoVazio()
{
    if (FParametros.Backend == TBackend::PostgreSQL) {
        try {
            comandoManutencao(u"DROP DATABASE IF EXISTS "_s + FParametros.Banco + u" WITH (FORCE)"_s);
        } catch (const Exception&) {
        }
    }
}

TConexao BancoVazio::Abrir() const
{
    return TConexao::Abrir(FParametros);
}

void BancoTeste::SetUp()
{
    FPasta = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(FPasta->isValid());
    TParametrosConexao p;
    try {
        if (BackendDoTeste() == TBackend::SQLite) {
            const QString arquivo = Pasta() + u"wms.db"_s;
            ASSERT_TRUE(QFile::copy(modeloSqlite(), arquivo));
            p = Parametros(u"wms.db"_s);
        } else {
            FBanco = prefixo() + QString::number(++contador);
            comandoManutencao(u"CREATE DATABASE "_s + FBanco + u" TEMPLATE "_s + modeloPostgres() +
                              u" STRATEGY FILE_COPY"_s);
            p = Parametros(FBanco);
        }
    } catch (const Exception& e) {
        FAIL() << e.Message().toStdString();
    }
    const QString udl =
        p.Backend == TBackend::SQLite
            ? TdmPrincipal::TextoDataLink(u"SQLite"_s, p.Servidor)
            : TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, p.Servidor, p.Banco, p.Usuario, p.Senha);
    ASSERT_TRUE(TIniFile::Gravar(Pasta() + u"cntPrincipal.udl"_s, udl, TIniFile::TCodificacao::Utf16LE));
    FDm = std::make_unique<TdmPrincipal>(Pasta());
    ASSERT_TRUE(FDm->Conectado()) << FDm->ErroConexao().toStdString();
}

void BancoTeste::TearDown()
{
    FDm.reset();
    if (!FBanco.isEmpty()) {
        try {
            comandoManutencao(u"DROP DATABASE IF EXISTS "_s + FBanco + u" WITH (FORCE)"_s);
        } catch (const Exception&) {
        }
    }
    FPasta.reset();
}

void BancoComModulos::SetUp()
{
    BancoTeste::SetUp();
    if (HasFatalFailure())
        return;
    for (const auto& [classe, criar] : TRegistro::DataModulesEmOrdem())
        FModulos.push_back(criar());
}

void BancoComModulos::TearDown()
{
    while (!FModulos.empty())
        FModulos.pop_back();
    BancoTeste::TearDown();
}

} // namespace wmstest
