/*
 * Upgrades a SQLite or PostgreSQL database by running numbered SQL revision files, and can then
 * load demonstration rows from a second folder. Revisoes turns the folder into an ordered list,
 * aplicadasNoBanco reads what the database has recorded, and the difference between the two is
 * what Atualizar runs. Each file passes through Comandos, which fills in its markers and cuts it
 * into single statements for executar. Preparar is the combined entry: it upgrades first, because
 * the demonstration step reads a table that the upgrade creates. The two folder paths are shared
 * by the whole unit, so DefinirPastas has to be called before the work that should use other
 * folders.
 */
#include "db/uEsquema.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The ":/" prefix is Qt's resource system. The value is not constant: DefinirPastas replaces it,
// and Revisoes lists the folder again on every call, so a change takes effect at the next one.
QString kPastaRevisoes = u":/db/schema"_s;
QString kPastaDemo = u":/db/demo"_s;

QString lerRecurso(const QString& caminho)
{
    QFile f(caminho);
    // Throws instead of returning an empty text, which would pass for a script without commands
    // and let its revision be recorded as applied.
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(u"Não foi possível ler "_s + caminho);
    return QString::fromUtf8(f.readAll());
}

// With SQLite, "0003_x.postgres.sql" gives true and is skipped, while "0003_x.sqlite.sql" and the
// plain "0003_x.sql" give false and are run.
bool arquivoDeOutroBackend(const QString& nome, TBackend backend)
{
    const QString outro = backend == TBackend::SQLite ? u".postgres.sql"_s : u".sqlite.sql"_s;
    return nome.endsWith(outro);
}

// Runs one statement. The origin is the file or table name, put in front of any error together
// with the SQL, so that a failure in a long script can be located.
void executar(TConexao& conexao, const QString& sql, const QString& origem)
{
    TQuery q(conexao, sql);
    try {
        // Nothing here binds values, so a script text that the query class reads as holding a
        // parameter is refused before it runs. The throw sits inside the try so that this message
        // also gets the origin and the SQL.
        if (q.ParamCount() > 0)
            throw Exception(u"O comando não pode ter parâmetros."_s);
        q.ExecSQL();
    } catch (const Exception& e) {
        throw Exception(origem + u": "_s + e.Message() + u"\n"_s + sql);
    }
}

// tbEsquemaVersao: one row per revision number applied, the highest being the revision the
// database is at (the record programs before tbEsquemaRevisao kept and still read).
// tbEsquemaRevisao: each revision applied, by number and name.
void garantirTabelaDeVersoes(TConexao& conexao)
{
    executar(conexao,
             u"CREATE TABLE IF NOT EXISTS tbEsquemaVersao (nrVersao INTEGER NOT NULL PRIMARY KEY, "
             "nmRevisao VARCHAR(255) NOT NULL, dtAplicacao TIMESTAMP NOT NULL)"_s,
             u"tbEsquemaVersao"_s);
    executar(conexao,
             u"CREATE TABLE IF NOT EXISTS tbEsquemaRevisao (nrRevisao INTEGER NOT NULL, "
             "nmRevisao VARCHAR(255) NOT NULL, dtAplicacao TIMESTAMP NOT NULL, "
             "PRIMARY KEY (nrRevisao, nmRevisao))"_s,
             u"tbEsquemaRevisao"_s);
    // One row per demonstration file loaded, keyed by file name. CarregarDemo uses it to skip
    // files already loaded, so a renamed file would count as new.
    executar(conexao,
             u"CREATE TABLE IF NOT EXISTS tbEsquemaDemo (nmArquivo VARCHAR(255) NOT NULL PRIMARY KEY, "
             "dtAplicacao TIMESTAMP NOT NULL)"_s,
             u"tbEsquemaDemo"_s);
}

bool existeTabela(TConexao& conexao, const QString& tabela)
{
    return conexao.Banco().tables().contains(tabela, Qt::CaseInsensitive);
}

// Pads to four digits, as in the file names: 7 becomes "0007".
QString numeroDaRevisao(int numero)
{
    return u"%1"_s.arg(numero, 4, 10, QChar(u'0'));
}

