// Expedition, loading, transit and delivery of outbound volumes and orders on both backends:
// the stock each kind of lot line leaves and the movement it writes, the reservations, the
// statuses of volume and order, the retries of the batch and of the audit row, the ERP
// hand-back after the commit, the order steps and the products' exit, and the two lists of
// loading.
#include "apoio_saida.h"

#include "db/uEsquema.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "outbound/uTCarga.h"
#include "outbound/uTSaida.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// The whole text is compared with the error the registration reports after two lock conflicts, so
// a change of wording or of the \r\n breaks must be made here as well.
const QString Ocupado =
    u"Servidor ocupado!\r\nVolume não expedido.\r\nTente novamente após alguns segundos."_s;

// A trigger that refuses, before they happen, the deletes (or inserts) of a table that match
// the condition, on either backend.
void Recusar(const TConexao& conexao, const QString& evento, const QString& tabela, const QString& condicao)
{
    // Runs one statement at a time, because PostgreSQL needs the function to exist before the
    // trigger that names it can be created.
    auto executar = [&conexao](const QString& sql) { TQuery(conexao, sql).ExecSQL(); };
    // A PostgreSQL trigger has to call a function, while the other backend takes the refusal
    // inside the trigger body. Both names are fixed and created without a replace clause, so a
    // second call on the same database would fail.
    if (conexao.Backend() == TBackend::PostgreSQL) {
        executar(u"CREATE FUNCTION fn_recusar() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusado'; "
                 u"END $$ LANGUAGE plpgsql"_s);
        // The condition is pasted in as SQL and may read OLD for a delete or NEW for an insert.
        // PostgreSQL requires the parentheses around it.
        executar(u"CREATE TRIGGER tr_recusar BEFORE "_s + evento + u" ON "_s + tabela +
                 u" FOR EACH ROW WHEN ("_s + condicao + u") EXECUTE FUNCTION fn_recusar()"_s);
    } else {
        // ABORT undoes the refused statement and leaves the surrounding transaction open, whereas
        // the exception on PostgreSQL spoils the transaction until a rollback. Tests that use this
        // helper therefore meet both behaviours.
        executar(u"CREATE TRIGGER tr_recusar BEFORE "_s + evento + u" ON "_s + tabela + u" WHEN "_s +
                 condicao + u" BEGIN SELECT RAISE(ABORT, 'recusado'); END"_s);
    }
}

// Order 100 of client 15 (route 4) in conference with volume 1000 checked (status 6).
class ExpedicaoTest : public BancoSaidas
{
protected:
    // Volume 1000 is the only volume here, which lets tests move it to another status with an
    // UPDATE that has no WHERE, as long as they do so before adding further volumes.
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Saida(100, 15, QDateTime(QDate(2024, 3, 5), QTime(8, 0)), 1, CodigoDe(StatusSaida::EmSeparacao));
        S->Volume(1000, 100, 1, CodigoDe(StatusVolume::Conferido));
    }

    // Registers the volume in expedition as the collectors do; the failure's text, if any.
    QString Expedir(qint64 volume = 1000) const
    {
        // The volume is looked up inside the guarded call, so a code that does not exist also
        // comes back as text instead of ending the test. An empty result means the registration
        // succeeded.
        return Erro([volume] {
            auto v = TSaidaVolume::PegarVolume(QString::number(volume));
            THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
            v->RegistrarEmExpedicao(h);
        });
    }
    // The same with the k-th statement of the registration failing (the volume loaded first).
    QString ExpedirFalhando(int k, TFalhaInjetada::TTipo tipo, int vezes = 1) const
    {
        // Loading happens before the fault is armed, so that k counts from the first statement of
        // the registration and not from the reads that build the object.
        auto v = TSaidaVolume::PegarVolume(u"1000"_s);
        THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
        TFalhaInjetada::Armar(k, tipo, vezes);
        const QString erro = Erro([&] { v->RegistrarEmExpedicao(h); });
        // If k lay beyond the last statement the fault would not fire and the call would look like
        // a success, so the number of firings is checked before disarming. Disarming keeps later
        // statements of the test from being hit.
        EXPECT_EQ(TFalhaInjetada::Disparos(), vezes) << k;
        TFalhaInjetada::Desarmar();
        return erro;
    }
    // Gives one text per stock row as kind|lot|address|quantity, sorted by the first three. The
    // letters are E waiting, C cross docking, P address and X expedition, and areas without
    // addresses show 0: 6 units of lot 11 in cross docking read "C|11|0|6".
    QStringList Estoque() const
    {
        return S->Linhas(u"SELECT 'E', cdLote, 0, qtLote FROM tbEstoqueEspera UNION ALL "
                         u"SELECT 'C', cdLote, 0, qtLote FROM tbEstoqueCrossDocking UNION ALL "
                         u"SELECT 'P', cdLote, cdEndereco, qtLote FROM tbEstoqueProducao UNION ALL "
                         u"SELECT 'X', cdLote, 0, qtLote FROM tbEstoqueExpedicao ORDER BY 1, 2, 3"_s);
    }
    // Rows come in the order they were written, with missing addresses shown as 0. The fields are
    // user, lot, source and target address, source and target text, units moved, units left at the
    // source, units reached at the target, movement type and integration flag.
    QStringList Movimentos() const
    {
        return S->Linhas(u"SELECT cdUsuario, cdLote, COALESCE(cdEnderecoOrigem, 0), "
                         u"COALESCE(cdEnderecoDestino, 0), Origem, Destino, qtMovimentada, qtFinalOrigem, "
                         u"qtFinalDestino, cdMovimentacaoTipo, flgIntegracao FROM tbMovimentacao "
                         u"ORDER BY cdMovimentacao"_s);
    }
    // Each text reads kind|address|lot|units|reason|record, with a missing address as 0. The sort
    // by lot and then record is what the expected lists must follow, not the order of insertion.
    QStringList Reservas() const
    {
        return S->Linhas(
            u"SELECT cdEstoqueTipo, COALESCE(cdEndereco, 0), cdLote, qtReservada, cdReservaMotivo, "
            u"cdRegistro FROM tbEstoqueReserva ORDER BY cdLote, cdRegistro"_s);
    }
    // An address of 0 or less is stored as NULL, which Reservas shows as 0 again, so a test can
    // write and expect the same number.
    void Reserva(int tipo, int endereco, int lote, int quantidade, int motivo, qint64 registro) const
    {
        S->Executar(
            u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
            u"cdReservaMotivo, cdRegistro) VALUES (1, :t, :e, :l, :q, :m, :r)"_s,
            {tipo, endereco > 0 ? QVariant(endereco) : QVariant(), lote, quantidade, motivo, registro});
    }
    // The quantities are fixed at 1 because the tests only look at whether the row is still there.
    void Conferencia(qint64 volume, int lote) const
    {
        S->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                    u"qtSolicitada, qtConferida) VALUES (:v, :l, 4, NULL, 1, 1)"_s,
                    {volume, lote});
    }
    // Renaming makes the next statement that names the table fail on either backend while the rows
    // already written are kept.
    void QuebrarIntegracao() const
    {
        S->Executar(u"ALTER TABLE tbIntegracaoSaidaERP RENAME TO tbIntegracaoSaidaERPFora"_s);
    }
    // Movement texts carry the volume right-aligned in ten characters: 1000 becomes six spaces
    // followed by the four digits.
    static QString Vol(qint64 volume) { return QString::number(volume).rightJustified(10, u' '); }
};

