/*
 * Exercises the in-memory dataset from loading a packet to moving, locating, filtering, sorting,
 * editing, summing and linking master to detail. Most tests load the same six rows into a dataset
 * of their own, act on it, and compare the order of the cdSaida keys, so an expected list such as
 * {1, 3, 5} names rows and not positions. Field writes need Edit, Insert or Append first and count
 * only after Post. The last two tests check display formatting and computed packet fields without
 * a dataset.
 */
#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/uFuncoesGrid.h"

#include <QDate>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The expected lists and sums below depend on these values. Row 4 has a null total and date, rows
// 1 and 5 tie on status and date, rows 1 and 4 differ in name only by case, and the names include
// accents and a quote. The totals add up to 10.5 + 20 + 5.25 + 1 + 2 = 38.75.
TDataPacket saidas()
{
    TDataPacket p({{u"cdSaida"_s, ftInteger},
                   {u"nmCliente"_s, ftString, 50},
                   {u"Ativo"_s, ftInteger},
                   {u"vlTotal"_s, ftFloat},
                   {u"dtSaida"_s, ftDate},
                   {u"cdStatus"_s, ftInteger}});
    p.AppendRow({1, u"Bruno"_s, 1, 10.5, QDate(2021, 4, 20), 1});
    p.AppendRow({2, u"Ágata"_s, 0, 20.0, QDate(2021, 4, 19), 2});
    p.AppendRow({3, u"ABC Ltda"_s, 1, 5.25, QDate(2021, 4, 21), 3});
    p.AppendRow({4, u"bruno"_s, 0, QVariant(), QVariant(), 2});
    p.AppendRow({5, u"Zé"_s, 1, 1.0, QDate(2021, 4, 20), 1});
    p.AppendRow({6, u"O'Brien"_s, 0, 2.0, QDate(2021, 4, 22), 5});
    return p;
}

// Returns the keys in view order, after filter and index. It moves the cursor and leaves it at the
// end, so a test must locate its row again before reading or editing fields.
QList<int> codigos(TClientDataSet& d)
{
    QList<int> v;
    for (d.First(); !d.Eof(); d.Next())
        v.append(d.FieldByName(u"cdSaida"_s).AsInteger());
    return v;
}

// The message must contain the fragment with the same case. Only Exception is caught; another type
// escapes and fails the test by itself. ADD_FAILURE records the failure without throwing, so it
// does not reach the catch.
void esperarErro(const std::function<void()>& f, const QString& trecho)
{
    try {
        f();
        ADD_FAILURE() << "no exception; expected one naming " << trecho.toStdString();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(trecho)) << e.Message().toStdString();
    }
}
} // namespace

TEST(ClientDataSet, CursorWalksTheRowsLikeTheDatasetComponents)
{
    TClientDataSet d;
    d.SetData(saidas());
    EXPECT_EQ(d.RecordCount(), 6);
    EXPECT_TRUE(d.Bof());
    EXPECT_EQ(d.RecNo(), 1);
    d.Last();
    // Last sets Eof at once although the last row is still readable. Arriving there with Next does
    // not, or the loop in codigos would lose the sixth row.
    EXPECT_TRUE(d.Eof());
    EXPECT_EQ(d.FieldByName(u"cdSaida"_s).AsInteger(), 6);
    d.Prior();
    EXPECT_EQ(d.RecNo(), 5);
    EXPECT_TRUE(d.Locate(u"nmCliente"_s, u"ZÉ"_s, true));
    EXPECT_EQ(d.RecNo(), 5);
    // Rows 2 and 4 both have status 2 and Ativo 0. The cursor is on row 5 here, so finding row 2
    // shows that the search starts from the top.
    EXPECT_TRUE(d.Locate(u"cdStatus;Ativo"_s, QVariantList{2, 0}));
    EXPECT_EQ(d.RecNo(), 2);
    EXPECT_TRUE(d.Locate(u"nmCliente"_s, u"ABC"_s, false, true));
    EXPECT_EQ(d.RecNo(), 3);
    EXPECT_FALSE(d.Locate(u"cdSaida"_s, 99));
    EXPECT_EQ(d.RecNo(), 3) << "a failed Locate leaves the cursor";
    // A value that cannot become the field's type raises; it is not reported as "not found".
    esperarErro([&] { d.Locate(u"cdSaida"_s, u"abc"_s); }, u"cdSaida"_s);
    esperarErro([&] { d.Locate(u"semCampo"_s, 1); }, u"semCampo"_s);

    // With no rows, both ends are true at once, the record number is 0, and a field can still be
    // read and gives null.
    TClientDataSet vazio;
    vazio.CreateDataSet({{u"a"_s, ftInteger}});
    vazio.First();
    EXPECT_TRUE(vazio.Eof());
    EXPECT_TRUE(vazio.Bof());
    EXPECT_EQ(vazio.RecNo(), 0);
    EXPECT_TRUE(vazio.FieldByName(u"a"_s).IsNull());
}

