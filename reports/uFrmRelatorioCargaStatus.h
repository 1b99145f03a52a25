// "Relatório de Carga - Status": the loads that match a date within their period, a load
// number, a route, a carrier with its driver and truck and a status, each row in its
// status's colour; exported, printed through the load status container, and the way into
// the load window (a double click opens the load).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"

#include <QColor>
#include <QPointer>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDBGrid;
class TRota;
class TfrmCargaCadastrar;

class TfrmRelatorioCargaStatus : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioCargaStatus(QWidget* parent = nullptr);
    ~TfrmRelatorioCargaStatus() override;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

    // The load window on the current row's load (created when there is none, its right
    // checked); any failure frees it and is shown.
    void AbrirCarga();

    const TClientDataSet& Cargas() const { return cdsCargas; }
    // The load window opened by the report (null when none is open).
    static TfrmCargaCadastrar* JanelaCarga();
    // The colour of a status's rows (invalid for a code without one).
    static QColor CorDoStatus(int pCodigoStatus);

protected:
    void LimparVariaveis() override;

private:
    // The filters as the search and the print take them.
    struct TFiltros
    {
        QString Codigo;
        QString Data;
        QString Rota;
        QString Motorista;
        QString Caminhao;
        QString Transportadora;
        int Status = 0;
    };
    TFiltros LerFiltros();
    void SairDaRota();
    void CarregarRota(int pCodigo);
    void SelecionouTransportadora();
    void AtualizarContador();

    QLineEdit* edtDtSaida = nullptr;
    QLineEdit* edtCodigoCarga = nullptr;
    QLineEdit* edtCodigoRota = nullptr;
    QToolButton* btnPesquisarRota = nullptr;
    QLineEdit* edtRota = nullptr;
    QComboBox* cbbTransportadora = nullptr;
    QComboBox* cbbMotorista = nullptr;
    QComboBox* cbbCaminhao = nullptr;
    QComboBox* cbbStatus = nullptr;
    QCheckBox* chkAnalitico = nullptr;
    TDBGrid* dbgCargas = nullptr;
    QLabel* lblTotal = nullptr;
    TClientDataSet cdsCargas;
    TDataPacket FTransportadoras;
    TDataPacket FMotoristas;
    TDataPacket FCaminhoes;
    std::unique_ptr<TRota> vgRota;
};
