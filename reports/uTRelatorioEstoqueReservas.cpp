/*
 * Turns the filters as typed into the patterns and bounds that the data module's queries take. The
 * list and the total go through the same conversion, so for equal filters both queries get equal
 * values.
 */
#include "reports/uTRelatorioEstoqueReservas.h"

#include "frame/uFuncoes.h"
#include "frame/data/uTextoSql.h"
#include "reports/uDmRelatorioEstoqueReservas.h"

using namespace Qt::StringLiterals;

namespace {
// Blank: "%"; anything else matches itself.
QString exato(const QString& pTexto)
{
    QString texto = pTexto;
    ValidarParametroTexto(texto);
    return texto == u"%"_s ? texto : SemCuringas(texto);
}

TdmRelatorioEstoqueReservas::TFiltro filtro(const TRelatorioEstoqueReservas::TFiltro& f)
{
    TdmRelatorioEstoqueReservas::TFiltro r;
    r.Produto = exato(f.Produto);
    r.Lote = u'%' + SemCuringas(f.Lote.trimmed()) + u'%';
    r.Tipo = exato(f.Tipo);
    r.Setor = exato(f.Setor);
    const QString inicial = f.EnderecoInicial.trimmed();
    const QString final = f.EnderecoFinal.trimmed();
    if (inicial.isEmpty() && final.isEmpty()) {
        r.EnderecoInicial = u"0"_s;
        r.EnderecoFinal = u"999999999999"_s;
    } else {
        // A bound given alone is copied to the other: 120 with a blank end becomes 120 to 120, a
        // range of one address.
        r.EnderecoInicial = inicial.isEmpty() ? final : inicial;
        r.EnderecoFinal = final.isEmpty() ? inicial : final;
    }
    return r;
}
} // namespace

TDataPacket TRelatorioEstoqueReservas::Listar(const TFiltro& pFiltro, const QString& pOrdem)
{
    return TdmRelatorioEstoqueReservas::Modulo().Listar(filtro(pFiltro), pOrdem);
}

double TRelatorioEstoqueReservas::TotalReservado(const TFiltro& pFiltro)
{
    return TdmRelatorioEstoqueReservas::Modulo().Somar(filtro(pFiltro));
}
