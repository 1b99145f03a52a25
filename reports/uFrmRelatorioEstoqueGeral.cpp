/*
 * Two general stock windows, one row per lot and one per product, whose total and balance are
 * calculated on the client by shared helpers. A search runs PesquisarRegistros and then
 * AtualizarTotais, which fills the footer and sets the shortcuts by whether cdsEstoque holds rows.
 * A change of product code closes the data, so that old rows do not stand under a new filter. The
 * product window also reloads a detail grid as the current product changes, and printing hands
 * over the rows already loaded.
 */
#include "reports/uFrmRelatorioEstoqueGeral.h"

#include "frame/uBotoesExportar.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTProduto.h"
#include "reports/uFiltroProduto.h"
#include "reports/uFrmQrpEstoqueGeralporLote.h"
#include "reports/uFrmQrpEstoqueGeralporProduto.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// qtTotal (the four areas) and qtSaldo (less reservations) of a row.
void totalESaldo(TClientDataSet& d)
{
    const double total = d.FieldByName(u"qtEspera"_s).AsFloat() +
                         d.FieldByName(u"qtCrossDocking"_s).AsFloat() +
                         d.FieldByName(u"qtProducao"_s).AsFloat() + d.FieldByName(u"qtExpedicao"_s).AsFloat();
    // With 10 waiting, 5 in cross docking, none in production and 25 in expedition the total is
    // 40, and 12 reserved leave a balance of 28. Reserved stock lowers the balance but not the
    // total.
    d.FieldByName(u"qtTotal"_s).setValue(total);
    d.FieldByName(u"qtSaldo"_s).setValue(total - d.FieldByName(u"qtReservada"_s).AsFloat());
}

// Called from both constructors, so the two fields and their handler are in place before the first
// result is loaded.
void camposDeTotal(TClientDataSet& d)
{
    d.AddCalcField(TFieldDef(u"qtTotal"_s, ftFloat, 0, u"Total"_s));
    d.AddCalcField(TFieldDef(u"qtSaldo"_s, ftFloat, 0, u"Saldo"_s));
    d.setOnCalcFields(totalESaldo);
}
} // namespace

// ---------------------------------------------------------------- by lot

TfrmRelatorioEstoqueGeralLote::TfrmRelatorioEstoqueGeralLote(QWidget* parent)
    : TfrmRelatorioEstoqueGrade(u"Relatório Estoque Geral por Lote"_s, true, true, parent)
{
    lblLotes = Rotulo(u"lblLotes"_s);
    lblEstoqueTotal = Rotulo(u"lblEstoqueTotal"_s);
    lblEstoqueReservado = Rotulo(u"lblEstoqueReservado"_s);
    lblSaldoTotal = Rotulo(u"lblSaldoTotal"_s);
    camposDeTotal(*cdsEstoque);
    dbgEstoque->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        // The expiry is read by row number because the row being painted need not be the current
        // record. If the data has no dtVencimento, an invalid date is passed and no expiry colour
        // applies.
        const int vencimento = cdsEstoque->Data().FieldIndex(u"dtVencimento"_s);
        Pintar(dbgEstoque, cor,
               CorPorVencimento(cdsEstoque->FieldDef(campo).Name,
                                vencimento < 0 ? QDateTime()
                                               : cdsEstoque->Valor(linha, vencimento).toDateTime()));
    });
    connect(FFiltro, &TFiltroProduto::CodigoAlterado, this, [this] {
        // Closing comes first, so that AtualizarTotais finds no rows, sets the figures to zero and
        // withdraws export and print.
        cdsEstoque->Close();
        AtualizarTotais();
    });
    // Comes last because it writes to the labels created above. With no data yet it shows zeros
    // and leaves just the search enabled.
    AtualizarTotais();
}

void TfrmRelatorioEstoqueGeralLote::PesquisarRegistros()
{
    // The filter is read before the dataset is closed, so an exception from it is raised before
    // this method has dropped any rows.
    const QString produto = FFiltro->Codigo();
    cdsEstoque->Close();
    cdsEstoque->SetData(TLote::RelatorioEstoqueGeral(produto, edtLote->text()));
    Colunas(*cdsEstoque, dbgEstoque,
            {{u"cdProduto", u"Código"},
             {u"nmProduto", u"Produto"},
             {u"nmLote", u"Lote"},
             {u"dtVencimento", u"Vencimento", false, true},
             {u"qtEspera", u"Espera", true},
             {u"qtCrossDocking", u"CrossDocking", true},
             {u"qtProducao", u"Produção", true},
             {u"qtExpedicao", u"Expedição", true},
             {u"qtTotal", u"Total", true},
             {u"qtReservada", u"Reservado", true},
             {u"qtSaldo", u"Saldo", true}});
}

