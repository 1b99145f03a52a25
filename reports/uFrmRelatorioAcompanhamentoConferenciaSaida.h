// The outbound conference follow-up, four chained levels: per route (opened from the menu,
// with the order date and sector filters, listing as soon as it is shown), the clients of a
// route, the orders of a client and the volumes of an order. A double click on a row opens
// the next level for it in a new window; levels 2 and 3 keep the sector code chosen on level 1
// without showing it.
#pragma once

#include "reports/uFrmPadraoAcompanhamento.h"

class QComboBox;
class QLineEdit;

// Per route: the filters "Dt. Saída" (empty: every date) and "Setor" ("Todos" or a sector
// with picking addresses); Pesquisar and Exportar.
class TfrmRelatorioAcompanhamentoConferenciaSaida : public TfrmPadraoAcompanhamento
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoConferenciaSaida(QWidget* parent = nullptr);

    // A refused date is shown with the focus on the date field.
    void Pesquisar() override;

protected:
    TDataPacket Consultar() override;
    QString TextoDoTotal(const TClientDataSet& pDados) const override;
    void AbrirProximoNivel() override;

private:
    // The chosen sector's code, empty for "Todos".
    QString CodigoSetor() const;

    QLineEdit* edtDataSaida = nullptr;
    QComboBox* cbbSetor = nullptr;
};

// The clients of the route in the header.
class TfrmRelatorioAcompanhamentoConferenciaSaidaRota : public TfrmPadraoAcompanhamento
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoConferenciaSaidaRota(QWidget* parent = nullptr);

    // The route, the order date as typed on level 1, the sector's name shown and its code kept.
    void DefinirRota(const QString& pDataSaida, const QString& pSetor, int pCodigoRota, const QString& pRota,
                     const QString& pCodigoSetor);
    const QString& CodigoSetor() const { return FCodigoSetor; }

protected:
    TDataPacket Consultar() override;
    QString TextoDoTotal(const TClientDataSet& pDados) const override;
    void AbrirProximoNivel() override;

private:
    QString FCodigoSetor;
    QLineEdit* edtCodigoRota = nullptr;
    QLineEdit* edtRota = nullptr;
    QLineEdit* edtDataSaida = nullptr;
    QLineEdit* edtSetor = nullptr;
};

// The orders of the client in the header.
class TfrmRelatorioAcompanhamentoConferenciaSaidaCliente : public TfrmPadraoAcompanhamento
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoConferenciaSaidaCliente(QWidget* parent = nullptr);

    void DefinirCliente(const QString& pDataSaida, const QString& pSetor, int pCodigoRota,
                        const QString& pRota, int pCodigoCliente, const QString& pCliente,
                        const QString& pCodigoSetor);
    const QString& CodigoSetor() const { return FCodigoSetor; }

protected:
    TDataPacket Consultar() override;
    QString TextoDoTotal(const TClientDataSet& pDados) const override;
    void AbrirProximoNivel() override;

private:
    QString FCodigoSetor;
    QLineEdit* edtCodigoCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtCodigoRota = nullptr;
    QLineEdit* edtRota = nullptr;
    QLineEdit* edtDataSaida = nullptr;
    QLineEdit* edtSetor = nullptr;
};

// The volumes of the order in the header (every volume at status 8 or below, whatever the
// date and sector of the levels above).
class TfrmRelatorioAcompanhamentoConferenciaSaidaSaida : public TfrmPadraoAcompanhamento
{
    Q_OBJECT

public:
    explicit TfrmRelatorioAcompanhamentoConferenciaSaidaSaida(QWidget* parent = nullptr);

    // What the orders level hands down: route, client, the order's code, date (dd/mm/yy),
    // document number and type.
    struct TSaidaEscolhida
    {
        int CodigoRota = 0;
        QString Rota;
        int CodigoCliente = 0;
        QString Cliente;
        qint64 CodigoSaida = 0;
        QString Data;
        QString Documento;
        QString Tipo;
    };
    void DefinirSaida(const TSaidaEscolhida& pSaida);

protected:
    TDataPacket Consultar() override;
    QString TextoDoTotal(const TClientDataSet& pDados) const override;

private:
    QLineEdit* edtCodigoSaida = nullptr;
    QLineEdit* edtTipo = nullptr;
    QLineEdit* edtData = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QLineEdit* edtCodigoCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtCodigoRota = nullptr;
    QLineEdit* edtRota = nullptr;
};
