/*
 * Reads a load, saves it with its types, sectors, clients and orders, moves its status, deletes it
 * and prepares its lists, searches and reports. Database work goes through the TdmCarga module,
 * and writes that must stand or fall together run in a transaction on that module's connection.
 * Lists travel as packets whose Ativo column holds the ticks, which marcados turns into codes.
 * Route, driver and truck are held as a code plus an object fetched on demand, and the setters
 * keep the two in step. FCodigo 0 stands for a load not yet saved.
 */
#include "outbound/uTCarga.h"

#include "frame/uFuncao.h"
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uDmCarga.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaTipo.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// A list of (Ativo 0, code, name) rows of the packet's code and name fields.
TDataPacket desmarcados(const TDataPacket& pDados, const QString& pCodigo, const QString& pNome)
{
    TDataPacket lista(
        {TFieldDef(u"Ativo"_s, ftInteger), TFieldDef(pCodigo, ftInteger), TFieldDef(pNome, ftString)});
    lista.Reserve(pDados.RecordCount());
    for (int i = 0; i < pDados.RecordCount(); ++i)
        lista.AppendRow({0, pDados.AsInteger(i, pCodigo), pDados.AsString(i, pNome)});
    return lista;
}

// The codes of pCampo of the rows ticked (Ativo = 1).
QList<int> marcados(const TDataPacket& pLista, const QString& pCampo)
{
    QList<int> codigos;
    for (int i = 0; i < pLista.RecordCount(); ++i)
        if (pLista.AsInteger(i, u"Ativo"_s) == 1)
            codigos << pLista.AsInteger(i, pCampo);
    return codigos;
}

// The filters of the search and the status report: blank texts filter nothing, the plate is
// looked for anywhere; a number makes the date ignored, otherwise a typed date must read.
TFiltroCargas filtro(QString pCodigo, QString pData, QString pCodigoRota, QString pMotorista,
                     QString pCaminhao, QString pPlaca, QString pTransportadora,
                     const std::function<void(const QString&)>& pRecusar)
{
    ValidarParametroTexto(pCodigo);
    ValidarParametroTexto(pCodigoRota);
    ValidarParametroTexto(pMotorista);
    ValidarParametroTexto(pCaminhao);
    ValidarParametroTexto(pPlaca);
    ValidarParametroTexto(pTransportadora);
    TFiltroCargas f;
    f.Codigo = pCodigo;
    f.Rota = pCodigoRota;
    f.Motorista = pMotorista;
    f.Caminhao = pCaminhao;
    f.Placa = pPlaca == u"%"_s ? pPlaca : u'%' + pPlaca + u'%';
    f.Transportadora = pTransportadora;
    pData = pData.trimmed();
    // An edit mask left unfilled, such as __/__/____, counts as no date, and so does an empty
    // text, for which all_of is true. Without this test an untouched date field would be refused
    // as invalid.
    const bool vazia = std::all_of(pData.cbegin(), pData.cend(),
                                   [](QChar c) { return c == u'/' || c == u'_' || c.isSpace(); });
    // With a load number given, say 120, the date is not even parsed, so a malformed one raises
    // nothing.
    if (pCodigo == u"%"_s && !vazia) {
        try {
            f.Data = ValidarData(pData, u"Data"_s);
        } catch (const Exception&) {
            pRecusar(u"Data inválida!"_s);
        }
    }
    return f;
}
} // namespace

TDataPacket TCargaStatus::ListarStatus()
{
    return TdmCarga::Modulo().ListarStatus();
}

// Status() dereferences FStatus without a test, so the object starts with a blank status, which
// PegarCarga and AtualizarStatus then fill in place.
TCarga::TCarga() : FStatus(std::make_unique<TCargaStatus>()) {}

// Defined here because the header only forward declares TRota, TMotorista and TCaminhao, and
// unique_ptr needs their complete types to delete them.
TCarga::~TCarga() = default;

void TCarga::setStatus(std::unique_ptr<TCargaStatus> valor)
{
    FStatus = valor ? std::move(valor) : std::make_unique<TCargaStatus>();
}

// Drops the cached route when its code differs from the new one, so that Rota() fetches the right
// object on its next call. Setting the same code again keeps the object. The driver and truck
// setters follow the same rule.
void TCarga::setCodigoRota(int valor)
{
    FCodigoRota = valor;
    if (FRota && FRota->Codigo() != valor)
        FRota.reset();
}

