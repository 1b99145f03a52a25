#include "db/uOpcaoConexao.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

QString TOpcaoConexao::TextoDataLink(const QString& valor)
{
    const QString provider = valor.section(u':', 0, 0);
    const QString resto = valor.section(u':', 1);
    if (provider.compare(u"SQLite"_s, Qt::CaseInsensitive) == 0)
        return TdmPrincipal::TextoDataLink(u"SQLite"_s, resto);
    if (provider.compare(u"PostgreSQL"_s, Qt::CaseInsensitive) != 0)
        throw Exception(u"Provedor desconhecido: "_s + provider);

    const QString servidor = resto.section(u'/', 0, 0);
    const QString banco = resto.section(u'/', 1, 1);
    const QString usuario = resto.section(u'/', 2, 2);
    // The password whole, "/" included.
    const QString senha = resto.section(u'/', 3);
    const QString texto = TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, servidor, banco, usuario, senha);

    // The program cuts the line by its key names: what it would read back must be what was given.
    const QString linha = texto.section(u"Provider="_s, 1).trimmed();
    const TParametrosFD lido = TdmPrincipal::CortarLinhaDataLink(linha);
    const struct
    {
        const char16_t* nome;
        QString dado, lido;
    } partes[] = {{u"servidor", servidor, lido.Server},
                  {u"banco", banco, lido.Database},
                  {u"usuário", usuario, lido.User},
                  {u"senha", senha, lido.Password}};
    // The part to blame: the one holding a key name or a line break (it misleads the cutting
    // of the others), else the first that reads back otherwise.
    const auto culpada = [](const QString& dado) {
        for (const char16_t* chave :
             {u"Password", u"Persist", u"User ID", u"Initial Catalog", u"Data Source"})
            if (dado.contains(QString::fromUtf16(chave)))
                return true;
        return dado.contains(u'\r') || dado.contains(u'\n');
    };
    const auto recusar = [](const char16_t* nome) {
        throw Exception(u"O arquivo de conexão não guarda este valor de "_s + QString::fromUtf16(nome) +
                        u" sem alterá-lo (ele contém o nome de uma das chaves do arquivo ou uma quebra de "
                        u"linha). Use outro valor."_s);
    };
    for (const auto& p : partes)
        if (culpada(p.dado))
            recusar(p.nome);
    for (const auto& p : partes)
        if (p.dado != p.lido)
            recusar(p.nome);
    return texto;
}
