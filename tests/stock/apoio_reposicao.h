// The warehouse of the replenishment tests: one sector with three picking addresses, three
// pallet addresses and the waiting-area address "99999999" (a seeded row), a client for the
// outbound orders, and helpers that write products, lots, stock, orders, reservations and
// parameters straight into the tables.
#pragma once

#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "masterdata/apoio_produto.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>

namespace wmstest {

class BancoReposicao : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        P = std::make_unique<Produtos>(Conexao());
        P->Setor(2, QStringLiteral("PICKING MEDICAMENTOS"));
        Pick1 = P->Endereco(QStringLiteral("010100001"), 2);
        Pick2 = P->Endereco(QStringLiteral("010100002"), 2);
        Pick3 = P->Endereco(QStringLiteral("020100001"), 2);
        Pal1 = Pallet(QStringLiteral("030101001"));
        Pal2 = Pallet(QStringLiteral("030101002"));
        Pal3 = Pallet(QStringLiteral("030101003"));
        W = P->CodigoDe(QStringLiteral("99999999"));
        P->Executar(QStringLiteral("INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) "
                                   "VALUES (1, 'CLIENTE', 0, 0)"));
        Hoje = QDate::currentDate();
    }
    void TearDown() override
    {
        P.reset();
        BancoComModulos::TearDown();
    }

    // A pallet address (level other than "00") of sector 2.
    int Pallet(const QString& codigo) const
    {
        P->Executar(QStringLiteral("INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) "
                                   "VALUES (:l, 2, 1, 0, '01', '00')"),
                    {codigo});
        return P->CodigoDe(codigo);
    }
    // A product with its picking address (0: none), box size and minimum and maximum stock.
    void Produto(qint64 codigo, const QString& nome, int picking, int embalagem, int minimo = 0,
                 int maximo = 0) const
    {
        P->Produto(codigo, nome, picking);
        P->Executar(
            QStringLiteral("UPDATE tbProduto SET Embalagem = :e, EstoqueMinimo = :mi, EstoqueMaximo = :ma "
                           "WHERE cdProduto = :p"),
            {embalagem, minimo, maximo, codigo});
    }
    void Lote(int lote, qint64 produto, const QDate& vencimento = QDate(2030, 1, 1)) const
    {
        P->Lote(lote, produto, QStringLiteral("L") + QString::number(lote), QDate(2024, 1, 1), vencimento);
    }
    void Estoque(int endereco, int lote, int quantidade,
                 const QDateTime& entrada = QDateTime(QDate(2025, 1, 1), QTime(8, 0))) const
    {
        P->NoEndereco(endereco, lote, quantidade, entrada);
    }
    void Espera(int lote, int quantidade) const
    {
        P->NaArea(QStringLiteral("tbEstoqueEspera"), lote, quantidade);
    }
    // An outbound order (type, status) dated pData with one line per product.
    void Saida(qint64 codigo, const QDateTime& data, const QList<std::pair<qint64, int>>& linhas,
               int tipo = 1, int status = 1) const
    {
        P->Executar(QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, "
                                   "cdSaidaStatus, cdCliente) VALUES (:c, :d, 'D', :t, :s, 1)"),
                    {codigo, data, tipo, status});
        for (const auto& [produto, quantidade] : linhas)
            P->Executar(QStringLiteral("INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada) "
                                       "VALUES (:c, :p, :q)"),
                        {codigo, produto, quantidade});
    }
    void Parametro(const QString& nome, const QString& valor) const
    {
        P->Executar(QStringLiteral("UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = :n"),
                    {valor, nome});
    }
    int Inteiro(const QString& sql, const QVariantList& valores = {}) const
    {
        return P->Valor(sql, valores).toInt();
    }
    // The packet's rows as texts of the given fields joined by "|", in its order.
    static QStringList Linhas(const TDataPacket& p, const QStringList& campos)
    {
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList valores;
            for (const QString& c : campos)
                valores << p.AsString(i, c);
            linhas << valores.join(u'|');
        }
        return linhas;
    }

    std::unique_ptr<Produtos> P;
    int Pick1 = 0;
    int Pick2 = 0;
    int Pick3 = 0;
    int Pal1 = 0;
    int Pal2 = 0;
    int Pal3 = 0;
    int W = 0;
    QDate Hoje;
};

} // namespace wmstest
