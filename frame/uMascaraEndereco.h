// An address mask read once, for lists that show many codes with few masks (the rule and
// its code live with AplicarMascara in frame/uFuncoes.cpp).
#pragma once

#include "frame/core/uMascaraEdicao.h"

#include <QString>

#include <vector>

// Aplicar(v) gives AplicarMascara(v, mask) (frame/uFuncoes.h), without reading the mask again.
class TMascaraEndereco
{
public:
    explicit TMascaraEndereco(const QString& pMascara);
    QString Aplicar(const QString& pValor) const;

private:
    TMascaraEdicao FEdicao;
    // Per mask character before the first ";" (dots removed): whether it reads a street letter.
    std::vector<bool> FLetras;
    bool FVazia;
};
