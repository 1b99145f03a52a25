/*
 * Gives each test a database of its own without rebuilding the schema each time. A template is
 * built once, by this process or by one process of a run that shares a folder, and every
 * BancoTeste starts from a copy of it: a file copy on SQLite, CREATE DATABASE ... TEMPLATE on
 * PostgreSQL. The parameters of that copy go into a data-link file, from which a TdmPrincipal is
 * opened. PostgreSQL administration goes through one maintenance connection, and the names made
 * from the process id and a shared counter let a process find its own databases again.
 */
#include "support/uBancoTeste.h"

#include "frame/uRegistro.h"

#include "db/uEsquema.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/data/uQuery.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace wmstest {

namespace {
int contador = 0;

// The process id keeps test programs running side by side on one server apart: process 4321 names
// its first database "wms_t4321_1".
QString prefixo()
{
    return u"wms_t%1_"_s.arg(::getpid());
}

// Kept for the whole run and never destroyed: the SQL driver registry is gone at exit.
TConexao& manutencao()
{
    // Connected to "postgres" rather than to a test database, since PostgreSQL will not drop or
    // rename the database a session is in. It reconnects by itself when used after a Close.
    static TConexao* c = new TConexao();
    if (!c->Connected())
        *c = TConexao::Abrir(Parametros(u"postgres"_s));
    return *c;
}

// The names are joined into the SQL text because PostgreSQL takes no bound parameters for
// identifiers; callers pass only names built in this file.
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
        // GoogleTest owns the registered object and runs every one it is given, so the flag keeps
        // the clean-up to a single pass.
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
            // WITH (FORCE) ends sessions still open on a database, which would otherwise make the
            // drop fail.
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

// The schema this program builds: every revision file's name and text, hashed. A template
// built by another test process of the same run is used only when it holds this schema.
QString marcaDoEsquema()
{
    // Computed once per process. The names and the order of the files count as well as their text,
    // so a renamed or reordered revision also gives a new template name.
    static QString marca;
    if (marca.isEmpty()) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const TEsquema::TRevisao& r : TEsquema::Revisoes()) {
            for (const QString& arquivo : r.Arquivos) {
                QFile f(arquivo);
                if (!f.open(QIODevice::ReadOnly))
                    throw Exception(u"Revisão ilegível: "_s + arquivo);
                hash.addData(arquivo.toUtf8());
                hash.addData(f.readAll());
            }
        }
        marca = QString::fromLatin1(hash.result().toHex().left(16));
    }
    return marca;
}

// The folder where the test processes of one run share their schema templates (set by the
// test command); empty: each process builds its own.
QString pastaDosModelos()
{
    return qEnvironmentVariable("WMS_TEST_MODELOS");
}

