// The user window: a user's name, status and profile, his extra modules and functions
// (those outside his profile, marked in two check grids), and the reset of his password.
//
// Idle, only the code field and its search button take input; typing a code clears the
// window and leaving the field loads that user. Loading, Novo and a change of profile list
// the extras again from the database for the chosen profile, so the marks shown are always
// the user's stored extras outside that profile. User 0 (the system's own) is never edited.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmUsuarioCadastrar;
}

class TDBGrid;
class TUsuario;

class TfrmUsuarioCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmUsuarioCadastrar(QWidget* parent = nullptr);
    ~TfrmUsuarioCadastrar() override;

    void Novo() override;
    // The user search dialog; the chosen user is loaded.
    void Pesquisar() override;

    // Loads the user of that code as leaving the code field does; raises "Código inválido!",
    // the load's refusal or the refusal of user 0 (the focus back in the code field).
    void CarregarUsuario(const QString& pCodigo);

    // The user being edited (none while idle and empty).
    const TUsuario* Usuario() const { return vgUsuarioCadastro.get(); }
    const TClientDataSet& ModulosExtras() const { return cdsModulos; }
    const TClientDataSet& FuncoesExtras() const { return cdsFuncoes; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void HabilitarCampos(bool edicao);
    void ListarStatus();
    void ListarPerfis();
    // The profile of the choice: its row in the profile list; the extras listed again for
    // it when a user is loaded (marks not saved are lost).
    void PerfilAlterado();
    void ListarExtras();
    void LimparSenha();

    std::unique_ptr<Ui::frmUsuarioCadastrar> ui;
    TClientDataSet cdsStatus;
    TClientDataSet cdsPerfil;
    TClientDataSet cdsModulos;
    TClientDataSet cdsFuncoes;
    std::unique_ptr<TUsuario> vgUsuarioCadastro;
};
