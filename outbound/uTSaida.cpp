/*
 * Loads outbound orders, derives their status from their volumes, and runs the operations that act
 * on a whole order: cancelling, moving to expedition, registering processing, deleting and handing
 * back to the ERP. Database access goes through the TdmSaida module, while volume changes go
 * through TSaidaVolume one volume at a time inside a transaction on the module's connection.
 * AtualizarStatus is the link between the two levels: it stores the status the volumes call for
 * and refreshes the object, so decisions on the status call it first. The search methods turn
 * typed texts into filter structures before querying.
 */
#include "outbound/uTSaida.h"

#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "masterdata/uTCaixaTipo.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTRota.h"
#include "outbound/uDmSaida.h"
#include "outbound/uFiltroProcessar.h"
#include "outbound/uTCarga.h"
#include "outbound/uTSaidaVolume.h"
#include "stock/uTEstoqueReserva.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// A typed date: blank or an empty mask ("  /  /    ") counts as none.
QString semMascaraVazia(const QString& pTexto)
{
    // An empty text passes all_of as well, so it also gives the empty result. "__/__/____" becomes
    // empty, while a half-typed "01/__/____" is kept as typed, for the date check to judge.
    const QString t = pTexto.trimmed();
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c == u'/' || c == u'_' || c.isSpace(); })
               ? QString()
               : t;
}

// Converts the whole text or raises the caller's message: "12a", or a number too large for 64
// bits, is refused rather than read in part.
qint64 numero(const QString& pTexto, const QString& pMensagem)
{
    bool ok = false;
    const qint64 valor = pTexto.toLongLong(&ok);
    if (!ok)
        throw Exception(pMensagem);
    return valor;
}

// One bound of a range given alone stands for both.
void umValeOsDois(QString& pInicial, QString& pFinal)
{
    // The two tests differ only when exactly one text is blank. Two blank texts stay blank, so
    // that the caller can put its own open bounds in their place.
    if (pInicial.isEmpty() != pFinal.isEmpty()) {
        if (pInicial.isEmpty())
            pInicial = pFinal;
        else
            pFinal = pInicial;
    }
}

// The route range of the order lists: one bound alone stands for both, blank is any route.
void faixaDeRotas(QString pInicial, QString pFinal, qint64& pRotaInicial, qint64& pRotaFinal)
{
    pInicial = pInicial.trimmed();
    pFinal = pFinal.trimmed();
    umValeOsDois(pInicial, pFinal);
    // "5" with a blank end gives routes 5 to 5; two blanks give 0 to 99999999. The filling-in has
    // to come before this, or "5" alone would run up to the open bound.
    pRotaInicial = pInicial.isEmpty() ? 0 : numero(pInicial, u"Rota Inicial inválida!"_s);
    pRotaFinal = pFinal.isEmpty() ? 99999999 : numero(pFinal, u"Rota Final inválida!"_s);
}
} // namespace

// The type and the status are created here because Tipo() and Status() dereference them without a
// null test.
TSaida::TSaida() : FTipo(std::make_unique<TSaidaTipo>()), FStatus(std::make_unique<TSaidaStatus>()) {}

// Defined here and not in the header, where TCliente and TCarga are only forward declared:
// unique_ptr needs the complete types to destroy them.
TSaida::~TSaida() = default;

void TSaida::setCodigoCliente(int valor)
{
    FCodigoCliente = valor;
    // A client already loaded is dropped when its code no longer matches, so the next Cliente()
    // reads the new one. Setting the same code again keeps the object.
    if (FCliente && FCliente->Codigo() != valor)
        FCliente.reset();
}

TCliente* TSaida::Cliente()
{
    if (!FCliente && FCodigoCliente > 0)
        FCliente = TCliente::PegarCliente(FCodigoCliente);
    // The order keeps ownership. The pointer is good only until another client or a different code
    // is set, or the order is destroyed.
    return FCliente.get();
}

void TSaida::setCliente(std::unique_ptr<TCliente> valor)
{
    FCliente = std::move(valor);
    FCodigoCliente = FCliente ? FCliente->Codigo() : 0;
}

