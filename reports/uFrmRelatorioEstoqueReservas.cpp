/*
 * Lists stock reservations under the chosen filters and shows their total, which comes from a
 * second query rather than from the rows. A title click goes through Ordenar, which sets FOrdem
 * for a single run of the inherited search; that search calls PesquisarRegistros, where FOrdem
 * reaches the query. The address masks are fetched before the rows load, since the calculation
 * handler reads them. The history window at the end has just a title and an empty shortcut list.
 */
#include "reports/uFrmRelatorioEstoqueReservas.h"

#include "masterdata/uTipoEstoque.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTEnderecoSetor.h"
#include "reports/uFiltroProduto.h"
#include "reports/uTRelatorioEstoqueReservas.h"
#include "stock/uTEstoqueTipo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmRelatorioEstoqueReservas::TfrmRelatorioEstoqueReservas(QWidget* parent)
    : TfrmRelatorioEstoqueGrade(u"Relatório Reservas de Estoque"_s, true, true, parent)
{
    cbEstoque = Combo(u"cbEstoque"_s, u"Estoque"_s, 4, TEstoqueTipo::ListarTipos(), u"cdEstoqueTipo"_s,
                      u"nmEstoqueTipo"_s);
    edtEnderecoInicial = Campo(u"edtEnderecoInicial"_s, u"Endereço Inicial"_s, 5);
    edtEnderecoFinal = Campo(u"edtEnderecoFinal"_s, u"Endereço Final"_s, 6);
    cbSetor = Combo(u"cbSetor"_s, u"Setor"_s, 7, TEnderecoSetor::Pesquisar({}, {}, {}), u"cdEnderecoSetor"_s,
                    u"nmEnderecoSetor"_s);
    lblEstoqueReservado = Rotulo(u"lblEstoqueReservado"_s);
    cdsEstoque->AddCalcField(TFieldDef(u"Endereco"_s, ftString, 0, u"Endereço"_s));
    // The name is masked just for stock of the kind Endereco: type 1 with the picking mask, type 2
    // with the pallet mask, and another type leaves the cell empty. Other stock kinds show
    // nmEndereco as it came.
    cdsEstoque->setOnCalcFields([this](TClientDataSet& d) {
        const QString nome = d.FieldByName(u"nmEndereco"_s).AsString();
        QString endereco = nome;
        if (d.FieldByName(u"cdEstoqueTipo"_s).AsInteger() == CodigoDe(TipoEstoque::Endereco)) {
            const int tipo = d.FieldByName(u"cdEnderecoTipo"_s).AsInteger();
            endereco = tipo == 1   ? AplicarMascara(nome, FMascaraPicking)
                       : tipo == 2 ? AplicarMascara(nome, FMascaraPallet)
                                   : QString();
        }
        d.FieldByName(u"Endereco"_s).setValue(endereco);
    });
    dbgEstoque->setOrdenarPeloTitulo(false);
    connect(dbgEstoque, &TDBGrid::TituloClicado, this,
            [this](const QString& campo) { Tratar([this, campo] { Ordenar(campo); }); });
    AtualizarTotais();
    HabilitarAtalhos({aPesquisar, aExportar});
}

// FOrdem lives for this one search. It is cleared on success and on failure alike, so a later
// plain search does not inherit the order; the exception still goes on to the caller.
void TfrmRelatorioEstoqueReservas::Ordenar(const QString& pCampo)
{
    FOrdem = pCampo.compare(u"Endereco"_s, Qt::CaseInsensitive) == 0 ? u"nmEndereco"_s : pCampo;
    try {
        Pesquisar();
    } catch (...) {
        FOrdem.clear();
        throw;
    }
    FOrdem.clear();
}

void TfrmRelatorioEstoqueReservas::PesquisarRegistros()
{
    // Zeroed before anything can fail, so the totals refreshed after a failed search do not show
    // the previous figure.
    FTotal = 0;
    FMascaraPallet = PegarParametro(u"endMascaraPallet"_s);
    FMascaraPicking = PegarParametro(u"endMascaraPicking"_s);
    TRelatorioEstoqueReservas::TFiltro filtro;
    filtro.Produto = FFiltro->Codigo();
    filtro.Lote = edtLote->text();
    filtro.Tipo = CodigoEscolhido(cbEstoque);
    filtro.EnderecoInicial = TraduzirEndereco(RemoverCaracteresEspeciais(edtEnderecoInicial->text()));
    filtro.EnderecoFinal = TraduzirEndereco(RemoverCaracteresEspeciais(edtEnderecoFinal->text()));
    filtro.Setor = CodigoEscolhido(cbSetor);
    cdsEstoque->Close();
    cdsEstoque->SetData(TRelatorioEstoqueReservas::Listar(filtro, FOrdem));
    Colunas(*cdsEstoque, dbgEstoque,
            {{u"Endereco", u"Endereço"},
             {u"nmEnderecoSetor", u"Setor"},
             {u"cdProduto", u"Código"},
             {u"nmProduto", u"Produto"},
             {u"nmLote", u"Lote"},
             {u"dtVencimento", u"Vencimento", false, true},
             {u"qtReservada", u"Qtd. Reserv.", true},
             {u"nmReservaMotivo", u"Motivo"},
             {u"cdRegistro", u"Cód. Registro"}});
    // Uses the same filter object as the list, which keeps total and rows in step; a criterion
    // added to the filter above reaches both. If this query fails, the rows stay loaded and the
    // total stays zero.
    FTotal = TRelatorioEstoqueReservas::TotalReservado(filtro);
}

void TfrmRelatorioEstoqueReservas::AtualizarTotais()
{
    lblEstoqueReservado->setText(u"Estoque Reservado: "_s + Quantidade(FTotal));
}

TfrmRelatorioHistoricoReservas::TfrmRelatorioHistoricoReservas(QWidget* parent) : TfrmPadrao(parent)
{
    setWindowTitle(u"Relatório Histórico de Reservas"_s);
    HabilitarAtalhos({});
}
