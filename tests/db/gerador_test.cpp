// The synthetic warehouse at scale S: generated once per test program into a new database,
// then checked for the coherence the programs rely on.
#include "db/tool/uCargaEmMassa.h"
#include "db/tool/uGerador.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/data/uQuery.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmPrincipal.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "db/uRegrasCarga.h"
#include "db/uRegrasConferenciaSaida.h"
#include "db/uRegrasEntrada.h"
#include "db/uRegrasReposicao.h"
#include "support/uBancoTeste.h"
#include "masterdata/uStatusCarga.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTipoEstoque.h"
#include "stock/uMotivoReserva.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
const QDate Hoje = QDate::currentDate();

TGerador::TOpcoes opcoes()
{
    TGerador::TOpcoes o;
    o.Escala = u"S"_s;
    o.Semente = 7;
    o.Hoje = Hoje;
    return o;
}

std::map<QString, QString> somas(const TGerador::TResultado& r)
{
    std::map<QString, QString> m;
    for (const TGerador::TTabela& t : r.Tabelas)
        m[t.Nome] = t.Soma + u'/' + QString::number(t.Linhas);
    return m;
}

class Gerador : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        FBanco = new BancoVazio();
        FConexao = new TConexao(FBanco->Abrir());
        FResultado = new TGerador::TResultado(TGerador::Gerar(*FConexao, opcoes()));
    }
    static void TearDownTestSuite()
    {
        FConexao->Close();
        delete FConexao;
        delete FResultado;
        delete FBanco;
    }
    void SetUp() override { ASSERT_NE(FResultado, nullptr); }

    static QVariant Valor(const QString& sql)
    {
        TQuery q(*FConexao, sql);
        q.Open();
        return q.Field(0);
    }
    static qint64 Contar(const QString& sql) { return Valor(sql).toLongLong(); }
    static QString DataSql(int dias)
    {
        return u"'"_s + Hoje.addDays(dias).toString(u"yyyy-MM-dd"_s) + u"'"_s;
    }

    static BancoVazio* FBanco;
    static TConexao* FConexao;
    static TGerador::TResultado* FResultado;
};

BancoVazio* Gerador::FBanco = nullptr;
TConexao* Gerador::FConexao = nullptr;
TGerador::TResultado* Gerador::FResultado = nullptr;
} // namespace

TEST_F(Gerador, MarksTheGenerationCompleteWithItsScaleAndSeed)
{
    const TGerador::TSituacao s = TGerador::Situacao(*FConexao);
    EXPECT_TRUE(s.Gerado);
    EXPECT_TRUE(s.Completo);
    EXPECT_EQ(s.Escala, u"S"_s);
    EXPECT_EQ(s.Semente, 7);
    EXPECT_TRUE(TGerador::TemDados(*FConexao));
}

TEST_F(Gerador, FillsEveryTableOfTheSchema)
{
    const QStringList vazias = {u"tbEsquemaDemo"_s,        u"tbEvento"_s,
                                u"TbReposicaoEndColeta"_s, u"TbEquiptoLoteSeparacao"_s,
                                u"TbEquiptoLtSepVolCxa"_s, u"AjusteLote"_s};
    for (const QString& tabela : FConexao->Banco().tables()) {
        if (vazias.contains(tabela, Qt::CaseInsensitive) || tabela.startsWith(u"sqlite_"_s))
            continue;
        EXPECT_GT(Contar(u"SELECT COUNT(*) FROM "_s + tabela), 0) << tabela.toStdString();
    }
    // The figures of a hundredth of L.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbProduto"_s), 1000);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM TbEndereco WHERE NmEndereco <> '99999999'"_s), 800);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSaida"_s), 15000);
    EXPECT_NEAR(Contar(u"SELECT COUNT(*) FROM tbSaidaProduto"_s), 165000, 30000);
    EXPECT_NEAR(Contar(u"SELECT COUNT(*) FROM tbLote"_s), 6000, 1500);
    EXPECT_NEAR(Contar(u"SELECT COUNT(*) FROM tbSaidaVolume"_s), 30000, 10000);
    EXPECT_NEAR(Contar(u"SELECT COUNT(*) FROM tbMovimentacao"_s), 300000, 80000);
    EXPECT_NEAR(Contar(u"SELECT COUNT(*) FROM tbHistorico"_s), 50000, 10000);
    // The seeded rows stay.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM TbEndereco WHERE NmEndereco = '99999999' AND CdEndereco = 1"_s),
              1);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbRota WHERE cdRota = 0"_s), 1);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM TbEnderecoRua WHERE CdEnderecoRua = 0"_s), 1);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbCaixaTipo WHERE cdCaixaTipo = 0"_s), 1);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbParametro"_s), 42);
}

