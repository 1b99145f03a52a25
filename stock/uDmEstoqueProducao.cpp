/*
 * Builds, once at construction, the SQL that adjusts and reads the stock held per address and lot,
 * then runs it with bound values. Salvar changes that stock; the reading queries combine its rows
 * with the waiting area and with reservations, which live in tables of their own. Values are
 * matched to placeholders by position, one for each occurrence, so a text and the value list
 * passed to it must be changed together.
 */
#include "stock/uDmEstoqueProducao.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uTextoSql.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uTEstoqueTipo.h"

using namespace Qt::StringLiterals;
using namespace sqlestoque;

TdmEstoqueProducao* dmEstoqueProducao = nullptr;

namespace {
TDialetoSql dialeto()
{
    return TdmPrincipal::Principal().Dialeto();
}

// Handed to qryListarEstoque as a function, not as a text, because the product condition differs
// with exato. BETWEEN takes in both address bounds and compares names as text: '01990001' sorts
// after an upper bound of '0199' and is left out.
QString listarEstoque(bool exato)
{
    const TDialetoSql d = dialeto();
    return u"SELECT e.NmEndereco AS nmEndereco, t.NmEnderecoTipo, s.NmEnderecoSetor AS nmEnderecoSetor, "
           u"l.cdProduto, p.nmProduto, ep.cdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, ep.qtLote, "_s +
           SomaReservas(CodigoDe(TipoEstoque::Endereco), u"ep.cdLote"_s, u"ep.cdEndereco"_s) +
           u" AS qtReservada, ep.dtEntrada FROM tbEstoqueProducao ep "
           u"JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
           u"JOIN TbEnderecoTipo t ON t.CdEnderecoTipo = e.CdEnderecoTipo "
           u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "
           u"JOIN tbLote l ON l.CdLote = ep.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto WHERE "_s +
           CondicaoProduto(d, u"l.cdProduto"_s, exato) + u" AND l.nmLote "_s + d.LikeSemCaixa() +
           u" :pLote AND e.NmEndereco BETWEEN :pEnderecoInicial AND :pEnderecoFinal AND "_s +
           d.ComoTexto(u"e.CdEnderecoSetor"_s) + u" LIKE :pSetor ORDER BY e.NmEndereco, l.nmLote"_s;
}

// The collector inquiry: address rows, kind-4 reservations and waiting-area rows under the
// address "99999999", each set filtered by pFiltroEndereco / pFiltroProduto (conditions on the
// address name "e" and the lot "l"), summed per address and lot.
QString consultaColetor(const QString& filtro)
{
    const QString espera = QString::fromUtf16(EstoqueTipo::EnderecoEspera);
    // Reservations enter as rows with quantity 0 and are summed, not joined to the stock: 10 in
    // stock with reservations of 3 and 4 gives (10, 0), (0, 3), (0, 4), hence QtLote 10 and
    // QtReservada 7, where a join would count the 10 twice. UNION would merge equal reservations,
    // so UNION ALL is needed. A reservation without stock still shows, with QtLote 0, and MAX
    // ignores its NULL date. filtro occurs three times, so its values are passed three times.
    return u"SELECT e.NmEndereco, t.NmEnderecoTipo, s.NmEnderecoSetor, l.cdProduto AS CdProduto, "
           u"p.nmProduto AS NmProduto, pk.NmEndereco AS NmPicking, l.CdLote, l.nmLote AS NmLote, "
           u"l.dtFabricacao, l.dtVencimento, SUM(x.qt) AS QtLote, SUM(x.res) AS QtReservada, "
           u"MAX(x.dt) AS DtEntrada FROM ("
           u"SELECT ep.cdEndereco, ep.cdLote, ep.qtLote AS qt, 0 AS res, ep.dtEntrada AS dt "
           u"FROM tbEstoqueProducao ep JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
           u"JOIN tbLote l ON l.CdLote = ep.cdLote WHERE "_s +
           filtro +
           u" UNION ALL SELECT r.cdEndereco, r.cdLote, 0, r.qtReservada, NULL FROM tbEstoqueReserva r "
           u"JOIN TbEndereco e ON e.CdEndereco = r.cdEndereco JOIN tbLote l ON l.CdLote = r.cdLote "
           u"WHERE r.cdEstoqueTipo = "_s +
           CodigoSql(TipoEstoque::Endereco) + u" AND "_s + filtro +
           u" UNION ALL SELECT e.CdEndereco, es.cdLote, es.qtLote, 0, es.dtEntrada FROM tbEstoqueEspera es "
           u"JOIN tbLote l ON l.CdLote = es.cdLote JOIN TbEndereco e ON e.NmEndereco = '"_s +
           espera + u"' WHERE "_s + filtro +
           u") x JOIN TbEndereco e ON e.CdEndereco = x.cdEndereco "
           u"LEFT JOIN TbEnderecoTipo t ON t.CdEnderecoTipo = e.CdEnderecoTipo "
           u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "
           u"JOIN tbLote l ON l.CdLote = x.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto "
           u"LEFT JOIN TbEndereco pk ON pk.CdEndereco = p.cdEndereco "
           u"GROUP BY e.NmEndereco, t.NmEnderecoTipo, s.NmEnderecoSetor, l.cdProduto, p.nmProduto, "
           u"pk.NmEndereco, l.CdLote, l.nmLote, l.dtFabricacao, l.dtVencimento "
           u"ORDER BY e.NmEndereco, p.nmProduto, l.nmLote"_s;
}

// Takes the product code first and the bar code second. IN is used instead of a join, so a product
// with several bar codes does not multiply the rows that consultaColetor sums. The constructor
// renames placeholders on a copy of this shared text.
const QString& filtroProdutoOuEan()
{
    static const QString sql =
        u"(l.cdProduto = :pCdProduto OR l.cdProduto IN (SELECT pe.cdProduto FROM tbProdutoEAN pe "
        u"WHERE pe.nmEAN = :pNmEan))"_s;
    return sql;
}
} // namespace

