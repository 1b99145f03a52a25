// The data modules and rows of the product, bar-code and lot tests: products with bar codes,
// lots and stock written straight into the tables (older tables first, as the database
// expects), on top of the warehouse layout of the address tests.
#pragma once

#include "apoio_endereco.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uDmLote.h"
#include "masterdata/uDmProduto.h"
#include "masterdata/uDmProdutoControle.h"
#include "masterdata/uDmProdutoEAN.h"
#include "stock/uDmEstoqueProducao.h"
#include "support/uBancoTeste.h"

#include <memory>

namespace wmstest {

class Produtos : public Layout
{
public:
    explicit Produtos(const TConexao& conexao) : Layout(conexao), FConexao(conexao) {}

    TConexao Conexao() const { return FConexao; }

    // A bar code of the product.
    void EAN(int codigo, qint64 produto, const QString& ean, bool principal, int quantidade) const
    {
        Executar(QStringLiteral("INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) "
                                "VALUES (:c, :p, :e, :pr, :q)"),
                 {codigo, produto, ean, principal ? 1 : 0, quantidade});
    }
    // A lot of the product with its dates.
    void Lote(int codigo, qint64 produto, const QString& nome, const QDate& fabricacao,
              const QDate& vencimento) const
    {
        Executar(QStringLiteral("INSERT INTO tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) "
                                "VALUES (:c, :p, :n, :f, :v)"),
                 {codigo, produto, nome, fabricacao, vencimento});
    }
    // Stock of a lot at an address (the older stock table follows), with its entry time.
    void NoEndereco(int endereco, int lote, int quantidade, const QDateTime& entrada) const
    {
        Executar(QStringLiteral("INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) "
                                "VALUES (:e, :l, :q, :d)"),
                 {endereco, lote, quantidade, entrada});
    }
    void NaArea(const QString& tabela, int lote, int quantidade) const
    {
        Executar(QStringLiteral("INSERT INTO ") + tabela +
                     QStringLiteral(" (cdLote, qtLote) VALUES (:l, :q)"),
                 {lote, quantidade});
    }
    void Segregado(int lote, int quantidade) const
    {
        if (Valor(QStringLiteral("SELECT COUNT(*) FROM tbSegregadoMotivo WHERE cdSegregadoMotivo = 1"))
                .toInt() == 0)
            Executar(QStringLiteral("INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) "
                                    "VALUES (1, 'AVARIA')"));
        Executar(QStringLiteral("INSERT INTO tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) "
                                "VALUES (:l, 1, :q)"),
                 {lote, quantidade});
    }
    // The picking address code of the product (0 when none).
    int EnderecoDoProduto(qint64 produto) const
    {
        return Valor(QStringLiteral("SELECT COALESCE(cdEndereco, 0) FROM tbProduto WHERE cdProduto = :p"),
                     {produto})
            .toInt();
    }
    // The audit notes of one record under a function, oldest first.
    QStringList NotasDe(int funcao, qint64 registro) const
    {
        QStringList notas;
        TQuery q(Conexao(), QStringLiteral("SELECT Observacao FROM tbHistorico WHERE cdFuncao = :f "
                                           "AND cdRegistro = :r ORDER BY cdHistorico"));
        q.SetParams({funcao, registro});
        for (q.Open(); !q.Eof(); q.Next())
            notas << q.Field(0).toString();
        return notas;
    }
    // Rows of a statement as "a|b|c" texts, in the statement's order.
    QStringList Linhas(const QString& sql, const QVariantList& valores = {}) const
    {
        QStringList linhas;
        TQuery q(Conexao(), sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << (q.Field(i).isNull() ? QStringLiteral("<null>") : q.Field(i).toString());
            linhas << campos.join(u'|');
        }
        return linhas;
    }

private:
    TConexao FConexao;
};

// A fresh database with every data module the products, bar codes and lots need.
class BancoProdutos : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        P = std::make_unique<Produtos>(Conexao());
    }
    void TearDown() override
    {
        P.reset();
        BancoComModulos::TearDown();
    }

    std::unique_ptr<Produtos> P;

private:
};

} // namespace wmstest
