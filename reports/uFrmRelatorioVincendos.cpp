/*
 * Queries the lots that expire between two dates, for one sector or without a chosen one, and
 * shows them in a grid coloured by expiry. The constructor builds the controls and reads the
 * picking mask; Pesquisar then reads the filters, loads cdsVincendos and arranges its columns.
 * Painting, export and print all take their rows from that one dataset. AtualizarAtalhos runs
 * after construction and after a search, so the shortcuts follow whether there are rows.
 */
#include "reports/uFrmRelatorioVincendos.h"

#include "frame/uBotoesExportar.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "frame/uFiltroSetor.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTProduto.h"
#include "reports/uFrmQrpProdutoVincendo.h"
#include "reports/uFrmRelatorioEstoqueGrade.h"
#include "reports/uTListasComEndereco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Two digits for each part, to fit the 99/99/99 mask of the edits; the query is given four-digit
// years instead.
const QString FormatoData = u"dd/MM/yy"_s;
}

TfrmRelatorioVincendos::TfrmRelatorioVincendos(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioVincendos"_s);
    setWindowTitle(u"Relatório de Produtos a Vencer"_s);
    resize(835, 520);
    // Read once, so a change to the parameter takes effect when the window is next created.
    FMascaraPicking = PegarParametro(u"endMascaraPicking"_s);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    cbbSetor = CriarListaSetor(this, TEnderecoSetor::PesquisarPorNome({}, {}, u"1"_s), true);
    edtDataInicial = new QLineEdit(this);
    edtDataInicial->setObjectName(u"edtDataInicial"_s);
    edtDataInicial->setInputMask(u"99/99/99;_"_s);
    edtDataFinal = new QLineEdit(this);
    edtDataFinal->setObjectName(u"edtDataFinal"_s);
    edtDataFinal->setInputMask(u"99/99/99;_"_s);
    const QDate hoje = QDate::currentDate();
    edtDataInicial->setText(hoje.toString(FormatoData));
    // addMonths keeps the day where it can and otherwise takes the last day of the month: 31/08/24
    // gives 28/02/25.
    edtDataFinal->setText(hoje.addMonths(6).toString(FormatoData));
    filtros->addWidget(new QLabel(u"Setor"_s, this), 0, 0);
    filtros->addWidget(cbbSetor, 1, 0);
    filtros->addWidget(new QLabel(u"Data Inicial"_s, this), 0, 1);
    filtros->addWidget(edtDataInicial, 1, 1);
    filtros->addWidget(new QLabel(u"Data Final"_s, this), 0, 2);
    filtros->addWidget(edtDataFinal, 1, 2);
    filtros->setColumnStretch(3, 1);
    principal->addLayout(filtros);
    dbgVincendos = new TDBGrid(this);
    dbgVincendos->setObjectName(u"dbgVincendos"_s);
    dbgVincendos->setDataSet(&cdsVincendos);
    principal->addWidget(dbgVincendos, 1);

    dbgVincendos->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        // The column is looked up by name and the value read at the painted row, so the colour
        // does not depend on the current record or on the order in which the query returns its
        // fields.
        const int vencimento = cdsVincendos.FieldByName(u"dtVencimento"_s).Index();
        cor.Fundo = TfrmRelatorioEstoqueGrade::CorPorVencimento(
            QString(), cdsVincendos.Valor(linha, vencimento).toDateTime());
        cor.Texto = Qt::black;
        // Bold marks only the cell that is both selected and focused; the expiry colour stays as
        // its background.
        if (cor.Selecionada && cor.Focada) {
            QFont fonte = dbgVincendos->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    AtualizarAtalhos();
}

TfrmRelatorioVincendos::~TfrmRelatorioVincendos() = default;

void TfrmRelatorioVincendos::AtualizarAtalhos()
{
    if (TemDados(cdsVincendos))
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar});
}

// The first item of the sector list, or no item at all, is sent as an empty sector; any other item
// sends its own data.
void TfrmRelatorioVincendos::Pesquisar()
{
    // The dates are read first: a refused one keeps the focus on its field.
    const QString setor = cbbSetor->currentIndex() <= 0 ? QString() : cbbSetor->currentData().toString();
    QDate inicial = ValidarData(edtDataInicial, u"Data Inicial"_s);
    QDate final = ValidarData(edtDataFinal, u"Data Final"_s);
    // Dates typed in reverse are exchanged, not refused: 10/08/25 to 01/08/25 is searched as
    // 01/08/25 to 10/08/25, and the edits are rewritten to show the period really used.
    if (final < inicial) {
        std::swap(inicial, final);
        edtDataInicial->setText(inicial.toString(FormatoData));
        edtDataFinal->setText(final.toString(FormatoData));
    }
    ComAguarde([&] {
        cdsVincendos.SetData(TListasComEndereco::Vincendos(setor, inicial.toString(u"dd/MM/yyyy"_s),
                                                           final.toString(u"dd/MM/yyyy"_s), FMascaraPicking));
        const QList<std::pair<QString, QString>> colunas{
            {u"Endereco"_s, u"Endereço"_s},       {u"cdProduto"_s, u"Código"_s},
            {u"nmProduto"_s, u"Produto"_s},       {u"nmLote"_s, u"Lote"_s},
            {u"dtVencimento"_s, u"Vencimento"_s}, {u"qtLote"_s, u"Qtd. Lote"_s}};
        // All fields are hidden first, so a column the query returns beyond the six listed does
        // not appear in the grid.
        for (int i = 0; i < cdsVincendos.FieldCount(); ++i)
            cdsVincendos.Fields(i).setVisible(false);
        for (const auto& [campo, titulo] : colunas) {
            TField& f = cdsVincendos.FieldByName(campo);
            f.setVisible(true);
            f.setDisplayLabel(titulo);
        }
        // This display format writes the month as a lower-case mm, while the QDate formats used
        // above need MM.
        cdsVincendos.FieldByName(u"dtVencimento"_s).setDisplayFormat(u"dd/mm/yy"_s);
        auto* titulos = dbgVincendos->horizontalHeader();
        int posicao = 0;
        // Each column moves to the next place from the left, in the order of the list. Its visual
        // index is read again on each turn because the earlier moves have shifted the columns;
        // those already placed stay put, as later ones come from their right.
        for (const auto& coluna : colunas)
            titulos->moveSection(titulos->visualIndex(cdsVincendos.FieldByName(coluna.first).Index()),
                                 posicao++);
        // The width goes by the field's index, which moving the header sections does not change.
        dbgVincendos->setColumnWidth(cdsVincendos.FieldByName(u"Endereco"_s).Index(), 100);
    });
    AtualizarAtalhos();
}

void TfrmRelatorioVincendos::Exportar()
{
    ExportarSeHouver(cdsVincendos);
}

void TfrmRelatorioVincendos::Imprimir()
{
    if (!TemDados(cdsVincendos))
        return;
    // The container has this window as parent but is owned by the pointer, so it is destroyed when
    // the method ends and does not pile up until the window closes.
    const auto impressao = std::make_unique<TFrmQrpProdutoVincendo>(this);
    impressao->DefinirDados(cdsVincendos.Data());
    impressao->Button1Click();
}
