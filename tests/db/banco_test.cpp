#include "db/uEsquema.h"
#include "db/uProcedimentos.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"
#include "support/uBancoTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
QVariant escalar(const QString& sql, const QVariantList& params = {})
{
    return TdmPrincipal::ExecuteScalar(sql, QVariant(), params);
}

int contar(const QString& tabela, const QString& onde = {}, const QVariantList& params = {})
{
    return escalar(u"select count(*) from "_s + tabela + (onde.isEmpty() ? QString() : u" where "_s + onde), params)
        .toInt();
}

void executar(const QString& sql, const QVariantList& params = {})
{
    TdmPrincipal::ExecuteSql(sql, params);
}

class Banco : public BancoTeste
{
protected:
    void CarregarDemo() { ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0); }
};
} // namespace

// Every view hands back exactly its listed columns, spelled as the system names them.
TEST_F(Banco, ViewsReturnTheirColumnsSpelledAsListed)
{
    const std::pair<QString, QStringList> visoes[] = {
        {u"vwProduto"_s,
         {u"cdProduto"_s, u"nmProduto"_s, u"Embalagem"_s, u"Altura"_s, u"Largura"_s, u"Comprimento"_s,
          u"Volume"_s, u"Peso"_s, u"Liquido"_s, u"EstoqueMinimo"_s, u"EstoqueMaximo"_s,
          u"ValidadeMinimaEntrada"_s, u"dtValidadeMinimaEntrada"_s, u"ValidadeMinimaSaida"_s,
          u"dtValidadeMinimaSaida"_s, u"cdFabricante"_s, u"nmFabricante"_s, u"cdProdutoControle"_s,
          u"nmProdutoControle"_s, u"cdEndereco"_s, u"nmEndereco"_s, u"cdEnderecoSetor"_s,
          u"nmEnderecoSetor"_s, u"ControlSNGPC"_s, u"BeepLoteSNGPC"_s, u"nmEAN"_s}},
        {u"vEndereco"_s,
         {u"cdEndereco"_s, u"nmEndereco"_s, u"cdEnderecoRua"_s, u"nmEnderecoRua"_s, u"cdEnderecoSetor"_s,
          u"nmEnderecoSetor"_s, u"cdProdutoControle"_s, u"nmProdutoControle"_s, u"cdEnderecoTipo"_s,
          u"nmEnderecoTipo"_s, u"Status"_s}},
        {u"vEstoqueExporta"_s,
         {u"cdProduto"_s, u"nmProduto"_s, u"nmLote"_s, u"dtFabricacao"_s, u"dtVencimento"_s, u"Estoque"_s}},
        {u"VEstoqueSemEndereco"_s,
         {u"cdProduto"_s, u"nmProduto"_s, u"nmLote"_s, u"nmEndereco"_s, u"qtLote"_s, u"dtVencimento"_s,
          u"TpEnd"_s}},
        {u"vwEntradaLotesDivergentes"_s,
         {u"cdEntrada"_s, u"dtEntrada"_s, u"nrNotaFiscal"_s, u"dtNotaFiscal"_s, u"cdEntradaTipo"_s,
          u"nmEntradaTipo"_s, u"cdFornecedor"_s, u"nmFornecedor"_s, u"cdProduto"_s, u"nmProduto"_s,
          u"nmEndereco"_s, u"nmLote"_s, u"qtNotaFiscal"_s, u"qtRecebida"_s}},
    };
    CarregarDemo();
    for (const auto& [visao, colunas] : visoes) {
        auto ds = TdmPrincipal::GetDataSet(u"select * from "_s + visao);
        for (const QString& coluna : colunas) {
            const int i = ds->FieldIndex(coluna);
            ASSERT_GE(i, 0) << visao.toStdString() << " sem " << coluna.toStdString();
            EXPECT_EQ(ds->FieldName(i), coluna) << visao.toStdString();
        }
        EXPECT_FALSE(ds->Eof()) << visao.toStdString() << " vazia com os dados de demonstração";
    }
}

