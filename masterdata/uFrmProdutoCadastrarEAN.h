// "Cadastrar EAN": the bar codes of one product. Idle, the product is chosen by its code (or
// a bar code) or through the search; its codes are listed. Novo adds a code, a double click
// on the list edits one (Salvar, Cancelar, Excluir). A main code always stands for 1 unit.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmProdutoCadastrarEAN;
}

class TProduto;
class TProdutoEAN;

class TfrmProdutoCadastrarEAN : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmProdutoCadastrarEAN(QWidget* parent = nullptr);
    ~TfrmProdutoCadastrarEAN() override;

    void Novo() override;
    void Pesquisar() override;

    // Loads the product of that code or bar code and lists its codes (errors raised), as
    // leaving the code field does; the product window opens this one so.
    void CarregarProduto(const QString& pCodigo);

    // The product loaded (null when none) and its bar codes as listed.
    const TProduto* Produto() const { return vgProduto.get(); }
    const TClientDataSet& EANs() const { return cdsEAN; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void ListarEANs();
    void Editar();
    void Exibir(const TProdutoEAN& pEAN);

    std::unique_ptr<Ui::frmProdutoCadastrarEAN> ui;
    TClientDataSet cdsEAN;
    std::unique_ptr<TProduto> vgProduto;
    std::unique_ptr<TProdutoEAN> vgEAN;
};
