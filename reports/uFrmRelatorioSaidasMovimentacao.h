// "Relatórios Saídas - Análise de Atendimento": per outbound order of a period (filtered by
// client, type, status and the client's route range) the units asked for and those served by
// its volumes in expedition or beyond, the share served, the count of orders and the
// perfect-order index (orders served in full over all orders); exported, and printed with the
// lots served under each order.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDBGrid;

class TFrmRelatorioSaidasMovimentacao : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmRelatorioSaidasMovimentacao(QWidget* parent = nullptr);
    ~TFrmRelatorioSaidasMovimentacao() override;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

    // The query's arguments as the filters give them: the client and route codes (0 when
    // blank), the type and status as the position of the chosen item (0 for "<<Todos>>"), the
    // dates as typed. A code that is not a number, or a date that is not one, is refused with
    // the focus on its field.
    struct TArgumentos
    {
        int Cliente = 0;
        int Tipo = 0;
        int Status = 0;
        int RotaInicial = 0;
        int RotaFinal = 0;
        QString DataInicial;
        QString DataFinal;
    };
    TArgumentos LerArgumentos();

    const TClientDataSet& Saidas() const { return cdsSaidas; }
    // The background of a row (record numbers from 1).
    static QColor CorDaLinha(int pRecNo);

private:
    void FecharResultado();
    void AtualizarContadores();
    void EscolherRota(QLineEdit* pCampo);

    QLineEdit* edtDtInicial = nullptr;
    QLineEdit* edtDtFinal = nullptr;
    QLineEdit* edtRotaInicial = nullptr;
    QToolButton* btnRotaInicial = nullptr;
    QLineEdit* edtRotaFinal = nullptr;
    QToolButton* btnRotaFinal = nullptr;
    QComboBox* cbbStatus = nullptr;
    QComboBox* cbbTipo = nullptr;
    QLineEdit* edtCodigoCliente = nullptr;
    QToolButton* btnPesquisarCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QCheckBox* chkAnalitico = nullptr;
    TDBGrid* dbgSaidas = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblPedidoPerfeito = nullptr;
    TClientDataSet cdsSaidas;
};
