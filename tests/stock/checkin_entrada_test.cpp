// The truck arrival of receipts and its follow-up, the labels of controlled products, the blind
// count sheet and the detail of finished receipts, on both backends.
#include "apoio_entrada.h"
#include "frame/data/uQuery.h"
#include "stock/uTEntrada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// A product code beyond 32 bits.
constexpr qint64 Controlado = 7891234567890LL;

// On top of the receipt warehouse: sector 3 of controlled products with the picking address
// of product Controlado (lots 10 "L10" and 11 "L11"); receipt 60 finished on 10/05/2024
// (invoice "NF60") with L10 counted by users 1 (5) and 2 (3); receipt 61 open (invoice
// "NF61") with L11 counted by user 1 (4) and lot 1 of the uncontrolled product 100001.
class CheckIn : public BancoEntrada
{
protected:
    // Rows go in by dependency: sector, address, product and lots first, then each receipt with
    // its lines and counts. Lot 1 and product 100001, used further down, are not created here and
    // come from the base fixture.
    void SetUp() override
    {
        BancoEntrada::SetUp();
        P->Setor(3, u"PICKING CONTROLADOS"_s, true);
        // The returned code becomes the product's picking address. That link to sector 3 is what
        // makes Controlado a controlled product: the flag passed as true belongs to the sector,
        // not to the product.
        const int endereco = P->Endereco(u"030100001"_s, 3);
        P->Produto(Controlado, u"CLONAZEPAM 2MG"_s, endereco);
        const QDate hoje = QDate::currentDate();
        // Lot dates are relative to today, so both lots are in date whenever the tests run; the
        // receipt dates are fixed, so that periods can be compared exactly.
        P->Lote(10, Controlado, u"L10"_s, hoje.addYears(-1), hoje.addYears(1));
        P->Lote(11, Controlado, u"L11"_s, hoje.addYears(-1), hoje.addYears(2));

        // The 2 after the supplier is the finished status and the last argument the moment of
        // finishing; receipt 61 leaves both out and stays open.
        Entrada(60, QDateTime(QDate(2024, 5, 8), QTime(8, 0)), u"NF60"_s, 1, 2,
                QDateTime(QDate(2024, 5, 10), QTime(17, 0)));
        // 10 units on the invoice, 8 accepted. The total and the count rows are written separately
        // here, so the 8 has to be kept equal to the 5 and 3 counted below.
        Linha(60, Controlado, 10, 8);
        LoteDaNota(60, Controlado, u"L10"_s, 10);
        // Counts of a finished receipt are stored in tbEntradaLote, while those of the open
        // receipt 61 go to the working table tbEntradaConferenciaLote. Several tests depend on
        // which of the two holds a row.
        Aceitas(u"tbEntradaLote"_s, 60, 10, 1, 5, QDateTime(QDate(2024, 5, 10), QTime(9, 0)),
                QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
        Aceitas(u"tbEntradaLote"_s, 60, 10, 2, 3, QDateTime(QDate(2024, 5, 10), QTime(10, 0)),
                QDateTime(QDate(2024, 5, 10), QTime(10, 15)));

        Entrada(61, QDateTime(QDate(2024, 5, 9), QTime(8, 0)), u"NF61"_s, 1);
        Linha(61, Controlado, 6, 4);
        Linha(61, 100001, 3, 3);
        Aceitas(u"tbEntradaConferenciaLote"_s, 61, 11, 1, 4, QDateTime(QDate(2024, 5, 11), QTime(11, 0)),
                QDateTime(QDate(2024, 5, 11), QTime(11, 5)));
        Aceitas(u"tbEntradaConferenciaLote"_s, 61, 1, 1, 3, QDateTime(QDate(2024, 5, 11), QTime(12, 0)),
                QDateTime(QDate(2024, 5, 11), QTime(12, 5)));
    }

    // The arrival of a receipt as "date|hour|kind" (NULL as empty).
    QString Chegada(int entrada)
    {
        // The columns are read directly instead of through TEntrada, so that the tests see what
        // was really stored.
        const TDataPacket p = TQuery(Conexao(), u"SELECT DtChegadaCarga, HrChegadaCarga, TpMarcacao FROM "
                                                u"tbEntrada WHERE cdEntrada = :c"_s)
                                  .Listar({entrada});
        // The hour may come back as a QTime or as text, and text is parsed first so that both
        // print alike. NULL is tested before that: a receipt without an arrival reads "||".
        const QVariant hora = p.Value(0, u"HrChegadaCarga"_s);
        return p.AsDate(0, u"DtChegadaCarga"_s).toString(u"yyyy-MM-dd"_s) + u'|' +
               (hora.isNull() ? QString()
                              : (hora.typeId() == QMetaType::QTime ? hora.toTime()
                                                                   : TDataPacket::LerHora(hora.toString()))
                                    .toString(u"hh:mm:ss"_s)) +
               u'|' + p.AsString(0, u"TpMarcacao"_s);
    }
};

// Three receipts cover the states: 60 is finished, 61 is open without an arrival and 62 is open
// with one. Only 61 may be listed and only 61 may be updated.
TEST_F(CheckIn, ArrivalOnlyOnAnOpenReceiptWithoutOne)
{
    Entrada(62, QDateTime(QDate(2024, 5, 9), QTime(9, 0)), u"NF62"_s, 2);
    P->Executar(u"UPDATE tbEntrada SET DtChegadaCarga = '2024-05-09', HrChegadaCarga = '07:00:00', "
                u"TpMarcacao = 1 WHERE cdEntrada = 62"_s);
    EXPECT_EQ(Linhas(TEntrada::GetEntradaRegChegada(),
                     {u"CdEntrada"_s, u"NrNotaFiscal"_s, u"nmFornecedor"_s, u"Tipo"_s}),
              QStringList{u"61|NF61|ALFA DISTRIBUIDORA|Compra"_s});

    // The cases share one database and run in order. The last one is refused only because the case
    // before it gave receipt 61 its arrival, so they can't be reordered.
    const struct
    {
        int Entrada;
        // Text as typed by the user: " 8:30 " has spaces around it and a single hour digit, and is
        // still stored as 08:30:00.
        QString Hora;
        bool Atualizou;
        QString Depois;
    } casos[] = {
        {60, u"08:30"_s, false, u"||"_s},                       // finished
        {62, u"08:30"_s, false, u"2024-05-09|07:00:00|1"_s},    // already arrived
        {99, u"08:30"_s, false, {}},                            // no such receipt
        {61, u" 8:30 "_s, true, u"2024-05-12|08:30:00|2"_s},    // open, no arrival
        {61, u"09:45:10"_s, false, u"2024-05-12|08:30:00|2"_s}, // now it has one
    };
    for (const auto& c : casos) {
        // A receipt that can't take the arrival is reported by a false result, not by an
        // exception; exceptions are kept for bad dates and hours, as the next test shows.
        EXPECT_EQ(TEntrada::RegistrarChegada(c.Entrada, QDate(2024, 5, 12), c.Hora, 2), c.Atualizou)
            << c.Entrada;
        // Receipt 99 has no row to read back, so only the result of the call is checked.
        if (c.Entrada != 99) {
            EXPECT_EQ(Chegada(c.Entrada), c.Depois) << c.Entrada;
        }
    }
    // With 61 registered no open receipt lacks an arrival, so the list that held one row at the
    // start is now empty.
    EXPECT_TRUE(TEntrada::GetEntradaRegChegada().IsEmpty());
}

TEST_F(CheckIn, ArrivalRefusesATextThatIsNoDateOrHourAndWritesNothing)
{
    // An empty hour is refused like a malformed one. QDate(2024, 2, 30) is no calendar day, so Qt
    // makes it an invalid date and it takes the same path as the default QDate().
    const struct
    {
        QDate Data;
        QString Hora;
        QString Erro;
    } casos[] = {
        {QDate(2024, 5, 12), u"25:00"_s,
         u"Hora da chegada inválida!\rInforme a hora como hh:mm ou hh:mm:ss."_s},
        {QDate(2024, 5, 12), u"oito e meia"_s,
         u"Hora da chegada inválida!\rInforme a hora como hh:mm ou hh:mm:ss."_s},
        {QDate(2024, 5, 12), {}, u"Hora da chegada inválida!\rInforme a hora como hh:mm ou hh:mm:ss."_s},
        {QDate(), u"08:00"_s, u"Data da chegada inválida!"_s},
        {QDate(2024, 2, 30), u"08:00"_s, u"Data da chegada inválida!"_s},
    };
    for (const auto& c : casos) {
        // Receipt 61 is open and has no arrival, so with good values it would be updated; the
        // refusal can only come from the date or the hour.
        EXPECT_EQ(Erro([&] { TEntrada::RegistrarChegada(61, c.Data, c.Hora, 1); }), c.Erro)
            << c.Hora.toStdString();
        EXPECT_EQ(Chegada(61), u"||"_s);
    }
}

// The start date picks the source: without one EtqControlados reads the working counts of open
// receipts, with one the stored counts of finished receipts. The other arguments narrow that
// source.
TEST_F(CheckIn, ControlledLabelsFromStoredOrWorkingLots)
{
    const QStringList campos = {u"CdProduto"_s, u"CdEntrada"_s, u"CdLote"_s,
                                u"NmLote"_s,    u"QtEntrada"_s, u"PrintEan"_s};
    const QDate maio(2024, 5, 1);
    const struct
    {
        // Product 0, receipt 0, an invalid date and an empty invoice each mean no filter on that
        // column.
        qint64 Produto;
        int Entrada;
        QDate Inicio, Fim;
        QString Nota;
        QStringList Esperado;
    } casos[] = {
        // Without a start date: working lots of open receipts, uncontrolled products left out.
        {0, 0, {}, {}, {}, {u"7891234567890|61|11|L11|4|0"_s}},
        {Controlado, 61, {}, {}, u"NF61"_s, {u"7891234567890|61|11|L11|4|0"_s}},
        {0, 60, {}, {}, {}, {}},
        {100001, 0, {}, {}, {}, {}},
        // An end date alone keeps only receipts checked by then: none is open.
        {0, 0, {}, QDate(2024, 12, 31), {}, {}},
        // With one: stored lots of finished receipts checked from it, summed over users.
        {0, 0, maio, {}, {}, {u"7891234567890|60|10|L10|8|0"_s}},
        {Controlado, 60, maio, QDate(2024, 5, 10), u"NF60"_s, {u"7891234567890|60|10|L10|8|0"_s}},
        {0, 0, QDate(2024, 5, 11), {}, {}, {}},
        {0, 0, maio, QDate(2024, 5, 9), {}, {}},
        {0, 0, maio, {}, u"NF61"_s, {}},
        {0, 0, maio, {}, u"NF60' OR '1' = '1"_s, {}},
    };
    // The 8 units of L10 are the 5 of user 1 plus the 3 of user 2 in one row. Receipt 60 finished
    // on 10/05/2024, so a start on 11/05 or an end on 09/05 leaves it out. The invoice text
    // containing quotes is compared as a plain value and matches nothing.
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(TEntrada::EtqControlados(c.Produto, c.Entrada, c.Inicio, c.Fim, c.Nota), campos),
                  c.Esperado)
            << c.Produto << '/' << c.Entrada << '/' << c.Inicio.toString().toStdString() << '/'
            << c.Fim.toString().toStdString() << '/' << c.Nota.toStdString();

