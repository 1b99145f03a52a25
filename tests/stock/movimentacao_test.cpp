// Stock movements on both backends: the area changes of each type and pair of kinds, the log
// row with the quantities read back after the move, the refusal of stock from nothing, the
// rollback of the caller's transaction on a failure and the log lines of a save.
#include "apoio_estoque.h"
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uTransacao.h"
#include "frame/uLoggerSingleton.h"
#include "stock/uTEstoqueReserva.h"
#include "stock/uTMovimentacao.h"
#include "support/uTudoOuNada.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class Movimentacoes : public BancoEstoque
{
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        Abastecer();
    }
    // The starting stock, again after a case: lot 1 holds 10 units in every area, segregated under reason
    // 1001, on both addresses, and 5 units in transit to picking from the waiting area and from address A; no
    // movement.
    void Abastecer() const
    {
        for (const QString& tabela :
             {u"tbMovimentacao"_s, u"tbEstoqueReserva"_s, u"tbEstoqueEspera"_s, u"tbEstoqueCrossDocking"_s,
              u"tbEstoqueExpedicao"_s, u"tbEstoqueSegregado"_s, u"tbEstoqueProducao"_s})
            P->Executar(u"DELETE FROM "_s + tabela);
        for (const QString& tabela :
             {u"tbEstoqueEspera"_s, u"tbEstoqueCrossDocking"_s, u"tbEstoqueExpedicao"_s})
            P->NaArea(tabela, 1, 10);
        P->Executar(
            u"INSERT INTO tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) VALUES (1, 1001, 10)"_s);
        P->NoEndereco(A, 1, 10, QDateTime::currentDateTime());
        P->NoEndereco(D, 1, 10, QDateTime::currentDateTime());
        Reserva(7, 0, 1, 5);
        Reserva(7, A, 1, 5);
    }

    // Every area row and reservation of the database, as "area|address|lot|reason|quantity".
    QStringList Estoque() const
    {
        return P->Linhas(
            u"SELECT 'espera', '', cdLote, 0, qtLote FROM tbEstoqueEspera "
            u"UNION ALL SELECT 'cross', '', cdLote, 0, qtLote FROM tbEstoqueCrossDocking "
            u"UNION ALL SELECT 'segregado', '', cdLote, cdSegregadoMotivo, qtLote FROM tbEstoqueSegregado "
            u"UNION ALL SELECT 'endereco', e.NmEndereco, p.cdLote, 0, p.qtLote FROM tbEstoqueProducao p "
            u"JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
            u"UNION ALL SELECT 'expedicao', '', cdLote, 0, qtLote FROM tbEstoqueExpedicao "
            u"UNION ALL SELECT 'reserva' || r.cdEstoqueTipo, COALESCE(e.NmEndereco, ''), r.cdLote, 0, "
            u"r.qtReservada "
            u"FROM tbEstoqueReserva r LEFT JOIN TbEndereco e ON e.CdEndereco = r.cdEndereco "
            u"ORDER BY 1, 2, 3, 4"_s);
    }
    // The movement log, oldest first: user|lot|origin address|destination address|origin text|
    // destination text|quantity|final origin|final destination|type|integration flag.
    QStringList Log() const
    {
        return P->Linhas(u"SELECT cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, Origem, Destino, "
                         u"qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao "
                         u"FROM tbMovimentacao ORDER BY cdMovimentacao"_s);
    }
    // A movement of 3 units by user 1.
    static std::unique_ptr<TMovimentacao> Movimento(int tipo, int lote, int origem, int enderecoOrigem,
                                                    int destino, int enderecoDestino, int motivo = 0)
    {
        auto m = std::make_unique<TMovimentacao>();
        m->Tipo().setCodigo(tipo);
        m->setCodigoLote(lote);
        m->setCodigoUsuario(1);
        m->EstoqueOrigem().setCodigo(origem);
        m->setCodigoEnderecoOrigem(enderecoOrigem);
        m->EstoqueDestino().setCodigo(destino);
        m->setCodigoEnderecoDestino(enderecoDestino);
        m->setCodigoMotivo(motivo);
        m->setOrigem(u"origem"_s);
        m->setDestino(u"destino"_s);
        m->setQtdMovimentada(3);
        return m;
    }
};

