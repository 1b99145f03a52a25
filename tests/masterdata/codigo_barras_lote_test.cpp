// Bar codes and lots on both backends: the bar-code save with its five checks and its one
// transaction, and the lot batch (create, re-date, rename) with the older stock tables and
// the adjustment rows, inside and outside an open transaction.
#include "apoio_produto.h"
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoEAN.h"
#include "support/uErroTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// Fixture that seeds a small catalogue and reads tables back as text rows with the columns joined
// by "|", so a whole table state is compared in one expectation. Each test calls Catalogo first;
// Lotes comes after it because the stock rows need the addresses Catalogo creates. Seeding goes
// through P, while the behaviour under test goes through TProdutoEAN, TProduto and TLote.
class CodigoBarrasLote : public BancoProdutos
{
protected:
    // Products 100001 (main "7896004700014", case "17896004700011") and 100002 (main
    // "7891000000017"); sector 2 with addresses A and B (picking) and D (pallet).
    void Catalogo()
    {
        // Order matters: the addresses name sector 2, the products take an address, and the bar
        // codes name a product.
        P->Setor(2, u"MEDICAMENTOS"_s);
        A = P->Endereco(u"010100001"_s, 2);
        B = P->Endereco(u"010100002"_s, 2);
        D = P->Endereco(u"010201001"_s, 2);
        P->Produto(100001, u"DIPIRONA 500MG"_s, A);
        P->Produto(100002, u"PARACETAMOL 750MG"_s, B);
        // The keys 1, 2 and 7 leave a gap, and 7 belongs to the other product. The next saved code
        // must therefore get 8; a key counted within 100001 alone would be 3.
        P->EAN(1, 100001, u"7896004700014"_s, true, 1);
        P->EAN(2, 100001, u"17896004700011"_s, false, 50);
        P->EAN(7, 100002, u"7891000000017"_s, true, 1);
    }

    // Saves through the class's own checks. A codigo of 0 asks for a new row, a positive one
    // updates that row, and a negative one is refused.
    static void SalvarEAN(int codigo, qint64 produto, const QString& ean, bool principal, int quantidade)
    {
        TProdutoEAN e;
        e.setCodigo(codigo);
        e.setCodigoProduto(produto);
        e.setEAN(ean);
        e.setPrincipal(principal);
        e.setQuantidade(quantidade);
        e.Salvar();
    }

    // One row reads key|text|main flag|quantity, for example "2|17896004700011|0|50". Key order
    // keeps the comparison stable.
    QStringList Codigos(qint64 produto) const
    {
        return P->Linhas(u"SELECT cdEAN, nmEAN, Principal, qtEAN FROM tbProdutoEAN WHERE cdProduto = :p "
                         u"ORDER BY cdEAN"_s,
                         {produto});
    }