// Compares number and name but not the file list, because entries read from the database carry no
// files. Renaming a revision file therefore makes it a different revision, and databases holding
// the old name are refused by Atualizar.
bool mesmaRevisao(const TEsquema::TRevisao& a, const TEsquema::TRevisao& b)
{
    return a.Numero == b.Numero && a.Nome == b.Nome;
}

bool contem(const QList<TEsquema::TRevisao>& lista, const TEsquema::TRevisao& r)
{
    return std::any_of(lista.cbegin(), lista.cend(),
                       [&](const TEsquema::TRevisao& x) { return mesmaRevisao(x, r); });
}

// The revisions applied to the database, in number order; only reads. A database that the
// record of applied revisions does not cover yet (upgraded before it existed) counts as
// applied every revision this program knows up to its revision number. pMigrar tells
// whether that is the case, so that the record is written before the next revision.
QList<TEsquema::TRevisao> aplicadasNoBanco(TConexao& conexao, const QList<TEsquema::TRevisao>& conhecidas,
                                           bool* pMigrar = nullptr)
{
    QList<TEsquema::TRevisao> aplicadas;
    if (existeTabela(conexao, u"tbEsquemaRevisao"_s)) {
        TQuery q(conexao,
                 u"select nrRevisao, nmRevisao from tbEsquemaRevisao order by nrRevisao, nmRevisao"_s);
        for (q.Open(); !q.Eof(); q.Next())
            aplicadas.append({q.Field(0).toInt(), q.Field(1).toString(), {}});
    }
    // Set before the early return below, so the caller gets a definite answer on every path.
    if (pMigrar)
        *pMigrar = false;
    // Once tbEsquemaRevisao has a row it alone decides, and the highest number is not consulted.
    // That is what lets a revision added later under a lower number show up as pending.
    if (!aplicadas.isEmpty())
        return aplicadas;
    int versao = 0;
    if (existeTabela(conexao, u"tbEsquemaVersao"_s)) {
        TQuery q(conexao, u"select coalesce(max(nrVersao), 0) from tbEsquemaVersao"_s);
        versao = q.Valor().toInt();
    }
    // With a recorded number of 12 and known revisions 1 to 14, the first twelve count as applied.
    // With 0, as in a new database, none does and there is nothing to migrate.
    for (const TEsquema::TRevisao& r : conhecidas)
        if (r.Numero <= versao)
            aplicadas.append(r);
    if (pMigrar)
        *pMigrar = !aplicadas.isEmpty();
    return aplicadas;
}

// Keeps the order of the known list, which Revisoes gives by ascending number, so the result can
// be applied from front to back.
QList<TEsquema::TRevisao> pendentesEntre(const QList<TEsquema::TRevisao>& conhecidas,
                                         const QList<TEsquema::TRevisao>& aplicadas)
{
    QList<TEsquema::TRevisao> pendentes;
    for (const TEsquema::TRevisao& r : conhecidas)
        if (!contem(aplicadas, r))
            pendentes.append(r);
    return pendentes;
}

// Writes to both record tables. Atualizar calls it inside the revision's own transaction, so that
// the record and the changes it stands for are committed together.
void registrarAplicada(TConexao& conexao, const TEsquema::TRevisao& r)
{
    TQuery revisao(conexao, u"insert into tbEsquemaRevisao (nrRevisao, nmRevisao, dtAplicacao) values "
                            "(:nrRevisao, :nmRevisao, "_s +
                                conexao.Dialeto().Agora() + u')');
    revisao.SetParams({r.Numero, r.Nome});
    revisao.ExecSQL();
    // The number, for the programs that read the revision from here; a number recorded
    // already (by an earlier revision of that number, no longer known) stays as it is.
    TQuery existe(conexao, u"select count(*) from tbEsquemaVersao where nrVersao = :nrVersao"_s);
    if (existe.Valor({r.Numero}).toInt() > 0)
        return;
    TQuery versao(conexao, u"insert into tbEsquemaVersao (nrVersao, nmRevisao, dtAplicacao) values "
                           "(:nrVersao, :nmRevisao, "_s +
                               conexao.Dialeto().Agora() + u')');
    versao.SetParams({r.Numero, r.Nome});
    versao.ExecSQL();
}
} // namespace

