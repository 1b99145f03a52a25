/*
 * Turns an action into its caption with a switch that has no default, so a value outside the
 * enumeration yields an empty string.
 */
#include "frame/uAtalhos.h"

using namespace Qt::StringLiterals;

QString NomeDoAtalho(TAtalhos pAtalho)
{
    switch (pAtalho) {
    case aNovo:
        return u"Novo"_s;
    case aSalvar:
        return u"Salvar"_s;
    case aCancelar:
        return u"Cancelar"_s;
    case aExcluir:
        return u"Excluir"_s;
    case aPesquisar:
        return u"Pesquisar"_s;
    case aImprimir:
        return u"Imprimir"_s;
    case aExportar:
        return u"Exportar"_s;
    }
    return {};
}
