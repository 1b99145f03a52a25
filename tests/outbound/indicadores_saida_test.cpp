// The outbound indicator queries of TSaida and TSaidaVolume on small crafted orders, on
// both backends.
#include "apoio_erros_saida.h"
#include "frame/core/uException.h"
#include "outbound/uIndicadoresSaida.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "outbound/uTSaidaVolumeErro.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The tests also write this day out as the text 05/03/2026, as month 3 of 2026 and as 2026-03-05
// or day 5 in expected rows, so changing it means changing those literals too.
const QDate Dia(2026, 3, 5);

// Builds a moment in local time on the given day. Minute and second default to zero, so As(Dia, 8)
// is 08:00:00.
QDateTime As(const QDate& dia, int hora, int minuto = 0, int segundo = 0)
{
    return QDateTime(dia, QTime(hora, minuto, segundo));
}

// Each test starts from the same master data: sector 2 with one address, route 3, customer 7 on
// that route, users 30 and 31, and five products. Orders, volumes and history are left to the
// tests, which refer to these codes as plain numbers.
class Indicadores : public BancoComModulos
{
protected:
    // The base SetUp has to come first because Saidas is built on Conexao(). Within the master
    // data the address precedes the products, since the product loop needs the value kept in
    // FEndereco.
    void SetUp() override
    {
        BancoComModulos::SetUp();
        S = std::make_unique<Saidas>(Conexao());
        S->Setor(2, u"MEDICAMENTOS"_s);
        FEndereco = S->Endereco(u"010100001"_s, 2);
        S->Rota(3, u"ROTA NORTE"_s);
        S->Cliente(7, u"FARMACIA"_s, 3);
        S->Usuario(30, u"ANA"_s);
        S->Usuario(31, u"BRUNO"_s);
        // Products 1 to 5: 1 and 2 picked at the sector's address, 3 to 5 without one; lot
        // N of product N.
        for (int p = 1; p <= 5; ++p) {
            // Zero stands for no picking address. The reports later show products 3 to 5 with an
            // empty address and the sector name SEM SETOR.
            S->Produto(p, u"PRODUTO "_s + QString::number(p), p <= 2 ? FEndereco : 0);
            S->LoteSimples(p, p);
        }
    }
    // The helper was built on the connection, so it is released before the base TearDown runs.
    void TearDown() override
    {
        S.reset();
        BancoComModulos::TearDown();
    }

    // Owned by the fixture and created anew for each test. It writes the rows that the queries
    // under test then read.
    std::unique_ptr<Saidas> S;
    // Value returned for address 010100001, zero until SetUp fills it. Tests pass it to VolumeLote
    // for a lot line with an address and pass 0 for one without.
    int FEndereco = 0;
};
} // namespace

// ---------------------------------------------------------------- period rule

TEST_F(Indicadores, TheFiveAnalysisQueriesRefuseBadDatesAndInvertedPeriods)
{
    // The lambdas drop the returned packet and fix the extra arguments of the reconference query,
    // so five functions with different signatures fit one table. What counts here is the error
    // raised, not the rows.
    const std::function<void(const QString&, const QString&)> consultas[] = {
        [](const QString& a, const QString& b) { TSaida::RelatorioProdutividadeGeral(a, b); },
        [](const QString& a, const QString& b) { TSaida::RelatorioProdutividadeSeparacao(a, b); },
        [](const QString& a, const QString& b) { TSaida::RelatorioFaltas(a, b); },
        [](const QString& a, const QString& b) { TSaida::RelatorioEficienciaSeparacao(a, b); },
        [](const QString& a, const QString& b) { TSaida::RelatorioReconferencia(a, b, u"%"_s, 0); },
    };
    // One case per outcome: an impossible initial date, a final date left as a blank mask, an end
    // one day before the start, and a single-day period. The last is valid, so its expected error
    // text is empty.
    const struct
    {
        QString Inicial;
        QString Final;
        QString Esperado;
    } casos[] = {
        {u"32/03/2026"_s, u"01/04/2026"_s, u"Data Inicial inválida!"_s},
        {u"01/03/2026"_s, u"  /  /    "_s, u"Data Final inválida!"_s},
        {u"10/03/2026"_s, u"09/03/2026"_s,
         u"Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"_s},
        {u"05/03/2026"_s, u"05/03/2026"_s, QString()},
    };
    // Runs the 5 queries against the 4 cases, 20 checks in all, so the wording of the messages
    // must be the same in each query.
    for (const auto& consulta : consultas)
        for (const auto& c : casos)
            EXPECT_EQ(Erro([&] { consulta(c.Inicial, c.Final); }), c.Esperado);
    // ProducaoDiaria takes month then year, while DhsSaidaAnual on the next line takes year then
    // month. The bad months are therefore 13 in the first argument here and 0 in the second
    // argument there.
    EXPECT_EQ(Erro([] { TSaida::ProducaoDiaria(13, 2026); }), u"Mês/Ano inválido!"_s);
    EXPECT_EQ(Erro([] { TSaida::DhsSaidaAnual(2026, 0); }), u"Mês/Ano inválido!"_s);
    // The separator statistics live in TSaidaVolume but must answer a bad initial date with the
    // same text as the TSaida reports.
    EXPECT_EQ(Erro([] { TSaidaVolume::IndicadorSeparacao(u"xx"_s, u"05/03/2026"_s, 0); }),
              u"Data Inicial inválida!"_s);
}