void TfrmRelatorioEstoqueGeralLote::AtualizarTotais()
{
    // The count and the sums are asked for only when there are rows, and are 0 otherwise. qtTotal
    // and qtSaldo are the calculated fields, so these sums follow totalESaldo.
    const bool dados = TemDados(*cdsEstoque);
    lblLotes->setText(u"Lotes: "_s + Quantidade(dados ? cdsEstoque->RecordCount() : 0));
    lblEstoqueTotal->setText(u"Estoque Total: "_s + Quantidade(dados ? cdsEstoque->Soma(u"qtTotal"_s) : 0));
    lblEstoqueReservado->setText(u"Estoque Reservado: "_s +
                                 Quantidade(dados ? cdsEstoque->Soma(u"qtReservada"_s) : 0));
    lblSaldoTotal->setText(u"Saldo Total: "_s + Quantidade(dados ? cdsEstoque->Soma(u"qtSaldo"_s) : 0));
    if (dados)
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar});
}

void TfrmRelatorioEstoqueGeralLote::Imprimir()
{
    if (!TemDados(*cdsEstoque))
        return;
    // The window is passed as parent, but the unique_ptr destroys the form when this method ends,
    // so the form must have finished its work when Button1Click returns.
    const auto impressao = std::make_unique<TfrmQrpEstoqueGeralporLote>(this);
    impressao->DefinirDados(cdsEstoque->Data());
    impressao->Button1Click();
}

// ---------------------------------------------------------------- by product

TfrmRelatorioEstoqueGeralProduto::TfrmRelatorioEstoqueGeralProduto(QWidget* parent)
    : TfrmRelatorioEstoqueGrade(u"Relatório Estoque Geral por Produto"_s, true, false, parent),
      grpDetalhe(new QGroupBox(u"> Detalhes do Estoque <"_s, this)), dbgDetalhe(new TDBGrid(grpDetalhe)),
      cdsDetalhe(new TClientDataSet(this))
{
    grpDetalhe->setObjectName(u"grpDetalhe"_s);
    dbgDetalhe->setObjectName(u"dbgDetalhe"_s);
    cdsDetalhe->setObjectName(u"cdsDetalhe"_s);
    (new QVBoxLayout(grpDetalhe))->addWidget(dbgDetalhe);
    // The base's layout holds the filters at 0, the grid at 1 and the footer at 2. Inserting at 2
    // puts the detail between grid and footer, and its stretch of 1 equals the grid's, so the two
    // share the spare height.
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->insertWidget(2, grpDetalhe, 1);
    dbgDetalhe->setDataSet(cdsDetalhe);
    dbgDetalhe->setSelectionBehavior(QAbstractItemView::SelectRows);
    lblProdutos = Rotulo(u"lblProdutos"_s);
    lblEstoqueTotal = Rotulo(u"lblEstoqueTotal"_s);
    lblEstoqueReservado = Rotulo(u"lblEstoqueReservado"_s);
    lblSaldoTotal = Rotulo(u"lblSaldoTotal"_s);
    camposDeTotal(*cdsEstoque);
    dbgEstoque->setAoDesenhar([this](int, int campo, TDBGrid::TCorCelula& cor) {
        Pintar(dbgEstoque, cor, CorPorColuna(cdsEstoque->FieldDef(campo).Name));
    });
    dbgDetalhe->setAoDesenhar([this](int, int campo, TDBGrid::TCorCelula& cor) {
        // The detail names its balance column Saldo, not qtSaldo, so the name is passed for that
        // column to get the balance colour.
        Pintar(dbgDetalhe, cor, CorPorColuna(cdsDetalhe->FieldDef(campo).Name, u"Saldo"_s));
    });
    // A move to another product row reloads the detail, which costs one query per move.
    connect(cdsEstoque, &TClientDataSet::AfterScroll, this,
            [this] { Tratar([this] { CarregarDetalhe(); }); });
    connect(FFiltro, &TFiltroProduto::CodigoAlterado, this, [this] {
        cdsEstoque->Close();
        cdsDetalhe->Close();
        AtualizarTotais();
    });
    AtualizarTotais();
}

