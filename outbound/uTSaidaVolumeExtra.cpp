// Extra volumes of an order (the part of a volume that was short or cut moved into a new volume
// of the same order) and the cross-docking count of a volume.
#include "outbound/uTSaidaVolume.h"

#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uDmSaidaVolumeExtra.h"
#include "outbound/uTSaida.h"
#include "stock/uTEstoqueReserva.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString& volumeVazio()
{
    static const QString texto = u"Operação inválida! Não é permitida a criação de volumes vazios."_s;
    return texto;
}

// The held row of the volume (cdVolumeStatus, cdSaida, cdCaixaTipo); an unknown volume is
// refused.
TDataPacket volumeTravado(TdmSaidaVolumeExtra& dm, qint64 pCodigo)
{
    TDataPacket volume = dm.TravarVolume(pCodigo);
    if (volume.IsEmpty())
        throw Exception(u"Código do Volume não encontrado!"_s);
    return volume;
}

// A new volume of the old one's order and box type, in separation.
std::unique_ptr<TSaidaVolume> volumeNovo(TdmSaidaVolumeExtra& dm, const TDataPacket& pAntigo)
{
    std::unique_ptr<TSaidaVolume> novo = TSaidaVolume::CriarVolume(pAntigo.AsLargeInt(0, u"cdSaida"_s),
                                                                   pAntigo.AsInteger(0, u"cdCaixaTipo"_s));
    dm.IniciarVolumeNovo(novo->Codigo());
    novo->setCodigoStatus(CodigoDe(StatusVolume::EmSeparacao));
    return novo;
}
} // namespace

QString TSaidaVolume::CriarVolumeExtra(THistorico& pHistorico, int pCodigoStatus)
{
    TdmSaidaVolumeExtra& dm = TdmSaidaVolumeExtra::Modulo();
    QString codigo;
    try {
        // Run again whole when it loses a lock conflict (only when it began the transaction).
        TTransacao::Repetir(dm.Conexao(), [&] {
            // The volume's row is held before its check is read: a second extra volume of the
            // same volume reads the check this one leaves.
            const TDataPacket antigo = volumeTravado(dm, FCodigo);
            if (dm.ConferidosNaConferencia(FCodigo) == 0)
                throw Exception(volumeVazio());
            std::unique_ptr<TSaidaVolume> novo = volumeNovo(dm, antigo);
            if (pCodigoStatus == CodigoDe(StatusVolume::EmSeparacao))
                dm.InserirRestosDosProdutos(FCodigo, novo->Codigo());
            else
                dm.InserirFaltasDaConferencia(FCodigo, antigo.AsLargeInt(0, u"cdSaida"_s), novo->Codigo());
            dm.ReduzirAoConferido(FCodigo);
            novo->AlterarStatus(pCodigoStatus, pHistorico);
            codigo = QString::number(novo->Codigo());
        });
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
    return codigo;
}

QString TSaidaVolume::CriarVolumeExtraColetor(THistorico& /*pHistorico: no history or audit row*/)
{
    TdmSaidaVolumeExtra& dm = TdmSaidaVolumeExtra::Modulo();
    QString codigo;
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            const TDataPacket antigo = volumeTravado(dm, FCodigo);
            if (dm.SeparadosPeloColetor(FCodigo) == 0)
                throw Exception(volumeVazio());
            const std::unique_ptr<TSaidaVolume> novo = volumeNovo(dm, antigo);
            dm.SepararCortesDoColetor(FCodigo, novo->Codigo());
            // Both volumes reserve what they hold attended now.
            TEstoqueReserva::InserirVolumeConferido(FCodigo);
            TEstoqueReserva::InserirVolumeConferido(novo->Codigo());
            codigo = QString::number(novo->Codigo());
        });
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
    return codigo;
}

QString TSaidaVolume::CriarVolumeExtraCrossDocking(THistorico& pHistorico, bool pConferir)
{
    TdmSaidaVolumeExtra& dm = TdmSaidaVolumeExtra::Modulo();
    QString codigo;
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            codigo = CriarVolumeExtra(pHistorico, CodigoDe(StatusVolume::EmSeparacao));
            RegistrarSeparado(pHistorico);
            if (!pConferir)
                RegistrarConferidoCrossDocking(pHistorico);
        });
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
    return codigo;
}

void TSaidaVolume::ConferirItemCrossDocking(qint64 pCodigoProduto, int pQtAtendida, int /*pQtAnterior*/,
                                            THistorico& pHistorico)
{
    if (pQtAtendida < 0)
        LogExceptionSemPrefixo(u"Quantidade inválida!\r\nA quantidade informada não pode ser negativa."_s);
    TdmSaidaVolumeExtra& dm = TdmSaidaVolumeExtra::Modulo();
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            // The volume first, then the product's lots (the order of the lot reservation).
            const TDataPacket volume = volumeTravado(dm, FCodigo);
            dm.ExcluirConferenciaDoProduto(FCodigo, pCodigoProduto);
            if (pQtAtendida == 0)
                return;
            dm.TravarLotesDoProduto(pCodigoProduto);
            const TDataPacket lotes = dm.DisponivelCrossDocking(pCodigoProduto);
            int total = 0;
            for (int i = 0; i < lotes.RecordCount(); ++i)
                total += std::max(0, lotes.AsInteger(i, u"qtDisponivel"_s));
            if (lotes.IsEmpty() || total < pQtAtendida)
                throw Exception(u"Quantidade inválida!\r\nA quantidade informada está acima da quantidade "
                                u"disponível no estoque.\r\n\r\nQtd. Disponível: "_s +
                                QString::number(total) + u"\r\n"_s + u"Qtd. Informada: "_s +
                                QString::number(pQtAtendida));
            int restante = pQtAtendida;
            for (int i = 0; i < lotes.RecordCount() && restante > 0; ++i) {
                const int quantidade = std::min(restante, lotes.AsInteger(i, u"qtDisponivel"_s));
                if (quantidade <= 0)
                    continue;
                dm.AdicionarConferenciaCrossDocking(FCodigo, lotes.AsInteger(i, u"cdLote"_s), quantidade);
                restante -= quantidade;
            }
            // The first product counted starts the volume's separation.
            setCodigoStatus(volume.AsInteger(0, u"cdVolumeStatus"_s));
            if (FCodigoStatus == CodigoDe(StatusVolume::Processado))
                AlterarStatus(StatusVolume::EmSeparacao, pHistorico);
        });
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
}

TDataPacket TSaida::ListarItensCrossDocking() const
{
    return TdmSaidaVolumeExtra::Modulo().ListarItensCrossDocking(FCodigo);
}
