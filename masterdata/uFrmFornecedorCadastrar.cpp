/*
 * Loads one supplier and edits its minimum validity. The code field and the search both end in
 * CarregarFornecedor, which fills vgFornecedor and enters edit mode; SalvarRegistro writes the
 * value through it. Habilitar and Desabilitar swap the two halves of the window: code and search
 * when idle, validity when editing.
 */
#include "masterdata/uFrmFornecedorCadastrar.h"
#include "ui_uFrmFornecedorCadastrar.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmFornecedorPesquisar.h"
#include "masterdata/uTFornecedor.h"

using namespace Qt::StringLiterals;

TfrmFornecedorCadastrar::TfrmFornecedorCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmFornecedorCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroFornecedores);
    SoNumeros(ui->edtValidade);
    LigarCampoCodigo(ui->edtCodigo, [this](const QString& codigo) { CarregarFornecedor(codigo); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    // Emptied, the validity becomes 0, selected, so that the next digit replaces it.
    connect(ui->edtValidade, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // setText below fires this signal again, and the text "0" ends that second call here. A
        // disabled field may stay blank.
        if (!texto.isEmpty() || !ui->edtValidade->isEnabled())
            return;
        ui->edtValidade->setText(u"0"_s);
        ui->edtValidade->selectAll();
    });
    Limpar();
    Desabilitar();
}

TfrmFornecedorCadastrar::~TfrmFornecedorCadastrar() = default;

void TfrmFornecedorCadastrar::CarregarFornecedor(const QString& pCodigo)
{
    // The previous supplier is dropped first, so a failed load leaves none behind and never
    // reaches Habilitar.
    Limpar();
    bool numero = false;
    // Texts such as "12a", an empty one or a number too large for an int are refused.
    const int codigo = pCodigo.trimmed().toInt(&numero);
    if (!numero)
        LogException(u"Código do Fornecedor inválido!"_s);
    vgFornecedor = TFornecedor::PegarFornecedor(codigo);
    // The code is rewritten from the record, so a typed "007" becomes "7", the form Limpar
    // compares with.
    ui->edtCodigo->setText(QString::number(vgFornecedor->Codigo()));
    ui->edtFornecedor->setText(vgFornecedor->Nome());
    ui->edtValidade->setText(QString::number(vgFornecedor->ValidadeMinima()));
    Habilitar();
}

void TfrmFornecedorCadastrar::Pesquisar()
{
    const int codigo = TfrmFornecedorPesquisar::Escolher(this);
    if (codigo == 0)
        return;
    CarregarFornecedor(QString::number(codigo));
}

// ---------------------------------------------------------------- modes

void TfrmFornecedorCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(true);
    ui->btnPesquisar->setEnabled(true);
    ui->edtValidade->setEnabled(false);
    HabilitarAtalhos({aPesquisar});
}

void TfrmFornecedorCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(false);
    ui->btnPesquisar->setEnabled(false);
    ui->edtValidade->setEnabled(true);
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtValidade->setFocus();
    ui->edtValidade->selectAll();
}

// The code goes with the supplier it shows; a code being typed stays.
void TfrmFornecedorCadastrar::Limpar()
{
    // This must run before the reset, since it needs the loaded code: with supplier 7 loaded, "7"
    // is cleared and "12" stays.
    if (vgFornecedor && ui->edtCodigo->text().trimmed() == QString::number(vgFornecedor->Codigo()))
        ui->edtCodigo->clear();
    ui->edtFornecedor->clear();
    ui->edtValidade->clear();
    vgFornecedor.reset();
}

void TfrmFornecedorCadastrar::LimparVariaveis()
{
    vgFornecedor.reset();
    TfrmPadrao::LimparVariaveis();
}

// ---------------------------------------------------------------- save

void TfrmFornecedorCadastrar::SalvarRegistro()
{
    if (!vgFornecedor)
        Abort();
    // The whole text is read: a pasted text that is no count of months is refused too.
    bool numero = false;
    const int validade = ui->edtValidade->text().trimmed().toInt(&numero);
    // Zero is accepted; "-1" parses but is refused, as is "3,5".
    if (!numero || validade < 0) {
        ui->edtValidade->setFocus();
        LogException(u"Validade Mínima inválida!"_s);
    }
    // The history is refreshed only after the value is accepted and before Salvar, which receives
    // it.
    AtualizarHistorico();
    vgFornecedor->setValidadeMinima(validade);
    vgFornecedor->Salvar(*vgHistorico);
}
