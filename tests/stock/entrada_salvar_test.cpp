// Finishing and deleting a receipt on both backends: where the counted units go by the type's
// stock kind, what a finished receipt keeps, the refusals that leave it open, the automatic
// count of a type that finishes with divergence, a lot's counts moved to another lot and the
// deletion of an open receipt.
#include "apoio_entrada.h"
#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "stock/uTEntrada.h"
#include "stock/uTEntradaStatus.h"
#include "support/uApoioCadastro.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
constexpr int FuncaoEntrada = 50;

// Receipt 10 of supplier 2 (no minimum shelf life): product 100001 (picking address A, lots 1
// "A124" and 2 "120") with 10 invoice units. Types: 1 waiting area, 2 cross docking, 4 picking
// (store returns), 3 segregated finished with divergence; 1001 segregated checked by lot and
// 1002 waiting area finished with divergence.
class SalvarEntrada : public BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        P->Executar(u"INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, "
                    u"cdEntradaTipoConferencia) VALUES (1001, 'SEGREGAR', 3, 1), (1002, 'DIVERGENTE', 1, 3), "
                    u"(1003, 'ENDERECO', 4, 1)"_s);
        Entrada(10, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0123"_s, 2);
        Linha(10, 100001, 10);
    }

    std::unique_ptr<TEntrada> Carregar(int codigo = 10)
    {
        return TEntrada::PegarEntrada(QString::number(codigo));
    }
    // Finishes the receipt as user 1; the message raised, empty when none.
    QString Finalizar(int codigo = 10)
    {
        THistorico h = HistoricoDeTeste(FuncaoEntrada);
        return Erro([&] { Carregar(codigo)->Salvar(h); });
    }
    int Inteiro(const QString& sql, const QVariantList& valores = {}) const
    {
        return P->Valor(sql, valores).toInt();
    }
    // The movement rows of lot 2 as "type|origin|destination|units|origin address|destination
    // address" (0 for none), in the order they were written.
    QStringList Movimentos()
    {
        const TDataPacket p =
            TQuery(Conexao(), u"SELECT cdMovimentacaoTipo, Origem, Destino, qtMovimentada, "
                              u"COALESCE(cdEnderecoOrigem, 0) AS eo, COALESCE(cdEnderecoDestino, "
                              u"0) AS ed FROM tbMovimentacao ORDER BY cdMovimentacao"_s)
                .Listar();
        return Linhas(
            p, {u"cdMovimentacaoTipo"_s, u"Origem"_s, u"Destino"_s, u"qtMovimentada"_s, u"eo"_s, u"ed"_s});
    }
    // The receipt's status, the stored and working rows, the hand-back rows and the audit rows.
    QString Estado(int codigo = 10) const
    {
        const QVariantList e{codigo};
        return u"status %1 stored %2/%3/%4 working %5/%6/%7 hand-back %8 audit %9"_s
            .arg(Inteiro(u"SELECT cdEntradaStatus FROM tbEntrada WHERE cdEntrada = :e"_s, e))
            .arg(Inteiro(u"SELECT COUNT(*) FROM tbEntradaLote WHERE cdEntrada = :e"_s, e))
            .arg(Inteiro(u"SELECT COUNT(*) FROM tbEntradaSegregado WHERE cdEntrada = :e"_s, e))
            .arg(Inteiro(u"SELECT COUNT(*) FROM tbEntradaDevolucao WHERE cdEntrada = :e"_s, e))
            .arg(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaLote WHERE cdEntrada = :e"_s, e))
            .arg(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaSegregado WHERE cdEntrada = :e"_s, e))
            .arg(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaDevolucao WHERE cdEntrada = :e"_s, e))
            .arg(Inteiro(u"SELECT COUNT(*) FROM tbIntegracaoEntradaRetorno WHERE cdEntrada = :e"_s, e))
            .arg(Inteiro(u"SELECT COUNT(*) FROM tbHistorico WHERE cdRegistro = :e"_s, e));
    }
    // 8 accepted by user 1, 1 segregated by user 1 and 1 returned by user 2, all of lot 2.
    void Contar811() const
    {
        Aceitas(u"tbEntradaConferenciaLote"_s, 10, 2, 1, 8);
        PorMotivo(u"tbEntradaConferenciaSegregado"_s, 10, 2, 1, 1, 1);
        PorMotivo(u"tbEntradaConferenciaDevolucao"_s, 10, 2, 2, 1, 1);
        P->Executar(u"UPDATE tbEntradaProduto SET qtEntrada = 8, qtSegregada = 1, qtDevolvida = 1 WHERE "
                    u"cdEntrada = 10"_s);
    }
    void Tipo(int tipo) const
    {
        P->Executar(u"UPDATE tbEntrada SET cdEntradaTipo = :t WHERE cdEntrada = 10"_s, {tipo});
    }
};

const QString Divergencia =
    u"[TEntrada] Produtos com Divergência!\rConfira todos os produtos antes de confirmar a entrada"_s;
const QString SemPicking = u"[TEntrada] Produtos sem Endereço de Picking."_s;
const QString JaSalva = u"[TEntrada] Operação cancelada!\rEsta Entrada já foi salva por outro usuário."_s;

// A lot counted 8 accepted, 1 segregated and 1 returned: all 10 enter the type's area, then
// 1 leaves for the segregated stock and 1 leaves the warehouse; the area keeps 8.
TEST_F(SalvarEntrada, TheCountedUnitsEnterTheTypesAreaAndTheSegregatedAndReturnedLeaveIt)
{
    struct Caso
    {
        const char* Nome;
        int Tipo;
        QStringList Movimentos; // with A standing for the picking address
        QString Tabela;         // the area that keeps the 8 accepted units
        QString Condicao;
    };
    const Caso casos[] = {
        {"Waiting area",
         1,
         {u"1|Entrada n.: 10|Área de Espera|10|0|0"_s, u"3|Área de Espera|Segregado|1|0|0"_s,
          u"3|Área de Espera|Devolução|1|0|0"_s},
         u"tbEstoqueEspera"_s,
         u"cdLote = 2"_s},
        {"Cross docking",
         2,
         {u"1|Entrada n.: 10|Cross Docking|10|0|0"_s, u"3|Cross Docking|Segregado|1|0|0"_s,
          u"3|Cross Docking|Devolução|1|0|0"_s},
         u"tbEstoqueCrossDocking"_s,
         u"cdLote = 2"_s},
        {"Segregated type checked by lot",
         1001,
         {u"1|Entrada n.: 10|Área de Espera|10|0|0"_s, u"3|Área de Espera|Segregado|1|0|0"_s,
          u"3|Área de Espera|Devolução|1|0|0"_s},
         u"tbEstoqueEspera"_s,
         u"cdLote = 2"_s},
        {"Picking (store returns)",
         4,
         {u"1|Entrada n.: 10|Picking(Dev Loja) 010100001|10|0|A"_s, u"3|Picking|Segregado|1|0|A"_s,
          u"3|Picking (Dev Loja) 010100001|Devolução|1|0|A"_s},
         u"tbEstoqueProducao"_s,
         u"cdLote = 2 AND cdEndereco = "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TearDown();
        SetUp();
        Tipo(c.Tipo);
        Contar811();
        ASSERT_EQ(Finalizar(), QString());
        QStringList esperados;
        for (QString m : c.Movimentos)
            esperados << m.replace(u"|A"_s, u'|' + QString::number(A));
        EXPECT_EQ(Movimentos(), esperados);
        const QString condicao = c.Condicao.endsWith(u"= "_s) ? c.Condicao + QString::number(A) : c.Condicao;
        EXPECT_EQ(Quantidade(c.Tabela, condicao).toInt(), 8);
        EXPECT_EQ(Quantidade(u"tbEstoqueSegregado"_s, u"cdLote = 2 AND cdSegregadoMotivo = 1"_s).toInt(), 1);
        EXPECT_EQ(Estado(), u"status 2 stored 1/1/1 working 0/0/0 hand-back 1 audit 1"_s);
        EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaLote WHERE cdEntrada = 10 AND cdLote = 2 AND "
                          u"cdUsuario = 1"_s),
                  8);
        EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbIntegracaoEntradaRetorno WHERE cdEntrada = 10 AND "
                          u"dtProcessamento IS NOT NULL"_s),
                  1);
        EXPECT_EQ(Inteiro(u"SELECT cdImpressaoStatus FROM tbEntrada WHERE cdEntrada = 10 AND dtConferencia "
                          u"IS NOT NULL AND cdSegregadoMotivo IS NULL"_s),
                  1);
        EXPECT_EQ(P->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdRegistro = 10"_s).toString(),
                  u"Registro de Entrada"_s);
        // The line keeps its totals.
        EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaProduto WHERE cdEntrada = 10"_s), 8);
    }
}