void TfrmRelatorioEstoqueGeralProduto::CarregarDetalhe()
{
    // Closed before anything else, so that with no product row, or when the query throws, the lots
    // of another product do not stay on show.
    cdsDetalhe->Close();
    if (!TemDados(*cdsEstoque))
        return;
    cdsDetalhe->SetData(TProduto::ListarEnderecos(cdsEstoque->FieldByName(u"cdProduto"_s).AsLargeInt()));
    Colunas(*cdsDetalhe, dbgDetalhe,
            {{u"Lote", u"Lote"},
             {u"Endereco", u"Endereço"},
             {u"Tipo", u"Tipo"},
             {u"Quantidade", u"Estoque", true},
             {u"QtReservada", u"Reserva", true},
             {u"Saldo", u"Saldo", true},
             {u"DtFabricacao", u"Fabricação", false, true},
             {u"DtVencimento", u"Vencimento", false, true},
             {u"Entrada", u"Entrada", false, true}});
}

void TfrmRelatorioEstoqueGeralProduto::PesquisarRegistros()
{
    const QString produto = FFiltro->Codigo();
    cdsEstoque->Close();
    cdsDetalhe->Close();
    // The picking address shown with the picking mask.
    const QString mascara = PegarParametro(u"endMascaraPicking"_s);
    TDataPacket produtos = TProduto::RelatorioEstoqueGeral(produto);
    const int endereco = produtos.IndiceDoCampo(u"nmEndereco"_s);
    // The addresses are masked in the packet, before SetData, so the grid, the export and the
    // print all get the masked text from the dataset.
    for (int i = 0; i < produtos.RecordCount(); ++i)
        produtos.SetValue(i, endereco, AplicarMascara(produtos.Value(i, endereco).toString(), mascara));
    cdsEstoque->SetData(produtos);
    Colunas(*cdsEstoque, dbgEstoque,
            {{u"cdProduto", u"Código"},
             {u"nmProduto", u"Produto"},
             {u"nmEndereco", u"Endereço"},
             {u"qtEspera", u"Espera", true},
             {u"qtCrossDocking", u"CrossDocking", true},
             {u"qtProducao", u"Produção", true},
             {u"qtExpedicao", u"Expedição", true},
             {u"qtTotal", u"Total", true},
             {u"qtReservada", u"Reservado", true},
             {u"qtSaldo", u"Saldo", true}});
    // The width goes by the column's logical index, which stays the same when Colunas moves the
    // header sections.
    dbgEstoque->setColumnWidth(cdsEstoque->FieldByName(u"cdProduto"_s).Index(), 60);
    cdsEstoque->First();
    // The detail of the first product is loaded directly, without relying on First to raise
    // AfterScroll.
    CarregarDetalhe();
}

void TfrmRelatorioEstoqueGeralProduto::AtualizarTotais()
{
    // The figures add up the product rows alone; the detail grid has no part in them.
    const bool dados = TemDados(*cdsEstoque);
    lblProdutos->setText(u"Produtos: "_s + Quantidade(dados ? cdsEstoque->RecordCount() : 0));
    lblEstoqueTotal->setText(u"Estoque Total: "_s + Quantidade(dados ? cdsEstoque->Soma(u"qtTotal"_s) : 0));
    lblEstoqueReservado->setText(u"Estoque Reservado: "_s +
                                 Quantidade(dados ? cdsEstoque->Soma(u"qtReservada"_s) : 0));
    lblSaldoTotal->setText(u"Saldo Total: "_s + Quantidade(dados ? cdsEstoque->Soma(u"qtSaldo"_s) : 0));
    if (dados)
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar});
}

void TfrmRelatorioEstoqueGeralProduto::Imprimir()
{
    if (!TemDados(*cdsEstoque))
        return;
    const auto impressao = std::make_unique<TfrmQrpEstoqueGeralporProduto>(this);
    impressao->DefinirDados(cdsEstoque->Data());
    // An open detail goes along with the products; its rows are those of the product current in
    // the window.
    if (cdsDetalhe->Active())
        impressao->CdsProdDetRel().SetData(cdsDetalhe->Data());
    impressao->CdsRelBase().First();
    impressao->Button1Click();
}