// ---------------------------------------------------------------- the status guard

TEST_F(ExpedicaoTest, OnlyCheckedOrReconferredVolumesGoToExpedition)
{
    const QString separar = u"Operação inválida!\rEste Volume precisa ser Separado/Conferido antes de ser "
                            u"Registrado na Expedição."_s;
    const QString registrado = u"Operação inválida!\rEste Volume já foi Registrado na Expedição."_s;
    const QString finalizado = u"Operação inválida!\rEste Volume já foi Finalizado."_s;
    // Pairs a volume status with the refusal it must cause. An empty text means the volume is
    // accepted, which holds for 102 and 6 alone.
    const QList<std::pair<int, QString>> casos{
        {1, separar},
        {2, separar},
        {3, separar},
        {4, separar},
        {5, separar},
        {7, registrado},
        {8, registrado},
        {9, finalizado},
        {10, finalizado},
        {11, u"Operação inválida!\rEste Volume foi Cancelado."_s},
        {101, u"Operação inválida!\rVolume em reconferência. Conclua a reconferência antes de realizar o "
              u"registro na expedição."_s},
        {102, QString()},
        {6, QString()}};
    // Codes run from 2001 and volume numbers from 101 (2001 - 2000 + 100), which keeps both clear
    // of volume 1000, number 1 of the same order.
    qint64 volume = 2000;
    for (const auto& [status, mensagem] : casos) {
        ++volume;
        S->Volume(volume, 100, static_cast<int>(volume - 2000) + 100, status);
        EXPECT_EQ(Expedir(volume), mensagem) << status;
        // A refusal must leave the status exactly as it was, so the expected value is the starting
        // status unless the message is empty.
        EXPECT_EQ(S->StatusDoVolume(volume),
                  mensagem.isEmpty() ? CodigoDe(StatusVolume::EmExpedicao) : status)
            << status;
    }
    // Refused before anything ran: only the accepted ones left an audit row.
    EXPECT_EQ(S->Contar(u"tbHistorico"_s), 2);
    // With no such volume the error comes from the lookup, before any status can be judged.
    EXPECT_EQ(Expedir(9999), u"Código do Volume não encontrado!"_s);
}

// The object never loads its row, so the guard cannot rely on a status held in memory. One volume
// that must be refused and one that must be accepted show that the stored status decides in both
// directions.
TEST_F(ExpedicaoTest, AVolumeKnownByItsCodeAloneTakesItsStatusFromTheDatabase)
{
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::EmConferencia));
    TSaidaVolume v;
    v.setCodigo(1001);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    EXPECT_EQ(Erro([&] { v.RegistrarEmExpedicao(h); }),
              u"Operação inválida!\rEste Volume precisa ser Separado/Conferido antes de ser Registrado na "
              u"Expedição."_s);
    TSaidaVolume conferido;
    conferido.setCodigo(1000);
    conferido.RegistrarEmExpedicao(h);
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao));
    // The object that had no status now holds the new one, so a caller can go on using it without
    // reading it again.
    EXPECT_EQ(conferido.CodigoStatus(), CodigoDe(StatusVolume::EmExpedicao));
}

// A second workstation's object, read while the volume was still checked, finds it registered:
// the batch reads the status again under the volume's lock, so the stock is not moved twice.
TEST_F(ExpedicaoTest, AVolumeRegisteredSinceTheObjectWasReadIsRefusedAndNotMovedAgain)
{
    // Four units are requested and four attended, out of 10 in cross docking. One registration
    // leaves 6 there and 4 in expedition; a second would leave 2 and 8.
    S->VolumeLote(1000, 11, 2, 0, 4, 4);
    S->NaArea(u"tbEstoqueCrossDocking"_s, 11, 10);
    // Both objects are read before either registers, so the second still believes the volume is
    // checked when its turn comes.
    auto primeiro = TSaidaVolume::PegarVolume(u"1000"_s);
    auto segundo = TSaidaVolume::PegarVolume(u"1000"_s);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    primeiro->RegistrarEmExpedicao(h);
    const QStringList estoque = Estoque();
    const QStringList movimentos = Movimentos();
    // The first result is pinned to real figures. Without this, the comparisons below would also
    // pass if the first registration had moved nothing.
    ASSERT_EQ(estoque, (QStringList{u"C|11|0|6"_s, u"X|11|0|4"_s}));
    EXPECT_EQ(Erro([&] { segundo->RegistrarEmExpedicao(h); }),
              u"Operação inválida!\rEste Volume já foi Registrado na Expedição."_s);
    // The refused object has taken over the status found in the database, so it no longer shows
    // the outdated one.
    EXPECT_EQ(segundo->CodigoStatus(), CodigoDe(StatusVolume::EmExpedicao));
    EXPECT_EQ(Estoque(), estoque);
    EXPECT_EQ(Movimentos(), movimentos);
    // A single note shows that the refused attempt wrote no audit row.
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 1000), QStringList{u"Expedição"_s});
}

// ---------------------------------------------------------------- the batch

