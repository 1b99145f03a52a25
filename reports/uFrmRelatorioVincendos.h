// "Relatório de Produtos a Vencer": the lots expiring within a period (today to six months on
// when the window opens), of one sector or all, each row coloured by its expiry.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

class QComboBox;
class QLineEdit;
class TDBGrid;

class TfrmRelatorioVincendos : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioVincendos(QWidget* parent = nullptr);
    ~TfrmRelatorioVincendos() override;

    void Pesquisar() override;
    void Imprimir() override;
    void Exportar() override;

    const TClientDataSet& Vincendos() const { return cdsVincendos; }

private:
    void AtualizarAtalhos();

    QComboBox* cbbSetor = nullptr;
    QLineEdit* edtDataInicial = nullptr;
    QLineEdit* edtDataFinal = nullptr;
    TDBGrid* dbgVincendos = nullptr;
    TClientDataSet cdsVincendos;
    QString FMascaraPicking;
};