// Every query runs on both backends with nothing to find, with its columns.
TEST_F(Indicadores, EveryQueryRunsOnAnEmptyPeriodWithItsColumns)
{
    const QString d = u"05/03/2026"_s;
    // The queries run while this array is being initialised, before the loop below starts. An SQL
    // error therefore shows up here, not at the column checks.
    const struct
    {
        TDataPacket Pacote;
        QStringList Campos;
    } casos[] = {
        {TSaida::RelatorioProdutividadeGeral(d, d),
         {u"Data"_s, u"CdUsuario"_s, u"nmUsuario"_s, u"Unidades"_s, u"Tempo"_s, u"Produtividade"_s}},
        {TSaida::RelatorioProdutividadeSeparacao(d, d),
         {u"DataHora"_s, u"cdProduto"_s, u"nmProduto"_s, u"Estacao"_s, u"nmEndereco"_s, u"nmEnderecoSetor"_s,
          u"qtAcessos"_s, u"qtUnidades"_s}},
        {TSaida::RelatorioFaltas(d, d),
         {u"cdSaida"_s, u"Data"_s, u"nrDocumento"_s, u"nmSaidaTipo"_s, u"cdCliente"_s, u"nmCliente"_s,
          u"cdRota"_s, u"nmRota"_s, u"cdProduto"_s, u"nmProduto"_s, u"nmEndereco"_s, u"nmEnderecoSetor"_s,
          u"qtSolicitada"_s, u"qtNaoImpressa"_s, u"qtFaltaAutomatica"_s, u"qtFaltaConferencia"_s,
          u"qtPendente"_s, u"qtCancelada"_s, u"qtFaltaTotal"_s}},
        {TSaida::RelatorioEficienciaSeparacao(d, d),
         {u"cdSaida"_s, u"dtSaida"_s, u"cdSaidaStatus"_s, u"nmSaidaTipo"_s, u"cdCliente"_s, u"nmCliente"_s,
          u"cdRota"_s, u"nmRota"_s, u"nmEnderecoSetor"_s, u"qtSolicitada"_s, u"qtAtendida"_s}},
        {TSaida::RelatorioReconferencia(d, d, u"%"_s, 0),
         {u"cdVolume"_s, u"qtVolumes"_s, u"GH1Conf"_s, u"GH1ReConf"_s, u"GH1VolErros"_s, u"Demanda"_s,
          u"qtVolumesConferidos"_s, u"qtItensConferidos"_s, u"qtUnidadesConferidas"_s,
          u"qtVolumesReconferidos"_s, u"qtItensReconferidos"_s, u"qtUnidadesReconferidas"_s,
          u"qtVolumesErros"_s, u"qtItensErros"_s}},
        {TSaida::ProducaoDiaria(3, 2026),
         {u"Dia"_s, u"Pedido"_s, u"PedidoProd"_s, u"PedidoCanc"_s, u"Demanda"_s, u"Cancelados"_s,
          u"VolExtra"_s}},
        {TSaida::ProdDiaItem(3, 2026),
         {u"Dia"_s, u"QtSolicitada"_s, u"qtAtendida"_s, u"vlMeta"_s, u"vlAceitavel"_s}},
        {TSaida::ProducaoDiariaExcl(3, 2026),
         {u"Dia"_s, u"qtFaltaAutomatica"_s, u"qtFaltaConferencia"_s, u"qtCancelada"_s}},
        {TSaidaVolume::IndicadorSeparacao(d, d, 0),
         {u"CdUsuario"_s, u"NmUsuario"_s, u"Data"_s, u"QtSolicitada"_s, u"QtAtendida"_s, u"Inicio"_s,
          u"Termino"_s, u"QtVol"_s, u"HrTrab"_s, u"IndSepMet"_s, u"IndSepAce"_s}},
        {TSaidaVolume::IndSeparacaoSintetico(d, d, 0), {u"SecTrab"_s, u"HrTrab"_s, u"IndSepMet"_s}},
        {TSaidaVolume::IndSeparacaoCxFechada(d, d, 0),
         {u"TotVolume"_s, u"QtSolicitada"_s, u"QtAtendida"_s, u"Inicio"_s, u"Termino"_s, u"HrTrab"_s}},
        {TSaidaVolume::IndSepCxFechSintetico(d, d, 0), {u"SecTrab"_s, u"HrTrab"_s, u"IndSepAce"_s}},
        {TSaidaVolume::IndAnaliticoSep(d, d, 0),
         {u"CdVolume"_s, u"CdProduto"_s, u"nmProduto"_s, u"nmEndereco"_s, u"qtAtendida"_s, u"Separado"_s,
          u"DataHora"_s}},
        {TSaidaVolume::IndicadorRota(d), {u"cdRota"_s, u"NmRota"_s, u"Demanda"_s, u"Conferido"_s}},
        {TSaidaVolume::RelatorioAnaliseUsuario(0, d, d),
         {u"CdSaida"_s, u"Dtsaida"_s, u"CdVolume"_s, u"nmVolumeStatus"_s, u"DataHora"_s, u"CdUsuario"_s,
          u"nmUsuario"_s, u"QtVol"_s, u"TotVol"_s}},
    };
    for (const auto& c : casos) {
        // The tables hold the fixture's master data but no orders, so a row here would mean that a
        // query invents lines from users, products or calendar days.
        EXPECT_EQ(c.Pacote.RecordCount(), 0);
        // Columns are looked up by name, so their order is free and extra ones pass. A missing
        // name gives a negative index and is printed with the failure.
        for (const QString& campo : c.Campos)
            EXPECT_GE(c.Pacote.FieldIndex(campo), 0) << campo.toStdString();
    }
}

// ---------------------------------------------------------------- productivity

