// What the loads' scan rows and volumes look like as conference and loading leave them. The
// scan table (tbCargaConferencia) holds the volumes scanned in a load's running phase: the
// conference while the load is at 2, the loading while it is at 4; finishing or cancelling a
// phase empties it, so loads at 1, 3 and 5 to 7 hold none. A scanned volume belongs to an order
// of that load and is not cancelled. While a load is being loaded (4) its volumes stay in
// expedition (7): they all become loaded (8) only when the loading is finished (5). Each rule
// is a query counting the rows that break it; "%1" is a condition on the load "c" (which loads
// to check).
#pragma once

#include <QString>

#include <vector>

namespace wmstest {

struct TRegraCarga
{
    const char* Nome;
    QString Consulta;
};

inline std::vector<TRegraCarga> RegrasCarga()
{
    using namespace Qt::StringLiterals;
    return {
        {"scan rows belong to loads in conference (2) or being loaded (4)",
         u"SELECT COUNT(*) FROM tbCargaConferencia k JOIN tbCarga c ON c.cdCarga = k.cdCarga "
         u"WHERE (%1) AND c.cdCargaStatus NOT IN (2, 4)"_s},
        {"a scanned volume is a volume of an order of that load, not cancelled",
         u"SELECT COUNT(*) FROM tbCargaConferencia k JOIN tbCarga c ON c.cdCarga = k.cdCarga "
         u"LEFT JOIN tbSaidaVolume v ON v.cdVolume = k.cdVolume LEFT JOIN tbSaida s ON s.cdSaida = v.cdSaida "
         u"WHERE (%1) AND (v.cdVolume IS NULL OR v.cdVolumeStatus = 11 OR s.cdCarga IS NULL OR "
         u"s.cdCarga <> k.cdCarga)"_s},
        {"the volumes of a load being loaded stay in expedition until the loading is finished",
         u"SELECT COUNT(*) FROM tbSaidaVolume v JOIN tbSaida s ON s.cdSaida = v.cdSaida "
         u"JOIN tbCarga c ON c.cdCarga = s.cdCarga WHERE (%1) AND c.cdCargaStatus = 4 AND "
         u"v.cdVolumeStatus NOT IN (7, 11)"_s},
    };
}

} // namespace wmstest
