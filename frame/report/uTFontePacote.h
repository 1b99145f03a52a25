// Report rows read from a data packet (a client dataset's rows): field names are the
// packet's field names.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/report/uTFonteDados.h"

class TFontePacote : public TFonteDados
{
public:
    explicit TFontePacote(TDataPacket pacote) : FPacote(std::move(pacote)) {}

    QStringList Campos() const override;
    int Linhas() const override { return FPacote.RecordCount(); }
    QVariant Valor(int linha, int campo) const override { return FPacote.Value(linha, campo); }

private:
    TDataPacket FPacote;
};
