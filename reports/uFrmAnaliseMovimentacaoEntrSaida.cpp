/*
 * Shows, for each product, the units received and shipped in the months of one year, filtered by
 * product, maker and sector. Pesquisar reads the filters, runs the analysis, loads the rows and
 * has PrepararColunas map the Colunas table onto the fields of the data set. That map gives the
 * colours used by the cell painting and the sections the header aligns to the right. Leaving a
 * filter edit or picking from its dialog looks up the name for the label; the search itself works
 * from the text of the edits. Changing the product text closes the grid.
 */
#include "reports/uFrmAnaliseMovimentacaoEntrSaida.h"

#include "frame/grid/uAcoesGrid.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uBotoesExportar.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uFrmEnderecoSetorPesquisar.h"
#include "masterdata/uFrmFabricantePesquisar.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTProduto.h"
#include "stock/uTEntrada.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionHeader>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// What a column shows: text, a number (title on the right), or the units of a month received
// (green) or shipped (red).
enum class TTipoColuna
{
    Texto,
    Numero,
    Entrada,
    Saida
};

// Pairs a grid column with the kind that decides its text colour and the alignment of its title,
// so a new column needs one entry in Colunas and no other change here.
struct TColunaAnalise
{
    TColunaGrade Grade;
    TTipoColuna Tipo;
};

// The grid's columns in order: the product's data, then per month the inbound column before
// the outbound one.
const TColunaAnalise Colunas[] = {
    {{u"CdProduto", u"Cód.Prod.", 60}, TTipoColuna::Numero},
    {{u"NmProduto", u"Descrição"}, TTipoColuna::Texto},
    {{u"Embalagem", u"Emb."}, TTipoColuna::Numero},
    {{u"Altura", u"Alt."}, TTipoColuna::Numero},
    {{u"Largura", u"Larg."}, TTipoColuna::Numero},
    {{u"Comprimento", u"Compr."}, TTipoColuna::Numero},
    {{u"Volume", u"Volume"}, TTipoColuna::Numero},
    {{u"Peso(g)", u"Peso(g)"}, TTipoColuna::Numero},
    {{u"nmFabricante", u"Fabricante"}, TTipoColuna::Texto},
    {{u"Setor", u"Setor"}, TTipoColuna::Texto},
    {{u"EJaneiro", u"EJan."}, TTipoColuna::Entrada},
    {{u"SJaneiro", u"SJan."}, TTipoColuna::Saida},
    {{u"EFevereiro", u"EFev."}, TTipoColuna::Entrada},
    {{u"SFevereiro", u"SFev."}, TTipoColuna::Saida},
    {{u"EMarco", u"EMarco"}, TTipoColuna::Entrada},
    {{u"SMarco", u"SMarco"}, TTipoColuna::Saida},
    {{u"EAbril", u"EAbril"}, TTipoColuna::Entrada},
    {{u"SAbril", u"SAbril"}, TTipoColuna::Saida},
    {{u"EMaio", u"EMaio"}, TTipoColuna::Entrada},
    {{u"SMaio", u"SMaio"}, TTipoColuna::Saida},
    {{u"EJunho", u"EJunho"}, TTipoColuna::Entrada},
    {{u"SJunho", u"SJunho"}, TTipoColuna::Saida},
    {{u"EJulho", u"EJulho"}, TTipoColuna::Entrada},
    {{u"SJulho", u"SJulho"}, TTipoColuna::Saida},
    {{u"EAgosto", u"EAgosto"}, TTipoColuna::Entrada},
    {{u"SAgosto", u"SAgosto"}, TTipoColuna::Saida},
    {{u"ESetembro", u"ESet."}, TTipoColuna::Entrada},
    {{u"SSetembro", u"SSet."}, TTipoColuna::Saida},
    {{u"EOutubro", u"EOut."}, TTipoColuna::Entrada},
    {{u"SOutubro", u"SOut."}, TTipoColuna::Saida},
    {{u"ENovembro", u"ENov."}, TTipoColuna::Entrada},
    {{u"SNovembro", u"SNov."}, TTipoColuna::Saida},
    {{u"EDezembro", u"EDez."}, TTipoColuna::Entrada},
    {{u"SDezembro", u"SDez."}, TTipoColuna::Saida},
};