// The finished receipt: the working counts are stored with their moments, working rows of
// 0 units are not stored, rows under the minimum shelf life stay only for lots that
// were accepted, the loaded object reads checked.
TEST_F(SalvarEntrada, TheWorkingCountsBecomeTheStoredCounts)
{
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 2, 1, 6, QDateTime(QDate(2024, 3, 10), QTime(9, 0)),
            QDateTime(QDate(2024, 3, 10), QTime(9, 30)));
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 2, 2, 4);
    Aceitas(u"tbEntradaConferenciaLote"_s, 10, 1, 2, 0);
    P->Executar(u"INSERT INTO tbEntradaLoteValidadeMinima (cdEntrada, cdLote, cdUsuario) VALUES (10, 1, 2), "
                u"(10, 2, 1)"_s);
    P->Executar(u"UPDATE tbEntradaProduto SET qtEntrada = 10 WHERE cdEntrada = 10"_s);
    auto e = Carregar();
    THistorico h = HistoricoDeTeste(FuncaoEntrada);
    e->Salvar(h);
    EXPECT_EQ(e->Status()->Codigo(), 2);
    EXPECT_EQ(e->Status()->Nome(), u"Conferida"_s);
    EXPECT_EQ(Linhas(TQuery(Conexao(), u"SELECT cdLote, cdUsuario, qtEntrada FROM tbEntradaLote WHERE "
                                       u"cdEntrada = 10 ORDER BY cdLote, cdUsuario"_s)
                         .Listar(),
                     {u"cdLote"_s, u"cdUsuario"_s, u"qtEntrada"_s}),
              (QStringList{u"2|1|6"_s, u"2|2|4"_s}));
    EXPECT_EQ(
        P->Valor(u"SELECT DtConfIni FROM tbEntradaLote WHERE cdEntrada = 10 AND cdUsuario = 1"_s).toDate(),
        QDate(2024, 3, 10));
    EXPECT_EQ(
        Linhas(TQuery(Conexao(), u"SELECT cdLote FROM tbEntradaLoteValidadeMinima WHERE cdEntrada = 10"_s)
                   .Listar(),
               {u"cdLote"_s}),
        QStringList{u"2"_s});
    EXPECT_EQ(Movimentos(), QStringList{u"1|Entrada n.: 10|Área de Espera|10|0|0"_s});
    // Finishing it again is refused; nothing moves twice.
    EXPECT_EQ(Erro([&] { e->Salvar(h); }), JaSalva);
    EXPECT_EQ(Movimentos().size(), 1);
    // A collector still counting the finished receipt is refused too: its count would never be
    // stored.
    const QString antes = Estado();
    EXPECT_EQ(Erro([&] { e->ConferirLote(100001, 2, 1, 1, taSomar, 0); }), JaSalva);
    EXPECT_EQ(Erro([&] { e->ConferirSegregado(100001, 2, 1, 1, 1, taSomar); }), JaSalva);
    EXPECT_EQ(Erro([&] { e->ConferirDevolucao(100001, 2, 1, 1, 1, taSomar); }), JaSalva);
    EXPECT_EQ(Estado(), antes);
}

