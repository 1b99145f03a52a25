// Transit equipment: keys of the largest plus two, the refusals that write nothing, bad
// input, the search joined to the box type, the delete without audit row and the cut
// check of a volume, on both backends.
#include "apoio_transporte.h"
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/uFuncao.h"
#include "masterdata/uTCaixaTipo.h"
#include "masterdata/uTEquiptoTransit.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The code goes into each THistorico handed to a save or delete and is also the key by which
// NotasDe reads the notes back, so both uses must keep the same value.
constexpr int FuncaoEquipto = CodigoDe(Funcao::DadosLogisticosEquipamentosTransitaveis);

// Each test starts with box types 1 and 2 stored and no equipment. Tests either save through
// TEquiptoTransit or insert rows straight into the table through T when they need fixed codes.
class Equipto : public BancoComModulos
{
protected:
    void SetUp() override
    {
        // The base class runs first because Transporte is built on Conexao(). The box types follow
        // at once, since Novo looks them up with PegarTipoCaixa and would have nothing to find.
        BancoComModulos::SetUp();
        T = std::make_unique<Transporte>(Conexao());
        T->TipoCaixa(1, u"CAIXA PLASTICA"_s);
        T->TipoCaixa(2, u"CAIXA GRANDE"_s);
    }
    void TearDown() override
    {
        // T was built on the base class's connection, so it is released before the base class
        // tears down.
        T.reset();
        BancoComModulos::TearDown();
    }

    // A new equipment of box type `tipo` (-1: none).
    static std::unique_ptr<TEquiptoTransit> Novo(const QString& nome, int caixas, int tipo = 1)
    {
        // Code 0 marks the object as new, and Salvar replaces it with the key. Only a negative
        // `tipo` gives a null box type; 0 still goes through PegarTipoCaixa, so the refusal tests
        // can reach Salvar by both routes.
        return std::make_unique<TEquiptoTransit>(0, nome, caixas,
                                                 tipo < 0 ? nullptr : TCaixaTipo::PegarTipoCaixa(tipo));
    }

    // Columns are joined by a bar and rows sorted by code, as in "1|CARRINHO 01|12|1", so one
    // comparison covers the keys, the values and the number of rows.
    QStringList Equipamentos() const
    {
        return T->Linhas(u"SELECT CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo FROM TbEquiptoTransitavel "
                         u"ORDER BY CdEquipto"_s);
    }

    std::unique_ptr<Transporte> T;
};
} // namespace

// An empty table gives 1, not 0 + 2; after that the step is 1 + 2 = 3.
TEST_F(Equipto, FirstKeyIsOneAndEachNextTheLargestPlusTwo)
{
    THistorico h = HistoricoDeTeste(FuncaoEquipto);
    const auto carrinho = Novo(u"CARRINHO 01"_s, 12);
    carrinho->Salvar(h);
    EXPECT_EQ(carrinho->CdEquipto(), 1);
    const auto gaiola = Novo(u"GAIOLA"_s, 24, 2);
    gaiola->Salvar(h);
    EXPECT_EQ(gaiola->CdEquipto(), 3);
    // A gap left by a delete is not reused: the largest code counts.
    T->Executar(u"INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) "
                u"VALUES (10, 'OUTRO', 1, 1)"_s);
    // With 3 gone, the table holds 1 and 10, so the next key is 10 + 2 = 12. Filling the gap would
    // give 3 again.
    TEquiptoTransit::Excluir(3, h);
    const auto terceiro = Novo(u"PALETEIRA"_s, 6);
    terceiro->Salvar(h);
    EXPECT_EQ(terceiro->CdEquipto(), 12);

    EXPECT_EQ(Equipamentos(),
              (QStringList{u"1|CARRINHO 01|12|1"_s, u"10|OUTRO|1|1"_s, u"12|PALETEIRA|6|1"_s}));
    EXPECT_EQ(T->NotasDe(FuncaoEquipto, 1),
              QStringList{u"Cadastro de novo Equipamento Transitável: CARRINHO 01"_s});
    // The note of the save outlives the equipment, and the delete adds none of its own under code
    // 3.
    EXPECT_EQ(T->NotasDe(FuncaoEquipto, 3),
              QStringList{u"Cadastro de novo Equipamento Transitável: GAIOLA"_s});
}

