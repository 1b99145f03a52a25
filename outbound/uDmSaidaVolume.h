// Data module of the outbound volumes: loading a volume, its status change, its lists and
// the steps of its cancellation.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QStringList>

#include <QString>
#include <QVariant>

class TdmSaidaVolume;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaVolume* dmSaidaVolume;

class TdmSaidaVolume : public TDataModule<TdmSaidaVolume, &dmSaidaVolume>
{
public:
    static constexpr char16_t Descricao[] = u"de volumes";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaVolume();

    // cdVolume, nrVolume, cdVolumeStatus, cdSaida, cdCaixaTipo, cdCaixa (0 when none) of the
    // volume of that code, or of that order and number (no row when none).
    TDataPacket PegarVolume(qint64 pCdVolume);
    TDataPacket PegarVolumeNumero(qint64 pCdSaida, int pNrVolume);
    // The same with what the volume window shows beside the volume, in one statement: its
    // status (cdVolumeStatusCadastro, null when missing; nmVolumeStatus), its box type
    // (cdCaixaTipoStatusCadastro, null when it or its status is missing; nmCaixaTipo, Peso),
    // its order (cdSaidaCadastro, null when it, its type or its status is missing; dtSaida,
    // nrDocumento, cdCliente), the order's client (cdClienteCadastro, null when missing;
    // nmCliente), and three parameters by name (compared without case): the number of rows
    // and the value of pParametros' names as qtParametroN and vlParametroN (N from 1).
    TDataPacket PegarVolumeExibir(qint64 pCdVolume, const QStringList& pParametros);
    TDataPacket PegarVolumeNumeroExibir(qint64 pCdSaida, int pNrVolume, const QStringList& pParametros);
    // cdVolumeStatus, nmVolumeStatus of a volume's current status.
    TDataPacket GetVolumeStatus(qint64 pCdVolume);

    // ---- the status change, inside the caller's transaction
    // The volume's status when it differs.
    void GravarStatus(qint64 pCdVolume, int pCdVolumeStatus);
    // The history row of volume, status and user at that time (null: the server's time),
    // updated or inserted.
    void RegistrarHistorico(qint64 pCdVolume, int pCdVolumeStatus, int pCdUsuario, const QVariant& pDataHora);
    // The volume's returnable box (if any) to that box status.
    void AlterarStatusCaixa(qint64 pCdVolume, int pCdCaixaStatus);

    // ---- the cancellation, inside the caller's transaction
    // Whether the volume ever reached expedition (a history row at status 7).
    bool AlcancouExpedicao(qint64 pCdVolume);
    // Per lot with attended units: cdLote, cdEndereco (0 when none), qtAtendida and
    // qtExpedicao (the lot's expedition stock, 0 when none).
    TDataPacket LotesAtendidos(qint64 pCdVolume);
    void ZerarLotes(qint64 pCdVolume);
    // The key of the waiting-area address "99999999" (0 when it is missing).
    int EnderecoEspera();
    // The volume's returnable box to status 1 without withdrawal reason.
    void DesvincularCaixa(qint64 pCdVolume);
    // The volume's order off its load when no volume of it is left that is not cancelled.
    void DesvincularCarga(qint64 pCdVolume);
    void ExcluirConferencia(qint64 pCdVolume);
    // Attended units of the volume's products := the sum of their lots' (0 without lots).
    void AtualizarQuantidadesAtendidas(qint64 pCdVolume);

    TDataPacket ListarItens(qint64 pCdVolume, const QString& pMascaraPicking, const QString& pMascaraPallet);
    TDataPacket ListarLacres(qint64 pCdVolume);

private:
    TQuery qryPegar;
    TQuery qryPegarNumero;
    TQuery qryPegarExibir;
    TQuery qryPegarNumeroExibir;
    TQuery qryGetVolumeStatus;
    TQuery qryGravarStatus;
    TQuery qryAtualizarHistorico;
    TQuery qryInserirHistorico;
    TQuery qryAlterarStatusCaixa;
    TQuery qryAlcancouExpedicao;
    TQuery qryLotesAtendidos;
    TQuery qryZerarLotes;
    TQuery qryEnderecoEspera;
    TQuery qryDesvincularCaixa;
    TQuery qryDesvincularCarga;
    TQuery qryExcluirConferencia;
    TQuery qryAtualizarQuantidadesAtendidas;
    TQuery qryListarItens;
    TQuery qryListarLacres;
};