TEST_F(Indicadores, ConferenceProductivityPerDayAndUser)
{
    // Customer 7 belongs to route 3, which is how an order gets its route in the reports.
    S->Saida(100, As(Dia, 8), 7);
    // Ana: a closed case with two lot lines (2 units whatever was attended), 10 minutes,
    // and a box with 30 units, 20 minutes.
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Conferido), 0);
    S->VolumeLote(1001, 1, FEndereco, 5, 5);
    S->VolumeLote(1001, 2, FEndereco, 7, 7);
    // Time is measured from the EmConferencia row to the Conferido row of the same volume and
    // user: 10:00 to 10:10 gives 600 seconds.
    S->Historico(1001, CodigoDe(StatusVolume::EmConferencia), 30, As(Dia, 10, 0));
    S->Historico(1001, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10, 10));
    S->Volume(1003, 100, 3, CodigoDe(StatusVolume::Conferido), 1);
    S->VolumeLote(1003, 3, 0, 30, 30);
    S->Historico(1003, CodigoDe(StatusVolume::EmConferencia), 30, As(Dia, 12, 0));
    // 12:00 to 12:20 adds 1200 seconds to the 600 of the closed case.
    S->Historico(1003, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 12, 20));
    // Bruno: his status 5 and 6 rows of a volume carry the same time: nothing of him.
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido), 1);
    S->VolumeLote(1002, 4, 0, 12, 12);
    S->Historico(1002, CodigoDe(StatusVolume::EmConferencia), 31, As(Dia, 11, 0));
    S->Historico(1002, CodigoDe(StatusVolume::Conferido), 31, As(Dia, 11, 0));
    // A volume checked the next day is outside the period.
    S->Volume(1004, 100, 4, CodigoDe(StatusVolume::Conferido), 1);
    S->VolumeLote(1004, 5, 0, 50, 50);
    // Both history rows move to the next day while the order stays on Dia, so it is the checking
    // date, not the order date, that keeps these 50 units out.
    S->Historico(1004, CodigoDe(StatusVolume::EmConferencia), 30, As(Dia.addDays(1), 9, 0));
    S->Historico(1004, CodigoDe(StatusVolume::Conferido), 30, As(Dia.addDays(1), 9, 30));
    // Units are 2 for the closed case plus 30 for the box, 32. Time is 600 + 1200 = 1800 seconds.
    // Productivity is units per hour: 32 * 3600 / 1800 = 64.
    const TDataPacket r = TSaida::RelatorioProdutividadeGeral(u"05/03/2026"_s, u"05/03/2026"_s);
    EXPECT_EQ(LinhasDoPacote(r, {u"Data"_s, u"CdUsuario"_s, u"nmUsuario"_s, u"Unidades"_s, u"Tempo"_s,
                                 u"Produtividade"_s}),
              QStringList{u"2026-03-05|30|ANA|32|1800|64"_s});
}

TEST_F(Indicadores, SeparationProductivityPerDayProductAndAddress)
{
    S->Saida(100, As(Dia, 8), 7);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Conferido), 1);
    // Two lot lines of the same product at the same address merge into one result row with 2
    // accesses and 3 + 4 = 7 units.
    S->VolumeLote(1001, 1, FEndereco, 3, 3);
    S->VolumeLote(1001, 1, FEndereco, 4, 4);
    S->VolumeLote(1001, 2, FEndereco, 2, 0); // nothing attended: no access
    S->VolumeLote(1001, 3, 0, 6, 6);         // no address: no sector
    S->Historico(1001, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10));
    // A closed case is not separated into a box.
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido), 0);
    // Had the closed case been counted, the row of product 1 would show 3 accesses and 16 units
    // instead of 2 and 7.
    S->VolumeLote(1002, 1, FEndereco, 9, 9);
    S->Historico(1002, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10));
    // Estacao is expected as 010100, the first six characters of address 010100001. Without an
    // address both columns come back empty, but the sector still gets the name SEM SETOR.
    const TDataPacket r = TSaida::RelatorioProdutividadeSeparacao(u"05/03/2026"_s, u"05/03/2026"_s);
    EXPECT_EQ(LinhasDoPacote(r, {u"DataHora"_s, u"cdProduto"_s, u"Estacao"_s, u"nmEndereco"_s,
                                 u"nmEnderecoSetor"_s, u"qtAcessos"_s, u"qtUnidades"_s}),
              (QStringList{u"2026-03-05|1|010100|010100001|MEDICAMENTOS|2|7"_s,
                           u"2026-03-05|3|||SEM SETOR|1|6"_s}));
}

