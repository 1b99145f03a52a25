// The processing road of a volume: its creation, its product and lot rows, the reservation of
// its lots and the start of its separation.
#include "outbound/uTSaidaVolume.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "outbound/uDmSaidaProcessamento.h"
#include "stock/uTEstoqueReserva.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Why the separation of a volume at that status cannot start (empty when it can): printed (2),
// or processed (1) when the collector separates.
QString RecusaDoInicio(int pStatus, bool pSeparacaoColetor)
{
    switch (pStatus) {
    case CodigoDe(StatusVolume::Processado):
        return pSeparacaoColetor
                   ? QString()
                   : u"Operação inválida!\rEste Volume precisa ser Processado/Impresso antes da Inicialização."_s;
    case CodigoDe(StatusVolume::EmSeparacao):
    case CodigoDe(StatusVolume::Separado):
    case CodigoDe(StatusVolume::EmConferencia):
    case CodigoDe(StatusVolume::Conferido):
    case CodigoDe(StatusVolume::EmReconferencia):
    case CodigoDe(StatusVolume::Reconferido):
        return u"Operação inválida!\rEste Volume já foi Inicializado."_s;
    case CodigoDe(StatusVolume::EmExpedicao):
    case CodigoDe(StatusVolume::Carregado):
        return u"Operação inválida!\rEste Volume já foi Registrado na Expedição."_s;
    case CodigoDe(StatusVolume::EmTransito):
    case CodigoDe(StatusVolume::Entregue):
        return u"Operação inválida!\rEste Volume já foi Finalizado."_s;
    case CodigoDe(StatusVolume::Cancelado):
        return u"Operação inválida!\rEste Volume foi Cancelado."_s;
    default:
        return {};
    }
}
} // namespace

std::unique_ptr<TSaidaVolume> TSaidaVolume::CriarVolume(qint64 pCodigoSaida, int pTipoCaixa)
{
    TdmSaidaProcessamento& dm = TdmSaidaProcessamento::Modulo();
    TTransacao transacao(dm.Conexao());
    try {
        const qint64 codigo = dm.InserirVolume(pCodigoSaida, pTipoCaixa);
        std::unique_ptr<TSaidaVolume> volume = PegarVolume(QString::number(codigo));
        transacao.Commit();
        return volume;
    } catch (const Exception& e) {
        transacao.Rollback();
        const TSaidaVolume log;
        log.LogError(e.Message());
        // An order or a box type that does not exist, said in words.
        if (TQuery::ViolacaoDeChaveEstrangeira(e))
            throw Exception(u"Operação inválida!\r\nA Saída("_s + QString::number(pCodigoSaida) +
                            u") ou o Tipo de Caixa("_s + QString::number(pTipoCaixa) + u") não existe."_s);
        throw;
    }
}

void TSaidaVolume::InserirProduto(qint64 pCodigoProduto, int pQuantidade, int pEmbalagem)
{
    TdmSaidaProcessamento::Modulo().InserirProduto(FCodigo, pCodigoProduto, pQuantidade, pEmbalagem);
}

void TSaidaVolume::InserirLote(int pCodigoLote, int pTipoEstoque, int pEndereco, int pQuantidade)
{
    TdmSaidaProcessamento::Modulo().InserirLote(FCodigo, pCodigoLote, pTipoEstoque, pEndereco, pQuantidade);
}

void TSaidaVolume::InserirReservas()
{
    TEstoqueReserva::InserirVolume(FCodigo);
}

void TSaidaVolume::ReservarLotes()
{
    TdmSaidaProcessamento& dm = TdmSaidaProcessamento::Modulo();
    try {
        // Run again whole when it loses a lock conflict (only when it began the transaction).
        TTransacao::Repetir(dm.Conexao(), [&] { ReservarLotesNaTransacao(dm); });
    } catch (const Exception& e) {
        LogError(e.Message());
        throw;
    }
}