    // The printed label is recorded on the working rows of the lot.
    TEntrada::SavePrinEtqSNGPC(61, 11);
    // Only the last column changes, from 0 to 1; a printed lot stays in the list and can be
    // printed again.
    EXPECT_EQ(Linhas(TEntrada::EtqControlados(0, 0, {}, {}, {}), campos),
              QStringList{u"7891234567890|61|11|L11|4|1"_s});
}

// These labels come from the units in stock, not from a receipt, so CdEntrada is 0 in each row and
// PrintEan is 1 although nothing was printed here.
TEST_F(CheckIn, ControlledLabelsOfTheStock)
{
    // L10 is split over two places, 2 units waiting and 3 at its picking address, and must come
    // out as one row of 5. Lot 1 has 9 units waiting but is of an uncontrolled product.
    P->NaArea(u"tbEstoqueEspera"_s, 10, 2);
    P->NoEndereco(P->EnderecoDoProduto(Controlado), 10, 3, QDateTime::currentDateTime());
    P->NaArea(u"tbEstoqueEspera"_s, 11, 7);
    P->NaArea(u"tbEstoqueEspera"_s, 1, 9);
    const QStringList campos = {u"CdProduto"_s, u"CdEntrada"_s, u"CdLote"_s,  u"NmProduto"_s,
                                u"NmLote"_s,    u"QtEntrada"_s, u"PrintEan"_s};
    const QStringList ambos = {u"7891234567890|0|10|CLONAZEPAM 2MG|L10|5|1"_s,
                               u"7891234567890|0|11|CLONAZEPAM 2MG|L11|7|1"_s};
    // Asking for Controlado or for product 0 gives the same rows, since it is the only controlled
    // product with stock.
    EXPECT_EQ(Linhas(TEntrada::EtqControladosEstoque(Controlado), campos), ambos);
    EXPECT_EQ(Linhas(TEntrada::EtqControladosEstoque(0), campos), ambos);
    EXPECT_TRUE(TEntrada::EtqControladosEstoque(100001).IsEmpty());
}

