// What the outbound and expedition pivot analyses share: the date of a row shown as year
// (columns), month and day (rows); data and filter fields in the formats of the analyses;
// the thresholds of the traffic lights read from system parameters as decimal numbers; the
// computed summaries (picking efficiency, units per hour, the reconference percentages),
// each guarded against a zero base; and the picking address of each row in its mask.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/pivot/uTCubo.h"

#include <QString>
#include <QVariant>

class TGradeCubo;

namespace IndicadoresCubo {

// Quantities with thousands separators and no decimals; percentages of a fraction of one.
QString FormatoQuantidade();
QString FormatoPercentual();

// "Ano" in the columns, "Mês" and "Dia" in the rows (fldAno, fldMes, fldDia).
void CamposData(TCubo& pCubo, const QString& pCampo);
// A field offered in the filter area (fld + the source column).
void Filtro(TCubo& pCubo, const QString& pCampo, const QString& pTitulo);
// A data field summed (or as given) and shown with thousands separators.
TCampoCubo& Dado(TCubo& pCubo, const QString& pNome, const QString& pCampo, const QString& pTitulo,
                 TResumoCubo pResumo = TResumoCubo::Soma, const QString& pFormato = FormatoQuantidade());

// A system parameter as a decimal number written as the workstation writes it ("95", "95,5"; "95.5" of
// another program too); a missing parameter raises its message, a text that is no number a conversion error.
double ParametroDecimal(const QString& pNome);

// Picking efficiency as a fraction of one (shown "0.00%"): the whole part of attended ÷
// requested × 10000, divided by 100, i.e. a percentage truncated to two decimals; null (an
// empty cell, no colour) when nothing was requested.
QVariant EficienciaSeparacao(double pAtendida, double pSolicitada);
// Units per hour over the seconds worked, whole part; null when no time was summed.
QVariant ProdutividadeHora(double pUnidades, double pSegundos);
// a × 100 ÷ b as a fraction of one (shown "0.00%"); 0 when b is 0.
QVariant Percentual(double pParte, double pBase);
// Share of item errors among the reconferred items: exactly 1 (100 %) when the errors reach
// the reconferred items, 0 without reconferred items.
QVariant PercentualItensErros(double pErros, double pReconferidos);

// Adds the text column Endereco: nmEndereco in the picking mask (endMascaraPicking read now).
void AplicarEnderecoPicking(TDataPacket& pPacote);

// The pivot shows nothing (before a search, so that a refused one leaves no rows).
void Esvaziar(TGradeCubo& pGrade);

} // namespace IndicadoresCubo
