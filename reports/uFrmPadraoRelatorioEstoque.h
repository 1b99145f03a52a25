// Base of the stock-area report windows: a product (code, "..." search, name) and lot
// filter, the lot grid cdsEstoque with its balance (qtSaldo = qtLote - qtReservada), the
// totals under it, and expiry colours (expired salmon, within six months light yellow);
// Export writes the grid to a spreadsheet and Print hands its rows to TFrmQprEstoque.
// Each member fills cdsEstoque in PesquisarRegistros from vgCodigoProduto and vgLote.
#pragma once

#include "frame/uFrmPadrao.h"

#include <QColor>
#include <QDateTime>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TDBGrid;
class TProduto;

class TfrmPadraoRelatorioEstoque : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmPadraoRelatorioEstoque(QWidget* parent = nullptr);
    ~TfrmPadraoRelatorioEstoque() override;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;

    // Loads the product of the code (or bar code) into the filter.
    void PegarProduto(const QString& pCodigo);

    TClientDataSet& Estoque() { return *cdsEstoque; }
    // The background of a cell of the grid: the balance light green, the reserved silver,
    // every other column by the lot's expiry (on or before now salmon; on or before today
    // + 6 months light yellow; later white).
    static QColor CorDaCelula(const QString& campo, const QDateTime& vencimento,
                              const QDateTime& agora = QDateTime::currentDateTime());

protected:
    virtual void ExibirBloqueios();
    virtual void PesquisarRegistros();
    // The title the stock-area print shows.
    virtual QString TituloImpressao() const;

    QLineEdit* edtCodigo;
    QPushButton* btnPesquisar;
    QLineEdit* edtProduto;
    QLineEdit* edtLote;
    QGroupBox* grpEstoque;
    TDBGrid* dbgEstoque;
    TClientDataSet* cdsEstoque;
    QLabel* lblEstoqueTotal;
    QLabel* lblEstoqueReservado;
    QLabel* lblSaldoTotal;
    QString vgCodigoProduto;
    QString vgLote;

private:
    void AtualizarTotais();
    void AjustarCampos();
    std::unique_ptr<TProduto> vgProduto;
    bool FMostrandoProduto = false;
};
