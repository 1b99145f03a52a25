// A lot of a product: a name with a manufacture and an expiry date, under which the stock is
// held. Lots are created by the receipt check (Salvar) and re-dated or renamed by the lot
// window (Alterar). The older stock tables (Estoque, EstoqueSegregado) name lots by name and
// are kept in step; each older stock row of a changed lot leaves an AjusteLote row.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class TProduto;

class TLote : public TPadrao
{
public:
    // The longest lot name and user name the batch stores.
    static constexpr int TamanhoNome = 50;

    TLote();
    ~TLote() override;
    TLote(const TLote&) = delete;
    TLote& operator=(const TLote&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    // The (new) name, and the name before the change.
    const QString& Lote() const { return FLote; }
    void setLote(const QString& valor) { FLote = valor; }
    const QString& LoteAntigo() const { return FLoteAntigo; }
    void setLoteAntigo(const QString& valor) { FLoteAntigo = valor; }
    const QDateTime& DataFabricacao() const { return FDataFabricacao; }
    void setDataFabricacao(const QDateTime& valor) { FDataFabricacao = valor; }
    const QDateTime& DataVencimento() const { return FDataVencimento; }
    void setDataVencimento(const QDateTime& valor) { FDataVencimento = valor; }
    qint64 CodigoProduto() const { return FCodigoProduto; }
    // Changing the code lets go of a held product of another code.
    void setCodigoProduto(qint64 valor);
    // The product: loaded (TProduto::PegarProduto) on first read when the code is above 0.
    TProduto* Produto();
    // Keeps the new product (the one before goes) and takes its code (0 when cleared).
    void setProduto(std::unique_ptr<TProduto> valor);
    // The user's name, written to the adjustment rows.
    const QString& Usuario() const { return FUsuario; }
    void setUsuario(const QString& valor) { FUsuario = valor; }

    // The lot of that code; raises "Lote não encontrado!".
    static std::unique_ptr<TLote> PegarLote(int pCodigo);
    // The product's lot of exactly that name; raises "Lote não encontrado!".
    static std::unique_ptr<TLote> PegarLote(qint64 pCodigoProduto, const QString& pLote);
    // TProduto::ListarLotes.
    static TDataPacket ListarLotes(qint64 pCodigoProduto);
    // See TdmLote::RelatorioEstoqueGeral: blank texts match everything, the lot text is
    // contained anywhere; wildcards typed are plain characters.
    static TDataPacket RelatorioEstoqueGeral(const QString& pProduto, const QString& pLote);
    // The product's waiting-area lots.
    static TDataPacket PegarLoteEspera(qint64 pCdProduto);
    // The product's lots (code above 0, else "Código do Produto inválido!") of that name
    // (blanks removed; blank: any) and, when given, of that expiry (its digits as
    // ddmmyyyy, else "Data de Vencimento inválida!").
    static TDataPacket Pesquisar(qint64 pCodigoProduto, const QString& pLote, const QString& pDataVencimento);
    // Runs the statements of the lines (each ends with ";" at the end of a line) in one
    // transaction; raises "Não foi possível realizar a correção. Ocorreu um erro.".
    static void SalvarCorrecao(const QStringList& vCodigo);

    // Holds the lots until the transaction open on the main connection ends, so that one
    // workstation at a time moves or reserves their stock (see TdmLote::TravarLotes). Every
    // write that reads a lot's free stock and then changes it takes its lots through here
    // first, inside its transaction.
    static void TravarLotes(const QList<int>& pLotes);

    // The window's change: refused with "Alteração inválida!\rExiste outro Lote cadastrado com
    // essa descrição" (the code kept) when another lot of the product has the new name;
    // otherwise Salvar.
    void Alterar();
    // Validates and runs the lot batch, inside the transaction open on the connection or in
    // its own: a new lot (no lot of the product has the old name), new dates of the lot of
    // that name, or a rename that keeps the lot code and its stock rows. Codigo becomes the
    // lot's code. A failure rolls back what this call began and is raised as
    // "Não foi possível Alterar o Lote!!!" (validation messages as they are). No audit row.
    void Salvar();

private:
    void ValidarDados();

    int FCodigo = 0;
    QString FLote;
    QString FLoteAntigo;
    QDateTime FDataFabricacao;
    QDateTime FDataVencimento;
    qint64 FCodigoProduto = 0;
    std::unique_ptr<TProduto> FProduto;
    QString FUsuario;
};
