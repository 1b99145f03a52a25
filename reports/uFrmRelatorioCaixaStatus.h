// "Relatório de Status das Caixas de Separação": where the returnable boxes are, as a pivot of
// statuses (rows) by box type (columns) counting the boxes and summing their value, filtered by
// the order's period, the box status, the route and the client.
#pragma once

#include "frame/uFrmPadraoRelatorioCubo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TfrmRelatorioCaixaStatus : public TfrmPadraoRelatorioCubo
{
    Q_OBJECT

public:
    explicit TfrmRelatorioCaixaStatus(QWidget* parent = nullptr);

protected:
    void PesquisarRegistros() override;

private:
    // The route's / client's name beside its field (nothing for a blank field or one that is
    // no number; an unknown code raises its class's message).
    void MostrarRota();
    void MostrarCliente();

    QComboBox* cbbStatus;
    QLineEdit* edtCodigoRota;
    QToolButton* btnPesquisarRota;
    QLabel* lblRota;
    QLineEdit* edtCodigoCliente;
    QToolButton* btnPesquisarCliente;
    QLabel* lblCliente;
    // The texts whose names were last looked up: leaving the field again without typing does
    // not repeat the lookup (nor its message).
    QString vgRotaMostrada;
    QString vgClienteMostrado;
};
