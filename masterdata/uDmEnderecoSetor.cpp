/*
 * Holds the SQL of the address sectors and address types and runs it, giving back row packets, row
 * counts or new codes. The statements that the constructor prepares run in the module's own
 * queries; the others go, text and values together, to the shared module behind geral() at each
 * call. A sector is spread over two tables: inserts and deletes address the older Tipo row, while
 * a change of name has to reach both Tipo and TbEnderecoSetor through separate methods. A save
 * takes the table locks first, then checks the name, then writes, all in one transaction, so that
 * the check still holds when the row goes in.
 */
#include "masterdata/uDmEnderecoSetor.h"

#include "frame/data/uChave.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmEnderecoSetor* dmEnderecoSetor = nullptr;

namespace {
TDmCadastroGeral& geral()
{
    return TDmCadastroGeral::Modulo();
}

// The conditions shared by both sector searches: each pattern applies unless it is "%".
QString condicoesDaPesquisa(const TDialetoSql& d)
{
    // The comparison with '%' is more than a shortcut. A sector without addresses has a null type
    // after the LEFT JOIN, and null LIKE '%' is not true, so without this test an unfiltered
    // search would lose that sector. Codes are compared as text, so the pattern "1%" finds 1, 10
    // and 125.
    return u"WHERE (:pCodigo = '%' OR "_s + d.ComoTexto(u"s.CdEnderecoSetor"_s) +
           u" LIKE :pCodigo ESCAPE '\\') "
           u"AND (:pNome = '%' OR s.NmEnderecoSetor "_s +
           d.LikeSemCaixa() +
           u" :pNome ESCAPE '\\') "
           u"AND (:pTipo = '%' OR "_s +
           d.ComoTexto(u"e.CdEnderecoTipo"_s) + u" LIKE :pTipo ESCAPE '\\')"_s;
}

// Gives one value per placeholder occurrence, in the order of the text above, which names each
// pattern twice. For ("1%", "%", "3") the list is "1%", "1%", "%", "%", "3", "3". A condition
// added or moved there needs the same change here.
QVariantList valoresDaPesquisa(const QString& pCodigo, const QString& pNome, const QString& pTipo)
{
    return {TextoSql(pCodigo), TextoSql(pCodigo), TextoSql(pNome),
            TextoSql(pNome),   TextoSql(pTipo),   TextoSql(pTipo)};
}
} // namespace

TdmEnderecoSetor::TdmEnderecoSetor()
    : qryPesquisar(TdmPrincipal::Principal()), QryPesquisar2(TdmPrincipal::Principal()),
      qryPesquisarPorNome(TdmPrincipal::Principal()), qryInserirSetor(TdmPrincipal::Principal()),
      qryInserirTipo(TdmPrincipal::Principal())
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // DISTINCT folds the address join back to one row per sector: one with 40 addresses would
    // otherwise appear 40 times. The control type is an inner join, so a sector without a matching
    // tbProdutoControle row is left out.
    qryPesquisar.setSQL(
        u"SELECT DISTINCT s.CdEnderecoSetor AS cdEnderecoSetor, s.NmEnderecoSetor AS nmEnderecoSetor, "
        u"s.CdProdutoControle AS cdProdutoControle, c.nmProdutoControle AS nmProdutoControle, "
        u"s.ExigirLote, s.SeparacaoConf, s.ControlSNGPC, s.BeepLoteSNGPC "
        u"FROM TbEnderecoSetor s "
        u"JOIN tbProdutoControle c ON c.cdProdutoControle = s.CdProdutoControle "
        u"LEFT JOIN TbEndereco e ON e.CdEnderecoSetor = s.CdEnderecoSetor "_s +
        condicoesDaPesquisa(d));
    // Must follow the statement above, whose text it extends, and that text must stay without an
    // ORDER BY of its own. The code settles the order of sectors with equal names.
    qryPesquisarPorNome.setSQL(qryPesquisar.SQL() + u" ORDER BY nmEnderecoSetor, cdEnderecoSetor"_s);
    // The inner join to TbEndereco drops sectors without addresses even when all three patterns
    // are "%".
    QryPesquisar2.setSQL(
        u"SELECT DISTINCT s.CdEnderecoSetor AS cdEnderecoSetor, s.NmEnderecoSetor AS nmEnderecoSetor, "
        u"s.CdProdutoControle AS cdProdutoControle, c.nmProdutoControle AS nmProdutoControle, "
        u"s.ExigirLote, s.ControlSNGPC, s.BeepLoteSNGPC "
        u"FROM TbEnderecoSetor s "
        u"JOIN tbProdutoControle c ON c.cdProdutoControle = s.CdProdutoControle "
        u"JOIN TbEndereco e ON e.CdEnderecoSetor = s.CdEnderecoSetor "_s +
        condicoesDaPesquisa(d) + u" ORDER BY nmEnderecoSetor"_s);
    // The keys are computed inside the inserts, within the save's transaction.
    qryInserirSetor.setSQL(u"INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES ("
                           u"(SELECT COALESCE(MAX(Cod_Tipo), 0) + 1 FROM Tipo), :pDescricao, 'S')"_s +
                           d.Retornando(u"Cod_Tipo"_s));
    // An empty table gives MAX null, hence 0 + 1 = 1; with 7 as the largest code the next is 8.
    // Gaps are not refilled, but the number of a deleted last type is given out again.
    qryInserirTipo.setSQL(
        u"INSERT INTO TbEnderecoTipo (CdEnderecoTipo, NmEnderecoTipo, VolumePadrao) VALUES ("
        u"(SELECT COALESCE(MAX(CdEnderecoTipo), 0) + 1 FROM TbEnderecoTipo), :pNome, "
        u":pVolumePadrao)"_s +
        d.Retornando(u"CdEnderecoTipo"_s));
}

