/*
 * Shows how far the checking of incoming goods has come, in three chained windows: suppliers, the
 * receipts of a supplier and the products of a receipt. The first window hands the supplier's code
 * and name down, while the second hands down only the receipt code and the third loads the receipt
 * itself to fill its header. The lower two windows read their query key back from the edtCodigo
 * field, so that field must be filled before they search. All three build their total line with
 * the same helper, from the unit sums of their own rows.
 */
#include "reports/uFrmRelatorioAcompanhamentoConferenciaEntrada.h"

#include "masterdata/uTFornecedor.h"
#include "reports/uTAcompanhamentoConferenciaEntrada.h"
#include "stock/uTEntrada.h"
#include "stock/uTEntradaStatus.h"
#include "stock/uTEntradaTipo.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
using TNivel = TfrmPadraoAcompanhamento::TNivel;
using TLegenda = TfrmPadraoAcompanhamento::TLegenda;

const char16_t* const FormatoPercentual = u"#,##0.00";
// The same caption is spelled out again in textoConferencia, so a change of wording has to be made
// in both places.
const QString TituloTotal = u"Conferência Total:"_s;

// The receipts and lines levels: a row with nothing checked has no legend of its own.
const QList<TLegenda> LegendasAbaixo = {{u"Pendente", SituacaoAcompanhamento::EmAndamento},
                                        {u"Finalizado", SituacaoAcompanhamento::Concluido}};

// "Conferência Total: " + Σ checked × 100 / Σ units with two decimals + "%".
QString textoConferencia(const TClientDataSet& pDados)
{
    // Total units go in first and checked units second. Both fields must be in the data of all
    // three levels, although qtUnidades has no column in any grid and the products grid shows
    // neither.
    const double percentual = TAcompanhamentoConferenciaEntrada::PercentualTotal(
        pDados.Soma(u"qtUnidades"_s), pDados.Soma(u"qtUnidadesConferidas"_s));
    // The percentage is weighted by units and is not the mean of the rows: 10 of 10 and 0 of 90
    // give 10 × 100 / 100 = 10.00, not 50.00. QLocale takes the decimal separator from the
    // application's default locale, so under Brazilian settings it reads "10,00%".
    return u"Conferência Total: "_s + QLocale().toString(percentual, 'f', 2) + u"%"_s;
}

// The top level, with one row per supplier. cdFornecedor is both the key of the row and the value
// that selects the receipts one level down.
TNivel nivelFornecedores()
{
    TNivel n;
    n.Nome = u"frmRelatorioAcompanhamentoConferenciaEntrada"_s;
    n.Titulo = u"Relatório de Acompanhamento da Conferência de Entrada"_s;
    n.CampoChave = u"cdFornecedor"_s;
    n.Colunas = {{u"cdFornecedor", u"Código", 50},
                 {u"nmFornecedor", u"Fornecedor", 250},
                 {u"qtEntradas", u"Entradas", 55},
                 {u"qtEntradasConferidas", u"Ent. Conf.", 55},
                 {u"qtItens", u"Itens", 55},
                 {u"qtItensConferidos", u"Itens Conf.", 60},
                 {u"qtUnidadesConferidas", u"Unid. Conf.", 65},
                 {u"prcConferencia", u"%", 55, FormatoPercentual}};
    // Only this level tells untouched rows from started ones. "Pendente" therefore means
    // NaoIniciado here, but EmAndamento in the two levels below.
    n.Legendas = {{u"Pendente", SituacaoAcompanhamento::NaoIniciado},
                  {u"Parcial", SituacaoAcompanhamento::EmAndamento},
                  {u"Finalizado", SituacaoAcompanhamento::Concluido}};
    n.TituloTotal = TituloTotal;
    // The supplier query takes no key, so the window can search as soon as it is shown. The lower
    // levels do not set this, because they first need their header.
    n.PesquisarAoMostrar = true;
    return n;
}

