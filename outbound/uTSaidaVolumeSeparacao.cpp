// The collector separation of a volume: the collector's working copy of its products, the
// quantities the separator records, the lots adjusted on the collector and the cancelling of
// a separation; and the returnable box and the seals bound to the volume.
#include "outbound/uTSaidaVolume.h"

#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/data/uTransacao.h"
#include "frame/uTParametro.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "outbound/uDmSaidaSeparacao.h"
#include "outbound/uTCaixa.h"
#include "outbound/uTSaidaVolumeErro.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {
// The longest seal number the volume's seal table keeps.
constexpr int TamanhoMaximoLacre = 50;

// The separation error a short line records (the collector's separation path).
constexpr int ErroSeparacaoColetor = 1;

// Holds the volume's row until the transaction ends; raises when there is no such volume.
TDataPacket travarVolumeSeparacao(TdmSaidaSeparacao& dm, qint64 pCdVolume)
{
    TDataPacket volume = dm.TravarVolume(pCdVolume);
    if (volume.IsEmpty())
        throw Exception(u"Código do Volume não encontrado!"_s);
    return volume;
}

// Runs pTrabalho inside the caller's transaction or one of its own (run again whole when it
// loses a lock conflict); a failure is logged through pRegistrar and raised as it is.
void executarSeparacao(const std::function<void(const QString&)>& pRegistrar,
                       const std::function<void(TdmSaidaSeparacao&)>& pTrabalho)
{
    TdmSaidaSeparacao& dm = TdmSaidaSeparacao::Modulo();
    try {
        TTransacao::Repetir(dm.Conexao(), [&] { pTrabalho(dm); });
    } catch (const Exception& e) {
        pRegistrar(e.Message());
        throw;
    }
}
} // namespace

TDataPacket TSaidaVolume::GetSeparacaoVolumePrd(qint64 pCdVolume, bool pInicio)
{
    // Whether the working copy is filled is decided by the table alone: a copy that holds rows
    // of the volume is the collector's, whatever the caller believes.
    Q_UNUSED(pInicio);
    const QString mascaraPicking = TParametro::PegarParametro(u"endMascaraPicking"_s);
    const QString mascaraPallet = TParametro::PegarParametro(u"endMascaraPallet"_s);
    TDataPacket linhas;
    const TSaidaVolume log;
    executarSeparacao([&log](const QString& m) { log.LogError(m); },
                      [&](TdmSaidaSeparacao& dm) {
                          // The volume's row is held before the emptiness test: of two stations opening the
                          // same volume at once, the second finds the rows the first wrote.
                          travarVolumeSeparacao(dm, pCdVolume);
                          if (dm.LinhasDeSeparacao(pCdVolume) == 0)
                              dm.PreencherSeparacao(pCdVolume, mascaraPicking, mascaraPallet);
                          linhas = dm.ListarSeparacao(pCdVolume);
                      });
    return linhas;
}

void TSaidaVolume::SalvaItemSeparacao(qint64 pCdProduto, int pQtde, int pCdUsuario, int pConferencia)
{
    if (pQtde < 0)
        LogExceptionSemPrefixo(u"Quantidade inválida!\rA quantidade separada não pode ser negativa."_s);
    executarSeparacao(
        [this](const QString& m) { LogError(m); },
        [&](TdmSaidaSeparacao& dm) {
            travarVolumeSeparacao(dm, FCodigo);
            const int alteradas = pConferencia == 0
                                      ? dm.SalvarItem(FCodigo, pCdProduto, pQtde, pCdUsuario)
                                      : dm.SalvarItemConferencia(FCodigo, pCdProduto, pQtde, pCdUsuario);
            if (alteradas == 0)
                throw Exception(u"Operação inválida!\rO Produto "_s + QString::number(pCdProduto) +
                                u" não pertence a este Volume."_s);
            // Counted in packages, a line left short of what was asked is a separation error,
            // written in the same transaction as the line.
            if (pConferencia != 0 && dm.FaltaDoItem(FCodigo, pCdProduto) > 0)
                TSaidaVolumeErro::RegistrarErroSeparacao(FCodigo, pCdProduto, ErroSeparacaoColetor);
        });
}

