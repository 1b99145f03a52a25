// A load: one truck trip carrying outbound orders of one route (tbCarga), built from the
// candidate orders of the route's clients within a period, then checked, loaded, sent and
// delivered (StatusCarga, TCargaStatus).
//
// Volume and weight of an outbound volume, the same everywhere a load measures its orders
// (candidates, the load's orders, the snapshot, the status report): only volumes not
// cancelled, and only through their product rows. A closed manufacturer case (box type 0)
// takes the largest case volume among its products and the sum of their full case weights;
// a returnable box takes its type's volume, and its type's weight plus the attended units
// times each product's unit weight. Order totals are given in m³ (6 decimals) and kg (3).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "outbound/uRecusaCarga.h"
#include "masterdata/uStatusCarga.h"
#include "outbound/uTCargaStatus.h"

#include <QDateTime>
#include <QString>

#include <memory>

class TCaminhao;
class THistorico;
class TMotorista;
class TRota;

// The ticked orders' totals measured against the truck: each exceeded only when strictly
// above a truck figure that is set (0 means none).
struct TCapacidadeCarga
{
    bool VolumeExcedido = false;
    bool PesoExcedido = false;

    bool Excedida() const { return VolumeExcedido || PesoExcedido; }
    // Why the save needs a confirmation: the volume first, blank when nothing is exceeded.
    QString Motivo() const;
};

class TCarga : public TPadrao
{
public:
    TCarga();
    ~TCarga() override;
    TCarga(const TCarga&) = delete;
    TCarga& operator=(const TCarga&) = delete;

    // 0 for a load not yet saved.
    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QDateTime& DataInicial() const { return FDataInicial; }
    void setDataInicial(const QDateTime& valor) { FDataInicial = valor; }
    const QDateTime& DataFinal() const { return FDataFinal; }
    void setDataFinal(const QDateTime& valor) { FDataFinal = valor; }
    // Null until the load goes in transit.
    const QDateTime& DataExpedicao() const { return FDataExpedicao; }
    void setDataExpedicao(const QDateTime& valor) { FDataExpedicao = valor; }

    int CodigoRota() const { return FCodigoRota; }
    void setCodigoRota(int valor);
    int CodigoMotorista() const { return FCodigoMotorista; }
    void setCodigoMotorista(int valor);
    int CodigoCaminhao() const { return FCodigoCaminhao; }
    void setCodigoCaminhao(int valor);
    // Loaded on the first read by the stored code (their not-found errors pass through);
    // null while the code is 0.
    TRota* Rota();
    TMotorista* Motorista();
    TCaminhao* Caminhao();
    // Keep the new object (the one held before goes) and take its code (0 when none).
    void setRota(std::unique_ptr<TRota> valor);
    void setMotorista(std::unique_ptr<TMotorista> valor);
    void setCaminhao(std::unique_ptr<TCaminhao> valor);

    TCargaStatus& Status() { return *FStatus; }
    const TCargaStatus& Status() const { return *FStatus; }
    // Frees the status held before.
    void setStatus(std::unique_ptr<TCargaStatus> valor);
    // The snapshot taken when loading finishes (0 until then): the truck's usable volume
    // (cm³) and capacity (g), the load's volume (cm³) and weight (g).
    qint64 VolumeCaminhao() const { return FVolumeCaminhao; }
    qint64 CapacidadeCaminhao() const { return FCapacidadeCaminhao; }
    qint64 VolumeCarga() const { return FVolumeCarga; }
    qint64 PesoCarga() const { return FPesoCarga; }

    // A saved load whose status closes it (StatusFechado).
    bool Fechada() const;
    // The snapshot's weight above the truck's capacity (a closed load's weight in bold).
    bool PesoAcimaDaCapacidade() const { return FCapacidadeCaminhao < FPesoCarga; }

    // ---- class operations

