// The receipt reports on both backends: the check follow-up (open receipts and those finished
// today), the divergent lots over the view, receipts by product with their lots, the lots
// accepted under the minimum shelf life and the monthly in/out movement of products.
#include "apoio_entrada.h"
#include "stock/uTEntrada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using Relatorio = BancoEntrada;

// Supplier 1: receipt 30 open (line 100001 10 = 4 + 3 + 3, line 100002 5 with 2 accepted) and
// 31 finished today (line 100003 7 with 5 accepted). Supplier 2: 32 finished yesterday
// (gone), 33 open with nothing counted.
TEST_F(Relatorio, FollowUpOfOpenReceiptsAndThoseFinishedToday)
{
    const QDateTime agora = QDateTime::currentDateTime();
    // One second past midnight today sits next to a day boundary: receipt 31 is finished at this
    // moment and still counts as today, while receipt 32, two seconds earlier, falls at 23:59:59
    // yesterday and has to drop out.
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0, 1));
    Entrada(30, agora.addDays(-3), u"000030"_s, 1);
    Linha(30, 100001, 10, 4, 3, 3);
    Linha(30, 100002, 5, 2);
    Entrada(31, agora.addDays(-2), u"000031"_s, 1, 2, hoje);
    Linha(31, 100003, 7, 5);
    Entrada(32, agora.addDays(-2), u"000032"_s, 2, 2, hoje.addSecs(-2));
    Linha(32, 100001, 8, 8);
    Entrada(33, agora.addDays(-1), u"000033"_s, 2);
    Linha(33, 100002, 3);

    EXPECT_EQ(Linhas(TEntrada::AcompanharConferencia(),
                     {u"cdFornecedor"_s, u"nmFornecedor"_s, u"qtEntradas"_s, u"qtEntradasConferidas"_s,
                      u"qtItens"_s, u"qtItensConferidos"_s, u"qtUnidades"_s, u"qtUnidadesConferidas"_s}),
              (QStringList{u"1|ALFA DISTRIBUIDORA|2|1|3|2|22|19"_s, u"2|BETA FARMA|1|0|1|0|3|0"_s}));
    const QStringList campos = {
        u"cdEntrada"_s, u"nrNotaFiscal"_s,      u"nmEntradaTipo"_s, u"nmEntradaStatus"_s,
        u"qtItens"_s,   u"qtItensConferidos"_s, u"qtUnidades"_s,    u"qtUnidadesConferidas"_s};
    // Split by receipt, the same figures must add up to the supplier row above: 2 + 1 items, 1 + 1
    // checked, 15 + 7 units and 12 + 7 checked.
    EXPECT_EQ(Linhas(TEntrada::AcompanharConferenciaFornecedor(1), campos),
              (QStringList{u"30|000030|Compra|Aberta|2|1|15|12"_s, u"31|000031|Compra|Conferida|1|1|7|7"_s}));
    EXPECT_EQ(Linhas(TEntrada::AcompanharConferenciaFornecedor(2), campos),
              QStringList{u"33|000033|Compra|Aberta|1|0|3|0"_s});
    // The lines of any receipt, with what was accounted for.
    const QStringList linhas = {u"cdProduto"_s, u"nmProduto"_s, u"qtUnidades"_s, u"qtUnidadesConferidas"_s};
    // At line level a finished receipt shows its real count, 5 of 7, where the summaries above
    // give 7 of 7.
    EXPECT_EQ(Linhas(TEntrada::AcompanharConferenciaPedido(31), linhas),
              QStringList{u"100003|AMOXICILINA 500MG|7|5"_s});
    EXPECT_EQ(Linhas(TEntrada::AcompanharConferenciaPedido(30), linhas),
              (QStringList{u"100001|DIPIRONA 500MG|10|10"_s, u"100002|PARACETAMOL 750MG|5|2"_s}));
    // Receipt 32 has left the follow-up lists since it was finished yesterday, yet its lines can
    // still be queried by code.
    EXPECT_EQ(Linhas(TEntrada::AcompanharConferenciaPedido(32), linhas),
              QStringList{u"100001|DIPIRONA 500MG|8|8"_s});
}

