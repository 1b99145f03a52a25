// Base of the labels: a label produces its command text in each printer language. The
// base produces none; a label class overrides the languages it supports.
#pragma once

#include "frame/uTImpressora.h"
#include "frame/uTPadrao.h"

#include <QStringList>

#include <memory>

class TEtiqueta : public TPadrao
{
public:
    TEtiqueta() = default;

    // The command lines in the model's language (ComandosDataMax, ComandosZebraEPL2 or
    // ComandosZebraZPL2); none for a language the label does not support or an unknown model.
    std::unique_ptr<QStringList> Comandos(TImpressoraModelo pModelo) const;

    virtual std::unique_ptr<QStringList> ComandosDataMax() const;
    virtual std::unique_ptr<QStringList> ComandosZebraEPL2() const;
    virtual std::unique_ptr<QStringList> ComandosZebraZPL2() const;
};
