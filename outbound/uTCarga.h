// A load: one truck trip carrying outbound orders of one route (tbCarga).
#pragma once

#include "frame/uTPadrao.h"
#include "outbound/uTCargaStatus.h"

#include <QDateTime>

#include <memory>

class TCarga : public TPadrao
{
public:
    TCarga();
    ~TCarga() override;
    TCarga(const TCarga&) = delete;
    TCarga& operator=(const TCarga&) = delete;

    // 0 for a load not yet saved.
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QDateTime& DataInicial() const { return FDataInicial; }
    void setDataInicial(const QDateTime& valor) { FDataInicial = valor; }
    const QDateTime& DataFinal() const { return FDataFinal; }
    void setDataFinal(const QDateTime& valor) { FDataFinal = valor; }
    // Null until the load goes in transit.
    const QDateTime& DataExpedicao() const { return FDataExpedicao; }
    void setDataExpedicao(const QDateTime& valor) { FDataExpedicao = valor; }
    int CodigoRota() const { return FCodigoRota; }
    void setCodigoRota(int valor) { FCodigoRota = valor; }
    int CodigoMotorista() const { return FCodigoMotorista; }
    void setCodigoMotorista(int valor) { FCodigoMotorista = valor; }
    int CodigoCaminhao() const { return FCodigoCaminhao; }
    void setCodigoCaminhao(int valor) { FCodigoCaminhao = valor; }
    TCargaStatus& Status() { return *FStatus; }
    const TCargaStatus& Status() const { return *FStatus; }
    // Frees the status held before.
    void setStatus(std::unique_ptr<TCargaStatus> valor);
    // The snapshot taken when loading finishes (0 until then): the truck's usable volume
    // (cm³) and capacity (g), the load's volume (cm³) and weight (g).
    qint64 VolumeCaminhao() const { return FVolumeCaminhao; }
    qint64 CapacidadeCaminhao() const { return FCapacidadeCaminhao; }
    qint64 VolumeCarga() const { return FVolumeCarga; }
    qint64 PesoCarga() const { return FPesoCarga; }

    // The load of that number with its status; raises "Código da Carga não encontrado!".
    static std::unique_ptr<TCarga> PegarCarga(int pCodigo);

private:
    int FCodigo = 0;
    QDateTime FDataInicial;
    QDateTime FDataFinal;
    QDateTime FDataExpedicao;
    int FCodigoRota = 0;
    int FCodigoMotorista = 0;
    int FCodigoCaminhao = 0;
    std::unique_ptr<TCargaStatus> FStatus;
    qint64 FVolumeCaminhao = 0;
    qint64 FCapacidadeCaminhao = 0;
    qint64 FVolumeCarga = 0;
    qint64 FPesoCarga = 0;
};