// Receipt 40 (supplier 1, invoice "000040") declares A124 10 and got 8; receipt 41 (supplier
// 2) declares "120" 4 and got 4.
class LotesDivergentes : public BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        Entrada(40, QDateTime(QDate(2024, 6, 3), QTime(9, 0)), u"000040"_s, 1);
        Linha(40, 100001, 10, 8);
        LoteDaNota(40, 100001, u"A124"_s, 10);
        // The arguments after the table are receipt, lot code, user and quantity. Lot code 1 is
        // A124 and 2 is "120", so the 8 here stands against the 10 declared for A124 on the
        // invoice.
        Aceitas(u"tbEntradaConferenciaLote"_s, 40, 1, 1, 8);
        Entrada(41, QDateTime(QDate(2024, 6, 4), QTime(9, 0)), u"000041"_s, 2);
        Linha(41, 100001, 4, 4);
        LoteDaNota(41, 100001, u"120"_s, 4);
        // Accepted and declared both come to 4, which makes receipt 41 the control case: it must
        // stay out of the reports whatever the filter.
        Aceitas(u"tbEntradaConferenciaLote"_s, 41, 2, 1, 4);
    }
};

TEST_F(LotesDivergentes, ReceiptsProductsAndLots)
{
    const struct
    {
        // The fields follow the argument order of the report, and an empty one means no filter. A
        // code or an invoice number overrides the dates, which is why the rows with 01/01/2000
        // still find receipt 40. Invoice "40" finds "000040" without its leading zeros. The row
        // for 04/06/2024 is the day of receipt 41, whose lots agree, so it expects nothing.
        QString Codigo, Data, Nota, DataNota, Tipo, Fornecedor, Produto;
        QStringList Esperado;
    } casos[] = {
        {{}, {}, {}, {}, {}, {}, {}, {u"40"_s}},
        {u"41"_s, {}, {}, {}, {}, {}, {}, {}},
        {u"40"_s, u"01/01/2000"_s, {}, u"01/01/2000"_s, {}, {}, {}, {u"40"_s}},
        {{}, {}, u"40"_s, u"01/01/2000"_s, {}, {}, {}, {u"40"_s}},
        {{}, u"03/06/2024"_s, {}, {}, {}, {}, {}, {u"40"_s}},
        {{}, u"04/06/2024"_s, {}, {}, {}, {}, {}, {}},
        {{}, {}, {}, u"01/06/2024"_s, {}, {}, {}, {u"40"_s}},
        {{}, {}, {}, {}, u"1"_s, u"1"_s, u"100001"_s, {u"40"_s}},
        {{}, {}, {}, {}, {}, u"2"_s, {}, {}},
        {{}, {}, {}, {}, {}, {}, u"100002"_s, {}},
    };
    // The filters joined by slashes are printed when a row fails, since the line number alone
    // would not tell which row it was. The loop goes on after a failure.
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(TEntrada::RelatorioLotesDivergentes(c.Codigo, c.Data, c.Nota, c.DataNota, c.Tipo,
                                                             c.Fornecedor, c.Produto),
                         {u"cdEntrada"_s}),
                  c.Esperado)
            << QStringList{c.Codigo, c.Data, c.Nota, c.DataNota, c.Tipo, c.Fornecedor, c.Produto}
                   .join(u'/')
                   .toStdString();
    EXPECT_EQ(Linhas(TEntrada::RelatorioLotesDivergentes({}, {}, {}, {}, {}, {}, {}),
                     {u"nrNotaFiscal"_s, u"nmEntradaTipo"_s, u"nmFornecedor"_s}),
              QStringList{u"000040|Compra|ALFA DISTRIBUIDORA"_s});
    // The text has the right shape but February has no day 31, so the check has to be on the
    // calendar and not just on the format.
    EXPECT_EQ(Erro([] { TEntrada::RelatorioLotesDivergentes({}, u"31/02/2024"_s, {}, {}, {}, {}, {}); }),
              u"Data da Entrada inválida!"_s);
    EXPECT_EQ(Erro([] { TEntrada::RelatorioLotesDivergentes({}, {}, {}, u"1/1"_s, {}, {}, {}); }),
              u"Data da Nota Fiscal inválida!"_s);

    EXPECT_EQ(Linhas(TEntrada::RelatorioLotesDivergentesProdutos(40),
                     {u"cdProduto"_s, u"nmProduto"_s, u"nmEndereco"_s}),
              QStringList{u"100001|DIPIRONA 500MG|010100001"_s});
    EXPECT_EQ(Linhas(TEntrada::RelatorioLotesDivergentesLotes(40),
                     {u"cdProduto"_s, u"nmLote"_s, u"qtNotaFiscal"_s, u"qtRecebida"_s}),
              QStringList{u"100001|A124|10|8"_s});
    // Asked for directly by its code, a receipt whose lots match still gives an empty packet and
    // not rows with equal quantities.
    EXPECT_TRUE(TEntrada::RelatorioLotesDivergentesLotes(41).IsEmpty());
}

