/*
 * Keeps one quantity per lot for the waiting area and answers how much of a lot is there. Gains go
 * through an upsert and losses through a plain update, so a loss can never create a row. The lists
 * show the area's stock by product and lot, and the lots of one product with what its volumes
 * reserve.
 */
#include "stock/uDmEstoqueEspera.h"

#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "stock/uTEstoqueTipo.h"

using namespace Qt::StringLiterals;
using namespace sqlestoque;

TdmEstoqueEspera* dmEstoqueEspera = nullptr;

// On a conflict the upsert changes only qtLote, so dtEntrada keeps the moment the row was first
// created. In the lot list, qtDisponivel is qtLote less the same reserved sum shown as
// qtReservada: 50 in the area with 20 reserved gives 30.
TdmEstoqueEspera::TdmEstoqueEspera()
    : qrySomar(TdmPrincipal::Principal(),
               u"UPDATE tbEstoqueEspera SET qtLote = qtLote + :pQtLote WHERE cdLote = :pCdLote"_s),
      qryAcrescentar(
          TdmPrincipal::Principal(),
          u"INSERT INTO tbEstoqueEspera (cdLote, qtLote, dtEntrada) VALUES (:pCdLote, :pQtLote, "_s +
              TdmPrincipal::Principal().Dialeto().Agora() +
              u") ON CONFLICT (cdLote) DO UPDATE SET qtLote = tbEstoqueEspera.qtLote + "
              u"excluded.qtLote"_s),
      qryExcluirZerado(TdmPrincipal::Principal(),
                       u"DELETE FROM tbEstoqueEspera WHERE cdLote = :pCdLote AND qtLote = 0"_s),
      qryQuantidade(TdmPrincipal::Principal(),
                    u"SELECT qtLote FROM tbEstoqueEspera WHERE cdLote = :pCdLote"_s),
      qryListarEstoque(TdmPrincipal::Principal(),
                       [](bool exato) {
                           // The left join keeps products without a picking address in the list,
                           // with NmEndereco NULL.
                           return ListaArea(TdmPrincipal::Principal().Dialeto(), u"tbEstoqueEspera"_s,
                                            CodigoDe(TipoEstoque::Espera),
                                            u", a.dtEntrada, p.Embalagem, p.Altura, p.Largura AS largura, "
                                            u"p.Comprimento, p.Volume, p.Peso, pk.NmEndereco"_s,
                                            u"LEFT JOIN TbEndereco pk ON pk.CdEndereco = p.cdEndereco "_s,
                                            exato);
                       }),
      qryListarLotes(TdmPrincipal::Principal(),
                     u"SELECT l.CdLote AS cdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, a.qtLote, "_s +
                         SomaVolumes(CodigoDe(TipoEstoque::Espera), u"a.cdLote"_s) +
                         u" AS qtReservada, a.qtLote - "_s +
                         SomaVolumes(CodigoDe(TipoEstoque::Espera), u"a.cdLote"_s) +
                         u" AS qtDisponivel FROM tbEstoqueEspera a JOIN tbLote l ON l.CdLote = a.cdLote "
                         u"WHERE l.cdProduto = :pCodProduto ORDER BY l.dtVencimento, l.nmLote"_s)
{
}

// A loss with no row to lower returns before the commit. A change of 0 takes the update branch
// too, but finding no row is then no failure. The two statements take their values in opposite
// order: lot first for the upsert, quantity first for the update.
bool TdmEstoqueEspera::Salvar(int pCodigoLote, int pQuantidade)
{
    TTransacao transacao(Conexao());
    // A gain adds to the row or creates it in one statement: two workstations that both find
    // the row missing cannot both insert it. A loss only lowers a row that is there.
    if (pQuantidade > 0)
        qryAcrescentar.Executar({pCodigoLote, pQuantidade});
    else if (qrySomar.Executar({pQuantidade, pCodigoLote}) == 0 && pQuantidade < 0)
        return false;
    // Runs after the change, so that a row of 3 lowered by 3 disappears instead of staying at 0.
    qryExcluirZerado.Executar({pCodigoLote});
    transacao.Commit();
    return true;
}

QVariant TdmEstoqueEspera::Quantidade(int pCodigoLote)
{
    return qryQuantidade.Valor({pCodigoLote});
}

TDataPacket TdmEstoqueEspera::ListarEstoque(const QString& pProduto, const QString& pLote)
{
    return qryListarEstoque.Listar(pProduto, {sqlestoque::PadraoLote(pLote)});
}

TDataPacket TdmEstoqueEspera::ListarLotes(qint64 pCodProduto)
{
    return qryListarLotes.Listar({pCodProduto});
}
