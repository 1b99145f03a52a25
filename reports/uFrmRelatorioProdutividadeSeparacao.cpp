/*
 * Sets up the picking cube with the station as row, product and address fields as filters, and
 * accesses and units as data. Each search empties it, queries the period and loads the result.
 */
#include "reports/uFrmRelatorioProdutividadeSeparacao.h"

#include "frame/data/uClientDataSet.h"
#include "outbound/uTSaida.h"
#include "reports/uIndicadoresCubo.h"

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

TfrmRelatorioProdutividadeSeparacao::TfrmRelatorioProdutividadeSeparacao(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent)
{
    setWindowTitle(u"Relatório de Produtividade da Separação"_s);
    TCubo& c = Cubo();
    CamposData(c, u"DataHora"_s);
    c.AdicionarCampo({u"fldEstacao"_s, u"Estacao"_s, u"Estação"_s, TAreaCubo::Linha});
    Filtro(c, u"cdProduto"_s, u"Cód. Produto"_s);
    Filtro(c, u"nmProduto"_s, u"Produto"_s);
    Filtro(c, u"Endereco"_s, u"Endereço"_s);
    Filtro(c, u"nmEnderecoSetor"_s, u"Setor"_s);
    Dado(c, u"fldQtAcessos"_s, u"qtAcessos"_s, u"Qt. Acessos"_s);
    Dado(c, u"fldQtUnidades"_s, u"qtUnidades"_s, u"Qt. Unidades"_s);
}

void TfrmRelatorioProdutividadeSeparacao::PesquisarRegistros()
{
    cdsRelatorio->Close();
    Esvaziar(*cboRelatorio);
    TDataPacket linhas = TSaida::RelatorioProdutividadeSeparacao(DataInicial(), DataFinal());
    // Changes the addresses inside the packet, so it must come before SetData.
    AplicarEnderecoPicking(linhas);
    cdsRelatorio->SetData(linhas);
}
