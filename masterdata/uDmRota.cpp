/*
 * Holds the SQL of the routes and runs it for lookups, the pattern search and the writes of a save
 * or delete. Fixed statements go to their queries in the initialiser list, while the two that
 * depend on the database dialect get their text in the constructor's body. Each method lists its
 * values in the order in which the parameters stand in the SQL, so a change to one must be made in
 * the other. No method opens a transaction for its writes, so the caller's must span all the steps
 * of one save.
 */
#include "masterdata/uDmRota.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusCarga.h"

using namespace Qt::StringLiterals;

TDmRota* dmRota = nullptr;

// The inner join leaves out a route whose status code has no row in tbRotaStatus. In qryCargaAtiva
// the CASE around EXISTS yields one row even for a route without loads, and a load with a null
// status does not count as active.
TDmRota::TDmRota()
    : qryPegarRota(TdmPrincipal::Principal(),
                   u"SELECT r.cdRota, r.nmRota, r.cdRotaStatus, s.nmRotaStatus, r.cdCaixaTipo, "
                   u"COALESCE(r.cdMotorista, 0) AS cdMotorista, COALESCE(r.cdCaminhao, 0) AS cdCaminhao "
                   u"FROM tbRota r JOIN tbRotaStatus s ON s.cdRotaStatus = r.cdRotaStatus "
                   u"WHERE r.cdRota = :pCdRota"_s),
      qryPesquisar(TdmPrincipal::Principal()),
      qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdRotaStatus, nmRotaStatus FROM tbRotaStatus ORDER BY cdRotaStatus"_s),
      qryNome(TdmPrincipal::Principal(), u"SELECT nmRota FROM tbRota WHERE cdRota = :pCdRota"_s),
      qryListarClientes(TdmPrincipal::Principal(),
                        u"SELECT cdCliente, nmCliente, OrdemRota FROM tbCliente WHERE cdRota = :pCdRota "
                        u"ORDER BY OrdemRota, cdCliente"_s),
      qryCargaAtiva(TdmPrincipal::Principal(),
                    u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCarga WHERE cdRota = :pCdRota "
                    u"AND cdCargaStatus <> "_s +
                        CodigoSql(StatusCarga::Entregue) + u") THEN 1 ELSE 0 END AS Ativa"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbRota SET cdRota = :pCdRota, nmRota = :pNmRota, cdRotaStatus = :pCdRotaStatus, "
                 u"cdCaixaTipo = :pCdCaixaTipo, cdMotorista = :pCdMotorista, cdCaminhao = :pCdCaminhao "
                 u"WHERE cdRota = :pCdRotaAnterior"_s),
      qryLiberarClientes(TdmPrincipal::Principal(),
                         u"UPDATE tbCliente SET cdRota = 0, OrdemRota = 0 WHERE cdRota = :pCdRota"_s),
      qryColocarCliente(TdmPrincipal::Principal(),
                        u"UPDATE tbCliente SET cdRota = :pCdRota, OrdemRota = :pOrdemRota "
                        u"WHERE cdCliente = :pCdCliente"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbRota WHERE cdRota = :pCdRota"_s)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // The code is compared as text so that a pattern such as 1% finds routes 1, 10 and 125. Routes
    // of equal name come in code order, which keeps the list stable.
    qryPesquisar.setSQL(u"SELECT r.cdRota, r.nmRota, r.cdRotaStatus, s.nmRotaStatus "
                        u"FROM tbRota r JOIN tbRotaStatus s ON s.cdRotaStatus = r.cdRotaStatus WHERE "_s +
                        d.ComoTexto(u"r.cdRota"_s) + u" LIKE :pCodigo ESCAPE '\\' AND r.nmRota "_s +
                        d.LikeSemCaixa() + u" :pNome ESCAPE '\\' AND "_s + d.ComoTexto(u"r.cdRotaStatus"_s) +
                        u" LIKE :pStatus ESCAPE '\\' ORDER BY r.nmRota, r.cdRota"_s);
    // The number is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(
        u"INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) "
        u"VALUES ((SELECT COALESCE(MAX(cdRota), 0) + 1 FROM tbRota), :pNmRota, :pCdRotaStatus, "
        u":pCdCaixaTipo, :pCdMotorista, :pCdCaminhao)"_s +
        d.Retornando(u"cdRota"_s));
}

TDataPacket TDmRota::PegarRota(int pCdRota)
{
    return qryPegarRota.Listar({pCdRota});
}

TDataPacket TDmRota::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus)
{
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome), TextoSql(pStatus)});
}

TDataPacket TDmRota::ListarStatus()
{
    return qryListarStatus.Listar();
}

QVariant TDmRota::Nome(int pCdRota)
{
    return qryNome.Valor({pCdRota});
}

TDataPacket TDmRota::ListarClientes(int pCdRota)
{
    return qryListarClientes.Listar({pCdRota});
}

bool TDmRota::TemCargaAtiva(int pCdRota)
{
    return qryCargaAtiva.Valor({pCdRota}).toInt() == 1;
}

namespace {
// A default driver or truck of 0 is none.
QVariant opcional(int codigo)
{
    // Negative codes become null as well: 12 stays 12, while 0 and -1 are stored as null.
    // PegarRota turns the null back into 0, so a route read and saved unchanged keeps its null.
    return codigo > 0 ? QVariant(codigo) : QVariant();
}
} // namespace

int TDmRota::Inserir(const QString& pNome, int pStatus, int pCdCaixaTipo, int pCdMotorista, int pCdCaminhao)
{
    // MAX plus 1 is unique only while no one else inserts, so the insert runs inside NovaChave.
    // With 41 as the highest number the new route gets 42, and in an empty table it gets 1. The
    // number of a deleted last route is given out again.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbRota"_s, [&] {
        return qryInserir
            .Valor({TextoSql(pNome), pStatus, pCdCaixaTipo, opcional(pCdMotorista), opcional(pCdCaminhao)})
            .toLongLong();
    }));
}

int TDmRota::Alterar(int pCdRotaAnterior, int pCdRota, const QString& pNome, int pStatus, int pCdCaixaTipo,
                     int pCdMotorista, int pCdCaminhao)
{
    // The old number comes last, for the WHERE: renumbering 5 to 9 sets cdRota to 9 where it is 5.
    // To keep the number, pass it twice. The result is 0 when the old number does not exist.
    return qryAlterar.Executar({pCdRota, TextoSql(pNome), pStatus, pCdCaixaTipo, opcional(pCdMotorista),
                                opcional(pCdCaminhao), pCdRotaAnterior});
}

// In a save this must run before the ColocarCliente calls, since afterwards it would take the
// newly placed clients off again. Clients not placed anew stay on route 0.
void TDmRota::LiberarClientes(int pCdRota)
{
    qryLiberarClientes.Executar({pCdRota});
}

// A client has a single cdRota, so placing it here silently takes it off its former route. The
// place is not checked against those of other clients.
int TDmRota::ColocarCliente(int pCdCliente, int pCdRota, int pOrdemRota)
{
    return qryColocarCliente.Executar({pCdRota, pOrdemRota, pCdCliente});
}

int TDmRota::Excluir(int pCdRota)
{
    // The clients leave the route first; any other row that refers to it (a load) makes
    // the delete fail.
    LiberarClientes(pCdRota);
    // The result counts the route's row, not the clients released. If this delete fails, only a
    // rollback by the caller puts the clients back.
    return qryExcluir.Executar({pCdRota});
}
