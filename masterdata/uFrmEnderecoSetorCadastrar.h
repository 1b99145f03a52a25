// "Setor de Endereço": the sectors with their handling rules (tab "Básico") and the free
// addresses of the sector of the list's current row (tab "Endereços Vinculados"), which can
// be taken out of the sector, moved to another sector or deleted, skipping addresses that
// hold stock.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <functional>
#include <memory>

namespace Ui {
class FrmEnderecoSetorCadastrar;
}

class TEnderecoSetor;

class TFrmEnderecoSetorCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmEnderecoSetorCadastrar(QWidget* parent = nullptr);
    ~TFrmEnderecoSetorCadastrar() override;

    void Novo() override;
    void Pesquisar() override;

    // The sector shown (null when none).
    const TEnderecoSetor* EnderecoSetor() const { return vgEnderecoSetor.get(); }
    // The linked addresses listed in the second tab (with their selection mark).
    const TClientDataSet& Enderecos() const { return cdsEnderecos; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void Carregar(int pCodigo);
    void Exibir(const TEnderecoSetor& pSetor);
    void ExibirLinha();
    void CodigoSaiu();
    void DescricaoSaiu();
    void ListarSetores();
    void HabilitarBeep();
    int SetorDaLista() const;

    // Tab "Endereços Vinculados".
    void ListarEnderecos();
    void SelecionarTodos();
    void SetorNovoSaiu();
    void PesquisarSetorNovo();
    void Desvincular();
    void AlterarSetor();
    void ExcluirEnderecos();
    // Keeps only the marked rows and asks; false (all rows shown again) on No.
    bool ConfirmarMarcados(const QString& pPergunta, const QString& pTitulo);
    // Runs pAcao with the code text and key of every marked address without stock; a failure
    // stops the run, shows all rows and raises "Ocorreu um erro(" + message + ")".
    void ParaCadaMarcado(const std::function<void(const QString& pNmEndereco, int pCdEndereco)>& pAcao);
    void MostrarTodos();

    // Runs a control's handler; a raised message is shown.
    void Tratar(const std::function<void()>& acao);

    std::unique_ptr<Ui::FrmEnderecoSetorCadastrar> ui;
    TClientDataSet cdsSetores;
    TClientDataSet cdsEnderecos;
    std::unique_ptr<TEnderecoSetor> vgEnderecoSetor;
    bool FMarcarTodos = true;
    bool FListando = false;
};
