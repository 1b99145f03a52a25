/*
 * Sets up the expedition cube by date, with route and client as filters, and reloads it for the
 * chosen period on each search.
 */
#include "reports/uFrmRelatorioProdutividadeExpedicao.h"

#include "frame/data/uClientDataSet.h"
#include "outbound/uTCarga.h"
#include "reports/uIndicadoresCubo.h"

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

TfrmRelatorioProdutividadeExpedicao::TfrmRelatorioProdutividadeExpedicao(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent)
{
    setWindowTitle(u"Relatório de Produtividade da Expedição"_s);
    TCubo& c = Cubo();
    CamposData(c, u"dtExpedicao"_s);
    Filtro(c, u"cdRota"_s, u"Cód. Rota"_s);
    Filtro(c, u"nmRota"_s, u"Rota"_s);
    Filtro(c, u"cdCliente"_s, u"Cód. Cliente"_s);
    Filtro(c, u"nmCliente"_s, u"Cliente"_s);
    // Counts rows, not distinct clients: a client with two rows in the same cell adds 2. The same
    // column also serves as a filter above.
    Dado(c, u"fldClientes"_s, u"cdCliente"_s, u"Clientes"_s, TResumoCubo::Contagem);
    Dado(c, u"fldQtSaidas"_s, u"qtSaidas"_s, u"Saídas"_s);
    Dado(c, u"fldQtVolumes"_s, u"qtVolumes"_s, u"Volumes"_s);
    Dado(c, u"fldQtUnidades"_s, u"qtUnidades"_s, u"Unidades"_s);
}

void TfrmRelatorioProdutividadeExpedicao::PesquisarRegistros()
{
    cdsRelatorio->Close();
    Esvaziar(*cboRelatorio);
    cdsRelatorio->SetData(TCarga::RelatorioProdutividade(DataInicial(), DataFinal()));
}
