// "Relatórios - Análise de Saidas por Cliente": per client, the outbound orders of a period with
// their volumes, filtered by order type, order status, picking sector, client, route range and
// order code; each row in the colour of its volume's status group (legend under the grid);
// exported, and printed as a summary or with every volume ("Gerar Relatório Analítico").
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"

#include <QColor>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class TDBGrid;
class TFrmQrpAnalisePorCliente;

class TFrmRelAnalisePorCliente : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmRelAnalisePorCliente(QWidget* parent = nullptr);
    ~TFrmRelAnalisePorCliente() override;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;

    const TClientDataSet& Saidas() const { return cdsSaidas; }
    // The print container with the result copied into it (the grid detached meanwhile) and
    // vDrillDown '1' when "Gerar Relatório Analítico" is checked, else '0'.
    std::unique_ptr<TFrmQrpAnalisePorCliente> Impressao();
    // The background of the rows of a volume status (invalid for a status outside the legend).
    static QColor CorDoStatus(int pStatusVolume);

protected:
    void Limpar() override;

private:
    void FecharResultado();
    void AtualizarAtalhos();
    void MostrarCliente();
    void EscolherRota(QLineEdit* pCampo);

    QLineEdit* edtDtInicial = nullptr;
    QLineEdit* edtDtFinal = nullptr;
    QLineEdit* edtRotaInicial = nullptr;
    QToolButton* btnRotaInicial = nullptr;
    QLineEdit* edtRotaFinal = nullptr;
    QToolButton* btnRotaFinal = nullptr;
    QComboBox* cbbTipo = nullptr;
    QComboBox* cbbSetor = nullptr;
    QComboBox* cbbStatus = nullptr;
    QLineEdit* edtCodigoSaida = nullptr;
    QLineEdit* edtCodigoCliente = nullptr;
    QToolButton* btnPesquisarCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QCheckBox* chkAnalitico = nullptr;
    TDBGrid* dbgSaidas = nullptr;
    TClientDataSet cdsSaidas;
    // The lists behind the combos, read once.
    TDataPacket FTipos;
    TDataPacket FSetores;
    TDataPacket FStatus;
};
