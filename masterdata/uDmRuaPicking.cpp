/*
 * Runs the SQL of the picking streets, of the link between streets and address ranges, and of the
 * prefix map. Apart from the insert that computes its own key, each statement is passed with its
 * values to the shared module returned by geral(). Address ranges are compared as numbers through
 * codigoComoNumero, which the list of addresses to link and the link itself share, so both pick by
 * the same rule. The writes count on a transaction opened by the caller.
 */
#include "masterdata/uDmRuaPicking.h"

#include "frame/data/uChave.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmRuaPicking* dmRuaPicking = nullptr;

namespace {
TDmCadastroGeral& geral()
{
    return TDmCadastroGeral::Modulo();
}

// The address code in the column read as a number, NULL when it is not one (a code with
// letters, or too long for a whole number): such a code is never inside a numeric range.
QString codigoComoNumero(const QString& coluna)
{
    // Takes the ten digits out of the code by nested REPLACE calls, so that nothing is left
    // exactly when it held digits alone: 'A12' leaves 'A' and gives NULL, '0012' gives 12. The
    // empty code needs its own test, as it would also leave nothing. Eighteen digits always fit a
    // BIGINT, so the cast cannot overflow. The tests stand in a CASE because SQL does not promise
    // to evaluate the parts of an AND in order, and the cast could then meet a code with letters.
    QString semDigitos = coluna;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        semDigitos = u"REPLACE("_s + semDigitos + u", '"_s + QChar(d) + u"', '')"_s;
    return u"CASE WHEN "_s + coluna + u" <> '' AND LENGTH("_s + coluna + u") <= 18 AND "_s + semDigitos +
           u" = '' THEN CAST("_s + coluna + u" AS BIGINT) END"_s;
}
} // namespace

TdmRuaPicking::TdmRuaPicking() : qryInserir(TdmPrincipal::Principal())
{
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES ("
                      u"(SELECT COALESCE(MAX(CdEnderecoRua), 0) + 1 FROM TbEnderecoRua), :pNome)"_s +
                      Conexao().Dialeto().Retornando(u"CdEnderecoRua"_s));
}

// ---------------------------------------------------------------- streets

TDataPacket TdmRuaPicking::PesquisarCodigo(int pCodigo)
{
    return geral().Pesquisar(
        u"SELECT CdEnderecoRua, NmEnderecoRua FROM TbEnderecoRua WHERE CdEnderecoRua = :pCodigo"_s,
        {pCodigo});
}

TDataPacket TdmRuaPicking::PesquisarNome(const QString& pPadrao)
{
    // The caller supplies the wildcards: a pattern without % matches only a whole name.
    return geral().Pesquisar(
        u"SELECT CdEnderecoRua, NmEnderecoRua FROM TbEnderecoRua WHERE NmEnderecoRua "_s +
            Conexao().Dialeto().LikeSemCaixa() + u" :pNome ESCAPE '\\' ORDER BY CdEnderecoRua"_s,
        {TextoSql(pPadrao)});
}

// Names differing only in outer spaces or case, such as ' rua a' and 'RUA A', count as equal.
// Returning codes lets a caller who renames a street tell its own row from another's.
TDataPacket TdmRuaPicking::RuasComNome(const QString& pNome)
{
    return geral().Pegar(u"SELECT CdEnderecoRua FROM TbEnderecoRua "
                         u"WHERE UPPER(TRIM(NmEnderecoRua)) = UPPER(TRIM(:pNome)) ORDER BY CdEnderecoRua"_s,
                         {TextoSql(pNome)});
}

TDataPacket TdmRuaPicking::ListarRuaPicking()
{
    return geral().Pesquisar(u"SELECT NmEnderecoRua, CdEnderecoRua FROM TbEnderecoRua "
                             u"WHERE CdEnderecoRua <> 0 ORDER BY CdEnderecoRua"_s);
}

TDataPacket TdmRuaPicking::ListarEndereco(int pCodigo)
{
    return geral().Pesquisar(u"SELECT NmEndereco, NmEnderecoRua, NmEnderecoSetor, CdEndereco, CdEnderecoRua "
                             u"FROM vEndereco WHERE CdEnderecoRua = :pCodigo "
                             u"ORDER BY NmEnderecoRua DESC, NmEndereco"_s,
                             {pCodigo});
}

TDataPacket TdmRuaPicking::ListarEnderecoAVincular(qint64 pInicial, qint64 pFinal)
{
    // Both bounds are included, and a first bound above the last gives no rows. The order is that
    // of text, not of numbers: '1000' comes before '200'.
    return geral().Pesquisar(u"SELECT NmEndereco AS Endereco, NmEnderecoRua AS Rua, NmEnderecoSetor AS Setor "
                             u"FROM vEndereco WHERE "_s +
                                 codigoComoNumero(u"NmEndereco"_s) +
                                 u" BETWEEN :pInicial AND :pFinal ORDER BY NmEndereco"_s,
                             {pInicial, pFinal});
}

