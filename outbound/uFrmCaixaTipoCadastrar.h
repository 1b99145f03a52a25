// "Cadastrar Tipo de Caixa": the returnable box types with their dimensions, usable share,
// weight, capacity, seals, unit value and tracking. Idle, a type is loaded by its code or
// through the search; the manufacturer's case (type 0) is never edited. No new type is
// started here.
#pragma once

#include "masterdata/uFrmCadastroTransporte.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class TCaixaTipo;

class TfrmCaixaTipoCadastrar : public TfrmCadastroTransporte
{
    Q_OBJECT

public:
    explicit TfrmCaixaTipoCadastrar(QWidget* parent = nullptr);
    ~TfrmCaixaTipoCadastrar() override;

    // The type shown (null when none).
    const TCaixaTipo* CaixaTipo() const { return vgCaixaTipo.get(); }

protected:
    TDataPacket ListarStatus() const override;
    QString CampoStatus() const override { return QStringLiteral("CaixaTipoStatus"); }
    void CarregarRegistro(int pCodigo) override;
    void NovoRegistro() override;
    void LiberarRegistro() override;
    int EscolherNaPesquisa() override;
    void LimparDetalhes() override;
    void HabilitarDetalhes(bool pHabilitar) override;
    void Desabilitar() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    // Refuses type 0 with its name.
    void RecusarBloqueado(const TCaixaTipo& pTipo) const;
    QLineEdit* CampoNumero(const QString& pNome, const QString& pRotulo, int pTamanho);
    // The whole text as a number (blank: 0); any other text focuses the field and raises.
    int Numero(QLineEdit* pCampo, const QString& pRotulo);
    void MostrarVolume();
    void AjustarAproveitamento();
    void MostrarValor(const QString& pTexto);

    QLineEdit* edtAltura = nullptr;
    QLineEdit* edtLargura = nullptr;
    QLineEdit* edtComprimento = nullptr;
    QLineEdit* edtVolume = nullptr;
    QLineEdit* edtAproveitamento = nullptr;
    QLineEdit* edtPeso = nullptr;
    QLineEdit* edtCapacidade = nullptr;
    QLineEdit* edtLacres = nullptr;
    QLineEdit* edtValorUnitario = nullptr;
    QCheckBox* chkRastrear = nullptr;
    std::unique_ptr<TCaixaTipo> vgCaixaTipo;
};
