#include "outbound/uDmCarga.h"

#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmCarga* dmCarga = nullptr;

TdmCarga::TdmCarga()
    : qryPegar(TdmPrincipal::Principal(),
               u"SELECT c.cdCarga, c.cdCargaStatus, cs.nmCargaStatus, c.cdRota, c.cdMotorista, c.cdCaminhao, "
               u"c.dtInicial, c.dtFinal, c.dtExpedicao, COALESCE(c.VolumeCaminhao, 0) AS VolumeCaminhao, "
               u"COALESCE(c.CapacidadeCaminhao, 0) AS CapacidadeCaminhao, "
               u"COALESCE(c.VolumeCarga, 0) AS VolumeCarga, COALESCE(c.PesoCarga, 0) AS PesoCarga "
               u"FROM tbCarga c JOIN tbCargaStatus cs ON cs.cdCargaStatus = c.cdCargaStatus "
               u"WHERE c.cdCarga = :pCdCarga"_s)
{
}

TDataPacket TdmCarga::PegarCarga(int pCdCarga)
{
    return qryPegar.Listar({pCdCarga});
}
