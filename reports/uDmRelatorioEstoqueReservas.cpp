/*
 * Lists and totals the stock reservations that match one filter. The constructor builds a single
 * FROM/WHERE text and puts two select lists in front of it, so the rows of Listar and the sum of
 * Somar come from the same conditions. Both methods hand over the filter through valores, whose
 * order has to match the parameters in that shared text.
 */
#include "reports/uDmRelatorioEstoqueReservas.h"

#include "frame/core/uCodigoSql.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uTipoEstoque.h"

using namespace Qt::StringLiterals;

TdmRelatorioEstoqueReservas* dmRelatorioEstoqueReservas = nullptr;

namespace {
// The values carry no names: their order is that of the parameters in the WHERE text (pProduto,
// pLote, pTipo, pEnderecoInicial, pEnderecoFinal, pSetor), so the two must change together.
QVariantList valores(const TdmRelatorioEstoqueReservas::TFiltro& f)
{
    return {f.Produto, f.Lote, f.Tipo, f.EnderecoInicial, f.EnderecoFinal, f.Setor};
}
} // namespace

TdmRelatorioEstoqueReservas::TdmRelatorioEstoqueReservas()
    : qryListar(TdmPrincipal::Principal()), qrySomar(TdmPrincipal::Principal())
{
    const TDialetoSql& d = qryListar.Conexao().Dialeto();
    // Address and sector are LEFT JOINs, so a reservation without an address stays in the result;
    // its null address and sector become '0' and pass only if the bounds and the sector pattern
    // let '0' through.
    const QString origem =
        u" FROM tbEstoqueReserva r "
        u"JOIN tbEstoqueReservaMotivo m ON m.cdReservaMotivo = r.cdReservaMotivo "
        u"JOIN tbEstoqueTipo t ON t.cdEstoqueTipo = r.cdEstoqueTipo "
        u"JOIN tbLote l ON l.CdLote = r.cdLote JOIN tbProduto p ON p.cdProduto = l.cdProduto "
        u"LEFT JOIN TbEndereco e ON e.CdEndereco = r.cdEndereco "
        u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor WHERE "_s +
        d.ComoTexto(u"l.cdProduto"_s) + u" LIKE :pProduto ESCAPE '\\' AND l.nmLote "_s + d.LikeSemCaixa() +
        u" :pLote ESCAPE '\\' AND "_s + d.ComoTexto(u"r.cdEstoqueTipo"_s) +
        u" LIKE :pTipo ESCAPE '\\' AND COALESCE(e.NmEndereco, '0') BETWEEN :pEnderecoInicial AND "
        u":pEnderecoFinal "
        u"AND COALESCE("_s +
        d.ComoTexto(u"e.CdEnderecoSetor"_s) + u", '0') LIKE :pSetor ESCAPE '\\'"_s;
    FBase = u"SELECT r.cdEstoqueTipo, CASE WHEN r.cdEstoqueTipo = "_s + CodigoSql(TipoEstoque::Endereco) +
            u" THEN COALESCE(e.NmEndereco, '') "
            u"ELSE t.nmEstoqueTipo END AS nmEndereco, COALESCE(e.CdEnderecoTipo, 0) AS cdEnderecoTipo, "
            u"s.NmEnderecoSetor AS nmEnderecoSetor, l.cdProduto, p.nmProduto, l.nmLote, l.dtVencimento, "
            u"m.nmReservaMotivo, r.cdRegistro, r.qtReservada"_s +
            origem;
    qryListar.setSQL(FBase);
    qrySomar.setSQL(u"SELECT COALESCE(SUM(r.qtReservada), 0) AS qtTotalReservado"_s + origem);
}

TDataPacket TdmRelatorioEstoqueReservas::Listar(const TFiltro& pFiltro, const QString& pOrdem)
{
    // The order column comes from the fixed list of the grid's columns, never from typed text.
    static const QStringList colunas = {u"cdEstoqueTipo"_s,   u"nmEndereco"_s,   u"cdEnderecoTipo"_s,
                                        u"nmEnderecoSetor"_s, u"cdProduto"_s,    u"nmProduto"_s,
                                        u"nmLote"_s,          u"dtVencimento"_s, u"nmReservaMotivo"_s,
                                        u"cdRegistro"_s,      u"qtReservada"_s};
    // A pOrdem that matches no name leaves the rows unordered; a match is appended in the list's
    // own spelling, so "NMLOTE" gives " Order by nmLote".
    QString sql = FBase;
    for (const QString& coluna : colunas)
        if (coluna.compare(pOrdem, Qt::CaseInsensitive) == 0)
            sql += u" Order by "_s + coluna;
    // The statement is replaced only when the order differs from that of the previous call.
    if (qryListar.SQL() != sql)
        qryListar.setSQL(sql);
    return qryListar.Listar(valores(pFiltro));
}

double TdmRelatorioEstoqueReservas::Somar(const TFiltro& pFiltro)
{
    return qrySomar.Valor(valores(pFiltro)).toDouble();
}