TEST(ClientDataSet, FieldAccessConvertsOrRaisesNamingTheField)
{
    TClientDataSet d;
    d.SetData(saidas());
    TField& total = d.FieldByName(u"VLTOTAL"_s);
    EXPECT_DOUBLE_EQ(total.AsFloat(), 10.5);
    EXPECT_EQ(total.AsString(), u"10,5"_s);
    EXPECT_EQ(d.FieldByName(u"dtSaida"_s).AsString(), u"20/04/2021"_s);
    EXPECT_EQ(d.FieldByName(u"cdSaida"_s).AsString(), u"1"_s);
    esperarErro([&] { d.FieldByName(u"nmClient"_s); }, u"nmClient"_s);
    esperarErro([&] { d.FieldByName(u"nmCliente"_s).AsInteger(); }, u"nmCliente"_s);
    // Writing outside edit mode is refused, not applied silently.
    esperarErro([&] { d.FieldByName(u"Ativo"_s).setAsInteger(0); }, u"Ativo"_s);
    d.Edit();
    esperarErro([&] { d.FieldByName(u"cdSaida"_s).setAsString(u"doze"_s); }, u"cdSaida"_s);
    esperarErro([&] { d.FieldByName(u"dtSaida"_s).setAsString(u"31/02/2021"_s); }, u"dtSaida"_s);
    // The refused writes above leave the dataset in edit mode, so these go on without a new Edit.
    // Blanks around the number are dropped.
    d.FieldByName(u"cdSaida"_s).setAsString(u" 12 "_s);
    d.FieldByName(u"dtSaida"_s).setAsString(u"01/05/2021"_s);
    d.Post();
    // Compared as a variant, so text kept as typed would not pass: Qt 6 does not treat the string
    // "12" as equal to the number 12.
    EXPECT_EQ(d.FieldByName(u"cdSaida"_s).AsVariant(), QVariant(12));
    EXPECT_EQ(d.FieldByName(u"dtSaida"_s).AsDateTime().date(), QDate(2021, 5, 1));
}

