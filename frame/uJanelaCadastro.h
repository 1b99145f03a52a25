// Routines the registry and report windows share: the columns a grid shows, and a
// control's handler whose raised message is shown as it is.
#pragma once

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAplicacao.h"

#include <QHeaderView>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

// Runs a control's handler (a field left, a button clicked); a raised message is shown as
// it is, an abort silently; the window keeps its state.
inline void TratarAcao(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

// The columns a window's grid shows: only these fields, in this order, with their titles
// and (when given) widths, whatever the order of the packet's fields.
struct TColunaGrade
{
    const char16_t* Campo;
    const char16_t* Titulo;
    int Largura = 0;
};

inline void MostrarColunas(TDBGrid* pGrade, TClientDataSet& pDados, const QList<TColunaGrade>& pColunas)
{
    for (int i = 0; i < pDados.FieldCount(); ++i)
        pDados.Fields(i).setVisible(false);
    QHeaderView* titulos = pGrade->horizontalHeader();
    int posicao = 0;
    for (const TColunaGrade& c : pColunas) {
        TField& campo = pDados.FieldByName(QString::fromUtf16(c.Campo));
        campo.setDisplayLabel(QString::fromUtf16(c.Titulo));
        campo.setVisible(true);
        titulos->moveSection(titulos->visualIndex(campo.Index()), posicao++);
        if (c.Largura > 0)
            pGrade->setColumnWidth(campo.Index(), c.Largura);
    }
}

inline void MostrarColunas(TDBGrid* pGrade, TClientDataSet& pDados,
                           std::initializer_list<TColunaGrade> pColunas)
{
    MostrarColunas(pGrade, pDados, QList<TColunaGrade>(pColunas));
}
