// "Tipos de Endereço": the address types with their default capacity. Idle, the code
// loads a type (leaving the field, a double click on the list or the search); the type
// shown can be deleted. Editing, its description and capacity are saved.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <functional>
#include <memory>

namespace Ui {
class FrmEnderecoTipoCadastrar;
}

class TEnderecoTipo;

class TFrmEnderecoTipoCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmEnderecoTipoCadastrar(QWidget* parent = nullptr);
    ~TFrmEnderecoTipoCadastrar() override;

    void Novo() override;
    void Pesquisar() override;

    // The type shown (null when none).
    const TEnderecoTipo* EnderecoTipo() const { return vgEnderecoTipo.get(); }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void Carregar(int pCodigo);
    void Exibir(const TEnderecoTipo& pTipo);
    void ExibirLinha();
    void CodigoSaiu();
    void DescricaoSaiu();
    void ListarTipos();
    int Volume() const;
    // Runs a control's handler; a raised message is shown.
    void Tratar(const std::function<void()>& acao);

    std::unique_ptr<Ui::FrmEnderecoTipoCadastrar> ui;
    TClientDataSet cdsTipos;
    std::unique_ptr<TEnderecoTipo> vgEnderecoTipo;
};