// The upsert needs a unique key on (cdEndereco, cdLote); on conflict only qtLote changes, so
// dtEntrada stays that of the first entry. In qryGetEstoqueByProdEnd, ORDER BY 4, 1 sorts the
// whole union by column position: expiry date, then lot name.
TdmEstoqueProducao::TdmEstoqueProducao()
    : qrySomar(TdmPrincipal::Principal(),
               u"INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) "
               u"VALUES (:pCdEndereco, :pCdLote, :pQtLote, "_s +
                   dialeto().Agora() +
                   u") ON CONFLICT (cdEndereco, cdLote) DO UPDATE SET qtLote = tbEstoqueProducao.qtLote + "
                   u"excluded.qtLote"_s),
      qryExcluirZerado(TdmPrincipal::Principal(),
                       u"DELETE FROM tbEstoqueProducao WHERE cdEndereco = :pCdEndereco AND cdLote = :pCdLote "
                       u"AND qtLote = 0"_s),
      qryQuantidade(TdmPrincipal::Principal(), u"SELECT qtLote FROM tbEstoqueProducao "
                                               u"WHERE cdEndereco = :pCdEndereco AND cdLote = :pCdLote"_s),
      qryListarEstoque(TdmPrincipal::Principal(), listarEstoque),
      qryListarLotes(TdmPrincipal::Principal(),
                     u"SELECT l.CdLote AS cdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, ep.qtLote, "_s +
                         SomaVolumes(CodigoDe(TipoEstoque::Endereco), u"ep.cdLote"_s, u"ep.cdEndereco"_s) +
                         u" AS qtReservada, ep.qtLote - "_s +
                         SomaVolumes(CodigoDe(TipoEstoque::Endereco), u"ep.cdLote"_s, u"ep.cdEndereco"_s) +
                         u" AS qtDisponivel FROM tbEstoqueProducao ep JOIN tbLote l ON l.CdLote = ep.cdLote "
                         u"WHERE l.cdProduto = :pCodigoProduto AND ep.cdEndereco = :pCodigoEndereco "
                         u"ORDER BY l.dtVencimento, l.nmLote"_s),
      qryGetEstoqueByProdEnd(
          TdmPrincipal::Principal(),
          u"SELECT l.nmLote AS NmLote, l.CdLote AS Cdlote, l.dtFabricacao, l.dtVencimento AS DtVencimento, "
          u"ep.qtLote - "_s +
              SomaReservas(CodigoDe(TipoEstoque::Endereco), u"ep.cdLote"_s, u"ep.cdEndereco"_s) +
              u" AS QtLote FROM tbEstoqueProducao ep JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
              u"JOIN tbLote l ON l.CdLote = ep.cdLote WHERE e.NmEndereco = :pNmEndereco AND "_s +
              filtroProdutoOuEan() +
              u" UNION ALL SELECT l.nmLote, l.CdLote, l.dtFabricacao, l.dtVencimento, es.qtLote - "_s +
              SomaReservas(CodigoDe(TipoEstoque::Espera), u"es.cdLote"_s) +
              u" FROM tbEstoqueEspera es JOIN tbLote l ON l.CdLote = es.cdLote "
              u"WHERE (:pAddEspera = 1 OR :pNmEndereco2 = '"_s +
              QString::fromUtf16(EstoqueTipo::EnderecoEspera) + u"') AND "_s +
              QString(filtroProdutoOuEan())
                  .replace(u":pCdProduto"_s, u":pCdProduto2"_s)
                  .replace(u":pNmEan"_s, u":pNmEan2"_s) +
              u" ORDER BY 4, 1"_s),
      qryColetorEndereco(TdmPrincipal::Principal(), consultaColetor(u"e.NmEndereco = :pEndereco"_s)),
      qryColetorProduto(TdmPrincipal::Principal(), consultaColetor(filtroProdutoOuEan())),
      qryColetorEnderecoProduto(TdmPrincipal::Principal(),
                                consultaColetor(u"e.NmEndereco = :pEndereco AND "_s + filtroProdutoOuEan())),
      qryColetorTudo(TdmPrincipal::Principal(), consultaColetor(u"1 = 1"_s)),
      qryGetConsEstDisponivel(
          TdmPrincipal::Principal(),
          u"SELECT x.Estoque, x.Espera, x.Reserva, x.Estoque + x.Espera - x.Reserva AS Disponivel FROM ("
          u"SELECT COALESCE((SELECT SUM(qtLote) FROM tbEstoqueProducao WHERE cdEndereco = :pCdEndereco "
          u"AND cdLote = :pCdLote), 0) AS Estoque, "
          u"COALESCE((SELECT SUM(qtLote) FROM tbEstoqueEspera WHERE cdLote = :pCdLote2), 0) AS Espera, "
          u"COALESCE((SELECT SUM(qtReservada) FROM tbEstoqueReserva WHERE cdLote = :pCdLote3 "
          u"AND cdEndereco = :pCdEndereco2), 0) AS Reserva) x"_s),
      qryExportaTudo(TdmPrincipal::Principal(),
                     u"SELECT * FROM vEstoqueExporta ORDER BY nmProduto, nmLote"_s),
      qryExportaProduto(TdmPrincipal::Principal(),
                        u"SELECT * FROM vEstoqueExporta WHERE cdProduto = :pCdProduto "
                        u"ORDER BY nmProduto, nmLote"_s),
      qryDhsEstoque(TdmPrincipal::Principal()), qryAlertaProdVenc(TdmPrincipal::Principal()),
      qrySalvarRetorno(TdmPrincipal::Principal(), u"INSERT INTO tbEvento (dtEvento, tpEvento, Origem, Dados) "
                                                  u"VALUES ("_s +
                                                      dialeto().Agora() +
                                                      u", 'ESTOQUE', 'WMSRuvo', :pDados)"_s)
{
    const TDialetoSql d = dialeto();
    const QString agora = d.Agora();
    // PreVencido and Vencido are parts of Estoque, not additions to it: 60 units good for a year,
    // 100 expiring in 90 days and 40 expired give 200, 100 and 40. A lot expiring exactly now is
    // Vencido, and one without a date counts in Estoque alone.
    qryDhsEstoque.setSQL(
        u"SELECT e.CdEnderecoTipo, e.CdEnderecoSetor, s.NmEnderecoSetor, SUM(ep.qtLote) AS Estoque, "
        u"SUM(CASE WHEN l.dtVencimento > "_s +
        agora + u" AND l.dtVencimento <= "_s + d.SomarDias(agora, u"180"_s) +
        u" THEN ep.qtLote ELSE 0 END) AS PreVencido, "
        u"SUM(CASE WHEN l.dtVencimento <= "_s +
        agora +
        u" THEN ep.qtLote ELSE 0 END) AS Vencido FROM tbEstoqueProducao ep "
        u"JOIN TbEndereco e ON e.CdEndereco = ep.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "
        u"JOIN tbLote l ON l.CdLote = ep.cdLote "
        u"GROUP BY e.CdEnderecoTipo, e.CdEnderecoSetor, s.NmEnderecoSetor "
        u"ORDER BY e.CdEnderecoTipo, s.NmEnderecoSetor"_s);
    // Reads the table Estoque, not the rows Salvar writes. An aggregate without GROUP BY gives a
    // row even when nothing matches, and COALESCE turns its NULL into 0, so both rows are there:
    // '0' expired, '1' the next 30 days. A date equal to now falls in '1', unlike in the query
    // above.
    qryAlertaProdVenc.setSQL(u"SELECT '0' AS Tipo, COALESCE(SUM(Quantidade), 0) AS Quantidade FROM Estoque "
                             u"WHERE Quantidade > 0 AND DTVENCTO < "_s +
                             agora +
                             u" UNION ALL SELECT '1', COALESCE(SUM(Quantidade), 0) FROM Estoque "
                             u"WHERE Quantidade > 0 AND DTVENCTO >= "_s +
                             agora + u" AND DTVENCTO <= "_s + d.SomarDias(agora, u"30"_s) + u" ORDER BY 1"_s);
}

