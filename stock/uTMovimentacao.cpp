#include "stock/uTMovimentacao.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTLote.h"
#include "stock/uDmMovimentacao.h"
#include "stock/uTEstoqueCrossDocking.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueExpedicao.h"
#include "stock/uTEstoqueProducao.h"
#include "stock/uTEstoqueReserva.h"
#include "stock/uTEstoqueSegregado.h"

using namespace Qt::StringLiterals;

namespace {
// Stock on an address needs the address.
void NoEndereco(int pCodigoEndereco, int pCodigoLote, int pQuantidade, const QString& pLado)
{
    if (pCodigoEndereco <= 0)
        throw Exception(u"Informe o endereço de "_s + pLado + u" da movimentação."_s);
    TEstoqueProducao::Salvar(pCodigoEndereco, pCodigoLote, pQuantidade);
}

QDate Data(const QString& pTexto, const QString& pNome)
{
    return ValidarData(pTexto, pNome);
}

QDate Data(const QDateTime& pData, const QString& pNome)
{
    if (!pData.isValid())
        throw Exception(pNome + u" inválida!"_s);
    return pData.date();
}
} // namespace

TMovimentacao::TMovimentacao()
    : FTipo(std::make_unique<TMovimentacaoTipo>()), FEstoqueOrigem(std::make_unique<TEstoqueTipo>()),
      FEstoqueDestino(std::make_unique<TEstoqueTipo>())
{
}

TMovimentacao::~TMovimentacao() = default;

void TMovimentacao::Salvar() const
{
    const int lote = FCodigoLote;
    const int tipo = FTipo->Codigo();
    const int origem = FEstoqueOrigem->Codigo();
    const int destino = FEstoqueDestino->Codigo();
    LogFmt(u"Salvando movimentação: Lote=%d, Tipo=%d, Origem=%d->Destino=%d, Qtd=%d."_s,
           {lote, tipo, origem, destino, FQtdMovimentada});
    TdmMovimentacao& dm = TdmMovimentacao::Modulo();
    TConexao conexao = dm.Conexao();
    try {
        // In a transaction of its own the whole movement is run again when another workstation
        // won a lock conflict over it (a deadlock, a database busy past its time-out); inside a
        // caller's transaction the conflict is raised at once, the caller's work being lost
        // with it.
        TTransacao::Repetir(conexao, [&] {
            Validar();
            // The lot is held first: the movements and reservations of one lot run one at a
            // time, and none of them reads the lot's quantities before it holds the lot.
            TLote::TravarLotes({lote});
            // The waiting-area pseudo-address: looked up for a movement without origin address,
            // and what an origin address of stock in transit to picking is compared with.
            int espera = -1;
            if (FCodigoEnderecoOrigem == 0 || origem == CodigoDe(TipoEstoque::ReposicaoFlowRack))
                espera =
                    TEndereco::PegarEndereco(0, QString::fromUtf16(EstoqueTipo::EnderecoEspera))->Codigo();
            AplicarAreas(espera);
            // The quantities after the move. Stock in transit to picking left from the waiting
            // area when its origin address is the waiting area's, else from the origin address.
            int origemLida = origem;
            if (origem == CodigoDe(TipoEstoque::ReposicaoFlowRack))
                origemLida = FCodigoEnderecoOrigem == espera ? CodigoDe(TipoEstoque::Espera)
                                                             : CodigoDe(TipoEstoque::Endereco);
            const int finalOrigem = dm.Quantidade(origemLida, lote, FCodigoEnderecoOrigem).toInt();
            const int finalDestino = dm.Quantidade(destino, lote, FCodigoEnderecoDestino).toInt();
            dm.Inserir(FCodigoUsuario, lote, FCodigoEnderecoOrigem, FCodigoEnderecoDestino, FOrigem, FDestino,
                       FQtdMovimentada, finalOrigem, finalDestino, tipo, FFlagIntegracao ? 1 : 0);
        });
    } catch (const Exception& e) {
        // Whatever transaction is open goes, the caller's too: nothing of the movement, nor of
        // the work it was part of, is kept.
        if (conexao.InTransaction()) {
            try {
                conexao.RollbackTrans();
            } catch (const Exception& r) {
                LogError(r.Message());
            }
        }
        LogExceptionFmt(u"Erro ao salvar movimentação (Lote=%d, Tipo=%d): %s"_s, {lote, tipo, e.Message()});
    }
    LogFmt(u"Movimentação salva com sucesso: Lote=%d, Tipo=%d, Qtd=%d."_s, {lote, tipo, FQtdMovimentada});
}

