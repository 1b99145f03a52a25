// The separation sheets of a volume on both backends: the pick list (quantity text, the
// address of each lot kind, the line without lots), the lot split, the divergence sheets of
// returnable-box separations (filters, the period, the volume's lines, the stock where the
// product lies with and without the waiting area) and the printed mark.
#include "apoio_saida.h"

#include "frame/data/uDataPacket.h"
#include "frame/uPeriodo.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoControle.h"
#include "masterdata/uTipoEstoque.h"
#include "outbound/uTSaidaVolume.h"
#include "support/uErroTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

// The fields of every row of a packet as "a|b|c" texts.
QStringList Linhas(const TDataPacket& p, const QStringList& campos)
{
    // The bars keep empty fields visible, so a row without a mask reads "Área de Espera||2 Un" and
    // a shifted or missing value cannot pass unnoticed. Row order is kept, so comparing the list
    // also checks the sorting.
    QStringList linhas;
    for (int i = 0; i < p.RecordCount(); ++i) {
        QStringList valores;
        for (const QString& campo : campos)
            valores << p.AsString(i, campo);
        linhas << valores.join(u'|');
    }
    return linhas;
}

// Volume codes in the packet's row order, repeats included, so a comparison catches a wrong sort
// or a doubled row as well as a wrong filter.
QList<qint64> Volumes(const TDataPacket& p)
{
    QList<qint64> volumes;
    for (int i = 0; i < p.RecordCount(); ++i)
        volumes << p.AsLargeInt(i, u"CdVolume"_s);
    return volumes;
}

