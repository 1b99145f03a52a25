// Conference, loading, dispatch and delivery of a load: the volume scans of each phase, the
// check that every volume was scanned, finishing and cancelling a phase, the departure, the
// delivery and the lists a conference or delivery screen starts from.
#include "outbound/uTCarga.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uDmCarga.h"
#include "outbound/uDmCargaConferencia.h"
#include "outbound/uTSaida.h"

#include <QHash>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// The phase a scan belongs to, with its texts.
struct TFaseEscaneamento
{
    StatusCarga Status;
    const char16_t* Registro;
    const char16_t* Repetido;
    const char16_t* Mensagem;
};

constexpr TFaseEscaneamento FaseConferencia{StatusCarga::Conferindo, u"Conferindo volume %d na Carga %d.",
                                            u"Volume %d já foi conferido na Carga %d.",
                                            u"O Volume informado já foi conferido!"};
constexpr TFaseEscaneamento FaseCarregamento{StatusCarga::Carregando, u"Carregando volume %d na Carga %d.",
                                             u"Volume %d já foi carregado na Carga %d.",
                                             u"O Volume informado já foi carregado!"};

// The business class's logging, handed down by its members.
struct TRegistroCarga
{
    std::function<void(const QString&, const QVariantList&)> Informar;
    std::function<void(const QString&, const QVariantList&)> Avisar;
    // Logs and raises the message as it is.
    std::function<void(const QString&)> Recusar;
};

const QString& CargaFinalizada()
{
    static const QString texto = u"Operação não permitida!\rEsta Carga já foi Carregada/Finalizada."_s;
    return texto;
}

// Why the volume was not scanned into the load, read after the insert skipped it.
QString MotivoDaRecusa(int pCarga, qint64 pVolume, bool& pRepetido)
{
    const TDataPacket s = TdmCargaConferencia::Modulo().SituacaoDaConferencia(pCarga, pVolume);
    pRepetido = false;
    if (s.AsInteger(0, u"qtCarga"_s) == 0)
        return u"Código da Carga não encontrado!"_s;
    if (!s.IsNull(0, u"cdCargaConferida"_s)) {
        pRepetido = true;
        return {};
    }
    if (s.AsInteger(0, u"qtVolume"_s) == 0)
        return u"Código do Volume não encontrado!"_s;
    if (s.AsInteger(0, u"cdVolumeStatus"_s) == CodigoDe(StatusVolume::Cancelado))
        return u"Operação não permitida!\rO Volume informado foi Cancelado."_s;
    return u"Operação não permitida!\rO Volume informado não pertence a esta Carga."_s;
}

// The load's status read again and held until the transaction ends; refuses a load that is
// not there.
int StatusTravado(int pCarga)
{
    const TDataPacket status = TdmCarga::Modulo().TravarCarga(pCarga);
    if (status.IsEmpty())
        throw Exception(u"Código da Carga não encontrado!"_s);
    return status.AsInteger(0, u"cdCargaStatus"_s);
}

