/*
 * Lists picking addresses by sector and occupation, with blocked ones in red, and prints or
 * exports the list. Pesquisar fetches the rows into cdsEnderecamento, arranges the grid's columns
 * and updates the total; Exportar and Imprimir then work on those same rows without another query.
 * AtualizarAtalhos keeps both actions off while the dataset is empty, so it has to run after each
 * change of the data.
 */
#include "reports/uFrmRelatorioEnderecamentoPicking.h"

#include "frame/uBotoesExportar.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/uFuncoes.h"
#include "frame/uFiltroSetor.h"
#include "frame/uFuncoesGrid.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "reports/uFrmRelatorioEstoqueGrade.h"
#include "reports/uTListasComEndereco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmRelatorioEnderecamentoPicking::TfrmRelatorioEnderecamentoPicking(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioEnderecamentoPicking"_s);
    setWindowTitle(u"Relatório de Ocupação de Endereços de Picking"_s);
    resize(835, 520);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    // The sectors that hold picking addresses, by name.
    cbbSetor = CriarListaSetor(this, TEnderecoSetor::PesquisarPorNome({}, {}, u"1"_s), true);
    cbbStatus = new QComboBox(this);
    cbbStatus->setObjectName(u"cbbStatus"_s);
    // The position of an entry is what Pesquisar hands to the query: 0 for all, 1 for empty, 2 for
    // occupied. The order must not change on its own.
    cbbStatus->addItems({u"Todos"_s, u"Vazios"_s, u"Ocupados"_s});
    filtros->addWidget(new QLabel(u"Setor"_s, this), 0, 0);
    filtros->addWidget(cbbSetor, 1, 0);
    filtros->addWidget(new QLabel(u"Status"_s, this), 0, 1);
    filtros->addWidget(cbbStatus, 1, 1);
    filtros->setColumnStretch(2, 1);
    principal->addLayout(filtros);

    auto* reservas = new QGroupBox(u"Reservas"_s, this);
    reservas->setObjectName(u"grpReservas"_s);
    auto* reservasLayout = new QVBoxLayout(reservas);
    dbgReservas = new TDBGrid(reservas);
    dbgReservas->setObjectName(u"dbgReservas"_s);
    dbgReservas->setDataSet(&cdsEnderecamento);
    reservasLayout->addWidget(dbgReservas);
    principal->addWidget(reservas, 1);
    auto* rodape = new QHBoxLayout();
    auto* legenda = new QLabel(u"Endereço Bloqueado"_s, this);
    legenda->setObjectName(u"lblBloqueado"_s);
    legenda->setStyleSheet(u"background-color: red; color: white; padding: 2px;"_s);
    rodape->addWidget(legenda);
    rodape->addStretch(1);
    lblTotal = new QLabel(u"Total de Endereços:"_s, this);
    lblTotal->setObjectName(u"lblTotal"_s);
    rodape->addWidget(lblTotal);
    principal->addLayout(rodape);

    // Status here is the row's own field, not the filter above: any value other than 0 paints the
    // row red, 0 paints it white.
    dbgReservas->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const int status = cdsEnderecamento.FieldByName(u"Status"_s).Index();
        cor.Fundo = cdsEnderecamento.Valor(linha, status).toInt() != 0 ? QColor(Qt::red) : QColor(Qt::white);
    });
    // The shown address sorts by the stored code.
    dbgReservas->setOrdenarPeloTitulo(false);
    // Sorting by title is handled here: a click on "Endereco" sorts by nmEndereco, any other title
    // by its own field. Clicks before the first search find the dataset inactive and do nothing.
    connect(dbgReservas, &TDBGrid::TituloClicado, this, [this](const QString& campo) {
        Tratar([this, campo] {
            if (cdsEnderecamento.Active())
                OrdenarGrid(cdsEnderecamento,
                            campo.compare(u"Endereco"_s, Qt::CaseInsensitive) == 0 ? u"nmEndereco"_s : campo);
        });
    });
    AtualizarAtalhos();
}

TfrmRelatorioEnderecamentoPicking::~TfrmRelatorioEnderecamentoPicking() = default;

void TfrmRelatorioEnderecamentoPicking::AtualizarAtalhos()
{
    if (TemDados(cdsEnderecamento))
        HabilitarAtalhos({aPesquisar, aImprimir, aExportar});
    else
        HabilitarAtalhos({aPesquisar});
}

void TfrmRelatorioEnderecamentoPicking::Pesquisar()
{
    // The result is received in a local, so a query that throws leaves the grid, the total and the
    // shortcuts as they were.
    TDataPacket lista;
    ComAguarde([&] {
        lista =
            TListasComEndereco::Enderecamento(cbbSetor->currentData().toString(), cbbStatus->currentIndex());
    });
    cdsEnderecamento.SetData(lista);
    cdsEnderecamento.setIndexFieldNames(u"nmEndereco"_s);
    const QList<std::pair<QString, QString>> colunas{
        {u"Endereco"_s, u"Endereço"_s}, {u"nmEnderecoSetor"_s, u"Setor"_s}, {u"cdProduto"_s, u"Código"_s},
        {u"nmProduto"_s, u"Produto"_s}, {u"estoque"_s, u"Estoque"_s},       {u"Volume m3"_s, u"Volume m3"_s}};
    // All fields are hidden first, so a column of the query that is not in the list above stays
    // out of the grid.
    for (int i = 0; i < cdsEnderecamento.FieldCount(); ++i)
        cdsEnderecamento.Fields(i).setVisible(false);
    auto* titulos = dbgReservas->horizontalHeader();
    int posicao = 0;
    for (const auto& [campo, titulo] : colunas) {
        TField& f = cdsEnderecamento.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
        // moveSection works with positions on screen, so visualIndex first translates the field's
        // index. Filling from the left keeps finished columns in place: with A B C and C, A
        // wanted, C moves from 2 to 0, then A is already at 1.
        titulos->moveSection(titulos->visualIndex(f.Index()), posicao++);
    }
    cdsEnderecamento.FieldByName(u"Volume m3"_s).setDisplayFormat(u"####0.000000"_s);
    dbgReservas->setColumnWidth(cdsEnderecamento.FieldByName(u"Endereco"_s).Index(), 95);
    cdsEnderecamento.First();
    lblTotal->setText(u"Total de Endereços: "_s +
                      TfrmRelatorioEstoqueGrade::Quantidade(cdsEnderecamento.RecordCount()));
    AtualizarAtalhos();
}

void TfrmRelatorioEnderecamentoPicking::Exportar()
{
    ExportarSeHouver(cdsEnderecamento);
}

void TfrmRelatorioEnderecamentoPicking::Imprimir()
{
    // Both this and the export test for rows themselves, since they can be called without the
    // shortcut.
    if (!TemDados(cdsEnderecamento))
        return;
    // The report receives the address of this local wrapper, so it must stay alive until
    // ImprimirRelatorio returns. It reads cdsEnderecamento itself and thus the rows of the last
    // search, even if the filters have been changed since.
    const TFonteDataSet dscEnderecamento(&cdsEnderecamento);
    ImprimirRelatorio(u"Enderecamento"_s, true, false, QString(),
                      {{u"dscEnderecamento"_s, &dscEnderecamento}});
}