void TSaida::setCodigoCarga(int valor)
{
    FCodigoCarga = valor;
    // The same rule as for the client: a loaded load must never disagree with FCodigoCarga.
    if (FCarga && FCarga->Codigo() != valor)
        FCarga.reset();
}

TCarga* TSaida::Carga()
{
    if (!FCarga && FCodigoCarga > 0)
        FCarga = TCarga::PegarCarga(FCodigoCarga);
    // Owned by the order, and null while the order is on no load.
    return FCarga.get();
}

void TSaida::setCarga(std::unique_ptr<TCarga> valor)
{
    FCarga = std::move(valor);
    FCodigoCarga = FCarga ? FCarga->Codigo() : 0;
}

// The lowest volume status decides, since an order is only as far along as its slowest volume; the
// other arguments matter just where the lowest alone is ambiguous. A result of 0 tells
// AtualizarStatus to write nothing.
int TSaida::StatusPelosVolumes(int pMenor, int pMaior, int pTipo, bool pReconferencia)
{
    switch (pMenor) {
    case 0:
        return CodigoDe(StatusSaida::Aberta);
    case CodigoDe(StatusVolume::Processado):
        // With all the work still ahead, the order type decides: a normal order (1) stays open,
        // while a cross-docking order (2) already counts as printed.
        return pTipo == 1 ? CodigoDe(StatusSaida::Aberta) : pTipo == 2 ? CodigoDe(StatusSaida::Impressa) : 0;
    case CodigoDe(StatusVolume::Impresso):
        // Lowest and highest both printed means nothing has started. A highest beyond that, such
        // as one volume already checked, means work is under way, so the order is in separation.
        return pMaior == CodigoDe(StatusVolume::Impresso) ? CodigoDe(StatusSaida::Impressa)
                                                          : CodigoDe(StatusSaida::EmSeparacao);
    case CodigoDe(StatusVolume::EmSeparacao):
    case CodigoDe(StatusVolume::Separado):
    case CodigoDe(StatusVolume::EmConferencia):
    case CodigoDe(StatusVolume::Conferido):
        return CodigoDe(StatusSaida::EmSeparacao);
    case CodigoDe(StatusVolume::EmExpedicao):
        // The reconference codes (101, 102) are higher than this one, so an open reconference
        // cannot show up in the lowest status. The flag reports it instead, and the stored status
        // is then left alone.
        return pReconferencia ? 0 : CodigoDe(StatusSaida::EmExpedicao);
    case CodigoDe(StatusVolume::Carregado):
    case CodigoDe(StatusVolume::EmTransito):
    case CodigoDe(StatusVolume::Entregue):
        // Reached only when no volume is below loaded. One volume loaded and another delivered
        // already finish the order; one still in expedition holds it back.
        return CodigoDe(StatusSaida::Finalizada);
    case CodigoDe(StatusVolume::Cancelado):
        // Cancelled must be the lowest status, so a single volume still being worked on keeps the
        // order from counting as cancelled.
        return CodigoDe(StatusSaida::Cancelada);
    case CodigoDe(StatusVolume::EmReconferencia):
    case CodigoDe(StatusVolume::Reconferido):
        return CodigoDe(StatusSaida::EmSeparacao);
    default:
        return 0;
    }
}

bool TSaida::DadosClienteOcultos()
{
    // Only the text "0" hides the data; any other value, blank included, shows them.
    return TParametro::PegarParametro(u"saiExibirDadosCliente"_s).trimmed() == u"0"_s;
}

