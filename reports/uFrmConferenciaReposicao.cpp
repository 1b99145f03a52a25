/*
 * Lets the user go from a list of replenishment orders to one order's sectors and then to its
 * products, in three windows built on one base class. Each level gives the base its columns,
 * shortcuts and highlight mode; its Pesquisar fetches a packet from TAcompanhamentoReposicao and
 * passes it to Carregar, which fills cdsDados and sets up the grid and the total. A double click
 * hands the current row's order code to AbrirNivel, which replaces the window held by the next
 * level's Aberta(). Column order and widths live in the grid, so AplicarColunas must follow each
 * load and each reattachment.
 */
#include "reports/uFrmConferenciaReposicao.h"

#include "frame/grid/uDBGrid.h"
#include "frame/uBotoesExportar.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "reports/uTAcompanhamentoReposicao.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------- what the levels share

TfrmPadraoConferenciaReposicao::TfrmPadraoConferenciaReposicao(const QString& pNome, const QString& pTitulo,
                                                               const QList<TColuna>& pColunas,
                                                               const TListaAtalhos& pAtalhos,
                                                               TDestaque pDestaque, QWidget* parent)
    : TfrmPadrao(parent), FColunas(pColunas), FAtalhos(pAtalhos), FDestaque(pDestaque)
{
    setObjectName(pNome);
    setWindowTitle(pTitulo);
    vgCodigoFuncao = CodigoDe(Funcao::AcompanhamentoReposicao);
    resize(760, 440);

    auto* principal = new QVBoxLayout(this);
    // FTopo goes in first and stays empty here: the level's constructor runs after this one and
    // adds its own controls there, above the grid.
    FTopo = new QVBoxLayout();
    principal->addLayout(FTopo);
    dbgDados = new TDBGrid(this);
    dbgDados->setObjectName(u"dbgDados"_s);
    dbgDados->setDataSet(&cdsDados);
    principal->addWidget(dbgDados, 1);
    lblTotal = new QLabel(TAcompanhamentoReposicao::TextoDoTotal(0), this);
    lblTotal->setObjectName(u"lblTotal"_s);
    principal->addWidget(lblTotal);

    // Runs for each cell drawn. With Diferenca at field index 4, a cell of field 2 stays black
    // under CelulaDiferenca, while under LinhaInteira it goes on to the test below and takes the
    // row's colour.
    dbgDados->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        cor.Texto = Qt::black;
        const TField* diferenca = cdsDados.FindField(u"Diferenca"_s);
        if (!diferenca || (FDestaque == TDestaque::CelulaDiferenca && campo != diferenca->Index()))
            return;
        // The value comes from the row being drawn, not from the current record, so each row is
        // coloured by its own difference.
        if (TAcompanhamentoReposicao::Faltou(cdsDados.Valor(linha, diferenca->Index()).toLongLong()))
            cor.Texto = FDestaque == TDestaque::LinhaInteira ? CorFaltaOrdem() : CorFalta();
    });
    // Must come last: it uses FAtalhos and dbgDados. Called from a constructor, it runs this
    // class's version even if a level overrides Desabilitar.
    Desabilitar();
}

TfrmPadraoConferenciaReposicao::~TfrmPadraoConferenciaReposicao() = default;

void TfrmPadraoConferenciaReposicao::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    // Applied after the base's step, so that the level's own list of actions is the one that
    // stands.
    HabilitarAtalhos(FAtalhos);
    dbgDados->setEnabled(false);
    dbgDados->viewport()->update();
}

// Panels stack in Topo() in the order of the calls. The window owns the label as its parent; the
// caller keeps the pointer only to set the text later.
QLabel* TfrmPadraoConferenciaReposicao::CriarPainel()
{
    auto* painel = new QLabel(this);
    painel->setObjectName(u"pnlReposicao"_s);
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Raised);
    painel->setAlignment(Qt::AlignCenter);
    painel->setMinimumHeight(28);
    QFont fonte = painel->font();
    fonte.setBold(true);
    painel->setFont(fonte);
    Topo()->addWidget(painel);
    return painel;
}

QString TfrmPadraoConferenciaReposicao::TextoDoPainel(int pCodReposicao)
{
    // QString::number ignores the locale, so code 12345 ends the text as "12345", without a
    // thousands separator.
    return u"Acompanhamento da Reposiçao - "_s + QString::number(pCodReposicao);
}

void TfrmPadraoConferenciaReposicao::Carregar(const TDataPacket& pLista)
{
    // The order matters: the new packet has to be in place before AplicarColunas looks up its
    // fields and before the rows are counted. A packet without rows leaves the grid disabled with
    // a total of 0.
    cdsDados.Close();
    cdsDados.SetData(pLista);
    AplicarColunas();
    dbgDados->setEnabled(!cdsDados.IsEmpty());
    lblTotal->setText(TAcompanhamentoReposicao::TextoDoTotal(cdsDados.RecordCount()));
}