void TSaidaVolume::ReservarLotesNaTransacao(TdmSaidaProcessamento& dm)
{
    // The volume first, then its products' lots, both held until the commit: a second run for
    // the same volume waits before it touches the volume's lot rows, and any run over the same
    // lots reads their free stock only after this one's reservations are committed.
    dm.TravarVolume(FCodigo);
    dm.TravarLotesDoVolume(FCodigo);
    // 1. The lot rows of an earlier run go; the reservations only at the end, so that the
    //    earlier ones still count against the stock while the rows are walked.
    try {
        dm.ExcluirLotes(FCodigo);
    } catch (const Exception& e) {
        if (TConexao::ErroDeConexao(e) || TConexao::ConflitoDeBloqueio(e))
            throw;
        LogError(e.Message());
        throw Exception(u"Erro ao atualizar Lotes conforme conferência!!!"_s);
    }
    const bool areaEspera = TParametro::PegarParametro(u"saiBuscarAreaEspera"_s).trimmed() == u"1"_s;
    const bool pallet = TParametro::PegarParametro(u"saiTipoSeparacao"_s) == u"Pallet"_s;
    // 2-3. The stock rows of each product that reach one package.
    const TDataPacket estoque = dm.EstoqueParaReserva(FCodigo, areaEspera);
    const QString volume = QString::number(FCodigo);
    if (estoque.IsEmpty())
        throw Exception(
            u"Operação inválida!\r\nNão existe estoque disponível para nenhum dos itens deste Volume("_s +
            volume + u")."_s);
    // 4. By product, then by the key as text: picking, pallet, waiting area; earliest
    //    expiry, then earliest entry (ties keep the order the statement gave).
    std::vector<int> ordem(static_cast<std::size_t>(estoque.RecordCount()));
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const qint64 pa = estoque.AsLargeInt(a, u"cdProduto"_s);
        const qint64 pb = estoque.AsLargeInt(b, u"cdProduto"_s);
        if (pa != pb)
            return pa < pb;
        return QString::compare(estoque.AsString(a, u"Chave"_s), estoque.AsString(b, u"Chave"_s)) < 0;
    });
    // 5-7. The walk: whole packages of the smaller of what is left to place and what the
    //    row has free; what no row covers stays unplaced.
    bool primeira = true;
    qint64 produto = 0;
    int restante = 0;
    int lote = -1;
    int tipo = -1;
    int endereco = -1;
    int sobra = 0;
    for (const int i : ordem) {
        const qint64 produtoLinha = estoque.AsLargeInt(i, u"cdProduto"_s);
        const int picking = estoque.AsInteger(i, u"cdEnderecoPicking"_s);
        const int embalagem = std::max(1, estoque.AsInteger(i, u"qtEmbalagem"_s));
        if (primeira || produtoLinha != produto) {
            primeira = false;
            produto = produtoLinha;
            restante = estoque.AsInteger(i, u"qtSolicitada"_s);
            if (picking == 0 && !pallet)
                throw Exception(u"Operação inválida!\r\nEste Volume("_s + volume +
                                u") possui Produtos sem cadastro de Endereço."_s + u"\r\n"_s +
                                u"Cadastre os endereços dos produtos antes de Inicializar a Separação."_s);
        }
        const int loteLinha = estoque.AsInteger(i, u"cdLote"_s);
        const int tipoLinha = estoque.AsInteger(i, u"cdEstoqueTipo"_s);
        const int enderecoLinha = estoque.AsInteger(i, u"cdEndereco"_s);
        int disponivel = loteLinha == lote && tipoLinha == tipo && enderecoLinha == endereco
                             ? sobra
                             : estoque.AsInteger(i, u"qtDisponivel"_s);
        while (restante >= embalagem && disponivel >= embalagem) {
            int quantidade = std::min(restante, disponivel);
            if (embalagem < quantidade)
                quantidade = quantidade / embalagem * embalagem;
            if (quantidade <= 0)
                break;
            if (pallet)
                InserirLote(loteLinha, tipoLinha, enderecoLinha, quantidade);
            else
                InserirLote(loteLinha, 4, picking, quantidade);
            restante -= quantidade;
            disponivel -= quantidade;
        }
        lote = loteLinha;
        tipo = tipoLinha;
        endereco = enderecoLinha;
        sobra = disponivel;
    }
    // 8. The reservations follow the lot rows.
    InserirReservas();
}

void TSaidaVolume::RegistrarInicializado(THistorico& pHistorico, bool pReservarLote, bool SeparacaoColetor)
{
    // The status the volume was loaded with: a refusal before any work.
    if (const QString recusa = RecusaDoInicio(FCodigoStatus, SeparacaoColetor); !recusa.isEmpty())
        LogExceptionSemPrefixo(recusa);
    TdmSaidaProcessamento& dm = TdmSaidaProcessamento::Modulo();
    int conhecido = FCodigoStatus;
    try {
        // Run again whole when it loses a lock conflict (only when it began the transaction).
        TTransacao::Repetir(dm.Conexao(), [&] {
            // Checked again on the volume's row, held until the commit: of two workstations
            // starting the same volume, the second reads the status the first committed.
            const int atual = dm.TravarVolume(FCodigo);
            if (atual < 0)
                throw Exception(u"Código do Volume não encontrado!"_s);
            conhecido = atual;
            setCodigoStatus(atual);
            if (const QString recusa = RecusaDoInicio(atual, SeparacaoColetor); !recusa.isEmpty())
                throw Exception(recusa);
            if (pReservarLote)
                ReservarLotes();
            AlterarStatus(StatusVolume::EmSeparacao, pHistorico);
        });
    } catch (const Exception& e) {
        // What the object says of its status is what the database kept.
        setCodigoStatus(conhecido);
        LogError(e.Message());
        throw;
    }
}
