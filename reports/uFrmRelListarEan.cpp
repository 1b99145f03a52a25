/*
 * One window serves two product reports, told apart by FDadosLogisticos: the flag chooses the
 * window's names, whether the EAN columns are shown and which print container is used, while
 * filters and query are the same. Pesquisar gathers the filters, loads cdsProdutos and arranges
 * the grid's columns. Export and printing then use the rows of the last search, not the filters as
 * they stand at that moment.
 */
#include "reports/uFrmRelListarEan.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uDialogo.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAplicacao.h"
#include "frame/uFiltroSetor.h"
#include "frame/uFuncoesGrid.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTProduto.h"
#include "reports/uFiltroProduto.h"
#include "reports/uFrmQrpListarEan.h"
#include "reports/uFrmQrpProdDadosLogisticos.h"
#include "reports/uFrmRelatorioEstoqueGrade.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

TFrmRelListarEan::TFrmRelListarEan(QWidget* parent) : TFrmRelListarEan(false, parent) {}

// The one-argument constructor passes false for the flag, and TFrmRelProdDadosLogisticos passes
// true.
TFrmRelListarEan::TFrmRelListarEan(bool pDadosLogisticos, QWidget* parent)
    : TfrmPadrao(parent), FDadosLogisticos(pDadosLogisticos)
{
    setObjectName(pDadosLogisticos ? u"FrmRelProdDadosLogisticos"_s : u"FrmRelListarEan"_s);
    setWindowTitle(pDadosLogisticos ? u"Relatórios Produtos - Dados Logísticos"_s
                                    : u"Relatórios Produtos - Listar Ean´s"_s);
    resize(835, 560);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout();
    auto* filtros = new QGridLayout();
    // The filter brings its own fields and button, which are placed in the layout below. The two
    // callbacks let it run its actions through this form's Tratar and ComClasse.
    FFiltro = new TFiltroProduto(
        this, [this](const std::function<void()>& acao) { Tratar(acao); },
        [this](const std::function<void()>& acao) { ComClasse(acao); });
    filtros->addWidget(new QLabel(u"Código"_s, this), 0, 0);
    filtros->addWidget(new QLabel(u"Produto"_s, this), 0, 2);
    filtros->addWidget(FFiltro->edtCodigo, 1, 0);
    filtros->addWidget(FFiltro->btnPesquisar, 1, 1);
    filtros->addWidget(FFiltro->edtProduto, 1, 2);
    cbbControle = new QComboBox(this);
    cbbControle->setObjectName(u"cbbControle"_s);
    // The position in the list is the control type's code; 0 lists every type.
    cbbControle->addItems({u"<< Todos >>"_s, u"Lote"_s, u"Vencimento"_s, u"Entrada"_s, u"Produto"_s});
    filtros->addWidget(new QLabel(u"Tipo de Controle"_s, this), 2, 0, 1, 3);
    filtros->addWidget(cbbControle, 3, 0, 1, 2);
    auto* ordem = new QGroupBox(u"> Organizar por <"_s, this);
    ordem->setObjectName(u"grpOrdem"_s);
    auto* ordemLayout = new QHBoxLayout(ordem);
    rbCodigo = new QRadioButton(u"Código"_s, ordem);
    rbCodigo->setObjectName(u"rbCodigo"_s);
    // One of the two is checked from the start, and radio buttons with the same parent exclude
    // each other, so a search finds an order chosen.
    rbCodigo->setChecked(true);
    rbDescricao = new QRadioButton(u"Descrição"_s, ordem);
    rbDescricao->setObjectName(u"rbDescricao"_s);
    ordemLayout->addWidget(rbCodigo);
    ordemLayout->addWidget(rbDescricao);
    filtros->addWidget(ordem, 3, 2);
    filtros->setColumnStretch(2, 1);
    filtros->setRowStretch(4, 1);
    topo->addLayout(filtros, 1);

    auto* setores = new QGroupBox(u"Selecione o Setor"_s, this);
    setores->setObjectName(u"grpSetor"_s);
    auto* setoresLayout = new QVBoxLayout(setores);
    dbgSetor = new TDBGrid(setores);
    dbgSetor->setObjectName(u"dbgSetor"_s);
    dbgSetor->setDataSet(&cdsSetor);
    setoresLayout->addWidget(dbgSetor);
    topo->addWidget(setores, 1);
    principal->addLayout(topo);

    dbgProdutos = new TDBGrid(this);
    dbgProdutos->setObjectName(u"dbgProdutos"_s);
    dbgProdutos->setDataSet(&cdsProdutos);
    principal->addWidget(dbgProdutos, 1);
    auto* rodape = new QHBoxLayout();
    rodape->addStretch(1);
    rodape->addWidget(new QLabel(u"Tot.Reg"_s, this));
    lblTotReg = new QLabel(this);
    lblTotReg->setObjectName(u"lblTotReg"_s);
    rodape->addWidget(lblTotReg);
    principal->addLayout(rodape);

    CarregarSetoresMarcados(dbgSetor, cdsSetor, TEnderecoSetor::Pesquisar({}, {}, {}), 30);

    // Rows alternate by record number: odd light lavender, even a deeper one.
    dbgProdutos->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        // linha counts from 0: row 0 is record 1 and gets the lighter colour, row 1 the deeper
        // one.
        cor.Fundo = (linha + 1) % 2 == 1 ? QColor(232, 232, 255) : QColor(202, 202, 255);
        cor.Texto = Qt::black;
        // The background is the same for selected and unselected rows, so bold type marks the
        // selection.
        if (cor.Selecionada) {
            QFont fonte = dbgProdutos->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    AtualizarTotal();
    AtualizarAtalhos();
}

TFrmRelListarEan::~TFrmRelListarEan() = default;

TFrmRelProdDadosLogisticos::TFrmRelProdDadosLogisticos(QWidget* parent) : TFrmRelListarEan(true, parent) {}

void TFrmRelListarEan::AtualizarAtalhos()
{
    // Export stays enabled without rows; Exportar then returns without doing anything.
    if (TemDados(cdsProdutos))
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar, aExportar});
}

