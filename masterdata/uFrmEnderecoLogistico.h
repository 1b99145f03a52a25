// "Endereço - Dados Logístico": the logistic data for addresses, one record at a time: its
// description, order, weight limit with the product-weight check, and inner dimensions with
// the volume they give.
#pragma once

#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class FrmEnderecoLogistico;
}

class TEnderecoLogistico;

class TFrmEnderecoLogistico : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmEnderecoLogistico(QWidget* parent = nullptr);
    ~TFrmEnderecoLogistico() override;

    void Novo() override;
    void Pesquisar() override;

    // The record shown (null when none).
    const TEnderecoLogistico* Logistico() const { return vgLogistico.get(); }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;
    bool event(QEvent* evento) override;

private:
    void Carregar(const QString& pTexto);
    void Exibir(const TEnderecoLogistico& pLogistico);
    void AtualizarVolume();

    std::unique_ptr<Ui::FrmEnderecoLogistico> ui;
    std::unique_ptr<TEnderecoLogistico> vgLogistico;
};
