// Box types: lookup, search, the save (volume recomputed, new key, audit row), the refusals
// of a save and the delete, on both backends.
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "masterdata/apoio_endereco.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uTCaixaTipo.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"
#include "frame/uFuncao.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Exercises box types through TCaixaTipo against a real test database. Each test gets a fresh
// fixture, fills tables through the Layout helper or by raw SQL, and runs a save, search or
// delete. It then compares the result with the stored rows, the audit table and the exact text of
// any refusal. Type 0 is already in the table when a test starts, so the row counts and key
// expectations include it.
constexpr int FuncaoTipoCaixa = 23;

class CaixaTipo : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base must open the database first, because the Layout is built on the connection it
        // provides.
        BancoComModulos::SetUp();
        L = std::make_unique<Layout>(Conexao());
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the helper that works on the connection goes before the base
        // tears it down.
        L.reset();
        BancoComModulos::TearDown();
    }

    // A type written straight into the table (status 1).
    void Tipo(int codigo, const QString& nome, int status = 1) const
    {
        // Sides and volume are left out of the insert, so tests that depend on them must save
        // through TCaixaTipo instead. Aproveitamento is fixed at 90, a value a later save of the
        // same row accepts.
        L->Executar(u"INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Aproveitamento) "
                    u"VALUES (:c, :s, :n, 90)"_s,
                    {codigo, status, nome});
    }

    std::unique_ptr<Layout> L;
};
} // namespace

TEST_F(CaixaTipo, SaveStoresTheProductOfTheDimensionsAndTakesTheNextKey)
{
    THistorico h = HistoricoDeTeste(FuncaoTipoCaixa);
    TCaixaTipo tipo;
    tipo.setNome(u"CAIXA PLÁSTICA"_s);
    // No volume is set by hand: the save derives it from the three sides, 10 x 20 x 30 = 6000.
    tipo.setAltura(10);
    tipo.setLargura(20);
    tipo.setComprimento(30);
    tipo.setAproveitamento(80);
    tipo.setPeso(450);
    tipo.setCapacidade(25);
    tipo.setQtdLacre(2);
    tipo.setValorUnitario(25.50);
    tipo.setRastrear(true);
    tipo.setStatus(std::make_unique<TCaixaTipoStatus>(1, u"Ativo"_s));
    tipo.Salvar(h);

    // Type 0 (the manufacturer's case) is seeded: the first saved type is 1.
    EXPECT_EQ(tipo.Codigo(), 1);
    EXPECT_EQ(tipo.Volume(), 6000);
    // Reads a second object from the database, so the checks below prove what was stored rather
    // than what the first object remembers.
    const std::unique_ptr<TCaixaTipo> lido = TCaixaTipo::PegarTipoCaixa(1);
    EXPECT_EQ(lido->Nome(), u"CAIXA PLÁSTICA"_s);
    EXPECT_EQ(lido->Volume(), 6000);
    EXPECT_EQ(lido->Aproveitamento(), 80);
    EXPECT_EQ(lido->Peso(), 450);
    EXPECT_EQ(lido->Capacidade(), 25);
    EXPECT_EQ(lido->QtdLacre(), 2);
    EXPECT_DOUBLE_EQ(lido->ValorUnitario(), 25.50);
    EXPECT_TRUE(lido->Rastrear());
    EXPECT_EQ(lido->Status().Codigo(), CodigoDe(StatusAtivo::Ativo));
    EXPECT_EQ(lido->Status().Nome(), u"Ativo"_s);
    EXPECT_EQ(L->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = %1 AND cdRegistro = 1"_s.arg(
                           CodigoDe(Funcao::CadastroTiposCaixa)))
                  .toString(),
              u"Cadastro de novo Tipo de Caixa: CAIXA PLÁSTICA"_s);

    // Saving an object that already has a key updates its row. Only the height changes, so the
    // volume becomes 5 x 20 x 30 = 3000, while the key stays 1 and the audit text switches from
    // the "novo" wording to "Alteração".
    lido->setAltura(5);
    lido->setNome(u"CAIXA BAIXA"_s);
    lido->Salvar(h);
    EXPECT_EQ(lido->Codigo(), 1);
    EXPECT_EQ(L->Valor(u"SELECT Volume FROM tbCaixaTipo WHERE cdCaixaTipo = 1"_s).toInt(), 3000);
    EXPECT_EQ(L->Valor(u"SELECT COUNT(*) FROM tbHistorico WHERE Observacao = :o"_s,
                       {u"Alteração do Cadastro do Tipo de Caixa: CAIXA BAIXA"_s})
                  .toInt(),
              1);
}

TEST_F(CaixaTipo, UnknownCodeIsRefused)
{
    EXPECT_EQ(Erro([] { TCaixaTipo::PegarTipoCaixa(77); }), u"Código do Tipo de Caixa não encontrado!"_s);
}

