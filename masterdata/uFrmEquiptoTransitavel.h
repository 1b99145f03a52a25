// "Cdastrar Equipamento Transitável": the transit equipment, its name, capacity in boxes and
// box type, and the identification label of the equipment shown.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

namespace Ui {
class FrmEquiptoTransitavel;
}

class TEquiptoTransit;

class TFrmEquiptoTransitavel : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmEquiptoTransitavel(QWidget* parent = nullptr);
    ~TFrmEquiptoTransitavel() override;

    void Novo() override;
    void Pesquisar() override;
    void Exportar() override;
    // "Imprimir Etiqueta": the label of the equipment shown, on the workstation's printer.
    void Imprimir() override;

    // The equipment shown (null when none).
    const TEquiptoTransit* Equipamento() const { return vgEquipto.get(); }
    // What the last export listed.
    const TClientDataSet& Exportados() const { return cdsExportar; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void CarregarEquipamento(const QString& pTexto);
    void CaixaTipoSaiu();
    void PesquisarCaixaTipo();

    std::unique_ptr<Ui::FrmEquiptoTransitavel> ui;
    TClientDataSet cdsExportar;
    std::unique_ptr<TEquiptoTransit> vgEquipto;
};