// The address stand-ins of the table: 'A' and 'D' the two addresses, 'W' the waiting area's
// pseudo-address, '-' none.
struct Caso
{
    const char* Nome;
    int Tipo, Origem;
    char EnderecoOrigem;
    int Destino;
    char EnderecoDestino;
    int Motivo;
    // The rows that differ from the starting stock, as "area|address|lot|reason|quantity"
    // (quantity "-" when the row is gone; a row not there before is added).
    QStringList Mudancas;
    int FinalOrigem, FinalDestino;
};

TEST_F(Movimentacoes, AreasAndLogRowByTypeAndKinds)
{
    const QList<Caso> casos = {
        // Entries.
        {"entrada na espera", 1, 0, '-', 1, '-', 0, {u"espera||1|0|13"_s}, 0, 13},
        {"entrada no cross docking", 1, 0, '-', 2, '-', 0, {u"cross||1|0|13"_s}, 0, 13},
        {"entrada no picking", 1, 0, '-', 6, 'A', 0, {u"endereco|010100001|1|0|13"_s}, 0, 0},
        {"entrada do segregado",
         1,
         3,
         '-',
         1,
         '-',
         1001,
         {u"segregado||1|1001|7"_s, u"espera||1|0|13"_s},
         7,
         13},
        {"entrada em área nenhuma", 1, 0, '-', 5, '-', 0, {}, 0, 10},
        // Internal movements.
        {"espera para endereço",
         2,
         1,
         'W',
         4,
         'A',
         0,
         {u"espera||1|0|7"_s, u"endereco|010100001|1|0|13"_s},
         7,
         13},
        {"endereço para endereço",
         2,
         4,
         'A',
         4,
         'D',
         0,
         {u"endereco|010100001|1|0|7"_s, u"endereco|010201001|1|0|13"_s},
         7,
         13},
        {"cross docking para expedição",
         2,
         2,
         '-',
         5,
         '-',
         0,
         {u"cross||1|0|7"_s, u"expedicao||1|0|13"_s},
         7,
         13},
        {"expedição para espera", 2, 5, '-', 1, '-', 0, {u"expedicao||1|0|7"_s, u"espera||1|0|13"_s}, 7, 13},
        {"trânsito da espera sem endereço",
         2,
         7,
         '-',
         4,
         'A',
         0,
         {u"reserva7||1|0|2"_s, u"espera||1|0|7"_s, u"endereco|010100001|1|0|13"_s},
         0,
         13},
        {"trânsito da espera pelo endereço dela",
         2,
         7,
         'W',
         4,
         'A',
         0,
         {u"reserva7||1|0|2"_s, u"espera||1|0|7"_s, u"endereco|010100001|1|0|13"_s},
         7,
         13},
        {"trânsito de um endereço",
         2,
         7,
         'A',
         4,
         'D',
         0,
         {u"reserva7|010100001|1|0|2"_s, u"endereco|010100001|1|0|7"_s, u"endereco|010201001|1|0|13"_s},
         7,
         13},
        {"espera para trânsito", 2, 1, 'W', 7, 'A', 0, {u"espera||1|0|7"_s}, 7, 0},
        {"endereço para trânsito", 2, 4, 'A', 7, 'A', 0, {u"endereco|010100001|1|0|7"_s}, 7, 0},
        {"interna para o segregado", 2, 1, 'W', 3, '-', 1001, {u"espera||1|0|7"_s}, 7, 10},
        // Exits.
        {"saída da expedição", 3, 5, '-', 0, '-', 0, {u"expedicao||1|0|7"_s}, 7, 0},
        {"saída do cross docking", 3, 2, '-', 0, '-', 0, {u"cross||1|0|7"_s}, 7, 0},
        {"saída do picking pelo destino", 3, 6, '-', 0, 'A', 0, {u"endereco|010100001|1|0|7"_s}, 0, 0},
        {"espera para o segregado",
         3,
         1,
         'W',
         3,
         '-',
         1001,
         {u"espera||1|0|7"_s, u"segregado||1|1001|13"_s},
         7,
         13},
        {"picking para o segregado",
         3,
         6,
         '-',
         3,
         'A',
         1000,
         {u"endereco|010100001|1|0|7"_s, u"segregado||1|1000|3"_s},
         0,
         13},
        {"saída de endereço", 3, 4, 'A', 0, '-', 0, {}, 10, 0},
        // Another type changes no area.
        {"outro tipo", 4, 1, 'W', 4, 'A', 0, {}, 10, 10},
    };
    const QStringList inicio = Estoque();
    const auto codigo = [this](char c) { return c == 'A' ? A : c == 'D' ? D : c == 'W' ? W : 0; };
    const auto texto = [](int c) { return c > 0 ? QString::number(c) : u"<null>"_s; };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Movimento(c.Tipo, 1, c.Origem, codigo(c.EnderecoOrigem), c.Destino, codigo(c.EnderecoDestino),
                  c.Motivo)
            ->Salvar();
        EXPECT_FALSE(Conexao().InTransaction());
        // The expected stock: the starting rows with the changes applied.
        QStringList esperado = inicio;
        for (const QString& m : c.Mudancas) {
            const QString chave = m.section(u'|', 0, 3) + u'|';
            const auto i = std::find_if(esperado.begin(), esperado.end(),
                                        [&](const QString& l) { return l.startsWith(chave); });
            if (i != esperado.end())
                *i = m;
            else
                esperado << m;
        }
        esperado.removeIf([](const QString& l) { return l.endsWith(u"|-"_s); });
        std::sort(esperado.begin(), esperado.end());
        QStringList atual = Estoque();
        std::sort(atual.begin(), atual.end());
        EXPECT_EQ(atual, esperado);
        const QStringList log = Log();
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log.at(0), u"1|1|%1|%2|origem|destino|3|%3|%4|%5|0"_s
                                 .arg(texto(codigo(c.EnderecoOrigem)), texto(codigo(c.EnderecoDestino)))
                                 .arg(c.FinalOrigem)
                                 .arg(c.FinalDestino)
                                 .arg(c.Tipo));
        // Back to the starting stock for the next case.
        Abastecer();
    }
}

