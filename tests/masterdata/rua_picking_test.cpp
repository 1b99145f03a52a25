// Picking streets and the prefix map on both backends: keys, audit rows, names, searches,
// the link of a range of addresses and the map's save, each write all or nothing.
#include "apoio_endereco.h"
#include "frame/core/uException.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "masterdata/uDmRuaPicking.h"
#include "masterdata/uTRuaPicking.h"
#include "support/uBancoTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Fixture around a Layout on the base's connection. Streets get into the database by two roads:
// Rua inserts the bare row to prepare a test, while Salvar goes through TRuaPicking with its
// checks, numbering and audit row. The private-looking state of both address tables is read back
// through RuaDe, and the prefix map through Mapa.
class RuaPicking : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base must have its connection ready before Layout can be built on it; TearDown
        // undoes the two in reverse.
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
    }
    void TearDown() override
    {
        L.reset();
        BancoComModulos::TearDown();
    }

    // Writes the row directly, with no audit row and none of the checks of TRuaPicking. The
    // database's own rules still apply, which the duplicate test relies on.
    void Rua(int codigo, const QString& nome) const
    {
        L->Executar(u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (:c, :n)"_s,
                    {codigo, nome});
    }
    // Code 0 asks for a new street, and the return value is then the code it was given; any other
    // code changes that street. Refusals pass through as exceptions, to be caught by Mensagem or a
    // test macro.
    int Salvar(int codigo, const QString& nome) const
    {
        TRuaPicking rua(codigo, nome);
        THistorico h = Historico63();
        rua.Salvar(h);
        return rua.Codigo();
    }
    // An empty text stands for success, so tests that expect a refusal compare with the full
    // message.
    QString Mensagem(const std::function<void()>& acao) const
    {
        try {
            acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // The street of an address in each address table: "TbEndereco/Endereco".
    QString RuaDe(const QString& codigo) const
    {
        // Two tables hold the link, under different column names. "3/3" means they agree; a link
        // written to just one of them would show as "3/0".
        return L->Valor(u"SELECT CdEnderecoRua FROM TbEndereco WHERE NmEndereco = :n"_s, {codigo})
                   .toString() +
               u'/' + L->Valor(u"SELECT Rua FROM Endereco WHERE localizacao = :n"_s, {codigo}).toString();
    }
    QStringList Mapa()
    {
        // Each row reads "prefix=street", sorted by prefix, so the whole map can be compared at
        // once.
        TQuery q(Conexao(), u"SELECT Estacao, Rua FROM EnderecoRua ORDER BY Estacao"_s);
        QStringList linhas;
        for (q.Open(); !q.Eof(); q.Next())
            linhas << q.Field(0).toString() + u'=' + q.Field(1).toString();
        return linhas;
    }
    // Sector 2; addresses 010100001 to 010100003 (picking), 010201001 (pallet), the waiting
    // area 99999999 of the schema and a code with a letter, all in street 0.
    void Armazem() const
    {
        L->Setor(2, u"MEDICAMENTOS"_s);
        for (const QString& c :
             {u"010100001"_s, u"010100002"_s, u"010100003"_s, u"010201001"_s, u"0101A0004"_s})
            L->Endereco(c, 2);
    }

    std::unique_ptr<Layout> L;

private:
};
} // namespace

TEST_F(RuaPicking, ANewStreetTakesTheLargestCodePlusOneWithItsAuditRow)
{
    // Only the schema's street 0: the first street is 1.
    EXPECT_EQ(Salvar(0, u"  RUA 01 - PICKING  "_s), 1);
    Rua(7, u"RUA 07"_s);
    // Street 7 was put in by hand, so the next is 8: the unused codes 2 to 6 are not filled.
    EXPECT_EQ(Salvar(0, u"RUA 08"_s), 8);
    // The blanks typed around the name were removed before it was stored.
    EXPECT_EQ(L->Valor(u"SELECT NmEnderecoRua FROM TbEnderecoRua WHERE CdEnderecoRua = 1"_s).toString(),
              u"RUA 01 - PICKING"_s);
    EXPECT_EQ(L->Notas(8), QStringList{u"Alteração do Cadastro de Rua de Picking"_s});
    // A change keeps the code and writes the same note.
    EXPECT_EQ(Salvar(8, u"RUA 08 - PERFUMARIA"_s), 8);
    EXPECT_EQ(L->Notas(8), (QStringList{u"Alteração do Cadastro de Rua de Picking"_s,
                                        u"Alteração do Cadastro de Rua de Picking"_s}));
    // A street that is gone: nothing written.
    EXPECT_EQ(Mensagem([&] { Salvar(40, u"RUA 40"_s); }), u"Código de Rua Picking inválido!"_s);
    EXPECT_TRUE(L->Notas(40).isEmpty());
}