// Order 1000 of 1 March 2024 with volume 5000 being separated; the picking and pallet masks
// told apart; a second picking address C for product 2, product 3 at A and lot 22 of
// product 2; returnable box type 1.
class FolhasTest : public BancoSaidas
{
protected:
    // The base set-up goes first: the address A, the products 1 and 2 and the lots 11, 12 and 21
    // that the tests use are not created here.
    void SetUp() override
    {
        BancoSaidas::SetUp();
        S->Parametro(u"endMascaraPicking"_s, u"PICK"_s);
        S->Parametro(u"endMascaraPallet"_s, u"PAL"_s);
        // The level text "00" goes with the PICK mask in the expected rows, while "03" in the
        // stock test goes with PAL. C must be filled before the UPDATE that binds it.
        C = S->EnderecoNoNivel(u"010100002"_s, 2, u"00"_s);
        S->Executar(u"UPDATE tbProduto SET cdEndereco = :c WHERE cdProduto = 2"_s, {C});
        S->Produto(3, u"ASPIRINA"_s, A);
        S->Lote(22, 2, u"L22"_s, QDate(2024, 1, 1), QDate(2026, 3, 1));
        S->CaixaTipo(1, u"CAIXA PLÁSTICA"_s, 1000, 200);
        S->Saida(1000, 15, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        S->Volume(5000, 1000, 1, CodigoDe(StatusVolume::EmSeparacao));
    }

    // The temporary object lives until the end of the full expression, so a call such as
    // Volume(5000)->ListarItensImpressao() is valid as long as its packet is stored by value.
    static std::unique_ptr<TSaidaVolume> Volume(qint64 codigo)
    {
        return TSaidaVolume::PegarVolume(QString::number(codigo));
    }

    // A separation into a returnable box of a volume of the order with one product line.
    void Separacao(qint64 volume, qint64 saida, int caixaTipo, bool impressa, int atendida, int separado,
                   int embalagem, const QDateTime& finalizacao)
    {
        // The box code comes from the last three digits of the volume: 6007 gives 9007 and 7001
        // gives 9001. Volumes used in one test must therefore differ in those digits, or two
        // separations would share a box.
        const qint64 caixa = 9000 + volume % 1000;
        S->Caixa(caixa, 1, CodigoDe(StatusCaixa::Ocupada));
        S->Volume(volume, saida, static_cast<int>(volume - 5000), CodigoDe(StatusVolume::Separado), caixaTipo,
                  caixa);
        S->VolumeProduto(volume, 1, atendida, atendida, embalagem);
        // Separado is set afterwards because the row helper is given only the requested, attended
        // and package quantities. Filtering by volume alone is enough while the volume has this
        // single line.
        S->Executar(u"UPDATE tbSaidaVolumeProduto SET Separado = :s WHERE cdVolume = :v"_s,
                    {separado, volume});
        // The separation row is written even when caixaTipo is 0, so such a case differs from a
        // listed one only in the box type stored on the volume.
        S->Executar(u"INSERT INTO TbSeparacaoCaixa (CdCaixa, CdVolume, CdUsuario, PrintDivergencia, "
                    u"DtFinalizacao) VALUES (:c, :v, 1, :p, :d)"_s,
                    {caixa, volume, impressa ? 1 : 0, finalizacao});
    }

    // Reads the mark straight from the table by box and volume together, so the checks do not
    // depend on the sheet queries under test.
    int Impressa(qint64 caixa, qint64 volume) const
    {
        return S
            ->Valor(u"SELECT PrintDivergencia FROM TbSeparacaoCaixa WHERE CdCaixa = :c AND CdVolume = :v"_s,
                    {caixa, volume})
            .toInt();
    }

    // Code of address 010100002, the picking address of product 2; 0 until SetUp fills it.
    int C = 0;
};

// The volume has no lot rows here, so its one product line gives exactly one row and the text
// depends only on units and package size.
TEST_F(FolhasTest, QuantityTextByPackage)
{
    struct Caso
    {
        int unidades;
        int embalagem;
        QString texto;
    };
    // Above one unit per package, the text counts full packages by integer division and drops the
    // rest: 17 / 6 gives 2, with 5 units not shown, and 5 / 6 gives 0. A package size of 1 or 0
    // prints plain units.
    const QList<Caso> casos{
        {7, 1, u"7 Un"_s},
        {1, 1, u"1 Un"_s},
        {12, 6, u"2 Cx(6)"_s},
        {17, 6, u"2 Cx(6)"_s},
        {5, 6, u"0 Cx(6)"_s},
        {240, 12, u"20 Cx(12)"_s},
        // A line without package size is counted in units rather than divided by nothing.
        {9, 0, u"9 Un"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // All cases reuse volume 5000, so the line of the previous case has to go first; otherwise
        // the single-row check would not hold.
        S->Executar(u"DELETE FROM tbSaidaVolumeProduto WHERE cdVolume = 5000"_s);
        S->VolumeProduto(5000, 2, c.unidades, c.unidades, c.embalagem);
        const TDataPacket l = Volume(5000)->ListarItensImpressao();
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_EQ(l.AsString(0, u"qtSolicitada"_s), c.texto);
        // The package size comes back as stored, including the 0 of the last case, even though the
        // text falls back to units.
        EXPECT_EQ(l.AsInteger(0, u"qtEmbalagem"_s), c.embalagem);
    }
}

TEST_F(FolhasTest, PickListAddressPerLotKindAndLineWithoutLots)
{
    const int endereco = CodigoDe(TipoEstoque::Endereco);
    // Product 1: 11 units from lot 11 at A, lots 11 and 12 at the pallet B (one place to
    // pick from), lot 12 in the waiting area, and a cross-docking line with nothing attended.
    S->VolumeProduto(5000, 1, 12, 11, 1);
    // The attended lot quantities 4 + 2 + 3 + 2 + 0 add up to the 11 attended on the line, and the
    // requested ones to its 12.
    S->VolumeLote(5000, 11, endereco, A, 4, 4);
    // Different lots at the same address are merged: 2 of lot 11 and 3 of lot 12 become the single
    // row "5 Un" at 010102001.
    S->VolumeLote(5000, 11, endereco, B, 2, 2);
    S->VolumeLote(5000, 12, endereco, B, 3, 3);
    // Waiting-area stock has no address code, hence 0; its row shows the text "Área de Espera"
    // with an empty mask.
    S->VolumeLote(5000, 12, CodigoDe(TipoEstoque::Espera), 0, 2, 2);
    S->VolumeLote(5000, 12, CodigoDe(TipoEstoque::CrossDocking), 0, 1, 0);
    // Product 2 without lots: its picking address C; product 3 with nothing attended.
    S->VolumeProduto(5000, 2, 7, 7, 1);
    // Requested 5 but attended 0, so product 3 must not appear although it has a picking address.
    S->VolumeProduto(5000, 3, 5, 0, 1);
    // The principal code is inserted second and has the higher cdEAN, so picking the first one
    // found would show the wrong barcode. Product 2 has none and must still be listed, with an
    // empty nmEAN.
    S->Executar(u"INSERT INTO tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) VALUES "
                u"(1, 1, '7890000000019', 0, 1), (2, 1, '7890000000012', 1, 1)"_s);

    const TDataPacket l = Volume(5000)->ListarItensImpressao();
    // Rows follow the address name across products, which puts product 2 between the two addresses
    // of product 1, and the waiting area comes last.
    EXPECT_EQ(
        Linhas(l, {u"nmEndereco"_s, u"endMascara"_s, u"qtSolicitada"_s, u"cdProduto"_s, u"nmEAN"_s}),
        (QStringList{u"010100001|PICK|4 Un|1|7890000000012"_s, u"010100002|PICK|7 Un|2|"_s,
                     u"010102001|PAL|5 Un|1|7890000000012"_s, u"Área de Espera||2 Un|1|7890000000012"_s}));
    for (int i = 0; i < l.RecordCount(); ++i) {
        EXPECT_EQ(l.AsLargeInt(i, u"CdVolume"_s), 5000);
        // QtUnid is the attended total of the whole volume repeated on each row: 11 of product 1
        // plus 7 of product 2.
        EXPECT_EQ(l.AsInteger(i, u"QtUnid"_s), 18);
        EXPECT_EQ(l.AsInteger(i, u"qtConferida"_s), 0);
    }
    EXPECT_EQ(l.AsString(0, u"nmProduto"_s), u"DIPIRONA"_s);

    // A volume with nothing attended has no pick list.
    S->Volume(5001, 1000, 2, CodigoDe(StatusVolume::EmSeparacao));
    S->VolumeProduto(5001, 1, 6, 0, 1);
    EXPECT_EQ(Volume(5001)->ListarItensImpressao().RecordCount(), 0);
}

TEST_F(FolhasTest, LotSplitOnlyForLotControlledProductsFromMoreThanOneLot)
{
    const int endereco = CodigoDe(TipoEstoque::Endereco);
    const int espera = CodigoDe(TipoEstoque::Espera);
    // Product 2 gets two lots at two addresses in the last case, so only its control type can keep
    // it off the split.
    S->Executar(u"UPDATE tbProduto SET cdProdutoControle = :c WHERE cdProduto = 2"_s,
                {CodigoDe(TipoControle::Vencimento)});
    struct LinhaLote
    {
        int lote;
        int tipo;
        int endereco;
        int quantidade;
    };
    // An empty esperado means that the report must have no rows at all.
    struct Caso
    {
        const char* nome;
        qint64 produto;
        QList<LinhaLote> lotes;
        QStringList esperado; // nmEndereco|endMascara|nmLote|qtSolicitada
    };
    // Lot 12 is inserted before lot 11 wherever rows are expected, so the order cannot come from
    // insertion. Quantities are per lot and address in full packages: 7 units give "1 Cx(6)" and 3
    // give "0 Cx(6)", yet the row stays. One lot spread over two addresses is no split, because
    // lots are counted, not places.
    const QList<Caso> casos{
        {"two lots on two addresses",
         1,
         {{12, endereco, B, 6}, {11, endereco, A, 12}},
         {u"010100001|PICK|L11|2 Cx(6)"_s, u"010102001|PAL|L12|1 Cx(6)"_s}},
        {"two lots on one address, by expiry",
         1,
         {{12, endereco, B, 6}, {11, endereco, B, 7}},
         {u"010102001|PAL|L11|1 Cx(6)"_s, u"010102001|PAL|L12|1 Cx(6)"_s}},
        {"a lot in the waiting area",
         1,
         {{12, espera, 0, 3}, {11, endereco, B, 12}},
         {u"010102001|PAL|L11|2 Cx(6)"_s, u"Área de Espera||L12|0 Cx(6)"_s}},
        {"one lot on two addresses", 1, {{11, endereco, A, 6}, {11, endereco, B, 6}}, {}},
        {"one lot", 1, {{11, endereco, A, 12}}, {}},
        {"product controlled by expiry", 2, {{21, endereco, A, 6}, {22, endereco, B, 6}}, {}},
    };
    // Raised before use, so the cases take volumes 6001 to 6006 and need no clean-up between them.
    qint64 volume = 6000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++volume;
        S->Volume(volume, 1000, static_cast<int>(volume - 5000), CodigoDe(StatusVolume::EmSeparacao));
        // The product line carries the sum of its lots, for example 6 + 12 = 18 in the first case,
        // so line and lots agree.
        int total = 0;
        for (const LinhaLote& l : c.lotes) {
            S->VolumeLote(volume, l.lote, l.tipo, l.endereco, l.quantidade, l.quantidade);
            total += l.quantidade;
        }
        S->VolumeProduto(volume, c.produto, total, total, 6);
        const TDataPacket r = Volume(volume)->RelatorioQuebraLote();
        EXPECT_EQ(Linhas(r, {u"nmEndereco"_s, u"endMascara"_s, u"nmLote"_s, u"qtSolicitada"_s}), c.esperado);
        // Does nothing for the cases without rows, which is why the fixed name DIPIRONA holds:
        // only product 1 yields any.
        for (int i = 0; i < r.RecordCount(); ++i) {
            EXPECT_EQ(r.AsLargeInt(i, u"cdProduto"_s), c.produto);
            EXPECT_EQ(r.AsString(i, u"nmProduto"_s), u"DIPIRONA"_s);
            EXPECT_FALSE(r.IsNull(i, u"dtVencimento"_s));
        }
    }
}

TEST_F(FolhasTest, DivergenceSheetFilters)
{
    struct Caso
    {
        qint64 volume;
        int caixaTipo;
        bool impressa;
        int atendida;
        int separado;
        int embalagem;
        bool divergente;        // ImpressaoDivergencia: attended above Separado
        bool divergentePeriodo; // GetDadosImpressaoDivergencia: attended above Separado packages
    };
    // Each case from 6002 to 6005 changes one thing against 6001: already printed, no box type,
    // nothing separated, all separated. 6006 tells the two queries apart: 12 is above 2, but not
    // above 2 packages of 6. In 6007 one package makes 6, still below 12, so both list it. 6008
    // has more separated than attended.
    const QList<Caso> casos{
        {6001, 1, false, 12, 5, 1, true, true},    {6002, 1, true, 12, 5, 1, false, false},
        {6003, 0, false, 12, 5, 1, false, false},  {6004, 1, false, 12, 0, 1, false, false},
        {6005, 1, false, 12, 12, 1, false, false}, {6006, 1, false, 12, 2, 6, true, false},
        {6007, 1, false, 12, 1, 6, true, true},    {6008, 1, false, 12, 13, 1, false, false},
    };
    // Finished in the reverse order of their codes: the sheets follow the finishing time.
    const QDateTime base(QDate(2024, 3, 2), QTime(8, 0));
    // 6001 finishes at 07:59 and 6008 at 07:52, so sorting by volume code would give the opposite
    // order.
    for (const Caso& c : casos)
        Separacao(c.volume, 1000, c.caixaTipo, c.impressa, c.atendida, c.separado, c.embalagem,
                  base.addSecs(-60 * (c.volume - 6000)));
    QList<qint64> divergentes;
    QList<qint64> divergentesPeriodo;
    // Walking the cases backwards gives the finishing order: 6007, 6006, 6001 for the first query
    // and 6007, 6001 for the second.
    for (auto it = casos.crbegin(); it != casos.crend(); ++it) {
        if (it->divergente)
            divergentes << it->volume;
        if (it->divergentePeriodo)
            divergentesPeriodo << it->volume;
    }

    const TDataPacket d = TSaidaVolume::ImpressaoDivergencia();
    EXPECT_EQ(Volumes(d), divergentes);
    // Stops the test before row 0 is read from an empty packet.
    ASSERT_FALSE(d.IsEmpty());
    // The first row is volume 6007, the earliest finished of the divergent ones, hence box 9007
    // and 1 separated.
    EXPECT_EQ(d.AsLargeInt(0, u"CdCaixa"_s), 9007);
    EXPECT_EQ(d.AsLargeInt(0, u"CdProduto"_s), 1);
    EXPECT_EQ(d.AsInteger(0, u"QtAtendida"_s), 12);
    EXPECT_EQ(d.AsInteger(0, u"Separado"_s), 1);

    // The order is dated 1 March but its separations finished on 2 March; finding them in a period
    // of 1 March alone shows that the order's date is what counts.
    const TDataPacket p = TSaidaVolume::GetDadosImpressaoDivergencia(QDate(2024, 3, 1), QDate(2024, 3, 1));
    EXPECT_EQ(Volumes(p), divergentesPeriodo);
}

TEST_F(FolhasTest, DivergenceDataOfThePeriodByWholeDays)
{
    struct Pedido
    {
        qint64 saida;
        QDateTime data;
    };
    // The times sit at the edges of their days: midnight belongs to the day it starts, and 23:30
    // on the last day must still fall inside the period.
    const QList<Pedido> pedidos{
        {1001, QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
        {1002, QDateTime(QDate(2024, 3, 31), QTime(23, 30))},
        {1003, QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
        {1004, QDateTime(QDate(2024, 2, 29), QTime(23, 59))},
    };
    for (const Pedido& p : pedidos) {
        S->Saida(p.saida, 15, p.data);
        // Orders 1001 to 1004 get volumes 7001 to 7004. With 12 attended and 1 separated each one
        // is divergent, so only the period decides. Finishing at the order's own time makes the
        // expected lists chronological.
        Separacao(p.saida + 6000, p.saida, 1, false, 12, 1, 1, p.data);
    }
    struct Caso
    {
        QDate inicio;
        QDate fim;
        QList<qint64> volumes;
    };
    // Both ends are inclusive by whole days: 7002, at 23:30 on 31 March, is in a period ending
    // that day, while 7003, at midnight on 1 April, is not. The last case lists 7004 first because
    // it finished first.
    const QList<Caso> casos{
        {QDate(2024, 3, 1), QDate(2024, 3, 31), {7001, 7002}},
        {QDate(2024, 3, 31), QDate(2024, 3, 31), {7002}},
        {QDate(2024, 4, 1), QDate(2024, 4, 30), {7003}},
        {QDate(2024, 2, 1), QDate(2024, 2, 28), {}},
        {QDate(2024, 2, 29), QDate(2024, 4, 1), {7004, 7001, 7002, 7003}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio.toString(u"yyyy-MM-dd"_s).toStdString() + " " +
                     c.fim.toString(u"yyyy-MM-dd"_s).toStdString());
        EXPECT_EQ(Volumes(TSaidaVolume::GetDadosImpressaoDivergencia(c.inicio, c.fim)), c.volumes);
    }

    struct Recusa
    {
        QDate inicio;
        QDate fim;
        QString mensagem;
    };
    // A default QDate is invalid and stands for a missing date. Reversed dates are refused even
    // when only one day apart, whereas equal dates are accepted in the cases above.
    const QList<Recusa> recusas{
        {QDate(), QDate(2024, 3, 1), u"Data Inicial inválida!"_s},
        {QDate(2024, 3, 1), QDate(), u"Data Final inválida!"_s},
        {QDate(2024, 3, 2), QDate(2024, 3, 1), MensagemDatasInvertidas()},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.mensagem.toStdString());
        EXPECT_EQ(Erro([&] { TSaidaVolume::GetDadosImpressaoDivergencia(r.inicio, r.fim); }), r.mensagem);
    }
}

TEST_F(FolhasTest, DivergentLinesOfAVolumeByProductName)
{
    // Product 2 is inserted before product 1, so DIPIRONA ahead of PARACETAMOL cannot come from
    // insertion order.
    S->VolumeProduto(5000, 2, 10, 10, 1);
    S->VolumeProduto(5000, 1, 8, 8, 1);
    S->VolumeProduto(5000, 3, 5, 5, 1);
    // Product 3 keeps 5 attended and 0 separated; a line with nothing separated is left out, as
    // with volume 6004 in the filter test.
    S->Executar(u"UPDATE tbSaidaVolumeProduto SET Separado = CASE cdProduto WHEN 1 THEN 3 WHEN 2 THEN 4 "
                u"ELSE 0 END WHERE cdVolume = 5000"_s);
    // Volume 5000 has no separation row or box here, so the lines of a volume are found without
    // either.
    const TDataPacket l = TSaidaVolume::ImpressaoDivergenciaProdutos(5000);
    EXPECT_EQ(Linhas(l, {u"NmEndereco"_s, u"CdVolume"_s, u"CdProduto"_s, u"NmProduto"_s, u"QtSolicitada"_s,
                         u"QtAtendida"_s, u"Separado"_s, u"MascaraPicking"_s}),
              (QStringList{u"010100001|5000|1|DIPIRONA|8|8|3|PICK"_s,
                           u"010100002|5000|2|PARACETAMOL|10|10|4|PICK"_s}));
    // A volume that does not exist gives an empty packet, not an error.
    EXPECT_TRUE(TSaidaVolume::ImpressaoDivergenciaProdutos(5999).IsEmpty());
}

TEST_F(FolhasTest, DivergenceStockOnPalletsThenWaitingAreaBySwitch)
{
    const int outroPallet = S->EnderecoNoNivel(u"010103001"_s, 2, u"03"_s);
    const QDateTime entrada(QDate(2024, 2, 1), QTime(10, 0));
    S->NoEndereco(B, 12, 20, entrada);
    // Lot 11 enters a day after lot 12 and lies at the higher address name, yet it is expected
    // first, so neither the oldest entry nor the address name leads the sort.
    S->NoEndereco(outroPallet, 11, 30, entrada.addDays(1));
    S->NoEndereco(A, 11, 10, entrada); // picking: not listed
    S->NoEndereco(B, 21, 40, entrada); // another product
    S->Espera(12, 15, entrada);
    // Lot 21 belongs to product 2 and checks that the product filter also covers the waiting area.
    S->Espera(21, 5, entrada);

    struct Caso
    {
        QString areaEspera;
        QStringList esperado; // nmLote|qtLote|nmEndereco|MascaraPallet|Ordem
    };
    // Ordem is 1 for pallet rows and 2 for the waiting area, which keeps the latter at the end.
    // Lot 12 then appears twice, because its 20 on the pallet and 15 waiting are not added
    // together.
    const QList<Caso> casos{
        {u"0"_s, {u"L11|30|010103001|PAL|1"_s, u"L12|20|010102001|PAL|1"_s}},
        {u"1"_s, {u"L11|30|010103001|PAL|1"_s, u"L12|20|010102001|PAL|1"_s, u"L12|15|Área de Espera||2"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.areaEspera.toStdString());
        // The switch changes between two calls in the same test, so the query must see the new
        // value on the second one.
        S->Parametro(u"saiBuscarAreaEspera"_s, c.areaEspera);
        const TDataPacket e = TSaidaVolume::ImpressaoDivergenciaEstoque(1);
        EXPECT_EQ(Linhas(e, {u"nmLote"_s, u"qtLote"_s, u"nmEndereco"_s, u"MascaraPallet"_s, u"Ordem"_s}),
                  c.esperado);
        for (int i = 0; i < e.RecordCount(); ++i) {
            EXPECT_EQ(e.AsLargeInt(i, u"cdProduto"_s), 1);
            EXPECT_FALSE(e.IsNull(i, u"dtEntrada"_s));
            EXPECT_FALSE(e.IsNull(i, u"dtVencimento"_s));
        }
    }
}

TEST_F(FolhasTest, PrintedMarkOfOneBoxAndVolume)
{
    const QDateTime fim(QDate(2024, 3, 2), QTime(8, 0));
    // The two separations differ only in box, volume and finishing time, so a mark that reached
    // too many rows would show on 9002.
    Separacao(6001, 1000, 1, false, 12, 5, 1, fim);
    Separacao(6002, 1000, 1, false, 12, 5, 1, fim.addSecs(60));

    TSaidaVolume::ImpressaoDivergenciaAtualizaStatus(9001, 6001);
    EXPECT_EQ(Impressa(9001, 6001), 1);
    EXPECT_EQ(Impressa(9002, 6002), 0);
    // The mark takes 6001 off the sheets still to print, while 6002 stays.
    EXPECT_EQ(Volumes(TSaidaVolume::ImpressaoDivergencia()), (QList<qint64>{6002}));
    // Marking it again changes nothing and is no error.
    TSaidaVolume::ImpressaoDivergenciaAtualizaStatus(9001, 6001);
    EXPECT_EQ(Impressa(9001, 6001), 1);

    // A box and volume never separated together: refused, nothing marked.
    EXPECT_EQ(Erro([] { TSaidaVolume::ImpressaoDivergenciaAtualizaStatus(9001, 6002); }),
              u"Operação inválida!\rA Caixa informada não está vinculada ao Volume informado."_s);
    EXPECT_EQ(Impressa(9002, 6002), 0);

    // Inside the caller's transaction the mark goes with its rollback.
    Conexao().BeginTrans();
    TSaidaVolume::ImpressaoDivergenciaAtualizaStatus(9002, 6002);
    EXPECT_EQ(Impressa(9002, 6002), 1);
    Conexao().RollbackTrans();
    EXPECT_EQ(Impressa(9002, 6002), 0);
}

} // namespace
