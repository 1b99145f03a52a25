// "Cadastrar Caminhão": the trucks of the carriers, with plate, cargo-box dimensions in
// metres, usable percentage and capacity in kg.
#pragma once

#include "masterdata/uFrmCadastroTransporte.h"

#include <memory>

class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class TCaminhao;

class TfrmCaminhaoCadastrar : public TfrmCadastroTransporte
{
    Q_OBJECT

public:
    explicit TfrmCaminhaoCadastrar(QWidget* parent = nullptr);
    // Defined in the .cpp file, where TCaminhao is a complete type, as the unique_ptr needs for
    // deleting it.
    ~TfrmCaminhaoCadastrar() override;

    // The truck shown (null when none).
    const TCaminhao* Caminhao() const { return vgCaminhao.get(); }

protected:
    TDataPacket ListarStatus() const override;
    // The base puts "cd" and "nm" in front of this to name the two fields of the status list.
    QString CampoStatus() const override { return QStringLiteral("CaminhaoStatus"); }
    void CarregarRegistro(int pCodigo) override;
    void NovoRegistro() override;
    void LiberarRegistro() override;
    int EscolherNaPesquisa() override;
    void LimparDetalhes() override;
    void HabilitarDetalhes(bool pHabilitar) override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    // Refreshes edtVolume from the three dimension fields; the record itself is not touched.
    void CalcularVolume();

    QLineEdit* edtPlaca = nullptr;
    QDoubleSpinBox* edtAltura = nullptr;
    QDoubleSpinBox* edtLargura = nullptr;
    QDoubleSpinBox* edtComprimento = nullptr;
    QDoubleSpinBox* edtVolume = nullptr;
    QSpinBox* edtAproveitamento = nullptr;
    QDoubleSpinBox* edtCapacidade = nullptr;
    // Owned by the window: filled by CarregarRegistro or NovoRegistro and emptied by
    // LiberarRegistro, so it is null while the window is idle.
    std::unique_ptr<TCaminhao> vgCaminhao;
};
