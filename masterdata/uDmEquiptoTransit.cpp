/*
 * Reads and writes the transit equipment through five queries that live as long as the module. The
 * search and the insert get their text in the constructor body because it depends on the
 * connection's SQL dialect; the others are fixed. Values are bound in the order in which the
 * placeholders stand in each statement.
 */
#include "masterdata/uDmEquiptoTransit.h"

#include "frame/data/uChave.h"
#include "frame/data/uTextoSql.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TDmEquiptoTransit* dmEquiptoTransit = nullptr;

TDmEquiptoTransit::TDmEquiptoTransit()
    : qryLista(TdmPrincipal::Principal()), qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE TbEquiptoTransitavel SET NmEquipto = :pNmEquipto, QtdeCxa = :pQtdeCxa, "
                 u"CdCaixaTipo = :pCdCaixaTipo WHERE CdEquipto = :pCdEquipto"_s),
      qryExcluir(TdmPrincipal::Principal(),
                 u"DELETE FROM TbEquiptoTransitavel WHERE CdEquipto = :pCdEquipto"_s),
      qryTotalCorte(TdmPrincipal::Principal(),
                    u"SELECT COALESCE(SUM(QtCorte), 0) AS QtCorte FROM tbSaidaVolumeProduto "
                    u"WHERE cdVolume = :pCdVolume"_s)
{
    const TDialetoSql& d = qryLista.Conexao().Dialeto();
    // With t.* the packet follows tbCaixaTipo: a column added there appears here as well.
    qryLista.setSQL(u"SELECT e.CdEquipto, e.NmEquipto, e.QtdeCxa, t.* FROM TbEquiptoTransitavel e "
                    u"JOIN tbCaixaTipo t ON t.cdCaixaTipo = e.CdCaixaTipo "
                    u"WHERE (:pTodos = 1 OR e.CdEquipto = :pCdEquipto) "
                    u"AND (:pTodosNomes = 1 OR e.NmEquipto "_s +
                    d.LikeSemCaixa() + u" :pNmEquipto ESCAPE '\\') ORDER BY e.CdEquipto"_s);
    // The key is computed inside the insert, within the save's transaction: the largest
    // code plus two, 1 for the first equipment.
    qryInserir.setSQL(u"INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) "
                      u"VALUES ((SELECT COALESCE(MAX(CdEquipto), -1) + 2 FROM TbEquiptoTransitavel), "
                      u":pNmEquipto, :pQtdeCxa, :pCdCaixaTipo)"_s +
                      d.Retornando(u"CdEquipto"_s));
}

TDataPacket TDmEquiptoTransit::Lista(int pCdEquipto, const QString& pNmEquipto)
{
    // Each filter has a flag that switches it off. Lista(7, "CAR%") binds 0, 7, 0, "CAR%" and
    // applies both; a code of 0 turns the first flag to 1, and the code is then ignored.
    return qryLista.Listar(
        {pCdEquipto == 0 ? 1 : 0, pCdEquipto, pNmEquipto.isEmpty() ? 1 : 0, TextoSql(pNmEquipto)});
}

int TDmEquiptoTransit::Inserir(const QString& pNmEquipto, int pQtdeCxa, int pCdCaixaTipo)
{
    // Starting from an empty table, successive inserts give 1, 3, 5.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"TbEquiptoTransitavel"_s, [&] {
        return qryInserir.Valor({TextoSql(pNmEquipto), pQtdeCxa, pCdCaixaTipo}).toLongLong();
    }));
}

int TDmEquiptoTransit::Alterar(int pCdEquipto, const QString& pNmEquipto, int pQtdeCxa, int pCdCaixaTipo)
{
    return qryAlterar.Executar({TextoSql(pNmEquipto), pQtdeCxa, pCdCaixaTipo, pCdEquipto});
}

int TDmEquiptoTransit::Excluir(int pCdEquipto)
{
    return qryExcluir.Executar({pCdEquipto});
}

qint64 TDmEquiptoTransit::TotalCorte(qint64 pCdVolume)
{
    // A sum without GROUP BY returns one row even for a volume without products, so there is a
    // value to read; COALESCE turns its null into 0.
    return qryTotalCorte.Valor({pCdVolume}).toLongLong();
}
