/*
 * Runs SQL against a test database and compares the rows it leaves, to hold the schema to its
 * views, the older tables kept in step with the newer ones, foreign keys, seeded rows, demo data
 * and revisions. Tests on the Banco fixture go through TdmPrincipal by way of small helpers that
 * count rows or flatten them to text. The EsquemaRevisoes tests instead open an empty database of
 * their own and point TEsquema at temporary script folders. That folder setting is shared by the
 * whole process, so each of them sets it back to empty paths once it is done with its own scripts.
 */
#include "db/uEsquema.h"
#include "db/uProcedimentos.h"
#include "db/uRegrasCarga.h"
#include "db/uRegrasConferenciaSaida.h"
#include "db/uRegrasEntrada.h"
#include "db/uRegrasReposicao.h"
#include "outbound/uDmCarga.h"
#include "outbound/uDmSaida.h"
#include "outbound/uTCarga.h"
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "support/uBancoTeste.h"
#include "frame/uFuncao.h"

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

// Both texts are spliced into the SQL as they stand, and values belong in params. An empty onde
// counts the whole table. The table text may carry its own condition, as the foreign key cases do:
// "tbRota where cdRota = 2" becomes "select count(*) from tbRota where cdRota = 2". In that form
// onde must stay empty, or a second "where" would follow the first.
int contar(const QString& tabela, const QString& onde = {}, const QVariantList& params = {})
{
    return escalar(u"select count(*) from "_s + tabela + (onde.isEmpty() ? QString() : u" where "_s + onde),
                   params)
        .toInt();
}

void executar(const QString& sql, const QVariantList& params = {})
{
    TdmPrincipal::ExecuteSql(sql, params);
}

// Every row of a query as its column texts joined by "|" (NULL as an empty text).
QStringList linhas(const QString& sql, const QVariantList& params = {})
{
    auto ds = TdmPrincipal::GetDataSet(sql, params);
    QStringList resultado;
    for (; !ds->Eof(); ds->Next()) {
        QStringList campos;
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const QVariant v = ds->Field(i);
            // A NULL cannot be told from an empty text in the result: a row of 0 and two NULLs
            // reads "0||". A query that has to show the difference turns the NULL into a value in
            // its SQL, as the receipt test does with "case when dtConferencia is null then 0 else
            // 1 end".
            campos.append(v.isNull() ? QString() : v.toString());
        }
        resultado.append(campos.join(u'|'));
    }
    return resultado;
}

// Product 900001 of manufacturer 901 with lots 901 "L1" and 902 "L2".
void criarProdutoComLotes()
{
    // Parents come before children: the product names manufacturer 901 and both lots name product
    // 900001, so a foreign key finds its row at each insert. The dates of L2 are compared again in
    // the test of the older stock table, so a change here has to be made there too.
    executar(u"insert into tbFabricante (cdFabricante, nmFabricante) values (901, 'FABRICANTE TESTE')"_s);
    executar(
        u"insert into tbProduto (cdProduto, nmProduto, cdFabricante) values (900001, 'PRODUTO TESTE', 901)"_s);
    executar(u"insert into tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) "
             "values (901, 900001, 'L1', '2024-01-10', '2026-05-20')"_s);
    executar(u"insert into tbLote (CdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) "
             "values (902, 900001, 'L2', '2024-02-10', '2026-08-31')"_s);
}

class Banco : public BancoTeste
{
protected:
    // ASSERT_GT returns from the function it stands in, so this one must be void; a failure ends
    // only this helper, and the test that called it goes on, marked as failed. The count must be
    // above 0, which holds for the first load of a database alone, as a second load returns 0.
    void CarregarDemo() { ASSERT_GT(TEsquema::CarregarDemo(Conexao()), 0); }
};
} // namespace

// Every view hands back exactly its listed columns, spelled as the system names them.
TEST_F(Banco, ViewsReturnTheirColumnsSpelledAsListed)
{
    const std::pair<QString, QStringList> visoes[] = {
        {u"vwProduto"_s,
         {u"cdProduto"_s,
          u"nmProduto"_s,
          u"Embalagem"_s,
          u"Altura"_s,
          u"Largura"_s,
          u"Comprimento"_s,
          u"Volume"_s,
          u"Peso"_s,
          u"Liquido"_s,
          u"EstoqueMinimo"_s,
          u"EstoqueMaximo"_s,
          u"ValidadeMinimaEntrada"_s,
          u"dtValidadeMinimaEntrada"_s,
          u"ValidadeMinimaSaida"_s,
          u"dtValidadeMinimaSaida"_s,
          u"cdFabricante"_s,
          u"nmFabricante"_s,
          u"cdProdutoControle"_s,
          u"nmProdutoControle"_s,
          u"cdEndereco"_s,
          u"nmEndereco"_s,
          u"cdEnderecoSetor"_s,
          u"nmEnderecoSetor"_s,
          u"ControlSNGPC"_s,
          u"BeepLoteSNGPC"_s,
          u"nmEAN"_s}},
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
            // Finding the column and checking its spelling are two steps. A lookup that ignored
            // upper and lower case would accept "nmean" for "nmEAN", so the name handed back is
            // compared exactly as well. The first check is an ASSERT because an index below 0
            // cannot be used to ask for the name.
            const int i = ds->FieldIndex(coluna);
            ASSERT_GE(i, 0) << visao.toStdString() << " sem " << coluna.toStdString();
            EXPECT_EQ(ds->FieldName(i), coluna) << visao.toStdString();
        }
        EXPECT_FALSE(ds->Eof()) << visao.toStdString() << " vazia com os dados de demonstração";
    }
}

TEST_F(Banco, OlderTablesCreateAndRemoveTheNewerRows)
{
    // The insert names the older table alone, and the row is then looked for in the newer one
    // under the same code, 901, with Descricao arriving as NmEnderecoSetor.
    executar(u"insert into Tipo (Cod_Tipo, Descricao) values (:c, :d)"_s, {901, u"SETOR TESTE"_s});
    EXPECT_EQ(
        escalar(u"select NmEnderecoSetor from TbEnderecoSetor where CdEnderecoSetor = 901"_s).toString(),
        u"SETOR TESTE"_s);
    executar(u"insert into Endereco (localizacao, Cod_Tipo, Rua) values (:l, 901, 0)"_s, {u"010203004"_s});
    executar(u"insert into Endereco (localizacao, Cod_Tipo, Rua) values (:l, 901, 0)"_s, {u"010200005"_s});
    // The rows come back in the order of the code text, not of the inserts: "010200005" sorts
    // before "010203004" because they first differ at the sixth character, 0 against 3. The checks
    // below rely on that order.
    auto ds = TdmPrincipal::GetDataSet(
        u"select NmEndereco, CdEnderecoSetor, CdEnderecoTipo, CdEndereco from TbEndereco "
        "where CdEnderecoSetor = 901 order by NmEndereco"_s);
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(u"NmEndereco"_s).toString(), u"010200005"_s);
    const int tipoPicking = ds->FieldByName(u"CdEnderecoTipo"_s).toInt();
    EXPECT_GT(ds->FieldByName(u"CdEndereco"_s).toLongLong(), 0);
    ds->Next();
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(u"NmEndereco"_s).toString(), u"010203004"_s);
    // Both addresses were inserted with the same sector and street, so the code text is the one
    // thing that can give them different types. The test asks that the types differ and does not
    // fix their numbers.
    EXPECT_NE(ds->FieldByName(u"CdEnderecoTipo"_s).toInt(), tipoPicking);
    // Lets go of the open result before the deletes below change the table it was read from.
    ds.reset();

    executar(u"delete from Endereco where localizacao = :l"_s, {u"010203004"_s});
    EXPECT_EQ(contar(u"TbEndereco"_s, u"NmEndereco = :l"_s, {u"010203004"_s}), 0);
    // The remaining address goes before its sector, so no row still names 901 when the Tipo row is
    // deleted. The last count reads the newer table, which shows that the deletion was carried
    // over from the older one.
    executar(u"delete from Endereco where Cod_Tipo = 901"_s);
    executar(u"delete from Tipo where Cod_Tipo = 901"_s);
    EXPECT_EQ(contar(u"TbEnderecoSetor"_s, u"CdEnderecoSetor = 901"_s), 0);
}

