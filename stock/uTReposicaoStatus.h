// The statuses of replenishment orders (tbReposicaoStatus; the rows live in the database).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class TReposicaoStatus : public TPadrao
{
public:
    TReposicaoStatus() = default;
    TReposicaoStatus(int pCodigo, const QString& pNome) : FCodigo(pCodigo), FNome(pNome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // The row of that code as a new object; raises "Código do Status da Reposição não
    // encontrado!" when there is none.
    static std::unique_ptr<TReposicaoStatus> PegarStatus(int pCodigo);
    // cdReposicaoStatus, nmReposicaoStatus of every row, by code.
    static TDataPacket ListaStatus();

private:
    int FCodigo = 0;
    QString FNome;
};