// The older tables hold exactly what the triggers make of the newer ones.
TEST_F(Gerador, OlderTablesEqualWhatTheTriggersGive)
{
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM Endereco"_s), Contar(u"SELECT COUNT(*) FROM TbEndereco"_s));
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM Endereco o JOIN TbEndereco n ON n.NmEndereco = o.localizacao "
                     u"AND n.CdEnderecoSetor = o.Cod_Tipo AND n.CdEnderecoRua = o.Rua AND n.CdEnderecoTipo = "
                     u"CASE WHEN substr(o.localizacao, 5, 2) = '00' THEN 1 ELSE 2 END"_s),
              Contar(u"SELECT COUNT(*) FROM Endereco"_s));
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM Tipo t JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = t.Cod_Tipo "
                     u"AND s.NmEnderecoSetor = t.Descricao"_s),
              Contar(u"SELECT COUNT(*) FROM TbEnderecoSetor"_s));
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbProduto p JOIN PRODUTO o ON o.COD_PROD = p.cdProduto "
                     u"AND o.DESCRICAO = p.nmProduto"_s),
              Contar(u"SELECT COUNT(*) FROM PRODUTO"_s));
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbProduto"_s), Contar(u"SELECT COUNT(*) FROM PRODUTO"_s));
    // Estoque: one row per address stock row with its address code, product, lot name,
    // quantity and expiry.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM Estoque"_s), Contar(u"SELECT COUNT(*) FROM tbEstoqueProducao"_s));
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbEstoqueProducao p JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
               u"JOIN tbLote l ON l.CdLote = p.cdLote JOIN Estoque o ON o.LOCALIZACAO = e.NmEndereco "
               u"AND o.COD_PROD = l.cdProduto AND o.Lote = l.nmLote AND o.Quantidade = p.qtLote "
               u"AND substr(CAST(o.DTVENCTO AS VARCHAR(30)), 1, 10) = "
               u"substr(CAST(l.dtVencimento AS VARCHAR(30)), 1, 10)"_s),
        Contar(u"SELECT COUNT(*) FROM tbEstoqueProducao"_s));
    // EstoqueSegregado: the segregated stock per product, lot name and stored reason.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM (SELECT l.cdProduto, l.nmLote, "
                     u"CASE WHEN s.cdSegregadoMotivo > 1000 THEN s.cdSegregadoMotivo + 20000 "
                     u"ELSE s.cdSegregadoMotivo END AS motivo, SUM(s.qtLote) AS qt FROM tbEstoqueSegregado s "
                     u"JOIN tbLote l ON l.CdLote = s.cdLote GROUP BY l.cdProduto, l.nmLote, "
                     u"CASE WHEN s.cdSegregadoMotivo > 1000 THEN s.cdSegregadoMotivo + 20000 "
                     u"ELSE s.cdSegregadoMotivo END) n JOIN EstoqueSegregado o ON o.CodProduto = n.cdProduto "
                     u"AND o.Lote = n.nmLote AND o.CodMotivo = n.motivo AND o.Quantidade = n.qt"_s),
              Contar(u"SELECT COUNT(*) FROM EstoqueSegregado"_s));
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM EstoqueSegregado"_s), 0);
}

// Each order's status is the one its volumes give.
TEST_F(Gerador, EachOrderStatusIsItsRecomputation)
{
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbSaida s LEFT JOIN (SELECT cdSaida, MIN(cdVolumeStatus) AS mn, "
               u"MAX(cdVolumeStatus) AS mx FROM tbSaidaVolume GROUP BY cdSaida) v ON v.cdSaida = s.cdSaida "
               u"WHERE s.cdSaidaStatus <> CASE WHEN COALESCE(v.mn, 0) = 0 THEN 1 "
               u"WHEN v.mn = 1 THEN CASE WHEN s.cdSaidaTipo = 2 THEN 2 ELSE 1 END "
               u"WHEN v.mn = 2 THEN CASE WHEN v.mx = 2 THEN 2 ELSE 3 END "
               u"WHEN v.mn BETWEEN 3 AND 6 THEN 3 WHEN v.mn = 7 THEN 4 WHEN v.mn BETWEEN 8 AND 10 THEN 5 "
               u"WHEN v.mn = 11 THEN 6 ELSE 3 END"_s),
        0);
    // Most orders are finished; the last two days hold orders in every status.
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM tbSaida WHERE cdSaidaStatus = %1"_s.arg(
                  CodigoDe(StatusSaida::Finalizada))),
              Contar(u"SELECT COUNT(*) FROM tbSaida"_s) * 9 / 10);
    EXPECT_EQ(Contar(u"SELECT COUNT(DISTINCT cdSaidaStatus) FROM tbSaida WHERE dtSaida >= "_s + DataSql(-1)),
              6);
    // Dates over the twelve months ending today.
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM tbSaida WHERE dtSaida >= "_s + DataSql(0)), 0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSaida WHERE dtSaida < "_s + DataSql(-364) +
                     u" OR dtSaida >= "_s + DataSql(1)),
              0);
}