// Takes a change, not a new total: with 10 in the row, -10 brings it to 0 and the second statement
// removes it within the same transaction.
void TdmEstoqueProducao::Salvar(int pCodigoEndereco, int pCodigoLote, int pQuantidade)
{
    TTransacao transacao(Conexao());
    // One statement adds to the row or creates it: two workstations that both find the row
    // missing cannot both insert it.
    if (pQuantidade != 0)
        qrySomar.Executar({pCodigoEndereco, pCodigoLote, pQuantidade});
    // Runs for pQuantidade 0 as well, so such a call clears a row already at 0 and otherwise
    // changes nothing.
    qryExcluirZerado.Executar({pCodigoEndereco, pCodigoLote});
    transacao.Commit();
}

// Since Salvar removes rows at 0, an emptied address answers NULL, not 0, and the caller has to
// expect that.
QVariant TdmEstoqueProducao::Quantidade(int pCodigoEndereco, int pCodigoLote)
{
    return qryQuantidade.Valor({pCodigoEndereco, pCodigoLote});
}

TDataPacket TdmEstoqueProducao::ListarEstoque(const QString& pProduto, const QString& pLote,
                                              const QString& pEnderecoInicial, const QString& pEnderecoFinal,
                                              const QString& pSetor)
{
    return qryListarEstoque.Listar(pProduto,
                                   {sqlestoque::PadraoLote(pLote), pEnderecoInicial, pEnderecoFinal, pSetor});
}

