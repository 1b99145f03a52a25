// "Análise de Movimentação de Entrada e Saída": for one base year, per product, the units
// received and the units shipped in each month side by side, with the product's packaging and
// dimensions; filtered by product, manufacturer and sector, each looked up by its code. The
// inbound month columns are written in green, the outbound ones in red, on zebra rows.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"

#include <QColor>
#include <QHeaderView>
#include <QList>
#include <QSet>

#include <memory>

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TDBGrid;
class TEnderecoSetor;
class TFabricante;
class TProduto;

// The analysis grid's title row: the titles of the sections given are drawn on the right.
class TTitulosAnalise : public QHeaderView
{
    Q_OBJECT

public:
    explicit TTitulosAnalise(QWidget* parent = nullptr);

    void setADireita(const QSet<int>& pSecoes);
    // Where the section's title is drawn (none: the header's own alignment).
    Qt::Alignment Alinhamento(int pSecao) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* opcao, int secao) const override;

private:
    QSet<int> FADireita;
};

class TFrmAnaliseMovimentacaoEntrSaida : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmAnaliseMovimentacaoEntrSaida(QWidget* parent = nullptr);
    ~TFrmAnaliseMovimentacaoEntrSaida() override;

    void Pesquisar() override;
    void Exportar() override;

    // The search's arguments as the filters give them: the base year and the three codes,
    // each 0 (no filter) when its edit is empty or holds no number.
    struct TArgumentos
    {
        int Ano = 0;
        qint64 Produto = 0;
        int Setor = 0;
        int Fabricante = 0;
    };
    TArgumentos LerArgumentos() const;

    const TClientDataSet& Analise() const { return CdsAnalise; }
    // The looked-up objects behind the name labels (null until looked up).
    const TProduto* Produto() const { return vgProduto.get(); }
    const TFabricante* Fabricante() const { return vgFabricante.get(); }
    const TEnderecoSetor* Setor() const { return vgSetor.get(); }

    // The background of a row (record numbers from 1).
    static QColor CorDaLinha(int pRecNo);

protected:
    void LimparVariaveis() override;

private:
    void FecharGrade();
    void AoAbrirGrade();
    void PrepararColunas();
    void SairDoProduto();
    void SairDoFabricante();
    void SairDoSetor();
    void EscolherProduto();
    void EscolherFabricante();
    void EscolherSetor();

    QSpinBox* spnAnoBase = nullptr;
    QLineEdit* edtCodigoProduto = nullptr;
    QToolButton* btnPesquisarProduto = nullptr;
    QLabel* lblProduto = nullptr;
    QLineEdit* edtCodigoFabricante = nullptr;
    QToolButton* btnPesquisarFabricante = nullptr;
    QLabel* lblFabricante = nullptr;
    QLineEdit* edtCodigoSetor = nullptr;
    QToolButton* btnPesquisarSetor = nullptr;
    QLabel* lblSetor = nullptr;
    TDBGrid* dbgAnalise = nullptr;
    TTitulosAnalise* FTitulos = nullptr;
    QLabel* lblTotalRegistros = nullptr;
    TClientDataSet CdsAnalise;
    // The text colour of each field of the loaded rows, by field index: set once per load so
    // that drawing a cell reads no name.
    QList<QColor> FCorDoCampo;
    std::unique_ptr<TProduto> vgProduto;
    std::unique_ptr<TFabricante> vgFabricante;
    std::unique_ptr<TEnderecoSetor> vgSetor;
};