TEST(ClientDataSet, FilterExpressions)
{
    // A null fails ordinary comparisons, so row 4 is in neither "vlTotal > 5.25" nor "vlTotal <=
    // 2". Unlike in SQL, "= null" does match it. Dates are read in both ISO and Brazilian order, a
    // doubled quote stands for one, and a blank expression accepts all rows.
    struct Caso
    {
        QString Expressao;
        QList<int> Esperado;
    } casos[] = {
        {u"(Ativo = 1)"_s, {1, 3, 5}},
        {u"cdStatus <> 2 and (nmCliente like '%ABC%' or Ativo = 1)"_s, {1, 3, 5}},
        {u"nmCliente like 'b%'"_s, {4}},
        {u"nmCliente like '_runo'"_s, {1, 4}},
        {u"not (Ativo = 1) and cdStatus >= 2"_s, {2, 4, 6}},
        {u"vlTotal > 5.25"_s, {1, 2}},
        {u"vlTotal <= 2"_s, {5, 6}},
        {u"vlTotal is null"_s, {4}},
        {u"vlTotal = null"_s, {4}},
        {u"dtSaida < '2021-04-20'"_s, {2}},
        {u"dtSaida = '20/04/2021'"_s, {1, 5}},
        {u"nmCliente = 'O''Brien'"_s, {6}},
        {u"cdStatus in (1, 5)"_s, {1, 5, 6}},
        {u"CDSTATUS = 3 OR cdsaida=6"_s, {3, 6}},
        {u"  "_s, {1, 2, 3, 4, 5, 6}},
    };
    TClientDataSet d;
    d.SetData(saidas());
    d.setFiltered(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Expressao.toStdString());
        d.setFilter(c.Expressao);
        EXPECT_EQ(codigos(d), c.Esperado);
    }
    // The same pattern gave only row 4 above; without case it also finds "Bruno" in row 1.
    d.setFilterCaseInsensitive(true);
    d.setFilter(u"nmCliente like 'b%'"_s);
    EXPECT_EQ(codigos(d), (QList<int>{1, 4}));
    d.setFiltered(false);
    EXPECT_EQ(d.RecordCount(), 6);
}

TEST(ClientDataSet, BadFiltersRaiseAndKeepThePreviousOne)
{
    // Trecho is what the message must name: the unknown or mistyped field, the expression itself,
    // or the position. Positions count from 1, so the "#" in "Ativo # 1" is at 7.
    struct Caso
    {
        QString Expressao;
        QString Trecho;
    } casos[] = {
        {u"nmFantasia = 'x'"_s, u"nmFantasia"_s},
        {u"(Ativo = 1"_s, u"(Ativo = 1"_s},
        {u"Ativo = "_s, u"Ativo = "_s},
        {u"Ativo == 1"_s, u"Ativo == 1"_s},
        {u"nmCliente = 'aberto"_s, u"aberto"_s},
        {u"cdStatus = 'dois'"_s, u"cdStatus"_s},
        {u"Ativo = 1 xor Ativo = 0"_s, u"posição"_s},
        {u"Ativo # 1"_s, u"posição 7"_s},
    };
    TClientDataSet d;
    d.SetData(saidas());
    d.setFilter(u"Ativo = 1"_s);
    d.setFiltered(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Expressao.toStdString());
        // Filtering is active while the bad text is refused, so both the old text and its three
        // visible rows (1, 3 and 5) must survive.
        esperarErro([&] { d.setFilter(c.Expressao); }, c.Trecho);
        EXPECT_EQ(d.Filter(), u"Ativo = 1"_s);
        EXPECT_EQ(d.RecordCount(), 3);
    }
}

