// What the inbound pivot analyses share: the date shown as year (columns), month and day
// (rows), data fields summed or averaged with the thousands format, filter fields, the
// rows of a query laid into the analysis's own field types, and a threshold parameter read
// as a decimal number.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/pivot/uTCubo.h"

#include <QList>
#include <QString>

#include <functional>

class TClientDataSet;
class TGradeCubo;

// "Ano" in the columns, "Mês" then "Dia" in the rows, all over the date column pCampo.
void CamposDeDataEntrada(TCubo& pCubo, const QString& pCampo);
// A data field shown "###,###,###,###0".
TCampoCubo CampoDadoEntrada(const QString& pNome, const QString& pCampo, const QString& pTitulo,
                            TResumoCubo pResumo = TResumoCubo::Soma);
TCampoCubo CampoFiltroEntrada(const QString& pNome, const QString& pCampo, const QString& pTitulo);

// The rows of pOrigem with the fields pCampos, by name: dates given as text become date-times,
// a field missing from pOrigem stays null.
TDataPacket NosCamposEntrada(const TDataPacket& pOrigem, const QList<TFieldDef>& pCampos);

// The system parameter as a decimal number written as the workstation writes numbers (a
// point also accepted); raises the parameter's own message when it is missing and
// "'<value>' não é um valor numérico válido" when it is no number.
double ParametroDecimalEntrada(const QString& pNome);

// A member's search: closes pDados, runs pConsulta (thresholds are read inside it, before
// its query) and loads the rows laid into pCampos. On a failure the grid drops the rows of
// an earlier search and the failure goes on to the window.
void CarregarRelatorioEntrada(TClientDataSet& pDados, TGradeCubo& pGrade, const QList<TFieldDef>& pCampos,
                              const std::function<TDataPacket()>& pConsulta);