TEST_F(CheckIn, ControlledProductCheckFollowsTheParameter)
{
    // Receipt 63 has only product 100001, whose picking address is in an uncontrolled sector;
    // 64 only product 100002, which has no picking address.
    Entrada(63, QDateTime(QDate(2024, 5, 9), QTime(9, 0)), u"NF63"_s, 2);
    Linha(63, 100001, 1);
    Entrada(64, QDateTime(QDate(2024, 5, 9), QTime(9, 0)), u"NF64"_s, 2);
    Linha(64, 100002, 1);
    // Product 0 asks about the whole receipt, where one controlled line is enough: 61 is true
    // through Controlado although 100001 alone is false. A product without a picking address
    // counts as controlled, so 64 is true. Receipt 99 has no lines and gives false.
    const struct
    {
        int Entrada;
        qint64 Produto;
        bool ComParametro;
    } casos[] = {
        {61, 0, true},  {61, Controlado, true}, {61, 100001, false}, {60, 0, true},
        {63, 0, false}, {64, 0, true},          {64, 100002, true},  {99, 0, false},
    };
    for (const QString& valor : {u"0"_s, u"1"_s, u"2"_s, u"3"_s}) {
        // The parameter is changed in the database between rounds, so the check has to read its
        // current value at each call; a value kept from the first round would fail the later ones.
        P->Executar(u"UPDATE tbParametro SET vlParametro = :v WHERE nmParametro = "
                    u"'SNGPC_Confronta_Quantidade_Lote_Venda'"_s,
                    {valor});
        // Only the values 1 and 2 switch the check on; with 0 or 3 the answer is false even for a
        // controlled product.
        const bool ligado = valor == u"1"_s || valor == u"2"_s;
        for (const auto& c : casos)
            EXPECT_EQ(TEntrada::CheckControleSNGPC(c.Entrada, c.Produto), ligado && c.ComParametro)
                << valor.toStdString() << '/' << c.Entrada << '/' << c.Produto;
    }
}