TEST_F(Banco, ReferencedRowsCannotBeDeletedButDependantsFollowTheirOwner)
{
    // The keys used below are looked up with min() instead of being written out, so the test holds
    // for whatever codes the demo data uses, as long as it has a user with functions, an order
    // with volumes and an order on a load.
    CarregarDemo();
    // A user with granted functions, and a profile in use, stay.
    const int usuario = escalar(u"select min(cdUsuario) from tbUsuarioFuncao"_s).toInt();
    EXPECT_THROW(executar(u"delete from tbUsuario where cdUsuario = :u"_s, {usuario}), Exception);
    EXPECT_EQ(contar(u"tbUsuario"_s, u"cdUsuario = :u"_s, {usuario}), 1);
    // User 0 is left out because it is a fixed row of the system, seeded with profile 0. The
    // profile tried here is thus one that another user holds.
    const int perfil = escalar(u"select min(cdPerfil) from tbUsuario where cdUsuario > 0"_s).toInt();
    EXPECT_THROW(executar(u"delete from tbUsuarioPerfil where cdPerfil = :p"_s, {perfil}), Exception);
    // An order with volumes stays.
    const qint64 saida = escalar(u"select min(cdSaida) from tbSaidaVolume"_s).toLongLong();
    // The same order is used again at the end of the test: refused here while it has volumes, and
    // deleted there once they are gone. Together the two deletions show that the volumes were what
    // held it.
    EXPECT_THROW(executar(u"delete from tbSaida where cdSaida = :s"_s, {saida}), Exception);

    // Deleting a load takes its link rows and frees its orders.
    const int carga = escalar(u"select min(cdCarga) from tbSaida where cdCarga is not null"_s).toInt();
    // Without this check a missing load would go unnoticed: an empty result converts to 0, the
    // delete would match nothing, and both counts after it would be 0 as expected.
    ASSERT_GT(carga, 0);
    executar(u"delete from tbCarga where cdCarga = :c"_s, {carga});
    EXPECT_EQ(contar(u"tbCargaCliente"_s, u"cdCarga = :c"_s, {carga}), 0);
    EXPECT_EQ(contar(u"tbSaida"_s, u"cdCarga = :c"_s, {carga}), 0);

    // Deleting an order's volumes takes their products, lots and history with them.
    const qint64 volume = escalar(u"select min(cdVolume) from tbSaidaVolumeProduto where cdVolume in "
                                  "(select cdVolume from tbSaidaVolume where cdSaida = :s)"_s,
                                  {saida})
                              .toLongLong();
    // The volume code was read before this delete, since afterwards no row would lead from the
    // order to its volume. The two counts then look for that code directly in the dependent
    // tables, where no statement of the test deletes anything itself.
    executar(u"delete from tbSaidaVolume where cdSaida = :s"_s, {saida});
    EXPECT_EQ(contar(u"tbSaidaVolumeProduto"_s, u"cdVolume = :v"_s, {volume}), 0);
    EXPECT_EQ(contar(u"tbSaidaVolumeHistorico"_s, u"cdVolume = :v"_s, {volume}), 0);
    executar(u"delete from tbSaida where cdSaida = :s"_s, {saida});
}

TEST_F(Banco, AddressStockKeepsTheOlderStockTableInStep)
{
    // The two address rows are written to the older table, and their codes are then read from the
    // newer one by name, because the stock rows refer to CdEndereco, a number the inserts do not
    // give.
    criarProdutoComLotes();
    executar(u"insert into Endereco (localizacao, Cod_Tipo, Rua) values ('010100001', 0, 0)"_s);
    executar(u"insert into Endereco (localizacao, Cod_Tipo, Rua) values ('030101001', 0, 0)"_s);
    const auto endereco = [](const QString& nome) {
        return escalar(u"select CdEndereco from TbEndereco where NmEndereco = :n"_s, {nome}).toLongLong();
    };
    const qint64 picking = endereco(u"010100001"_s);
    const qint64 pallet = endereco(u"030101001"_s);
    const QString antigo =
        u"select LOCALIZACAO, COD_PROD, Lote, Quantidade from Estoque order by LOCALIZACAO, Lote"_s;

    // A row left in the older table for the same address, product and lot is replaced.
    executar(
        u"insert into Estoque (LOCALIZACAO, COD_PROD, Lote, Quantidade) values ('010100001', 900001, 'L1', 99)"_s);
    executar(u"insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote) values (:e, 901, 10)"_s, {picking});
    executar(u"insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote) values (:e, 901, 5)"_s, {pallet});
    executar(u"insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote) values (:e, 902, 7)"_s, {picking});
    // The 99 written by hand is gone: the row reads 10, neither 99 nor 109, so the newer quantity
    // replaces the older one instead of being added to it. Three stock rows give three older rows,
    // one for each address and lot, in the order that the query fixes by address and then lot.
    EXPECT_EQ(linhas(antigo), (QStringList{u"010100001|900001|L1|10"_s, u"010100001|900001|L2|7"_s,
                                           u"030101001|900001|L1|5"_s}));
    // The stock insert gives an address, a lot and a quantity and nothing else. The two dates,
    // like the product and the lot name above, can only have come from the row of lot 902.
    EXPECT_EQ(escalar(u"select DTFAB from Estoque where Lote = 'L2'"_s).toDate(), QDate(2024, 2, 10));
    EXPECT_EQ(escalar(u"select DTVENCTO from Estoque where Lote = 'L2'"_s).toDate(), QDate(2026, 8, 31));

    // A new quantity, and a row moved to another address.
    executar(u"update tbEstoqueProducao set qtLote = 4 where cdEndereco = :e and cdLote = 901"_s, {picking});
    // The move changes the key by which the older row is found, so the row under the old address
    // has to disappear as the new one appears. L2 with 7 units leaves 010100001 and shows once, at
    // 030101001, while L1 at the picking address has gone from 10 to 4.
    executar(u"update tbEstoqueProducao set cdEndereco = :para where cdEndereco = :de and cdLote = 902"_s,
             {pallet, picking});
    EXPECT_EQ(linhas(antigo), (QStringList{u"010100001|900001|L1|4"_s, u"030101001|900001|L1|5"_s,
                                           u"030101001|900001|L2|7"_s}));

    // One statement removes two stock rows, L1 with 5 and L2 with 7, so the deletion must be
    // carried over for each row and not once for each statement. The picking address keeps its 4.
    executar(u"delete from tbEstoqueProducao where cdEndereco = :e"_s, {pallet});
    EXPECT_EQ(linhas(antigo), QStringList{u"010100001|900001|L1|4"_s});
}

