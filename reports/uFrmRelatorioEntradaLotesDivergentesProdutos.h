// "Relatório de Divergência de Lotes na Entrada - Produtos": one receipt of the divergent-lot
// report, its header, its products with divergent lots (the picking address masked) and the
// lots of the product selected. The report's double clicks reuse the one window while it is
// open; it holds the receipt it shows and lets it go when closed.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <memory>

class QLineEdit;
class TDBGrid;
class TEntrada;

class TfrmRelatorioEntradaLotesDivergentesProdutos : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioEntradaLotesDivergentesProdutos(QWidget* parent = nullptr);
    ~TfrmRelatorioEntradaLotesDivergentesProdutos() override;

    // Loads the receipt of that code with the wait window up: header, products and lots.
    void MostrarEntrada(const QString& pCodigo);

    const TEntrada* Entrada() const { return vgEntrada.get(); }
    TClientDataSet& Produtos() { return cdsProdutos; }
    TClientDataSet& Lotes() { return cdsLotes; }

protected:
    void LimparVariaveis() override;

private:
    QLineEdit* Cabecalho(const QString& pNome);

    QString FMascaraPicking;
    QLineEdit* edtCodigoEntrada = nullptr;
    QLineEdit* edtDtEntrada = nullptr;
    QLineEdit* edtDtNotaFiscal = nullptr;
    QLineEdit* edtNotaFiscal = nullptr;
    QLineEdit* edtTipo = nullptr;
    QLineEdit* edtCodigoFornecedor = nullptr;
    QLineEdit* edtFornecedor = nullptr;
    TDBGrid* dbgProdutos = nullptr;
    TDBGrid* dbgLotes = nullptr;
    TClientDataSet cdsProdutos;
    TClientDataSet cdsLotes;
    std::unique_ptr<TEntrada> vgEntrada;
};