// A scan of either phase. The load's row is held from its status read until the scan row is
// written (inside the caller's transaction when one is open), so that what the scan decides
// from the status stands: a load another workstation closed meanwhile is refused instead of
// taking a scan row or being pulled back into a phase, and of scanners starting one phase
// at once only the first writes its start.
void Escanear(TCarga& pCarga, const TFaseEscaneamento& pFase, qint64 pVolume, THistorico& pHistorico,
              const TRegistroCarga& pRegistro)
{
    pRegistro.Informar(QString::fromUtf16(pFase.Registro), {pVolume, pCarga.Codigo()});
    // A load closed for the scanner would be pulled back into a phase.
    if (TCarga::StatusFechado(pCarga.Status().Codigo()))
        pRegistro.Recusar(CargaFinalizada());
    TdmCargaConferencia& dm = TdmCargaConferencia::Modulo();
    const int codigoAnterior = pCarga.Status().Codigo();
    const QString nomeAnterior = pCarga.Status().Nome();
    // A refusal found inside the transaction (which wrote nothing), logged and raised after it.
    QString recusa;
    bool repetido = false;
    // The load's status as the scan leaves it.
    int depois = codigoAnterior;
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            recusa.clear();
            repetido = false;
            const TDataPacket status = TdmCarga::Modulo().TravarCarga(pCarga.Codigo());
            depois = status.IsEmpty() ? codigoAnterior : status.AsInteger(0, u"cdCargaStatus"_s);
            if (!status.IsEmpty() && TCarga::StatusFechado(depois)) {
                recusa = CargaFinalizada();
            } else if (dm.InserirConferencia(pCarga.Codigo(), pVolume) == 0) {
                recusa = MotivoDaRecusa(pCarga.Codigo(), pVolume, repetido);
            } else if (depois != CodigoDe(pFase.Status)) {
                pCarga.AlterarStatus(CodigoDe(pFase.Status), pHistorico);
                depois = CodigoDe(pFase.Status);
            }
            // The object follows the stored status, read before the commit so that a failure
            // leaves neither the scan nor a status the object does not know.
            if (pCarga.Status().Codigo() != depois)
                pCarga.AtualizarStatus();
        });
    } catch (const Exception&) {
        pCarga.Status().setCodigo(codigoAnterior);
        pCarga.Status().setNome(nomeAnterior);
        throw;
    }
    if (repetido) {
        pRegistro.Avisar(QString::fromUtf16(pFase.Repetido), {pVolume, pCarga.Codigo()});
        throw Exception(QString::fromUtf16(pFase.Mensagem));
    }
    if (!recusa.isEmpty())
        pRegistro.Recusar(recusa);
}

// A delivery time as a packet holds it (a date-time, a date, or an ISO text); invalid when
// it is none of them.
QDateTime DataDeEntrega(const QVariant& pValor)
{
    if (pValor.isNull())
        return {};
    if (pValor.typeId() == QMetaType::QDateTime)
        return pValor.toDateTime();
    if (pValor.typeId() == QMetaType::QDate)
        return pValor.toDate().startOfDay();
    if (pValor.typeId() == QMetaType::QString) {
        const QString texto = pValor.toString().trimmed();
        QDateTime d = QDateTime::fromString(texto, Qt::ISODateWithMs);
        if (!d.isValid())
            d = QDateTime::fromString(texto, u"dd/MM/yyyy HH:mm:ss"_s);
        if (!d.isValid())
            d = QDateTime::fromString(texto, u"dd/MM/yyyy HH:mm"_s);
        if (!d.isValid()) {
            const QDate dia = QDate::fromString(texto, u"dd/MM/yyyy"_s);
            if (dia.isValid())
                d = dia.startOfDay();
        }
        return d;
    }
    return {};
}
} // namespace

void TCarga::ConferirVolume(qint64 pCodigoVolume, THistorico& pHistorico)
{
    Escanear(*this, FaseConferencia, pCodigoVolume, pHistorico,
             {[this](const QString& m, const QVariantList& a) { LogFmt(m, a); },
              [this](const QString& m, const QVariantList& a) { LogWarnFmt(m, a); },
              [this](const QString& m) { LogExceptionSemPrefixo(m); }});
}

void TCarga::CarregarVolume(qint64 pCodigoVolume, THistorico& pHistorico)
{
    Escanear(*this, FaseCarregamento, pCodigoVolume, pHistorico,
             {[this](const QString& m, const QVariantList& a) { LogFmt(m, a); },
              [this](const QString& m, const QVariantList& a) { LogWarnFmt(m, a); },
              [this](const QString& m) { LogExceptionSemPrefixo(m); }});
}

void TCarga::ValidarConferencia() const
{
    const int pendentes = TdmCargaConferencia::Modulo().SaidasNaoConferidas(FCodigo);
    if (pendentes < 0)
        LogExceptionSemPrefixo(u"Código da Carga não encontrado!"_s);
    if (pendentes > 0)
        LogExceptionSemPrefixo(u"Operação não permitida!\rA Carga não foi totalmente conferida."_s);
}

