// Data module of general-purpose scratch queries: a business class closes one of them,
// writes its own statement and parameters into it and runs it, immediately before each
// use. The statements they hold between uses mean nothing.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uModuloDados.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

class TDmCadastroGeral;
// The one instance for the whole run (null before it is created and after it is freed).
extern TDmCadastroGeral* DmCadastroGeral;

class TDmCadastroGeral : public TDataModule<TDmCadastroGeral, &DmCadastroGeral>
{
public:
    static constexpr char16_t Descricao[] = u"de consultas gerais";

    // Needs dmPrincipal: the queries run on its connections.
    TDmCadastroGeral();
    const TConexao& ConexaoPesquisa() const { return QryPesquisar.Conexao(); }

    // Each scratch query takes the statement and the values of its markers (in order) of
    // one use: the text it held before means nothing.
    // On the second connection name: a search, all its rows as a data packet.
    TDataPacket Pesquisar(const QString& pSql, const QVariantList& pValores = {});
    // On the main connection, inside the caller's transaction: a single-row read (all its
    // rows as a data packet), a save and a delete (the rows changed), and a check whether
    // a row is still referred to before deleting it (the first value of the first row;
    // NULL when there is none).
    TDataPacket Pegar(const QString& pSql, const QVariantList& pValores = {});
    int Salvar(const QString& pSql, const QVariantList& pValores = {});
    int Excluir(const QString& pSql, const QVariantList& pValores = {});
    QVariant Vinculos(const QString& pSql, const QVariantList& pValores = {});

    // Runs the lines as a search (with the values of its parameter markers, in order) and
    // returns a new memory table with all its fields and rows, standing on the first row.
    std::unique_ptr<TClientDataSet> OpenSearch(const QStringList& Codigo,
                                               const QVariantList& Parametros = {});

private:
    TQuery qryExcluir;
    TQuery qryPegar;
    TQuery QrySalvar;
    TQuery qryVinculos;
    TQuery QryPesquisar;
};
