// What the inbound pivot analyses share beside the date fields and thresholds of every
// indicator analysis (uIndicadoresCubo.h): data fields summed or averaged with the
// thousands format, filter fields, and the rows of a query laid into the analysis's own
// field types.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/pivot/uTCubo.h"

#include <QList>
#include <QString>

#include <functional>

class TClientDataSet;
class TGradeCubo;

// A data field shown "###,###,###,###0".
TCampoCubo CampoDadoEntrada(const QString& pNome, const QString& pCampo, const QString& pTitulo,
                            TResumoCubo pResumo = TResumoCubo::Soma);
TCampoCubo CampoFiltroEntrada(const QString& pNome, const QString& pCampo, const QString& pTitulo);

// The rows of pOrigem with the fields pCampos, by name: dates given as text become date-times,
// a field missing from pOrigem stays null.
TDataPacket NosCamposEntrada(const TDataPacket& pOrigem, const QList<TFieldDef>& pCampos);

// A member's search: closes pDados, runs pConsulta (thresholds are read inside it, before
// its query) and loads the rows laid into pCampos. On a failure the grid drops the rows of
// an earlier search and the failure goes on to the window.
void CarregarRelatorioEntrada(TClientDataSet& pDados, TGradeCubo& pGrade, const QList<TFieldDef>& pCampos,
                              const std::function<TDataPacket()>& pConsulta);