void TCarga::setCodigoMotorista(int valor)
{
    FCodigoMotorista = valor;
    if (FMotorista && FMotorista->Codigo() != valor)
        FMotorista.reset();
}

void TCarga::setCodigoCaminhao(int valor)
{
    FCodigoCaminhao = valor;
    if (FCaminhao && FCaminhao->Codigo() != valor)
        FCaminhao.reset();
}

// The load owns the returned object, so the pointer stops being valid when the route is replaced
// or its code changes. If the lookup raises, FRota stays null and the next call tries again.
// Motorista() and Caminhao() work alike.
TRota* TCarga::Rota()
{
    if (!FRota && FCodigoRota > 0)
        FRota = TRota::PegarRota(FCodigoRota);
    return FRota.get();
}

TMotorista* TCarga::Motorista()
{
    if (!FMotorista && FCodigoMotorista > 0)
        FMotorista = TMotorista::PegarMotorista(FCodigoMotorista);
    return FMotorista.get();
}

TCaminhao* TCarga::Caminhao()
{
    if (!FCaminhao && FCodigoCaminhao > 0)
        FCaminhao = TCaminhao::PegarCaminhao(FCodigoCaminhao);
    return FCaminhao.get();
}

// Takes the code from the object, so the two cannot disagree after the call. Passing null clears
// the code as well, and Rota() then returns null without a lookup. The same holds for the driver
// and the truck.
void TCarga::setRota(std::unique_ptr<TRota> valor)
{
    FRota = std::move(valor);
    FCodigoRota = FRota ? FRota->Codigo() : 0;
}

void TCarga::setMotorista(std::unique_ptr<TMotorista> valor)
{
    FMotorista = std::move(valor);
    FCodigoMotorista = FMotorista ? FMotorista->Codigo() : 0;
}

void TCarga::setCaminhao(std::unique_ptr<TCaminhao> valor)
{
    FCaminhao = std::move(valor);
    FCodigoCaminhao = FCaminhao ? FCaminhao->Codigo() : 0;
}

// Fills the fields directly from one row. Route, driver and truck come in as codes alone; their
// objects are fetched when first asked for.
std::unique_ptr<TCarga> TCarga::PegarCarga(int pCodigo)
{
    const TDataPacket l = TdmCarga::Modulo().PegarCarga(pCodigo);
    // The reads of row 0 below depend on this call raising. It needs a temporary TCarga because
    // the method is static and the logging belongs to an instance.
    if (l.IsEmpty())
        TCarga().LogExceptionSemPrefixo(u"Código da Carga não encontrado!"_s);
    auto carga = std::make_unique<TCarga>();
    carga->FCodigo = l.AsInteger(0, u"cdCarga"_s);
    carga->FStatus->setCodigo(l.AsInteger(0, u"cdCargaStatus"_s));
    carga->FStatus->setNome(l.AsString(0, u"nmCargaStatus"_s));
    carga->FCodigoRota = l.AsInteger(0, u"cdRota"_s);
    carga->FCodigoMotorista = l.AsInteger(0, u"cdMotorista"_s);
    carga->FCodigoCaminhao = l.AsInteger(0, u"cdCaminhao"_s);
    carga->FDataInicial = l.AsDateTime(0, u"dtInicial"_s);
    carga->FDataFinal = l.AsDateTime(0, u"dtFinal"_s);
    carga->FDataExpedicao = l.AsDateTime(0, u"dtExpedicao"_s);
    carga->FVolumeCaminhao = l.AsLargeInt(0, u"VolumeCaminhao"_s);
    carga->FCapacidadeCaminhao = l.AsLargeInt(0, u"CapacidadeCaminhao"_s);
    carga->FVolumeCarga = l.AsLargeInt(0, u"VolumeCarga"_s);
    carga->FPesoCarga = l.AsLargeInt(0, u"PesoCarga"_s);
    return carga;
}

// Overwrites the status in place with the stored one. A load that is not found gets code 0 and a
// blank name, which StatusFechado treats as open.
void TCarga::AtualizarStatus()
{
    const TDataPacket s = TdmCarga::Modulo().LerStatus(FCodigo);
    if (!FStatus)
        FStatus = std::make_unique<TCargaStatus>();
    FStatus->setCodigo(s.IsEmpty() ? 0 : s.AsInteger(0, u"cdCargaStatus"_s));
    FStatus->setNome(s.IsEmpty() ? QString() : s.AsString(0, u"nmCargaStatus"_s));
}