const QList<TColunaGrade>& colunasDaGrade()
{
    // Built on the first call and shared afterwards; it holds the Grade part of each entry in the
    // order of Colunas, the form MostrarColunas takes.
    static const QList<TColunaGrade> colunas = [] {
        QList<TColunaGrade> lista;
        for (const TColunaAnalise& c : Colunas)
            lista.append(c.Grade);
        return lista;
    }();
    return colunas;
}

// Green for units received, red for units shipped; text and plain number columns fall to the
// default and stay black.
QColor corDoTexto(TTipoColuna pTipo)
{
    switch (pTipo) {
    case TTipoColuna::Entrada:
        return QColor(0, 128, 0);
    case TTipoColuna::Saida:
        return QColor(255, 0, 0);
    default:
        return QColor(Qt::black);
    }
}

// A filter's code as the search takes it: 0 (no filter) when empty or not a number of the
// code's type.
template <class T> T codigoOuZero(const QLineEdit* pCampo)
{
    bool numero = false;
    const qint64 codigo = pCampo->text().trimmed().toLongLong(&numero);
    // The text is read as 64 bits and then held against the range of T, so a cast cannot turn a
    // large number into another code: for int, "3000000000" parses but exceeds the maximum and
    // gives 0, as "abc" does.
    if (!numero || codigo < std::numeric_limits<T>::min() || codigo > std::numeric_limits<T>::max())
        return 0;
    return static_cast<T>(codigo);
}

// A filter left with a code: the name label shows "..." while the code is looked up and the
// name once found; a code not found keeps "..." and raises the lookup's message.
template <class T, class Pegar>
void procurar(const QLineEdit* pCampo, QLabel* pNome, std::unique_ptr<T>& pObjeto, Pegar pegar)
{
    const QString texto = pCampo->text().trimmed();
    if (texto.isEmpty())
        return;
    pNome->setText(u"..."_s);
    // The earlier object goes before the lookup, so when pegar throws, pObjeto is null and does
    // not contradict the "..." in the label.
    pObjeto.reset();
    pObjeto = pegar(texto);
    pNome->setText(pObjeto->Nome());
}
} // namespace