void TEsquema::DefinirPastas(const QString& revisoes, const QString& demo)
{
    // An empty path restores the built-in folder instead of leaving the previous one in place.
    kPastaRevisoes = revisoes.isEmpty() ? u":/db/schema"_s : revisoes;
    kPastaDemo = demo.isEmpty() ? u":/db/demo"_s : demo;
}

QList<TEsquema::TRevisao> TEsquema::Revisoes()
{
    // A file of the folder that the pattern does not take, or two names under one number,
    // would leave a revision out without a word: both are refused.
    QMap<int, TRevisao> porNumero;
    // Only for the error message: it names the file that first claimed a number when a second name
    // turns up under it.
    QMap<int, QString> primeiroArquivo;
    // Captures the four-digit number, the name and an optional backend suffix. The name cannot
    // contain a dot, so in "0004_x.sqlite.sql" the name is "x" and the suffix ".sqlite".
    static const QRegularExpression padrao(u"^(\\d{4})_([A-Za-z0-9_]+)(\\.sqlite|\\.postgres)?\\.sql$"_s);
    const QStringList arquivos = QDir(kPastaRevisoes).entryList({u"*.sql"_s}, QDir::Files, QDir::Name);
    for (const QString& nome : arquivos) {
        const QRegularExpressionMatch m = padrao.match(nome);
        if (!m.hasMatch())
            throw Exception(
                u"O arquivo de revisão %1 não tem um nome de revisão (NNNN_nome.sql, "
                "NNNN_nome.sqlite.sql ou NNNN_nome.postgres.sql).\rNada foi alterado."_s.arg(nome));
        const int numero = m.captured(1).toInt();
        // Creates an empty entry on first use of the number; a list still without files is what
        // marks the entry as new.
        TRevisao& r = porNumero[numero];
        if (r.Arquivos.isEmpty()) {
            r.Numero = numero;
            r.Nome = m.captured(2);
            primeiroArquivo.insert(numero, nome);
        } else if (r.Nome != m.captured(2)) {
            throw Exception(
                u"Duas revisões têm o número %1: %2 e %3.\rDê a uma delas um número livre. "
                "Nada foi alterado."_s.arg(numeroDaRevisao(numero), primeiroArquivo.value(numero), nome));
        }
        const QString caminho = kPastaRevisoes + u'/' + nome;
        // The common file goes to the front so that it runs before the backend's own file,
        // whichever the folder listing gives first. By name, "0004_x.postgres.sql" comes before
        // "0004_x.sql", yet it may need tables that the common file creates.
        if (m.captured(3).isEmpty())
            r.Arquivos.prepend(caminho);
        else
            r.Arquivos.append(caminho);
    }
    // QMap returns its values by ascending key. UltimaRevisao and Atualizar rely on this when they
    // take the last element as the highest revision.
    return porNumero.values();
}

int TEsquema::UltimaRevisao()
{
    const QList<TRevisao> r = Revisoes();
    return r.isEmpty() ? 0 : r.constLast().Numero;
}

// Takes the higher maximum of the two record tables, and 0 when neither exists or both are empty.
// It only reads, so it can be asked of a database that was never set up.
int TEsquema::VersaoDoBanco(TConexao& conexao)
{
    int versao = 0;
    for (const auto& [tabela, coluna] :
         {std::pair{u"tbEsquemaVersao"_s, u"nrVersao"_s}, std::pair{u"tbEsquemaRevisao"_s, u"nrRevisao"_s}}) {
        if (!existeTabela(conexao, tabela))
            continue;
        TQuery q(conexao, u"select coalesce(max(%1), 0) from %2"_s.arg(coluna, tabela));
        versao = std::max(versao, q.Valor().toInt());
    }
    return versao;
}

QList<TEsquema::TRevisao> TEsquema::Pendentes(TConexao& conexao)
{
    const QList<TRevisao> conhecidas = Revisoes();
    return pendentesEntre(conhecidas, aplicadasNoBanco(conexao, conhecidas));
}

