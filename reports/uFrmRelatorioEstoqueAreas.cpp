/*
 * Three stock windows that share the base's dataset, grid and search, and load it through their
 * own PesquisarRegistros with the filters vgCodigoProduto and vgLote. The waiting area goes
 * further: a handler calculates the balance, the masked picking address and the waiting time of a
 * row, and its Pesquisar picks and orders the columns once the base has searched. The other two
 * supply just their query and their titles.
 */
#include "reports/uFrmRelatorioEstoqueAreas.h"

#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "stock/uTEstoqueCrossDocking.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueExpedicao.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------- waiting area

TfrmRelatorioEstoqueEspera::TfrmRelatorioEstoqueEspera(QWidget* parent) : TfrmPadraoRelatorioEstoque(parent)
{
    setWindowTitle(u"Relatório Estoque - Área de Espera"_s);
    FMascaraPicking = PegarParametro(u"endMascaraPicking"_s);
    cdsEstoque->AddCalcField(TFieldDef(u"Endereco"_s, ftString, 0, u"Picking"_s));
    cdsEstoque->AddCalcField(TFieldDef(u"TimePatio"_s, ftString, 0, u"Tempo na Espera"_s));
    cdsEstoque->setOnCalcFields([this](TClientDataSet& d) {
        // Only Endereco and TimePatio are added above, so qtSaldo has to exist already, from the
        // base or the query. A lot of 120 with 45 reserved shows 75.
        d.FieldByName(u"qtSaldo"_s)
            .setValue(d.FieldByName(u"qtLote"_s).AsFloat() - d.FieldByName(u"qtReservada"_s).AsFloat());
        // The masked text goes into a field of its own, which leaves NmEndereco as the query
        // returned it.
        d.FieldByName(u"Endereco"_s)
            .setValue(AplicarMascara(d.FieldByName(u"NmEndereco"_s).AsString(), FMascaraPicking));
        const TField& entrada = d.FieldByName(u"dtEntrada"_s);
        // A row without an entry date shows an empty time. Otherwise pAgora takes its default, the
        // moment of this calculation, not that of the query.
        d.FieldByName(u"TimePatio"_s)
            .setValue(entrada.IsNull() ? QString() : TempoNaEspera(entrada.AsDateTime()));
    });
}

QString TfrmRelatorioEstoqueEspera::TempoNaEspera(const QDateTime& pEntrada, const QDateTime& pAgora)
{
    return Calculatempo(pEntrada, pAgora, true) + u'h';
}

void TfrmRelatorioEstoqueEspera::PesquisarRegistros()
{
    cdsEstoque->Close();
    cdsEstoque->SetData(TEstoqueEspera::ListarEstoque(vgCodigoProduto, vgLote));
}

void TfrmRelatorioEstoqueEspera::Pesquisar()
{
    TfrmPadraoRelatorioEstoque::Pesquisar();
    // With the dataset closed after the base's search there are no columns to arrange.
    if (!cdsEstoque->Active())
        return;
    const struct
    {
        const char16_t* Campo;
        const char16_t* Titulo;
    } colunas[] = {{u"cdProduto", u"Código"},
                   {u"nmProduto", u"Produto"},
                   {u"nmLote", u"Lote"},
                   {u"Endereco", u"Picking"},
                   {u"dtVencimento", u"Vencimento"},
                   {u"qtLote", u"Qtd. Espera"},
                   {u"qtReservada", u"Reserva"},
                   {u"qtSaldo", u"Saldo"},
                   {u"dtEntrada", u"Dt.Entrada"},
                   {u"TimePatio", u"Tempo na Espera"},
                   {u"Embalagem", u"Emb."},
                   {u"Altura", u"Alt."},
                   {u"largura", u"larg"},
                   {u"Comprimento", u"Compr"},
                   {u"Volume", u"Vol."},
                   {u"Peso", u"Peso"}};
    // All fields are hidden first, so one that is not listed above stays out of the grid.
    for (int i = 0; i < cdsEstoque->FieldCount(); ++i)
        cdsEstoque->Fields(i).setVisible(false);
    QHeaderView* titulos = dbgEstoque->horizontalHeader();
    int posicao = 0;
    for (const auto& c : colunas) {
        // A listed field that the result lacks is skipped without using up a position, so the
        // columns after it close the gap.
        TField* campo = cdsEstoque->FindField(QString::fromUtf16(c.Campo));
        if (!campo)
            continue;
        campo->setDisplayLabel(QString::fromUtf16(c.Titulo));
        campo->setVisible(true);
        if (campo->FieldName().compare(u"dtEntrada"_s, Qt::CaseInsensitive) == 0)
            campo->setDisplayFormat(u"dd/mm/yy"_s);
        // moveSection works on visual positions, so the field's index is translated first. It is
        // asked for again at each step because earlier moves shift the other sections.
        titulos->moveSection(titulos->visualIndex(campo->Index()), posicao++);
    }
}

// ---------------------------------------------------------------- expedition

TfrmRelatorioEstoqueExpedicao::TfrmRelatorioEstoqueExpedicao(QWidget* parent)
    : TfrmPadraoRelatorioEstoque(parent)
{
    setWindowTitle(u"Relatório Estoque de Expedição"_s);
}

void TfrmRelatorioEstoqueExpedicao::PesquisarRegistros()
{
    cdsEstoque->Close();
    cdsEstoque->SetData(TEstoqueExpedicao::ListarEstoque(vgCodigoProduto, vgLote));
}

QString TfrmRelatorioEstoqueExpedicao::TituloImpressao() const
{
    return u"Estoque Expedição"_s;
}

// ---------------------------------------------------------------- cross docking

TfrmRelatorioEstoqueCrossDocking::TfrmRelatorioEstoqueCrossDocking(QWidget* parent)
    : TfrmPadraoRelatorioEstoque(parent)
{
    setWindowTitle(u"Relatório Estoque de Cross Docking"_s);
}

void TfrmRelatorioEstoqueCrossDocking::PesquisarRegistros()
{
    cdsEstoque->Close();
    cdsEstoque->SetData(TEstoqueCrossDocking::ListarEstoque(vgCodigoProduto, vgLote));
}

QString TfrmRelatorioEstoqueCrossDocking::TituloImpressao() const
{
    return u"Estoque Cross Docking"_s;
}