void TMovimentacao::Validar() const
{
    if (FQtdMovimentada <= 0)
        throw Exception(u"A quantidade movimentada deve ser maior que zero."_s);
    const TDataPacket existe =
        TdmMovimentacao::Modulo().Conferir(FCodigoLote, FEstoqueOrigem->Codigo(), FEstoqueDestino->Codigo(),
                                           FCodigoEnderecoOrigem, FCodigoEnderecoDestino);
    if (existe.AsInteger(0, u"Lote"_s) == 0)
        throw Exception(u"Lote "_s + QString::number(FCodigoLote) + u" não encontrado."_s);
    if (existe.AsInteger(0, u"EstoqueOrigem"_s) == 0)
        throw Exception(u"Estoque de origem "_s + QString::number(FEstoqueOrigem->Codigo()) +
                        u" inválido."_s);
    if (existe.AsInteger(0, u"EstoqueDestino"_s) == 0)
        throw Exception(u"Estoque de destino "_s + QString::number(FEstoqueDestino->Codigo()) +
                        u" inválido."_s);
    if (FCodigoEnderecoOrigem < 0 ||
        (FCodigoEnderecoOrigem > 0 && existe.AsInteger(0, u"EnderecoOrigem"_s) == 0))
        throw Exception(u"Endereço de origem "_s + QString::number(FCodigoEnderecoOrigem) +
                        u" não encontrado."_s);
    if (FCodigoEnderecoDestino < 0 ||
        (FCodigoEnderecoDestino > 0 && existe.AsInteger(0, u"EnderecoDestino"_s) == 0))
        throw Exception(u"Endereço de destino "_s + QString::number(FCodigoEnderecoDestino) +
                        u" não encontrado."_s);
}

void TMovimentacao::AplicarAreas(int pCodigoEspera) const
{
    switch (FTipo->Codigo()) {
    case CodigoDe(TipoMovimentacao::Entrada):
        SalvarEntrada();
        break;
    case CodigoDe(TipoMovimentacao::Interna):
        SalvarInterna(pCodigoEspera);
        break;
    case CodigoDe(TipoMovimentacao::Saida):
        SalvarSaida();
        break;
    default:
        break;
    }
}

bool TMovimentacao::DestinoRecebe() const
{
    const int destino = FEstoqueDestino->Codigo();
    switch (FTipo->Codigo()) {
    case CodigoDe(TipoMovimentacao::Entrada):
        return destino == CodigoDe(TipoEstoque::Espera) || destino == CodigoDe(TipoEstoque::CrossDocking) ||
               destino == CodigoDe(TipoEstoque::Picking);
    case CodigoDe(TipoMovimentacao::Interna):
        return destino == CodigoDe(TipoEstoque::Espera) || destino == CodigoDe(TipoEstoque::CrossDocking) ||
               destino == CodigoDe(TipoEstoque::Endereco) || destino == CodigoDe(TipoEstoque::Expedicao);
    case CodigoDe(TipoMovimentacao::Saida):
        return destino == CodigoDe(TipoEstoque::Segregado);
    default:
        return false;
    }
}

