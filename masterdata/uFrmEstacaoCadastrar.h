// "Cadastro de Estações de Separação": the separation stations by code. Idle, a double click
// on a station edits it (saved or deleted); Novo starts a new one.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <functional>
#include <memory>

namespace Ui {
class FrmEstacaoCadastrar;
}

class TEstacao;

class TfrmEstacaoCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmEstacaoCadastrar(QWidget* parent = nullptr);
    ~TfrmEstacaoCadastrar() override;

    void Novo() override;

    // The station being edited (null when idle).
    const TEstacao* Estacao() const { return vgEstacao.get(); }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void Editar();
    void ListarEstacoes();
    void Tratar(const std::function<void()>& acao);

    std::unique_ptr<Ui::FrmEstacaoCadastrar> ui;
    TClientDataSet cdsEstacoes;
    std::unique_ptr<TEstacao> vgEstacao;
};
