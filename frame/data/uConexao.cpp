#include "frame/data/uConexao.h"

#include "frame/core/uException.h"
#include "frame/data/uComandosPreparados.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/core/uLog.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

struct TConexao::TFisica
{
    QString Nome;
    // The names of the sessions lost before the current one (see VerificarConexao).
    QStringList NomesPerdidos;
    TParametrosConexao Parametros;
    TDialetoSql Dialeto;
    bool EmTransacao = false;
    // Closed by the program (Close): never reopened by itself.
    bool Fechada = false;
    // Declared sizes of text columns by table and column (names in lower case).
    QHash<QString, QHash<QString, int>> Tamanhos;

    ~TFisica()
    {
        for (const QString& nome : NomesPerdidos + QStringList{Nome}) {
            ComandosPreparados::Esquecer(nome);
            {
                QSqlDatabase db = QSqlDatabase::database(nome, false);
                if (db.isOpen())
                    db.close();
            }
            QSqlDatabase::removeDatabase(nome);
        }
    }
};

namespace {
QString textoDoErro(const QSqlError& erro)
{
    const QString banco = erro.databaseText().trimmed();
    return banco.isEmpty() ? erro.text().trimmed() : banco;
}

void executar(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw Exception::DoBanco(textoDoErro(q.lastError()), q.lastError().nativeErrorCode());
}

// SQLite's own wait for a busy database (the session's busy time-out) tries again after longer
// and longer pauses, up to 100 ms: with many workstations writing in turn, one that has waited
// long tries seldom and keeps losing the database to those that came after it, until its
// time-out runs out although no writer held the database for more than a moment. While a
// transaction begins, which is where a workstation meets another's writes, the session waits
// here instead: the pauses shorten as the wait grows, from about 3 ms to 0.5 ms after two and a
// half seconds, so that whenever a writer ends those that have waited longest are the likeliest
// to come next. The time-out is the session's, counted from the first refusal.
class TEsperaAoIniciar
{
public:
    TEsperaAoIniciar(const QSqlDatabase& db, int limiteMs) : FSessao(sessaoSqlite(db)), FLimiteMs(limiteMs)
    {
        if (FSessao)
            sqlite3_busy_handler(FSessao, &TEsperaAoIniciar::Esperar, this);
    }
    // The session's own time-out again.
    ~TEsperaAoIniciar()
    {
        if (FSessao)
            sqlite3_busy_timeout(FSessao, FLimiteMs);
    }
    TEsperaAoIniciar(const TEsperaAoIniciar&) = delete;
    TEsperaAoIniciar& operator=(const TEsperaAoIniciar&) = delete;

private:
    // The session's native handle, when the driver is the SQLite library this program is built
    // with (otherwise the driver's own wait stays).
    static sqlite3* sessaoSqlite(const QSqlDatabase& db)
    {
        const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            return nullptr;
        return *static_cast<sqlite3* const*>(handle.constData());
    }
    static int Esperar(void* dados, int vezes)
    {
        auto* espera = static_cast<TEsperaAoIniciar*>(dados);
        if (vezes == 0)
            espera->FDesde.start();
        const qint64 esperou = espera->FDesde.elapsed();
        if (esperou >= espera->FLimiteMs)
            return 0;
        const qint64 pausa = qMax<qint64>(500, 3000 - esperou) + QRandomGenerator::global()->bounded(500);
        QThread::usleep(static_cast<unsigned long>(pausa));
        return 1;
    }

