// Rows of the supplier, manufacturer, client and route tests, written straight into the
// tables, on top of the products of the product tests.
#pragma once

#include "apoio_produto.h"

#include <QDateTime>

namespace wmstest {

class Parceiros : public Produtos
{
public:
    explicit Parceiros(const TConexao& conexao) : Produtos(conexao) {}

    void Fornecedor(int codigo, const QString& nome, const QVariant& validade) const
    {
        Executar(QStringLiteral("INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) "
                                "VALUES (:c, :n, :v)"),
                 {codigo, nome, validade});
    }
    // A receipt of the supplier with one line per product.
    void Entrada(int codigo, int fornecedor, const QList<qint64>& produtos) const
    {
        Executar(QStringLiteral("INSERT INTO tbEntrada (cdEntrada, dtEntrada, cdEntradaTipo, cdFornecedor) "
                                "VALUES (:c, :d, 1, :f)"),
                 {codigo, QDateTime(QDate(2024, 3, 1), QTime(8, 0)), fornecedor});
        for (const qint64 produto : produtos)
            Executar(QStringLiteral("INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal) "
                                    "VALUES (:e, :p, 10)"),
                     {codigo, produto});
    }
    void Validade(qint64 produto, const QVariant& meses) const
    {
        Executar(QStringLiteral("UPDATE tbProduto SET ValidadeMinimaEntrada = :v WHERE cdProduto = :p"),
                 {meses, produto});
    }
    QVariant ValidadeDe(qint64 produto) const
    {
        return Valor(QStringLiteral("SELECT ValidadeMinimaEntrada FROM tbProduto WHERE cdProduto = :p"),
                     {produto});
    }
    // A route with status 1 and no default box type, driver or truck.
    void Rota(int codigo, const QString& nome, int status = 1) const
    {
        Executar(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) "
                                "VALUES (:c, :n, :s, 0)"),
                 {codigo, nome, status});
    }
    // A client on the route (NULL: the column left NULL) at that place.
    void Cliente(int codigo, const QString& nome, const QVariant& rota, int ordem = 0) const
    {
        Executar(QStringLiteral("INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) "
                                "VALUES (:c, :n, :r, :o)"),
                 {codigo, nome, rota, ordem});
    }
};

} // namespace wmstest