// One lot line per case: its kind, the stock the origin holds before (nothing: no row) and
// what the stock tables and the movement hold after.
TEST_F(ExpedicaoTest, EachKindOfLotLineLeavesItsAreaForExpedition)
{
    // "antes" and "expedicaoAntes" are the units in the origin and in expedition beforehand,
    // "comLinha" says whether the origin has a row, and "finalOrigem" is the origin's balance that
    // the movement must record, which can be negative.
    struct Caso
    {
        const char* nome;
        int tipo;
        bool comLinha;
        int antes;
        int expedicaoAntes;
        QStringList estoque;
        QString origem;
        int finalOrigem;
    };
    // Each line moves 4 units. From 10 the origin keeps 6; from 4 it reaches 0 and its row
    // disappears, while expedition goes from 3 to 7. Cross docking and addresses accept a missing
    // row and end at -4, so stock not yet recorded there does not stop the goods.
    const QList<Caso> casos{
        {"espera", 1, true, 10, 0, {u"E|11|0|6"_s, u"X|11|0|4"_s}, u"Área de Espera Vol: "_s, 6},
        {"espera esgotada", 1, true, 4, 3, {u"X|11|0|7"_s}, u"Área de Espera Vol: "_s, 0},
        {"cross docking", 2, true, 10, 0, {u"C|11|0|6"_s, u"X|11|0|4"_s}, u"Cross Docking Vol: "_s, 6},
        {"cross docking sem linha",
         2,
         false,
         0,
         0,
         {u"C|11|0|-4"_s, u"X|11|0|4"_s},
         u"Cross Docking Vol: "_s,
         -4},
        {"endereço", 4, true, 10, 0, {u"P|11|B|6"_s, u"X|11|0|4"_s}, u"Endereço nº 010102001 Vol: "_s, 6},
        {"endereço sem linha",
         4,
         false,
         0,
         5,
         {u"P|11|B|-4"_s, u"X|11|0|9"_s},
         u"Endereço nº 010102001 Vol: "_s,
         -4},
    };
    // The cases share one database and one volume, so stock, movements, lot lines, history and
    // audit rows are emptied first. Anything left over would show up in the exact lists compared
    // below.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& t : {u"tbEstoqueEspera"_s, u"tbEstoqueCrossDocking"_s, u"tbEstoqueProducao"_s,
                                 u"tbEstoqueExpedicao"_s, u"tbMovimentacao"_s, u"tbSaidaVolumeLote"_s,
                                 u"tbSaidaVolumeHistorico"_s, u"tbHistorico"_s})
            S->Executar(u"DELETE FROM "_s + t);
        // The previous case left the volume in expedition, where the status guard would refuse it.
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Conferido)));
        const int endereco = c.tipo == 4 ? B : 0;
        S->VolumeLote(1000, 11, c.tipo, endereco, 4, 4);
        // A case without a row inserts nothing at all, which is not the same as a row at 0: the
        // code under test has to create the row itself.
        if (c.comLinha) {
            if (c.tipo == 1)
                S->NaArea(u"tbEstoqueEspera"_s, 11, c.antes);
            else if (c.tipo == 2)
                S->NaArea(u"tbEstoqueCrossDocking"_s, 11, c.antes);
            else
                S->NoEndereco(B, 11, c.antes, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
        }
        if (c.expedicaoAntes > 0)
            S->NaArea(u"tbEstoqueExpedicao"_s, 11, c.expedicaoAntes);
        ASSERT_EQ(Expedir(), QString());
        QStringList esperado = c.estoque;
        // The table of cases writes |B| where the address code belongs, and the number is put in
        // just before comparing. The bars keep other text from being replaced.
        esperado.replaceInStrings(u"|B|"_s, u'|' + QString::number(B) + u'|');
        EXPECT_EQ(Estoque(), esperado);
        // Units already in expedition are added to, not replaced: 3 before plus the 4 moved gives
        // 7.
        const int expedicao = c.expedicaoAntes + 4;
        // Chained arg calls fill the lowest marker left, so their order matters: address, source
        // text, balance at the source, balance in expedition. The target address stays 0 in the
        // address cases too, because expedition is an area.
        EXPECT_EQ(Movimentos(), QStringList{u"1|11|%1|0|%2|Expedição|4|%3|%4|2|0"_s.arg(endereco)
                                                .arg(c.origem + Vol(1000))
                                                .arg(c.finalOrigem)
                                                .arg(expedicao)});
        EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao));
        // One history row with the new status and the user shows that the change went through the
        // history and not only into the volume.
        EXPECT_EQ(S->Linhas(u"SELECT cdVolumeStatus, cdUsuario FROM tbSaidaVolumeHistorico"_s),
                  QStringList{u"7|1"_s});
        EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 1000), QStringList{u"Expedição"_s});
    }
    // A row of the address kind created from nothing carries its entry time.
    EXPECT_EQ(S->Valor(u"SELECT COUNT(*) FROM tbEstoqueProducao WHERE dtEntrada IS NULL"_s).toInt(), 0);
}

// Settled as stock movements settle it: units cannot reach expedition from a waiting area that
// holds no row of the lot.
TEST_F(ExpedicaoTest, AWaitingAreaLineWithoutStockIsRefusedAndNothingMoves)
{
    S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Espera), 0, 4, 4);
    // The whole database is compared, so a leftover in a table this test does not name would also
    // be noticed.
    const QString antes = FotografiaDoBanco(Conexao());
    const QString erro = Expedir();
    // Only a part of the message is looked for, which leaves room for text added around it on the
    // way up.
    EXPECT_TRUE(erro.contains(u"não tem estoque na Área de Espera"_s)) << erro.toStdString();
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    // The refusal is tried again like any other failure of the batch, and a wait is recorded after
    // both tries, the last one included.
    EXPECT_EQ(Esperas, (QList<int>{1000, 1000}));
}

// The volume's own two reservations must follow the goods into expedition. Two others on lot 12
// must stay as they are: one made for another reason and one belonging to another volume.
TEST_F(ExpedicaoTest, ReservationsTurnToExpeditionAndZeroRowsOfAnyLotGo)
{
    S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Endereco), B, 5, 5);
    S->VolumeLote(1000, 21, CodigoDe(TipoEstoque::CrossDocking), 0, 3, 3);
    // Two units were requested and none attended, so this line must cause no movement and must not
    // touch the stock of lot 12.
    S->VolumeLote(1000, 12, CodigoDe(TipoEstoque::Endereco), A, 2, 0);
    S->NoEndereco(B, 11, 5, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    S->NaArea(u"tbEstoqueCrossDocking"_s, 21, 10);
    // Rows at 0 that other work left behind, of lots this volume does not touch.
    S->NaArea(u"tbEstoqueEspera"_s, 12, 0);
    S->NoEndereco(A, 12, 0, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    Reserva(CodigoDe(TipoEstoque::Endereco), B, 11, 5, CodigoDe(MotivoReserva::VolumeSaida), 1000);
    Reserva(CodigoDe(TipoEstoque::CrossDocking), 0, 21, 3, CodigoDe(MotivoReserva::VolumeSaida), 1000);
    Reserva(CodigoDe(TipoEstoque::Endereco), A, 12, 7, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    Reserva(CodigoDe(TipoEstoque::Endereco), A, 12, 2, CodigoDe(MotivoReserva::VolumeSaida), 1001);
    ASSERT_EQ(Expedir(), QString());
    // Lot 11 goes from 5 to 0 at its address and its row is removed; lot 21 goes from 10 to 7. The
    // two rows of lot 12 that stood at 0 are gone as well, though the volume moved nothing of that
    // lot.
    EXPECT_EQ(Estoque(), (QStringList{u"C|21|0|7"_s, u"X|11|0|5"_s, u"X|21|0|3"_s}));
    // Moved reservations change to kind 5 and lose their address, while units, reason and volume
    // stay the same. Within lot 12, record 0 sorts before record 1001.
    EXPECT_EQ(Reservas(), (QStringList{u"5|0|11|5|1|1000"_s, u"4|%1|12|7|2|0"_s.arg(A),
                                       u"4|%1|12|2|1|1001"_s.arg(A), u"5|0|21|3|1|1000"_s}));
    // The line with nothing attended moved nothing.
    EXPECT_EQ(Movimentos().size(), 2);
}

TEST_F(ExpedicaoTest, TheOrderReachesExpeditionWithItsLastVolumeUnlessOneIsInReconference)
{
    // One volume is already in expedition and one is cancelled, so volume 1000 is the last that
    // counts: a cancelled volume does not hold the order back.
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::EmExpedicao));
    S->Volume(1002, 100, 3, CodigoDe(StatusVolume::Cancelado));
    ASSERT_EQ(Expedir(), QString());
    EXPECT_EQ(S->StatusDaSaida(100), CodigoDe(StatusSaida::EmExpedicao));

    // Here the volume in reconference keeps the order in separation even though the other one has
    // gone to expedition.
    S->Saida(200, 15, QDateTime(QDate(2024, 3, 5), QTime(8, 0)), 1, CodigoDe(StatusSaida::EmSeparacao));
    S->Volume(2000, 200, 1, CodigoDe(StatusVolume::Conferido));
    S->Volume(2001, 200, 2, CodigoDe(StatusVolume::EmReconferencia));
    ASSERT_EQ(Expedir(2000), QString());
    EXPECT_EQ(S->StatusDaSaida(200), CodigoDe(StatusSaida::EmSeparacao));

    // The last volume may also arrive from a finished reconference, and the order then follows as
    // it does from a plain check.
    S->Saida(300, 15, QDateTime(QDate(2024, 3, 5), QTime(8, 0)), 1, CodigoDe(StatusSaida::EmSeparacao));
    S->Volume(3000, 300, 1, CodigoDe(StatusVolume::Reconferido));
    S->Volume(3001, 300, 2, CodigoDe(StatusVolume::EmExpedicao));
    ASSERT_EQ(Expedir(3000), QString());
    EXPECT_EQ(S->StatusDaSaida(300), CodigoDe(StatusSaida::EmExpedicao));
}