TEST(ClientDataSet, IndexSortsStablyByCollationWithDescendingFields)
{
    TClientDataSet d;
    d.SetData(saidas());
    d.Locate(u"cdSaida"_s, 3);
    d.setIndexFieldNames(u"nmCliente"_s);
    // Brazilian collation: accents and case do not push a name to the end.
    EXPECT_EQ(codigos(d), (QList<int>{3, 2, 4, 1, 6, 5}));
    // The second argument lists the descending fields; cdStatus stays ascending. Within status 2,
    // row 2 has a date and row 4 has none, giving 2, 4. Blanks around the names are ignored.
    d.setIndexFieldNames(u" cdStatus ; dtSaida "_s, {u"dtSaida"_s});
    EXPECT_EQ(codigos(d), (QList<int>{1, 5, 2, 4, 3, 6}))
        << "equal dates keep the physical order; null last when descending";
    d.setIndexFieldNames(u"Ativo; vlTotal"_s);
    EXPECT_EQ(codigos(d), (QList<int>{4, 6, 2, 5, 3, 1})) << "null first";
    esperarErro([&] { d.setIndexFieldNames(u"Ativo; nmFantasia"_s); }, u"nmFantasia"_s);
    EXPECT_EQ(d.IndexFieldNames(), u"Ativo; vlTotal"_s);

    // A posted change moves the row to its place and the cursor follows it.
    d.Locate(u"cdSaida"_s, 1);
    d.Edit();
    // In the group with Ativo 1, a total of 0.5 sorts before 1.0 and 5.25, so the row goes from
    // sixth place to fourth, just after the three rows with Ativo 0.
    d.FieldByName(u"vlTotal"_s).setAsFloat(0.5);
    d.Post();
    EXPECT_EQ(d.FieldByName(u"cdSaida"_s).AsInteger(), 1);
    EXPECT_EQ(d.RecNo(), 4);
    EXPECT_EQ(codigos(d), (QList<int>{4, 6, 2, 1, 5, 3}));
    d.setIndexFieldNames({});
    EXPECT_EQ(codigos(d), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ClientDataSet, OrdenarGridPutsTheClickedFieldFirst)
{
    // The list is rebuilt with the clicked field in front and the others in their former order.
    // Clicking the field that is already first changes nothing, and it does not reverse the
    // direction.
    struct Caso
    {
        QString Antes;
        QString Campo;
        QString Depois;
    } casos[] = {
        {u""_s, u"nmCliente"_s, u" nmCliente "_s},
        {u" nmCliente ; cdSaida "_s, u"cdSaida"_s, u" cdSaida ; nmCliente "_s},
        {u" nmCliente ; cdSaida "_s, u"nmCliente"_s, u" nmCliente ; cdSaida "_s},
        {u" nmCliente "_s, u"nmCliente"_s, u" nmCliente "_s},
        {u" nmCliente ; cdSaida "_s, u"Ativo"_s, u" Ativo ; nmCliente ; cdSaida "_s},
        // Whole names only: cdStatus is not mistaken for a part of another name.
        {u" cdSaida ; cdStatus "_s, u"cdStatus"_s, u" cdStatus ; cdSaida "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString(c.Antes + u" + "_s + c.Campo).toStdString());
        TClientDataSet d;
        d.SetData(saidas());
        d.setIndexFieldNames(c.Antes);
        OrdenarGrid(d, c.Campo);
        EXPECT_EQ(d.IndexFieldNames(), c.Depois);
    }
    TClientDataSet d;
    d.SetData(saidas());
    // The third click brings cdStatus back to the front and leaves nmCliente as the tie-break:
    // Bruno before Zé in status 1, Ágata before bruno in status 2.
    OrdenarGrid(d, u"cdStatus"_s);
    OrdenarGrid(d, u"nmCliente"_s);
    OrdenarGrid(d, u"cdStatus"_s);
    EXPECT_EQ(codigos(d), (QList<int>{1, 5, 2, 4, 3, 6}));
    esperarErro([&] { OrdenarGrid(d, u"nada"_s); }, u"nada"_s);
}

TEST(ClientDataSet, SelecionarRegistroTogglesOnlyZeroAndOne)
{
    TClientDataSet d;
    d.SetData(saidas());
    // Sorting by the toggled field makes the row change place when it is posted, which is what
    // could lose the cursor.
    d.setIndexFieldNames(u"Ativo"_s);
    d.Locate(u"cdSaida"_s, 2);
    SelecionarRegistro(d, u"Ativo"_s);
    EXPECT_EQ(d.FieldByName(u"Ativo"_s).AsInteger(), 1);
    EXPECT_EQ(d.FieldByName(u"cdSaida"_s).AsInteger(), 2) << "the cursor stays on the toggled row";
    SelecionarRegistro(d, u"Ativo"_s);
    EXPECT_EQ(d.FieldByName(u"Ativo"_s).AsInteger(), 0);
    d.Locate(u"cdSaida"_s, 6);
    // Status 5 is neither 0 nor 1, so it is left alone and the dataset is not left in edit mode.
    SelecionarRegistro(d, u"cdStatus"_s);
    EXPECT_EQ(d.FieldByName(u"cdStatus"_s).AsInteger(), 5);
    EXPECT_EQ(d.State(), dsBrowse);
    esperarErro([&] { SelecionarRegistro(d, u"Selecionado"_s); }, u"Selecionado"_s);
    EXPECT_EQ(d.State(), dsBrowse);

    TClientDataSet vazio;
    vazio.CreateDataSet({{u"Ativo"_s, ftInteger}});
    // With no current row there is nothing to toggle, and no row may be added.
    SelecionarRegistro(vazio, u"Ativo"_s);
    EXPECT_EQ(vazio.RecordCount(), 0);
}

TEST(ClientDataSet, AggregatesAndCalculatedFieldsFollowEdits)
{
    TClientDataSet d;
    // The calculated field is declared before the data arrives, and its handler runs for row 4
    // too, so a null total must be readable as a number there.
    d.AddCalcField({u"vlAtivo"_s, ftFloat});
    d.setOnCalcFields([](TClientDataSet& ds) {
        ds.FieldByName(u"vlAtivo"_s)
            .setAsFloat(ds.FieldByName(u"Ativo"_s).AsInteger() * ds.FieldByName(u"vlTotal"_s).AsFloat());
    });
    d.SetData(saidas());
    QSignalSpy alterados(&d, &TClientDataSet::DadosAlterados);
    EXPECT_DOUBLE_EQ(d.Soma(u"vlTotal"_s), 38.75);
    // Only rows 1, 3 and 5 have Ativo 1: 10.5 + 5.25 + 1 = 16.75. The count below is 5 because the
    // null total is skipped, and the null date is not taken as the minimum.
    EXPECT_DOUBLE_EQ(d.Soma(u"vlAtivo"_s), 16.75);
    EXPECT_EQ(d.Contagem(u"vlTotal"_s), 5);
    EXPECT_EQ(d.Minimo(u"dtSaida"_s), QVariant(QDate(2021, 4, 19)));
    EXPECT_EQ(d.Maximo(u"nmCliente"_s), QVariant(u"Zé"_s));

    d.Locate(u"cdSaida"_s, 2);
    SelecionarRegistro(d, u"Ativo"_s);
    // Row 2 now counts with its 20: 16.75 + 20 = 36.75.
    EXPECT_DOUBLE_EQ(d.Soma(u"vlAtivo"_s), 36.75);
    EXPECT_GE(alterados.count(), 1);

    d.Append();
    d.FieldByName(u"cdSaida"_s).setAsInteger(7);
    d.FieldByName(u"Ativo"_s).setAsInteger(1);
    d.FieldByName(u"vlTotal"_s).setAsFloat(100);
    EXPECT_DOUBLE_EQ(d.Soma(u"vlTotal"_s), 38.75) << "an insert counts once posted";
    d.Post();
    EXPECT_DOUBLE_EQ(d.Soma(u"vlTotal"_s), 138.75);
    EXPECT_DOUBLE_EQ(d.Soma(u"vlAtivo"_s), 136.75);
    EXPECT_EQ(d.RecNo(), 7);

    d.Locate(u"cdSaida"_s, 1);
    d.Delete();
    EXPECT_DOUBLE_EQ(d.Soma(u"vlTotal"_s), 128.25);
    EXPECT_EQ(d.FieldByName(u"cdSaida"_s).AsInteger(), 2) << "after a delete the cursor is on the next row";

    d.setFilter(u"Ativo = 1"_s);
    d.setFiltered(true);
    // Aggregates cover only the filtered view: rows 2, 3, 5 and 7, whose totals are 20 + 5.25 + 1
    // + 100 = 126.25. The cancelled 1000 must leave no trace in that sum.
    EXPECT_EQ(d.Contagem(u"cdSaida"_s), 4);
    d.Edit();
    d.FieldByName(u"vlTotal"_s).setAsFloat(1000);
    d.Cancel();
    EXPECT_DOUBLE_EQ(d.Soma(u"vlTotal"_s), 126.25);
    esperarErro([&] { d.Soma(u"vlFrete"_s); }, u"vlFrete"_s);

    // A row that stops matching the filter leaves the view.
    d.First();
    SelecionarRegistro(d, u"Ativo"_s);
    EXPECT_EQ(d.RecordCount(), 3);

    const TDataPacket copia = d.Data();
    // The packet carries the rows hidden by the filter as well: six in all, against three in view.
    // It also includes the calculated field.
    EXPECT_EQ(copia.RecordCount(), 6);
    EXPECT_GE(copia.FieldIndex(u"vlAtivo"_s), 0);
    d.EmptyDataSet();
    EXPECT_EQ(d.RecordCount(), 0);
    EXPECT_DOUBLE_EQ(d.Soma(u"vlTotal"_s), 0);
    // Emptying removes the rows but keeps the six loaded fields and the calculated one.
    EXPECT_EQ(d.FieldCount(), 7);
    EXPECT_EQ(copia.RecordCount(), 6) << "a packet handed out is a copy";
}

TEST(ClientDataSet, InsertPutsTheRowBeforeTheCurrentOne)
{
    TClientDataSet d;
    d.SetData(saidas());
    d.Locate(u"cdSaida"_s, 3);
    d.Insert();
    d.FieldByName(u"cdSaida"_s).setAsInteger(30);
    d.Post();
    EXPECT_EQ(d.RecNo(), 3);
    EXPECT_EQ(codigos(d), (QList<int>{1, 2, 30, 3, 4, 5, 6}));
    // Cancelling an append removes the pending row, so the count stays at seven.
    d.Append();
    d.Cancel();
    EXPECT_EQ(d.RecordCount(), 7);
}

TEST(ClientDataSet, DetailShowsTheRowsOfTheMastersCurrentRow)
{
    TClientDataSet mestre, detalhe;
    mestre.SetData(saidas());
    // The detail key is a 64-bit integer and the master's a 32-bit one; rows must match by value
    // across the two types.
    TDataPacket volumes({{u"cdVolume"_s, ftInteger}, {u"cdSaida"_s, ftLargeint}});
    volumes.AppendRow({10, 1});
    volumes.AppendRow({20, 2});
    volumes.AppendRow({11, 1});
    detalhe.SetData(volumes);
    detalhe.setMasterSource(&mestre, u"cdSaida"_s, u"cdSaida"_s);
    EXPECT_EQ(detalhe.RecordCount(), 2);
    mestre.Next();
    EXPECT_EQ(detalhe.RecordCount(), 1);
    EXPECT_EQ(detalhe.FieldByName(u"cdVolume"_s).AsInteger(), 20);
    mestre.Next();
    EXPECT_TRUE(detalhe.IsEmpty());
    detalhe.Append();
    detalhe.FieldByName(u"cdVolume"_s).setAsInteger(30);
    detalhe.Post();
    EXPECT_EQ(detalhe.FieldByName(u"cdSaida"_s).AsLargeInt(), 3) << "a new detail row takes the master's key";
    EXPECT_EQ(detalhe.RecordCount(), 1);
    mestre.First();
    EXPECT_EQ(detalhe.RecordCount(), 2);
    // The sum covers only the current master's rows, 10 + 11; volumes 20 and 30 belong to others.
    EXPECT_DOUBLE_EQ(detalhe.Soma(u"cdVolume"_s), 21);
    esperarErro([&] { detalhe.setMasterSource(&mestre, u"cdSaida"_s, u"cdCarga"_s); }, u"cdCarga"_s);
}

TEST(ClientDataSet, DisabledControlsSendOneResetAtTheEnd)
{
    TClientDataSet d;
    d.SetData(saidas());
    // The spies are created after SetData, so the reset caused by loading is not counted.
    QSignalSpy rolou(&d, &TClientDataSet::AfterScroll);
    QSignalSpy reset(&d, &QAbstractItemModel::modelReset);
    QSignalSpy mudou(&d, &QAbstractItemModel::dataChanged);
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next()) {
        d.Edit();
        d.FieldByName(u"Ativo"_s).setAsInteger(1);
        d.Post();
    }
    // These counts are taken before EnableControls: six edits and the moves between them must have
    // sent nothing yet.
    EXPECT_EQ(rolou.count(), 0);
    EXPECT_EQ(mudou.count(), 0);
    d.EnableControls();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(rolou.count(), 1);
    EXPECT_DOUBLE_EQ(d.Soma(u"Ativo"_s), 6);
}