TEST_F(Movimentacoes, SaveKeepsTheObjectAndWritesServerTime)
{
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-5);
    auto m = Movimento(2, 1, 4, A, 4, D);
    m->setFlagIntegracao(true);
    m->Salvar();
    m->Salvar();
    EXPECT_EQ(m->Codigo(), 0);
    EXPECT_FALSE(m->DataHora().isValid());
    EXPECT_EQ(m->QtdFinalOrigem(), 0);
    EXPECT_EQ(m->QtdFinalDestino(), 0);
    EXPECT_EQ(Log(), (QStringList{u"1|1|%1|%2|origem|destino|3|7|13|2|1"_s.arg(A).arg(D),
                                  u"1|1|%1|%2|origem|destino|3|4|16|2|1"_s.arg(A).arg(D)}));
    EXPECT_GE(P->Valor(u"SELECT MIN(DataHora) FROM tbMovimentacao"_s).toDateTime(), antes);
}

// The waiting area and the expedition hold no row of the lot: a movement that would put the
// stock into an area is refused and writes nothing; one out of the warehouse lowers nothing.
TEST_F(Movimentacoes, StockFromNothingIsRefused)
{
    const struct
    {
        const char* Nome;
        int Tipo, Origem, EnderecoOrigem, Destino, EnderecoDestino;
        QString Mensagem;
    } recusas[] = {
        {"espera para endereço", 2, 1, W, 4, A, u"O lote 2 não tem estoque na Área de Espera"_s},
        {"expedição para espera", 2, 5, 0, 1, 0, u"O lote 2 não tem estoque na Expedição"_s},
        {"trânsito da espera", 2, 7, 0, 4, A, u"O lote 2 não tem estoque na Área de Espera"_s},
        {"espera para o segregado", 3, 1, W, 3, 0, u"O lote 2 não tem estoque na Área de Espera"_s},
    };
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.Nome);
        const QString antes = FotografiaDoBanco(Conexao());
        EXPECT_EQ(Erro([&] {
                      Movimento(c.Tipo, 2, c.Origem, c.EnderecoOrigem, c.Destino, c.EnderecoDestino, 1001)
                          ->Salvar();
                  }),
                  u"[TMovimentacao] Erro ao salvar movimentação (Lote=2, Tipo=%1): "_s.arg(c.Tipo) +
                      c.Mensagem + u" para movimentar 3 unidade(s)."_s);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
        EXPECT_FALSE(Conexao().InTransaction());
    }
    // An exit of the expedition without stock there: nothing lowered, nothing raised, logged.
    const QStringList estoque = Estoque();
    Movimento(3, 2, 5, 0, 0, 0)->Salvar();
    EXPECT_EQ(Estoque(), estoque);
    EXPECT_EQ(Log(), QStringList{u"1|2|<null>|<null>|origem|destino|3|0|0|3|0"_s});
}

