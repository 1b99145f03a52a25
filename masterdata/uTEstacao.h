// A separation station: a numbered place where cross-docking orders are separated. Each client
// served through cross docking is assigned to one station at most and is identified there by a
// colour. The class keeps the stations and their clients, lists a station's pending
// cross-docking orders and its last separation, tells a workstation's station and finishes a
// separation.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;

class TEstacao : public TPadrao
{
public:
    // The colour of a client not yet coloured (white).
    static constexpr int CorBranca = 16777215;

    TEstacao() = default;
    ~TEstacao() override;
    TEstacao(const TEstacao&) = delete;
    TEstacao& operator=(const TEstacao&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Numero() const { return FNumero; }
    void setNumero(const QString& valor) { FNumero = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // Only used to tell a workstation's station (ValidarEstacao).
    const QString& EnderecoIP() const { return FEnderecoIP; }
    void setEnderecoIP(const QString& valor) { FEnderecoIP = valor; }

    // cdEstacao, nrEstacao, nmEstacao of the stations whose number is the first text OR whose
    // name is the second (letter case ignored; "%", "_" and "\" plain characters), by code.
    // Each text is trimmed; a blank one matches every station.
    static TDataPacket Pesquisar(const QString& pNumero, const QString& pNome);
    // The station with exactly that number (trimmed); raises "Estação não cadastrada!".
    static std::unique_ptr<TEstacao> PegarEstacao(const QString& pNumero);

    // Trims number and name and saves the station, no audit row: code 0 inserts with the
    // largest code plus one, any other code updates. Another station with the same number or
    // the same name (trimmed, letter case ignored) is refused, checked with the stations held
    // so that two workstations cannot both take one. A failure keeps the code held before.
    void Salvar();
    // Deletes the station with its audit row, in one transaction. A station that still has
    // clients is refused with a message saying so; other failures are raised as they are.
    static void Excluir(int pCodigo, THistorico& pHistorico);

    // cdCliente, nmCliente, Cor of the station's clients, by client name.
    TDataPacket ListarClientes() const;
    // cdCliente, nmCliente of every client assigned to no station, by client name.
    static TDataPacket ListarClientesSemEstacao();
    // Replaces the station's clients by those of the packet (cdCliente, Cor), in one
    // transaction, no audit row. Two or more clients still white are refused; so is a client
    // taken by another station meanwhile. A refusal leaves the stored clients as they were.
    void SalvarClientes(const TDataPacket& pClientes) const;
    // Refuses giving the client pCdCliente of the packet (cdCliente, Cor) the colour pCor when
    // another client of the packet already has it; its own colour again is accepted.
    static void ValidarCor(const TDataPacket& pClientes, int pCdCliente, int pCor);

    // Finds the station whose name is Nome or EnderecoIP (trimmed, letter case ignored) and
    // takes its code and number; raises the long "Estação não cadastrada!" message with both.
    void ValidarEstacao();
    // The station's pending cross-docking orders: per client of the station, its orders of
    // type 2 that still have a volume at 1 to 3: cdCliente, nmCliente, Cor, cdSaida, cdVolume
    // (the largest of those volumes), qtSolicitada (the order's products), qtAtendida (checked
    // units of its volumes plus served units of its volumes at 4 to 10), by client name, order.
    TDataPacket ListarSaidas() const;
    // The orders of the station's last separation: cdCliente, nmCliente, Cor (white when the
    // client has no colour at the station), cdSaida, dtSaida, by order.
    TDataPacket ListarUltimaSeparacao() const;

    // ---- finishing a separation (outbound/uTEstacaoSeparacao.cpp)
    // In one transaction: the station's last separation emptied; per packet row (cdVolume,
    // cdSaida), in order, the volume registered as separated and, when pConferir is false, as
    // checked for cross docking; then the order's volumes with no served unit deleted and the
    // order added to the last separation. A failure undoes it all and is raised behind the
    // class name.
    void FinalizarSeparacao(const TDataPacket& pSaidas, THistorico& pHistorico, bool pConferir) const;

private:
    int FCodigo = 0;
    QString FNumero;
    QString FNome;
    QString FEnderecoIP;
};