    sqlite3* FSessao;
    int FLimiteMs;
    QElapsedTimer FDesde;
};

QString novoNome()
{
    static QAtomicInt contador;
    return u"wms_conexao_"_s + QString::number(contador.fetchAndAddRelaxed(1) + 1);
}

// Registers a session of the connection under the name and opens it, with what every new
// session runs first; raises the driver's message when it does not open.
void abrirSessao(const QString& nome, const TParametrosConexao& p)
{
    QSqlDatabase db;
    if (p.Backend == TBackend::SQLite) {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nome);
        db.setDatabaseName(p.Servidor);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT="_s + QString::number(p.TempoLimiteConexao * 1000));
    } else {
        db = QSqlDatabase::addDatabase(u"QPSQL"_s, nome);
        QString host = p.Servidor.trimmed();
        int porta = 5432;
        const int doisPontos = host.lastIndexOf(u':');
        if (doisPontos > 0) {
            bool ok = false;
            const int n = host.mid(doisPontos + 1).toInt(&ok);
            if (ok) {
                porta = n;
                host = host.left(doisPontos);
            }
        }
        db.setHostName(host);
        db.setPort(porta);
        db.setDatabaseName(p.Banco);
        db.setUserName(p.Usuario);
        db.setPassword(p.Senha);
        db.setConnectOptions(u"connect_timeout="_s + QString::number(p.TempoLimiteConexao));
    }
    if (!db.open())
        throw Exception(textoDoErro(db.lastError()));
    if (p.Backend == TBackend::SQLite) {
        executar(db, u"PRAGMA foreign_keys = ON"_s);
        executar(db, u"PRAGMA journal_mode = WAL"_s);
        // Every commit on the disk before it returns: a save reported done survives a crash of
        // the machine too, not only of the program (the library may be built with a laxer
        // default for the write-ahead log).
        executar(db, u"PRAGMA synchronous = FULL"_s);
    } else {
        executar(db, u"SET client_min_messages TO WARNING"_s);
        // The reports aggregate a year of lines in statements the planner costs high enough
        // to compile them to machine code, which takes longer than running them (about 1 s
        // against 50 ms). Servers older than 11 have no such setting: nothing to turn off.
        QSqlQuery semJit(db);
        semJit.exec(u"SET jit = off"_s);
        // Statements stay prepared for the session, but each run is planned for its own
        // values, as an unprepared statement is: after five runs the server would otherwise
        // keep a plan made for no value at all, which for a search over a date range or an
        // optional filter ("0 or this box") can take a hundred times longer. Servers older
        // than 12 have no such setting and keep their own choice.
        QSqlQuery planoPorValores(db);
        planoPorValores.exec(u"SET plan_cache_mode = force_custom_plan"_s);
    }
}

// Commits or rolls back the transaction open on the session. SQLite's driver reports a failed
// COMMIT or ROLLBACK without the library's code (a database busy at the commit would read as an
// unknown error): there the statement runs as any other, keeping its code.
bool terminarTransacao(QSqlDatabase& db, TBackend backend, bool confirmar, QSqlError& erro)
{
    if (backend == TBackend::SQLite) {
        QSqlQuery fim(db);
        if (fim.exec(confirmar ? u"COMMIT"_s : u"ROLLBACK"_s))
            return true;
        erro = fim.lastError();
        return false;
    }
    if (confirmar ? db.commit() : db.rollback())
        return true;
    erro = db.lastError();
    return false;
}

// PostgreSQL's codes for a connection that is gone: connection_exception (class 08) and
// the server's shutdown or termination of the session (57P01, 57P02, 57P03).
bool codigoDeConexaoPerdida(const QString& codigo)
{
    return codigo.startsWith(u"08"_s) || codigo == u"57P01"_s || codigo == u"57P02"_s || codigo == u"57P03"_s;
}
} // namespace

TConexao TConexao::Abrir(const TParametrosConexao& p, bool criarArquivo)
{
    auto fisica = std::make_shared<TFisica>();
    fisica->Nome = novoNome();
    fisica->Parametros = p;
    fisica->Dialeto = TDialetoSql(p.Backend);
    if (p.Backend == TBackend::SQLite) {
        if (p.Servidor.trimmed().isEmpty())
            throw Exception(u"Arquivo do banco de dados não informado."_s);
        if (!criarArquivo && !QFileInfo(p.Servidor).isFile())
            throw Exception(u"Arquivo do banco de dados não encontrado: "_s + p.Servidor);
    }
    abrirSessao(fisica->Nome, p);
    TConexao c;
    c.FFisica = std::move(fisica);
    return c;
}

TConexao TConexao::ComLog(bool logar) const
{
    TConexao c = *this;
    c.FLogar = logar;
    return c;
}

bool TConexao::Connected() const
{
    return FFisica && QSqlDatabase::database(FFisica->Nome, false).isOpen();
}

TBackend TConexao::Backend() const
{
    return FFisica ? FFisica->Parametros.Backend : TBackend::SQLite;
}

