// The collector separation of a volume on both backends: the working copy and its quantity
// texts, the separator's counts and their separation errors, the lots adjusted on the
// collector, the cancelled separation, the volume's lots, and the box and seals bound to it.
#include "apoio_saida.h"
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uStatusVolume.h"
#include "outbound/uTCaixa.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Order 1 with volume 10 (returnable box type 1) at status 3: product 1 (14 units asked and
// attended, packages of 6) from lot 11 on the picking address A, product 2 (7 units, package 1)
// from lot 21 on the pallet address B, both reserved for the volume by user 1. Sector 2 checks
// the separation and has both SNGPC flags; the masks are told apart.
class SeparacaoColetor : public BancoSaidas
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the lines below use S, and they refer to products 1
        // and 2, lots 11 and 21 and addresses A and B without creating them.
        BancoSaidas::SetUp();
        S->CaixaTipo(1, u"PLASTICA"_s, 1000, 500);
        // The two masks get different texts so that the Mascara column shows which parameter was
        // read. PL is expected only for product 2, whose lot lies at B; the lines without a lot
        // get PK.
        S->Parametro(u"endMascaraPicking"_s, u"PK"_s);
        S->Parametro(u"endMascaraPallet"_s, u"PL"_s);
        // In the working copy these flags come out as 1 on the rows at address A and as 0 on the
        // row at B and on the row without an address.
        S->Executar(u"UPDATE TbEnderecoSetor SET SeparacaoConf = 1, ControlSNGPC = 1, BeepLoteSNGPC = 1 "
                    u"WHERE CdEnderecoSetor = 2"_s);
        S->EAN(1, 1, u"7890000000011"_s, true, 1);
        S->Saida(1, 15, QDateTime(QDate(2025, 3, 10), QTime(8, 0)));
        S->Volume(10, 1, 1, CodigoDe(StatusVolume::EmSeparacao), 1);
        // 14 is not a multiple of 6, so the line tells whole packages from units: 14 / 6 gives 2
        // full packages, and 2 units are left over.
        S->VolumeProduto(10, 1, 14, 14, 6);
        S->VolumeLote(10, 11, 4, A, 14, 14);
        S->Reserva(4, A, 11, 14, 1, 10);
        S->VolumeProduto(10, 2, 7, 7, 1);
        S->VolumeLote(10, 21, 4, B, 7, 7);
        S->Reserva(4, B, 21, 7, 1, 10);
        // The reservations start with user 1 while the operations below run for user 2. The user
        // column in Reservas therefore shows which rows an operation rewrote and which it left
        // alone.
        S->Executar(u"UPDATE tbEstoqueReserva SET cdUsuario = 1"_s);
    }

    // Each call loads a new object from the database, so a test that checks the object's own state
    // after an operation must keep the pointer. It is static, which lets the lambdas without a
    // capture in the status test call it.
    static std::unique_ptr<TSaidaVolume> Volume(qint64 codigo)
    {
        return TSaidaVolume::PegarVolume(QString::number(codigo));
    }
    // One string per row, with the columns joined by a bar. The ORDER BY in the queries below
    // matters, because the lists are compared position by position.
    QStringList Linhas(const QString& sql, const QVariantList& valores = {}) const
    {
        return S->Linhas(sql, valores);
    }
    // Meant for queries that give a single number, such as a COUNT or a lookup by key.
    int Inteiro(const QString& sql, const QVariantList& valores = {}) const
    {
        return S->Valor(sql, valores).toInt();
    }
    // The volume's product lines: product|requested|attended|Separado|cut|separator.
    QStringList Produtos(qint64 volume) const
    {
        // Separado keeps the number as the separator entered it, which may be packages, while
        // attended and cut are units. Two packages of six for 14 units read as 1|14|12|2|2|2 for
        // separator 2. A line without a separator shows 0.
        return Linhas(
            u"SELECT cdProduto, qtSolicitada, qtAtendida, Separado, QtCorte, "
            u"COALESCE(CdUsuario, 0) FROM tbSaidaVolumeProduto WHERE cdVolume = :v ORDER BY cdProduto"_s,
            {volume});
    }
    // The volume's lot lines: lot|kind|address|requested|attended.
    QStringList Lotes(qint64 volume) const
    {
        return Linhas(u"SELECT cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0), qtSolicitada, qtAtendida "
                      u"FROM tbSaidaVolumeLote WHERE cdVolume = :v ORDER BY cdLote, cdEndereco"_s,
                      {volume});
    }
    // The volume's outbound reservations: user|kind|address|lot|units.
    QStringList Reservas(qint64 volume) const
    {
        // The filter on reason 1 and on the volume number leaves out reservations made for
        // anything else. Rows are sorted by lot and address and not by user, so rows of different
        // users can be mixed.
        return Linhas(u"SELECT COALESCE(cdUsuario, 0), cdEstoqueTipo, COALESCE(cdEndereco, 0), cdLote, "
                      u"qtReservada FROM tbEstoqueReserva WHERE cdReservaMotivo = 1 AND cdRegistro = :v "
                      u"ORDER BY cdLote, cdEndereco"_s,
                      {volume});
    }
    QStringList Lacres(qint64 volume) const
    {
        return Linhas(u"SELECT nrLacre FROM tbSaidaVolumeLacre WHERE cdVolume = :v ORDER BY nrLacre"_s,
                      {volume});
    }
    int StatusDaCaixa(qint64 caixa) const
    {
        return Inteiro(u"SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = :c"_s, {caixa});
    }
    int ErrosDeSeparacao(qint64 volume) const
    {
        return Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeErroSeparacao WHERE cdVolume = :v"_s, {volume});
    }
};