TEST_F(Banco, OlderTablesCreateAndRemoveTheNewerRows)
{
    executar(u"insert into Tipo (Cod_Tipo, Descricao) values (:c, :d)"_s, {901, u"SETOR TESTE"_s});
    EXPECT_EQ(escalar(u"select NmEnderecoSetor from TbEnderecoSetor where CdEnderecoSetor = 901"_s).toString(),
              u"SETOR TESTE"_s);
    executar(u"insert into Endereco (localizacao, Cod_Tipo, Rua) values (:l, 901, 0)"_s, {u"010203004"_s});
    executar(u"insert into Endereco (localizacao, Cod_Tipo, Rua) values (:l, 901, 0)"_s, {u"010200005"_s});
    auto ds = TdmPrincipal::GetDataSet(u"select NmEndereco, CdEnderecoSetor, CdEnderecoTipo, CdEndereco from TbEndereco "
                                       "where CdEnderecoSetor = 901 order by NmEndereco"_s);
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(u"NmEndereco"_s).toString(), u"010200005"_s);
    const int tipoPicking = ds->FieldByName(u"CdEnderecoTipo"_s).toInt();
    EXPECT_GT(ds->FieldByName(u"CdEndereco"_s).toLongLong(), 0);
    ds->Next();
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(u"NmEndereco"_s).toString(), u"010203004"_s);
    EXPECT_NE(ds->FieldByName(u"CdEnderecoTipo"_s).toInt(), tipoPicking);
    ds.reset();

    executar(u"delete from Endereco where localizacao = :l"_s, {u"010203004"_s});
    EXPECT_EQ(contar(u"TbEndereco"_s, u"NmEndereco = :l"_s, {u"010203004"_s}), 0);
    executar(u"delete from Endereco where Cod_Tipo = 901"_s);
    executar(u"delete from Tipo where Cod_Tipo = 901"_s);
    EXPECT_EQ(contar(u"TbEnderecoSetor"_s, u"CdEnderecoSetor = 901"_s), 0);
}

TEST_F(Banco, ReferencedRowsCannotBeDeletedButDependantsFollowTheirOwner)
{
    CarregarDemo();
    // A user with granted functions, and a profile in use, stay.
    const int usuario = escalar(u"select min(cdUsuario) from tbUsuarioFuncao"_s).toInt();
    EXPECT_THROW(executar(u"delete from tbUsuario where cdUsuario = :u"_s, {usuario}), Exception);
    EXPECT_EQ(contar(u"tbUsuario"_s, u"cdUsuario = :u"_s, {usuario}), 1);
    const int perfil = escalar(u"select min(cdPerfil) from tbUsuario where cdUsuario > 0"_s).toInt();
    EXPECT_THROW(executar(u"delete from tbUsuarioPerfil where cdPerfil = :p"_s, {perfil}), Exception);
    // An order with volumes stays.
    const qint64 saida = escalar(u"select min(cdSaida) from tbSaidaVolume"_s).toLongLong();
    EXPECT_THROW(executar(u"delete from tbSaida where cdSaida = :s"_s, {saida}), Exception);

    // Deleting a load takes its link rows and frees its orders.
    const int carga = escalar(u"select min(cdCarga) from tbSaida where cdCarga is not null"_s).toInt();
    ASSERT_GT(carga, 0);
    executar(u"delete from tbCarga where cdCarga = :c"_s, {carga});
    EXPECT_EQ(contar(u"tbCargaCliente"_s, u"cdCarga = :c"_s, {carga}), 0);
    EXPECT_EQ(contar(u"tbSaida"_s, u"cdCarga = :c"_s, {carga}), 0);

    // Deleting an order's volumes takes their products, lots and history with them.
    const qint64 volume = escalar(u"select min(cdVolume) from tbSaidaVolumeProduto where cdVolume in "
                                  "(select cdVolume from tbSaidaVolume where cdSaida = :s)"_s,
                                  {saida})
                              .toLongLong();
    executar(u"delete from tbSaidaVolume where cdSaida = :s"_s, {saida});
    EXPECT_EQ(contar(u"tbSaidaVolumeProduto"_s, u"cdVolume = :v"_s, {volume}), 0);
    EXPECT_EQ(contar(u"tbSaidaVolumeHistorico"_s, u"cdVolume = :v"_s, {volume}), 0);
    executar(u"delete from tbSaida where cdSaida = :s"_s, {saida});
}