TEST_F(Gerador, VolumeLotsAddUpToTheAttendedUnits)
{
    EXPECT_EQ(
        Contar(
            u"SELECT COUNT(*) FROM tbSaidaVolumeProduto p LEFT JOIN (SELECT vl.cdVolume, l.cdProduto, "
            u"SUM(vl.qtAtendida) AS qt FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
            u"GROUP BY vl.cdVolume, l.cdProduto) s ON s.cdVolume = p.cdVolume AND s.cdProduto = p.cdProduto "
            u"WHERE COALESCE(s.qt, 0) <> p.qtAtendida"_s),
        0);
    // Lots of a volume belong to products of that volume.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
                     u"WHERE NOT EXISTS (SELECT 1 FROM tbSaidaVolumeProduto p WHERE p.cdVolume = vl.cdVolume "
                     u"AND p.cdProduto = l.cdProduto)"_s),
              0);
}

// Stock rows hold positive quantities; reservations exist only for open volumes, on stock
// of the right kind, and never above what the stock row holds.
TEST_F(Gerador, StockIsPositiveAndCoversTheReservationsOfOpenVolumes)
{
    for (const QString& tabela : {u"tbEstoqueEspera"_s, u"tbEstoqueCrossDocking"_s, u"tbEstoqueSegregado"_s,
                                  u"tbEstoqueProducao"_s, u"tbEstoqueExpedicao"_s, u"Estoque"_s})
        EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE "_s +
                         (tabela == u"Estoque"_s ? u"Quantidade"_s : u"qtLote"_s) + u" <= 0"_s),
                  0)
            << tabela.toStdString();
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM tbEstoqueReserva"_s), 0);
    EXPECT_EQ(
        Contar(
            u"SELECT COUNT(*) FROM tbEstoqueReserva r LEFT JOIN tbSaidaVolume v ON v.cdVolume = r.cdRegistro "
            u"WHERE r.cdReservaMotivo <> %3 AND (r.cdReservaMotivo <> %1 OR v.cdVolume IS NULL OR "
            u"(v.cdVolumeStatus >= %2 AND v.cdVolumeStatus NOT IN (%4, %5)))"_s
                .arg(CodigoDe(MotivoReserva::VolumeSaida))
                .arg(CodigoDe(StatusVolume::EmExpedicao))
                .arg(CodigoDe(MotivoReserva::TransferenciaPicking))
                .arg(CodigoDe(StatusVolume::EmReconferencia))
                .arg(CodigoDe(StatusVolume::Reconferido))),
        0);
    EXPECT_EQ(
        Contar(
            u"SELECT COUNT(*) FROM (SELECT cdLote, cdEndereco, SUM(qtReservada) AS qt FROM tbEstoqueReserva "
            u"WHERE cdEstoqueTipo = %1 GROUP BY cdLote, cdEndereco) r LEFT JOIN tbEstoqueProducao p "
            u"ON p.cdLote = r.cdLote AND p.cdEndereco = r.cdEndereco WHERE p.qtLote IS NULL OR p.qtLote < r.qt"_s
                .arg(CodigoDe(TipoEstoque::Endereco))),
        0);
    EXPECT_EQ(
        Contar(
            u"SELECT COUNT(*) FROM (SELECT cdLote, SUM(qtReservada) AS qt FROM tbEstoqueReserva "
            u"WHERE cdEstoqueTipo = %1 GROUP BY cdLote) r LEFT JOIN tbEstoqueEspera e ON e.cdLote = r.cdLote "
            u"WHERE e.qtLote IS NULL OR e.qtLote < r.qt"_s.arg(CodigoDe(TipoEstoque::Espera))),
        0);
    // Expedition stock is what the volumes in expedition hold.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbEstoqueExpedicao x LEFT JOIN (SELECT vl.cdLote, "
                     u"SUM(vl.qtAtendida) AS qt "
                     u"FROM tbSaidaVolumeLote vl JOIN tbSaidaVolume v ON v.cdVolume = vl.cdVolume "
                     u"WHERE v.cdVolumeStatus IN (%1, %2) GROUP BY vl.cdLote) s ON s.cdLote = x.cdLote "
                     u"WHERE s.qt IS NULL OR s.qt <> x.qtLote"_s.arg(CodigoDe(StatusVolume::EmExpedicao))
                         .arg(CodigoDe(StatusVolume::Carregado))),
              0);
}

