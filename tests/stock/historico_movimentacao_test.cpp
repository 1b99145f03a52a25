// The movement histories, the stock at a date and the internal-movement dashboards on both
// backends, over receipts, finished orders, adjustments, the older movement table and the
// movement log.
#include "apoio_estoque.h"
#include "frame/core/uException.h"
#include "stock/uTMovimentacao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Loads the same small set of stock data before each test and compares what TMovimentacao returns
// with totals worked out by hand from those rows. SetUp writes rows that must count next to others
// with a different status, type or month, so a lost filter changes a sum or adds a row. The tests
// then read that data through the histories, the stock at a date and the dashboards, with Linhas
// turning a packet into texts joined by bars. Changing one quantity here can alter the expected
// values of several tests.
class HistoricoMovimentacao : public BancoEstoque
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the inserts below refer to products, lots and
        // addresses that this method does not create.
        BancoEstoque::SetUp();
        P->Executar(u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor) VALUES (1, 'LAB')"_s);
        // Receipts: 1 checked in January, 2 still open, 3 checked in February.
        P->Executar(
            u"INSERT INTO tbEntrada (cdEntrada, dtEntrada, cdEntradaTipo, cdEntradaStatus, cdFornecedor) "
            u"VALUES (1, '2026-01-10 08:00:00', 1, 2, 1), (2, '2026-01-11 08:00:00', 1, 1, 1), "
            u"(3, '2026-02-15 08:00:00', 1, 2, 1)"_s);
        // Receipt 1 brings 50 + 20 = 70 units and receipt 3 another 30. The 99 of open receipt 2
        // must not show up in a result.
        P->Executar(u"INSERT INTO tbEntradaProdutoLote (cdEntrada, cdProduto, nmLote, qtNotaFiscal) VALUES "
                    u"(1, 100001, 'A124', 50), (1, 100002, 'B999', 20), (2, 100001, 'A124', 99), "
                    u"(3, 100001, '120', 30)"_s);
        // Orders: 1 finished with a shipped volume (two rows of lot 1, one of lot 3) and one still
        // in separation; 2 not finished.
        P->Executar(u"INSERT INTO tbCliente (cdCliente, nmCliente, cdRota) VALUES (1, 'FARMACIA', 0)"_s);
        P->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente, cdSaidaStatus) VALUES "
                    u"(1, '2026-01-12 09:00:00', 1, 5), (2, '2026-01-13 09:00:00', 1, 2)"_s);
        // Volume 10 is the one that counts: its order has status 5 and the volume itself status 8.
        // Volume 11 fails on its own status, volume 20 on that of its order.
        P->Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdVolumeStatus) VALUES "
                    u"(10, 1, 1, 8), (11, 1, 2, 3), (20, 2, 1, 8)"_s);
        // Lot 1 leaves with 4 + 2 = 6 units and lot 3 with 5. The 7 and the 9 are on lot 1 too, so
        // dropping either status test would change its -6.
        P->Executar(
            u"INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, qtAtendida) "
            u"VALUES (10, 1, 1, 4, 4), (10, 1, 1, 2, 2), (10, 3, 1, 5, 5), (11, 1, 1, 7, 7), "
            u"(20, 1, 1, 9, 9)"_s);
        // Adjustments: 7 in two rows, 8 of nothing, 9 in January; 10 in February.
        P->Executar(
            u"INSERT INTO Ajuste (CodAjuste, DataHora, CodProduto, Lote, DtVencimento, QtdAjuste) VALUES "
            u"(7, '2026-01-14 09:00:00', 100001, 'A124', '2027-01-01', 3), "
            u"(7, '2026-01-14 09:00:00', 100001, 'A124', '2027-01-01', -1), "
            u"(8, '2026-01-15 09:00:00', 100002, 'B999', '2027-01-01', 0), "
            u"(9, '2026-01-20 09:00:00', 100001, '120', '2027-01-01', -2), "
            u"(10, '2026-02-20 09:00:00', 100002, 'B999', '2027-01-01', 4)"_s);
        // Older movements: waiting area to segregation, one flow-rack address to the other, and
        // two users' moves on the 7th and 9th.
        P->Executar(u"INSERT INTO MovimentacaoEstoque (CodProduto, Lote, QtdMovimentacao, EnderecoOrigem, "
                    u"EnderecoDestino, DataHora, Usuario) VALUES "
                    u"(100001, 'A124', 4, '99999999', '88888888', '2026-01-05 10:00:00', 'Administrador'), "
                    u"(100001, 'A124', 2, '010100001', '010201001', '2026-01-06 10:00:00', 'Operador'), "
                    u"(100002, 'B999', 1, 'XPTO', '010100001', '2026-01-07 11:00:00', 'Administrador'), "
                    u"(100002, 'B999', 20, '010100001', '99999999', '2026-01-09 11:00:00', 'Zeca')"_s);
        // The log: two internal movements that count, and four that do not (an expedition text,
        // no origin address, an exit, another month).
        const auto log = [this](int tipo, const QString& origem, const QVariant& de, int usuario, int lote,
                                int qt, const QString& quando) {
            // An empty QVariant as origin is stored as NULL. The destination is the same for each
            // row.
            P->Executar(
                u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, "
                u"DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, "
                u"cdMovimentacaoTipo, flgIntegracao) VALUES (:u, :l, :o, :d, :h, :t, 'x', :q, 0, 0, :y, 0)"_s,
                {usuario, lote, de, A, quando, origem, qt, tipo});
        };
        // The older table has 1 unit by the same user on this day, so the daily dashboard has to
        // add up both tables.
        log(2, u"Área de Espera"_s, W, 1, 1, 5, u"2026-01-07 10:00:00"_s);
        log(2, u"Endereço nº: 01.02.01001"_s, D, 2, 3, 7, u"2026-01-08 10:00:00"_s);
        log(2, u"Área de Espera Vol: 1"_s, W, 1, 1, 50, u"2026-01-08 11:00:00"_s);
        // Left out for its missing address, not for its text: the February row below has the same
        // text with an address and does count.
        log(2, u"Cross Docking"_s, QVariant(), 1, 1, 50, u"2026-01-08 12:00:00"_s);
        log(3, u"Área de Espera"_s, W, 1, 1, 50, u"2026-01-08 13:00:00"_s);
        // Outside January, but the February dashboards do count it and give Administrador 1.
        log(2, u"Cross Docking"_s, W, 1, 1, 1, u"2026-02-03 10:00:00"_s);
    }
    // Returns the message of the Exception that the call raises, or an empty text when nothing is
    // raised, so a missing error fails against the expected message. Exceptions of unrelated types
    // are not caught here and reach GoogleTest.
    static QString Erro(const std::function<void()>& chamada)
    {
        try {
            chamada();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // Rows from the log are expected with the type name stored in the database, while the older
    // rows carry fixed words such as pallet or flowrack.
    QString TipoDoEndereco(int endereco) const
    {
        return P
            ->Valor(u"SELECT t.NmEnderecoTipo FROM TbEndereco e JOIN TbEnderecoTipo t "
                    u"ON t.CdEnderecoTipo = e.CdEnderecoTipo WHERE e.CdEndereco = :e"_s,
                    {endereco})
            .toString();
    }
    // The time 15:30 is later than each movement of the fixture, so a dashboard that compared the
    // start time instead of the day would lose the movements of its first day.
    static QDateTime Dia(int mes, int dia) { return QDateTime(QDate(2026, mes, dia), QTime(15, 30)); }
};

TEST_F(HistoricoMovimentacao, ReceiptsExitsAndAdjustmentsOfAPeriod)
{
    const QStringList campos = {u"Documento"_s, u"CdProduto"_s, u"NmLote"_s,
                                u"Quant"_s,     u"Tipo"_s,      u"NmProduto"_s};
    // Rows come by product and then by date. Exits are summed per order and lot, -(4 + 2) = -6,
    // adjustment 7 nets 3 - 1 = 2, and adjustment 8 has no row because its sum is 0.
    const QStringList todos = {
        u"1|100001|A124|50|Entrada|DIPIRONA 500MG"_s,    u"1|100001|A124|-6|Saida|DIPIRONA 500MG"_s,
        u"7|100001|A124|2|Inventario|DIPIRONA 500MG"_s,  u"9|100001|120|-2|Inventario|DIPIRONA 500MG"_s,
        u"1|100002|B999|20|Entrada|PARACETAMOL 750MG"_s, u"1|100002|B999|-5|Saida|PARACETAMOL 750MG"_s,
    };
    const TDataPacket janeiro = TMovimentacao::HistoricoMovimentacao(0, u"01/01/2026"_s, u"31/01/2026"_s);
    EXPECT_EQ(Linhas(janeiro, campos), todos);
    EXPECT_EQ(janeiro.AsDateTime(0, u"Data"_s), QDateTime(QDate(2026, 1, 10), QTime(8, 0)));
    EXPECT_EQ(janeiro.AsDate(4, u"DtVencimento"_s), QDate::currentDate().addYears(2));
    EXPECT_EQ(Linhas(TMovimentacao::HistoricoMovimentacao(100002, u"01/01/2026"_s, u"31/01/2026"_s), campos),
              todos.mid(4));
    // Both days of the period count whole.
    EXPECT_EQ(Linhas(TMovimentacao::HistoricoMovimentacao(0, u"10/01/2026"_s, u"10/01/2026"_s), campos),
              (QStringList{todos.at(0), todos.at(4)}));
    // Adjustment 10 falls in February as well, but belongs to product 100002.
    EXPECT_EQ(Linhas(TMovimentacao::HistoricoMovimentacao(100001, u"01/02/2026"_s, u"28/02/2026"_s), campos),
              QStringList{u"3|100001|120|30|Entrada|DIPIRONA 500MG"_s});
}

TEST_F(HistoricoMovimentacao, StockAtADateIsWhatMovedAfterIt)
{
    // The day itself is not part of what moved after it. For 11/01 the sum is 30 from receipt 3,
    // -11 from the exits, +2 and -2 from adjustments 7 and 9 and +4 from 10, which makes 23. The
    // 10th gives the same 23, as receipt 1 is of that day; the 9th adds its 70 and gives 93.
    // Product 0 takes both products: 24 - 1 = 23.
    const struct
    {
        qint64 Produto;
        QString Data;
        int Esperado;
    } casos[] = {
        {0, u"11/01/2026"_s, 30 - 11 + 2 - 2 + 4}, {100001, u"11/01/2026"_s, 30 - 6 + 2 - 2},
        {100002, u"11/01/2026"_s, -5 + 4},         {0, u"09/01/2026"_s, 100 - 11 + 2 - 2 + 4},
        {0, u"10/01/2026"_s, 30 - 11 + 2 - 2 + 4}, {0, u"28/02/2026"_s, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TMovimentacao::SaldoEstoqueNaData(c.Produto, c.Data), c.Esperado)
            << c.Produto << " " << c.Data.toStdString();
}

TEST_F(HistoricoMovimentacao, InternalMovementsOfBothTables)
{
    const QString tipoW = TipoDoEndereco(W);
    const QString tipoA = TipoDoEndereco(A);
    const QString tipoD = TipoDoEndereco(D);
    const QStringList campos = {u"CodProduto"_s, u"Usuario"_s,         u"EnderecoOrigem"_s,
                                u"TipoOrigem"_s, u"EnderecoDestino"_s, u"TipoDestino"_s,
                                u"Lote"_s,       u"QtdMovimentacao"_s};
    // Rows 2 and 4 come from the log, the others from the older table, merged by product and then
    // time. The older code 99999999 is shown as Área de Espera, whereas 88888888 and XPTO keep
    // their text.
    const QStringList todos = {
        u"100001|Administrador|Área de Espera|pallet|88888888|saida|A124|4"_s,
        u"100001|Operador|010100001|flowrack|010201001|flowrack|A124|2"_s,
        u"100001|Administrador|Área de Espera|"_s + tipoW + u"|010100001|"_s + tipoA + u"|A124|5"_s,
        u"100002|Administrador|XPTO|entrada|010100001|flowrack|B999|1"_s,
        u"100002|Operador|010201001|"_s + tipoD + u"|010100001|"_s + tipoA + u"|B999|7"_s,
        u"100002|Zeca|010100001|flowrack|Área de Espera|pallet|B999|20"_s,
    };
    const auto historico = [&](qint64 produto, int usuario) {
        return Linhas(
            TMovimentacao::HistoricoMovimentacaoInterna(produto, usuario, u"01/01/2026"_s, u"31/01/2026"_s),
            campos);
    };
    EXPECT_EQ(historico(0, 0), todos);
    EXPECT_EQ(historico(100002, 0), todos.mid(3));
    // The log holds user 2 as a code and the older table as the name Operador; the filter has to
    // find both rows.
    EXPECT_EQ(historico(0, 2), (QStringList{todos.at(1), todos.at(4)}));
    EXPECT_EQ(historico(100001, 1), (QStringList{todos.at(0), todos.at(2)}));
    const TDataPacket um =
        TMovimentacao::HistoricoMovimentacaoInterna(0, 0, u"07/01/2026"_s, u"07/01/2026"_s);
    // One row from each table: the log's at 10:00 comes before the older one at 11:00.
    ASSERT_EQ(um.RecordCount(), 2);
    EXPECT_EQ(um.AsDateTime(0, u"DataHora"_s), QDateTime(QDate(2026, 1, 7), QTime(10, 0)));
    EXPECT_EQ(um.AsString(0, u"Produto"_s), u"DIPIRONA 500MG"_s);
}

TEST_F(HistoricoMovimentacao, Dashboards)
{
    // The 7th joins 5 units of the log with 1 of the older table. On the 8th just the 7 of
    // Operador remain, without the three rows of 50.
    const QStringList diaria = {u"2026-01-05|Administrador|4"_s, u"2026-01-06|Operador|2"_s,
                                u"2026-01-07|Administrador|6"_s, u"2026-01-08|Operador|7"_s,
                                u"2026-01-09|Zeca|20"_s};
    const QStringList campos = {u"DtMovimentacao"_s, u"Usuario"_s, u"QtMovimentacao"_s};
    QStringList linhas;
    const TDataPacket d = TMovimentacao::DshMovDiaria(Dia(1, 1), Dia(1, 31), 0);
    for (int i = 0; i < d.RecordCount(); ++i)
        linhas << d.Value(i, u"DtMovimentacao"_s).toDate().toString(Qt::ISODate) + u'|' +
                      d.AsString(i, u"Usuario"_s) + u'|' + d.AsString(i, u"QtMovimentacao"_s);
    EXPECT_EQ(linhas, diaria);
    EXPECT_EQ(TMovimentacao::DshMovDiaria(Dia(1, 1), Dia(1, 31), 2).RecordCount(), 2);
    // Start and end are the same moment, 15:30, yet the movements of 10:00 and 11:00 count,
    // because the period is taken in whole days.
    EXPECT_EQ(TMovimentacao::DshMovDiaria(Dia(1, 7), Dia(1, 7), 0).RecordCount(), 1);

    // Administrador has 4 + 1 + 5 = 10 and Operador 2 + 7 = 9.
    const QStringList mensal = {u"Administrador|10"_s, u"Operador|9"_s, u"Zeca|20"_s};
    const QStringList porUsuario = {u"Usuario"_s, u"QtMovimentacao"_s};
    EXPECT_EQ(Linhas(TMovimentacao::DshMovMensal(Dia(1, 1), Dia(1, 31), 0), porUsuario), mensal);
    EXPECT_EQ(Linhas(TMovimentacao::DshMovMensal(Dia(1, 1), Dia(1, 31), 1), porUsuario),
              QStringList{u"Administrador|10"_s});
    EXPECT_EQ(Linhas(TMovimentacao::DshMovMensal(Dia(2, 1), Dia(2, 28), 0), porUsuario),
              QStringList{u"Administrador|1"_s});

    // The limit picks the largest totals, but the rows come back by user name: with a limit of 2,
    // Operador's 9 drops out and Administrador still precedes Zeca. A limit above the number of
    // users gives them all.
    const struct
    {
        int Mes, Quantos;
        QStringList Esperado;
    } top[] = {
        {1, 1, {u"Zeca|20"_s}},
        {1, 2, {u"Administrador|10"_s, u"Zeca|20"_s}},
        {1, 10, mensal},
        {2, 10, {u"Administrador|1"_s}},
        {3, 10, {}},
    };
    for (const auto& t : top)
        EXPECT_EQ(Linhas(TMovimentacao::DshMovMensalTop10(t.Mes, 2026, t.Quantos), porUsuario), t.Esperado)
            << t.Mes << " " << t.Quantos;
}

TEST_F(HistoricoMovimentacao, BadDatesRaiseBeforeTheQuery)
{
    // The calls are stored as functions and run inside Erro; called directly here, they would
    // raise while the table is still being filled.
    const struct
    {
        const char* Nome;
        std::function<void()> Chamada;
        QString Mensagem;
    } casos[] = {
        {"histórico, início",
         [] { TMovimentacao::HistoricoMovimentacao(0, u"32/01/2026"_s, u"31/01/2026"_s); },
         u"Data inicial inválida!"_s},
        {"histórico, fim", [] { TMovimentacao::HistoricoMovimentacao(0, u"01/01/2026"_s, u"abc"_s); },
         u"Data final inválida!"_s},
        {"saldo", [] { TMovimentacao::SaldoEstoqueNaData(0, u"  /  /    "_s); },
         u"Data do estoque inválida!"_s},
        {"interna", [] { TMovimentacao::HistoricoMovimentacaoInterna(0, 0, u""_s, u"31/01/2026"_s); },
         u"Data inicial inválida!"_s},
        {"diária", [] { TMovimentacao::DshMovDiaria(QDateTime(), Dia(1, 1), 0); },
         u"Data inicial inválida!"_s},
        {"mensal", [] { TMovimentacao::DshMovMensal(Dia(1, 1), QDateTime(), 0); }, u"Data final inválida!"_s},
        {"top, mês", [] { TMovimentacao::DshMovMensalTop10(13, 2026, 5); }, u"Mês inválido!"_s},
        {"top, quantos", [] { TMovimentacao::DshMovMensalTop10(1, 2026, 0); },
         u"A quantidade de usuários deve ser maior que zero."_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Erro(c.Chamada), c.Mensagem) << c.Nome;
}
} // namespace
