// A segregation reason (tbSegregadoMotivo): why units were set apart in the segregated stock.
// Failures are raised as they are and not logged.
#pragma once

#include "frame/data/uDataPacket.h"
#include "stock/uTMotivo.h"

class TSegregadoMotivo : public TMotivo
{
public:
    TSegregadoMotivo() = default;
    TSegregadoMotivo(int pCodigo, const QString& pNome) : TMotivo(pCodigo, pNome) {}

    // cdSegregadoMotivo, nmSegregadoMotivo of the reasons whose code as text and name are
    // LIKE the trimmed texts (blank: any), by name.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);
    // "Exclusão do Motivo de Segregado"; a reason still referred to is refused.
    static void Excluir(int pCodigo, THistorico& pHistorico);
    // cdSegregadoMotivo, NmSegregadoMotivo by name: every reason above 0 for product 0, else
    // those under which the product has segregated stock.
    static TDataPacket ListarMotivoByProd(qint64 pCdProduto);

protected:
    TConsultasMotivo& Consultas() const override;
    const TTextos& Textos() const override;
};
