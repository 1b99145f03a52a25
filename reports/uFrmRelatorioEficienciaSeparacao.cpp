/*
 * Defines a cube that compares attended with requested quantities and reloads it for the chosen
 * period. The efficiency is worked out per cell from the sums of the two quantity fields, and each
 * search renews the levels that colour it.
 */
#include "reports/uFrmRelatorioEficienciaSeparacao.h"

#include "frame/data/uClientDataSet.h"
#include "outbound/uTSaida.h"
#include "reports/uIndicadoresCubo.h"

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

TfrmRelatorioEficienciaSeparacao::TfrmRelatorioEficienciaSeparacao(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent)
{
    setWindowTitle(u"Relatório de Eficiência da Separação"_s);
    TCubo& c = Cubo();
    CamposData(c, u"dtSaida"_s);
    Filtro(c, u"cdSaida"_s, u"Cód. Saída"_s);
    Filtro(c, u"nmSaidaTipo"_s, u"Tipo de Saída"_s);
    Filtro(c, u"cdCliente"_s, u"Cód. Cliente"_s);
    Filtro(c, u"nmCliente"_s, u"Cliente"_s);
    Filtro(c, u"cdRota"_s, u"Cód. Rota"_s);
    Filtro(c, u"nmRota"_s, u"Rota"_s);
    Filtro(c, u"nmEnderecoSetor"_s, u"Setor"_s);
    Dado(c, u"fldQtSolicitada"_s, u"qtSolicitada"_s, u"Qtd. Solicitada"_s).FixoEmDados = true;
    Dado(c, u"fldQtAtendida"_s, u"qtAtendida"_s, u"Qtd. Atendida"_s).FixoEmDados = true;
    TCampoCubo& eficiencia = Dado(c, u"fldEficiencia"_s, u"qtAtendida"_s, u"Eficiência"_s,
                                  TResumoCubo::Personalizado, FormatoPercentual());
    eficiencia.FixoEmDados = true;
    // Dividing the sums weights each line by its quantity: 10 of 10 and 45 of 90 give 55 / 100,
    // not the mean of 100 % and 50 %.
    eficiencia.Calculo = [](const TSomasCelula& s) {
        return EficienciaSeparacao(s.Soma(u"fldQtAtendida"_s), s.Soma(u"fldQtSolicitada"_s));
    };
}

void TfrmRelatorioEficienciaSeparacao::PesquisarRegistros()
{
    // The old result is cleared first, so a failing parameter or query leaves an empty report, not
    // figures of another period.
    cdsRelatorio->Close();
    Esvaziar(*cboRelatorio);
    // The cell holds a fraction of one: 100 % and the minimum percentage compare as such.
    const double minima = ParametroDecimal(u"saiEficienciaMinima"_s);
    Cubo().Semaforo = TSemaforoCubo{u"fldEficiencia"_s, 1.0, minima / 100.0};
    cdsRelatorio->SetData(TSaida::RelatorioEficienciaSeparacao(DataInicial(), DataFinal()));
}