    // Lot L1 of 100001 (2024-01-10 to 2026-01-10) on A (30, in since 2024-03-01 08:00) and D
    // (70, in since 2024-02-01 09:30), 5 segregated; lot L2 in the waiting area.
    void Lotes()
    {
        // The figures are reused by later expectations: 30 + 70 = 100 in stock and 5 segregated
        // make 105 in total. Code 11 is the largest, so the next new lot gets 12.
        P->Lote(10, 100001, u"L1"_s, QDate(2024, 1, 10), QDate(2026, 1, 10));
        P->Lote(11, 100001, u"L2"_s, QDate(2024, 2, 10), QDate(2026, 2, 10));
        P->NoEndereco(A, 10, 30, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        P->NoEndereco(D, 10, 70, QDateTime(QDate(2024, 2, 1), QTime(9, 30)));
        P->Segregado(10, 5);
        P->NaArea(u"tbEstoqueEspera"_s, 11, 12);
    }

    // The lot as the window builds it for a change.
    static std::unique_ptr<TLote> Mudanca(int codigo, const QString& antigo, const QString& novo,
                                          const QDate& fabricacao, const QDate& vencimento)
    {
        // The object is filled by hand and not read from the database, so a test can pass any old
        // name. With antigo equal to novo only the dates change; with different names it is a
        // rename. The product is fixed at 100001.
        auto lote = std::make_unique<TLote>();
        lote->setCodigo(codigo);
        lote->setCodigoProduto(100001);
        lote->setLote(novo);
        lote->setLoteAntigo(antigo);
        lote->setDataFabricacao(fabricacao.startOfDay());
        lote->setDataVencimento(vencimento.startOfDay());
        lote->setUsuario(u"Maria Oliveira"_s);
        return lote;
    }

    // Dates are turned into text by the connection's dialect, so the same expected strings serve
    // both backends. Ordering by Localizacao puts the row of A (010100001) before that of D
    // (010201001).
    QStringList Ajustes() const
    {
        const TDialetoSql& d = P->Conexao().Dialeto();
        return P->Linhas(u"SELECT Usuario, Localizacao, Cod_Prod, LoteAnterior, "_s +
                         d.DataComoTexto(u"DtFabAnterior"_s) + u", "_s +
                         d.DataComoTexto(u"DtVenctoAnterior"_s) + u", LoteNovo, "_s +
                         d.DataComoTexto(u"DtFabNova"_s) + u", "_s + d.DataComoTexto(u"DtVenctoNovo"_s) +
                         u", Integrado FROM AjusteLote ORDER BY Localizacao"_s);
    }
    // These rows name the lot by its text and carry its dates themselves, so a rename or a new
    // date has to be written here too.
    QStringList EstoqueAntigo() const
    {
        const TDialetoSql& d = P->Conexao().Dialeto();
        return P->Linhas(u"SELECT LOCALIZACAO, Lote, "_s + d.DataComoTexto(u"DTFAB"_s) + u", "_s +
                         d.DataComoTexto(u"DTVENCTO"_s) +
                         u", Quantidade FROM Estoque ORDER BY LOCALIZACAO"_s);
    }
    // These rows point to the lot by code and hold the entry time. Comparing them before and after
    // a change shows whether a row was rewritten or its entry time lost.
    QStringList EstoqueNosEnderecos() const
    {
        const TDialetoSql& d = P->Conexao().Dialeto();
        return P->Linhas(u"SELECT cdEndereco, cdLote, qtLote, "_s + d.DataHoraComoTexto(u"dtEntrada"_s) +
                         u" FROM tbEstoqueProducao ORDER BY cdEndereco"_s);
    }

    // Address keys returned by P->Endereco; they stay 0 until Catalogo has run.
    int A = 0, B = 0, D = 0;
};
} // namespace

// ---------------------------------------------------------------- bar codes

TEST_F(CodigoBarrasLote, BarCodeChecksInOrder)
{
    Catalogo();
    // The early cases carry later faults as well, which proves the order: the first has a negative
    // key, an empty text and quantity 0, yet only the key is reported. The fourth differs from the
    // code of 100002 just by leading zeros, and the fifth is that product's own number, so both
    // count as belonging to another product. The last moves row 1 onto the text of row 2.
    const struct
    {
        int Codigo;
        qint64 Produto;
        QString EAN;
        int Quantidade;
        QString Mensagem;
    } casos[] = {
        {-1, 100001, u""_s, 0, u"Código EAN inválido!"_s},
        {0, 100001, u"   "_s, 0, u"Informe o EAN do produto!"_s},
        {0, 100001, u"789 000"_s, 0, u"Quantidade vinculada ao EAN inválida!"_s},
        {0, 100001, u"0007891000000017"_s, 1,
         u"O EAN informado está vinculado a outro produto.\r\rCódigo: 100002\rProduto: PARACETAMOL 750MG"_s},
        {0, 100001, u"100002"_s, 1,
         u"O EAN informado está vinculado a outro produto.\r\rCódigo: 100002\rProduto: PARACETAMOL 750MG"_s},
        {0, 100001, u"17896004700011"_s, 1, u"Código EAN já cadastrado para este produto!"_s},
        {1, 100001, u"17896004700011"_s, 1, u"Código EAN já cadastrado para este produto!"_s},
    };
    // Taken once before the loop: a refused save must leave all rows of the product as they were,
    // so the same list holds after each case.
    const QStringList antes = Codigos(100001);
    for (const auto& c : casos) {
        EXPECT_EQ(Erro([&] { SalvarEAN(c.Codigo, c.Produto, c.EAN, false, c.Quantidade); }), c.Mensagem)
            << c.EAN.toStdString();
        EXPECT_EQ(Codigos(100001), antes);
    }
}