TEST_F(ExpedicaoTest, TheHistoryRowOfAnEarlierExpeditionIsRefreshed)
{
    // The existing row has the same volume, status and user as the one the registration would
    // write, and differs only in its old date.
    S->Historico(1000, CodigoDe(StatusVolume::EmExpedicao), 1, QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
    ASSERT_EQ(Expedir(), QString());
    EXPECT_EQ(S->Linhas(u"SELECT cdVolumeStatus, cdUsuario FROM tbSaidaVolumeHistorico"_s),
              QStringList{u"7|1"_s});
    // The row count alone could not tell a refreshed row from an untouched one; the date, moved on
    // from 2020, does.
    EXPECT_EQ(
        S->Valor(u"SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE DataHora > '2021-01-01'"_s).toInt(), 1);
}

// Fails each statement of the batch in turn, the same statement on both tries: every failure
// leaves the database as it was. Past the batch (the hand-back and the audit row come after
// its commit) the loop ends.
class ExpedicaoTudoOuNada : public ExpedicaoTest
{
protected:
    // Walks k upwards from 1 and fails the k-th statement of the registration in both tries. After
    // each round the database must equal the first snapshot, so no reset is needed before the
    // next. The first round whose failure falls outside the batch ends the walk.
    void Provar(TFalhaInjetada::TTipo tipo)
    {
        // Three lot lines, one for each kind of origin, together with a reservation and a row at
        // 0, make the batch run its different branches so that their statements are failed too.
        // Lot 21 has no cross-docking row, which brings in the creation of one.
        S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Endereco), B, 5, 5);
        S->VolumeLote(1000, 21, CodigoDe(TipoEstoque::CrossDocking), 0, 3, 3);
        S->VolumeLote(1000, 12, CodigoDe(TipoEstoque::Espera), 0, 2, 2);
        S->NoEndereco(B, 11, 5, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
        S->NaArea(u"tbEstoqueEspera"_s, 12, 9);
        // A row at 0 of cross docking, which the batch deletes.
        S->NaArea(u"tbEstoqueCrossDocking"_s, 12, 0);
        Reserva(CodigoDe(TipoEstoque::Endereco), B, 11, 5, CodigoDe(MotivoReserva::VolumeSaida), 1000);
        const QString antes = FotografiaDoBanco(Conexao());
        int k = 1;
        for (;; ++k) {
            // A new object for each round, so nothing a failed registration left in memory can
            // influence the next one.
            auto v = TSaidaVolume::PegarVolume(u"1000"_s);
            THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
            // Two firings are needed because the batch is tried twice. With a single one the
            // second try would succeed and there would be no failure to inspect.
            TFalhaInjetada::Armar(k, tipo, 2);
            const QString erro = Erro([&] { v->RegistrarEmExpedicao(h); });
            const int disparos = TFalhaInjetada::Disparos();
            TFalhaInjetada::Desarmar();
            // Fewer than two firings mean that k was not reached in a second run. A text starting
            // with "Erro: " comes from the hand-back or the audit row, where the expedition is
            // already committed and the snapshot no longer applies.
            if (disparos < 2 || erro.startsWith(u"Erro: "_s))
                break;
            ASSERT_FALSE(erro.isEmpty()) << k;
            // A transaction left open would hide the damage, since this connection would go on
            // reading its own uncommitted changes.
            EXPECT_FALSE(Conexao().InTransaction()) << k;
            ASSERT_EQ(FotografiaDoBanco(Conexao()), antes) << "statement " << k << ": " << erro.toStdString();
        }
        // Leaving the loop at 20 or later proves that at least 19 statements were failed and
        // undone. Without this, a fault that never fired would pass as a success.
        EXPECT_GE(k, 20);
        // The round that ended the loop got past the commit, so the volume must now be registered.
        EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao));
    }
};

TEST_F(ExpedicaoTudoOuNada, ARefusedStatementLeavesNothing)
{
    Provar(TFalhaInjetada::TTipo::Erro);
}

// Repeats the walk with the connection dropping at the chosen statement. The check for an open
// transaction matters here too: the connection must not still believe it is inside one after the
// drop.
TEST_F(ExpedicaoTudoOuNada, ALostConnectionLeavesNothing)
{
    Provar(TFalhaInjetada::TTipo::QuedaDeConexao);
}

// ---------------------------------------------------------------- retries and what follows