TEST_F(RuaPicking, StreetZeroIsNeverListed)
{
    // Street 2 is inserted before street 1 so that the order of the list cannot come from the
    // order of insertion. Street 0 is left out of the list but can still be read by its code.
    Rua(2, u"RUA 02"_s);
    Rua(1, u"RUA 01"_s);
    const TDataPacket ruas = TRuaPicking::ListarRuaPicking();
    ASSERT_EQ(ruas.RecordCount(), 2);
    EXPECT_EQ(ruas.AsInteger(0, u"CdEnderecoRua"_s), 1);
    EXPECT_EQ(ruas.AsString(1, u"NmEnderecoRua"_s), u"RUA 02"_s);
    EXPECT_EQ(TRuaPicking::PegarRuaPicking(0)->Descricao(), u"SEM RUA"_s);
}

// A name is taken only when equal to another street's (blanks around and letter case aside).
TEST_F(RuaPicking, ANameIsADuplicateOnlyWhenEqual)
{
    Rua(1, u"RUA 1"_s);
    // The result is the code of the street that has the name, or 0 for none. The second argument
    // is the street being saved, which must not count as its own duplicate: asking for "RUA 1" on
    // behalf of street 1 gives 0.
    EXPECT_EQ(TRuaPicking::OutraRuaComNome(u" rua 1 "_s, 0), 1);
    EXPECT_EQ(TRuaPicking::OutraRuaComNome(u"RUA 1"_s, 1), 0);
    // Part of a name is no match, which is also why "RUA 10" can be saved below beside "RUA 1".
    EXPECT_EQ(TRuaPicking::OutraRuaComNome(u"RUA"_s, 0), 0);
    EXPECT_EQ(Salvar(0, u"RUA 10"_s), 2);
    const int antes = L->Contar(u"tbHistorico"_s);
    EXPECT_EQ(Mensagem([&] { Salvar(0, u"rua 1"_s); }), TRuaPicking::MensagemNomeRepetido());
    // Renaming is held to the same rule as creating: street 2 cannot take the name of street 1,
    // even with other letter case and a blank at the end.
    EXPECT_EQ(Mensagem([&] { Salvar(2, u"Rua 1 "_s); }), TRuaPicking::MensagemNomeRepetido());
    // Streets 0, 1 and 2: neither refused save left a row, and the count of audit rows is
    // unchanged as well.
    EXPECT_EQ(L->Contar(u"TbEnderecoRua"_s), 3);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), antes);
    // The database holds the rule too.
    EXPECT_THROW(Rua(5, u" Rua 10"_s), Exception);
}