TEST_F(CodigoBarrasLote, BarCodeSaveKeepsOneMainCodeAndAcceptsAZeroVariant)
{
    Catalogo();
    // The same digits with extra leading zeros: a second code of the same product; its key
    // is the largest of the whole table plus one; blanks are removed.
    SalvarEAN(0, 100001, u"0 017896004700011"_s, false, 12);
    // A second main code clears the first.
    SalvarEAN(0, 100001, u"7896004799990"_s, true, 1);
    // Row 8 is the typed "0 017896004700011" without its blank but with both leading zeros. It
    // stands beside row 2, so within one product the texts are compared exactly. Row 1 lost its
    // main flag when row 9 took it.
    EXPECT_EQ(Codigos(100001), (QStringList{u"1|7896004700014|0|1"_s, u"2|17896004700011|0|50"_s,
                                            u"8|0017896004700011|0|12"_s, u"9|7896004799990|1|1"_s}));
    // The product's own EAN follows the main flag, so it now gives the code of row 9.
    EXPECT_EQ(TProduto::PegarProduto(u"100001"_s)->EAN(), u"7896004799990"_s);
    // Its own row under the same text: an update; back to main.
    SalvarEAN(1, 100001, u"7896004700014"_s, true, 1);
    // Exactly one main row remains: saving row 1 as main also had to clear row 9.
    EXPECT_EQ(P->Linhas(u"SELECT cdEAN FROM tbProdutoEAN WHERE Principal = 1 AND cdProduto = 100001"_s),
              QStringList{u"1"_s});
    // Clearing the previous main code must stay within one product; 100002 keeps its own.
    EXPECT_EQ(Codigos(100002), QStringList{u"7|7891000000017|1|1"_s});
    EXPECT_EQ(P->Contar(u"tbHistorico"_s), 0);
    TProdutoEAN::Excluir(8);
    // Four rows less the deleted 8 leave 1, 2 and 9.
    EXPECT_EQ(Codigos(100001).size(), 3);
    const TDataPacket lista = TProdutoEAN::ListarEANs(100001);
    EXPECT_EQ(lista.RecordCount(), 3);
    EXPECT_EQ(lista.AsString(0, u"nmEAN"_s), u"7896004700014"_s);
}

// A main code's save cut at any statement leaves the previous main code in place.
TEST_F(CodigoBarrasLote, BarCodeSaveIsAllOrNothing)
{
    Catalogo();
    // Captured by reference and raised on each run of the lambda, giving 78960047701, 78960047702
    // and so on. A repeated text would be refused as already registered if an earlier run had
    // stored it, and the test would then prove nothing about the transaction.
    int volta = 0;
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        const int comandos = ProvarTudoOuNada(Conexao(), tipo, [&] {
            SalvarEAN(0, 100001, u"7896004770"_s + QString::number(++volta), true, 1);
        });
        // The lower bound guards against a proof that passes because hardly any statement was
        // there to cut.
        EXPECT_GE(comandos, 4);
        // A cut between clearing the old main code and writing the new one would leave 0 here; a
        // missing clear would leave 2.
        EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM tbProdutoEAN WHERE cdProduto = 100001 AND Principal = 1"_s)
                      .toInt(),
                  1);
    }
}

// The database itself refuses a second main code and the same text twice for a product.
TEST_F(CodigoBarrasLote, TheDatabaseHoldsTheBarCodeRules)
{
    Catalogo();
    // Row 1 is already the main code of 100001, and row 2 already holds the text used in the next
    // line. Both inserts go through P, not through TProdutoEAN::Salvar with its checks.
    EXPECT_THROW(P->EAN(20, 100001, u"7896004700099"_s, true, 1), Exception);
    EXPECT_THROW(P->EAN(21, 100001, u"17896004700011"_s, false, 1), Exception);
    // The same text under another product is accepted, so the database rule is per product; the
    // refusal across products comes from Salvar.
    P->EAN(22, 100002, u"17896004700011"_s, false, 1);
    // Three seeded rows plus the accepted one: the two refused inserts left nothing.
    EXPECT_EQ(P->Contar(u"tbProdutoEAN"_s), 4);
}

// ---------------------------------------------------------------- lots

