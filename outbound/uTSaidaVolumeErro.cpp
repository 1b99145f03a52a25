/*
 * Checks the input of volume error registrations and reports, then hands the work to the data
 * module. A registration confirms that volume and product exist before it writes; a report turns
 * two date texts into a period before it queries. Refusals made here leave through Falhar, so
 * nothing after them runs.
 */
#include "outbound/uTSaidaVolumeErro.h"

#include "frame/core/uException.h"
#include "outbound/uDmSaidaVolumeErro.h"
#include "frame/uPeriodo.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// Today without time.
QDateTime hoje()
{
    // The day's first moment in the machine's time zone, which is not 00:00 where a clock change
    // skips midnight.
    return QDate::currentDate().startOfDay();
}

} // namespace

void TSaidaVolumeErro::Falhar(const QString& pMensagem)
{
    // Static callers have no object, so a temporary one supplies the logging method.
    TSaidaVolumeErro().LogExceptionSemPrefixo(pMensagem);
}

void TSaidaVolumeErro::ConferirVolumeEProduto(qint64 pCodigoVolume, qint64 pCodigoProduto)
{
    // When both codes are unknown, only the volume's message is raised.
    if (!TdmSaidaVolumeErro::Modulo().ExisteVolume(pCodigoVolume))
        Falhar(u"Volume não encontrado!"_s);
    if (!TdmSaidaVolumeErro::Modulo().ExisteProduto(pCodigoProduto))
        Falhar(u"Produto não encontrado!"_s);
}

void TSaidaVolumeErro::RegistrarErroConferencia(qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo)
{
    ConferirVolumeEProduto(pCodigoVolume, pCodigoProduto);
    TdmSaidaVolumeErro::Modulo().RegistrarErroConferencia(pCodigoVolume, pCodigoProduto, pCodigoTipo, hoje());
}

void TSaidaVolumeErro::RegistrarErroSeparacao(qint64 pCodigoVolume, qint64 pCodigoProduto, int pCodigoTipo)
{
    ConferirVolumeEProduto(pCodigoVolume, pCodigoProduto);
    TdmSaidaVolumeErro::Modulo().RegistrarErroSeparacao(pCodigoVolume, pCodigoProduto, pCodigoTipo, hoje());
}

TDataPacket TSaidaVolumeErro::RelatorioErrosConferencia(const QString& pDataInicial,
                                                        const QString& pDataFinal)
{
    TPeriodo p;
    try {
        p = LerPeriodo(pDataInicial, pDataFinal);
    } catch (const Exception& e) {
        // Falhar does not return, so the query below runs only with a period that was read.
        Falhar(e.Message());
    }
    return TdmSaidaVolumeErro::Modulo().RelatorioErrosConferencia(p.Inicio(), p.Fim());
}

TDataPacket TSaidaVolumeErro::RelatorioErrosSeparacao(const QString& pDataInicial, const QString& pDataFinal)
{
    TPeriodo p;
    try {
        p = LerPeriodo(pDataInicial, pDataFinal);
    } catch (const Exception& e) {
        // Only the message text is carried over from the caught exception.
        Falhar(e.Message());
    }
    return TdmSaidaVolumeErro::Modulo().RelatorioErrosSeparacao(p.Inicio(), p.Fim());
}