// Each inner list must hold five values in the column order: volume, address, lot, units, product.
// So {10, A, 11, 8, 1} means 8 units of product 1 from lot 11 at A for volume 10. No rows at all
// gives a packet that has its columns but is empty.
TDataPacket PacoteDeLotes(const QList<QList<qint64>>& linhas)
{
    TDataPacket p({{u"CdVolume"_s, ftLargeint},
                   {u"CdEndereco"_s, ftInteger},
                   {u"CdLote"_s, ftInteger},
                   {u"QtSolicitada"_s, ftInteger},
                   {u"CdProduto"_s, ftLargeint}});
    for (const QList<qint64>& l : linhas)
        p.AppendRow({l[0], l[1], l[2], l[3], l[4]});
    return p;
}

// Erro starts at 0 on each row, so a 1 found later was written by the binding. The column is
// declared 100 wide, which leaves room for the 51-character seal that VincularLacres must refuse
// by itself.
TDataPacket PacoteDeLacres(const QStringList& lacres)
{
    TDataPacket p({{u"nrLacre"_s, ftString, 100}, {u"Erro"_s, ftInteger}});
    for (const QString& l : lacres)
        p.AppendRow({l, 0});
    return p;
}

// Reads the marks in row order, so the position of a 1 tells which seal was refused.
QList<int> ErrosDoPacote(const TDataPacket& p)
{
    QList<int> erros;
    for (int i = 0; i < p.RecordCount(); ++i)
        erros << p.AsInteger(i, u"Erro"_s);
    return erros;
}
} // namespace

// ---------------------------------------------------------------- the working copy

TEST_F(SeparacaoColetor, WorkingCopyFilledOnceWithTextsMasksUnitsAndFlags)
{
    // Product 3 has no lot line and no picking address: its text comes from the line itself;
    // product 4 has nothing attended and no separator and stays out; product 5 has nothing
    // attended but a separator and comes in.
    S->Produto(3, u"SORO"_s, 0);
    S->Produto(4, u"GAZE"_s, 0);
    // Product 5 gets picking address A but no lot line on the volume. Its expected row still shows
    // A, so the product's own address stands in when there is no lot to give one.
    S->Produto(5, u"LUVA"_s, A);
    S->VolumeProduto(10, 3, 4, 4, 1);
    S->VolumeProduto(10, 4, 5, 0, 1);
    S->VolumeProduto(10, 5, 2, 0, 1);
    // The separator is what brings this line in with nothing attended, and the cut of 2 must reach
    // the QtCorte column.
    S->Executar(u"UPDATE tbSaidaVolumeProduto SET CdUsuario = 2, QtCorte = 2 WHERE cdProduto = 5"_s);
    // Five units of product 1 are already counted in the running check.
    S->Executar(
        u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, "
        u"qtConferida) VALUES (10, 11, 4, :a, 14, 5)"_s,
        {A});
    // Whatever the caller says of the start, an empty table is filled.
    const TDataPacket linhas = TSaidaVolume::GetSeparacaoVolumePrd(10, false);
    // Units of the volume: 6 × 14 + 1 × 7 + 1 × 4 = 95.
    const QStringList esperado{
        u"<null>|<null>|2|PARACETAMOL|7 Un|PL|1|0|95|0|0|0|0|<null>"_s,
        u"<null>|<null>|3|SORO|4 Un|PK|1|0|95|0|0|0|0|<null>"_s,
        u"010100001|%1|1|DIPIRONA|2 Cx(6)|PK|6|5|95|0|1|1|1|7890000000011"_s.arg(A),
        u"010100001|%1|5|LUVA|0 Un|PK|1|0|95|2|1|1|1|<null>"_s.arg(A),
    };
    QStringList lidas;
    // Nulls are written out as a word of their own, because a missing address or EAN must not pass
    // for an empty text or a zero.
    for (int i = 0; i < linhas.RecordCount(); ++i) {
        QStringList c;
        for (const QString& campo :
             {u"NmEndereco"_s, u"CdEndereco"_s, u"CdProduto"_s, u"NmProduto"_s, u"QtSolicitadaTexto"_s,
              u"Mascara"_s, u"QtEmbalagem"_s, u"QtConferida"_s, u"QtVolume"_s, u"QtCorte"_s,
              u"ControlSNGPC"_s, u"BeepLoteSNGPC"_s, u"SeparacaoConf"_s, u"NmEAN"_s})
            c << (linhas.IsNull(i, campo) ? u"<null>"_s : linhas.AsString(i, campo));
        lidas << c.join(u'|');
    }
    // Rows without address come first, then by address name (ties by product).
    EXPECT_EQ(lidas, esperado);
    // DISTINCT brings the four rows down to one only if they all start with the same running
    // values. The null date is replaced by a fixed one so that it compares as a plain value.
    EXPECT_EQ(
        Linhas(u"SELECT DISTINCT QtSeparada, COALESCE(DataHora, '2000-01-01'), Status, QtBipada, QtAjustada, "
               u"Divergente FROM TbSeparacaoVolumePrd WHERE CdVolume = 10"_s)
            .size(),
        1);

    // A second opening, first or not, reads what is there: nothing is filled again.
    S->Executar(u"UPDATE tbSaidaVolumeProduto SET qtAtendida = 1 WHERE cdVolume = 10"_s);
    // With one unit attended on all five lines, a second fill would bring in product 4 as a fifth
    // row and give a total of 6 + 1 + 1 + 1 + 1 = 10. Four rows and 95 units show that the first
    // fill was kept.
    EXPECT_EQ(TSaidaVolume::GetSeparacaoVolumePrd(10, true).RecordCount(), 4);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE CdVolume = 10"_s), 4);
    EXPECT_EQ(Inteiro(u"SELECT QtVolume FROM TbSeparacaoVolumePrd WHERE CdVolume = 10 AND CdProduto = 1"_s),
              95);
}