const TDialetoSql& TConexao::Dialeto() const
{
    static const TDialetoSql semConexao;
    return FFisica ? FFisica->Dialeto : semConexao;
}

const TParametrosConexao& TConexao::Parametros() const
{
    static const TParametrosConexao vazio;
    return FFisica ? FFisica->Parametros : vazio;
}

QSqlDatabase TConexao::Banco() const
{
    if (!FFisica)
        throw Exception(u"Banco de dados não conectado."_s);
    return QSqlDatabase::database(FFisica->Nome, false);
}

QString TConexao::NomeServidor() const
{
    if (!FFisica)
        return {};
    if (FFisica->Parametros.Backend == TBackend::SQLite)
        return u"SQLite"_s;
    return FFisica->Parametros.Servidor;
}

QString TConexao::NomeBanco() const
{
    if (!FFisica)
        return {};
    if (FFisica->Parametros.Backend == TBackend::SQLite)
        return QFileInfo(FFisica->Parametros.Servidor).fileName();
    return FFisica->Parametros.Banco;
}

bool TConexao::InTransaction() const
{
    return FFisica && FFisica->EmTransacao;
}

bool TConexao::Perdida() const
{
    return FFisica && !FFisica->Fechada && !QSqlDatabase::database(FFisica->Nome, false).isOpen();
}

Exception TConexao::ErroDeConexao(const QString& causa)
{
    QString texto = QString::fromUtf16(MensagemErroConexao);
    if (!causa.trimmed().isEmpty())
        texto += u'\r' + causa.trimmed();
    return Exception::DoBanco(texto, QString::fromUtf16(CodigoConexaoPerdida));
}

bool TConexao::ErroDeConexao(const Exception& erro)
{
    return erro.CodigoBanco() == QStringView(CodigoConexaoPerdida) &&
           erro.Message().startsWith(QStringView(MensagemErroConexao));
}

bool TConexao::CodigoDeConflito(TBackend backend, const QString& codigo)
{
    if (codigo.isEmpty())
        return false;
    if (backend == TBackend::PostgreSQL)
        // deadlock_detected, serialization_failure, lock_not_available.
        return codigo == u"40P01"_s || codigo == u"40001"_s || codigo == u"55P03"_s;
    bool ok = false;
    const int primario = codigo.toInt(&ok) & 0xff;
    // SQLITE_BUSY and SQLITE_LOCKED, with or without their extended codes.
    return ok && (primario == 5 || primario == 6);
}

Exception TConexao::ErroDeConflito(TBackend backend, const QString& codigo)
{
    const bool espera = backend == TBackend::SQLite || codigo == u"55P03"_s;
    return Exception::DoBanco(QString::fromUtf16(espera ? MensagemOcupado : MensagemConflito), codigo);
}

bool TConexao::ConflitoDeBloqueio(const Exception& erro)
{
    const QString& codigo = erro.CodigoBanco();
    if (CodigoDeConflito(TBackend::PostgreSQL, codigo))
        return true;
    // SQLite's codes are numbers of at most four digits; a SQLSTATE always has five characters.
    if (codigo.size() < 5 && CodigoDeConflito(TBackend::SQLite, codigo))
        return true;
    const QString& texto = erro.Message();
    if (texto.contains(QStringView(MensagemConflito)) || texto.contains(QStringView(MensagemOcupado)))
        return true;
    const QString minusculo = texto.toLower();
    return minusculo.contains(u"deadlock"_s) || minusculo.contains(u"lock timeout"_s) ||
           minusculo.contains(u"database is locked"_s) || minusculo.contains(u"database table is locked"_s);
}

