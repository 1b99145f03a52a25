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

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class EnderecoCriacao : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
        L->Setor(2, u"MEDICAMENTOS"_s);
        L->Executar(u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (3, 'RUA 03')"_s);
    }
    void TearDown() override
    {
        L.reset();
        BancoComModulos::TearDown();
    }

    // A range of new addresses of street 3, sector 2, capacity 5000.
    void SalvarFaixa(const QString& inicial, const QString& final) const
    {
        TEndereco modelo(0, {}, 5000, false);
        modelo.setRua(std::make_unique<TEnderecoRua>(3, u"RUA 03"_s));
        modelo.Setor().setCodigo(2);
        THistorico h = Historico63();
        modelo.SalvarFaixa(inicial, final, h);
    }
    QString Mensagem(const std::function<void()>& acao) const
    {
        try {
            acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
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

TEST_F(EnderecoCriacao, RangeCodesKeepTheWidthOfTheInitialCode)
{
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u"010101001"_s, u"010101003"_s),
              (QStringList{u"010101001"_s, u"010101002"_s, u"010101003"_s}));
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u" 010101001 "_s, {}), QStringList{u"010101001"_s});
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u"08"_s, u"11"_s), (QStringList{u"08"_s, u"09"_s, u"10"_s, u"11"_s}));
    EXPECT_EQ(TEndereco::CodigosDaFaixa(u"9"_s, u"10"_s), (QStringList{u"9"_s, u"10"_s}));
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
    const int comandos = ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro,
                                          [&] { SalvarFaixa(u"010101001"_s, u"010101003"_s); });
    EXPECT_GE(comandos, 12);
    for (const QString& c : {u"010101001"_s, u"010101002"_s, u"010101003"_s}) {
        const int chave = L->CodigoDe(c);
        ASSERT_GT(chave, 0) << c.toStdString();
        EXPECT_EQ(L->Notas(chave), QStringList{u"Novo Cadastro de Endereço"_s});
        EXPECT_EQ(L->Valor(u"SELECT Volume FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(), 5000);
        EXPECT_EQ(L->Valor(u"SELECT CdEnderecoRua FROM TbEndereco WHERE CdEndereco = :c"_s, {chave}).toInt(),
                  3);
        EXPECT_EQ(L->Valor(u"SELECT Rua FROM Endereco WHERE localizacao = :c"_s, {c}).toInt(), 3);
    }
}

// An existing code in the range, even blocked or of another type, refuses the whole range.
TEST_F(EnderecoCriacao, AnExistingCodeRefusesTheWholeRange)
{
    L->Endereco(u"010101002"_s, 2);
    L->Bloquear(u"010101002"_s);
    L->Endereco(u"010100009"_s, 2);
    const QHash<QString, int> existentes =
        TEndereco::Existentes(TEndereco::CodigosDaFaixa(u"010101001"_s, u"010101003"_s));
    EXPECT_EQ(existentes.keys(), QStringList{u"010101002"_s});
    EXPECT_EQ(existentes.value(u"010101002"_s), L->CodigoDe(u"010101002"_s));
    EXPECT_TRUE(TEndereco::Existentes({}).isEmpty());

    const QString antes = FotografiaDoBanco(Conexao());
    EXPECT_EQ(Mensagem([&] { SalvarFaixa(u"010101001"_s, u"010101003"_s); }),
              u"[TEndereco] O Endereço(010101002) já está cadastrado."_s);
    EXPECT_EQ(Mensagem([&] { SalvarFaixa(u"010100001"_s, u"010101001"_s); }),
              u"Faixa de Endereço muito grande: no máximo 1.000 endereços por vez."_s);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    EXPECT_EQ(L->Valor(u"SELECT Status FROM TbEndereco WHERE NmEndereco = '010101002'"_s).toInt(), 1);
}

// Picking, streets 1 to 2, building 1, level 00, positions 1 to 3: six codes; again: none.
TEST_F(EnderecoCriacao, GeneratingAStructureListsEachCodeOnce)
{
    TEndereco::TEstrutura e;
    e.RuaInicial = 1;
    e.RuaFinal = 2;
    e.PredioInicial = e.PredioFinal = 1;
    e.PosicaoInicial = 1;
    e.PosicaoFinal = 3;
    L->Endereco(u"020100002"_s, 2);
    const QString mascara = u"99.99.99.999;0;_"_s;
    TDataPacket lista = TEndereco::ListaDeCriacao();
    EXPECT_EQ(TEndereco::AcrescentarEstrutura(lista, e, mascara, 1200), 6);
    EXPECT_EQ(Coluna(lista, u"NmEndereco"_s), (QStringList{u"010100001"_s, u"010100002"_s, u"010100003"_s,
                                                           u"020100001"_s, u"020100002"_s, u"020100003"_s}));
    EXPECT_EQ(lista.AsString(0, u"Endereco"_s), u"01.01.00.001"_s);
    EXPECT_EQ(Coluna(lista, u"Status"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s}));
    EXPECT_EQ(lista.AsInteger(5, u"VolumePadrao"_s), 1200);
    EXPECT_EQ(TEndereco::AcrescentarEstrutura(lista, e, mascara, 0), 0);
    EXPECT_EQ(lista.RecordCount(), 6);

    // Wider numbers keep their digits; a final below its initial gives nothing.
    e.RuaInicial = e.RuaFinal = 1;
    e.PredioInicial = e.PredioFinal = 123;
    e.PosicaoInicial = e.PosicaoFinal = 1234;
    EXPECT_EQ(TEndereco::CodigosDaEstrutura(e), QStringList{u"01123001234"_s});
    e.PosicaoFinal = 1;
    EXPECT_TRUE(TEndereco::CodigosDaEstrutura(e).isEmpty());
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
    EXPECT_EQ(L->Valor(u"SELECT CdEnderecoTipo FROM TbEndereco WHERE NmEndereco = '010201001'"_s).toInt(), 2);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);

    // One of them exists now: nothing of the list is created.
    const QString antes = FotografiaDoBanco(Conexao());
    EXPECT_EQ(Mensagem([&] {
                  TEndereco::SalvarCreateEnd({{u"010100009"_s, 0}, {u"010100002"_s, 0}}, 3, 2);
              }),
              u"O Endereço(010100002) já está cadastrado."_s);
    // A street that does not exist: the database refuses, nothing is kept.
    EXPECT_FALSE(Mensagem([&] { TEndereco::SalvarCreateEnd({{u"010100009"_s, 0}}, 44, 2); }).isEmpty());
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}
