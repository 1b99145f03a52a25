#include "outbound/uTCarga.h"

#include "outbound/uDmCarga.h"

using namespace Qt::StringLiterals;

TCarga::TCarga() : FStatus(std::make_unique<TCargaStatus>()) {}

TCarga::~TCarga() = default;

void TCarga::setStatus(std::unique_ptr<TCargaStatus> valor)
{
    FStatus = valor ? std::move(valor) : std::make_unique<TCargaStatus>();
}

std::unique_ptr<TCarga> TCarga::PegarCarga(int pCodigo)
{
    const TDataPacket l = TdmCarga::Modulo().PegarCarga(pCodigo);
    if (l.IsEmpty())
        TCarga().LogExceptionSemPrefixo(u"Código da Carga não encontrado!"_s);
    auto carga = std::make_unique<TCarga>();
    carga->FCodigo = l.AsInteger(0, u"cdCarga"_s);
    carga->FStatus->setCodigo(l.AsInteger(0, u"cdCargaStatus"_s));
    carga->FStatus->setNome(l.AsString(0, u"nmCargaStatus"_s));
    carga->FCodigoRota = l.AsInteger(0, u"cdRota"_s);
    carga->FCodigoMotorista = l.AsInteger(0, u"cdMotorista"_s);
    carga->FCodigoCaminhao = l.AsInteger(0, u"cdCaminhao"_s);
    carga->FDataInicial = l.AsDateTime(0, u"dtInicial"_s);
    carga->FDataFinal = l.AsDateTime(0, u"dtFinal"_s);
    carga->FDataExpedicao = l.AsDateTime(0, u"dtExpedicao"_s);
    carga->FVolumeCaminhao = l.AsLargeInt(0, u"VolumeCaminhao"_s);
    carga->FCapacidadeCaminhao = l.AsLargeInt(0, u"CapacidadeCaminhao"_s);
    carga->FVolumeCarga = l.AsLargeInt(0, u"VolumeCarga"_s);
    carga->FPesoCarga = l.AsLargeInt(0, u"PesoCarga"_s);
    return carga;
}