std::unique_ptr<TSaida> TSaida::DaLinha(const TDataPacket& pLinha, qint64 pCodigo, bool pClienteOculto)
{
    // Raising here guarantees the reads of row 0 below a row to work on. The method is static, so
    // a temporary object does the logging.
    if (pLinha.IsEmpty())
        TSaida().LogExceptionSemPrefixo(u"Código da Saída("_s + QString::number(pCodigo) +
                                        u") não encontrado!"_s);
    auto saida = std::make_unique<TSaida>();
    saida->FCodigo = pLinha.AsLargeInt(0, u"cdSaida"_s);
    saida->FData = pLinha.AsDateTime(0, u"dtSaida"_s);
    saida->FDocumento = pLinha.AsString(0, u"nrDocumento"_s);
    saida->FTipo->setCodigo(pLinha.AsInteger(0, u"cdSaidaTipo"_s));
    saida->FTipo->setNome(pLinha.AsString(0, u"nmSaidaTipo"_s));
    saida->FStatus->setCodigo(pLinha.AsInteger(0, u"cdSaidaStatus"_s));
    saida->FStatus->setNome(pLinha.AsString(0, u"nmSaidaStatus"_s));
    const int cliente = pLinha.AsInteger(0, u"cdCliente"_s);
    // Client 15 becomes -15 when hidden. The code is still different from 0, which tells "hidden"
    // from "no client", but Cliente() loads only codes above 0 and so returns null.
    saida->FCodigoCliente = pClienteOculto ? -cliente : cliente;
    saida->FCodigoCarga = pLinha.AsInteger(0, u"cdCarga"_s);
    return saida;
}

std::unique_ptr<TSaida> TSaida::PegarSaida(qint64 pCodigo)
{
    const TDataPacket l = TdmSaida::Modulo().PegarSaida(pCodigo);
    // The parameter is read only once the order was found, so an unknown code is reported as such
    // even if reading the parameter would fail too.
    return DaLinha(l, pCodigo, !l.IsEmpty() && DadosClienteOcultos());
}

TSaidaExibida TSaida::PegarSaidaExibida(qint64 pCodigo)
{
    const QString ocultar = u"saiExibirDadosCliente"_s;
    const QString mascara = u"endMascaraPicking"_s;
    // The names of both parameters go into the query, which returns their values along with the
    // order, its client, the route and the box type.
    const TDataPacket l = TdmSaida::Modulo().PegarSaidaExibir(pCodigo, ocultar, mascara);
    // A parameter missing is refused as reading it alone refuses it.
    const auto parametro = [&](const QString& nome, const QString& campo) {
        // The suffix selects the columns: "Ocultar" reads the count in qtParametroOcultar and the
        // value in vlParametroOcultar. A count of 0 means the parameter has no row.
        return l.AsInteger(0, u"qtParametro"_s + campo) == 0 ? TParametro::PegarParametro(nome)
                                                             : l.AsString(0, u"vlParametro"_s + campo);
    };
    const bool oculto = !l.IsEmpty() && parametro(ocultar, u"Ocultar"_s).trimmed() == u"0"_s;
    TSaidaExibida exibida;
    // DaLinha raises on an empty packet, so everything after this may read row 0.
    exibida.Saida = DaLinha(l, pCodigo, oculto);
    const TSaida& saida = *exibida.Saida;
    // What the statement did not find (or, for a stored negative client code, did not look
    // for) is read again alone, which refuses it as before.
    const int cliente = l.AsInteger(0, u"cdCliente"_s);
    // A hidden client has a negative code and enters here too; only an order without a client
    // leaves the client and route texts blank and the volume at 0.
    if (saida.CodigoCliente() != 0) {
        // Tests the stored code from the packet, not the one in the object, which may have been
        // negated.
        const bool achado = cliente > 0 && !l.IsNull(0, u"cdClienteCadastro"_s);
        std::unique_ptr<TCliente> lido;
        if (!achado)
            lido = TCliente::PegarCliente(saida.CodigoCliente());
        // A client read alone takes precedence. Otherwise hiding gives 0, and only then is the
        // code in the packet shown.
        const int codigo = lido ? lido->Codigo() : oculto ? 0 : l.AsInteger(0, u"cdClienteCadastro"_s);
        exibida.CodigoCliente = QString::number(codigo);
        exibida.NomeCliente = lido     ? lido->Nome()
                              : oculto ? TCliente::NomeOculto()
                                       : l.AsString(0, u"nmCliente"_s);
        const int codigoRota = lido ? lido->CodigoRota() : l.AsInteger(0, u"cdRota"_s);
        if (codigoRota > 0) {
            // The route columns are trusted only when the client came from the same row; with a
            // client read separately, its route is read separately too.
            const bool rotaAchada = achado && !l.IsNull(0, u"cdRotaStatusCadastro"_s);
            std::unique_ptr<TRota> rota;
            if (!rotaAchada)
                rota = TRota::PegarRota(codigoRota);
            exibida.CodigoRota = QString::number(rota ? rota->Codigo() : l.AsInteger(0, u"cdRotaCadastro"_s));
            const int tipoCaixa = rota ? rota->CodigoTipoCaixa() : l.AsInteger(0, u"cdCaixaTipo"_s);
            // Box type 0 is a real code (the closed case), so only a negative one leaves the
            // volume at 0.
            if (tipoCaixa >= 0) {
                if (rotaAchada && !l.IsNull(0, u"cdCaixaTipoStatusCadastro"_s)) {
                    // A box of 40000 cm³ used at 80% gives 32000. Converting the first factor
                    // makes the whole product floating point, so it cannot overflow an int.
                    exibida.VolumeUtilCaixa =
                        double(l.AsInteger(0, u"Volume"_s)) * l.AsInteger(0, u"Aproveitamento"_s) / 100.0;
                } else {
                    const auto tipo = TCaixaTipo::PegarTipoCaixa(tipoCaixa);
                    exibida.VolumeUtilCaixa = double(tipo->Volume()) * tipo->Aproveitamento() / 100.0;
                }
            }
        }
    }
    exibida.MascaraPicking = parametro(mascara, u"Mascara"_s);
    return exibida;
}

