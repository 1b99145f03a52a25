#include "frame/data/uConexao.h"

#include "frame/core/uException.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

struct TConexao::TFisica
{
    QString Nome;
    TParametrosConexao Parametros;
    TDialetoSql Dialeto;
    bool EmTransacao = false;

    ~TFisica()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(Nome, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(Nome);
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
        throw Exception(textoDoErro(q.lastError()));
}
} // namespace

TConexao TConexao::Abrir(const TParametrosConexao& p, bool criarArquivo)
{
    static QAtomicInt contador;
    auto fisica = std::make_shared<TFisica>();
    fisica->Nome = u"wms_conexao_"_s + QString::number(contador.fetchAndAddRelaxed(1) + 1);
    fisica->Parametros = p;
    fisica->Dialeto = TDialetoSql(p.Backend);

    if (p.Backend == TBackend::SQLite) {
        if (p.Servidor.trimmed().isEmpty())
            throw Exception(u"Arquivo do banco de dados não informado."_s);
        if (!criarArquivo && !QFileInfo(p.Servidor).isFile())
            throw Exception(u"Arquivo do banco de dados não encontrado: "_s + p.Servidor);
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, fisica->Nome);
        db.setDatabaseName(p.Servidor);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT="_s + QString::number(p.TempoLimiteConexao * 1000));
        if (!db.open())
            throw Exception(textoDoErro(db.lastError()));
        executar(db, u"PRAGMA foreign_keys = ON"_s);
        executar(db, u"PRAGMA journal_mode = WAL"_s);
    } else {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, fisica->Nome);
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
        if (!db.open())
            throw Exception(textoDoErro(db.lastError()));
        executar(db, u"SET client_min_messages TO WARNING"_s);
    }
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

void TConexao::BeginTrans()
{
    QSqlDatabase db = Banco();
    if (FFisica->EmTransacao)
        throw Exception(u"Já existe uma transação aberta."_s);
    if (FFisica->Parametros.Backend == TBackend::SQLite) {
        // Taken as a writer at once: two transactions that both read and then write would
        // otherwise deadlock when both try to become the writer.
        QSqlQuery inicio(db);
        if (!inicio.exec(u"BEGIN IMMEDIATE"_s))
            throw Exception(textoDoErro(inicio.lastError()));
    } else if (!db.transaction()) {
        throw Exception(textoDoErro(db.lastError()));
    }
    FFisica->EmTransacao = true;
}

void TConexao::CommitTrans()
{
    QSqlDatabase db = Banco();
    if (!FFisica->EmTransacao)
        throw Exception(u"Nenhuma transação aberta."_s);
    if (!db.commit())
        throw Exception(textoDoErro(db.lastError()));
    FFisica->EmTransacao = false;
}

void TConexao::RollbackTrans()
{
    QSqlDatabase db = Banco();
    if (!FFisica->EmTransacao)
        return;
    FFisica->EmTransacao = false;
    if (!db.rollback())
        throw Exception(textoDoErro(db.lastError()));
}

void TConexao::Close()
{
    if (!FFisica)
        return;
    QSqlDatabase db = QSqlDatabase::database(FFisica->Nome, false);
    if (db.isOpen())
        db.close();
    FFisica->EmTransacao = false;
}
