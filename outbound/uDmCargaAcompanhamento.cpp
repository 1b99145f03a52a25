/*
 * Builds the queries that follow the loading of open loads, drilling down from route to load,
 * client, order and volume. The counts come from one chain of common table expressions: volumes
 * are grouped per order, orders per client on a load, clients per load, and the route query sums
 * the loads. Each level reads the one before it, so a rule set at the order level, such as leaving
 * out cancelled volumes, reaches the totals above. The constructor assembles the SQL once, and the
 * methods then run it with their codes as parameters. The volume query stands apart from the chain
 * and repeats its open-load and cancelled-volume conditions, so a change to either rule must suit
 * both.
 */
#include "outbound/uDmCargaAcompanhamento.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusVolume.h"

using namespace Qt::StringLiterals;

TdmCargaAcompanhamento* dmCargaAcompanhamento = nullptr;

namespace {
// The open loads, as their statuses stand in SQL.
QString cargaAberta(const QString& pCarga)
{
    // BETWEEN includes both ends, so any status whose code falls between the two counts as open.
    // Renumbering the statuses would change which loads are followed.
    return pCarga + u".cdCargaStatus BETWEEN "_s + CodigoSql(StatusCarga::Aguardando) + u" AND "_s +
           CodigoSql(StatusCarga::Carregada);
}

// One row per (load, client, order) of the open loads that pFiltro (a condition on load c and
// order s) keeps: its volumes not cancelled, those loaded (all of them on a loaded load, the
// scanned ones while loading, none before) and whether the order counts as loaded (its load
// loaded, or loading with every volume scanned). sc holds them.
QString porSaida(const QString& pFiltro)
{
    const QString carregada = CodigoSql(StatusCarga::Carregada);
    const QString carregando = CodigoSql(StatusCarga::Carregando);
    // The volume join is an inner one, so an order whose volumes are all cancelled gives no row,
    // and a load with no other orders drops out of the totals. Scans match on volume and load
    // together, so a scan stored for another load does not count. Example: of 3 volumes one is
    // cancelled and one of the others scanned, giving qtVolumes 2 and qtLidos 1. While loading,
    // that is 1 volume loaded and Carregada 0; once the load is loaded, it is 2 and 1. pFiltro
    // lands right after the WHERE condition, so it must be empty or begin with " AND ".
    return u"WITH so AS (SELECT c.cdCarga, c.cdCargaStatus, c.cdRota, s.cdCliente, s.cdSaida, "
           u"COUNT(*) AS qtVolumes, SUM(CASE WHEN cc.cdVolume IS NULL THEN 0 ELSE 1 END) AS qtLidos "
           u"FROM tbCarga c JOIN tbSaida s ON s.cdCarga = c.cdCarga "
           u"JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus <> "_s +
           CodigoSql(StatusVolume::Cancelado) +
           u" LEFT JOIN tbCargaConferencia cc ON cc.cdVolume = v.cdVolume AND cc.cdCarga = c.cdCarga "
           u"WHERE "_s +
           cargaAberta(u"c"_s) + pFiltro +
           u" GROUP BY c.cdCarga, c.cdCargaStatus, c.cdRota, s.cdCliente, s.cdSaida), "
           u"sc AS (SELECT so.cdCarga, so.cdCargaStatus, so.cdRota, so.cdCliente, so.cdSaida, so.qtVolumes, "
           u"CASE WHEN so.cdCargaStatus = "_s +
           carregada + u" THEN so.qtVolumes WHEN so.cdCargaStatus = "_s + carregando +
           u" THEN so.qtLidos ELSE 0 END AS qtVolumesCarregados, "
           u"CASE WHEN so.cdCargaStatus = "_s +
           carregada + u" OR (so.cdCargaStatus = "_s + carregando +
           u" AND so.qtLidos = so.qtVolumes) THEN 1 ELSE 0 END AS Carregada FROM so) "_s;
}

// Per (load, client) of sc: a client counts as loaded when any of its orders does. cl holds
// them.
const QString PorCliente =
    u", cl AS (SELECT sc.cdCarga, sc.cdCargaStatus, sc.cdRota, sc.cdCliente, COUNT(*) AS qtSaidas, "
    u"SUM(sc.Carregada) AS qtSaidasCarregadas, SUM(sc.qtVolumes) AS qtVolumes, "
    u"SUM(sc.qtVolumesCarregados) AS qtVolumesCarregados, MAX(sc.Carregada) AS Carregado "
    u"FROM sc GROUP BY sc.cdCarga, sc.cdCargaStatus, sc.cdRota, sc.cdCliente) "_s;

// Per load of cl (a client on two loads counts on each). ca holds them.
const QString PorCarga = u", ca AS (SELECT cl.cdCarga, cl.cdCargaStatus, cl.cdRota, COUNT(*) AS qtClientes, "
                         u"SUM(cl.Carregado) AS qtClientesCarregados, SUM(cl.qtSaidas) AS qtSaidas, "
                         u"SUM(cl.qtSaidasCarregadas) AS qtSaidasCarregadas, SUM(cl.qtVolumes) AS qtVolumes, "
                         u"SUM(cl.qtVolumesCarregados) AS qtVolumesCarregados "
                         u"FROM cl GROUP BY cl.cdCarga, cl.cdCargaStatus, cl.cdRota) "_s;

// A count column as an integer on both backends (PostgreSQL sums to numeric).
QString inteiro(const QString& pExpr, const QString& pNome)
{
    return u"CAST("_s + pExpr + u" AS INTEGER) AS "_s + pNome;
}

// Casts each named column of pTabela and keeps its name: "cl" with qtVolumes gives
// CAST(cl.qtVolumes AS INTEGER) AS qtVolumes. The list has no comma at either end, so the text
// before it must supply one.
QString contadores(const QString& pTabela, const QStringList& pCampos)
{
    QStringList colunas;
    for (const QString& campo : pCampos)
        colunas << inteiro(pTabela + u'.' + campo, campo);
    return colunas.join(u", "_s);
}

// cl has one row per load and client, so the filter has to narrow to a single load or a client
// would appear once for each of its loads. The code breaks ties between clients of the same name.
QString clientes(const QString& pFiltro)
{
    return porSaida(pFiltro) + PorCliente + u"SELECT cl.cdCliente, cli.nmCliente, "_s +
           contadores(u"cl"_s,
                      {u"qtSaidas"_s, u"qtSaidasCarregadas"_s, u"qtVolumes"_s, u"qtVolumesCarregados"_s}) +
           u" FROM cl JOIN tbCliente cli ON cli.cdCliente = cl.cdCliente "
           u"ORDER BY cli.nmCliente, cl.cdCliente"_s;
}

// Reads sc directly, as no client or load totals are needed. tbSaida is joined again because sc
// carries just codes and counts, not the date, document or type.
QString saidas(const QString& pFiltro)
{
    return porSaida(pFiltro) +
           u"SELECT sc.cdSaida, s.dtSaida, s.nrDocumento, s.cdSaidaTipo, t.nmSaidaTipo, "_s +
           contadores(u"sc"_s, {u"qtVolumes"_s, u"qtVolumesCarregados"_s}) +
           u" FROM sc JOIN tbSaida s ON s.cdSaida = sc.cdSaida "
           u"JOIN tbSaidaTipo t ON t.cdSaidaTipo = s.cdSaidaTipo ORDER BY s.dtSaida, sc.cdSaida"_s;
}
} // namespace

