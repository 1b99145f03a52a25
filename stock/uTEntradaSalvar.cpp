// The finishing of a receipt (its counts stored, its stock moved into the type's area and the
// receipt handed back to the ERP) and the deletion of an open receipt.
#include "stock/uTEntrada.h"

#include "db/uProcedimentos.h"
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "frame/uTImpressaoStatus.h"
#include "frame/uTLogWMS.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uDmEntradaSalvar.h"
#include "stock/uStatusEntrada.h"
#include "stock/uTEntradaStatus.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTEntradaTipoConferencia.h"
#include "stock/uTMovimentacao.h"
#include "stock/uTSegregadoMotivo.h"

#include <QHash>
#include <QList>

using namespace Qt::StringLiterals;

namespace {
// The check kind whose receipts are finished with divergent lines, every lot counted with
// its invoice units.
constexpr int ConferenciaComDivergencia = 3;
// The print status of a receipt just finished.
constexpr int ImpressaoAposConferencia = 1;

// The rows of a receipt-wide list, by product, in the list's order.
QHash<qint64, QList<int>> linhasPorProduto(const TDataPacket& pLista)
{
    QHash<qint64, QList<int>> linhas;
    for (int i = 0; i < pLista.RecordCount(); ++i)
        linhas[pLista.AsLargeInt(i, u"cdProduto"_s)].append(i);
    return linhas;
}

// Where the units of a receipt go and leave from, by the type's stock kind.
struct TExtremos
{
    int Estoque = 0;
    // The text of the area that receives the counted units.
    QString Destino;
    // The texts of the area that segregated and returned units leave.
    QString OrigemSegregado;
    QString OrigemDevolvido;
    // The product's picking address for a picking-destination type (0 otherwise).
    int Endereco = 0;
};

TExtremos extremos(int pEstoque, int pEndereco, const QString& pNomeEndereco)
{
    TExtremos e;
    switch (static_cast<TipoEstoque>(pEstoque)) {
    case TipoEstoque::Espera:
    case TipoEstoque::Segregado:
        e.Estoque = CodigoDe(TipoEstoque::Espera);
        e.Destino = QString::fromUtf16(EstoqueTipo::TextoEspera);
        e.OrigemSegregado = e.Destino;
        e.OrigemDevolvido = e.Destino;
        break;
    case TipoEstoque::CrossDocking:
        e.Estoque = CodigoDe(TipoEstoque::CrossDocking);
        e.Destino = QString::fromUtf16(EstoqueTipo::TextoCrossDocking);
        e.OrigemSegregado = e.Destino;
        e.OrigemDevolvido = e.Destino;
        break;
    case TipoEstoque::Picking:
        e.Estoque = CodigoDe(TipoEstoque::Picking);
        e.Destino = u"Picking(Dev Loja) "_s + pNomeEndereco;
        e.OrigemSegregado = u"Picking"_s;
        e.OrigemDevolvido = u"Picking (Dev Loja) "_s + pNomeEndereco;
        e.Endereco = pEndereco;
        break;
    default:
        break;
    }
    return e;
}

bool estoqueDeEntrada(int pEstoque)
{
    return pEstoque == CodigoDe(TipoEstoque::Espera) || pEstoque == CodigoDe(TipoEstoque::CrossDocking) ||
           pEstoque == CodigoDe(TipoEstoque::Segregado) || pEstoque == CodigoDe(TipoEstoque::Picking);
}
} // namespace