// A refused finish leaves the receipt open with its counts, no stock moved and no audit row.
TEST_F(SalvarEntrada, RefusalsLeaveTheReceiptOpen)
{
    struct Caso
    {
        const char* Nome;
        std::function<void()> Preparar;
        QString Erro;
        QString Estado;
    };
    const QString aberta = u"status 1 stored 0/0/0 working 1/1/1 hand-back 0 audit 0"_s;
    const Caso casos[] = {
        {"A divergent line of a type checked by lot",
         [&] { P->Executar(u"UPDATE tbEntradaProduto SET qtNotaFiscal = 11 WHERE cdEntrada = 10"_s); },
         Divergencia, aberta},
        {"A divergent line of a picking type",
         [&] {
             Tipo(4);
             P->Executar(u"UPDATE tbEntradaProduto SET qtNotaFiscal = 9 WHERE cdEntrada = 10"_s);
         },
         Divergencia, aberta},
        {"A product without picking address",
         [&] {
             Tipo(4);
             P->Executar(u"UPDATE tbProduto SET cdEndereco = NULL WHERE cdProduto = 100001"_s);
         },
         SemPicking, aberta},
        {"A product whose picking address is 0",
         [&] {
             Tipo(4);
             // An address row of code 0, as older databases hold one.
             P->Executar(u"UPDATE TbEndereco SET CdEndereco = 0 WHERE CdEndereco = :d"_s, {D});
             P->Executar(u"UPDATE tbProduto SET cdEndereco = 0 WHERE cdProduto = 100001"_s);
         },
         SemPicking, aberta},
        {"A type that segregates every lot, without the receipt's reason", [&] { Tipo(3); },
         u"[TEntrada] Motivo de Segregação não informado!\rInforme o Motivo de Segregação da Entrada antes "
         u"de "
         u"finalizá-la."_s,
         aberta},
        {"A type whose stock kind receives nothing", [&] { Tipo(1003); },
         u"[TEntrada] Tipo de Entrada inválido!\rO Tipo de Entrada não define a área que recebe o estoque "
         u"conferido."_s,
         aberta},
        {"A receipt finished meanwhile",
         [&] { P->Executar(u"UPDATE tbEntrada SET cdEntradaStatus = 2 WHERE cdEntrada = 10"_s); }, JaSalva,
         u"status 2 stored 0/0/0 working 1/1/1 hand-back 0 audit 0"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TearDown();
        SetUp();
        Contar811();
        c.Preparar();
        EXPECT_EQ(Finalizar(), c.Erro);
        EXPECT_EQ(Estado(), c.Estado);
        EXPECT_TRUE(Movimentos().isEmpty());
        EXPECT_FALSE(Conexao().InTransaction());
    }
}

// A type that finishes with divergence counts every lot with its invoice units under the
// finishing user: as accepted units into the waiting area, or as segregated units under the
// receipt's reason for a segregating type.
TEST_F(SalvarEntrada, ATypeFinishedWithDivergenceCountsEveryLotWithItsInvoiceUnits)
{
    for (const int tipo : {1002, 3}) {
        SCOPED_TRACE(tipo);
        TearDown();
        SetUp();
        Tipo(tipo);
        // Segregated units are bounded by the line's divergence (6); accepted ones may replace
        // the lot's 4 as well.
        LoteDaNota(10, 100001, u"120"_s, tipo == 3 ? 6 : 7);
        // User 2 counted 4 of lot 2 and nothing of lot 1 ("A124" is not on the invoice).
        Aceitas(u"tbEntradaConferenciaLote"_s, 10, 2, 2, 4);
        Aceitas(u"tbEntradaConferenciaLote"_s, 10, 1, 2, 0);
        P->Executar(u"UPDATE tbEntradaProduto SET qtEntrada = 4 WHERE cdEntrada = 10"_s);
        if (tipo == 3)
            P->Executar(u"UPDATE tbEntrada SET cdSegregadoMotivo = 2 WHERE cdEntrada = 10"_s);
        ASSERT_EQ(Finalizar(), QString());
        if (tipo == 1002) {
            EXPECT_EQ(Movimentos(), QStringList{u"1|Entrada n.: 10|Área de Espera|7|0|0"_s});
            EXPECT_EQ(
                Linhas(TQuery(Conexao(), u"SELECT cdLote, cdUsuario, qtEntrada FROM tbEntradaLote WHERE "
                                         u"cdEntrada = 10"_s)
                           .Listar(),
                       {u"cdLote"_s, u"cdUsuario"_s, u"qtEntrada"_s}),
                QStringList{u"2|1|7"_s});
            EXPECT_EQ(Quantidade(u"tbEstoqueEspera"_s, u"cdLote = 2"_s).toInt(), 7);
        } else {
            // The 4 accepted units stay accepted; the invoice's 6 are segregated on top.
            EXPECT_EQ(Movimentos(), (QStringList{u"1|Entrada n.: 10|Área de Espera|10|0|0"_s,
                                                 u"3|Área de Espera|Segregado|6|0|0"_s}));
            EXPECT_EQ(Quantidade(u"tbEstoqueSegregado"_s, u"cdLote = 2 AND cdSegregadoMotivo = 2"_s).toInt(),
                      6);
            EXPECT_EQ(Inteiro(u"SELECT cdSegregadoMotivo FROM tbEntrada WHERE cdEntrada = 10"_s), 2);
        }
        EXPECT_EQ(Inteiro(u"SELECT cdEntradaStatus FROM tbEntrada WHERE cdEntrada = 10"_s), 2);
    }
}

// A failed movement rolls the whole finishing back: one error reaches the caller, the receipt
// stays open, and the trace of the failure is kept although the transaction is gone.
TEST_F(SalvarEntrada, AFailedMovementLeavesTheReceiptOpenAndItsFailureTraced)
{
    Contar811();
    // The statements of a successful finishing of a copy of the receipt.
    Entrada(11, QDateTime(QDate(2024, 3, 10), QTime(10, 0)), u"0124"_s, 2);
    Linha(11, 100001, 10, 8, 1, 1);
    P->Executar(u"INSERT INTO tbEntradaConferenciaLote (cdEntrada, cdLote, cdUsuario, qtEntrada) SELECT 11, "
                u"cdLote, cdUsuario, qtEntrada FROM tbEntradaConferenciaLote WHERE cdEntrada = 10"_s);
    P->Executar(
        u"INSERT INTO tbEntradaConferenciaSegregado (cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo, "
        u"qtSegregada) VALUES (11, 2, 1, 1, 1)"_s);
    P->Executar(
        u"INSERT INTO tbEntradaConferenciaDevolucao (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo, "
        u"qtDevolvida) VALUES (11, 2, 2, 1, 1)"_s);
    auto copia = Carregar(11);
    THistorico h11 = HistoricoDeTeste(FuncaoEntrada);
    TFalhaInjetada::Gravar(true);
    ASSERT_EQ(Erro([&] { copia->Salvar(h11); }), QString());
    const QStringList comandos = TFalhaInjetada::Gravados();
    TFalhaInjetada::Gravar(false);
    int movimento = 0;
    for (int i = 0; i < comandos.size() && movimento == 0; ++i)
        if (comandos.at(i).contains(u"INSERT INTO tbMovimentacao"_s, Qt::CaseInsensitive))
            movimento = i + 1;
    ASSERT_GT(movimento, 0);
    P->Executar(u"DELETE FROM tbMovimentacao"_s);
    P->Executar(u"DELETE FROM tbEstoqueEspera"_s);
    P->Executar(u"DELETE FROM tbEstoqueSegregado"_s);
    P->Executar(u"DELETE FROM tbLogWMSEntrada"_s);

    auto e = Carregar();
    THistorico h = HistoricoDeTeste(FuncaoEntrada);
    TFalhaInjetada::Armar(movimento);
    const QString erro = Erro([&] { e->Salvar(h); });
    EXPECT_TRUE(TFalhaInjetada::Disparou());
    TFalhaInjetada::Desarmar();
    EXPECT_TRUE(
        erro.startsWith(u"[TEntrada] [TMovimentacao] Erro ao salvar movimentação (Lote=2, Tipo=1): "_s))
        << erro.toStdString();
    EXPECT_FALSE(Conexao().InTransaction());
    EXPECT_EQ(Estado(), u"status 1 stored 0/0/0 working 1/1/1 hand-back 0 audit 0"_s);
    EXPECT_TRUE(Movimentos().isEmpty());
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEstoqueEspera"_s), 0);
    // The trace: the start, the checks and the failure, not the marking (rolled back).
    EXPECT_EQ(
        Linhas(
            TQuery(Conexao(), u"SELECT descricao FROM tbLogWMSEntrada ORDER BY cdLogWMSEntrada"_s).Listar(),
            {u"descricao"_s}),
        (QStringList{u"Inicio - TEntrada.Salvar"_s, u"Inicio - TEntrada.ValidarDados"_s,
                     u"Exception - TEntrada.Salvar"_s}));
    EXPECT_EQ(P->Valor(u"SELECT dados_adicionais FROM tbLogWMSEntrada WHERE descricao = 'Inicio - "
                       u"TEntrada.ValidarDados'"_s)
                  .toString(),
              u"Self.Tipo.TipoConferencia.Codigo = 1\r\nSelf.Tipo.Estoque.Codigo = 1"_s);
    // The same object finishes the receipt afterwards.
    EXPECT_EQ(Erro([&] { e->Salvar(h); }), QString());
    EXPECT_EQ(Movimentos().size(), 3);
    EXPECT_EQ(
        Linhas(TQuery(Conexao(), u"SELECT descricao, dados_adicionais FROM tbLogWMSEntrada WHERE descricao "
                                 u"LIKE '%SalvarEntrada'"_s)
                   .Listar(),
               {u"descricao"_s, u"dados_adicionais"_s}),
        QStringList{u"Inicio - TEntrada.SalvarEntrada|Self.Codigo = 10\r\nSelf.Tipo.Codigo = 1\r\n"_s});
}

// Finishing runs in a transaction of its own: inside a caller's it is refused untouched.
TEST_F(SalvarEntrada, FinishingInsideAnotherTransactionIsRefused)
{
    Contar811();
    auto e = Carregar();
    THistorico h = HistoricoDeTeste(FuncaoEntrada);
    {
        TTransacao t(Conexao());
        EXPECT_EQ(
            Erro([&] { e->Salvar(h); }),
            u"[TEntrada] Operação inválida!\rA Entrada não pode ser finalizada dentro de outra operação."_s);
        EXPECT_TRUE(Conexao().InTransaction());
        t.Rollback();
    }
    TEntrada vazia;
    EXPECT_EQ(Erro([&] { vazia.Salvar(h); }),
              u"[TEntrada] Operação inválida!\rNenhuma Entrada foi carregada."_s);
    EXPECT_EQ(Estado(), u"status 1 stored 0/0/0 working 1/1/1 hand-back 0 audit 0"_s);
}

// Deleting: an open receipt goes with its lines and counts and an audit row; any other
// status is refused by name.
TEST_F(SalvarEntrada, OnlyAnOpenReceiptIsDeleted)
{
    Contar811();
    THistorico h = HistoricoDeTeste(FuncaoEntrada);
    P->Executar(u"UPDATE tbEntrada SET cdEntradaStatus = 2 WHERE cdEntrada = 10"_s);
    auto e = Carregar();
    EXPECT_EQ(Erro([&] { e->Excluir(h); }),
              u"[TEntrada] Operação inválida!\rA Entrada selecionada não pode ser excluída.\r\rStatus atual: "
              u"Conferida"_s);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntrada WHERE cdEntrada = 10"_s), 1);
    P->Executar(u"UPDATE tbEntrada SET cdEntradaStatus = 1 WHERE cdEntrada = 10"_s);
    EXPECT_EQ(Erro([&] { e->Excluir(h); }), QString());
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntrada WHERE cdEntrada = 10"_s), 0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaProduto WHERE cdEntrada = 10"_s), 0);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbEntradaConferenciaLote WHERE cdEntrada = 10"_s), 0);
    EXPECT_EQ(P->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdRegistro = 10"_s).toString(),
              u"Exclusão da Entrada"_s);
    // Gone meanwhile, or never loaded.
    EXPECT_EQ(Erro([&] { e->Excluir(h); }), u"[TEntrada] Entrada não encontrada!"_s);
    TEntrada vazia;
    EXPECT_EQ(Erro([&] { vazia.Excluir(h); }),
              u"[TEntrada] Operação inválida!\rNenhuma Entrada foi carregada."_s);
    EXPECT_EQ(Inteiro(u"SELECT COUNT(*) FROM tbHistorico"_s), 1);
}