    // Loaded, in transit or delivered: the load can no longer be changed.
    static bool StatusFechado(int pCodigoStatus);
    // The totals of the ticked orders (m³, kg) against the truck's usable volume (cm³) and
    // capacity (g), compared in the truck's own units, so that a total equal to the truck's
    // figure is not taken as above it by the rounding of the sums.
    static TCapacidadeCarga ConferirCapacidade(double pVolumeCaminhao, double pCapacidadeCaminhao,
                                               double pVolume, double pPeso);
    // The lists a new load starts from, none ticked (Ativo 0): every sector with picking
    // addresses (Ativo, cdEnderecoSetor, nmEnderecoSetor) and every order type (Ativo,
    // cdSaidaTipo, nmSaidaTipo).
    static TDataPacket SetoresDeNovaCarga();
    static TDataPacket TiposDeNovaCarga();
    // The route's clients, none ticked: Ativo, cdCliente, nmCliente, cdRota, OrdemRota.
    static TDataPacket ClientesDaRota(const TRota& pRota);
    // The refusal of a change to a load closed since it was read.
    static QString MensagemCargaFechada();
    // The refusal of a save whose ticked order is on another load.
    static QString MensagemSaidaEmOutraCarga(qint64 pCodigoSaida, int pCodigoCarga);

    // The load of that number with its status; raises "Código da Carga não encontrado!".
    static std::unique_ptr<TCarga> PegarCarga(int pCodigo);
    // Deletes the load in one transaction: a loaded load (5) first returns its orders'
    // volumes to expedition; one in transit or delivered is refused. Its orders leave it and
    // its link and scan rows go with it; audit row "Exclusão do Cadastro da Carga" (29).
    static void Excluir(int pCodigo, THistorico& pHistorico);
    // The loads that match (texts as typed; blank: any): number (when given, the date is
    // ignored), a date within the load's period ("Data inválida!"), route, driver, truck and
    // carrier (code or part of the name), part of the plate, status (0: all). Columns:
    // cdCarga, dtInicial, dtFinal, cdCargaStatus, nmCargaStatus, cdRota, nmRota,
    // cdMotorista, nmMotorista, cdCaminhao, nmCaminhao, Placa, cdTransportadora,
    // nmTransportadora, qtSaidas, qtVolumes, VolumeCarga, PesoCarga (m³, kg), VolumeCaminhao,
    // CapacidadeCaminhao (m³, kg); a snapshot not yet taken stays null.
    static TDataPacket Pesquisar(QString pCodigo, QString pData, QString pCodigoRota, QString pMotorista,
                                 QString pCaminhao, QString pPlaca, QString pTransportadora, int pCdStatus);
    // The status filter of Pesquisar that takes every status.
    static constexpr int QualquerStatus = 0;
    // The loads of any status whose one field (in the order of the search window's choices:
    // date, route code, driver, truck, plate, carrier) matches the text; an unknown field
    // filters nothing.
    enum class CampoPesquisa : int
    {
        Data,
        Rota,
        Motorista,
        Caminhao,
        Placa,
        Transportadora,
    };
    static TDataPacket PesquisarPor(CampoPesquisa pCampo, const QString& pTexto);
    // One row per order of each load matching the same filters (QualquerStatus: loads of every
    // status): the load's columns of the search plus CdSaida, DtSaida, CdCliente, nmCliente,
    // QtVolSaida, Volume (cm³) and Peso (g) of the order.
    static TDataPacket RelatorioCargaStatus(QString pCodigo, QString pData, QString pCodigoRota,
                                            QString pMotorista, QString pCaminhao, QString pPlaca,
                                            QString pTransportadora, int pCdStatus = QualquerStatus);
    // Per dispatch day, route and client of the loads sent in the period (whole days):
    // dtExpedicao, cdRota, nmRota, cdCliente, nmCliente, qtSaidas, qtVolumes, qtUnidades; orders
    // cancelled and cancelled volumes left out.
    static TDataPacket RelatorioProdutividade(const QString& pDataInicial, const QString& pDataFinal);

    // ---- one load

