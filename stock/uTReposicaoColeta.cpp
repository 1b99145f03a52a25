// The collection of replenishment orders with data collectors: the shared proposal of the day,
// its copy to an order, the collector lock, the lots taken and the collectors' lists.
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uDmReposicao.h"
#include "stock/uTMovimentacao.h"
#include "stock/uTReposicao.h"
#include "stock/uTipoMovimentacao.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The typed filters as the data module takes them: each operator as its SQL text.
TFiltrosReposicaoDm ParaModulo(const TFiltrosReposicao& pFiltros)
{
    TFiltrosReposicaoDm filtros;
    // Filters keep their order and an empty list stays empty. Column names are not checked here:
    // each caller passes the list of accepted columns next to the result of this function.
    for (const TFiltroReposicao& f : pFiltros) {
        QString operador;
        switch (f.Operador) {
        case TFiltroReposicao::TOperador::Igual:
            operador = u"="_s;
            break;
        case TFiltroReposicao::TOperador::Diferente:
            operador = u"<>"_s;
            break;
        case TFiltroReposicao::TOperador::Menor:
            operador = u"<"_s;
            break;
        case TFiltroReposicao::TOperador::MenorOuIgual:
            operador = u"<="_s;
            break;
        case TFiltroReposicao::TOperador::Maior:
            operador = u">"_s;
            break;
        case TFiltroReposicao::TOperador::MaiorOuIgual:
            operador = u">="_s;
            break;
        case TFiltroReposicao::TOperador::Contem:
            // Only the operator text is chosen for a containing match; the value goes on as it was
            // given, with no wildcards added at this point.
            operador = u"LIKE"_s;
            break;
        }
        filtros.append({f.Coluna, operador, f.Valor});
    }
    return filtros;
}

// The date argument of the collection operations ("Data inválida!").
QDate DataDaColeta(const QString& pData)
{
    return ValidarData(pData, u"Data"_s);
}
} // namespace

// EnderecoColeta and SalvarColetaProduto both pass this list, so a filter that narrows the
// addresses shown can also narrow the rows copied to the order. A column added or removed here
// changes both.
QStringList TReposicao::ColunasFiltroProposta()
{
    return {u"CdProduto"_s, u"QtSolicitada"_s, u"CdEndereco"_s, u"NmEndereco"_s, u"CdLote"_s,
            u"QtLote"_s,    u"DtVencimento"_s, u"DtEntrada"_s,  u"QtRepo"_s,     u"StatusColeta"_s};
}

// Builds the text only; raising it is left to the caller.
QString TReposicao::MensagemColunaDesconhecida(const QString& pColuna)
{
    return u"A coluna \""_s + pColuna + u"\" não pode ser usada como filtro desta lista."_s;
}

void TReposicao::EnderecoColetaGerar(int pTipo, const QString& pData, const QString& pEndInicial,
                                     const QString& pEndFinal) const
{
    Q_UNUSED(pTipo);
    TFaixaReposicao faixa;
    // Checked before the try block, so a bad date reaches the caller with its own message and not
    // behind the "Ocorreu um erro" prefix added below.
    faixa.Dia = DataDaColeta(pData);
    faixa.EnderecoInicial = pEndInicial;
    // The suffix makes the upper bound cover the addresses that begin with pEndFinal: "0102"
    // becomes "010299999", which as text sorts after "010245". A blank final address becomes
    // "99999".
    faixa.EnderecoFinal = pEndFinal + u"99999"_s;
    TdmReposicao& dm = TdmReposicao::Modulo();
    try {
        // Only "1", with or without blanks around it, makes the waiting area count; an empty
        // parameter or another text leaves it out.
        faixa.BuscarAreaEspera = TParametro::PegarParametro(u"saiBuscarAreaEspera"_s).trimmed() == u"1"_s;
        const int espera =
            TEndereco::PegarEndereco(0, QString::fromUtf16(EstoqueTipo::EnderecoEspera))->Codigo();
        // The parameter and the waiting-area code are read before this call and the body changes
        // neither, so running the body again would start from the same values.
        TTransacao::Repetir(dm.Conexao(), [&] { dm.GerarProposta(faixa, espera); });
    } catch (const Exception& e) {
        LogException(u"Ocorreu um erro ao criar Endereçosp para coleta."_s + u"\r\n"_s +
                     u"Erro original:  "_s + e.Message());
    }
}

