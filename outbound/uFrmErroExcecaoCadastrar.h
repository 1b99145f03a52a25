// "Cadastrar Exceção de Erro da Separação": the exceptions of one product. Idle, the
// product is chosen by its code (or through the search); Novo or a double click on an
// exception opens the dates and the reason for editing (Salvar, Cancelar, Excluir).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class frmErroExcecaoCadastrar;
}

class TErroExcecao;
class TProduto;

class TfrmErroExcecaoCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmErroExcecaoCadastrar(QWidget* parent = nullptr);
    ~TfrmErroExcecaoCadastrar() override;

    void Novo() override;
    void Pesquisar() override;

    // Loads the product of that code (blank: nothing), as leaving the code field does.
    void CarregarProduto(const QString& pCodigo);

    // The product loaded and the exception being edited (null when none), and the list.
    const TProduto* Produto() const { return vgProduto.get(); }
    const TErroExcecao* Excecao() const { return vgExcecao.get(); }
    const TClientDataSet& Excecoes() const { return cdsExcecoes; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void ListarExcecoes();
    void Editar();

    std::unique_ptr<Ui::frmErroExcecaoCadastrar> ui;
    TClientDataSet cdsExcecoes;
    std::unique_ptr<TProduto> vgProduto;
    std::unique_ptr<TErroExcecao> vgExcecao;
};
