// The processing plans of an order (closed cases and the fractional rest) and the data of the
// separation labels, on both backends.
#include "apoio_saida.h"
#include "frame/core/uException.h"
#include "outbound/uTSaida.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class Planos : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        C = S->EnderecoNoNivel(u"010103001"_s, 2, u"03"_s);
        // Product 1 asks 3 months of shelf life: lot 31 has exactly 90 days, 32 only 89
        // (2 months), 33 more than a year, 34 expired; lot 41 of product 2.
        S->Executar(u"UPDATE tbProduto SET ValidadeMinimaSaida = 3 WHERE cdProduto = 1"_s);
        const QDate hoje = QDate::currentDate();
        S->Lote(31, 1, u"L31"_s, QDate(2024, 1, 1), hoje.addDays(90));
        S->Lote(32, 1, u"L32"_s, QDate(2024, 1, 1), hoje.addDays(89));
        S->Lote(33, 1, u"L33"_s, QDate(2024, 1, 1), hoje.addDays(400));
        S->Lote(34, 1, u"L34"_s, QDate(2024, 1, 1), hoje.addDays(-10));
        S->Lote(41, 2, u"L41"_s, QDate(2024, 1, 1), hoje.addDays(200));
        S->Saida(1, 15, Dia);
    }

    QString Nome(int e) const
    {
        return e == A ? u"A"_s : e == B ? u"B"_s : e == C ? u"C"_s : QString::number(e);
    }
    // "Ordem|product|cases|kind|address|lot|free" of the closed-case plan of order 1.
    QStringList Fechada(qint64 saida = 1) const
    {
        TSaida s;
        s.setCodigo(saida);
        const TDataPacket l = s.ListarCaixaFechada();
        QStringList linhas;
        for (int i = 0; i < l.RecordCount(); ++i)
            linhas << u"%1|%2|%3|%4|%5|%6|%7"_s.arg(l.AsInteger(i, u"Ordem"_s))
                          .arg(l.AsLargeInt(i, u"cdProduto"_s))
                          .arg(l.AsInteger(i, u"qtCaixas"_s))
                          .arg(l.AsInteger(i, u"cdEstoqueTipo"_s))
                          .arg(Nome(l.AsInteger(i, u"cdEndereco"_s)))
                          .arg(l.AsInteger(i, u"cdLote"_s))
                          .arg(l.AsInteger(i, u"qtDisponivel"_s));
        return linhas;
    }
    // "product|package|left|volume|weight|address|free" of the fractional plan of order 1.
    QStringList Fracionada() const
    {
        TSaida s;
        s.setCodigo(1);
        const TDataPacket l = s.ListarCaixaFracionada();
        QStringList linhas;
        for (int i = 0; i < l.RecordCount(); ++i)
            linhas << u"%1|%2|%3|%4|%5|%6|%7"_s.arg(l.AsLargeInt(i, u"cdProduto"_s))
                          .arg(l.AsInteger(i, u"qtEmbalagem"_s))
                          .arg(l.AsInteger(i, u"qtSolicitada"_s))
                          .arg(l.AsInteger(i, u"VolumeProduto"_s))
                          .arg(l.AsInteger(i, u"PesoProduto"_s))
                          .arg(l.AsString(i, u"nmEndereco"_s))
                          .arg(l.AsInteger(i, u"qtDisponivel"_s));
        return linhas;
    }

    int C = 0;
    const QDateTime Dia{QDate(2025, 3, 10), QTime(8, 0)};
};
} // namespace

