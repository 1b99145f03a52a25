// Data module of the receipt reports: the check follow-up in three levels, the receipts with
// divergent lots, receipts by product, lots accepted under the minimum shelf life and the
// monthly in/out movement of products.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QString>

class TdmEntradaRelatorio;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntradaRelatorio* dmEntradaRelatorio;

class TdmEntradaRelatorio : public TDataModule<TdmEntradaRelatorio, &dmEntradaRelatorio>
{
public:
    static constexpr char16_t Descricao[] = u"de relatórios de entrada";

    // The filters of the divergent-lot report, prepared by TEntrada: patterns ("%" is any).
    struct TFiltroDivergentes
    {
        QString Codigo;
        QString DataEntrada;
        QString NotaFiscal;
        QString DataNotaFiscal;
        QString Tipo;
        QString Fornecedor;
        QString Produto;
    };
    // Receipts by product: the period's days, and "%" or a pattern for product and lot code.
    struct TFiltroPorProduto
    {
        QDate DataInicial;
        QDate DataFinal;
        QString Produto;
        QString Lote;
    };
    // Lots under the minimum shelf life: the period's days and patterns.
    struct TFiltroValidade
    {
        QDate DataInicial;
        QDate DataFinal;
        QString Codigo;
        QString Tipo;
        QString NotaFiscal;
        QString Fornecedor;
        QString Produto;
    };

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEntradaRelatorio();

    TDataPacket AcompanharConferencia() { return qryAcompanharConferencia.Listar(); }
    TDataPacket AcompanharConferenciaFornecedor(int pFornecedor)
    {
        return qryAcompanharConferenciaFornecedor.Listar({pFornecedor});
    }
    TDataPacket AcompanharConferenciaPedido(int pEntrada)
    {
        return qryAcompanharConferenciaPedido.Listar({pEntrada});
    }
    TDataPacket RelatorioLotesDivergentes(const TFiltroDivergentes& pFiltro);
    TDataPacket RelatorioLotesDivergentesProdutos(int pEntrada)
    {
        return qryRelatorioLotesDivergentesProdutos.Listar({pEntrada});
    }
    TDataPacket RelatorioLotesDivergentesLotes(int pEntrada)
    {
        return qryRelatorioLotesDivergentesLotes.Listar({pEntrada});
    }
    TDataPacket RelatorioEntradaPorProduto(const TFiltroPorProduto& pFiltro);
    TDataPacket RelatorioValidadeMinima(const TFiltroValidade& pFiltro);
    // Filters off at 0.
    TDataPacket AnaliseMovimentacaoEntrSaida(int pAno, qint64 pProduto, int pSetor, int pFabricante);

private:
    TQuery qryAcompanharConferencia;
    TQuery qryAcompanharConferenciaFornecedor;
    TQuery qryAcompanharConferenciaPedido;
    TQuery qryRelatorioLotesDivergentes;
    TQuery qryRelatorioLotesDivergentesProdutos;
    TQuery qryRelatorioLotesDivergentesLotes;
    TQuery qryRelatorioEntradaPorProduto;
    TQuery qryValidadeMinima;
    TQuery QryAnaliseMovEntradaSaida;
};