TEST_F(Indicadores, IndividualProductivityListsEveryHourDayOrMonth)
{
    // The individual report takes a user and a mode but no date, so the data has to be placed on
    // the current day to be found.
    const QDate hoje = QDate::currentDate();
    S->Saida(100, As(hoje, 8), 7);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Conferido), 1);
    S->VolumeLote(1001, 1, FEndereco, 12, 12);
    // Half an hour of checking, 1800 seconds, for 12 units. It falls in hour 10 of the daily view.
    S->Historico(1001, CodigoDe(StatusVolume::EmConferencia), 30, As(hoje, 10, 0));
    S->Historico(1001, CodigoDe(StatusVolume::Conferido), 30, As(hoje, 10, 30));
    // Checked but never finished: units without time.
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::EmConferencia), 0);
    S->VolumeLote(1002, 2, 0, 3, 3);
    S->Historico(1002, CodigoDe(StatusVolume::EmConferencia), 30, As(hoje, 14, 0));
    // The second argument selects the grouping: 0 gives the hours of the day, 1 the days of the
    // month, 2 the months of the year. Periods without work are listed too, hence 24 rows for two
    // active hours.
    const TDataPacket dia = TSaida::RelatorioProdutividadeIndividual(30, 0);
    ASSERT_EQ(dia.RecordCount(), 24);
    const QStringList campos{u"Periodo"_s,       u"Unidades"_s, u"Tempo"_s,
                             u"Produtividade"_s, u"Meta"_s,     u"Aceitavel"_s};
    const QStringList linhas = LinhasDoPacote(dia, campos);
    // Hours count from 0, so the row index equals the hour. The last two columns hold the same 600
    // and 400 whether or not there was work.
    EXPECT_EQ(linhas.at(0), u"0|0|0|0|600|400"_s);
    // 12 units in 1800 seconds make 12 * 3600 / 1800 = 24 per hour.
    EXPECT_EQ(linhas.at(10), u"10|12|1800|24|600|400"_s);
    // The closed case counts 1 for its single lot line, not the 3 attended units. With no
    // finishing row the time is 0, and the productivity must then be 0 rather than a division by
    // zero.
    EXPECT_EQ(linhas.at(14), u"14|1|0|0|600|400"_s);
    const TDataPacket mes = TSaida::RelatorioProdutividadeIndividual(30, 1);
    ASSERT_EQ(mes.RecordCount(), hoje.daysInMonth());
    // Days and months count from 1, so the row index is one less than the number. The day adds up
    // to 12 + 1 = 13 units in 1800 seconds, which makes 26 per hour.
    EXPECT_EQ(LinhasDoPacote(mes, campos).at(hoje.day() - 1),
              QString::number(hoje.day()) + u"|13|1800|26|600|400"_s);
    const TDataPacket ano = TSaida::RelatorioProdutividadeIndividual(30, 2);
    ASSERT_EQ(ano.RecordCount(), 12);
    EXPECT_EQ(LinhasDoPacote(ano, campos).at(hoje.month() - 1),
              QString::number(hoje.month()) + u"|13|1800|26|600|400"_s);
    // Bruno has no history at all and still gets the full set of hours.
    EXPECT_EQ(TSaida::RelatorioProdutividadeIndividual(31, 0).RecordCount(), 24);
}

// ---------------------------------------------------------------- shortages and efficiency

namespace {
// Order 100 of the day: product 1 in no volume (10 ordered); product 2 partly attended in a
// checked volume (10 ordered, 8 requested, 7 attended); product 3 in a cancelled volume
// (6); product 4 in a volume being separated (4); product 5 fully attended (5).
void PedidoComFaltas(Saidas& s)
{
    s.Saida(100, As(Dia, 8), 7);
    // The first element names its type so that the bare pairs after it can be read as pairs too.
    // Each one is a product and its ordered quantity.
    for (const auto& [produto, quantidade] : {std::pair{1, 10}, {2, 10}, {3, 6}, {4, 4}, {5, 5}})
        s.Pedido(100, produto, quantidade);
    s.Volume(1001, 100, 1, CodigoDe(StatusVolume::Conferido), 1);
    // Requested 8 and attended 7 out of 10 ordered: 2 units never reached a volume and 1 was
    // missed in checking. The lot line repeats the same numbers, and the other products of this
    // order follow the same pattern.
    s.VolumeProduto(1001, 2, 8, 7);
    s.VolumeLote(1001, 2, 0, 8, 7);
    s.VolumeProduto(1001, 5, 5, 5);
    s.VolumeLote(1001, 5, 0, 5, 5);
    s.Volume(1002, 100, 2, CodigoDe(StatusVolume::Cancelado), 1);
    s.VolumeProduto(1002, 3, 6, 0);
    s.VolumeLote(1002, 3, 0, 6, 0);
    s.Volume(1003, 100, 3, CodigoDe(StatusVolume::EmSeparacao), 1);
    s.VolumeProduto(1003, 4, 4, 0);
    s.VolumeLote(1003, 4, 0, 4, 0);
}
} // namespace

TEST_F(Indicadores, EachShortageColumnOnOneCraftedOrder)
{
    PedidoComFaltas(*S);
    // Product 2 is short 10 - 8 = 2 automatically and 8 - 7 = 1 in checking, 3 in total. The 4
    // units of product 4 appear both as checking shortage and as pending, but the total counts
    // them once. Product 5 has no shortage and gets no row.
    const TDataPacket r = TSaida::RelatorioFaltas(u"05/03/2026"_s, u"05/03/2026"_s);
    EXPECT_EQ(LinhasDoPacote(r, {u"cdSaida"_s, u"cdProduto"_s, u"qtSolicitada"_s, u"qtNaoImpressa"_s,
                                 u"qtFaltaAutomatica"_s, u"qtFaltaConferencia"_s, u"qtPendente"_s,
                                 u"qtCancelada"_s, u"qtFaltaTotal"_s}),
              (QStringList{u"100|1|10|10|0|0|0|0|10"_s, u"100|2|10|0|2|1|0|0|3"_s, u"100|3|6|0|0|0|0|6|6"_s,
                           u"100|4|4|0|0|4|4|0|4"_s}));
    // The descriptive columns are read from the first row, product 1, which has a picking address.
    // Products 3 and 4 would give no address.
    EXPECT_EQ(LinhasDoPacote(r, {u"nmCliente"_s, u"cdRota"_s, u"nmRota"_s, u"nmSaidaTipo"_s, u"nmEndereco"_s,
                                 u"nmEnderecoSetor"_s})
                  .first(),
              u"FARMACIA|3|ROTA NORTE|Normal|010100001|MEDICAMENTOS"_s);
    // Per day of the month, over the lines whose ordered units exceed the lots' checked
    // units (products 1, 2 and 4).
    EXPECT_EQ(LinhasDoPacote(TSaida::ProducaoDiariaExcl(3, 2026),
                             {u"Dia"_s, u"qtFaltaAutomatica"_s, u"qtFaltaConferencia"_s, u"qtCancelada"_s}),
              QStringList{u"5|2|5|0"_s});
}