void TSaidaVolume::SalvaAjusteLoteColetor(const TDataPacket& vClientDataSet, int pCdUsuario)
{
    if (vClientDataSet.IsEmpty())
        return;
    const TSaidaVolume log;
    const qint64 volume = vClientDataSet.AsLargeInt(0, u"CdVolume"_s);
    const qint64 produto = vClientDataSet.AsLargeInt(0, u"CdProduto"_s);
    // The whole packet is checked before anything is written.
    for (int i = 0; i < vClientDataSet.RecordCount(); ++i) {
        if (vClientDataSet.AsLargeInt(i, u"CdVolume"_s) != volume ||
            vClientDataSet.AsLargeInt(i, u"CdProduto"_s) != produto)
            log.LogExceptionSemPrefixo(
                u"Operação inválida!\rOs Lotes informados devem ser de um só Volume e de um só Produto."_s);
        if (vClientDataSet.AsInteger(i, u"QtSolicitada"_s) <= 0)
            log.LogExceptionSemPrefixo(
                u"Quantidade inválida!\rA quantidade de cada Lote deve ser maior que zero."_s);
    }
    executarSeparacao([&log](const QString& m) { log.LogError(m); },
                      [&](TdmSaidaSeparacao& dm) {
                          travarVolumeSeparacao(dm, volume);
                          for (int i = 0; i < vClientDataSet.RecordCount(); ++i) {
                              const int lote = vClientDataSet.AsInteger(i, u"CdLote"_s);
                              const qint64 produtoDoLote = dm.ProdutoDoLote(lote);
                              if (produtoDoLote == 0)
                                  throw Exception(u"Operação inválida!\rLote "_s + QString::number(lote) +
                                                  u" não encontrado."_s);
                              if (produtoDoLote != produto)
                                  throw Exception(u"Operação inválida!\rO Lote "_s + QString::number(lote) +
                                                  u" não pertence ao Produto "_s + QString::number(produto) +
                                                  u"."_s);
                              // The first row replaces what the volume held of the product.
                              if (i == 0)
                                  dm.ExcluirLotesDoProduto(volume, produto);
                              const int endereco = vClientDataSet.AsInteger(i, u"CdEndereco"_s);
                              const int quantidade = vClientDataSet.AsInteger(i, u"QtSolicitada"_s);
                              dm.InserirReserva(volume, pCdUsuario, CodigoDe(TipoEstoque::Endereco), endereco,
                                                lote, quantidade);
                              dm.InserirLote(volume, lote, endereco, quantidade);
                          }
                      });
}

void TSaidaVolume::CancelarSeparacao()
{
    executarSeparacao([this](const QString& m) { LogError(m); },
                      [&](TdmSaidaSeparacao& dm) {
                          travarVolumeSeparacao(dm, FCodigo);
                          // The box and the separator the separation recorded.
                          const TDataPacket caixas = dm.ListarSeparacaoCaixa(FCodigo);
                          const int usuario = caixas.IsEmpty() ? 0 : caixas.AsInteger(0, u"CdUsuario"_s);
                          dm.ExcluirSeparacaoCaixa(FCodigo);
                          for (int i = 0; i < caixas.RecordCount(); ++i)
                              dm.AlterarStatusCaixa(caixas.AsLargeInt(i, u"CdCaixa"_s),
                                                    CodigoDe(StatusCaixa::Disponivel));
                          dm.VoltarParaSeparacao(FCodigo);
                          dm.RestaurarLinhas(FCodigo);
                          dm.RefazerReservas(FCodigo, usuario);
                          dm.ExcluirSeparacao(FCodigo);
                      });
    setCodigoStatus(CodigoDe(StatusVolume::EmSeparacao));
}

TDataPacket TSaidaVolume::GetVolumeLotes(qint64 pCdVolume, qint64 pCdProduto)
{
    return TdmSaidaSeparacao::Modulo().ListarLotes(pCdVolume, pCdProduto);
}

