// gestor-db: creates or upgrades the database that a data-link file names, and loads the
// demo data on request into a database it has just built (or one that already holds it).
#include "frame/uAplicacao.h"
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

using namespace Qt::StringLiterals;

namespace {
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
} // namespace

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
    parser.addOptions({pasta, demo, versao, escreverUdl});
    parser.process(app);

    const QString pastaPrograma =
        parser.isSet(pasta) ? parser.value(pasta) : QCoreApplication::applicationDirPath();
    DefinirPastaDoPrograma(pastaPrograma);
    const QString udl = PastaDoPrograma() + u"cntPrincipal.udl"_s;

    try {
        if (parser.isSet(escreverUdl) && !QFileInfo::exists(udl)) {
            const QString texto = TOpcaoConexao::TextoDataLink(parser.value(escreverUdl));
            if (!TIniFile::Gravar(udl, texto, TIniFile::TCodificacao::Utf16LE))
                throw Exception(u"Não foi possível gravar "_s + udl);
            saida() << u"Arquivo de conexão criado: "_s << udl << Qt::endl;
        }

        const QString linha = TdmPrincipal::LerLinhaDataLink(udl);
        const QString provider = linha.section(u';', 0, 0).trimmed();
        const TParametrosFD fd = TdmPrincipal::CortarLinhaDataLink(linha);
        TParametrosConexao p;
        p.Banco = fd.Database;
        p.Usuario = fd.User;
        p.Senha = fd.Password;
        if (provider.compare(u"SQLite"_s, Qt::CaseInsensitive) == 0) {
            p.Backend = TBackend::SQLite;
            p.Servidor = QDir::isAbsolutePath(fd.Server) ? fd.Server : PastaDoPrograma() + fd.Server;
        } else if (provider.compare(u"PostgreSQL"_s, Qt::CaseInsensitive) == 0) {
            p.Backend = TBackend::PostgreSQL;
            p.Servidor = fd.Server;
        } else {
            throw Exception(u"Provedor desconhecido: "_s + provider);
        }
        // Only reads: neither the database nor any table is created.
        if (parser.isSet(versao)) {
            const bool existe = TEsquema::ExisteBanco(p);
            saida() << u"Revisão do banco: "_s << TEsquema::VersaoSemCriar(p) << u"; deste programa: "_s
                    << TEsquema::UltimaRevisao() << Qt::endl;
            if (!existe)
                saida() << u"O banco de dados ainda não existe."_s << Qt::endl;
            return 0;
        }
        if (p.Backend == TBackend::PostgreSQL)
            TEsquema::CriarBancoPostgreSQL(p);
        TConexao conexao = TConexao::Abrir(p, true);
        const auto progresso = [](const QString& texto) { saida() << texto << Qt::endl; };
        TEsquema::Preparar(conexao, parser.isSet(demo), progresso);
        conexao.Close();
    } catch (const Exception& e) {
        erros() << QString(e.Message()).replace(u'\r', u'\n') << Qt::endl;
        return 1;
    }
    return 0;
}
