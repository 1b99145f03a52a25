// A route: a delivery round, a named and numbered sequence of clients with a default box
// type, driver and truck. Route 0 is the system's own row for clients on no route.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "masterdata/uTStatusCadastro.h"

#include <QList>
#include <QString>

#include <memory>

class TCaixaTipo;
class TCaminhao;
class THistorico;
class TMotorista;

// A route's status (1 active, "Rota Ativa"; 2 inactive).
class TRotaStatus : public TStatusCadastro
{
public:
    using TStatusCadastro::TStatusCadastro;

    // cdRotaStatus, nmRotaStatus of every status, by code.
    static TDataPacket ListarStatus();
};

class TRota : public TPadrao
{
public:
    // A client in the sequence a route window edits.
    struct TClienteRota
    {
        int Codigo = 0;
        QString Nome;
        int Ordem = 0;
    };
    // Puts the client at that place of the sequence (kept in order of place): a place past
    // the end becomes the end; a listed client moves, any other is added; the other clients
    // at or after the place are renumbered one by one from the next place on (a gap a moved
    // client left stays). Returns the client's place.
    static int InserirNaSequencia(QList<TClienteRota>& pLista, int pCodigo, const QString& pNome, int pOrdem);
    // Takes the client at that index out and renumbers the whole sequence 1, 2, 3 ...
    static void RemoverDaSequencia(QList<TClienteRota>& pLista, int pIndice);
    // The sequence held in a packet of cdCliente, nmCliente, OrdemRota, in order of place
    // (rows of the same place keep their order).
    static QList<TClienteRota> SequenciaDoPacote(const TDataPacket& pClientes);
    // The packet Salvar takes for that sequence: cdCliente, OrdemRota.
    static TDataPacket PacoteDaSequencia(const QList<TClienteRota>& pLista);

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
    // Keeps the new status (the one held before goes).
    void setStatus(std::unique_ptr<TRotaStatus> valor);
    // The default box type (-1: none), driver and truck (0: none). Changing a code lets go
    // of a held object of another code.
    int CodigoTipoCaixa() const { return FCodigoTipoCaixa; }
    void setCodigoTipoCaixa(int valor);
    int CodigoMotorista() const { return FCodigoMotorista; }
    void setCodigoMotorista(int valor);
    int CodigoCaminhao() const { return FCodigoCaminhao; }
    void setCodigoCaminhao(int valor);
    // The default box type, driver and truck: loaded on first read when their code is 0 or
    // more (box type) or above 0 (driver, truck); null otherwise. Setting one lets go of
    // the one held before and takes the new one's code (-1 or 0 when none).
    TCaixaTipo* TipoCaixa();
    void setTipoCaixa(std::unique_ptr<TCaixaTipo> valor);
    TMotorista* Motorista();
    void setMotorista(std::unique_ptr<TMotorista> valor);
    TCaminhao* Caminhao();
    void setCaminhao(std::unique_ptr<TCaminhao> valor);

    // The route of that number, with its status, box type, driver and truck codes; raises
    // "Código da Rota não encontrado!" when there is none.
    static std::unique_ptr<TRota> PegarRota(int pCodigo);
    // cdRota, nmRota, cdRotaStatus, nmRotaStatus of the routes whose number and status
    // code are the texts and whose name contains the text (blank: any; letter case
    // ignored in the name; "%", "_" and "\" are plain characters), by name.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus);
    // The route's name (empty when there is none).
    static QString GetNome(int pCdRota);
    // cdCliente, nmCliente, OrdemRota of the route's clients, by OrdemRota.
    TDataPacket ListarClientes() const;

    // Refused, as they stand: a new number (Codigo apart from CodigoAnterior) another route
    // has; status 2 while a load of the route is not delivered; a box type, driver or truck
    // that does not exist, or (for an active route) is inactive, with the field code 1, 2 or
    // 3 in the exception's help context. Then, in one transaction: a new route (no previous
    // number) gets the largest number plus one whatever Codigo holds; an existing one is
    // updated, renumbered when Codigo was changed (its loads and clients follow); the
    // clients of the route are taken off it and those of pClientes (cdCliente, OrdemRota)
    // put on it at their places, moving off any other route; then the audit rows. A failure
    // raises the message as it is and keeps the numbers held before.
    void Salvar(int pCodigoTipo, int pCodigoMotorista, int pCodigoCaminhao, const TDataPacket& pClientes,
                THistorico& pHistorico);
    // Takes the route's clients off it and deletes it, with its audit row; a route that
    // rows refer to is refused with "Operação inválida!\rExistem vínculos que impedem a
    // exclusão desta Rota.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

private:
    int FCodigo = 0;
    int FCodigoAnterior = 0;
    QString FNome;
    std::unique_ptr<TRotaStatus> FStatus;
    int FCodigoTipoCaixa = -1;
    int FCodigoMotorista = 0;
    int FCodigoCaminhao = 0;
    std::unique_ptr<TCaixaTipo> FTipoCaixa;
    std::unique_ptr<TMotorista> FMotorista;
    std::unique_ptr<TCaminhao> FCaminhao;
};