TEST_F(Movimentacoes, BadInputIsRefusedBeforeAnyWrite)
{
    const QString antes = FotografiaDoBanco(Conexao());
    const auto m = [](auto ajustar) {
        auto mov = Movimento(2, 1, 4, 0, 4, 0);
        ajustar(*mov);
        return mov;
    };
    const struct
    {
        const char* Nome;
        std::unique_ptr<TMovimentacao> Mov;
        QString Mensagem;
    } casos[] = {
        {"quantidade 0", m([](TMovimentacao& x) { x.setQtdMovimentada(0); }),
         u"A quantidade movimentada deve ser maior que zero."_s},
        {"quantidade negativa", m([](TMovimentacao& x) { x.setQtdMovimentada(-1); }),
         u"A quantidade movimentada deve ser maior que zero."_s},
        {"lote", m([](TMovimentacao& x) { x.setCodigoLote(999); }), u"Lote 999 não encontrado."_s},
        {"estoque de origem", m([](TMovimentacao& x) { x.EstoqueOrigem().setCodigo(9); }),
         u"Estoque de origem 9 inválido."_s},
        {"estoque de destino", m([](TMovimentacao& x) { x.EstoqueDestino().setCodigo(-1); }),
         u"Estoque de destino -1 inválido."_s},
        {"endereço de origem", m([](TMovimentacao& x) { x.setCodigoEnderecoOrigem(987654); }),
         u"Endereço de origem 987654 não encontrado."_s},
        {"endereço de destino", m([](TMovimentacao& x) { x.setCodigoEnderecoDestino(987654); }),
         u"Endereço de destino 987654 não encontrado."_s},
        {"sem endereço de origem", m([](TMovimentacao&) {}),
         u"Informe o endereço de origem da movimentação."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(
            Erro([&] { c.Mov->Salvar(); }),
            u"[TMovimentacao] Erro ao salvar movimentação (Lote=%1, Tipo=2): "_s.arg(c.Mov->CodigoLote()) +
                c.Mensagem);
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    }
}

// Without origin address the save needs the waiting area's pseudo-address.
TEST_F(Movimentacoes, MissingWaitingAreaAddressStopsTheSave)
{
    P->Executar(u"UPDATE TbEndereco SET NmEndereco = '99999998' WHERE NmEndereco = '99999999'"_s);
    const QString antes = FotografiaDoBanco(Conexao());
    EXPECT_EQ(Erro([] { Movimento(1, 1, 0, 0, 1, 0)->Salvar(); }),
              u"[TMovimentacao] Erro ao salvar movimentação (Lote=1, Tipo=1): Endereço não encontrado!"_s);
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

// A failure inside the caller's transaction takes the caller's earlier writes with it and
// leaves no transaction open; the caller's guard then neither raises nor commits.
TEST_F(Movimentacoes, FailureRollsBackTheCallersTransaction)
{
    const QString antes = FotografiaDoBanco(Conexao());
    QString erro;
    {
        TTransacao transacao(Conexao());
        TEstoqueReserva::InserirReservaLote(0, 4, D, 1, 2, 2, 0);
        Movimento(2, 1, 4, A, 4, D)->Salvar();
        // A second kind-7 reservation of the lot without address: the consumption cannot tell
        // which one to lower.
        P->Executar(u"INSERT INTO tbEstoqueReserva (cdEstoqueTipo, cdLote, qtReservada, cdReservaMotivo, "
                    u"cdRegistro) VALUES (7, 1, 1, 1, 99)"_s);
        erro = Erro([this] { Movimento(2, 1, 7, 0, 4, A)->Salvar(); });
        EXPECT_FALSE(Conexao().InTransaction());
        EXPECT_NO_THROW(transacao.Commit());
    }
    EXPECT_TRUE(erro.startsWith(
        u"[TMovimentacao] Erro ao salvar movimentação (Lote=1, Tipo=2): O lote 1 tem mais de uma reserva"_s))
        << erro.toStdString();
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
    EXPECT_FALSE(Conexao().InTransaction());
}

TEST_F(Movimentacoes, SaveIsAllOrNothing)
{
    const struct
    {
        const char* Nome;
        std::function<void()> Salvar;
    } casos[] = {
        {"trânsito de um endereço", [this] { Movimento(2, 1, 7, A, 4, D)->Salvar(); }},
        {"entrada do segregado", [] { Movimento(1, 1, 3, 0, 1, 0, 1001)->Salvar(); }},
        {"picking para o segregado", [this] { Movimento(3, 1, 6, 0, 3, A, 1000)->Salvar(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_GE(ProvarTudoOuNada(Conexao(), TFalhaInjetada::TTipo::Erro, c.Salvar), 5);
        Abastecer();
    }
}

// A movement that loses a lock conflict to another workstation at any of its statements is run
// again whole, in a transaction of its own, and is saved once; after as many conflicts as it has
// tries the caller is told in Portuguese and nothing is kept. Inside a caller's transaction it
// cannot be run again: the conflict is raised at once and takes the caller's work with it.
TEST_F(Movimentacoes, LockConflictIsTriedAgain)
{
    const int tentativas = TTransacao::TentativasEmConflito;
    const QString salvo = u"1|1|%1|%2|origem|destino|3|7|13|2|0"_s.arg(A).arg(D);
    const QString prefixo = u"[TMovimentacao] Erro ao salvar movimentação (Lote=1, Tipo=2): "_s;
    const QString conflito = QString::fromUtf16(
        Conexao().Backend() == TBackend::SQLite ? TConexao::MensagemOcupado : TConexao::MensagemConflito);
    int comandos = 0;
    for (int k = 1; k < 100; ++k) {
        SCOPED_TRACE(k);
        Abastecer();
        TFalhaInjetada::Armar(k, TFalhaInjetada::TTipo::Ocupado, tentativas - 1);
        const QString erro = Erro([this] { Movimento(2, 1, 4, A, 4, D)->Salvar(); });
        const bool disparou = TFalhaInjetada::Disparou();
        const int disparos = TFalhaInjetada::Disparos();
        TFalhaInjetada::Desarmar();
        EXPECT_EQ(erro, QString());
        EXPECT_EQ(Log(), QStringList{salvo});
        EXPECT_FALSE(Conexao().InTransaction());
        if (!disparou) {
            comandos = k - 1;
            break;
        }
        EXPECT_EQ(disparos, tentativas - 1);
    }
    // The begin, the lot held, the two address rows, the quantities read back, the log row, the
    // commit.
    EXPECT_GE(comandos, 7);

    for (int k = 1; k <= comandos; ++k) {
        SCOPED_TRACE(k);
        Abastecer();
        const QString antes = FotografiaDoBanco(Conexao());
        TFalhaInjetada::Armar(k, TFalhaInjetada::TTipo::Ocupado, tentativas);
        const QString erro = Erro([this] { Movimento(2, 1, 4, A, 4, D)->Salvar(); });
        const int disparos = TFalhaInjetada::Disparos();
        TFalhaInjetada::Desarmar();
        EXPECT_EQ(disparos, tentativas);
        EXPECT_TRUE(erro.startsWith(prefixo + conflito)) << erro.toStdString();
        EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
        EXPECT_FALSE(Conexao().InTransaction());
    }

    Abastecer();
    const QString antes = FotografiaDoBanco(Conexao());
    QString erro;
    {
        TTransacao transacao(Conexao());
        TEstoqueReserva::InserirReservaLote(0, 4, D, 1, 2, 2, 0);
        // The movement's first statement inside the caller's transaction.
        TFalhaInjetada::Armar(1, TFalhaInjetada::TTipo::Ocupado, tentativas);
        erro = Erro([this] { Movimento(2, 1, 4, A, 4, D)->Salvar(); });
        EXPECT_EQ(TFalhaInjetada::Disparos(), 1);
        TFalhaInjetada::Desarmar();
        EXPECT_FALSE(Conexao().InTransaction());
        EXPECT_NO_THROW(transacao.Commit());
    }
    EXPECT_TRUE(erro.startsWith(prefixo + conflito)) << erro.toStdString();
    EXPECT_EQ(FotografiaDoBanco(Conexao()), antes);
}

TEST_F(Movimentacoes, LogLinesOfASave)
{
    const QString pastaAnterior = PastaDoPrograma();
    DefinirPastaDoPrograma(Pasta());
    TLoggerSingleton::Reiniciar();
    TLoggerSingleton::ObterInstancia().SetLogLevel(llDebug);
    Movimento(2, 1, 4, A, 4, D)->Salvar();
    Movimento(1, 1, 0, 0, 1, 0)->Salvar();
    Movimento(3, 1, 5, 0, 0, 0)->Salvar();
    EXPECT_FALSE(Erro([] { Movimento(2, 999, 4, 0, 4, 0)->Salvar(); }).isEmpty());
    QFile f(TLoggerSingleton::ObterInstancia().LogFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList linhas;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u"\r\n"_s))
        if (l.contains(u"[TMovimentacao]"_s))
            linhas << l.section(u"[TMovimentacao] "_s, 1);
    const QStringList esperadas = {
        u"Salvando movimentação: Lote=1, Tipo=2, Origem=4->Destino=4, Qtd=3."_s,
        u"SalvarInterna: Lote=1, EstoqueOrigem=4, EstoqueDestino=4, Qtd=3."_s,
        u"Movimentação salva com sucesso: Lote=1, Tipo=2, Qtd=3."_s,
        u"Salvando movimentação: Lote=1, Tipo=1, Origem=0->Destino=1, Qtd=3."_s,
        u"SalvarEntrada: Lote=1, EstoqueOrigem=0, EstoqueDestino=1."_s,
        u"Movimentação salva com sucesso: Lote=1, Tipo=1, Qtd=3."_s,
        u"Salvando movimentação: Lote=1, Tipo=3, Origem=5->Destino=0, Qtd=3."_s,
        u"SalvarSaida: Lote=1, EstoqueOrigem=5, EstoqueDestino=0, Qtd=3."_s,
        u"Movimentação salva com sucesso: Lote=1, Tipo=3, Qtd=3."_s,
        u"Salvando movimentação: Lote=999, Tipo=2, Origem=4->Destino=4, Qtd=3."_s,
        u"Erro ao salvar movimentação (Lote=999, Tipo=2): Lote 999 não encontrado."_s,
    };
    EXPECT_EQ(linhas, esperadas);
    TLoggerSingleton::Reiniciar();
    DefinirPastaDoPrograma(pastaAnterior);
}
} // namespace
