// An address save cut at each of its statements (the failure seam of the query layer)
// leaves the older address table and the address table as they were.
#include "apoio_endereco.h"
#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "frame/data/uFalhaInjetada.h"
#include "support/uBancoTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class EnderecoFalha : public BancoComModulos
{
protected:
    void SetUp() override
    {
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
        L->Setor(2, u"MEDICAMENTOS"_s);
    }
    void TearDown() override
    {
        L.reset();
        BancoComModulos::TearDown();
    }

    void SalvarNovo()
    {
        TEndereco endereco(0, u"040100001"_s, 5000, false);
        endereco.Setor().setCodigo(2);
        THistorico h = Historico63();
        endereco.Salvar(h);
    }

    std::unique_ptr<Layout> L;

private:
};
} // namespace

TEST_F(EnderecoFalha, AFailureAfterTheOlderInsertLeavesNeitherTableChanged)
{
    // Statements of a new address: begin, the older insert, the key read back, the address
    // row's update, the audit row, commit. The third is the first after the older insert.
    const int antigos = L->Contar(u"Endereco"_s);
    const int enderecos = L->Contar(u"TbEndereco"_s);
    TFalhaInjetada::Armar(3);
    EXPECT_THROW(SalvarNovo(), Exception);
    EXPECT_TRUE(TFalhaInjetada::Disparou());
    TFalhaInjetada::Desarmar();
    EXPECT_EQ(L->Contar(u"Endereco"_s), antigos);
    EXPECT_EQ(L->Contar(u"TbEndereco"_s), enderecos);
    EXPECT_EQ(L->CodigoDe(u"040100001"_s), 0);

    // Every statement in turn.
    EXPECT_GE(ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro, [&] { SalvarNovo(); }), 4);

    // The connection lost after the older insert: the same, and the message says so behind
    // the class name.
    L->Executar(u"DELETE FROM Endereco WHERE localizacao = '040100001'"_s);
    TFalhaInjetada::Armar(3, TFalhaInjetada::TTipo::QuedaDeConexao);
    QString erro;
    try {
        SalvarNovo();
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_TRUE(TFalhaInjetada::Disparou());
    TFalhaInjetada::Desarmar();
    EXPECT_TRUE(erro.startsWith(u"[TEndereco] "_s + QString::fromUtf16(TConexao::MensagemErroConexao)))
        << erro.toStdString();
    EXPECT_EQ(L->Contar(u"Endereco"_s), antigos);
    EXPECT_EQ(L->Contar(u"TbEndereco"_s), enderecos);
}
