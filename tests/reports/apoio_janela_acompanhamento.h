// What the widget tests of the chained follow-up windows read and do on a level: its grid's
// rows, titles and colours, a row selected or double-clicked, the levels open in the work area.
#pragma once

#include "frame/grid/uDBGrid.h"
#include "frame/uFrmPrincipal.h"
#include "reports/uFrmPadraoAcompanhamento.h"
#include "support/uJanelaTeste.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace wmstest {

class JanelaAcompanhamento : public JanelaAberta
{
protected:
    static TDBGrid* Grade(QWidget* janela)
    {
        using namespace Qt::StringLiterals;
        return Controle<TDBGrid>(janela, u"dbgAcompanhamento"_s);
    }

    // The row of the list whose key field holds the value (-1 when none).
    static int LinhaDe(const TfrmPadraoAcompanhamento* janela, const QString& campo, const QVariant& valor)
    {
        const TClientDataSet& dados = janela->Dados();
        const int c = dados.FieldByName(campo).Index();
        for (int i = 0; i < dados.RecordCount(); ++i)
            if (dados.Valor(i, c).toString() == valor.toString())
                return i;
        return -1;
    }

    // A column of the list, in the grid's order.
    static QStringList Coluna(const TfrmPadraoAcompanhamento* janela, const QString& campo)
    {
        const TClientDataSet& dados = janela->Dados();
        QStringList valores;
        const int c = dados.FieldByName(campo).Index();
        for (int i = 0; i < dados.RecordCount(); ++i)
            valores << dados.Valor(i, c).toString();
        return valores;
    }

    // The titles of the grid's shown columns, left to right.
    static QStringList Titulos(TfrmPadraoAcompanhamento* janela)
    {
        const QHeaderView* cabecalho = Grade(janela)->horizontalHeader();
        QStringList titulos;
        for (int v = 0; v < cabecalho->count(); ++v) {
            const int logico = cabecalho->logicalIndex(v);
            if (!cabecalho->isSectionHidden(logico))
                titulos << janela->Dados().headerData(logico, Qt::Horizontal).toString();
        }
        return titulos;
    }

    // What the grid draws in a cell of the row of that key.
    static TDBGrid::TCorCelula Cor(TfrmPadraoAcompanhamento* janela, const QString& campo,
                                   const QVariant& valor, bool selecionada = false, bool focada = false)
    {
        TDBGrid::TCorCelula cor;
        cor.Selecionada = selecionada;
        cor.Focada = focada;
        const int linha = LinhaDe(janela, campo, valor);
        EXPECT_GE(linha, 0) << valor.toString().toStdString();
        if (linha >= 0)
            Grade(janela)->AoDesenhar()(linha, janela->Dados().FieldByName(campo).Index(), cor);
        return cor;
    }

    // A column as shown on the row of that key.
    static QString Mostrado(TfrmPadraoAcompanhamento* janela, const QString& chave, const QVariant& valor,
                            const QString& campo)
    {
        const TClientDataSet& dados = janela->Dados();
        return dados.data(dados.index(LinhaDe(janela, chave, valor), dados.FieldByName(campo).Index()))
            .toString();
    }

    // Puts the grid's cursor on the row of that key, on its first column shown (the key may be
    // hidden).
    static void Selecionar(TfrmPadraoAcompanhamento* janela, const QString& campo, const QVariant& valor)
    {
        const int linha = LinhaDe(janela, campo, valor);
        ASSERT_GE(linha, 0) << valor.toString().toStdString();
        Grade(janela)->setCurrentIndex(
            Grade(janela)->model()->index(linha, Grade(janela)->horizontalHeader()->logicalIndex(0)));
        ASSERT_EQ(janela->Dados().FieldByName(campo).AsString(), valor.toString());
    }

    // A double click on the row of that key.
    void DuploClique(TfrmPadraoAcompanhamento* janela, const QString& campo, const QVariant& valor)
    {
        Selecionar(janela, campo, valor);
        emit Grade(janela)->doubleClicked(Grade(janela)->currentIndex());
        Processar();
    }

    // The windows of that class open in the work area, oldest first, and the newest.
    template <class T> QList<T*> Abertas()
    {
        QList<T*> janelas;
        const auto molduras = Janela().Area().subWindowList(QMdiArea::CreationOrder);
        for (QMdiSubWindow* moldura : molduras)
            if (auto* janela = qobject_cast<T*>(moldura->widget()))
                janelas << janela;
        return janelas;
    }
    template <class T> T* Ultima() { return Abertas<T>().value(Abertas<T>().size() - 1); }

    static QColor CorDoRotulo(QWidget* janela, const QString& nome)
    {
        return Controle<QLabel>(janela, nome)->palette().color(QPalette::Window);
    }

    // The texts of the header fields named, in that order.
    static QStringList Cabecalho(QWidget* janela, const QStringList& campos)
    {
        QStringList textos;
        for (const QString& c : campos)
            textos << Texto(janela, c);
        return textos;
    }
};

} // namespace wmstest
