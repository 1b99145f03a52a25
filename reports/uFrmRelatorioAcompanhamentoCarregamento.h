// The loading follow-up, five chained levels: the routes of the open loads (opened from the
// menu, listing as soon as it is shown), the loads of a route, the clients of a load, the
// orders of a client on that load and the volumes of an order. A double click on a row opens
// the next level for it in a new window, its header the parent's plus the row's key and name.
#pragma once

#include "reports/uFrmPadraoAcompanhamento.h"

class QLineEdit;

// What a level's header shows; each level fills the part above it and hands the whole down.
struct TCabecalhoCarregamento
{
    int CodigoRota = 0;
    QString Rota;
    int CodigoCarga = 0;
    QString StatusCarga;
    int CodigoCliente = 0;
    QString Cliente;
    qint64 CodigoSaida = 0;
    // The order's date as "dd/mm/yy".
    QString Data;
    QString Documento;
    QString Tipo;
};

// What the five levels share: the header fields down to their level (read-only), the totals
// of volumes and loaded volumes and the total line.
class TfrmAcompanhamentoCarregamentoNivel : public TfrmPadraoAcompanhamento
{
    Q_OBJECT

public:
    // Fills the header fields the level shows.
    void DefinirCabecalho(const TCabecalhoCarregamento& pCabecalho);
    // The header as shown (the parts the level does not show left empty).
    TCabecalhoCarregamento LerCabecalho() const;

protected:
    // pProfundidade: 0 routes (no header), 1 loads, 2 clients, 3 orders, 4 volumes.
    TfrmAcompanhamentoCarregamentoNivel(const TNivel& pNivel, int pProfundidade, QWidget* parent);

    QString TextoDoTotal(const TClientDataSet& pDados) const override;
    QList<qint64> ValoresDosTotais(const TClientDataSet& pDados) const override;

    // The header's keys as integers (0 when the field is empty or not shown).
    int CodigoRota() const;
    int CodigoCarga() const;
    int CodigoCliente() const;
    qint64 CodigoSaida() const;

private:
    QLineEdit* edtCodigoRota = nullptr;
    QLineEdit* edtRota = nullptr;
    QLineEdit* edtCodigoCarga = nullptr;
    QLineEdit* edtStatusCarga = nullptr;
    QLineEdit* edtCodigoCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtCodigoSaida = nullptr;
    QLineEdit* edtData = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QLineEdit* edtTipo = nullptr;
};

// Per route of the open loads.
class TfrmRelatorioAcompanhamentoCarregamento : public TfrmAcompanhamentoCarregamentoNivel
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoCarregamento(QWidget* parent = nullptr);

protected:
    TDataPacket Consultar() override;
    void AbrirProximoNivel() override;
};

// The open loads of the route in the header.
class TfrmRelatorioAcompanhamentoCarregamentoRota : public TfrmAcompanhamentoCarregamentoNivel
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoCarregamentoRota(QWidget* parent = nullptr);

protected:
    TDataPacket Consultar() override;
    void AbrirProximoNivel() override;
};

// The clients of the load in the header.
class TfrmRelatorioAcompanhamentoCarregamentoCarga : public TfrmAcompanhamentoCarregamentoNivel
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoCarregamentoCarga(QWidget* parent = nullptr);

protected:
    TDataPacket Consultar() override;
    void AbrirProximoNivel() override;
};

// The orders of the client in the header on the load in the header.
class TfrmRelatorioAcompanhamentoCarregamentoCliente : public TfrmAcompanhamentoCarregamentoNivel
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoCarregamentoCliente(QWidget* parent = nullptr);

protected:
    TDataPacket Consultar() override;
    void AbrirProximoNivel() override;
};

// The volumes of the order in the header; the last level.
class TfrmRelatorioAcompanhamentoCarregamentoSaida : public TfrmAcompanhamentoCarregamentoNivel
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoCarregamentoSaida(QWidget* parent = nullptr);

protected:
    TDataPacket Consultar() override;
};