// Addresses of volume lots, reservations and movements match their stock kind: a storage
// address for kind 4, none for the areas; the waiting area is never a storage address.
TEST_F(Gerador, AddressesMatchTheirStockKind)
{
    for (const QString& tabela :
         {u"tbSaidaVolumeLote"_s, u"tbEstoqueReserva"_s, u"tbSaidaVolumeConferencia"_s}) {
        // Replenishment reserves in transit to picking (kind 7) at the origin address, checked
        // with the replenishment rules.
        const QString transito =
            tabela == u"tbEstoqueReserva"_s
                ? u"cdEstoqueTipo <> %1 AND "_s.arg(CodigoDe(TipoEstoque::ReposicaoFlowRack))
                : QString();
        EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE "_s + transito +
                         u"((cdEstoqueTipo = %1 AND (cdEndereco IS NULL OR "
                         u"cdEndereco = 1)) OR (cdEstoqueTipo IN (%2, %3) AND cdEndereco IS NOT NULL) "
                         u"OR cdEstoqueTipo NOT IN (%4, %5, %6))"_s.arg(CodigoDe(TipoEstoque::Endereco))
                             .arg(CodigoDe(TipoEstoque::Espera))
                             .arg(CodigoDe(TipoEstoque::CrossDocking))
                             .arg(CodigoDe(TipoEstoque::Espera))
                             .arg(CodigoDe(TipoEstoque::CrossDocking))
                             .arg(CodigoDe(TipoEstoque::Endereco))),
                  0)
            << tabela.toStdString();
    }
    // Outbound movements leave the address of the volume lot they move.
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbMovimentacao WHERE Destino = 'Expedição' AND Origem LIKE 'Endere%' "
               u"AND (cdEnderecoOrigem IS NULL OR cdEnderecoOrigem = 1)"_s),
        0);
    // Products' picking addresses are picking addresses, one product each.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbProduto p JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
                     u"WHERE e.CdEnderecoTipo <> 1"_s),
              0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM (SELECT cdEndereco FROM tbProduto WHERE cdEndereco IS NOT NULL "
                     u"GROUP BY cdEndereco HAVING COUNT(*) > 1) x"_s),
              0);
}

