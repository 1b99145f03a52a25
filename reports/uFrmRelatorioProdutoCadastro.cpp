/*
 * Lets the user build a set of filters over the product register, search with it, and export or
 * print the result. The list of fields drives the window: the chosen entry of Itens() decides
 * which editors appear, how Inserir checks them and how the filter reads. Inserir stores one row
 * per field in cdsFiltros, MostrarFiltros mirrors those rows in the table, and Pesquisar passes
 * the whole set to the query. The result sits in cdsProdutos, which feeds the grid, the export and
 * the print. FFabricante holds the manufacturer loaded for the code in the first edit, until that
 * code or the field changes.
 */
#include "reports/uFrmRelatorioProdutoCadastro.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uFrmFabricantePesquisar.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoControle.h"
#include "reports/uColunasQrp.h"
#include "reports/uFrmQrpCadastroProduto.h"
#include "reports/uFrmRelatorioEstoqueGrade.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Accepts the characters 0 to 9 alone, so a sign, a comma or a space fails. Empty text passes, so
// a caller that needs a value must test for emptiness itself; the ranges rely on this to allow a
// blank bound.
bool SoDigitos(const QString& pTexto)
{
    return std::all_of(pTexto.cbegin(), pTexto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The list's choices sorted by name: name and code.
QList<std::pair<QString, QString>> PorNome(QList<std::pair<QString, QString>> itens)
{
    // Compares by the rules of the user's locale, and the stable sort keeps entries of equal name
    // in the order they came.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    return itens;
}
} // namespace

// The table behind the whole filter area. A row of lstCampos is used directly as an index into it,
// so both must keep the same order. Campo is the key stored in cdsFiltros and is also compared by
// name in SelecionarCampo, MascararEndereco and Inserir; renaming one here means changing those
// tests too.
const QList<TfrmRelatorioProdutoCadastro::TItem>& TfrmRelatorioProdutoCadastro::Itens()
{
    using E = TEditor;
    // An empty message on a range means that leaving both bounds blank is allowed, as for the
    // address. Líquido has no description because Inserir writes its two texts itself.
    static const QList<TItem> itens{
        {u"Código"_s, u"cdProduto"_s, u"Código"_s, E::Valor, true, u"Informe o Código do Produto!"_s,
         u"Produto com Código igual a "_s},
        {u"Nome"_s, u"nmProduto"_s, u"Nome"_s, E::Valor, false, u"Informe o Nome do Produto!"_s,
         u"Produtos contendo "_s},
        {u"Fabricante"_s, u"cdFabricante"_s, u"Cód. Fabricante"_s, E::Fabricante, true,
         u"Informe o Código do Fabricante!"_s, u"Produtos do Fabricante "_s},
        {u"Endereço"_s,
         u"nmEndereco"_s,
         u"Endereço (Inicial e Final)"_s,
         E::Faixa,
         false,
         {},
         u"Produtos com Endereço entre "_s},
        {u"Setor"_s,
         u"cdEnderecoSetor"_s,
         u"Setor"_s,
         E::Lista,
         false,
         {},
         u"Produtos endereçados no Setor "_s},
        {u"Tipo de Controle"_s,
         u"cdProdutoControle"_s,
         u"Tipo de Controle"_s,
         E::Lista,
         false,
         {},
         u"Produtos com Tipo de Controle igual a "_s},
        {u"Embalagem"_s, u"Embalagem"_s, u"Embalagem (Inicial e Final)"_s, E::Faixa, true,
         u"Informe a Embalagem do Produto!"_s, u"Produtos com Embalagem entre "_s},
        {u"Altura"_s, u"Altura"_s, u"Altura (Inicial e Final)"_s, E::Faixa, true,
         u"Informe a Altura do Produto!"_s, u"Produtos com Altura entre "_s},
        {u"Largura"_s, u"Largura"_s, u"Largura (Inicial e Final)"_s, E::Faixa, true,
         u"Informe a Largura do Produto!"_s, u"Produtos com Largura entre "_s},
        {u"Comprimento"_s, u"Comprimento"_s, u"Comprimento (Inicial e Final)"_s, E::Faixa, true,
         u"Informe o Comprimento do Produto!"_s, u"Produtos com Comprimento entre "_s},
        {u"Volume"_s, u"Volume"_s, u"Volume (Inicial e Final)"_s, E::Faixa, true,
         u"Informe o Volume do Produto!"_s, u"Produtos com Volume entre "_s},
        {u"Peso"_s, u"Peso"_s, u"Peso (Inicial e Final)"_s, E::Faixa, true, u"Informe o Peso do Produto!"_s,
         u"Produtos com Peso entre "_s},
        {u"Líquido"_s, u"Liquido"_s, u"Líquido"_s, E::Lista, false, {}, {}},
        {u"Estoque Mínimo"_s, u"EstoqueMinimo"_s, u"Estoque Mínimo (Inicial e Final)"_s, E::Faixa, true,
         u"Informe o Estoque Mínimo do Produto!"_s, u"Produtos com Estoque Mínimo entre "_s},
        {u"Estoque Máximo"_s, u"EstoqueMaximo"_s, u"Estoque Máximo (Inicial e Final)"_s, E::Faixa, true,
         u"Informe o Estoque Máximo do Produto!"_s, u"Produtos com Estoque Máximo entre "_s},
        {u"Validade Mínima de Entrada"_s, u"ValidadeMinimaEntrada"_s,
         u"Validade Mínima de Entrada (Inicial e Final)"_s, E::Faixa, true,
         u"Informe a Validade Mínima de Entrada do Produto!"_s,
         u"Produtos com Validade Mínima de Entrada entre "_s},
        {u"Validade Mínima de Saída"_s, u"ValidadeMinimaSaida"_s,
         u"Validade Mínima de Saída (Inicial e Final)"_s, E::Faixa, true,
         u"Informe a Validade Mínima de Saída do Produto!"_s,
         u"Produtos com Validade Mínima de Saída entre "_s},
    };
    return itens;
}

TfrmRelatorioProdutoCadastro::TfrmRelatorioProdutoCadastro(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioProdutoCadastro"_s);
    setWindowTitle(u"Relatório de Cadastro do Produto"_s);
    resize(960, 620);
    // Read once for the life of the window; the hints, the typed addresses and the address column
    // of the result use this same mask.
    FMascaraPicking = PegarParametro(u"endMascaraPicking"_s);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout();
    auto* campos = new QGroupBox(u"Campos"_s, this);
    auto* camposLayout = new QVBoxLayout(campos);
    lstCampos = new QListWidget(campos);
    lstCampos->setObjectName(u"lstCampos"_s);
    // Filled in table order with nothing skipped, which is what makes the current row a valid
    // index into Itens().
    for (const TItem& item : Itens())
        lstCampos->addItem(item.Titulo);
    camposLayout->addWidget(lstCampos);
    topo->addWidget(campos, 2);

    auto* editores = new QGridLayout();
    lblValor1 = new QLabel(this);
    lblValor1->setObjectName(u"lblValor1"_s);
    edtValor1 = new QLineEdit(this);
    edtValor1->setObjectName(u"edtValor1"_s);
    edtValor1->setMaxLength(100);
    btnFabricante = new QToolButton(this);
    btnFabricante->setObjectName(u"btnFabricante"_s);
    btnFabricante->setText(u"..."_s);
    lblValor2 = new QLabel(this);
    lblValor2->setObjectName(u"lblValor2"_s);
    edtValor2 = new QLineEdit(this);
    edtValor2->setObjectName(u"edtValor2"_s);
    edtValor2->setMaxLength(100);
    cbbValor = new QComboBox(this);
    cbbValor->setObjectName(u"cbbValor"_s);
    btnInserir = new QPushButton(u"Inserir"_s, this);
    btnInserir->setObjectName(u"btnInserir"_s);
    editores->addWidget(lblValor1, 0, 0, 1, 2);
    editores->addWidget(edtValor1, 1, 0);
    editores->addWidget(btnFabricante, 1, 1);
    editores->addWidget(cbbValor, 2, 0, 1, 2);
    editores->addWidget(lblValor2, 3, 0, 1, 2);
    editores->addWidget(edtValor2, 4, 0, 1, 2);
    editores->addWidget(btnInserir, 5, 0);
    editores->setRowStretch(6, 1);
    topo->addLayout(editores, 2);

    tblFiltros = new QTableWidget(0, 2, this);
    tblFiltros->setObjectName(u"tblFiltros"_s);
    tblFiltros->setHorizontalHeaderLabels({u"Descrição"_s, QString()});
    tblFiltros->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblFiltros->setColumnWidth(1, 28);
    tblFiltros->verticalHeader()->hide();
    tblFiltros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblFiltros->setSelectionBehavior(QAbstractItemView::SelectRows);
    topo->addWidget(tblFiltros, 4);
    principal->addLayout(topo);

    auto* produtos = new QGroupBox(u"Produtos"_s, this);
    produtos->setObjectName(u"grpProdutos"_s);
    auto* produtosLayout = new QVBoxLayout(produtos);
    dbgProdutos = new TDBGrid(produtos);
    dbgProdutos->setObjectName(u"dbgProdutos"_s);
    dbgProdutos->setDataSet(&cdsProdutos);
    produtosLayout->addWidget(dbgProdutos);
    principal->addWidget(produtos, 1);
    lblTotal = new QLabel(u"Total Registros:"_s, this);
    lblTotal->setObjectName(u"lblTotal"_s);
    principal->addWidget(lblTotal);

    // The filters live in memory and go to the query as they are. The value columns hold 100
    // characters, the same limit set on the two edits.
    cdsFiltros.CreateDataSet({TFieldDef(u"nmCampo"_s, ftString, 40), TFieldDef(u"vlCampo1"_s, ftString, 100),
                              TFieldDef(u"vlCampo2"_s, ftString, 100), TFieldDef(u"dsCampo"_s, ftString, 250),
                              TFieldDef(u"Excluir"_s, ftInteger)});

    connect(lstCampos, &QListWidget::currentRowChanged, this,
            [this] { Tratar([this] { SelecionarCampo(); }); });
    connect(btnInserir, &QPushButton::clicked, this, [this] { Tratar([this] { Inserir(); }); });
    connect(btnFabricante, &QToolButton::clicked, this, [this] { Tratar([this] { EscolherFabricante(); }); });
    // Both steps run whenever the first edit is left, but each checks the chosen field first, so
    // at most one of them acts. Working on leaving rather than on each key lets the user finish
    // typing.
    FSaidas.Ligar(edtValor1, [this] {
        Tratar([this] {
            SairDoFabricante();
            MascararEndereco(edtValor1);
        });
    });
    FSaidas.Ligar(edtValor2, [this] { Tratar([this] { MascararEndereco(edtValor2); }); });
    // A new code forgets the manufacturer loaded before.
    connect(edtValor1, &QLineEdit::textEdited, this, [this] {
        // textEdited is sent for the user's typing but not for setText, so the code written back
        // by CarregarFabricante does not discard the manufacturer just loaded.
        const int linha = lstCampos->currentRow();
        if (linha >= 0 && linha < Itens().size() && Itens().at(linha).Editor == TEditor::Fabricante) {
            FFabricante.reset();
            edtValor2->clear();
        }
    });
    connect(tblFiltros, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        // Column 1 holds the delete icon; clicks on the description do nothing here.
        if (coluna == 1)
            Tratar([this, linha] { ExcluirFiltro(linha); });
    });
    // No field is chosen yet, so the editors start hidden, and with no result the search is the
    // one shortcut on offer.
    LimparEditores();
    AtualizarAtalhos();
}