TEST_F(Banco, SegregatedStockChangesAreAddedToTheOlderTable)
{
    // No address plays a part here: segregated stock is kept by lot and reason, and its older rows
    // by product, lot name and reason. Reason 1001 is created because it is the first above 1000;
    // reasons 1 and 2 are used without being inserted, so they must be there already.
    criarProdutoComLotes();
    executar(
        u"insert into tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) values (1001, 'MOTIVO TESTE')"_s);
    const QString antigo =
        u"select Lote, CodMotivo, Quantidade from EstoqueSegregado where CodProduto = 900001 order by Lote, CodMotivo"_s;

    // Reasons above 1000 are stored as the code plus 20000.
    executar(u"insert into tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) values (901, 1, 10)"_s);
    executar(u"insert into tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) values (901, 1001, 3)"_s);
    // Reason 1 keeps its code, while 1001 becomes 1001 + 20000 = 21001. Every change to the newer
    // row has to be converted in the same way to reach the older one.
    EXPECT_EQ(linhas(antigo), (QStringList{u"L1|1|10"_s, u"L1|21001|3"_s}));

    // Changes are added as differences, so a write-off made in the older table alone stays;
    // a row brought to 0 goes.
    executar(
        u"update EstoqueSegregado set Quantidade = Quantidade - 4 where Lote = 'L1' and CodMotivo = 1"_s);
    // Traced for reason 1: the older row went from 10 to 6 by the write-off, the newer one goes
    // from 10 to 12, and the difference of 2 gives 8. Copying the quantity would give 12 and lose
    // the write-off.
    executar(u"update tbEstoqueSegregado set qtLote = 12 where cdLote = 901 and cdSegregadoMotivo = 1"_s);
    // Here the difference is 0 - 3 = -3, which brings the older row 21001 from 3 to 0 and so
    // removes it. The newer row stays, with quantity 0, until it is deleted below.
    executar(u"update tbEstoqueSegregado set qtLote = 0 where cdLote = 901 and cdSegregadoMotivo = 1001"_s);
    EXPECT_EQ(linhas(antigo), QStringList{u"L1|1|8"_s});

    // An older row of the same product, lot and reason grows and shrinks with the newer one.
    executar(
        u"insert into EstoqueSegregado (CodProduto, Lote, CodMotivo, Quantidade) values (900001, 'L2', 2, 7)"_s);
    // The older row of L2 already holds 7 units that have no newer row behind them. The insert
    // adds its 5 to give 12, and the delete that follows takes just those 5 away again, leaving
    // the 7.
    executar(u"insert into tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) values (902, 2, 5)"_s);
    EXPECT_EQ(linhas(antigo), (QStringList{u"L1|1|8"_s, u"L2|2|12"_s}));
    executar(u"delete from tbEstoqueSegregado where cdLote = 902"_s);
    // This newer row holds 0 and its older row is already gone, so the deletion has nothing to
    // take away. It must neither fail nor leave a row of reason 21001 behind, as the list that
    // follows shows.
    executar(u"delete from tbEstoqueSegregado where cdLote = 901 and cdSegregadoMotivo = 1001"_s);
    EXPECT_EQ(linhas(antigo), (QStringList{u"L1|1|8"_s, u"L2|2|7"_s}));

    // From 12 down to 4 is a difference of -8, and the older row stands at 8 because of the
    // earlier write-off. It reaches 0 and goes, although the newer row still holds 4 units.
    executar(u"update tbEstoqueSegregado set qtLote = 4 where cdLote = 901 and cdSegregadoMotivo = 1"_s);
    EXPECT_EQ(linhas(antigo), QStringList{u"L2|2|7"_s});
}

TEST_F(Banco, ProductsKeepTheOlderProductTableInStep)
{
    // The lower bound keeps the comparison to the products made here, so other rows of the older
    // table cannot disturb the expected lists.
    const QString antigo =
        u"select COD_PROD, DESCRICAO from PRODUTO where COD_PROD >= 900000 order by COD_PROD"_s;
    executar(u"insert into tbFabricante (cdFabricante, nmFabricante) values (901, 'FABRICANTE TESTE')"_s);
    // This older row exists before its product does. The insert of product 900001 has to take it
    // over, changing its name from NOME ANTIGO, and not fail on it or add a second one.
    executar(u"insert into PRODUTO (COD_PROD, DESCRICAO) values (900001, 'NOME ANTIGO')"_s);
    executar(
        u"insert into tbProduto (cdProduto, nmProduto, cdFabricante) values (900001, 'PRODUTO TESTE', 901)"_s);
    executar(
        u"insert into tbProduto (cdProduto, nmProduto, cdFabricante) values (900002, 'OUTRO PRODUTO', 901)"_s);
    EXPECT_EQ(linhas(antigo), (QStringList{u"900001|PRODUTO TESTE"_s, u"900002|OUTRO PRODUTO"_s}));

    executar(
        u"update tbProduto set nmProduto = 'PRODUTO RENOMEADO', Embalagem = 12 where cdProduto = 900001"_s);
    // An update that leaves the name alone must leave the older name alone too; the statement
    // before it covers the other case, where name and packaging change together.
    executar(u"update tbProduto set Embalagem = 6 where cdProduto = 900002"_s);
    EXPECT_EQ(linhas(antigo), (QStringList{u"900001|PRODUTO RENOMEADO"_s, u"900002|OUTRO PRODUTO"_s}));

    executar(u"delete from tbProduto where cdProduto = 900002"_s);
    EXPECT_EQ(linhas(antigo), QStringList{u"900001|PRODUTO RENOMEADO"_s});
}

