/*
 * Keeps the separation stations, the clients assigned to them and the orders each station has to
 * separate or has just separated. Each method binds its values to one prepared query; the rules
 * lie in the SQL built by the constructor. A station save reserves the table, checks number and
 * name, then writes. A client list is replaced by locking the station's row, deleting its clients
 * and inserting the new ones. A finished separation clears the station's last list and adds its
 * orders again, so these groups belong in one transaction of the caller.
 */
#include "masterdata/uDmEstacao.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/data/uTextoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusVolume.h"

using namespace Qt::StringLiterals;

TdmEstacao* dmEstacao = nullptr;

namespace {
// The order type of cross docking (tbSaida.cdSaidaTipo).
constexpr int TipoSaidaCrossDocking = 2;
// The colour of a client not coloured at the station (white).
constexpr int CorBranca = 16777215;

// Shared by the three station lookups so that their packets have the same columns. The trailing
// space matters, because the WHERE is appended directly.
const char16_t colunasEstacao[] = u"SELECT cdEstacao, nrEstacao, nmEstacao FROM tbEstacao ";
} // namespace

// Statements with a fixed text, or with only status codes, constants or the row lock clause
// spliced in, are given in the initializer list. The search and the insert wait for the body,
// where the dialect is at hand.
TdmEstacao::TdmEstacao()
    : qryPesquisar(TdmPrincipal::Principal()),
      qryPegar(TdmPrincipal::Principal(),
               QString::fromUtf16(colunasEstacao) + u"WHERE nrEstacao = :pNumero ORDER BY cdEstacao"_s),
      qryDoNome(TdmPrincipal::Principal(), QString::fromUtf16(colunasEstacao) +
                                               u"WHERE UPPER(TRIM(nmEstacao)) = UPPER(:pNome) "
                                               u"OR UPPER(TRIM(nmEstacao)) = UPPER(:pEnderecoIP) "
                                               u"ORDER BY cdEstacao"_s),
      qryEmOutra(TdmPrincipal::Principal(),
                 u"SELECT COUNT(*) FROM tbEstacao WHERE (UPPER(TRIM(nrEstacao)) = UPPER(:pNumero) "
                 u"OR UPPER(TRIM(nmEstacao)) = UPPER(:pNome)) AND cdEstacao <> :pCdEstacao"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbEstacao SET nrEstacao = :pNrEstacao, nmEstacao = :pNmEstacao "
                 u"WHERE cdEstacao = :pCdEstacao"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbEstacao WHERE cdEstacao = :pCdEstacao"_s),
      qryListarClientes(TdmPrincipal::Principal(),
                        u"SELECT ec.cdCliente, c.nmCliente, ec.Cor FROM tbEstacaoCliente ec "
                        u"JOIN tbCliente c ON c.cdCliente = ec.cdCliente WHERE ec.cdEstacao = :pCdEstacao "
                        u"ORDER BY c.nmCliente, c.cdCliente"_s),
      qryClientesSemEstacao(TdmPrincipal::Principal(),
                            u"SELECT c.cdCliente, c.nmCliente FROM tbCliente c WHERE NOT EXISTS "
                            u"(SELECT 1 FROM tbEstacaoCliente ec WHERE ec.cdCliente = c.cdCliente) "
                            u"ORDER BY c.nmCliente, c.cdCliente"_s),
      qryTravarEstacao(TdmPrincipal::Principal(),
                       u"SELECT cdEstacao FROM tbEstacao WHERE cdEstacao = :pCdEstacao"_s +
                           TdmPrincipal::Principal().Dialeto().ParaAtualizar()),
      qryExcluirClientes(TdmPrincipal::Principal(),
                         u"DELETE FROM tbEstacaoCliente WHERE cdEstacao = :pCdEstacao"_s),
      qryInserirCliente(TdmPrincipal::Principal(),
                        u"INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) "
                        u"VALUES (:pCdEstacao, :pCdCliente, :pCor)"_s),
      // One row per order of the station's clients with a volume still to separate; the
      // quantities are read per order found, not over the whole warehouse.
      qryListarSaidas(
          TdmPrincipal::Principal(),
          u"SELECT p.cdCliente, p.nmCliente, p.Cor, p.cdSaida, p.cdVolume, "
          u"COALESCE((SELECT SUM(sp.qtSolicitada) FROM tbSaidaProduto sp WHERE sp.cdSaida = p.cdSaida), 0) "
          u"AS qtSolicitada, "
          u"COALESCE((SELECT SUM(vc.qtConferida) FROM tbSaidaVolume vv JOIN tbSaidaVolumeConferencia vc "
          u"ON vc.cdVolume = vv.cdVolume WHERE vv.cdSaida = p.cdSaida), 0) + "
          u"COALESCE((SELECT SUM(vp.qtAtendida) FROM tbSaidaVolume va JOIN tbSaidaVolumeProduto vp "
          u"ON vp.cdVolume = va.cdVolume WHERE va.cdSaida = p.cdSaida AND va.cdVolumeStatus BETWEEN "_s +
              CodigoSql(StatusVolume::Separado) + u" AND "_s + CodigoSql(StatusVolume::Entregue) +
              u"), 0) AS qtAtendida "
              u"FROM (SELECT ec.cdCliente, c.nmCliente, ec.Cor, s.cdSaida, MAX(v.cdVolume) AS cdVolume "
              u"FROM tbEstacaoCliente ec JOIN tbCliente c ON c.cdCliente = ec.cdCliente "
              u"JOIN tbSaida s ON s.cdCliente = ec.cdCliente AND s.cdSaidaTipo = "_s +
              QString::number(TipoSaidaCrossDocking) +
              u" JOIN tbSaidaVolume v ON v.cdSaida = s.cdSaida AND v.cdVolumeStatus IN ("_s +
              CodigoSql(StatusVolume::Processado) + u", "_s + CodigoSql(StatusVolume::Impresso) + u", "_s +
              CodigoSql(StatusVolume::EmSeparacao) +
              u") WHERE ec.cdEstacao = :pCdEstacao "
              u"GROUP BY ec.cdCliente, c.nmCliente, ec.Cor, s.cdSaida) p "
              u"ORDER BY p.nmCliente, p.cdCliente, p.cdSaida"_s),
      qryUltimaSeparacao(TdmPrincipal::Principal(),
                         u"SELECT s.cdCliente, c.nmCliente, COALESCE(ec.Cor, "_s +
                             QString::number(CorBranca) +
                             u") AS Cor, u.cdSaida, s.dtSaida FROM tbEstacaoUltimaSeparacao u "
                             u"JOIN tbSaida s ON s.cdSaida = u.cdSaida "
                             u"JOIN tbCliente c ON c.cdCliente = s.cdCliente "
                             u"LEFT JOIN tbEstacaoCliente ec ON ec.cdEstacao = u.cdEstacao "
                             u"AND ec.cdCliente = s.cdCliente "
                             u"WHERE u.cdEstacao = :pCdEstacao ORDER BY u.cdSaida"_s),
      qryLimparUltima(TdmPrincipal::Principal(),
                      u"DELETE FROM tbEstacaoUltimaSeparacao WHERE cdEstacao = :pCdEstacao"_s),
      // A volume without products counts 0 and goes too; its rows follow it (cascade).
      qryExcluirVazios(TdmPrincipal::Principal(),
                       u"DELETE FROM tbSaidaVolume WHERE cdSaida = :pCdSaida AND COALESCE((SELECT "
                       u"SUM(vp.qtAtendida) FROM tbSaidaVolumeProduto vp WHERE vp.cdVolume = "
                       u"tbSaidaVolume.cdVolume), 0) <= 0"_s),
      // An order already in the list (two of its volumes in one separation) is added once.
      qryAdicionarUltima(TdmPrincipal::Principal(),
                         u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) SELECT CAST(:pCdEstacao "
                         u"AS INTEGER), CAST(:pCdSaida AS BIGINT) WHERE NOT EXISTS (SELECT 1 FROM "
                         u"tbEstacaoUltimaSeparacao WHERE "
                         u"cdEstacao = :pCdEstacao2 AND cdSaida = :pCdSaida2)"_s)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // The two patterns are joined by OR, so "%" on one side makes the other pointless: number "5%"
    // with name "%" returns every station that has a name. A caller filtering by one field has to
    // give the other a pattern that does not widen the result.
    qryPesquisar.setSQL(QString::fromUtf16(colunasEstacao) + u"WHERE nrEstacao "_s + d.LikeSemCaixa() +
                        u" :pNumero ESCAPE '\\' OR nmEstacao "_s + d.LikeSemCaixa() +
                        u" :pNome ESCAPE '\\' ORDER BY cdEstacao"_s);
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES ((SELECT "
                      u"COALESCE(MAX(cdEstacao), 0) + 1 FROM tbEstacao), :pNrEstacao, :pNmEstacao)"_s +
                      d.Retornando(u"cdEstacao"_s));
}

TDataPacket TdmEstacao::Pesquisar(const QString& pNumero, const QString& pNome)
{
    return qryPesquisar.Listar({TextoSql(pNumero), TextoSql(pNome)});
}

TDataPacket TdmEstacao::PegarEstacao(const QString& pNumero)
{
    // The stored number is compared as it stands, without the TRIM and UPPER that
    // NumeroOuNomeEmOutra applies.
    return qryPegar.Listar({TextoSql(pNumero)});
}

TDataPacket TdmEstacao::EstacaoDoNome(const QString& pNome, const QString& pEnderecoIP)
{
    // Both texts are compared with nmEstacao. If one station bears the name and another the
    // address, both rows come back, and the lower code stands first whichever text it matched.
    return qryDoNome.Listar({TextoSql(pNome), TextoSql(pEnderecoIP)});
}

void TdmEstacao::Reservar()
{
    // Belongs before NumeroOuNomeEmOutra: otherwise another writer could take the number or name
    // between the check and the write.
    TChave::Travar(Conexao(), u"tbEstacao"_s);
}

bool TdmEstacao::NumeroOuNomeEmOutra(const QString& pNumero, const QString& pNome, int pCdEstacao)
{
    // The station's own code is excluded so that saving it unchanged is no conflict. For a new
    // station 0 serves, as the codes given by Inserir start at 1.
    return qryEmOutra.Valor({TextoSql(pNumero), TextoSql(pNome), pCdEstacao}).toInt() > 0;
}

int TdmEstacao::Inserir(const QString& pNumero, const QString& pNome)
{
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbEstacao"_s, [&] {
        // The insert returns the code it computed: 1 in an empty table, 13 when the largest is 12.
        return qryInserir.Valor({TextoSql(pNumero), TextoSql(pNome)}).toLongLong();
    }));
}