// Orders are on loads only when their volumes fit the load's status (a volume checked again,
// 101 or 102, fits as a checked one); a load being loaded keeps every volume in expedition until
// the loading is finished; loads at 5 and above carry their snapshot; scans only in a running
// conference or loading, of the load's own volumes.
TEST_F(Gerador, LoadsHoldOrdersWhoseVolumesFitTheirStatus)
{
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSaida s JOIN tbCarga c ON c.cdCarga = s.cdCarga "
                     u"JOIN (SELECT cdSaida, CASE WHEN cdVolumeStatus > 100 THEN 6 ELSE "
                     u"cdVolumeStatus END AS cdVolumeStatus FROM tbSaidaVolume) v "
                     u"ON v.cdSaida = s.cdSaida WHERE v.cdVolumeStatus <> %1 AND NOT ("
                     u"(c.cdCargaStatus = %2 AND v.cdVolumeStatus <= %3) OR (c.cdCargaStatus = %4 AND "
                     u"v.cdVolumeStatus IN (%5, %6)) "
                     u"OR (c.cdCargaStatus = %7 AND v.cdVolumeStatus = %8) OR (c.cdCargaStatus = %9 AND "
                     u"v.cdVolumeStatus = %10) "
                     u"OR (c.cdCargaStatus = %11 AND v.cdVolumeStatus = %12) OR (c.cdCargaStatus = %13 AND "
                     u"v.cdVolumeStatus = %14) "
                     u"OR (c.cdCargaStatus = %15 AND v.cdVolumeStatus = %16))"_s
                         .arg(CodigoDe(StatusVolume::Cancelado))
                         .arg(CodigoDe(StatusCarga::Aguardando))
                         .arg(CodigoDe(StatusVolume::Conferido))
                         .arg(CodigoDe(StatusCarga::Conferindo))
                         .arg(CodigoDe(StatusVolume::Conferido))
                         .arg(CodigoDe(StatusVolume::EmExpedicao))
                         .arg(CodigoDe(StatusCarga::Conferida))
                         .arg(CodigoDe(StatusVolume::EmExpedicao))
                         .arg(CodigoDe(StatusCarga::Carregando))
                         .arg(CodigoDe(StatusVolume::EmExpedicao))
                         .arg(CodigoDe(StatusCarga::Carregada))
                         .arg(CodigoDe(StatusVolume::Carregado))
                         .arg(CodigoDe(StatusCarga::EmTransito))
                         .arg(CodigoDe(StatusVolume::EmTransito))
                         .arg(CodigoDe(StatusCarga::Entregue))
                         .arg(CodigoDe(StatusVolume::Entregue))),
              0);
    for (const TRegraCarga& regra : RegrasCarga())
        EXPECT_EQ(Contar(regra.Consulta.arg(u"1 = 1"_s)), 0) << regra.Nome;
    // The rules hold over each kind of load they speak of.
    const std::pair<const char*, QString> presentes[] = {
        {"a conference with volumes scanned",
         u"SELECT COUNT(*) FROM tbCargaConferencia k JOIN tbCarga c ON c.cdCarga = k.cdCarga "
         u"WHERE c.cdCargaStatus = %1"_s.arg(CodigoDe(StatusCarga::Conferindo))},
        {"a loading with part of its volumes scanned and part not",
         u"SELECT COUNT(*) FROM tbCarga c WHERE c.cdCargaStatus = %1 AND EXISTS (SELECT 1 FROM "
         u"tbCargaConferencia k WHERE k.cdCarga = c.cdCarga) AND EXISTS (SELECT 1 FROM tbSaida s JOIN "
         u"tbSaidaVolume v ON v.cdSaida = s.cdSaida WHERE s.cdCarga = c.cdCarga AND v.cdVolumeStatus <> %2 "
         u"AND NOT EXISTS (SELECT 1 FROM tbCargaConferencia k WHERE k.cdVolume = v.cdVolume))"_s
             .arg(CodigoDe(StatusCarga::Carregando))
             .arg(CodigoDe(StatusVolume::Cancelado))},
    };
    for (const auto& [nome, sql] : presentes)
        EXPECT_GT(Contar(sql), 0) << nome;
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbSaida s WHERE s.cdCarga IS NOT NULL AND s.cdSaidaStatus = %1"_s.arg(
            CodigoDe(StatusSaida::Cancelada))),
        0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbCarga WHERE cdCargaStatus >= %1 AND (VolumeCaminhao IS NULL OR "
                     u"CapacidadeCaminhao IS NULL OR VolumeCarga IS NULL OR PesoCarga IS NULL)"_s.arg(
                         CodigoDe(StatusCarga::Carregada))),
              0);
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbCarga WHERE cdCargaStatus < %1 AND VolumeCarga IS NOT NULL"_s.arg(
            CodigoDe(StatusCarga::Carregada))),
        0);
    EXPECT_EQ(Contar(u"SELECT COUNT(DISTINCT cdCargaStatus) FROM tbCarga"_s), 7);
    // Reserved boxes: a box is used by at most one volume not yet delivered.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM (SELECT cdCaixa FROM tbSaidaVolume WHERE cdCaixa IS NOT NULL "
                     u"AND cdVolumeStatus BETWEEN 3 AND 9 GROUP BY cdCaixa HAVING COUNT(*) > 1) x"_s),
              0);
}

// Clients on a route have the places 1 to n of it.
TEST_F(Gerador, ClientsHoldPlacesOneToNOnTheirRoute)
{
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM (SELECT cdRota, COUNT(*) AS n, MIN(OrdemRota) AS mn, "
                     u"MAX(OrdemRota) AS mx, "
                     u"COUNT(DISTINCT OrdemRota) AS d FROM tbCliente WHERE cdRota <> 0 GROUP BY cdRota) x "
                     u"WHERE mn <> 1 OR mx <> n OR d <> n"_s),
              0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbCliente WHERE cdRota = 0 AND OrdemRota <> 0"_s), 0);
}

// Expiries in the past, within six months and later; a few products in many lines.
// A station tells its clients apart by colour (one of them at most still white), and its last
// separation holds cross-docking orders of its own clients.
TEST_F(Gerador, StationsHoldDistinctColoursAndTheirOwnLastSeparation)
{
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM (SELECT cdEstacao, Cor FROM tbEstacaoCliente GROUP BY cdEstacao, Cor "
               u"HAVING COUNT(*) > 1) x"_s),
        0);
    EXPECT_EQ(
        Contar(u"SELECT COUNT(*) FROM tbEstacaoUltimaSeparacao u JOIN tbSaida s ON s.cdSaida = u.cdSaida "
               u"LEFT JOIN tbEstacaoCliente ec ON ec.cdEstacao = u.cdEstacao AND ec.cdCliente = s.cdCliente "
               u"WHERE s.cdSaidaTipo <> 2 OR ec.cdCliente IS NULL"_s),
        0);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbEstacaoUltimaSeparacao u WHERE NOT EXISTS "
                     u"(SELECT 1 FROM tbSaida s WHERE s.cdSaida = u.cdSaida)"_s),
              0);
    EXPECT_GT(Contar(u"SELECT COUNT(DISTINCT cdEstacao) FROM tbEstacaoUltimaSeparacao"_s), 1);
}

