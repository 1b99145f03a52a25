// An outbound order ("saída"): written by the ERP, read here. Its status follows the
// statuses of its volumes (AtualizarStatus); it can be cancelled with its volumes, deleted
// while it has none, and handed back to the ERP.
//
// Order statuses: 1 no volume yet (or all at 1 on a normal order), 2 all printed (or all at
// 1 on a cross-docking order), 3 in separation or conference, 4 in expedition, 5
// "Finalizada" (loaded, in transit or delivered), 6 "Cancelada".
//
// Hidden client data: with the parameter saiExibirDadosCliente at 0, PegarSaida gives the
// client code negated (Cliente then stays empty) and the lists show the client's name as
// "DADOS DO CLIENTE OCULTOS".
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "outbound/uTSaidaStatus.h"
#include "outbound/uTSaidaTipo.h"

#include <QDateTime>
#include <QString>

#include <memory>

class TCarga;
class TCliente;
class THistorico;
struct TSaidaExibida;

class TSaida : public TPadrao
{
public:
    TSaida();
    ~TSaida() override;
    TSaida(const TSaida&) = delete;
    TSaida& operator=(const TSaida&) = delete;

    qint64 Codigo() const { return FCodigo; }
    void setCodigo(qint64 valor) { FCodigo = valor; }
    const QDateTime& Data() const { return FData; }
    void setData(const QDateTime& valor) { FData = valor; }
    const QString& Documento() const { return FDocumento; }
    void setDocumento(const QString& valor) { FDocumento = valor; }
    TSaidaTipo& Tipo() { return *FTipo; }
    const TSaidaTipo& Tipo() const { return *FTipo; }
    TSaidaStatus& Status() { return *FStatus; }
    const TSaidaStatus& Status() const { return *FStatus; }

    // Negative when client data are hidden.
    int CodigoCliente() const { return FCodigoCliente; }
    void setCodigoCliente(int valor);
    // Loaded on the first read (TCliente::PegarCliente) only while CodigoCliente is above 0;
    // otherwise null.
    TCliente* Cliente();
    // Keeps the new client (the one held before goes) and takes its code (0 when none).
    void setCliente(std::unique_ptr<TCliente> valor);

    // 0 when the order is on no load.
    int CodigoCarga() const { return FCodigoCarga; }
    void setCodigoCarga(int valor);
    // Loaded on the first read (TCarga::PegarCarga) only while CodigoCarga is above 0.
    TCarga* Carga();
    void setCarga(std::unique_ptr<TCarga> valor);

    // The order status for the lowest and highest status of the order's volumes (0 when it
    // has none) and its type; 0 when the stored status must stay as it is: a reconference
    // (101, 102) open on an order whose other volumes are all in expedition, or a type other
    // than 1 and 2 whose volumes are all processed.
    static int StatusPelosVolumes(int pMenor, int pMaior, int pTipo, bool pReconferencia);

    // ---- one order

    // Raises "Código da Saída(<code>) não encontrado!" when there is none.
    static std::unique_ptr<TSaida> PegarSaida(qint64 pCodigo);
    // The order as PegarSaida gives it with what the order window shows beside it, read in one
    // statement (see TSaidaExibida); the same refusals as reading the order, its client, the
    // client's route and the route's box type one by one.
    static TSaidaExibida PegarSaidaExibida(qint64 pCodigo);
    // Recomputes the stored status from the volumes (inside the caller's transaction when
    // one is open) and copies code and name into Status.
    void AtualizarStatus();
    // Whether the order, its status recomputed, is in expedition, finished or cancelled.
    bool Integrada();
    // DataHoraProcessamento := the server's time.
    void AtualizarDataProcessamento();

    // Cancels every volume of the order not yet loaded, in one transaction of its own, then
    // hands the order back to the ERP. Refused for orders finished or cancelled, without
    // volumes or with every volume loaded; a failure of any volume undoes them all and is
    // raised as "[TSaida] Erro ao cancelar Saída <code>: <reason>". A hand-back that fails
    // after the commit is raised as such: the cancellation stays, and IntegrarComERP can
    // be run again alone.
    void Cancelar(THistorico& pHistorico);
    // Deletes the order's volumes (their rows go with them) and their outbound reservations,
    // inside the caller's transaction when one is open.
    void ExcluirVolumes();
    // Puts every volume of the order that is not cancelled in expedition (7) by the plain
    // status change, all or none, inside the caller's transaction when one is open, else in
    // one of its own: no stock movement and no hand-back to the ERP (the load returning its
    // orders to expedition).
    void RegistrarEmExpedicao(THistorico& pHistorico);