TEST_F(SeparacaoColetor, QuantityTextsByPackage)
{
    // A package of 1 or 0 is shown in units, so 0 must never reach the division. Any larger
    // package shows whole packages only: 14 / 6 and 12 / 6 both give 2 Cx(6), and 48 / 12 gives 4
    // Cx(12).
    struct Caso
    {
        int unidades;
        int embalagem;
        QString texto;
    };
    const std::vector<Caso> casos{
        {7, 1, u"7 Un"_s},       {12, 6, u"2 Cx(6)"_s}, {14, 6, u"2 Cx(6)"_s},
        {48, 12, u"4 Cx(12)"_s}, {5, 0, u"5 Un"_s},
    };
    // Each case needs a volume of its own, from 101 on, since a volume's working copy is filled
    // only once and a reused one would return the text of the previous case.
    qint64 volume = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        ++volume;
        S->Volume(volume, 1, static_cast<int>(volume), CodigoDe(StatusVolume::EmSeparacao), 1);
        S->VolumeProduto(volume, 1, c.unidades, c.unidades, c.embalagem);
        S->VolumeLote(volume, 11, 4, A, c.unidades, c.unidades);
        const TDataPacket linhas = TSaidaVolume::GetSeparacaoVolumePrd(volume, true);
        ASSERT_EQ(linhas.RecordCount(), 1);
        EXPECT_EQ(linhas.AsString(0, u"QtSolicitadaTexto"_s), c.texto);
    }
}

TEST_F(SeparacaoColetor, WorkingCopyOfAnUnknownVolumeRefused)
{
    // Erro returns the message of the exception that was raised, and an empty string when the call
    // goes through. Tests further down rely on both results.
    EXPECT_EQ(Erro([] { TSaidaVolume::GetSeparacaoVolumePrd(999, true); }),
              u"Código do Volume não encontrado!"_s);
    // The refusal must come before the fill, or rows of a volume that does not exist would stay
    // behind.
    EXPECT_EQ(S->Contar(u"TbSeparacaoVolumePrd"_s), 0);
}

// ---------------------------------------------------------------- the separator's counts

TEST_F(SeparacaoColetor, SeparatedQuantitiesCutsAndErrors)
{
    // conferencia chooses how quantidade is read: 1 means packages, 0 means units. The last three
    // numbers are what the line and the error table must hold after the call.
    struct Caso
    {
        const char* nome;
        int conferencia;
        int quantidade;
        int solicitada;
        int atendidaAntes;
        int embalagem;
        int atendida;
        int corte;
        int erros;
    };
    // The cut is what was attended before less what was counted: 14 − 2 × 6 = 2 in packages, 14 −
    // 10 = 4 in units. Only the count in packages also lowers the attended quantity and records an
    // error row; a short count in units leaves attended at 14.
    const std::vector<Caso> casos{
        // Counted in packages: 2 × 6 of 14 → 12 attended, 2 cut, one error row.
        {"two packages of six for fourteen", 1, 2, 14, 14, 6, 12, 2, 1},
        {"the whole line in packages", 1, 2, 12, 12, 6, 12, 0, 0},
        {"no package found", 1, 0, 6, 6, 6, 0, 6, 1},
        // Counted in units: attended kept, the cut is what was not confirmed.
        {"units short", 0, 10, 14, 14, 6, 14, 4, 0},
        {"units whole", 0, 14, 14, 14, 6, 14, 0, 0},
    };
    qint64 volume = 200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++volume;
        S->Volume(volume, 1, static_cast<int>(volume), CodigoDe(StatusVolume::EmSeparacao), 1);
        S->VolumeProduto(volume, 1, c.solicitada, c.atendidaAntes, c.embalagem);
        S->VolumeLote(volume, 11, 4, A, c.solicitada, c.atendidaAntes);
        // The arguments are the product, the number counted, the separator's user and the way of
        // counting.
        Volume(volume)->SalvaItemSeparacao(1, c.quantidade, 2, c.conferencia);
        // Separado is compared with the raw count, so two packages are stored as 2 and not as 12.
        EXPECT_EQ(Produtos(volume),
                  QStringList{
                      u"1|%1|%2|%3|%4|2"_s.arg(c.solicitada).arg(c.atendida).arg(c.quantidade).arg(c.corte)});
        EXPECT_EQ(
            Inteiro(
                u"SELECT COUNT(*) FROM tbSaidaVolumeProduto WHERE cdVolume = :v AND DataHora IS NOT NULL"_s,
                {volume}),
            1);
        EXPECT_EQ(ErrosDeSeparacao(volume), c.erros);
        // The error row carries address A, where the product's lot line lies, and error type 1.
        if (c.erros > 0) {
            EXPECT_EQ(Linhas(u"SELECT cdProduto, cdEndereco, cdErroTipo FROM tbSaidaVolumeErroSeparacao "
                             u"WHERE cdVolume = :v"_s,
                             {volume}),
                      QStringList{u"1|%1|1"_s.arg(A)});
        }
    }
}