void TCarga::RegistrarConferencia(int pCodigoStatus, THistorico& pHistorico)
{
    LogFmt(u"Registrando conferência da Carga %d, status alvo = %d."_s, {FCodigo, pCodigoStatus});
    const int codigoAnterior = FStatus->Codigo();
    const QString nomeAnterior = FStatus->Nome();
    try {
        const auto alvo = static_cast<StatusCarga>(pCodigoStatus);
        if (alvo != StatusCarga::Conferindo && alvo != StatusCarga::Conferida &&
            alvo != StatusCarga::Carregada)
            throw Exception(
                u"Operação inválida!\rStatus da Carga inválido para o registro da conferência: "_s +
                QString::number(pCodigoStatus) + u'.');
        TTransacao::Repetir(TdmCargaConferencia::Modulo().Conexao(), [&] {
            const auto atual = static_cast<StatusCarga>(StatusTravado(FCodigo));
            if (alvo == StatusCarga::Conferida && atual == StatusCarga::Carregando)
                throw Exception(u"Operação não permitida!\rEsta Carga já está sendo Carregada!"_s);
            if (StatusFechado(CodigoDe(atual)))
                throw Exception(MensagemCargaFechada());
            if (alvo == StatusCarga::Carregada) {
                AlterarStatusSaidas(CodigoDe(StatusVolume::Carregado), pHistorico);
                RegistrarVolumePeso();
            }
            TdmCarga::Modulo().ExcluirConferencia(FCodigo);
            AlterarStatus(pCodigoStatus, pHistorico);
            AtualizarStatus();
        });
    } catch (const Exception& e) {
        FStatus->setCodigo(codigoAnterior);
        FStatus->setNome(nomeAnterior);
        LogExceptionFmt(u"Erro ao registrar conferência da Carga %d: %s"_s, {FCodigo, e.Message()});
    }
    LogFmt(u"Conferência da Carga %d registrada com sucesso (status=%d)."_s, {FCodigo, pCodigoStatus});
}

void TCarga::CancelarConferencia(THistorico& pHistorico)
{
    LogWarnFmt(u"Cancelando conferência da Carga %d."_s, {FCodigo});
    const int codigoAnterior = FStatus->Codigo();
    const QString nomeAnterior = FStatus->Nome();
    try {
        TTransacao::Repetir(TdmCargaConferencia::Modulo().Conexao(), [&] {
            const int atual = StatusTravado(FCodigo);
            if (atual == CodigoDe(StatusCarga::Carregando))
                throw Exception(u"Operação não permitida!\rEsta Carga já está sendo Carregada."_s);
            if (StatusFechado(atual))
                throw Exception(CargaFinalizada());
            pHistorico.setObservacao(u"Conferência da Carga cancelada"_s);
            TdmCarga::Modulo().ExcluirConferencia(FCodigo);
            AlterarStatus(CodigoDe(StatusCarga::Aguardando), pHistorico);
            AtualizarStatus();
        });
    } catch (const Exception& e) {
        FStatus->setCodigo(codigoAnterior);
        FStatus->setNome(nomeAnterior);
        LogExceptionFmt(u"Erro ao cancelar conferência da Carga %d: %s"_s, {FCodigo, e.Message()});
    }
    LogFmt(u"Conferência da Carga %d cancelada com sucesso."_s, {FCodigo});
}

void TCarga::CancelarCarregamento(THistorico& pHistorico)
{
    LogWarnFmt(u"Cancelando carregamento da Carga %d."_s, {FCodigo});
    const int codigoAnterior = FStatus->Codigo();
    const QString nomeAnterior = FStatus->Nome();
    try {
        TTransacao::Repetir(TdmCargaConferencia::Modulo().Conexao(), [&] {
            const int atual = StatusTravado(FCodigo);
            if (StatusFechado(atual))
                throw Exception(CargaFinalizada());
            // Before loading began (2, 3) the scans are the conference's and stay.
            if (atual == CodigoDe(StatusCarga::Carregando))
                TdmCarga::Modulo().ExcluirConferencia(FCodigo);
            pHistorico.setObservacao(u"Carregamento da Carga cancelado"_s);
            AlterarStatus(CodigoDe(StatusCarga::Aguardando), pHistorico);
            AtualizarStatus();
        });
    } catch (const Exception& e) {
        FStatus->setCodigo(codigoAnterior);
        FStatus->setNome(nomeAnterior);
        LogExceptionFmt(u"Erro ao cancelar carregamento da Carga %d: %s"_s, {FCodigo, e.Message()});
    }
    LogFmt(u"Carregamento da Carga %d cancelado com sucesso."_s, {FCodigo});
}