Exception TConexao::Falha(const QSqlError& erro) const
{
    const QString texto = textoDoErro(erro);
    const QString codigo = erro.nativeErrorCode();
    // A driver that reports a transaction's end loses the code, not the text.
    const bool semCodigo = codigo.isEmpty() && ConflitoDeBloqueio(Exception(texto));
    if (FFisica && (semCodigo || CodigoDeConflito(FFisica->Parametros.Backend, codigo))) {
        LogWarn(u"Conflito de bloqueio no banco de dados (código "_s + codigo + u"): "_s + texto);
        return ErroDeConflito(FFisica->Parametros.Backend, codigo);
    }
    if (FFisica && !FFisica->Fechada) {
        QSqlDatabase db = QSqlDatabase::database(FFisica->Nome, false);
        const bool perdida = !db.isOpen() || (FFisica->Parametros.Backend == TBackend::PostgreSQL &&
                                              codigoDeConexaoPerdida(codigo));
        if (perdida) {
            // Closed here, so that the next statement outside a transaction reopens it.
            if (db.isOpen())
                db.close();
            LogError(QString::fromUtf16(MensagemErroConexao) + u' ' + texto);
            return ErroDeConexao(texto.isEmpty() ? u"A conexão com o servidor foi encerrada."_s : texto);
        }
    }
    // string_data_right_truncation: a text the query layer could not tie to its column.
    if (codigo == u"22001"_s)
        return Exception::DoBanco(u"O texto informado é maior do que o campo aceita.\r"_s + texto, codigo);
    return Exception::DoBanco(texto, codigo);
}

void TConexao::VerificarConexao()
{
    if (FFisica && FFisica->Fechada)
        throw Exception(u"Banco de dados não conectado."_s);
    if (!Perdida())
        return;
    if (FFisica->EmTransacao)
        throw ErroDeConexao(u"A conexão caiu durante a transação; nada do que ela fazia foi gravado."_s);
    // A new session under a new name: the statements prepared on the lost one are freed on
    // the lost one (the driver would otherwise free them on the new session by their names,
    // which fails there and spoils the transaction it happens in).
    const QString nome = novoNome();
    try {
        // A database file that went away is not created anew, empty.
        if (FFisica->Parametros.Backend == TBackend::SQLite &&
            !QFileInfo(FFisica->Parametros.Servidor).isFile())
            throw Exception(u"Arquivo do banco de dados não encontrado: "_s + FFisica->Parametros.Servidor);
        abrirSessao(nome, FFisica->Parametros);
    } catch (const Exception& e) {
        QSqlDatabase::removeDatabase(nome);
        LogError(QString::fromUtf16(MensagemErroConexao) + u' ' + e.Message());
        throw ErroDeConexao(e.Message());
    }
    ComandosPreparados::Esquecer(FFisica->Nome);
    FFisica->NomesPerdidos.append(FFisica->Nome);
    FFisica->Nome = nome;
    LogWarn(u"Conexão com o banco de dados restabelecida."_s);
}

void TConexao::AntesDoComando(const QString& pSql) const
{
    const std::optional<TFalhaInjetada::TDisparo> disparo = TFalhaInjetada::AntesDoComando(pSql);
    if (!disparo)
        return;
    using TTipo = TFalhaInjetada::TTipo;
    const int n = disparo->Comando;
    const bool postgres = Backend() == TBackend::PostgreSQL;
    if (disparo->Tipo == TTipo::QuedaDeConexao) {
        // The connection goes as the server's end would drop it; the statement then runs on
        // it and fails the way a real loss makes it fail.
        Banco().close();
        return;
    }
    if (disparo->Tipo == TTipo::Ocupado) {
        // As the query layer hands a real one on: the server's text stays in the log.
        const QString codigo = postgres ? u"40P01"_s : u"5"_s;
        const Exception conflito = ErroDeConflito(Backend(), codigo);
        throw Exception::DoBanco(conflito.Message() + u" (falha simulada no comando %1)"_s.arg(n), codigo);
    }
    if (disparo->Tipo == TTipo::Unicidade) {
        throw Exception::DoBanco(
            (postgres ? u"duplicate key value violates unique constraint"_s : u"UNIQUE constraint failed"_s) +
                u" (falha simulada no comando %1)"_s.arg(n),
            postgres ? u"23505"_s : u"2067"_s);
    }
    throw Exception::DoBanco(u"Falha simulada no comando %1: %2"_s.arg(n).arg(pSql.simplified()),
                             postgres ? u"XX000"_s : u"1"_s);
}

