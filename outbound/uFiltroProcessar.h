// The filters of the list of orders to process, read from the texts as typed. The closed-case
// label data take the same filters, so that they label the orders the list shows.
#pragma once

#include "outbound/uDmSaida.h"

#include <QString>

// Texts as typed (blank: any). A code or a document makes the dates and the route bounds
// ignored; one date or one route bound alone stands for both; dates "dd/mm/yyyy", required
// without a code or a document ("Data Inicial inválida!" / "Data Final inválida!"). The extra
// conditions (orders with volumes, orders never processed) are left off.
TFiltroProcessar FiltroProcessar(int pCodigoTipo, QString pCodigo, QString pDocumento, QString pDataInicial,
                                 QString pDataFinal, QString pRotaInicial, QString pRotaFinal, QString pSetor,
                                 QString pStatus, QString pCliente);
