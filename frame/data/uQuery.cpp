/*
 * Runs one SQL statement on a connection, with its named markers turned into positional ones.
 * Setting the text translates it and resets the values; opening or executing it closes the
 * previous result, checks texts against column sizes, binds the values and sends the command.
 * Statements with markers go through a store of prepared ones: closing hands a borrowed statement
 * back, under the session and text it was taken with. The cursor state and field names last until
 * that close. Failures to prepare or run are logged with the statement, then thrown.
 */
#include "frame/data/uQuery.h"

#include "frame/core/uException.h"
#include "frame/data/uComandosPreparados.h"
#include "frame/data/uGrafia.h"
#include "frame/core/uLog.h"
#include "frame/core/uPulso.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlRecord>
#include <QTime>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
QString semBrancosAoFim(const QString& texto)
{
    int fim = texto.size();
    while (fim > 0 && texto[fim - 1].isSpace())
        --fim;
    return texto.left(fim);
}

// A piece of a statement as the column mapping of the markers reads it.
struct TToken
{
    enum TTipo
    {
        Palavra,  // a name or key word; quoted names without their quotes
        Marcador, // ":name", with the marker's position among the markers
        Simbolo,  // ( ) , = .
        Outro     // literals, numbers, operators
    };
    TTipo Tipo;
    QString Texto;
    // Stays -1 for tokens that are not markers.
    int Indice = -1;
};

// Splits a statement into tokens; literals, comments and "::" hold no markers, exactly as
// TraduzirMarcadores reads them, so the markers are numbered alike.
QList<TToken> tokens(const QString& sql)
{
    QList<TToken> saida;
    int marcadores = 0;
    const int n = sql.size();
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar fim = c == u'[' ? QChar(u']') : c;
            int j = i + 1;
            while (j < n) {
                if (sql[j] == fim) {
                    // A doubled quote is passed as a pair, so 'it''s' stays one token; a bracketed
                    // name simply ends at the first closing bracket.
                    if (c != u'[' && j + 1 < n && sql[j + 1] == fim) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const QString dentro = sql.mid(i + 1, j - i - 1);
            // A literal becomes Outro, so the text 'WHERE' inside quotes cannot be mistaken for
            // the key word that ends a value.
            saida.append({c == u'\'' ? TToken::Outro : TToken::Palavra, dentro});
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const int j = sql.indexOf(u'\n', i);
            i = j < 0 ? n : j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int j = sql.indexOf(u"*/"_s, i + 2);
            i = j < 0 ? n : j + 2;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // Taken whole so that the second colon of a cast does not start a marker: ":x::int"
            // gives the marker x, then "::", then the word int.
            saida.append({TToken::Outro, u"::"_s});
            i += 2;
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            // Numbered by occurrence, not by name: a name used twice takes two positions, just as
            // it fills two entries of FNomes.
            saida.append({TToken::Marcador, sql.mid(i + 1, j - i - 1), marcadores++});
            i = j;
        } else if (c.isLetter() || c == u'_') {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$'))
                ++j;
            saida.append({TToken::Palavra, sql.mid(i, j - i)});
            i = j;
        } else if (c == u'(' || c == u')' || c == u',' || c == u'=' || c == u'.') {
            saida.append({TToken::Simbolo, QString(c)});
            ++i;
        } else {
            saida.append({TToken::Outro, QString(c)});
            ++i;
        }
    }
    return saida;
}

// The number of characters as the databases count them (a pair of UTF-16 surrogates is one).
int caracteres(const QString& texto)
{
    int n = static_cast<int>(texto.size());
    // A character outside the basic plane takes two UTF-16 units: a lone emoji of that kind has
    // size 2 and counts as 1.
    for (int i = 1; i < texto.size(); ++i)
        if (texto[i].isLowSurrogate() && texto[i - 1].isHighSurrogate())
            --n;
    return n;
}

bool alteraEsquema(const QString& sql)
{
    // Six characters are enough for the longest of the three key words, CREATE.
    const QString inicio = sql.trimmed().left(6).toUpper();
    return inicio.startsWith(u"ALTER"_s) || inicio.startsWith(u"DROP"_s) || inicio.startsWith(u"CREATE"_s);
}
} // namespace

