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

    // ---- box status analysis and tracking (uTCaixa.cpp)
    // The dates are texts as typed (dd/mm/yyyy); one blank or showing only its mask is no bound,
    // one that is no date raises "Data Inicial inválida!" / "Data Final inválida!". The order
    // date is bounded by whole days, the end day included. Codes of 0 mean any.
    // cdCaixa, cdCaixaTipo, nmCaixaTipo, cdCaixaStatus, nmCaixaStatus, cdCaixaMotivoRetirada,
    // nmCaixaMotivoRetirada, vlUnitario, then for a box in use cdSaida, dtSaida, nrVolume, cdRota,
    // nmRota, cdCliente, nmCliente, cdVolumeStatus, nmVolumeStatus (NULL otherwise): the boxes
    // available or never in a volume without order data; occupied and in transit with each
    // volume of their latest order; at the store with the volume whose history row of its
    // current status is the newest. By status name, client name.
    static TDataPacket RelatorioStatus(const QString& pDtInicio, const QString& pDtFinal, int pCdCaixaStatus,
                                       int pCdCliente, int pCdRota);
    // Qtd and the columns above in four groups: available or never used (Qtd: the boxes
    // available); occupied, with the volumes of their latest order when there are any; at the
    // store; in transit (Qtd: the rows of the group). A withdrawn box only when never used.
    static TDataPacket RelRastreamentoStatus(const QString& pDtInicio, const QString& pDtFinal,
                                             int pCdCaixaStatus, int pCdCliente, int pCdRota);
    // TCxa, CdRota, NmRota, CdCliente, NmCliente, DtSaida, NmCaixaStatus, QtdCxa: the boxes at
    // the store and in transit with the volumes of their latest order counted per route,
    // client, order date and status; TCxa the client's count over both before the filters.
    static TDataPacket RelCaixaSitRotaCli(int pCdRota, int pCdCliente, const QString& pDataInicial,
                                          const QString& pDataFinal);

private:
    static std::unique_ptr<TCaixa> DaLinha(const TDataPacket& pLinhas);

    qint64 FCodigo = 0;
    int FCodigoTipo = -1;
    std::unique_ptr<TCaixaTipo> FTipo;
    std::unique_ptr<TCaixaStatus> FStatus;
    std::unique_ptr<TCaixaMotivoRetirada> FMotivoRetirada;
};