void TfrmPadraoConferenciaReposicao::Esvaziar()
{
    // Unlike loading an empty packet, this leaves the dataset closed, so AplicarColunas would have
    // no fields to work on.
    cdsDados.Close();
    dbgDados->setEnabled(false);
    lblTotal->setText(TAcompanhamentoReposicao::TextoDoTotal(0));
}

void TfrmPadraoConferenciaReposicao::AplicarColunas()
{
    if (!cdsDados.Active())
        return;
    // Everything is hidden first, so a field that the packet brings but FColunas does not list
    // stays out of the grid.
    for (int i = 0; i < cdsDados.FieldCount(); ++i)
        cdsDados.Fields(i).setVisible(false);
    QHeaderView* titulos = dbgDados->horizontalHeader();
    int posicao = 0;
    for (const TColuna& c : std::as_const(FColunas)) {
        TField* campo = cdsDados.FindField(QString::fromUtf16(c.Campo));
        if (!campo)
            continue;
        campo->setDisplayLabel(QString::fromUtf16(c.Titulo));
        campo->setVisible(true);
        // Moves the section from where it is now to the next place from the left. With fields A,
        // B, C and the list C, A: C moves from 2 to 0, giving C, A, B, and A is already at 1. The
        // place advances only for fields found, so a missing one leaves no gap.
        titulos->moveSection(titulos->visualIndex(campo->Index()), posicao++);
        // A width of 0, the default in TColuna, keeps the width the grid already has.
        if (c.Largura > 0)
            dbgDados->setColumnWidth(campo->Index(), c.Largura);
    }
}

void TfrmPadraoConferenciaReposicao::Exportar()
{
    TfrmPadrao::Exportar();
    if (!TemDados(cdsDados))
        return;
    // The grid follows no row while the rows are written, and comes back as it was.
    dbgDados->setDataSet(nullptr);
    // The guard reattaches the grid even when ExportarExcel throws. The columns are applied again
    // because their order and widths belong to the grid, not to the dataset.
    const auto religar = qScopeGuard([this] {
        dbgDados->setDataSet(&cdsDados);
        AplicarColunas();
    });
    ExportarExcel(cdsDados);
}

void TfrmPadraoConferenciaReposicao::Liberar(TfrmPadrao* pJanela)
{
    // Fechar may already destroy the window; the QPointer then turns null and there is nothing
    // left to delete.
    QPointer<TfrmPadrao> janela = pJanela;
    janela->Fechar();
    if (!janela)
        return;
    // In the work area the window is a child of its QMdiSubWindow, so deleting the frame deletes
    // both. Deleting at once, rather than with deleteLater, means the old window is gone before
    // AbrirNivel makes the new one.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        delete moldura;
    else
        delete janela.data();
}

// ---------------------------------------------------------------- level 1: orders

TfrmConferenciaReposicaoPesquisar::TfrmConferenciaReposicaoPesquisar(QWidget* parent)
    : TfrmPadraoConferenciaReposicao(u"frmConferenciaReposicaoPesquisar"_s,
                                     u"Acompanhamento de Reposição Sintético por Data"_s,
                                     {{u"cdReposicao", u"Cód.Reposição", 80},
                                      {u"dtReposicao", u"Data", 120},
                                      {u"nmReposicaoTipo", u"Tipo Reposição", 150},
                                      {u"nmReposicaoStatus", u"Status", 110},
                                      {u"Diferenca", u"Diferença", 70}},
                                     {aPesquisar, aExportar}, TDestaque::LinhaInteira, parent)
{
    cbbPesquisarPor = new QComboBox(this);
    cbbPesquisarPor->setObjectName(u"cbbPesquisarPor"_s);
    cbbPesquisarPor->addItems({u"Data"_s, u"Código Reposição"_s});
    cbbPesquisarPor->setCurrentIndex(0);
    dtpData = new QLineEdit(this);
    dtpData->setObjectName(u"dtpData"_s);
    // With this mask an emptied field still returns "//" from text(), so isEmpty() cannot tell
    // that no date was typed; PesquisarDoBotao looks for a digit instead.
    dtpData->setInputMask(u"99/99/9999;_"_s);
    // Two-digit day and month fill the mask exactly: 5 March 2024 is written as 05/03/2024.
    dtpData->setText(QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    dtpData->setMaximumWidth(100);
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(u"edtCodigo"_s);
    edtCodigo->setMaximumWidth(100);
    auto* btnPesquisar = new QPushButton(u"&Pesquisar"_s, this);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);

    auto* linha = new QHBoxLayout();
    linha->addWidget(new QLabel(u"Pesquisar por"_s, this));
    linha->addWidget(cbbPesquisarPor);
    linha->addSpacing(12);
    linha->addWidget(new QLabel(u"Pesquisar"_s, this));
    linha->addWidget(dtpData);
    linha->addWidget(edtCodigo);
    linha->addWidget(btnPesquisar);
    linha->addStretch(1);
    Topo()->addLayout(linha);

    connect(cbbPesquisarPor, &QComboBox::currentIndexChanged, this, [this] { MostrarCampo(); });
    // Pesquisar rethrows its failures, and Qt does not support exceptions leaving a slot, so the
    // call goes through Tratar.
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { Tratar([this] { PesquisarDoBotao(); }); });
    // A click on any cell sorts by that cell's column.
    connect(Grade(), &QAbstractItemView::clicked, this, [this](const QModelIndex& indice) {
        // The index's column is the logical one, which equals the field index. Moving sections in
        // AplicarColunas changes only the visual order, so the lookup still finds the clicked
        // field.
        if (indice.isValid() && TemDados(cdsDados))
            Tratar([&] { OrdenarGrid(cdsDados, cdsDados.FieldDef(indice.column()).Name); });
    });
    connect(Grade(), &QAbstractItemView::doubleClicked, this, [this] {
        if (TemDados(cdsDados))
            Tratar([this] { AbrirSetores(); });
    });
    // The combo's index was set before its signal was connected, so the first choice of visible
    // field is made by hand.
    MostrarCampo();
}