// The second count starts from what the first one left. First 14 − 2 × 6 cuts 2 and leaves 12
// attended; then 12 − 1 × 6 cuts 6 and leaves 6. The stored cut is that last 6, not a sum and not
// 14 − 6 = 8. The error row is not added a second time.
TEST_F(SeparacaoColetor, SeparatorCountsTwiceKeepOneErrorRow)
{
    auto v = Volume(10);
    v->SalvaItemSeparacao(1, 2, 2, 1);
    v->SalvaItemSeparacao(1, 1, 2, 1);
    EXPECT_EQ(ErrosDeSeparacao(10), 1);
    EXPECT_EQ(Produtos(10).first(), u"1|14|6|1|6|2"_s);
}

// The count must not commit on its own when a transaction is already open. If it did, the line or
// its error row would survive the rollback below.
TEST_F(SeparacaoColetor, SeparatorCountJoinsTheCallersTransaction)
{
    const QStringList antes = Produtos(10);
    {
        // The braces keep the transaction's lifetime to this block, so the checks after it read
        // the database once the rollback is done.
        TTransacao t(TdmPrincipal::Principal());
        Volume(10)->SalvaItemSeparacao(1, 2, 2, 1);
        EXPECT_EQ(ErrosDeSeparacao(10), 1);
        t.Rollback();
    }
    // The caller's rollback takes the line and its error row together.
    EXPECT_EQ(Produtos(10), antes);
    EXPECT_EQ(ErrosDeSeparacao(10), 0);
}