// Works in two steps: store the status the volumes call for, then read back what is stored. The
// object therefore shows the database's value even when nothing was written.
void TSaida::AtualizarStatus()
{
    TdmSaida& dm = TdmSaida::Modulo();
    const TDataPacket v = dm.StatusDosVolumes(FCodigo);
    if (!v.IsEmpty()) {
        const int novo =
            StatusPelosVolumes(v.AsInteger(0, u"Menor"_s), v.AsInteger(0, u"Maior"_s),
                               v.AsInteger(0, u"cdSaidaTipo"_s), v.AsInteger(0, u"Reconferencia"_s) > 0);
        // Skips the write both when the volumes give no answer (0) and when the status is already
        // right.
        if (novo > 0 && novo != v.AsInteger(0, u"cdSaidaStatus"_s))
            dm.GravarStatus(FCodigo, novo);
    }
    const TDataPacket s = dm.LerStatus(FCodigo);
    // An order that is no longer there leaves status 0 and a blank name instead of the old values.
    FStatus->setCodigo(s.IsEmpty() ? 0 : s.AsInteger(0, u"cdSaidaStatus"_s));
    FStatus->setNome(s.IsEmpty() ? QString() : s.AsString(0, u"nmSaidaStatus"_s));
}

bool TSaida::Integrada()
{
    // Asking the question can write: the recomputed status is stored before it is tested.
    AtualizarStatus();
    const int status = FStatus->Codigo();
    return status == CodigoDe(StatusSaida::EmExpedicao) || status == CodigoDe(StatusSaida::Finalizada) ||
           status == CodigoDe(StatusSaida::Cancelada);
}

void TSaida::AtualizarDataProcessamento()
{
    TdmSaida::Modulo().AtualizarDataProcessamento(FCodigo);
}