// Walks the tokens with one shared cursor, i, which the lambdas below advance. For "INSERT INTO t
// (a, b) VALUES (:x, lower(:y))" marker 0 is tied to t.a, while marker 1 keeps an empty target,
// because its value is an expression whose length says nothing certain about the column.
QList<TQuery::TColunaAlvo> TQuery::ColunasDosMarcadores(const QString& sql)
{
    const QList<TToken> t = tokens(sql);
    int marcadores = 0;
    for (const TToken& k : t)
        if (k.Tipo == TToken::Marcador)
            ++marcadores;
    int i = 0;
    const auto palavra = [&](QStringView p) {
        return i < t.size() && t[i].Tipo == TToken::Palavra &&
               t[i].Texto.compare(p, Qt::CaseInsensitive) == 0;
    };
    const auto simbolo = [&](QChar c) {
        return i < t.size() && t[i].Tipo == TToken::Simbolo && t[i].Texto[0] == c;
    };
    const auto eNome = [&]() { return i < t.size() && t[i].Tipo == TToken::Palavra; };
    // A name that may be qualified ("esquema.tabela", "a.coluna"): its last part.
    const auto nome = [&]() -> QString {
        if (!eNome())
            return {};
        QString n = t[i++].Texto;
        // The dot is consumed only when a name follows it; "esquema.tabela" thus yields "tabela"
        // and leaves the cursor after it.
        while (simbolo(u'.') && i + 1 < t.size() && t[i + 1].Tipo == TToken::Palavra) {
            n = t[i + 1].Texto;
            i += 2;
        }
        return n;
    };
    // Reads one value up to a comma of its own level (or the end of its list); returns the
    // marker's position when the value is that marker alone, else -1.
    const auto valor = [&](bool pararEmPalavraChave) -> int {
        int profundidade = 0;
        int inicio = i;
        for (; i < t.size(); ++i) {
            const TToken& k = t[i];
            if (k.Tipo == TToken::Simbolo && k.Texto[0] == u'(') {
                ++profundidade;
            } else if (k.Tipo == TToken::Simbolo && k.Texto[0] == u')') {
                // At depth 0 this parenthesis closes the list that holds the value, so it is left
                // for the caller to pass; deeper ones belong to the value itself.
                if (profundidade == 0)
                    break;
                --profundidade;
            } else if (profundidade == 0 && k.Tipo == TToken::Simbolo && k.Texto[0] == u',') {
                // Commas inside a call, as in coalesce(:a, 0), have depth 1 and do not end the
                // value.
                break;
            } else if (profundidade == 0 && pararEmPalavraChave && k.Tipo == TToken::Palavra &&
                       (k.Texto.compare(u"WHERE"_s, Qt::CaseInsensitive) == 0 ||
                        k.Texto.compare(u"FROM"_s, Qt::CaseInsensitive) == 0 ||
                        k.Texto.compare(u"RETURNING"_s, Qt::CaseInsensitive) == 0)) {
                break;
            }
        }
        // Exactly one token was read and it is a marker; anything longer, such as ":x + 1", is an
        // expression and gives -1.
        return i - inicio == 1 && t[inicio].Tipo == TToken::Marcador ? t[inicio].Indice : -1;
    };

    // Reads "item, item, ..." (the item is given its position); false when an item fails.
    const auto lista = [&](const std::function<bool(int)>& item) {
        // Ends successfully at the first item not followed by a comma, without looking at what
        // comes next; the caller checks that.
        for (int k = 0;; ++k) {
            if (!item(k))
                return false;
            if (!simbolo(u','))
                return true;
            ++i;
        }
    };
    // Pass the symbol or key word that must stand here; false when another thing does.
    const auto passar = [&](QChar c) {
        if (!simbolo(c))
            return false;
        ++i;
        return true;
    };
    const auto passarPalavra = [&](QStringView p) {
        if (!palavra(p))
            return false;
        ++i;
        return true;
    };
    QList<TColunaAlvo> achados(marcadores);
    bool entendido = false;
    // A key word is consumed only when it matches. When INSERT is not followed by INTO, the cursor
    // already stands past INSERT, the UPDATE test fails too, and the statement counts as not
    // understood.
    if (passarPalavra(u"INSERT") && passarPalavra(u"INTO")) {
        const QString tabela = nome();
        QStringList colunas;
        const auto coluna = [&](int) {
            colunas.append(nome());
            return !colunas.constLast().isEmpty();
        };
        const auto valorDaColuna = [&](int k) {
            const int marcador = valor(false);
            // The bound check covers a row with more values than listed columns; the extra markers
            // stay without a target.
            if (marcador >= 0 && k < colunas.size())
                achados[marcador] = {tabela, colunas[k]};
            return true;
        };
        // Column positions restart at 0 in a new row: with columns (a, b) and VALUES (:p, :q),
        // (:r, :s), marker 2 is tied to a again.
        const auto linha = [&](int) { return passar(u'(') && lista(valorDaColuna) && passar(u')'); };
        entendido = !tabela.isEmpty() && passar(u'(') && lista(coluna) && passar(u')') &&
                    passarPalavra(u"VALUES") && lista(linha);
    } else if (passarPalavra(u"UPDATE")) {
        const QString tabela = nome();
        if (palavra(u"AS"))
            ++i;
        // Skips an alias, written with or without AS; SET itself must not be taken for one.
        if (eNome() && !palavra(u"SET"))
            ++i;
        const auto atribuicao = [&](int) {
            const QString coluna = nome();
            if (coluna.isEmpty() || !passar(u'='))
                return false;
            // Key words end the value here: in "SET nome = :n WHERE id = :i" the marker n is tied
            // to nome, and i, lying past the assignments, stays without a target.
            const int marcador = valor(true);
            if (marcador >= 0)
                achados[marcador] = {tabela, coluna};
            return true;
        };
        entendido = !tabela.isEmpty() && passarPalavra(u"SET") && lista(atribuicao);
    }
    // A statement read only in part ties no marker to a column.
    return entendido ? achados : QList<TColunaAlvo>(marcadores);
}

