// Rows from a client dataset: a report reads the dataset as it shows it (the rows that pass
// its filter, in its index order) and finds its fields by name even when they carry
// display labels, whether the rows come through CdsRelBase, a source or an item model.
#include "relatorio_demo.h"

#include "frame/data/uClientDataSet.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/report/uTFonteModelo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stored out of order; one row with no stock.
TDataPacket Lotes()
{
    TDataPacket p({TFieldDef(u"cdCliente"_s, ftInteger, 0, u"Cliente"_s),
                   TFieldDef(u"cdProduto"_s, ftInteger, 0, u"Código"_s),
                   TFieldDef(u"nmProduto"_s, ftString, 40, u"Produto"_s),
                   TFieldDef(u"qtLote"_s, ftInteger, 0, u"Qtde"_s)});
    p.AppendRow({2, 20, u"Arroz"_s, 5});
    p.AppendRow({1, 11, u"Feijão"_s, 3});
    p.AppendRow({2, 21, u"Óleo"_s, 0});
    p.AppendRow({1, 12, u"Sal"_s, 4});
    p.AppendRow({2, 22, u"Açúcar"_s, 7});
    p.AppendRow({1, 10, u"Café"_s, 2});
    return p;
}

// The view the caller sets before printing: by client, products from the largest code,
// only rows with stock.
void PrepararVisao(TClientDataSet& cds)
{
    cds.setIndexFieldNames(u"cdCliente;cdProduto"_s, {u"cdProduto"_s});
    cds.setFilter(u"qtLote > 0"_s);
    cds.setFiltered(true);
}

// One group per client with its footer sum; one line per product.
void Layout(TFrmRelBase& frm)
{
    TLayoutRelatorio& l = frm.Relatorio().Layout();
    TGrupo g;
    g.Campo = u"cdCliente"_s;
    g.Cabecalho.Altura = 5;
    g.Cabecalho.Texto(u"memCliente"_s, QRectF(0, 0, 60, 5), u"Cliente [cdCliente]"_s);
    g.Rodape.Altura = 5;
    TElemento& soma = g.Rodape.Texto(u"memSoma"_s, QRectF(0, 0, 60, 5), {});
    soma.Agregado = TAgregado::Soma;
    soma.CampoAgregado = u"qtLote"_s;
    l.Grupos.append(g);
    l.Dados.Texto(u"memProduto"_s, QRectF(0, 0, 100, 5), u"[cdProduto] - [nmProduto]: [qtLote]"_s);
}

// The texts of the master, group header and group footer printings, in report order.
QStringList Linhas(const TDocumentoRelatorio& d)
{
    QStringList linhas;
    for (int p = 0; p < d.Paginas(); ++p) {
        const TPaginaDocumento& pg = d.Pagina(p);
        for (const TLinhaDocumento& l : pg.Linhas) {
            if (l.Tipo != TTipoBanda::Dados && l.Tipo != TTipoBanda::CabecalhoGrupo &&
                l.Tipo != TTipoBanda::RodapeGrupo)
                continue;
            QStringList textos;
            for (int i = l.PrimeiroItem; i < l.PrimeiroItem + l.Itens; ++i)
                if (pg.Itens.at(i).Tipo == TTipoElemento::Texto)
                    textos << pg.Itens.at(i).Texto;
            linhas << textos.join(u'|');
        }
    }
    return linhas;
}

// Opens the container's preview through the display seam and returns what it printed.
QStringList Imprimir(TFrmRelBase& frm)
{
    QStringList linhas;
    TDialogosRelatorio::DefinirExibicao([&](QDialog& d) {
        auto& v = dynamic_cast<TFrmVisualizarRelatorio&>(d);
        v.Modelo().ConcluirTudo();
        linhas = Linhas(v.Modelo().Documento());
    });
    frm.Button1Click();
    TDialogosRelatorio::DefinirExibicao({});
    return linhas;
}

const QStringList Esperado{u"Cliente 1"_s, u"12 - Sal: 4"_s, u"11 - Feijão: 3"_s, u"10 - Café: 2"_s,
                           u"9"_s,         u"Cliente 2"_s,   u"22 - Açúcar: 7"_s, u"20 - Arroz: 5"_s,
                           u"12"_s};

} // namespace

// The container prints CdsRelBase's view: filtered, in index order, groups and sums over
// exactly those rows; fields found by name although every one has a display label. Both
// ways in: a packet handed to DefinirDados, and the dataset set up directly.
TEST(RelatorioFonte, ContainerImprimeAVisaoDoCdsRelBase)
{
    {
        TFrmRelBase frm;
        Layout(frm);
        PrepararVisao(frm.CdsRelBase());
        frm.DefinirDados(Lotes());
        EXPECT_EQ(Imprimir(frm), Esperado);
    }
    {
        TFrmRelBase frm;
        Layout(frm);
        frm.CdsRelBase().SetData(Lotes());
        PrepararVisao(frm.CdsRelBase());
        EXPECT_EQ(Imprimir(frm), Esperado);
        // A later change of the view is what the next printing shows.
        frm.CdsRelBase().setFiltered(false);
        frm.CdsRelBase().setIndexFieldNames(u"cdCliente;cdProduto"_s);
        const QStringList todas = Imprimir(frm);
        ASSERT_EQ(todas.size(), 10);
        EXPECT_EQ(todas.at(1), u"10 - Café: 2"_s);
        EXPECT_TRUE(todas.contains(u"21 - Óleo: 0"_s));
    }
}

// A client dataset of the caller given as an item model prints the same way.
TEST(RelatorioFonte, ContainerComDataSetComoModelo)
{
    TClientDataSet cds;
    cds.SetData(Lotes());
    PrepararVisao(cds);
    TFrmRelBase frm;
    Layout(frm);
    frm.DefinirDados(static_cast<const QAbstractItemModel*>(&cds));
    EXPECT_EQ(Imprimir(frm), Esperado);
}

// Every source over a client dataset: field names (not labels), the view's rows and order,
// values as stored, nothing outside the view.
TEST(RelatorioFonte, FontesSobreClientDataSet)
{
    TClientDataSet cds;
    cds.SetData(Lotes());
    PrepararVisao(cds);
    const TFonteDataSet direta(&cds);
    const TFonteModelo modelo(&cds);
    const QStringList nomes{u"cdCliente"_s, u"cdProduto"_s, u"nmProduto"_s, u"qtLote"_s};
    for (const TFonteDados* f :
         {static_cast<const TFonteDados*>(&direta), static_cast<const TFonteDados*>(&modelo)}) {
        EXPECT_EQ(f->Campos(), nomes);
        ASSERT_EQ(f->Linhas(), 5);
        const int produto = f->CampoObrigatorio(u"CDPRODUTO"_s, u"R"_s);
        QList<int> codigos;
        for (int r = 0; r < f->Linhas(); ++r)
            codigos << f->Valor(r, produto).toInt();
        EXPECT_EQ(codigos, (QList<int>{12, 11, 10, 22, 20}));
        EXPECT_EQ(f->Valor(3, 2).toString(), u"Açúcar"_s);
    }
    EXPECT_FALSE(direta.Valor(5, 0).isValid());
    EXPECT_FALSE(direta.Valor(0, 4).isValid());
    EXPECT_FALSE(direta.Valor(-1, 0).isValid());

    cds.setFiltered(false);
    EXPECT_EQ(direta.Linhas(), 6);
    cds.Close();
    EXPECT_EQ(direta.Linhas(), 0);
    EXPECT_TRUE(direta.Campos().isEmpty());
}