bool TMovimentacao::PodeBaixar(int pEstoque, bool pDestinoRecebe) const
{
    // The waiting area and the expedition keep no row below nothing: a lot without a row there
    // is not lowered. Stock must not arise from nothing on the other side, so such a movement
    // into an area is refused; out of the warehouse (or into no area) it lowers nothing.
    if (!TdmMovimentacao::Modulo().Quantidade(pEstoque, FCodigoLote, 0).isNull())
        return true;
    if (pDestinoRecebe)
        throw Exception(u"O lote "_s + QString::number(FCodigoLote) + u" não tem estoque na "_s +
                        QString::fromUtf16(pEstoque == CodigoDe(TipoEstoque::Espera)
                                               ? EstoqueTipo::TextoEspera
                                               : EstoqueTipo::TextoExpedicao) +
                        u" para movimentar "_s + QString::number(FQtdMovimentada) + u" unidade(s)."_s);
    return false;
}

void TMovimentacao::MudarArea(int pEstoque, int pQuantidade, bool pDestinoRecebe) const
{
    switch (pEstoque) {
    case CodigoDe(TipoEstoque::Espera):
        if (pQuantidade > 0 || PodeBaixar(CodigoDe(TipoEstoque::Espera), pDestinoRecebe))
            TEstoqueEspera::Salvar(FCodigoLote, pQuantidade);
        break;
    case CodigoDe(TipoEstoque::CrossDocking):
        TEstoqueCrossDocking::Salvar(FCodigoLote, pQuantidade);
        break;
    case CodigoDe(TipoEstoque::Expedicao):
        if (pQuantidade > 0 || PodeBaixar(CodigoDe(TipoEstoque::Expedicao), pDestinoRecebe))
            TEstoqueExpedicao::Salvar(FCodigoLote, pQuantidade);
        break;
    default:
        break;
    }
}

void TMovimentacao::SalvarEntrada() const
{
    const int lote = FCodigoLote;
    const int qtd = FQtdMovimentada;
    LogDebugFmt(u"SalvarEntrada: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d."_s,
                {lote, FEstoqueOrigem->Codigo(), FEstoqueDestino->Codigo()});
    if (FEstoqueOrigem->Codigo() == CodigoDe(TipoEstoque::Segregado))
        TEstoqueSegregado::Salvar(lote, FCodigoMotivo, -qtd);
    const int destino = FEstoqueDestino->Codigo();
    if (destino == CodigoDe(TipoEstoque::Picking))
        NoEndereco(FCodigoEnderecoDestino, lote, qtd, u"destino"_s);
    else if (destino != CodigoDe(TipoEstoque::Expedicao))
        MudarArea(destino, qtd, false);
}

void TMovimentacao::SalvarInterna(int pCodigoEspera) const
{
    const int lote = FCodigoLote;
    const int qtd = FQtdMovimentada;
    LogDebugFmt(u"SalvarInterna: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d, Qtd=%d."_s,
                {lote, FEstoqueOrigem->Codigo(), FEstoqueDestino->Codigo(), qtd});
    const bool recebe = DestinoRecebe();
    const int origem = FEstoqueOrigem->Codigo();
    if (origem == CodigoDe(TipoEstoque::Endereco)) {
        NoEndereco(FCodigoEnderecoOrigem, lote, -qtd, u"origem"_s);
    } else if (origem == CodigoDe(TipoEstoque::ReposicaoFlowRack)) {
        // In transit from the waiting area (no origin address, or the waiting area's own) or from
        // a pallet address: its reservation is consumed, then the stock leaves where it lay.
        const bool daEspera = FCodigoEnderecoOrigem == 0 || FCodigoEnderecoOrigem == pCodigoEspera;
        TEstoqueReserva::MoveByPicking(lote, qtd, daEspera ? 0 : FCodigoEnderecoOrigem);
        if (daEspera)
            MudarArea(CodigoDe(TipoEstoque::Espera), -qtd, recebe);
        else
            NoEndereco(FCodigoEnderecoOrigem, lote, -qtd, u"origem"_s);
    } else {
        MudarArea(origem, -qtd, recebe);
    }
    const int destino = FEstoqueDestino->Codigo();
    if (destino == CodigoDe(TipoEstoque::Endereco))
        NoEndereco(FCodigoEnderecoDestino, lote, qtd, u"destino"_s);
    else
        MudarArea(destino, qtd, false);
}