TEST_F(CheckIn, BlindSheetWithoutQuantities)
{
    // Controlado gets two barcodes, and only the one flagged true appears on the product sheet.
    // The barcode of 100002 must appear nowhere, as receipt 61 has no line for that product.
    P->EAN(1, Controlado, u"123"_s, true, 1);
    P->EAN(2, Controlado, u"7891234567890"_s, false, 1);
    P->EAN(3, 100001, u"45"_s, true, 1);
    P->EAN(4, 100002, u"999"_s, true, 1);
    LoteDaNota(61, Controlado, u"L11"_s, 6);
    LoteDaNota(61, 100001, u"A124"_s, 3);
    std::unique_ptr<TEntrada> e = TEntrada::PegarEntrada(u"61"_s);
    EXPECT_EQ(
        Linhas(e->PlanilhaCegaProdutos(), {u"cdProduto"_s, u"nmProduto"_s, u"nmEAN"_s, u"nmEndereco"_s}),
        (QStringList{u"7891234567890|CLONAZEPAM 2MG|123|030100001"_s,
                     u"100001|DIPIRONA 500MG|45|010100001"_s}));
    // FieldIndex gives -1 for a column that doesn't exist. The invoice quantity has to be absent
    // from the packet itself, so that the person counting can't read it off the sheet.
    EXPECT_EQ(e->PlanilhaCegaProdutos().FieldIndex(u"qtNotaFiscal"_s), -1);
    EXPECT_EQ(Linhas(e->PlanilhaCegaLotes(), {u"cdProduto"_s, u"nmLote"_s}),
              (QStringList{u"100001|A124"_s, u"7891234567890|L11"_s}));
    // The barcode sheet lists both codes of a product, each cut to its last five digits or filled
    // up with zeros: "45" becomes 00045 and "7891234567890" becomes 67890.
    EXPECT_EQ(Linhas(e->PlanilhaCegaEANs(), {u"cdProduto"_s, u"nmEAN"_s}),
              (QStringList{u"100001|00045"_s, u"7891234567890|00123"_s, u"7891234567890|67890"_s}));
}

