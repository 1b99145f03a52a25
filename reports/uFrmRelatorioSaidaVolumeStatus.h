// "Relatório de Status dos Volumes": for the orders of a day, how many of each order's
// volumes stand in each volume status, with the totals of the list; a supervisor sees which
// orders are still being separated, checked or shipped. A double click opens the order.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"

#include <QColor>
#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class TDBGrid;

class TfrmRelatorioSaidaVolumeStatus : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaVolumeStatus(QWidget* parent = nullptr);
    ~TfrmRelatorioSaidaVolumeStatus() override;

    void Pesquisar() override;
    void Exportar() override;

    // The order window on the current row's order.
    void AbrirSaida();

    const TClientDataSet& Saidas() const { return cdsSaidas; }
    // The background of a count cell: yellow while some but not all of the order's volumes
    // stand in that status, green when all do, invalid (no colour) otherwise.
    static QColor CorDaContagem(int pContagem, int pVolumes);

    // The total of that name as last shown (TotalSaidas, the number of rows; TotalVolumes,
    // TotalCaixaFechada, TotalProcessados ... TotalCancelados, the sums); 0 before any search.
    qint64 Total(const QString& pNome) const { return FValoresTotais.value(pNome, 0); }

private:
    void AtualizarTotais();

    QLineEdit* edtDataSaida = nullptr;
    QLineEdit* edtCodigoSaida = nullptr;
    QLineEdit* edtCodigoRota = nullptr;
    QComboBox* cbbSetor = nullptr;
    QComboBox* cbbTipoCaixa = nullptr;
    TDBGrid* dbgSaidas = nullptr;
    // The totals' labels, in the order of their captions.
    QList<QLabel*> FTotais;
    QHash<QString, qint64> FValoresTotais;
    TClientDataSet cdsSetores;
    TClientDataSet cdsTiposCaixa;
    TClientDataSet cdsSaidas;
};
