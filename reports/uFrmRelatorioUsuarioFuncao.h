// The user-function report: for every user, the pairs of a module and a function his
// profile grants, filtered by user, profile, module and function codes (blank: all). The
// name of each code typed shows beside its field; the rows are exported to a spreadsheet
// or printed through TFrmQrpUsuarioFuncao.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class FrmRelatorioUsuarioFuncao;
}

class QLabel;
class QLineEdit;

class TFrmRelatorioUsuarioFuncao : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmRelatorioUsuarioFuncao(QWidget* parent = nullptr);
    ~TFrmRelatorioUsuarioFuncao() override;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

    const TClientDataSet& Relatorio() const { return cdsRelatorio; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The name of the code the field holds, beside it.
    void MostrarNome(QLineEdit* pCampo);
    // The field's code; blank or not a number counts as 0.
    static int Codigo(const QLineEdit* pCampo);

    std::unique_ptr<Ui::FrmRelatorioUsuarioFuncao> ui;
    TClientDataSet cdsRelatorio;
};