// Sector 2 "MEDICAMENTOS" (product 100001), sector 3 (Controlado) and sector 4 "PICKING O'BRIEN
// "A.B"" (product 100003, given an address there): receipt 60 finished with stored rows of users
// 1 and 2; receipt 65 finished with lot 1 of user 1 counted on 20/05/2024 and a lot of 100003.
TEST_F(CheckIn, CheckInPerformancePerUserAndSector)
{
    // Sector names become column names, so this one carries an apostrophe, double quotes and a dot
    // to prove that such a name survives the query. The leading "PICKING " is dropped in the
    // column.
    P->Setor(4, u"PICKING O'BRIEN \"A.B\""_s);
    P->Executar(u"UPDATE tbProduto SET cdEndereco = :e WHERE cdProduto = 100003"_s,
                {P->Endereco(u"040100001"_s, 4)});
    P->Lote(12, 100003, u"AM1"_s, QDate(2024, 1, 1), QDate(2026, 1, 1));
    Entrada(65, QDateTime(QDate(2024, 5, 19), QTime(8, 0)), u"NF65"_s, 2, 2,
            QDateTime(QDate(2024, 5, 20), QTime(18, 0)));
    Aceitas(u"tbEntradaLote"_s, 65, 1, 1, 6, QDateTime(QDate(2024, 5, 20), QTime(9, 0)),
            QDateTime(QDate(2024, 5, 20), QTime(9, 30)));
    Aceitas(u"tbEntradaLote"_s, 65, 12, 1, 2, QDateTime(QDate(2024, 5, 20), QTime(10, 0)),
            QDateTime(QDate(2024, 5, 20), QTime(10, 30)));

    const QString quarto = u"O'BRIEN \"A.B\""_s;
    const TDataPacket todos = TEntrada::DesempenhoCheckIn({}, {});
    QStringList nomes;
    for (int i = 0; i < todos.FieldCount(); ++i)
        nomes << todos.Field(i).Name;
    EXPECT_EQ(nomes, (QStringList{u"CdUsuario"_s, u"NmUsuario"_s, u"MEDICAMENTOS"_s, u"CONTROLADOS"_s, quarto,
                                  u"TotalSKU"_s}));
    // User 1 has 6 units of lot 1, 5 of L10 and 2 of AM1, together 13. A user without counts in a
    // sector shows 0 there, not an empty value.
    EXPECT_EQ(Linhas(todos, nomes), (QStringList{u"1|Administrador|6|5|2|13"_s, u"2|Operador|0|3|0|3"_s}));

    const struct
    {
        QDate Inicio, Fim;
        QStringList Esperado;
    } casos[] = {
        {QDate(2024, 5, 10), QDate(2024, 5, 10), {u"1|Administrador|5|5"_s, u"2|Operador|3|3"_s}},
        {QDate(2024, 5, 11), {}, {u"1|Administrador|6|2|8"_s}},
        {{}, QDate(2024, 5, 19), {u"1|Administrador|5|5"_s, u"2|Operador|3|3"_s}},
    };
    // A sector gets a column only if it has counts in the period, so the names are read from each
    // packet. For 10/05/2024 alone there is one sector, and "5|5" is that sector followed by the
    // total.
    for (const auto& c : casos) {
        const TDataPacket p = TEntrada::DesempenhoCheckIn(c.Inicio, c.Fim);
        QStringList campos;
        for (int i = 0; i < p.FieldCount(); ++i)
            campos << p.Field(i).Name;
        EXPECT_EQ(Linhas(p, campos), c.Esperado) << c.Inicio.toString().toStdString();
    }

    // A period without stored counts.
    for (const auto& [inicio, fim] :
         {std::pair{QDate(2024, 6, 1), QDate()}, std::pair{QDate(), QDate(2024, 5, 9)}})
        EXPECT_EQ(Erro([&] { TEntrada::DesempenhoCheckIn(inicio, fim); }),
                  u"Não há dados de CheckIn nesse período!"_s);
}