bool TfrmConferenciaReposicaoPesquisar::PorData() const
{
    // Index 0 is "Data" because of the order in which the constructor adds the items; reordering
    // them would swap the two searches.
    return cbbPesquisarPor->currentIndex() == 0;
}

void TfrmConferenciaReposicaoPesquisar::MostrarCampo()
{
    // Only visibility changes: the hidden field keeps its text and shows it again when the user
    // switches back.
    dtpData->setVisible(PorData());
    edtCodigo->setVisible(!PorData());
}

// The emptiness test sits here and not in Pesquisar, so a direct call to Pesquisar is not stopped
// by an empty field.
void TfrmConferenciaReposicaoPesquisar::PesquisarDoBotao()
{
    // A date field holding only its mask, or an empty code: nothing to search.
    if (PorData() ? !TemDigito(dtpData->text()) : edtCodigo->text().trimmed().isEmpty())
        return;
    Pesquisar();
}

void TfrmConferenciaReposicaoPesquisar::Pesquisar()
{
    TfrmPadraoConferenciaReposicao::Pesquisar();
    // Read once, so that the search and the focus after a failure refer to the same field.
    const bool porData = PorData();
    try {
        ComAguarde([&] {
            TDataPacket lista;
            ComClasse([&] {
                // The criterion not in use is passed as a null string.
                lista = porData ? TAcompanhamentoReposicao::Ordens(dtpData->text(), QString())
                                : TAcompanhamentoReposicao::Ordens(QString(), edtCodigo->text());
            });
            // Reached only when the fetch succeeded; if it throws, Carregar does not replace the
            // rows.
            Carregar(lista);
        });
    } catch (...) {
        (porData ? dtpData : edtCodigo)->setFocus();
        // Passes the same exception on to the caller, once the field that was searched by has the
        // focus.
        throw;
    }
}

void TfrmConferenciaReposicaoPesquisar::Limpar()
{
    TfrmPadraoConferenciaReposicao::Limpar();
    Esvaziar();
    // The date and the chosen criterion are left as they are.
    edtCodigo->clear();
}

void TfrmConferenciaReposicaoPesquisar::Cancelar()
{
    if (TemDados(cdsDados)) {
        Limpar();
        return;
    }
    TfrmPadraoConferenciaReposicao::Cancelar();
}

void TfrmConferenciaReposicaoPesquisar::keyPressEvent(QKeyEvent* evento)
{
    // The first Esc empties the list, so a second one fails this test and goes to the base.
    // Accepting the event keeps the first from travelling on to a parent widget.
    if (evento->key() == Qt::Key_Escape && TemDados(cdsDados)) {
        Limpar();
        evento->accept();
        return;
    }
    TfrmPadraoConferenciaReposicao::keyPressEvent(evento);
}

void TfrmConferenciaReposicaoPesquisar::AbrirSetores()
{
    // Aberta() returns a reference, which lets AbrirNivel store the new window in it. The order
    // code is read from the current record beforehand and passed by value.
    AbrirNivel<TFrmConferenciaReposicaoSetor>(TFrmConferenciaReposicaoSetor::Aberta(),
                                              cdsDados.FieldByName(u"cdReposicao"_s).AsInteger());
}

// ---------------------------------------------------------------- level 2: sectors of an order