    // Per volume: cdVolume, nrVolume, cdCaixaTipo, nmCaixaTipo, cdCaixa, cdVolumeStatus,
    // nmVolumeStatus, qtItens, qtSolicitada, qtAtendida, Peso (kg).
    TDataPacket ListarVolumes() const;
    // Per ordered product: cdProduto, nmProduto, cdEndereco, nmEndereco (picking address),
    // endMascaraPicking, Volume (cm³), Peso (kg), qtSolicitada, qtAtendida, qtEmbalagem.
    TDataPacket ListarItens() const;
    // ListarItens with the picking mask already read (endMascaraPicking).
    TDataPacket ListarItens(const QString& pMascaraPicking) const;
    // Per ordered product of a cross-docking order: cdProduto, nmProduto, qtSolicitada,
    // qtEmbalagem and qtAtendida (units counted in the running checks of its volumes plus the
    // attended units of its volumes separated up to delivered, 4 to 10); by product
    // (uTSaidaVolumeExtra.cpp).
    TDataPacket ListarItensCrossDocking() const;

    // Logs "Registrando processamento para Saída <code>.", registers status 1 again on each
    // volume of the order at status 1 (its audit and history rows), all volumes or none (the
    // caller's transaction or one of its own), then logs "Processamento da Saída <code>
    // registrado com sucesso.".
    void RegistrarProcessamento(THistorico& pHistorico);

    // ---- class operations

    // Raises "Operação inválida!\r\nExistem <n> Saídas com a separação pendente. ..." while
    // cross-docking orders (type 2) have a volume in separation (status 3).
    static void VerificarPendenciasCrossDocking();
    // True unless a volume of the order holds a product without picking address (none or 0)
    // that the legacy stock table lists.
    static bool ProdutoSemPicking(qint64 Saida);

    // The orders that match the filters (texts as typed; blank: any). A code or a document
    // makes the dates ignored; one date alone stands for both ("dd/mm/yyyy"; refused as
    // "Data Inicial inválida!" / "Data Final inválida!"). Box: the volumes counted are those
    // in that box (blank: all); seal: orders with a volume sealed with it; route bounds: one
    // alone stands for both. Per order and per client: volume counters, volume (m³) and
    // weight (kg) of the volumes not cancelled. Only orders with a volume in the box and a
    // volume not cancelled that has product lines.
    static TDataPacket Pesquisar(QString pCodigo, QString pDataInicial, QString pDataFinal,
                                 QString pDocumento, QString pCaixa, QString pLacre, QString pRotaInicial,
                                 QString pRotaFinal, QString pTipo, QString pSetor, QString pStatus,
                                 QString pCliente);
    // The orders of type pCodigoTipo to process (texts as typed; blank: any), as
    // TdmSaida::ListarSaidasProcessar gives them. A code or a document makes the dates and the
    // route bounds ignored; one date or one route bound alone stands for both. Dates
    // "dd/mm/yyyy", each day counted whole; without a code or a document a date is required
    // ("Data Inicial inválida!" / "Data Final inválida!"). With Imprimir or Reprocessar only
    // orders that have volumes; otherwise, with ApenasPedidosNaoProcessados, only orders never
    // processed and without volumes. pTipoCaixa is accepted and not used.
    static TDataPacket ListarSaidasProcessar(int pCodigoTipo, QString pCodigo, QString pDocumento,
                                             QString pDataInicial, QString pDataFinal, QString pRotaInicial,
                                             QString pRotaFinal, QString pSetor, QString pStatus,
                                             QString pCliente, bool Reprocessar, bool Imprimir,
                                             int pTipoCaixa, bool ApenasPedidosNaoProcessados);
    // Deletes an order that has no volume, with the audit row "Excluída" (function 30), in a
    // transaction of its own; its ordered lines stay.
    static void Excluir(qint64 pCodigo, THistorico& pHistorico);
    // Deletes the order while its status is 1, inside the caller's transaction when one is
    // open.
    static void ExcluirRessuprimento(qint64 vCdSaida);
    // The hand-back of the order to the ERP; errors reach the caller unchanged.
    static void IntegrarComERP(qint64 pCodigo);

