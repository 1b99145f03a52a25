// The toolbar actions a work window can offer. A window names the ones it offers at the
// moment; the main toolbar enables exactly those.
#pragma once

#include <QList>
#include <QString>

enum TAtalhos : quint8
{
    aNovo = 0,
    aSalvar = 1,
    aCancelar = 2,
    aExcluir = 3,
    aPesquisar = 4,
    aImprimir = 5,
    aExportar = 6,
};

// The actions a window offers now, in the order it named them (no set, no ordering rule).
using TListaAtalhos = QList<TAtalhos>;

inline constexpr int QuantidadeDeAtalhos = 7;

// The caption of the action's button: "Novo", "Salvar", "Cancelar", "Excluir",
// "Pesquisar", "Imprimir", "Exportar".
QString NomeDoAtalho(TAtalhos pAtalho);
