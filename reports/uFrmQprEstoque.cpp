/*
 * Lays out the lot rows a stock-area window hands over, colours each line just before it prints,
 * and lets the caller replace the default title through DefinirArea before opening the preview.
 */
#include "reports/uFrmQprEstoque.h"

#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQprEstoque::TFrmQprEstoque(QWidget* parent) : TFrmRelBase(parent)
{
    setWindowTitle(u"Estoque Área de Espera"_s);
    DefinirArea(u"Estoque Área de Espera"_s);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"Estoque"_s;
    const auto d = TAlinhamento::Direita;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Produto"_s, u"[cdProduto] - [nmProduto]"_s, 74},
                   {u"Lote"_s, u"[nmLote]"_s, 24},
                   {u"Estoq"_s, u"[qtLote]"_s, 18, u"###,##0"_s, d},
                   {u"Reserva"_s, u"[qtReservada]"_s, 18, u"###,##0"_s, d},
                   {u"Fabric."_s, u"[dtFabricacao]"_s, 18, u"dd/MM/yy"_s},
                   {u"Vencto"_s, u"[dtVencimento]"_s, 18, u"dd/MM/yy"_s},
                   {u"Entrada"_s, u"[dtEntrada]"_s, 20, u"dd/MM/yy"_s}});
    // The stock-area windows hand over their lot grid; not every area has an entry date.
    for (const QString& opcional : {u"memdtEntrada"_s, u"memdtFabricacao"_s})
        if (TElemento* e = l.Dados.Elemento(opcional))
            e->Opcional = true;
    // Zebra goes first, so that the expiry colour is set after the stripe and stays visible in the
    // date cell.
    l.Dados.AntesDeImprimir = [](TContextoLinha& linha) {
        Zebra(linha);
        ColorirVencimento(linha.Estilo(u"memdtVencimento"_s), linha.Campo(u"dtVencimento"_s).toDateTime());
    };
}

void TFrmQprEstoque::DefinirArea(const QString& titulo)
{
    // The window caption and the printed title are changed together, so they cannot name different
    // areas.
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
}