TEST_F(LotesDivergentes, AMissingViewIsNamedInTheError)
{
    // With the view gone the query itself must fail, and the database's message has to reach the
    // caller with the view's name in it. The comparison ignores case, so a backend that changes
    // the case of identifiers still passes.
    P->Executar(u"DROP VIEW vwEntradaLotesDivergentes"_s);
    const QString erro = Erro([] { TEntrada::RelatorioLotesDivergentesLotes(40); });
    EXPECT_TRUE(erro.contains(u"vwEntradaLotesDivergentes"_s, Qt::CaseInsensitive)) << erro.toStdString();
}

// Receipt 50 (May 2024): 100001 invoice 10 with stored A124 6 (user 1) + 2 (user 2),
// segregated 1, "120" 2; 100002 invoice 4 with nothing counted. Receipt 51 (June 2024):
// 100001 invoice 3 with "120" 3. A count of 0 is left out.
class EntradaPorProduto : public BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        Entrada(50, QDateTime(QDate(2024, 5, 10), QTime(9, 0)), u"000050"_s, 1, 2,
                QDateTime(QDate(2024, 5, 11), QTime(9, 0)));
        Linha(50, 100001, 10, 10, 1);
        Linha(50, 100002, 4);
        // Two users count the same lot, so the report has to add 6 + 2 into one A124 row of 8
        // instead of giving a row per user.
        Aceitas(u"tbEntradaLote"_s, 50, 1, 1, 6);
        Aceitas(u"tbEntradaLote"_s, 50, 1, 2, 2);
        Aceitas(u"tbEntradaLote"_s, 50, 2, 1, 2);
        PorMotivo(u"tbEntradaSegregado"_s, 50, 1, 1, 1, 1);
        // Entered at 23:30 on 1 June and finished on 2 June: a filter that ends on 1 June finds it
        // only if the end day runs to midnight and the entry date, not the finishing date, is
        // compared.
        Entrada(51, QDateTime(QDate(2024, 6, 1), QTime(23, 30)), u"000051"_s, 2, 2,
                QDateTime(QDate(2024, 6, 2), QTime(9, 0)));
        Linha(51, 100001, 3, 3);
        Aceitas(u"tbEntradaLote"_s, 51, 2, 1, 3);
        // This zero count of A124 must not produce a second row for receipt 51.
        Aceitas(u"tbEntradaLote"_s, 51, 1, 2, 0);
    }
    // Joins the twelve columns of each row with bars, in the order the report returns them. The
    // first seven belong to the receipt, product and lot; the last five are totals of the product
    // over the selected receipts, repeated on each of its rows.
    static QStringList Resultado(qint64 produto, const QString& lote, const QString& ini, const QString& fim)
    {
        return Linhas(TEntrada::RelatorioEntradaPorProduto(produto, lote, ini, fim),
                      {u"cdEntrada"_s, u"cdProduto"_s, u"qtNotaFiscal"_s, u"nmLote"_s, u"qtEntrada"_s,
                       u"qtSegregada"_s, u"qtDevolvida"_s, u"ttlEntradas"_s, u"ttlNotaFiscal"_s,
                       u"ttlEntrada"_s, u"ttlSegregado"_s, u"ttlDevolvido"_s});
    }
};