// Works in two passes: markers are replaced over the whole text first, then the text is cut into
// statements line by line. The cut knows no SQL beyond line endings, "$$" bodies and SQLite
// triggers, so scripts must keep to that layout.
QStringList TEsquema::Comandos(const QString& texto, TBackend backend, const QDate& hoje)
{
    QString t = texto;
    t.replace(u"@IDENTIDADE@"_s, backend == TBackend::SQLite
                                     ? u"INTEGER PRIMARY KEY AUTOINCREMENT"_s
                                     : u"BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"_s);
    t.replace(u"@AGORA@"_s,
              backend == TBackend::SQLite ? u"(datetime('now','localtime'))"_s : u"LOCALTIMESTAMP(0)"_s);
    // "@DATA(-3)@" becomes the quoted date three days before hoje, and "@DATAHORA(0)@" becomes
    // hoje with the current time. The quotes are added here, so a script must not write its own
    // around the marker.
    static const QRegularExpression data(u"@(DATA|DATAHORA)\\(([+-]?\\d+)\\)@"_s);
    // Read once, so that all the DATAHORA markers of one text get the same time of day.
    const QTime agora = QTime::currentTime();
    QString saida;
    qsizetype ultimo = 0;
    for (auto it = data.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        saida += t.mid(ultimo, m.capturedStart() - ultimo);
        const QDate dia = hoje.addDays(m.captured(2).toInt());
        if (m.captured(1) == u"DATA"_s)
            saida += u'\'' + dia.toString(u"yyyy-MM-dd"_s) + u'\'';
        else
            saida += u'\'' + dia.toString(u"yyyy-MM-dd"_s) + u' ' + agora.toString(u"HH:mm:ss"_s) + u'\'';
        ultimo = m.capturedEnd();
    }
    // The text after the last marker, or the whole text when there was none.
    saida += t.mid(ultimo);

    QStringList comandos;
    QString atual;
    bool emCorpoDolar = false;
    bool emGatilhoSqlite = false;
    const QStringList linhas = saida.split(u'\n');
    for (const QString& linhaCrua : linhas) {
        QString linha = linhaCrua;
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        const QString limpa = linha.trimmed();
        // Blank and comment lines are dropped only between statements. Once a statement has begun
        // they stay in it, which keeps function and trigger bodies as written.
        if (atual.trimmed().isEmpty() && (limpa.isEmpty() || limpa.startsWith(u"--"_s)))
            continue;
        atual += linha + u'\n';
        // An odd number of "$$" on a line opens or closes a dollar-quoted body. "AS $$" flips the
        // state, while a line holding both the opening and the closing mark leaves it as it was.
        emCorpoDolar ^= (linha.count(u"$$"_s) % 2) == 1;
        if (backend == TBackend::SQLite && !emGatilhoSqlite &&
            atual.trimmed().startsWith(u"CREATE TRIGGER"_s, Qt::CaseInsensitive))
            emGatilhoSqlite = true;
        // Semicolons inside a dollar-quoted body belong to the function, so no statement ends
        // before the body is closed.
        if (emCorpoDolar)
            continue;
        if (emGatilhoSqlite) {
            // A SQLite trigger contains statements with semicolons of their own, so only a line
            // consisting of "END;" closes it. An inner CASE must not put its "END;" alone on a
            // line, or the trigger would be cut there.
            if (limpa.compare(u"END;"_s, Qt::CaseInsensitive) == 0) {
                // The semicolon stays, unlike in the ordinary case below, because it belongs to
                // the text of the trigger.
                comandos.append(atual.trimmed());
                atual.clear();
                emGatilhoSqlite = false;
            }
            continue;
        }
        // A statement ends only where a semicolon closes the line. Two statements written on one
        // line would come out as a single command.
        if (limpa.endsWith(u';')) {
            QString c = atual.trimmed();
            c.chop(1);
            // A semicolon standing alone leaves nothing after the chop and gives no command.
            if (!c.trimmed().isEmpty())
                comandos.append(c.trimmed());
            atual.clear();
        }
    }
    // A last statement without a closing semicolon is still returned.
    if (!atual.trimmed().isEmpty())
        comandos.append(atual.trimmed());
    return comandos;
}