TEST_F(SeparacaoColetor, SeparatorCountRefusals)
{
    const QStringList antes = Produtos(10);
    struct Caso
    {
        qint64 volume;
        qint64 produto;
        int quantidade;
        QString mensagem;
    };
    // Product 3 is a valid number to ask for but has no line on volume 10. The messages are a
    // title and a detail separated by a carriage return, and both parts are compared.
    const std::vector<Caso> casos{
        {10, 1, -1, u"Quantidade inválida!\rA quantidade separada não pode ser negativa."_s},
        {10, 3, 1, u"Operação inválida!\rO Produto 3 não pertence a este Volume."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        EXPECT_EQ(Erro([&] { Volume(c.volume)->SalvaItemSeparacao(c.produto, c.quantidade, 2, 1); }),
                  c.mensagem);
    }
    // The object is built by hand with an unknown code instead of being loaded, so the refusal
    // comes from the operation itself and not from the loading.
    TSaidaVolume semVolume;
    semVolume.setCodigo(999);
    EXPECT_EQ(Erro([&] { semVolume.SalvaItemSeparacao(1, 1, 2, 1); }), u"Código do Volume não encontrado!"_s);
    EXPECT_EQ(Produtos(10), antes);
    EXPECT_EQ(ErrosDeSeparacao(10), 0);
}

// ---------------------------------------------------------------- lots adjusted on the collector

TEST_F(SeparacaoColetor, CollectorLotAdjustmentReplacesTheProductsLotsAndReservations)
{
    // Product 1 goes from one lot line of 14 units to two, 8 + 6 = 14, the second from another lot
    // and another address. The last argument is the user who will own the new reservations.
    TSaidaVolume::SalvaAjusteLoteColetor(PacoteDeLotes({{10, A, 11, 8, 1}, {10, B, 12, 6, 1}}), 2);
    // Requested and attended both take the packet's quantity, so lot 11 now asks for 8 and no
    // longer 14. Lot 21 belongs to product 2 and stays as it was.
    EXPECT_EQ(Lotes(10),
              (QStringList{u"11|4|%1|8|8"_s.arg(A), u"12|4|%1|6|6"_s.arg(B), u"21|4|%1|7|7"_s.arg(B)}));
    // Product 2's reservation is untouched; product 1's are the user's new ones.
    EXPECT_EQ(Reservas(10),
              (QStringList{u"2|4|%1|11|8"_s.arg(A), u"2|4|%1|12|6"_s.arg(B), u"1|4|%1|21|7"_s.arg(B)}));
    // An empty packet changes nothing.
    TSaidaVolume::SalvaAjusteLoteColetor(PacoteDeLotes({}), 2);
    EXPECT_EQ(Lotes(10).size(), 3);
}

TEST_F(SeparacaoColetor, CollectorLotAdjustmentRefusalsWriteNothing)
{
    struct Caso
    {
        QList<QList<qint64>> linhas;
        QString mensagem;
    };
    // Three of the cases put a valid row ahead of the one that is refused. An adjustment that
    // wrote row by row and then stopped would leave that first row behind, so the whole packet has
    // to be refused as one.
    const std::vector<Caso> casos{
        {{{10, A, 11, 8, 1}, {10, B, 21, 6, 1}},
         u"Operação inválida!\rO Lote 21 não pertence ao Produto 1."_s},
        {{{10, A, 11, 8, 1}, {10, B, 99, 6, 1}}, u"Operação inválida!\rLote 99 não encontrado."_s},
        {{{10, A, 11, 0, 1}}, u"Quantidade inválida!\rA quantidade de cada Lote deve ser maior que zero."_s},
        {{{10, A, 11, 8, 1}, {10, A, 21, 8, 2}},
         u"Operação inválida!\rOs Lotes informados devem ser de um só Volume e de um só Produto."_s},
        {{{999, A, 11, 8, 1}}, u"Código do Volume não encontrado!"_s},
    };
    // Taken once before the loop: as no case may write, the same volume serves them all.
    const QStringList lotes = Lotes(10);
    const QStringList reservas = Reservas(10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        EXPECT_EQ(Erro([&] { TSaidaVolume::SalvaAjusteLoteColetor(PacoteDeLotes(c.linhas), 2); }),
                  c.mensagem);
        EXPECT_EQ(Lotes(10), lotes);
        EXPECT_EQ(Reservas(10), reservas);
    }
}

// ---------------------------------------------------------------- cancelling a separation

TEST_F(SeparacaoColetor, CancelledSeparationRestoresBothLineKindsAndLeavesOtherVolumes)
{
    // Volume 10 was separated into box 900 by user 2 with product 1 cut; volume 20 is being
    // separated on another collector.
    S->Caixa(900, 1, CodigoDe(StatusCaixa::Ocupada));
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 4, cdCaixa = 900 WHERE cdVolume = 10"_s);
    // The box row names user 2 while the product line and the reservations name user 1. The
    // reservations are expected to end with user 2, which therefore cannot come from either of
    // those.
    S->Executar(
        u"INSERT INTO TbSeparacaoCaixa (CdCaixa, CdVolume, CdUsuario, PrintDivergencia) VALUES (900, 10, 2, 0)"_s);
    S->Executar(u"UPDATE tbSaidaVolumeProduto SET qtAtendida = 12, Separado = 2, QtCorte = 2, CdUsuario = 1, "
                u"DataHora = '2025-03-10 09:00:00' WHERE cdVolume = 10 AND cdProduto = 1"_s);
    // The lot line and the reservation are lowered to 12 along with the product line. The
    // cancellation has to bring all three back to the 14 requested, or they would no longer agree.
    S->Executar(u"UPDATE tbSaidaVolumeLote SET qtAtendida = 12 WHERE cdVolume = 10 AND cdLote = 11"_s);
    S->Executar(u"UPDATE tbEstoqueReserva SET qtReservada = 12 WHERE cdRegistro = 10 AND cdLote = 11"_s);
    S->Volume(20, 1, 2, CodigoDe(StatusVolume::EmSeparacao), 1);
    S->VolumeProduto(20, 2, 6, 6, 1);
    S->VolumeLote(20, 21, 4, B, 6, 6);
    // Both volumes get working rows, so that a deletion not limited to the cancelled volume would
    // show.
    TSaidaVolume::GetSeparacaoVolumePrd(10, true);
    TSaidaVolume::GetSeparacaoVolumePrd(20, true);
    // Volume 20 has a row for the same box 900. Deleting by box number alone would take this row
    // too, so the deletion must go by volume.
    S->Executar(
        u"INSERT INTO TbSeparacaoCaixa (CdCaixa, CdVolume, CdUsuario, PrintDivergencia) VALUES (900, 20, 1, 0)"_s);
    const int historicos = S->Contar(u"tbSaidaVolumeHistorico"_s);

    auto v = Volume(10);
    v->CancelarSeparacao();

    EXPECT_EQ(S->StatusDoVolume(10), CodigoDe(StatusVolume::EmSeparacao));
    // The loaded object must follow the database, because callers may go on using it after the
    // cancellation.
    EXPECT_EQ(v->CodigoStatus(), CodigoDe(StatusVolume::EmSeparacao));
    EXPECT_EQ(S->Contar(u"tbSaidaVolumeHistorico"_s), historicos);
    EXPECT_EQ(StatusDaCaixa(900), CodigoDe(StatusCaixa::Disponivel));
    // Product 2 was never cut, yet its line is checked as well: the reset covers all lines of the
    // volume and clears Separado, the cut and the separator.
    EXPECT_EQ(Produtos(10), (QStringList{u"1|14|14|0|0|0"_s, u"2|7|7|0|0|0"_s}));
    EXPECT_EQ(
        Inteiro(u"SELECT COUNT(*) FROM tbSaidaVolumeProduto WHERE cdVolume = 10 AND DataHora IS NOT NULL"_s),
        0);
    EXPECT_EQ(Lotes(10), (QStringList{u"11|4|%1|14|14"_s.arg(A), u"21|4|%1|7|7"_s.arg(B)}));
    // Units return to 14 and 7, and both reservations now belong to user 2, including the one of
    // lot 21 that had not been reduced.
    EXPECT_EQ(Reservas(10), (QStringList{u"2|4|%1|11|14"_s.arg(A), u"2|4|%1|21|7"_s.arg(B)}));
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE CdVolume = 10"_s), 0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoCaixa WHERE CdVolume = 10"_s), 0);
    // The other volume keeps its working rows, its box row and its lines.
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE CdVolume = 20"_s), 1);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM TbSeparacaoCaixa WHERE CdVolume = 20"_s), 1);
    EXPECT_EQ(Lotes(20), QStringList{u"21|4|%1|6|6"_s.arg(B)});
}