TTitulosAnalise::TTitulosAnalise(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

// Takes logical section numbers, which here are the field indexes collected by PrepararColunas.
void TTitulosAnalise::setADireita(const QSet<int>& pSecoes)
{
    FADireita = pSecoes;
    // The alignment is no part of the model, so nothing else would tell the header to repaint.
    viewport()->update();
}

Qt::Alignment TTitulosAnalise::Alinhamento(int pSecao) const
{
    return FADireita.contains(pSecao) ? Qt::AlignRight | Qt::AlignVCenter : defaultAlignment();
}

void TTitulosAnalise::initStyleOptionForIndex(QStyleOptionHeader* opcao, int secao) const
{
    // The base class fills in the whole option, alignment included, so ours has to be set after
    // it.
    QHeaderView::initStyleOptionForIndex(opcao, secao);
    opcao->textAlignment = Alinhamento(secao);
}

TFrmAnaliseMovimentacaoEntrSaida::TFrmAnaliseMovimentacaoEntrSaida(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"FrmAnaliseMovimentacaoEntrSaida"_s);
    setWindowTitle(u"Análise de Movimentação de Entrada e Saída"_s);
    resize(1000, 560);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    principal->addLayout(filtros);
    spnAnoBase = new QSpinBox(this);
    spnAnoBase->setObjectName(u"spnAnoBase"_s);
    spnAnoBase->setRange(1900, 2999);
    spnAnoBase->setValue(QDate::currentDate().year());
    filtros->addWidget(new QLabel(u"Ano Base"_s, this), 0, 0);
    filtros->addWidget(spnAnoBase, 1, 0);

    // A code edit, its search button and the name label beside them.
    int coluna = 1;
    // Makes one filter and hands its three controls back through the references. The names are
    // built from sufixo: "Setor" gives edtCodigoSetor, btnPesquisarSetor and lblSetor. coluna
    // starts at 1 because the year has column 0, so product, maker and sector take 1, 2 and 3.
    const auto filtro = [&](const QString& titulo, const QString& sufixo, QLineEdit*& edit,
                            QToolButton*& botao, QLabel*& nome) {
        edit = new QLineEdit(this);
        edit->setObjectName(u"edtCodigo"_s + sufixo);
        edit->setMaximumWidth(110);
        botao = new QToolButton(this);
        botao->setObjectName(u"btnPesquisar"_s + sufixo);
        botao->setText(u"..."_s);
        nome = new QLabel(u"..."_s, this);
        nome->setObjectName(u"lbl"_s + sufixo);
        auto* linha = new QHBoxLayout();
        linha->addWidget(edit);
        linha->addWidget(botao);
        linha->addWidget(nome, 1);
        filtros->addWidget(new QLabel(titulo, this), 0, coluna);
        filtros->addLayout(linha, 1, coluna);
        filtros->setColumnStretch(coluna, 1);
        ++coluna;
    };
    filtro(u"Produto"_s, u"Produto"_s, edtCodigoProduto, btnPesquisarProduto, lblProduto);
    filtro(u"Fabricante"_s, u"Fabricante"_s, edtCodigoFabricante, btnPesquisarFabricante, lblFabricante);
    filtro(u"Setor"_s, u"Setor"_s, edtCodigoSetor, btnPesquisarSetor, lblSetor);

    dbgAnalise = new TDBGrid(this);
    dbgAnalise->setObjectName(u"dbgAnalise"_s);
    // The title row of its own (numeric titles on the right) sorts on a click as the grid's.
    FTitulos = new TTitulosAnalise(dbgAnalise);
    dbgAnalise->setHorizontalHeader(FTitulos);
    // A QHeaderView created by hand does not react to clicks until told to, and sectionClicked
    // would not be emitted.
    FTitulos->setSectionsClickable(true);
    connect(FTitulos, &QHeaderView::sectionClicked, this, [this](int secao) {
        // The section is the logical one, so it still names the right field after the columns are
        // moved. With the grid closed there is no field to sort by.
        if (CdsAnalise.Active() && secao >= 0 && secao < CdsAnalise.FieldCount())
            Tratar([this, secao] { OrdenarGrid(CdsAnalise, CdsAnalise.FieldDef(secao).Name); });
    });
    dbgAnalise->setDataSet(&CdsAnalise);
    dbgAnalise->setColumnWidth(0, 60);
    principal->addWidget(dbgAnalise, 1);
    auto* rodape = new QHBoxLayout();
    rodape->addWidget(new QLabel(u"Total Registros:"_s, this));
    lblTotalRegistros = new QLabel(u"0"_s, this);
    lblTotalRegistros->setObjectName(u"lblTotalRegistros"_s);
    rodape->addWidget(lblTotalRegistros);
    rodape->addStretch(1);
    principal->addLayout(rodape);

    // Every cell: zebra by record number, the month columns in their colour, the selected
    // cell bold. Nothing is read from the row: the colours come from the row number and the
    // field alone.
    dbgAnalise->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        // linha counts from 0 and record numbers from 1, so the first row is record 1 and gets the
        // lighter, odd colour.
        cor.Fundo = CorDaLinha(linha + 1);
        // FCorDoCampo is filled by the first search; until then, or for a field outside it, the
        // text is black.
        cor.Texto = campo >= 0 && campo < FCorDoCampo.size() ? FCorDoCampo.at(campo) : QColor(Qt::black);
        if (cor.Selecionada) {
            QFont fonte = dbgAnalise->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    // The rows on screen belong to the product they were searched with, so a change of its text,
    // typed or set by EscolherProduto, closes them. The year, maker and sector edits are not
    // connected to this.
    connect(edtCodigoProduto, &QLineEdit::textChanged, this, [this] { FecharGrade(); });
    connect(edtCodigoProduto, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { SairDoProduto(); }); });
    connect(edtCodigoFabricante, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { SairDoFabricante(); }); });
    connect(edtCodigoSetor, &QLineEdit::editingFinished, this, [this] { Tratar([this] { SairDoSetor(); }); });
    connect(btnPesquisarProduto, &QToolButton::clicked, this,
            [this] { Tratar([this] { EscolherProduto(); }); });
    connect(btnPesquisarFabricante, &QToolButton::clicked, this,
            [this] { Tratar([this] { EscolherFabricante(); }); });
    connect(btnPesquisarSetor, &QToolButton::clicked, this, [this] { Tratar([this] { EscolherSetor(); }); });
    // Export is left out until AoAbrirGrade finds rows.
    HabilitarAtalhos({aPesquisar});
}

