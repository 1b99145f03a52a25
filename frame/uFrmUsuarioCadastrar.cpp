/*
 * Registers and edits users: name, status, profile and the extra modules and functions ticked for
 * each. The form alternates between choosing a code and editing the user held in
 * vgUsuarioCadastro, and the two sets of controls are enabled in turn. CarregarUsuario and Novo
 * supply that user, then list his extras and enable editing. The combo boxes mirror cdsStatus and
 * cdsPerfil, which must keep their rows because saving takes the codes from them.
 */
#include "frame/uFrmUsuarioCadastrar.h"
#include "ui_uFrmUsuarioCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uFrmUsuarioPesquisar.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uTHistorico.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "frame/uTUsuarioStatus.h"

#include <QSignalBlocker>

using namespace Qt::StringLiterals;

TfrmUsuarioCadastrar::TfrmUsuarioCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmUsuarioCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroUsuarios);
    ui->dbgModulos->setDataSet(&cdsModulos);
    ui->dbgFuncoes->setDataSet(&cdsFuncoes);
    ExibirCheckBox(ui->dbgModulos, u"Ativo"_s);
    ExibirCheckBox(ui->dbgFuncoes, u"Ativo"_s);
    MarcarComEspaco(ui->dbgModulos, u"Ativo"_s);
    MarcarComEspaco(ui->dbgFuncoes, u"Ativo"_s);

    LigarCampoCodigo(ui->edtCodigo, [this](const QString& codigo) { CarregarUsuario(codigo); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->cbxPerfil, &QComboBox::currentIndexChanged, this,
            [this] { Tratar([this] { PerfilAlterado(); }); });
    connect(ui->btnLimparSenha, &QPushButton::clicked, this, [this] { Tratar([this] { LimparSenha(); }); });
    // clicked answers to the user alone, so the setChecked(false) calls in Limpar do not run
    // MarcarTodos.
    connect(ui->chkTodosModulos, &QCheckBox::clicked, this,
            [this](bool marcado) { MarcarTodos(cdsModulos, u"Ativo"_s, marcado); });
    connect(ui->chkTodosFuncoes, &QCheckBox::clicked, this,
            [this](bool marcado) { MarcarTodos(cdsFuncoes, u"Ativo"_s, marcado); });

    Desabilitar();
    Limpar();
}

TfrmUsuarioCadastrar::~TfrmUsuarioCadastrar() = default;

// ---------------------------------------------------------------- states

void TfrmUsuarioCadastrar::HabilitarCampos(bool edicao)
{
    // Code and search are locked during editing so that the user cannot be switched under the open
    // fields. The reset button below depends on vgUsuarioCadastro, so it must be assigned before
    // Habilitar() is called.
    ui->edtCodigo->setEnabled(!edicao);
    ui->btnPesquisar->setEnabled(!edicao);
    ui->edtNome->setEnabled(edicao);
    ui->cbxStatus->setEnabled(edicao);
    ui->cbxPerfil->setEnabled(edicao);
    // A new user receives the default password when he is first saved: nothing to reset yet.
    ui->btnLimparSenha->setEnabled(edicao && vgUsuarioCadastro && vgUsuarioCadastro->Codigo() != 0);
    ui->pgcUsuario->setEnabled(edicao);
    ui->pgcUsuario->setCurrentWidget(ui->tsModulos);
}

void TfrmUsuarioCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    HabilitarCampos(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TfrmUsuarioCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    HabilitarCampos(true);
}

void TfrmUsuarioCadastrar::Limpar()
{
    TfrmPadrao::Limpar();
    // A disabled code field means a user was being edited, and his code goes. An enabled one may
    // hold the code that CarregarUsuario is about to load, so it stays.
    if (!ui->edtCodigo->isEnabled())
        ui->edtCodigo->clear();
    ui->edtNome->clear();
    // The user goes first: the profile choice below lists extras only for a loaded user.
    vgUsuarioCadastro.reset();
    cdsModulos.Close();
    cdsFuncoes.Close();
    ui->chkTodosModulos->setChecked(false);
    ui->chkTodosFuncoes->setChecked(false);
    ListarStatus();
    ListarPerfis();
    ui->btnLimparSenha->setEnabled(false);
}

void TfrmUsuarioCadastrar::LimparVariaveis()
{
    vgUsuarioCadastro.reset();
    TfrmPadrao::LimparVariaveis();
}

// ---------------------------------------------------------------- lists