// Receipt 60 also has returned and segregated units and an authorised count; product 100001
// joins it with a lot counted but not declared.
class DetalheEntrada : public CheckIn
{
protected:
    void SetUp() override
    {
        CheckIn::SetUp();
        P->Executar(
            u"INSERT INTO tbDevolucaoMotivo (cdDevolucaoMotivo, nmDevolucaoMotivo) VALUES (1001, 'VENCIDO'), "
            u"(1002, 'AVARIADO')"_s);
        // 4 units on the invoice, 2 accepted, 1 segregated and 0 returned, matching the rows of
        // lot 2 written below.
        Linha(60, 100001, 4, 2, 1, 0);
        // Lot LX is declared on the invoice but has no count, which gives the mirror a row without
        // a user.
        LoteDaNota(60, Controlado, u"LX"_s, 5);
        Aceitas(u"tbEntradaLote"_s, 60, 2, 2, 2, QDateTime(QDate(2024, 5, 10), QTime(8, 0)),
                QDateTime(QDate(2024, 5, 10), QTime(8, 10)));
        P->Executar(u"UPDATE tbEntradaLote SET CdUsuarioAuth = 1 WHERE cdEntrada = 60 AND cdLote = 2"_s);
        // Two returns of the same lot, user and units that differ only in the reason: a query that
        // merged equal rows would show 2 instead of 4.
        PorMotivo(u"tbEntradaDevolucao"_s, 60, 10, 2, 1001, 2);
        PorMotivo(u"tbEntradaDevolucao"_s, 60, 10, 2, 1002, 2);
        PorMotivo(u"tbEntradaSegregado"_s, 60, 2, 1, 1000, 1);
        P->Executar(u"UPDATE tbEntradaProduto SET DtConfIni = '2024-05-10' WHERE cdEntrada = 60"_s);
    }
};