    // Saves the load (number 0: a new one with status 1; otherwise route, driver, truck and
    // dates, its status untouched), rewrites its types, sectors and clients (rows with
    // Ativo = 1) and links the ticked orders, all in one transaction, run again whole when it
    // loses a lock conflict. Route, driver and truck are checked first, each refusal carrying
    // its field (RecusaCarga) as help context. Refused whole, writing nothing: a load closed
    // meanwhile by another workstation (MensagemCargaFechada) and a ticked order that another
    // load holds (MensagemSaidaEmOutraCarga); the load and its orders are held until commit,
    // so neither can change between the check and the write. A failure keeps the number the
    // load had and raises "Erro ao salvar Carga: <reason>".
    void Salvar(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao, const TDataPacket& pTipos,
                const TDataPacket& pSetores, const TDataPacket& pClientes, const TDataPacket& pSaidas,
                THistorico& pHistorico);
    // The candidate orders of the ticked clients (Ativo = 1; at least one), restricted to the
    // ticked types and sectors when any is ticked: orders in expedition or finished, dated in
    // the period (whole days), on no load or on this one (Ativo 1 for this load's), with a
    // counted volume. Columns Ativo, cdSaida, dtSaida, nrDocumento, cdCliente, nmCliente,
    // cdRota, qtVolumes, Volume (m³), Peso (kg). The route does not filter: the clients do.
    TDataPacket FiltrarSaidas(int pCodigoRota, const TDataPacket& pTipos, const TDataPacket& pSetores,
                              const TDataPacket& pClientes, const QDateTime& pDataInicial,
                              const QDateTime& pDataFinal) const;
    // The load's orders with a counted volume, the candidate columns with Ativo 1.
    TDataPacket ListarSaidas() const;
    // The orders a load is shown with: an open load's own orders ticked among the other
    // candidates of its period and of the lists given (FiltrarSaidas) when a client is ticked,
    // otherwise (and for a closed load) its own orders (ListarSaidas).
    TDataPacket SaidasParaExibir(const TDataPacket& pTipos, const TDataPacket& pSetores,
                                 const TDataPacket& pClientes) const;
    // The header of the manifest "Carga": cdCarga, cdRota, nmRota (as given), nmTransportadora
    // (the driver's carrier), nmMotorista, nmCaminhao, Placa, VolumeCarga (m³), PesoCarga (kg).
    TDataPacket CabecalhoManifesto(const QString& pNomeRota);
    // The route's clients (Ativo 0) and the clients with orders on the load (Ativo 1, their
    // volumes not cancelled), rows whose Ativo is like pAtivo (blank: all) grouped by client:
    // Ativo, cdCliente, nmCliente, cdRota, OrdemRota, qtVolumes.
    TDataPacket ListarClientes(QString pAtivo) const;
    // Sectors with a picking address: Ativo (ticked for this load), cdEnderecoSetor,
    // nmEnderecoSetor.
    TDataPacket ListarSetores() const;
    // Every order type: Ativo (ticked for this load), cdSaidaTipo, nmSaidaTipo.
    TDataPacket ListarTiposSaida() const;
    // Rereads the stored status into Status.
    void AtualizarStatus();
    // Stores the status with its audit row (function 29) inside the caller's transaction
    // when one is open; 6 also stamps the dispatch time with the server's clock. Status is
    // not refreshed (AtualizarStatus).
    void AlterarStatus(int pCodigoStatus, THistorico& pHistorico);
    // Moves every order of the load along: 7 to expedition, 8 loaded, 9 in transit (boxes,
    // reservations and the orders' stock with them); other values do nothing. Inside the
    // caller's transaction when one is open, else in one of its own: one failing order undoes
    // them all.
    void AlterarStatusSaidas(int pCodigoStatus, THistorico& pHistorico);
    // Writes the snapshot: the truck's usable volume and capacity, the load's volume and
    // weight.
    void RegistrarVolumePeso();

    // ---- loading follow-up (uTCargaAcompanhamento.cpp)

    // How far the open loads (status 1 to 5) are loaded; cancelled volumes never count. A
    // volume counts as loaded on a loaded load (5), when scanned on a load being loaded (4),
    // never before; an order (a client) as loaded when its load is loaded, or is being loaded
    // with every volume of the order (of any one of its orders) scanned; a load when loaded.
    // Per route of the loads: cdRota, nmRota, qtCargas, qtCargasCarregadas, qtClientes,
    // qtClientesCarregados, qtSaidas, qtSaidasCarregadas, qtVolumes, qtVolumesCarregados (a
    // client on two loads counts on each).
    static TDataPacket AcompanharCarregamento();
    // Per open load of the route: cdCarga, cdCargaStatus, nmCargaStatus and the counters from
    // qtClientes on.
    static TDataPacket AcompanharCarregamentoRota(int pCodigoRota);
    // Per client of the open load: cdCliente, nmCliente, qtSaidas, qtSaidasCarregadas,
    // qtVolumes, qtVolumesCarregados.
    static TDataPacket AcompanharCarregamentoCarga(int pCodigoCarga);
    // Per order of the client on the open load (0: on every open load): cdSaida, dtSaida,
    // nrDocumento, cdSaidaTipo, nmSaidaTipo, qtVolumes, qtVolumesCarregados.
    static TDataPacket AcompanharCarregamentoCliente(int pCodigoCliente, int pCodigoCarga);
    // Per volume with product rows of the order, while its load is open: cdVolume, nrVolume,
    // cdCaixa, cdCaixaTipo, nmCaixaTipo, nmEnderecoSetor (the largest sector name among its
    // products), Conferido (1 while the volume is among the load's scans).
    static TDataPacket AcompanharCarregamentoSaida(qint64 pCodigoSaida);