// Each case runs in a transaction rolled back afterwards, on the demo data; a refused
// statement must leave every counted row as it was.
TEST_F(Banco, ForeignKeysRefuseOrFollowAsEachTableDeclares)
{
    // The two counts stand on either side of the action. A refused case gives the same number
    // twice, a followed one shows where the rows went: renumbering route 1 takes its clients from
    // 3 to 0 and those of route 91 from 0 to 3.
    struct TContagem
    {
        QString Tabela; // "table [where ...]"
        int Antes;
        int Depois;
    };
    struct TCaso
    {
        const char* Nome;
        // Run inside the transaction of the case before the first count, so Antes includes what it
        // adds: the driver with a telephone counts 1 although the test inserts him itself.
        QStringList Preparo;
        QString Acao;
        bool Recusada;
        QList<TContagem> Contagens;
    };
    // Spliced into the statements as a subselect, so the address code is looked up when the
    // statement runs, after the demo data has been loaded. One case first deletes this address as
    // it is, which shows that nothing refers to it; the two cases that use the subselect each add
    // a single reference and expect a refusal.
    const QString enderecoLivre = u"(select CdEndereco from TbEndereco where NmEndereco = '010100006')"_s;
    // The counts depend on the demo data, so a change there can call for new numbers here. The
    // followed deletions also show what must remain. With load 2 its link rows and scans fall to 0
    // and no order names it, yet volume 5 still counts 1. With receipts 5001 and 5004 the
    // hand-back rows stay at 2, and with order 700005 its two ordered lines stay. Rows added to
    // the demo for these keys change the first number, the second, or both.
    const QList<TCaso> casos = {
        {"a renumbered route takes its clients and loads along",
         {},
         u"update tbRota set cdRota = 91 where cdRota = 1"_s,
         false,
         {{u"tbCliente where cdRota = 1"_s, 3, 0},
          {u"tbCliente where cdRota = 91"_s, 0, 3},
          {u"tbCarga where cdRota = 1"_s, 2, 0},
          {u"tbCarga where cdRota = 91"_s, 0, 2}}},
        {"a route with clients and loads stays",
         {},
         u"delete from tbRota where cdRota = 2"_s,
         true,
         {{u"tbRota where cdRota = 2"_s, 1, 1}}},
        {"a driver with telephones stays",
         {u"insert into tbTransportadoraMotorista (cdMotorista, nmMotorista, cdMotoristaStatus, "
          u"cdTransportadora) "
          "values (9, 'MOTORISTA TESTE', 1, 2)"_s,
          u"insert into tbTransportadoraMotoristaTelefone (cdMotorista, Telefone) values (9, '(11) 5555-0000')"_s},
         u"delete from tbTransportadoraMotorista where cdMotorista = 9"_s,
         true,
         {{u"tbTransportadoraMotorista where cdMotorista = 9"_s, 1, 1},
          {u"tbTransportadoraMotoristaTelefone where cdMotorista = 9"_s, 1, 1}}},
        {"a carrier with drivers and trucks stays",
         {},
         u"delete from tbTransportadora where cdTransportadora = 2"_s,
         true,
         {{u"tbTransportadora where cdTransportadora = 2"_s, 1, 1}}},
        {"a truck on routes and loads stays",
         {},
         u"delete from tbTransportadoraCaminhao where cdCaminhao = 1"_s,
         true,
         {{u"tbTransportadoraCaminhao where cdCaminhao = 1"_s, 1, 1}}},
        {"a box type in use stays",
         {},
         u"delete from tbCaixaTipo where cdCaixaTipo = 1"_s,
         true,
         {{u"tbCaixaTipo where cdCaixaTipo = 1"_s, 1, 1}}},
        {"a box withdrawal reason in use stays",
         {},
         u"delete from tbCaixaMotivoRetirada where cdCaixaMotivoRetirada = 1"_s,
         true,
         {{u"tbCaixaMotivoRetirada where cdCaixaMotivoRetirada = 1"_s, 1, 1}}},
        {"a segregation reason with stock stays",
         {},
         u"delete from tbSegregadoMotivo where cdSegregadoMotivo = 2"_s,
         true,
         {{u"tbSegregadoMotivo where cdSegregadoMotivo = 2"_s, 1, 1}}},
        {"a return reason with counts stays",
         {},
         u"delete from tbDevolucaoMotivo where cdDevolucaoMotivo = 1"_s,
         true,
         {{u"tbDevolucaoMotivo where cdDevolucaoMotivo = 1"_s, 1, 1}}},
        {"a receipt type with receipts stays",
         {},
         u"delete from tbEntradaTipo where cdEntradaTipo = 1"_s,
         true,
         {{u"tbEntradaTipo where cdEntradaTipo = 1"_s, 1, 1}}},
        {"a deleted load takes its link rows and scans and frees its orders and volumes",
         {},
         u"delete from tbCarga where cdCarga = 2"_s,
         false,
         {{u"tbCargaCliente where cdCarga = 2"_s, 3, 0},
          {u"tbCargaSetor where cdCarga = 2"_s, 2, 0},
          {u"tbCargaSaidaTipo where cdCarga = 2"_s, 1, 0},
          {u"tbCargaConferencia where cdCarga = 2"_s, 1, 0},
          {u"tbSaida where cdCarga = 2"_s, 2, 0},
          {u"tbSaidaVolume where cdVolume = 5"_s, 1, 1}}},
        {"a deleted receipt takes its lines, invoice lots and counts, not its hand-back rows",
         {},
         u"delete from tbEntrada where cdEntrada in (5001, 5004)"_s,
         false,
         {{u"tbEntradaProduto where cdEntrada in (5001, 5004)"_s, 3, 0},
          {u"tbEntradaProdutoLote where cdEntrada in (5001, 5004)"_s, 3, 0},
          {u"tbEntradaConferenciaLote where cdEntrada in (5001, 5004)"_s, 2, 0},
          {u"tbEntradaConferenciaSegregado where cdEntrada in (5001, 5004)"_s, 1, 0},
          {u"tbEntradaConferenciaDevolucao where cdEntrada in (5001, 5004)"_s, 2, 0},
          {u"tbEntradaLote where cdEntrada in (5001, 5004)"_s, 2, 0},
          {u"tbEntradaSegregado where cdEntrada in (5001, 5004)"_s, 1, 0},
          {u"tbEntradaDevolucao where cdEntrada in (5001, 5004)"_s, 2, 0},
          {u"tbEntradaLoteValidadeMinima where cdEntrada in (5001, 5004)"_s, 1, 0},
          {u"tbIntegracaoEntradaRetorno where cdEntrada in (5001, 5004)"_s, 2, 2}}},
        {"a deleted order leaves its ordered lines",
         {},
         u"delete from tbSaida where cdSaida = 700005"_s,
         false,
         {{u"tbSaida where cdSaida = 700005"_s, 1, 0}, {u"tbSaidaProduto where cdSaida = 700005"_s, 2, 2}}},
        {"an address no row refers to goes with its older row",
         {},
         u"delete from Endereco where localizacao = '010100006'"_s,
         false,
         {{u"TbEndereco where NmEndereco = '010100006'"_s, 1, 0}}},
        {"an address that is a product's picking address stays",
         {u"update tbProduto set cdEndereco = "_s + enderecoLivre + u" where cdProduto = 100009"_s},
         u"delete from Endereco where localizacao = '010100006'"_s,
         true,
         {{u"Endereco where localizacao = '010100006'"_s, 1, 1},
          {u"TbEndereco where NmEndereco = '010100006'"_s, 1, 1}}},
        {"an address holding stock stays",
         {u"insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote) values ("_s + enderecoLivre +
          u", 12, 5)"_s},
         u"delete from Endereco where localizacao = '010100006'"_s,
         true,
         {{u"Endereco where localizacao = '010100006'"_s, 1, 1},
          {u"TbEndereco where NmEndereco = '010100006'"_s, 1, 1}}},
        {"an address code given twice in the older table is refused",
         {},
         u"insert into Endereco (localizacao, Cod_Tipo, Rua) values ('010100001', 2, 1)"_s,
         true,
         {{u"TbEndereco where NmEndereco = '010100001'"_s, 1, 1}}},
        {"an address code given twice in the newer table is refused",
         {},
         u"insert into TbEndereco (NmEndereco, CdEnderecoTipo) values ('010100001', 1)"_s,
         true,
         {{u"TbEndereco where NmEndereco = '010100001'"_s, 1, 1}}},
    };

    CarregarDemo();
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // One transaction for each case: the rollback at the end of the loop undoes the
        // preparation and also an action that was accepted, so a case never sees what an earlier
        // one deleted or renumbered.
        TTransacao transacao(Conexao());
        for (const QString& sql : caso.Preparo)
            executar(sql);
        // Counting first makes sure that the rows are there at all. Without it, a followed
        // deletion that expects 0 would pass on demo data that had no such rows to begin with.
        for (const TContagem& c : caso.Contagens)
            EXPECT_EQ(contar(c.Tabela), c.Antes) << "antes: " << c.Tabela.toStdString();
        // Some databases refuse all further statements of a transaction once one has failed. Going
        // back to this savepoint makes the transaction usable again for the second counts, and
        // keeps what the preparation wrote, which a full rollback would lose.
        executar(u"SAVEPOINT caso"_s);
        bool recusada = false;
        try {
            executar(caso.Acao);
        } catch (const Exception&) {
            recusada = true;
            executar(u"ROLLBACK TO SAVEPOINT caso"_s);
        }
        // Compared in both directions: a deletion that should have been refused but went through
        // fails here, and so does one that was refused though it should have been followed.
        EXPECT_EQ(recusada, caso.Recusada);
        for (const TContagem& c : caso.Contagens)
            EXPECT_EQ(contar(c.Tabela), c.Depois) << "depois: " << c.Tabela.toStdString();
        transacao.Rollback();
    }
}

// The rows other tables and the program take for granted in every database.
TEST_F(Banco, FixedRowsTheSystemReliesOnAreSeeded)
{
    // Each query is paired with its rows as linhas gives them, and the test loads no demo data, so
    // these rows have to come with the schema. "0||" is route 0 with box type 0 and neither driver
    // nor truck. The functions are compared as a full list: a new one must be added there and,
    // being above 84, to the query by name as well, and must be granted to profile 1, or the count
    // of functions without a grant is no longer 0.
    const std::pair<QString, QStringList> consultas[] = {
        {u"select count(*) from TbEnderecoRua where CdEnderecoRua = 0"_s, {u"1"_s}},
        {u"select cdCaixaTipo, cdMotorista, cdCaminhao from tbRota where cdRota = 0"_s, {u"0||"_s}},
        {u"select count(*) from tbCaixaTipo where cdCaixaTipo = 0"_s, {u"1"_s}},
        {u"select cdPerfil from tbUsuarioPerfil where cdPerfil in (0, 1) order by cdPerfil"_s,
         {u"0"_s, u"1"_s}},
        // User 0: profile 0, inactive, no password.
        {u"select cdPerfil, cdUsuarioStatus, coalesce(Senha, '') from tbUsuario where cdUsuario = 0"_s,
         {u"0|2|"_s}},
        // The waiting area: street 0, sector 1, pallet type, in both address tables.
        {u"select CdEnderecoRua, CdEnderecoSetor, CdEnderecoTipo from TbEndereco where NmEndereco = '99999999'"_s,
         {u"0|1|2"_s}},
        {u"select Cod_Tipo from Endereco where localizacao = '99999999'"_s, {u"1"_s}},
        {u"select count(*) from TbEnderecoSetor where CdEnderecoSetor = 1"_s, {u"1"_s}},
        {u"select nmModulo from tbModulo where cdModulo = 1"_s, {u"Gestor"_s}},
        {u"select cdFuncao from tbFuncao order by cdFuncao"_s,
         QString(
             u"1 2 3 8 9 10 11 12 13 14 16 19 22 23 24 28 29 30 33 34 44 50 52 54 55 58 60 63 64 71 77 80 84 85 86"_s)
             .split(u' ')},
        {u"select cdFuncao, nmFuncao from tbFuncao where cdFuncao >= %1 order by cdFuncao"_s.arg(
             CodigoDe(Funcao::RegistrarChegadaCarga)),
         {u"84|Registrar Chegada de Carga"_s, u"85|SNGPC_alterar_sugestao_lotes_SNGPC_Xml"_s,
          u"86|Endereçamento - Desvincular Picking"_s}},
        // The administrator profile holds every function and module.
        {u"select count(*) from tbFuncao f where not exists (select 1 from tbUsuarioPerfilFuncao p "
         "where p.cdPerfil = 1 and p.cdFuncao = f.cdFuncao)"_s,
         {u"0"_s}},
        {u"select count(*) from tbModulo m where not exists (select 1 from tbUsuarioPerfilModulo p "
         "where p.cdPerfil = 1 and p.cdModulo = m.cdModulo)"_s,
         {u"0"_s}},
    };
    // Whole lists are compared, so order counts too; the queries that expect more than one row
    // therefore sort by their code. The SQL is printed on failure because all the queries share
    // this one check.
    for (const auto& [sql, esperado] : consultas)
        EXPECT_EQ(linhas(sql), esperado) << sql.toStdString();
}