int TdmEstacao::Alterar(int pCdEstacao, const QString& pNumero, const QString& pNome)
{
    return qryAlterar.Executar({TextoSql(pNumero), TextoSql(pNome), pCdEstacao});
}

int TdmEstacao::Excluir(int pCdEstacao)
{
    // Names the station row only; the client rows and the last separation have their own deletes,
    // ExcluirClientes and LimparUltimaSeparacao.
    return qryExcluir.Executar({pCdEstacao});
}

TDataPacket TdmEstacao::ListarClientes(int pCdEstacao)
{
    return qryListarClientes.Listar({pCdEstacao});
}

TDataPacket TdmEstacao::ListarClientesSemEstacao()
{
    // A client assigned to any station is left out, including the one being edited. The choice
    // offered for a station is therefore this list plus its own ListarClientes.
    return qryClientesSemEstacao.Listar();
}

bool TdmEstacao::TravarEstacao(int pCdEstacao)
{
    // The select ends with the dialect's row lock clause, so a second transaction on the same
    // station waits here. An empty result means that the station does not exist and nothing was
    // locked.
    return !qryTravarEstacao.Listar({pCdEstacao}).IsEmpty();
}

void TdmEstacao::ExcluirClientes(int pCdEstacao)
{
    // Comes before the InserirCliente calls when a list is replaced; run after them, it would
    // delete the new rows too.
    qryExcluirClientes.Executar({pCdEstacao});
}