// Defined here, where TFabricante is a complete type, because destroying FFabricante has to delete
// one.
TfrmRelatorioProdutoCadastro::~TfrmRelatorioProdutoCadastro() = default;

// Export and print are offered just while there are rows. It has to run again after each change of
// cdsProdutos, as Pesquisar does.
void TfrmRelatorioProdutoCadastro::AtualizarAtalhos()
{
    if (TemDados(cdsProdutos))
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar});
}

// Brings the editors back to one neutral, hidden state: no text, validator, hint, read-only flag
// or loaded manufacturer. SelecionarCampo starts from here, so what one field sets up does not
// leak into the next; a property newly set there needs its reset here.
void TfrmRelatorioProdutoCadastro::LimparEditores()
{
    FFabricante.reset();
    edtValor1->clear();
    edtValor2->clear();
    cbbValor->clear();
    edtValor1->setValidator(nullptr);
    edtValor2->setValidator(nullptr);
    edtValor2->setReadOnly(false);
    edtValor1->setPlaceholderText(QString());
    edtValor2->setPlaceholderText(QString());
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblValor1, edtValor1, btnFabricante, lblValor2, edtValor2, cbbValor})
        w->setVisible(false);
}

// Rebuilds the editors for the current row. It runs on a change of row and again after Inserir,
// where it serves to empty the fields for the next value. With no row chosen the editors stay
// hidden.
void TfrmRelatorioProdutoCadastro::SelecionarCampo()
{
    LimparEditores();
    const int linha = lstCampos->currentRow();
    if (linha < 0 || linha >= Itens().size())
        return;
    const TItem& item = Itens().at(linha);
    lblValor1->setText(item.Legenda);
    lblValor1->setVisible(true);
    switch (item.Editor) {
    case TEditor::Valor:
        edtValor1->setVisible(true);
        break;
    case TEditor::Fabricante:
        edtValor1->setVisible(true);
        btnFabricante->setVisible(true);
        lblValor2->setText(u"Fabricante"_s);
        lblValor2->setVisible(true);
        // The second edit serves here to show the manufacturer's name, so it cannot be typed into.
        edtValor2->setReadOnly(true);
        edtValor2->setVisible(true);
        break;
    case TEditor::Faixa:
        edtValor1->setVisible(true);
        edtValor2->setVisible(true);
        // The hint is the part of the mask before the first semicolon: "00.00;0;_" would show as
        // "00.00". The other ranges are plain numbers and get no hint.
        if (item.Campo == u"nmEndereco"_s) {
            // The picking mask shows how a code reads; a code typed is shown through it on leaving.
            edtValor1->setPlaceholderText(FMascaraPicking.section(u';', 0, 0));
            edtValor2->setPlaceholderText(FMascaraPicking.section(u';', 0, 0));
        }
        break;
    case TEditor::Lista:
        cbbValor->setVisible(true);
        if (item.Campo == u"cdEnderecoSetor"_s) {
            // Its code is empty, and Inserir stores list values without an emptiness check, so
            // this choice goes to the query as an empty value. It is added before the sorted
            // sectors to stay at the top.
            cbbValor->addItem(u"Sem Endereço"_s, QString());
            const TDataPacket setores = TEnderecoSetor::Pesquisar({}, {}, u"1"_s);
            QList<std::pair<QString, QString>> itens;
            for (int i = 0; i < setores.RecordCount(); ++i)
                itens.append(
                    {setores.AsString(i, u"nmEnderecoSetor"_s), setores.AsString(i, u"cdEnderecoSetor"_s)});
            for (const auto& [nome, codigo] : PorNome(itens))
                cbbValor->addItem(nome, codigo);
        } else if (item.Campo == u"cdProdutoControle"_s) {
            // Unlike the sectors, these stay in the order the query returns.
            const TDataPacket controles = TProdutoControle::ListarControlesDeProduto();
            for (int i = 0; i < controles.RecordCount(); ++i)
                cbbValor->addItem(controles.AsString(i, u"nmProdutoControle"_s),
                                  controles.AsString(i, u"cdProdutoControle"_s));
        } else {
            // Líquido is the one list field left for this branch. Inserir compares the code with
            // "1" to pick its description, so the codes matter, not just the labels.
            cbbValor->addItem(u"NÃO"_s, u"0"_s);
            cbbValor->addItem(u"SIM"_s, u"1"_s);
        }
        cbbValor->setCurrentIndex(0);
        break;
    }
    // The second edit is limited to digits just for a range; for the manufacturer it holds a name.
    if (item.Numerico) {
        SoNumeros(edtValor1);
        if (item.Editor == TEditor::Faixa)
            SoNumeros(edtValor2);
    }
}