void TConexao::BeginTrans()
{
    QSqlDatabase db = Banco();
    if (FFisica->EmTransacao)
        throw Exception(u"Já existe uma transação aberta."_s);
    VerificarConexao();
    db = Banco();
    AntesDoComando(u"BEGIN"_s);
    if (Perdida())
        throw Falha(QSqlError());
    const bool simples = TFalhaInjetada::ModoSimples();
    if (FFisica->Parametros.Backend == TBackend::SQLite) {
        // Taken as a writer at once: two transactions that both read and then write would
        // otherwise deadlock when both try to become the writer.
        QSqlQuery inicio(db);
        bool iniciou = false;
        {
            TEsperaAoIniciar espera(db, FFisica->Parametros.TempoLimiteConexao * 1000);
            iniciou = inicio.exec(simples ? u"BEGIN"_s : u"BEGIN IMMEDIATE"_s);
        }
        if (!iniciou)
            throw Falha(inicio.lastError());
    } else if (!db.transaction()) {
        throw Falha(db.lastError());
    } else if (simples) {
        QSqlQuery isolamento(db);
        if (!isolamento.exec(u"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"_s)) {
            const Exception erro = Falha(isolamento.lastError());
            db.rollback();
            throw erro;
        }
    }
    FFisica->EmTransacao = true;
}

void TConexao::CommitTrans()
{
    QSqlDatabase db = Banco();
    if (!FFisica->EmTransacao)
        throw Exception(u"Nenhuma transação aberta."_s);
    VerificarConexao();
    AntesDoComando(u"COMMIT"_s);
    if (Perdida())
        throw Falha(QSqlError());
    QSqlError erro;
    if (!terminarTransacao(db, FFisica->Parametros.Backend, true, erro))
        throw Falha(erro);
    FFisica->EmTransacao = false;
}

void TConexao::RollbackTrans()
{
    QSqlDatabase db = Banco();
    if (!FFisica->EmTransacao)
        return;
    FFisica->EmTransacao = false;
    // A lost connection took its transaction with it: nothing is left to roll back.
    if (Perdida())
        return;
    QSqlError erro;
    if (!terminarTransacao(db, FFisica->Parametros.Backend, false, erro))
        throw Falha(erro);
}

int TConexao::TamanhoDaColuna(const QString& tabela, const QString& coluna) const
{
    if (!FFisica || tabela.isEmpty())
        return 0;
    const QString chave = tabela.toLower();
    auto t = FFisica->Tamanhos.constFind(chave);
    if (t == FFisica->Tamanhos.cend()) {
        QSqlDatabase db = QSqlDatabase::database(FFisica->Nome, false);
        if (!db.isOpen())
            return 0;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        const bool sqlite = FFisica->Parametros.Backend == TBackend::SQLite;
        // SQLite keeps the declared type as written; PostgreSQL gives the size itself.
        q.prepare(sqlite ? u"SELECT name, type FROM pragma_table_info(?)"_s
                         : u"SELECT column_name, character_maximum_length FROM information_schema.columns "
                           u"WHERE table_schema = ANY (current_schemas(false)) AND lower(table_name) = ?"_s);
        q.addBindValue(chave);
        if (!q.exec())
            return 0;
        static const QRegularExpression tamanhoDeclarado(u"CHAR[A-Z ]*\\(\\s*(\\d+)\\s*\\)"_s,
                                                         QRegularExpression::CaseInsensitiveOption);
        QHash<QString, int> colunas;
        while (q.next()) {
            int tamanho = 0;
            if (sqlite) {
                const QRegularExpressionMatch m = tamanhoDeclarado.match(q.value(1).toString());
                if (m.hasMatch())
                    tamanho = m.captured(1).toInt();
            } else {
                tamanho = q.value(1).toInt();
            }
            colunas.insert(q.value(0).toString().toLower(), tamanho);
        }
        q.finish();
        // A table the catalogue does not know (yet) is asked again next time.
        if (colunas.isEmpty())
            return 0;
        t = FFisica->Tamanhos.insert(chave, colunas);
    }
    return t->value(coluna.toLower(), 0);
}

void TConexao::EsquecerTamanhos() const
{
    if (FFisica)
        FFisica->Tamanhos.clear();
}

void TConexao::Close()
{
    if (!FFisica)
        return;
    ComandosPreparados::Esquecer(FFisica->Nome);
    QSqlDatabase db = QSqlDatabase::database(FFisica->Nome, false);
    if (db.isOpen())
        db.close();
    FFisica->EmTransacao = false;
    FFisica->Fechada = true;
}
