/*
 * Builds the address stock report on the shared grid window: two address bounds and a sector added
 * to the product and lot filters, three totals, and two columns worked out on the client. A search
 * first fetches the two address masks, then loads the rows, because the calculation handler set in
 * the constructor reads those masks for each row. The totals are summed from the loaded rows,
 * reservations and the computed balance included. Title clicks sort the rows already loaded,
 * without a new query.
 */
#include "reports/uFrmRelatorioEstoqueProducao.h"

#include "frame/uBotoesExportar.h"
#include "frame/grid/uAcoesGrid.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTEnderecoSetor.h"
#include "reports/uFiltroProduto.h"
#include "stock/uTEstoqueProducao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmRelatorioEstoqueProducao::TfrmRelatorioEstoqueProducao(QWidget* parent)
    : TfrmRelatorioEstoqueGrade(u"Relatório Estoque de Produção"_s, true, true, parent)
{
    edtEnderecoInicial = Campo(u"edtEnderecoInicial"_s, u"Endereço Inicial"_s, 4);
    edtEnderecoFinal = Campo(u"edtEnderecoFinal"_s, u"Endereço Final"_s, 5);
    cbSetor = Combo(u"cbSetor"_s, u"Setor"_s, 6, TEnderecoSetor::Pesquisar({}, {}, {}), u"cdEnderecoSetor"_s,
                    u"nmEnderecoSetor"_s);
    lblEstoqueTotal = Rotulo(u"lblEstoqueTotal"_s);
    lblEstoqueReservado = Rotulo(u"lblEstoqueReservado"_s);
    lblSaldoTotal = Rotulo(u"lblSaldoTotal"_s);

    cdsEstoque->AddCalcField(TFieldDef(u"Endereco"_s, ftString, 0, u"Endereço"_s));
    cdsEstoque->AddCalcField(TFieldDef(u"qtSaldo"_s, ftFloat, 0, u"Qtd. Saldo"_s));
    // A type of "PALLET" in any letter case takes the pallet mask; another type, or an empty one,
    // takes the picking mask. The balance is a plain difference: qtLote 100 with qtReservada 30
    // gives qtSaldo 70.
    cdsEstoque->setOnCalcFields([this](TClientDataSet& d) {
        const QString tipo = d.FieldByName(u"NmEnderecoTipo"_s).AsString();
        d.FieldByName(u"Endereco"_s)
            .setValue(AplicarMascara(d.FieldByName(u"nmEndereco"_s).AsString(),
                                     tipo.toUpper() == u"PALLET"_s ? FMascaraPallet : FMascaraPicking));
        d.FieldByName(u"qtSaldo"_s)
            .setValue(d.FieldByName(u"qtLote"_s).AsFloat() - d.FieldByName(u"qtReservada"_s).AsFloat());
    });
    dbgEstoque->setOrdenarPeloTitulo(false);
    // The masked address is display text, so a click on it sorts by the raw nmEndereco. Before the
    // first search the data set is not open and the click does nothing.
    connect(dbgEstoque, &TDBGrid::TituloClicado, this, [this](const QString& campo) {
        if (cdsEstoque->Active())
            OrdenarGrid(*cdsEstoque, campo == u"Endereco"_s ? u"nmEndereco"_s : campo);
    });
    // A result without dtVencimento gives a negative index; an invalid date is then passed instead
    // of reading a cell that does not exist.
    dbgEstoque->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        const int vencimento = cdsEstoque->Data().FieldIndex(u"dtVencimento"_s);
        Pintar(dbgEstoque, cor,
               CorPorVencimento(cdsEstoque->FieldDef(campo).Name,
                                vencimento < 0 ? QDateTime()
                                               : cdsEstoque->Valor(linha, vencimento).toDateTime()));
    });
    // The labels must exist by now. With no rows loaded yet, they start at zero.
    AtualizarTotais();
    HabilitarAtalhos({aPesquisar, aExportar});
}

void TfrmRelatorioEstoqueProducao::PesquisarRegistros()
{
    FMascaraPallet = PegarParametro(u"endMascaraPallet"_s);
    FMascaraPicking = PegarParametro(u"endMascaraPicking"_s);
    const QString produto = FFiltro->Codigo();
    const QString inicial = TraduzirEndereco(RemoverCaracteresEspeciais(edtEnderecoInicial->text()));
    const QString final = TraduzirEndereco(RemoverCaracteresEspeciais(edtEnderecoFinal->text()));
    dbgEstoque->setColumnWidth(0, 85);
    cdsEstoque->Close();
    cdsEstoque->SetData(
        TEstoqueProducao::ListarEstoque(produto, edtLote->text(), inicial, final, CodigoEscolhido(cbSetor)));
    Colunas(*cdsEstoque, dbgEstoque,
            {{u"Endereco", u"Endereço"},
             {u"nmEnderecoSetor", u"Setor"},
             {u"cdProduto", u"Código"},
             {u"nmProduto", u"Produto"},
             {u"nmLote", u"Lote"},
             {u"dtVencimento", u"Vencimento", false, true},
             {u"qtLote", u"Qtd. Lote", true},
             {u"qtReservada", u"Qtd. Reserv.", true},
             {u"qtSaldo", u"Qtd. Saldo", true},
             {u"dtEntrada", u"Entrada", false, true}});
    // The width goes by field index, not by the place Colunas gave the column, as the calculated
    // address need not be field 0.
    dbgEstoque->setColumnWidth(cdsEstoque->FieldByName(u"Endereco"_s).Index(), 85);
}

// Soma is called just when there are rows; otherwise the three totals show zero.
void TfrmRelatorioEstoqueProducao::AtualizarTotais()
{
    const bool dados = TemDados(*cdsEstoque);
    lblEstoqueTotal->setText(u"Estoque Total: "_s + Quantidade(dados ? cdsEstoque->Soma(u"qtLote"_s) : 0));
    lblEstoqueReservado->setText(u"Estoque Reservado: "_s +
                                 Quantidade(dados ? cdsEstoque->Soma(u"qtReservada"_s) : 0));
    lblSaldoTotal->setText(u"Saldo Total: "_s + Quantidade(dados ? cdsEstoque->Soma(u"qtSaldo"_s) : 0));
}