// Returns the message to show, or an empty text when the value is acceptable. The null character
// is refused whatever the size; a tamanho of 0 or less means no known limit and skips the length
// check.
QString TQuery::RecusaDoTexto(const QString& texto, const TColunaAlvo& alvo, int tamanho)
{
    const QString campo = alvo.Coluna.isEmpty() ? QString() : u" para o campo "_s + alvo.Coluna;
    if (texto.contains(QChar(u'\0')))
        return u"O texto informado"_s + campo +
               u" contém um caractere nulo (código 0), que não pode ser gravado. Remova-o e tente novamente."_s;
    if (tamanho > 0) {
        // Counted in whole characters, so 10 emojis fit a column of 10 even though the QString
        // holds 20 units.
        const int n = caracteres(texto);
        if (n > tamanho)
            return u"O texto informado"_s + campo +
                   u" tem %1 caracteres; o máximo é %2."_s.arg(n).arg(tamanho);
    }
    return {};
}

TQuery::TQuery(TConexao conexao, const QString& sql) : FConexao(std::move(conexao))
{
    if (!sql.isEmpty())
        setSQL(sql);
}

TQuery::~TQuery()
{
    // Gives a borrowed statement back to the store instead of destroying it with the query.
    Close();
}

// Replaces each marker with "?" and appends its name to nomes in the same order, so position i in
// the list is the i-th "?" to bind. "a = :x OR b = :x" becomes "a = ? OR b = ?" with the names x,
// x. Literals, quoted names, comments and "::" are copied as they stand.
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
    // Code 19 covers other broken constraints as well, so only the message can single out the
    // foreign key.
    return codigo == u"19"_s && erro.Message().startsWith(u"FOREIGN KEY constraint failed"_s);
}

// Turns dates and times into ISO texts and booleans into 1 or 0, so that what is bound does not
// depend on how a driver writes those types. Null and invalid values both become an invalid
// QVariant, which binds as NULL.
QVariant TQuery::ValorParaBanco(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return QVariant();
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(u"yyyy-MM-dd"_s);
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        // The fraction is written only when there is one: 14:30:05.000 gives "14:30:05" and
        // 14:30:05.120 gives "14:30:05.120".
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
    // Must come before FSqlPosicional changes, because Close returns the borrowed statement under
    // that text.
    Close();
    FSql = sql;
    FNomes.clear();
    FSqlPosicional = TraduzirMarcadores(sql, &FNomes);
    FValores = QVariantList(FNomes.size());
    // The columns the markers fill are read when a text is first checked against them:
    // most statements a module holds never run, and many never carry a text.
    FAlvos.clear();
}