TEST_F(CodigoBarrasLote, LotChecksInOrder)
{
    Catalogo();
    Lotes();
    // The case of a manufacturing date in the future is built from the current date, as a fixed
    // day would in time become a past one.
    const QDate hoje = QDate::currentDate();
    // Each entry spoils one thing in an otherwise valid change. 51 characters is the first length
    // over the limit of 50. Equal dates are refused because manufacture must be strictly earlier,
    // and a missing expiry date gets the same message. "L2" collides with lot 11 of the same
    // product.
    const struct
    {
        std::function<void(TLote&)> Preparar;
        QString Mensagem;
    } casos[] = {
        {[](TLote& l) { l.setCodigo(-1); }, u"Código do Lote inválido!"_s},
        {[](TLote& l) { l.setLote(u"  "_s); }, u"Informe o Número do Lote!"_s},
        {[](TLote& l) { l.setLote(QString(51, u'X')); },
         u"O texto informado para o campo Lote tem 51 caracteres; o máximo é 50."_s},
        {[](TLote& l) { l.setUsuario(QString(51, u'U')); },
         u"O texto informado para o campo Usuário tem 51 caracteres; o máximo é 50."_s},
        {[](TLote& l) { l.setDataVencimento(l.DataFabricacao()); },
         u"A Data de Fabricação deve ser menor que a Data de Vencimento!"_s},
        {[](TLote& l) { l.setDataVencimento(QDateTime()); },
         u"A Data de Fabricação deve ser menor que a Data de Vencimento!"_s},
        {[&](TLote& l) { l.setDataFabricacao(hoje.addDays(1).startOfDay()); },
         u"A Data de Fabricação não pode ser maior que a Data Atual!"_s},
        {[](TLote& l) { l.setProduto(nullptr); }, u"Informe o Produto ao qual este Lote pertence!"_s},
        {[](TLote& l) { l.setLote(u"L2"_s); },
         u"Alteração inválida!\rExiste outro Lote cadastrado com essa descrição"_s},
    };
    const QString antes = FotografiaDoBanco(Conexao());
    for (const auto& c : casos) {
        // A new object for each case, because Preparar alters it and a spoiled field must not
        // reach the next case.
        auto lote = Mudanca(10, u"L1"_s, u"L1"_s, QDate(2024, 1, 10), QDate(2027, 1, 10));
        c.Preparar(*lote);
        EXPECT_EQ(Erro([&] { lote->Alterar(); }), c.Mensagem);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes) << c.Mensagem.toStdString();
    }
    // The refused change keeps the lot's own code.
    auto lote = Mudanca(10, u"L1"_s, u"L2"_s, QDate(2024, 1, 10), QDate(2027, 1, 10));
    EXPECT_FALSE(Erro([&] { lote->Alterar(); }).isEmpty());
    // The name L2 belongs to lot 11; the object must not have taken over that code while looking
    // for the conflict.
    EXPECT_EQ(lote->Codigo(), 10);
}

// Old and new name are both L1, so only the dates differ. The lot lies on two addresses, hence two
// older stock rows and two adjustment rows.
TEST_F(CodigoBarrasLote, NewDatesOfALotUpdateTheOlderStockAndLeaveAdjustmentRows)
{
    Catalogo();
    Lotes();
    const QStringList enderecos = EstoqueNosEnderecos();
    auto lote = Mudanca(10, u"L1"_s, u"L1"_s, QDate(2024, 1, 5), QDate(2027, 3, 1));
    lote->Alterar();
    EXPECT_EQ(lote->Codigo(), 10);
    EXPECT_EQ(P->Linhas(u"SELECT CdLote, nmLote FROM tbLote WHERE cdProduto = 100001 ORDER BY CdLote"_s),
              (QStringList{u"10|L1"_s, u"11|L2"_s}));
    EXPECT_EQ(TLote::PegarLote(10)->DataVencimento().date(), QDate(2027, 3, 1));
    // The new dates reach both rows, while the quantities 30 and 70 stay.
    EXPECT_EQ(EstoqueAntigo(), (QStringList{u"010100001|L1|2024-01-05|2027-03-01|30"_s,
                                            u"010201001|L1|2024-01-05|2027-03-01|70"_s}));
    // Each row keeps the state before the change next to the state after it: L1 with 2024-01-10
    // and 2026-01-10, then L1 with 2024-01-05 and 2027-03-01. The final 0 is Integrado.
    EXPECT_EQ(Ajustes(),
              (QStringList{
                  u"Maria Oliveira|010100001|100001|L1|2024-01-10|2026-01-10|L1|2024-01-05|2027-03-01|0"_s,
                  u"Maria Oliveira|010201001|100001|L1|2024-01-10|2026-01-10|L1|2024-01-05|2027-03-01|0"_s}));
    // The stock by lot code needs no change for new dates, so rows, quantities and entry times are
    // identical.
    EXPECT_EQ(EstoqueNosEnderecos(), enderecos);
    EXPECT_EQ(P->Contar(u"tbHistorico"_s), 0);
}