// Turns the ticked rows into lists of codes and passes them on with FCodigo, so that the orders
// already on this load can come back too. The time of both dates is dropped: 10/03 15:30 counts as
// 10/03.
TDataPacket TCarga::FiltrarSaidas(int pCodigoRota, const TDataPacket& pTipos, const TDataPacket& pSetores,
                                  const TDataPacket& pClientes, const QDateTime& pDataInicial,
                                  const QDateTime& pDataFinal) const
{
    // The route does not filter: the clients chosen (the route's) restrict the orders.
    (void)pCodigoRota;
    const QList<int> clientes = marcados(pClientes, u"cdCliente"_s);
    if (clientes.isEmpty())
        LogExceptionSemPrefixo(
            u"Operação não permitida!\rSelecione pelo menos um Cliente para filtrar as Saídas."_s);
    return TdmCarga::Modulo().FiltrarSaidas(FCodigo, clientes, marcados(pTipos, u"cdSaidaTipo"_s),
                                            marcados(pSetores, u"cdEnderecoSetor"_s), pDataInicial.date(),
                                            pDataFinal.date());
}

TDataPacket TCarga::ListarSaidas() const
{
    return TdmCarga::Modulo().ListarSaidas(FCodigo);
}

TDataPacket TCarga::ListarClientes(QString pAtivo) const
{
    ValidarParametroTexto(pAtivo);
    return TdmCarga::Modulo().ListarClientes(FCodigo, FCodigoRota, pAtivo);
}

TDataPacket TCarga::ListarSetores() const
{
    return TdmCarga::Modulo().ListarSetores(FCodigo);
}

TDataPacket TCarga::ListarTiposSaida() const
{
    return TdmCarga::Modulo().ListarTiposSaida(FCodigo);
}