TEST_F(Gerador, ShapesAreRealistic)
{
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM tbLote WHERE dtVencimento < "_s + DataSql(0)), 0);
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM tbLote WHERE dtVencimento >= "_s + DataSql(0) +
                     u" AND dtVencimento < "_s + DataSql(183)),
              0);
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM tbLote WHERE dtVencimento >= "_s + DataSql(183)), 0);
    // The most ordered 1% of the products are in more than 5% of the lines.
    const qint64 topo =
        Contar(u"SELECT SUM(n) FROM (SELECT COUNT(*) AS n FROM tbSaidaProduto GROUP BY cdProduto "
               u"ORDER BY COUNT(*) DESC LIMIT 10) x"_s);
    EXPECT_GT(topo * 20, Contar(u"SELECT COUNT(*) FROM tbSaidaProduto"_s));
}

// Receipts read as the check workflow leaves them: finished ones with their stored counts,
// entry movements and hand-back row, open ones with working counts that their lines sum.
TEST_F(Gerador, ReceiptsReadAsTheCheckWorkflowLeavesThem)
{
    for (const TRegraEntrada& regra : RegrasEntrada())
        EXPECT_EQ(Contar(regra.Consulta.arg(u"1 = 1"_s)), 0) << regra.Nome;
    // The rules hold over each kind of receipt they speak of.
    const std::pair<const char*, QString> presentes[] = {
        {"open receipts being counted", u"SELECT COUNT(DISTINCT cdEntrada) FROM tbEntradaConferenciaLote"_s},
        {"open receipts not counted",
         u"SELECT COUNT(*) FROM tbEntrada e WHERE e.cdEntradaStatus = 1 AND NOT EXISTS (SELECT 1 FROM "
         u"tbEntradaConferenciaLote w WHERE w.cdEntrada = e.cdEntrada)"_s},
        {"working segregated and returned units",
         u"SELECT (SELECT COUNT(*) FROM tbEntradaConferenciaSegregado) * (SELECT COUNT(*) FROM "
         u"tbEntradaConferenciaDevolucao)"_s},
        {"stored segregated and returned units of a purchase",
         u"SELECT (SELECT COUNT(*) FROM tbEntradaSegregado s JOIN tbEntrada e ON e.cdEntrada = s.cdEntrada "
         u"WHERE e.cdEntradaTipo = 1) * (SELECT COUNT(*) FROM tbEntradaDevolucao)"_s},
        {"finished receipts of each type",
         u"SELECT COUNT(DISTINCT cdEntradaTipo) - 3 FROM tbEntrada WHERE cdEntradaStatus = 2"_s},
        {"lots under the minimum shelf life", u"SELECT COUNT(*) FROM tbEntradaLoteValidadeMinima"_s},
    };
    for (const auto& [nome, sql] : presentes)
        EXPECT_GT(Contar(sql), 0) << nome;
    // A damage receipt moves its units into the waiting area and on to the segregated stock.
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM tbMovimentacao WHERE cdMovimentacaoTipo = 3 AND Origem = "
                     u"'Área de Espera' AND Destino = 'Segregado'"_s),
              0);
    EXPECT_GT(Contar(u"SELECT COUNT(*) FROM tbMovimentacao WHERE cdMovimentacaoTipo = 1 AND Destino LIKE "
                     u"'Picking(Dev Loja) %' AND cdEnderecoDestino IS NOT NULL"_s),
              0);
}

// Replenishment orders read as their operations leave them: lots recorded only on orders in
// progress, open collector orders' lots reserved in transit at their origin within the stock
// there and attended on their collection rows, cancelled orders holding neither.
TEST_F(Gerador, ReplenishmentOrdersReadAsTheirOperationsLeaveThem)
{
    for (const TRegraReposicao& regra : RegrasReposicao())
        EXPECT_EQ(Contar(regra.Consulta.arg(u"1 = 1"_s)), 0) << regra.Nome;
    for (const TRegraReposicao& regra : RegrasReservaReposicao())
        EXPECT_EQ(Contar(regra.Consulta), 0) << regra.Nome;
    // The rules hold over each kind of order they speak of.
    const std::pair<const char*, QString> presentes[] = {
        {"collector orders in progress with lots reserved in transit",
         u"SELECT COUNT(*) FROM tbReposicaoLote l JOIN tbReposicao r ON r.cdReposicao = l.cdReposicao "
         u"WHERE r.TipoColeta = 1 AND r.cdReposicaoStatus = 2"_s},
        {"manual orders in progress",
         u"SELECT COUNT(*) FROM tbReposicao WHERE TipoColeta = 0 AND cdReposicaoStatus = 2"_s},
        {"waiting collector orders",
         u"SELECT COUNT(*) FROM tbReposicao WHERE TipoColeta = 1 AND cdReposicaoStatus = 1"_s},
        {"cancelled orders", u"SELECT COUNT(*) FROM tbReposicao WHERE cdReposicaoStatus = 4"_s},
        {"reservations in transit",
         u"SELECT COUNT(*) FROM tbEstoqueReserva WHERE cdEstoqueTipo = 7 AND cdReservaMotivo = 2"_s},
        {"collection rows attended", u"SELECT COUNT(*) FROM TbReposicaoColeta c JOIN tbReposicao r ON "
                                     u"r.cdReposicao = c.cdReposicao WHERE r.cdReposicaoStatus = 2 AND "
                                     u"c.QtAtendida > 0"_s},
    };
    for (const auto& [nome, sql] : presentes)
        EXPECT_GT(Contar(sql), 0) << nome;
}