TDataPacket TReposicao::EnderecoColeta(int pTipo, const QString& pData, const QString& pEndInicial,
                                       const QString& pEndFinal, const TFiltrosReposicao& pFiltros) const
{
    Q_UNUSED(pTipo);
    Q_UNUSED(pEndInicial);
    Q_UNUSED(pEndFinal);
    // Called only for the exception it raises on a bad date; the day itself does not narrow the
    // proposal that is read.
    DataDaColeta(pData);
    try {
        return TdmReposicao::Modulo().EnderecoColeta(TParametro::PegarParametro(u"endMascaraPallet"_s),
                                                     ParaModulo(pFiltros), ColunasFiltroProposta());
    } catch (const Exception& e) {
        // LogException must not return here: nothing follows it and the function would end without
        // a packet. The other lists with this catch block depend on the same rule.
        LogException(e.Message());
    }
}

void TReposicao::SalvarColetaProduto(int PCdReposicao, const QString& pData, const QString& pEndInicial,
                                     const QString& pEndFinal, const TFiltrosReposicao& pFiltros)
{
    Q_UNUSED(pEndInicial);
    Q_UNUSED(pEndFinal);
    // A static method has no order of its own, so this empty one exists only to give access to
    // LogException.
    const TReposicao log;
    DataDaColeta(pData);
    TdmReposicao& dm = TdmReposicao::Modulo();
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            // The order is looked up inside the same transaction as the copy. An empty packet
            // means there is no such order, and the throw leaves the body before any row is
            // copied; the catch below then reports it.
            if (dm.Travar(PCdReposicao).IsEmpty())
                throw Exception(u"Código da Reposição não encontrado!"_s);
            dm.CopiarProposta(PCdReposicao, ParaModulo(pFiltros), ColunasFiltroProposta());
        });
    } catch (const Exception& e) {
        log.LogException(e.Message());
    }
}

void TReposicao::BlockReposicao(int pCdUsuario, qint64 pCdProduto, int pCdEndereco, int pColetaParcial)
{
    const bool parcial = pColetaParcial == 1;
    // The stored lock is changed first and the fields after it, so when this call raises the
    // object still shows the lock it held before.
    TdmReposicao::Modulo().Bloquear(FCodigo, pCdUsuario, pCdProduto, pCdEndereco, parcial);
    // Only the value 1 is a partial release; 0, 2 or another number sets the full lock. For
    // example, (7, 100, 20, 0) leaves user 7, product 100 and address 20, and a later call with 1
    // as the last argument leaves user 0 while product 100 and address 20 stay.
    FCdUsuario = parcial ? 0 : pCdUsuario;
    if (!parcial) {
        FCdProduto = pCdProduto;
        FCdEndereco = pCdEndereco;
    }
}

void TReposicao::SalvarItemReposicaoColetor(std::shared_ptr<TLoteReposicao> ObjLoteReposicao)
{
    // The list belongs to the caller and is null until assigned. LogException has to leave the
    // method here, because the next statement uses the pointer.
    if (!FLstLoteReposicao)
        LogException(u"A lista de lotes da Reposição não foi atribuída."_s);
    FLstLoteReposicao->Add(std::move(ObjLoteReposicao));
}

void TReposicao::MovimentarColetaItem(const TLoteReposicao& ObjLoteReposicao) const
{
    const int origem = ObjLoteReposicao.EstoqueTipo();
    QString textoOrigem;
    // The origin text depends on the stock kind: the waiting area has a fixed text, a pallet
    // address shows its masked name. Another kind leaves the text empty and the movement is still
    // written with its code.
    if (origem == CodigoDe(TipoEstoque::Espera))
        textoOrigem = QString::fromUtf16(EstoqueTipo::TextoEspera);
    else if (origem == CodigoDe(TipoEstoque::Endereco))
        textoOrigem = u"Endereço nº: "_s + AplicarMascara(ObjLoteReposicao.NmEndOrigem(),
                                                          TParametro::PegarParametro(u"endMascaraPallet"_s));
    TMovimentacao movimento;
    movimento.Tipo().setCodigo(CodigoDe(TipoMovimentacao::Interna));
    movimento.setCodigoUsuario(ObjLoteReposicao.CdUsuario());
    movimento.setCodigoLote(ObjLoteReposicao.CdLote());
    movimento.EstoqueOrigem().setCodigo(origem);
    movimento.setCodigoEnderecoOrigem(ObjLoteReposicao.CdEndOrigem());
    movimento.setOrigem(textoOrigem);
    // The units do not enter picking yet. The destination kind is the in-transit one, while the
    // address set next is already the final picking address, so a later movement knows where they
    // belong.
    movimento.EstoqueDestino().setCodigo(CodigoDe(TipoEstoque::ReposicaoFlowRack));
    movimento.setCodigoEnderecoDestino(ObjLoteReposicao.CdEndDestino());
    movimento.setDestino(
        QString::fromUtf16(EstoqueTipo::TextoReposicaoFlowRack) + u". Endereço nº: "_s +
        AplicarMascara(ObjLoteReposicao.NmEndDestino(), TParametro::PegarParametro(u"endMascaraPicking"_s)));
    movimento.setQtdMovimentada(ObjLoteReposicao.Quantidade());
    // Comes last because it writes what the setters above have filled in. Nothing is caught here,
    // so a failure reaches the caller unchanged.
    movimento.Salvar();
}

