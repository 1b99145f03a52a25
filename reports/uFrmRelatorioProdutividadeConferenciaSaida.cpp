/*
 * Sets up a cube of units, time, units per hour and share per user, then refills it for the chosen
 * period on each search. The traffic light limits are read again at each search, before the rows
 * load, so changed parameters take effect without reopening the window.
 */
#include "reports/uFrmRelatorioProdutividadeConferenciaSaida.h"

#include "frame/data/uClientDataSet.h"
#include "outbound/uTSaida.h"
#include "reports/uIndicadoresCubo.h"

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

TfrmRelatorioProdutividadeConferenciaSaida::TfrmRelatorioProdutividadeConferenciaSaida(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent)
{
    setWindowTitle(u"Relatório de Produtividade da Conferência de Saída"_s);
    TCubo& c = Cubo();
    CamposData(c, u"Data"_s);
    c.AdicionarCampo({u"fldNmUsuario"_s, u"NmUsuario"_s, u"Usuário"_s, TAreaCubo::Linha});
    Filtro(c, u"CdUsuario"_s, u"Cód. Usuário"_s);
    Dado(c, u"fldUnidades"_s, u"Unidades"_s, u"Unidades"_s).FixoEmDados = true;
    Dado(c, u"fldTempo"_s, u"Tempo"_s, u"Tempo"_s, TResumoCubo::Soma, u"%.2d:%.2d:%.2d"_s).FixoEmDados = true;
    TCampoCubo& prod =
        Dado(c, u"fldProdutividade"_s, u"Produtividade"_s, u"Prod. (u/h)"_s, TResumoCubo::Personalizado);
    prod.FixoEmDados = true;
    // The rate is worked out from the sums of the cell, looked up by cube field name. Adding up or
    // averaging the rates of single rows would give a wrong figure for totals.
    prod.Calculo = [](const TSomasCelula& s) {
        return ProdutividadeHora(s.Soma(u"fldUnidades"_s), s.Soma(u"fldTempo"_s));
    };
    // Reads the Unidades column a second time under its own field name, here as a percentage of
    // the column.
    Dado(c, u"fldParticipacao"_s, u"Unidades"_s, u"Part. (%)"_s, TResumoCubo::PercentualColuna,
         FormatoPercentual())
        .FixoEmDados = true;
}

void TfrmRelatorioProdutividadeConferenciaSaida::PesquisarRegistros()
{
    cdsRelatorio->Close();
    Esvaziar(*cboRelatorio);
    const double meta = ParametroDecimal(u"saiIndicadoresProdutividadeMeta"_s);
    const double aceitavel = ParametroDecimal(u"saiIndicadoresProdutividadeAceitavel"_s);
    Cubo().Semaforo = TSemaforoCubo{u"fldProdutividade"_s, meta, aceitavel};
    cdsRelatorio->SetData(TSaida::RelatorioProdutividadeGeral(DataInicial(), DataFinal()));
}