// The running checks, the collector's working rows, the box rows and the reconference history
// read as the check and separation operations leave them.
TEST_F(Gerador, OutboundWorkTablesReadAsTheOperationsLeaveThem)
{
    for (const TRegraConferenciaSaida& regra : RegrasConferenciaSaida())
        EXPECT_EQ(Contar(regra.Consulta.arg(u"1 = 1"_s)), 0) << regra.Nome;
    // The rules hold over each kind of volume and row they speak of.
    const std::pair<const char*, QString> presentes[] = {
        {"running checks at 5, part counted",
         u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia c JOIN tbSaidaVolume v ON v.cdVolume = c.cdVolume "
         u"WHERE v.cdVolumeStatus = 5 AND c.qtConferida < c.qtSolicitada"_s},
        {"running reconference checks at 101",
         u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia c JOIN tbSaidaVolume v ON v.cdVolume = c.cdVolume "
         u"WHERE v.cdVolumeStatus = 101"_s},
        {"volumes checked again", u"SELECT COUNT(*) FROM tbSaidaVolume WHERE cdVolumeStatus = 102"_s},
        {"reconference history rows", u"SELECT (SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE "
                                      u"cdVolumeStatus = 101) * (SELECT COUNT(*) "
                                      u"FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = 102)"_s},
        {"working rows in units and in packages",
         u"SELECT (SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE QtSolicitadaTexto LIKE '% Un') * "
         u"(SELECT COUNT(*) FROM TbSeparacaoVolumePrd WHERE QtSolicitadaTexto LIKE '% Cx(%)')"_s},
        {"box rows of volumes being separated",
         u"SELECT COUNT(*) FROM TbSeparacaoCaixa b JOIN tbSaidaVolume v ON v.cdVolume = b.CdVolume "
         u"WHERE v.cdVolumeStatus = 3 AND b.DtFinalizacao IS NULL"_s},
    };
    for (const auto& [nome, sql] : presentes)
        EXPECT_GT(Contar(sql), 0) << nome;
    // The quantity text of a working row, as the separation sheets write it.
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd w JOIN tbSaidaVolumeProduto p ON "
                     u"p.cdVolume = w.CdVolume AND p.cdProduto = w.CdProduto WHERE p.qtEmbalagem = 6 AND "
                     u"p.qtSolicitada = 14 AND w.QtSolicitadaTexto <> '2 Cx(6)'"_s),
              0);
}

