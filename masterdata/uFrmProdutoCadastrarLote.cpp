/*
 * Corrects the name and dates of a product's lots. CarregarProduto sets vgProduto and lists the
 * lots; Editar copies the current row into vgLote and unlocks the three fields, and SalvarRegistro
 * checks them, writes the change through vgLote and lists again. Lots are only edited here,
 * neither added nor deleted. Filtrar decides whether lots with a zero total are listed, and the
 * drawing handler greys them when they are. As long as the code field still shows the product,
 * Limpar ends the edit but keeps the list.
 */
#include "masterdata/uFrmProdutoCadastrarLote.h"
#include "ui_uFrmProdutoCadastrarLote.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uTUsuario.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoControle.h"

using namespace Qt::StringLiterals;

namespace {
// A date field's text as dd/mm/yyyy (an invalid date when it is not one).
QDate lerData(const QLineEdit* pCampo)
{
    // In Qt's format MM is the month and mm the minutes, so the case matters. An empty text or an
    // impossible day, such as 31 February, gives an invalid date.
    return QDate::fromString(pCampo->text().trimmed(), u"dd/MM/yyyy"_s);
}
} // namespace

TfrmProdutoCadastrarLote::TfrmProdutoCadastrarLote(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmProdutoCadastrarLote>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroLotes);
    ui->dbgLotes->setDataSet(&cdsLotes);
    LigarCampoCodigo(ui->edtCodigo, [this](const QString& codigo) { CarregarProduto(codigo); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->dbgLotes, &QAbstractItemView::doubleClicked, this, [this] { Tratar([this] { Editar(); }); });
    connect(ui->chkExibirTodos, &QCheckBox::toggled, this, [this] { Tratar([this] { Filtrar(); }); });
    // textEdited fires for the user's typing and not for setText, so the handler does not call
    // itself. setText moves the cursor to the end, hence the saved position: typing b after the L
    // of "L12" gives "LB12" with the cursor still at 2.
    connect(ui->edtLote, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int posicao = ui->edtLote->cursorPosition();
        ui->edtLote->setText(texto.toUpper());
        ui->edtLote->setCursorPosition(posicao);
    });
    // Lots without stock: grey, black text, bold while selected in the focused grid.
    ui->dbgLotes->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const int total = cdsLotes.FieldByName(u"qtTotal"_s).Index();
        // A lot with stock, even a negative total, keeps the grid's own colours. Rows with zero
        // appear only when the box to show all is ticked, as Filtrar hides them otherwise.
        if (cdsLotes.Valor(linha, total).toInt() != 0)
            return;
        cor.Fundo = CorEstoqueZerado;
        cor.Texto = QColor(Qt::black);
        if (cor.Selecionada && cor.Focada) {
            QFont fonte = ui->dbgLotes->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    Limpar();
    Desabilitar();
}

TfrmProdutoCadastrarLote::~TfrmProdutoCadastrarLote() = default;

// ---------------------------------------------------------------- product and list

void TfrmProdutoCadastrarLote::CarregarProduto(const QString& pCodigo)
{
    // Read into a local first, so a failure here leaves the product and lots shown untouched.
    std::unique_ptr<TProduto> produto = TProduto::PegarProduto(pCodigo);
    vgLote.reset();
    vgProduto = std::move(produto);
    // vgProduto already holds the new product at this point; Limpar compares it with this text and
    // would release a product that does not match.
    ui->edtCodigo->setText(QString::number(vgProduto->Codigo()));
    ui->edtProduto->setText(vgProduto->Nome());
    ListarLotes();
    Desabilitar();
    ui->dbgLotes->setFocus();
}

void TfrmProdutoCadastrarLote::ListarLotes()
{
    if (!vgProduto) {
        cdsLotes.Close();
        return;
    }
    TDataPacket lotes = TProduto::ListarLotes(vgProduto->Codigo());
    // The columns to show, with their title and display format; an empty format sets none.
    const struct
    {
        const char16_t* Campo;
        const char16_t* Titulo;
        const char16_t* Formato;
    } colunas[] = {{u"nmLote", u"Lote", u""},
                   {u"dtFabricacao", u"Fabricação", u"dd/mm/yy"},
                   {u"dtVencimento", u"Vencimento", u"dd/mm/yy"},
                   {u"qtEspera", u"Est. Espera", u""},
                   {u"qtEstoque", u"Est. Produção", u""},
                   {u"qtSegregada", u"Est. Segregado", u""},
                   {u"qtCrossDocking", u"Est. Cross", u""}};
    // All fields are hidden first and the listed ones shown again. The hidden ones stay in the
    // data: Editar reads cdLote, and the filter and the drawing handler use qtTotal.
    for (int i = 0; i < lotes.FieldCount(); ++i)
        lotes.Field(i).Visible = false;
    for (const auto& c : colunas) {
        TFieldDef& campo = lotes.Field(lotes.IndiceDoCampo(QString::fromUtf16(c.Campo)));
        campo.Visible = true;
        campo.DisplayLabel = QString::fromUtf16(c.Titulo);
        campo.DisplayFormat = QString::fromUtf16(c.Formato);
    }
    // Titles, formats and visibility are set on the packet before it is handed to the data set.
    cdsLotes.SetData(lotes);
    cdsLotes.setIndexFieldNames(u"nmLote;dtFabricacao;dtVencimento"_s);
    // The new data has to follow the box as it stands now, so the filter is applied after each
    // load.
    Filtrar();
}

void TfrmProdutoCadastrarLote::Filtrar()
{
    if (!cdsLotes.Active())
        return;
    if (ui->chkExibirTodos->isChecked()) {
        cdsLotes.setFiltered(false);
        return;
    }
    // Only a total of exactly zero is hidden; a lot at -5 stays in the list.
    cdsLotes.setFilter(u"(qtTotal <> 0)"_s);
    cdsLotes.setFiltered(true);
}