void TEntrada::Salvar(THistorico& pHistorico)
{
    ExigirEntrada();
    const int usuario = pHistorico.CodigoUsuario();
    const QString dados = u"CdEntrada: "_s + QString::number(FCodigo);
    TLogWMS::RegistrarLogInicioMetodo(u"TEntrada.Salvar"_s, dados, usuario);
    TdmEntradaSalvar& dm = TdmEntradaSalvar::Modulo();

    // ---- The checks, before anything is written.
    int conferencia = 0;
    int estoque = 0;
    const int motivo = FMotivoSegregado ? FMotivoSegregado->Codigo() : 0;
    try {
        if (dm.Conexao().InTransaction())
            throw Exception(
                u"Operação inválida!\rA Entrada não pode ser finalizada dentro de outra operação."_s);
        TEntradaTipo* tipo = Tipo();
        if (!tipo)
            throw Exception(u"Tipo de Entrada inválido!\rA Entrada não tem Tipo de Entrada."_s);
        conferencia = tipo->TipoConferencia() ? tipo->TipoConferencia()->Codigo() : 0;
        estoque = tipo->Estoque().Codigo();
        TLogWMS::RegistrarLogInicioMetodo(u"TEntrada.ValidarDados"_s,
                                          u"Self.Tipo.TipoConferencia.Codigo = "_s +
                                              QString::number(conferencia) +
                                              u"\r\nSelf.Tipo.Estoque.Codigo = "_s + QString::number(estoque),
                                          usuario);
        // The stock would go nowhere.
        if (!estoqueDeEntrada(estoque))
            throw Exception(u"Tipo de Entrada inválido!\rO Tipo de Entrada não define a área que recebe o "
                            u"estoque conferido."_s);
        if (conferencia != ConferenciaComDivergencia) {
            const TDataPacket linhas = ListarProdutos();
            for (int i = 0; i < linhas.RecordCount(); ++i)
                if (linhas.AsInteger(i, u"qtDivergente"_s) != 0)
                    throw Exception(
                        u"Produtos com Divergência!\rConfira todos os produtos antes de confirmar a entrada"_s);
        }
        // A picking address stored as 0 is no address either.
        if (estoque == CodigoDe(TipoEstoque::Picking) && dm.LinhasSemPicking(FCodigo) > 0)
            throw Exception(u"Produtos sem Endereço de Picking."_s);
        // Every lot goes to the segregated stock under the receipt's own reason.
        if (conferencia == ConferenciaComDivergencia && estoque == CodigoDe(TipoEstoque::Segregado) &&
            motivo == 0)
            throw Exception(u"Motivo de Segregação não informado!\rInforme o Motivo de Segregação da Entrada "
                            u"antes de finalizá-la."_s);
    } catch (const Exception& e) {
        Relancar(e);
    }

    // ---- The finishing, in one transaction of its own.
    QString nomeStatus;
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            // The receipt is held from here to the commit: a second workstation finishing it
            // waits and then reads it checked.
            const QVariant status = dm.TravarStatus(FCodigo);
            if (status.isNull())
                throw Exception(u"Entrada não encontrada!"_s);
            if (status.toInt() != CodigoDe(StatusEntrada::Aberta))
                throw Exception(u"Operação cancelada!\rEsta Entrada já foi salva por outro usuário."_s);

            const TDataPacket linhas = ListarProdutos();
            if (conferencia == ConferenciaComDivergencia) {
                // Every lot counted with what the invoice declares for it.
                for (int i = 0; i < linhas.RecordCount(); ++i) {
                    const qint64 produto = linhas.AsLargeInt(i, u"cdProduto"_s);
                    const TDataPacket lotes = ListarLotes(produto, 0);
                    for (int j = 0; j < lotes.RecordCount(); ++j) {
                        const int lote = lotes.AsInteger(j, u"cdLote"_s);
                        const int nota = lotes.AsInteger(j, u"qtNotaFiscal"_s);
                        if (estoque == CodigoDe(TipoEstoque::Segregado)) {
                            // A lot the invoice does not declare has no units to segregate.
                            if (nota > 0)
                                ConferirSegregado(produto, lote, usuario, motivo, nota, taSubstituir);
                        } else {
                            ConferirLote(produto, lote, usuario, nota, taSubstituir, 0);
                        }
                    }
                }
            }

            // The counts of the whole receipt, read once.
            const TDataPacket enderecos = dm.EnderecosPicking(FCodigo);
            const TDataPacket totais = dm.TotaisPorLote(FCodigo);
            const TDataPacket segregados = dm.SegregadosPorLote(FCodigo);
            const TDataPacket devolvidos = dm.DevolvidosPorLote(FCodigo);
            const auto totaisDe = linhasPorProduto(totais);
            const auto segregadosDe = linhasPorProduto(segregados);
            const auto devolvidosDe = linhasPorProduto(devolvidos);
            const auto enderecoDe = linhasPorProduto(enderecos);

            TMovimentacao m;
            m.setCodigoUsuario(usuario);
            const auto mover = [&](int pTipo, int pLote, int pQuantidade, int pMotivo, int pOrigem,
                                   const QString& pTextoOrigem, int pDestino, const QString& pTextoDestino,
                                   int pEndereco) {
                m.setCodigo(0);
                m.Tipo().setCodigo(pTipo);
                m.setCodigoLote(pLote);
                m.setQtdMovimentada(pQuantidade);
                m.setCodigoMotivo(pMotivo);
                m.EstoqueOrigem().setCodigo(pOrigem);
                m.setOrigem(pTextoOrigem);
                m.EstoqueDestino().setCodigo(pDestino);
                m.setDestino(pTextoDestino);
                m.setCodigoEnderecoOrigem(0);
                m.setCodigoEnderecoDestino(pEndereco);
                m.Salvar();
            };
            const QString entrada = u"Entrada n.: "_s + QString::number(FCodigo);
            const int fora = CodigoDe(TipoEstoque::Fora);
            for (int i = 0; i < linhas.RecordCount(); ++i) {
                const qint64 produto = linhas.AsLargeInt(i, u"cdProduto"_s);
                const QList<int> onde = enderecoDe.value(produto);
                const TExtremos e =
                    extremos(estoque, onde.isEmpty() ? 0 : enderecos.AsInteger(onde.first(), u"cdEndereco"_s),
                             onde.isEmpty() ? QString() : enderecos.AsString(onde.first(), u"nmEndereco"_s));
                // Every counted unit of a lot enters the area...
                for (const int r : totaisDe.value(produto)) {
                    const int quantidade = totais.AsInteger(r, u"qtTotal"_s);
                    if (quantidade > 0)
                        mover(CodigoDe(TipoMovimentacao::Entrada), totais.AsInteger(r, u"cdLote"_s),
                              quantidade, 0, fora, entrada, e.Estoque, e.Destino, e.Endereco);
                }
                dm.ArmazenarLotes(FCodigo, produto);
                // ...and the segregated and returned units leave it again.
                for (const int r : segregadosDe.value(produto))
                    mover(CodigoDe(TipoMovimentacao::Saida), segregados.AsInteger(r, u"cdLote"_s),
                          segregados.AsInteger(r, u"qtMotivo"_s), segregados.AsInteger(r, u"cdMotivo"_s),
                          e.Estoque, e.OrigemSegregado, CodigoDe(TipoEstoque::Segregado),
                          QString::fromUtf16(EstoqueTipo::TextoSegregado), e.Endereco);
                dm.ArmazenarSegregados(FCodigo, produto);
                for (const int r : devolvidosDe.value(produto))
                    mover(CodigoDe(TipoMovimentacao::Saida), devolvidos.AsInteger(r, u"cdLote"_s),
                          devolvidos.AsInteger(r, u"qtMotivo"_s), devolvidos.AsInteger(r, u"cdMotivo"_s),
                          e.Estoque, e.OrigemDevolvido, fora, u"Devolução"_s, e.Endereco);
                dm.ArmazenarDevolvidos(FCodigo, produto);
            }

            TLogWMS::RegistrarLogInicioMetodo(u"TEntrada.SalvarEntrada"_s,
                                              u"Self.Codigo = "_s + QString::number(FCodigo) +
                                                  u"\r\nSelf.Tipo.Codigo = "_s +
                                                  QString::number(FCodigoTipo) + u"\r\n"_s,
                                              usuario);
            const int conferida = CodigoDe(StatusEntrada::Conferida);
            dm.MarcarConferida(FCodigo, FCodigoTipo, conferida, motivo, ImpressaoAposConferencia);
            dm.InserirRetorno(FCodigo);
            TProcedimentos::spProcessarEntradasRetorno(FCodigo, usuario);
            dm.ExcluirValidadeMinimaSemAceite(FCodigo);
            // The receipt is checked now: only the working counts go.
            LimparConferencia();
            pHistorico.setObservacao(u"Registro de Entrada"_s);
            pHistorico.setCodigoRegistro(FCodigo);
            pHistorico.Salvar();
            nomeStatus = dm.NomeStatus(conferida);
        });
    } catch (const Exception& e) {
        // Written after the rollback, so that the trace of the failure is kept.
        TLogWMS::RegistrarLogExcecao(u"TEntrada.Salvar"_s, e.Message(), usuario);
        Relancar(e);
    }
    if (!FStatus)
        FStatus = std::make_unique<TEntradaStatus>();
    FStatus->setCodigo(CodigoDe(StatusEntrada::Conferida));
    FStatus->setNome(nomeStatus);
    if (!FImpressao)
        FImpressao = std::make_unique<TImpressaoStatus>();
    FImpressao->setCodigo(ImpressaoAposConferencia);
    TLogWMS::RegistrarLogFimMetodo(u"TEntrada.Salvar"_s, dados, usuario);
}

void TEntrada::Excluir(THistorico& pHistorico)
{
    ExigirEntrada();
    TdmEntradaSalvar& dm = TdmEntradaSalvar::Modulo();
    try {
        if (dm.Conexao().InTransaction())
            throw Exception(
                u"Operação inválida!\rA Entrada não pode ser excluída dentro de outra operação."_s);
        TTransacao::Repetir(dm.Conexao(), [&] {
            // Held until the commit: a receipt being finished meanwhile is read checked.
            const QVariant status = dm.TravarStatus(FCodigo);
            if (status.isNull())
                throw Exception(u"Entrada não encontrada!"_s);
            if (status.toInt() != CodigoDe(StatusEntrada::Aberta))
                throw Exception(u"Operação inválida!\rA Entrada selecionada não pode ser excluída.\r\rStatus "
                                u"atual: "_s +
                                dm.NomeStatus(status.toInt()));
            dm.Excluir(FCodigo);
            pHistorico.setObservacao(u"Exclusão da Entrada"_s);
            pHistorico.setCodigoRegistro(FCodigo);
            pHistorico.Salvar();
        });
    } catch (const Exception& e) {
        Relancar(e);
    }
}