TEST_F(CaixaTipo, SearchCountsTheBoxesNotWithdrawnAndMatchesTheNameInside)
{
    Tipo(1, u"CAIXA AZUL"_s);
    Tipo(2, u"CAIXA_VERDE"_s, 2);
    L->Executar(u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) "
                u"VALUES (1, 'QUEBRADA')"_s);
    // Three boxes of type 1 with statuses 1, 3 and 4. Only the last is withdrawn, so the search
    // must report qtCaixas = 2.
    L->Executar(u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (100, 1, 1)"_s);
    L->Executar(u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (101, 1, 3)"_s);
    L->Executar(u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) "
                u"VALUES (102, 1, 4, 1)"_s);

    // The padding and the lower case are deliberate: "CAIXA AZUL" has no space after AZUL, so the
    // row is found only if the text is trimmed and compared without regard to case.
    const TDataPacket azul = TCaixaTipo::Pesquisar({}, u" azul "_s, {}, {});
    ASSERT_EQ(azul.RecordCount(), 1);
    EXPECT_EQ(azul.AsInteger(0, u"cdCaixaTipo"_s), 1);
    EXPECT_EQ(azul.AsInteger(0, u"qtCaixas"_s), 2);
    EXPECT_EQ(azul.AsString(0, u"nmCaixaTipoStatus"_s), u"Ativo"_s);

    // "_" typed in the name is the character itself.
    EXPECT_EQ(TCaixaTipo::Pesquisar({}, u"A_V"_s, {}, {}).RecordCount(), 1);
    // As a LIKE wildcard, "_" would let "A_A" match the "A A" inside "CAIXA AZUL". Zero rows shows
    // it is taken literally, while "A_V" above is really present in "CAIXA_VERDE".
    EXPECT_EQ(TCaixaTipo::Pesquisar({}, u"A_A"_s, {}, {}).RecordCount(), 0);
    // Status 1 lists type 0 and type 1.
    EXPECT_EQ(TCaixaTipo::Pesquisar({}, {}, {}, u"1"_s).RecordCount(), 2);
    // The first argument filters by code and the fourth, used above, by status; both are passed as
    // text, and an empty one does not filter.
    EXPECT_EQ(TCaixaTipo::Pesquisar(u"2"_s, {}, {}, {}).RecordCount(), 1);
    EXPECT_EQ(TCaixaTipoStatus::ListarStatus().RecordCount(), 2);
}

TEST_F(CaixaTipo, UsablePercentageOfZeroOrLessIsRefusedBeforeWriting)
{
    THistorico h = HistoricoDeTeste(FuncaoTipoCaixa);
    // Zero is the boundary and -5 lies beyond it; both must give the same message.
    for (const int aproveitamento : {0, -5}) {
        TCaixaTipo tipo;
        tipo.setNome(u"CAIXA"_s);
        tipo.setAproveitamento(aproveitamento);
        tipo.setStatus(std::make_unique<TCaixaTipoStatus>(1, u"Ativo"_s));
        EXPECT_EQ(Erro([&] { tipo.Salvar(h); }), u"[TCaixaTipo] Aproveitamento do Tipo de Caixa inválido!"_s);
        // The key is still 0, so a refused save leaves the object as new as it was.
        EXPECT_EQ(tipo.Codigo(), 0);
    }
    // The single row is the seeded type 0.
    EXPECT_EQ(L->Contar(u"tbCaixaTipo"_s), 1);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
}

TEST_F(CaixaTipo, NegativeOrOversizedSidesAreRefusedBeforeWriting)
{
    struct Caso
    {
        const char* Nome;
        int Altura, Largura, Comprimento;
    };
    // The second case shows why each side needs its own check: -10 x -20 x 30 gives 6000, a
    // plausible volume. The third has valid sides, but 2000 x 2000 x 2000 = 8,000,000,000 does not
    // fit a 32-bit integer.
    const QList<Caso> casos = {
        {"a negative side", 10, -20, 30},
        {"two negative sides (positive product)", -10, -20, 30},
        {"a product beyond the volume column", 2000, 2000, 2000},
    };
    THistorico h = HistoricoDeTeste(FuncaoTipoCaixa);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TCaixaTipo tipo;
        tipo.setNome(u"CAIXA"_s);
        tipo.setAltura(caso.Altura);
        tipo.setLargura(caso.Largura);
        tipo.setComprimento(caso.Comprimento);
        tipo.setStatus(std::make_unique<TCaixaTipoStatus>(1, u"Ativo"_s));
        EXPECT_EQ(Erro([&] { tipo.Salvar(h); }), u"[TCaixaTipo] Dimensões do Tipo de Caixa inválidas!"_s);
        EXPECT_EQ(tipo.Codigo(), 0);
    }
    EXPECT_EQ(L->Contar(u"tbCaixaTipo"_s), 1);
    EXPECT_EQ(L->Contar(u"tbHistorico"_s), 0);
}