// Loads the manufacturer of a code and shows its code and name. The old one is dropped first, so a
// failed load leaves none behind and Inserir cannot use a stale one. It is called on leaving the
// edit, from the search window and from Inserir.
void TfrmRelatorioProdutoCadastro::CarregarFabricante(const QString& pCodigo)
{
    FFabricante.reset();
    edtValor2->clear();
    // Stops SairDoFabricante from starting a second load if the edit loses the focus while this
    // one runs. The scope guard lowers the flag on an exception too; otherwise leaving the edit
    // would no longer load anything.
    FCarregandoFabricante = true;
    const auto fim = qScopeGuard([this] { FCarregandoFabricante = false; });
    std::unique_ptr<TFabricante> fabricante;
    ComClasse([&] { fabricante = TFabricante::PegarFabricante(pCodigo); });
    // Writes back the code as a plain number, so if "007" finds manufacturer 7 the edit shows "7".
    // Inserir compares the text with that same form to tell whether the loaded manufacturer still
    // fits.
    edtValor1->setText(QString::number(fabricante->Codigo()));
    edtValor2->setText(fabricante->Nome());
    // Stored before the focus moves, so the leaving handler finds a manufacturer present.
    FFabricante = std::move(fabricante);
    btnInserir->setFocus();
}

// Shows a typed address through the picking mask, and does nothing for other fields. The text is
// cleaned before it is masked, so leaving the edit again starts from the bare code rather than
// from the masked one.
void TfrmRelatorioProdutoCadastro::MascararEndereco(QLineEdit* pCampo)
{
    if (lstCampos->currentRow() < 0 || Itens().at(lstCampos->currentRow()).Campo != u"nmEndereco"_s)
        return;
    // A text that is no address code stays as typed, for "Inserir" to refuse.
    const QString codigo = LimparEnderecoDigitado(pCampo->text());
    if (!codigo.isEmpty() && SoDigitos(codigo))
        pCampo->setText(AplicarMascara(codigo, FMascaraPicking));
}