// Call this before checking a name with RuasComNome and then writing; otherwise another writer
// could add the same name between the two steps.
void TdmRuaPicking::ReservarRuas()
{
    TChave::Travar(Conexao(), u"TbEnderecoRua"_s);
}

int TdmRuaPicking::Inserir(const QString& pNome)
{
    return static_cast<int>(TChave::NovaChave(
        Conexao(), u"TbEnderecoRua"_s, [&] { return qryInserir.Valor({TextoSql(pNome)}).toLongLong(); }));
}

// The code is the caller's and does not pass through NovaChave. It also moves the numbering: after
// a street 500 is added above all others, the next Inserir gives 501.
int TdmRuaPicking::InserirComCodigo(int pCodigo, const QString& pNome)
{
    return geral().Salvar(
        u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (:pCodigo, :pNome)"_s,
        {pCodigo, TextoSql(pNome)});
}

int TdmRuaPicking::Alterar(int pCodigo, const QString& pNome)
{
    return geral().Salvar(u"UPDATE TbEnderecoRua SET NmEnderecoRua = :pNome WHERE CdEnderecoRua = :pCodigo"_s,
                          {TextoSql(pNome), pCodigo});
}

// Counts TbEndereco alone; rows of the older Endereco table are not looked at. Excluir does not
// make this check itself.
int TdmRuaPicking::EnderecosDaRua(int pCodigo)
{
    return geral()
        .Vinculos(u"SELECT COUNT(*) AS TotReg FROM TbEndereco WHERE CdEnderecoRua = :pCodigo"_s, {pCodigo})
        .toInt();
}

int TdmRuaPicking::Excluir(int pCodigo)
{
    return geral().Excluir(u"DELETE FROM TbEnderecoRua WHERE CdEnderecoRua = :pCodigo"_s, {pCodigo});
}

int TdmRuaPicking::Vincular(qint64 pInicial, qint64 pFinal, int pRua)
{
    // Both address tables must change in the same transaction, or they would disagree on the
    // street if the second update failed. The count is kept from this first update.
    const int linhas =
        geral().Salvar(u"UPDATE TbEndereco SET CdEnderecoRua = :pRua WHERE "_s +
                           codigoComoNumero(u"NmEndereco"_s) + u" BETWEEN :pInicial AND :pFinal"_s,
                       {pRua, pInicial, pFinal});
    // The older table names its columns differently, with the code in localizacao and the street
    // in Rua. Its changed rows are not part of the result.
    geral().Salvar(u"UPDATE Endereco SET Rua = :pRua WHERE "_s + codigoComoNumero(u"localizacao"_s) +
                       u" BETWEEN :pInicial AND :pFinal"_s,
                   {pRua, pInicial, pFinal});
    return linhas;
}

// ---------------------------------------------------------------- prefix map

TDataPacket TdmRuaPicking::ListarEstacoes()
{
    return geral().Pesquisar(u"SELECT Estacao, Rua FROM EnderecoRua ORDER BY Estacao"_s);
}

bool TdmRuaPicking::ExisteEnderecoComPrefixo(const QString& pEstacao)
{
    // SemCuringas treats the prefix before the % is added, so that the added % is the wildcard:
    // '01' finds '0101' and '01A'. One row is enough to answer, hence the LIMIT.
    return !geral()
                .Pesquisar(u"SELECT CdEndereco FROM TbEndereco WHERE NmEndereco LIKE :pEndereco ESCAPE '\\' "
                           u"ORDER BY NmEndereco LIMIT 1"_s,
                           {QString(SemCuringas(pEstacao) + u'%')})
                .IsEmpty();
}

TDataPacket TdmRuaPicking::ListarEnderecosDaEstacao(const QString& pEstacao)
{
    return geral().Pesquisar(
        u"SELECT * FROM vEndereco WHERE NmEndereco LIKE :pEndereco ESCAPE '\\' ORDER BY NmEndereco"_s,
        {QString(SemCuringas(pEstacao) + u'%')});
}

// The prefix is compared whole, unlike in the address searches: removing '01' leaves an entry
// '0101' in place.
int TdmRuaPicking::ExcluirEstacao(const QString& pEstacao)
{
    return geral().Excluir(u"DELETE FROM EnderecoRua WHERE Estacao = :pEstacao"_s, {TextoSql(pEstacao)});
}

// A result of 0 tells the caller that the prefix still has to be added with InserirEstacao.
int TdmRuaPicking::AlterarEstacao(const QString& pEstacao, const QString& pRua)
{
    return geral().Salvar(u"UPDATE EnderecoRua SET Rua = :pRua WHERE Estacao = :pEstacao"_s,
                          {TextoSql(pRua), TextoSql(pEstacao)});
}

void TdmRuaPicking::InserirEstacao(const QString& pEstacao, const QString& pRua)
{
    geral().Salvar(u"INSERT INTO EnderecoRua (Estacao, Rua) VALUES (:pEstacao, :pRua)"_s,
                   {TextoSql(pEstacao), TextoSql(pRua)});
}
