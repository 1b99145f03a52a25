// "Cadastrar Motorista": the drivers of the carriers, with their CPF and telephone numbers.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "masterdata/uFrmCadastroTransporte.h"

#include <memory>

class QLineEdit;
class QToolButton;
class TDBGrid;
class TMotorista;

class TfrmMotoristaCadastrar : public TfrmCadastroTransporte
{
    Q_OBJECT

public:
    explicit TfrmMotoristaCadastrar(QWidget* parent = nullptr);
    ~TfrmMotoristaCadastrar() override;

    // The driver shown (null when none) and its telephone list (Telefone, Observacao).
    const TMotorista* Motorista() const { return vgMotorista.get(); }
    const TClientDataSet& Telefones() const { return cdsTelefones; }

    // The telephone typed: a number without digits raises "Informe o número do telefone!";
    // a listed number gets the observation typed, any other is added.
    void InserirTelefone();
    // Asks and deletes the telephone of the current row.
    void ExcluirTelefone();

protected:
    TDataPacket ListarStatus() const override;
    QString CampoStatus() const override { return QStringLiteral("MotoristaStatus"); }
    void CarregarRegistro(int pCodigo) override;
    void NovoRegistro() override;
    void LiberarRegistro() override;
    int EscolherNaPesquisa() override;
    void LimparDetalhes() override;
    void HabilitarDetalhes(bool pHabilitar) override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void ListaVazia();

    QLineEdit* edtCPF = nullptr;
    QLineEdit* edtTelefone = nullptr;
    QLineEdit* edtObservacao = nullptr;
    QToolButton* btnInserirTelefone = nullptr;
    TDBGrid* dbgTelefones = nullptr;
    TClientDataSet cdsTelefones;
    std::unique_ptr<TMotorista> vgMotorista;
};
