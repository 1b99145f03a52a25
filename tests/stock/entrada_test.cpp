// The receipt model on both backends: loading a receipt, the searches with their date rules,
// the lists of one receipt (lines, lots from stored and working counts, reasons, users) and
// the small updates.
#include "apoio_entrada.h"
#include "frame/core/uPastas.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTImpressaoStatus.h"
#include "masterdata/uTFornecedor.h"
#include "stock/uTEntrada.h"
#include "stock/uTEntradaStatus.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTSegregadoMotivo.h"
#include "support/uLogTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Codigos keeps the row order, so a search compared through it is checked for its sorting as well
// as for the receipts it finds.
class EntradaModelo : public BancoEntrada
{
protected:
    // The codes a search lists, in its order.
    static QStringList Codigos(const TDataPacket& p) { return Linhas(p, {u"cdEntrada"_s}); }
};

// Three refusals and one accepted form: text that is not wholly a number and an empty code share
// one message, while a well-formed code without a row gets the other. "12a" must not be read as
// 12.
TEST_F(EntradaModelo, PegarEntradaRefusesBadAndUnknownCodes)
{
    Entrada(10, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0123"_s, 1);
    EXPECT_EQ(Erro([] { TEntrada::PegarEntrada(u"12a"_s); }), u"Código da Entrada inválido!"_s);
    EXPECT_EQ(Erro([] { TEntrada::PegarEntrada({}); }), u"Código da Entrada inválido!"_s);
    EXPECT_EQ(Erro([] { TEntrada::PegarEntrada(u"11"_s); }), u"Entrada não encontrada!"_s);
    // Blanks around the code do not matter: " 10 " loads receipt 10, and Erro gives an empty text
    // because nothing was raised.
    EXPECT_EQ(Erro([] { TEntrada::PegarEntrada(u" 10 "_s); }), QString());
}

// The refusals reach the caller as written; the log line names the class.
TEST_F(EntradaModelo, RefusalsAreLoggedBehindTheClassName)
{
    // The program folder is shared by the whole process, so the previous one is kept here and put
    // back at the end of the test.
    const QString pastaAnterior = PastaDoPrograma();
    DefinirPastaDoPrograma(Pasta());
    TLoggerSingleton::Reiniciar();
    // Two refusals come from loading and two from searching. The report refuses an inverted range
    // (2 January to 1 January), whereas Pesquisar answers one with an empty list, so the two date
    // rules must not be merged.
    const struct
    {
        std::function<void()> Chamada;
        QString Mensagem;
    } casos[] = {
        {[] { TEntrada::PegarEntrada(u"12a"_s); }, u"Código da Entrada inválido!"_s},
        {[] { TEntrada::PegarEntrada(u"404"_s); }, u"Entrada não encontrada!"_s},
        {[] { TEntrada::Pesquisar({}, u"01/01/2024"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}); },
         u"Preencha a data inicial e final"_s},
        {[] { TEntrada::RelatorioEntradaPorProduto(0, {}, u"02/01/2024"_s, u"01/01/2024"_s); },
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Erro(c.Chamada), c.Mensagem);
        // The last log line is read straight after the call, so each case has to have written its
        // own. Only the ending is compared, which leaves whatever precedes the level free to vary.
        EXPECT_TRUE(UltimaLinhaDoLog().endsWith(u"[ERROR] [TEntrada] "_s + c.Mensagem))
            << UltimaLinhaDoLog().toStdString();
    }
    // EXPECT does not leave the test when it fails, so the logger and the folder are still put
    // back after a failed case.
    TLoggerSingleton::Reiniciar();
    DefinirPastaDoPrograma(pastaAnterior);
}