// Filters change the totals as well as the rows. With lot "2" the received total of 100001 falls
// from 13 to 2 + 3 = 5 and the segregated one to 0, while the invoice total stays 13 and the
// uncounted product keeps its empty row. With May only, the totals cover receipt 50 alone: 1
// receipt, invoice 10, received 10.
TEST_F(EntradaPorProduto, LinesOncePerCountedLotOrOnceEmpty)
{
    // A date mask with nothing typed in it must work like an empty string, so both forms are run
    // against the same expected rows.
    const QString mascara = u"  /  /    "_s;
    // The invoice total is 10 + 3 = 13: the 10 of receipt 50 enters once although its two lots
    // give two rows. The received total is 2 + 8 + 3 = 13. Rows go by receipt and then by lot
    // name, so "120" comes before "A124".
    const QStringList dipirona = {u"50|100001|10|120|2|0|0|2|13|13|1|0"_s,
                                  u"50|100001|10|A124|8|1|0|2|13|13|1|0"_s,
                                  u"51|100001|3|120|3|0|0|2|13|13|1|0"_s};
    // A product with no counted lot still gets one row, with an empty lot name and zeros, so its
    // invoice quantity of 4 is not lost.
    const QStringList paracetamol = {u"50|100002|4||0|0|0|1|4|0|0|0"_s};
    EXPECT_EQ(Resultado(0, {}, mascara, mascara), dipirona + paracetamol);
    EXPECT_EQ(Resultado(0, {}, {}, {}), dipirona + paracetamol);
    EXPECT_EQ(Resultado(100002, {}, mascara, mascara), paracetamol);
    // The lot filter compares the lot's code and leaves the lines.
    EXPECT_EQ(Resultado(0, u"2"_s, mascara, mascara),
              (QStringList{u"50|100001|10|120|2|0|0|2|13|5|0|0"_s, u"51|100001|3|120|3|0|0|2|13|5|0|0"_s,
                           u"50|100002|4||0|0|0|1|4|0|0|0"_s}));
    // May only; the end day counts whole.
    EXPECT_EQ(Resultado(0, {}, u"01/05/2024"_s, u"31/05/2024"_s),
              (QStringList{u"50|100001|10|120|2|0|0|1|10|10|1|0"_s, u"50|100001|10|A124|8|1|0|1|10|10|1|0"_s,
                           u"50|100002|4||0|0|0|1|4|0|0|0"_s}));
    EXPECT_EQ(Resultado(100001, {}, u"01/06/2024"_s, u"01/06/2024"_s),
              QStringList{u"51|100001|3|120|3|0|0|1|3|3|0|0"_s});
    const TDataPacket p = TEntrada::RelatorioEntradaPorProduto(100002, {}, {}, {});
    EXPECT_EQ(Linhas(p, {u"nmEntradaTipo"_s, u"nmEntradaStatus"_s, u"nrNotaFiscal"_s, u"nmFornecedor"_s,
                         u"nmProduto"_s}),
              QStringList{u"Compra|Conferida|000050|ALFA DISTRIBUIDORA|PARACETAMOL 750MG"_s});
}

