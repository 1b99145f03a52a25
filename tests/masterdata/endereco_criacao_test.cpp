// The address window's writes on both backends: a range of new codes saved at once, the
// codes of a structure of streets, buildings, levels and positions, and their creation;
// each in one transaction, refused whole when a code exists whatever its status and type.
#include "apoio_endereco.h"
#include "frame/core/uException.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "support/uBancoTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Fixture for the address tests. SetUp provides sector 2 and street 3, which new addresses refer
// to; the tests then call TEndereco directly or through SalvarFaixa, and look at the result
// through L. Refusals are compared as message texts by way of Mensagem.
class EnderecoCriacao : public BancoComModulos
{
protected:
    // The base class goes first because Layout is built on its connection. The street must exist:
    // the database refuses an address whose street is unknown.
    void SetUp() override
    {
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
        L->Setor(2, u"MEDICAMENTOS"_s);
        L->Executar(u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (3, 'RUA 03')"_s);
    }
    // The reverse of SetUp: the layout is released before the base class takes its parts down.
    void TearDown() override
    {
        L.reset();
        BancoComModulos::TearDown();
    }

    // A range of new addresses of street 3, sector 2, capacity 5000.
    void SalvarFaixa(const QString& inicial, const QString& final) const
    {
        // The model has key 0 and no code of its own. It carries what the new addresses share
        // (street, sector, capacity), while the codes come from the two limits.
        TEndereco modelo(0, {}, 5000, false);
        modelo.setRua(std::make_unique<TEnderecoRua>(3, u"RUA 03"_s));
        modelo.Setor().setCodigo(2);
        THistorico h = Historico63();
        modelo.SalvarFaixa(inicial, final, h);
    }
    // An empty text means that the action went through. Other exception types are not caught here
    // and fail the test.
    QString Mensagem(const std::function<void()>& acao) const
    {
        try {
            acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // One field of all rows in packet order, so that content and order are checked together.
    static QStringList Coluna(const TDataPacket& p, const QString& campo)
    {
        QStringList v;
        for (int i = 0; i < p.RecordCount(); ++i)
            v << p.AsString(i, campo);
        return v;
    }

    std::unique_ptr<Layout> L;

private:
};
} // namespace

// The width of the initial code is a minimum: "08" to "11" keeps the zero in "09", while "9" to
// "10" grows by a digit. Blanks around a code are dropped, and an empty final code means just the
// initial one.
TEST_F(EnderecoCriacao, RangeCodesKeepTheWidthOfTheInitialCode)
{
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u"010101001"_s, u"010101003"_s),
              (QStringList{u"010101001"_s, u"010101002"_s, u"010101003"_s}));
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u" 010101001 "_s, {}), QStringList{u"010101001"_s});
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u"08"_s, u"11"_s), (QStringList{u"08"_s, u"09"_s, u"10"_s, u"11"_s}));
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u"9"_s, u"10"_s), (QStringList{u"9"_s, u"10"_s}));
    // The apostrophe case sits in the final code, so both ends are checked for digits. From
    // 010100001 to 010101001 there are 1,001 codes, one more than allowed; the expectation after
    // the loop ends one code earlier and gives exactly 1,000.
    const struct
    {
        QString Inicial, Final, Mensagem;
    } recusas[] = {
        {u"01A101001"_s, {}, u"O Endereço deve conter somente números."_s},
        {u"010101001"_s, u"0101'01003"_s, u"O Endereço deve conter somente números."_s},
        {u"010101003"_s, u"010101001"_s, u"O Endereço Final é menor que o Endereço Inicial."_s},
        {u"010100001"_s, u"010101001"_s,
         u"Faixa de Endereço muito grande: no máximo 1.000 endereços por vez."_s},
    };
    for (const auto& r : recusas)
        EXPECT_EQ(Mensagem([&] { TEndereco::CodigosDaFaixa(r.Inicial, r.Final); }), r.Mensagem);
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u"010100001"_s, u"010101000"_s).size(), 1000);
}