// Renaming keeps the lot code and every stock row with its entry time; the older tables,
// which name lots by name, follow.
TEST_F(CodigoBarrasLote, RenamingALotKeepsItsCodeAndEntryTimes)
{
    Catalogo();
    Lotes();
    const QStringList enderecos = EstoqueNosEnderecos();
    // The blanks around the new name are deliberate: it must be stored as "L1-NOVO" in all the
    // tables checked below.
    auto lote = Mudanca(10, u"L1"_s, u"  L1-NOVO "_s, QDate(2024, 1, 10), QDate(2026, 1, 10));
    lote->Alterar();
    EXPECT_EQ(lote->Codigo(), 10);
    EXPECT_EQ(P->Linhas(u"SELECT CdLote, nmLote FROM tbLote WHERE cdProduto = 100001 ORDER BY CdLote"_s),
              (QStringList{u"10|L1-NOVO"_s, u"11|L2"_s}));
    EXPECT_EQ(EstoqueNosEnderecos(), enderecos);
    EXPECT_EQ(EstoqueAntigo(), (QStringList{u"010100001|L1-NOVO|2024-01-10|2026-01-10|30"_s,
                                            u"010201001|L1-NOVO|2024-01-10|2026-01-10|70"_s}));
    // Segregated stock follows the new name too, but adds no adjustment row: the count below is
    // still 2, one for each address.
    EXPECT_EQ(P->Linhas(u"SELECT Lote, Quantidade FROM EstoqueSegregado"_s), QStringList{u"L1-NOVO|5"_s});
    EXPECT_EQ(Ajustes().size(), 2);
    // The old name and dates must stand before the new name, so the row has to be filled with the
    // values from before the update.
    EXPECT_TRUE(Ajustes().at(0).contains(u"|L1|2024-01-10|2026-01-10|L1-NOVO|"_s))
        << Ajustes().at(0).toStdString();
    // The new name leads to the same code 10. The old name is gone, and a missing name and a
    // missing code give the same message.
    EXPECT_EQ(TLote::PegarLote(100001, u"L1-NOVO"_s)->Codigo(), 10);
    EXPECT_EQ(Erro([] { TLote::PegarLote(100001, u"L1"_s); }), u"Lote não encontrado!"_s);
    EXPECT_EQ(Erro([] { TLote::PegarLote(999); }), u"Lote não encontrado!"_s);
}