// The seam's lock conflict carries the backend's own code, and armed for two times it fails
// the same statement of a second run.
TEST_F(ExpedicaoTest, TheSeamFailsAStatementAsALockConflictAsOftenAsAsked)
{
    const bool postgres = Conexao().Backend() == TBackend::PostgreSQL;
    // The count starts again after each firing. Armed at 2 for two times, the six queries below
    // give ok, conflict, ok, conflict, ok, ok.
    TFalhaInjetada::Armar(2, TFalhaInjetada::TTipo::Ocupado, 2);
    QStringList resultado;
    for (int i = 0; i < 6; ++i) {
        try {
            TQuery(Conexao(), u"SELECT 1"_s).Valor();
            resultado << u"ok"_s;
        } catch (const Exception& e) {
            // The database's code is recorded as well as the message, because the code is what
            // tells a lock conflict from another error.
            resultado << e.CodigoBanco();
            EXPECT_TRUE(e.Message().startsWith(
                QString::fromUtf16(postgres ? TConexao::MensagemConflito : TConexao::MensagemOcupado)));
        }
    }
    EXPECT_EQ(TFalhaInjetada::Disparos(), 2);
    TFalhaInjetada::Desarmar();
    // These are the backends' own codes: 40P01 is a deadlock detected by PostgreSQL, and 5 is
    // SQLite's busy result.
    const QString codigo = postgres ? u"40P01"_s : u"5"_s;
    EXPECT_EQ(resultado, (QStringList{u"ok"_s, codigo, u"ok"_s, codigo, u"ok"_s, u"ok"_s}));
}

TEST_F(ExpedicaoTest, ALockConflictOnTheFirstTryIsRetriedWithoutMessage)
{
    S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Endereco), B, 5, 5);
    S->NoEndereco(B, 11, 5, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    // At the batch's start, and inside a stock movement, whose error wraps the server's.
    for (const int k : {1, 6}) {
        // Only the status is put back. The second round takes 5 more units from an address whose
        // row went at 0, which address lines accept by going below zero.
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Conferido)));
        // Waits pile up over the test, so the list is emptied to judge each round by itself.
        Esperas.clear();
        EXPECT_EQ(ExpedirFalhando(k, TFalhaInjetada::TTipo::Ocupado), QString()) << k;
        EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao)) << k;
        // One failed try gives one wait, and the second try succeeds without another.
        EXPECT_EQ(Esperas, QList<int>{1000}) << k;
    }
}

TEST_F(ExpedicaoTest, TwoFailuresReportABusyServerOnlyForLockConflicts)
{
    S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Endereco), B, 5, 5);
    S->NoEndereco(B, 11, 5, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    // One snapshot serves all three failing calls, because each must leave the database unchanged.
    const QString antes = FotografiaDoBanco(Conexao());
    for (const int k : {1, 6}) {
        Esperas.clear();
        // When both tries meet a conflict, the user gets the busy-server text in place of the
        // database's own message, even for statement 6, where the conflict arises inside a stock
        // movement.
        EXPECT_EQ(ExpedirFalhando(k, TFalhaInjetada::TTipo::Ocupado, 2), Ocupado) << k;
        EXPECT_EQ(Esperas, (QList<int>{1000, 1000})) << k;
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes) << k;
    }
    // An ordinary error keeps its own text after the second failure. Calling it a busy server
    // would send the user to retry something that waiting cannot cure.
    const QString erro = ExpedirFalhando(1, TFalhaInjetada::TTipo::Erro, 2);
    EXPECT_TRUE(erro.startsWith(u"Falha simulada no comando 1"_s)) << erro.toStdString();
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

TEST_F(ExpedicaoTest, AFailedHandBackIsReportedWithTheExpeditionKept)
{
    S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Endereco), B, 5, 5);
    S->NoEndereco(B, 11, 5, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    ASSERT_EQ(Expedir(), QString());
    // The successful expedition hands the order back with status 4, which shows that the table
    // works before it is taken away.
    EXPECT_EQ(S->Linhas(u"SELECT cdSaida, cdSaidaStatus FROM tbIntegracaoSaidaERP"_s),
              QStringList{u"100|4"_s});

    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::Conferido));
    // Broken only now, so that the first volume's hand-back succeeds and the second's fails.
    QuebrarIntegracao();
    const QString erro = Expedir(1001);
    // The "Erro: " prefix marks a failure after the commit, and ExpedicaoTudoOuNada relies on it
    // to recognise the end of the batch.
    EXPECT_TRUE(erro.startsWith(u"Erro: Integração com ERP. \r\n"_s)) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(u"\r\nA Integração da Saída pode ser refeita no Módulo Expedição."_s))
        << erro.toStdString();
    EXPECT_EQ(S->StatusDoVolume(1001), CodigoDe(StatusVolume::EmExpedicao));
    // The audit row is written although the hand-back failed, so one of the two steps does not
    // cost the other.
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 1001), QStringList{u"Expedição"_s});
}

TEST_F(ExpedicaoTest, TheAuditRowIsTriedTwice)
{
    // With the table renamed both attempts at the audit row fail, while the batch and the
    // hand-back do not depend on it.
    S->Executar(u"ALTER TABLE tbHistorico RENAME TO tbHistoricoFora"_s);
    const QString erro = Expedir();
    // The name is restored as soon as the call returns, before any check reads the database.
    S->Executar(u"ALTER TABLE tbHistoricoFora RENAME TO tbHistorico"_s);
    EXPECT_TRUE(erro.startsWith(u"Erro: Histórico do volume. "_s)) << erro.toStdString();
    // Both waits belong to the audit row, since the batch itself went through at the first try.
    EXPECT_EQ(Esperas, (QList<int>{1000, 1000}));
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmExpedicao));
    // The order was handed back even though the audit row could not be written.
    EXPECT_EQ(S->Contar(u"tbIntegracaoSaidaERP"_s), 1);
}

// ---------------------------------------------------------------- the volume steps after it

TEST_F(ExpedicaoTest, LoadingTransitAndDeliveryMoveTheVolumeItsBoxAndItsCheck)
{
    S->CaixaTipo(3, u"CAIXA PLASTICA"_s, 40000, 800);
    S->Caixa(77, 3, CodigoDe(StatusCaixa::Ocupada));
    // No WHERE is needed while volume 1000 is alone. It puts the volume in expedition inside box
    // 77, so that the later steps have a box to update.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1, cdCaixaTipo = 3, cdCaixa = 77"_s.arg(
        CodigoDe(StatusVolume::EmExpedicao)));
    // The first reservation belongs to the volume in expedition and must go with the transit; the
    // second has another reason and record and must survive it.
    Reserva(CodigoDe(TipoEstoque::Expedicao), 0, 11, 5, CodigoDe(MotivoReserva::VolumeSaida), 1000);
    Reserva(CodigoDe(TipoEstoque::Endereco), B, 12, 3, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    Conferencia(1000, 11);
    // Reads the box again at each call, because its status changes from one step to the next.
    auto caixa = [this] {
        return S->Valor(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 77"_s).toInt();
    };
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    auto v = TSaidaVolume::PegarVolume(u"1000"_s);
    v->RegistrarCarregamento(h);
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::Carregado));
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeConferencia"_s), 0);
    // Loading the order's only volume already finishes the order, before transit or delivery.
    EXPECT_EQ(S->StatusDaSaida(100), CodigoDe(StatusSaida::Finalizada));

    // The step before deleted the check row, so it is put back to show that this step deletes it
    // as well.
    Conferencia(1000, 11);
    // Built by its code alone: the box is read from the volume's row.
    TSaidaVolume emTransito;
    emTransito.setCodigo(1000);
    emTransito.RegistrarEmTransito(h);
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmTransito));
    // The box changes with the volume: 5 once in transit, 3 after delivery.
    EXPECT_EQ(caixa(), 5);
    EXPECT_EQ(Reservas(), QStringList{u"4|%1|12|3|2|0"_s.arg(B)});
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeConferencia"_s), 0);

    Conferencia(1000, 11);
    // This object was last used for loading, and another one registered the transit meanwhile.
    // Delivery still goes through on it.
    v->RegistrarEntrega(h);
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::Entregue));
    EXPECT_EQ(caixa(), 3);
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeConferencia"_s), 0);
    EXPECT_EQ(S->NotasDe(CodigoDe(Funcao::SaidasVolumes), 1000),
              (QStringList{u"Carregado"_s, u"Em Trânsito"_s, u"Entregue"_s}));
}