TEST_F(Banco, DemoDataFillsEveryTableAWindowReadsAndLoadsOnlyOnce)
{
    CarregarDemo();
    const QStringList tabelas = {
        u"TbEnderecoSetor"_s, u"TbEnderecoRua"_s, u"TbEndereco"_s, u"TbEnderecoTipo"_s,
        u"TbEnderecoDadosLogistico"_s, u"tbUsuario"_s, u"tbUsuarioPerfil"_s, u"tbFuncao"_s, u"tbModulo"_s,
        u"tbParametro"_s, u"tbFabricante"_s, u"tbFornecedor"_s, u"tbProduto"_s, u"tbProdutoEAN"_s, u"tbLote"_s,
        u"tbErroExcecao"_s, u"tbTransportadora"_s, u"tbTransportadoraMotorista"_s,
        u"tbTransportadoraCaminhao"_s, u"tbCaixaTipo"_s, u"tbCaixaMotivoRetirada"_s, u"tbCaixa"_s,
        u"TbEquiptoTransitavel"_s, u"tbRota"_s, u"tbCliente"_s, u"tbEstacao"_s, u"tbEstacaoCliente"_s,
        u"tbEstoqueProducao"_s, u"tbEstoqueEspera"_s, u"tbEstoqueCrossDocking"_s, u"tbEstoqueSegregado"_s,
        u"tbEstoqueExpedicao"_s, u"tbReposicao"_s, u"tbReposicaoProduto"_s, u"tbEstoqueReserva"_s,
        u"tbMovimentacao"_s, u"tbEntrada"_s, u"tbEntradaProduto"_s, u"tbEntradaProdutoLote"_s, u"tbCarga"_s,
        u"tbCargaCliente"_s, u"tbSaida"_s, u"tbSaidaProduto"_s, u"tbSaidaVolume"_s, u"tbSaidaVolumeProduto"_s,
        u"tbSaidaVolumeHistorico"_s, u"tbSaidaVolumeErroConferencia"_s, u"tbHistorico"_s, u"Estoque"_s};
    for (const QString& t : tabelas)
        EXPECT_GT(contar(t), 0) << t.toStdString();
    // Lots expired and near expiry, volumes in several statuses, receipts open and checked.
    const TDialetoSql& d = Conexao().Dialeto();
    EXPECT_GT(contar(u"tbLote"_s, u"dtVencimento < "_s + d.Hoje()), 0);
    EXPECT_GT(contar(u"tbLote"_s, u"dtVencimento between "_s + d.Hoje() + u" and "_s +
                                     d.SomarMeses(d.Hoje(), u"6"_s)),
              0);
    EXPECT_GE(escalar(u"select count(distinct cdVolumeStatus) from tbSaidaVolume"_s).toInt(), 4);
    EXPECT_EQ(escalar(u"select count(distinct cdEntradaStatus) from tbEntrada"_s).toInt(), 2);
    EXPECT_EQ(TEsquema::CarregarDemo(Conexao()), 0);
}

TEST_F(Banco, HandBacksLeaveARowForTheErp)
{
    CarregarDemo();
    const qint64 saida = escalar(u"select max(cdSaida) from tbSaida"_s).toLongLong();
    const int antes = contar(u"tbIntegracaoSaidaERP"_s, u"cdSaida = :s"_s, {saida});
    TProcedimentos::spIntegrarSaidaComERP(saida);
    EXPECT_EQ(contar(u"tbIntegracaoSaidaERP"_s, u"cdSaida = :s and cdSaidaStatus is not null"_s, {saida}),
              antes + 1);

    executar(u"insert into tbIntegracaoEntradaRetorno (cdEntrada) values (:e)"_s, {424242});
    TProcedimentos::spProcessarEntradasRetorno(424242, 1);
    EXPECT_EQ(contar(u"tbIntegracaoEntradaRetorno"_s, u"cdEntrada = 424242 and dtProcessamento is not null"_s), 1);
    TProcedimentos::spProcessarEntradasRetorno(424243, 1);
    EXPECT_EQ(contar(u"tbIntegracaoEntradaRetorno"_s, u"cdEntrada = 424243"_s), 1);
}

// A revision that fails halfway leaves nothing of itself behind.
TEST(EsquemaRevisoes, FailedRevisionIsRolledBackWhole)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"schema"_s);
    QDir(dir.path()).mkdir(u"demo"_s);
    auto gravar = [&](const QString& nome, const QByteArray& texto) {
        QFile f(dir.path() + u"/schema/"_s + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    gravar(u"0001_base.sql"_s, "CREATE TABLE tbA (x INTEGER);\n");
    gravar(u"0002_quebrada.sql"_s, "CREATE TABLE tbB (x INTEGER);\nINSERT INTO tbA VALUES (1);\nINSERT INTO tbNaoExiste VALUES (1);\n");
    TEsquema::DefinirPastas(dir.path() + u"/schema"_s, dir.path() + u"/demo"_s);
    BancoVazio banco;
    TConexao c = banco.Abrir();
    EXPECT_THROW(TEsquema::Atualizar(c), Exception);
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 1);
    {
        TQuery q(c, u"select count(*) from tbA"_s);
        q.Open();
        EXPECT_EQ(q.Field(0).toInt(), 0);
    }
    TQuery b(c, u"select count(*) from tbB"_s);
    EXPECT_THROW(b.Open(), Exception);
    TEsquema::DefinirPastas({}, {});
}