// One row per receipt of the supplier. The date mask writes the month as lower-case mm, unlike the
// Qt format in CarregarEntrada.
TNivel nivelEntradas()
{
    TNivel n;
    n.Nome = u"frmRelatorioAcompanhamentoConferenciaEntradaFornecedor"_s;
    n.Titulo = u"Relatório de Acompanhamento da Conferência de Entrada por Fornecedor"_s;
    n.CampoChave = u"cdEntrada"_s;
    n.Colunas = {{u"cdEntrada", u"Código", 55},
                 {u"dtEntrada", u"Data", 60, u"dd/mm/yy"},
                 {u"nrNotaFiscal", u"Nota Fiscal", 80},
                 {u"nmEntradaTipo", u"Tipo", 110},
                 {u"nmEntradaStatus", u"Status", 80},
                 {u"qtItens", u"Itens", 55},
                 {u"qtItensConferidos", u"Itens Conf.", 60},
                 {u"qtUnidadesConferidas", u"Unid. Conf.", 65},
                 {u"prcConferencia", u"%", 55, FormatoPercentual}};
    n.Legendas = LegendasAbaixo;
    n.TituloTotal = TituloTotal;
    return n;
}

// The grid shows just the percentage of each product, but the total line still sums the unit
// fields of the same rows.
TNivel nivelItens()
{
    TNivel n;
    n.Nome = u"frmRelatorioAcompanhamentoConferenciaEntradaPedido"_s;
    n.Titulo = u"Relatório de Acompanhamento da Conferência de Entrada por Pedido"_s;
    n.CampoChave = u"cdProduto"_s;
    n.Colunas = {{u"cdProduto", u"Código", 60},
                 {u"nmProduto", u"Produto", 300},
                 {u"prcConferencia", u"%", 55, FormatoPercentual}};
    n.Legendas = LegendasAbaixo;
    n.TituloTotal = TituloTotal;
    return n;
}
} // namespace

// ---------------------------------------------------------------- suppliers

TfrmRelatorioAcompanhamentoConferenciaEntrada::TfrmRelatorioAcompanhamentoConferenciaEntrada(QWidget* parent)
    : TfrmPadraoAcompanhamento(nivelFornecedores(), parent)
{
}

TDataPacket TfrmRelatorioAcompanhamentoConferenciaEntrada::Consultar()
{
    return TAcompanhamentoConferenciaEntrada::Fornecedores();
}

QString TfrmRelatorioAcompanhamentoConferenciaEntrada::TextoDoTotal(const TClientDataSet& pDados) const
{
    return textoConferencia(pDados);
}

// Code and name are read from the current row into locals first, so the new window gets plain
// values and does not depend on this data set. The lambda refers to those locals and has to run
// before the method returns.
void TfrmRelatorioAcompanhamentoConferenciaEntrada::AbrirProximoNivel()
{
    const int codigo = Dados().FieldByName(u"cdFornecedor"_s).AsInteger();
    const QString nome = Dados().FieldByName(u"nmFornecedor"_s).AsString();
    AbrirNivel<TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor>(
        [&](TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor& janela) {
            janela.DefinirFornecedor(codigo, nome);
        });
}

// ---------------------------------------------------------------- receipts of a supplier

TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor::
    TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor(QWidget* parent)
    : TfrmPadraoAcompanhamento(nivelEntradas(), parent)
{
    // These fields are created unconditionally, so the other methods of the class use the pointers
    // without a null test.
    edtCodigo = Cabecalho().Campo(0, 0, u"Código"_s, u"edtCodigo"_s);
    edtFornecedor = Cabecalho().Campo(0, 1, u"Fornecedor"_s, u"edtFornecedor"_s, 3);
    Cabecalho().Layout()->setColumnStretch(1, 1);
}

// Has to run before Consultar, which takes the supplier code from this text. QString::number
// writes plain digits, so 1234 is stored as "1234" and parsed back unchanged.
void TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor::DefinirFornecedor(int pCodigo,
                                                                                const QString& pNome)
{
    edtCodigo->setText(QString::number(pCodigo));
    edtFornecedor->setText(pNome);
}

