// The address reports of TEndereco (stock per address, picking occupation, picking use) and
// the release of picking addresses, on both backends.
#include "apoio_produto.h"
#include "frame/core/uException.h"
#include "frame/uTHistorico.h"
#include "masterdata/uTEndereco.h"
#include "support/uTudoOuNada.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Builds a small warehouse through the helper P, then checks what the TEndereco reports return and
// what releasing pickings writes. Each report test calls a static TEndereco method and turns the
// returned packet into text with Linhas or Enderecos, so one list comparison covers rows, values
// and order. Entrada and Pedido add dated movements on top of the seeded data, for the report that
// depends on them. Expected lists rest on the exact rows of SetUp, so a new address or product
// there changes several tests.
class RelatorioEndereco : public BancoProdutos
{
protected:
    // Sector 2 "GERAL": 010100001 (picking of 100001, 10 units of it), 010100002 (picking of
    // 100002, no stock), 010100003 (free, blocked). Sector 3 "FRIOS": 020100001 (free),
    // 020100002 (picking of 100003, 5 units). 100001 takes 2000 cm3 a unit.
    void SetUp() override
    {
        // The base set-up has to come first, because P is used from the next line on.
        BancoProdutos::SetUp();
        P->Setor(2, u"GERAL"_s);
        P->Setor(3, u"FRIOS"_s);
        // The returned keys are kept only for addresses that a product or stock row will point to;
        // the others are created for their presence in the lists.
        const int a1 = P->Endereco(u"010100001"_s, 2);
        const int a2 = P->Endereco(u"010100002"_s, 2);
        P->Endereco(u"010100003"_s, 2);
        P->Bloquear(u"010100003"_s);
        P->Endereco(u"020100001"_s, 3);
        const int b2 = P->Endereco(u"020100002"_s, 3);
        P->Produto(100001, u"DIPIRONA"_s, a1);
        P->Produto(100002, u"BENZETACIL"_s, a2);
        P->Produto(100003, u"CLORETO"_s, b2);
        P->Executar(u"UPDATE tbProduto SET Volume = 2000 WHERE cdProduto = 100001"_s);
        // 100002 gets no stock on purpose: its address is linked to a product yet holds nothing,
        // which is where the reports differ in what they call free.
        P->Estoque(a1, 100001, 1, 10);
        P->Estoque(b2, 100003, 2, 5);
        // Entrada and Pedido write supplier 1 and customer 1 into their rows, so both must exist
        // before a test calls them.
        P->Executar(u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor) VALUES (1, 'FORNECEDOR')"_s);
        P->Executar(u"INSERT INTO tbCliente (cdCliente, nmCliente) VALUES (1, 'CLIENTE')"_s);
    }

    // Keeps the packet's row order, so a comparison also fails on a changed sort. A column without
    // a value leaves an empty place, as in "010100003|GERAL||1|0" for an address with no product.
    static QStringList Linhas(const TDataPacket& p, const QStringList& campos)
    {
        QStringList linhas;
        for (int i = 0; i < p.RecordCount(); ++i) {
            QStringList valores;
            for (const QString& c : campos)
                valores << p.AsString(i, c);
            linhas << valores.join(u'|');
        }
        return linhas;
    }
    static QStringList Enderecos(const TDataPacket& p, const QString& campo = u"NmEndereco"_s)
    {
        return Linhas(p, {campo});
    }

    // The date counts back from today, so the period tests do not age. Header and item share
    // codigo, which ties the product to its receipt.
    void Entrada(int codigo, qint64 produto, int status, int diasAtras)
    {
        P->Executar(
            u"INSERT INTO tbEntrada (cdEntrada, dtEntrada, cdEntradaTipo, cdFornecedor, cdEntradaStatus) "
            u"VALUES (:c, :d, 1, 1, :s)"_s,
            {codigo, QDateTime(QDate::currentDate().addDays(-diasAtras), QTime(10, 0)), status});
        P->Executar(u"INSERT INTO tbEntradaProduto (cdEntrada, cdProduto, qtNotaFiscal) VALUES (:c, :p, 1)"_s,
                    {codigo, produto});
    }
    // One code serves as both order and volume key, so each call makes one order with one volume.
    // The two statuses are separate parameters because the report's answer depends on both.
    void Pedido(int codigo, qint64 produto, int statusPedido, int statusVolume, int diasAtras)
    {
        P->Executar(
            u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente, cdSaidaStatus) VALUES (:c, :d, 1, :s)"_s,
            {codigo, QDateTime(QDate::currentDate().addDays(-diasAtras), QTime(10, 0)), statusPedido});
        // The code is passed twice, first as the volume's own key and then as the order it belongs
        // to.
        P->Executar(
            u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdVolumeStatus) VALUES (:c, :c2, 1, :s)"_s,
            {codigo, codigo, statusVolume});
        P->Executar(
            u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada) VALUES (:c, :p, 1)"_s,
            {codigo, produto});
    }
};
} // namespace