TEST_F(Indicadores, SeparationEfficiencyPerOrderAndSector)
{
    PedidoComFaltas(*S);
    // A cancelled order attends nothing.
    S->Saida(101, As(Dia, 9), 7, CodigoDe(StatusSaida::Cancelada));
    // Order 101 has its 3 units fully attended in a checked volume, so the 0 expected below can
    // come from nothing but the order's cancelled status.
    S->Pedido(101, 1, 3);
    S->Volume(1011, 101, 1, CodigoDe(StatusVolume::Conferido), 1);
    S->VolumeLote(1011, 1, 0, 3, 3);
    // For order 100, sector MEDICAMENTOS holds products 1 and 2: 10 + 10 ordered, 0 + 7 attended.
    // Products 3 to 5 fall under SEM SETOR: 6 + 4 + 5 = 15 ordered, 5 attended.
    const TDataPacket r = TSaida::RelatorioEficienciaSeparacao(u"05/03/2026"_s, u"05/03/2026"_s);
    EXPECT_EQ(LinhasDoPacote(r, {u"cdSaida"_s, u"cdSaidaStatus"_s, u"nmRota"_s, u"nmEnderecoSetor"_s,
                                 u"qtSolicitada"_s, u"qtAtendida"_s}),
              (QStringList{u"100|1|ROTA NORTE|MEDICAMENTOS|20|7"_s, u"100|1|ROTA NORTE|SEM SETOR|15|5"_s,
                           u"101|6|ROTA NORTE|MEDICAMENTOS|3|0"_s}));
    // The day sums the three rows above: 20 + 15 + 3 = 38 ordered and 7 + 5 + 0 = 12 attended. The
    // cancelled order still adds to the ordered side.
    EXPECT_EQ(LinhasDoPacote(TSaida::ProdDiaItem(3, 2026),
                             {u"Dia"_s, u"QtSolicitada"_s, u"qtAtendida"_s, u"vlMeta"_s, u"vlAceitavel"_s}),
              QStringList{u"5|38|12|90|90"_s});
}

// ---------------------------------------------------------------- reconference

TEST_F(Indicadores, ReconferenceFlagsPerVolumeAndUser)
{
    S->Saida(100, As(Dia, 8), 7);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Reconferido), 1);
    S->VolumeProduto(1001, 1, 5, 5);
    S->VolumeProduto(1001, 3, 2, 2);
    // Nothing of this product was attended, so it adds no item: volume 1001 counts 2 items and 5 +
    // 2 = 7 units.
    S->VolumeProduto(1001, 4, 1, 0);
    // Ana checks volume 1001 and Bruno reconfers it, while Bruno checks 1002 himself. This split
    // is what makes the filter by user give different flags further down.
    S->Historico(1001, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10));
    S->Historico(1001, CodigoDe(StatusVolume::Reconferido), 31, As(Dia, 11));
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido), 1);
    S->VolumeProduto(1002, 3, 4, 4);
    S->Historico(1002, CodigoDe(StatusVolume::Conferido), 31, As(Dia, 10));
    // Nothing attended: left out.
    S->Volume(1003, 100, 3, CodigoDe(StatusVolume::EmSeparacao), 1);
    S->VolumeProduto(1003, 1, 4, 0);
    // Errors on two different products of one volume: the report counts 1 volume with errors and 2
    // items with errors.
    TSaidaVolumeErro::RegistrarErroConferencia(1001, 1, 2);
    TSaidaVolumeErro::RegistrarErroConferencia(1001, 3, 3);
    const QStringList campos{u"cdVolume"_s,
                             u"qtVolumes"_s,
                             u"Demanda"_s,
                             u"qtVolumesConferidos"_s,
                             u"qtItensConferidos"_s,
                             u"qtUnidadesConferidas"_s,
                             u"qtVolumesReconferidos"_s,
                             u"qtItensReconferidos"_s,
                             u"qtUnidadesReconferidas"_s,
                             u"qtVolumesErros"_s,
                             u"qtItensErros"_s,
                             u"GH1Conf"_s};
    const QString d = u"05/03/2026"_s;
    // The pattern % stands for all users and sector 0 for all sectors. Demanda repeats the number
    // of volumes in the result on each row, here 2, because volume 1003 is left out.
    EXPECT_EQ(LinhasDoPacote(TSaida::RelatorioReconferencia(d, d, u"%"_s, 0), campos),
              (QStringList{u"1001|1|2|1|2|7|1|2|7|1|2|0"_s, u"1002|1|2|1|1|4|0|0|0|0|0|0"_s}));
    // Filtered by Bruno, volume 1001 keeps its reconference figures but loses the checking
    // figures, which are Ana's. The errors go to 0 as well, although he reconferred the volume.
    // Volume 1002 is unchanged, since he checked it.
    EXPECT_EQ(LinhasDoPacote(TSaida::RelatorioReconferencia(d, d, u"31"_s, 0), campos),
              (QStringList{u"1001|1|2|0|0|0|1|2|7|0|0|0"_s, u"1002|1|2|1|1|4|0|0|0|0|0|0"_s}));
    // Sector 2 holds product 1 only: volume 1001 alone.
    EXPECT_EQ(LinhasDoPacote(TSaida::RelatorioReconferencia(d, d, u"%"_s, 2), {u"cdVolume"_s, u"Demanda"_s}),
              QStringList{u"1001|1"_s});
    // No product has an address in sector 9, so the filter leaves no volume.
    EXPECT_EQ(TSaida::RelatorioReconferencia(d, d, u"%"_s, 9).RecordCount(), 0);
}