TFrmAnaliseMovimentacaoEntrSaida::~TFrmAnaliseMovimentacaoEntrSaida() = default;

QColor TFrmAnaliseMovimentacaoEntrSaida::CorDaLinha(int pRecNo)
{
    // Even records get the darker blue and odd ones the lighter: record 2 is (202, 202, 255),
    // record 3 is (232, 232, 255).
    return pRecNo % 2 == 0 ? QColor(202, 202, 255) : QColor(232, 232, 255);
}

// Lets the three looked-up objects go after the base class has cleared its own state; the edits
// and labels are not touched here.
void TFrmAnaliseMovimentacaoEntrSaida::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    vgProduto.reset();
    vgFabricante.reset();
    vgSetor.reset();
}

// ---------------------------------------------------------------- filters

void TFrmAnaliseMovimentacaoEntrSaida::SairDoProduto()
{
    // Runs at each leaving of a non-blank edit, even with the same code, so the product is read
    // afresh every time.
    procurar(edtCodigoProduto, lblProduto, vgProduto,
             [](const QString& codigo) { return TProduto::PegarProduto(codigo); });
}

void TFrmAnaliseMovimentacaoEntrSaida::SairDoFabricante()
{
    procurar(edtCodigoFabricante, lblFabricante, vgFabricante,
             [](const QString& codigo) { return TFabricante::PegarFabricante(codigo); });
}

void TFrmAnaliseMovimentacaoEntrSaida::SairDoSetor()
{
    // A code that is no number is sector 0, which the lookup refuses.
    procurar(edtCodigoSetor, lblSetor, vgSetor,
             [](const QString& codigo) { return TEnderecoSetor::PegarSetor(codigo.toInt()); });
}

// The chosen code is written into the edit and looked up, so that the label never shows the
// name of an earlier code.
void TFrmAnaliseMovimentacaoEntrSaida::EscolherProduto()
{
    const qint64 produto = TfrmProdutoPesquisar::Escolher(this);
    if (produto == 0)
        return;
    // setText does not emit editingFinished, so the lookup has to be called by hand. It does emit
    // textChanged when the code differs, which closes the grid.
    edtCodigoProduto->setText(QString::number(produto));
    SairDoProduto();
}

void TFrmAnaliseMovimentacaoEntrSaida::EscolherFabricante()
{
    const int fabricante = TfrmFabricantePesquisar::Escolher(this);
    // 0 means that nothing was chosen; the edit and its label then stay as they are.
    if (fabricante == 0)
        return;
    edtCodigoFabricante->setText(QString::number(fabricante));
    SairDoFabricante();
}

void TFrmAnaliseMovimentacaoEntrSaida::EscolherSetor()
{
    TFrmEnderecoSetorPesquisar dialogo(this);
    // Both tests are needed: the dialog may be cancelled, or accepted without a sector, which is
    // code 0.
    if (dialogo.exec() != QDialog::Accepted || dialogo.CdEnderecoSetor() == 0)
        return;
    edtCodigoSetor->setText(QString::number(dialogo.CdEnderecoSetor()));
    SairDoSetor();
}

