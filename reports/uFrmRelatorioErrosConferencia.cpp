/*
 * Cube report of conference errors: the constructor declares which fields feed the columns, rows,
 * filters and measure, and PesquisarRegistros loads the rows for the chosen period. The names
 * declared have to match the fields TSaidaVolumeErro returns.
 */
#include "reports/uFrmRelatorioErrosConferencia.h"

#include "frame/data/uClientDataSet.h"
#include "outbound/uTSaidaVolumeErro.h"
#include "reports/uIndicadoresCubo.h"

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

TfrmRelatorioErrosConferencia::TfrmRelatorioErrosConferencia(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent)
{
    setWindowTitle(u"Relatório de Erros da Conferência"_s);
    TCubo& c = Cubo();
    CamposData(c, u"Data"_s);
    c.AdicionarCampo({u"fldNmErroTipo"_s, u"nmErroTipo"_s, u"Tipo"_s, TAreaCubo::Coluna});
    c.AdicionarCampo({u"fldNmUsuario"_s, u"nmUsuario"_s, u"Usuário"_s, TAreaCubo::Linha});
    Filtro(c, u"cdUsuario"_s, u"Cód. Usuário"_s);
    Filtro(c, u"cdProduto"_s, u"Cód. Produto"_s);
    Filtro(c, u"nmProduto"_s, u"Produto"_s);
    Filtro(c, u"nmEnderecoSetor"_s, u"Setor"_s);
    Dado(c, u"fldQtErro"_s, u"qtErro"_s, u"Qt. Erros"_s);
    c.TotaisColuna = true;
    c.TotalGeralColuna = true;
}

void TfrmRelatorioErrosConferencia::PesquisarRegistros()
{
    // Closed before the query, so that a query that throws does not leave the previous period's
    // rows in the dataset.
    cdsRelatorio->Close();
    Esvaziar(*cboRelatorio);
    cdsRelatorio->SetData(TSaidaVolumeErro::RelatorioErrosConferencia(DataInicial(), DataFinal()));
}
