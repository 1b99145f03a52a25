// Data module of the outbound indicators: conference and separation productivity,
// shortages, separation efficiency, reconference, daily production and the separator
// statistics. Every period arrives as "yyyy-mm-dd hh:mm:ss" bounds already checked.
#pragma once

#include "frame/data/uDialetoSql.h"
#include "frame/data/uModuloDados.h"
#include "outbound/uIndicadoresSaida.h"

#include <QString>

class TdmSaidaIndicadores;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaIndicadores* dmSaidaIndicadores;

class TdmSaidaIndicadores : public TDataModule<TdmSaidaIndicadores, &dmSaidaIndicadores>
{
public:
    static constexpr char16_t Descricao[] = u"de indicadores de saída";

    // Needs dmPrincipal: the queries run on its connection.
    TdmSaidaIndicadores();

    // Data, CdUsuario, nmUsuario, Unidades, Tempo, Produtividade.
    TDataPacket ProdutividadeGeral(const QString& pInicio, const QString& pFim);
    // DataHora, cdProduto, nmProduto, Estacao, nmEndereco, nmEnderecoSetor, qtAcessos, qtUnidades.
    TDataPacket ProdutividadeSeparacao(const QString& pInicio, const QString& pFim);
    // The shortage lines of the orders dated in the period.
    TDataPacket Faltas(const QString& pInicio, const QString& pFim);
    TDataPacket EficienciaSeparacao(const QString& pInicio, const QString& pFim);
    // pCdUsuario: LIKE pattern of the user code; pSetor 0 = any.
    TDataPacket Reconferencia(const QString& pInicio, const QString& pFim, const QString& pCdUsuario,
                              int pSetor);
    // Periodo (the hour, day or month pParte of the status-5 row, every one from pDe to
    // pAte), Unidades, Tempo and Produtividade of the user's volumes whose status-5 row lies
    // in the period (0 when idle).
    TDataPacket ProdutividadeIndividual(int pCdUsuario, const QString& pInicio, const QString& pFim,
                                        TParteData pParte, int pDe, int pAte);
    // Per day of the month (periods of one month): Dia and the columns of each query.
    TDataPacket ProducaoDiaria(const QString& pInicio, const QString& pFim);
    TDataPacket ProdDiaItem(const QString& pInicio, const QString& pFim);
    TDataPacket ProducaoDiariaExcl(const QString& pInicio, const QString& pFim);
    // Ano, Mes, qtAtendida of the months with attended units.
    TDataPacket DhsSaidaAnual(const QString& pInicio, const QString& pFim);

    // Separator statistics; pCdUsuario 0 = all. The worked seconds come as SecTrab.
    TDataPacket IndicadorSeparacao(const QString& pInicio, const QString& pFim, int pCdUsuario,
                                   const TFiltroSeparacao& pFiltro);
    TDataPacket IndSeparacaoSintetico(const QString& pInicio, const QString& pFim, int pCdUsuario,
                                      const TFiltroSeparacao& pFiltro);
    TDataPacket IndSeparacaoCxFechada(const QString& pInicio, const QString& pFim, int pCdUsuario,
                                      const TFiltroSeparacao& pFiltro);
    TDataPacket IndSepCxFechSintetico(const QString& pInicio, const QString& pFim, int pCdUsuario,
                                      const TFiltroSeparacao& pFiltro);
    TDataPacket IndAnaliticoSep(const QString& pInicio, const QString& pFim, int pCdUsuario,
                                const TFiltroSeparacao& pFiltro);
    TDataPacket IndicadorRota(const QString& pInicio, const QString& pFim);
    TDataPacket RelatorioAnaliseUsuario(int pCdUsuario, const QString& pInicio, const QString& pFim);

private:
    TQuery qryProdutividadeGeral;
    TQuery qryProdutividadeSeparacao;
    TQuery qryFaltas;
    TQuery qryEficienciaSeparacao;
    TQuery qryReconferencia;
    TQuery qryProdutividadeHora;
    TQuery qryProdutividadeDia;
    TQuery qryProdutividadeMes;
    TQuery qryProducaoDiaria;
    TQuery qryProdDiaItem;
    TQuery qryProducaoDiariaExcl;
    TQuery qryDhsSaidaAnual;
    TQuery qryIndicadorSeparacao;
    TQuery qryIndSeparacaoSintetico;
    TQuery qryIndSeparacaoCxFechada;
    TQuery qryIndSepCxFechSintetico;
    TQuery qryIndAnaliticoSep;
    TQuery qryIndicadorRota;
    TQuery qryAnaliseUsuario;
};