TEST_F(RelatorioEndereco, StockPerAddressBySectorSituationAndRange)
{
    // Every address row, the waiting area's "99999999" included.
    const QStringList todos{u"010100001"_s, u"010100002"_s, u"010100003"_s,
                            u"020100001"_s, u"020100002"_s, u"99999999"_s};
    EXPECT_EQ(Enderecos(TEndereco::GetEnderecoOcupacao({}, u"T"_s, {}, {})), todos);
    // Ticking a sector and unticking it lists every address again.
    EXPECT_EQ(Enderecos(TEndereco::GetEnderecoOcupacao(u"3"_s, u"T"_s, {}, {})),
              (QStringList{u"020100001"_s, u"020100002"_s}));
    EXPECT_EQ(Enderecos(TEndereco::GetEnderecoOcupacao({}, u"T"_s, {}, {})), todos);
    // A blank after the comma in the sector list is accepted. 010100002 is missing although it is
    // a picking address, since "O" asks for stock.
    EXPECT_EQ(Linhas(TEndereco::GetEnderecoOcupacao(u"2, 3"_s, u"O"_s, {}, {}),
                     {u"NmEndereco"_s, u"nmEnderecoSetor"_s, u"CdProduto"_s, u"NmProduto"_s, u"Estoque"_s}),
              (QStringList{u"010100001|GERAL|100001|DIPIRONA|10"_s, u"020100002|FRIOS|100003|CLORETO|5"_s}));
    // "Disponível": no product at the address in the older stock table (a picking address
    // without stock included).
    EXPECT_EQ(Enderecos(TEndereco::GetEnderecoOcupacao({}, u"D"_s, {}, {})),
              (QStringList{u"010100002"_s, u"010100003"_s, u"020100001"_s, u"99999999"_s}));
    // Equal bounds return that one address, so both ends of the range are inclusive.
    const TDataPacket bloqueado = TEndereco::GetEnderecoOcupacao({}, u"T"_s, u"010100003"_s, u"010100003"_s);
    EXPECT_EQ(Linhas(bloqueado, {u"NmEndereco"_s, u"Status"_s}), QStringList{u"010100003|1"_s});
    // Either bound may be left empty. 020100001 lies above the lower bound too, and only the
    // sector keeps it out.
    EXPECT_EQ(Enderecos(TEndereco::GetEnderecoOcupacao(u"2"_s, u"T"_s, u"010100002"_s, {})),
              (QStringList{u"010100002"_s, u"010100003"_s}));
    EXPECT_EQ(Enderecos(TEndereco::GetEnderecoOcupacao({}, u"T"_s, {}, u"010100002"_s)),
              (QStringList{u"010100001"_s, u"010100002"_s}));
}

// The typed bounds are values, never part of the statement; sectors must be numbers.
TEST_F(RelatorioEndereco, StockPerAddressTakesTypedTextAsValues)
{
    // Taken as plain text, the lower bound starts with "0" and goes on, so it sorts after the
    // upper bound "0" and the range is empty.
    EXPECT_TRUE(TEndereco::GetEnderecoOcupacao({}, u"T"_s, u"0' OR '1' = '1"_s, u"0"_s).IsEmpty());
    EXPECT_TRUE(TEndereco::GetEnderecoOcupacao({}, u"T"_s, u"ABC"_s, {}).IsEmpty());
    // Reversed bounds are neither swapped nor refused; they match nothing.
    EXPECT_TRUE(TEndereco::GetEnderecoOcupacao({}, u"T"_s, u"020100001"_s, u"010100001"_s).IsEmpty());
    // The first text begins with a valid number, so checking only the leading digits would let it
    // through.
    for (const QString& setor : {u"2) OR (1 = 1"_s, u"A"_s}) {
        try {
            TEndereco::GetEnderecoOcupacao(setor, u"T"_s, {}, {});
            ADD_FAILURE() << setor.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Setor inválido!"_s);
        }
    }
}

TEST_F(RelatorioEndereco, PickingOccupationByStatusWithStockAndVolume)
{
    const QStringList campos{u"nmEndereco"_s, u"nmEnderecoSetor"_s, u"cdProduto"_s, u"Status"_s,
                             u"estoque"_s};
    // Status 0 lists free and occupied addresses together, but not the waiting area's "99999999",
    // which the stock report does include.
    EXPECT_EQ(
        Linhas(TEndereco::ListarEnderecamento({}, 0), campos),
        (QStringList{u"010100001|GERAL|100001|0|10"_s, u"010100002|GERAL|100002|0|0"_s,
                     u"010100003|GERAL||1|0"_s, u"020100001|FRIOS||0|0"_s, u"020100002|FRIOS|100003|0|5"_s}));
    // "Vazios": no product's picking address, stock 0 and no volume.
    const TDataPacket vazios = TEndereco::ListarEnderecamento({}, 1);
    EXPECT_EQ(Linhas(vazios, {u"nmEndereco"_s, u"estoque"_s}),
              (QStringList{u"010100003|0"_s, u"020100001|0"_s}));
    for (int i = 0; i < vazios.RecordCount(); ++i)
        EXPECT_TRUE(vazios.IsNull(i, u"Volume m3"_s));
    // The product link decides here, not the stock: 010100002 counts as occupied with stock 0,
    // while "D" in GetEnderecoOcupacao lists it as available.
    const TDataPacket ocupados = TEndereco::ListarEnderecamento({}, 2);
    EXPECT_EQ(Enderecos(ocupados, u"nmEndereco"_s),
              (QStringList{u"010100001"_s, u"010100002"_s, u"020100002"_s}));
    // 10 units × 2000 cm3 = 0.02 m3.
    EXPECT_NEAR(ocupados.AsFloat(0, u"Volume m3"_s), 0.02, 1e-9);
    EXPECT_EQ(Enderecos(TEndereco::ListarEnderecamento(u"3"_s, 0), u"nmEndereco"_s),
              (QStringList{u"020100001"_s, u"020100002"_s}));
}