void TSaida::Cancelar(THistorico& pHistorico)
{
    LogFmt(u"Iniciando cancelamento da Saída %d."_s, {FCodigo});
    // The object may have been loaded some time ago, or hold only a code, so the status is
    // refreshed before it decides whether cancelling is allowed.
    AtualizarStatus();
    const int status = FStatus->Codigo();
    if (status == CodigoDe(StatusSaida::Finalizada) || status == CodigoDe(StatusSaida::Cancelada)) {
        LogWarnFmt(u"Cancelamento bloqueado para Saída %d: status atual = %d."_s, {FCodigo, status});
        LogExceptionSemPrefixo(u"Operação não permitida!\r\n"_s + (status == CodigoDe(StatusSaida::Finalizada)
                                                                       ? u"Esta Saída já foi Finalizada!"_s
                                                                       : u"Esta Saída já foi Cancelada!"_s));
    }
    const TDataPacket volumes = ListarVolumes();
    if (volumes.IsEmpty())
        LogExceptionSemPrefixo(
            u"Operação inválida!\r\nEsta Saída não possui volumes para ser cancelada. Tente "
            u"Excluir a Saída"_s);
    // Row 0 seeds the minimum, which is why the empty list has to be refused first.
    int menor = volumes.AsInteger(0, u"cdVolumeStatus"_s);
    for (int i = 1; i < volumes.RecordCount(); ++i)
        menor = std::min(menor, volumes.AsInteger(i, u"cdVolumeStatus"_s));
    if (menor == CodigoDe(StatusVolume::Carregado))
        LogExceptionSemPrefixo(u"Operação não permitida!\r\nEsta Saída já foi Carregada!"_s);

    bool cancelada = false;
    try {
        {
            // Every volume's work in one transaction: a failure on any of them undoes them all.
            TTransacao transacao(TdmSaida::Modulo().Conexao());
            for (int i = 0; i < volumes.RecordCount(); ++i) {
                const int st = volumes.AsInteger(i, u"cdVolumeStatus"_s);
                // Volumes from loaded to cancelled are passed over, so volumes cancelled earlier
                // do not get a second cancellation.
                if (st >= CodigoDe(StatusVolume::Carregado) && st <= CodigoDe(StatusVolume::Cancelado))
                    continue;
                TSaidaVolume volume;
                volume.setCodigo(volumes.AsLargeInt(i, u"cdVolume"_s));
                // The volume takes ownership of the order it is given, so it gets a new object
                // holding just the code. Handing over this one would have it destroyed along with
                // the volume.
                auto saida = std::make_unique<TSaida>();
                saida->setCodigo(FCodigo);
                volume.setSaida(std::move(saida));
                volume.RegistrarCancelamento(pHistorico, false);
            }
            transacao.Commit();
        }
        // Set once the transaction's block has closed and before the hand-back, so the handler can
        // tell a failed cancellation from a failed integration.
        cancelada = true;
        // Runs outside the transaction on purpose: an error from the ERP side can no longer undo
        // the cancelled volumes.
        IntegrarComERP(FCodigo);
        LogFmt(u"Cancelamento da Saída %d concluído com sucesso."_s, {FCodigo});
    } catch (const Exception& e) {
        // The refresh has a try of its own, so that a second failure is only logged and the
        // original error is still the one reported.
        try {
            AtualizarStatus();
        } catch (const Exception& r) {
            LogError(r.Message());
        }
        // A hand-back that failed after the commit: the order is cancelled, and the hand-back
        // alone can be run again (IntegrarComERP).
        if (cancelada)
            LogExceptionFmt(
                u"Saída %d cancelada com sucesso.\r\nErro: Integração com ERP. \r\n%s\r\nA Integração "
                u"da Saída pode ser refeita."_s,
                {FCodigo, e.Message()});
        LogExceptionFmt(u"Erro ao cancelar Saída %d: %s"_s, {FCodigo, e.Message()});
    }
    // The cancellation and the hand-back are done: the status was recomputed inside the
    // transaction, so a failure of this last reading is logged and does not turn the done
    // cancellation into a reported failure.
    try {
        AtualizarStatus();
    } catch (const Exception& e) {
        LogError(e.Message());
    }
}

void TSaida::ExcluirVolumes()
{
    LogFmt(u"Iniciado método: ExcluirVolumes. Saída: %d."_s, {FCodigo});
    TTransacao transacao(TdmSaida::Modulo().Conexao());
    try {
        TEstoqueReserva::ExcluirSaida(FCodigo);
        TdmSaida::Modulo().ExcluirVolumes(FCodigo);
        transacao.Commit();
    } catch (const Exception& e) {
        // This raises, so the transaction is left without a commit and the closing log line is
        // written only when the deletion went through.
        LogExceptionSemPrefixo(e.Message());
    }
    LogFmt(u"Finalizado método: ExcluirVolumes. Saída: %d."_s, {FCodigo});
}