TEST_F(RuaPicking, SearchesTakeTypedTextAsDataNotAsPattern)
{
    Rua(1, u"RUA 1"_s);
    Rua(2, u"RUA 100%"_s);
    Rua(3, u"D'AGUA_X"_s);
    EXPECT_EQ(Salvar(0, u"O'NEIL \"%\""_s), 4);
    EXPECT_EQ(TRuaPicking::PegarRuaPicking(4)->Descricao(), u"O'NEIL \"%\""_s);
    const auto nomes = [](const TDataPacket& p) {
        QStringList n;
        for (int i = 0; i < p.RecordCount(); ++i)
            n << p.AsString(i, u"NmEnderecoRua"_s);
        return n;
    };
    // Read as a pattern, "%" would return all the streets. Read as a character it finds the two
    // names that contain it. The next search does the same for "_" and shows that letter case is
    // ignored.
    EXPECT_EQ(nomes(TRuaPicking::Pesquisar({}, u"%"_s)), (QStringList{u"RUA 100%"_s, u"O'NEIL \"%\""_s}));
    EXPECT_EQ(nomes(TRuaPicking::Pesquisar({}, u"a_x"_s)), QStringList{u"D'AGUA_X"_s});
    EXPECT_EQ(nomes(TRuaPicking::Pesquisar({}, u"rua 1"_s)), (QStringList{u"RUA 1"_s, u"RUA 100%"_s}));
    // With no filter the search returns five rows: the four made here and street 0, which
    // ListarRuaPicking leaves out.
    EXPECT_EQ(nomes(TRuaPicking::Pesquisar({}, {})).size(), 5);
    // A code takes precedence over the name: street 3 comes back although "D'AGUA_X" does not
    // contain "RUA". Blanks around the code are ignored.
    EXPECT_EQ(nomes(TRuaPicking::Pesquisar(u" 3 "_s, u"RUA"_s)), QStringList{u"D'AGUA_X"_s});
    // The code must be a plain non-negative number. The last value is all digits but too large for
    // a 32-bit integer, and it is refused with the same message.
    for (const QString& codigo : {u"3 OR 1=1"_s, u"abc"_s, u"-1"_s, u"99999999999"_s})
        EXPECT_EQ(Mensagem([&] { TRuaPicking::Pesquisar(codigo, {}); }), u"Código de Rua Picking inválido!"_s)
            << codigo.toStdString();
    EXPECT_EQ(Mensagem([&] { TRuaPicking::PegarRuaPicking(9); }), u"Código de Rua Picking inválido!"_s);
    EXPECT_TRUE(TRuaPicking::ListarEndereco({}).IsEmpty());
}

// Linking codes read as numbers: "10100001" to "10100002" takes 010100001 and 010100002;
// the code with a letter is never inside a range.
TEST_F(RuaPicking, LinkingARangeSetsBothAddressTablesOrNeither)
{
    Armazem();
    Rua(3, u"RUA 03"_s);
    // With false as the last argument nothing is linked; the call returns a preview, one text per
    // address with its code, current street and sector.
    EXPECT_EQ(TRuaPicking::ListarEnderecoAVincular(u"10100001"_s, u"10100002"_s, {}, false),
              (QStringList{u"010100001 SEM RUA MEDICAMENTOS"_s, u"010100002 SEM RUA MEDICAMENTOS"_s}));
    EXPECT_TRUE(TRuaPicking::ListarEnderecoAVincular(u"0"_s, u"1"_s, {}, false).isEmpty());

    // The same call with true does the linking and answers "Ok". The range is 10100001 to
    // 10100002, so 010100003 has to stay at street 0 in both tables.
    EXPECT_GE(ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro,
                               [&] {
                                   EXPECT_EQ(TRuaPicking::ListarEnderecoAVincular(
                                                 u"10100001"_s, u"10100002"_s, u"3"_s, true),
                                             QStringList{u"Ok"_s});
                               }),
              4);
    EXPECT_EQ(RuaDe(u"010100001"_s), u"3/3"_s);
    EXPECT_EQ(RuaDe(u"010100002"_s), u"3/3"_s);
    EXPECT_EQ(RuaDe(u"010100003"_s), u"0/0"_s);
    EXPECT_EQ(RuaDe(u"0101A0004"_s), u"0/0"_s);
    // Linking addresses leaves no note under the street, unlike saving or deleting it.
    EXPECT_TRUE(L->Notas(3).isEmpty());
    const TDataPacket daRua = TRuaPicking::ListarEndereco(u"3"_s);
    ASSERT_EQ(daRua.RecordCount(), 2);
    EXPECT_EQ(daRua.AsString(0, u"NmEndereco"_s), u"010100001"_s);
    EXPECT_EQ(daRua.AsString(0, u"NmEnderecoRua"_s), u"RUA 03"_s);

    // The whole warehouse, up to the waiting area.
    EXPECT_EQ(TRuaPicking::ListarEnderecoAVincular(u"0"_s, u"999999999"_s, u"3"_s, true),
              QStringList{u"Ok"_s});
    // 99999999 lies below the upper bound 999999999 and is taken along. The code with a letter
    // stays out even of this widest range, because it does not read as a number.
    EXPECT_EQ(RuaDe(u"99999999"_s), u"3/3"_s);
    EXPECT_EQ(RuaDe(u"0101A0004"_s), u"0/0"_s);
}

