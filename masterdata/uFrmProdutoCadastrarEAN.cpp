/*
 * Maintains the bar codes of one product. CarregarProduto puts the product in vgProduto and lists
 * its codes; Novo or Editar then puts one code in vgEAN and unlocks the fields, and SalvarRegistro
 * or ExcluirRegistro acts on that object and lists again. vgProduto outlives each edit, because
 * Limpar keeps it as long as the code field still shows its code. While a code is being edited the
 * list and the product search are locked.
 */
#include "masterdata/uFrmProdutoCadastrarEAN.h"
#include "ui_uFrmProdutoCadastrarEAN.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoEAN.h"

using namespace Qt::StringLiterals;

namespace {
QString MensagemEANInvalido(const QString& pEAN)
{
    return u"O EAN("_s + pEAN + u") contém caracter inválido! Corrija-o."_s;
}
} // namespace

TfrmProdutoCadastrarEAN::TfrmProdutoCadastrarEAN(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmProdutoCadastrarEAN>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroCodigosBarras);
    ui->dbgEAN->setDataSet(&cdsEAN);
    ui->dbgEAN->setOrdenarPeloTitulo(false);
    SoNumeros(ui->edtEAN);
    SoNumeros(ui->edtQuantidade);
    LigarCampoCodigo(ui->edtCodigo, [this](const QString& codigo) { CarregarProduto(codigo); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->dbgEAN, &QAbstractItemView::doubleClicked, this, [this] { Tratar([this] { Editar(); }); });
    // A main code stands for one unit.
    connect(ui->chkPrincipal, &QCheckBox::toggled, this, [this](bool marcado) {
        // toggled also fires when Exibir or Limpar changes the box. The quantity opens only while
        // editing and with the box unticked, so it stays locked in idle mode.
        if (marcado)
            ui->edtQuantidade->setText(u"1"_s);
        ui->edtQuantidade->setEnabled(vgHabilitado && !marcado);
    });
    connect(ui->edtEAN, &QLineEdit::editingFinished, this, [this] {
        if (ui->edtEAN->isEnabled() && !ui->edtEAN->text().isEmpty())
            ui->edtEAN->setText(RemoverCaracteres(ui->edtEAN->text()));
    });
    Limpar();
    Desabilitar();
}

TfrmProdutoCadastrarEAN::~TfrmProdutoCadastrarEAN() = default;

// ---------------------------------------------------------------- product and list

void TfrmProdutoCadastrarEAN::CarregarProduto(const QString& pCodigo)
{
    // Fetched into a local first: if PegarProduto raises, the product and list on screen stay as
    // they were.
    std::unique_ptr<TProduto> produto = TProduto::PegarProduto(pCodigo);
    vgEAN.reset();
    vgProduto = std::move(produto);
    // The field now shows the product's own code even if a bar code was typed. vgProduto is set
    // before this, because Limpar drops a product whose code differs from the text shown.
    ui->edtCodigo->setText(QString::number(vgProduto->Codigo()));
    ui->edtProduto->setText(vgProduto->Nome());
    ListarEANs();
    Desabilitar();
    ui->dbgEAN->setFocus();
}

void TfrmProdutoCadastrarEAN::ListarEANs()
{
    if (!vgProduto) {
        cdsEAN.Close();
        return;
    }
    const TDataPacket codigos = TProdutoEAN::ListarParaCadastro(vgProduto->Codigo());
    cdsEAN.SetData(codigos);
    ui->dbgEAN->setColumnWidth(codigos.IndiceDoCampo(u"nmEAN"_s), 110);
    // The first code that holds anything but digits is pointed out.
    for (int i = 0; i < codigos.RecordCount(); ++i) {
        const QString ean = codigos.AsString(i, u"nmEAN"_s);
        if (RemoverCaracteres(ean) != ean) {
            TDialogo::Erro(MensagemEANInvalido(ean), TituloDaAplicacao());
            break;
        }
    }
}

// ---------------------------------------------------------------- modes

void TfrmProdutoCadastrarEAN::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(true);
    ui->btnPesquisar->setEnabled(true);
    ui->edtEAN->setEnabled(false);
    ui->edtQuantidade->setEnabled(false);
    ui->chkPrincipal->setEnabled(false);
    ui->dbgEAN->setEnabled(true);
    // A new code needs a product to belong to, so aNovo is offered only when one is loaded. For
    // the same reason CarregarProduto calls this after setting vgProduto.
    HabilitarAtalhos(vgProduto ? TListaAtalhos{aNovo, aPesquisar} : TListaAtalhos{aPesquisar});
}

void TfrmProdutoCadastrarEAN::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(false);
    ui->btnPesquisar->setEnabled(false);
    ui->edtEAN->setEnabled(true);
    ui->chkPrincipal->setEnabled(true);
    // Repeats the rule of the main code, since the box may have been set by Exibir while the
    // window was still idle.
    ui->edtQuantidade->setEnabled(!ui->chkPrincipal->isChecked());
    ui->dbgEAN->setEnabled(false);
    // Deleting is offered only for a code taken from the list, which has a number above zero, and
    // not for one just started by Novo.
    if (vgEAN && vgEAN->Codigo() > 0)
        HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    else
        HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtEAN->setFocus();
}

