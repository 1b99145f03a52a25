// "Cadastrar Transportadora": the carriers, their name and status.
#pragma once

#include "masterdata/uFrmCadastroTransporte.h"

#include <memory>

// A forward declaration is enough for the pointer member, as long as the destructor is defined in
// the .cpp, where the type is complete.
class TTransportadora;

class TfrmTransportadoraCadastrar : public TfrmCadastroTransporte
{
    Q_OBJECT

public:
    explicit TfrmTransportadoraCadastrar(QWidget* parent = nullptr);
    ~TfrmTransportadoraCadastrar() override;

    // The carrier shown (null when none).
    const TTransportadora* Transportadora() const { return vgTransportadora.get(); }

protected:
    TDataPacket ListarStatus() const override;
    QString CampoStatus() const override { return QStringLiteral("TransportadoraStatus"); }
    void CarregarRegistro(int pCodigo) override;
    void NovoRegistro() override;
    void LiberarRegistro() override;
    int EscolherNaPesquisa() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    // Owned here. A pointer taken from Transportadora() dangles once a load, a new record or a
    // release replaces this object.
    std::unique_ptr<TTransportadora> vgTransportadora;
};
