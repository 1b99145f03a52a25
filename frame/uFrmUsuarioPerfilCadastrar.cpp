/*
 * Edits one profile through a TUsuarioPerfil held in vgPerfil. CarregarPerfil and Novo build that
 * object in a local variable, hand it to vgPerfil and let MostrarListas copy its lists into the
 * two data sets behind the grids. From then on the marks live in the data sets, until
 * SalvarRegistro puts them and the name back into the object and has it saved. Desabilitar and
 * Habilitar switch between choosing a code and editing, and Limpar depends on which of the two is
 * in force.
 */
#include "frame/uFrmUsuarioPerfilCadastrar.h"
#include "ui_uFrmUsuarioPerfilCadastrar.h"

#include "frame/core/uException.h"
#include "frame/uFrmUsuarioPerfilPesquisar.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uTHistorico.h"
#include "frame/uTUsuarioPerfil.h"

using namespace Qt::StringLiterals;

TfrmUsuarioPerfilCadastrar::TfrmUsuarioPerfilCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmUsuarioPerfilCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroPerfisUsuario);
    ui->dbgModulos->setDataSet(&cdsModulos);
    ui->dbgFuncoes->setDataSet(&cdsFuncoes);
    ExibirCheckBox(ui->dbgModulos, u"Ativo"_s);
    ExibirCheckBox(ui->dbgFuncoes, u"Ativo"_s);
    MarcarComEspaco(ui->dbgModulos, u"Ativo"_s);
    MarcarComEspaco(ui->dbgFuncoes, u"Ativo"_s);

    LigarCampoCodigo(ui->edtCodigo, [this](const QString& codigo) { CarregarPerfil(codigo); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    // Connected to clicked, which Qt does not emit for setChecked, so the unchecking in Limpar
    // does not run MarcarTodos on the data sets it has just closed.
    connect(ui->chkTodosModulos, &QCheckBox::clicked, this,
            [this](bool marcado) { MarcarTodos(cdsModulos, u"Ativo"_s, marcado); });
    connect(ui->chkTodosFuncoes, &QCheckBox::clicked, this,
            [this](bool marcado) { MarcarTodos(cdsFuncoes, u"Ativo"_s, marcado); });

    Desabilitar();
    Limpar();
}

// Defined here because the unique_ptr members need the complete Ui and TUsuarioPerfil types to
// delete them.
TfrmUsuarioPerfilCadastrar::~TfrmUsuarioPerfilCadastrar() = default;

// ---------------------------------------------------------------- states

void TfrmUsuarioPerfilCadastrar::HabilitarCampos(bool edicao)
{
    ui->edtCodigo->setEnabled(!edicao);
    ui->btnPesquisar->setEnabled(!edicao);
    ui->edtNome->setEnabled(edicao);
    ui->pgcPerfil->setEnabled(edicao);
    ui->pgcPerfil->setCurrentWidget(ui->tsModulos);
}

void TfrmUsuarioPerfilCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    HabilitarCampos(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TfrmUsuarioPerfilCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    HabilitarCampos(true);
}

void TfrmUsuarioPerfilCadastrar::Limpar()
{
    TfrmPadrao::Limpar();
    // While the code field is enabled the user may be typing in it, so its text stays; when it is
    // disabled the code belongs to the record being cleared and goes too.
    if (!ui->edtCodigo->isEnabled())
        ui->edtCodigo->clear();
    ui->edtNome->clear();
    cdsModulos.Close();
    cdsFuncoes.Close();
    ui->chkTodosModulos->setChecked(false);
    ui->chkTodosFuncoes->setChecked(false);
    vgPerfil.reset();
}

void TfrmUsuarioPerfilCadastrar::LimparVariaveis()
{
    vgPerfil.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmUsuarioPerfilCadastrar::MostrarListas()
{
    // Needs vgPerfil set: both calls dereference it without a test.
    CarregarListaMarcacao(ui->dbgModulos, cdsModulos, vgPerfil->Modulos(), u"cdModulo"_s, u"nmModulo"_s,
                          u"Módulo"_s);
    CarregarListaMarcacao(ui->dbgFuncoes, cdsFuncoes, vgPerfil->Funcoes(), u"cdFuncao"_s, u"nmFuncao"_s,
                          u"Função"_s);
}

// ---------------------------------------------------------------- loading

void TfrmUsuarioPerfilCadastrar::CarregarPerfil(const QString& pCodigo)
{
    try {
        bool numero = false;
        const int codigo = pCodigo.trimmed().toInt(&numero);
        // Tested before Limpar, so "12a" or an empty text is refused with the window untouched,
        // while " 12 " is read as 12.
        if (!numero)
            LogException(u"Código inválido!"_s);
        Limpar();
        std::unique_ptr<TUsuarioPerfil> perfil;
        ComClasse([&] { perfil = TUsuarioPerfil::PegarPerfil(codigo); });
        vgPerfil = std::move(perfil);
        // Shows the code as the profile holds it: a typed "007" becomes "7".
        ui->edtCodigo->setText(QString::number(vgPerfil->Codigo()));
        ui->edtNome->setText(vgPerfil->Nome());
        MostrarListas();
        Habilitar();
        HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
        ui->edtNome->setFocus(Qt::OtherFocusReason);
    } catch (const Exception&) {
        ui->edtCodigo->setFocus(Qt::OtherFocusReason);
        throw;
    }
}

// ---------------------------------------------------------------- toolbar

void TfrmUsuarioPerfilCadastrar::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    const QString codigo = TfrmUsuarioPerfilPesquisar::Escolher(this);
    if (codigo.isEmpty())
        return;
    ui->edtCodigo->setText(codigo);
    CarregarPerfil(codigo);
}

void TfrmUsuarioPerfilCadastrar::Novo()
{
    TfrmPadrao::Novo();
    // Limpar spares the code while its field is enabled, so a half-typed code would otherwise stay
    // beside the new profile.
    ui->edtCodigo->clear();
    auto perfil = std::make_unique<TUsuarioPerfil>();
    ComClasse([&] {
        // Code 0 stands for a profile not stored yet; the lists fetched with it fill the grids for
        // marking.
        perfil->setModulos(TUsuarioPerfil::ListarModulos(0));
        perfil->setFuncoes(TUsuarioPerfil::ListarFuncoes(0));
    });
    vgPerfil = std::move(perfil);
    MostrarListas();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtNome->setFocus(Qt::OtherFocusReason);
}

void TfrmUsuarioPerfilCadastrar::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    if (ui->edtNome->text().trimmed().isEmpty()) {
        ui->edtNome->setFocus(Qt::OtherFocusReason);
        LogException(u"Preencha o campo Nome do Perfil!"_s);
    }
    if (ui->edtNome->text().contains(QChar(0))) {
        ui->edtNome->setFocus(Qt::OtherFocusReason);
        LogException(u"Nome do Perfil inválido!\rO nome não pode conter o caractere nulo."_s);
    }
    vgPerfil->setNome(ui->edtNome->text());
    vgPerfil->setModulos(cdsModulos.Data());
    vgPerfil->setFuncoes(cdsFuncoes.Data());
    ComClasse([this] { vgPerfil->Salvar(*vgHistorico); });
    // Read back after saving, because the field of a new profile is empty until then.
    ui->edtCodigo->setText(QString::number(vgPerfil->Codigo()));
}

void TfrmUsuarioPerfilCadastrar::ExcluirRegistro()
{
    TfrmPadrao::ExcluirRegistro();
    // Without a profile there is nothing to delete, and the call below would dereference null.
    if (!vgPerfil)
        return;
    ComClasse([this] { TUsuarioPerfil::Excluir(vgPerfil->Codigo(), *vgHistorico); });
}