// Works in three stages: it validates route, driver and truck, collects the ticked orders, and
// then writes everything in one transaction. The block given to Repetir may run more than once, so
// state it changes outside the database has to be reset at its start, as FCodigo is.
void TCarga::Salvar(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao, const TDataPacket& pTipos,
                    const TDataPacket& pSetores, const TDataPacket& pClientes, const TDataPacket& pSaidas,
                    THistorico& pHistorico)
{
    LogFmt(u"Salvando Carga %d (Rota=%d, Motorista=%d, Caminhão=%d)."_s,
           {FCodigo, pCodigoRota, pCodigoMotorista, pCodigoCaminhao});

    // Route, driver and truck are checked before anything is written; each refusal carries
    // the code of its field for the window to refocus.
    const auto recusar = [this](const QString& pLogada, const QString& pMensagem, RecusaCarga pCampo) {
        // The log gets the one-line text and the user the longer one. This lambda ends in a throw,
        // and the code after each check relies on that: past pegar, the lookup is known to have
        // succeeded.
        LogError(pLogada);
        throw Exception(pMensagem, static_cast<int>(pCampo));
    };
    const auto pegar = [&](const std::function<void()>& pPegar, const QString& pLogada,
                           const QString& pMensagem, RecusaCarga pCampo) {
        try {
            pPegar();
        } catch (const Exception& e) {
            // A failure of the database itself is said as it is.
            if (!e.CodigoBanco().isEmpty())
                throw;
            recusar(pLogada, pMensagem, pCampo);
        }
    };
    std::unique_ptr<TRota> rota;
    pegar([&] { rota = TRota::PegarRota(pCodigoRota); },
          u"Rota não encontrada! A Rota selecionada não existe ou foi excluída."_s,
          u"Rota não encontrada!\rA Rota selecionada não existe ou foi excluída. Selecione outra Rota para "
          u"continuar o cadastro."_s,
          RecusaCarga::Rota);
    // The status is tested on an edit as well as on a new load, so a load whose route was
    // inactivated since its last save needs another route before it can be saved again.
    if (rota->Status().Codigo() == CodigoDe(StatusAtivo::Inativo))
        recusar(u"Rota inválida! A Rota selecionada foi inativada."_s,
                u"Rota inválida!\rA Rota selecionada foi inativada. Selecione outra Rota para continuar o "
                u"cadastro."_s,
                RecusaCarga::Rota);
    std::unique_ptr<TMotorista> motorista;
    pegar([&] { motorista = TMotorista::PegarMotorista(pCodigoMotorista); },
          u"Motorista não encontrado! O Motorista selecionado não existe ou foi excluído."_s,
          u"Motorista não encontrado!\rO Motorista selecionado não existe ou foi excluído. Selecione outro "
          u"Motorista para continuar o cadastro."_s,
          RecusaCarga::Motorista);
    if (motorista->Status().Codigo() == CodigoDe(StatusAtivo::Inativo))
        recusar(u"Motorista inválido! O Motorista selecionado foi inativado."_s,
                u"Motorista inválido!\rO Motorista selecionado foi inativado. Selecione outro Motorista para "
                u"continuar o cadastro."_s,
                RecusaCarga::Motorista);
    std::unique_ptr<TCaminhao> caminhao;
    pegar([&] { caminhao = TCaminhao::PegarCaminhao(pCodigoCaminhao); },
          u"Caminhão não encontrado! O Caminhão selecionado não existe ou foi excluído."_s,
          u"Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi excluído. Selecione outro "
          u"Caminhão para continuar o cadastro."_s,
          RecusaCarga::Caminhao);
    if (caminhao->Status().Codigo() == CodigoDe(StatusAtivo::Inativo))
        recusar(u"Caminhão inválido! O Caminhão selecionado foi inativado."_s,
                u"Caminhão inválido!\rO Caminhão selecionado foi inativado. Selecione outro Caminhão para "
                u"continuar o cadastro."_s,
                RecusaCarga::Caminhao);
    setRota(std::move(rota));
    setMotorista(std::move(motorista));
    setCaminhao(std::move(caminhao));

    // Chosen before the transaction, while FCodigo still tells a new load from an existing one;
    // inside it, a new load already has its number after Inserir.
    pHistorico.setObservacao(FCodigo > 0 ? u"Alteração do Cadastro da Carga"_s : u"Cadastro de nova Carga"_s);
    // Collected without marcados, because order codes are qint64 and marcados returns int.
    QList<qint64> saidas;
    for (int i = 0; i < pSaidas.RecordCount(); ++i)
        if (pSaidas.AsInteger(i, u"Ativo"_s) == 1)
            saidas << pSaidas.AsLargeInt(i, u"cdSaida"_s);
    // Linked in ascending order of code, the order in which every save holds them.
    std::sort(saidas.begin(), saidas.end());
    // unique drops only neighbouring repeats, so it depends on the sort above: 30, 12, 30 becomes
    // 12, 30, 30 and then 12, 30.
    saidas.erase(std::unique(saidas.begin(), saidas.end()), saidas.end());
    TdmCarga& dm = TdmCarga::Modulo();
    const int anterior = FCodigo;
    try {
        // Run again whole when it loses a lock conflict to another workstation.
        TTransacao::Repetir(dm.Conexao(), [&] {
            // A lost attempt is rolled back together with its insert. Without this reset, a new
            // load that got number 120 in the first try would enter the second with FCodigo 120
            // and look for a row that no longer exists, instead of being inserted again.
            FCodigo = anterior;
            const QDate inicio = FDataInicial.date();
            const QDate fim = FDataFinal.date();
            if (FCodigo == 0) {
                FCodigo = dm.Inserir(pCodigoRota, pCodigoMotorista, pCodigoCaminhao, inicio, fim);
            } else {
                // The load is held until commit: a status moved by another workstation is
                // either seen here or waits for this save.
                const TDataPacket status = dm.TravarCarga(FCodigo);
                if (status.IsEmpty())
                    throw Exception(u"Código da Carga não encontrado!"_s);
                if (StatusFechado(status.AsInteger(0, u"cdCargaStatus"_s)))
                    throw Exception(MensagemCargaFechada());
                dm.Alterar(FCodigo, pCodigoRota, pCodigoMotorista, pCodigoCaminhao, inicio, fim);
            }
            AtualizarStatus();
            // The three link lists are replaced, not compared: the old rows go and the ticked ones
            // are inserted. An unticked type, sector or client disappears this way, and a list
            // without ticks leaves no rows.
            dm.ExcluirTipos(FCodigo);
            for (const int tipo : marcados(pTipos, u"cdSaidaTipo"_s))
                dm.InserirTipo(FCodigo, tipo);
            dm.ExcluirSetores(FCodigo);
            for (const int setor : marcados(pSetores, u"cdEnderecoSetor"_s))
                dm.InserirSetor(FCodigo, setor);
            dm.ExcluirClientes(FCodigo);
            for (const int cliente : marcados(pClientes, u"cdCliente"_s))
                dm.InserirCliente(FCodigo, cliente);
            // An order belongs to one load: one that another load took since the list was
            // shown refuses the whole save. The orders stay held until commit, so none is
            // taken between this check and the link.
            for (const auto& [saida, carga] : dm.TravarSaidas(FCodigo, saidas))
                if (carga != 0 && carga != FCodigo)
                    throw Exception(MensagemSaidaEmOutraCarga(saida, carga));
            // Releasing the load's orders first is what removes those the user unticked. With
            // orders 12, 30 and 41 linked and 12 and 41 ticked, all three are released and two are
            // linked again.
            dm.DesvincularSaidas(FCodigo);
            if (saidas.isEmpty())
                LogExceptionSemPrefixo(
                    u"Operação inválida!\rSelecione pelo menos 01 (um) pedido para fazer parte da Carga."_s);
            for (const qint64 saida : std::as_const(saidas)) {
                // A result above 0 means the order was linked. Otherwise the order's current load
                // is read to tell the causes apart: null is reported as an unknown order, a value
                // as an order held by that load.
                if (dm.VincularSaida(saida, FCodigo) > 0)
                    continue;
                const QVariant carga = dm.CargaDaSaida(saida);
                if (carga.isNull())
                    throw Exception(u"Código da Saída("_s + QString::number(saida) + u") não encontrado!"_s);
                throw Exception(MensagemSaidaEmOutraCarga(saida, carga.toInt()));
            }
            // Set this late because a new load has no number before Inserir. Saved within the
            // transaction, the audit row stays only if the load's changes do.
            pHistorico.setCodigoRegistro(FCodigo);
            pHistorico.Salvar();
        });
    } catch (const Exception& e) {
        // The object keeps the number it had (0 for a new load).
        FCodigo = anterior;
        LogExceptionFmt(u"Erro ao salvar Carga: %s"_s, {e.Message()});
    }
    LogFmt(u"Carga %d salva com sucesso."_s, {FCodigo});
}

