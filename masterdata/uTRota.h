// A route: a delivery round, a named and numbered sequence of clients with a default box
// type, driver and truck. Route 0 is the system's own row for clients on no route.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

// A route's status (1 active, "Rota Ativa"; 2 inactive).
class TRotaStatus : public TPadrao
{
public:
    TRotaStatus() = default;
    TRotaStatus(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

private:
    int FCodigo = 0;
    QString FNome;
};

class TRota : public TPadrao
{
public:
    // A new route: number 0, no previous number, an empty status, no box type (-1), no
    // driver and no truck (0).
    TRota();
    ~TRota() override;
    TRota(const TRota&) = delete;
    TRota& operator=(const TRota&) = delete;

    // The number the route is saved with.
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    // The number the route had when it was read (0 for a new route).
    int CodigoAnterior() const { return FCodigoAnterior; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    TRotaStatus& Status() const { return *FStatus; }
    // The default box type (-1: none), driver and truck (0: none).
    int CodigoTipoCaixa() const { return FCodigoTipoCaixa; }
    void setCodigoTipoCaixa(int valor) { FCodigoTipoCaixa = valor; }
    int CodigoMotorista() const { return FCodigoMotorista; }
    void setCodigoMotorista(int valor) { FCodigoMotorista = valor; }
    int CodigoCaminhao() const { return FCodigoCaminhao; }
    void setCodigoCaminhao(int valor) { FCodigoCaminhao = valor; }

    // The route of that number, with its status, box type, driver and truck codes; raises
    // "Código da Rota não encontrado!" when there is none.
    static std::unique_ptr<TRota> PegarRota(int pCodigo);
    // cdRota, nmRota, cdRotaStatus, nmRotaStatus of the routes whose number and status
    // code are the texts and whose name contains the text (blank: any; letter case
    // ignored in the name; "%", "_" and "\" are plain characters), by name.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus);

private:
    int FCodigo = 0;
    int FCodigoAnterior = 0;
    QString FNome;
    std::unique_ptr<TRotaStatus> FStatus;
    int FCodigoTipoCaixa = -1;
    int FCodigoMotorista = 0;
    int FCodigoCaminhao = 0;
};
