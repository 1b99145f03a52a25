/*
 * Keeps one quantity per lot for the cross-docking area and lists that stock. A change is added by
 * an upsert, then a row that reached 0 is removed, both in one transaction. The list query is
 * built by the helpers shared by the stock areas.
 */
#include "stock/uDmEstoqueCrossDocking.h"

#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "stock/uTEstoqueTipo.h"

using namespace Qt::StringLiterals;

TdmEstoqueCrossDocking* dmEstoqueCrossDocking = nullptr;

TdmEstoqueCrossDocking::TdmEstoqueCrossDocking()
    : qrySomar(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbEstoqueCrossDocking (cdLote, qtLote) VALUES (:pCdLote, :pQtLote) "
          u"ON CONFLICT (cdLote) DO UPDATE SET qtLote = tbEstoqueCrossDocking.qtLote + excluded.qtLote"_s),
      qryExcluirZerados(TdmPrincipal::Principal(),
                        u"DELETE FROM tbEstoqueCrossDocking WHERE cdLote = :pCdLote AND qtLote = 0"_s),
      qryListarEstoque(TdmPrincipal::Principal(), [](bool exato) {
          return sqlestoque::ListaArea(TdmPrincipal::Principal().Dialeto(), u"tbEstoqueCrossDocking"_s,
                                       CodigoDe(TipoEstoque::CrossDocking), {}, {}, exato);
      })
{
}

void TdmEstoqueCrossDocking::Salvar(int pCodigoLote, int pQuantidade)
{
    TTransacao transacao(Conexao());
    // One statement adds to the row or creates it: two workstations that both find the row
    // missing cannot both insert it.
    if (pQuantidade != 0)
        qrySomar.Executar({pCodigoLote, pQuantidade});
    // Must follow the addition: a row of 5 changed by -5 stands at 0 only now. It also runs for a
    // change of 0, clearing a row already at 0.
    qryExcluirZerados.Executar({pCodigoLote});
    transacao.Commit();
}

TDataPacket TdmEstoqueCrossDocking::ListarEstoque(const QString& pProduto, const QString& pLote)
{
    return qryListarEstoque.Listar(pProduto, {sqlestoque::PadraoLote(pLote)});
}