TEST_F(Banco, DemoDataFillsEveryTableAWindowReadsAndLoadsOnlyOnce)
{
    CarregarDemo();
    // The newer tables and the older ones they are kept in step with stand in one list. One row is
    // enough to pass, so this shows that a table is filled and not with what; the tests after this
    // one look at the contents.
    const QStringList tabelas = {u"TbEnderecoSetor"_s,
                                 u"TbEnderecoRua"_s,
                                 u"TbEndereco"_s,
                                 u"TbEnderecoTipo"_s,
                                 u"TbEnderecoDadosLogistico"_s,
                                 u"tbUsuario"_s,
                                 u"tbUsuarioPerfil"_s,
                                 u"tbFuncao"_s,
                                 u"tbModulo"_s,
                                 u"tbParametro"_s,
                                 u"tbFabricante"_s,
                                 u"tbFornecedor"_s,
                                 u"tbProduto"_s,
                                 u"tbProdutoEAN"_s,
                                 u"tbLote"_s,
                                 u"tbErroExcecao"_s,
                                 u"tbTransportadora"_s,
                                 u"tbTransportadoraMotorista"_s,
                                 u"tbTransportadoraCaminhao"_s,
                                 u"tbCaixaTipo"_s,
                                 u"tbCaixaMotivoRetirada"_s,
                                 u"tbCaixa"_s,
                                 u"TbEquiptoTransitavel"_s,
                                 u"tbRota"_s,
                                 u"tbCliente"_s,
                                 u"tbEstacao"_s,
                                 u"tbEstacaoCliente"_s,
                                 u"tbEstoqueProducao"_s,
                                 u"tbEstoqueEspera"_s,
                                 u"tbEstoqueCrossDocking"_s,
                                 u"tbEstoqueSegregado"_s,
                                 u"tbEstoqueExpedicao"_s,
                                 u"tbReposicao"_s,
                                 u"tbReposicaoProduto"_s,
                                 u"tbEstoqueReserva"_s,
                                 u"tbMovimentacao"_s,
                                 u"tbEntrada"_s,
                                 u"tbEntradaProduto"_s,
                                 u"tbEntradaProdutoLote"_s,
                                 u"tbCarga"_s,
                                 u"tbCargaCliente"_s,
                                 u"tbSaida"_s,
                                 u"tbSaidaProduto"_s,
                                 u"tbSaidaVolume"_s,
                                 u"tbSaidaVolumeProduto"_s,
                                 u"tbSaidaVolumeHistorico"_s,
                                 u"tbSaidaVolumeErroConferencia"_s,
                                 u"tbHistorico"_s,
                                 u"Estoque"_s,
                                 u"tbEntradaConferenciaLote"_s,
                                 u"tbEntradaConferenciaSegregado"_s,
                                 u"tbEntradaConferenciaDevolucao"_s,
                                 u"tbEntradaLote"_s,
                                 u"tbEntradaSegregado"_s,
                                 u"tbEntradaDevolucao"_s,
                                 u"tbEntradaLoteValidadeMinima"_s,
                                 u"tbIntegracaoEntradaRetorno"_s,
                                 u"tbSaidaVolumeLote"_s,
                                 u"tbSaidaVolumeLacre"_s,
                                 u"tbSaidaVolumeConferencia"_s,
                                 u"tbSaidaVolumeErroSeparacao"_s,
                                 u"TbSeparacaoCaixa"_s,
                                 u"TbSeparacaoVolumePrd"_s,
                                 u"tbCargaSetor"_s,
                                 u"tbCargaSaidaTipo"_s,
                                 u"tbCargaConferencia"_s,
                                 u"tbIntegracaoSaidaERP"_s,
                                 u"tbEstacaoUltimaSeparacao"_s,
                                 u"tbTransportadoraMotoristaTelefone"_s,
                                 u"tbUsuarioModulo"_s,
                                 u"tbUsuarioFuncao"_s,
                                 u"tbReposicaoLote"_s,
                                 u"TbReposicaoColeta"_s,
                                 u"TbReposicaoEndColeta"_s,
                                 u"Tipo"_s,
                                 u"Endereco"_s,
                                 u"EnderecoRua"_s,
                                 u"PRODUTO"_s,
                                 u"EstoqueSegregado"_s,
                                 u"EstoqueSegregadoBaixa"_s,
                                 u"MovimentacaoEstoque"_s,
                                 u"Ajuste"_s,
                                 u"AjusteLote"_s,
                                 u"tbEvento"_s};
    for (const QString& t : tabelas)
        EXPECT_GT(contar(t), 0) << t.toStdString();
    // Lots expired and near expiry, volumes in several statuses, receipts open and checked.
    const TDialetoSql& d = Conexao().Dialeto();
    // The dialect supplies the date expressions, since databases write them differently. Both
    // counts are measured from the day on which the test runs: one lot must be past its date, and
    // another must fall between today and six months on, both ends included.
    EXPECT_GT(contar(u"tbLote"_s, u"dtVencimento < "_s + d.Hoje()), 0);
    EXPECT_GT(contar(u"tbLote"_s,
                     u"dtVencimento between "_s + d.Hoje() + u" and "_s + d.SomarMeses(d.Hoje(), u"6"_s)),
              0);
    // The two checks differ in strictness: at least four volume statuses may grow with the demo
    // data, but the receipts must show exactly two, so a demo receipt in a third status would
    // break the test.
    EXPECT_GE(escalar(u"select count(distinct cdVolumeStatus) from tbSaidaVolume"_s).toInt(), 4);
    EXPECT_EQ(escalar(u"select count(distinct cdEntradaStatus) from tbEntrada"_s).toInt(), 2);
    // A second load must do nothing and says so by returning 0. This is why a test calls
    // CarregarDemo once, as the fixture's helper insists on a result above 0.
    EXPECT_EQ(TEsquema::CarregarDemo(Conexao()), 0);
}

// The demo's receipt finished on the collectors and the one two users are counting read as
// the check workflow leaves them, by the rules the synthetic warehouse is held to.
TEST_F(Banco, DemoReceiptsOfTheCheckWorkflowReadAsItLeavesThem)
{
    CarregarDemo();
    // The text of each rule has a place for a condition, filled here with the two receipts under
    // the alias e. A rule's result is expected to be 0, and its name is printed when it is not, so
    // a failure tells which rule broke.
    for (const TRegraEntrada& regra : RegrasEntrada())
        EXPECT_EQ(escalar(regra.Consulta.arg(u"e.cdEntrada IN (5201, 5202)"_s)).toInt(), 0) << regra.Nome;
    // Receipt 5201 reads as finished, with status 2, its printing flag set and a check date; 5202
    // is still being counted, with status 1, no printing and no date. The date is reduced to 0 or
    // 1, which keeps the expected text independent of the day the data was loaded.
    EXPECT_EQ(linhas(u"select cdEntrada, cdEntradaStatus, cdImpressaoStatus, "
                     u"case when dtConferencia is null then 0 else 1 end from tbEntrada "
                     u"where cdEntrada in (5201, 5202) order by cdEntrada"_s),
              (QStringList{u"5201|2|1|1"_s, u"5202|1|0|0"_s}));
    // Exactly one entry: a receipt registered twice in the history would fail here just as a
    // missing entry would.
    EXPECT_EQ(contar(u"tbHistorico"_s, u"cdRegistro = 5201 and Observacao = 'Registro de Entrada'"_s), 1);
    // Type 1 is TipoMovimentacao::Entrada. The movements are found by their origin text, so the
    // wording "Entrada n.: 5201" is part of what is checked, and each of the two lots must have
    // one movement into the waiting area.
    EXPECT_EQ(linhas(u"select cdLote, Destino, qtMovimentada from tbMovimentacao "
                     u"where Origem = 'Entrada n.: 5201' and cdMovimentacaoTipo = 1 order by cdLote"_s),
              (QStringList{u"12|Área de Espera|40"_s, u"13|Área de Espera|30"_s}));
    // 5202: two users' working rows on one lot.
    EXPECT_EQ(linhas(u"select cdLote, cdUsuario, qtEntrada from tbEntradaConferenciaLote "
                     u"where cdEntrada = 5202 order by cdLote, cdUsuario"_s),
              (QStringList{u"9|2|10"_s, u"9|3|8"_s, u"11|3|6"_s}));
}

