/*
 * Builds the two forms of a sector choice from a packet of sectors. CriarListaSetor fills a
 * drop-down whose item data are the codes; CarregarSetoresMarcados loads a grid with an added tick
 * field, and SetoresMarcados later reads that field back from the same dataset. The dataset is the
 * state that joins the last two: the ticks live in its rows, not in the grid.
 */
#include "frame/uFiltroSetor.h"

#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoesGrid.h"

#include <QComboBox>
#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace {
// The tick field's name, shared by the loader and the reader; the user sees the caption "."
// instead.
const QString Marca = u"Ativo"_s;
}

QComboBox* CriarListaSetor(QWidget* pPai, const TDataPacket& pSetores, bool pTodos)
{
    auto* lista = new QComboBox(pPai);
    lista->setObjectName(u"cbbSetor"_s);
    if (pTodos)
        lista->addItem(u"Todos"_s, QString());
    for (int i = 0; i < pSetores.RecordCount(); ++i)
        lista->addItem(pSetores.AsString(i, u"nmEnderecoSetor"_s),
                       pSetores.AsString(i, u"cdEnderecoSetor"_s));
    return lista;
}

void CarregarSetoresMarcados(TDBGrid* pGrid, TClientDataSet& pSetores, TDataPacket pLista, int pLarguraMarca)
{
    // The field must be in the packet before SetData, so that the dataset gets it with the rest;
    // the lambda gives 0 for every row.
    pLista.AddField(TFieldDef(Marca, ftInteger, 0, u"."_s), [](int) { return 0; });
    pSetores.SetData(pLista);
    // Everything is hidden first, so an extra field in the packet never shows up as a column.
    for (int i = 0; i < pSetores.FieldCount(); ++i)
        pSetores.Fields(i).setVisible(false);
    for (const auto& [campo, titulo] : QList<std::pair<QString, QString>>{
             {Marca, u"."_s}, {u"cdEnderecoSetor"_s, u"Cód"_s}, {u"nmEnderecoSetor"_s, u"Setor"_s}}) {
        TField& f = pSetores.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
    }
    pSetores.setIndexFieldNames(u"cdEnderecoSetor"_s);
    pSetores.First();
    ExibirCheckBox(pGrid, Marca);
    auto* titulos = pGrid->horizontalHeader();
    // moveSection takes visual positions, while Index() is the logical one. With the tick at
    // logical 2, the order 0,1,2 becomes 2,0,1.
    titulos->moveSection(titulos->visualIndex(pSetores.FieldByName(Marca).Index()), 0);
    titulos->moveSection(titulos->visualIndex(pSetores.FieldByName(u"cdEnderecoSetor"_s).Index()), 1);
    pGrid->setColumnWidth(pSetores.FieldByName(Marca).Index(), pLarguraMarca);
    titulos->setStretchLastSection(true);
}

QList<int> SetoresMarcados(const TClientDataSet& pSetores)
{
    QList<int> setores;
    if (!pSetores.Active())
        return setores;
    const int marca = pSetores.FieldByName(Marca).Index();
    const int codigo = pSetores.FieldByName(u"cdEnderecoSetor"_s).Index();
    // Rows are read by number, so the grid's cursor stays where the user left it.
    for (int i = 0; i < pSetores.RecordCount(); ++i)
        if (pSetores.Valor(i, marca).toInt() == 1)
            setores << pSetores.Valor(i, codigo).toInt();
    return setores;
}