// Identity keys continue after the loaded rows: the program's own inserts work.
TEST_F(Gerador, TheProgramSavesAfterTheGeneration)
{
    QTemporaryDir pasta;
    const TParametrosConexao& p = FBanco->Parametros();
    const QString udl =
        p.Backend == TBackend::SQLite
            ? TdmPrincipal::TextoDataLink(u"SQLite"_s, p.Servidor)
            : TdmPrincipal::TextoDataLink(u"PostgreSQL"_s, p.Servidor, p.Banco, p.Usuario, p.Senha);
    ASSERT_TRUE(
        TIniFile::Gravar(pasta.path() + u"/cntPrincipal.udl"_s, udl, TIniFile::TCodificacao::Utf16LE));
    TdmPrincipal dm(pasta.path() + u'/');
    ASSERT_TRUE(dm.Conectado()) << dm.ErroConexao().toStdString();
    TdmHistorico dmHistorico;
    const qint64 antes = Contar(u"SELECT MAX(cdHistorico) FROM tbHistorico"_s);
    THistorico h;
    h.setCodigoUsuario(1);
    h.setCodigoFuncao(CodigoDe(Funcao::CadastroProdutos));
    h.setCodigoRegistro(100001);
    h.setObservacao(u"Alteração do Produto: 100001"_s);
    EXPECT_NO_THROW(h.Salvar());
    EXPECT_GT(Contar(u"SELECT MAX(cdHistorico) FROM tbHistorico"_s), antes);
    // The other identity keys, through the program's generic routine.
    const qint64 reservas = Contar(u"SELECT MAX(cdReserva) FROM tbEstoqueReserva"_s);
    const qint64 movimentos = Contar(u"SELECT MAX(cdMovimentacao) FROM tbMovimentacao"_s);
    EXPECT_NO_THROW(TdmPrincipal::ExecuteSql(
        u"INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, "
        u"cdReservaMotivo, cdRegistro) VALUES (1, 1, NULL, 1, 1, 2, 0)"_s));
    EXPECT_NO_THROW(TdmPrincipal::ExecuteSql(
        u"INSERT INTO tbMovimentacao (cdUsuario, cdLote, DataHora, Origem, Destino, qtMovimentada, "
        u"cdMovimentacaoTipo, flgIntegracao) VALUES (1, 1, '2024-01-01 10:00:00', 'Área de Espera', 'Segregado', 1, 2, 0)"_s));
    EXPECT_EQ(Contar(u"SELECT MAX(cdReserva) FROM tbEstoqueReserva"_s), reservas + 1);
    EXPECT_EQ(Contar(u"SELECT MAX(cdMovimentacao) FROM tbMovimentacao"_s), movimentos + 1);
    TdmPrincipal::ExecuteSql(u"DELETE FROM tbEstoqueReserva WHERE cdReserva = :c"_s, {reservas + 1});
    TdmPrincipal::ExecuteSql(u"DELETE FROM tbMovimentacao WHERE cdMovimentacao = :c"_s, {movimentos + 1});
}

// A database that holds data is refused, nothing written.
TEST_F(Gerador, RefusesADatabaseThatHoldsData)
{
    const qint64 saidas = Contar(u"SELECT COUNT(*) FROM tbSaida"_s);
    try {
        TGerador::Gerar(*FConexao, opcoes());
        FAIL() << "generated into a database that holds data";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"já contém dados"_s)) << e.Message().toStdString();
    }
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbSaida"_s), saidas);
    EXPECT_EQ(Contar(u"SELECT COUNT(*) FROM tbEsquemaGeracao"_s), 1);
}

// The same seed and scale give the same rows: every table's checksum again.
TEST_F(Gerador, TheSameSeedGivesTheSameChecksums)
{
    BancoVazio outro;
    TConexao c = outro.Abrir();
    const TGerador::TResultado r = TGerador::Gerar(c, opcoes());
    c.Close();
    EXPECT_EQ(somas(r), somas(*FResultado));
    EXPECT_FALSE(somas(r).at(u"tbSaida"_s).startsWith(u'/'));
}

TEST(GeradorEntrada, RefusesAnUnknownScaleOrASeedThatIsNotANumber)
{
    EXPECT_EQ(TGerador::ValidarEscala(u" m "_s), u"M"_s);
    const std::pair<QString, QString> ruins[] = {{u"X"_s, u"Escala desconhecida: \"X\". Use S, M ou L."_s},
                                                 {u""_s, u"Escala desconhecida: \"\". Use S, M ou L."_s}};
    for (const auto& [escala, mensagem] : ruins) {
        try {
            TGerador::ValidarEscala(escala);
            ADD_FAILURE() << escala.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
    EXPECT_EQ(TGerador::ValidarSemente(u"42"_s), 42);
    try {
        TGerador::ValidarSemente(u"4x2"_s);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Semente inválida: \"4x2\". Use um número inteiro."_s);
    }
}

// An interrupted generation leaves the database marked incomplete, never complete-looking,
// and a new generation refuses it.
TEST(GeradorInterrompido, LeavesTheDatabaseMarkedIncomplete)
{
    BancoVazio banco;
    TConexao c = banco.Abrir();
    TCargaEmMassa::Interromper(true);
    try {
        TGerador::Gerar(c, opcoes());
        ADD_FAILURE() << "the generation was not interrupted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Geração interrompida."_s);
    }
    TCargaEmMassa::Interromper(false);
    const TGerador::TSituacao s = TGerador::Situacao(c);
    EXPECT_TRUE(s.Gerado);
    EXPECT_FALSE(s.Completo);
    EXPECT_TRUE(TGerador::AvisoIncompleto(s).startsWith(u"Banco de dados INCOMPLETO"_s));
    EXPECT_TRUE(TGerador::TemDados(c));
    EXPECT_THROW(TGerador::Gerar(c, opcoes()), Exception);
    c.Close();
}
