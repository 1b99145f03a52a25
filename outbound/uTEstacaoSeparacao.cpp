// The end of a station's separation: it registers outbound volumes, so it lives beside them.
#include "masterdata/uTEstacao.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEstacao.h"
#include "outbound/uTSaidaVolume.h"

using namespace Qt::StringLiterals;

void TEstacao::FinalizarSeparacao(const TDataPacket& pSaidas, THistorico& pHistorico, bool pConferir) const
{
    TdmEstacao& dm = TdmEstacao::Modulo();
    TTransacao transacao(dm.Conexao());
    try {
        // The station's list of last separated orders is emptied once, then refilled in the loop.
        // Both happen in the one transaction, so a failure brings the earlier list back.
        dm.LimparUltimaSeparacao(FCodigo);
        for (int i = 0; i < pSaidas.RecordCount(); ++i) {
            {
                // The inner block destroys the volume object before the empty volumes of its order
                // are deleted.
                const std::unique_ptr<TSaidaVolume> volume =
                    TSaidaVolume::PegarVolume(QString::number(pSaidas.AsLargeInt(i, u"cdVolume"_s)));
                volume->RegistrarSeparado(pHistorico);
                // Without a conference step the volume is registered as checked right after being
                // separated.
                if (!pConferir)
                    volume->RegistrarConferidoCrossDocking(pHistorico);
            }
            const qint64 saida = pSaidas.AsLargeInt(i, u"cdSaida"_s);
            dm.ExcluirVolumesVazios(saida);
            dm.AdicionarUltimaSeparacao(FCodigo, saida);
        }
        transacao.Commit();
    } catch (const Exception& e) {
        // The transaction was opened outside the try and is still open here, so it is undone
        // before the error is logged.
        transacao.Rollback();
        LogExceptionExcetoQueda(e);
    }
}
