// A picking-error exception: a product is excused from the separation-error statistics
// from one day to another (both whole days), for a reason. The product is not part of the
// object: it is handed to the operations.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QDateTime>
#include <QString>

class THistorico;

class TErroExcecao : public TPadrao
{
public:
    TErroExcecao() = default;

    // 0 for a new exception.
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QDateTime& DataInicial() const { return FDataInicial; }
    void setDataInicial(const QDateTime& valor) { FDataInicial = valor; }
    const QDateTime& DataFinal() const { return FDataFinal; }
    void setDataFinal(const QDateTime& valor) { FDataFinal = valor; }
    const QString& Motivo() const { return FMotivo; }
    void setMotivo(const QString& valor) { FMotivo = valor; }

    // cdErroExcecao, dtInicial, dtFinal, Motivo of the product's exceptions.
    static TDataPacket ListarExcecoes(qint64 pCodigoProduto);

    // Inserts (code 0, the new code kept) or updates the exception for the product, with
    // its audit row (record code = the product), in one transaction. The start is stored at
    // 00:00:00 and the end at 23:59:59 of their days; the reason trimmed.
    void Salvar(qint64 pCodigoProduto, THistorico& pHistorico);
    // Deletes the exception with its audit row, in one transaction.
    static void Excluir(int pCodigo, THistorico& pHistorico);

private:
    int FCodigo = 0;
    QDateTime FDataInicial;
    QDateTime FDataFinal;
    QString FMotivo;
};
