// gestor-db: creates or upgrades the database that a data-link file names, and loads the
// demo data on request into a database it has just built (or one that already holds it).
#include "frame/uAplicacao.h"
#include "db/uEsquema.h"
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
            const QString valor = parser.value(escreverUdl);
            const QString provider = valor.section(u':', 0, 0);
            const QString resto = valor.section(u':', 1);
            QString texto;
            if (provider.compare(u"SQLite"_s, Qt::CaseInsensitive) == 0) {
                texto = TdmPrincipal::TextoDataLink(u"SQLite"_s, resto);
            } else if (provider.compare(u"PostgreSQL"_s, Qt::CaseInsensitive) == 0) {
                const QStringList partes = resto.split(u'/');
                texto = TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, partes.value(0), partes.value(1),
                                                    partes.value(2), partes.value(3));
            } else {
                throw Exception(u"Provedor desconhecido: "_s + provider);
            }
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
            TEsquema::CriarBancoPostgreSQL(p);
        } else {
            throw Exception(u"Provedor desconhecido: "_s + provider);
        }
        TConexao conexao = TConexao::Abrir(p, true);
        if (parser.isSet(versao)) {
            saida() << u"Revisão do banco: "_s << TEsquema::VersaoDoBanco(conexao) << u"; deste programa: "_s
                    << TEsquema::UltimaRevisao() << Qt::endl;
            return 0;
        }
        const auto progresso = [](const QString& texto) { saida() << texto << Qt::endl; };
        TEsquema::Preparar(conexao, parser.isSet(demo), progresso);
        conexao.Close();
    } catch (const Exception& e) {
        erros() << QString(e.Message()).replace(u'\r', u'\n') << Qt::endl;
        return 1;
    }
    return 0;
}