TEST_F(CaixaTipo, InactivationIsRefusedWhileInUse)
{
    struct Caso
    {
        const char* Nome;
        // Holds either a complete INSERT to run as it stands or just a volume status number, which
        // the loop turns into a client, an order and a volume.
        QString Preparo;
        bool Recusado;
    };
    const QList<Caso> casos = {
        {"default of an active route",
         u"INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) VALUES (5, 'R', 1, 1)"_s, true},
        {"default of an inactive route",
         u"INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) VALUES (5, 'R', 2, 1)"_s, false},
        {"a box in the store",
         u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (9, 1, 3)"_s, true},
        {"a withdrawn box", u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (9, 1, 4)"_s,
         false},
        {"a volume being separated", u"5"_s, true},
        {"a volume in transit", u"9"_s, false},
        {"a delivered volume", u"10"_s, false},
        {"a cancelled volume", u"11"_s, false},
    };
    THistorico h = HistoricoDeTeste(FuncaoTipoCaixa);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // The cases share one database, so each starts by removing the rows of the previous one.
        // Rows that refer to others go first and the types last; route 0 and type 0 stay.
        L->Executar(u"DELETE FROM tbSaidaVolume"_s);
        L->Executar(u"DELETE FROM tbSaida"_s);
        L->Executar(u"DELETE FROM tbCliente"_s);
        L->Executar(u"DELETE FROM tbCaixa"_s);
        L->Executar(u"DELETE FROM tbRota WHERE cdRota <> 0"_s);
        L->Executar(u"DELETE FROM tbCaixaTipo WHERE cdCaixaTipo <> 0"_s);
        Tipo(1, u"CAIXA"_s);
        if (caso.Preparo.startsWith(u"INSERT"_s)) {
            L->Executar(caso.Preparo);
        } else {
            // The volume needs an order and the order a client. The client sits on route 0, so the
            // volume inserted below is the only link this branch adds to type 1.
            L->Executar(
                u"INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (1, 'C', 0, 0)"_s);
            L->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (1, :d, 1)"_s,
                        {QDateTime(QDate(2024, 1, 2), QTime(8, 0))});
            L->Executar(
                u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) "
                u"VALUES (1, 1, 1, 1, :s)"_s,
                {caso.Preparo.toInt()});
        }
        std::unique_ptr<TCaixaTipo> tipo = TCaixaTipo::PegarTipoCaixa(1);
        tipo->setStatus(std::make_unique<TCaixaTipoStatus>(2, u"Inativo"_s));
        // Erro yields an empty string when nothing is thrown, which is what the accepted cases
        // compare with.
        const QString erro = Erro([&] { tipo->Salvar(h); });
        if (caso.Recusado)
            EXPECT_EQ(erro,
                      u"[TCaixaTipo] Operação não permitida!\rEste Tipo de Caixa possui vínculos com Rotas, "
                      u"Saídas ou Caixas que estão ativas."_s);
        else
            EXPECT_EQ(erro, QString());
        // Read from the table because the object already carries status 2 even when the save was
        // refused.
        EXPECT_EQ(L->Valor(u"SELECT cdCaixaTipoStatus FROM tbCaixaTipo WHERE cdCaixaTipo = 1"_s).toInt(),
                  caso.Recusado ? 1 : 2);
    }
}

TEST_F(CaixaTipo, DeleteOfATypeInUseIsRefusedWithTheLinksMessage)
{
    Tipo(1, u"CAIXA"_s);
    Tipo(2, u"SOBRA"_s);
    L->Executar(u"INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (9, 1, 1)"_s);
    THistorico h = HistoricoDeTeste(FuncaoTipoCaixa);
    EXPECT_EQ(Erro([&] { TCaixaTipo::Excluir(1, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão deste Tipo de Caixa."_s);
    // Types 0, 1 and 2 are all still there; the delete of the unused type 2 then leaves two.
    EXPECT_EQ(L->Contar(u"tbCaixaTipo"_s), 3);
    TCaixaTipo::Excluir(2, h);
    EXPECT_EQ(L->Contar(u"tbCaixaTipo"_s), 2);
    EXPECT_EQ(L->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdRegistro = 2"_s).toString(),
              u"Exclusão do Cadastro do Tipo de Caixa"_s);
}

TEST_F(CaixaTipo, SaveIsAllOrNothing)
{
    THistorico h = HistoricoDeTeste(FuncaoTipoCaixa);
    for (const auto falha : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        // The type is built inside the block, so every run of it starts from a new object with no
        // key left over from a failed attempt. The key is only checked to be above 0 because the
        // exact number depends on what earlier runs stored.
        const int comandos = ProvarTudoOuNada(Conexao(), falha, [&] {
            TCaixaTipo tipo;
            tipo.setNome(u"CAIXA"_s);
            tipo.setAproveitamento(100);
            tipo.setStatus(std::make_unique<TCaixaTipoStatus>(1, u"Ativo"_s));
            tipo.Salvar(h);
            EXPECT_GT(tipo.Codigo(), 0);
        });
        // A save writes at least the type and its audit row; a lower count would mean the failure
        // was never tried between the two.
        EXPECT_GE(comandos, 2);
    }
}
