#include "frame/data/uQuery.h"

#include "frame/core/uException.h"
#include "frame/data/uGrafia.h"
#include "frame/core/uLog.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlRecord>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {
QString semBrancosAoFim(const QString& texto)
{
    int fim = texto.size();
    while (fim > 0 && texto[fim - 1].isSpace())
        --fim;
    return texto.left(fim);
}

QString textoDoErro(const QSqlError& erro)
{
    const QString banco = erro.databaseText().trimmed();
    return banco.isEmpty() ? erro.text().trimmed() : banco;
}
} // namespace

TQuery::TQuery(TConexao conexao, const QString& sql) : FConexao(std::move(conexao))
{
    if (!sql.isEmpty())
        setSQL(sql);
}

TQuery::~TQuery() = default;

QString TQuery::TraduzirMarcadores(const QString& sql, QStringList* nomes)
{
    QString saida;
    saida.reserve(sql.size());
    const int n = sql.size();
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // A literal or quoted identifier is copied unchanged.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            saida += sql.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            int j = sql.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            saida += sql.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int j = sql.indexOf(u"*/"_s, i + 2);
            j = j < 0 ? n : j + 2;
            saida += sql.mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            saida += u"::"_s;
            i += 2;
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            if (nomes)
                nomes->append(sql.mid(i + 1, j - i - 1));
            saida += u'?';
            i = j;
        } else {
            saida += c;
            ++i;
        }
    }
    return saida;
}

bool TQuery::ViolacaoDeChaveEstrangeira(const Exception& erro)
{
    // PostgreSQL: SQLSTATE foreign_key_violation. SQLite: SQLITE_CONSTRAINT_FOREIGNKEY, or
    // SQLITE_CONSTRAINT when extended codes are off (SQLite's messages are never translated).
    const QString& codigo = erro.CodigoBanco();
    if (codigo == u"23503"_s || codigo == u"787"_s)
        return true;
    return codigo == u"19"_s && erro.Message().startsWith(u"FOREIGN KEY constraint failed"_s);
}

QVariant TQuery::ValorParaBanco(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return QVariant();
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(u"yyyy-MM-dd"_s);
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        return dt.toString(dt.time().msec() ? u"yyyy-MM-dd HH:mm:ss.zzz"_s : u"yyyy-MM-dd HH:mm:ss"_s);
    }
    case QMetaType::QTime:
        return valor.toTime().toString(u"HH:mm:ss"_s);
    case QMetaType::Bool:
        return valor.toBool() ? 1 : 0;
    default:
        return valor;
    }
}

void TQuery::setSQL(const QString& sql)
{
    Close();
    FSql = sql;
    FNomes.clear();
    FSqlPosicional = TraduzirMarcadores(sql, &FNomes);
    FValores = QVariantList(FNomes.size());
}

void TQuery::SetParams(const QVariantList& valores)
{
    if (valores.size() != FNomes.size())
        throw Exception(
            u"O comando espera %1 parâmetro(s) e recebeu %2."_s.arg(FNomes.size()).arg(valores.size()));
    FValores = valores;
}

void TQuery::ParamByName(const QString& nome, const QVariant& valor)
{
    bool achou = false;
    for (int i = 0; i < FNomes.size(); ++i) {
        if (FNomes[i].compare(nome, Qt::CaseInsensitive) == 0) {
            FValores[i] = valor;
            achou = true;
        }
    }
    if (!achou)
        throw Exception(u"Parâmetro '"_s + nome + u"' não encontrado."_s);
}

void TQuery::ClearParams()
{
    FValores = QVariantList(FNomes.size());
}

void TQuery::Preparar()
{
    Close();
    FConsulta = QSqlQuery(FConexao.Banco());
    FConsulta.setForwardOnly(true);
    if (FConexao.LogarComandos())
        LogDebug(semBrancosAoFim(FSql));
    // A statement without parameters runs as it stands: PostgreSQL prepares only queries
    // and data changes, not DDL or transaction control.
    if (FNomes.isEmpty())
        return;
    if (!FConsulta.prepare(FSqlPosicional)) {
        const QString erro = textoDoErro(FConsulta.lastError());
        LogError(u"Falha ao preparar o comando: "_s + erro + u" | "_s + semBrancosAoFim(FSql));
        throw Exception::DoBanco(erro, FConsulta.lastError().nativeErrorCode());
    }
    for (int i = 0; i < FValores.size(); ++i)
        FConsulta.bindValue(i, ValorParaBanco(FValores[i]));
}

bool TQuery::Enviar()
{
    return FNomes.isEmpty() ? FConsulta.exec(FSqlPosicional) : FConsulta.exec();
}

void TQuery::Open()
{
    Preparar();
    if (!Enviar()) {
        const QString erro = textoDoErro(FConsulta.lastError());
        LogError(u"Falha no comando: "_s + erro + u" | "_s + semBrancosAoFim(FSql));
        throw Exception::DoBanco(erro, FConsulta.lastError().nativeErrorCode());
    }
    const QSqlRecord registro = FConsulta.record();
    FCampos.clear();
    const bool restaurar = FConexao.Backend() == TBackend::PostgreSQL;
    for (int i = 0; i < registro.count(); ++i)
        FCampos.append(restaurar ? TGrafia::Restaurar(registro.fieldName(i), FSql) : registro.fieldName(i));
    FAtiva = true;
    FNaLinha = FConsulta.next();
}

int TQuery::ExecSQL()
{
    Preparar();
    if (!Enviar()) {
        const QString erro = textoDoErro(FConsulta.lastError());
        LogError(u"Falha no comando: "_s + erro + u" | "_s + semBrancosAoFim(FSql));
        throw Exception::DoBanco(erro, FConsulta.lastError().nativeErrorCode());
    }
    const int linhas = FConsulta.numRowsAffected();
    FConsulta.finish();
    return linhas;
}

void TQuery::Close()
{
    if (FConsulta.isActive())
        FConsulta.finish();
    FAtiva = false;
    FNaLinha = false;
    FCampos.clear();
}

TDataPacket TQuery::Listar(const QVariantList& valores)
{
    Close();
    if (!valores.isEmpty())
        SetParams(valores);
    Open();
    TDataPacket pacote = TDataPacket::DaConsulta(*this);
    Close();
    return pacote;
}

int TQuery::Executar(const QVariantList& valores)
{
    Close();
    if (!valores.isEmpty())
        SetParams(valores);
    return ExecSQL();
}

QVariant TQuery::Valor(const QVariantList& valores)
{
    Close();
    if (!valores.isEmpty())
        SetParams(valores);
    Open();
    const QVariant valor = Eof() ? QVariant() : Field(0);
    Close();
    return valor;
}

void TQuery::Next()
{
    if (FNaLinha)
        FNaLinha = FConsulta.next();
}

int TQuery::FieldIndex(const QString& nome) const
{
    for (int i = 0; i < FCampos.size(); ++i)
        if (FCampos[i].compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant TQuery::Field(int i) const
{
    if (!FNaLinha)
        return QVariant();
    return FConsulta.value(i);
}

QVariant TQuery::FieldByName(const QString& nome) const
{
    const int i = FieldIndex(nome);
    if (i < 0)
        throw Exception(u"Campo '"_s + nome + u"' não encontrado."_s);
    return Field(i);
}