// The second Salvar runs on the same object, which now holds code 1, and that code is what turns
// the save into an update.
TEST_F(Equipto, UpdateKeepsTheCodeAndWritesItsAuditNote)
{
    THistorico h = HistoricoDeTeste(FuncaoEquipto);
    const auto e = Novo(u"CARRINHO"_s, 12);
    e->Salvar(h);
    // All three editable fields change, the box type from 1 to 2, so a column left out of the
    // update would show in the stored row.
    e->setNmEquipto(u"CARRINHO AZUL"_s);
    e->setQtdeCxa(16);
    e->setCdCaixaTipo(TCaixaTipo::PegarTipoCaixa(2));
    e->Salvar(h);
    EXPECT_EQ(e->CdEquipto(), 1);
    EXPECT_EQ(Equipamentos(), QStringList{u"1|CARRINHO AZUL|16|2"_s});
    // Both notes are filed under code 1, oldest first, and each carries the name held at the time
    // of its save.
    EXPECT_EQ(T->NotasDe(FuncaoEquipto, 1),
              (QStringList{u"Cadastro de novo Equipamento Transitável: CARRINHO"_s,
                           u"Alteração do Cadastro de Equipamento Transitável: CARRINHO AZUL"_s}));

    // An equipment deleted meanwhile is not created again by the update.
    T->Executar(u"DELETE FROM TbEquiptoTransitavel"_s);
    // The object still holds code 1, so Salvar takes the update path, matches no row and must
    // refuse instead of falling back to an insert.
    EXPECT_EQ(Erro([&] { e->Salvar(h); }), u"[TEquiptoTransit] Equipamento Transitável não encontrado!"_s);
    EXPECT_EQ(e->CdEquipto(), 1);
    EXPECT_TRUE(Equipamentos().isEmpty());
}

// Each refusal names its field, in the order of the checks, and writes nothing: no
// equipment, no audit row, and a new equipment keeps code 0. Bad typed input reaches the
// class as the window reads it (letters in a number field count as 0).
TEST_F(Equipto, RefusalsWriteNothingAndKeepTheCode)
{
    const QString semNome =
        u"[TEquiptoTransit] Informe uma descrição(Nome) para o Equipamento Transitável."_s;
    const QString semCapacidade =
        u"[TEquiptoTransit] Informe a capacidade em Caixas para o Equipamento Transitável."_s;
    const QString semTipo = u"[TEquiptoTransit] Informe o Tipo de Caixa para o Equipamento Transitável."_s;
    // The third case breaks all three rules at once and expects the name's message alone, which
    // fixes the order of the checks. Reordering them in Salvar changes what the user is told
    // first.
    struct TCaso
    {
        const char* Nome;
        QString NmEquipto;
        QString Caixas; // as typed
        int Tipo;       // -1: none
        QString Mensagem;
    } const casos[] = {
        {"no name", QString(), u"12"_s, 1, semNome},
        {"blank name", u"   "_s, u"12"_s, 1, semNome},
        {"name checked first", QString(), u"0"_s, -1, semNome},
        {"capacity 0", u"CARRINHO"_s, u"0"_s, 1, semCapacidade},
        {"negative capacity", u"CARRINHO"_s, u"-3"_s, 1, semCapacidade},
        {"capacity in letters", u"CARRINHO"_s, u"doze"_s, 1, semCapacidade},
        {"capacity beyond an integer", u"CARRINHO"_s, u"99999999999"_s, 1, semCapacidade},
        {"no box type", u"CARRINHO"_s, u"12"_s, -1, semTipo},
        {"box type 0 (the manufacturer's case)", u"CARRINHO"_s, u"12"_s, 0, semTipo},
        {"name longer than its column", QString(256, u'N'), u"12"_s, 1,
         u"[TEquiptoTransit] A descrição(Nome) do Equipamento Transitável pode ter no máximo 255 caracteres."_s},
    };
    // Counted after the fixture's own inserts, so the comparison after the loop sees just what the
    // refused saves might have added.
    const int historicos = ContarHistoricos(Conexao());
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        THistorico h = HistoricoDeTeste(FuncaoEquipto);
        // The capacity passes through CodigoDoTexto as text. "99999999999" is above 2147483647,
        // the largest 32-bit integer, and must not wrap round to a positive number that Salvar
        // would accept.
        const auto e = Novo(c.NmEquipto, TEquiptoTransit::CodigoDoTexto(c.Caixas), c.Tipo);
        EXPECT_EQ(Erro([&] { e->Salvar(h); }), c.Mensagem);
        EXPECT_EQ(e->CdEquipto(), 0);
    }
    EXPECT_TRUE(Equipamentos().isEmpty());
    EXPECT_EQ(ContarHistoricos(Conexao()), historicos);

    // A box-type code typed in letters counts as 0: the manufacturer's case, refused above.
    EXPECT_EQ(TEquiptoTransit::CodigoDoTexto(u"ABC"_s), 0);
    // Blanks around the digits are ignored, so " 7 " reads as 7.
    EXPECT_EQ(TEquiptoTransit::CodigoDoTexto(u" 7 "_s), 7);

    // 255 characters are kept, accents counting one each.
    THistorico h = HistoricoDeTeste(FuncaoEquipto);
    // 254 + 1 = 255 characters, exactly the limit. In UTF-8 the last letter takes two bytes, so a
    // check counting bytes would see 256 and refuse the name.
    const QString longo = QString(254, u'N') + u"Ç"_s;
    const auto e = Novo(longo, 1);
    e->Salvar(h);
    // The name is loaded again from the database, so a text cut short on its way into the column
    // would be noticed.
    EXPECT_EQ(TEquiptoTransit::Pesquisar(e->CdEquipto())->NmEquipto(), longo);
}

