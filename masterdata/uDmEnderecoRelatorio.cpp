// TdmEndereco: the statements of the address reports.
#include "frame/uDmCadastroGeral.h"
#include "masterdata/uDmEndereco.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"

#include "frame/core/uCodigoSql.h"
#include <QStringList>

using namespace Qt::StringLiterals;

// Conditions and values are collected side by side, in the order sectors, lower bound, upper
// bound, which is also the order of the markers in the final text. The result has one row per
// address and product, so an address holding two products appears twice.
TDataPacket TdmEndereco::EnderecoOcupacao(const QList<int>& pSetores, QChar pSituacao,
                                          const QString& pInicial, const QString& pFinal)
{
    // Every value reaches the statement as a parameter; only the shape of the condition varies.
    QStringList condicoes;
    QVariantList valores;
    // Sectors 4 and 9 give "IN (:pSetor0, :pSetor1)" with the values 4 and 9; an empty list adds
    // no condition.
    if (!pSetores.isEmpty()) {
        QStringList marcadores;
        for (qsizetype i = 0; i < pSetores.size(); ++i) {
            marcadores << u":pSetor"_s + QString::number(i);
            valores << pSetores.at(i);
        }
        condicoes << u"TEnd.CdEnderecoSetor IN ("_s + marcadores.join(u", "_s) + u')';
    }
    // The two bounds are independent and inclusive, and they compare as text.
    if (!pInicial.isEmpty()) {
        condicoes << u"TEnd.NmEndereco >= :pInicial"_s;
        valores << TextoSql(pInicial);
    }
    if (!pFinal.isEmpty()) {
        condicoes << u"TEnd.NmEndereco <= :pFinal"_s;
        valores << TextoSql(pFinal);
    }
    // Tested on the joined product's name, so an address counts as occupied only if its stock row
    // leads to a registered product. Any other letter keeps both kinds.
    if (pSituacao == u'O')
        condicoes << u"Prd.NmProduto IS NOT NULL"_s;
    else if (pSituacao == u'D')
        condicoes << u"Prd.NmProduto IS NULL"_s;
    // Stock rows of the same product at one address are added up: 5 and 7 give one row with 12.
    // The sum is null, not 0, where the address has no stock row. COALESCE in the sort puts a row
    // without a product as code 0.
    const QString sql =
        u"SELECT TEnd.NmEndereco, TSet.NmEnderecoSetor AS nmEnderecoSetor, TTip.NmEnderecoTipo AS "
        u"NmEnderecoTIpo, "
        u"Prd.cdProduto AS CdProduto, Prd.nmProduto AS NmProduto, COALESCE(TEnd.Status, 0) AS Status, "
        u"SUM(Est.Quantidade) AS Estoque FROM TbEndereco TEnd "
        u"JOIN TbEnderecoTipo TTip ON TTip.CdEnderecoTipo = TEnd.CdEnderecoTipo "
        u"JOIN TbEnderecoSetor TSet ON TSet.CdEnderecoSetor = TEnd.CdEnderecoSetor "
        u"LEFT JOIN Estoque Est ON Est.LOCALIZACAO = TEnd.NmEndereco "
        u"LEFT JOIN tbProduto Prd ON Prd.cdProduto = Est.COD_PROD "_s +
        (condicoes.isEmpty() ? QString() : u"WHERE "_s + condicoes.join(u" AND "_s)) +
        u" GROUP BY TEnd.NmEndereco, TSet.NmEnderecoSetor, TTip.NmEnderecoTipo, Prd.cdProduto, "
        u"Prd.nmProduto, "
        u"COALESCE(TEnd.Status, 0) ORDER BY TEnd.NmEndereco, COALESCE(Prd.cdProduto, 0)"_s;
    return TDmCadastroGeral::Modulo().Pegar(sql, valores);
}