bool TCarga::StatusFechado(int pCodigoStatus)
{
    // Relies on the numeric order of StatusCarga, where EmTransito lies between Carregada and
    // Entregue: 4 is still open, while 5, 6 and 7 are closed. A status added inside that range
    // would count as closed.
    const auto status = static_cast<StatusCarga>(pCodigoStatus);
    return status >= StatusCarga::Carregada && status <= StatusCarga::Entregue;
}

bool TCarga::Fechada() const
{
    // Judged by the status held in memory, which can be older than the stored one; Salvar and
    // Excluir read it again under lock before they write.
    return FCodigo > 0 && StatusFechado(FStatus->Codigo());
}

QString TCapacidadeCarga::Motivo() const
{
    if (VolumeExcedido)
        return u"O Volume da Carga está acima da capacidade do Caminhão."_s;
    if (PesoExcedido)
        return u"O Peso da Carga está acima da capacidade do Caminhão."_s;
    return {};
}

TCapacidadeCarga TCarga::ConferirCapacidade(double pVolumeCaminhao, double pCapacidadeCaminhao,
                                            double pVolume, double pPeso)
{
    // Rounded to whole cm³ and g before comparing. A truck of 12500000 cm³ takes a total of 12.5
    // m³, and also 12.5000004 m³, which rounds to the same figure; 12.500001 m³ gives 12500001 and
    // exceeds it. A truck figure of 0 switches its test off.
    const qint64 volumeCaminhao = std::llround(pVolumeCaminhao);
    const qint64 capacidade = std::llround(pCapacidadeCaminhao);
    TCapacidadeCarga c;
    c.VolumeExcedido = volumeCaminhao > 0 && volumeCaminhao < std::llround(pVolume * 1000000.0);
    c.PesoExcedido = capacidade > 0 && capacidade < std::llround(pPeso * 1000.0);
    return c;
}

TDataPacket TCarga::SetoresDeNovaCarga()
{
    return desmarcados(TEnderecoSetor::Pesquisar({}, {}, u"1"_s), u"cdEnderecoSetor"_s, u"nmEnderecoSetor"_s);
}

TDataPacket TCarga::TiposDeNovaCarga()
{
    return desmarcados(TSaidaTipo::ListarTipos(), u"cdSaidaTipo"_s, u"nmSaidaTipo"_s);
}