void TMovimentacao::SalvarSaida() const
{
    const int lote = FCodigoLote;
    const int qtd = FQtdMovimentada;
    LogDebugFmt(u"SalvarSaida: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d, Qtd=%d."_s,
                {lote, FEstoqueOrigem->Codigo(), FEstoqueDestino->Codigo(), qtd});
    // Callers pass the picking address the stock leaves (kind 6) as the destination address.
    if (FEstoqueOrigem->Codigo() == CodigoDe(TipoEstoque::Picking))
        NoEndereco(FCodigoEnderecoDestino, lote, -qtd, u"destino"_s);
    else
        MudarArea(FEstoqueOrigem->Codigo(), -qtd, DestinoRecebe());
    if (FEstoqueDestino->Codigo() == CodigoDe(TipoEstoque::Segregado))
        TEstoqueSegregado::Salvar(lote, FCodigoMotivo, qtd);
}

// ---------------------------------------------------------------- histories and dashboards

TDataPacket TMovimentacao::HistoricoMovimentacao(qint64 pCdProduto, const QString& pDatainicio,
                                                 const QString& pDataFinal)
{
    const QDate inicio = Data(pDatainicio, u"Data inicial"_s);
    const QDate fim = Data(pDataFinal, u"Data final"_s);
    return TdmMovimentacao::Modulo().HistoricoMovimentacao(pCdProduto, inicio, fim);
}

int TMovimentacao::SaldoEstoqueNaData(qint64 pCdProduto, const QString& pDataEstoque)
{
    const QDate dia = Data(pDataEstoque, u"Data do estoque"_s);
    return TdmMovimentacao::Modulo().SaldoDesde(pCdProduto, dia.addDays(1)).toInt();
}

TDataPacket TMovimentacao::HistoricoMovimentacaoInterna(qint64 pCdProduto, int pCdUsuario,
                                                        const QString& pDatainicio, const QString& pDataFinal)
{
    const QDate inicio = Data(pDatainicio, u"Data inicial"_s);
    const QDate fim = Data(pDataFinal, u"Data final"_s);
    return TdmMovimentacao::Modulo().HistoricoMovimentacaoInterna(pCdProduto, pCdUsuario, inicio, fim);
}

TDataPacket TMovimentacao::DshMovDiaria(const QDateTime& pDataIni, const QDateTime& pDataFin, int pCdUsuario)
{
    const QDate inicio = Data(pDataIni, u"Data inicial"_s);
    const QDate fim = Data(pDataFin, u"Data final"_s);
    return TdmMovimentacao::Modulo().DshMovDiaria(inicio, fim, pCdUsuario);
}

TDataPacket TMovimentacao::DshMovMensal(const QDateTime& pDataIni, const QDateTime& pDataFin, int pCdUsuario)
{
    const QDate inicio = Data(pDataIni, u"Data inicial"_s);
    const QDate fim = Data(pDataFin, u"Data final"_s);
    return TdmMovimentacao::Modulo().DshMovMensal(inicio, fim, pCdUsuario);
}

TDataPacket TMovimentacao::DshMovMensalTop10(int pMesBase, int pAnoBase, int pIndTop)
{
    const QDate inicio(pAnoBase, pMesBase, 1);
    if (pMesBase < 1 || pMesBase > 12 || pAnoBase < 1 || !inicio.isValid())
        throw Exception(u"Mês inválido!"_s);
    if (pIndTop <= 0)
        throw Exception(u"A quantidade de usuários deve ser maior que zero."_s);
    return TdmMovimentacao::Modulo().DshMovMensalTop(inicio, inicio.addMonths(1).addDays(-1), pIndTop);
}
