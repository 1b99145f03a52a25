// Data module of the expedition stock (tbEstoqueExpedicao, kind 5) and of the outbound
// expedition monitor queries.
#pragma once

#include "frame/data/uModuloDados.h"

#include "stock/uSqlEstoque.h"

#include <QDate>

class TdmEstoqueExpedicao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstoqueExpedicao* dmEstoqueExpedicao;

// The orders the monitor covers: dates from pInicio to pFim (whole days); 0 in the client, a
// load bound or a route bound leaves that filter out.
struct TFiltroMonitor
{
    int Cliente = 0;
    int CargaInicial = 0;
    int CargaFinal = 0;
    QDate Inicio;
    QDate Fim;
    int RotaInicial = 0;
    int RotaFinal = 0;
};

class TdmEstoqueExpedicao : public TDataModule<TdmEstoqueExpedicao, &dmEstoqueExpedicao>
{
public:
    static constexpr char16_t Descricao[] = u"de estoque da expedição";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstoqueExpedicao();

    // Adds pQuantidade to the lot's row and deletes it at 0; a missing row is inserted only for
    // a positive change. False, with nothing written, when a negative change finds no row.
    // Inside the open transaction, if any.
    bool Salvar(int pCodigoLote, int pQuantidade);
    // The stock list; pLote (blank already made "%") is matched anywhere in the lot name.
    TDataPacket ListarEstoque(const QString& pProduto, const QString& pLote);

    TDataPacket Monitor(const TFiltroMonitor& f);
    TDataPacket MonitorCargas(const TFiltroMonitor& f);
    TDataPacket MonitorClientes(const TFiltroMonitor& f);
    TDataPacket MonitorVolumes(const TFiltroMonitor& f);
    TDataPacket MonitorProdutos(const TFiltroMonitor& f);
    TDataPacket MonitorSaidas(const TFiltroMonitor& f);

private:
    TQuery qrySomar;
    TQuery qryAcrescentar;
    TQuery qryExcluirZerado;
    sqlestoque::TListaPorProduto qryListarEstoque;
    TQuery qryMonitor;
    TQuery qryMonitorCargas;
    TQuery qryMonitorClientes;
    TQuery qryMonitorVolumes;
    TQuery qryMonitorProdutos;
    TQuery qryMonitorSaidas;
};
