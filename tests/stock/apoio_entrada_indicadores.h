// Receipts of the inbound indicator tests written straight into the tables, and the week of
// March 2026 both the queries and the analysis windows read:
//   product 1 and 2 Embalagem 12, product 3 Embalagem 0; users 30 ANA and 31 BRUNO;
//   receipt 10 (NF "0123"): received Mon 02/03 08:00, checked Wed 04/03 10:00, lines
//     product 1 30 units (accepted 27, segregated NULL, returned 1) and product 2 24 units
//     (accepted 21, segregated 3, returned NULL); stored counts ANA lot 1: 20, lot 2: 21,
//     returned lot 1: 1; BRUNO lot 1: 10, segregated lot 2: 3;
//   receipt 11 (NF "9123"): open, received Tue 03/03, product 3 10 units, a working count;
//   receipt 12: received Wed 25/02, checked Tue 03/03 09:00, product 1 7 units;
//   receipt 13: finished in February (outside); receipt 14: open, received after the week.
#pragma once

#include "../outbound/apoio_erros_saida.h"

#include <QDateTime>

namespace wmstest {

class Recebimentos : public Saidas
{
public:
    explicit Recebimentos(const TConexao& conexao) : Saidas(conexao) {}

    void Fornecedor(int codigo, const QString& nome) const
    {
        Executar(QStringLiteral("INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor) VALUES (:c, :n)"),
                 {codigo, nome});
    }
    void ProdutoComEmbalagem(qint64 codigo, const QString& nome, int embalagem) const
    {
        Produto(codigo, nome, 0);
        Executar(QStringLiteral("UPDATE tbProduto SET Embalagem = :e WHERE cdProduto = :c"),
                 {embalagem, codigo});
    }
    // A receipt of type 1 "Compra"; an invalid check time leaves it open (status 1).
    void Entrada(int codigo, const QString& nota, const QDateTime& recebida, const QDateTime& conferida,
                 int fornecedor = 1) const
    {
        Executar(QStringLiteral("INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, "
                                "dtConferencia, cdEntradaTipo, cdEntradaStatus, cdFornecedor) "
                                "VALUES (:c, :r, :n, :r2, :f, 1, :s, :fo)"),
                 {codigo, recebida, nota, recebida, conferida.isValid() ? QVariant(conferida) : QVariant(),
                  conferida.isValid() ? 2 : 1, fornecedor});
    }
    void Linha(int entrada, qint64 produto, int notaFiscal, const QVariant& entrou = {},
               const QVariant& segregada = {}, const QVariant& devolvida = {}) const
    {
        Executar(
            QStringLiteral("INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, "
                           "qtSegregada, qtDevolvida) VALUES (:e, :p, :q, :a, :s, :d)"),
            {entrada, produto, notaFiscal, entrou, segregada, devolvida});
    }
    // A stored (or working) accepted count of a lot by a user.
    void Contagem(int entrada, int lote, int usuario, int quantidade, bool armazenada = true) const
    {
        Executar(
            QStringLiteral("INSERT INTO ") +
                (armazenada ? QStringLiteral("tbEntradaLote") : QStringLiteral("tbEntradaConferenciaLote")) +
                QStringLiteral(" (cdEntrada, cdLote, cdUsuario, qtEntrada) VALUES (:e, :l, :u, :q)"),
            {entrada, lote, usuario, quantidade});
    }
    void Segregacao(int entrada, int lote, int usuario, int quantidade) const
    {
        Executar(QStringLiteral("INSERT INTO tbEntradaSegregado (cdEntrada, cdLote, cdUsuario, "
                                "cdSegregadoMotivo, qtSegregada) VALUES (:e, :l, :u, 1, :q)"),
                 {entrada, lote, usuario, quantidade});
    }
    void Devolucao(int entrada, int lote, int usuario, int quantidade) const
    {
        Executar(QStringLiteral("INSERT INTO tbEntradaDevolucao (cdEntrada, cdLote, cdUsuario, "
                                "cdDevolucaoMotivo, qtDevolvida) VALUES (:e, :l, :u, 1, :q)"),
                 {entrada, lote, usuario, quantidade});
    }

    // The week described at the top of this file.
    void Semana() const
    {
        const auto as = [](int mes, int dia, int hora) {
            return QDateTime(QDate(2026, mes, dia), QTime(hora, 0));
        };
        Fornecedor(1, QStringLiteral("DISTRIBUIDORA SUL"));
        Usuario(30, QStringLiteral("ANA"));
        Usuario(31, QStringLiteral("BRUNO"));
        ProdutoComEmbalagem(1, QStringLiteral("DIPIRONA"), 12);
        ProdutoComEmbalagem(2, QStringLiteral("PARACETAMOL"), 12);
        ProdutoComEmbalagem(3, QStringLiteral("SEM EMBALAGEM"), 0);
        for (int p = 1; p <= 3; ++p)
            Executar(QStringLiteral("INSERT INTO tbLote (CdLote, cdProduto, nmLote) VALUES (:l, :p, :n)"),
                     {p, p, QString(QStringLiteral("L") + QString::number(p))});
        Entrada(10, QStringLiteral("0123"), as(3, 2, 8), as(3, 4, 10));
        Linha(10, 1, 30, 27, QVariant(), 1);
        Linha(10, 2, 24, 21, 3, QVariant());
        Contagem(10, 1, 30, 20);
        Contagem(10, 2, 30, 21);
        Devolucao(10, 1, 30, 1);
        Contagem(10, 1, 31, 10);
        Segregacao(10, 2, 31, 3);
        Entrada(11, QStringLiteral("9123"), as(3, 3, 9), QDateTime());
        Linha(11, 3, 10);
        Contagem(11, 3, 30, 4, false);
        Entrada(12, QStringLiteral("555"), as(2, 25, 14), as(3, 3, 9));
        Linha(12, 1, 7, 7);
        Contagem(12, 1, 31, 7);
        Entrada(13, QStringLiteral("777"), as(2, 10, 8), as(2, 20, 8));
        Linha(13, 2, 100, 100);
        Contagem(13, 2, 30, 100);
        Entrada(14, QStringLiteral("888"), as(3, 9, 8), QDateTime());
        Linha(14, 2, 50);
    }
};

} // namespace wmstest
