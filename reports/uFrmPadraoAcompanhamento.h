// The shape every chained follow-up window shares (the receipt check follow-up and the
// follow-ups of outbound checking and loading): a header of read-only fields that the level
// fills, a grid whose whole row takes the colour of its state, the legend panels under it,
// a total line, Pesquisar that keeps the selected row, and a double click that opens the
// next level in a new window each time.
//
// The level gives what differs: its list (a packet carrying the integer field Situacao, a
// SituacaoAcompanhamento decided by its business class), the key field of a row, the
// columns, the legends, the text of the total line, and the next level with what it fills
// in. Rows are white when not started, yellow RGB(255,255,81) under way and green
// RGB(128,255,0) complete, in black, bold in the selected cell while the grid has the focus.
// A title click sorts the list (TDBGrid, OrdenarGrid).
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/data/uDataPacket.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uCabecalhoCampos.h"
#include "frame/uFrmPadrao.h"
#include "reports/uSituacaoAcompanhamento.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class TDBGrid;

class TfrmPadraoAcompanhamento : public TfrmPadrao
{
    Q_OBJECT

public:
    // A column of the grid: the field, its title, its width in the original screens' pixels
    // (0: the grid's own) and its display format (none: the field's default).
    struct TColuna
    {
        const char16_t* Campo;
        const char16_t* Titulo;
        int Largura = 0;
        const char16_t* Formato = nullptr;
    };
    // A legend panel: its text on the colour of the state.
    struct TLegenda
    {
        const char16_t* Texto;
        SituacaoAcompanhamento Situacao;
    };
    // A count under the grid beside the total line: its label's object name and caption
    // ("Volumes: 1.234"); the level gives the values (ValoresDosTotais) in the same order.
    struct TTotal
    {
        const char16_t* Nome;
        const char16_t* Titulo;
    };
    // What a level is: the window's object name and caption, the key field of its rows, its
    // columns in order, its legend panels, its toolbar actions.
    struct TNivel
    {
        QString Nome;
        QString Titulo;
        QString CampoChave;
        QList<TColuna> Colunas;
        QList<TLegenda> Legendas;
        // The total line's text before the first search.
        QString TituloTotal;
        // The counts shown beside the total line (none: only the total line).
        QList<TTotal> Totais;
        TListaAtalhos Atalhos{aPesquisar};
        // Searches once the window is first shown (the level the menu opens).
        bool PesquisarAoMostrar = false;
    };

    ~TfrmPadraoAcompanhamento() override;

    // Remembers the key of the selected row, reloads the list with the wait window, selects
    // that key again when it is still listed and rewrites the total line. A failure leaves the
    // list as it was.
    void Pesquisar() override;
    // The rows to a spreadsheet (only for a level that offers Exportar); nothing without rows.
    void Exportar() override;

    const TClientDataSet& Dados() const { return cdsAcompanhamento; }
    // The colour of the rows in that state.
    static QColor CorDaSituacao(SituacaoAcompanhamento pSituacao);

protected:
    TfrmPadraoAcompanhamento(const TNivel& pNivel, QWidget* parent);

    // The read-only fields above the grid (the level places its own).
    TCabecalhoCampos& Cabecalho() { return FCabecalho; }

    // The level's list for what its header holds.
    virtual TDataPacket Consultar() = 0;
    // The total line for the rows loaded.
    virtual QString TextoDoTotal(const TClientDataSet& pDados) const = 0;
    // The counts of the level's Totais for the rows loaded, in their order.
    virtual QList<qint64> ValoresDosTotais(const TClientDataSet& pDados) const
    {
        Q_UNUSED(pDados);
        return {};
    }
    // Opens the next level on the current row (there is one); nothing on the last level.
    virtual void AbrirProximoNivel() {}

    // A new window of the next level: pPreencher fills its header from the current row, then
    // it searches and comes to the front in the work area. Each call opens another window.
    template <class T> T* AbrirNivel(const std::function<void(T&)>& pPreencher)
    {
        return AbrirNovaJanela<T>(this, false, [&pPreencher](T& janela) {
            pPreencher(janela);
            janela.Pesquisar();
        });
    }

    void showEvent(QShowEvent* evento) override;

private:
    void AplicarColunas();

    TNivel FNivel;
    TCabecalhoCampos FCabecalho;
    bool FMostrada = false;
    TDBGrid* dbgAcompanhamento = nullptr;
    QLabel* lblTotal = nullptr;
    QList<QLabel*> FTotais;
    TClientDataSet cdsAcompanhamento;
};
