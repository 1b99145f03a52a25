// A returnable box (tbCaixa): its code is printed on it; it moves through its statuses as
// its volumes are separated, shipped and delivered.
#pragma once

#include "frame/uTPadrao.h"
#include "outbound/uTCaixaMotivoRetirada.h"
#include "outbound/uTCaixaStatus.h"

#include <memory>

class TCaixaTipo;

class TCaixa : public TPadrao
{
public:
    TCaixa();
    ~TCaixa() override;
    TCaixa(const TCaixa&) = delete;
    TCaixa& operator=(const TCaixa&) = delete;

    qint64 Codigo() const { return FCodigo; }
    void setCodigo(qint64 valor) { FCodigo = valor; }
    // The box type's code; -1 for none.
    int CodigoTipo() const { return FCodigoTipo; }
    void setCodigoTipo(int valor);
    // Loaded on the first read (TCaixaTipo::PegarTipoCaixa) while the code is 0 or more.
    TCaixaTipo* Tipo();
    // Keeps the new type and takes its code (-1 when none).
    void setTipo(std::unique_ptr<TCaixaTipo> valor);
    TCaixaStatus& Status() { return *FStatus; }
    const TCaixaStatus& Status() const { return *FStatus; }
    // Code 0 and an empty name when the box is not withdrawn.
    TCaixaMotivoRetirada& MotivoRetirada() { return *FMotivoRetirada; }
    const TCaixaMotivoRetirada& MotivoRetirada() const { return *FMotivoRetirada; }

    // The box of that code with its status, reason and type code; raises "Código da Caixa
    // não encontrado!".
    static std::unique_ptr<TCaixa> PegarCaixa(qint64 pCodigo);

private:
    qint64 FCodigo = 0;
    int FCodigoTipo = -1;
    std::unique_ptr<TCaixaTipo> FTipo;
    std::unique_ptr<TCaixaStatus> FStatus;
    std::unique_ptr<TCaixaMotivoRetirada> FMotivoRetirada;
};
