// Data module of the truck arrival (check-in) of receipts and its follow-up, the labels of
// controlled products, the blind count sheet and the detail of finished receipts. Dates
// arrive as "yyyy-mm-dd" texts (periods of moments as "yyyy-mm-dd hh:mm:ss"), already checked
// by TEntrada.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

class TdmEntradaCheckIn;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntradaCheckIn* dmEntradaCheckIn;

class TdmEntradaCheckIn : public TDataModule<TdmEntradaCheckIn, &dmEntradaCheckIn>
{
public:
    static constexpr char16_t Descricao[] = u"de check-in de entrada";

    // One sector of the check-in performance: its code and the column name it gets.
    struct TSetor
    {
        int Codigo = 0;
        QString Coluna;
    };
    // The filters of the controlled-product labels; a zero code, a null date and an empty
    // invoice number are off.
    struct TFiltroEtiqueta
    {
        qint64 Produto = 0;
        int Entrada = 0;
        QString DataInicial;
        QString DataFinal;
        QString NotaFiscal;
    };
    // The filters of the receipt detail and mirror: 0 or empty is off; the dates always come
    // ("1900-01-01" as the start is no bound).
    struct TFiltroDetalhe
    {
        qint64 Produto = 0;
        int Entrada = 0;
        QString DataInicial;
        QString DataFinal;
        QString NotaFiscal;
    };

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEntradaCheckIn();

    // Open receipts without an arrival: CdEntrada, DtEntrada, NrNotaFiscal, DtNotaFiscal,
    // nmFornecedor, Tipo; by receipt date.
    TDataPacket EntradasSemChegada() { return qryEntradasSemChegada.Listar(); }
    // Records the arrival of an open receipt without one; the number of receipts changed.
    int RegistrarChegada(int pCdEntrada, const QDate& pData, const QTime& pHora, int pTpMarcacao)
    {
        return qryRegistrarChegada.Executar({pData, pHora.toString(u"hh:mm:ss"), pTpMarcacao, pCdEntrada});
    }
    // Receipts finished within the moments, or not finished and received within them:
    // CdEntrada, DtEntrada, DtConferencia, NmEntradaStatus, DiaChegada, HrChegadaCarga, the
    // line sums QtNotaFiscal, QtEntrada, QtSegregado, QtDevolvida, QtEspera (0 unless
    // finished within the moments), IniConf and FimConf ("yyyy-mm-dd hh:mm:ss" texts, the
    // earliest and latest first count of its stored lots when finished, working otherwise).
    TDataPacket AcompanhamentoCheckIn(const QString& pInicio, const QString& pFim);
    // CdEnderecoSetor, NmEnderecoSetor of the products of the stored accepted rows of finished
    // receipts first counted on or after pInicio and last counted on or before pFim (empty:
    // no bound), by code.
    TDataPacket SetoresCheckIn(const QString& pInicio, const QString& pFim);
    // CdUsuario, NmUsuario, one column per sector (its units) and TotalSKU over the same rows.
    TDataPacket DesempenhoCheckIn(const QList<TSetor>& pSetores, const QString& pInicio, const QString& pFim);
    // Whether the receipt has a line (of the product; any when 0) of a controlled product or
    // of one without a picking address.
    bool TemControlado(int pCdEntrada, qint64 pCdProduto);
    // Controlled lots of receipts: stored lots of finished receipts when the filter has a
    // start date, working lots of open receipts otherwise.
    TDataPacket EtqControlados(const TFiltroEtiqueta& pFiltro);
    // Controlled lots with stock in the waiting area or on addresses (product 0: every one).
    TDataPacket EtqControladosEstoque(qint64 pCdProduto);
    int SalvarImpressaoEtiqueta(int pCdEntrada, int pCdLote)
    {
        return qrySalvarImpressaoEtiqueta.Executar({pCdEntrada, pCdLote});
    }
    TDataPacket PlanilhaCegaProdutos(int pCdEntrada) { return qryPlanilhaCegaProdutos.Listar({pCdEntrada}); }
    TDataPacket PlanilhaCegaLotes(int pCdEntrada) { return qryPlanilhaCegaLotes.Listar({pCdEntrada}); }
    TDataPacket PlanilhaCegaEANs(int pCdEntrada) { return qryPlanilhaCegaEANs.Listar({pCdEntrada}); }
    TDataPacket EntradaDetalhe(const TFiltroDetalhe& pFiltro);
    TDataPacket EntradaDetalheLote(int pCdEntrada);
    TDataPacket EntradaEspelho(const TFiltroDetalhe& pFiltro);

private:
    TQuery qryEntradasSemChegada;
    TQuery qryRegistrarChegada;
    TQuery qryAcompanhamentoCheckIn;
    TQuery qrySetoresCheckIn;
    TQuery QryDesempenhoCheckIn;
    TQuery qryTemControlado;
    TQuery qryEtqControlados;
    TQuery qryEtqControladosEstoque;
    TQuery qrySalvarImpressaoEtiqueta;
    TQuery qryPlanilhaCegaProdutos;
    TQuery qryPlanilhaCegaLotes;
    TQuery qryPlanilhaCegaEANs;
    TQuery qryEntradaDetalhe;
    TQuery qryEntradaDetalheLote;
    TQuery qryEntradaEspelho;
};