// An empty or non-numeric code field parses to 0, and the query would then be for supplier 0.
TDataPacket TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor::Consultar()
{
    return TAcompanhamentoConferenciaEntrada::Entradas(edtCodigo->text().toInt());
}

QString
TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor::TextoDoTotal(const TClientDataSet& pDados) const
{
    return textoConferencia(pDados);
}

// The receipt code is passed as text, the form in which CarregarEntrada takes it. The supplier is
// not handed over, because the next window gets it from the loaded receipt.
void TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor::AbrirProximoNivel()
{
    const QString codigo = Dados().FieldByName(u"cdEntrada"_s).AsString();
    AbrirNivel<TfrmRelatorioAcompanhamentoConferenciaEntradaPedido>(
        [&](TfrmRelatorioAcompanhamentoConferenciaEntradaPedido& janela) { janela.CarregarEntrada(codigo); });
}

// ---------------------------------------------------------------- lines of a receipt

TfrmRelatorioAcompanhamentoConferenciaEntradaPedido::TfrmRelatorioAcompanhamentoConferenciaEntradaPedido(
    QWidget* parent)
    : TfrmPadraoAcompanhamento(nivelItens(), parent)
{
    // Two header rows: code and supplier on top, then date, invoice number, type and status.
    // CarregarEntrada fills all six.
    edtCodigo = Cabecalho().Campo(0, 0, u"Código"_s, u"edtCodigo"_s);
    edtFornecedor = Cabecalho().Campo(0, 1, u"Fornecedor"_s, u"edtFornecedor"_s, 3);
    edtData = Cabecalho().Campo(1, 0, u"Data"_s, u"edtData"_s);
    edtNotaFiscal = Cabecalho().Campo(1, 1, u"Nota Fiscal"_s, u"edtNotaFiscal"_s);
    edtTipo = Cabecalho().Campo(1, 2, u"Tipo"_s, u"edtTipo"_s);
    edtStatus = Cabecalho().Campo(1, 3, u"Status"_s, u"edtStatus"_s);
    Cabecalho().Layout()->setColumnStretch(3, 1);
}

// Reads the receipt afresh instead of copying the parent's row, so the header shows its state at
// the time of loading. The receipt object is released when the method returns; only the texts stay
// in the window.
void TfrmRelatorioAcompanhamentoConferenciaEntradaPedido::CarregarEntrada(const QString& pCodigo)
{
    const std::unique_ptr<TEntrada> entrada = TEntrada::PegarEntrada(pCodigo);
    edtCodigo->setText(QString::number(entrada->Codigo()));
    // MM is the month in a Qt format, while mm would print minutes.
    edtData->setText(entrada->Data().toString(u"dd/MM/yy"_s));
    edtNotaFiscal->setText(entrada->NotaFiscal());
    // Type, status and supplier may be absent from a receipt. Each is tested before its name is
    // read, and a missing one leaves its field blank.
    edtTipo->setText(entrada->Tipo() ? entrada->Tipo()->Nome() : QString());
    edtStatus->setText(entrada->Status() ? entrada->Status()->Nome() : QString());
    edtFornecedor->setText(entrada->Fornecedor() ? entrada->Fornecedor()->Nome() : QString());
}

// The key is the code that CarregarEntrada wrote from the loaded receipt, so the header and the
// listed products belong to the same receipt.
TDataPacket TfrmRelatorioAcompanhamentoConferenciaEntradaPedido::Consultar()
{
    return TAcompanhamentoConferenciaEntrada::Itens(edtCodigo->text().toInt());
}

// Here the rows are the products of one receipt, so the percentage is that of the receipt as a
// whole.
QString TfrmRelatorioAcompanhamentoConferenciaEntradaPedido::TextoDoTotal(const TClientDataSet& pDados) const
{
    return textoConferencia(pDados);
}
