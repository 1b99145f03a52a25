// What the stock report windows built on the work window share: the filter area (product
// filter and, when asked, the "Lote" edit), the grid over the result with its group box, the
// total labels under it, the search under the wait window with the totals refreshed even after
// a failure, and the export that detaches the grid while it writes.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPadrao.h"

#include <QColor>
#include <QDateTime>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class TFiltroProduto;

class TfrmRelatorioEstoqueGrade : public TfrmPadrao
{
    Q_OBJECT

public:
    ~TfrmRelatorioEstoqueGrade() override;

    void Pesquisar() override;
    void Exportar() override;

    TClientDataSet& Estoque() { return *cdsEstoque; }
    // Loads the product of the code (or bar code) into the filter.
    void PegarProduto(const QString& pCodigo);

    // A quantity as the totals show it ("###,###,###,###0").
    static QString Quantidade(double pValor);
    // The background of a cell by its column and the row's expiry: qtSaldo green, qtReservada
    // silver, others light red on or before now, light yellow up to the same moment six months
    // on, else white.
    static QColor CorPorVencimento(const QString& pCampo, const QDateTime& pVencimento,
                                   const QDateTime& pAgora = QDateTime::currentDateTime());
    // The background by column only: pSaldo green, qtReservada silver, others white.
    static QColor CorPorColuna(const QString& pCampo, const QString& pSaldo = QStringLiteral("qtSaldo"));

protected:
    TfrmRelatorioEstoqueGrade(const QString& pTitulo, bool pComProduto, bool pComLote, QWidget* parent);

    // Fills cdsEstoque from the filters.
    virtual void PesquisarRegistros() = 0;
    // Refreshes the total labels (also after a failed search).
    virtual void AtualizarTotais() {}
    // A combo box of the filters ("Todos" then each row's name, by name; the code as the entry's
    // data), under its title at that column.
    class QComboBox* Combo(const QString& pNome, const QString& pTitulo, int pColuna, TDataPacket pLista,
                           const QString& pCampoCodigo, const QString& pCampoNome);
    // The code of the entry chosen; empty for "Todos".
    static QString CodigoEscolhido(const class QComboBox* pCombo);
    // A line edit of the filters under its title at that column.
    QLineEdit* Campo(const QString& pNome, const QString& pTitulo, int pColuna);
    // A label of the footer.
    QLabel* Rotulo(const QString& pNome);
    // Black text, bold on the selected row while the grid has the focus; the background chosen.
    static void Pintar(TDBGrid* pGrade, TDBGrid::TCorCelula& pCor, const QColor& pFundo);
    // Titles, formats ("dd/mm/yy" dates, "###,###,###,###0" quantities) and order of the columns;
    // the others hidden.
    struct TColuna
    {
        const char16_t* Campo;
        const char16_t* Titulo;
        bool Quantidade = false;
        bool Data = false;
    };
    static void Colunas(TClientDataSet& pDados, TDBGrid* pGrade, std::initializer_list<TColuna> pColunas);

    TFiltroProduto* FFiltro = nullptr;
    QLineEdit* edtLote = nullptr;
    // Filters beside the product: row 0 titles, row 1 controls, from column 4 on.
    QGridLayout* FFiltros;
    QGroupBox* grpEstoque;
    TDBGrid* dbgEstoque;
    TClientDataSet* cdsEstoque;
    QHBoxLayout* FRodape;
};