TEST_F(Planos, ClosedCasesComeFromPalletsWithTheShelfLifeInTheirOrder)
{
    // 30 units of product 1 in cases of 12 make 2 cases; 5 of product 2 (cases of 6) none.
    S->SaidaProduto(1, 1, 30, 12);
    S->SaidaProduto(1, 2, 5, 6);
    S->NoEndereco(B, 31, 24, QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    // Lot 33 entered the same day at B (later in the day) and at C: the day only counts, then
    // the address name.
    S->NoEndereco(C, 33, 36, QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    S->NoEndereco(B, 33, 12, QDateTime(QDate(2025, 1, 1), QTime(17, 0)));
    // Too short a shelf life, expired, on a picking address, below one case, another product.
    S->NoEndereco(B, 32, 30, Dia);
    S->NoEndereco(C, 34, 30, Dia);
    S->NoEndereco(A, 31, 50, Dia);
    S->NoEndereco(C, 31, 11, Dia);
    S->NoEndereco(B, 41, 30, Dia);
    EXPECT_EQ(Fechada(), (QStringList{u"1|1|2|4|B|31|24"_s, u"1|1|2|4|B|33|12"_s, u"1|1|2|4|C|33|36"_s}));
    const TDataPacket l = [] {
        TSaida s;
        s.setCodigo(1);
        return s.ListarCaixaFechada();
    }();
    EXPECT_EQ(l.AsString(0, u"nmEndereco"_s), u"010102001"_s);
    EXPECT_EQ(l.AsInteger(0, u"Embalagem"_s), 12);
    EXPECT_EQ(l.AsString(0, u"dtEntrada"_s).left(10), u"2025-01-02"_s);
    EXPECT_EQ(l.AsString(0, u"dtVencimento"_s).left(10),
              QDate::currentDate().addDays(90).toString(Qt::ISODate));
}

TEST_F(Planos, ClosedCasesSubtractReservationsWaitingAreaAndReplenishment)
{
    S->SaidaProduto(1, 1, 24, 12);
    S->NoEndereco(B, 31, 30, Dia);
    S->Espera(33, 30, Dia);
    // A kind-7 reservation (stock on its way to picking) counts against the pallet stock.
    S->Reserva(CodigoDe(TipoEstoque::ReposicaoFlowRack), B, 31, 10,
               CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    // Reservations elsewhere do not.
    S->Reserva(CodigoDe(TipoEstoque::Endereco), C, 31, 10, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    S->Reserva(CodigoDe(TipoEstoque::Endereco), B, 33, 10, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    S->Reserva(CodigoDe(TipoEstoque::Espera), 0, 33, 6, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    EXPECT_EQ(Fechada(), QStringList{u"1|1|2|4|B|31|20"_s});
    // The closed-case plan subtracts reservations whatever their reason.
    S->Executar(u"UPDATE tbEstoqueReservaMotivo SET BloqueiaEstoque = 0"_s);
    EXPECT_EQ(Fechada(), QStringList{u"1|1|2|4|B|31|20"_s});
    // The waiting area with its own reservations, after the pallets.
    S->Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    EXPECT_EQ(Fechada(), (QStringList{u"1|1|2|4|B|31|20"_s, u"2|1|2|1|0|33|24"_s}));
    S->Parametro(u"saiBuscarAreaEspera"_s, u"0"_s);
    // Collections not started of open replenishments, when asked.
    S->Executar(
        u"INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo) VALUES (1, 1, 1)"_s);
    S->Executar(
        u"INSERT INTO tbReposicao (cdReposicao, cdReposicaoStatus, cdReposicaoTipo) VALUES (2, 3, 1)"_s);
    S->Executar(u"INSERT INTO TbReposicaoColeta (cdReposicao, CdEndereco, CdProduto, CdLote, QtLote, QtRepo, "
                u"QtAtendida) VALUES (1, :b, 1, 31, 30, 8, 0), (1, :b2, 1, 31, 30, 5, 5), "
                u"(2, :b3, 1, 31, 30, 7, 0)"_s,
                {B, B, B});
    EXPECT_EQ(Fechada(), QStringList{u"1|1|2|4|B|31|20"_s});
    S->Parametro(u"saiDesconsiderarReposicao"_s, u"1"_s);
    EXPECT_EQ(Fechada(), QStringList{u"1|1|2|4|B|31|12"_s});
    // One more unit reserved and the row is below one case.
    S->Reserva(CodigoDe(TipoEstoque::Endereco), B, 31, 1, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    EXPECT_TRUE(Fechada().isEmpty());
}

TEST_F(Planos, ClosedCasesOfAProductWithoutPackageReadNoCase)
{
    S->Executar(u"UPDATE tbProduto SET Embalagem = 0 WHERE cdProduto = 2"_s);
    S->SaidaProduto(1, 2, 5, 0);
    S->NoEndereco(B, 41, 3, Dia);
    EXPECT_EQ(Fechada(), QStringList{u"1|2|0|4|B|41|3"_s});
}

TEST_F(Planos, FractionalRestAgainstFreeStockAndWhatOthersWereOffered)
{
    S->CaixaTipo(1, u"CAIXA PLÁSTICA"_s, 27000, 300);
    // Order 1: 30 of product 1 in packages of 6, 12 already in a volume; 4 of product 2
    // (package 0 read as 1; volume and weight 0 read as 1).
    S->SaidaProduto(1, 1, 30, 6);
    S->SaidaProduto(1, 2, 4, 0);
    S->Executar(u"UPDATE tbProduto SET Volume = 0, Peso = 0 WHERE cdProduto = 2"_s);
    S->Volume(100, 1, 1, CodigoDe(StatusVolume::Processado));
    S->VolumeProduto(100, 1, 12, 12, 12);
    // Stock: lot 31 at A 20 and at B 5 (below one package), lot 32 without the shelf life,
    // the waiting area, product 2 at B.
    S->NoEndereco(A, 31, 20, Dia);
    S->NoEndereco(B, 31, 5, Dia);
    S->NoEndereco(B, 32, 30, Dia);
    S->Espera(33, 10, Dia);
    S->NoEndereco(B, 41, 2, Dia);
    // Promised: a blocking reservation of 3, and order 2 (same type, waiting) with a returnable
    // box of 4 not yet in separation.
    S->Reserva(CodigoDe(TipoEstoque::Endereco), A, 31, 3, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    S->Reserva(CodigoDe(TipoEstoque::Espera), 0, 33, 2, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    S->Saida(2, 16, Dia, 1, CodigoDe(StatusSaida::Aberta));
    S->Volume(200, 2, 1, CodigoDe(StatusVolume::Processado), 1);
    S->VolumeProduto(200, 1, 4, 0, 6);
    // Not promised: a closed case, a box in separation, another type, an order in separation.
    S->Volume(201, 2, 2, CodigoDe(StatusVolume::Processado), 0);
    S->VolumeProduto(201, 1, 50, 0, 6);
    S->Volume(202, 2, 3, CodigoDe(StatusVolume::EmSeparacao), 1);
    S->VolumeProduto(202, 1, 50, 0, 6);
    S->Saida(3, 16, Dia, 2, CodigoDe(StatusSaida::Aberta));
    S->Volume(300, 3, 1, CodigoDe(StatusVolume::Processado), 1);
    S->VolumeProduto(300, 1, 50, 0, 6);
    S->Saida(4, 16, Dia, 1, CodigoDe(StatusSaida::EmSeparacao));
    S->Volume(400, 4, 1, CodigoDe(StatusVolume::Impresso), 1);
    S->VolumeProduto(400, 1, 50, 0, 6);
    // Product 2 has no picking address: it comes first.
    EXPECT_EQ(Fracionada(), (QStringList{u"2|1|4|1|1||2"_s, u"1|6|18|1000|250|010100001|13"_s}));
    S->Parametro(u"saiBuscarAreaEspera"_s, u"1"_s);
    EXPECT_EQ(Fracionada(), (QStringList{u"2|1|4|1|1||2"_s, u"1|6|18|1000|250|010100001|21"_s}));
    // Only reservations of a blocking reason are promised stock.
    S->Executar(u"UPDATE tbEstoqueReservaMotivo SET BloqueiaEstoque = 0 WHERE cdReservaMotivo = %1"_s.arg(
        CodigoDe(MotivoReserva::TransferenciaPicking)));
    EXPECT_EQ(Fracionada(), (QStringList{u"2|1|4|1|1||2"_s, u"1|6|18|1000|250|010100001|26"_s}));
    S->Executar(u"UPDATE tbEstoqueReservaMotivo SET BloqueiaEstoque = 1 WHERE cdReservaMotivo = %1"_s.arg(
        CodigoDe(MotivoReserva::TransferenciaPicking)));
    // What is left of product 1 below one package: no row.
    S->Executar(u"UPDATE tbSaidaVolumeProduto SET qtSolicitada = 27 WHERE cdVolume = 100"_s);
    EXPECT_EQ(Fracionada(), QStringList{u"2|1|4|1|1||2"_s});
    // Free stock below one package: no row.
    S->Executar(u"UPDATE tbSaidaVolumeProduto SET qtSolicitada = 12 WHERE cdVolume = 100"_s);
    S->Reserva(CodigoDe(TipoEstoque::Endereco), A, 31, 16, CodigoDe(MotivoReserva::TransferenciaPicking), 0);
    EXPECT_EQ(Fracionada(), QStringList{u"2|1|4|1|1||2"_s});
}

TEST_F(Planos, SeparationLabels)
{
    S->CaixaTipo(1, u"CAIXA PLÁSTICA"_s, 27000, 300);
    S->SaidaProduto(1, 1, 42, 12);
    S->Volume(100, 1, 1, CodigoDe(StatusVolume::Processado));
    S->VolumeLote(100, 11, CodigoDe(TipoEstoque::Endereco), B, 12, 0);
    S->VolumeLote(100, 12, CodigoDe(TipoEstoque::Espera), 0, 6, 0);
    S->VolumeLote(100, 11, CodigoDe(TipoEstoque::Endereco), C, 24, 0);
    // Printed already, a box, a printed box.
    S->Volume(101, 1, 2, CodigoDe(StatusVolume::Impresso));
    S->VolumeLote(101, 11, CodigoDe(TipoEstoque::Endereco), B, 12, 0);
    S->Volume(102, 1, 3, CodigoDe(StatusVolume::Processado), 1);
    S->VolumeProduto(102, 1, 5, 0, 1);
    S->VolumeLote(102, 11, CodigoDe(TipoEstoque::Endereco), A, 5, 0);
    S->Volume(103, 1, 4, CodigoDe(StatusVolume::Impresso), 1);
    // Order 2 of client 1234 the same day, of another route.
    S->Cliente(1234, u"MERCADO"_s, QVariant());
    S->Saida(2, 1234, Dia);
    S->SaidaProduto(2, 2, 6, 6);
    S->Volume(200, 2, 1, CodigoDe(StatusVolume::Processado));
    S->VolumeLote(200, 21, CodigoDe(TipoEstoque::Endereco), B, 6, 0);
    const auto linhas = [](const TDataPacket& l) {
        QStringList r;
        for (int i = 0; i < l.RecordCount(); ++i)
            r << u"%1|%2|%3|%4|%5|%6|%7"_s.arg(l.AsLargeInt(i, u"cdSaida"_s))
                     .arg(l.AsString(i, u"cdCliente"_s))
                     .arg(l.AsLargeInt(i, u"cdVolume"_s))
                     .arg(l.AsString(i, u"nmLote"_s))
                     .arg(l.AsInteger(i, u"cdEstoqueTipo"_s))
                     .arg(l.AsString(i, u"nmEnderecoEstoque"_s))
                     .arg(l.AsInteger(i, u"qtSolicitada"_s));
        return r;
    };
    // By kind (the waiting area first), stock address descending, product, route...
    const TDataPacket dia =
        TSaida::EtiquetaSeparacao(1, {}, {}, u"10/03/2025"_s, {}, {}, {}, {}, {}, {}, true);
    EXPECT_EQ(linhas(dia),
              (QStringList{u"1|015|100|L12|1|Área de Espera|6"_s, u"1|015|100|L11|4|010103001|24"_s,
                           u"1|015|100|L11|4|010102001|12"_s, u"2|234|200|L21|4|010102001|6"_s}));
    EXPECT_EQ(dia.AsString(0, u"nmEnderecoProduto"_s), u"010100001"_s);
    EXPECT_EQ(dia.AsInteger(0, u"cdRota"_s), 4);
    EXPECT_EQ(dia.AsInteger(0, u"nrVolume"_s), 1);
    // The filters of the processing list: a code ignores the dates; a route; a date is required.
    EXPECT_EQ(
        linhas(TSaida::EtiquetaSeparacao(1, u"2"_s, {}, u"01/01/2020"_s, {}, {}, {}, {}, {}, {}, false)),
        QStringList{u"2|234|200|L21|4|010102001|6"_s});
    EXPECT_EQ(linhas(TSaida::EtiquetaSeparacao(1, {}, {}, u"10/03/2025"_s, {}, u"4"_s, {}, {}, {}, {}, false))
                  .size(),
              3);
    EXPECT_EQ(
        linhas(TSaida::EtiquetaSeparacao(2, {}, {}, u"10/03/2025"_s, {}, {}, {}, {}, {}, {}, false)).size(),
        0);
    QString erro;
    try {
        TSaida::EtiquetaSeparacao(1, {}, {}, {}, {}, {}, {}, {}, {}, {}, false);
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_EQ(erro, u"Data Inicial inválida!"_s);

    // The returnable boxes waiting for their labels, and the sector of their products.
    const TDataPacket caixas = TSaida::EtqSeparacaoFracionada(1);
    ASSERT_EQ(caixas.RecordCount(), 1);
    EXPECT_EQ(caixas.AsLargeInt(0, u"cdVolume"_s), 102);
    EXPECT_EQ(caixas.AsInteger(0, u"nrVolume"_s), 3);
    EXPECT_EQ(caixas.AsLargeInt(0, u"cdSaida"_s), 1);
    EXPECT_TRUE(TSaida::EtqFracionadaPorSetor(102, 2));
    EXPECT_FALSE(TSaida::EtqFracionadaPorSetor(102, 9));
    EXPECT_FALSE(TSaida::EtqFracionadaPorSetor(103, 2));
}
