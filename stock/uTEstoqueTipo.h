// The stock kinds (tbEstoqueTipo): where a lot's quantity lies. Every kind but 0 and 7 is an area
// with a table of its own; the texts are those the stock code writes into movement rows.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

namespace EstoqueTipo {
// Outside the warehouse: source of receipts, destination of outbound and returns.
inline constexpr int Fora = 0;
// Waiting area (tbEstoqueEspera), pseudo-address "99999999".
inline constexpr int Espera = 1;
// Cross docking (tbEstoqueCrossDocking).
inline constexpr int CrossDocking = 2;
// Segregated stock (tbEstoqueSegregado), "88888888" in the older movement table.
inline constexpr int Segregado = 3;
// Stock on storage addresses, pallet and picking (tbEstoqueProducao).
inline constexpr int Endereco = 4;
// Expedition (tbEstoqueExpedicao).
inline constexpr int Expedicao = 5;
// Picking stock received directly (store returns), kept in tbEstoqueProducao.
inline constexpr int Picking = 6;
// Replenishment in transit to picking: reservations only.
inline constexpr int ReposicaoFlowRack = 7;

inline constexpr char16_t TextoEspera[] = u"Área de Espera";
inline constexpr char16_t TextoCrossDocking[] = u"Cross Docking";
inline constexpr char16_t TextoSegregado[] = u"Segregado";
inline constexpr char16_t TextoExpedicao[] = u"Expedição";
inline constexpr char16_t TextoPicking[] = u"Picking";
inline constexpr char16_t TextoReposicaoFlowRack[] = u"Área Reposição FlowRack";

// The registered address that stands for the waiting area wherever an address is required.
inline constexpr char16_t EnderecoEspera[] = u"99999999";
// The address text of the segregated stock in the older movement table.
inline constexpr char16_t EnderecoSegregado[] = u"88888888";
} // namespace EstoqueTipo

class TEstoqueTipo : public TPadrao
{
public:
    TEstoqueTipo() = default;
    TEstoqueTipo(int pCodigo, const QString& pNome) : FCodigo(pCodigo), FNome(pNome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // cdEstoqueTipo, nmEstoqueTipo of every kind but 0, by code.
    static TDataPacket ListarTipos();

private:
    int FCodigo = 0;
    QString FNome;
};