// A failure at any statement of a save or a delete leaves every table as it was, and the
// object keeps the code it held.
TEST_F(Equipto, SaveAndDeleteAreAllOrNothing)
{
    // Row 5 serves both halves of the loop: it fixes the next key at 5 + 2 = 7 and is the row that
    // the delete removes.
    T->Executar(u"INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) "
                u"VALUES (5, 'CARRINHO', 12, 1)"_s);
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        // No equipment can have code -1, so finding 7 here later proves that the block got through
        // a save to the end.
        int codigo = -1;
        TOpcoesTudoOuNada opcoes;
        // A completed save adds one audit row; the delete further down sets this to 0 because it
        // adds none.
        opcoes.Historicos = 1;
        opcoes.ConexaoNoInicio = false;
        // The lower bound is 2 because a save writes the equipment and its audit row. The delete,
        // with no audit row, is held to 1.
        EXPECT_GE(ProvarTudoOuNada(
                      Conexao(), tipo,
                      [&] {
                          THistorico h = HistoricoDeTeste(FuncaoEquipto);
                          // The object is made inside the block so that each run starts again from
                          // code 0; one kept outside would carry a code from an earlier run.
                          const auto e = Novo(u"NOVO"_s, 3);
                          try {
                              e->Salvar(h);
                          } catch (const Exception&) {
                              // The code is checked while the failure is in flight, then the
                              // exception goes on to ProvarTudoOuNada, which must see it.
                              EXPECT_EQ(e->CdEquipto(), 0);
                              throw;
                          }
                          codigo = e->CdEquipto();
                      },
                      opcoes),
                  2);
        EXPECT_EQ(codigo, 7);
        // Without this, the second pass would find 7 as the largest code and be given 9.
        T->Executar(u"DELETE FROM TbEquiptoTransitavel WHERE CdEquipto = 7"_s);

        TOpcoesTudoOuNada exclusao;
        exclusao.Historicos = 0;
        exclusao.ConferirMensagemDeConexao = tipo == TFalhaInjetada::TTipo::QuedaDeConexao;
        EXPECT_GE(ProvarTudoOuNada(
                      Conexao(), tipo,
                      [&] {
                          THistorico h = HistoricoDeTeste(FuncaoEquipto);
                          TEquiptoTransit::Excluir(5, h);
                      },
                      exclusao),
                  1);
        // The delete has gone through by now, so row 5 is put back for the next pass, whose key
        // and delete both depend on it.
        T->Executar(u"INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) "
                    u"VALUES (5, 'CARRINHO', 12, 1)"_s);
    }
}