void TSaida::RegistrarEmExpedicao(THistorico& pHistorico)
{
    LogFmt(u"Registrando expedição para Saída %d."_s, {FCodigo});
    // Every volume or none: inside the caller's transaction, or one of its own.
    TTransacao transacao(TdmSaida::Modulo().Conexao());
    // Listed inside the transaction that changes the volumes. There is no handler here: an error
    // goes to the caller as it is and leaves the transaction uncommitted.
    const TDataPacket volumes = ListarVolumes();
    for (int i = 0; i < volumes.RecordCount(); ++i) {
        // Cancelled volumes must not come back to life; any other status is accepted, so a loaded
        // volume returns to expedition.
        if (volumes.AsInteger(i, u"cdVolumeStatus"_s) == CodigoDe(StatusVolume::Cancelado))
            continue;
        TSaidaVolume volume;
        volume.setCodigo(volumes.AsLargeInt(i, u"cdVolume"_s));
        auto saida = std::make_unique<TSaida>();
        saida->setCodigo(FCodigo);
        volume.setSaida(std::move(saida));
        volume.AlterarStatus(StatusVolume::EmExpedicao, pHistorico);
    }
    transacao.Commit();
    LogFmt(u"Expedição da Saída %d registrada com sucesso."_s, {FCodigo});
}

TDataPacket TSaida::ListarVolumes() const
{
    return TdmSaida::Modulo().ListarVolumes(FCodigo);
}

TDataPacket TSaida::ListarItens() const
{
    // Reads the mask parameter on each call. A caller that already has it, as from
    // PegarSaidaExibida, can use the other overload and save the read.
    return ListarItens(TParametro::PegarParametro(u"endMascaraPicking"_s));
}

TDataPacket TSaida::ListarItens(const QString& pMascaraPicking) const
{
    return TdmSaida::Modulo().ListarItens(FCodigo, pMascaraPicking);
}

TDataPacket TSaida::Pesquisar(QString pCodigo, QString pDataInicial, QString pDataFinal, QString pDocumento,
                              QString pCaixa, QString pLacre, QString pRotaInicial, QString pRotaFinal,
                              QString pTipo, QString pSetor, QString pStatus, QString pCliente)
{
    // 1. A code or a document leaves the dates out.
    ValidarParametroTexto(pCodigo);
    ValidarParametroTexto(pDocumento);
    pDataInicial = semMascaraVazia(pDataInicial);
    pDataFinal = semMascaraVazia(pDataFinal);
    // Both texts have been through ValidarParametroTexto, and "%" here means no filter. A code
    // typed together with dates is therefore searched over the open range below, not within those
    // dates.
    if (pCodigo != u"%"_s || pDocumento != u"%"_s) {
        pDataInicial.clear();
        pDataFinal.clear();
    }
    // 2. One date alone stands for both.
    umValeOsDois(pDataInicial, pDataFinal);
    TFiltroSaidas f;
    f.Codigo = pCodigo;
    f.Documento = pDocumento;
    // Blank dates become bounds wide enough to take in every realistic order, so the query always
    // receives two valid dates.
    f.DataInicial = pDataInicial.isEmpty() ? QDate(1900, 1, 1) : ValidarData(pDataInicial, u"Data Inicial"_s);
    f.DataFinal = pDataFinal.isEmpty() ? QDate(3000, 1, 1) : ValidarData(pDataFinal, u"Data Final"_s);
    // 3. Box (blank: every volume) and seal.
    pCaixa = pCaixa.trimmed();
    // 0 means every box, so typing 0 has the same effect as leaving the field blank.
    f.Caixa = pCaixa.isEmpty() || pCaixa == u"%"_s ? 0 : numero(pCaixa, u"Código da Caixa inválido!"_s);
    ValidarParametroTexto(pLacre);
    f.Lacre = pLacre;
    // 4. Route bounds: one alone stands for both.
    faixaDeRotas(pRotaInicial, pRotaFinal, f.RotaInicial, f.RotaFinal);
    // 5. The other filters.
    ValidarParametroTexto(pTipo);
    ValidarParametroTexto(pSetor);
    ValidarParametroTexto(pStatus);
    ValidarParametroTexto(pCliente);
    f.Tipo = pTipo;
    f.Setor = pSetor;
    f.Status = pStatus;
    f.Cliente = pCliente;
    // The setting travels in the filter, so the query can hide the client's name in its rows.
    f.ClienteOculto = DadosClienteOcultos();
    return TdmSaida::Modulo().Pesquisar(f);
}