TFrmConferenciaReposicaoSetor::TFrmConferenciaReposicaoSetor(QWidget* parent)
    : TfrmPadraoConferenciaReposicao(u"FrmConferenciaReposicaoSetor"_s,
                                     u"Acompanhmento Reposição por Setor"_s,
                                     {{u"CdReposicao", u"Cód.Reposição", 80},
                                      {u"NmEnderecoSetor", u"Setor", 250},
                                      {u"QtSolicitada", u"Qtd Solicitada", 90},
                                      {u"QtAtendida", u"Qtd Atendida", 90},
                                      {u"Diferenca", u"Diferença", 70}},
                                     {aExportar}, TDestaque::CelulaDiferenca, parent)
{
    pnlReposicao = CriarPainel();
    connect(Grade(), &QAbstractItemView::doubleClicked, this, [this] {
        if (TemDados(cdsDados))
            Tratar([this] { AbrirProdutos(); });
    });
}

QPointer<TFrmConferenciaReposicaoSetor>& TFrmConferenciaReposicaoSetor::Aberta()
{
    // One pointer for the whole program. Being a QPointer, it turns null when the window is
    // destroyed, however that happens.
    static QPointer<TFrmConferenciaReposicaoSetor> janela;
    return janela;
}

void TFrmConferenciaReposicaoSetor::Pesquisar(int pCodReposicao)
{
    // Kept so that the Pesquisar without arguments can repeat the search for the same order.
    vCodReposicao = pCodReposicao;
    Pesquisar();
}

void TFrmConferenciaReposicaoSetor::Pesquisar()
{
    TfrmPadraoConferenciaReposicao::Pesquisar();
    // Set before the fetch, so the panel names the requested order even if the fetch fails.
    pnlReposicao->setText(TextoDoPainel(vCodReposicao));
    ComAguarde([&] {
        TDataPacket lista;
        ComClasse([&] { lista = TAcompanhamentoReposicao::Setores(vCodReposicao); });
        Carregar(lista);
    });
}

void TFrmConferenciaReposicaoSetor::LimparVariaveis()
{
    // The comparison keeps a window that is not the registered one from clearing another's entry.
    if (Aberta() == this)
        Aberta().clear();
    TfrmPadraoConferenciaReposicao::LimparVariaveis();
}

void TFrmConferenciaReposicaoSetor::AbrirProdutos()
{
    // Only the order code goes down, not the sector: level 3 lists the products of the whole order
    // whichever sector row was double-clicked.
    AbrirNivel<TFrmConferenciaReposicaoPorCodigo>(TFrmConferenciaReposicaoPorCodigo::Aberta(),
                                                  cdsDados.FieldByName(u"CdReposicao"_s).AsInteger());
}

// ---------------------------------------------------------------- level 3: products of an order

TFrmConferenciaReposicaoPorCodigo::TFrmConferenciaReposicaoPorCodigo(QWidget* parent)
    : TfrmPadraoConferenciaReposicao(u"FrmConferenciaReposicaoPorCodigo"_s, u"Acompanhamento da Reposição"_s,
                                     {{u"cdProduto", u"Cód.Produto", 80},
                                      {u"nmProduto", u"Descrição", 250},
                                      {u"qtSolicitada", u"Qtd Solicitada", 90},
                                      {u"qtAtendida", u"Qtd Atendida", 90},
                                      {u"Diferenca", u"Diferença", 70},
                                      {u"nmEnderecoDestino", u"Destino", 90},
                                      {u"nmEnderecoSetor", u"Setor", 150}},
                                     {aExportar}, TDestaque::CelulaDiferenca, parent)
{
    pnlReposicao = CriarPainel();
}

QPointer<TFrmConferenciaReposicaoPorCodigo>& TFrmConferenciaReposicaoPorCodigo::Aberta()
{
    // Separate from the level 2 pointer, so one window of each lower level can be open at the same
    // time.
    static QPointer<TFrmConferenciaReposicaoPorCodigo> janela;
    return janela;
}

void TFrmConferenciaReposicaoPorCodigo::Pesquisar(int pCodReposicao)
{
    // The code has to be stored before the call below, which reads it for both the panel and the
    // fetch; until then it is 0.
    vCodReposicao = pCodReposicao;
    Pesquisar();
}

void TFrmConferenciaReposicaoPorCodigo::Pesquisar()
{
    TfrmPadraoConferenciaReposicao::Pesquisar();
    pnlReposicao->setText(TextoDoPainel(vCodReposicao));
    ComAguarde([&] {
        TDataPacket lista;
        ComClasse([&] { lista = TAcompanhamentoReposicao::Produtos(vCodReposicao); });
        Carregar(lista);
    });
}

void TFrmConferenciaReposicaoPorCodigo::LimparVariaveis()
{
    // Drops the entry while the object still exists, so the window no longer counts as open from
    // here on.
    if (Aberta() == this)
        Aberta().clear();
    TfrmPadraoConferenciaReposicao::LimparVariaveis();
}