TDataPacket TCarga::ClientesDaRota(const TRota& pRota)
{
    // Built without desmarcados, which carries a code and a name alone. The route code in the rows
    // comes from pRota, not from its client list.
    const TDataPacket daRota = pRota.ListarClientes();
    TDataPacket clientes({TFieldDef(u"Ativo"_s, ftInteger), TFieldDef(u"cdCliente"_s, ftInteger),
                          TFieldDef(u"nmCliente"_s, ftString), TFieldDef(u"cdRota"_s, ftInteger),
                          TFieldDef(u"OrdemRota"_s, ftInteger)});
    for (int i = 0; i < daRota.RecordCount(); ++i)
        clientes.AppendRow({0, daRota.AsInteger(i, u"cdCliente"_s), daRota.AsString(i, u"nmCliente"_s),
                            pRota.Codigo(), daRota.AsInteger(i, u"OrdemRota"_s)});
    return clientes;
}

TDataPacket TCarga::SaidasParaExibir(const TDataPacket& pTipos, const TDataPacket& pSetores,
                                     const TDataPacket& pClientes) const
{
    // FiltrarSaidas refuses a call without a ticked client, so that case is answered with the
    // load's own orders. A closed load goes the same way, since it can no longer take candidates.
    if (Fechada() || marcados(pClientes, u"cdCliente"_s).isEmpty())
        return ListarSaidas();
    return FiltrarSaidas(FCodigoRota, pTipos, pSetores, pClientes,
                         QDateTime(FDataInicial.date(), QTime(0, 0)),
                         QDateTime(FDataFinal.date(), QTime(0, 0)));
}

TDataPacket TCarga::CabecalhoManifesto(const QString& pNomeRota)
{
    // Both calls may fetch the object and store it in the load, which is why this method is not
    // const. Either gives null when its code is 0, and the columns that depend on it then stay
    // blank.
    const TMotorista* motorista = Motorista();
    const TCaminhao* caminhao = Caminhao();
    QString transportadora;
    if (motorista && motorista->CodigoTransportadora() > 0)
        transportadora = TTransportadora::PegarTransportadora(motorista->CodigoTransportadora())->Nome();
    TDataPacket cabecalho({TFieldDef(u"cdCarga"_s, ftInteger), TFieldDef(u"cdRota"_s, ftInteger),
                           TFieldDef(u"nmRota"_s, ftString), TFieldDef(u"nmTransportadora"_s, ftString),
                           TFieldDef(u"nmMotorista"_s, ftString), TFieldDef(u"nmCaminhao"_s, ftString),
                           TFieldDef(u"Placa"_s, ftString), TFieldDef(u"VolumeCarga"_s, ftFloat),
                           TFieldDef(u"PesoCarga"_s, ftFloat)});
    // Volume and weight come from the snapshot fields and are converted for print: 12500000 cm³
    // becomes 12.5 m³ and 980500 g becomes 980.5 kg. They show 0 while no snapshot has been taken.
    cabecalho.AppendRow(
        {FCodigo, FCodigoRota, pNomeRota, transportadora, motorista ? motorista->Nome() : QString(),
         caminhao ? caminhao->Nome() : QString(), caminhao ? caminhao->Placa() : QString(),
         static_cast<double>(FVolumeCarga) / 1000000.0, static_cast<double>(FPesoCarga) / 1000.0});
    return cabecalho;
}

QString TCarga::MensagemCargaFechada()
{
    return u"Operação inválida!\rEsta Carga já foi Carregada/Finalizada por outro Usuário."_s;
}

QString TCarga::MensagemSaidaEmOutraCarga(qint64 pCodigoSaida, int pCodigoCarga)
{
    return u"Operação inválida!\rA Saída %1 já pertence à Carga %2."_s.arg(pCodigoSaida).arg(pCodigoCarga);
}

