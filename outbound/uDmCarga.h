// Data module of the loads: loading one load, its candidate and linked orders, its clients,
// sectors and types, the save with its link rows, the delete, the status, the snapshot, the
// search and the reports.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

class TdmCarga;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCarga* dmCarga;

// The filters of the load search and the status report, normalised by TCarga: texts are "%"
// (no filter) or the value; Placa already wrapped in "%".
struct TFiltroCargas
{
    QString Codigo;
    // Null: no date.
    QDate Data;
    QString Rota;
    QString Motorista;
    QString Caminhao;
    QString Placa;
    QString Transportadora;
    // 0: every status.
    int Status = 0;
};

class TdmCarga : public TDataModule<TdmCarga, &dmCarga>
{
public:
    static constexpr char16_t Descricao[] = u"de cargas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCarga();

    // The load row with nmCargaStatus; NULL snapshot columns read as 0 (no row when none).
    TDataPacket PegarCarga(int pCdCarga);
    TDataPacket ListarStatus();
    // cdCargaStatus, nmCargaStatus of the load (no row when none).
    TDataPacket LerStatus(int pCdCarga);
    // cdCargaStatus of the load (no row when none), the load's row held until the
    // transaction open on the connection ends: a save or delete that decides from the status
    // and a status change of another workstation run one after the other.
    TDataPacket TravarCarga(int pCdCarga);

    // The candidate orders (see TCarga::FiltrarSaidas); empty lists of types and sectors
    // restrict nothing.
    TDataPacket FiltrarSaidas(int pCdCarga, const QList<int>& pClientes, const QList<int>& pTipos,
                              const QList<int>& pSetores, const QDate& pDtInicial, const QDate& pDtFinal);
    TDataPacket ListarSaidas(int pCdCarga);
    // The codes (cdSaida) of every order on the load.
    TDataPacket SaidasDaCarga(int pCdCarga);
    TDataPacket ListarClientes(int pCdCarga, int pCdRota, const QString& pAtivo);
    TDataPacket ListarSetores(int pCdCarga);
    TDataPacket ListarTiposSaida(int pCdCarga);

    // A new load with status 1 and the next number (1 on an empty table); returns it.
    int Inserir(int pCdRota, int pCdMotorista, int pCdCaminhao, const QDate& pDtInicial,
                const QDate& pDtFinal);
    // Returns the rows changed (0: no such load).
    int Alterar(int pCdCarga, int pCdRota, int pCdMotorista, int pCdCaminhao, const QDate& pDtInicial,
                const QDate& pDtFinal);
    void ExcluirTipos(int pCdCarga);
    void InserirTipo(int pCdCarga, int pCdSaidaTipo);
    void ExcluirSetores(int pCdCarga);
    void InserirSetor(int pCdCarga, int pCdEnderecoSetor);
    void ExcluirClientes(int pCdCarga);
    void InserirCliente(int pCdCarga, int pCdCliente);
    void ExcluirConferencia(int pCdCarga);
    // Takes every order off the load.
    void DesvincularSaidas(int pCdCarga);
    // Holds, until the transaction open on the connection ends, the orders on the load and
    // the orders given, in ascending order of code (so that two saves sharing orders wait
    // for each other instead of deadlocking), and returns each of them that exists with the
    // load it is on (0: none).
    QList<std::pair<qint64, int>> TravarSaidas(int pCdCarga, QList<qint64> pSaidas);
    // Puts the order on the load if it is on no load or already on it; returns the rows
    // changed (0: no such order, or it is on another load).
    int VincularSaida(qint64 pCdSaida, int pCdCarga);
    // The load the order is on (0: none); null when there is no such order.
    QVariant CargaDaSaida(qint64 pCdSaida);
    // Deletes the load row; returns the rows deleted.
    int Excluir(int pCdCarga);
    // Stores the status (6 also stamps dtExpedicao); returns the rows changed.
    int AlterarStatus(int pCdCarga, int pCdCargaStatus);
    void RegistrarVolumePeso(int pCdCarga);

    TDataPacket Pesquisar(const TFiltroCargas& pFiltro);
    TDataPacket RelatorioCargaStatus(const TFiltroCargas& pFiltro);
    TDataPacket RelatorioProdutividade(const QDateTime& pInicio, const QDateTime& pFim);

private:
    TQuery qryPegar;
    TQuery qryListarStatus;
    TQuery qryLerStatus;
    TQuery qryTravarCarga;
    TQuery qryFiltrarSaidas;
    TQuery qryListarSaidas;
    TQuery qrySaidasDaCarga;
    TQuery qryListarClientes;
    TQuery qryListarSetores;
    TQuery qryListarTiposSaida;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluirTipos;
    TQuery qryInserirTipo;
    TQuery qryExcluirSetores;
    TQuery qryInserirSetor;
    TQuery qryExcluirClientes;
    TQuery qryInserirCliente;
    TQuery qryExcluirConferencia;
    TQuery qryDesvincularSaidas;
    TQuery qryTravarSaida;
    TQuery qryVincularSaida;
    TQuery qryTomarSaida;
    TQuery qryCargaDaSaida;
    TQuery qryExcluir;
    TQuery qryAlterarStatus;
    TQuery qryRegistrarVolumePeso;
    TQuery qryPesquisar;
    TQuery qryRelatorioCargaStatus;
    TQuery qryRelatorioProdutividade;
};
