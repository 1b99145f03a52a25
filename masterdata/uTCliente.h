// A client (registered by the ERP). This system edits one thing of it: its route.
//
// Hidden client data: a negative code stands for a client whose identity must not be shown;
// looked up, it is the client "DADOS DO CLIENTE OCULTOS" with code 0 and the real client's
// route.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;
class TRota;

class TCliente : public TPadrao
{
public:
    TCliente();
    ~TCliente() override;
    TCliente(const TCliente&) = delete;
    TCliente& operator=(const TCliente&) = delete;

    static QString NomeOculto() { return QStringLiteral("DADOS DO CLIENTE OCULTOS"); }

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // The route code as loaded (0: no route).
    int CodigoRota() const { return FCodigoRota; }
    void setCodigoRota(int valor);
    // The route held: loaded (TRota::PegarRota, which raises for an unknown route) on the
    // first read when none is held and CodigoRota is 0 or more.
    TRota* Rota();
    // Keeps the new route (the one held before goes) and takes its code (0 when none).
    void setRota(std::unique_ptr<TRota> valor);

    // The client of the code's absolute value (route 0 when none); a negative code gives
    // code 0 and the name "DADOS DO CLIENTE OCULTOS" with the client's route. Raises
    // "Código do Cliente não encontrado!" when there is none.
    static std::unique_ptr<TCliente> PegarCliente(int pCodigo);
    // The first client (by code) whose name is the text; raises "Nome inválido para
    // pesquisa no Banco de Dados!" for an empty text and "Nome do Cliente não encontrado!"
    // when there is none.
    static std::unique_ptr<TCliente> PegarNomeCliente(const QString& pNome);
    // The client's name; empty when there is no such client.
    static QString GetNome(int pCdCliente);
    // cdCliente, nmCliente, cdRota (0 when none) of the clients whose code is the text
    // (blank: any) and whose name contains the text (letter case ignored), by name. Both
    // texts are matched as typed: "%", "_" and "\" are plain characters.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);

    // The client's route (Rota's code; 0 when none) and the audit row "Alteração do
    // Cadastro de Cliente", in one transaction; the place in the route is not touched. A
    // failure leaves everything as it was and is logged and raised as it is.
    void Salvar(THistorico& pHistorico);

private:
    static std::unique_ptr<TCliente> DaLinha(const TDataPacket& pLinhas);

    int FCodigo = 0;
    QString FNome;
    int FCodigoRota = 0;
    std::unique_ptr<TRota> FRota;
};