// Locks the load, decides from its status, releases what refers to it and then deletes its row.
// Commit comes last, so an exception on the way leaves the load, its orders and its links as they
// were.
void TCarga::Excluir(int pCodigo, THistorico& pHistorico)
{
    const TCarga carga;
    carga.LogWarnFmt(u"Excluindo Carga %d."_s, {pCodigo});
    TdmCarga& dm = TdmCarga::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        // Held until commit, like the status it decides from.
        const TDataPacket status = dm.TravarCarga(pCodigo);
        if (status.IsEmpty())
            throw Exception(u"Código da Carga não encontrado!"_s);
        const auto codigoStatus = static_cast<StatusCarga>(status.AsInteger(0, u"cdCargaStatus"_s));
        if (codigoStatus == StatusCarga::EmTransito || codigoStatus == StatusCarga::Entregue) {
            carga.LogError(
                u"Operação inválida! A Carga selecionada já foi Finalizada e por isto não pode ser "
                u"excluída."_s);
            throw Exception(
                u"Operação inválida!\rA Carga selecionada já foi Finalizada e por isto não pode ser "
                u"excluída."_s);
        }
        // A loaded load gives its orders' volumes back to expedition.
        if (codigoStatus == StatusCarga::Carregada) {
            // Read before DesvincularSaidas, since the orders are found through their link to this
            // load.
            const TDataPacket saidas = dm.SaidasDaCarga(pCodigo);
            for (int i = 0; i < saidas.RecordCount(); ++i)
                TSaida::PegarSaida(saidas.AsLargeInt(i, u"cdSaida"_s))->RegistrarEmExpedicao(pHistorico);
        }
        // The orders leave the load and its link and scan rows go with it, so that the orders
        // can be loaded again and a later load of the same number starts clean.
        dm.DesvincularSaidas(pCodigo);
        dm.ExcluirTipos(pCodigo);
        dm.ExcluirSetores(pCodigo);
        dm.ExcluirClientes(pCodigo);
        dm.ExcluirConferencia(pCodigo);
        if (dm.Excluir(pCodigo) == 0)
            throw Exception(u"Código da Carga não encontrado!"_s);
        // Filled after the order loop, because that loop hands the same pHistorico to
        // RegistrarEmExpedicao, and the audit row saved here has to describe the load.
        pHistorico.setCodigoFuncao(CodigoDe(Funcao::Cargas));
        pHistorico.setCodigoRegistro(pCodigo);
        pHistorico.setObservacao(u"Exclusão do Cadastro da Carga"_s);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        carga.LogExceptionSemPrefixo(e.Message());
    }
    carga.LogFmt(u"Carga %d excluída com sucesso."_s, {pCodigo});
}

// Stores the status first and uses the number of rows changed to tell whether the load exists. The
// switch then picks the text of the audit row and nothing else; the row is saved before the
// commit, so status and audit stand or fall together.
void TCarga::AlterarStatus(int pCodigoStatus, THistorico& pHistorico)
{
    LogFmt(u"Alterando status da Carga %d para %d."_s, {FCodigo, pCodigoStatus});
    TdmCarga& dm = TdmCarga::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        if (dm.AlterarStatus(FCodigo, pCodigoStatus) == 0)
            throw Exception(u"Código da Carga não encontrado!"_s);
        switch (static_cast<StatusCarga>(pCodigoStatus)) {
        case StatusCarga::Conferindo:
            pHistorico.setObservacao(u"Conferência da Carga inicializada"_s);
            break;
        case StatusCarga::Conferida:
            pHistorico.setObservacao(u"Conferência da Carga finalizada"_s);
            break;
        case StatusCarga::Carregando:
            pHistorico.setObservacao(u"Carregamento da Carga inicializado"_s);
            break;
        case StatusCarga::Carregada:
            pHistorico.setObservacao(u"Carregamento da Carga finalizado"_s);
            break;
        case StatusCarga::EmTransito:
            pHistorico.setObservacao(u"Carga em trânsito"_s);
            break;
        case StatusCarga::Entregue:
            pHistorico.setObservacao(u"Carga entregue"_s);
            break;
        default:
            // Back to waiting: the caller's note stays.
            break;
        }
        pHistorico.setCodigoFuncao(CodigoDe(Funcao::Cargas));
        pHistorico.setCodigoRegistro(FCodigo);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        LogExceptionFmt(u"Erro ao alterar status da Carga %d: %s"_s, {FCodigo, e.Message()});
    }
    LogFmt(u"Status da Carga %d alterado para %d com sucesso."_s, {FCodigo, pCodigoStatus});
}

void TCarga::AlterarStatusSaidas(int pCodigoStatus, THistorico& pHistorico)
{
    const auto status = static_cast<StatusVolume>(pCodigoStatus);
    // Leaving here, before the transaction opens, is also what lets the last else of the loop
    // stand for EmTransito.
    if (status != StatusVolume::EmExpedicao && status != StatusVolume::Carregado &&
        status != StatusVolume::EmTransito)
        return;
    // Every order moves or none: inside the caller's transaction, or one of its own.
    TTransacao transacao(TdmCarga::Modulo().Conexao());
    const TDataPacket saidas = TdmCarga::Modulo().SaidasDaCarga(FCodigo);
    for (int i = 0; i < saidas.RecordCount(); ++i) {
        const auto saida = TSaida::PegarSaida(saidas.AsLargeInt(i, u"cdSaida"_s));
        if (status == StatusVolume::EmExpedicao)
            saida->RegistrarEmExpedicao(pHistorico);
        else if (status == StatusVolume::Carregado)
            saida->RegistrarCarregamento(pHistorico);
        else
            saida->RegistrarEmTransito(pHistorico);
    }
    transacao.Commit();
}