// Loads the manufacturer when its code edit is left. An empty code loads nothing, and one already
// loaded is not fetched again; typing resets FFabricante, so a changed code does get loaded.
void TfrmRelatorioProdutoCadastro::SairDoFabricante()
{
    if (FCarregandoFabricante || lstCampos->currentRow() < 0 ||
        Itens().at(lstCampos->currentRow()).Editor != TEditor::Fabricante)
        return;
    const QString codigo = RemoverEspacos(edtValor1->text());
    edtValor1->setText(codigo);
    if (codigo.isEmpty() || FFabricante)
        return;
    CarregarFabricante(codigo);
}

void TfrmRelatorioProdutoCadastro::EscolherFabricante()
{
    // A result of zero or less counts as no choice and leaves the editors as they are.
    const int codigo = TfrmFabricantePesquisar::Escolher(this);
    if (codigo > 0)
        CarregarFabricante(QString::number(codigo));
}

// Puts the user back in the first edit and raises the field's message. Inserir goes on without a
// return after calling it, so it relies on LogException throwing; if that ever returned, a refused
// value would be stored.
void TfrmRelatorioProdutoCadastro::Faltando(const TItem& pItem)
{
    edtValor1->setFocus();
    LogException(pItem.Mensagem);
}

// Writes one filter row, with the field name as its key. The values are what the query works with;
// the description is what the user sees in the table.
void TfrmRelatorioProdutoCadastro::GravarFiltro(const QString& pCampo, const QString& pValor1,
                                                const QString& pValor2, const QString& pDescricao)
{
    // One row per field: a second filter of the same field replaces the first.
    if (cdsFiltros.Locate(u"nmCampo"_s, pCampo))
        cdsFiltros.Edit();
    else
        cdsFiltros.Append();
    cdsFiltros.FieldByName(u"nmCampo"_s).setValue(pCampo);
    cdsFiltros.FieldByName(u"vlCampo1"_s).setValue(pValor1);
    cdsFiltros.FieldByName(u"vlCampo2"_s).setValue(pValor2);
    cdsFiltros.FieldByName(u"dsCampo"_s).setValue(pDescricao);
    cdsFiltros.FieldByName(u"Excluir"_s).setValue(0);
    cdsFiltros.Post();
}