void TFrmRelListarEan::AtualizarTotal()
{
    lblTotReg->setText(cdsProdutos.Active() ? TfrmRelatorioEstoqueGrade::Quantidade(cdsProdutos.RecordCount())
                                            : u"0"_s);
}

void TFrmRelListarEan::Pesquisar()
{
    // The product as typed in the code field: 0 (every product) when blank or not a number.
    bool numero = false;
    // Blanks around the number are dropped, so " 12 " is read as 12, while "12a" gives 0.
    qint64 produto = FFiltro->edtCodigo->text().trimmed().toLongLong(&numero);
    if (!numero)
        produto = 0;
    const QList<int> setores = SetoresMarcados(cdsSetor);
    const int controle = cbbControle->currentIndex();
    const int ordem = rbDescricao->isChecked() ? 1 : 0;
    try {
        ComAguarde([&] { cdsProdutos.SetData(TProduto::ListarEan(produto, controle, setores, ordem)); });
    } catch (...) {
        // The total and the shortcuts are brought in line with the dataset before the error goes
        // on, because the same calls at the end of the method are not reached.
        AtualizarTotal();
        AtualizarAtalhos();
        throw;
    }
    // The order of this list is the order on screen, whatever order the query returns its fields
    // in.
    QList<std::pair<QString, QString>> colunas{{u"CdProduto"_s, u"Código"_s},
                                               {u"NmProduto"_s, u"Descrição"_s},
                                               {u"Embalagem"_s, u"Emb."_s},
                                               {u"Altura"_s, u"Alt."_s},
                                               {u"Largura"_s, u"Larg."_s},
                                               {u"Comprimento"_s, u"Compr"_s},
                                               {u"Volume"_s, u"Vol."_s},
                                               {u"Peso"_s, u"Peso"_s},
                                               {u"NmFabricante"_s, u"Fabricante"_s},
                                               {u"NmEnderecoSetor"_s, u"Setor"_s},
                                               {u"NmProdutoControle"_s, u"Controle"_s}};
    // Numbers are padded to two digits: 1 gives EAN01 and 10 gives EAN10. The field name also
    // serves as the title.
    if (!FDadosLogisticos)
        for (int i = 1; i <= 10; ++i) {
            const QString ean = u"EAN"_s + QString::number(i).rightJustified(2, u'0');
            colunas.append({ean, ean});
        }
    // The fields are all hidden first, so one that the query returns but the list does not name
    // stays out of sight.
    for (int i = 0; i < cdsProdutos.FieldCount(); ++i)
        cdsProdutos.Fields(i).setVisible(false);
    for (const auto& [campo, titulo] : colunas) {
        TField& f = cdsProdutos.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
    }
    // A field's index is its logical column, but moveSection wants the current visual place, which
    // is asked for again at each step because earlier moves shift it. Places fill from the left:
    // the column for place 1 comes from 1 or further right, so place 0 is not disturbed.
    auto* titulos = dbgProdutos->horizontalHeader();
    int posicao = 0;
    for (const auto& coluna : colunas)
        titulos->moveSection(titulos->visualIndex(cdsProdutos.FieldByName(coluna.first).Index()), posicao++);
    // The width is set by field index, so it follows the column wherever it was moved.
    dbgProdutos->setColumnWidth(cdsProdutos.FieldByName(u"CdProduto"_s).Index(), 45);
    cdsProdutos.First();
    AtualizarTotal();
    AtualizarAtalhos();
}

void TFrmRelListarEan::Exportar()
{
    if (!TemDados(cdsProdutos))
        return;
    // From the first row, the grid not following the export.
    cdsProdutos.First();
    cdsProdutos.DisableControls();
    // Reconnects the grid on each way out, an exception from the export included.
    const auto religar = qScopeGuard([this] { cdsProdutos.EnableControls(); });
    ExportarExcel(cdsProdutos);
}

void TFrmRelListarEan::Imprimir()
{
    // Printing without rows is reported as an error, unlike export, which returns quietly.
    if (!TemDados(cdsProdutos))
        LogException(u"Não há dados para gerar o relatório."_s);
    if (FDadosLogisticos) {
        TDialogo::Mensagem(u"Registro: "_s + QString::number(cdsProdutos.RecordCount()), TituloDaAplicacao(),
                           TIcone::Informacao, mbOK);
        const auto impressao = std::make_unique<TFrmQrpProdDadosLogisticos>(this);
        // In both variants the container gets a pointer to the grid's own dataset. The unique_ptr
        // deletes the container when the method ends, so it does not linger as a child of this
        // form.
        impressao->DefinirDados(&cdsProdutos);
        impressao->Button1Click();
        return;
    }
    const auto impressao = std::make_unique<TFrmQrpListarEan>(this);
    impressao->DefinirDados(&cdsProdutos);
    impressao->Button1Click();
}