// The demo's replenishment orders (finished, in progress on a collector, waiting, cancelled)
// read as their operations leave them, by the rules the synthetic warehouse is held to.
TEST_F(Banco, DemoReplenishmentOrdersReadAsTheirOperationsLeaveThem)
{
    CarregarDemo();
    // The condition "1 = 1" lets the rules run over every order in the database, not over chosen
    // ones, so an order added to the demo data is held to them as well.
    for (const TRegraReposicao& regra : RegrasReposicao())
        EXPECT_EQ(escalar(regra.Consulta.arg(u"1 = 1"_s)).toInt(), 0) << regra.Nome;
    // The reservation rules are run as they are, with no condition filled in.
    for (const TRegraReposicao& regra : RegrasReservaReposicao())
        EXPECT_EQ(escalar(regra.Consulta).toInt(), 0) << regra.Nome;
    // Orders 1 to 4 stand in the sequence named above: finished is status 3, in progress 2,
    // waiting 1 and cancelled 4. TipoColeta is 1 for the two that are still open and 0 for the
    // others.
    EXPECT_EQ(linhas(u"select cdReposicao, cdReposicaoStatus, TipoColeta from tbReposicao "
                     u"where cdReposicao in (1, 2, 3, 4) order by cdReposicao"_s),
              (QStringList{u"1|3|0"_s, u"2|2|1"_s, u"3|1|1"_s, u"4|4|0"_s}));
    // Order 2: its lot recorded from the pallet, reserved in transit there and attended.
    EXPECT_EQ(linhas(u"select l.cdLote, e.NmEndereco, l.qtReposta, c.QtAtendida, p.qtAtendida "
                     u"from tbReposicaoLote l join TbEndereco e on e.CdEndereco = l.cdEnderecoOrigem "
                     u"join TbReposicaoColeta c on c.cdReposicao = l.cdReposicao and c.CdLote = l.cdLote "
                     u"join tbReposicaoProduto p on p.cdReposicao = l.cdReposicao "
                     u"where l.cdReposicao = 2"_s),
              (QStringList{u"1|030101001|50|50|50"_s}));
}

// The demo's volumes being checked, checked again, split into an extra volume, separated on a
// collector into a box and filled from cross docking read as their operations leave them, by
// the rules the synthetic warehouse is held to.
TEST_F(Banco, DemoOutboundChecksAndCollectorSeparationReadAsTheirOperationsLeaveThem)
{
    CarregarDemo();
    // The condition uses the alias v and covers five orders, 731101 to 731105. Other demo volumes
    // are not held to these rules here.
    for (const TRegraConferenciaSaida& regra : RegrasConferenciaSaida())
        EXPECT_EQ(escalar(regra.Consulta.arg(u"v.cdSaida BETWEEN 731101 AND 731105"_s)).toInt(), 0)
            << regra.Nome;
    // A volume without a box reads 0, through coalesce. In these rows the last digit of the volume
    // code equals its number within the order, so 7311022 is volume 2. The seven codes also fix
    // the range from 7311011 to 7311051 that the query on the running checks selects by.
    EXPECT_EQ(linhas(u"select cdVolume, nrVolume, cdVolumeStatus, coalesce(cdCaixa, 0) from tbSaidaVolume "
                     u"where cdSaida between 731101 and 731105 order by cdVolume"_s),
              (QStringList{u"7311011|1|5|900007"_s, u"7311021|1|6|0"_s, u"7311022|2|3|900008"_s,
                           u"7311031|1|101|0"_s, u"7311032|2|102|0"_s, u"7311041|1|4|900009"_s,
                           u"7311051|1|3|0"_s}));
    // Running checks: part of 7311011 counted, the reconference from the attended units, the
    // cross-docking volume counted from its stock.
    EXPECT_EQ(linhas(u"select cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, qtConferida from "
                     u"tbSaidaVolumeConferencia where cdVolume between 7311011 and 7311051 "
                     u"order by cdVolume, cdLote"_s),
              (QStringList{u"7311011|1|4|10|10"_s, u"7311011|3|4|8|3"_s, u"7311031|6|4|5|2"_s,
                           u"7311051|3|2|6|6"_s}));
    // Checked by one user, checked again by another.
    EXPECT_EQ(linhas(u"select cdVolume, cdVolumeStatus, cdUsuario from tbSaidaVolumeHistorico where cdVolume "
                     u"in (7311031, 7311032) and cdVolumeStatus >= 6 order by cdVolume, cdVolumeStatus"_s),
              (QStringList{u"7311031|6|2"_s, u"7311031|101|3"_s, u"7311032|6|3"_s, u"7311032|101|2"_s,
                           u"7311032|102|2"_s}));
    // The box being checked holds its seals; every box bound is occupied.
    EXPECT_EQ(linhas(u"select nrLacre from tbSaidaVolumeLacre where cdVolume = 7311011 order by nrLacre"_s),
              (QStringList{u"L731101"_s, u"L731102"_s}));
    // These are the three boxes that the volume list above shows as bound: 900007 to 7311011,
    // 900008 to 7311022 and 900009 to 7311041. Counting 3 with the status in the condition means
    // that not one of them is in another status.
    EXPECT_EQ(contar(u"tbCaixa"_s, u"cdCaixa in (900007, 900008, 900009) and cdCaixaStatus = 2"_s), 3);
    // The collector's working rows of the extra volume, in units and in cases.
    EXPECT_EQ(linhas(u"select CdProduto, QtSolicitadaTexto, QtEmbalagem, QtVolume from TbSeparacaoVolumePrd "
                     u"where CdVolume = 7311022 order by CdProduto"_s),
              (QStringList{u"100003|4 Un|1|292"_s, u"100006|2 Cx(12)|12|292"_s}));
    // The unprinted divergence: a box-type-1 volume whose separator confirmed fewer units.
    EXPECT_EQ(
        linhas(u"select b.CdCaixa, p.cdProduto, p.qtAtendida, p.Separado from TbSeparacaoCaixa b "
               u"join tbSaidaVolume v on v.cdVolume = b.CdVolume join tbSaidaVolumeProduto p on "
               u"p.cdVolume = b.CdVolume where b.PrintDivergencia = 0 and v.cdCaixaTipo = 1 and "
               u"p.qtAtendida > p.Separado and p.Separado > 0 and v.cdSaida between 731101 and 731105"_s),
        (QStringList{u"900009|100001|10|7"_s}));
}

