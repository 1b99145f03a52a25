#include "stock/uDmEstoqueCrossDocking.h"

#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "stock/uTEstoqueTipo.h"

using namespace Qt::StringLiterals;

TdmEstoqueCrossDocking* dmEstoqueCrossDocking = nullptr;

TdmEstoqueCrossDocking::TdmEstoqueCrossDocking()
    : qrySomar(TdmPrincipal::Principal(),
               u"UPDATE tbEstoqueCrossDocking SET qtLote = qtLote + :pQtLote WHERE cdLote = :pCdLote"_s),
      qryInserir(TdmPrincipal::Principal(),
                 u"INSERT INTO tbEstoqueCrossDocking (cdLote, qtLote) VALUES (:pCdLote, :pQtLote)"_s),
      qryExcluirZerados(TdmPrincipal::Principal(),
                        u"DELETE FROM tbEstoqueCrossDocking WHERE cdLote = :pCdLote AND qtLote = 0"_s),
      qryListarEstoque(TdmPrincipal::Principal(), [](bool exato) {
          return sqlestoque::ListaArea(TdmPrincipal::Principal().Dialeto(), u"tbEstoqueCrossDocking"_s,
                                       EstoqueTipo::CrossDocking, {}, {}, exato);
      })
{
}

void TdmEstoqueCrossDocking::Salvar(int pCodigoLote, int pQuantidade)
{
    TTransacao transacao(Conexao());
    if (qrySomar.Executar({pQuantidade, pCodigoLote}) == 0 && pQuantidade != 0)
        qryInserir.Executar({pCodigoLote, pQuantidade});
    qryExcluirZerados.Executar({pCodigoLote});
    transacao.Commit();
}

TDataPacket TdmEstoqueCrossDocking::ListarEstoque(const QString& pProduto, const QString& pLote)
{
    return qryListarEstoque.Listar(pProduto, {pLote});
}