TEST_F(SeparacaoColetor, CancelledSeparationOfAnUnknownVolumeRefused)
{
    TSaidaVolume v;
    v.setCodigo(999);
    EXPECT_EQ(Erro([&] { v.CancelarSeparacao(); }), u"Código do Volume não encontrado!"_s);
}

TEST_F(SeparacaoColetor, VolumeLotsByExpiry)
{
    // A second lot for product 1 with a later expiry than lot 11, so that the order has something
    // to show.
    S->VolumeLote(10, 12, 4, B, 6, 6);
    // Product 0 asks for the lots of all products in the volume; any other number limits the list
    // to that product.
    const auto lotes = [](qint64 produto) {
        const TDataPacket p = TSaidaVolume::GetVolumeLotes(10, produto);
        QStringList l;
        for (int i = 0; i < p.RecordCount(); ++i)
            l << p.AsString(i, u"cdProduto"_s) + u'|' + p.AsString(i, u"nmLote"_s) + u'|' +
                     p.AsDate(i, u"dtVencimento"_s).toString(Qt::ISODate) + u'|' +
                     p.AsString(i, u"qtSolicitada"_s);
        return l;
    };
    EXPECT_EQ(lotes(1), (QStringList{u"1|L11|2026-01-01|14"_s, u"1|L12|2026-06-01|6"_s}));
    EXPECT_EQ(lotes(0),
              (QStringList{u"1|L11|2026-01-01|14"_s, u"1|L12|2026-06-01|6"_s, u"2|L21|2027-01-01|7"_s}));
    // Reading the lots of an unknown volume gives an empty packet and raises nothing, unlike
    // opening its working copy.
    EXPECT_TRUE(TSaidaVolume::GetVolumeLotes(999, 0).IsEmpty());
}

// ---------------------------------------------------------------- boxes

TEST_F(SeparacaoColetor, BoxBindingByTheBoxStatus)
{
    // The withdrawn box below is given reason 1, so that reason needs a row to refer to.
    S->Executar(
        u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES (1, 'QUEBRADA')"_s);
    struct Caso
    {
        const char* nome;
        int status;
        QString mensagem;
        // The new box's status and the previous box's after the binding.
        int statusFinal;
        int anteriorFinal;
    };
    const int livre = CodigoDe(StatusCaixa::Disponivel);
    const int ocupada = CodigoDe(StatusCaixa::Ocupada);
    const QString outro = u"Operação inválida!\rA Caixa informada já está vinculada a outro Volume."_s;
    // An empty message means the binding goes through: the new box becomes occupied and the
    // previous one is freed. In a refusal both boxes keep the status they had, so the previous box
    // must not be released before the new one is accepted.
    const std::vector<Caso> casos{
        {"available", livre, {}, ocupada, livre},
        {"bound to another volume", ocupada, outro, ocupada, ocupada},
        {"at the store: returned first", CodigoDe(StatusCaixa::EmLoja), {}, ocupada, livre},
        {"withdrawn: returned first", CodigoDe(StatusCaixa::Retirada), {}, ocupada, livre},
        {"travelling with another volume", CodigoDe(StatusCaixa::EmTransito), outro,
         CodigoDe(StatusCaixa::EmTransito), ocupada},
    };
    // Each case takes one new volume and two new boxes, 9001 and 9002 for the first, so no box
    // carries a status over from an earlier case.
    qint64 volume = 300;
    qint64 caixa = 9000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++volume;
        const qint64 anterior = ++caixa;
        const qint64 nova = ++caixa;
        S->Caixa(anterior, 1, ocupada);
        S->Caixa(nova, 1, c.status);
        // Only a withdrawn box has a reason. Binding it must clear that reason, which the count
        // further down checks by expecting 0.
        if (c.status == CodigoDe(StatusCaixa::Retirada))
            S->Executar(u"UPDATE tbCaixa SET cdCaixaMotivoRetirada = 1 WHERE cdCaixa = :c"_s, {nova});
        S->Volume(volume, 1, static_cast<int>(volume), CodigoDe(StatusVolume::EmSeparacao), 1, anterior);
        auto v = Volume(volume);
        EXPECT_EQ(Erro([&] { v->VincularCaixa(TCaixa::PegarCaixa(nova)); }), c.mensagem);
        EXPECT_EQ(StatusDaCaixa(nova), c.statusFinal);
        EXPECT_EQ(StatusDaCaixa(anterior), c.anteriorFinal);
        // A refused binding leaves the previous box both in the table and in the loaded object, so
        // the object may only change once the binding has succeeded.
        const qint64 doVolume = c.mensagem.isEmpty() ? nova : anterior;
        EXPECT_EQ(S->Valor(u"SELECT cdCaixa FROM tbSaidaVolume WHERE cdVolume = :v"_s, {volume}).toLongLong(),
                  doVolume);
        EXPECT_EQ(v->CodigoCaixa(), doVolume);
        EXPECT_EQ(
            Inteiro(
                u"SELECT COUNT(*) FROM tbCaixa WHERE cdCaixa = :c AND cdCaixaMotivoRetirada IS NOT NULL"_s,
                {nova}),
            0);
        // The box held by the object must show the new status too, and not the one it had when it
        // was loaded.
        if (c.mensagem.isEmpty()) {
            ASSERT_NE(v->Caixa(), nullptr);
            EXPECT_EQ(v->Caixa()->Status().Codigo(), ocupada);
        }
    }
}