void TReposicao::FinalizarColeta(THistorico& pHistorico)
{
    // Groups the new status and the audit row, since AlterarStatus opens no transaction itself. An
    // exception in either step skips the Commit at the end.
    TTransacao transacao(TdmReposicao::Modulo().Conexao());
    AlterarStatus(CodigoDe(StatusReposicao::Finalizada));
    // Function, record and observation set by the caller are overwritten; whatever else the caller
    // put in the history object is kept.
    pHistorico.setCodigoFuncao(CodigoDe(Funcao::ColetaReposicao));
    pHistorico.setCodigoRegistro(FCodigo);
    pHistorico.setObservacao(u"Finalização de Coleta("_s + QString::number(FCodigo) +
                             u") para Reposição de Picking"_s);
    pHistorico.Salvar();
    transacao.Commit();
}

// Takes the same steps and sets the same status as FinalizarColeta, so only the observation of the
// audit row tells the two endings apart. Pending items are not looked for here: the caller decides
// which of the two methods applies.
void TReposicao::FinalizarColetaPendencia(THistorico& pHistorico)
{
    TTransacao transacao(TdmReposicao::Modulo().Conexao());
    AlterarStatus(CodigoDe(StatusReposicao::Finalizada));
    pHistorico.setCodigoFuncao(CodigoDe(Funcao::ColetaReposicao));
    pHistorico.setCodigoRegistro(FCodigo);
    pHistorico.setObservacao(u"Coleta Nr "_s + QString::number(FCodigo) + u", concluída com pendências!!!"_s);
    pHistorico.Salvar();
    transacao.Commit();
}

TDataPacket TReposicao::ListarReposicao(int pStatus)
{
    return TdmReposicao::Modulo().ListarReposicao(pStatus);
}

TDataPacket TReposicao::ListarItemReposicaoPalletColetor() const
{
    return TdmReposicao::Modulo().ItensColeta(FCodigo);
}

TDataPacket TReposicao::RelReposicaoColeta(int pCdReposicao)
{
    return TdmReposicao::Modulo().RelatorioColeta(pCdReposicao);
}

namespace {
// A date bound of the reports: blank or the empty mask gives none (the far past or future).
QDateTime LimiteDoPeriodo(const QString& pData, bool pInicio)
{
    // An empty text passes this test too, as do "  /  /    " and "__/__/____". A single digit is
    // enough to send the text to validation instead.
    const bool vazia = std::all_of(pData.cbegin(), pData.cend(),
                                   [](QChar c) { return c == u'/' || c == u'_' || c.isSpace(); });
    if (vazia)
        return pInicio ? QDateTime(QDate(1900, 1, 1), QTime(0, 0))
                       : QDateTime(QDate(3000, 1, 1), QTime(0, 0));
    const QDate dia = ValidarData(pData, u"Data"_s);
    // The final bound is midnight of the following day, so that the whole last day fits: 31/01
    // gives 01/02 00:00, and a record of 31/01 at 23:59 lies below it. The bound must therefore be
    // compared with "less than", or a record at exactly 01/02 00:00 would be included.
    return QDateTime(pInicio ? dia : dia.addDays(1), QTime(0, 0));
}
} // namespace