void TQuery::SetParams(const QVariantList& valores)
{
    // Values are matched by position, one per marker occurrence, so a name used twice needs its
    // value twice here; ParamByName fills both at once.
    if (valores.size() != FNomes.size())
        throw Exception(
            u"O comando espera %1 parâmetro(s) e recebeu %2."_s.arg(FNomes.size()).arg(valores.size()));
    FValores = valores;
}

void TQuery::ParamByName(const QString& nome, const QVariant& valor)
{
    bool achou = false;
    // Does not stop at the first match, since a repeated marker has several positions to fill.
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

void TQuery::VerificarTextos()
{
    // The sizes differ until the targets are read, as setSQL empties the list; afterwards they are
    // reused for later runs of the same text.
    if (FAlvos.size() != FNomes.size()) {
        const bool comTexto = std::any_of(FValores.cbegin(), FValores.cend(),
                                          [](const QVariant& v) { return v.typeId() == QMetaType::QString; });
        if (!comTexto)
            return;
        FAlvos = ColunasDosMarcadores(FSql);
        // A token count that disagrees with the translated markers would tie texts to the wrong
        // columns, so the targets are replaced by empty ones; this also keeps FAlvos[i] in range
        // below.
        if (FAlvos.size() != FNomes.size())
            FAlvos = QList<TColunaAlvo>(FNomes.size());
    }
    for (int i = 0; i < FValores.size(); ++i) {
        const QVariant& v = FValores[i];
        if (v.typeId() != QMetaType::QString)
            continue;
        const TColunaAlvo& alvo = FAlvos[i];
        const QString texto = v.toString();
        // The catalogue is asked only for a text that could be too long for any column.
        const int tamanho =
            alvo.Tabela.isEmpty() || texto.isEmpty() ? 0 : FConexao.TamanhoDaColuna(alvo.Tabela, alvo.Coluna);
        const QString recusa = RecusaDoTexto(texto, alvo, tamanho);
        if (!recusa.isEmpty()) {
            // The log gets the marker and the statement; the exception carries only the message
            // meant for the user.
            LogError(recusa + u" | :"_s + FNomes[i] + u" | "_s + semBrancosAoFim(FSql));
            throw Exception(recusa);
        }
    }
}

// Leaves FConsulta ready for Enviar. The order matters: the old statement is returned before
// another is taken, and texts are checked before AntesDoComando, so a refused text causes no work
// there.
void TQuery::Preparar()
{
    Close();
    // Between statements: whoever waits for this work may show itself now.
    TPulso::Bater();
    FConexao.VerificarConexao();
    VerificarTextos();
    FConexao.AntesDoComando(FSql);
    // Tested after AntesDoComando, so that a connection marked as lost by then stops the command
    // before anything is sent.
    if (FConexao.Perdida())
        throw FConexao.Falha(QSqlError());
    const QSqlDatabase sessao = FConexao.Banco();
    if (FConexao.LogarComandos())
        LogDebug(semBrancosAoFim(FSql));
    // A statement without parameters runs as it stands: PostgreSQL prepares only queries
    // and data changes, not DDL or transaction control.
    if (FNomes.isEmpty()) {
        FConsulta = QSqlQuery(sessao);
        FConsulta.setForwardOnly(true);
        if (alteraEsquema(FSql)) {
            // Remembered column sizes and statements prepared on this session may describe the
            // table as it was before the change. They are dropped before the command runs, so also
            // when it then fails.
            FConexao.EsquecerTamanhos();
            ComandosPreparados::Esquecer(sessao.connectionName());
        }
        return;
    }
    if (!ComandosPreparados::Tomar(sessao, FSqlPosicional, FConsulta, FEmprestada)) {
        const Exception erro = FConexao.Falha(FConsulta.lastError());
        LogError(u"Falha ao preparar o comando: "_s + erro.Message() + u" | "_s + semBrancosAoFim(FSql));
        throw erro;
    }
    // Kept for Close, which must return the statement to the session it was taken from without
    // asking the connection again.
    FSessao = sessao.connectionName();
    // Binds again on each run: a statement taken from the store may still carry the values of an
    // earlier use.
    for (int i = 0; i < FValores.size(); ++i)
        FConsulta.bindValue(i, ValorParaBanco(FValores[i]));
}

bool TQuery::Enviar()
{
    // Without markers nothing was prepared, so the text is sent directly; with them, the statement
    // prepared and bound by Preparar runs.
    return FNomes.isEmpty() ? FConsulta.exec(FSqlPosicional) : FConsulta.exec();
}

void TQuery::Open()
{
    Preparar();
    if (!Enviar()) {
        const Exception erro = FConexao.Falha(FConsulta.lastError());
        LogError(u"Falha no comando: "_s + erro.Message() + u" | "_s + semBrancosAoFim(FSql));
        throw erro;
    }
    const QSqlRecord registro = FConsulta.record();
    FCampos.clear();
    const bool restaurar = FConexao.Backend() == TBackend::PostgreSQL;
    // Only PostgreSQL folds unquoted names to lower case, so other backends keep the names the
    // driver reports.
    for (int i = 0; i < registro.count(); ++i)
        FCampos.append(restaurar ? TGrafia::Restaurar(registro.fieldName(i), FSql) : registro.fieldName(i));
    FAtiva = true;
    // Moves to the first row at once, so fields can be read right after Open; an empty result
    // leaves FNaLinha false.
    FNaLinha = FConsulta.next();
}

int TQuery::ExecSQL()
{
    Preparar();
    if (!Enviar()) {
        const Exception erro = FConexao.Falha(FConsulta.lastError());
        LogError(u"Falha no comando: "_s + erro.Message() + u" | "_s + semBrancosAoFim(FSql));
        throw erro;
    }
    // Read before finish, which ends the active result; Qt gives -1 when the number cannot be
    // determined.
    const int linhas = FConsulta.numRowsAffected();
    FConsulta.finish();
    return linhas;
}

void TQuery::Close()
{
    // The result is finished before the statement goes back, so the next borrower does not receive
    // an open cursor.
    if (FConsulta.isActive())
        FConsulta.finish();
    if (FEmprestada) {
        FEmprestada = false;
        ComandosPreparados::Devolver(FSessao, FSqlPosicional, std::move(FConsulta));
        // A new object replaces the one moved away, so this query keeps no hold on a statement
        // that another may now borrow.
        FConsulta = QSqlQuery();
    }
    FAtiva = false;
    FNaLinha = false;
    FCampos.clear();
}

TDataPacket TQuery::Listar(const QVariantList& valores)
{
    Close();
    // An empty list keeps the values already set, for instance through ParamByName; it does not
    // clear them.
    if (!valores.isEmpty())
        SetParams(valores);
    Open();
    // The rows are copied into the packet while the cursor is open, so the packet outlives the
    // Close below.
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
    // Taken before Close ends the result. No row and a NULL in the first column can both reach the
    // caller as a null value.
    const QVariant valor = Eof() ? QVariant() : Field(0);
    Close();
    return valor;
}

void TQuery::Next()
{
    // Past the last row this does nothing, so repeated calls do not touch the driver.
    if (FNaLinha)
        FNaLinha = FConsulta.next();
}

int TQuery::FieldIndex(const QString& nome) const
{
    // When two columns share a name, ignoring case, the first one wins.
    for (int i = 0; i < FCampos.size(); ++i)
        if (FCampos[i].compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant TQuery::Field(int i) const
{
    // Before Open, after Close and past the last row the answer is an invalid value, not an error.
    if (!FNaLinha)
        return QVariant();
    return FConsulta.value(i);
}

QVariant TQuery::FieldByName(const QString& nome) const
{
    const int i = FieldIndex(nome);
    // An unknown name raises, unlike a missing row. After Close the names are gone, so even a
    // valid field raises here.
    if (i < 0)
        throw Exception(u"Campo '"_s + nome + u"' não encontrado."_s);
    return Field(i);
}