TEST_F(SeparacaoColetor, BoxBindingOfTheSameBoxOrAnUnknownOne)
{
    // For a box of another volume, occupied means a refusal. The volume's own box has the same
    // status, so it must be recognised by its number before the status is judged.
    S->Caixa(900, 1, CodigoDe(StatusCaixa::Ocupada));
    S->Executar(u"UPDATE tbSaidaVolume SET cdCaixa = 900 WHERE cdVolume = 10"_s);
    auto v = Volume(10);
    // The box the volume holds already: nothing to do, no refusal.
    EXPECT_EQ(Erro([&] { v->VincularCaixa(TCaixa::PegarCaixa(900)); }), QString());
    EXPECT_EQ(StatusDaCaixa(900), CodigoDe(StatusCaixa::Ocupada));
    // A box that does not exist.
    auto desconhecida = std::make_unique<TCaixa>();
    desconhecida->setCodigo(999);
    // The binding takes ownership of the box, and the pointer is empty after the move. A null box
    // gets the same message as an unknown one, and neither changes the box already bound.
    EXPECT_EQ(Erro([&] { v->VincularCaixa(std::move(desconhecida)); }), u"Código da Caixa não encontrado!"_s);
    EXPECT_EQ(Erro([&] { v->VincularCaixa(nullptr); }), u"Código da Caixa não encontrado!"_s);
    EXPECT_EQ(S->Valor(u"SELECT cdCaixa FROM tbSaidaVolume WHERE cdVolume = 10"_s).toLongLong(), 900);
}

// ---------------------------------------------------------------- seals