void TfrmUsuarioCadastrar::ListarStatus()
{
    cdsStatus.SetData(TUsuarioStatus::ListarStatus());
    const QSignalBlocker bloqueio(ui->cbxStatus);
    ui->cbxStatus->clear();
    for (cdsStatus.First(); !cdsStatus.Eof(); cdsStatus.Next())
        ui->cbxStatus->addItem(cdsStatus.FieldByName(u"nmUsuarioStatus"_s).AsString());
    ui->cbxStatus->setCurrentIndex(ui->cbxStatus->count() > 0 ? 0 : -1);
}

void TfrmUsuarioCadastrar::ListarPerfis()
{
    cdsPerfil.SetData(TUsuarioPerfil::Pesquisar(QString(), QString()));
    {
        // Clearing and filling the combo would fire currentIndexChanged and run PerfilAlterado on
        // a half-built list. It is called once after the block instead.
        const QSignalBlocker bloqueio(ui->cbxPerfil);
        ui->cbxPerfil->clear();
        for (cdsPerfil.First(); !cdsPerfil.Eof(); cdsPerfil.Next())
            ui->cbxPerfil->addItem(cdsPerfil.FieldByName(u"nmPerfil"_s).AsString());
        ui->cbxPerfil->setCurrentIndex(ui->cbxPerfil->count() > 0 ? 0 : -1);
    }
    PerfilAlterado();
}

void TfrmUsuarioCadastrar::PerfilAlterado()
{
    // Combo indexes start at 0 and record numbers at 1, so index 2 is record 3. This holds because
    // ListarPerfis adds the items in the dataset's order.
    if (ui->cbxPerfil->currentIndex() >= 0)
        cdsPerfil.SetRecNo(ui->cbxPerfil->currentIndex() + 1);
    // Both lists depend on the profile and are rebuilt from scratch, so ticks not yet saved are
    // lost when the profile changes. Without a user they stay closed.
    cdsModulos.Close();
    cdsFuncoes.Close();
    if (vgUsuarioCadastro)
        ListarExtras();
}

void TfrmUsuarioCadastrar::ListarExtras()
{
    // Needs a user in vgUsuarioCadastro and cdsPerfil standing on the chosen record. With no
    // profile chosen, 0 is passed.
    const int perfil =
        ui->cbxPerfil->currentIndex() >= 0 ? cdsPerfil.FieldByName(u"cdPerfil"_s).AsInteger() : 0;
    CarregarListaMarcacao(ui->dbgModulos, cdsModulos, vgUsuarioCadastro->ListarModulosExtras(perfil),
                          u"cdModulo"_s, u"nmModulo"_s, u"Módulo"_s);
    CarregarListaMarcacao(ui->dbgFuncoes, cdsFuncoes, vgUsuarioCadastro->ListarFuncoesExtras(perfil),
                          u"cdFuncao"_s, u"nmFuncao"_s, u"Função"_s);
}

// ---------------------------------------------------------------- loading

void TfrmUsuarioCadastrar::CarregarUsuario(const QString& pCodigo)
{
    try {
        bool numero = false;
        // " 12 " gives 12, while "12a" or an empty text is refused. The test comes before Limpar,
        // so a typing error leaves the form as it was.
        const int codigo = pCodigo.trimmed().toInt(&numero);
        if (!numero)
            LogException(u"Código inválido!"_s);
        Limpar();
        // Held in a local until it is accepted: if the search fails or the user is refused,
        // vgUsuarioCadastro stays empty after Limpar.
        std::unique_ptr<TUsuario> usuario;
        ComClasse([&] { usuario = TUsuario::PegarUsuario(codigo); });
        // Code 0 cannot be edited; elsewhere in this form it stands for a user not saved yet.
        if (usuario->Codigo() == 0)
            LogException(u"Usuário bloqueado!\rO usuário "_s + usuario->Nome() + u" não pode ser alterado"_s);
        vgUsuarioCadastro = std::move(usuario);
        ui->edtCodigo->setText(QString::number(vgUsuarioCadastro->Codigo()));
        ui->edtNome->setText(vgUsuarioCadastro->Nome());
        // A name missing from the list gives index -1, which leaves the combo without a choice.
        ui->cbxStatus->setCurrentIndex(ui->cbxStatus->findText(vgUsuarioCadastro->Status().Nome()));
        {
            // Choosing the index already selected would send no signal, and another one would send
            // it. Blocking it and calling PerfilAlterado afterwards lists the extras exactly once
            // in both cases.
            const QSignalBlocker bloqueio(ui->cbxPerfil);
            ui->cbxPerfil->setCurrentIndex(ui->cbxPerfil->findText(vgUsuarioCadastro->Perfil().Nome()));
        }
        PerfilAlterado();
        Habilitar();
        HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
        ui->edtNome->setFocus(Qt::OtherFocusReason);
    } catch (const Exception&) {
        // Puts the focus back on the code for another try, then passes the exception on to the
        // caller.
        ui->edtCodigo->setFocus(Qt::OtherFocusReason);
        throw;
    }
}

