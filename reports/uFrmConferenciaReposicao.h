// The replenishment follow-up, three chained windows (function 60): the finished orders of a
// date or with a code (opened from the menu), one order per picking sector, and one order per
// product. A double click on an order opens its sectors, one on a sector its products; each
// lower level exists once: the window open before is closed and freed, and a new one made,
// checked against the user's right, shown and searched. Every level exports its rows.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uFrmPadrao.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TDBGrid;

// What the three levels share: the grid over its list with the columns in order, the total
// line, the export with the grid detached, and the opening of the next level.
class TfrmPadraoConferenciaReposicao : public TfrmPadrao
{
    Q_OBJECT

public:
    // The light red of a whole order row that fell short, and the red of a short sector's or
    // product's difference cell.
    static QColor CorFaltaOrdem() { return QColor(254, 129, 122); }
    static QColor CorFalta() { return QColor(255, 0, 0); }

    ~TfrmPadraoConferenciaReposicao() override;

    // The rows to a spreadsheet, the grid detached while they are written; nothing without rows.
    void Exportar() override;

    const TClientDataSet& Dados() const { return cdsDados; }

protected:
    // A column of the grid: the field, its title and its width in the original screens' pixels.
    struct TColuna
    {
        const char16_t* Campo;
        const char16_t* Titulo;
        int Largura = 0;
    };

    // How a level draws a short row: the whole order row in light red (level 1), or only the
    // difference cell in red (levels 2 and 3).
    enum class TDestaque
    {
        LinhaInteira,
        CelulaDiferenca
    };

    TfrmPadraoConferenciaReposicao(const QString& pNome, const QString& pTitulo,
                                   const QList<TColuna>& pColunas, const TListaAtalhos& pAtalhos,
                                   TDestaque pDestaque, QWidget* parent);

    // The layout above the grid, where the level puts its own controls.
    QVBoxLayout* Topo() const { return FTopo; }
    TDBGrid* Grade() const { return dbgDados; }

    // Shows the list: the columns in order, the grid enabled only with rows, the total line.
    void Carregar(const TDataPacket& pLista);
    // No list shown: the dataset closed, the grid disabled, the total line without a count.
    void Esvaziar();

    // The panel above the lower levels' grids: "Acompanhamento da Reposiçao - " and the code.
    QLabel* CriarPainel();
    static QString TextoDoPainel(int pCodReposicao);

    // The toolbar's actions of the level, then the grid disabled and repainted.
    void Desabilitar() override;

    // Opens the next level T for the order: the window held in pAberta goes first; a new
    // one is made, checked against the user's right to it, shown and searched (T::Pesquisar
    // with the code), all under the wait window. A failure frees the new window and is
    // raised; this window stays as it was.
    template <class T> void AbrirNivel(QPointer<T>& pAberta, int pCodReposicao)
    {
        ComAguarde([&] {
            if (pAberta)
                Liberar(pAberta.data());
            pAberta = AbrirNovaJanela<T>(this, true,
                                         [pCodReposicao](T& janela) { janela.Pesquisar(pCodReposicao); });
        });
    }

private:
    void AplicarColunas();
    // Closes the window and frees it (with its frame in the work area) at once.
    static void Liberar(TfrmPadrao* pJanela);

    QList<TColuna> FColunas;
    TListaAtalhos FAtalhos;
    TDestaque FDestaque;
    QVBoxLayout* FTopo = nullptr;
    TDBGrid* dbgDados = nullptr;
    QLabel* lblTotal = nullptr;

protected:
    TClientDataSet cdsDados;
};

class TFrmConferenciaReposicaoSetor;
class TFrmConferenciaReposicaoPorCodigo;

// Level 1, "Acompanhamento de Reposição Sintético por Data": "Pesquisar por" a date (the
// default, today) or an order code. A row whose difference is below 0 is drawn in light red;
// a click on a cell sorts by its column; Esc with rows listed clears the window.
class TfrmConferenciaReposicaoPesquisar : public TfrmPadraoConferenciaReposicao
{
    Q_OBJECT

public:
    explicit TfrmConferenciaReposicaoPesquisar(QWidget* parent = nullptr);

    // The finished orders of the date or the code shown. A date that is not one is refused
    // ("Data inválida!") with the list left as it was.
    void Pesquisar() override;
    // Esc (the toolbar's Cancelar, or the key in a window outside the work area): with rows
    // listed it clears the window and goes no further; otherwise the base's (it closes).
    void Cancelar() override;

protected:
    // The dataset closed and the code emptied.
    void Limpar() override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool PorData() const;
    void MostrarCampo();
    // The button's search: nothing while the field shown is empty.
    void PesquisarDoBotao();
    void AbrirSetores();

    QComboBox* cbbPesquisarPor = nullptr;
    QLineEdit* dtpData = nullptr;
    QLineEdit* edtCodigo = nullptr;
};

// Level 2, "Acompanhmento Reposição por Setor": the order's units per picking sector; the
// difference cell red when a sector fell short. A double click opens the order's products.
class TFrmConferenciaReposicaoSetor : public TfrmPadraoConferenciaReposicao
{
    Q_OBJECT

public:
    explicit TFrmConferenciaReposicaoSetor(QWidget* parent = nullptr);

    // The level-2 window open now (none when closed).
    static QPointer<TFrmConferenciaReposicaoSetor>& Aberta();

    // Lists the order's sectors.
    void Pesquisar(int pCodReposicao);
    void Pesquisar() override;

protected:
    void LimparVariaveis() override;

private:
    void AbrirProdutos();

    int vCodReposicao = 0;
    QLabel* pnlReposicao = nullptr;
};

// Level 3, "Acompanhamento da Reposição": the order's units per product; the difference cell
// red when a product fell short. The last level.
class TFrmConferenciaReposicaoPorCodigo : public TfrmPadraoConferenciaReposicao
{
    Q_OBJECT

public:
    explicit TFrmConferenciaReposicaoPorCodigo(QWidget* parent = nullptr);

    // The level-3 window open now (none when closed).
    static QPointer<TFrmConferenciaReposicaoPorCodigo>& Aberta();

    // Lists the order's products.
    void Pesquisar(int pCodReposicao);
    void Pesquisar() override;

protected:
    void LimparVariaveis() override;

private:
    int vCodReposicao = 0;
    QLabel* pnlReposicao = nullptr;
};