    // The client's orders, newest first: NmSaidaTipo, CdSaida, CdCarga (0: on no load),
    // DtSaida, CdSaidaStatus, NmSaidaStatus, nmCargaStatus.
    static TDataPacket ListarSaidasCliente(int pCodCliente);
    // The volumes of one order, as ListarVolumes.
    static TDataPacket ListarSaidasVolumesCliente(qint64 pSaida);
    // The lots of one volume that come from an address: cdProduto, NmProduto, NmLote,
    // dtVencimento, qtSolicitada, qtAtendida, nmEstoqueTipo, NmEndereco, NmEnderecoTipo.
    static TDataPacket ListarSaidasProdutoCliente(qint64 pCdVolume);

    // Whether the parameter saiExibirDadosCliente hides client data.
    static bool DadosClienteOcultos();

    // ---- indicators (uTSaidaIndicadores.cpp); periods as "dd/mm/yyyy" texts
    static TDataPacket RelatorioProdutividadeGeral(const QString& pDataInicial, const QString& pDataFinal);
    static TDataPacket RelatorioProdutividadeSeparacao(const QString& pDataInicial,
                                                       const QString& pDataFinal);
    static TDataPacket RelatorioFaltas(const QString& pDataInicial, const QString& pDataFinal);
    static TDataPacket RelatorioEficienciaSeparacao(const QString& pDataInicial, const QString& pDataFinal);
    static TDataPacket RelatorioReconferencia(const QString& pDataInicial, const QString& pDataFinal,
                                              const QString& pCdUsuario, int pEndSetor);
    static TDataPacket RelatorioProdutividadeIndividual(int pCodigoUsuario, int pTipo);
    static TDataPacket ProducaoDiaria(int pMes, int PAno);
    static TDataPacket ProdDiaItem(int pMes, int PAno);
    static TDataPacket ProducaoDiariaExcl(int pMes, int PAno);
    static TDataPacket DhsSaidaAnual(int pAnoBase, int pMesBase);

    // ---- processing plans and separation labels (uTSaidaProcessamento.cpp)

    // The closed-case plan of the order: per line reaching one package, the pallet stock rows
    // of its lots with the product's minimum shelf life (Ordem 1) and, when saiBuscarAreaEspera
    // is 1, the waiting-area rows (Ordem 2), less their reservations (kinds 4 and 7 on pallets)
    // and, when saiDesconsiderarReposicao is 1, the collections of open replenishments not yet
    // started; rows still reaching one package, by product, Ordem, expiry, entry day and address:
    // Ordem, cdProduto, Embalagem, qtCaixas, cdEstoqueTipo, cdEndereco, nmEndereco, cdLote,
    // dtVencimento, dtEntrada, qtDisponivel.
    TDataPacket ListarCaixaFechada() const;
    // The fractional plan of the order: per line whose units not yet in a volume reach one
    // package and whose free stock (address stock of lots with the shelf life, waiting area
    // when saiBuscarAreaEspera is 1, less blocking reservations and the returnable boxes of
    // other orders of the type not yet in separation) reaches one package: cdProduto,
    // qtEmbalagem, qtSolicitada (the units left), VolumeProduto, PesoProduto, cdEnderecoRua,
    // nmEndereco (picking address), qtDisponivel.
    TDataPacket ListarCaixaFracionada() const;
    // The closed-case volumes (box type 0) at status 1 of the orders the processing list gives
    // for the same filters, one row per lot row: cdSaida, dtSaida, cdRota, cdCliente (last three
    // digits), cdVolume, nrVolume, cdProduto, nmProduto, nmEnderecoProduto, nmLote,
    // dtVencimento, qtSolicitada, cdEstoqueTipo, nmEnderecoEstoque ("Área de Espera" for kind
    // 1); by kind, stock address descending, product, route, client, order and volume number.
    // Imprimir is accepted and not used.
    static TDataPacket EtiquetaSeparacao(int pCodigoTipo, QString pCodigo, QString pDocumento,
                                         QString pDataInicial, QString pDataFinal, QString pRotaInicial,
                                         QString pRotaFinal, QString pSetor, QString pStatus,
                                         QString pCliente, bool Imprimir);
    // cdSaida, cdVolume, nrVolume of the order's returnable-box volumes (box type 1) at status 1, by code.
    static TDataPacket EtqSeparacaoFracionada(qint64 vCdSaida);
    // Whether the volume holds a product whose picking address is in the sector.
    static bool EtqFracionadaPorSetor(qint64 pCdVolume, int pEnderecoSetor);
    // ---- loading, transit and delivery of the order (uTSaidaExpedicao.cpp)