QList<TEsquema::TRecusa> TEsquema::Recusas(const QString& texto)
{
    // "-- recusar se: <query>" followed by "-- mensagem: <text with %1>".
    QList<TRecusa> recusas;
    const QStringList linhas = texto.split(u'\n');
    // The two lines must be adjacent, so the loop stops one line before the end. The offsets 14
    // and 12 used below are the lengths of the two prefixes.
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
        const QString consulta = linhas.at(i).trimmed();
        const QString mensagem = linhas.at(i + 1).trimmed();
        if (consulta.startsWith(u"-- recusar se:"_s) && mensagem.startsWith(u"-- mensagem:"_s))
            recusas.append({consulta.mid(14).trimmed(), mensagem.mid(12).trimmed()});
    }
    return recusas;
}

namespace {
// The refusals of every pending revision, checked before the first of them is applied, so
// that a refused upgrade changes nothing. A query names the rows that stand in the way; it
// may only read tables that exist in every database that could still need its revision.
void conferirRecusas(TConexao& conexao, const QList<TEsquema::TRevisao>& pendentes)
{
    for (const TEsquema::TRevisao& r : pendentes) {
        for (const QString& arquivo : r.Arquivos) {
            // The file name is the part after the last slash. A refusal written in the other
            // backend's file is not asked here, just as that file's commands are not run.
            if (arquivoDeOutroBackend(arquivo.section(u'/', -1), conexao.Backend()))
                continue;
            for (const TEsquema::TRecusa& recusa : TEsquema::Recusas(lerRecurso(arquivo))) {
                TQuery q(conexao, recusa.Consulta);
                q.Open();
                QStringList achados;
                // Stops at ten rows, enough for the user to find the cause without a message of
                // unlimited length. Only the first column of the query is shown.
                for (; !q.Eof() && achados.size() < 10; q.Next())
                    achados.append(u'"' + q.Field(0).toString() + u'"');
                q.Close();
                // Any row returned refuses the upgrade; a query without rows lets it go on. The
                // values found replace %1 in the script's message, as in "A", "B".
                if (!achados.isEmpty())
                    throw Exception(
                        u"O banco de dados não pode ser atualizado para a revisão %1.\r"_s.arg(r.Numero) +
                        recusa.Mensagem.arg(achados.join(u", "_s)) + u"\rNada foi alterado."_s);
            }
        }
    }
}
} // namespace

