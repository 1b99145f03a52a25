// Data module of the outbound follow-up queries: the conference follow-up in four levels,
// the client analysis, the service analysis with its lots, the outbound per product, the
// volume status per order and the cross-docking service list. Every period arrives as
// "yyyy-mm-dd hh:mm:ss" bounds already checked; "any" is given by the values the methods name.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmSaidaAcompanhamento;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaAcompanhamento* dmSaidaAcompanhamento;

// The filters of the service analysis: codes 0 = any; route bounds 0 leave that side open.
struct TFiltroAtendimento
{
    int Cliente = 0;
    int Tipo = 0;
    int Status = 0;
    int RotaInicial = 0;
    int RotaFinal = 0;
    QString Inicio;
    QString Fim;
};

class TdmSaidaAcompanhamento : public TDataModule<TdmSaidaAcompanhamento, &dmSaidaAcompanhamento>
{
public:
    static constexpr char16_t Descricao[] = u"de acompanhamento de saídas";

    // Needs dmPrincipal: the queries run on its connection.
    TdmSaidaAcompanhamento();

    // The conference follow-up over the orders dated in the period; pSetor: LIKE pattern of
    // the sector code of the products' picking addresses.
    TDataPacket ConferenciaRotas(const QString& pInicio, const QString& pFim, const QString& pSetor);
    TDataPacket ConferenciaClientes(const QString& pInicio, const QString& pFim, const QString& pSetor,
                                    int pRota);
    TDataPacket ConferenciaSaidas(const QString& pInicio, const QString& pFim, const QString& pSetor,
                                  int pCliente);
    TDataPacket ConferenciaVolumes(qint64 pSaida);

    // Type, status, sector and client: LIKE patterns; order 0 = any.
    TDataPacket AnalisePorCliente(const QString& pInicio, const QString& pFim, const QString& pTipo,
                                  const QString& pStatus, const QString& pSetor, const QString& pCliente,
                                  int pRotaInicial, int pRotaFinal, qint64 pSaida);

    TDataPacket SaidaMovimentacao(const TFiltroAtendimento& pFiltro);
    TDataPacket SaidasLote(const TFiltroAtendimento& pFiltro);

    // pLote: LIKE pattern of the lot code.
    TDataPacket SaidaPorProduto(qint64 pProduto, const QString& pLote, const QString& pInicio,
                                const QString& pFim);

    // Order, route and sector 0 = any; box type -1 = any.
    TDataPacket VolumeStatus(const QString& pInicio, const QString& pFim, qint64 pSaida, int pRota,
                             int pSetor, int pTipoCaixa);

    TDataPacket AtendimentoCrossDocking(qint64 pProduto);

private:
    TQuery qryConferenciaRotas;
    TQuery qryConferenciaClientes;
    TQuery qryConferenciaSaidas;
    TQuery qryConferenciaVolumes;
    TQuery qryAnalisePorCliente;
    TQuery qryAnalisePorClienteSaida;
    TQuery qrySaidaMovimentacao;
    TQuery qrySaidasLote;
    TQuery qrySaidaPorProduto;
    TQuery qryVolumeStatus;
    TQuery qryAtendimentoCrossDocking;
};