TDataPacket TdmEndereco::ListarEnderecamento(const QString& pSetor, int pStatus)
{
    // Stock is summed per address before the join, so several lots don't multiply the rows. The
    // volume goes from cm³ to m³: 400 units of 2500 cm³ are 1,000,000, shown as 1. An address
    // without stock gets estoque 0 but a null volume. The sector code is cast to text because it
    // is matched with LIKE: "1%" finds 1 and also 12.
    QString sql = u"SELECT e.NmEndereco AS nmEndereco, s.NmEnderecoSetor AS nmEnderecoSetor, p.cdProduto, "
                  u"p.nmProduto, COALESCE(e.Status, 0) AS Status, COALESCE(x.Estoque, 0) AS estoque, "
                  u"ROUND(x.Volume / 1000000.0, 6) AS \"Volume m3\" FROM TbEndereco e "
                  u"JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "
                  u"LEFT JOIN tbProduto p ON p.cdEndereco = e.CdEndereco "
                  u"LEFT JOIN (SELECT ep.cdEndereco, SUM(ep.qtLote) AS Estoque, "
                  u"SUM(pl.Volume * ep.qtLote) AS Volume FROM tbEstoqueProducao ep "
                  u"JOIN tbLote l ON l.CdLote = ep.cdLote JOIN tbProduto pl ON pl.cdProduto = l.cdProduto "
                  u"GROUP BY ep.cdEndereco) x ON x.cdEndereco = e.CdEndereco "
                  u"WHERE e.CdEnderecoTipo = 1 AND CAST(e.CdEnderecoSetor AS VARCHAR(20)) LIKE :pSetor"_s;
    // Tests the product that has this as its picking address, not the stock; a value other than 1
    // or 2 lists both.
    if (pStatus == 1)
        sql += u" AND p.cdProduto IS NULL"_s;
    else if (pStatus == 2)
        sql += u" AND p.cdProduto IS NOT NULL"_s;
    sql += u" ORDER BY e.NmEndereco"_s;
    return TDmCadastroGeral::Modulo().Pegar(sql, {TextoSql(pSetor)});
}

TDataPacket TdmEndereco::AnaliseUsoPicking(const QString& pSetor, const QDate& pDesde)
{
    // Movement is judged per product, not per address: a receipt with status 2, or a volume and
    // order in the listed statuses, dated on or after pDesde takes the product out, wherever it
    // was stored. Estoque likewise sums the product's stock in all locations. The inner join
    // leaves out picking addresses without a product. pDesde is bound twice, once for each date
    // marker, and the status codes are constants written into the text.
    return TDmCadastroGeral::Modulo().Pegar(
        u"SELECT e.CdEndereco, e.NmEndereco, s.NmEnderecoSetor, p.cdProduto AS CdProduto, "
        u"p.nmProduto AS NmProduto, COALESCE(e.Status, 0) AS Status, "
        u"COALESCE((SELECT SUM(es.Quantidade) FROM Estoque es WHERE es.COD_PROD = p.cdProduto), 0) AS "
        u"Estoque "
        u"FROM TbEndereco e JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "
        u"JOIN tbProduto p ON p.cdEndereco = e.CdEndereco "
        u"WHERE e.CdEnderecoTipo = 1 AND CAST(e.CdEnderecoSetor AS VARCHAR(20)) LIKE :pSetor "
        u"AND NOT EXISTS (SELECT 1 FROM tbEntradaProduto ip JOIN tbEntrada i ON i.cdEntrada = ip.cdEntrada "
        u"WHERE ip.cdProduto = p.cdProduto AND i.cdEntradaStatus = 2 AND i.dtEntrada >= :pDesde) "
        u"AND NOT EXISTS (SELECT 1 FROM tbSaidaVolumeProduto vp "
        u"JOIN tbSaidaVolume v ON v.cdVolume = vp.cdVolume JOIN tbSaida o ON o.cdSaida = v.cdSaida "
        u"WHERE vp.cdProduto = p.cdProduto AND v.cdVolumeStatus IN ("_s +
            CodigoSql(StatusVolume::EmExpedicao) + u", "_s + CodigoSql(StatusVolume::Carregado) + u", "_s +
            CodigoSql(StatusVolume::EmTransito) + u", "_s + CodigoSql(StatusVolume::Entregue) +
            u") AND o.cdSaidaStatus IN ("_s + CodigoSql(StatusSaida::EmExpedicao) + u", "_s +
            CodigoSql(StatusSaida::Finalizada) +
            u") "
            u"AND o.dtSaida >= :pDesde2) ORDER BY p.nmProduto, e.NmEndereco"_s,
        {TextoSql(pSetor), pDesde, pDesde});
}
