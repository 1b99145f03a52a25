// The stock kinds (tbEstoqueTipo): where a lot's quantity lies. Every kind but Fora and
// ReposicaoFlowRack is an area with a table of its own. The value is the stored cdEstoqueTipo;
// the texts are those the stock code writes into movement rows.
#pragma once

#include "frame/core/uCodigo.h"

enum class TipoEstoque : int
{
    // Outside the warehouse: source of receipts, destination of outbound and returns.
    Fora = 0,
    // Waiting area (tbEstoqueEspera), pseudo-address "99999999".
    Espera = 1,
    // Cross docking (tbEstoqueCrossDocking).
    CrossDocking = 2,
    // Segregated stock (tbEstoqueSegregado), "88888888" in the older movement table.
    Segregado = 3,
    // Stock on storage addresses, pallet and picking (tbEstoqueProducao).
    Endereco = 4,
    // Expedition (tbEstoqueExpedicao).
    Expedicao = 5,
    // Picking stock received directly (store returns), kept in tbEstoqueProducao.
    Picking = 6,
    // Replenishment in transit to picking: reservations only.
    ReposicaoFlowRack = 7,
};

namespace EstoqueTipo {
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