    // ---- conference, loading, dispatch and delivery (uTCargaConferencia.cpp)

    // Scans one volume into the conference (ConferirVolume) or the loading (CarregarVolume) of
    // this load: refused when the volume is already scanned into any load ("O Volume informado
    // já foi conferido!" / "... carregado!", nothing written), unknown, cancelled or not on one
    // of the load's orders, and on a load whose status held here closes it. The scan row is
    // one statement that never fails on a duplicate. The first scan of a phase (the status held
    // is not 2 / 4) also moves the load to it with its audit row, the two in one transaction
    // (the caller's when open); Status then holds the new status, so further scans write
    // nothing more.
    void ConferirVolume(qint64 pCodigoVolume, THistorico& pHistorico);
    void CarregarVolume(qint64 pCodigoVolume, THistorico& pHistorico);
    // Refuses a load with an order whose volumes not cancelled are not all scanned into it:
    // "Operação não permitida!\rA Carga não foi totalmente conferida.".
    void ValidarConferencia() const;
    // Finishes a phase in one transaction, the load held from its status read: target 2, 3 or
    // 5 (any other refused); 3 refused while loading (4), any target refused for a load loaded
    // or finished (5 to 7). Target 5 moves the orders' volumes not cancelled to 8 and writes the
    // snapshot. The scan rows go, the status changes with its audit row. Failures raise "Erro ao
    // registrar conferência da Carga <n>: <reason>" with nothing written.
    void RegistrarConferencia(int pCodigoStatus, THistorico& pHistorico);
    // Back to status 1 in one transaction, the load held: the conference is refused while
    // loading (4) and both for a load loaded or finished (5 to 7). The scan rows go, except
    // when loading is cancelled before it began (2 or 3). Notes "Conferência da Carga
    // cancelada" / "Carregamento da Carga cancelado".
    void CancelarConferencia(THistorico& pHistorico);
    void CancelarCarregamento(THistorico& pHistorico);
    // Dispatch in one transaction, the load held: refused in transit or delivered (6, 7); every
    // order goes in transit (volumes to 9, the products' exit) and the load to 6 with the
    // dispatch time.
    void RegistrarSaida(THistorico& pHistorico);
    // Delivery in one transaction: each order's volumes to 10 at the DtEntrega of its client in
    // pClientes (cdCliente, DtEntrega), the client being the one stored on the order; the load
    // to 7 with the last order's time. Refused before anything is written: a list without those
    // fields, a client of the load missing from it (named) and a DtEntrega that is not a date.
    void RegistrarEntrega(const TDataPacket& pClientes, THistorico& pHistorico);
    // Per order of the load and the client: cdSaida, qtVolumes (not cancelled), qtConferida
    // (of those, the ones scanned into this load).
    TDataPacket ListarSaidasConferencia(int pCodigoCliente) const;
    // Per client of the load's orders: cdCliente, nmCliente, qtSaidas, qtVolumes (not
    // cancelled), DtSaida (the latest history time of the volumes' current status, to the
    // minute), DtEntrega (the server's time): the list RegistrarEntrega takes.
    TDataPacket ListarClientesRegistroEntrega() const;

private:
    int FCodigo = 0;
    QDateTime FDataInicial;
    QDateTime FDataFinal;
    QDateTime FDataExpedicao;
    int FCodigoRota = 0;
    int FCodigoMotorista = 0;
    int FCodigoCaminhao = 0;
    std::unique_ptr<TRota> FRota;
    std::unique_ptr<TMotorista> FMotorista;
    std::unique_ptr<TCaminhao> FCaminhao;
    std::unique_ptr<TCargaStatus> FStatus;
    qint64 FVolumeCaminhao = 0;
    qint64 FCapacidadeCaminhao = 0;
    qint64 FVolumeCarga = 0;
    qint64 FPesoCarga = 0;
};
