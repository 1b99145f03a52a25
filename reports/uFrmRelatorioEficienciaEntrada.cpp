/*
 * Sets up a cube of daily receipt figures and colours an efficiency computed from its unit
 * columns. The constructor defines the fields once; each search reads the two levels, puts them
 * into the cube and fetches the rows of the period. The constants below tie the parts together:
 * the same names define the unit fields, are looked up by Eficiencia and select the field that the
 * traffic light colours.
 */
#include "reports/uFrmRelatorioEficienciaEntrada.h"

#include "frame/pivot/uTCubo.h"
#include "reports/uCuboEntrada.h"
#include "reports/uIndicadoresCubo.h"
#include "stock/uTEntrada.h"

using namespace Qt::StringLiterals;

namespace {
const QString Unidades = u"fldUnidades"_s;
const QString UnidadesConferidas = u"fldUnidadesConferidas"_s;
const QString CampoEficiencia = u"fldEficiencia"_s;

// The columns and types handed to CarregarRelatorioEntrada; the names have to match the source
// columns given to the cube fields in the constructor.
QList<TFieldDef> campos()
{
    return {TFieldDef(u"Data"_s, ftDateTime),
            TFieldDef(u"qtNotas"_s, ftInteger),
            TFieldDef(u"qtNotasConferidas"_s, ftInteger),
            TFieldDef(u"qtVolumes"_s, ftInteger),
            TFieldDef(u"qtVolumesConferidos"_s, ftInteger),
            TFieldDef(u"qtUnidades"_s, ftInteger),
            TFieldDef(u"qtUnidadesConferidas"_s, ftInteger)};
}
} // namespace

TfrmRelatorioEficienciaEntrada::TfrmRelatorioEficienciaEntrada(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent)
{
    setWindowTitle(u"Relatório de Eficiência da Entrada"_s);
    TCubo& cubo = Cubo();
    IndicadoresCubo::CamposData(cubo, u"Data"_s);
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldNotas"_s, u"qtNotas"_s, u"Notas"_s, TResumoCubo::Media));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldNotasConferidas"_s, u"qtNotasConferidas"_s, u"Notas Conf."_s,
                                         TResumoCubo::Media));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldVolumes"_s, u"qtVolumes"_s, u"Volumes"_s, TResumoCubo::Media));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldVolumesConferidos"_s, u"qtVolumesConferidos"_s,
                                         u"Volumes Conf."_s, TResumoCubo::Media));
    cubo.AdicionarCampo(CampoDadoEntrada(Unidades, u"qtUnidades"_s, u"Unidades"_s, TResumoCubo::Media));
    cubo.AdicionarCampo(CampoDadoEntrada(UnidadesConferidas, u"qtUnidadesConferidas"_s, u"Unidades Conf."_s,
                                         TResumoCubo::Media));
    TCampoCubo eficiencia = CampoDadoEntrada(CampoEficiencia, u"qtUnidadesConferidas"_s, u"Eficiência"_s,
                                             TResumoCubo::Personalizado);
    eficiencia.Formato = u"0.00%"_s;
    // The calculation works from the sums of the two unit fields, not from the source column named
    // above, so both fields must be in the cube under their constant names.
    eficiencia.Calculo = &TfrmRelatorioEficienciaEntrada::Eficiencia;
    cubo.AdicionarCampo(eficiencia);
}

QVariant TfrmRelatorioEficienciaEntrada::Eficiencia(const TSomasCelula& pSomas)
{
    const qint64 dias = pSomas.Contagem(Unidades);
    const qint64 diasConferidos = pSomas.Contagem(UnidadesConferidas);
    const double unidades = dias > 0 ? pSomas.Soma(Unidades) / double(dias) : 0;
    // Without units there is nothing to divide by, and the cell counts as fully efficient.
    if (unidades <= 0)
        return 1.0;
    // Over the same days the ratio of the averages is the ratio of the sums (one rounding
    // less, so a value right at a level is not pushed below it).
    if (dias == diasConferidos)
        return pSomas.Soma(UnidadesConferidas) / pSomas.Soma(Unidades);
    // The counts differ here, so each sum is averaged over its own count: 200 units over 2 and 90
    // checked over 1 give 90 / 100 = 0.9.
    const double conferidas =
        diasConferidos > 0 ? pSomas.Soma(UnidadesConferidas) / double(diasConferidos) : 0;
    return conferidas / unidades;
}

void TfrmRelatorioEficienciaEntrada::PesquisarRegistros()
{
    CarregarRelatorioEntrada(*cdsRelatorio, *cboRelatorio, campos(), [this] {
        // The levels are percentages; the cells hold fractions (shown × 100).
        const double meta = IndicadoresCubo::ParametroDecimal(u"entIndicadoresEficienciaMeta"_s);
        // Both levels are read before the query, so a parameter that cannot be read stops the
        // search before any rows are fetched.
        const double aceitavel = IndicadoresCubo::ParametroDecimal(u"entIndicadoresEficienciaAceitavel"_s);
        Cubo().Semaforo = TSemaforoCubo{CampoEficiencia, meta / 100, aceitavel / 100};
        return TEntrada::RelatorioEficiencia(DataInicial(), DataFinal());
    });
}
