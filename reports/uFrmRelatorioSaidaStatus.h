// "Relatório de Saída - Status": the outbound orders of a period (or of a code, document,
// box, seal, route range, type, picking sector, status and client) with their volume
// counters, volume and weight, each row in its order status's colour; the totals under the
// grid, the export, the consolidated printout (or the load forecast) and the way into the
// order window (a double click opens the order).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"

#include <QColor>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TCliente;
class TDBGrid;

class TfrmRelatorioSaidaStatus : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaStatus(QWidget* parent = nullptr);
    ~TfrmRelatorioSaidaStatus() override;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

    // The twelve arguments of the order search as the filters give them (texts as typed; the
    // dates "dd/mm/yy" or empty; type and status codes, empty for "Todos"; the sector's code,
    // "%" for "Todos"). Raises the date and client messages with the focus on the field.
    struct TArgumentos
    {
        QString Codigo;
        QString DataInicial;
        QString DataFinal;
        QString Documento;
        QString Caixa;
        QString Lacre;
        QString RotaInicial;
        QString RotaFinal;
        QString Tipo;
        QString Setor;
        QString Status;
        QString Cliente;
    };
    TArgumentos LerArgumentos();

    // The order window on the current row's order.
    void AbrirSaida();

    const TClientDataSet& Saidas() const { return cdsSaidas; }
    // The colour of an order status's rows (invalid for a status without one).
    static QColor CorDoStatus(int pCodigoStatus);

protected:
    void LimparVariaveis() override;

private:
    void SairDoCliente();
    void CarregarCliente(const QString& pTexto);
    void FecharResultado();
    void AtualizarContadores();

    QLineEdit* edtCodigoSaida = nullptr;
    QLineEdit* edtDtInicial = nullptr;
    QLineEdit* edtDtFinal = nullptr;
    QComboBox* cbbTipo = nullptr;
    QComboBox* cbbSetor = nullptr;
    QComboBox* cbbStatus = nullptr;
    QLineEdit* edtRotaInicial = nullptr;
    QLineEdit* edtRotaFinal = nullptr;
    QLineEdit* edtLacre = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QLineEdit* edtCaixa = nullptr;
    QLineEdit* edtCodigoCliente = nullptr;
    QToolButton* btnPesquisarCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QCheckBox* chkAnalitico = nullptr;
    QCheckBox* chkPrevisao = nullptr;
    TDBGrid* dbgSaidas = nullptr;
    QLabel* lblTotalSaidas = nullptr;
    QLabel* lblTotalVolumes = nullptr;
    QLabel* lblFinalizados = nullptr;
    QLabel* lblCancelados = nullptr;
    QLabel* lblVolume = nullptr;
    QLabel* lblPeso = nullptr;
    TClientDataSet cdsSaidas;
    // The lists behind the combos, read once.
    TDataPacket FTipos;
    TDataPacket FSetores;
    TDataPacket FStatus;
    std::unique_ptr<TCliente> vgCliente;
};