// ---------------------------------------------------------------- sectors

TDataPacket TdmEnderecoSetor::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pTipo)
{
    return qryPesquisar.Listar(valoresDaPesquisa(pCodigo, pNome, pTipo));
}

TDataPacket TdmEnderecoSetor::Pesquisar2(const QString& pCodigo, const QString& pNome, const QString& pTipo)
{
    return QryPesquisar2.Listar(valoresDaPesquisa(pCodigo, pNome, pTipo));
}

TDataPacket TdmEnderecoSetor::PesquisarPorNome(const QString& pCodigo, const QString& pNome,
                                               const QString& pTipo)
{
    return qryPesquisarPorNome.Listar(valoresDaPesquisa(pCodigo, pNome, pTipo));
}

TDataPacket TdmEnderecoSetor::SetoresComNome(const QString& pNome)
{
    // The name is compared whole, so "%" has no special meaning here. A sector that keeps its name
    // finds itself, so a duplicate check has to disregard its own code.
    return geral().Pegar(
        u"SELECT CdEnderecoSetor FROM TbEnderecoSetor WHERE UPPER(NmEnderecoSetor) = UPPER(:pNome)"_s,
        {TextoSql(pNome)});
}

TDataPacket TdmEnderecoSetor::ListarEnderecoSetor()
{
    // Counting e.CdEndereco, not rows, gives 0 for a sector without addresses; COUNT(*) would
    // count the empty row of the LEFT JOIN as 1.
    return geral().Pesquisar(
        u"SELECT s.CdEnderecoSetor, s.NmEnderecoSetor, COUNT(e.CdEndereco) AS TotEnd "
        u"FROM TbEnderecoSetor s LEFT JOIN TbEndereco e ON e.CdEnderecoSetor = s.CdEnderecoSetor "
        u"GROUP BY s.CdEnderecoSetor, s.NmEnderecoSetor ORDER BY s.CdEnderecoSetor"_s);
}

void TdmEnderecoSetor::ReservarSetores()
{
    // Two tables are needed because the new code is computed from Tipo while SetoresComNome reads
    // TbEnderecoSetor. Other code that locks both should keep this order, or two transactions can
    // block each other.
    TChave::Travar(Conexao(), u"Tipo"_s);
    TChave::Travar(Conexao(), u"TbEnderecoSetor"_s);
}

int TdmEnderecoSetor::InserirSetor(const QString& pNome)
{
    // Only the name goes in. The control type and the four flags are set by AlterarSetor, called
    // afterwards with the code returned here.
    return static_cast<int>(TChave::NovaChave(
        Conexao(), u"Tipo"_s, [&] { return qryInserirSetor.Valor({TextoSql(pNome)}).toLongLong(); }));
}

int TdmEnderecoSetor::AlterarSetorAntigo(int pCodigo, const QString& pNome)
{
    return geral().Salvar(u"UPDATE Tipo SET Descricao = :pDescricao WHERE Cod_Tipo = :pCodigo"_s,
                          {TextoSql(pNome), pCodigo});
}