// Turns the editors into a filter: check the input, bring it to its stored form, build the
// description, then store and show it. Each refusal comes before GravarFiltro, so a rejected value
// leaves the existing filters unchanged.
void TfrmRelatorioProdutoCadastro::Inserir()
{
    const int linha = lstCampos->currentRow();
    if (linha < 0 || linha >= Itens().size()) {
        lstCampos->setFocus();
        LogException(u"Selecione o campo do filtro!"_s);
    }
    const TItem& item = Itens().at(linha);
    QString valor1 = RemoverEspacos(edtValor1->text());
    QString valor2 = RemoverEspacos(edtValor2->text());
    QString descricao;
    switch (item.Editor) {
    case TEditor::Valor:
        // Pasted text reaches a digits-only field too: it counts as no value.
        if (valor1.isEmpty() || (item.Numerico && !SoDigitos(valor1)))
            Faltando(item);
        // For the name, the value is quoted inside a sentence: abc gives Produtos contendo "abc"
        // no Nome. The code is simply added at the end.
        descricao = item.Campo == u"nmProduto"_s ? QString(item.Descricao + u'"' + valor1 + u"\" no Nome"_s)
                                                 : QString(item.Descricao + valor1);
        valor2.clear();
        break;
    case TEditor::Fabricante:
        if (valor1.isEmpty() || !SoDigitos(valor1))
            Faltando(item);
        // Needed when the loaded manufacturer is missing or belongs to another code. A text such
        // as "07" also differs from "7" and is loaded again. After this line FFabricante is set,
        // which the next lines depend on.
        if (!FFabricante || QString::number(FFabricante->Codigo()) != valor1)
            CarregarFabricante(valor1);
        valor1 = QString::number(FFabricante->Codigo());
        descricao = item.Descricao + FFabricante->Nome();
        valor2.clear();
        break;
    case TEditor::Faixa:
        // Addresses may be typed with their mask, so they are cleaned before the digit test. A
        // blank bound passes that test; just a text with other characters is refused, with a
        // message naming the bound at fault.
        if (item.Campo == u"nmEndereco"_s) {
            valor1 = LimparEnderecoDigitado(valor1);
            valor2 = LimparEnderecoDigitado(valor2);
            if (!SoDigitos(valor1)) {
                edtValor1->setFocus();
                LogException(u"Endereço Inicial inválido!"_s);
            }
            if (!SoDigitos(valor2)) {
                edtValor2->setFocus();
                LogException(u"Endereço Final inválido!"_s);
            }
        } else if (!SoDigitos(valor1) || !SoDigitos(valor2)) {
            Faltando(item);
        }
        // One bound alone filters for equality.
        if (valor1.isEmpty())
            valor1 = valor2;
        // With 10 in the first edit of Altura and the second blank, both become 10 and the text
        // reads "Produtos com Altura entre 10 e 10".
        if (valor2.isEmpty())
            valor2 = valor1;
        // After the copying above, an empty first value means that both were blank. The address is
        // the one range without a message, so there the blank pair is stored and means products
        // without an address; the other ranges are refused.
        if (valor1.isEmpty() && !item.Mensagem.isEmpty())
            Faltando(item);
        descricao = valor1.isEmpty() ? u"Produtos Sem Endereço"_s
                                     : QString(item.Descricao + valor1 + u" e "_s + valor2);
        break;
    case TEditor::Lista:
        // The code kept with the entry is stored, while the description uses the visible name.
        valor1 = cbbValor->currentData().toString();
        valor2.clear();
        if (item.Campo == u"Liquido"_s)
            descricao = valor1 == u"1"_s ? u"Produtos identificados como Líquido"_s
                                         : u"Produtos NÃO identificados como Líquido"_s;
        else
            descricao = item.Descricao + cbbValor->currentText();
        break;
    }
    GravarFiltro(item.Campo, valor1, valor2, descricao);
    MostrarFiltros();
    lstCampos->setFocus();
    // The row has not changed, so no selection signal comes; the editors are reset by this direct
    // call.
    SelecionarCampo();
}