TEST_F(RuaPicking, BadBoundsAndUnknownStreetsLinkNothing)
{
    Armazem();
    // A picture of the whole database, compared after all the cases, also catches a change in a
    // table this test does not name.
    const QString antes = FotografiaDoBanco(Conexao());
    // The first five rows fail on a bound: not a number, reversed, empty or negative. The last two
    // have good bounds and fail on the street, which is unknown or not a plain number, so a
    // different message is expected.
    const struct
    {
        QString De, Ate, Rua, Mensagem;
    } casos[] = {
        {u"10100001"_s, u"abc"_s, u"0"_s, TRuaPicking::MensagemFaixaInvalida()},
        {u"1 OR 1=1"_s, u"10100003"_s, u"0"_s, TRuaPicking::MensagemFaixaInvalida()},
        {u"10100003"_s, u"10100001"_s, u"0"_s, TRuaPicking::MensagemFaixaInvalida()},
        {u""_s, u"10100001"_s, u"0"_s, TRuaPicking::MensagemFaixaInvalida()},
        {u"-5"_s, u"10100001"_s, u"0"_s, TRuaPicking::MensagemFaixaInvalida()},
        {u"10100001"_s, u"10100003"_s, u"9"_s, u"Código de Rua Picking inválido!"_s},
        {u"10100001"_s, u"10100003"_s, u"1; DELETE FROM Endereco"_s, u"Código de Rua Picking inválido!"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Mensagem([&] { TRuaPicking::ListarEnderecoAVincular(c.De, c.Ate, c.Rua, true); }),
                  c.Mensagem)
            << c.De.toStdString() << " " << c.Ate.toStdString() << " " << c.Rua.toStdString();
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

TEST_F(RuaPicking, AStreetWithAddressesIsNotDeleted)
{
    Armazem();
    Rua(3, u"RUA 03"_s);
    Rua(4, u"RUA 04"_s);
    // Equal bounds link exactly one address, which is enough to hold street 3.
    TRuaPicking::ListarEnderecoAVincular(u"10100001"_s, u"10100001"_s, u"3"_s, true);
    const QString vinculos =
        u"Operação inválida!\rExistem vínculos que impedem a exclusão desta Rua de Picking."_s;
    THistorico h = Historico63();
    EXPECT_EQ(Mensagem([&] { TRuaPicking::Excluir(3, h); }), vinculos);
    // Street 0 is refused by the same rule, since the other addresses of Armazem still belong to
    // it.
    EXPECT_EQ(Mensagem([&] { TRuaPicking::Excluir(0, h); }), vinculos);
    EXPECT_EQ(Mensagem([&] { TRuaPicking::Excluir(50, h); }), u"Código de Rua Picking inválido!"_s);
    EXPECT_EQ(L->Contar(u"TbEnderecoRua"_s), 3);
    TRuaPicking::Excluir(4, h);
    EXPECT_EQ(L->Contar(u"TbEnderecoRua"_s), 2);
    EXPECT_EQ(L->Notas(4), QStringList{u"Exclusão de Rua de Picking"_s});
    // Any other failure keeps its own message.
    TFalhaInjetada::Armar(2);
    const QString erro = Mensagem([&] { TRuaPicking::Excluir(3, h); });
    TFalhaInjetada::Desarmar();
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_NE(erro, vinculos);
}

TEST_F(RuaPicking, TheStreetSaveIsAllOrNothing)
{
    Rua(1, u"RUA 01"_s);
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo, [&] { Salvar(0, u"RUA NOVA"_s); }), 4);
        // The proof ends with the street saved. Both the street and its note are removed, because
        // the second round saves the same name and would be refused as a duplicate.
        L->Executar(u"DELETE FROM tbHistorico"_s);
        L->Executar(u"DELETE FROM TbEnderecoRua WHERE NmEnderecoRua = 'RUA NOVA'"_s);
    }
}

