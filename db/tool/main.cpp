// gestor-db: creates or upgrades the database that a data-link file names, loads the demo
// data on request into a database it has just built (or one that already holds it), and
// generates the synthetic warehouse of a given scale (--gerar) into an empty database.
#include "frame/uAplicacao.h"
#include "db/tool/uCargaEmMassa.h"
#include "db/tool/uGerador.h"
#include "db/uEsquema.h"
#include "db/uOpcaoConexao.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"
#include "frame/uDmPrincipal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {
// One stream built on first use and kept until the process ends, so its callers share a single
// buffer. Text waits there until a flush, which is why the messages finish with Qt::endl; the
// result table has none and goes out when the stream is destroyed at exit.
QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& erros()
{
    static QTextStream s(stderr);
    return s;
}

// Ctrl+C or a stop request ends the generation at its next row, cleanly: the database keeps
// its open marker and is reported as incomplete.
void interromper(int)
{
    // Only stores to an atomic flag, which a signal handler may do. The stop itself happens in
    // TCargaEmMassa::FimDaLinha, which raises from ordinary code, so the table being loaded is
    // abandoned and the message reaches the catch in main.
    TCargaEmMassa::Interromper(true);
}
} // namespace

// Exit status 0 means the request was carried out, 1 that an argument was refused, an Exception
// was caught or the database carries an open generation marker. The marker gives 1 even when
// --versao has printed its lines or the schema was prepared without an error.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    FixarFusoHorario();
    QCoreApplication::setApplicationName(u"gestor-db"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Cria ou atualiza o banco de dados indicado pelo arquivo de conexão cntPrincipal.udl."_s);
    parser.addHelpOption();
    const QCommandLineOption pasta(u"pasta"_s, u"Pasta do programa (onde está o cntPrincipal.udl)."_s,
                                   u"pasta"_s);
    const QCommandLineOption demo(
        u"demo"_s,
        u"Carrega os dados de demonstração (uma vez), só num banco criado agora ou que já os tem."_s);
    const QCommandLineOption versao(u"versao"_s, u"Mostra a revisão do banco e a deste programa."_s);
    const QCommandLineOption escreverUdl(
        u"escrever-udl"_s,
        u"Escreve cntPrincipal.udl na pasta do programa, se ainda não existe: "
        "SQLite:arquivo ou PostgreSQL:host[:porta]/banco/usuario/senha."_s,
        u"conexao"_s);
    const QCommandLineOption gerar(
        u"gerar"_s,
        u"Gera o armazém sintético da escala dada (S, M ou L) num banco vazio: M e L para medir, S para os testes."_s,
        u"escala"_s);
    const QCommandLineOption semente(u"semente"_s, u"Semente da geração (um número inteiro; padrão 1)."_s,
                                     u"n"_s, u"1"_s);
    const QCommandLineOption substituir(
        u"substituir"_s, u"Com --gerar: apaga o banco indicado (todos os seus dados) e gera de novo."_s);
    parser.addOptions({pasta, demo, versao, escreverUdl, gerar, semente, substituir});
    // process ends the program itself for --help and for an unknown or malformed option, so the
    // code below sees only options declared above.
    parser.process(app);

    // The generation's arguments are checked before anything is written.
    TGerador::TOpcoes opcoesGeracao;
    // isSet is false for a value that comes from the option's default. A plain --gerar therefore
    // runs with seed 1, while an explicit --semente without --gerar is refused rather than
    // silently ignored.
    try {
        if (parser.isSet(gerar)) {
            opcoesGeracao.Escala = TGerador::ValidarEscala(parser.value(gerar));
            opcoesGeracao.Semente = TGerador::ValidarSemente(parser.value(semente));
            if (parser.isSet(demo))
                throw Exception(u"--gerar e --demo não podem ser usados juntos."_s);
        } else if (parser.isSet(substituir) || parser.isSet(semente)) {
            throw Exception(u"--substituir e --semente só valem com --gerar."_s);
        }
    } catch (const Exception& e) {
        erros() << e.Message() << Qt::endl;
        return 1;
    }

    const QString pastaPrograma =
        parser.isSet(pasta) ? parser.value(pasta) : QCoreApplication::applicationDirPath();
    DefinirPastaDoPrograma(pastaPrograma);
    // The file name is appended without a separator, as is a relative SQLite path further down, so
    // both rely on PastaDoPrograma() returning a folder that ends in one.
    const QString udl = PastaDoPrograma() + u"cntPrincipal.udl"_s;

    try {
        // An existing connection file is left as it is and the option's value is then ignored; to
        // point the program at another database the old file has to go first.
        if (parser.isSet(escreverUdl) && !QFileInfo::exists(udl)) {
            const QString texto = TOpcaoConexao::TextoDataLink(parser.value(escreverUdl));
            if (!TIniFile::Gravar(udl, texto, TIniFile::TCodificacao::Utf16LE))
                throw Exception(u"Não foi possível gravar "_s + udl);
            saida() << u"Arquivo de conexão criado: "_s << udl << Qt::endl;
        }

        const QString linha = TdmPrincipal::LerLinhaDataLink(udl);
        // The provider is the text before the first semicolon, compared without regard to case. It
        // decides how the server part is read: a file path for SQLite, a host for PostgreSQL.
        const QString provider = linha.section(u';', 0, 0).trimmed();
        const TParametrosFD fd = TdmPrincipal::CortarLinhaDataLink(linha);
        TParametrosConexao p;
        p.Banco = fd.Database;
        p.Usuario = fd.User;
        p.Senha = fd.Password;
        if (provider.compare(u"SQLite"_s, Qt::CaseInsensitive) == 0) {
            p.Backend = TBackend::SQLite;
            // A relative path is resolved against the program folder, not the current directory,
            // so the same connection file names the same database wherever the command is started.
            p.Servidor = QDir::isAbsolutePath(fd.Server) ? fd.Server : PastaDoPrograma() + fd.Server;
        } else if (provider.compare(u"PostgreSQL"_s, Qt::CaseInsensitive) == 0) {
            p.Backend = TBackend::PostgreSQL;
            p.Servidor = fd.Server;
        } else {
            throw Exception(u"Provedor desconhecido: "_s + provider);
        }
        // Erasing comes before any connection is opened here: the SQLite files are removed by
        // name, and the PostgreSQL database is dropped from a connection to another one.
        if (parser.isSet(gerar) && parser.isSet(substituir)) {
            saida() << u"Apagando o banco de dados para gerar de novo..."_s << Qt::endl;
            TGerador::Apagar(p);
        }
        // Only reads: neither the database nor any table is created.
        if (parser.isSet(versao)) {
            const bool existe = TEsquema::ExisteBanco(p);
            saida() << u"Revisão do banco: "_s << TEsquema::VersaoSemCriar(p) << u"; deste programa: "_s
                    << TEsquema::UltimaRevisao() << Qt::endl;
            if (!existe) {
                saida() << u"O banco de dados ainda não existe."_s << Qt::endl;
                return 0;
            }
            TConexao leitura = TConexao::Abrir(p);
            // Revisions added under numbers below the database's count too.
            QStringList pendentes;
            // Numbers are padded to four digits, so revision 7 named abc is listed as 0007_abc.
            for (const TEsquema::TRevisao& r : TEsquema::Pendentes(leitura))
                pendentes << u"%1_%2"_s.arg(r.Numero, 4, 10, QChar(u'0')).arg(r.Nome);
            if (!pendentes.isEmpty())
                saida() << u"Revisões a aplicar: "_s << pendentes.join(u", "_s) << Qt::endl;
            const TGerador::TSituacao situacao = TGerador::Situacao(leitura);
            leitura.Close();
            if (situacao.Gerado && situacao.Completo)
                saida() << u"Armazém sintético: escala %1, semente %2, gerado em %3."_s.arg(situacao.Escala)
                               .arg(situacao.Semente)
                               .arg(situacao.Fim.toString(u"dd/MM/yyyy HH:mm:ss"_s))
                        << Qt::endl;
            if (situacao.Gerado && !situacao.Completo) {
                erros() << TGerador::AvisoIncompleto(situacao) << Qt::endl;
                return 1;
            }
            return 0;
        }
        if (p.Backend == TBackend::PostgreSQL)
            TEsquema::CriarBancoPostgreSQL(p);
        TConexao conexao = TConexao::Abrir(p, true);
        // Read before Preparar but reported after it: an incomplete database still gets its schema
        // upgraded, then the warning and exit status 1. With --gerar the value is not used, since
        // Gerar makes its own check for existing data.
        const TGerador::TSituacao situacao = TGerador::Situacao(conexao);
        const bool incompleto = situacao.Gerado && !situacao.Completo;
        const auto progresso = [](const QString& texto) { saida() << texto << Qt::endl; };
        if (parser.isSet(gerar)) {
            // The handlers are installed only for a generation; until here Ctrl+C keeps its
            // default action and ends the process at once.
            std::signal(SIGINT, interromper);
            std::signal(SIGTERM, interromper);
            const TGerador::TResultado r = TGerador::Gerar(conexao, opcoesGeracao, progresso);
            saida() << TGerador::TextoResultado(r);
            conexao.Close();
            return 0;
        }
        TEsquema::Preparar(conexao, parser.isSet(demo), progresso);
        conexao.Close();
        if (incompleto) {
            erros() << TGerador::AvisoIncompleto(situacao) << Qt::endl;
            return 1;
        }
    } catch (const Exception& e) {
        // Some messages separate lines with a carriage return, which on a terminal would write the
        // next line over the previous one.
        erros() << QString(e.Message()).replace(u'\r', u'\n') << Qt::endl;
        return 1;
    }
    return 0;
}