// A check row that cannot be deleted does not stop the transit, on PostgreSQL either, where
// a failed statement would spoil the open transaction.
TEST_F(ExpedicaoTest, TransitIgnoresAFailedDeleteOfTheCheck)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Carregado)));
    Conferencia(1000, 11);
    Recusar(Conexao(), u"DELETE"_s, u"tbSaidaVolumeConferencia"_s, u"OLD.cdVolume = 1000"_s);
    auto saida = TSaida::PegarSaida(100);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    // Called through the order, so the refused delete happens within the transaction that also
    // holds the volume's change.
    saida->RegistrarEmTransito(h);
    EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmTransito));
    // The row that remains proves that the trigger really refused the delete and that the transit
    // was not simply spared the failure.
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeConferencia"_s), 1);
    EXPECT_FALSE(Conexao().InTransaction());
}

// ---------------------------------------------------------------- the order steps

TEST_F(ExpedicaoTest, OrderStepsSkipCancelledVolumes)
{
    // Runs before the other two volumes are added, so it changes volume 1000 alone.
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::EmExpedicao)));
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::EmExpedicao));
    S->Volume(1002, 100, 3, CodigoDe(StatusVolume::Cancelado));
    auto saida = TSaida::PegarSaida(100);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    // Each step is paired with the volume status it must leave. The last pair goes back from 10 to
    // 7: at the order level the steps set the status without demanding a sequence.
    const QList<std::pair<std::function<void()>, int>> passos{{[&] { saida->RegistrarCarregamento(h); }, 8},
                                                              {[&] { saida->RegistrarEmTransito(h); }, 9},
                                                              {[&] { saida->RegistrarEntrega(h); }, 10},
                                                              {[&] { saida->RegistrarEmExpedicao(h); }, 7}};
    for (const auto& [passo, status] : passos) {
        passo();
        EXPECT_EQ(S->StatusDoVolume(1000), status);
        EXPECT_EQ(S->StatusDoVolume(1001), status);
        EXPECT_EQ(S->StatusDoVolume(1002), CodigoDe(StatusVolume::Cancelado));
    }
    EXPECT_EQ(S->StatusDaSaida(100), CodigoDe(StatusSaida::EmExpedicao));
    // The plain status change: no stock and no hand-back.
    EXPECT_EQ(S->Contar(u"tbIntegracaoSaidaERP"_s), 0);
}

// The movement is written per lot and not per volume: lot 11 sits in two volumes with 6 and 4
// attended units and leaves as one movement of 10. Lot 12 has nothing attended and lot 21 belongs
// to a cancelled volume, so neither moves.
TEST_F(ExpedicaoTest, TransitTakesEachLotWithAttendedUnitsOutOfExpedition)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Carregado)));
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::Carregado));
    S->Volume(1002, 100, 3, CodigoDe(StatusVolume::Cancelado));
    S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Endereco), B, 6, 6);
    S->VolumeLote(1001, 11, CodigoDe(TipoEstoque::Espera), 0, 4, 4);
    S->VolumeLote(1001, 12, CodigoDe(TipoEstoque::Endereco), B, 5, 0);
    S->VolumeLote(1002, 21, CodigoDe(TipoEstoque::Endereco), B, 3, 3);
    // Two units more than the order takes, so the row survives with 12 - 10 = 2 instead of
    // vanishing at 0.
    S->NaArea(u"tbEstoqueExpedicao"_s, 11, 12);
    S->NaArea(u"tbEstoqueExpedicao"_s, 21, 3);
    Reserva(CodigoDe(TipoEstoque::Expedicao), 0, 11, 6, CodigoDe(MotivoReserva::VolumeSaida), 1000);
    Reserva(CodigoDe(TipoEstoque::Expedicao), 0, 11, 4, CodigoDe(MotivoReserva::VolumeSaida), 1001);
    auto saida = TSaida::PegarSaida(100);
    THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
    saida->RegistrarEmTransito(h);
    // The balance at the source is 2 and the balance at the target is 0, because the goods leave
    // the warehouse and no stock row receives them. The movement type is 3, where the way into
    // expedition writes 2.
    EXPECT_EQ(Movimentos(), QStringList{u"1|11|0|0|Expedição|Saída n.: 100|10|2|0|3|0"_s});
    EXPECT_EQ(Estoque(), (QStringList{u"X|11|0|2"_s, u"X|21|0|3"_s}));
    EXPECT_TRUE(Reservas().isEmpty());
    EXPECT_EQ(S->StatusDaSaida(100), CodigoDe(StatusSaida::Finalizada));
}