int TEsquema::Atualizar(TConexao& conexao, const std::function<void(const QString&)>& progresso)
{
    // Everything is read and checked before the first write.
    const QList<TRevisao> revisoes = Revisoes();
    const int ultima = revisoes.isEmpty() ? 0 : revisoes.constLast().Numero;
    const int versao = VersaoDoBanco(conexao);
    // A database ahead of the program is refused by its number alone, before its revisions are
    // compared one by one.
    if (versao > ultima)
        throw Exception(u"O banco de dados está na revisão %1, mais nova que a última que este programa "
                        "conhece (%2).\rNada foi alterado."_s.arg(versao)
                            .arg(ultima));
    bool migrar = false;
    const QList<TRevisao> aplicadas = aplicadasNoBanco(conexao, revisoes, &migrar);
    // Catches what the number check cannot: a revision at or below the last known number, but with
    // a name that this program does not have.
    for (const TRevisao& a : aplicadas)
        if (!contem(revisoes, a))
            throw Exception(u"O banco de dados tem a revisão %1 (%2), que este programa não conhece.\r"
                            "Nada foi alterado."_s.arg(numeroDaRevisao(a.Numero), a.Nome));
    // In number order, those below the database's revision (added since) among them.
    const QList<TRevisao> pendentes = pendentesEntre(revisoes, aplicadas);
    // A new database holds no rows that could stand in the way (nor the tables to ask).
    if (!aplicadas.isEmpty())
        conferirRecusas(conexao, pendentes);

    // The first write. It has to stay below all the checks above, whose messages promise that
    // nothing was changed.
    garantirTabelaDeVersoes(conexao);
    // Turns the assumed list into a real record, in a single transaction. If only part of it were
    // stored, the next run would find the table not empty, trust it, and apply the absent
    // revisions a second time.
    if (migrar) {
        TTransacao transacao(conexao);
        for (const TRevisao& r : aplicadas) {
            TQuery registrar(conexao,
                             u"insert into tbEsquemaRevisao (nrRevisao, nmRevisao, dtAplicacao) values "
                             "(:nrRevisao, :nmRevisao, "_s +
                                 conexao.Dialeto().Agora() + u')');
            registrar.SetParams({r.Numero, r.Nome});
            registrar.ExecSQL();
        }
        transacao.Commit();
    }
    int aplicadasAgora = 0;
    for (const TRevisao& r : pendentes) {
        if (progresso)
            progresso(u"Aplicando revisão %1 (%2)..."_s.arg(numeroDaRevisao(r.Numero), r.Nome));
        // One transaction per revision, so those already committed stay applied when a later one
        // fails, and the next call continues from there.
        TTransacao transacao(conexao);
        for (const QString& arquivo : r.Arquivos) {
            const QString nome = arquivo.section(u'/', -1);
            // A revision that has files only for the other backend runs no command here, yet is
            // still recorded below, so it does not remain pending.
            if (arquivoDeOutroBackend(nome, conexao.Backend()))
                continue;
            for (const QString& comando : Comandos(lerRecurso(arquivo), conexao.Backend()))
                executar(conexao, comando, nome);
        }
        registrarAplicada(conexao, r);
        transacao.Commit();
        ++aplicadasAgora;
    }
    return aplicadasAgora;
}

// Loads the files not yet recorded in tbEsquemaDemo, in name order, and returns how many there
// were. The date given as hoje anchors the relative dates in the scripts.
int TEsquema::CarregarDemo(TConexao& conexao, const std::function<void(const QString&)>& progresso,
                           const QDate& hoje)
{
    garantirTabelaDeVersoes(conexao);
    const QStringList arquivos = QDir(kPastaDemo).entryList({u"*.sql"_s}, QDir::Files, QDir::Name);
    QStringList pendentes;
    for (const QString& nome : arquivos) {
        if (arquivoDeOutroBackend(nome, conexao.Backend()))
            continue;
        TQuery q(conexao, u"select count(*) from tbEsquemaDemo where nmArquivo = :nmArquivo"_s);
        q.SetParams({nome});
        q.Open();
        if (q.Field(0).toInt() == 0)
            pendentes.append(nome);
    }
    if (pendentes.isEmpty())
        return 0;
    // One transaction around all the pending files, unlike the upgrade: the files and their
    // records are committed together or not at all.
    TTransacao transacao(conexao);
    for (const QString& nome : pendentes) {
        if (progresso)
            progresso(u"Carregando dados de demonstração "_s + nome + u"..."_s);
        for (const QString& comando : Comandos(lerRecurso(kPastaDemo + u'/' + nome), conexao.Backend(), hoje))
            executar(conexao, comando, nome);
        TQuery registrar(conexao,
                         u"insert into tbEsquemaDemo (nmArquivo, dtAplicacao) values (:nmArquivo, "_s +
                             conexao.Dialeto().Agora() + u')');
        registrar.SetParams({nome});
        registrar.ExecSQL();
    }
    transacao.Commit();
    return static_cast<int>(pendentes.size());
}