TEST_F(DetalheEntrada, FinishedReceiptsByCodeDaysAndInvoice)
{
    const QStringList campos = {u"CdEntrada"_s, u"nmEntradaTipo"_s, u"nmFornecedor"_s, u"nrNotaFiscal"_s,
                                u"QtFiscal"_s,  u"QtEntra"_s,       u"QtSegr"_s,       u"QtDevol"_s,
                                u"IniConf"_s,   u"FimConf"_s};
    // The figures sum the lines of the receipt: 10 + 4 on the invoice, 8 + 2 accepted, 1
    // segregated. Returned is 0 because it comes from the line totals, which were not touched by
    // the return rows added in SetUp.
    const QString linha = u"60|Compra|ALFA DISTRIBUIDORA|NF60|14|10|1|0|2024-05-10|2024-05-10"_s;
    const struct
    {
        int Entrada;
        QDate Inicio, Fim;
        QString Nota;
        QStringList Esperado;
    } casos[] = {
        {0, {}, {}, {}, {linha}},
        {60, QDate(2024, 5, 10), QDate(2024, 5, 10), u"NF60"_s, {linha}},
        {0, QDate(1900, 1, 1), QDate(2024, 5, 10), {}, {linha}},
        {0, QDate(2024, 5, 11), {}, {}, {}},
        {0, {}, QDate(2024, 5, 9), {}, {}},
        {61, {}, {}, {}, {}},
        {0, {}, {}, u"NF61"_s, {}},
    };
    for (const auto& c : casos) {
        const TDataPacket p = TEntrada::EntradaDetalhe(c.Entrada, c.Inicio, c.Fim, c.Nota);
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList v;
            // A value typed as a date is written out as yyyy-MM-dd and the others as their text,
            // so a row can be compared as one string.
            for (const QString& campo : campos)
                v << (p.Value(i, campo).typeId() == QMetaType::QDate
                          ? p.AsDate(i, campo).toString(u"yyyy-MM-dd"_s)
                          : p.AsString(i, campo));
            linhas << v.join(u'|');
        }
        EXPECT_EQ(linhas, c.Esperado) << c.Entrada << '/' << c.Nota.toStdString();
    }
}

TEST_F(DetalheEntrada, StoredCountsOfTheThreeKindsOnce)
{
    EXPECT_EQ(
        Linhas(TEntrada::EntradaDetalheLote(60),
               {u"CdProduto"_s, u"NmLote"_s, u"qtEntrada"_s, u"QtDevolvida"_s, u"QtSegregada"_s,
                u"NmUsuario"_s, u"CdUsuarioAuth"_s, u"UsuarioAuth"_s}),
        (QStringList{u"7891234567890|L10|5|0|0|Administrador|0|"_s, u"7891234567890|L10|3|0|0|Operador|0|"_s,
                     // Two reasons with the same units are both counted.
                     u"7891234567890|L10|0|4|0|Operador||"_s, u"100001|120|2|0|0|Operador|1|Administrador"_s,
                     u"100001|120|0|0|1|Administrador||"_s}));
    const TDataPacket p = TEntrada::EntradaDetalheLote(60);
    // An empty name and NULL look the same in the text above. Accepted rows carry an authoriser
    // name that may be empty, while it is NULL on returned and segregated rows, whose accepted
    // quantity is 0.
    for (int i = 0; i < p.RecordCount(); ++i)
        EXPECT_EQ(p.IsNull(i, u"UsuarioAuth"_s), p.AsInteger(i, u"qtEntrada"_s) == 0) << i;
    EXPECT_TRUE(TEntrada::EntradaDetalheLote(61).IsEmpty());
}