// Street 01, building 01, level 01, positions 001 to 003: three addresses, each with its
// audit row, all or nothing.
TEST_F(EnderecoCriacao, ARangeSaveCreatesEveryCodeInOneTransaction)
{
    // After the proof the range is stored, and the loop below reads those rows.
    const int comandos = ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro,
                                          [&] { SalvarFaixa(u"010101001"_s, u"010101003"_s); });
    EXPECT_GE(comandos, 12);
    for (const QString& c : {u"010101001"_s, u"010101002"_s, u"010101003"_s}) {
        const int chave = L->CodigoDe(c);
        // An assertion that stops the test, because the queries below use this key.
        ASSERT_GT(chave, 0) << c.toStdString();
        EXPECT_EQ(L->Notas(chave), QStringList{u"Novo Cadastro de Endereço"_s});
        EXPECT_EQ(L->Valor(u"SELECT Volume FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(), 5000);
        EXPECT_EQ(L->Valor(u"SELECT CdEnderecoRua FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(),
                  3);
        // The older table Endereco finds the address by its code text, not by its key, and must
        // receive the street number as well.
        EXPECT_EQ(L->Valor(u"SELECT Rua FROM Endereco WHERE localizacao = :c"_s, {c}).toInt(), 3);
    }
}

// An existing code in the range, even blocked or of another type, refuses the whole range.
TEST_F(EnderecoCriacao, AnExistingCodeRefusesTheWholeRange)
{
    // The blocked address sits in the middle of the range, so its two free neighbours would show
    // up in the snapshot if the range were saved in part.
    L->Endereco(u"010101002"_s, 2);
    L->Bloquear(u"010101002"_s);
    // Lies outside the first range but inside the long one tried further down.
    L->Endereco(u"010100009"_s, 2);
    // Maps each code found to its key. 010100009 exists too but was not asked for, so it must not
    // appear.
    const QHash<QString, int> existentes =
        TEndereco::Existentes(TEndereco::CodigosDaFaixa(u"010101001"_s, u"010101003"_s));
    EXPECT_EQ(existentes.keys(), QStringList{u"010101002"_s});
    EXPECT_EQ(existentes.value(u"010101002"_s), L->CodigoDe(u"010101002"_s));
    EXPECT_TRUE(TEndereco::Existentes({}).isEmpty());

    const QString antes = FotografiaDoBanco(Conexao());
    EXPECT_EQ(Mensagem([&] { SalvarFaixa(u"010101001"_s, u"010101003"_s); }),
              u"[TEndereco] O Endereço(010101002) já está cadastrado."_s);
    // This range has 1,001 codes and also contains the existing 010100009. The message is about
    // the size, so the size is checked before the existing codes.
    EXPECT_EQ(Mensagem([&] { SalvarFaixa(u"010100001"_s, u"010101001"_s); }),
              u"Faixa de Endereço muito grande: no máximo 1.000 endereços por vez."_s);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    // The refusal must not have released the blocked address.
    EXPECT_EQ(L->Valor(u"SELECT Status FROM TbEndereco WHERE NmEndereco = '010101002'"_s).toInt(), 1);
}

// Picking, streets 1 to 2, building 1, level 00, positions 1 to 3: six codes; again: none.
TEST_F(EnderecoCriacao, GeneratingAStructureListsEachCodeOnce)
{
    // The level is not set and stays at its default 0, which gives the "00" in the codes below.
    TEndereco::TEstrutura e;
    e.RuaInicial = 1;
    e.RuaFinal = 2;
    e.PredioInicial = e.PredioFinal = 1;
    e.PosicaoInicial = 1;
    e.PosicaoFinal = 3;
    // Already stored before the list is built: it is still listed, but with Status 1 where the new
    // codes have 0.
    L->Endereco(u"020100002"_s, 2);
    const QString mascara = u"99.99.99.999;0;_"_s;
    TDataPacket lista = TEndereco::ListaDeCriacao();
    // 2 streets x 1 building x 1 level x 3 positions = 6; the existing address is counted as well.
    EXPECT_EQ(TEndereco::AcrescentarEstrutura(lista, e, mascara, 1200), 6);
    EXPECT_EQ(Coluna(lista, u"NmEndereco"_s), (QStringList{u"010100001"_s, u"010100002"_s, u"010100003"_s,
                                                           u"020100001"_s, u"020100002"_s, u"020100003"_s}));
    // The mask only formats the Endereco field; NmEndereco keeps the plain digits.
    EXPECT_EQ(lista.AsString(0, u"Endereco"_s), u"01.01.00.001"_s);
    EXPECT_EQ(Coluna(lista, u"Status"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s}));
    EXPECT_EQ(lista.AsInteger(5, u"VolumePadrao"_s), 1200);
    // The same structure again adds nothing, since its six codes are already in the list.
    EXPECT_EQ(TEndereco::AcrescentarEstrutura(lista, e, mascara, 0), 0);
    EXPECT_EQ(lista.RecordCount(), 6);

    // Wider numbers keep their digits; a final below its initial gives nothing.
    e.RuaInicial = e.RuaFinal = 1;
    e.PredioInicial = e.PredioFinal = 123;
    e.PosicaoInicial = e.PosicaoFinal = 1234;
    // Two digits for street, building and level and three for the position are minimum widths: 01
    // + 123 + 00 + 1234 = 01123001234.
    EXPECT_EQ(TEndereco::CodigosDaEstrutura(e), QStringList{u"01123001234"_s});
    e.PosicaoFinal = 1;
    EXPECT_TRUE(TEndereco::CodigosDaEstrutura(e).isEmpty());
    // 99 x 99 x 99 x 999 = 969,328,701 codes, far over the limit. The count in the message has to
    // come from the ranges, without building the list.
    TEndereco::TEstrutura grande;
    grande.RuaInicial = grande.PredioInicial = grande.NivelInicial = grande.PosicaoInicial = 1;
    grande.RuaFinal = grande.PredioFinal = grande.NivelFinal = 99;
    grande.PosicaoFinal = 999;
    EXPECT_EQ(Mensagem([&] { TEndereco::CodigosDaEstrutura(grande); }),
              u"A estrutura informada tem 969.328.701 endereços: gere no máximo 20.000 endereços por vez."_s);
}

TEST_F(EnderecoCriacao, CreatingTheListIsAllOrNothingAndStoresTheCapacity)
{
    const QList<TEndereco::TNovoEndereco> novos{
        {u"010100001"_s, 1200}, {u"010100002"_s, 0}, {u"010201001"_s, 900000}};
    // The 3 and 2 after the list are the street and the sector; the result is the number of
    // addresses created. The addresses stay stored after the proof, as the checks below need them.
    EXPECT_GE(ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro,
                               [&] { EXPECT_EQ(TEndereco::SalvarCreateEnd(novos, 3, 2), 3); }),
              5);
    const auto volume = [&](const QString& c) {
        return L->Valor(u"SELECT Volume FROM TbEndereco WHERE NmEndereco = :n"_s, {c}).toInt();
    };
    EXPECT_EQ(volume(u"010100001"_s), 1200);
    // 0: the type's default capacity that the database gives.
    EXPECT_EQ(volume(u"010100002"_s), 216000);
    EXPECT_EQ(volume(u"010201001"_s), 900000);
    // An entry of the list holds just a code and a capacity, so the type is not given by the
    // caller.
    EXPECT_EQ(L->Valor(u"SELECT CdEnderecoTipo FROM TbEndereco WHERE NmEndereco = '010201001'"_s).toInt(), 2);
    // Unlike the range save, this creation writes no audit rows.
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);

    // One of them exists now: nothing of the list is created.
    const QString antes = FotografiaDoBanco(Conexao());
    // The free code comes first and the existing one second, so a check made code by code during
    // the inserts would already have written 010100009.
    EXPECT_EQ(Mensagem([&] {
                  TEndereco::SalvarCreateEnd({{u"010100009"_s, 0}, {u"010100002"_s, 0}}, 3, 2);
              }),
              u"O Endereço(010100002) já está cadastrado."_s);
    // A street that does not exist: the database refuses, nothing is kept.
    EXPECT_FALSE(Mensagem([&] { TEndereco::SalvarCreateEnd({{u"010100009"_s, 0}}, 44, 2); }).isEmpty());
    // One snapshot serves both refusals, the one by the check and the one by the database.
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

