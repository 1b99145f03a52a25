/*
 * Edits the separation-error exceptions of one product at a time, in two modes. Idle, a code or
 * the search leads to CarregarProduto, which keeps the product and lists its exceptions; Novo or
 * Editar then sets vgExcecao, and Habilitar opens the fields. SalvarRegistro writes the fields
 * back into vgExcecao, saves it under vgProduto's code and reloads the list. Saving and deleting
 * both abort while vgExcecao is null.
 */
#include "outbound/uFrmErroExcecaoCadastrar.h"
#include "ui_uFrmErroExcecaoCadastrar.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTProduto.h"
#include "outbound/uTErroExcecao.h"

using namespace Qt::StringLiterals;

TfrmErroExcecaoCadastrar::TfrmErroExcecaoCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmErroExcecaoCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::ExcecoesErroSeparacao);
    // Two-digit years, as the dates are shown in the list.
    ui->edtDataInicial->setInputMask(u"99/99/99;_"_s);
    ui->edtDataFinal->setInputMask(u"99/99/99;_"_s);
    ui->dbgExcecoes->setDataSet(&cdsExcecoes);
    LigarCampoCodigo(ui->edtCodigo, [this](const QString& codigo) { CarregarProduto(codigo); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->dbgExcecoes, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { Editar(); }); });
    // Limpar runs with no product yet, so it closes the list, and Desabilitar then offers only the
    // search. Called from the constructor, both resolve to this class's versions, not to an
    // override in a derived class.
    Limpar();
    Desabilitar();
}

TfrmErroExcecaoCadastrar::~TfrmErroExcecaoCadastrar() = default;

// ---------------------------------------------------------------- product and list

void TfrmErroExcecaoCadastrar::CarregarProduto(const QString& pCodigo)
{
    if (pCodigo.trimmed().isEmpty())
        return;
    // The lookup fills a local first: if it throws, the current product, exception and list stay
    // as they were.
    std::unique_ptr<TProduto> produto = TProduto::PegarCadastro(pCodigo);
    vgExcecao.reset();
    vgProduto = std::move(produto);
    // setText does not fire the field's edit handler, so the product stays loaded.
    ui->edtCodigo->setText(QString::number(vgProduto->Codigo()));
    ui->edtProduto->setText(vgProduto->Nome());
    ListarExcecoes();
    // Desabilitar chooses the shortcuts by vgProduto, so it has to run after the product is set
    // for Novo to be offered.
    Desabilitar();
    ui->dbgExcecoes->setFocus();
}

void TfrmErroExcecaoCadastrar::ListarExcecoes()
{
    if (!vgProduto) {
        cdsExcecoes.Close();
        return;
    }
    cdsExcecoes.SetData(TErroExcecao::ListarExcecoes(vgProduto->Codigo()));
    MostrarColunas(ui->dbgExcecoes, cdsExcecoes,
                   {{u"dtInicial", u"Data Inicial"}, {u"dtFinal", u"Data Final"}, {u"Motivo", u"Motivo"}});
    for (const QString& campo : {u"dtInicial"_s, u"dtFinal"_s})
        cdsExcecoes.FieldByName(campo).setDisplayFormat(u"dd/mm/yy"_s);
}

void TfrmErroExcecaoCadastrar::Pesquisar()
{
    const qint64 codigo = TfrmProdutoPesquisar::Escolher(this);
    if (codigo == 0)
        return;
    ui->edtCodigo->setText(QString::number(codigo));
    CarregarProduto(QString::number(codigo));
}

// ---------------------------------------------------------------- modes

void TfrmErroExcecaoCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(true);
    ui->btnPesquisar->setEnabled(true);
    ui->edtProduto->setEnabled(true);
    for (QWidget* campo :
         std::initializer_list<QWidget*>{ui->edtDataInicial, ui->edtDataFinal, ui->edtMotivo})
        campo->setEnabled(false);
    ui->dbgExcecoes->setEnabled(true);
    if (vgProduto)
        HabilitarAtalhos({aNovo, aPesquisar});
    else
        HabilitarAtalhos({aPesquisar});
}

void TfrmErroExcecaoCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(false);
    ui->btnPesquisar->setEnabled(false);
    ui->edtProduto->setEnabled(false);
    for (QWidget* campo :
         std::initializer_list<QWidget*>{ui->edtDataInicial, ui->edtDataFinal, ui->edtMotivo})
        campo->setEnabled(true);
    ui->dbgExcecoes->setEnabled(true);
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    ui->edtDataInicial->setFocus();
}

// The exception being edited goes; the product goes too once the code field no longer
// shows it (the code was typed over), and then only the search is offered.
void TfrmErroExcecaoCadastrar::Limpar()
{
    ui->edtDataInicial->clear();
    ui->edtDataFinal->clear();
    ui->edtMotivo->clear();
    vgExcecao.reset();
    // The comparison is of text, so "007" would not count as product 7. CarregarProduto avoids
    // that by rewriting the field with the plain number, so a difference here means the field
    // changed afterwards.
    if (vgProduto && ui->edtCodigo->text().trimmed() != QString::number(vgProduto->Codigo())) {
        vgProduto.reset();
        ui->edtProduto->clear();
        if (!vgHabilitado)
            Desabilitar();
    }
    ListarExcecoes();
}

void TfrmErroExcecaoCadastrar::LimparVariaveis()
{
    vgExcecao.reset();
    vgProduto.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmErroExcecaoCadastrar::Novo()
{
    if (!vgProduto)
        Abort();
    // Limpar resets vgExcecao, so the new exception must be created after it; Habilitar comes last
    // and opens fields that are already blank.
    Limpar();
    vgExcecao = std::make_unique<TErroExcecao>();
    Habilitar();
}

void TfrmErroExcecaoCadastrar::Editar()
{
    if (!vgProduto || !cdsExcecoes.Active() || cdsExcecoes.IsEmpty())
        LogException(u"Operação inválida!\rNão há registro para ser alterado."_s);
    auto excecao = std::make_unique<TErroExcecao>();
    excecao->setCodigo(cdsExcecoes.FieldByName(u"cdErroExcecao"_s).AsInteger());
    excecao->setDataInicial(cdsExcecoes.FieldByName(u"dtInicial"_s).AsDateTime());
    excecao->setDataFinal(cdsExcecoes.FieldByName(u"dtFinal"_s).AsDateTime());
    excecao->setMotivo(cdsExcecoes.FieldByName(u"Motivo"_s).AsString());
    // In Qt's format MM is the month and mm the minutes, unlike the dd/mm/yy given to the list's
    // setDisplayFormat; the two-digit year fits the input mask.
    ui->edtDataInicial->setText(excecao->DataInicial().toString(u"dd/MM/yy"_s));
    ui->edtDataFinal->setText(excecao->DataFinal().toString(u"dd/MM/yy"_s));
    ui->edtMotivo->setText(excecao->Motivo());
    vgExcecao = std::move(excecao);
    Habilitar();
}

// ---------------------------------------------------------------- save and delete

void TfrmErroExcecaoCadastrar::SalvarRegistro()
{
    if (!vgProduto || !vgExcecao)
        Abort();
    // Both dates are validated before vgExcecao is touched, so a validation that throws leaves it
    // unchanged.
    const QDate inicial = ValidarData(ui->edtDataInicial, u"Data Inicial"_s);
    const QDate final_ = ValidarData(ui->edtDataFinal, u"Data Final"_s);
    vgExcecao->setDataInicial(inicial.startOfDay());
    vgExcecao->setDataFinal(final_.startOfDay());
    vgExcecao->setMotivo(ui->edtMotivo->text());
    vgExcecao->Salvar(vgProduto->Codigo(), *vgHistorico);
    // Drops the saved exception and queries the list again, so that it shows the saved row; the
    // product stays as long as the code field still shows its number.
    Limpar();
}

void TfrmErroExcecaoCadastrar::ExcluirRegistro()
{
    // Only the code is used, so changes typed into the fields and not saved have no effect on the
    // deletion.
    if (!vgExcecao)
        Abort();
    TErroExcecao::Excluir(vgExcecao->Codigo(), *vgHistorico);
}