// The demo's loads in conference and being loaded, and the loaded ones beside them, read as
// those operations leave them, by the rules the synthetic warehouse is held to (every demo
// load); between loads 41 to 44 the loading follow-up has at every level rows with nothing,
// part and all loaded.
TEST_F(Banco, DemoLoadsInConferenceAndLoadingReadAsTheirOperationsLeaveThem)
{
    CarregarDemo();
    // Unlike the outbound rules, which name their orders, these take "1 = 1" and so look at every
    // load of the demo, including those outside 41 to 44.
    for (const TRegraCarga& regra : RegrasCarga())
        EXPECT_EQ(escalar(regra.Consulta.arg(u"1 = 1"_s)).toInt(), 0) << regra.Nome;
    // Per order: its load and the load's status, the order's status, its volumes not
    // cancelled and how many of them are scanned.
    EXPECT_EQ(
        linhas(u"select s.cdCarga, c.cdCargaStatus, s.cdCliente, s.cdSaida, s.cdSaidaStatus, "
               u"count(v.cdVolume), count(k.cdVolume) from tbSaida s join tbCarga c on c.cdCarga = "
               u"s.cdCarga left join tbSaidaVolume v on v.cdSaida = s.cdSaida and v.cdVolumeStatus <> 11 "
               u"left join tbCargaConferencia k on k.cdVolume = v.cdVolume and k.cdCarga = s.cdCarga "
               u"where s.cdCarga between 41 and 44 group by s.cdCarga, c.cdCargaStatus, s.cdCliente, "
               u"s.cdSaida, s.cdSaidaStatus order by s.cdCarga, s.cdSaida"_s),
        (QStringList{u"41|4|4101|741101|4|2|2"_s, u"41|4|4101|741102|4|2|1"_s, u"41|4|4101|741103|4|1|0"_s,
                     u"41|4|4102|741104|4|1|1"_s, u"41|4|4103|741105|4|1|0"_s, u"42|5|4102|741201|5|2|0"_s,
                     u"43|2|4103|741301|4|2|1"_s, u"44|5|4201|741401|5|1|0"_s}));
    // Each order's status is the one its volumes give (the cancelled volume left aside).
    EXPECT_EQ(linhas(u"select s.cdSaida from tbSaida s join (select cdSaida, min(cdVolumeStatus) as mn from "
                     u"tbSaidaVolume where cdVolumeStatus <> 11 group by cdSaida) v on v.cdSaida = s.cdSaida "
                     u"where s.cdCarga between 41 and 44 and s.cdSaidaStatus <> case v.mn when 7 then 4 "
                     u"when 8 then 5 else 0 end"_s),
              QStringList{});
    // The loaded loads' snapshots: the truck's usable volume and capacity, and the volume and
    // weight of their orders as the load status report measures them.
    TdmCarga dm;
    // Loads 42 and 44 are the two with status 5 in the list above. Loads 41 and 43, with status 4
    // and 2, are left out, as their totals are not compared with the report here.
    for (const int codigo : {42, 44}) {
        SCOPED_TRACE(codigo);
        const auto carga = TCarga::PegarCarga(codigo);
        // The load code, as text, is the one filter given; the other six stay empty. The rows that
        // come back are thus taken as the orders of this load, and their sums can be set against
        // the totals stored on the load itself.
        const TDataPacket saidas =
            TCarga::RelatorioCargaStatus(QString::number(codigo), {}, {}, {}, {}, {}, {});
        qint64 volume = 0, peso = 0;
        for (int i = 0; i < saidas.RecordCount(); ++i) {
            volume += saidas.AsLargeInt(i, u"Volume"_s);
            peso += saidas.AsLargeInt(i, u"Peso"_s);
        }
        // An empty report would make both sums 0, and a load that stored 0 would then match it.
        // This check makes sure that the comparison is made on real rows.
        EXPECT_GT(saidas.RecordCount(), 0);
        EXPECT_EQ(carga->VolumeCarga(), volume);
        EXPECT_EQ(carga->PesoCarga(), peso);
        // The same two numbers are expected for both loads, so the demo has to give them trucks of
        // equal usable volume and capacity.
        EXPECT_EQ(carga->VolumeCaminhao(), 9512350);
        EXPECT_EQ(carga->CapacidadeCaminhao(), 1500000);
    }
}

TEST_F(Banco, HandBacksLeaveARowForTheErp)
{
    CarregarDemo();
    const qint64 saida = escalar(u"select max(cdSaida) from tbSaida"_s).toLongLong();
    // The demo may already hold hand-back rows for this order, so the test counts them first and
    // asks for one more, not for a fixed number.
    const int antes = contar(u"tbIntegracaoSaidaERP"_s, u"cdSaida = :s"_s, {saida});
    {
        TdmSaida dm;
        dm.IntegrarComERP(saida);
    }
    // This second count takes only rows with a status, while the first took them all. To reach
    // antes + 1, the new row must carry a status and so must any row that was there before.
    EXPECT_EQ(contar(u"tbIntegracaoSaidaERP"_s, u"cdSaida = :s and cdSaidaStatus is not null"_s, {saida}),
              antes + 1);

    // Two situations are tried with made-up receipt codes. For 424242 a waiting row exists, and
    // processing must give that same row its date, leaving one row. For 424243 the test inserts
    // nothing, and the call itself has to leave a row behind.
    executar(u"insert into tbIntegracaoEntradaRetorno (cdEntrada) values (:e)"_s, {424242});
    TProcedimentos::spProcessarEntradasRetorno(424242, 1);
    EXPECT_EQ(
        contar(u"tbIntegracaoEntradaRetorno"_s, u"cdEntrada = 424242 and dtProcessamento is not null"_s), 1);
    TProcedimentos::spProcessarEntradasRetorno(424243, 1);
    EXPECT_EQ(contar(u"tbIntegracaoEntradaRetorno"_s, u"cdEntrada = 424243"_s), 1);
}

// A revision that fails halfway leaves nothing of itself behind.
TEST(EsquemaRevisoes, FailedRevisionIsRolledBackWhole)
{
    // The folder and its scripts are removed when this object is destroyed, so it has to outlive
    // every use that TEsquema makes of the paths.
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"schema"_s);
    QDir(dir.path()).mkdir(u"demo"_s);
    // The file object closes at the end of the lambda, which writes the text out, so a script is
    // complete as soon as the call returns. An ASSERT in here leaves the lambda and not the test.
    auto gravar = [&](const QString& nome, const QByteArray& texto) {
        QFile f(dir.path() + u"/schema/"_s + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    gravar(u"0001_base.sql"_s, "CREATE TABLE tbA (x INTEGER);\n");
    // The failing statement comes last on purpose. The two before it succeed, a new table and a
    // row in tbA, so there is both a change of structure and a change of data to be undone.
    gravar(
        u"0002_quebrada.sql"_s,
        "CREATE TABLE tbB (x INTEGER);\nINSERT INTO tbA VALUES (1);\nINSERT INTO tbNaoExiste VALUES (1);\n");
    TEsquema::DefinirPastas(dir.path() + u"/schema"_s, dir.path() + u"/demo"_s);
    BancoVazio banco;
    TConexao c = banco.Abrir();
    EXPECT_THROW(TEsquema::Atualizar(c), Exception);
    // The revisions are kept one by one: the first was applied whole and stays, so the database
    // stands at 1 and not at 0.
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 1);
    {
        // tbA exists because revision 1 made it, and it is empty because the row that revision 2
        // put in was taken back. The block ends the query before the next one is opened.
        TQuery q(c, u"select count(*) from tbA"_s);
        q.Open();
        EXPECT_EQ(q.Field(0).toInt(), 0);
    }
    // Opening must fail, since the table itself has to be gone: the rollback covers CREATE TABLE
    // as well as the inserted row.
    TQuery b(c, u"select count(*) from tbB"_s);
    EXPECT_THROW(b.Open(), Exception);
    TEsquema::DefinirPastas({}, {});
}

