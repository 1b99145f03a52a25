/*
 * Defines the receipt productivity cube and loads it through the loader shared by the receipt
 * reports. The constructor fixes the dimensions and the summed quantities; campos() gives the
 * column layout that the loader receives along with the query. Column names therefore appear in
 * both places and have to agree.
 */
#include "reports/uFrmRelatorioProdutividadeEntradaGeral.h"

#include "frame/pivot/uTCubo.h"
#include "reports/uCuboEntrada.h"
#include "reports/uIndicadoresCubo.h"
#include "stock/uTEntrada.h"

using namespace Qt::StringLiterals;

namespace {
// The column layout of the report's rows. Each source column named in the constructor is listed
// here, so a new cube field needs its column added here too, with the same spelling and a fitting
// type.
QList<TFieldDef> campos()
{
    return {TFieldDef(u"dtConferencia"_s, ftDateTime),   TFieldDef(u"cdEntrada"_s, ftInteger),
            TFieldDef(u"nrNotaFiscal"_s, ftString, 255), TFieldDef(u"nmEntradaTipo"_s, ftString, 255),
            TFieldDef(u"nmFornecedor"_s, ftString, 255), TFieldDef(u"qtNotas"_s, ftInteger),
            TFieldDef(u"qtItens"_s, ftInteger),          TFieldDef(u"qtUnidades"_s, ftInteger),
            TFieldDef(u"qtVolumes"_s, ftInteger),        TFieldDef(u"qtEntrada"_s, ftInteger),
            TFieldDef(u"qtSegregada"_s, ftInteger),      TFieldDef(u"qtDevolvida"_s, ftInteger)};
}
} // namespace

TfrmRelatorioProdutividadeEntradaGeral::TfrmRelatorioProdutividadeEntradaGeral(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent)
{
    setWindowTitle(u"Relatório de Produtividade da Entrada - Geral"_s);
    TCubo& cubo = Cubo();
    // The date dimensions come from the conference date, so a receipt falls in the period of its
    // check.
    IndicadoresCubo::CamposData(cubo, u"dtConferencia"_s);
    cubo.AdicionarCampo(CampoFiltroEntrada(u"fldCodigo"_s, u"cdEntrada"_s, u"Código"_s));
    cubo.AdicionarCampo(CampoFiltroEntrada(u"fldNotaFiscal"_s, u"nrNotaFiscal"_s, u"Nº Nota Fiscal"_s));
    cubo.AdicionarCampo(CampoFiltroEntrada(u"fldTipo"_s, u"nmEntradaTipo"_s, u"Tipo"_s));
    cubo.AdicionarCampo(CampoFiltroEntrada(u"fldFornecedor"_s, u"nmFornecedor"_s, u"Fornecedor"_s));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldNotas"_s, u"qtNotas"_s, u"Notas"_s));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldItens"_s, u"qtItens"_s, u"Itens"_s));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldVolumes"_s, u"qtVolumes"_s, u"Volumes"_s));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldUnidades"_s, u"qtUnidades"_s, u"Unidades"_s));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldEntrada"_s, u"qtEntrada"_s, u"Qt. Entrada"_s));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldSegregada"_s, u"qtSegregada"_s, u"Qt. Segregada"_s));
    cubo.AdicionarCampo(CampoDadoEntrada(u"fldDevolvida"_s, u"qtDevolvida"_s, u"Qt. Devolvida"_s));
}

// The query is passed as a function, so the loader decides when it runs; the two dates are read
// from the window at that moment, not when the function is created.
void TfrmRelatorioProdutividadeEntradaGeral::PesquisarRegistros()
{
    CarregarRelatorioEntrada(*cdsRelatorio, *cboRelatorio, campos(), [this] {
        return TEntrada::RelatorioProdutividadeGeral(DataInicial(), DataFinal());
    });
}
