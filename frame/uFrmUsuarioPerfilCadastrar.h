// The profile window: a profile's name and the modules and functions it grants, marked in
// two check grids that list every module and function.
//
// Idle, only the code field and its search button take input; typing a code clears the
// window and leaving the field loads that profile (profile 0 is never loaded).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmUsuarioPerfilCadastrar;
}

class TUsuarioPerfil;

class TfrmUsuarioPerfilCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmUsuarioPerfilCadastrar(QWidget* parent = nullptr);
    ~TfrmUsuarioPerfilCadastrar() override;

    void Novo() override;
    // The profile search dialog; the chosen profile is loaded.
    void Pesquisar() override;

    // Loads the profile of that code as leaving the code field does; raises "Código
    // inválido!" or the load's refusal (the focus back in the code field).
    void CarregarPerfil(const QString& pCodigo);

    // The profile being edited (none while idle and empty).
    const TUsuarioPerfil* Perfil() const { return vgPerfil.get(); }
    const TClientDataSet& Modulos() const { return cdsModulos; }
    const TClientDataSet& Funcoes() const { return cdsFuncoes; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void HabilitarCampos(bool edicao);
    void MostrarListas();

    std::unique_ptr<Ui::frmUsuarioPerfilCadastrar> ui;
    TClientDataSet cdsModulos;
    TClientDataSet cdsFuncoes;
    std::unique_ptr<TUsuarioPerfil> vgPerfil;
};