TEST_F(SeparacaoColetor, SealsHeldByAVolumeFromCheckedToInTransitFailTheWholeBinding)
{
    struct Caso
    {
        StatusVolume status;
        bool recusado;
    };
    const std::vector<Caso> casos{
        {StatusVolume::EmConferencia, false}, {StatusVolume::Conferido, true},
        {StatusVolume::EmExpedicao, true},    {StatusVolume::Carregado, true},
        {StatusVolume::EmTransito, true},     {StatusVolume::Entregue, false},
        {StatusVolume::Cancelado, false},
    };
    // Volume 30 holds X9 for the whole test and only its status changes. The first case is
    // accepted and the second must still find X9 here, so binding a seal does not take it away
    // from the other volume.
    S->Volume(30, 1, 3, CodigoDe(StatusVolume::EmSeparacao), 1);
    S->Executar(u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (30, 'X9')"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(CodigoDe(c.status));
        // Accepted cases replace the seals of volume 10, so they are put back to A1 and A2 before
        // each case.
        S->Executar(u"DELETE FROM tbSaidaVolumeLacre WHERE cdVolume = 10"_s);
        S->Executar(u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (10, 'A1')"_s);
        S->Executar(u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (10, 'A2')"_s);
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s WHERE cdVolume = 30"_s,
                    {CodigoDe(c.status)});
        // The contested seal stands between two free ones, so the marks 0, 1, 0 show that it alone
        // is blamed. The packet is declared outside the lambda because its marks are read after
        // the exception.
        TDataPacket lacres = PacoteDeLacres({u"N1"_s, u"X9"_s, u"N2"_s});
        auto v = Volume(10);
        // ValidarLacre applies the same rule to one seal and answers with a bool, where the
        // binding raises an exception.
        EXPECT_EQ(v->ValidarLacre(u"X9"_s), !c.recusado);
        EXPECT_TRUE(v->ValidarLacre(u"N1"_s));
        const QString erro = Erro([&] { v->VincularLacres(lacres); });
        if (c.recusado) {
            EXPECT_EQ(erro, u"Operação inválida!\rExistem lacres vinculados a outros Volumes."_s);
            // The old seals stay; the refused seal is marked on its own row.
            EXPECT_EQ(Lacres(10), (QStringList{u"A1"_s, u"A2"_s}));
            EXPECT_EQ(ErrosDoPacote(lacres), (QList<int>{0, 1, 0}));
        } else {
            EXPECT_EQ(erro, QString());
            EXPECT_EQ(Lacres(10), (QStringList{u"N1"_s, u"N2"_s, u"X9"_s}));
            EXPECT_EQ(ErrosDoPacote(lacres), (QList<int>{0, 0, 0}));
        }
    }
}

TEST_F(SeparacaoColetor, SealsOfTheVolumeItselfAndRepeatedOnesBindOnce)
{
    S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = 6 WHERE cdVolume = 10"_s);
    S->Executar(u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (10, 'A1')"_s);
    // A1 is already held by this very volume and must not count as held by another. " B2 " loses
    // its blanks and then equals the third row, so three rows become two seals.
    TDataPacket lacres = PacoteDeLacres({u"A1"_s, u" B2 "_s, u"B2"_s});
    Volume(10)->VincularLacres(lacres);
    EXPECT_EQ(Lacres(10), (QStringList{u"A1"_s, u"B2"_s}));
    // No seal at all clears the volume's seals.
    TDataPacket nenhum = PacoteDeLacres({});
    // An empty seal packet is a real request to clear, whereas an empty packet in the lot
    // adjustment changes nothing.
    Volume(10)->VincularLacres(nenhum);
    EXPECT_TRUE(Lacres(10).isEmpty());
}

TEST_F(SeparacaoColetor, BlankAndLongSealsRefusedWithTheOldOnesKept)
{
    S->Executar(u"INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (10, 'A1')"_s);
    struct Caso
    {
        QStringList lacres;
        QString mensagem;
    };
    // One character above the limit of 50. The refusal quotes the whole seal, so it must not be
    // shortened on the way.
    const QString longo = QString(51, u'7');
    // A valid N1 comes before the refused seal in two cases. A1 must still be the only one stored,
    // so the seals are checked before the old ones are deleted.
    const std::vector<Caso> casos{
        {{u"N1"_s, u"   "_s}, u"Operação inválida!\rInforme o número de todos os Lacres."_s},
        {{u""_s}, u"Operação inválida!\rInforme o número de todos os Lacres."_s},
        {{u"N1"_s, longo}, u"Operação inválida!\rO Lacre \""_s + longo + u"\" tem mais de 50 caracteres."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        TDataPacket lacres = PacoteDeLacres(c.lacres);
        EXPECT_EQ(Erro([&] { Volume(10)->VincularLacres(lacres); }), c.mensagem);
        EXPECT_EQ(Lacres(10), QStringList{u"A1"_s});
    }
    // Fifty characters fit.
    TDataPacket cinquenta = PacoteDeLacres({QString(50, u'7')});
    Volume(10)->VincularLacres(cinquenta);
    EXPECT_EQ(Lacres(10), QStringList{QString(50, u'7')});
    TSaidaVolume semVolume;
    semVolume.setCodigo(999);
    TDataPacket um = PacoteDeLacres({u"N1"_s});
    EXPECT_EQ(Erro([&] { semVolume.VincularLacres(um); }), u"Código do Volume não encontrado!"_s);
}

// ---------------------------------------------------------------- statuses

TEST_F(SeparacaoColetor, StatusChangesOfEveryOperation)
{
    // The operation is stored here and runs only inside the loop, after the volume has been put in
    // the status the case starts from.
    struct Caso
    {
        const char* nome;
        StatusVolume antes;
        std::function<void()> operacao;
        StatusVolume depois;
    };
    const std::vector<Caso> casos{
        {"working copy", StatusVolume::EmSeparacao, [] { TSaidaVolume::GetSeparacaoVolumePrd(10, true); },
         StatusVolume::EmSeparacao},
        {"separator's count", StatusVolume::EmSeparacao, [] { Volume(10)->SalvaItemSeparacao(1, 2, 2, 1); },
         StatusVolume::EmSeparacao},
        {"lots adjusted", StatusVolume::EmSeparacao,
         [this] {
             // 12 units are accepted although the line asks for 14, so the adjustment does not
             // require its total to match the line.
             TSaidaVolume::SalvaAjusteLoteColetor(PacoteDeLotes({{10, A, 11, 12, 1}}), 2);
         },
         StatusVolume::EmSeparacao},
        {"separation cancelled when separated", StatusVolume::Separado,
         [] { Volume(10)->CancelarSeparacao(); }, StatusVolume::EmSeparacao},
        {"separation cancelled when in separation", StatusVolume::EmSeparacao,
         [] { Volume(10)->CancelarSeparacao(); }, StatusVolume::EmSeparacao},
        {"box bound", StatusVolume::EmSeparacao, [] { Volume(10)->VincularCaixa(TCaixa::PegarCaixa(950)); },
         StatusVolume::EmSeparacao},
        {"seals bound", StatusVolume::Conferido,
         [] {
             TDataPacket lacres = PacoteDeLacres({u"Z1"_s});
             Volume(10)->VincularLacres(lacres);
         },
         StatusVolume::Conferido},
    };
    // The box can be created after the table of cases because the lambda looks it up only when it
    // is called.
    S->Caixa(950, 1, CodigoDe(StatusCaixa::Disponivel));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases share volume 10, and what they write to its lines and lots adds up. Only what
        // the checks depend on is set again: the status, and an empty box so that box 950 can be
        // bound.
        S->Executar(u"UPDATE tbSaidaVolume SET cdVolumeStatus = :s, cdCaixa = NULL WHERE cdVolume = 10"_s,
                    {CodigoDe(c.antes)});
        S->Executar(u"UPDATE tbCaixa SET cdCaixaStatus = 1 WHERE cdCaixa = 950"_s);
        // The counts are taken after the direct updates and just before the operation, so a
        // difference can only come from the operation itself.
        const int historicos = S->Contar(u"tbSaidaVolumeHistorico"_s);
        const int auditoria = S->Contar(u"tbHistorico"_s);
        const int saida = S->StatusDaSaida(1);
        // An operation that raised would leave the status unchanged and could seem to pass where
        // before and after are equal, so the test stops here in that case.
        ASSERT_EQ(Erro(c.operacao), QString());
        EXPECT_EQ(S->StatusDoVolume(10), CodigoDe(c.depois));
        // None of them writes a status-history row, an audit row or the order's status.
        EXPECT_EQ(S->Contar(u"tbSaidaVolumeHistorico"_s), historicos);
        EXPECT_EQ(S->Contar(u"tbHistorico"_s), auditoria);
        EXPECT_EQ(S->StatusDaSaida(1), saida);
    }
}
