// A return reason (tbDevolucaoMotivo): why units of an invoice went back to the supplier.
// Failures are logged and raised behind "[TDevolucaoMotivo] ".
#pragma once

#include "frame/data/uDataPacket.h"
#include "stock/uTMotivo.h"

class TDevolucaoMotivo : public TMotivo
{
public:
    TDevolucaoMotivo() = default;
    TDevolucaoMotivo(int pCodigo, const QString& pNome) : TMotivo(pCodigo, pNome) {}

    // cdDevolucaoMotivo, nmDevolucaoMotivo of the reasons whose code as text and name are
    // LIKE the trimmed texts (blank: any), by name.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);
    // "Exclusão do Motivo de Devolução"; a reason still referred to is refused.
    static void Excluir(int pCodigo, THistorico& pHistorico);

protected:
    TConsultasMotivo& Consultas() const override;
    const TTextos& Textos() const override;
};
