// The collector's working copy of a volume as the separation stations open it: the volume whose
// attended product lines are nearest 100 in number. The first opening fills the copy (on the
// copy of the warehouse the harness measures); every later one, each iteration here, reads it
// back with the sector flag of each row's address.
#include "bench/uConsultas.h"

#include "outbound/uTSaidaVolume.h"

using namespace Qt::StringLiterals;

namespace {
qint64 volumeCom100Linhas()
{
    static const qint64 volume =
        ValorDoBanco(
            u"SELECT cdVolume FROM tbSaidaVolumeProduto WHERE qtAtendida > 0 OR CdUsuario IS NOT NULL "
            u"GROUP BY cdVolume ORDER BY ABS(COUNT(*) - 100), cdVolume LIMIT 1"_s)
            .toLongLong();
    return volume;
}

const TCasoConsulta separacaoVolume(
    "SaidaVolume.GetSeparacaoVolumePrd100Linhas",
    [] { return TSaidaVolume::GetSeparacaoVolumePrd(volumeCom100Linhas(), true); },
    [] {
        return TValores{{u"pCdVolume"_s, volumeCom100Linhas()}};
    });
} // namespace
