// A carrier: the company whose drivers and trucks carry the loads.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;

// A carrier's status (1 active, 2 inactive).
class TTransportadoraStatus : public TPadrao
{
public:
    TTransportadoraStatus() = default;
    TTransportadoraStatus(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdTransportadoraStatus, nmTransportadoraStatus of every status, by code.
    static TDataPacket ListarStatus();

private:
    int FCodigo = 0;
    QString FNome;
};

class TTransportadora : public TPadrao
{
public:
    // A new carrier: code 0, an empty status.
    TTransportadora();
    ~TTransportadora() override;
    TTransportadora(const TTransportadora&) = delete;
    TTransportadora& operator=(const TTransportadora&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    TTransportadoraStatus& Status() const { return *FStatus; }
    // Keeps the new status (the one held before goes).
    void setStatus(std::unique_ptr<TTransportadoraStatus> valor);

    // The carrier of that code; raises "Código da Transportadora inválido!" when there is none.
    static std::unique_ptr<TTransportadora> PegarTransportadora(int pCodigo);
    // cdTransportadora, nmTransportadora, cdTransportadoraStatus, nmTransportadoraStatus of
    // the carriers whose code and status are the texts and whose name contains the text
    // (letter case ignored), by name. Blank texts match anything; "%", "_" and "\" are plain
    // characters.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pTransportadora,
                                 const QString& pStatus);

    // Saving status 2 is refused while one of the carrier's drivers or trucks is the default
    // of an active route or is on a load not yet delivered. Then, in one transaction, inserts
    // (code 0: the largest code plus one) or updates the carrier and writes the audit row.
    // A failure keeps the code held before and is raised as it is.
    void Salvar(THistorico& pHistorico);
    // Deletes the carrier with its audit row; a carrier that rows refer to is refused with
    // "Operação inválida!\rExistem vínculos que impedem a exclusão desta Transportadora.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

private:
    int FCodigo = 0;
    QString FNome;
    std::unique_ptr<TTransportadoraStatus> FStatus;
};
