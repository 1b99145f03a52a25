/*
 * Runs statements composed by the callers on five reusable queries, four on the main connection
 * and the search one on the secondary. Calls go through preparada, which loads text and values,
 * and end in Listar, Executar or Valor according to the result wanted.
 */
#include "frame/uDmCadastroGeral.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TDmCadastroGeral* DmCadastroGeral = nullptr;

TDmCadastroGeral::TDmCadastroGeral()
    : qryExcluir(TdmPrincipal::Principal()), qryPegar(TdmPrincipal::Principal()),
      QrySalvar(TdmPrincipal::Principal()), qryVinculos(TdmPrincipal::Principal()),
      QryPesquisar(TdmPrincipal::Secundaria())
{
}

namespace {
// The statement and values of this use: exactly one value per marker, whatever the query
// held before.
TQuery& preparada(TQuery& q, const QString& sql, const QVariantList& valores)
{
    // The text is set again only when it differs; the values are replaced at each use, so none
    // survives from the previous one.
    if (q.SQL() != sql)
        q.setSQL(sql);
    q.SetParams(valores);
    return q;
}
} // namespace

TDataPacket TDmCadastroGeral::Pesquisar(const QString& pSql, const QVariantList& pValores)
{
    return preparada(QryPesquisar, pSql, pValores).Listar();
}

TDataPacket TDmCadastroGeral::Pegar(const QString& pSql, const QVariantList& pValores)
{
    return preparada(qryPegar, pSql, pValores).Listar();
}

int TDmCadastroGeral::Salvar(const QString& pSql, const QVariantList& pValores)
{
    return preparada(QrySalvar, pSql, pValores).Executar();
}

int TDmCadastroGeral::Excluir(const QString& pSql, const QVariantList& pValores)
{
    return preparada(qryExcluir, pSql, pValores).Executar();
}

QVariant TDmCadastroGeral::Vinculos(const QString& pSql, const QVariantList& pValores)
{
    return preparada(qryVinculos, pSql, pValores).Valor();
}

std::unique_ptr<TClientDataSet> TDmCadastroGeral::OpenSearch(const QStringList& Codigo,
                                                             const QVariantList& Parametros)
{
    auto tabela = std::make_unique<TClientDataSet>();
    // Joining with line breaks keeps the last word of one line apart from the first word of the
    // next.
    tabela->SetData(Pesquisar(Codigo.join(u'\n'), Parametros));
    return tabela;
}