void TCarga::RegistrarVolumePeso()
{
    // Updates the stored snapshot alone; the four snapshot fields of this object keep their values
    // until the load is fetched again.
    TdmCarga::Modulo().RegistrarVolumePeso(FCodigo);
}

TDataPacket TCarga::Pesquisar(QString pCodigo, QString pData, QString pCodigoRota, QString pMotorista,
                              QString pCaminhao, QString pPlaca, QString pTransportadora, int pCdStatus)
{
    const TCarga carga;
    TFiltroCargas f = filtro(pCodigo, pData, pCodigoRota, pMotorista, pCaminhao, pPlaca, pTransportadora,
                             [&carga](const QString& m) { carga.LogExceptionSemPrefixo(m); });
    // filtro leaves the status unset. Here it goes to the data module with the other filters,
    // while RelatorioCargaStatus applies it to the rows it gets back.
    f.Status = pCdStatus;
    return TdmCarga::Modulo().Pesquisar(f);
}

TDataPacket TCarga::PesquisarPor(CampoPesquisa pCampo, const QString& pTexto)
{
    // The text goes to the argument the field names; the others stay blank.
    QString argumentos[6];
    const int campo = static_cast<int>(pCampo);
    if (campo >= 0 && campo < 6)
        argumentos[campo] = pTexto;
    // The slots follow the numeric order of CampoPesquisa, which matches Pesquisar's parameters
    // after the number: Placa is 4, so its text arrives as pPlaca. Reordering either side would
    // send the text to the wrong filter. The number stays blank, since a number would make the
    // date ignored.
    return Pesquisar({}, argumentos[0], argumentos[1], argumentos[2], argumentos[3], argumentos[4],
                     argumentos[5], QualquerStatus);
}

TDataPacket TCarga::RelatorioCargaStatus(QString pCodigo, QString pData, QString pCodigoRota,
                                         QString pMotorista, QString pCaminhao, QString pPlaca,
                                         QString pTransportadora, int pCdStatus)
{
    const TCarga carga;
    const TFiltroCargas f =
        filtro(pCodigo, pData, pCodigoRota, pMotorista, pCaminhao, pPlaca, pTransportadora,
               [&carga](const QString& m) { carga.LogExceptionSemPrefixo(m); });
    TDataPacket linhas = TdmCarga::Modulo().RelatorioCargaStatus(f);
    // Goes from the last row up because RemoveRow shifts the rows after it. With rows 1 and 2 to
    // drop, removing 1 first would move 2 into its place, and a rising index would step over it.
    if (pCdStatus != QualquerStatus)
        for (int i = linhas.RecordCount() - 1; i >= 0; --i)
            if (linhas.AsInteger(i, u"cdCargaStatus"_s) != pCdStatus)
                linhas.RemoveRow(i);
    return linhas;
}

TDataPacket TCarga::RelatorioProdutividade(const QString& pDataInicial, const QString& pDataFinal)
{
    const TCarga carga;
    QDate inicio;
    QDate fim;
    // The dates are read in separate try blocks so that the message names the one that failed.
    try {
        inicio = ValidarData(pDataInicial, u"Data Inicial"_s);
    } catch (const Exception&) {
        carga.LogExceptionSemPrefixo(u"Data Inicial inválida!"_s);
    }
    try {
        fim = ValidarData(pDataFinal, u"Data Final"_s);
    } catch (const Exception&) {
        carga.LogExceptionSemPrefixo(u"Data Final inválida!"_s);
    }
    if (inicio > fim) {
        carga.LogError(u"Datas inválidas! A Data Inicial não pode ser maior que a Data Final"_s);
        throw Exception(u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s);
    }
    // The end is extended to the last second of its day. Equal dates pass the test above, so a
    // period from 10/03 to 10/03 covers that day from 00:00:00 to 23:59:59.
    return TdmCarga::Modulo().RelatorioProdutividade(QDateTime(inicio, QTime(0, 0, 0)),
                                                     QDateTime(fim, QTime(23, 59, 59)));
}