TEST(ClientDataSet, DisplayFormats)
{
    // Patterns use "," for thousands and "." for decimals, and the output swaps them. "%"
    // multiplies by 100, so 0.1234 gives 12,34%. "MM" after the hours means minutes, giving 03 and
    // not month 04. Without a pattern, numbers are not grouped, and a null gives empty text.
    struct Caso
    {
        TFieldType Tipo;
        QString Formato;
        QVariant Valor;
        QString Esperado;
    } casos[] = {
        {ftFloat, u"#,##0.00"_s, 1234567.891, u"1.234.567,89"_s},
        {ftFloat, u"#####0.000"_s, 0.5, u"0,500"_s},
        {ftFloat, u"0.00%"_s, 0.1234, u"12,34%"_s},
        {ftFloat, u",0.000"_s, -9876.5, u"-9.876,500"_s},
        {ftInteger, u"###,##0"_s, 1500, u"1.500"_s},
        {ftFloat, {}, 1234.5, u"1234,5"_s},
        {ftInteger, {}, 1500, u"1500"_s},
        {ftDate, u"dd/mm/yy"_s, QDate(2021, 4, 20), u"20/04/21"_s},
        {ftDateTime, u"dd/mm/yy hh:nn:ss"_s, QDateTime(QDate(2021, 4, 20), QTime(14, 3, 7)),
         u"20/04/21 14:03:07"_s},
        {ftDateTime, u"dd/mm/yy HH:MM:SS"_s, QDateTime(QDate(2021, 4, 20), QTime(14, 3, 7)),
         u"20/04/21 14:03:07"_s},
        {ftDateTime, {}, QDateTime(QDate(2021, 4, 20), QTime(14, 3, 7)), u"20/04/2021 14:03:07"_s},
        {ftDate, {}, QVariant(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formato.toStdString());
        TFieldDef def{u"x"_s, c.Tipo};
        def.DisplayFormat = c.Formato;
        // The value is first converted to the field's type, so the formatter gets it in that type
        // and not as the raw literal.
        EXPECT_EQ(TField::Formatar(def, TDataPacket::Converter(def, c.Valor)), c.Esperado);
    }
}

// A field computed from each row's other fields, converted to its type; a name already there
// is refused and the packet keeps its fields.
TEST(ClientDataSet, AComputedFieldIsFilledForEveryRow)
{
    TDataPacket p = saidas();
    // The callback gets a zero-based row index and reads the packet that is being extended. Row 0
    // gives 10.5 * 2 = 21; row 3 has a null total, which must not raise.
    p.AddField(TFieldDef(u"Dobro"_s, ftFloat), [&](int i) { return p.AsFloat(i, u"vlTotal"_s) * 2; });
    p.AddField(TFieldDef(u"Rotulo"_s, ftString, 20), [&](int i) {
        return QString(p.AsString(i, u"nmCliente"_s).left(3) + u'-' + p.AsString(i, u"cdSaida"_s));
    });
    ASSERT_EQ(p.RecordCount(), 6);
    EXPECT_DOUBLE_EQ(p.AsFloat(0, u"Dobro"_s), 21.0);
    EXPECT_DOUBLE_EQ(p.AsFloat(2, u"Dobro"_s), 10.5);
    EXPECT_EQ(p.AsString(5, u"Rotulo"_s), u"O'B-6"_s);
    const int campos = p.FieldCount();
    // "dobro" clashes with "Dobro" because field names are compared without case.
    esperarErro([&] { p.AddField(TFieldDef(u"dobro"_s, ftInteger), [](int) { return 1; }); }, u"dobro"_s);
    EXPECT_EQ(p.FieldCount(), campos);
}
