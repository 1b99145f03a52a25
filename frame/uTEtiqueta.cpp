/*
 * Picks the virtual method for the printer language; the base versions return null, which
 * TImpressora::Imprimir reports as a failure.
 */
#include "frame/uTEtiqueta.h"

std::unique_ptr<QStringList> TEtiqueta::Comandos(TImpressoraModelo pModelo) const
{
    switch (pModelo) {
    case imDataMax:
        return ComandosDataMax();
    case imZebraEPL2:
        return ComandosZebraEPL2();
    case imZebraZPL2:
        return ComandosZebraZPL2();
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::unique_ptr<QStringList> TEtiqueta::ComandosDataMax() const
{
    return {};
}

std::unique_ptr<QStringList> TEtiqueta::ComandosZebraEPL2() const
{
    return {};
}

std::unique_ptr<QStringList> TEtiqueta::ComandosZebraZPL2() const
{
    return {};
}
