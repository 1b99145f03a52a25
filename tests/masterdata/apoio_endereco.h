// Rows of the warehouse layout for the address and sector tests, written straight into the
// tables (the older tables first, as the database expects), and what the tests read back.
#pragma once

#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "support/uApoioCadastro.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace wmstest {

class Layout
{
public:
    explicit Layout(TConexao conexao) : FConexao(std::move(conexao)) {}

    void Executar(const QString& sql, const QVariantList& valores = {}) const
    {
        TQuery q(FConexao, sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        q.ExecSQL();
    }
    QVariant Valor(const QString& sql, const QVariantList& valores = {}) const
    {
        TQuery q(FConexao, sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        q.Open();
        return q.Eof() ? QVariant() : q.Field(0);
    }
    int Contar(const QString& tabela) const
    {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }

    // A sector (older row; the database makes the sector row) with control type 1.
    void Setor(int codigo, const QString& nome, bool sngpc = false) const
    {
        Executar(QStringLiteral("INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (:c, :n, 'S')"),
                 {codigo, nome});
        if (sngpc)
            Executar(QStringLiteral("UPDATE TbEnderecoSetor SET ControlSNGPC = 1 WHERE CdEnderecoSetor = :c"),
                     {codigo});
    }
    // An address (older row; the database makes the address row: level "00" picking, else
    // pallet); returns its key.
    int Endereco(const QString& codigo, int setor, int rua = 0) const
    {
        Executar(QStringLiteral("INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) "
                                "VALUES (:l, :s, 1, :r, '00', '00')"),
                 {codigo, setor, rua});
        return CodigoDe(codigo);
    }
    int CodigoDe(const QString& codigo) const
    {
        return Valor(QStringLiteral("SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = :n"), {codigo})
            .toInt();
    }
    void Bloquear(const QString& codigo) const
    {
        Executar(QStringLiteral("UPDATE TbEndereco SET Status = 1 WHERE NmEndereco = :n"), {codigo});
    }
    // A product whose picking address is that address (0: none).
    void Produto(qint64 codigo, const QString& nome, int endereco) const
    {
        if (Valor(QStringLiteral("SELECT COUNT(*) FROM tbFabricante WHERE cdFabricante = 1")).toInt() == 0)
            Executar(QStringLiteral(
                "INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'FABRICANTE')"));
        Executar(QStringLiteral("INSERT INTO tbProduto (cdProduto, nmProduto, cdEndereco, cdFabricante) "
                                "VALUES (:c, :n, :e, 1)"),
                 {codigo, nome, endereco > 0 ? QVariant(endereco) : QVariant()});
    }
    // Stock of a new lot of the product at the address (the older stock table follows).
    void Estoque(int endereco, qint64 produto, int lote, int quantidade) const
    {
        Executar(QStringLiteral("INSERT INTO tbLote (CdLote, cdProduto, nmLote) VALUES (:l, :p, :n)"),
                 {lote, produto, QString(QStringLiteral("L") + QString::number(lote))});
        Executar(
            QStringLiteral("INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote) VALUES (:e, :l, :q)"),
            {endereco, lote, quantidade});
    }

    // The audit notes of one record under function 63, oldest first.
    QStringList Notas(qint64 registro) const
    {
        TQuery q(FConexao, QStringLiteral("SELECT Observacao FROM tbHistorico WHERE cdFuncao = 63 "
                                          "AND cdRegistro = :r ORDER BY cdHistorico"));
        q.SetParams({registro});
        q.Open();
        QStringList notas;
        for (; !q.Eof(); q.Next())
            notas << q.Field(0).toString();
        return notas;
    }

private:
    TConexao FConexao;
};

// The audit record of the sector and type windows (function 63).
inline THistorico Historico63()
{
    return HistoricoDeTeste(Funcao::CadastroRuasSetoresTiposEndereco);
}

} // namespace wmstest