// Soonest expiry first, then lot name. qtDisponivel takes off the same sum shown as qtReservada:
// 10 on the address with 4 held gives 6.
TDataPacket TdmEstoqueProducao::ListarLotes(qint64 pCodigoProduto, int pCodigoEndereco)
{
    return qryListarLotes.Listar({pCodigoProduto, pCodigoEndereco});
}

// QtLote here is what is left after reservations, not the stored quantity, and a lot reserved in
// full is still listed with 0. Lots of the waiting area are added when pAddEspera is 1 or the
// waiting address itself is asked for.
TDataPacket TdmEstoqueProducao::GetEstoqueByProdEnd(qint64 pCdProduto, const QString& pNmEndereco,
                                                    int pAddEspera)
{
    const QString ean = QString::number(pCdProduto);
    const QString endereco = TextoSql(pNmEndereco);
    return qryGetEstoqueByProdEnd.Listar({endereco, pCdProduto, ean, pAddEspera, endereco, pCdProduto, ean});
}

TDataPacket TdmEstoqueProducao::PegarEstoqueConsultaColetor(const QString& pEndereco, const QString& pProduto)
{
    const QString endereco = pEndereco.trimmed();
    const QString produto = pProduto.trimmed();
    const bool porProduto = !produto.isEmpty() && produto != u"0"_s;
    // A text that is no product code still finds the product by its bar code.
    bool numero = false;
    const qint64 codigo = produto.toLongLong(&numero);
    // For a text such as 'A12' the code is -1, which leaves the bar code half to find the product.
    // '0789' gives code 789 but is also bound as typed, so the bar code keeps its leading zero.
    const QVariant cd = numero ? QVariant(codigo) : QVariant(qint64(-1));
    // One group of values for each of the three sets in consultaColetor, in the order of the
    // filter: address, code, bar code.
    if (!endereco.isEmpty() && porProduto)
        return qryColetorEnderecoProduto.Listar(
            {endereco, cd, produto, endereco, cd, produto, endereco, cd, produto});
    if (!endereco.isEmpty())
        return qryColetorEndereco.Listar({endereco, endereco, endereco});
    if (porProduto)
        return qryColetorProduto.Listar({cd, produto, cd, produto, cd, produto});
    return qryColetorTudo.Listar();
}

// The lot's whole waiting quantity counts, whichever address is asked for: 10 at the address, 5
// waiting and 3 reserved there give Disponivel 12. The reservations are not limited to one kind.
// There is one row even when nothing is found, with zeros.
TDataPacket TdmEstoqueProducao::GetConsEstDisponivel(int pCdEndereco, int pCdLote)
{
    return qryGetConsEstDisponivel.Listar({pCdEndereco, pCdLote, pCdLote, pCdLote, pCdEndereco});
}

TDataPacket TdmEstoqueProducao::GetEstoqueExportaERP(qint64 pCdProduto)
{
    return pCdProduto == 0 ? qryExportaTudo.Listar() : qryExportaProduto.Listar({pCdProduto});
}

TDataPacket TdmEstoqueProducao::DhsEstoque()
{
    return qryDhsEstoque.Listar();
}

TDataPacket TdmEstoqueProducao::AlertaProdVenc()
{
    return qryAlertaProdVenc.Listar();
}

// Appends a new event on each call, stamped with the server's time; the type and origin are fixed
// in the text.
void TdmEstoqueProducao::SalvarRetorno(const QString& pDados)
{
    qrySalvarRetorno.Executar({TextoSql(pDados)});
}