// Ranges of any size the structure's numbers can take: the count is exact or refused, never
// wrapped round, and a structure either lists its codes (every one within the code column)
// or is refused with a message; nothing runs away.
TEST_F(EnderecoCriacao, StructureNumbersOfAnySizeAreCountedExactlyOrRefused)
{
    constexpr qint64 maximo = std::numeric_limits<qint64>::max();
    constexpr qint64 treze = 9999999999999; // thirteen digits
    const QString limite = u" endereços: gere no máximo 20.000 endereços por vez."_s;
    // The text used when the count itself does not fit in 64 bits, so no exact number can be
    // shown.
    const QString demais = u"A estrutura informada tem mais de 9.223.372.036.854.775.807"_s + limite;
    // The arguments are pairs of initial and final in the order of the code: street, building,
    // level, position.
    const auto faixa = [](qint64 rua0, qint64 rua1, qint64 pre0, qint64 pre1, qint64 niv0, qint64 niv1,
                          qint64 pos0, qint64 pos1) {
        TEndereco::TEstrutura e;
        e.RuaInicial = rua0;
        e.RuaFinal = rua1;
        e.PredioInicial = pre0;
        e.PredioFinal = pre1;
        e.NivelInicial = niv0;
        e.NivelFinal = niv1;
        e.PosicaoInicial = pos0;
        e.PosicaoFinal = pos1;
        return e;
    };
    // Tamanho and Recusa are independent: a structure can be counted exactly and still be refused.
    // The cases fix the order of the checks. A bad initial wins over any size, the size limit wins
    // over a final that is too large (1 to 20001 reports the count), and only then is the final
    // reported (9999 to 10000 has just 2 codes). An empty range gives no codes and no message,
    // even next to huge ones.
    const struct
    {
        const char* Caso;
        TEndereco::TEstrutura Estrutura;
        std::optional<qint64> Tamanho; // none: does not fit in 64 bits
        QString Recusa;                // empty: the codes are listed
        QStringList Codigos;           // when listed: the first and the last
    } casos[] = {
        {"each part at its largest number",
         faixa(9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999),
         1,
         {},
         {u"9999999999999999"_s, u"9999999999999999"_s}},
        {"one part over its full range",
         faixa(1, 1, 1, 1, 0, 0, 0, 9999),
         10000,
         {},
         {u"010100000"_s, u"0101009999"_s}},
        {"one part past its largest number",
         faixa(1, 1, 1, 1, 0, 0, 9999, 10000),
         2,
         u"Gaveta final inválida"_s,
         {}},
        {"an initial past the largest number",
         faixa(10000, 10000, 1, 1, 0, 0, 1, 1),
         1,
         u"Rua inicial inválida!!!"_s,
         {}},
        {"the end of the 32-bit range (once a loop that never ended)",
         faixa(1, 1, 2147483646, 2147483647, 0, 0, 1, 1),
         2,
         u"Prédio inicial inválida!!!"_s,
         {}},
        {"the end of the 64-bit range",
         faixa(1, 1, 1, 1, maximo - 1, maximo, 1, 1),
         2,
         u"Nível inicial inválida!!!"_s,
         {}},
        {"every part at its largest range",
         faixa(1, 9999, 1, 9999, 1, 9999, 1, 9999),
         9996000599960001,
         u"A estrutura informada tem 9.996.000.599.960.001"_s + limite,
         {}},
        {"a product past 32 bits",
         faixa(1, 9999, 1, 9999, 1, 99, 1, 1),
         9898020099,
         u"A estrutura informada tem 9.898.020.099"_s + limite,
         {}},
        {"65536 to the fourth power (2^64, once wrapped round to 0)",
         faixa(1, 65536, 1, 65536, 1, 65536, 1, 65536),
         std::nullopt,
         demais,
         {}},
        {"thirteen digits in every final",
         faixa(1, treze, 1, treze, 1, treze, 1, treze),
         std::nullopt,
         demais,
         {}},
        {"one range wider than 64 bits",
         faixa(1, 1, -maximo, maximo, 0, 0, 1, 1),
         std::nullopt,
         u"Prédio inicial inválida!!!"_s,
         {}},
        {"a count of exactly the largest 64-bit number",
         faixa(1, maximo, 1, 1, 1, 1, 1, 1),
         maximo,
         u"A estrutura informada tem 9.223.372.036.854.775.807"_s + limite,
         {}},
        {"the limit itself",
         faixa(1, 2, 1, 100, 1, 100, 1, 1),
         20000,
         {},
         {u"010101001"_s, u"02100100001"_s}},
        {"one past the limit",
         faixa(1, 20001, 1, 1, 1, 1, 1, 1),
         20001,
         u"A estrutura informada tem 20.001"_s + limite,
         {}},
        {"zero: a final below its initial empties even huge ranges",
         faixa(1, treze, 1, treze, 5, 4, 1, treze),
         0,
         {},
         {}},
        {"zero in every number", faixa(0, 0, 0, 0, 0, 0, 0, 0), 1, {}, {u"000000000"_s, u"000000000"_s}},
        {"a negative final is an empty range", faixa(1, -1, 1, 1, 1, 1, 1, 1), 0, {}, {}},
        {"a negative initial", faixa(1, 1, 1, 1, 1, 1, -5, 3), 9, u"Gaveta/Apto inicial inválida!!!"_s, {}},
        {"the smallest initial",
         faixa(-maximo - 1, 1, 1, 1, 1, 1, 1, 1),
         std::nullopt,
         u"Rua inicial inválida!!!"_s,
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(TEndereco::TamanhoDaEstrutura(c.Estrutura), c.Tamanho);
        // Stays empty when the call is refused, as the assignment is then never reached.
        QStringList codigos;
        EXPECT_EQ(Mensagem([&] { codigos = TEndereco::CodigosDaEstrutura(c.Estrutura); }), c.Recusa);
        if (!c.Recusa.isEmpty())
            continue;
        // An absent count becomes -1, which no list size can equal, so a structure without a count
        // can never pass as listed.
        ASSERT_EQ(codigos.size(), c.Tamanho.value_or(-1));
        if (!codigos.isEmpty()) {
            // The ends are enough to fix order and width; the longest list here has 20,000 codes.
            // For that case, 2 x 100 x 100 x 1, the last is 02 + 100 + 100 + 001.
            EXPECT_EQ((QStringList{codigos.constFirst(), codigos.constLast()}), c.Codigos);
        }
        // Four parts of at most four digits give 16, the longest code allowed.
        for (const QString& codigo : codigos)
            ASSERT_LE(codigo.size(), 16) << codigo.toStdString();
    }

    // The same through the window's route: the creation list is left as it was.
    TDataPacket lista = TEndereco::ListaDeCriacao();
    // The count is 2^64. Wrapped to 0 it would pass for an empty structure, and the call would
    // return quietly without a message.
    EXPECT_EQ(Mensagem([&] {
                  TEndereco::AcrescentarEstrutura(lista, faixa(1, 65536, 1, 65536, 1, 65536, 1, 65536),
                                                  u"99.99.99.999;0;_"_s, 0);
              }),
              demais);
    EXPECT_EQ(lista.RecordCount(), 0);
}

// The capacity fits the integer column Volume or is refused, never read as another number.
TEST_F(EnderecoCriacao, CapacityBeyondTheColumnIsRefused)
{
    const QString recusa = u"Capacidade inválida!\rInforme uma capacidade de 0 a 2.147.483.647 cm3."_s;
    // The limit lies between 2147483647, the largest signed 32-bit number, and the number after
    // it. 2^32 is in the list because its low 32 bits are all zero, and 0 is an accepted value
    // with a meaning of its own: the default capacity.
    const struct
    {
        qint64 Volume;
        bool Aceita;
    } casos[] = {{0, true},
                 {216000, true},
                 {2147483647, true},
                 {2147483648, false},
                 {4294967296, false}, // 2^32, once read as 0
                 {9999999999999, false},
                 {std::numeric_limits<qint64>::max(), false},
                 {-1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Volume);
        // Starts at a value that no accepted capacity has, so an untouched variable cannot be
        // taken for a result.
        int lido = -1;
        EXPECT_EQ(Mensagem([&] { lido = TEndereco::CapacidadeValida(c.Volume); }),
                  c.Aceita ? QString() : recusa);
        if (c.Aceita) {
            EXPECT_EQ(lido, c.Volume);
        }
        TEndereco::TEstrutura e;
        // One number in each part and the default level: exactly one address, so the list ends
        // with 1 row if the capacity is accepted and 0 if not.
        e.RuaInicial = e.RuaFinal = e.PredioInicial = e.PredioFinal = e.PosicaoInicial = e.PosicaoFinal = 1;
        TDataPacket lista = TEndereco::ListaDeCriacao();
        EXPECT_EQ(
            Mensagem([&] { TEndereco::AcrescentarEstrutura(lista, e, u"99.99.99.999;0;_"_s, c.Volume); }),
            c.Aceita ? QString() : recusa);
        EXPECT_EQ(lista.RecordCount(), c.Aceita ? 1 : 0);
        if (c.Aceita) {
            // Read as a 64-bit number, so the comparison with Volume does not narrow the stored
            // value first.
            EXPECT_EQ(lista.AsLargeInt(0, u"VolumePadrao"_s), c.Volume);
        }
    }
}