TEsquema::TPreparo TEsquema::Preparar(TConexao& conexao, bool carregarDemo,
                                      const std::function<void(const QString&)>& progresso, const QDate& hoje)
{
    const auto informar = [&](const QString& texto) {
        if (progresso)
            progresso(texto);
    };
    TPreparo r;
    // Read before the upgrade, since afterwards a new database can no longer be told from an old
    // one. 0 means that no revision had been recorded.
    r.VersaoAnterior = VersaoDoBanco(conexao);
    r.Aplicadas = Atualizar(conexao, progresso);
    const int versao = VersaoDoBanco(conexao);
    if (r.Aplicadas == 0)
        informar(u"O banco de dados já está na revisão %1."_s.arg(r.VersaoAnterior));
    else if (versao == r.VersaoAnterior)
        informar(u"Banco de dados na revisão %1; revisões que faltavam aplicadas: %2."_s.arg(versao).arg(
            r.Aplicadas));
    else
        informar(u"Banco de dados atualizado da revisão %1 para a %2."_s.arg(r.VersaoAnterior).arg(versao));
    if (!carregarDemo)
        return r;
    // This table exists by now even if no revision was pending, because Atualizar creates the
    // record tables whenever it is not refused.
    TQuery demo(conexao, u"select count(*) from tbEsquemaDemo"_s);
    demo.Open();
    const bool jaTemDemo = demo.Field(0).toInt() > 0;
    demo.Close();
    // Demonstration rows go only into a database that was new in this call or already has some.
    // One in use without them is left alone, while one loaded earlier still receives files added
    // since.
    if (r.VersaoAnterior != 0 && !jaTemDemo) {
        r.DemoRecusada = true;
        informar(u"Dados de demonstração não carregados: o banco de dados já existia sem eles."_s);
        return r;
    }
    r.DemoCarregados = CarregarDemo(conexao, progresso, hoje);
    informar(r.DemoCarregados == 0 ? u"Os dados de demonstração já estavam carregados."_s
                                   : u"Dados de demonstração carregados."_s);
    return r;
}

namespace {
bool existeBancoPostgreSQL(TConexao& manutencao, const QString& nome)
{
    // The name is compared in lower case because PostgreSQL folds unquoted identifiers, and CREATE
    // DATABASE below is sent without quotes: "Loja" is stored as "loja".
    TQuery existe(manutencao, u"select count(*) from pg_database where datname = lower(:nome)"_s);
    existe.SetParams({nome});
    existe.Open();
    return existe.Field(0).toInt() > 0;
}

// Connects with the same parameters but to the "postgres" database, since the target may not exist
// yet and PostgreSQL accepts no connection without an existing database.
TConexao conexaoDeManutencao(const TParametrosConexao& parametros)
{
    TParametrosConexao manutencao = parametros;
    manutencao.Banco = u"postgres"_s;
    return TConexao::Abrir(manutencao);
}
} // namespace

bool TEsquema::ExisteBanco(const TParametrosConexao& parametros)
{
    // For SQLite the Servidor parameter holds the path of the database file, and a folder of that
    // name does not count.
    if (parametros.Backend == TBackend::SQLite)
        return QFileInfo(parametros.Servidor).isFile();
    TConexao c = conexaoDeManutencao(parametros);
    const bool existe = existeBancoPostgreSQL(c, parametros.Banco);
    c.Close();
    return existe;
}

int TEsquema::VersaoSemCriar(const TParametrosConexao& parametros)
{
    // Asked before opening, because SQLite by default creates a missing file when it is opened. A
    // database that does not exist reports 0, the same as one without revisions.
    if (!ExisteBanco(parametros))
        return 0;
    TConexao c = TConexao::Abrir(parametros);
    const int versao = VersaoDoBanco(c);
    c.Close();
    return versao;
}

void TEsquema::CriarBancoPostgreSQL(const TParametrosConexao& parametros)
{
    TConexao c = conexaoDeManutencao(parametros);
    // Every statement goes before the connection closes: a prepared one freed later makes
    // the driver complain on the terminal ("Unable to free statement").
    if (!existeBancoPostgreSQL(c, parametros.Banco)) {
        // A database name cannot be a bound parameter, so it is joined to the statement's text.
        // The pattern limits it to letters, digits and underscores, not starting with a digit,
        // which also makes it valid without quotes.
        static const QRegularExpression nomeValido(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
        if (!nomeValido.match(parametros.Banco).hasMatch())
            throw Exception(u"Nome de banco de dados inválido: "_s + parametros.Banco);
        TQuery criar(c, u"CREATE DATABASE "_s + parametros.Banco);
        criar.ExecSQL();
    }
    c.Close();
}
