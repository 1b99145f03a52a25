// "Cadastrar Fornecedor": a supplier's minimum shelf life on receipt, in months. Idle, the
// supplier is chosen by its code or through the search; loaded, its validity is edited
// (Salvar, Cancelar). The save hands the value on to the products received from it.
#pragma once

#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmFornecedorCadastrar;
}

class TFornecedor;

class TfrmFornecedorCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmFornecedorCadastrar(QWidget* parent = nullptr);
    ~TfrmFornecedorCadastrar() override;

    void Pesquisar() override;

    // Loads the supplier whose code is the text (an integer), shows it and enters edit mode,
    // as leaving the code field does; errors raised.
    void CarregarFornecedor(const QString& pCodigo);

    // The supplier loaded (null when none).
    const TFornecedor* Fornecedor() const { return vgFornecedor.get(); }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;

private:
    std::unique_ptr<Ui::frmFornecedorCadastrar> ui;
    std::unique_ptr<TFornecedor> vgFornecedor;
};
