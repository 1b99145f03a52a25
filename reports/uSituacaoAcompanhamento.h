// How far a row of a follow-up list has got (the follow-up windows colour the whole row by
// it): nothing done yet, under way, or complete. The business class of each follow-up decides
// it per row and hands it in the packet's integer field Situacao.
#pragma once

#include "frame/core/uCodigo.h"

enum class SituacaoAcompanhamento : int
{
    NaoIniciado = 0,
    EmAndamento = 1,
    Concluido = 2,
};

// A row with nothing done is not started whatever else holds; otherwise complete or under way.
constexpr SituacaoAcompanhamento SituacaoDe(bool pAlgumFeito, bool pCompleto)
{
    if (!pAlgumFeito)
        return SituacaoAcompanhamento::NaoIniciado;
    return pCompleto ? SituacaoAcompanhamento::Concluido : SituacaoAcompanhamento::EmAndamento;
}
