// A bar code of a product: the code's text (no check digit is verified), the units it stands
// for and whether it is the product's main code (a product keeps at most one).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

class TProdutoEAN : public TPadrao
{
public:
    // The longest bar-code text stored.
    static constexpr int TamanhoEAN = 255;

    TProdutoEAN() = default;

    // cdEAN; 0 for a new code.
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    qint64 CodigoProduto() const { return FCodigoProduto; }
    void setCodigoProduto(qint64 valor) { FCodigoProduto = valor; }
    const QString& EAN() const { return FEAN; }
    void setEAN(const QString& valor) { FEAN = valor; }
    bool Principal() const { return FPrincipal; }
    void setPrincipal(bool valor) { FPrincipal = valor; }
    int Quantidade() const { return FQuantidade; }
    void setQuantidade(int valor) { FQuantidade = valor; }

    // cdEAN, nmEAN, Principal, qtEAN of the product's bar codes.
    static TDataPacket ListarEANs(qint64 pCodigoProduto);
    // The same codes as the bar-code window lists them: cdEAN (hidden), nmEAN, qtEAN and
    // Principal ("X" on the main code, empty on the others), with their column titles.
    static TDataPacket ListarParaCadastro(qint64 pCodigoProduto);
    // Deletes the bar code; no audit row.
    static void Excluir(int pCodigo);

    // Validates (five checks, in order, with the bar-code table held) and writes in one
    // transaction: a main code first makes the product's other codes not main; code 0 is
    // a new row keyed by the largest cdEAN plus one. No audit row. A failure is logged behind
    // "[TProdutoEAN] " and raised as it is, leaving the product's codes as they were.
    void Salvar();

private:
    void ValidarDados();

    int FCodigo = 0;
    qint64 FCodigoProduto = 0;
    QString FEAN;
    bool FPrincipal = false;
    int FQuantidade = 0;
};