// Builds a SQLite template at the path: the schema applied, the log folded into the file.
void construirModeloSqlite(const QString& caminho)
{
    TConexao c = TConexao::Abrir(Parametros(caminho), true);
    TEsquema::Atualizar(c);
    TQuery checkpoint(c, u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    checkpoint.Open();
    checkpoint.Close();
    c.Close();
}

const QString& modeloSqlite()
{
    static QTemporaryDir pasta;
    static QString arquivo;
    // The path is stored only after a build succeeds, so a call that threw leaves it empty and the
    // next one tries again.
    if (!arquivo.isEmpty())
        return arquivo;
    const QString compartilhada = pastaDosModelos();
    if (compartilhada.isEmpty()) {
        const QString caminho = pasta.path() + u"/modelo.db"_s;
        construirModeloSqlite(caminho);
        arquivo = caminho;
        return arquivo;
    }
    // One process of the run builds it, under a lock on a file beside it; the others wait for
    // the lock and find it built. It is built aside and renamed, so it is never seen half made.
    QDir().mkpath(compartilhada);
    const QString caminho = compartilhada + u"/modelo-"_s + marcaDoEsquema() + u".db"_s;
    if (!QFileInfo::exists(caminho)) {
        const QByteArray trava = QFile::encodeName(caminho + u".lock"_s);
        // Closing the descriptor releases the lock, on success and on failure alike. O_CLOEXEC
        // keeps a program started from here from inheriting it and holding the lock on.
        const int fd = ::open(trava.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            throw Exception(u"Não foi possível travar o modelo do banco de testes: "_s + caminho);
        try {
            // Checked again under the lock: another process may have finished the template while
            // this one waited.
            if (!QFileInfo::exists(caminho)) {
                const QString provisorio = caminho + u".%1"_s.arg(::getpid());
                construirModeloSqlite(provisorio);
                // Side files keep the provisional name and would be left behind by the rename.
                QFile::remove(provisorio + u"-wal"_s);
                QFile::remove(provisorio + u"-shm"_s);
                if (!QFile::rename(provisorio, caminho))
                    throw Exception(u"Não foi possível gravar o modelo do banco de testes: "_s + caminho);
            }
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::close(fd);
    }
    arquivo = caminho;
    return arquivo;
}

const QString& modeloPostgres()
{
    static QString nome;
    if (!nome.isEmpty())
        return nome;
    // This private template carries the process prefix, so LimpezaPostgres drops it at the end.
    // The shared one below does not match that prefix and outlives the process.
    if (pastaDosModelos().isEmpty()) {
        const QString n = criarBancoPostgres();
        TConexao c = TConexao::Abrir(Parametros(n));
        TEsquema::Atualizar(c);
        c.Close();
        nome = n;
        return nome;
    }
    // Shared by the run's processes on the server: one builds it under an advisory lock,
    // under a name of its own, and renames it when done (a database in use cannot be copied).
    const QString n = u"wms_modelo_"_s + marcaDoEsquema();
    // The lock belongs to the session, not to the statement, so it must be taken and released on
    // the same maintenance connection.
    TQuery(manutencao(), u"SELECT pg_advisory_lock(74100)"_s).Valor();
    try {
        TQuery existe(manutencao(), u"SELECT COUNT(*) FROM pg_database WHERE datname = :p"_s);
        if (existe.Valor({n}).toInt() == 0) {
            const QString provisorio = n + u"_p%1"_s.arg(::getpid());
            comandoManutencao(u"DROP DATABASE IF EXISTS "_s + provisorio + u" WITH (FORCE)"_s);
            comandoManutencao(u"CREATE DATABASE "_s + provisorio);
            {
                // The connection must be closed before the rename, which PostgreSQL refuses while
                // a session is in the database.
                TConexao c = TConexao::Abrir(Parametros(provisorio));
                TEsquema::Atualizar(c);
                c.Close();
            }
            comandoManutencao(u"ALTER DATABASE "_s + provisorio + u" RENAME TO "_s + n);
        }
    } catch (...) {
        // Without this, the other processes would wait for as long as this session stays open.
        TQuery(manutencao(), u"SELECT pg_advisory_unlock(74100)"_s).Valor();
        throw;
    }
    TQuery(manutencao(), u"SELECT pg_advisory_unlock(74100)"_s).Valor();
    nome = n;
    return nome;
}
} // namespace

// Only the exact text "postgres" selects PostgreSQL; unset or anything else means SQLite.
TBackend BackendDoTeste()
{
    const QByteArray b = qgetenv("WMS_TEST_BACKEND");
    return b == "postgres" ? TBackend::PostgreSQL : TBackend::SQLite;
}

const char* NomeDoBackend()
{
    return BackendDoTeste() == TBackend::PostgreSQL ? "postgres" : "sqlite";
}

// On SQLite, Servidor holds the file and the other fields stay as they are. On PostgreSQL it joins
// host and port, as in "/tmp/pg:5433".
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
    // Skips the 9 characters of "Provider=" and keeps the rest of the text, so the result starts
    // at the provider's name.
    const int i = texto.indexOf(u"Provider="_s);
    return texto.mid(i + 9).trimmed();
}

BancoVazio::BancoVazio()
{
    if (BackendDoTeste() == TBackend::SQLite) {
        // Qualified because the class's own Parametros() hides the namespace function.
        FParametros = wmstest::Parametros(FPasta.path() + u"/vazio.db"_s);
        // Opening for writing creates a file of zero bytes, which SQLite accepts as an empty
        // database.
        QFile f(FParametros.Servidor);
        f.open(QIODevice::WriteOnly);
    } else {
        FParametros = wmstest::Parametros(criarBancoPostgres());
    }
}

BancoVazio::~BancoVazio()
{
    if (FParametros.Backend == TBackend::PostgreSQL) {
        // An exception leaving a destructor would end the program; a database left here is still
        // caught by LimpezaPostgres.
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
    // A failed ASSERT returns from here and skips the test body, but GoogleTest still calls
    // TearDown, which therefore copes with members not yet set.
    FPasta = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(FPasta->isValid());
    TParametrosConexao p;
    try {
        if (BackendDoTeste() == TBackend::SQLite) {
            const QString arquivo = Pasta() + u"wms.db"_s;
            ASSERT_TRUE(QFile::copy(modeloSqlite(), arquivo));
            // The link names the file without its folder; TdmPrincipal receives the folder through
            // its constructor.
            p = Parametros(u"wms.db"_s);
        } else {
            // Set before the database exists, so TearDown also cleans up after a failed creation.
            // The number is taken before modeloPostgres() runs: in a fresh process the first test
            // gets 1, a private template 2 and the next test 3.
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
    // The data module goes first, while its database and folder still exist. FBanco is empty on
    // SQLite, where removing the folder is enough.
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
    // A failed ASSERT in the base returns only from the base's SetUp, so without this check the
    // modules would be created with no open connection.
    if (HasFatalFailure())
        return;
    for (const auto& [classe, criar] : TRegistro::DataModulesEmOrdem())
        FModulos.push_back(criar());
}

void BancoComModulos::TearDown()
{
    // Popped from the back because a vector promises no destruction order of its own, and before
    // the base frees the TdmPrincipal they were created on.
    while (!FModulos.empty())
        FModulos.pop_back();
    BancoTeste::TearDown();
}

} // namespace wmstest