// The errors of a volume that was never reconferred are not the reconference's: they are
// left out, so that volumes and items with errors stay within the reconferred ones.
TEST_F(Indicadores, ReconferenceErrorsCountOnlyOnReconferredVolumes)
{
    S->Saida(100, As(Dia, 8), 7);
    // 1001 reconferred with errors on its two products; 1002 and 1003 only checked, with
    // errors; 1004 reconferred without errors.
    const struct
    {
        qint64 Volume;
        bool Reconferido;
        QList<qint64> Produtos, Erros;
    } volumes[] = {{1001, true, {1, 3}, {1, 3}},
                   {1002, false, {3}, {3}},
                   {1003, false, {1, 4}, {1, 4}},
                   {1004, true, {2}, {}}};
    // Running number of the volume within order 100, raised before use so that it starts at 1.
    int nr = 0;
    for (const auto& v : volumes) {
        S->Volume(v.Volume, 100, ++nr,
                  CodigoDe(v.Reconferido ? StatusVolume::Reconferido : StatusVolume::Conferido), 1);
        for (qint64 p : v.Produtos)
            S->VolumeProduto(v.Volume, p, 2, 2);
        // All four volumes get a checking row from Ana, and the reconferred ones a later row from
        // Bruno. Status and history must agree here, or the case would no longer describe a volume
        // that could exist.
        S->Historico(v.Volume, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 10));
        if (v.Reconferido)
            S->Historico(v.Volume, CodigoDe(StatusVolume::Reconferido), 31, As(Dia, 11));
        // Errors are also recorded on 1002 and 1003, which were not reconferred. Without such rows
        // the test could not tell a correct count from one that takes in any error.
        for (qint64 p : v.Erros)
            TSaidaVolumeErro::RegistrarErroConferencia(v.Volume, p, 2);
    }
    const QString d = u"05/03/2026"_s;
    const TDataPacket r = TSaida::RelatorioReconferencia(d, d, u"%"_s, 0);
    EXPECT_EQ(LinhasDoPacote(r, {u"cdVolume"_s, u"qtVolumesReconferidos"_s, u"qtItensReconferidos"_s,
                                 u"qtVolumesErros"_s, u"qtItensErros"_s}),
              (QStringList{u"1001|1|2|1|2"_s, u"1002|0|0|0|0"_s, u"1003|0|0|0|0"_s, u"1004|1|1|0|0"_s}));
    // The report gives one row per volume, so the figures of the period are sums over the rows: 2
    // reconferred volumes with 3 items, of which 1 volume and 2 items have errors.
    int volumesReconferidos = 0, volumesErros = 0, itensReconferidos = 0, itensErros = 0;
    for (int i = 0; i < r.RecordCount(); ++i) {
        volumesReconferidos += r.AsInteger(i, u"qtVolumesReconferidos"_s);
        volumesErros += r.AsInteger(i, u"qtVolumesErros"_s);
        itensReconferidos += r.AsInteger(i, u"qtItensReconferidos"_s);
        itensErros += r.AsInteger(i, u"qtItensErros"_s);
    }
    // "% Vol. Erros" of the period: one of the two reconferred volumes, 50 %.
    EXPECT_EQ(volumesErros * 100 / volumesReconferidos, 50);
    // Counting the errors of volumes 1002 and 1003 would give 3 volumes against 2 and 5 items
    // against 3, so both limits would fail.
    EXPECT_LE(volumesErros, volumesReconferidos);
    EXPECT_LE(itensErros, itensReconferidos);
}

// ---------------------------------------------------------------- daily production

TEST_F(Indicadores, DailyProductionCountsOrdersVolumesAndExtraVolumes)
{
    // Day 5 has orders 100 and 101: one finished, which gives PedidoProd 1, and one cancelled,
    // which gives PedidoCanc 1. Order 102 on day 6 is merely open and raises the order count
    // alone.
    S->Saida(100, As(Dia, 8), 7, CodigoDe(StatusSaida::Finalizada));
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::EmExpedicao), 1);
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Cancelado), 1);
    S->Saida(101, As(Dia, 9), 7, CodigoDe(StatusSaida::Cancelada));
    S->Saida(102, As(Dia.addDays(1), 9), 7, CodigoDe(StatusSaida::Aberta));
    // Volume 1001 went through status 1; volume 1002 is an extra volume checked that day.
    S->Historico(1001, CodigoDe(StatusVolume::Processado), 30, As(Dia, 8));
    S->Historico(1001, CodigoDe(StatusVolume::EmConferencia), 30, As(Dia, 10));
    // Volume 1002 has no Processado row, unlike 1001, and that makes it an extra volume. It is
    // also cancelled, so it counts in Demanda, in Cancelados and in VolExtra.
    S->Historico(1002, CodigoDe(StatusVolume::EmConferencia), 30, As(Dia, 11));
    EXPECT_EQ(LinhasDoPacote(TSaida::ProducaoDiaria(3, 2026),
                             {u"Dia"_s, u"Pedido"_s, u"PedidoProd"_s, u"PedidoCanc"_s, u"Demanda"_s,
                              u"Cancelados"_s, u"VolExtra"_s}),
              (QStringList{u"5|2|1|1|2|1|1"_s, u"6|1|0|0|0|0|0"_s}));
}

