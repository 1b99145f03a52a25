// "Cadastro Endereços": the warehouse's addresses. Tab "Básico" edits one address or saves
// a numeric range of new codes at once, lists the addresses between two codes and blocks
// or deletes the ticked ones. Tab "Criação de Endereço" generates the codes of a shelving
// area from ranges of streets, buildings, levels and positions and creates those that do
// not exist yet.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"
#include "masterdata/uTEndereco.h"

#include <memory>

class QAction;
class QLabel;
class QLineEdit;

namespace Ui {
class FrmEnderecoCadastrar;
}

class TFrmEnderecoCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmEnderecoCadastrar(QWidget* parent = nullptr);
    ~TFrmEnderecoCadastrar() override;

    void Novo() override;

    // The address shown (null when none).
    const TEndereco* Endereco() const { return vgEndereco.get(); }
    // The address list (with its tick, Selected) and the creation list.
    const TClientDataSet& Enderecos() const { return cdsEndereco; }
    const TClientDataSet& Criacao() const { return cdsCreateEnde; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;

private:
    // --- Tab "Básico"
    void LimparCampos();
    void Listar(const QString& pDe, const QString& pAte);
    void ListarFiltro();
    void Exibir(const TEndereco& pEndereco);
    void MostrarLinha();
    void Carregar(const QString& pTexto);
    void EnderecoSaiu();
    void VerificarBloqueio();
    bool PodeMarcar(int pLinha) const;
    void AlternarMarca();
    void BloquearOuExcluir(bool pExcluir);
    void MostrarTodos();
    qint64 Volume(const QLineEdit* pCampo) const;

    // --- Both tabs: the street and sector fields with their names.
    void VerificarRua(QLineEdit* pCampo, QLabel* pNome);
    void VerificarSetor(QLineEdit* pCampo, QLabel* pNome);
    void PesquisarRua(QLineEdit* pCampo, QLabel* pNome);
    void PesquisarSetor(QLineEdit* pCampo, QLabel* pNome);

    // --- Tab "Criação de Endereço"
    void EscolherTipoCriacao();
    void RuaDaFaixaSaiu(QLineEdit* pCampo);
    void FinalSaiu(QLineEdit* pInicial, QLineEdit* pFinal, const QString& pMensagem);
    void Gerar();
    void LimparCriacao();
    void SalvarCriacao();

    std::unique_ptr<Ui::FrmEnderecoCadastrar> ui;
    TClientDataSet cdsEndereco;
    TClientDataSet cdsCreateEnde;
    std::unique_ptr<TEndereco> vgEndereco;
    TEndereco::TMascaras FMascaras;
    QString FFiltroDe = QStringLiteral("0");
    QString FFiltroAte = QStringLiteral("0");
    QAction* FLimparEnderecos = nullptr;
    QAction* FSalvarEnderecos = nullptr;
    bool FListando = false;
};