// A map row naming a street nobody created creates it, named by its own code; a deleted row
// goes, and saving again repeats the delete without error.
TEST_F(RuaPicking, ThePrefixMapCreatesMissingStreetsAndDeletesRows)
{
    Armazem();
    Rua(1, u"RUA 01"_s);
    // Prefix 0101 is there to be changed from street 1 to 12, and 0102 to be deleted. Prefix 0201
    // is not in the map yet, so one save covers a change, a new row and a delete.
    L->Executar(u"INSERT INTO EnderecoRua (Estacao, Rua) VALUES ('0101', '1')"_s);
    L->Executar(u"INSERT INTO EnderecoRua (Estacao, Rua) VALUES ('0102', '1')"_s);
    EXPECT_TRUE(TRuaPicking::ExisteEnderecoDaEstacao(u"0102"_s));
    EXPECT_FALSE(TRuaPicking::ExisteEnderecoDaEstacao(u"0301"_s));
    // "%" is compared as a character; as a wildcard it would match all the addresses.
    EXPECT_FALSE(TRuaPicking::ExisteEnderecoDaEstacao(u"%"_s));
    // The prefix 01010 takes 010100001 to 010100003. The code 0101A0004 differs at the fifth
    // character and is left out.
    EXPECT_EQ(TRuaPicking::ListarEnderecosDaEstacao(u"01010"_s).RecordCount(), 3);

    // "0012" is read as the number 12, so the map stores 12 and the street created for it is
    // street 12 with the name "12".
    const QList<TEstacaoRua> mapa{{u"0101"_s, u"0012"_s}, {u"0201"_s, u"1"_s}};
    const int historico = L->Contar(u"tbHistorico"_s);
    EXPECT_GE(ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro,
                               [&] { TRuaPicking::SalvarEstacoes(mapa, {u"0102"_s}); }),
              5);
    EXPECT_EQ(Mapa(), (QStringList{u"0101=12"_s, u"0201=1"_s}));
    EXPECT_EQ(TRuaPicking::PegarRuaPicking(12)->Descricao(), u"12"_s);
    // A street created through the map gets no audit row, although one saved through Salvar does.
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), historico);
    TRuaPicking::SalvarEstacoes(mapa, {u"0102"_s});
    EXPECT_EQ(Mapa(), (QStringList{u"0101=12"_s, u"0201=1"_s}));
    // Streets 0, 1 and 12: the second save found street 12 and did not create it again.
    EXPECT_EQ(L->Contar(u"TbEnderecoRua"_s), 3);
}

TEST_F(RuaPicking, ABadMapRowWritesNothing)
{
    Rua(1, u"RUA 01"_s);
    // Prepares the last case: street 2 already owns the name "5", so a street 5 named by its own
    // code cannot be created.
    Rua(2, u"5"_s);
    L->Executar(u"INSERT INTO EnderecoRua (Estacao, Rua) VALUES ('0101', '1')"_s);
    const QString antes = FotografiaDoBanco(Conexao());
    const struct
    {
        TEstacaoRua Linha;
        QString Mensagem;
    } casos[] = {
        {{u"01A1"_s, u"1"_s}, u"Estação inválida: \"01A1\". Informe somente números, com até 8 dígitos."_s},
        {{u"123456789"_s, u"1"_s},
         u"Estação inválida: \"123456789\". Informe somente números, com até 8 dígitos."_s},
        {{u""_s, u"1"_s}, u"Estação inválida: \"\". Informe somente números, com até 8 dígitos."_s},
        {{u"0201"_s, u"0"_s}, u"Rua inválida: \"0\". Informe um número de 1 a 9999."_s},
        {{u"0201"_s, u"1'"_s}, u"Rua inválida: \"1'\". Informe um número de 1 a 9999."_s},
        {{u"0201"_s, u"10000"_s}, u"Rua inválida: \"10000\". Informe um número de 1 a 9999."_s},
        // Street 5 does not exist and its name is another street's.
        {{u"0201"_s, u"5"_s},
         u"Não foi possível criar a Rua de Picking 5: já existe outra rua com o nome \"5\"."_s},
    };
    // Each bad row travels with a good row for 0301 and the delete of 0101. The comparison of the
    // whole database at the end shows that neither of these was carried out on the way to the
    // refusal.
    for (const auto& c : casos)
        EXPECT_EQ(Mensagem([&] {
                      TRuaPicking::SalvarEstacoes({{u"0301"_s, u"1"_s}, c.Linha}, {u"0101"_s});
                  }),
                  c.Mensagem);
    // The prefixes to delete go through the same check as the rows to save, so a pattern such as
    // "01%" is refused before it can remove anything.
    EXPECT_EQ(Mensagem([&] { TRuaPicking::SalvarEstacoes({}, {u"01%"_s}); }),
              u"Estação inválida: \"01%\". Informe somente números, com até 8 dígitos."_s);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}
