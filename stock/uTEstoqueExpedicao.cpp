/*
 * Changes and lists the expedition stock and answers the expedition monitor's queries. The monitor
 * methods share one path: filtro turns the window's arguments into a TFiltroMonitor, converting
 * both date texts through dataDoMonitor, and the data module runs the query that belongs to the
 * method. A date text that is neither the empty mask nor valid is left to ValidarData, before any
 * query starts.
 */
#include "stock/uTEstoqueExpedicao.h"

#include "frame/uFuncoes.h"
#include "stock/uDmEstoqueExpedicao.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// The empty date mask is today; any other text must be a date.
QDate dataDoMonitor(const QString& texto)
{
    // The comparison is exact, blanks included: a wholly empty string is not the mask and goes on
    // to ValidarData.
    if (texto == u"  /  /    "_s)
        return QDate::currentDate();
    return ValidarData(texto, u"Data"_s);
}

// Builds the one filter used by all the monitor queries. The load and route bounds are
// neighbouring ints, so swapped arguments would compile without a warning; keep the order of the
// parameters when adding one.
TFiltroMonitor filtro(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString& pDtSaidaIni,
                      const QString& pDtSaidaFin, int pCdRotaIni, int pCdRotaFin)
{
    TFiltroMonitor f;
    f.Cliente = pCdCliente;
    f.CargaInicial = pCdCargaIni;
    f.CargaFinal = pCdCargaFin;
    // Each bound is converted on its own: "01/03/2024" with an empty final mask covers 1 March
    // 2024 up to today. The order of the two dates is not checked here.
    f.Inicio = dataDoMonitor(pDtSaidaIni);
    f.Fim = dataDoMonitor(pDtSaidaFin);
    f.RotaInicial = pCdRotaIni;
    f.RotaFinal = pCdRotaFin;
    return f;
}
} // namespace

void TEstoqueExpedicao::Salvar(int pCodigoLote, int pQtdLote)
{
    // For example, -5 on lot 77 without a row raises "O lote 77 não tem estoque na Expedição.",
    // and the caller's movement is undone with it.
    if (!TdmEstoqueExpedicao::Modulo().Salvar(pCodigoLote, pQtdLote))
        TEstoqueExpedicao().LogExceptionSemPrefixo(u"O lote "_s + QString::number(pCodigoLote) +
                                                   u" não tem estoque na Expedição."_s);
}

TDataPacket TEstoqueExpedicao::ListarEstoque(QString pProduto, QString pLote)
{
    // The parameters are taken by value so that the filter texts can be rewritten in place without
    // touching the caller's strings.
    ValidarParametroTexto(pProduto);
    ValidarParametroTexto(pLote);
    return TdmEstoqueExpedicao::Modulo().ListarEstoque(pProduto, pLote);
}

// This and the other monitor methods build their filter alike, so equal arguments describe the
// same selection of orders in every view. An empty date mask is resolved anew on each call, so a
// view refreshed after midnight moves to the new day.
TDataPacket TEstoqueExpedicao::Monitor(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                       const QString& pDtSaidaIni, const QString& pDtSaidaFin, int pCdRotaIni,
                                       int pCdRotaFin)
{
    return TdmEstoqueExpedicao::Modulo().Monitor(
        filtro(pCdCliente, pCdCargaIni, pCdCargaFin, pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin));
}

TDataPacket TEstoqueExpedicao::MonitorCargas(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                             const QString& pDtSaidaIni, const QString& pDtSaidaFin,
                                             int pCdRotaIni, int pCdRotaFin)
{
    return TdmEstoqueExpedicao::Modulo().MonitorCargas(
        filtro(pCdCliente, pCdCargaIni, pCdCargaFin, pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin));
}

TDataPacket TEstoqueExpedicao::MonitorClientes(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                               const QString& pDtSaidaIni, const QString& pDtSaidaFin,
                                               int pCdRotaIni, int pCdRotaFin)
{
    return TdmEstoqueExpedicao::Modulo().MonitorClientes(
        filtro(pCdCliente, pCdCargaIni, pCdCargaFin, pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin));
}

TDataPacket TEstoqueExpedicao::MonitorVolumes(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                              const QString& pDtSaidaIni, const QString& pDtSaidaFin,
                                              int pCdRotaIni, int pCdRotaFin)
{
    return TdmEstoqueExpedicao::Modulo().MonitorVolumes(
        filtro(pCdCliente, pCdCargaIni, pCdCargaFin, pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin));
}

TDataPacket TEstoqueExpedicao::MonitorProdutos(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                               const QString& pDtSaidaIni, const QString& pDtSaidaFin,
                                               int pCdRotaIni, int pCdRotaFin)
{
    return TdmEstoqueExpedicao::Modulo().MonitorProdutos(
        filtro(pCdCliente, pCdCargaIni, pCdCargaFin, pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin));
}

TDataPacket TEstoqueExpedicao::MonitorSaidas(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                             const QString& pDtSaidaIni, const QString& pDtSaidaFin,
                                             int pCdRotaIni, int pCdRotaFin)
{
    return TdmEstoqueExpedicao::Modulo().MonitorSaidas(
        filtro(pCdCliente, pCdCargaIni, pCdCargaFin, pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin));
}