// The bar code being edited goes; the product goes too once the code field no longer shows it.
void TfrmProdutoCadastrarEAN::Limpar()
{
    ui->edtEAN->clear();
    ui->edtQuantidade->clear();
    ui->chkPrincipal->setChecked(false);
    vgEAN.reset();
    // With product 120 loaded, " 120 " in the code field keeps the product and its list, while
    // "12" drops both.
    if (vgProduto && ui->edtCodigo->text().trimmed() == QString::number(vgProduto->Codigo()))
        return;
    vgProduto.reset();
    ui->edtProduto->clear();
    cdsEAN.Close();
    // Without a product aNovo has to go in idle mode; during an edit the shortcuts are those set
    // by Habilitar.
    if (!vgHabilitado)
        HabilitarAtalhos({aPesquisar});
}

void TfrmProdutoCadastrarEAN::LimparVariaveis()
{
    vgEAN.reset();
    vgProduto.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmProdutoCadastrarEAN::Exibir(const TProdutoEAN& pEAN)
{
    ui->edtEAN->setText(pEAN.EAN());
    ui->chkPrincipal->setChecked(pEAN.Principal());
    // Set after the box, whose handler writes 1 when it becomes ticked; the stored quantity is
    // then the one shown.
    ui->edtQuantidade->setText(QString::number(pEAN.Quantidade()));
}

void TfrmProdutoCadastrarEAN::Novo()
{
    if (!vgProduto)
        return;
    // Limpar resets vgEAN, so it must run before the new object is created.
    Limpar();
    vgEAN = std::make_unique<TProdutoEAN>();
    vgEAN->setCodigoProduto(vgProduto->Codigo());
    Habilitar();
}

void TfrmProdutoCadastrarEAN::Editar()
{
    if (vgHabilitado)
        return;
    if (!vgProduto || !cdsEAN.Active() || cdsEAN.IsEmpty())
        throw Exception(u"Operação inválida!\rNão há registro para ser alterado."_s);
    // Built from the current row of the list without another query; an "X" in Principal marks the
    // main code.
    auto ean = std::make_unique<TProdutoEAN>();
    ean->setCodigo(cdsEAN.FieldByName(u"cdEAN"_s).AsInteger());
    ean->setCodigoProduto(vgProduto->Codigo());
    ean->setEAN(cdsEAN.FieldByName(u"nmEAN"_s).AsString());
    ean->setPrincipal(cdsEAN.FieldByName(u"Principal"_s).AsString() == u"X"_s);
    ean->setQuantidade(cdsEAN.FieldByName(u"qtEAN"_s).AsInteger());
    // Habilitar reads both the box and vgEAN to choose the open fields and shortcuts, so the two
    // are set before it.
    Exibir(*ean);
    vgEAN = std::move(ean);
    Habilitar();
}

void TfrmProdutoCadastrarEAN::Pesquisar()
{
    const qint64 codigo = TfrmProdutoPesquisar::Escolher(this);
    if (codigo == 0)
        return;
    ui->edtCodigo->setText(QString::number(codigo));
    CarregarProduto(QString::number(codigo));
}

// ---------------------------------------------------------------- save and delete

void TfrmProdutoCadastrarEAN::SalvarRegistro()
{
    const auto recusar = [this](QWidget* campo, const QString& mensagem) {
        campo->setFocus();
        Log(mensagem);
        throw Exception(mensagem);
    };
    if (!vgProduto || !vgEAN)
        Abort();
    // Pasted or stored text is checked whole, not only keystroke by keystroke.
    const QString ean = RemoverEspacos(ui->edtEAN->text());
    // Spaces are dropped, any other non-digit is refused: "789 1000" becomes "7891000", while
    // "789A" raises the message.
    if (RemoverCaracteres(ean) != ean)
        recusar(ui->edtEAN, MensagemEANInvalido(ean));
    bool numero = false;
    const int quantidade = ui->edtQuantidade->text().trimmed().toInt(&numero);
    if (!numero)
        recusar(ui->edtQuantidade, u"Quantidade inválida!"_s);
    vgEAN->setEAN(ean);
    vgEAN->setPrincipal(ui->chkPrincipal->isChecked());
    vgEAN->setQuantidade(quantidade);
    vgEAN->Salvar();
    // Listing needs vgProduto, which Limpar may release, so it comes first.
    ListarEANs();
    Limpar();
}

void TfrmProdutoCadastrarEAN::ExcluirRegistro()
{
    // A code never stored has number 0 and nothing to delete.
    if (!vgEAN || vgEAN->Codigo() == 0)
        Abort();
    TProdutoEAN::Excluir(vgEAN->Codigo());
    ListarEANs();
}