TEST_F(Indicadores, YearlyAttendedUnitsForTheTwelveMonthsEndingWithTheBase)
{
    S->Saida(100, As(QDate(2026, 3, 5), 8), 7, CodigoDe(StatusSaida::Finalizada));
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Carregado), 1);
    S->VolumeLote(1001, 1, 0, 9, 9);
    // The last day of April 2025 falls in the first of the twelve months when the base is March
    // 2026. Order 102 below lies in March 2025, just outside.
    S->Saida(101, As(QDate(2025, 4, 30), 8), 7, CodigoDe(StatusSaida::EmExpedicao));
    S->Volume(1011, 101, 1, CodigoDe(StatusVolume::EmExpedicao), 1);
    S->VolumeLote(1011, 2, 0, 4, 4);
    // Before the twelve months, and an order still open: not counted.
    S->Saida(102, As(QDate(2025, 3, 31), 8), 7, CodigoDe(StatusSaida::Finalizada));
    S->Volume(1021, 102, 1, CodigoDe(StatusVolume::Carregado), 1);
    S->VolumeLote(1021, 2, 0, 50, 50);
    // This order falls inside the period but is still being separated. Counting it would turn the
    // 9 units of March 2026 into 79.
    S->Saida(103, As(QDate(2026, 3, 6), 8), 7, CodigoDe(StatusSaida::EmSeparacao));
    S->Volume(1031, 103, 1, CodigoDe(StatusVolume::Separado), 1);
    S->VolumeLote(1031, 2, 0, 70, 70);
    // The twelve months run from April 2025 to March 2026 in ascending order, and months without
    // units are listed with 0, so the list has a fixed length.
    const QStringList meses =
        LinhasDoPacote(TSaida::DhsSaidaAnual(2026, 3), {u"Ano"_s, u"Mes"_s, u"qtAtendida"_s});
    ASSERT_EQ(meses.size(), 12);
    EXPECT_EQ(meses.first(), u"2025|4|4"_s);
    EXPECT_EQ(meses.at(1), u"2025|5|0"_s);
    EXPECT_EQ(meses.last(), u"2026|3|9"_s);
}

// ---------------------------------------------------------------- separator statistics

TEST_F(Indicadores, WorkedTimeIsDaysAndTwoDigitHoursMinutesSeconds)
{
    // The cases sit on the carries: 3729 is 1 h 2 min 9 s, 86399 and 86400 lie on either side of a
    // full day, and 90061 is a day, an hour, a minute and a second. Days pass 31 without turning
    // into months, as 3110400 / 86400 = 36, and a negative time is shown as zero.
    const struct
    {
        qint64 Segundos;
        QString Texto;
    } casos[] = {{0, u"0d 00:00:00"_s},        {59, u"0d 00:00:59"_s},    {3729, u"0d 01:02:09"_s},
                 {86399, u"0d 23:59:59"_s},    {86400, u"1d 00:00:00"_s}, {90061, u"1d 01:01:01"_s},
                 {3110400, u"36d 00:00:00"_s}, {-5, u"0d 00:00:00"_s}};
    for (const auto& c : casos)
        EXPECT_EQ(HorasTrabalhadas(c.Segundos), c.Texto) << c.Segundos;
}

TEST_F(Indicadores, SeparatorStatisticsPerDayAndOverThePeriod)
{
    S->Saida(100, As(Dia, 8), 7);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::Conferido), 1);
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido), 1);
    // Writes the product row directly because these statistics need its pack size, separated
    // count, user and time. The value of atendida goes into both the requested and the attended
    // quantity, so the two are equal throughout this test.
    const auto separado = [&](qint64 volume, qint64 produto, int atendida, int separado, int embalagem,
                              int usuario, const QDateTime& quando) {
        S->Executar(u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                    u"qtEmbalagem, Separado, CdUsuario, DataHora) VALUES (:v, :p, :a, :a2, :e, :s, :u, :d)"_s,
                    {volume, produto, atendida, atendida, embalagem, separado, usuario, quando});
    };
    // Separated as 2 packs of 6, which is 12 units. The analytic report at the end shows Separado
    // as 12, that is, in units and not in packs.
    separado(1001, 1, 12, 2, 6, 30, As(Dia, 8, 0, 0));
    separado(1001, 3, 5, 5, 1, 30, As(Dia, 10, 5, 9));
    separado(1002, 4, 3, 3, 1, 30, As(Dia.addDays(1), 9, 0, 0));
    separado(1002, 5, 1, 1, 1, 31, As(Dia, 9, 0, 0));
    const QString de = u"05/03/2026"_s;
    const QString ate = u"06/03/2026"_s;
    const QStringList campos{u"CdUsuario"_s,    u"NmUsuario"_s,  u"Data"_s,
                             u"QtSolicitada"_s, u"QtAtendida"_s, u"QtVol"_s,
                             u"HrTrab"_s,       u"IndSepMet"_s,  u"IndSepAce"_s};
    // On the first day Ana has 12 + 5 = 17 units in one volume, and her time runs from 08:00:00 to
    // 10:05:09. The second day has a single row, so start and end coincide and the time is zero.
    EXPECT_EQ(LinhasDoPacote(TSaidaVolume::IndicadorSeparacao(de, ate, 30), campos),
              (QStringList{u"30|ANA|2026-03-05|17|17|1|0d 02:05:09|600|400"_s,
                           u"30|ANA|2026-03-06|3|3|1|0d 00:00:00|600|400"_s}));
    // User 0 means all users. There is one row per user and day: two for Ana and one for Bruno.
    EXPECT_EQ(TSaidaVolume::IndicadorSeparacao(de, ate, 0).RecordCount(), 3);
    // The period total adds the worked time of each day, 7509 + 0 seconds. It does not run from
    // the first to the last row, which would count the night between the two days.
    EXPECT_EQ(LinhasDoPacote(TSaidaVolume::IndSeparacaoSintetico(de, ate, 0),
                             {u"CdUsuario"_s, u"QtSolicitada"_s, u"QtVol"_s, u"SecTrab"_s, u"HrTrab"_s}),
              (QStringList{u"30|20|2|7509|0d 02:05:09"_s, u"31|1|1|0|0d 00:00:00"_s}));
    // The typed filters: the sector of the product's picking address, the client's route.
    TFiltroSeparacao setor;
    // Product 1 is the single separated product with an address in sector 2, so just its 12 units
    // remain and Bruno's row disappears.
    setor.CodigoSetor = 2;
    EXPECT_EQ(LinhasDoPacote(TSaidaVolume::IndicadorSeparacao(de, ate, 0, setor),
                             {u"CdUsuario"_s, u"QtSolicitada"_s}),
              QStringList{u"30|12"_s});
    TFiltroSeparacao outraRota;
    // The orders' customer is on route 3, so filtering by route 4 must leave nothing.
    outraRota.CodigoRota = 4;
    EXPECT_EQ(TSaidaVolume::IndicadorSeparacao(de, ate, 0, outraRota).RecordCount(), 0);
    // One row per separated product, limited to the first day, so product 4 of the next day is
    // absent. Product 3 comes first although it was separated later, and its address is empty.
    EXPECT_EQ(LinhasDoPacote(TSaidaVolume::IndAnaliticoSep(de, de, 30),
                             {u"CdVolume"_s, u"CdProduto"_s, u"nmEndereco"_s, u"qtAtendida"_s, u"Separado"_s,
                              u"DataHora"_s}),
              (QStringList{u"1001|3||5|5|05-03-2026"_s, u"1001|1|010100001|12|12|05-03-2026"_s}));
}

