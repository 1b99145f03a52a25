// A returnable box (tbCaixa): its code is printed on it; it moves through its statuses as
// its volumes are separated, shipped and delivered.
#pragma once

#include "frame/data/uDataPacket.h"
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
    // The same without the test: an unknown code gives a box of code 0, type 0, status 0.
    static std::unique_ptr<TCaixa> GetCaixa(qint64 pCodigo);

    // The box left at the store: status 3, reason cleared.
    static void RegistrarEmLoja(qint64 pCodigoCaixa);
    // The box back in use: status 1, reason cleared; a failure raises "Erro: " + message.
    static void RegistrarRetorno(qint64 pCodigoCaixa);
    // The box of that code gets the type, status 1 and no reason; an unknown code is
    // registered so. A failure is raised behind "[TCaixa] ".
    static void InserirCaixa(int pCodigoTipo, qint64 pCodigoCaixa);
    // Deletes the box; a box that volumes or their history refer to is refused with
    // "Operação não permitida!\rEsta Caixa possui histórico de uso e não pode ser excluída. ".
    static void ExcluirCaixa(qint64 pCodigoCaixa);
    // The box withdrawn: status 4 with the reason.
    static void RetirarCaixa(int pCodigoMotivo, qint64 pCodigoCaixa);
    // cdCaixa, cdCaixaTipo, nmCaixaTipo, cdCaixaStatus, nmCaixaStatus, cdCaixaMotivoRetirada
    // (0 when none), nmCaixaMotivoRetirada ('' when none) of the boxes with codes from
    // pCodigoInicial to pCodigoFinal, by code.
    static TDataPacket Pesquisar(qint64 pCodigoInicial, qint64 pCodigoFinal);

private:
    static std::unique_ptr<TCaixa> DaLinha(const TDataPacket& pLinhas);

    qint64 FCodigo = 0;
    int FCodigoTipo = -1;
    std::unique_ptr<TCaixaTipo> FTipo;
    std::unique_ptr<TCaixaStatus> FStatus;
    std::unique_ptr<TCaixaMotivoRetirada> FMotivoRetirada;
};