    // The volume step on every volume of the order that is not cancelled, all or none: inside
    // the caller's transaction when one is open (the load's), else in one of its own.
    void RegistrarCarregamento(THistorico& pHistorico);
    void RegistrarEntrega(THistorico& pHistorico);
    // In one transaction when none is open: the transit step on every volume not cancelled,
    // then the products' exit (RegistrarSaidaDosProdutos). A failure undoes what this call
    // began and is raised as "[TSaida] Erro ao registrar trânsito da Saída <code>: <reason>".
    void RegistrarEmTransito(THistorico& pHistorico);
    // One exit movement (type 3) per lot of the order's volumes not cancelled whose summed
    // attended units are above 0: from the expedition area ("Expedição") to outside ("Saída
    // n.: " + code), by the history's user; all or none (the caller's transaction or its own).
    void RegistrarSaidaDosProdutos(THistorico& pHistorico);
    // Per order with volumes at 1 to 7: cdRota (0 without route), nmCliente ("DADOS DO
    // CLIENTE OCULTOS" when client data are hidden), cdSaida, dtSaida, qtVolumes (1 to 7),
    // qtConferidos (6 or 7), qtExpedicao (7).
    static TDataPacket ListarVolumesEmExpedicao();
    // The order's volumes at 7 or 8: cdVolume, nrVolume, nmCaixaTipo, nmEnderecoSetor (the
    // highest sector name of its products), Conferido (the volume code when it is checked
    // onto a load, else 0).
    TDataPacket ListarVolumesConferenciaCarga() const;

    // ---- follow-up queries (uTSaidaAcompanhamento.cpp)

