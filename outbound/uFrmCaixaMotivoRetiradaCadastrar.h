// "Cadastrar Motivo de Retirada de Caixa": the reasons a returnable box is withdrawn. Idle,
// the list "Motivos" is browsed and a double click edits its row; Novo starts a new reason.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmCaixaMotivoRetiradaCadastrar;
}

class TCaixaMotivoRetirada;

class TfrmCaixaMotivoRetiradaCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmCaixaMotivoRetiradaCadastrar(QWidget* parent = nullptr);
    ~TfrmCaixaMotivoRetiradaCadastrar() override;

    void Novo() override;
    // The current row of the list becomes the reason edited.
    void EditarLinha();

    // The reason edited (null when none) and the list.
    const TCaixaMotivoRetirada* Motivo() const { return vgMotivo.get(); }
    const TClientDataSet& Motivos() const { return cdsMotivos; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void ListarMotivos();

    std::unique_ptr<Ui::frmCaixaMotivoRetiradaCadastrar> ui;
    TClientDataSet cdsMotivos;
    std::unique_ptr<TCaixaMotivoRetirada> vgMotivo;
};