// A lot unknown to the product (the receipt check's case): a new lot keyed by the largest
// code plus one; a second save of that name only sets its dates.
TEST_F(CodigoBarrasLote, SavingAnUnknownLotCreatesIt)
{
    Catalogo();
    Lotes();
    // Neither a code nor an old name is set, so Salvar has to look the lot up by product and name.
    auto lote = std::make_unique<TLote>();
    lote->setCodigoProduto(100002);
    lote->setLote(u"NOVO"_s);
    lote->setDataFabricacao(QDate(2024, 6, 1).startOfDay());
    lote->setDataVencimento(QDate(2034, 6, 1).startOfDay());
    lote->Salvar();
    // 11 is the largest code although it belongs to 100001: codes are counted over the whole
    // table, not per product.
    EXPECT_EQ(lote->Codigo(), 12);
    // After the save the old name equals the stored one.
    EXPECT_EQ(lote->LoteAntigo(), u"NOVO"_s);
    auto outra = std::make_unique<TLote>();
    outra->setCodigoProduto(100002);
    outra->setLote(u"NOVO"_s);
    outra->setDataFabricacao(QDate(2024, 6, 2).startOfDay());
    outra->setDataVencimento(QDate(2034, 6, 2).startOfDay());
    outra->Salvar();
    // The second object also starts without a code and ends with 12, the code of the existing lot;
    // the query below finds a single row, with the date of the second save.
    EXPECT_EQ(outra->Codigo(), 12);
    EXPECT_EQ(P->Linhas(u"SELECT CdLote, "_s + P->Conexao().Dialeto().DataComoTexto(u"dtFabricacao"_s) +
                        u" FROM tbLote WHERE cdProduto = 100002"_s),
              QStringList{u"12|2024-06-02"_s});
    EXPECT_EQ(P->Contar(u"AjusteLote"_s), 0);
    const TDataPacket lotes = TLote::ListarLotes(100001);
    ASSERT_EQ(lotes.RecordCount(), 2);
    // Row 0 is L1: 30 + 70 = 100 in stock, 5 segregated, 105 together. Row 1 is L2 with its 12 in
    // the waiting area.
    EXPECT_EQ(lotes.AsInteger(0, u"qtEstoque"_s), 100);
    EXPECT_EQ(lotes.AsInteger(0, u"qtSegregada"_s), 5);
    EXPECT_EQ(lotes.AsInteger(0, u"qtTotal"_s), 105);
    EXPECT_EQ(lotes.AsInteger(1, u"qtEspera"_s), 12);
    EXPECT_EQ(lotes.AsInteger(1, u"qtCrossDocking"_s), 0);
}

