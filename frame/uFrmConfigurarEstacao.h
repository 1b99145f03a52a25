// The workstation settings window: the label printer's language and port. Salvar changes
// the printer object that every window shares (the next label uses it at once) and
// writes the workstation file; the window stays open.
#pragma once

#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmConfigurarEstacao;
}

class QButtonGroup;

class TfrmConfigurarEstacao : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmConfigurarEstacao(QWidget* parent = nullptr);
    ~TfrmConfigurarEstacao() override;

    void Cancelar() override;

protected:
    void Limpar() override;
    void SalvarRegistro() override;
    void Desabilitar() override;

private:
    std::unique_ptr<Ui::frmConfigurarEstacao> ui;
    QButtonGroup* FModelos = nullptr;
};