void TdmEstacao::InserirCliente(int pCdEstacao, int pCdCliente, int pCor)
{
    qryInserirCliente.Executar({pCdEstacao, pCdCliente, pCor});
}

TDataPacket TdmEstacao::ListarSaidas(int pCdEstacao)
{
    // The inner query picks orders with a volume in one of the three pending statuses and keeps
    // the highest such volume. The totals then cover the whole order: checked units of all its
    // volumes, plus served units of volumes from Separado to Entregue. With 10 units requested,
    // volume 101 Separado with 4 served, volumes 102 and 103 Impresso and nothing checked, the row
    // shows volume 103, 10 requested and 4 served. Each sum is a subquery of its own, because
    // joining products and volumes together would multiply the quantities.
    return qryListarSaidas.Listar({pCdEstacao});
}

TDataPacket TdmEstacao::ListarUltimaSeparacao(int pCdEstacao)
{
    // The client's colour comes through a LEFT JOIN, so an order stays listed after its client has
    // left the station, with 16777215 as its colour.
    return qryUltimaSeparacao.Listar({pCdEstacao});
}

void TdmEstacao::LimparUltimaSeparacao(int pCdEstacao)
{
    // Run once, before the first AdicionarUltimaSeparacao of a separation; repeated between orders
    // it would drop those already added.
    qryLimparUltima.Executar({pCdEstacao});
}

void TdmEstacao::ExcluirVolumesVazios(qint64 pCdSaida)
{
    // The delete looks at served units only, not at the volume's status, so the quantities of the
    // separation must be written before it. A volume with products served 0 and 3 stays; one with
    // 0 and 0 goes.
    qryExcluirVazios.Executar({pCdSaida});
}

void TdmEstacao::AdicionarUltimaSeparacao(int pCdEstacao, qint64 pCdSaida)
{
    // The pair is bound twice, once for the inserted row and once for the NOT EXISTS test. The
    // casts give the parameters a type, which a bare SELECT list does not supply. A repeated pair
    // inserts nothing and raises no duplicate error.
    qryAdicionarUltima.Executar({pCdEstacao, pCdSaida, pCdEstacao, pCdSaida});
}
