// Pieces shared by the SQL of the stock data modules.
#pragma once

#include "frame/data/uDialetoSql.h"
#include "frame/data/uQuery.h"

#include <QRegularExpression>
#include <QString>
#include <QVariant>

namespace sqlestoque {

// Whether a product filter names one product code exactly (digits, no wildcard, no leading
// zero): then the list compares the code itself, which the indexes serve, and gives the same
// rows as the text comparison.
inline bool ProdutoExato(const QString& pFiltro)
{
    static const QRegularExpression codigo(QStringLiteral("^[1-9][0-9]{0,17}$"));
    return codigo.match(pFiltro).hasMatch();
}

// The condition on a product code column: equal to :pProduto (exact) or its text LIKE it.
inline QString CondicaoProduto(const TDialetoSql& d, const QString& coluna, bool exato)
{
    return exato ? coluna + QStringLiteral(" = :pProduto")
                 : d.ComoTexto(coluna) + QStringLiteral(" LIKE :pProduto");
}

// The value bound to :pProduto for that filter.
inline QVariant ValorProduto(const QString& pFiltro)
{
    return ProdutoExato(pFiltro) ? QVariant(pFiltro.toLongLong()) : QVariant(pFiltro);
}

// A lot filter after the blank-to-"%" step, wrapped so that it matches anywhere in the name.
inline QString PadraoLote(const QString& pLote)
{
    return QStringLiteral("%") + pLote + QStringLiteral("%");
}

// One list in two forms: for one product code and for a product pattern (see ProdutoExato).
// The statement is built by a function of the form (exact?) -> text.
class TListaPorProduto
{
public:
    template <class F>
    TListaPorProduto(const TConexao& conexao, F montar)
        : FExato(conexao, montar(true)), FPadrao(conexao, montar(false))
    {
    }
    // The first value is the product filter; the others follow in the order of the markers.
    TDataPacket Listar(const QString& pProduto, QVariantList valores)
    {
        valores.prepend(ValorProduto(pProduto));
        return (ProdutoExato(pProduto) ? FExato : FPadrao).Listar(valores);
    }

private:
    TQuery FExato;
    TQuery FPadrao;
};

// The reserved quantity of a row of an area: the sum of the reservations of its kind on the lot
// (and address), 0 when none.
inline QString SomaReservas(int tipo, const QString& lote, const QString& endereco = {})
{
    QString sql =
        QStringLiteral("COALESCE((SELECT SUM(r.qtReservada) FROM tbEstoqueReserva r WHERE r.cdLote = ") +
        lote + QStringLiteral(" AND r.cdEstoqueTipo = ") + QString::number(tipo);
    if (!endereco.isEmpty())
        sql += QStringLiteral(" AND r.cdEndereco = ") + endereco;
    return sql + QStringLiteral("), 0)");
}

// The quantity asked by outbound volumes not yet finished (status below 7) of the lot in the
// area of that kind (and on that address), 0 when none.
inline QString SomaVolumes(int tipo, const QString& lote, const QString& endereco = {})
{
    QString sql = QStringLiteral("COALESCE((SELECT SUM(vl.qtSolicitada) FROM tbSaidaVolumeLote vl "
                                 "JOIN tbSaidaVolume v ON v.cdVolume = vl.cdVolume WHERE vl.cdLote = ") +
                  lote + QStringLiteral(" AND vl.cdEstoqueTipo = ") + QString::number(tipo) +
                  QStringLiteral(" AND v.cdVolumeStatus < 7");
    if (!endereco.isEmpty())
        sql += QStringLiteral(" AND vl.cdEndereco = ") + endereco;
    return sql + QStringLiteral("), 0)");
}

} // namespace sqlestoque

namespace sqlestoque {

// The stock list of an area kept per lot (waiting area, cross docking, expedition): its rows
// with lot, product and the reservations of the area's kind, filtered by product and lot.
inline QString ListaArea(const TDialetoSql& d, const QString& tabela, int tipo, const QString& extras,
                         const QString& juncoes, bool exato)
{
    return QStringLiteral(
               "SELECT l.cdProduto, p.nmProduto, a.cdLote, l.nmLote, l.dtFabricacao, l.dtVencimento, "
               "a.qtLote, ") +
           SomaReservas(tipo, QStringLiteral("a.cdLote")) + QStringLiteral(" AS qtReservada") + extras +
           QStringLiteral(" FROM ") + tabela +
           QStringLiteral(
               " a JOIN tbLote l ON l.CdLote = a.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto ") +
           juncoes + QStringLiteral("WHERE ") + CondicaoProduto(d, QStringLiteral("l.cdProduto"), exato) +
           QStringLiteral(" AND l.nmLote ") + d.LikeSemCaixa() +
           QStringLiteral(" :pLote ORDER BY p.nmProduto, l.nmLote");
}

} // namespace sqlestoque
