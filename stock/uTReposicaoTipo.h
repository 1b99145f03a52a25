// The types of replenishment orders (tbReposicaoTipo; the rows live in the database).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class TReposicaoTipo : public TPadrao
{
public:
    TReposicaoTipo() = default;
    TReposicaoTipo(int pCodigo, const QString& pNome) : FCodigo(pCodigo), FNome(pNome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // The row of that code as a new object; raises "Código do Tipo da Reposição não
    // encontrado!" when there is none.
    static std::unique_ptr<TReposicaoTipo> PegarTipo(int pCodigo);
    // cdReposicaoTipo, nmReposicaoTipo of every row, by code.
    static TDataPacket ListarTipos();

private:
    int FCodigo = 0;
    QString FNome;
};
