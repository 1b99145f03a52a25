// The history viewer: the audit rows of one record of one function (who changed it, when,
// from which workstation and program version, with the note of each change), newest first.
// Changing the function or the record code empties the grid until the next search.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmHistorico;
}

class TfrmHistorico : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmHistorico(QWidget* parent = nullptr);
    ~TfrmHistorico() override;

    // The record code must be an integer of zero or more, else "Código inválido!".
    void Pesquisar() override;

    const TClientDataSet& Historico() const { return cdsHistorico; }

private:
    void ListarFuncoes();

    std::unique_ptr<Ui::frmHistorico> ui;
    TClientDataSet cdsFuncoes;
    TClientDataSet cdsHistorico;
};