TEST_F(EntradaPorProduto, DateErrors)
{
    // The first two rows fail on one date each, a day 32 and a month 13 in day/month order. In the
    // third both dates are valid and only their order is wrong. The message is compared whole,
    // including its carriage return.
    const struct
    {
        QString Ini, Fim, Erro;
    } casos[] = {
        {u"32/01/2024"_s, {}, u"Data Inicial inválida!"_s},
        {{}, u"01/13/2024"_s, u"Data Final inválida!"_s},
        {u"02/01/2024"_s, u"01/01/2024"_s,
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Erro([&] { TEntrada::RelatorioEntradaPorProduto(0, {}, c.Ini, c.Fim); }), c.Erro);
}

// Receipt 60 (finished, invoice "000600"): lot A124 accepted under the minimum by user 1
// (expiry two months before the minimum) and counted by users 1 and 2; lot "120" accepted by
// user 2 with the expiry two months after. Receipt 61 is open and left out.
TEST_F(Relatorio, MinimumShelfLifeOneRowPerCountingUser)
{
    Entrada(60, QDateTime(QDate(2024, 7, 1), QTime(9, 0)), u"000600"_s, 1, 2,
            QDateTime(QDate(2024, 7, 2), QTime(9, 0)));
    Linha(60, 100001, 10, 10);
    Aceitas(u"tbEntradaLote"_s, 60, 1, 1, 4);
    Aceitas(u"tbEntradaLote"_s, 60, 1, 2, 4);
    Aceitas(u"tbEntradaLote"_s, 60, 2, 2, 2);
    // Records that a user accepted a lot with a given expiry against the minimum date in force.
    // This user becomes Responsavel in the report, while Conferente comes from the counts stored
    // by Aceitas.
    const auto validade = [&](int entrada, int lote, int usuario, const QDate& vencimento,
                              const QDate& minima) {
        P->Executar(u"INSERT INTO tbEntradaLoteValidadeMinima (cdEntrada, cdLote, cdUsuario, dtVencimento, "
                    u"dtValidadeMinima) VALUES (:e, :l, :u, :v, :m)"_s,
                    {entrada, lote, usuario, vencimento, minima});
    };
    // Only 31 days separate 31 March from 1 May, yet Meses is -2: the calendar months are
    // subtracted, 3 - 5, and days are ignored. The next call checks the other direction, 31 May to
    // 1 July, which gives 2.
    validade(60, 1, 1, QDate(2025, 3, 31), QDate(2025, 5, 1));
    validade(60, 2, 2, QDate(2025, 7, 1), QDate(2025, 5, 31));
    // Same data as receipt 60 but not finished, so it stays out even when asked for by its code,
    // as the last row of the table checks.
    Entrada(61, QDateTime(QDate(2024, 7, 1), QTime(9, 0)), u"000610"_s, 1);
    Linha(61, 100001, 10, 10);
    Aceitas(u"tbEntradaLote"_s, 61, 1, 1, 4);
    validade(61, 1, 1, QDate(2025, 3, 31), QDate(2025, 5, 1));

    const QStringList campos = {u"cdEntrada"_s,  u"cdProduto"_s,   u"nmLote"_s,        u"Meses"_s,
                                u"Conferente"_s, u"Responsavel"_s, u"nmEntradaTipo"_s, u"nmFornecedor"_s};
    // A124 appears twice because users 1 and 2 both counted it, with the same Responsavel on both
    // rows. Lot "120" has one count and one row. The order is by lot and then by Conferente.
    const QStringList todas = {u"60|100001|120|2|Operador|Operador|Compra|ALFA DISTRIBUIDORA"_s,
                               u"60|100001|A124|-2|Administrador|Administrador|Compra|ALFA DISTRIBUIDORA"_s,
                               u"60|100001|A124|-2|Operador|Administrador|Compra|ALFA DISTRIBUIDORA"_s};
    // The period looks at the entry date: a start of 02/07/2024 finds nothing, although receipt 60
    // was finished that day. The invoice number is a pattern without implied wildcards, so "600"
    // misses "000600" and "%600" finds it.
    const struct
    {
        QString Codigo, Ini, Fim, Tipo, Nota, Fornecedor, Produto;
        QStringList Esperado;
    } casos[] = {
        {{}, {}, {}, {}, {}, {}, {}, todas},
        {{}, u"01/07/2024"_s, u"01/07/2024"_s, {}, {}, {}, {}, todas},
        {{}, u"02/07/2024"_s, {}, {}, {}, {}, {}, {}},
        {{}, {}, u"30/06/2024"_s, {}, {}, {}, {}, {}},
        // A code or an invoice number ignores the dates; the number is matched as typed.
        {u"60"_s, u"02/07/2024"_s, {}, {}, {}, {}, {}, todas},
        {{}, u"02/07/2024"_s, {}, {}, u"000600"_s, {}, {}, todas},
        {{}, {}, {}, {}, u"600"_s, {}, {}, {}},
        {{}, {}, {}, {}, u"%600"_s, {}, {}, todas},
        {{}, {}, {}, u"1"_s, {}, u"1"_s, u"100001"_s, todas},
        {{}, {}, {}, {}, {}, u"2"_s, {}, {}},
        {u"61"_s, {}, {}, {}, {}, {}, {}, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(TEntrada::RelatorioValidadeMinima(c.Codigo, c.Ini, c.Fim, c.Tipo, c.Nota,
                                                           c.Fornecedor, c.Produto),
                         campos),
                  c.Esperado)
            << QStringList{c.Codigo, c.Ini, c.Fim, c.Tipo, c.Nota, c.Fornecedor, c.Produto}
                   .join(u'/')
                   .toStdString();
    const TDataPacket p = TEntrada::RelatorioValidadeMinima({}, {}, {}, {}, {}, {}, {});
    // Row 1 is the first A124 row; both dates must come back as they were stored.
    EXPECT_EQ(p.AsDate(1, u"dtVencimento"_s), QDate(2025, 3, 31));
    EXPECT_EQ(p.AsDate(1, u"dtValidadeMinima"_s), QDate(2025, 5, 1));
    EXPECT_EQ(Erro([] { TEntrada::RelatorioValidadeMinima({}, u"xx"_s, {}, {}, {}, {}, {}); }),
              u"Data Inicial inválida!"_s);
    EXPECT_EQ(Erro([] { TEntrada::RelatorioValidadeMinima({}, {}, u"31/04/2024"_s, {}, {}, {}, {}); }),
              u"Data Final inválida!"_s);
}

// 2024: 100001 received 12 + 3 in February (checked), shipped 4 in February; 100003 received
// 7 in November only; 100002 shipped 5 in March only. Receipt 72 was checked in 2023 and an
// open receipt counts nothing.
class MovimentacaoEntrSaida : public BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        // Enters the receipt the day before and finishes it in the last second of the given day,
        // so that 29 February 2024 and 31 December 2023 test the very end of a month and of a
        // year.
        const auto conferida = [&](int codigo, const QDate& dia, qint64 produto, int quantidade) {
            Entrada(codigo, QDateTime(dia.addDays(-1), QTime(9, 0)), QString::number(codigo), 1, 2,
                    QDateTime(dia, QTime(23, 59, 59)));
            Linha(codigo, produto, quantidade, quantidade);
        };
        conferida(70, QDate(2024, 2, 10), 100001, 12);
        conferida(71, QDate(2024, 2, 29), 100001, 3);
        conferida(72, QDate(2023, 12, 31), 100001, 10);
        conferida(73, QDate(2024, 11, 5), 100003, 7);
        // Receipt 74 is open though its 9 units were all accepted; 100002 must therefore show no
        // inbound quantity in 2024.
        Entrada(74, QDateTime(QDate(2024, 5, 1), QTime(9, 0)), u"74"_s, 1);
        Linha(74, 100002, 9, 9);
        // The shipments below all refer to this customer.
        P->Executar(
            u"INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (1, 'LOJA', 0, 0)"_s);
        // Creates a shipment with a single volume, whose code is ten times the shipment's so that
        // codes do not collide. Requested and supplied quantities are equal.
        const auto saida = [&](qint64 codigo, const QDateTime& data, qint64 produto, int quantidade) {
            P->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (:s, :d, 1)"_s,
                        {codigo, data});
            P->Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume) VALUES (:v, :s, 1)"_s,
                        {codigo * 10, codigo});
            P->Executar(u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida) "
                        u"VALUES (:v, :p, :q, :q2)"_s,
                        {codigo * 10, produto, quantidade, quantidade});
        };
        saida(1, QDateTime(QDate(2024, 2, 15), QTime(10, 0)), 100001, 4);
        // Midnight on the first of a month belongs to the month that begins: this one counts in
        // March, and the next, at the turn of the year, in January 2025 and not in 2024.
        saida(2, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), 100002, 5);
        saida(3, QDateTime(QDate(2025, 1, 1), QTime(0, 0)), 100002, 50);
    }
    // Product and its non-zero months as "E2=15".
    static QStringList Meses(const TDataPacket& p)
    {
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList valores{p.AsString(i, u"CdProduto"_s)};
            // The first ten columns describe the product; the months start at index 10. A new
            // descriptive column would shift them and make this loop read the wrong fields.
            for (int c = 10; c < p.FieldCount(); ++c)
                if (p.Value(i, c).toInt() != 0)
                    valores << p.Field(c).Name + u'=' + p.Value(i, c).toString();
            linhas << valores.join(u' ');
        }
        return linhas;
    }
};