TDataPacket TReposicao::RelReposicaoAnalise(int pCdReposicao, int pStatus, qint64 pCdProduto,
                                            const QString& pDataInicial, const QString& pDataFinal,
                                            int pTipoColeta, int pCdUsuario)
{
    // Both dates are checked before any query runs, so an invalid one stops the report at once.
    const QDateTime inicio = LimiteDoPeriodo(pDataInicial, true);
    const QDateTime fim = LimiteDoPeriodo(pDataFinal, false);
    const int espera = TEndereco::PegarEndereco(0, QString::fromUtf16(EstoqueTipo::EnderecoEspera))->Codigo();
    return TdmReposicao::Modulo().Analise(pCdReposicao, pStatus, pCdProduto, inicio, fim, pTipoColeta,
                                          pCdUsuario, espera);
}

QStringList TReposicao::ColunasFiltroTransferencia()
{
    return {u"Cdproduto"_s, u"NmProduto"_s,   u"NmLote"_s,          u"DtVencimento"_s,
            u"NmPallet"_s,  u"QtReservada"_s, u"nmEnderecoSetor"_s, u"NmPicking"_s};
}

TDataPacket TReposicao::RelTransfPicking(const TFiltrosReposicao& pFiltros)
{
    try {
        return TdmReposicao::Modulo().TransferenciasPicking(ParaModulo(pFiltros),
                                                            ColunasFiltroTransferencia());
    } catch (const Exception& e) {
        TReposicao().LogException(e.Message());
    }
}

// Accepts the columns of RelRepoMovimentacao except CdRegistro, which the list returns but does
// not offer as a filter.
QStringList TReposicao::ColunasFiltroMovimentacao()
{
    return {u"cdProduto"_s,    u"nmProduto"_s, u"NmPicking"_s,   u"nmLote"_s,
            u"dtVencimento"_s, u"NmPallet"_s,  u"QtReservada"_s, u"nmEnderecoSetor"_s,
            u"DtInicio"_s,     u"Cdusuario"_s, u"nmUsuario"_s,   u"flgIntegracao"_s};
}

TDataPacket TReposicao::RelRepoMovimentacao(const QString& pDataIni, const QString& pDataFin,
                                            int pCdReposicao, int pCdUsuario, qint64 pCdProduto,
                                            const TFiltrosReposicao& pFiltros)
{
    // Kept outside the try block so that a date error is not passed through LogException.
    const QDateTime inicio = LimiteDoPeriodo(pDataIni, true);
    const QDateTime fim = LimiteDoPeriodo(pDataFin, false);
    try {
        return TdmReposicao::Modulo().MovimentacoesPicking(inicio, fim, pCdReposicao, pCdUsuario, pCdProduto,
                                                           ParaModulo(pFiltros), ColunasFiltroMovimentacao());
    } catch (const Exception& e) {
        TReposicao().LogException(e.Message());
    }
}

TDataPacket TReposicao::ListarRelPallet(bool Coletor) const
{
    TdmReposicao& dm = TdmReposicao::Modulo();
    // The collector branch does not read saiBuscarAreaEspera: its collection rows come from the
    // proposal, where that parameter was already applied. The other branch looks for lots itself
    // and needs it.
    if (Coletor)
        return dm.LotesColeta(
            FCodigo, TEndereco::PegarEndereco(0, QString::fromUtf16(EstoqueTipo::EnderecoEspera))->Codigo());
    return dm.LotesPallet(FCodigo, TParametro::PegarParametro(u"endMascaraPallet"_s),
                          TParametro::PegarParametro(u"endMascaraPicking"_s),
                          TParametro::PegarParametro(u"saiBuscarAreaEspera"_s).trimmed() == u"1"_s);
}

TDataPacket TReposicao::ReposicaoItensColetor()
{
    // Both in-transit lists use one module call; false keeps a row's origin, true sums per
    // product, destination and lot.
    return TdmReposicao::Modulo().EmTransito(false);
}

TDataPacket TReposicao::ReposicaoLoteEndeColetor()
{
    return TdmReposicao::Modulo().EmTransito(true);
}

void TReposicao::MoveReservaToPicking(TMovimentacao& ObjMovimentacao)
{
    Q_UNUSED(ObjMovimentacao);
}

TDataPacket TReposicao::ListarReposicaoItens(int pCdReposicao)
{
    Q_UNUSED(pCdReposicao);
    return {};
}