void TCarga::RegistrarSaida(THistorico& pHistorico)
{
    LogFmt(u"Registrando saída da Carga %d."_s, {FCodigo});
    const int codigoAnterior = FStatus->Codigo();
    const QString nomeAnterior = FStatus->Nome();
    try {
        TTransacao::Repetir(TdmCargaConferencia::Modulo().Conexao(), [&] {
            const int atual = StatusTravado(FCodigo);
            if (atual == CodigoDe(StatusCarga::EmTransito) || atual == CodigoDe(StatusCarga::Entregue))
                throw Exception(u"Operação inválida!\rEsta Carga já foi Finalizada por outro Usuário."_s);
            AlterarStatusSaidas(CodigoDe(StatusVolume::EmTransito), pHistorico);
            AlterarStatus(CodigoDe(StatusCarga::EmTransito), pHistorico);
            AtualizarStatus();
        });
    } catch (const Exception& e) {
        FStatus->setCodigo(codigoAnterior);
        FStatus->setNome(nomeAnterior);
        LogExceptionFmt(u"Erro ao registrar saída da Carga %d: %s"_s, {FCodigo, e.Message()});
    }
    LogFmt(u"Saída da Carga %d registrada com sucesso."_s, {FCodigo});
}

void TCarga::RegistrarEntrega(const TDataPacket& pClientes, THistorico& pHistorico)
{
    LogFmt(u"Registrando entrega da Carga %d."_s, {FCodigo});
    TdmCargaConferencia& dm = TdmCargaConferencia::Modulo();
    // The list is checked whole before anything is written.
    if (pClientes.FieldIndex(u"cdCliente"_s) < 0 || pClientes.FieldIndex(u"DtEntrega"_s) < 0)
        LogExceptionSemPrefixo(
            u"Operação inválida!\rA lista de entrega precisa dos campos cdCliente e DtEntrega."_s);
    QHash<int, QDateTime> entregas;
    for (int i = 0; i < pClientes.RecordCount(); ++i) {
        const int cliente = pClientes.AsInteger(i, u"cdCliente"_s);
        const QDateTime quando = DataDeEntrega(pClientes.Value(i, u"DtEntrega"_s));
        if (!quando.isValid())
            LogExceptionSemPrefixo(
                u"Operação inválida!\rData de Entrega inválida para o Cliente %1."_s.arg(cliente));
        entregas.insert(cliente, quando);
    }
    const TDataPacket saidas = dm.SaidasComCliente(FCodigo);
    for (int i = 0; i < saidas.RecordCount(); ++i) {
        const int cliente = saidas.AsInteger(i, u"cdCliente"_s);
        if (!entregas.contains(cliente))
            LogExceptionSemPrefixo(
                u"Operação inválida!\rInforme a Data de Entrega do Cliente %1 - %2."_s.arg(cliente).arg(
                    saidas.AsString(i, u"nmCliente"_s)));
    }
    try {
        TTransacao::Repetir(dm.Conexao(), [&] {
            for (int i = 0; i < saidas.RecordCount(); ++i) {
                const auto saida = TSaida::PegarSaida(saidas.AsLargeInt(i, u"cdSaida"_s));
                pHistorico.setDataHora(entregas.value(saidas.AsInteger(i, u"cdCliente"_s)));
                saida->RegistrarEntrega(pHistorico);
            }
            AlterarStatus(CodigoDe(StatusCarga::Entregue), pHistorico);
        });
    } catch (const Exception& e) {
        LogException(e.Message());
    }
    LogFmt(u"Entrega da Carga %d registrada com sucesso."_s, {FCodigo});
}

TDataPacket TCarga::ListarSaidasConferencia(int pCodigoCliente) const
{
    return TdmCargaConferencia::Modulo().ListarSaidasConferencia(FCodigo, pCodigoCliente);
}

TDataPacket TCarga::ListarClientesRegistroEntrega() const
{
    TDataPacket clientes = TdmCargaConferencia::Modulo().ListarClientesRegistroEntrega(FCodigo);
    // The time of leaving is shown to the minute.
    const int campo = clientes.IndiceDoCampo(u"DtSaida"_s);
    for (int i = 0; i < clientes.RecordCount(); ++i) {
        const QDateTime saida = clientes.AsDateTime(i, u"DtSaida"_s);
        if (saida.isValid())
            clientes.SetValue(i, campo,
                              QDateTime(saida.date(), QTime(saida.time().hour(), saida.time().minute())));
    }
    return clientes;
}
