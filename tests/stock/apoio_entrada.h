// The receipts of the receipt tests: the warehouse of the stock-area tests (products 100001
// with lots 1 "A124" and 2 "120" and picking address A, 100002 with lot 3 "B999"), a third
// product 100003 and two suppliers, and helpers that write receipts, lines, invoice lots and
// counts straight into the tables as the ERP and the collectors do.
#pragma once

#include "apoio_estoque.h"

#include <QDate>
#include <QDateTime>

namespace wmstest {

class BancoEntrada : public BancoEstoque
{
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        P->Produto(100003, QStringLiteral("AMOXICILINA 500MG"), 0);
        P->Executar(QStringLiteral("INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) "
                                   "VALUES (1, 'ALFA DISTRIBUIDORA', 6), (2, 'BETA FARMA', 0)"));
    }

    // A receipt of type 1 (print status 0, no segregation reason, no arrival).
    void Entrada(int codigo, const QDateTime& data, const QString& nota, int fornecedor, int status = 1,
                 const QDateTime& conferencia = {}) const
    {
        P->Executar(
            QStringLiteral("INSERT INTO tbEntrada (cdEntrada, dtEntrada, nrNotaFiscal, dtNotaFiscal, "
                           "dtConferencia, cdEntradaTipo, cdEntradaStatus, cdImpressaoStatus, cdFornecedor) "
                           "VALUES (:c, :d, :n, :dn, :dc, 1, :s, 0, :f)"),
            {codigo, data, nota, data.addDays(-2), conferencia.isValid() ? QVariant(conferencia) : QVariant(),
             status, fornecedor});
    }
    // A line; an invalid QVariant writes NULL.
    void Linha(int entrada, qint64 produto, int nota, const QVariant& aceitas = {},
               const QVariant& segregadas = {}, const QVariant& devolvidas = {}) const
    {
        P->Executar(
            QStringLiteral("INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal, qtEntrada, "
                           "qtSegregada, qtDevolvida) VALUES (:e, :p, :n, :a, :s, :d)"),
            {entrada, produto, nota, aceitas, segregadas, devolvidas});
    }
    // A lot the invoice declares.
    void LoteDaNota(int entrada, qint64 produto, const QString& lote, int quantidade) const
    {
        P->Executar(
            QStringLiteral("INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal, "
                           "dtFabricacao, dtVencimento) VALUES (:e, :p, :l, :q, '2024-01-01', '2026-01-01')"),
            {entrada, produto, lote, quantidade});
    }
    // Accepted units of a lot by a user, in tbEntradaLote or tbEntradaConferenciaLote, with
    // the first and last count moments.
    void Aceitas(const QString& tabela, int entrada, int lote, int usuario, int quantidade,
                 const QDateTime& inicio = {}, const QDateTime& fim = {}) const
    {
        P->Executar(
            QStringLiteral("INSERT INTO ") + tabela +
                QStringLiteral(" (cdEntrada, cdLote, cdUsuario, qtEntrada, DtConfIni, HrInicio, DtConfFin, "
                               "HrFinal) VALUES (:e, :l, :u, :q, :di, :hi, :df, :hf)"),
            {entrada, lote, usuario, quantidade, inicio.isValid() ? QVariant(inicio.date()) : QVariant(),
             inicio.isValid() ? QVariant(inicio.time()) : QVariant(),
             fim.isValid() ? QVariant(fim.date()) : QVariant(),
             fim.isValid() ? QVariant(fim.time()) : QVariant()});
    }
    // Segregated or returned units (the table tells which) of a lot by a user under a reason.
    void PorMotivo(const QString& tabela, int entrada, int lote, int usuario, int motivo,
                   int quantidade) const
    {
        const bool segregado = tabela.contains(QStringLiteral("Segregado"));
        P->Executar(QStringLiteral("INSERT INTO ") + tabela +
                        QStringLiteral(" (cdEntrada, cdLote, cdUsuario, ") +
                        (segregado ? QStringLiteral("cdSegregadoMotivo, qtSegregada")
                                   : QStringLiteral("cdDevolucaoMotivo, qtDevolvida")) +
                        QStringLiteral(") VALUES (:e, :l, :u, :m, :q)"),
                    {entrada, lote, usuario, motivo, quantidade});
    }
};

} // namespace wmstest