// Builds the filter without querying anything. The texts are taken by value because they are
// cleared and filled in along the way.
TFiltroProcessar FiltroProcessar(int pCodigoTipo, QString pCodigo, QString pDocumento, QString pDataInicial,
                                 QString pDataFinal, QString pRotaInicial, QString pRotaFinal, QString pSetor,
                                 QString pStatus, QString pCliente)
{
    // 1. A code or a document leaves out the dates and the route bounds.
    pDataInicial = semMascaraVazia(pDataInicial);
    pDataFinal = semMascaraVazia(pDataFinal);
    ValidarParametroTexto(pCodigo);
    ValidarParametroTexto(pDocumento);
    // Worked out once, before the texts are cleared, because it decides two things: whether dates
    // and routes are dropped, and whether a blank date is filled in or refused.
    const bool porPedido = pCodigo != u"%"_s || pDocumento != u"%"_s;
    if (porPedido) {
        pDataInicial.clear();
        pDataFinal.clear();
        pRotaInicial.clear();
        pRotaFinal.clear();
    }
    // 2. One date alone stands for both; without a code or a document a date is required.
    umValeOsDois(pDataInicial, pDataFinal);
    TFiltroProcessar f;
    // The dates are by now both blank or both filled, so a search with neither date nor code is
    // refused on the initial date. With a code, blanks open the range from 2000 to 3000.
    if (!pDataInicial.isEmpty())
        f.DataInicial = ValidarData(pDataInicial, u"Data Inicial"_s);
    else if (porPedido)
        f.DataInicial = QDate(2000, 1, 1);
    else
        throw Exception(u"Data Inicial inválida!"_s);
    if (!pDataFinal.isEmpty())
        f.DataFinal = ValidarData(pDataFinal, u"Data Final"_s);
    else if (porPedido)
        f.DataFinal = QDate(3000, 1, 1);
    else
        throw Exception(u"Data Final inválida!"_s);
    // 3. One route bound alone stands for both.
    faixaDeRotas(pRotaInicial, pRotaFinal, f.RotaInicial, f.RotaFinal);
    ValidarParametroTexto(pSetor);
    ValidarParametroTexto(pStatus);
    ValidarParametroTexto(pCliente);
    f.Tipo = pCodigoTipo;
    f.Codigo = pCodigo;
    f.Documento = pDocumento;
    f.Setor = pSetor;
    f.Status = pStatus;
    f.Cliente = pCliente;
    return f;
}

TDataPacket TSaida::ListarSaidasProcessar(int pCodigoTipo, QString pCodigo, QString pDocumento,
                                          QString pDataInicial, QString pDataFinal, QString pRotaInicial,
                                          QString pRotaFinal, QString pSetor, QString pStatus,
                                          QString pCliente, bool Reprocessar, bool Imprimir,
                                          int /*pTipoCaixa*/, bool ApenasPedidosNaoProcessados)
{
    // The texts are this method's own copies and are not used again, so they are moved on.
    TFiltroProcessar f =
        FiltroProcessar(pCodigoTipo, std::move(pCodigo), std::move(pDocumento), std::move(pDataInicial),
                        std::move(pDataFinal), std::move(pRotaInicial), std::move(pRotaFinal),
                        std::move(pSetor), std::move(pStatus), std::move(pCliente));
    // 4. The extra condition.
    f.ComVolumes = Imprimir || Reprocessar;
    // Printing and reprocessing win over the unprocessed filter: with Imprimir and
    // ApenasPedidosNaoProcessados both true, only ComVolumes is set. Both conditions together
    // would match no order, since one requires volumes and the other requires none.
    f.NaoProcessados = !f.ComVolumes && ApenasPedidosNaoProcessados;
    return TdmSaida::Modulo().ListarSaidasProcessar(f);
}

void TSaida::Excluir(qint64 pCodigo, THistorico& pHistorico)
{
    TdmSaida& dm = TdmSaida::Modulo();
    // Never loaded; it only serves the logging calls of this static method.
    TSaida saida;
    if (dm.ContarVolumes(pCodigo) > 0)
        saida.LogExceptionSemPrefixo(u"Operação não permitida!\rEsta Saída já foi processada e não pode ser "
                                     u"excluída. Tente Cancelar a Saída."_s);
    TTransacao transacao(dm.Conexao());
    try {
        // Nothing deleted: no audit row for an order that is not there.
        if (dm.Excluir(pCodigo) == 0)
            throw Exception(u"Código da Saída("_s + QString::number(pCodigo) + u") não encontrado!"_s);
        // The caller's history object is overwritten with the function, the record and the note,
        // so it must not be expected to keep earlier values.
        pHistorico.setCodigoFuncao(CodigoDe(Funcao::SaidasVolumes));
        pHistorico.setCodigoRegistro(pCodigo);
        pHistorico.setObservacao(u"Excluída"_s);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        saida.LogExceptionSemPrefixo(e.Message());
    }
}