TEST_F(DetalheEntrada, MirrorOfInvoiceLotsAgainstCountedLots)
{
    const QStringList campos = {u"CdEntrada"_s, u"CdProduto"_s,    u"NmLote"_s,    u"CdUsuario"_s,
                                u"NmUsuario"_s, u"QtNotaFiscal"_s, u"QtEntrada"_s, u"NmUsuarioAuth"_s};
    // The invoice quantity of a lot repeats on the row of each user who counted it: L10 shows 10
    // twice though it was invoiced once, so this column can't simply be summed. A lot that was
    // counted but not declared, such as 120, has it empty.
    const QStringList todos = {
        u"60|7891234567890|LX|||5|0|"_s,
        u"60|7891234567890|L10|1|Administrador|10|5|"_s,
        u"60|7891234567890|L10|2|Operador|10|3|"_s,
        u"60|100001|120|2|Operador||2|Administrador"_s,
    };
    const struct
    {
        qint64 Produto;
        int Entrada;
        QDate Inicio, Fim;
        QString Nota;
        QStringList Esperado;
    } casos[] = {
        {0, 0, {}, {}, {}, todos},
        {Controlado, 60, QDate(2024, 5, 10), QDate(2024, 5, 10), u"NF60"_s, todos.mid(0, 3)},
        {100001, 0, {}, {}, {}, todos.mid(3)},
        {0, 0, QDate(2024, 5, 11), {}, {}, {}},
        {0, 61, {}, {}, {}, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(TEntrada::EntradaEspelho(c.Produto, c.Entrada, c.Inicio, c.Fim, c.Nota), campos),
                  c.Esperado)
            << c.Produto << '/' << c.Entrada;
}

TEST_F(DetalheEntrada, CheckInFollowUp)
{
    // These 7 waiting units of lot 10 are what QtEspera shows for receipt 60; receipt 61 has none
    // waiting.
    P->NaArea(u"tbEstoqueEspera"_s, 10, 7);
    P->Executar(u"UPDATE tbEntrada SET DtChegadaCarga = '2024-05-08', HrChegadaCarga = '06:45:00' "
                u"WHERE cdEntrada = 60"_s);
    const QStringList campos = {u"CdEntrada"_s, u"NmEntradaStatus"_s, u"DtChegadaCarga"_s, u"QtNotaFiscal"_s,
                                u"QtEntrada"_s, u"QtSegregado"_s,     u"QtDevolvida"_s,    u"QtEspera"_s};
    EXPECT_EQ(Linhas(TEntrada::AcompanhamentoCheckIn(QDate(2024, 5, 1), QDate(2024, 5, 31)), campos),
              (QStringList{u"61|Aberta||9|7|0|0|0"_s, u"60|Conferida|08/05/2024|14|10|1|0|7"_s}));
    // Only the receipt finished in the period; the open one was received before it.
    const TDataPacket p = TEntrada::AcompanhamentoCheckIn(QDate(2024, 5, 10), QDate(2024, 5, 10));
    // Stops the test here if the row is missing, since the checks below read row 0.
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.AsDateTime(0, u"ChegaCarga"_s), QDateTime(QDate(2024, 5, 8), QTime(6, 45)));
    EXPECT_EQ(p.AsDateTime(0, u"ConfIni"_s), QDateTime(QDate(2024, 5, 10), QTime(8, 0)));
    // The end shown is 10:00, when the last count began, and not 10:15, when it ended. The start
    // is the earliest beginning, 08:00 of lot 2.
    EXPECT_EQ(p.AsDateTime(0, u"ConfFin"_s), QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    const TDataPacket aberta = TEntrada::AcompanhamentoCheckIn(QDate(2024, 5, 9), QDate(2024, 5, 9));
    ASSERT_EQ(aberta.RecordCount(), 1);
    EXPECT_EQ(aberta.AsInteger(0, u"CdEntrada"_s), 61);
    EXPECT_TRUE(aberta.IsNull(0, u"ChegaCarga"_s));
    // The counts of 11/05 lie outside the requested day and are still shown: the period selects
    // receipts, not counts.
    EXPECT_EQ(aberta.AsDateTime(0, u"ConfIni"_s), QDateTime(QDate(2024, 5, 11), QTime(11, 0)));
    EXPECT_EQ(aberta.AsDateTime(0, u"ConfFin"_s), QDateTime(QDate(2024, 5, 11), QTime(12, 0)));
    EXPECT_TRUE(TEntrada::AcompanhamentoCheckIn(QDate(2024, 6, 1), QDate(2024, 6, 30)).IsEmpty());
}
} // namespace
