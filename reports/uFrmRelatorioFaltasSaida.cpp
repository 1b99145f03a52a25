/*
 * Declares the shortage cube once in the constructor, with the product as row, the order, client,
 * route and address fields as filters, and six quantities as data. Each search then empties the
 * cube, queries the chosen period and loads the rows into the data set behind it.
 */
#include "reports/uFrmRelatorioFaltasSaida.h"

#include "frame/data/uClientDataSet.h"
#include "outbound/uTSaida.h"
#include "reports/uIndicadoresCubo.h"

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

// The source names given here must match the columns of the query result; the "fld" names identify
// the fields inside the cube.
TfrmRelatorioFaltasSaida::TfrmRelatorioFaltasSaida(QWidget* parent) : TfrmPadraoRelatorioCubo(parent)
{
    setWindowTitle(u"Relatório de Faltas da Saída"_s);
    TCubo& c = Cubo();
    CamposData(c, u"Data"_s);
    c.AdicionarCampo({u"fldNmProduto"_s, u"nmProduto"_s, u"Produto"_s, TAreaCubo::Linha});
    Filtro(c, u"cdSaida"_s, u"Cód. Saída"_s);
    Filtro(c, u"nrDocumento"_s, u"Nº Documento"_s);
    Filtro(c, u"nmSaidaTipo"_s, u"Tipo"_s);
    Filtro(c, u"cdCliente"_s, u"Cód. Cliente"_s);
    Filtro(c, u"nmCliente"_s, u"Cliente"_s);
    Filtro(c, u"cdRota"_s, u"Cód. Rota"_s);
    Filtro(c, u"nmRota"_s, u"Rota"_s);
    Filtro(c, u"cdProduto"_s, u"Cód. Produto"_s);
    Filtro(c, u"Endereco"_s, u"Endereço"_s);
    Filtro(c, u"nmEnderecoSetor"_s, u"Setor"_s);
    Dado(c, u"fldQtNaoImpressa"_s, u"qtNaoImpressa"_s, u"Não Impresso"_s);
    Dado(c, u"fldQtFaltaAutomatica"_s, u"qtFaltaAutomatica"_s, u"Falta Automática"_s);
    Dado(c, u"fldQtFaltaConferencia"_s, u"qtFaltaConferencia"_s, u"Falta Conferência"_s);
    Dado(c, u"fldQtPendente"_s, u"qtPendente"_s, u"Pendentes"_s);
    Dado(c, u"fldQtCancelada"_s, u"qtCancelada"_s, u"Cancelados"_s);
    Dado(c, u"fldQtFaltaTotal"_s, u"qtFaltaTotal"_s, u"Falta Total"_s);
}

void TfrmRelatorioFaltasSaida::PesquisarRegistros()
{
    cdsRelatorio->Close();
    Esvaziar(*cboRelatorio);
    TDataPacket linhas = TSaida::RelatorioFaltas(DataInicial(), DataFinal());
    // Rewrites the packet in place, so it has to run before SetData hands the rows over.
    AplicarEnderecoPicking(linhas);
    cdsRelatorio->SetData(linhas);
}