// ---------------------------------------------------------------- toolbar

void TfrmUsuarioCadastrar::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    const QString codigo = TfrmUsuarioPesquisar::Escolher(this);
    // An empty code means nothing was chosen, and the form stays untouched.
    if (codigo.isEmpty())
        return;
    ui->edtCodigo->setText(codigo);
    CarregarUsuario(codigo);
}

void TfrmUsuarioCadastrar::Novo()
{
    TfrmPadrao::Novo();
    ui->edtCodigo->clear();
    // The blank user must exist before ListarExtras, which calls it. Delete is not offered below,
    // since nothing is stored yet.
    vgUsuarioCadastro = std::make_unique<TUsuario>();
    ListarExtras();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtNome->setFocus(Qt::OtherFocusReason);
}

void TfrmUsuarioCadastrar::LimparSenha()
{
    if (!vgUsuarioCadastro || vgUsuarioCadastro->Codigo() == 0)
        return;
    if (TDialogo::Mensagem(u"Deseja LIMPAR a senha deste usuário?"_s, u"Confirmação"_s, TIcone::Aviso,
                           mbYes | mbNo) != mbYes)
        return;
    // Takes effect at once, without waiting for the record to be saved, so cancelling the edit
    // does not bring the old password back. The loaded user is then brought into line.
    TUsuario::AlterarSenha(vgUsuarioCadastro->Codigo(), TUsuario::SenhaPadrao());
    vgUsuarioCadastro->setSenha(TUsuario::SenhaPadrao());
    TDialogo::Mensagem(u"Senha Alterada com Sucesso!"_s, u"Sucesso"_s, TIcone::Informacao, mbOK);
}

void TfrmUsuarioCadastrar::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    // The checks come before the first change to vgUsuarioCadastro, so a refusal leaves it as it
    // was. Trimming serves the test alone: the name is stored as typed, outer spaces included.
    if (ui->edtNome->text().trimmed().isEmpty()) {
        ui->edtNome->setFocus(Qt::OtherFocusReason);
        LogException(u"Preencha o campo Nome do Usuário!"_s);
    }
    if (ui->edtNome->text().contains(QChar(0))) {
        ui->edtNome->setFocus(Qt::OtherFocusReason);
        LogException(u"Nome do Usuário inválido!\rO nome não pode conter o caractere nulo."_s);
    }
    if (ui->cbxPerfil->currentIndex() < 0) {
        ui->cbxPerfil->setFocus(Qt::OtherFocusReason);
        LogException(u"Preencha o campo Perfil!"_s);
    }
    cdsPerfil.SetRecNo(ui->cbxPerfil->currentIndex() + 1);
    // Locate also moves cdsStatus to the chosen row, from which the status code is read below.
    if (!cdsStatus.Locate(u"nmUsuarioStatus"_s, ui->cbxStatus->currentText())) {
        ui->cbxStatus->setFocus(Qt::OtherFocusReason);
        LogException(u"Preencha o campo Status!"_s);
    }
    vgUsuarioCadastro->setNome(ui->edtNome->text());
    vgUsuarioCadastro->setPerfil(std::make_unique<TUsuarioPerfil>(
        cdsPerfil.FieldByName(u"cdPerfil"_s).AsInteger(), cdsPerfil.FieldByName(u"nmPerfil"_s).AsString()));
    vgUsuarioCadastro->setStatus(
        std::make_unique<TUsuarioStatus>(cdsStatus.FieldByName(u"cdUsuarioStatus"_s).AsInteger(),
                                         cdsStatus.FieldByName(u"nmUsuarioStatus"_s).AsString()));
    // The two datasets carry the ticks from the grids, so they must still be open here.
    ComClasse([this] { vgUsuarioCadastro->Salvar(cdsModulos.Data(), cdsFuncoes.Data(), *vgHistorico); });
    // A new user had no code on screen until now; the field shows the one he holds after saving.
    ui->edtCodigo->setText(QString::number(vgUsuarioCadastro->Codigo()));
}

void TfrmUsuarioCadastrar::ExcluirRegistro()
{
    TfrmPadrao::ExcluirRegistro();
    if (!vgUsuarioCadastro)
        return;
    ComClasse([this] { TUsuario::Excluir(vgUsuarioCadastro->Codigo(), *vgHistorico); });
}
