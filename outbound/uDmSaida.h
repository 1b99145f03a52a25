// Data module of the outbound orders: loading one order, its status recomputation, the
// search, the lists of an order's volumes and items and of a client's orders, and the
// deletes.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QString>
#include <QVariant>

class TdmSaida;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaida* dmSaida;

// The filters of the order search, already normalised by TSaida::Pesquisar. A text filter
// "%" filters nothing; a whole number is compared exactly; any other text with LIKE.
struct TFiltroSaidas
{
    QString Codigo;
    QDate DataInicial;
    QDate DataFinal;
    // "%" or the part of the document looked for.
    QString Documento;
    // 0: every volume.
    qint64 Caixa = 0;
    // "%" or the seal looked for (LIKE).
    QString Lacre;
    qint64 RotaInicial = 0;
    qint64 RotaFinal = 0;
    QString Tipo;
    QString Setor;
    QString Status;
    QString Cliente;
    bool ClienteOculto = false;
};

// The filters of the processing list, already normalised by TSaida::ListarSaidasProcessar.
// Text filters as in TFiltroSaidas ("%": any).
struct TFiltroProcessar
{
    int Tipo = 0;
    QString Codigo;
    // "%" or the part of the document looked for.
    QString Documento;
    QDate DataInicial;
    QDate DataFinal;
    qint64 RotaInicial = 0;
    qint64 RotaFinal = 0;
    QString Setor;
    QString Status;
    QString Cliente;
    // Only orders that already have volumes.
    bool ComVolumes = false;
    // Only orders never processed (no processing time and no volume); ignored with ComVolumes.
    bool NaoProcessados = false;
};

class TDialetoSql;

// The conditions of the processing list appended to pSql (after its "WHERE") with their values:
// the order "s" of the type, dates, client route, code, document, status and client, and the
// sector of the picking address "e" of its ordered product. Shared by the list and the
// closed-case label data, so that both pick the same orders.
void CondicoesProcessar(QString& pSql, QVariantList& pValores, const TDialetoSql& pDialeto,
                        const TFiltroProcessar& pFiltro);

class TdmSaida : public TDataModule<TdmSaida, &dmSaida>
{
public:
    static constexpr char16_t Descricao[] = u"de saídas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaida();

    // cdSaida, dtSaida, nrDocumento, cdSaidaTipo, nmSaidaTipo, cdSaidaStatus, nmSaidaStatus,
    // cdCliente, cdCarga (0 when none), MenorStatus (lowest volume status, 0 when none).
    TDataPacket PegarSaida(qint64 pCdSaida);
    // The order as PegarSaida gives it (without MenorStatus), with what its window shows beside
    // it, in one statement: the client row (cdClienteCadastro, null when none; nmCliente; cdRota,
    // 0 when none), the client's route (cdRotaCadastro and cdRotaStatusCadastro, null when the
    // route or its status is missing; cdCaixaTipo, 0 when none), the route's box type
    // (cdCaixaTipoCadastro and cdCaixaTipoStatusCadastro, null when it or its status is missing;
    // Volume, Aproveitamento), and two parameters by name (compared without case): the number
    // of rows and the value of pParametroOcultar (qtParametroOcultar, vlParametroOcultar) and of
    // pParametroMascara (qtParametroMascara, vlParametroMascara). No row when there is no order.
    TDataPacket PegarSaidaExibir(qint64 pCdSaida, const QString& pParametroOcultar,
                                 const QString& pParametroMascara);
    // cdSaidaTipo, cdSaidaStatus, Menor, Maior (lowest and highest volume status, 0 when
    // none), Reconferencia (volumes at 101 or 102) of the order; no row when none.
    TDataPacket StatusDosVolumes(qint64 pCdSaida);
    // Stores the status when it differs; returns the rows changed.
    int GravarStatus(qint64 pCdSaida, int pCdSaidaStatus);
    // cdSaidaStatus, nmSaidaStatus of the order.
    TDataPacket LerStatus(qint64 pCdSaida);
    // The second recomputation of the status, which no operation calls: one statement by the
    // lowest volume status without the reconference rows and their condition, then the
    // status read back (cdSaidaStatus, nmSaidaStatus). Any error is swallowed (empty packet).
    TDataPacket AtualizarStatus(qint64 pCdSaida);

    TDataPacket Pesquisar(const TFiltroSaidas& pFiltro);
    // The orders to process: cdSaida, dtSaida, nrDocumento, cdSaidaStatus, cdRota, nmCliente,
    // cdCaixaTipo, Volume, Capacidade, Aproveitamento (the box type of the client's route),
    // cdStatusMinimo, cdStatusMaximo, Bloqueada; by code.
    TDataPacket ListarSaidasProcessar(const TFiltroProcessar& pFiltro);
    TDataPacket ListarVolumes(qint64 pCdSaida);
    TDataPacket ListarItens(qint64 pCdSaida, const QString& pMascaraPicking);
    TDataPacket ListarSaidasCliente(int pCdCliente);
    TDataPacket ListarSaidasProdutoCliente(qint64 pCdVolume);

    int ContarVolumes(qint64 pCdSaida);
    // The cross-docking orders (type 2) with a volume in separation (status 3).
    int ContarCrossDockingPendentes();
    // Whether a volume of the order holds a product without picking address that the
    // legacy stock table lists.
    bool TemProdutoSemPicking(qint64 pCdSaida);
    // cdVolume of the order's volumes at status 1, by number.
    TDataPacket VolumesProcessados(qint64 pCdSaida);
    // Deletes the order row; returns the rows deleted.
    int Excluir(qint64 pCdSaida);
    // Deletes the order row while its status is 1; returns the rows deleted.
    int ExcluirRessuprimento(qint64 pCdSaida);
    // Deletes the order's volume rows (their own rows go with them).
    int ExcluirVolumes(qint64 pCdSaida);
    void AtualizarDataProcessamento(qint64 pCdSaida);
    // Queues the order for the ERP with its current status (a row of tbIntegracaoSaidaERP that
    // the ERP side reads). Inside the caller's transaction when one is open, else in its own.
    void IntegrarComERP(qint64 pCdSaida);

private:
    TQuery qryPegar;
    TQuery qryPegarExibir;
    TQuery qryStatusDosVolumes;
    TQuery qryGravarStatus;
    TQuery qryLerStatus;
    TQuery QryPesquisa;
    TQuery qryPesquisar;
    TQuery qryListarSaidasProcessar;
    TQuery qryListarVolumes;
    TQuery qryListarItens;
    TQuery qryListarSaidasCliente;
    TQuery qryListarSaidasProdutoCliente;
    TQuery qryContarVolumes;
    TQuery qryCrossDockingPendentes;
    TQuery qryProdutoSemPicking;
    TQuery qryVolumesProcessados;
    TQuery qryExcluir;
    TQuery qryExcluirRessuprimento;
    TQuery qryExcluirVolumes;
    TQuery qryAtualizarDataProcessamento;
    TQuery qryIntegrarComERP;
};