    // The conference follow-up, levels 1 to 3. pDataSaida: a date as the workstation writes
    // it (blank or only the mask: every date; otherwise "Data da Saída inválida!"); pSetor:
    // the sector code as text (blank: any). Volumes at status 8 or below with lot lines of a
    // product of the sector; a volume is checked at 6, 7 or 8, an order when none of its
    // volumes is pending, a client when none of its orders is.
    // Per route: cdRota, nmRota, qtClientes, qtClientesConferidos, qtSaidas,
    // qtSaidasConferidas, qtVolumes, qtVolumesConferidos, qtUnidades, qtUnidadesConferidas.
    static TDataPacket AcompanharConferencia(const QString& pDataSaida, const QString& pSetor);
    // Per client of the route: cdCliente, nmCliente and the order, volume and unit counters.
    static TDataPacket AcompanharConferenciaRota(const QString& pDataSaida, const QString& pSetor,
                                                 int pCodigoRota);
    // Per order of the client: cdSaida, dtSaida, nrDocumento, nmSaidaTipo and the volume and
    // unit counters.
    static TDataPacket AcompanharConferenciaCliente(const QString& pDataSaida, const QString& pSetor,
                                                    int pCodigoCliente);
    // Per volume of the order at status 8 or below: cdVolume, nrVolume, nmCaixaTipo,
    // nmVolumeStatus, nmEnderecoSetor (highest sector name of its products), Pendente,
    // qtUnidades, qtUnidadesConferidas.
    static TDataPacket AcompanharConferenciaSaida(qint64 pCodigoSaida);
    // One row per client, order and volume of the orders dated in the period ("dd/mm/yyyy")
    // whose client's route lies between the bounds; type, status, sector and client as texts
    // matched with LIKE (blank: any); pCdSaida, when not 0, keeps that order only. Orders
    // without volumes are not listed. Each row carries the volume's status code
    // (CdVolumeStatus) beside its name.
    static TDataPacket RelAnalisePorCliente(const QString& pDataInicial, const QString& pDataFinal,
                                            const QString& pCdSaidaTipo, const QString& pCdSaidaStatus,
                                            const QString& pCdEnderecoSetor, const QString& pCdCliente,
                                            int pCdRotaInicial, int pCdRotaFinal, qint64 pCdSaida = 0);
    // The service analysis: per order of the period whose client, type and status equal the
    // codes (0: any) and whose client's route lies from the start to the end route (0 leaves
    // that side open): CdSaida, CdCliente, NmCliente, DtSaida ("dd-MM-yyyy"), nmSaidaStatus,
    // QtSolicitada, QtAtendida (lot lines of volumes at 7 to 10), PercAtendimento (two
    // decimals). Dates "dd/mm/yyyy"; blank or only the mask: from 01/01/1900, to 31/12/2999.
    static TDataPacket SaidaMovimentacao(int pCdCliente, int pCdSaidaTipo, int pCdSaidaStatus,
                                         int pCdRotaInicial, int pCdRotaFinal, const QString& pDataInicial,
                                         const QString& pDataFinal);
    // The perfect order index of rows of SaidaMovimentacao: the share (0 to 100) of the orders
    // whose PercAtendimento, read as a whole number the way it is shown rounded down, is 100
    // (99.5 is not perfect); 0 with no rows.
    static double IndicePedidoPerfeito(const TDataPacket& pSaidas);
    // The same orders, one row per lot the order's volumes at 7 to 10 attended (an order
    // without any keeps one row with the lot columns empty): the columns above and CdProduto,
    // NmProduto, nmEnderecoSetor, NmLote, QtdLote.
    static TDataPacket SaidasLote(int pCdCliente, int pCdSaidaTipo, int pCdSaidaStatus, int pCdRotaInicial,
                                  int pCdRotaFinal, const QString& pDataInicial, const QString& pDataFinal);
    // The orders of the period ("dd/mm/yyyy", whole days) that ordered the product, each with
    // the product's lot lines (lot code as text matched with LIKE; blank: any) in its volumes
    // not cancelled (one row without volume data when there are none): cdSaida, dtSaida,
    // cdCliente, nmCliente, qtSolicitada, cdVolume, nrVolume, nmVolumeStatus, nmLote,
    // dtVencimento, qtAtendida and the totals ttlSaida, ttlSolicitado, ttlVolume, ttlAtendido.
    static TDataPacket RelatorioSaidaPorProduto(qint64 pCodigoProduto, const QString& pCodigoLote,
                                                const QString& pDataInicial, const QString& pDataFinal);
    // Cross-docking orders (type 2) with volumes at 1 to 6 holding the product, per client and
    // order: cdCliente, nmCliente, cdSaida, dtSaida, qtSolicitada, qtAtendida.
    static TDataPacket RelatorioAtendimentoCrossDocking(qint64 pCodProduto);

private:
    // Logs the message behind the class name and raises it as it is.
    [[noreturn]] static void FalharIndicador(const QString& pMensagem);
    // The order of the first row of a packet of TdmSaida::PegarSaida's columns; raises
    // "Código da Saída(<code>) não encontrado!" when it is empty.
    static std::unique_ptr<TSaida> DaLinha(const TDataPacket& pLinha, qint64 pCodigo, bool pClienteOculto);

    qint64 FCodigo = 0;
    QDateTime FData;
    QString FDocumento;
    std::unique_ptr<TSaidaTipo> FTipo;
    std::unique_ptr<TSaidaStatus> FStatus;
    int FCodigoCliente = 0;
    std::unique_ptr<TCliente> FCliente;
    int FCodigoCarga = 0;
    std::unique_ptr<TCarga> FCarga;
};

// An order with what the order window shows beside it.
struct TSaidaExibida
{
    std::unique_ptr<TSaida> Saida;
    // The client's code and name; "0" and TCliente::NomeOculto() while client data are
    // hidden; blank when the order has no client.
    QString CodigoCliente;
    QString NomeCliente;
    // The code of the client's route; blank when it has none.
    QString CodigoRota;
    // The usable volume (cm³) of the box type of the client's route: volume × use (%) / 100;
    // 0 when there is none.
    double VolumeUtilCaixa = 0;
    // The picking mask (parameter endMascaraPicking), for ListarItens.
    QString MascaraPicking;
};