// The same row is read twice, first open and then finished, because the status decides which table
// gives the start of the check: the working counts while open, the stored ones afterwards.
TEST_F(EntradaModelo, PegarEntradaLoadsTheReceipt)
{
    Entrada(10, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0123"_s, 2);
    P->Executar(u"UPDATE tbEntrada SET cdImpressaoStatus = 2, DtChegadaCarga = '2024-03-10', "
                u"HrChegadaCarga = '07:45:00', TpMarcacao = 1 WHERE cdEntrada = 10"_s);
    // Open: the check starts with the first working count; it ends with the last stored one.
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 1, 1, 5, QDateTime(QDate(2024, 3, 10), QTime(11, 30)),
            QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
    // Written second but started earlier: 10:15 against 11:30 for the row above. InicioConferencia
    // must therefore take the smallest start over lots and users, not the first row it meets.
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 2, 2, 5, QDateTime(QDate(2024, 3, 10), QTime(10, 15)),
            QDateTime(QDate(2024, 3, 10), QTime(10, 20)));
    // A stored count beside working ones on an open receipt lets the two ends come from different
    // tables: the start stays 10:15 on the 10th, the end becomes 09:10 on the 11th.
    Aceitas(u"tbEntradaLote"_s, 10, 1, 1, 5, QDateTime(QDate(2024, 3, 11), QTime(8, 0)),
            QDateTime(QDate(2024, 3, 11), QTime(9, 10)));

    auto e = TEntrada::PegarEntrada(u"10"_s);
    EXPECT_EQ(e->Codigo(), 10);
    EXPECT_EQ(e->Data(), QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    EXPECT_EQ(e->NotaFiscal(), u"0123"_s);
    // The call to Entrada passes no invoice date; the row it writes for 10 March carries 8 March.
    // The "invoice date" case of FiltersAndDateRules relies on the same two days.
    EXPECT_EQ(e->DataNotaFiscal().date(), QDate(2024, 3, 8));
    EXPECT_FALSE(e->DataConferencia().isValid());
    ASSERT_NE(e->Status(), nullptr);
    EXPECT_EQ(e->Status()->Codigo(), 1);
    EXPECT_EQ(e->Status()->Nome(), u"Aberta"_s);
    ASSERT_NE(e->Impressao(), nullptr);
    EXPECT_EQ(e->Impressao()->Codigo(), 2);
    EXPECT_EQ(e->Impressao()->Nome(), u"Impresso"_s);
    // Without a reason in the row the getter gives a null pointer, not an object with code 0, so
    // callers have to test it first.
    EXPECT_EQ(e->MotivoSegregado(), nullptr);
    EXPECT_EQ(e->DtChegadaCarga(), QDate(2024, 3, 10));
    EXPECT_EQ(e->HrChegadaCarga(), u"07:45:00"_s);
    // The arrival moment is joined from the two separate values, the date 2024-03-10 and the text
    // "07:45:00".
    EXPECT_EQ(e->ChegaCarga(), QDateTime(QDate(2024, 3, 10), QTime(7, 45)));
    EXPECT_EQ(e->TpMarcacao(), 1);
    EXPECT_EQ(e->InicioConferencia(), QDateTime(QDate(2024, 3, 10), QTime(10, 15)));
    EXPECT_EQ(e->FinalConferencia(), QDateTime(QDate(2024, 3, 11), QTime(9, 10)));
    // The supplier and the type load on first use.
    ASSERT_NE(e->Fornecedor(), nullptr);
    EXPECT_EQ(e->Fornecedor()->Nome(), u"BETA FARMA"_s);
    ASSERT_NE(e->Tipo(), nullptr);
    EXPECT_EQ(e->Tipo()->Nome(), u"Compra"_s);

    // Finished: the check starts with the first stored count; a segregation reason loads.
    P->Executar(u"UPDATE tbEntrada SET cdEntradaStatus = 2, cdSegregadoMotivo = 2, "
                u"DtChegadaCarga = NULL, HrChegadaCarga = NULL, dtConferencia = '2024-03-11 09:30:00' "
                u"WHERE cdEntrada = 10"_s);
    e = TEntrada::PegarEntrada(u"10"_s);
    // The working rows of the 10th are still in their table, as only the receipt was updated. The
    // start moves from 10:15 on the 10th to 08:00 on the 11th because they no longer count once
    // the status is 2.
    EXPECT_EQ(e->InicioConferencia(), QDateTime(QDate(2024, 3, 11), QTime(8, 0)));
    EXPECT_EQ(e->DataConferencia(), QDateTime(QDate(2024, 3, 11), QTime(9, 30)));
    ASSERT_NE(e->MotivoSegregado(), nullptr);
    EXPECT_EQ(e->MotivoSegregado()->Codigo(), 2);
    EXPECT_EQ(e->MotivoSegregado()->Nome(), u"Produto Vencido"_s);
    EXPECT_FALSE(e->DtChegadaCarga().isValid());
    // With both arrival columns NULL the joined moment is invalid too, rather than midnight of
    // some default day.
    EXPECT_FALSE(e->ChegaCarga().isValid());

    // Setting the supplier or the type copies its code; none leaves no object.
    e->setTipo(nullptr);
    // The type loads on first use and the row still has one, so a null here shows that clearing
    // also dropped the code that a later load would start from.
    EXPECT_EQ(e->Tipo(), nullptr);
    auto fornecedor = std::make_unique<TFornecedor>();
    fornecedor->setCodigo(1);
    fornecedor->setNome(u"ALFA DISTRIBUIDORA"_s);
    // The receipt takes ownership of the supplier; the local pointer must not be used after this
    // line.
    e->setFornecedor(std::move(fornecedor));
    EXPECT_EQ(e->Fornecedor()->Codigo(), 1);
}

// Nothing was loaded, so there is no code to look up: the getters that load on first use must
// answer null instead of raising an error.
TEST_F(EntradaModelo, AFreshReceiptHasNoSupplierNorType)
{
    TEntrada e;
    EXPECT_EQ(e.Fornecedor(), nullptr);
    EXPECT_EQ(e.Tipo(), nullptr);
    EXPECT_EQ(e.Status(), nullptr);
}

// The receipts differ in date, supplier, status, invoice and products so that a filter that is
// ignored or applied wrongly changes the list of codes.
class EntradaPesquisa : public EntradaModelo
{
protected:
    // 10 and 11 in March (11 late on the 31st), 12 in April; 13 has no line and 14 belongs
    // to supplier 2 with an invoice ending in "1230".
    void SetUp() override
    {
        EntradaModelo::SetUp();
        Entrada(10, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0123"_s, 1);
        // 23:15 on the last day of March catches an end date compared as midnight, which would
        // lose this receipt. It is also the one finished receipt and the one of supplier 2.
        Entrada(11, QDateTime(QDate(2024, 3, 31), QTime(23, 15)), u"9123"_s, 2, 2,
                QDateTime(QDate(2024, 4, 1), QTime(8, 0)));
        // "1230" contains "123" without ending in it, so the invoice filter, which matches the
        // ending, must leave this receipt out.
        Entrada(12, QDateTime(QDate(2024, 4, 2), QTime(9, 0)), u"1230"_s, 1);
        // It shares the invoice "0123" and falls in March, yet Pesquisar never lists it because it
        // has no line. PesquisarColetor does.
        Entrada(13, QDateTime(QDate(2024, 3, 15), QTime(9, 0)), u"0123"_s, 1);
        Linha(10, 100001, 10);
        Linha(11, 100002, 5);
        Linha(12, 100001, 7);
        // A second line on the same receipt: the searches must still list 12 once, not once per
        // line.
        Linha(12, 100003, 7);
    }
};

TEST_F(EntradaPesquisa, FiltersAndDateRules)
{
    // What an input mask holds when no date was typed: the separators with blanks between them. It
    // has to count as empty, not as an invalid date.
    const QString mascara = u"  /  /    "_s;
    const struct
    {
        const char* Caso;
        // The fields stand in the order of Pesquisar's parameters and are filled by position, so a
        // new filter has to be inserted at the same place in every case. An empty one means no
        // filter.
        QString Codigo, Ini, Fim, Nota, DataNota, CodFornecedor, Fornecedor, Tipo, Status, Impressao, Produto;
        // Rows come newest first. In codes and products "_" and "%" work as SQL LIKE wildcards, so
        // "1_" finds 10, 11 and 12, while the text with quotes is compared as a plain value and
        // finds nothing.
        QStringList Esperado;
    } casos[] = {
        {"nothing: every receipt with a line",
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {u"12"_s, u"11"_s, u"10"_s}},
        {"empty masks are no dates",
         {},
         mascara,
         mascara,
         {},
         mascara,
         {},
         {},
         {},
         {},
         {},
         {},
         {u"12"_s, u"11"_s, u"10"_s}},
        {"a code ignores the dates",
         u"10"_s,
         u"01/04/2024"_s,
         u"30/04/2024"_s,
         {},
         u"01/01/2000"_s,
         {},
         {},
         {},
         {},
         {},
         {},
         {u"10"_s}},
        {"an invoice ignores the dates",
         {},
         u"01/04/2024"_s,
         u"30/04/2024"_s,
         u"123"_s,
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {u"11"_s, u"10"_s}},
        {"invoice by its ending", {}, {}, {}, u"123"_s, {}, {}, {}, {}, {}, {}, {}, {u"11"_s, u"10"_s}},
        {"March, the last day whole",
         {},
         u"01/03/2024"_s,
         u"31/03/2024"_s,
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {u"11"_s, u"10"_s}},
        {"one day", {}, u"10/03/2024"_s, u"10/03/2024"_s, {}, {}, {}, {}, {}, {}, {}, {}, {u"10"_s}},
        {"April", {}, u"01/04/2024"_s, u"30/04/2024"_s, {}, {}, {}, {}, {}, {}, {}, {}, {u"12"_s}},
        {"inverted dates find nothing",
         {},
         u"30/04/2024"_s,
         u"01/04/2024"_s,
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {}},
        {"invoice date", {}, {}, {}, {}, u"08/03/2024"_s, {}, {}, {}, {}, {}, {}, {u"10"_s}},
        {"supplier code", {}, {}, {}, {}, {}, u"1"_s, {}, {}, {}, {}, {}, {u"12"_s, u"10"_s}},
        {"supplier name part, any case", {}, {}, {}, {}, {}, {}, u"beta"_s, {}, {}, {}, {}, {u"11"_s}},
        {"type", {}, {}, {}, {}, {}, {}, {}, u"2"_s, {}, {}, {}, {}},
        {"status", {}, {}, {}, {}, {}, {}, {}, {}, u"2"_s, {}, {}, {u"11"_s}},
        {"print status", {}, {}, {}, {}, {}, {}, {}, {}, {}, u"1"_s, {}, {}},
        {"product", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"100003"_s, {u"12"_s}},
        {"product pattern", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"1000%"_s, {u"12"_s, u"11"_s, u"10"_s}},
        {"code pattern", u"1_"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {u"12"_s, u"11"_s, u"10"_s}},
        {"quotes are plain text", u"1' OR '1'='1"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Codigos(TEntrada::Pesquisar(c.Codigo, c.Ini, c.Fim, c.Nota, c.DataNota, c.CodFornecedor,
                                              c.Fornecedor, c.Tipo, c.Status, c.Impressao, c.Produto)),
                  c.Esperado);
    }
    const TDataPacket p = TEntrada::Pesquisar(u"11"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    // The last two values show a receipt without a segregation reason: the code reads 0 and the
    // name is empty, and the receipt is listed all the same.
    EXPECT_EQ(Linhas(p, {u"nrNotaFiscal"_s, u"nmEntradaTipo"_s, u"nmEntradaStatus"_s, u"nmImpressaoStatus"_s,
                         u"nmFornecedor"_s, u"cdSegregadoMotivo"_s, u"nmSegregadoMotivo"_s}),
              QStringList{u"9123|Compra|Conferida|Não Impresso|BETA FARMA|0|"_s});
    EXPECT_EQ(p.Value(0, u"dtConferencia"_s).toDateTime(), QDateTime(QDate(2024, 4, 1), QTime(8, 0)));
}

TEST_F(EntradaPesquisa, DateErrorsComeBeforeAnyStatement)
{
    const struct
    {
        // A range with one end missing has its own message, apart from an end that is no calendar
        // date, such as day 32 or month 13. Both ends empty are accepted, which lets the last case
        // reach the invoice date.
        QString Ini, Fim, DataNota, Erro;
    } casos[] = {
        {u"32/03/2024"_s, u"31/03/2024"_s, {}, u"Data da Entrada inválida!"_s},
        {u"01/03/2024"_s, u"31/13/2024"_s, {}, u"Data da Entrada inválida!"_s},
        {u"01/03/2024"_s, {}, {}, u"Preencha a data inicial e final"_s},
        {{}, u"31/03/2024"_s, {}, u"Preencha a data inicial e final"_s},
        {{}, {}, u"abc"_s, u"Data da Nota Fiscal inválida!"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            Erro([&] { TEntrada::Pesquisar({}, c.Ini, c.Fim, {}, c.DataNota, {}, {}, {}, {}, {}, {}); }),
            c.Erro)
            << c.Ini.toStdString() << "/" << c.Fim.toStdString();
    // A code makes the dates irrelevant, wrong ones included.
    EXPECT_EQ(Codigos(TEntrada::Pesquisar(u"10"_s, u"xx"_s, {}, {}, u"yy"_s, {}, {}, {}, {}, {}, {})),
              QStringList{u"10"_s});
}

// Searches with and without dates alternate on purpose: a bound kept from one call would shrink
// the next list. After April gave only 12, the undated search must give all three again.
TEST_F(EntradaPesquisa, EachSearchAppliesOnlyItsOwnDates)
{
    const auto pesquisar = [](const QString& ini, const QString& fim) {
        return Codigos(TEntrada::Pesquisar({}, ini, fim, {}, {}, {}, {}, {}, {}, {}, {}));
    };
    const QStringList todas = {u"12"_s, u"11"_s, u"10"_s};
    EXPECT_EQ(pesquisar({}, {}), todas);
    EXPECT_EQ(pesquisar(u"01/04/2024"_s, u"30/04/2024"_s), QStringList{u"12"_s});
    EXPECT_EQ(pesquisar({}, {}), todas);
    // Receipt 10 is of 10:00 on the closing day and still belongs to the range; 11, of 31 March,
    // does not.
    EXPECT_EQ(pesquisar(u"01/03/2024"_s, u"10/03/2024"_s), QStringList{u"10"_s});
    // The one-date form takes its date as both ends.
    EXPECT_EQ(Codigos(TEntrada::Pesquisar({}, u"31/03/2024"_s, {}, {}, {}, {}, {}, {}, {}, {})),
              QStringList{u"11"_s});
    // Ten arguments select the one-date form. An empty date there means no date filter, not a
    // range with a missing end, so nothing is refused.
    EXPECT_EQ(Codigos(TEntrada::Pesquisar({}, {}, {}, {}, {}, {}, {}, {}, {}, {})), todas);
}

TEST_F(EntradaPesquisa, CollectorsSeeOpenReceiptsOnly)
{
    const auto coletor = [](const QString& codigo, const QString& data, const QString& status) {
        return Codigos(TEntrada::PesquisarColetor(codigo, data, {}, {}, {}, {}, {}, status, {}, {}));
    };
    // Oldest first, the reverse of Pesquisar: 13 is of 15 March and so precedes 12, of 2 April.
    // Receipt 13 appears although it has no line, and 11 is absent because it is finished.
    EXPECT_EQ(coletor({}, {}, {}), (QStringList{u"10"_s, u"13"_s, u"12"_s}));
    // The status filter is accepted and not applied.
    EXPECT_EQ(coletor({}, {}, u"2"_s), (QStringList{u"10"_s, u"13"_s, u"12"_s}));
    EXPECT_EQ(coletor({}, u"15/03/2024"_s, {}), QStringList{u"13"_s});
    // Even when asked for by its code, a finished receipt stays hidden from the collector.
    EXPECT_EQ(coletor(u"11"_s, {}, {}), QStringList{});
    // As in Pesquisar, a code overrides the date: receipt 12 is found although the date given is
    // years away.
    EXPECT_EQ(coletor(u"12"_s, u"01/01/2000"_s, {}), QStringList{u"12"_s});
    EXPECT_EQ(Erro([&] { coletor({}, u"99/99/9999"_s, {}); }), u"Data da Entrada inválida!"_s);
    const TDataPacket p = TEntrada::PesquisarColetor(u"12"_s, {}, {}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(Linhas(p, {u"nrNotaFiscal"_s, u"nmEntradaTipo"_s, u"nmEntradaStatus"_s, u"nmFornecedor"_s}),
              QStringList{u"1230|Compra|Aberta|ALFA DISTRIBUIDORA"_s});
}

// Receipt 20 (open) of products 100001 and 100002. The invoice declares lots "A124" (10) and
// "L9" (5, never counted) of 100001. Counts of 100001: working A124 user 1 4, user 2 3;
// stored A124 user 0 1; working "120" (undeclared) user 2 6; working segregated A124 user 1
// reason 1 2; stored returned "120" user 2 reason 1 1.
class EntradaListas : public EntradaModelo
{
protected:
    void SetUp() override
    {
        EntradaModelo::SetUp();
        Entrada(20, QDateTime(QDate(2024, 5, 2), QTime(8, 0)), u"000020"_s, 1);
        // The line's totals are written directly: 14 accepted is 4 + 3 + 1 + 6 from the counts
        // below, and 1 is returned. The segregated total stays 0 although 2 units are counted as
        // segregated, which tells apart the lists that read the line from those that add up the
        // counts.
        Linha(20, 100001, 20, 14, {}, 1);
        Linha(20, 100002, 5);
        LoteDaNota(20, 100001, u"A124"_s, 10);
        LoteDaNota(20, 100001, u"L9"_s, 5);
        Aceitas(u"tbEntradaConferenciaLote"_s, 20, 1, 1, 4);
        Aceitas(u"tbEntradaConferenciaLote"_s, 20, 1, 2, 3);
        // A row of user 0 belongs to nobody in particular: the lists filtered by a user include it
        // for whichever user is asked for.
        Aceitas(u"tbEntradaLote"_s, 20, 1, 0, 1);
        Aceitas(u"tbEntradaConferenciaLote"_s, 20, 2, 2, 6);
        PorMotivo(u"tbEntradaConferenciaSegregado"_s, 20, 1, 1, 1, 2);
        PorMotivo(u"tbEntradaDevolucao"_s, 20, 2, 2, 1, 1);
        // Loaded last, when the receipt and its counts are already in place.
        E = TEntrada::PegarEntrada(u"20"_s);
    }
    void TearDown() override
    {
        // The fixture's members outlive TearDown, so without this the receipt would still exist
        // after the base class has finished its own.
        E.reset();
        EntradaModelo::TearDown();
    }
    std::unique_ptr<TEntrada> E;
};

TEST_F(EntradaListas, LinesWithDivergence)
{
    // The divergence is the invoice units less accepted, segregated and returned: 20 - 14 - 0 - 1
    // = 5. The segregated column reads 0, so the values come from the line and not from the
    // counts. A product without a picking address is listed with an empty one.
    EXPECT_EQ(
        Linhas(E->ListarProdutos(), {u"cdProduto"_s, u"nmProduto"_s, u"nmEndereco"_s, u"qtNotaFiscal"_s,
                                     u"qtEntrada"_s, u"qtSegregada"_s, u"qtDevolvida"_s, u"qtDivergente"_s}),
        (QStringList{u"100001|DIPIRONA 500MG|010100001|20|14|0|1|5"_s,
                     u"100002|PARACETAMOL 750MG||5|0|0|0|5"_s}));
    EXPECT_GE(E->ListarProdutos().FieldIndex(u"Embalagem"_s), 0);
}

// Each lot's units are summed over the stored and the working tables. For A124 that is 4 + 3 + 1 =
// 8 for everyone, 4 + 1 = 5 for user 1 and 3 + 1 = 4 for user 2. User 3 counted nothing and still
// sees the 1 of user 0.
TEST_F(EntradaListas, LotsFromStoredAndWorkingCounts)
{
    const QStringList campos = {u"cdLote"_s,    u"nmLote"_s,      u"qtNotaFiscal"_s,
                                u"qtEntrada"_s, u"qtSegregada"_s, u"qtDevolvida"_s};
    const struct
    {
        int Usuario;
        QStringList Esperado;
    } casos[] = {
        // Every user; "120" is not on the invoice (0), "L9" was never counted (absent).
        {0, {u"2|120|0|6|0|1"_s, u"1|A124|10|8|2|0"_s}},
        // User 1 with user 0's rows.
        {1, {u"1|A124|10|5|2|0"_s}},
        {2, {u"2|120|0|6|0|1"_s, u"1|A124|10|4|0|0"_s}},
        {3, {u"1|A124|10|1|0|0"_s}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(E->ListarLotes(100001, c.Usuario), campos), c.Esperado) << c.Usuario;
    const TDataPacket p = E->ListarLotes(100001, 0);
    // Row 1 is A124. Its expiry is the lot's own, set relative to today, and not the 2026-01-01
    // that the invoice declares for the same lot.
    EXPECT_EQ(p.AsDate(1, u"dtVencimento"_s), QDate::currentDate().addDays(-10));
    EXPECT_FALSE(p.IsNull(1, u"dtFabricacao"_s));
    // The product has a line but no counts, and the list is built from counts, so it is empty
    // rather than a row of zeros.
    EXPECT_TRUE(E->ListarLotes(100002, 0).IsEmpty());
}

TEST_F(EntradaListas, ReasonsAndUsers)
{
    EXPECT_EQ(Linhas(E->ListarSegregados(100001, 0), {u"cdLote"_s, u"nmLote"_s, u"cdSegregadoMotivo"_s,
                                                      u"nmSegregadoMotivo"_s, u"qtSegregada"_s}),
              QStringList{u"1|A124|1|Avaria|2"_s});
    // The 2 segregated units were counted by user 1, so filtering by user 2 leaves nothing.
    EXPECT_TRUE(E->ListarSegregados(100001, 2).IsEmpty());
    EXPECT_EQ(Linhas(E->ListarSegregados(100001, 1), {u"qtSegregada"_s}), QStringList{u"2"_s});
    EXPECT_EQ(Linhas(E->ListarDevolvidos(100001, 0), {u"cdLote"_s, u"nmLote"_s, u"cdDevolucaoMotivo"_s,
                                                      u"nmDevolucaoMotivo"_s, u"qtDevolvida"_s}),
              QStringList{u"2|120|1|Produto Avariado|1"_s});
    EXPECT_TRUE(E->ListarDevolvidos(100001, 1).IsEmpty());
    // An empty result still carries its columns, so a caller can look fields up without checking
    // for rows first.
    EXPECT_FALSE(E->ListarDevolvidos(100001, 1).Fields().isEmpty());

    // One row per user and lot, sorted by user name and then lot, with stored and working counts
    // together. The first argument picks the kind of count; the two kinds with a reason also give
    // its name.
    EXPECT_EQ(Linhas(E->ListarUsuarios(tlEntrada, 100001), {u"nmUsuario"_s, u"nmLote"_s, u"qtLote"_s}),
              (QStringList{u"Administrador|A124|4"_s, u"Operador|120|6"_s, u"Operador|A124|3"_s,
                           u"Sistema|A124|1"_s}));
    EXPECT_EQ(Linhas(E->ListarUsuarios(tlSegregados, 100001),
                     {u"nmUsuario"_s, u"nmLote"_s, u"qtLote"_s, u"nmSegregadoMotivo"_s}),
              QStringList{u"Administrador|A124|2|Avaria"_s});
    EXPECT_EQ(Linhas(E->ListarUsuarios(tlDevolvidos, 100001),
                     {u"nmUsuario"_s, u"nmLote"_s, u"qtLote"_s, u"nmDevolucaoMotivo"_s}),
              QStringList{u"Operador|120|1|Produto Avariado"_s});
    EXPECT_TRUE(E->ListarUsuarios(tlEntrada, 100002).IsEmpty());

    // The invoice's view, the opposite of ListarLotes: L9 appears though it was never counted, and
    // "120" is missing because the invoice does not declare it.
    EXPECT_EQ(
        Linhas(E->ListarProdutoLote(), {u"cdProduto"_s, u"nmLote"_s, u"qtNotaFiscal"_s, u"dtVencimento"_s}),
        (QStringList{u"100001|A124|10|2026-01-01"_s, u"100001|L9|5|2026-01-01"_s}));
}

TEST_F(EntradaListas, SmallUpdates)
{
    // This update changes both the row and the loaded object, unlike the change of type below.
    E->AlterarImpressaoStatus(1);
    EXPECT_EQ(E->Impressao()->Codigo(), 1);
    EXPECT_EQ(P->Valor(u"SELECT cdImpressaoStatus FROM tbEntrada WHERE cdEntrada = 20"_s).toInt(), 1);

    E->AlterarTipoEntrada(3);
    EXPECT_EQ(P->Valor(u"SELECT cdEntradaTipo FROM tbEntrada WHERE cdEntrada = 20"_s).toInt(), 3);
    // Only the row changed to 3. The object keeps the code it was loaded with, so its type still
    // reads 1, and a caller that needs the new one has to load the receipt again.
    EXPECT_EQ(E->Tipo()->Codigo(), 1);

    // The status is changed behind the object's back, as another user would do it; AtualizarStatus
    // reads it again, name included, without reloading the receipt.
    P->Executar(u"UPDATE tbEntrada SET cdEntradaStatus = 2 WHERE cdEntrada = 20"_s);
    E->AtualizarStatus();
    EXPECT_EQ(E->Status()->Codigo(), 2);
    EXPECT_EQ(E->Status()->Nome(), u"Conferida"_s);
    // A receipt that was never loaded and knows only its code: that is enough for AtualizarStatus,
    // which has to create the status object, not just change an existing one.
    TEntrada nova;
    nova.setCodigo(20);
    nova.AtualizarStatus();
    ASSERT_NE(nova.Status(), nullptr);
    EXPECT_EQ(nova.Status()->Codigo(), 2);
}
} // namespace