namespace {
// Gives the outcome of an upgrade as a text: empty when it went through, otherwise the message of
// the exception. The tests below can so compare success and refusal in the same way. Exceptions of
// another type are not caught and end the test.
QString MensagemDeAtualizar(TConexao& c)
{
    try {
        TEsquema::Atualizar(c);
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Counts on the connection it is given. The helper contar goes through TdmPrincipal, while the
// tests below work on a database they opened themselves.
qlonglong Contar(TConexao& c, const QString& sql)
{
    return TQuery(c, sql).Valor().toLongLong();
}
} // namespace

// A revision that makes names unique is refused, before any pending revision is applied,
// while the database holds duplicates; once they are renamed the upgrade goes through.
TEST(EsquemaRevisoes, UpgradeRefusedWhileDuplicatesStandInTheWayChangingNothing)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"schema"_s);
    QDir(dir.path()).mkdir(u"demo"_s);
    auto gravar = [&](const QString& nome, const QByteArray& texto) {
        QFile f(dir.path() + u"/schema/"_s + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    // The first revision plants the obstacle itself: two rows with the same name. It is applied
    // while it is the only script in the folder, so the database stands at 1 before the other two
    // are written.
    gravar(u"0001_base.sql"_s, "CREATE TABLE tbA (nm VARCHAR(20));\n"
                               "INSERT INTO tbA VALUES ('x');\nINSERT INTO tbA VALUES ('x');\n");
    TEsquema::DefinirPastas(dir.path() + u"/schema"_s, dir.path() + u"/demo"_s);
    BancoVazio banco;
    TConexao c = banco.Abrir();
    TEsquema::Atualizar(c);
    gravar(u"0002_outra.sql"_s, "CREATE TABLE tbB (x INTEGER);\n");
    // The two comment lines at the top of the script are read by the upgrade. The first holds a
    // query whose rows mean refusal; the second holds the message, where %1 takes the names found.
    // Grouping makes the doubled "x" appear once in the message.
    gravar(u"0003_unico.sql"_s, "-- recusar se: SELECT nm FROM tbA GROUP BY nm HAVING COUNT(*) > 1\n"
                                "-- mensagem: Nomes repetidos: %1.\n"
                                "CREATE UNIQUE INDEX uxA ON tbA (nm);\n");

    EXPECT_EQ(MensagemDeAtualizar(c), u"O banco de dados não pode ser atualizado para a revisão 3.\r"
                                      u"Nomes repetidos: \"x\".\rNada foi alterado."_s);
    // Revision 2 has nothing against it, yet the version is still 1. The refusals of all pending
    // revisions have to be looked at before the first of them is applied, or the database would be
    // left halfway at 2.
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 1);
    EXPECT_THROW(TQuery(c, u"SELECT COUNT(*) FROM tbB"_s).Valor(), Exception) << "revision 2 was not applied";

    // Both rows go and one comes back, so the name is there once and the query in the script finds
    // nothing more to report.
    TQuery(c, u"DELETE FROM tbA"_s).ExecSQL();
    TQuery(c, u"INSERT INTO tbA VALUES ('x')"_s).ExecSQL();
    EXPECT_EQ(MensagemDeAtualizar(c), QString());
    // Version 3 means that the same call applied revision 2, which was held back before, and then
    // 3.
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 3);
    TEsquema::DefinirPastas({}, {});
}

// The program's own revision: profile names become unique, refused while two share a name.
TEST(EsquemaRevisoes, ProfileNamesBecomeUniqueOnceDuplicatesAreRenamed)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"schema"_s);
    QDir(dir.path()).mkdir(u"demo"_s);
    // The database as the revisions before the unique names left it.
    for (const QString& nome : QDir(u":/db/schema"_s).entryList({u"*.sql"_s}, QDir::Files, QDir::Name)) {
        // The first four characters of a script name are its revision number, so this copies the
        // scripts numbered below 9. The unique profile names are thus still to come when the
        // database is built.
        if (nome.left(4).toInt() < 9) {
            ASSERT_TRUE(QFile::copy(u":/db/schema/"_s + nome, dir.path() + u"/schema/"_s + nome));
        }
    }
    TEsquema::DefinirPastas(dir.path() + u"/schema"_s, dir.path() + u"/demo"_s);
    BancoVazio banco;
    TConexao c = banco.Abrir();
    TEsquema::Atualizar(c);
    // Empty paths bring back the program's own scripts. This has to come before the next upgrade,
    // which would otherwise see the copied folder, find nothing pending and refuse nothing.
    TEsquema::DefinirPastas({}, {});
    ASSERT_EQ(TEsquema::VersaoDoBanco(c), 8);
    // Two profiles with one name can be inserted only now, while the database is at revision 8;
    // the same kind of insert is refused at the end of the test.
    TQuery(c,
           u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (70, 'Duplicado'), (71, 'Duplicado')"_s)
        .ExecSQL();

    // Only parts of the message are checked, the repeated name in quotes and the closing sentence,
    // so the wording between them may change without touching the test.
    const QString recusa = MensagemDeAtualizar(c);
    EXPECT_TRUE(recusa.contains(u"\"Duplicado\""_s)) << recusa.toStdString();
    EXPECT_TRUE(recusa.endsWith(u"Nada foi alterado."_s)) << recusa.toStdString();
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), 8);

    TQuery(c, u"UPDATE tbUsuarioPerfil SET nmPerfil = 'Duplicado 2' WHERE cdPerfil = 71"_s).ExecSQL();
    EXPECT_EQ(MensagemDeAtualizar(c), QString());
    // Compared with the latest revision instead of a number, so scripts added later do not break
    // the test; they are applied by this upgrade as well.
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), TEsquema::UltimaRevisao());
    // Shows that the rule now stands in the database itself and not just in the check before the
    // upgrade: profile 72 takes the name that 70 still bears and is refused. That leaves 70 as the
    // one row with that name, since 71 is now "Duplicado 2".
    EXPECT_THROW(
        TQuery(c, u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (72, 'Duplicado')"_s).ExecSQL(),
        Exception);
    EXPECT_EQ(Contar(c, u"SELECT COUNT(*) FROM tbUsuarioPerfil WHERE nmPerfil = 'Duplicado'"_s), 1);
}

// A volume's number becomes unique within its order; a database holding a repeat is refused,
// naming the order, until the volume is renumbered.
TEST(EsquemaRevisoes, VolumeNumbersBecomeUniqueWithinTheOrderOnceRepeatsAreRenumbered)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"schema"_s);
    QDir(dir.path()).mkdir(u"demo"_s);
    for (const QString& nome : QDir(u":/db/schema"_s).entryList({u"*.sql"_s}, QDir::Files, QDir::Name)) {
        // Takes the scripts numbered below 24, which leaves the unique volume numbers pending.
        if (nome.left(4).toInt() < 24) {
            ASSERT_TRUE(QFile::copy(u":/db/schema/"_s + nome, dir.path() + u"/schema/"_s + nome));
        }
    }
    TEsquema::DefinirPastas(dir.path() + u"/schema"_s, dir.path() + u"/demo"_s);
    BancoVazio banco;
    TConexao c = banco.Abrir();
    TEsquema::Atualizar(c);
    TEsquema::DefinirPastas({}, {});
    // Asks only for a version below 24, which is all the test needs: the revision under test must
    // not have been applied yet.
    ASSERT_LT(TEsquema::VersaoDoBanco(c), 24);
    // The order of the inserts follows the references: client, orders, volumes. Order 4321 gets
    // volumes 1 and 2, both with number 1, which is the repeat. Order 4322 gets volume 3, also
    // with number 1, which is allowed because the number has to be unique only within its order.
    for (const QString& sql :
         {u"INSERT INTO tbCliente (cdCliente, nmCliente) VALUES (1, 'CLIENTE')"_s,
          u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (4321, '2026-03-05 09:00:00', 1)"_s,
          u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (4322, '2026-03-05 09:00:00', 1)"_s,
          u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdVolumeStatus) VALUES (1, 4321, 1, 1), "
          u"(2, 4321, 1, 1), (3, 4322, 1, 1)"_s})
        TQuery(c, sql).ExecSQL();

    const QString recusa = MensagemDeAtualizar(c);
    EXPECT_TRUE(recusa.contains(u"\"4321\""_s)) << recusa.toStdString();
    // The counterpart of the check before it: number 1 of order 4322 is repeated only in another
    // order. A rule over the number alone would refuse that as well.
    EXPECT_FALSE(recusa.contains(u"4322"_s)) << recusa.toStdString();
    EXPECT_TRUE(recusa.endsWith(u"Nada foi alterado."_s)) << recusa.toStdString();
    EXPECT_LT(TEsquema::VersaoDoBanco(c), 24);

    // Renumbering volume 2 leaves order 4321 with numbers 1 and 2, and order 4322 keeps its number
    // 1, so the upgrade has nothing left to refuse.
    TQuery(c, u"UPDATE tbSaidaVolume SET nrVolume = 2 WHERE cdVolume = 2"_s).ExecSQL();
    EXPECT_EQ(MensagemDeAtualizar(c), QString());
    EXPECT_EQ(TEsquema::VersaoDoBanco(c), TEsquema::UltimaRevisao());
    // Volume 4 asks for number 2 in order 4321, which volume 2 has just taken, so the database
    // refuses it. The final count of 3 confirms that neither the refused upgrade nor the
    // successful one removed a volume, and that the fourth was not stored.
    EXPECT_THROW(TQuery(c, u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdVolumeStatus) "
                           u"VALUES (4, 4321, 2, 1)"_s)
                     .ExecSQL(),
                 Exception);
    EXPECT_EQ(Contar(c, u"SELECT COUNT(*) FROM tbSaidaVolume"_s), 3);
}