// PorCliente and PorCarga are namespace-scope strings, so an instance must not be built during the
// static initialisation of another source file, when they may still be empty.
TdmCargaAcompanhamento::TdmCargaAcompanhamento()
    : qryRotas(TdmPrincipal::Principal()), qryCargas(TdmPrincipal::Principal()),
      qryClientes(TdmPrincipal::Principal()), qrySaidas(TdmPrincipal::Principal()),
      qrySaidasTodasCargas(TdmPrincipal::Principal()), qryVolumes(TdmPrincipal::Principal())
{
    // The empty filter takes in all open loads. Clients are summed over loads, not counted as
    // distinct: one client on two loads of the same route adds 2 to qtClientes.
    qryRotas.setSQL(porSaida({}) + PorCliente + PorCarga +
                    u"SELECT ca.cdRota, r.nmRota, "
                    u"CAST(COUNT(*) AS INTEGER) AS qtCargas, CAST(SUM(CASE WHEN ca.cdCargaStatus = "_s +
                    CodigoSql(StatusCarga::Carregada) +
                    u" THEN 1 ELSE 0 END) AS INTEGER) AS qtCargasCarregadas, "_s +
                    inteiro(u"SUM(ca.qtClientes)"_s, u"qtClientes"_s) + u", "_s +
                    inteiro(u"SUM(ca.qtClientesCarregados)"_s, u"qtClientesCarregados"_s) + u", "_s +
                    inteiro(u"SUM(ca.qtSaidas)"_s, u"qtSaidas"_s) + u", "_s +
                    inteiro(u"SUM(ca.qtSaidasCarregadas)"_s, u"qtSaidasCarregadas"_s) + u", "_s +
                    inteiro(u"SUM(ca.qtVolumes)"_s, u"qtVolumes"_s) + u", "_s +
                    inteiro(u"SUM(ca.qtVolumesCarregados)"_s, u"qtVolumesCarregados"_s) +
                    u" FROM ca JOIN tbRota r ON r.cdRota = ca.cdRota GROUP BY ca.cdRota, r.nmRota "
                    u"ORDER BY ca.cdRota"_s);

    // The route condition goes into the innermost step, so loads of other routes are dropped
    // before any grouping.
    qryCargas.setSQL(
        porSaida(u" AND c.cdRota = :pCdRota"_s) + PorCliente + PorCarga +
        u"SELECT ca.cdCarga, ca.cdCargaStatus, cs.nmCargaStatus, "_s +
        contadores(u"ca"_s, {u"qtClientes"_s, u"qtClientesCarregados"_s, u"qtSaidas"_s,
                             u"qtSaidasCarregadas"_s, u"qtVolumes"_s, u"qtVolumesCarregados"_s}) +
        u" FROM ca JOIN tbCargaStatus cs ON cs.cdCargaStatus = ca.cdCargaStatus "
        u"ORDER BY ca.cdCarga"_s);

    qryClientes.setSQL(clientes(u" AND c.cdCarga = :pCdCarga"_s));

    qrySaidas.setSQL(saidas(u" AND s.cdCliente = :pCdCliente AND c.cdCarga = :pCdCarga"_s));
    qrySaidasTodasCargas.setSQL(saidas(u" AND s.cdCliente = :pCdCliente"_s));

    // The sector of a volume is the largest sector name among its products; a volume without
    // product rows is not listed.
    qryVolumes.setSQL(u"SELECT v.cdVolume, v.nrVolume, v.cdCaixa, v.cdCaixaTipo, ct.nmCaixaTipo, "
                      u"(SELECT MAX(p.nmEnderecoSetor) FROM tbSaidaVolumeProduto vp JOIN vwProduto p "
                      u"ON p.cdProduto = vp.cdProduto WHERE vp.cdVolume = v.cdVolume) AS nmEnderecoSetor, "
                      u"CASE WHEN EXISTS (SELECT 1 FROM tbCargaConferencia cc WHERE cc.cdVolume = v.cdVolume "
                      u"AND cc.cdCarga = c.cdCarga) THEN 1 ELSE 0 END AS Conferido "
                      u"FROM tbSaida s JOIN tbCarga c ON c.cdCarga = s.cdCarga AND "_s +
                      cargaAberta(u"c"_s) +
                      u" JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus <> "_s +
                      CodigoSql(StatusVolume::Cancelado) +
                      u" JOIN tbCaixaTipo ct ON ct.cdCaixaTipo = v.cdCaixaTipo "
                      u"WHERE s.cdSaida = :pCdSaida "
                      u"AND EXISTS (SELECT 1 FROM tbSaidaVolumeProduto vp WHERE vp.cdVolume = v.cdVolume) "
                      u"ORDER BY v.nrVolume, v.cdVolume"_s);
}

TDataPacket TdmCargaAcompanhamento::Rotas()
{
    return qryRotas.Listar();
}

TDataPacket TdmCargaAcompanhamento::Cargas(int pCdRota)
{
    return qryCargas.Listar({pCdRota});
}

TDataPacket TdmCargaAcompanhamento::Clientes(int pCdCarga)
{
    return qryClientes.Listar({pCdCarga});
}

// A pCdCarga of 0 stands for all open loads and lists the client's orders across them.
TDataPacket TdmCargaAcompanhamento::Saidas(int pCdCarga, int pCdCliente)
{
    if (pCdCarga == 0)
        return qrySaidasTodasCargas.Listar({pCdCliente});
    // The values follow the order of the placeholders in the SQL, client before load, which is the
    // reverse of this method's own parameters.
    return qrySaidas.Listar({pCdCliente, pCdCarga});
}

// Gives no rows when the order's load is not open. Conferido shows the scan itself, so on a loaded
// load a volume can read 0 here while Saidas counts it as loaded. The list can also be shorter
// than qtVolumes, which includes volumes without product rows.
TDataPacket TdmCargaAcompanhamento::Volumes(qint64 pCdSaida)
{
    return qryVolumes.Listar({pCdSaida});
}