// Removes the filter shown in that table row. It counts on MostrarFiltros having filled the table
// in record order.
void TfrmRelatorioProdutoCadastro::ExcluirFiltro(int pLinha)
{
    if (pLinha < 0 || pLinha >= cdsFiltros.RecordCount())
        return;
    // Table rows count from 0 and records from 1: a click on row 0 deletes record 1.
    cdsFiltros.SetRecNo(pLinha + 1);
    cdsFiltros.Delete();
    MostrarFiltros();
}

// Rebuilds the table from cdsFiltros and must follow each change to it, since the two are not
// linked. Lowering the row count drops surplus rows, and setItem hands each item to the table,
// which deletes the one it replaces.
void TfrmRelatorioProdutoCadastro::MostrarFiltros()
{
    const int descricao = cdsFiltros.FieldByName(u"dsCampo"_s).Index();
    const QIcon excluir = style()->standardIcon(QStyle::SP_DialogCancelButton);
    tblFiltros->setRowCount(cdsFiltros.RecordCount());
    for (int i = 0; i < cdsFiltros.RecordCount(); ++i) {
        tblFiltros->setItem(i, 0, new QTableWidgetItem(cdsFiltros.Valor(i, descricao).toString()));
        auto* imagem = new QTableWidgetItem(excluir, QString());
        imagem->setTextAlignment(Qt::AlignCenter);
        imagem->setToolTip(u"Excluir"_s);
        tblFiltros->setItem(i, 1, imagem);
    }
}