// Inside the caller's transaction the batch neither commits nor rolls back: the caller does.
TEST_F(CodigoBarrasLote, TheLotBatchJoinsAnOpenTransaction)
{
    Catalogo();
    Lotes();
    const QString antes = FotografiaDoBanco(Conexao());
    {
        TTransacao chamador(Conexao());
        auto lote = Mudanca(10, u"L1"_s, u"L9"_s, QDate(2024, 1, 10), QDate(2026, 1, 10));
        // Salvar finds the transaction of chamador already open. Had it committed, the rollback
        // below could no longer restore the snapshot.
        lote->Salvar();
        EXPECT_TRUE(Conexao().InTransaction());
        // The rows can be read on the same connection before any commit, which shows that the
        // batch did its work and was not merely postponed.
        EXPECT_EQ(P->Contar(u"AjusteLote"_s), 2);
        chamador.Rollback();
    }
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    // A failing batch inside it leaves the caller's transaction open for the caller to undo.
    {
        TTransacao chamador(Conexao());
        // A write of the caller's own before the batch: the final snapshot matches only if the
        // rollback undoes this as well as the batch's statements.
        P->Executar(u"UPDATE tbLote SET dtFabricacao = :d WHERE CdLote = 11"_s, {QDate(2024, 2, 11)});
        // Armed after the caller's UPDATE, so that the failure falls inside the batch.
        TFalhaInjetada::Armar(4);
        auto lote = Mudanca(10, u"L1"_s, u"L9"_s, QDate(2024, 1, 10), QDate(2026, 1, 10));
        EXPECT_EQ(Erro([&] { lote->Salvar(); }), u"Não foi possível Alterar o Lote!!!"_s);
        // Confirms that the error came from the injected failure and not from some other refusal.
        // It is disarmed before the rollback so that no later statement is hit.
        EXPECT_TRUE(TFalhaInjetada::Disparou());
        TFalhaInjetada::Desarmar();
        EXPECT_TRUE(Conexao().InTransaction());
        chamador.Rollback();
    }
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

TEST_F(CodigoBarrasLote, TheLotBatchIsAllOrNothing)
{
    Catalogo();
    Lotes();
    for (const auto tipo : {TFalhaInjetada::TTipo::Erro, TFalhaInjetada::TTipo::QuedaDeConexao}) {
        // A rename, with its adjustment rows and both older tables.
        const QString novo = tipo == TFalhaInjetada::TTipo::Erro ? u"R1"_s : u"R2"_s;
        // The first round ends with lot 10 really renamed, so the second starts from there: L1 to
        // R1, then R1 to R2. Starting again from L1 would name a lot that no longer exists.
        const QString antigo = tipo == TFalhaInjetada::TTipo::Erro ? u"L1"_s : u"R1"_s;
        EXPECT_GE(ProvarTudoOuNada(
                      Conexao(), tipo,
                      [&] { Mudanca(10, antigo, novo, QDate(2024, 1, 10), QDate(2026, 1, 10))->Alterar(); }),
                  6);
        // A new lot.
        EXPECT_GE(ProvarTudoOuNada(Conexao(), tipo,
                                   [&] {
                                       // The name depends on the round (R1-NOVO, then R2-NOVO).
                                       // With one name for both, the second round would only set
                                       // the dates of an existing lot and not prove the creation.
                                       TLote lote;
                                       lote.setCodigoProduto(100002);
                                       lote.setLote(novo + u"-NOVO"_s);
                                       lote.setDataFabricacao(QDate(2024, 6, 1).startOfDay());
                                       lote.setDataVencimento(QDate(2034, 6, 1).startOfDay());
                                       lote.Salvar();
                                   }),
                  3);
    }
}

TEST_F(CodigoBarrasLote, LotSearchesAndCorrections)
{
    Catalogo();
    Lotes();
    EXPECT_EQ(TLote::Pesquisar(100001, {}, {}).RecordCount(), 2);
    // Blanks in the typed name are dropped, so " L 2" finds L2. The underscore in the next search
    // is taken literally; as a LIKE wildcard it would match both L1 and L2.
    EXPECT_EQ(TLote::Pesquisar(100001, u" L 2"_s, {}).RecordCount(), 1);
    EXPECT_EQ(TLote::Pesquisar(100001, u"L_"_s, {}).RecordCount(), 0);
    // The date is read day first: 10/02/2026 is 10 February, the expiry date of L2.
    EXPECT_EQ(TLote::Pesquisar(100001, {}, u"10/02/2026"_s).AsString(0, u"nmLote"_s), u"L2"_s);
    EXPECT_EQ(Erro([] { TLote::Pesquisar(0, {}, {}); }), u"Código do Produto inválido!"_s);
    // A day that does not exist is refused, not ignored; ignoring it would list all lots of the
    // product.
    EXPECT_EQ(Erro([] { TLote::Pesquisar(100001, {}, u"31/02/2026"_s); }), u"Data de Vencimento inválida!"_s);

    const TDataPacket espera = TLote::PegarLoteEspera(100001);
    ASSERT_EQ(espera.RecordCount(), 1);
    EXPECT_EQ(espera.AsString(0, u"NmLote"_s), u"L2"_s);
    EXPECT_EQ(espera.AsInteger(0, u"QtLote"_s), 12);

    // No product filter and a lower-case "l": both lots are found, so the name is matched without
    // regard to case.
    const TDataPacket geral = TLote::RelatorioEstoqueGeral({}, u"l"_s);
    ASSERT_EQ(geral.RecordCount(), 2);
    EXPECT_EQ(geral.AsInteger(0, u"qtProducao"_s), 100);
    EXPECT_EQ(geral.AsInteger(1, u"qtEspera"_s), 12);
    EXPECT_EQ(TLote::RelatorioEstoqueGeral(u"100002"_s, {}).RecordCount(), 0);

    // Three strings but two statements: the first runs over two strings and ends at its semicolon.
    // Lot 11 becomes L3 and lot 10 becomes L4.
    TLote::SalvarCorrecao({u"UPDATE tbLote SET nmLote = 'L3'"_s, u"WHERE CdLote = 11;"_s,
                           u"UPDATE tbLote SET nmLote = 'L4' WHERE CdLote = 10;"_s});
    EXPECT_EQ(P->Linhas(u"SELECT nmLote FROM tbLote ORDER BY CdLote"_s), (QStringList{u"L4"_s, u"L3"_s}));
    EXPECT_EQ(Erro([] {
                  TLote::SalvarCorrecao({u"UPDATE tbLote SET nmLote = 'L5' WHERE CdLote = 10;"_s,
                                         u"UPDATE tabela_que_nao_existe SET x = 1;"_s});
              }),
              u"Não foi possível realizar a correção. Ocorreu um erro."_s);
    // The first statement was valid on its own, yet lot 10 is still L4 and not L5: the failure of
    // the second undid it.
    EXPECT_EQ(P->Linhas(u"SELECT nmLote FROM tbLote ORDER BY CdLote"_s), (QStringList{u"L4"_s, u"L3"_s}));
}