TEST_F(Equipto, DeleteWritesNoAuditRowAndAnyFailureGivesItsOwnMessage)
{
    T->Executar(u"INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) "
                u"VALUES (1, 'CARRINHO', 12, 1)"_s);
    // The row was inserted by plain SQL, so no note of its creation can blur the count compared
    // after the delete.
    const int historicos = ContarHistoricos(Conexao());
    THistorico h = HistoricoDeTeste(FuncaoEquipto);
    TEquiptoTransit::Excluir(1, h);
    EXPECT_TRUE(Equipamentos().isEmpty());
    EXPECT_EQ(ContarHistoricos(Conexao()), historicos);

    // Gone already (another workstation deleted it): no success is reported.
    EXPECT_EQ(Erro([&] { TEquiptoTransit::Excluir(1, h); }),
              u"Erro na operação!\rNão foi possível exluir o Equipamento Transitável!"_s);
    TFalhaInjetada::Armar(1);
    EXPECT_EQ(Erro([&] { TEquiptoTransit::Excluir(1, h); }),
              u"Erro na operação!\rNão foi possível exluir o Equipamento Transitável!"_s);
    // The failure is armed through a static call, not on an object of this test, so it is disarmed
    // before other statements run.
    TFalhaInjetada::Desarmar();
}

// The search is joined to the box type: every box-type column comes with the equipment.
// Code 0 and an empty name match all; a name is a pattern, FiltroNome a part of the name.
TEST_F(Equipto, SearchJoinsTheBoxTypeAndFiltersByCodeAndName)
{
    // Two names share the start CARRINHO and one holds a real percent sign, which lets the cases
    // tell a pattern from a typed character.
    for (const auto& [codigo, nome, tipo] :
         {std::tuple{1, u"CARRINHO 01"_s, 1}, std::tuple{3, u"GAIOLA"_s, 2},
          std::tuple{5, u"CARRINHO 50%"_s, 1}})
        T->Executar(u"INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) "
                    u"VALUES (:c, :n, 4, :t)"_s,
                    {codigo, nome, tipo});
    // Codes are kept in the packet's order, so the order is checked too: by code it is 1, 3, 5,
    // while sorting by name would give 1, 5, 3.
    auto codigos = [](const TDataPacket& p) {
        QList<int> lista;
        for (int i = 0; i < p.RecordCount(); ++i)
            lista << p.AsInteger(i, u"CdEquipto"_s);
        return lista;
    };
    // Code -1 matches nothing, unlike 0. Code and name must both match, so 5 with GAIOLA finds
    // none. In a plain pattern "_" stands for one character, so "carrinho 0_" finds 1 but not 5.
    // FiltroNome makes a typed "%" an ordinary character, so it finds 5 and not all three.
    struct TCaso
    {
        int Codigo;
        QString Nome;
        QList<int> Esperado;
    } const casos[] = {
        {0, QString(), {1, 3, 5}},
        {3, QString(), {3}},
        {7, QString(), {}},
        {-1, QString(), {}},
        {0, u"CARRINHO%"_s, {1, 5}},
        {0, u"carrinho 0_"_s, {1}},
        {5, u"GAIOLA"_s, {}},
        {0, TEquiptoTransit::FiltroNome(u"50%"_s), {5}},
        {0, TEquiptoTransit::FiltroNome(u"%"_s), {5}},
        {0, TEquiptoTransit::FiltroNome(u"ola"_s), {3}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome.toStdString() + " " + std::to_string(c.Codigo));
        EXPECT_EQ(codigos(TEquiptoTransit::Lista(c.Codigo, c.Nome)), c.Esperado);
    }
    const TDataPacket linha = TEquiptoTransit::Lista(3, {});
    // A fatal check, because row 0 is read below.
    ASSERT_EQ(linha.RecordCount(), 1);
    for (const QString& campo :
         {u"NmEquipto"_s, u"QtdeCxa"_s, u"cdCaixaTipo"_s, u"nmCaixaTipo"_s, u"cdCaixaTipoStatus"_s,
          u"Altura"_s, u"Largura"_s, u"Comprimento"_s, u"Volume"_s, u"Aproveitamento"_s, u"Peso"_s,
          u"Capacidade"_s, u"qtLacre"_s, u"vlUnitario"_s, u"Rastrear"_s})
        EXPECT_GE(linha.FieldIndex(campo), 0) << campo.toStdString();
    // Equipment 3 has type 2, so this name shows that the join follows the equipment's own type.
    EXPECT_EQ(linha.AsString(0, u"nmCaixaTipo"_s), u"CAIXA GRANDE"_s);
}

