// Supplier, client, manufacturer and route searches as their dialogs make them: by a part of
// the name (the first four letters of the first row's name), code blank.
#include "bench/uConsultas.h"

#include "masterdata/uTCliente.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTFornecedor.h"
#include "masterdata/uTRota.h"

using namespace Qt::StringLiterals;

namespace {
// The first four letters of the name of the table's first row.
QString parteDoNome(const QString& tabela, const QString& nome, const QString& chave)
{
    return ValorDoBanco(u"SELECT SUBSTR("_s + nome + u", 1, 4) FROM "_s + tabela + u" ORDER BY "_s + chave +
                        u" LIMIT 1"_s)
        .toString();
}

QString fornecedor()
{
    static const QString parte = parteDoNome(u"tbFornecedor"_s, u"nmFornecedor"_s, u"cdFornecedor"_s);
    return parte;
}
QString cliente()
{
    static const QString parte = parteDoNome(u"tbCliente"_s, u"nmCliente"_s, u"cdCliente"_s);
    return parte;
}
QString fabricante()
{
    static const QString parte = parteDoNome(u"tbFabricante"_s, u"nmFabricante"_s, u"cdFabricante"_s);
    return parte;
}
QString rota()
{
    static const QString parte = parteDoNome(u"tbRota"_s, u"nmRota"_s, u"cdRota DESC"_s);
    return parte;
}

QString contendo(const QString& parte)
{
    return u'%' + parte + u'%';
}

const TCasoConsulta pesquisarFornecedor(
    "Fornecedor.PesquisarNome", [] { return TFornecedor::Pesquisar({}, fornecedor()); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s}, {u"pNome"_s, contendo(fornecedor())}};
    });

const TCasoConsulta pesquisarCliente(
    "Cliente.PesquisarNome", [] { return TCliente::Pesquisar({}, cliente()); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s}, {u"pNome"_s, contendo(cliente())}};
    });

const TCasoConsulta pesquisarFabricante(
    "Fabricante.PesquisarNome", [] { return TFabricante::Pesquisar(fabricante()); },
    [] {
        return TValores{{u"pNome"_s, contendo(fabricante())}};
    });

const TCasoConsulta pesquisarRota(
    "Rota.PesquisarNome", [] { return TRota::Pesquisar({}, rota(), {}); },
    [] {
        return TValores{{u"pCodigo"_s, u"%"_s}, {u"pNome"_s, contendo(rota())}, {u"pStatus"_s, u"%"_s}};
    });
} // namespace