int TdmEnderecoSetor::AlterarSetor(int pCodigo, const QString& pNome, int pCdProdutoControle,
                                   bool pExigirLote, bool pSeparacaoConf, bool pControlSNGPC,
                                   bool pBeepLoteSNGPC)
{
    // Values follow the order of the placeholders, so the code comes last although it is the first
    // parameter. The flags are stored as 1 or 0.
    return geral().Salvar(u"UPDATE TbEnderecoSetor SET NmEnderecoSetor = :pNome, "
                          u"CdProdutoControle = :pCdProdutoControle, ExigirLote = :pExigirLote, "
                          u"SeparacaoConf = :pSeparacaoConf, ControlSNGPC = :pControlSNGPC, "
                          u"BeepLoteSNGPC = :pBeepLoteSNGPC WHERE CdEnderecoSetor = :pCodigo"_s,
                          {TextoSql(pNome), pCdProdutoControle, pExigirLote ? 1 : 0, pSeparacaoConf ? 1 : 0,
                           pControlSNGPC ? 1 : 0, pBeepLoteSNGPC ? 1 : 0, pCodigo});
}

int TdmEnderecoSetor::EnderecosDoSetor(int pCodigo)
{
    return geral()
        .Vinculos(u"SELECT COUNT(*) AS TotReg FROM TbEndereco WHERE CdEnderecoSetor = :pCodigo"_s, {pCodigo})
        .toInt();
}

int TdmEnderecoSetor::ExcluirSetor(int pCodigo)
{
    // The address test is part of the delete itself, so the code is bound twice. A result of 0
    // means either no such row or a sector still in use; EnderecosDoSetor tells the two apart.
    return geral().Excluir(u"DELETE FROM Tipo WHERE Cod_Tipo = :pCodigo AND NOT EXISTS "
                           u"(SELECT 1 FROM TbEndereco WHERE CdEnderecoSetor = :pSetor)"_s,
                           {pCodigo, pCodigo});
}

// ---------------------------------------------------------------- address types

TDataPacket TdmEnderecoSetor::ListarEnderecoTipo()
{
    return geral().Pesquisar(u"SELECT CdEnderecoTipo, NmEnderecoTipo, Mascara, "
                             u"COALESCE(VolumePadrao, 0) AS VolumePadrao FROM TbEnderecoTipo "
                             u"ORDER BY CdEnderecoTipo"_s);
}

TDataPacket TdmEnderecoSetor::PesquisarTipo(const QString& pCodigo, const QString& pNome)
{
    const TDialetoSql& d = Conexao().Dialeto();
    // These patterns need no '%' exception as in the sector search, since no outer join brings in
    // null columns.
    return geral().Pesquisar(
        u"SELECT NmEnderecoTipo, CdEnderecoTipo, COALESCE(VolumePadrao, 0) AS VolumePadrao "
        u"FROM TbEnderecoTipo WHERE "_s +
            d.ComoTexto(u"CdEnderecoTipo"_s) + u" LIKE :pCodigo ESCAPE '\\' AND NmEnderecoTipo "_s +
            d.LikeSemCaixa() + u" :pNome ESCAPE '\\' ORDER BY NmEnderecoTipo"_s,
        {TextoSql(pCodigo), TextoSql(pNome)});
}

TDataPacket TdmEnderecoSetor::TiposComNome(const QString& pNome)
{
    return geral().Pegar(
        u"SELECT CdEnderecoTipo FROM TbEnderecoTipo WHERE UPPER(NmEnderecoTipo) = UPPER(:pNome)"_s,
        {TextoSql(pNome)});
}

void TdmEnderecoSetor::ReservarTipos()
{
    // One lock is enough for types: the name check and the new code both read this table.
    TChave::Travar(Conexao(), u"TbEnderecoTipo"_s);
}

int TdmEnderecoSetor::InserirTipo(const QString& pNome, int pVolumePadrao)
{
    return static_cast<int>(TChave::NovaChave(Conexao(), u"TbEnderecoTipo"_s, [&] {
        return qryInserirTipo.Valor({TextoSql(pNome), pVolumePadrao}).toLongLong();
    }));
}

int TdmEnderecoSetor::AlterarTipo(int pCodigo, const QString& pNome, int pVolumePadrao)
{
    return geral().Salvar(u"UPDATE TbEnderecoTipo SET NmEnderecoTipo = :pNome, VolumePadrao = :pVolumePadrao "
                          u"WHERE CdEnderecoTipo = :pCodigo"_s,
                          {TextoSql(pNome), pVolumePadrao, pCodigo});
}

int TdmEnderecoSetor::EnderecosDoTipo(int pCodigo)
{
    return geral()
        .Vinculos(u"SELECT COUNT(*) AS TotReg FROM TbEndereco WHERE CdEnderecoTipo = :pCodigo"_s, {pCodigo})
        .toInt();
}

int TdmEnderecoSetor::ExcluirTipo(int pCodigo)
{
    // The statement carries no address condition, unlike ExcluirSetor. The number of addresses
    // using the type comes from EnderecosDoTipo, asked beforehand in the same transaction.
    return geral().Excluir(u"DELETE FROM TbEnderecoTipo WHERE CdEnderecoTipo = :pCodigo"_s, {pCodigo});
}