TEST_F(ExpedicaoTest, AFailedTransitUndoesItsVolumesAndNamesTheOrder)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Carregado)));
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::Carregado));
    S->VolumeLote(1000, 11, CodigoDe(TipoEstoque::Endereco), B, 6, 6);
    S->NaArea(u"tbEstoqueExpedicao"_s, 11, 6);
    Reserva(CodigoDe(TipoEstoque::Expedicao), 0, 11, 6, CodigoDe(MotivoReserva::VolumeSaida), 1000);
    int k = 1;
    // Not constant, because a round in which the transit succeeds rebuilds the data and needs a
    // new snapshot.
    QString antes = FotografiaDoBanco(Conexao());
    for (;; ++k) {
        auto saida = TSaida::PegarSaida(100);
        THistorico h = HistoricoDeTeste(Funcao::SaidasVolumes);
        // Armed for one firing: a failed transit is expected to report at once, without a second
        // try to absorb the fault.
        TFalhaInjetada::Armar(k);
        const QString erro = Erro([&] { saida->RegistrarEmTransito(h); });
        const bool disparou = TFalhaInjetada::Disparou();
        TFalhaInjetada::Desarmar();
        // The fault did not fire, so k lies beyond the last statement and each statement before it
        // has had its turn.
        if (!disparou)
            break;
        // The check's own delete may fail alone: it is ignored.
        if (erro.isEmpty()) {
            EXPECT_EQ(S->StatusDoVolume(1000), CodigoDe(StatusVolume::EmTransito));
            // The transit went through, so what it changed is rebuilt by hand: volume status,
            // movement, audit and history rows, expedition stock, reservation and order status. A
            // table forgotten here would make the following rounds start from another state.
            S->Executar(
                u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::Carregado)));
            S->Executar(u"DELETE FROM tbMovimentacao"_s);
            S->Executar(u"DELETE FROM tbHistorico"_s);
            S->Executar(u"DELETE FROM tbSaidaVolumeHistorico"_s);
            // Deleting before inserting works whether the transit left a row at 0 or removed it.
            S->Executar(u"DELETE FROM tbEstoqueExpedicao"_s);
            S->NaArea(u"tbEstoqueExpedicao"_s, 11, 6);
            Reserva(CodigoDe(TipoEstoque::Expedicao), 0, 11, 6, CodigoDe(MotivoReserva::VolumeSaida), 1000);
            S->Executar(u"UPDATE tbSaida SET cdSaidaStatus = %1"_s.arg(CodigoDe(StatusSaida::EmSeparacao)));
            // The rebuilt rows are new ones and need not equal the first snapshot in every column.
            antes = FotografiaDoBanco(Conexao());
            continue;
        }
        // The order's number in the message tells the user which order failed when a load moves
        // several together.
        EXPECT_TRUE(erro.startsWith(u"[TSaida] Erro ao registrar trânsito da Saída 100: "_s))
            << erro.toStdString();
        EXPECT_FALSE(Conexao().InTransaction());
        ASSERT_EQ(FotografiaDoBanco(Conexao()), antes) << "statement " << k;
    }
    // Requires at least nine statements to have been failed, so the loop cannot pass by ending
    // early.
    EXPECT_GE(k, 10);
}

// ---------------------------------------------------------------- lists of loading

TEST_F(ExpedicaoTest, VolumesInExpeditionPerOrderWithHiddenClientsAndRoutelessOnes)
{
    // Together with volume 1000 the order has five volumes in different statuses. The list below
    // counts three as its volumes, two of them as checked and one in expedition.
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::EmExpedicao));
    S->Volume(1002, 100, 3, CodigoDe(StatusVolume::EmSeparacao));
    S->Volume(1003, 100, 4, CodigoDe(StatusVolume::Carregado));
    S->Volume(1004, 100, 5, CodigoDe(StatusVolume::EmReconferencia));
    // Client 16 has no route, so the order appears with route 0 and sorts first.
    S->Saida(200, 16, QDateTime(QDate(2024, 3, 6), QTime(8, 0)), 1, CodigoDe(StatusSaida::EmExpedicao));
    S->Volume(2000, 200, 1, CodigoDe(StatusVolume::EmExpedicao));
    // An order whose only volume is already loaded must not appear in the list.
    S->Saida(300, 15, QDateTime(QDate(2024, 3, 6), QTime(8, 0)), 1, CodigoDe(StatusSaida::Finalizada));
    S->Volume(3000, 300, 1, CodigoDe(StatusVolume::Carregado));
    const QString colunas = u"cdRota,nmCliente,cdSaida,qtVolumes,qtConferidos,qtExpedicao"_s;
    // Calls the list afresh each time, so the second use sees the changed parameter.
    auto linhas = [&] {
        const TDataPacket p = TSaida::ListarVolumesEmExpedicao();
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList campos;
            for (const QString& c : colunas.split(u','))
                campos << p.AsString(i, c);
            l << campos.join(u'|');
        }
        return l;
    };
    EXPECT_EQ(linhas(), (QStringList{u"0|DROGARIA MODELO|200|1|1|1"_s, u"4|FARMÁCIA CENTRAL|100|3|2|1"_s}));
    // Turning the parameter off replaces the client's name only; the rows, their order and their
    // counts stay the same.
    S->Parametro(u"saiExibirDadosCliente"_s, u"0"_s);
    EXPECT_EQ(linhas(), (QStringList{u"0|DADOS DO CLIENTE OCULTOS|200|1|1|1"_s,
                                     u"4|DADOS DO CLIENTE OCULTOS|100|3|2|1"_s}));
    EXPECT_EQ(TSaida::ListarVolumesEmExpedicao().AsDateTime(0, u"dtSaida"_s).date(), QDate(2024, 3, 6));
}

TEST_F(ExpedicaoTest, VolumesOfTheLoadConferenceShowTheirHighestSectorAndWhetherChecked)
{
    S->Setor(4, u"PERFUMARIA"_s);
    // Product 3 is placed at an address of the new sector, and that is how a volume holding it
    // comes to show PERFUMARIA.
    const int c = S->EnderecoNoNivel(u"020100001"_s, 4, u"00"_s);
    S->Produto(3, u"SABONETE"_s, c);
    S->CaixaTipo(3, u"CAIXA PLASTICA"_s, 40000, 800);
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = %1"_s.arg(CodigoDe(StatusVolume::EmExpedicao)));
    S->Volume(1001, 100, 2, CodigoDe(StatusVolume::Carregado), 3);
    S->Volume(1002, 100, 3, CodigoDe(StatusVolume::Conferido));
    // Volume 1000 holds products of two sectors and must still give a single row, with PERFUMARIA.
    // Volume 1001 holds product 1 alone and shows MEDICAMENTOS.
    S->VolumeProduto(1000, 1, 2, 2);
    S->VolumeProduto(1000, 3, 1, 1);
    S->VolumeProduto(1001, 1, 2, 2);
    S->Carga(1, CodigoDe(StatusCarga::Carregando));
    S->Executar(u"INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (1, 1001)"_s);
    const TDataPacket p = TSaida::PegarSaida(100)->ListarVolumesConferenciaCarga();
    // Volume 1002 is checked but not yet in expedition, so the load's conference leaves it out.
    // The check is fatal because the lines below read rows 0 and 1.
    ASSERT_EQ(p.RecordCount(), 2);
    EXPECT_EQ(p.AsLargeInt(0, u"cdVolume"_s), 1000);
    EXPECT_EQ(p.AsInteger(0, u"nrVolume"_s), 1);
    EXPECT_EQ(p.AsString(0, u"nmEnderecoSetor"_s), u"PERFUMARIA"_s);
    EXPECT_EQ(p.AsLargeInt(0, u"Conferido"_s), 0);
    EXPECT_EQ(p.AsLargeInt(1, u"cdVolume"_s), 1001);
    EXPECT_EQ(p.AsString(1, u"nmCaixaTipo"_s), u"CAIXA PLASTICA"_s);
    EXPECT_EQ(p.AsString(1, u"nmEnderecoSetor"_s), u"MEDICAMENTOS"_s);
    // The column is not a yes or no: it holds the volume's own code when the load has checked it
    // and 0 when it has not.
    EXPECT_EQ(p.AsLargeInt(1, u"Conferido"_s), 1001);
}

// ---------------------------------------------------------------- the load's cascade