TEST_F(MovimentacaoEntrSaida, MonthlyInboundAndOutboundPerProduct)
{
    // Products come in order of name, not code, which puts 100003 first. The 15 of 100001 is 12 +
    // 3 from its two February receipts.
    const QString amoxicilina = u"100003 ENovembro=7"_s;
    const QString dipirona = u"100001 EFevereiro=15 SFevereiro=4"_s;
    const QString paracetamol = u"100002 SMarco=5"_s;
    // Zero in Produto, Setor or Fabricante means no filter. Products without movement in the year
    // are left out instead of listed with zeros, so 2022 gives no rows at all.
    const struct
    {
        int Ano;
        qint64 Produto;
        int Setor, Fabricante;
        QStringList Esperado;
    } casos[] = {
        {2024, 0, 0, 0, {amoxicilina, dipirona, paracetamol}},
        {2024, 100003, 0, 0, {amoxicilina}},
        {2024, 100002, 0, 0, {paracetamol}},
        {2024, 0, 2, 0, {dipirona}},
        {2024, 0, 0, 1, {amoxicilina, dipirona, paracetamol}},
        {2024, 0, 0, 9, {}},
        {2023, 0, 0, 0, {u"100001 EDezembro=10"_s}},
        {2025, 0, 0, 0, {u"100002 SJaneiro=50"_s}},
        {2022, 0, 0, 0, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Meses(TEntrada::AnaliseMovimentacaoEntrSaida(c.Ano, c.Produto, c.Setor, c.Fabricante)),
                  c.Esperado)
            << c.Ano << "/" << c.Produto << "/" << c.Setor << "/" << c.Fabricante;

    const TDataPacket p = TEntrada::AnaliseMovimentacaoEntrSaida(2024, 100003, 0, 0);
    QStringList nomes;
    for (const TFieldDef& f : p.Fields())
        nomes << f.Name;
    // The names and their order are part of the contract: ten descriptive columns, then an inbound
    // (E) and an outbound (S) column for each month, present even when nothing moved.
    EXPECT_EQ(
        nomes.join(u','),
        u"CdProduto,NmProduto,Embalagem,Altura,Largura,Comprimento,Volume,Peso(g),nmFabricante,Setor,"
        u"EJaneiro,SJaneiro,EFevereiro,SFevereiro,EMarco,SMarco,EAbril,SAbril,EMaio,SMaio,EJunho,SJunho,"
        u"EJulho,SJulho,EAgosto,SAgosto,ESetembro,SSetembro,EOutubro,SOutubro,ENovembro,SNovembro,"
        u"EDezembro,SDezembro"_s);
    // Stops the test here if the row is missing, since the next checks read row 0.
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.AsString(0, u"NmProduto"_s), u"AMOXICILINA 500MG"_s);
    EXPECT_EQ(p.AsString(0, u"nmFabricante"_s), u"FABRICANTE"_s);
    EXPECT_EQ(p.AsInteger(0, u"SNovembro"_s), 0);
    EXPECT_EQ(TEntrada::AnaliseMovimentacaoEntrSaida(2024, 100001, 0, 0).AsString(0, u"Setor"_s),
              u"MEDICAMENTOS"_s);
    // There is no year 0 in QDate, so the period cannot be built and the report must refuse it
    // with its own message.
    EXPECT_EQ(Erro([] { TEntrada::AnaliseMovimentacaoEntrSaida(0, 0, 0, 0); }),
              u"Operação inválida!\rO Ano informado não forma uma data válida."_s);
}
} // namespace