void TSaida::ExcluirRessuprimento(qint64 vCdSaida)
{
    TdmSaida& dm = TdmSaida::Modulo();
    TTransacao transacao(dm.Conexao());
    try {
        // The status condition belongs to the data module. This method only wraps the deletion in
        // a transaction and does not tell the caller whether an order was removed.
        dm.ExcluirRessuprimento(vCdSaida);
        transacao.Commit();
    } catch (const Exception& e) {
        TSaida().LogExceptionSemPrefixo(e.Message());
    }
}

// Has no handler, so an error skips the closing log line and reaches the caller; Cancelar relies
// on that to report a hand-back that failed after its commit.
void TSaida::IntegrarComERP(qint64 pCodigo)
{
    const TSaida saida;
    saida.LogFmt(u"Integrando Saída %d com o ERP."_s, {pCodigo});
    TdmSaida::Modulo().IntegrarComERP(pCodigo);
    saida.LogFmt(u"Integração ERP concluída para Saída %d."_s, {pCodigo});
}

TDataPacket TSaida::ListarSaidasCliente(int pCodCliente)
{
    return TdmSaida::Modulo().ListarSaidasCliente(pCodCliente);
}

TDataPacket TSaida::ListarSaidasVolumesCliente(qint64 pSaida)
{
    // The same query as the ListarVolumes member, for callers that have only the code.
    return TdmSaida::Modulo().ListarVolumes(pSaida);
}

TDataPacket TSaida::ListarSaidasProdutoCliente(qint64 pCdVolume)
{
    return TdmSaida::Modulo().ListarSaidasProdutoCliente(pCdVolume);
}

void TSaida::RegistrarProcessamento(THistorico& pHistorico)
{
    LogFmt(u"Registrando processamento para Saída %d."_s, {FCodigo});
    // Every volume or none: inside the caller's transaction, or one of its own.
    TTransacao transacao(TdmSaida::Modulo().Conexao());
    // Only volumes at status 1 come back, so an order with none just logs the start and the end.
    const TDataPacket volumes = TdmSaida::Modulo().VolumesProcessados(FCodigo);
    for (int i = 0; i < volumes.RecordCount(); ++i) {
        // Unlike the cancellation, which sets only the code, the volume is loaded in full here
        // before its order is replaced by one holding just the code.
        std::unique_ptr<TSaidaVolume> volume =
            TSaidaVolume::PegarVolume(QString::number(volumes.AsLargeInt(i, u"cdVolume"_s)));
        auto saida = std::make_unique<TSaida>();
        saida->setCodigo(FCodigo);
        volume->setSaida(std::move(saida));
        volume->RegistrarProcessado(pHistorico);
    }
    transacao.Commit();
    LogFmt(u"Processamento da Saída %d registrado com sucesso."_s, {FCodigo});
}

void TSaida::VerificarPendenciasCrossDocking()
{
    // Acts as a guard to run before new orders are processed: it returns quietly at 0 and raises
    // with the count otherwise.
    const int pendentes = TdmSaida::Modulo().ContarCrossDockingPendentes();
    if (pendentes > 0)
        TSaida().LogExceptionSemPrefixo(
            u"Operação inválida!\r\nExistem "_s + Format(u"%.0n"_s, {static_cast<double>(pendentes)}) +
            u" Saídas com a separação pendente. Finalize essas separações antes de "
            u"processar novas Saídas."_s);
}

bool TSaida::ProdutoSemPicking(qint64 Saida)
{
    // The query's answer is reversed: true means that no product without a picking address was
    // found, and false that there is one.
    return !TdmSaida::Modulo().TemProdutoSemPicking(Saida);
}