void TSaidaVolume::VincularCaixa(std::unique_ptr<TCaixa> pCaixa)
{
    if (!pCaixa)
        LogExceptionSemPrefixo(u"Código da Caixa não encontrado!"_s);
    const qint64 caixa = pCaixa->Codigo();
    bool mesma = false;
    executarSeparacao(
        [this](const QString& m) { LogError(m); },
        [&](TdmSaidaSeparacao& dm) {
            const TDataPacket volume = travarVolumeSeparacao(dm, FCodigo);
            const qint64 atual = volume.AsLargeInt(0, u"cdCaixa"_s);
            mesma = atual == caixa;
            if (mesma)
                return;
            const int status = dm.TravarCaixa(caixa);
            if (status < 0)
                throw Exception(u"Código da Caixa não encontrado!"_s);
            // A box bound to another volume, or travelling with one, is not free.
            if (status == CodigoDe(StatusCaixa::Ocupada) || status == CodigoDe(StatusCaixa::EmTransito))
                throw Exception(u"Operação inválida!\rA Caixa informada já está vinculada a outro Volume."_s);
            if (status == CodigoDe(StatusCaixa::EmLoja) || status == CodigoDe(StatusCaixa::Retirada))
                TCaixa::RegistrarRetorno(caixa);
            if (atual > 0)
                dm.AlterarStatusCaixa(atual, CodigoDe(StatusCaixa::Disponivel));
            dm.DefinirCaixaDoVolume(FCodigo, caixa);
            dm.AlterarStatusCaixa(caixa, CodigoDe(StatusCaixa::Ocupada));
        });
    if (mesma)
        return;
    pCaixa->Status().setCodigo(CodigoDe(StatusCaixa::Ocupada));
    pCaixa->MotivoRetirada().setCodigo(0);
    pCaixa->MotivoRetirada().setNome(QString());
    setCaixa(std::move(pCaixa));
}

void TSaidaVolume::VincularLacres(TDataPacket& pLacres)
{
    // Blank seals and seals longer than the table keeps are refused before anything is written.
    for (int i = 0; i < pLacres.RecordCount(); ++i) {
        const QString lacre = pLacres.AsString(i, u"nrLacre"_s).trimmed();
        if (lacre.isEmpty())
            LogExceptionSemPrefixo(u"Operação inválida!\rInforme o número de todos os Lacres."_s);
        if (lacre.size() > TamanhoMaximoLacre)
            LogExceptionSemPrefixo(u"Operação inválida!\rO Lacre \""_s + lacre + u"\" tem mais de "_s +
                                   QString::number(TamanhoMaximoLacre) + u" caracteres."_s);
    }
    executarSeparacao([this](const QString& m) { LogError(m); },
                      [&](TdmSaidaSeparacao& dm) {
                          travarVolumeSeparacao(dm, FCodigo);
                          // One binding of seals at a time: two volumes never take the same seal at once.
                          TChave::Travar(dm.Conexao(), u"tbSaidaVolumeLacre"_s);
                          dm.ExcluirLacres(FCodigo);
                          bool algumErro = false;
                          QSet<QString> gravados;
                          for (int i = 0; i < pLacres.RecordCount(); ++i) {
                              const QString lacre = pLacres.AsString(i, u"nrLacre"_s).trimmed();
                              if (!ValidarLacre(lacre)) {
                                  pLacres.SetValue(i, u"Erro"_s, 1);
                                  algumErro = true;
                                  continue;
                              }
                              pLacres.SetValue(i, u"Erro"_s, 0);
                              // A seal typed twice is bound once.
                              if (gravados.contains(lacre))
                                  continue;
                              gravados.insert(lacre);
                              dm.InserirLacre(FCodigo, lacre);
                          }
                          if (algumErro)
                              throw Exception(
                                  u"Operação inválida!\rExistem lacres vinculados a outros Volumes."_s);
                      });
}

bool TSaidaVolume::ValidarLacre(const QString& pNumeroLacre) const
{
    return !TdmSaidaSeparacao::Modulo().LacreEmUso(FCodigo, pNumeroLacre.trimmed());
}