TEST_F(Equipto, LoadingTakesTheBoxTypeAndUnknownCodesAreNotFound)
{
    T->Executar(u"INSERT INTO TbEquiptoTransitavel (CdEquipto, NmEquipto, QtdeCxa, CdCaixaTipo) "
                u"VALUES (3, 'GAIOLA', 24, 2)"_s);
    const auto e = TEquiptoTransit::Pesquisar(3);
    EXPECT_EQ(e->CdEquipto(), 3);
    EXPECT_EQ(e->NmEquipto(), u"GAIOLA"_s);
    EXPECT_EQ(e->QtdeCxa(), 24);
    // Stops the test before the pointer is used in the next two checks.
    ASSERT_NE(e->CdCaixaTipo(), nullptr);
    EXPECT_EQ(e->CdCaixaTipo()->Codigo(), 2);
    EXPECT_EQ(e->CdCaixaTipo()->Nome(), u"CAIXA GRANDE"_s);
    // Code 0 names no equipment, even though the search takes it as "every code".
    for (const int codigo : {0, 1, -3})
        EXPECT_EQ(Erro([&] { (void)TEquiptoTransit::Pesquisar(codigo); }),
                  u"Equipamento Transitável não encontrado!"_s)
            << codigo;
}

TEST_F(Equipto, CutCheckSumsTheVolumesCutQuantities)
{
    // A volume number beyond 32 bits, as order × 100 + volume gives them.
    const qint64 volume = 5000000000LL;
    // A volume that is not stored at all answers false instead of raising an error.
    EXPECT_FALSE(TEquiptoTransit::CheckSeparacao(volume));
    T->Cliente(1, u"CLIENTE"_s, QVariant());
    // Client, order, volume and products are stored before the rows that refer to them.
    T->Executar(u"INSERT INTO tbSaida (cdSaida, dtSaida, cdCliente) VALUES (50000000, :d, 1)"_s,
                {QDateTime(QDate(2024, 5, 1), QTime(8, 0))});
    T->Executar(u"INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume) VALUES (:v, 50000000, 1)"_s,
                {volume});
    T->Produto(10, u"PRODUTO A"_s, 0);
    T->Produto(11, u"PRODUTO B"_s, 0);
    const auto corte = [&](qint64 produto, int qt) {
        T->Executar(u"INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, QtCorte) VALUES (:v, :p, :q)"_s,
                    {volume, produto, qt});
    };
    corte(10, 0);
    // Having a product row is not enough: a cut of 0 leaves the sum at 0.
    EXPECT_FALSE(TEquiptoTransit::CheckSeparacao(volume));
    corte(11, 2);
    // 0 + 2 = 2, so the volume now counts as cut.
    EXPECT_TRUE(TEquiptoTransit::CheckSeparacao(volume));
    // -2 + 2 = 0 gives false again although both rows differ from 0, so the answer rests on the
    // sum and not on finding a row with a cut.
    T->Executar(u"UPDATE tbSaidaVolumeProduto SET QtCorte = -2 WHERE cdProduto = 10"_s);
    EXPECT_FALSE(TEquiptoTransit::CheckSeparacao(volume));
}