// A lot's working counts moved to another lot of the product: a user's rows merge, the
// authoriser follows a non-zero one, the line keeps its total.
TEST_F(SalvarEntrada, UpdConferenciaLoteMovesTheCountsToTheOtherLot)
{
    auto e = Carregar();
    e->ConferirLote(100001, 1, 1, 3, taSomar, 0);
    e->ConferirLote(100001, 1, 2, 2, taSomar, 2);
    e->ConferirLote(100001, 2, 1, 4, taSomar, 2);
    const auto linhas = [&] {
        return Linhas(TQuery(Conexao(),
                             u"SELECT cdLote, cdUsuario, qtEntrada, CdUsuarioAuth FROM "
                             u"tbEntradaConferenciaLote WHERE cdEntrada = 10 ORDER BY cdLote, cdUsuario"_s)
                          .Listar(),
                      {u"cdLote"_s, u"cdUsuario"_s, u"qtEntrada"_s, u"CdUsuarioAuth"_s});
    };
    struct Passo
    {
        const char* Nome;
        qint64 Produto;
        QString Lote;
        QString Antigo;
        int Autorizador;
        QString Erro;
        QStringList Linhas;
    };
    const QString invalido =
        u"[TEntrada] Lote inválido!\rO Lote informado não está cadastrado para este Produto."_s;
    const QStringList antes{u"1|1|3|0"_s, u"1|2|2|2"_s, u"2|1|4|2"_s};
    const Passo passos[] = {
        {"An unknown new lot", 100001, u"XYZ"_s, u"A124"_s, 1, invalido, antes},
        {"A lot of another product", 100001, u"B999"_s, u"A124"_s, 1, invalido, antes},
        {"A product without a line", 100003, u"120"_s, u"A124"_s, 1,
         u"[TEntrada] Produto inválido!\r\nO produto selecionado foi removido desta Entrada."_s, antes},
        {"The same lot", 100001, u"A124"_s, u"A124"_s, 1, {}, antes},
        {"A124 to 120 without authoriser", 100001, u"120"_s, u"A124"_s, 0, {}, {u"2|1|7|2"_s, u"2|2|2|2"_s}},
        {"120 back to A124 authorised by 1",
         100001,
         u"A124"_s,
         u"120"_s,
         1,
         {},
         {u"1|1|7|1"_s, u"1|2|2|1"_s}},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.Nome);
        EXPECT_EQ(Erro([&] { e->UpdConferenciaLote(p.Produto, p.Lote, p.Antigo, p.Autorizador); }), p.Erro);
        EXPECT_EQ(linhas(), p.Linhas);
        EXPECT_EQ(Inteiro(u"SELECT qtEntrada FROM tbEntradaProduto WHERE cdEntrada = 10"_s), 9);
    }
}

} // namespace
