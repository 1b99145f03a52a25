// The system parameters window: five pages chosen from a list, each control bound to one
// parameter by its "parametro" property (kind in "tipo": C check box, N number field,
// T text choice, I item-position choice, E text field). Every change goes into the
// packet at once; Salvar stores the changed parameters and the workstation's log level.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmParametrosCadastrar;
}

class QCheckBox;
class QComboBox;
class QLineEdit;

class TfrmParametrosCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    // Loads the parameters; raises (and the window does not open) when a check box's or the
    // conference kind's value is not an integer.
    explicit TfrmParametrosCadastrar(QWidget* parent = nullptr);
    ~TfrmParametrosCadastrar() override;

    void Cancelar() override;
    // The packet as edited so far.
    const TDataPacket& Parametros() const { return vgParametros; }

protected:
    void SalvarRegistro() override;
    void Desabilitar() override;
    void Habilitar() override;

private:
    void Carregar();
    void HabilitarDependentes();
    void Conectar();
    // Runs a control's handler; a raised message is logged and shown.
    void Tratar(const std::function<void()>& acao);
    void Alterado();

    void CheckBoxClick(QCheckBox* caixa);
    void ComboBoxClick(QComboBox* escolha);
    void NumeroChange(QLineEdit* campo);
    void GravarIdentificacao();

    std::unique_ptr<Ui::frmParametrosCadastrar> ui;
    TDataPacket vgParametros;
    bool FCarregando = false;
};