// Runs the query with the stored filters and lays out the grid. Without a filter it asks first,
// and an answer other than yes leaves the current result in place.
void TfrmRelatorioProdutoCadastro::Pesquisar()
{
    if (cdsFiltros.IsEmpty() &&
        TDialogo::Mensagem(
            u"Nenhum filtro foi informado!\r\nDeseja listar TODOS os produtos cadastrados no sistema?"_s,
            u"Confirmação"_s, TIcone::Aviso, mbYes | mbNo) != mbYes)
        return;
    // Kept in a local packet until both the query and the address formatting have succeeded; if
    // either throws, the grid still holds the previous result.
    TDataPacket lista;
    ComAguarde([&] {
        lista = TProduto::PesquisarCadastro(cdsFiltros.Data());
        // Puts the masked form of nmEndereco in Endereco, the column the grid shows below.
        TEndereco::FormatarLista(lista, TEscolhaMascara::Picking, {FMascaraPicking, {}}, u"nmEndereco"_s,
                                 u"Endereco"_s);
    });
    cdsProdutos.SetData(lista);
    const QList<std::pair<QString, QString>> colunas{{u"cdProduto"_s, u"Código"_s},
                                                     {u"nmProduto"_s, u"Produto"_s},
                                                     {u"nmEAN"_s, u"EAN"_s},
                                                     {u"nmFabricante"_s, u"Fabricante"_s},
                                                     {u"nmProdutoControle"_s, u"Tipo de Controle"_s},
                                                     {u"Embalagem"_s, u"Embalagem"_s},
                                                     {u"Altura"_s, u"Altura"_s},
                                                     {u"Largura"_s, u"Largura"_s},
                                                     {u"Comprimento"_s, u"Comprimento"_s},
                                                     {u"Volume"_s, u"Volume"_s},
                                                     {u"Peso"_s, u"Peso"_s},
                                                     {u"Liquido"_s, u"Líquido"_s},
                                                     {u"EstoqueMinimo"_s, u"Est. Mínimo"_s},
                                                     {u"EstoqueMaximo"_s, u"Est. Máximo"_s},
                                                     {u"ValidadeMinimaEntrada"_s, u"Val. Min. Entrada"_s},
                                                     {u"ValidadeMinimaSaida"_s, u"Val. Min. Saída"_s},
                                                     {u"Endereco"_s, u"Endereço"_s},
                                                     {u"nmEnderecoSetor"_s, u"Setor"_s}};
    // Hides the whole result first, so a column the query returns but the list above lacks stays
    // out of sight.
    for (int i = 0; i < cdsProdutos.FieldCount(); ++i)
        cdsProdutos.Fields(i).setVisible(false);
    auto* titulos = dbgProdutos->horizontalHeader();
    int posicao = 0;
    for (const auto& [campo, titulo] : colunas) {
        TField& f = cdsProdutos.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
        // The current place is looked up again for each column because earlier moves shift the
        // rest. With sections A, B, C and the wanted order C, B, moving C to 0 pushes B from place
        // 1 to 2, and it is from 2 that B must move to 1.
        titulos->moveSection(titulos->visualIndex(f.Index()), posicao++);
    }
    cdsProdutos.First();
    lblTotal->setText(u"Total Registros: "_s +
                      TfrmRelatorioEstoqueGrade::Quantidade(cdsProdutos.RecordCount()));
    // An empty result takes export and print away again.
    AtualizarAtalhos();
}

void TfrmRelatorioProdutoCadastro::Exportar()
{
    if (!TemDados(cdsProdutos))
        return;
    // The grid does not follow the export row by row.
    cdsProdutos.DisableControls();
    // Reconnects the grid even when the export throws; without it the grid would stay detached
    // from its data.
    const auto religar = qScopeGuard([this] { cdsProdutos.EnableControls(); });
    ExportarExcel(cdsProdutos);
}

// Prints the rows already loaded, without a new query, so filters changed since the last search
// have no effect on the paper.
void TfrmRelatorioProdutoCadastro::Imprimir()
{
    if (!TemDados(cdsProdutos))
        return;
    // Destroyed when this method returns, so the printing has to be finished within Button1Click.
    const auto impressao = std::make_unique<TFrmQrpCadastroProduto>(this);
    // The container shows the address through the picking mask itself.
    impressao->DefinirDados(SemCampos(cdsProdutos.Data(), {u"Endereco"_s}));
    impressao->Button1Click();
}