// Load 21 of the demo (waiting, two orders in expedition: 721001 in a closed case, 721002 in
// returnable box 900002) with the lots its volumes took to expedition, their expedition
// reservations and a check left on the first volume.
class CascataDemo : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        // Replaces the wait between tries with one that does nothing, so a failing step does not
        // slow the tests down.
        TSaidaVolume::DefinirEspera([](int) {});
        TConexao conexao = Conexao();
        // A fatal failure in the set-up keeps the test body from running on an empty database.
        ASSERT_GT(TEsquema::CarregarDemo(conexao), 0);
        D = std::make_unique<Saidas>(conexao);
        const int a1 = D->CodigoDe(u"010100001"_s);
        const int a2 = D->CodigoDe(u"010100002"_s);
        D->VolumeLote(7210011, 1, CodigoDe(TipoEstoque::Endereco), a1, 50, 50);
        D->VolumeLote(7210021, 3, CodigoDe(TipoEstoque::Endereco), a2, 6, 6);
        D->Executar(u"UPDATE tbCaixa SET cdCaixaStatus = %1 WHERE cdCaixa = 900002"_s.arg(
            CodigoDe(StatusCaixa::Ocupada)));
        D->Executar(u"UPDATE tbSaidaVolume SET cdCaixa = 900002 WHERE cdVolume = 7210021"_s);
        // Adds to the stock the demo already holds, so the tests compare differences and not fixed
        // totals.
        D->Executar(u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote + 50 WHERE cdLote = 1"_s);
        D->Executar(u"UPDATE tbEstoqueExpedicao SET qtLote = qtLote + 6 WHERE cdLote = 3"_s);
        // Reservations of kind 5 without an address, as the expedition batch leaves them, matching
        // the attended units of the two lots.
        for (const auto& [volume, lote, quantidade] : {std::tuple{7210011, 1, 50}, std::tuple{7210021, 3, 6}})
            D->Executar(u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, "
                        u"qtReservada, cdReservaMotivo, cdRegistro) VALUES (1, 5, NULL, :l, :q, 1, :v)"_s,
                        {lote, quantidade, volume});
        D->Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                    u"qtSolicitada, qtConferida) VALUES (7210011, 1, 4, NULL, 50, 50)"_s);
    }
    void TearDown() override
    {
        // The wait is set on the class and not on one object, so it would last into later tests if
        // it were not cleared.
        TSaidaVolume::DefinirEspera({});
        D.reset();
        BancoComModulos::TearDown();
    }
    int Expedicao(int lote) const
    {
        return D->Valor(u"SELECT qtLote FROM tbEstoqueExpedicao WHERE cdLote = :l"_s, {lote}).toInt();
    }
    // Counts just the two volumes of load 21, so reservations of other work in the demo do not
    // matter.
    int Reservas() const
    {
        return D->Valor(u"SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdRegistro IN (7210011, 7210021)"_s)
            .toInt();
    }
    std::unique_ptr<Saidas> D;
};

TEST_F(CascataDemo, TheLoadMovesItsOrdersThroughExpeditionLoadingAndTransit)
{
    // The stock at the start is kept, because the demo's own quantities are included in it.
    const int lote1 = Expedicao(1);
    const int lote3 = Expedicao(3);
    auto carga = TCarga::PegarCarga(21);
    THistorico h = HistoricoDeTeste(Funcao::Cargas);

    // The volumes already are in expedition, so this step must leave the stock as it was; a second
    // move would add 50 units to lot 1.
    carga->AlterarStatusSaidas(7, h);
    for (const qint64 v : {7210011, 7210021})
        EXPECT_EQ(D->StatusDoVolume(v), CodigoDe(StatusVolume::EmExpedicao));
    EXPECT_EQ(Expedicao(1), lote1);

    carga->AlterarStatusSaidas(8, h);
    for (const qint64 v : {7210011, 7210021})
        EXPECT_EQ(D->StatusDoVolume(v), CodigoDe(StatusVolume::Carregado));
    EXPECT_EQ(D->StatusDaSaida(721001), CodigoDe(StatusSaida::Finalizada));
    EXPECT_EQ(D->Valor(u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia WHERE cdVolume = 7210011"_s).toInt(),
              0);
    // Loading deletes the check but keeps the reservations, because the goods still count as
    // expedition stock until the transit.
    EXPECT_EQ(Reservas(), 2);

    carga->AlterarStatusSaidas(9, h);
    for (const qint64 v : {7210011, 7210021})
        EXPECT_EQ(D->StatusDoVolume(v), CodigoDe(StatusVolume::EmTransito));
    EXPECT_EQ(D->Valor(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = 900002"_s).toInt(), 5);
    EXPECT_EQ(Reservas(), 0);
    // The stock falls at the transit and not at the loading, by exactly the attended units: 50 of
    // lot 1 and 6 of lot 3.
    EXPECT_EQ(Expedicao(1), lote1 - 50);
    EXPECT_EQ(Expedicao(3), lote3 - 6);
    // The pattern covers order numbers starting with 7210, so a movement written by mistake for a
    // neighbouring order would appear as an extra row.
    EXPECT_EQ(
        D->Linhas(u"SELECT cdLote, Origem, Destino, qtMovimentada, cdMovimentacaoTipo FROM tbMovimentacao "
                  u"WHERE Destino LIKE 'Saída n.: 7210%' ORDER BY cdLote"_s),
        (QStringList{u"1|Expedição|Saída n.: 721001|50|3"_s, u"3|Expedição|Saída n.: 721002|6|3"_s}));
    // The order on no load did not move.
    EXPECT_EQ(D->StatusDoVolume(7210041), CodigoDe(StatusVolume::EmExpedicao));
}

TEST_F(CascataDemo, OneFailingOrderRollsTheWholeCascadeBack)
{
    auto carga = TCarga::PegarCarga(21);
    THistorico h = HistoricoDeTeste(Funcao::Cargas);
    // Loading comes before the trigger and the snapshot, so the state to return to is the loaded
    // one.
    carga->AlterarStatusSaidas(8, h);
    // The second order's exit from the warehouse is refused, after the first order went.
    Recusar(Conexao(), u"INSERT"_s, u"tbMovimentacao"_s, u"NEW.Destino = 'Saída n.: 721002'"_s);
    const QString antes = FotografiaDoBanco(Conexao());
    QString erro;
    try {
        carga->AlterarStatusSaidas(9, h);
    } catch (const Exception& e) {
        erro = e.Message();
    }
    // The error names the second order, which shows that the cascade had got past the first.
    EXPECT_TRUE(erro.startsWith(u"[TSaida] Erro ao registrar trânsito da Saída 721002: "_s))
        << erro.toStdString();
    EXPECT_FALSE(Conexao().InTransaction());
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    // The first order's transit had already gone through when the second failed. Its volume being
    // loaded again shows that both share one transaction.
    EXPECT_EQ(D->StatusDoVolume(7210011), CodigoDe(StatusVolume::Carregado));
}

} // namespace
