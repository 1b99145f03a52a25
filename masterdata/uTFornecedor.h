// A supplier (registered by the ERP). This system edits one thing of it: the minimum shelf
// life, in months, a lot received from it must still have, which its save also hands on to
// the products received from it.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;

class TFornecedor : public TPadrao
{
public:
    TFornecedor() = default;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    int ValidadeMinima() const { return FValidadeMinima; }
    void setValidadeMinima(int valor) { FValidadeMinima = valor; }

    // The supplier of that code; raises "Código do Fornecedor inválido!" when there is none.
    static std::unique_ptr<TFornecedor> PegarFornecedor(int pCodigo);
    // cdFornecedor, nmFornecedor, ValidadeMinima of the suppliers whose code is the text
    // (blank: any) and whose name contains the text (letter case ignored), by name. Both
    // texts are matched as typed: "%", "_" and "\" are plain characters.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pFornecedor);

    // In one transaction: the supplier's ValidadeMinima, then the same value on every
    // product received from it (a line of one of its receipts) that held the supplier's
    // previous value or none (a product with a value of its own keeps it), then the audit
    // row "Alteração do Cadastro do Fornecedor". A failure leaves everything as it was and
    // is logged and raised as it is.
    void Salvar(THistorico& pHistorico);

private:
    int FCodigo = 0;
    QString FNome;
    int FValidadeMinima = 0;
};