TEST_F(Indicadores, ClosedCaseStatisticsRouteDemandAndExpeditionAnalysis)
{
    // Volumes 1001 to 1003 are closed cases, marked by the last argument 0, and 1004 is a box,
    // marked by 1. The closed-case statistics must pass over 1004, while the route demand counts
    // it.
    S->Saida(100, As(Dia, 8), 7);
    S->Volume(1001, 100, 1, CodigoDe(StatusVolume::EmExpedicao), 0);
    S->VolumeLote(1001, 1, 0, 6, 6);
    S->VolumeLote(1001, 2, 0, 4, 3);
    S->Volume(1002, 100, 2, CodigoDe(StatusVolume::Conferido), 0);
    S->VolumeLote(1002, 3, 0, 2, 2);
    S->Volume(1003, 100, 3, CodigoDe(StatusVolume::Cancelado), 0); // cancelled
    S->VolumeLote(1003, 3, 0, 9, 9);
    S->Volume(1004, 100, 4, CodigoDe(StatusVolume::EmSeparacao), 1);
    S->Historico(1001, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 9, 0));
    S->Historico(1002, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 9, 30));
    S->Historico(1003, CodigoDe(StatusVolume::Conferido), 30, As(Dia, 9, 40));
    // Ana checked volume 1001 and Bruno moved it to expedition, so the reports below can show
    // which of the two rows each one reads.
    S->Historico(1001, CodigoDe(StatusVolume::EmExpedicao), 31, As(Dia, 15, 0));
    const QString d = u"05/03/2026"_s;
    // One row per status. Volume 1001 gives 6 + 4 = 10 requested and 6 + 3 = 9 attended, credited
    // to Ana for the checking. Each group holds one volume checked at one moment, so the time is
    // zero.
    EXPECT_EQ(LinhasDoPacote(TSaidaVolume::IndSeparacaoCxFechada(d, d, 0),
                             {u"CdUsuario"_s, u"DtSaida"_s, u"Status"_s, u"TotVolume"_s, u"QtSolicitada"_s,
                              u"QtAtendida"_s, u"HrTrab"_s}),
              (QStringList{u"30|2026-03-05|Conferido|1|2|2|0d 00:00:00"_s,
                           u"30|2026-03-05|Em Expedição|1|10|9|0d 00:00:00"_s}));
    // The statuses merge into 2 volumes with 10 + 2 = 12 requested and 9 + 2 = 11 attended. The 9
    // units of the cancelled volume stay out.
    EXPECT_EQ(
        LinhasDoPacote(TSaidaVolume::IndSepCxFechSintetico(d, d, 30),
                       {u"CdUsuario"_s, u"TotVolume"_s, u"QtSolicitada"_s, u"QtAtendida"_s, u"IndSepMet"_s}),
        QStringList{u"30|2|12|11|0"_s});
    // Demand on route 3 is 3 volumes: 1001, 1002 and the box 1004. The cancelled one is left out.
    // Volumes 1001 and 1002 count as checked, the first even though it has already moved on to
    // expedition.
    EXPECT_EQ(LinhasDoPacote(TSaidaVolume::IndicadorRota(d),
                             {u"cdRota"_s, u"NmRota"_s, u"Demanda"_s, u"Conferido"_s}),
              QStringList{u"3|ROTA NORTE|3|2"_s});
    const QStringList analise{u"CdSaida"_s,   u"CdVolume"_s, u"nmVolumeStatus"_s,
                              u"CdUsuario"_s, u"QtVol"_s,    u"TotVol"_s};
    // Unlike the five analysis queries, this one accepts a blank mask or an empty text as no limit
    // on the period. It lists the volume in expedition under Bruno, who moved it there.
    EXPECT_EQ(LinhasDoPacote(TSaidaVolume::RelatorioAnaliseUsuario(0, u"  /  /    "_s, QString()), analise),
              QStringList{u"100|1001|Em Expedição|31|1|1"_s});
    // Ana did check volume 1001 on this day, but the user filter looks at who sent it to
    // expedition, so nothing is found for her.
    EXPECT_EQ(TSaidaVolume::RelatorioAnaliseUsuario(30, d, d).RecordCount(), 0);
    // An initial date without a final one still filters: the expedition took place the day before.
    EXPECT_EQ(TSaidaVolume::RelatorioAnaliseUsuario(31, u"06/03/2026"_s, QString()).RecordCount(), 0);
}