// ---------------------------------------------------------------- modes

void TfrmProdutoCadastrarLote::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(true);
    ui->btnPesquisar->setEnabled(true);
    for (QWidget* campo :
         std::initializer_list<QWidget*>{ui->edtLote, ui->edtDtFabricacao, ui->edtDtVencimento})
        campo->setEnabled(false);
    // List and box are open only in idle mode; Habilitar locks them, so the current row and the
    // filter cannot change under the lot being edited.
    ui->dbgLotes->setEnabled(true);
    ui->chkExibirTodos->setEnabled(true);
    HabilitarAtalhos({aPesquisar});
}

void TfrmProdutoCadastrarLote::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(false);
    ui->btnPesquisar->setEnabled(false);
    for (QWidget* campo :
         std::initializer_list<QWidget*>{ui->edtLote, ui->edtDtFabricacao, ui->edtDtVencimento})
        campo->setEnabled(true);
    ui->dbgLotes->setEnabled(false);
    ui->chkExibirTodos->setEnabled(false);
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtLote->setFocus();
}

// The lot being edited goes; the product goes too once the code field no longer shows it.
void TfrmProdutoCadastrarLote::Limpar()
{
    ui->edtLote->clear();
    ui->edtDtFabricacao->clear();
    ui->edtDtVencimento->clear();
    vgLote.reset();
    // Still the same product in the code field: only the edit ends, and its lots stay listed.
    if (vgProduto && ui->edtCodigo->text().trimmed() == QString::number(vgProduto->Codigo()))
        return;
    vgProduto.reset();
    ui->edtProduto->clear();
    cdsLotes.Close();
}

void TfrmProdutoCadastrarLote::LimparVariaveis()
{
    vgLote.reset();
    vgProduto.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmProdutoCadastrarLote::Editar()
{
    // A double click during an edit must not replace the lot in vgLote.
    if (vgHabilitado)
        return;
    if (!vgProduto || !cdsLotes.Active() || cdsLotes.IsEmpty())
        throw Exception(u"Operação inválida!\rNão há registro para ser alterado."_s);
    // The product is read again, so the control type tested is the stored one and not that of the
    // time of loading. This second object is then handed over to the lot, while vgProduto remains
    // with the window.
    std::unique_ptr<TProduto> produto = TProduto::PegarProduto(QString::number(vgProduto->Codigo()));
    if (produto->Controle().Codigo() == 3)
        throw Exception(u"Operação não permitida!\rO produto selecionado não permite edição dos Lotes"_s);
    auto lote = std::make_unique<TLote>();
    lote->setCodigo(cdsLotes.FieldByName(u"cdLote"_s).AsInteger());
    lote->setProduto(std::move(produto));
    lote->setLote(cdsLotes.FieldByName(u"nmLote"_s).AsString());
    // Keeps the name as it was before the edit. SalvarRegistro changes only the current name, so
    // Alterar has both at hand.
    lote->setLoteAntigo(lote->Lote());
    lote->setDataFabricacao(cdsLotes.FieldByName(u"dtFabricacao"_s).AsDateTime());
    lote->setDataVencimento(cdsLotes.FieldByName(u"dtVencimento"_s).AsDateTime());
    // With no user object the name is left empty instead of reading through a null pointer.
    lote->setUsuario(vgUsuario ? vgUsuario->Nome() : QString());
    ui->edtLote->setText(lote->Lote());
    // Written in the format lerData reads, so an untouched date passes the check at save time. A
    // lot without a date shows a blank field, which must be filled before saving.
    ui->edtDtFabricacao->setText(lote->DataFabricacao().toString(u"dd/MM/yyyy"_s));
    ui->edtDtVencimento->setText(lote->DataVencimento().toString(u"dd/MM/yyyy"_s));
    vgLote = std::move(lote);
    Habilitar();
}

void TfrmProdutoCadastrarLote::Pesquisar()
{
    const qint64 codigo = TfrmProdutoPesquisar::Escolher(this);
    if (codigo == 0)
        return;
    ui->edtCodigo->setText(QString::number(codigo));
    CarregarProduto(QString::number(codigo));
}

// ---------------------------------------------------------------- save

void TfrmProdutoCadastrarLote::SalvarRegistro()
{
    if (!vgLote)
        Abort();
    // Changes only the object in memory; if a date is refused below, the edit goes on and the next
    // save sets the name again.
    vgLote->setLote(ui->edtLote->text().trimmed());
    // Each date from its field; when both fail, the second message is the one given.
    QString erro;
    const QDate fabricacao = lerData(ui->edtDtFabricacao);
    if (!fabricacao.isValid()) {
        erro = u"Data de Fabricação inválida."_s;
        ui->edtDtFabricacao->setFocus();
    }
    // Checked even when the first date failed. The focus follows the message: with both wrong it
    // ends in the expiry field.
    const QDate vencimento = lerData(ui->edtDtVencimento);
    if (!vencimento.isValid()) {
        erro = u"Data de Vencimento inválida."_s;
        ui->edtDtVencimento->setFocus();
    }
    if (!erro.isEmpty()) {
        Log(u"Operação inválida! "_s + erro);
        throw Exception(u"Operação inválida!\r"_s + erro);
    }
    // The fields carry no time, so each date is stored as the start of its day.
    vgLote->setDataFabricacao(fabricacao.startOfDay());
    vgLote->setDataVencimento(vencimento.startOfDay());
    vgLote->Alterar();
    // Listed before clearing, because Limpar may release the product the list is read for. If
    // Alterar raises, neither runs and the typed values remain.
    ListarLotes();
    Limpar();
}