// Reads the edits and not the looked-up objects, so a code counts even if its lookup failed or has
// not run. A blank or unreadable code becomes 0, no filter.
TFrmAnaliseMovimentacaoEntrSaida::TArgumentos TFrmAnaliseMovimentacaoEntrSaida::LerArgumentos() const
{
    TArgumentos a;
    a.Ano = spnAnoBase->value();
    a.Produto = codigoOuZero<qint64>(edtCodigoProduto);
    a.Setor = codigoOuZero<int>(edtCodigoSetor);
    a.Fabricante = codigoOuZero<int>(edtCodigoFabricante);
    return a;
}

// ---------------------------------------------------------------- search

void TFrmAnaliseMovimentacaoEntrSaida::FecharGrade()
{
    // This runs at every change of the product text; with the grid already closed there is nothing
    // to reset.
    if (!CdsAnalise.Active())
        return;
    CdsAnalise.Close();
    lblTotalRegistros->setText(u"0"_s);
    // With the rows gone there is nothing left to export, so the search alone stays enabled.
    HabilitarAtalhos({aPesquisar});
}

// Open with rows: their count and the export; open empty: "0", the toolbar as it was.
void TFrmAnaliseMovimentacaoEntrSaida::AoAbrirGrade()
{
    if (!TemDados(CdsAnalise)) {
        lblTotalRegistros->setText(u"0"_s);
        return;
    }
    lblTotalRegistros->setText(QString::number(CdsAnalise.RecordCount()));
    HabilitarAtalhos({aPesquisar, aExportar});
}

// Needs the data set open, since positions are taken from its fields. Call it again after each
// SetData: the colours and right-aligned sections are kept by field index, and another result
// could order its fields differently.
void TFrmAnaliseMovimentacaoEntrSaida::PrepararColunas()
{
    MostrarColunas(dbgAnalise, CdsAnalise, colunasDaGrade());
    // One entry per field of the data set, black to begin with, so a field that Colunas does not
    // name still has a colour.
    FCorDoCampo = QList<QColor>(CdsAnalise.FieldCount(), QColor(Qt::black));
    QSet<int> numericos;
    for (const TColunaAnalise& c : Colunas) {
        // The table's order is not taken for the field order: the index comes from the name. If
        // EJaneiro is field 10, FCorDoCampo[10] turns green and title 10 goes to the right.
        const int campo = CdsAnalise.FieldByName(QString::fromUtf16(c.Grade.Campo)).Index();
        // Month columns count as numbers too, so every kind but Texto has its title on the right.
        if (c.Tipo != TTipoColuna::Texto)
            numericos.insert(campo);
        FCorDoCampo[campo] = corDoTexto(c.Tipo);
    }
    FTitulos->setADireita(numericos);
}

void TFrmAnaliseMovimentacaoEntrSaida::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // The arguments are read once, before the old grid is closed, and the query uses this copy.
    const TArgumentos a = LerArgumentos();
    ComAguarde([&] {
        // Closed before the query runs: if it fails, no rows of an earlier search remain under the
        // new filters, the count is "0" and the export is off.
        FecharGrade();
        TDataPacket linhas;
        // Only the query runs inside ComClasse; loading and preparing the grid stay outside it.
        ComClasse([&] {
            linhas = TEntrada::AnaliseMovimentacaoEntrSaida(a.Ano, a.Produto, a.Setor, a.Fabricante);
        });
        CdsAnalise.SetData(linhas);
        // After SetData, which provides the fields it maps, and before the cursor goes to the
        // first row.
        PrepararColunas();
        CdsAnalise.First();
    });
    // Reached only when the block above did not throw, so the count and the export button follow a
    // search that worked.
    AoAbrirGrade();
}

void TFrmAnaliseMovimentacaoEntrSaida::Exportar()
{
    TfrmPadrao::Exportar();
    // Works on the rows already loaded and does not search again, so changes made to the year,
    // maker or sector since then have no effect on the export.
    ExportarSeHouver(CdsAnalise);
}