TEST_F(RelatorioEndereco, PickingUseLeavesOutProductsThatMovedWithinThePeriod)
{
    const QStringList campos{u"NmEndereco"_s, u"CdProduto"_s, u"Estoque"_s};
    // Nothing moved: every picking address with a product, by product name.
    EXPECT_EQ(Linhas(TEndereco::AnaliseUsoPicking({}, 1), campos),
              (QStringList{u"010100002|100002|0"_s, u"020100002|100003|5"_s, u"010100001|100001|10"_s}));
    // A finished receipt 300 days ago: moved within 360 days ("1 Ano ou mais"), not within 270.
    Entrada(1, 100002, 2, 300);
    // A month counts as 30 days: 12 reaches back 360 days and takes in the receipt of day 300,
    // while 9 reaches back only 270.
    EXPECT_EQ(Enderecos(TEndereco::AnaliseUsoPicking({}, 12), u"CdProduto"_s),
              (QStringList{u"100003"_s, u"100001"_s}));
    EXPECT_EQ(Enderecos(TEndereco::AnaliseUsoPicking({}, 9), u"CdProduto"_s),
              (QStringList{u"100002"_s, u"100003"_s, u"100001"_s}));
    // A receipt 361 days ago is beyond the year.
    Entrada(2, 100003, 2, 361);
    // 361 days tells 12 × 30 = 360 from a calendar year, under which 100003 would drop out. 100002
    // is still absent because of the first receipt.
    EXPECT_EQ(Enderecos(TEndereco::AnaliseUsoPicking({}, 12), u"CdProduto"_s),
              (QStringList{u"100003"_s, u"100001"_s}));
    // A receipt not yet finished is no movement; a shipped volume is.
    Entrada(3, 100001, 1, 2);
    Pedido(1, 100003, 4, 8, 20);
    // With a period of one month the receipt of 300 days ago no longer counts, so 100002 is back,
    // and 100003 leaves through its order of 20 days ago.
    EXPECT_EQ(Enderecos(TEndereco::AnaliseUsoPicking({}, 1), u"CdProduto"_s),
              (QStringList{u"100002"_s, u"100001"_s}));
    // A volume still being picked is no movement.
    Pedido(2, 100001, 3, 7, 1);
    // Together with the order before it, this tries each status alone: order 3 with volume 7, then
    // order 4 with volume 6. Both are one day old, so only the statuses keep 100001 listed.
    Pedido(3, 100001, 4, 6, 1);
    EXPECT_EQ(Enderecos(TEndereco::AnaliseUsoPicking(u"2"_s, 1), u"CdProduto"_s),
              (QStringList{u"100002"_s, u"100001"_s}));
}

TEST_F(RelatorioEndereco, ReleasingPickingsWritesOneAuditRowPerProductInOneTransaction)
{
    THistorico historico;
    historico.setEstacao(u"ESTACAO"_s);
    // The 2 is the user, found again as cdUsuario in the audit rows. Only the station was set on
    // the history object; function, user and product code are filled in by the call.
    TEndereco::DesvincularPickings({100001, 100002}, 2, historico);
    // 100003 was not in the list, so it must keep its address and stay out of this result.
    EXPECT_EQ(P->Linhas(u"SELECT cdProduto FROM tbProduto WHERE cdEndereco IS NULL ORDER BY cdProduto"_s),
              (QStringList{u"100001"_s, u"100002"_s}));
    EXPECT_EQ(P->Linhas(u"SELECT cdFuncao, cdUsuario, cdRegistro FROM tbHistorico ORDER BY cdRegistro"_s),
              (QStringList{u"86|2|100001"_s, u"86|2|100002"_s}));
}

TEST_F(RelatorioEndereco, ReleasingPickingsIsAllOrNothing)
{
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        // The history object is created inside the lambda, so each run starts with a fresh one and
        // nothing carries over from a run that was cut short.
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [&] {
            THistorico historico;
            TEndereco::DesvincularPickings({100001, 100002, 100003}, 2, historico);
        });
        // Three products, each with a release and an audit row, make six statements; a lower count
        // would mean the failures did not reach all of them.
        EXPECT_GE(comandos, 6);
    }
}
