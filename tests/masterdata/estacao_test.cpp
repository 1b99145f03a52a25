// Separation stations and their clients, on both backends: the save's refusals and duplicate
// checks (trimmed, letter case ignored, wildcards plain), the keys, the search, the delete
// with its audit row and the station that still has clients, the client lists and their save,
// a client taken by another station meanwhile, the colour check and the workstation's station.
#include "masterdata/apoio_cliente.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "masterdata/uTEstacao.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"
#include "support/uTrabalhadores.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// One message covers a repeated number and a repeated name, so it does not tell which of them
// clashed. The test with several workstations compares against it as well, after escaping its line
// breaks.
const QString Duplicada =
    u"[TEstacao] Operação inválida!\r\nJá existe outra Estação cadastrada com o mesmo Número ou mesmo "
    u"Nome/Endereço IP."_s;
const QString DoisBrancos =
    u"[TEstacao] Operação inválida!\rDefina cores diferentes para cada Cliente antes de salvar."_s;

// Stations 1 "01" "ESTACAO A" and 2 "1%" "10.0.0.5"; clients 1 to 4, client 3 at station 2.
class Estacoes : public BancoComModulos
{
protected:
    // The base class opens the way for Parceiros, which is built on Conexao(). The rows written
    // here are counted on below: 2 is the largest station code, and the number "1%" holds a
    // wildcard on purpose.
    void SetUp() override
    {
        BancoComModulos::SetUp();
        P = std::make_unique<Parceiros>(Conexao());
        P->Executar(u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (1, '01', 'ESTACAO A'), "
                    u"(2, '1%', '10.0.0.5')"_s);
        // The clients' names sort differently from their codes, so a list sorted by name can be
        // told from one sorted by code.
        P->Cliente(1, u"DROGARIA BETA"_s, QVariant());
        P->Cliente(2, u"FARMÁCIA ALFA"_s, QVariant());
        P->Cliente(3, u"DROGARIA GAMA"_s, QVariant());
        P->Cliente(4, u"CENTRAL"_s, QVariant());
        P->Executar(u"INSERT INTO tbEstacaoCliente (cdEstacao, cdCliente, Cor) VALUES (2, 3, 255)"_s);
    }
    void TearDown() override
    {
        // P was built on the base class's connection and is released before the base class tears
        // down.
        P.reset();
        BancoComModulos::TearDown();
    }

    // "code:number:name" of every station, by code.
    QString Estacoes_() const
    {
        QStringList linhas;
        const TDataPacket p = TEstacao::Pesquisar({}, {});
        for (int i = 0; i < p.RecordCount(); ++i)
            linhas << u"%1:%2:%3"_s.arg(p.AsInteger(i, u"cdEstacao"_s))
                          .arg(p.AsString(i, u"nrEstacao"_s), p.AsString(i, u"nmEstacao"_s));
        return linhas.join(u' ');
    }
    // The packet's order is kept, so comparing the text checks the sorting as well as the content.
    static QString Codigos(const TDataPacket& p, const QString& campo)
    {
        QStringList c;
        for (int i = 0; i < p.RecordCount(); ++i)
            c << QString::number(p.AsInteger(i, campo));
        return c.join(u' ');
    }
    // Builds the two-column packet that SalvarClientes and ValidarCor take, one row per client and
    // colour pair.
    static TDataPacket Clientes(const QList<std::pair<int, int>>& linhas)
    {
        TDataPacket p({{u"cdCliente"_s, ftInteger}, {u"Cor"_s, ftInteger}});
        for (const auto& [cliente, cor] : linhas)
            p.AppendRow({cliente, cor});
        return p;
    }
    // "client:colour" of the station's stored clients, by client.
    QString Vinculos(int estacao) const
    {
        QStringList linhas;
        // Just clients 1 to 4 are asked for, the ones the fixture stores. A test adding client 5
        // must widen this loop, or that client's link would go unnoticed.
        for (int cliente = 1; cliente <= 4; ++cliente) {
            const QVariant cor =
                P->Valor(u"SELECT Cor FROM tbEstacaoCliente WHERE cdEstacao = :e AND cdCliente = :c"_s,
                         {estacao, cliente});
            // A client not linked to the station gives a null value and is skipped, so a station
            // without clients yields an empty text.
            if (!cor.isNull())
                linhas << u"%1:%2"_s.arg(cliente).arg(cor.toInt());
        }
        return linhas.join(u' ');
    }
    // Nothing is loaded: the object holds the code alone, and the station need not exist, which
    // the test with station 9 relies on.
    static std::unique_ptr<TEstacao> Estacao(int codigo)
    {
        auto e = std::make_unique<TEstacao>();
        e->setCodigo(codigo);
        return e;
    }

    std::unique_ptr<Parceiros> P;
};
} // namespace

// Each save either refuses with its message and writes nothing, or stores the trimmed texts.
TEST_F(Estacoes, SaveRefusesBlankAndRepeatedNumbersOrNamesAndStoresTheRestTrimmed)
{
    const QString antes = Estacoes_();
    // The cases share one database and run in order. The two accepted new stations become 3 and 4
    // and stay in the expected texts that follow, so moving or removing a case changes the later
    // ones. The last case edits station 1 with its own number and name, which must not count as a
    // repeat of itself.
    const struct
    {
        const char* nome;
        int codigo;
        QString numero;
        QString estacao;
        QString erro;
        QString depois;
    } casos[] = {
        {"blank number", 0, u"  "_s, u"NOVA"_s, u"[TEstacao] Informe o Número da Estação!"_s, antes},
        {"blank name", 0, u"03"_s, u" "_s, u"[TEstacao] Informe o Nome/Endereço IP da Estação!"_s, antes},
        {"same number", 0, u"01"_s, u"NOVA"_s, Duplicada, antes},
        {"same number with blanks around", 0, u" 01 "_s, u"NOVA"_s, Duplicada, antes},
        {"same name, other number", 0, u"03"_s, u"estacao a"_s, Duplicada, antes},
        {"same address, other number", 0, u"03"_s, u" 10.0.0.5"_s, Duplicada, antes},
        {"a wildcard number that is stored as typed", 0, u"1%"_s, u"NOVA"_s, Duplicada, antes},
        {"the other station's number on an edit", 1, u"1%"_s, u"ESTACAO A"_s, Duplicada, antes},
        {"over-long number", 0, QString(256, u'9'), u"NOVA"_s,
         u"[TEstacao] O Número da Estação deve ter no máximo 255 caracteres!"_s, antes},
        {"over-long name", 0, u"03"_s, QString(256, u'N'),
         u"[TEstacao] O Nome/Endereço IP da Estação deve ter no máximo 255 caracteres!"_s, antes},
        {"a pattern that would match 01 is a number of its own",
         0,
         u" 0_ "_s,
         u"  Nova Estação "_s,
         {},
         antes + u" 3:0_:Nova Estação"_s},
        {"a lone wildcard too", 0, u"%"_s, u"10.0.0.%"_s, {}, antes + u" 3:0_:Nova Estação 4:%:10.0.0.%"_s},
        {"its own number and name again",
         1,
         u"01"_s,
         u"estacao a"_s,
         {},
         u"1:01:estacao a 2:1%:10.0.0.5 3:0_:Nova Estação 4:%:10.0.0.%"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Read again for each case, because a refusal must leave what the earlier cases stored,
        // not what the fixture stored.
        const QString antesDoCaso = Estacoes_();
        TEstacao e;
        e.setCodigo(c.codigo);
        e.setNumero(c.numero);
        e.setNome(c.estacao);
        // Erro gives the message of the exception raised, or an empty text when the save goes
        // through.
        const QString erro = Erro([&] { e.Salvar(); });
        EXPECT_EQ(erro, c.erro);
        if (c.erro.isEmpty())
            EXPECT_EQ(Estacoes_(), c.depois);
        else {
            EXPECT_EQ(Estacoes_(), antesDoCaso);
            EXPECT_EQ(e.Codigo(), c.codigo) << "the code held before is kept";
        }
    }
    EXPECT_EQ(P->Contar(u"tbHistorico"_s), 0) << "a station's save writes no audit row";
}

// The database holds the rule too, for programs that write the table themselves.
TEST_F(Estacoes, DatabaseRefusesARepeatedNumberOrNameWhateverTheCase)
{
    // Code 9 is free, so the refusal cannot come from the key; ' 01' differs from the stored '01'
    // by its leading blank alone.
    EXPECT_THROW(
        P->Executar(u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (9, ' 01', 'X')"_s),
        Exception);
    // Number '09' is free, which leaves the name as the cause: 'estacao a ' repeats 'ESTACAO A'
    // once the trailing blank and the letter case are ignored.
    EXPECT_THROW(
        P->Executar(
            u"INSERT INTO tbEstacao (cdEstacao, nrEstacao, nmEstacao) VALUES (9, '09', 'estacao a ')"_s),
        Exception);
    EXPECT_EQ(P->Contar(u"tbEstacao"_s), 2);
}

TEST_F(Estacoes, NewStationTakesTheLargestCodePlusOne)
{
    // The object starts with code 0, and Salvar fills in the key that is returned here.
    auto nova = [](const QString& numero) {
        TEstacao e;
        e.setNumero(numero);
        e.setNome(u"ESTACAO "_s + numero);
        e.Salvar();
        return e.Codigo();
    };
    EXPECT_EQ(nova(u"05"_s), 3);
    EXPECT_EQ(nova(u"06"_s), 4);
    THistorico h = HistoricoDeTeste(Funcao::CadastroEstacoesSeparacao);
    TEstacao::Excluir(4, h);
    // Deleting 4 leaves 3 as the largest code, so 3 + 1 = 4 is handed out a second time.
    EXPECT_EQ(nova(u"07"_s), 4);
}

TEST_F(Estacoes, SearchMatchesNumberOrNameAsTypedAndLookupTakesTheExactNumber)
{
    // Number and name are alternatives: a station matching either one is found, so the NENHUM
    // texts leave the other field to decide. A lone "%" in both finds nothing, since no station
    // has exactly that text, while two empty fields list all.
    const struct
    {
        QString numero;
        QString nome;
        QString codigos;
    } pesquisas[] = {
        {{}, {}, u"1 2"_s},          {u" 01 "_s, u"NENHUMA"_s, u"1"_s}, {u"NENHUM"_s, u"10.0.0.5"_s, u"2"_s},
        {u"%"_s, u"%"_s, QString()}, {u"1%"_s, u"NENHUMA"_s, u"2"_s},   {u"NENHUM"_s, u"estacao a"_s, u"1"_s},
    };
    for (const auto& p : pesquisas) {
        SCOPED_TRACE(QString(p.numero + u" / "_s + p.nome).toStdString());
        EXPECT_EQ(Codigos(TEstacao::Pesquisar(p.numero, p.nome), u"cdEstacao"_s), p.codigos);
    }
    // Blanks are trimmed before the lookup, and "1%" must hit station 2 as plain text.
    EXPECT_EQ(TEstacao::PegarEstacao(u" 1% "_s)->Codigo(), 2);
    const auto e = TEstacao::PegarEstacao(u"01"_s);
    EXPECT_EQ(e->Numero(), u"01"_s);
    EXPECT_EQ(e->Nome(), u"ESTACAO A"_s);
    // "1" is part of both stored numbers, yet the lookup finds neither.
    EXPECT_EQ(Erro([] { TEstacao::PegarEstacao(u"1"_s); }), u"Estação não cadastrada!"_s);
}

TEST_F(Estacoes, DeleteWritesItsAuditRowAndAStationWithClientsIsRefusedClearly)
{
    THistorico h = HistoricoDeTeste(Funcao::CadastroEstacoesSeparacao);
    // Station 2 holds client 3 from the fixture, which is what blocks its delete.
    EXPECT_EQ(
        Erro([&] { TEstacao::Excluir(2, h); }),
        u"Operação inválida!\rExistem Clientes vinculados a esta Estação. Remova-os da Estação antes de "
        u"excluí-la."_s);
    EXPECT_EQ(Erro([&] { TEstacao::Excluir(9, h); }), u"Estação não cadastrada!"_s);
    // Checked after both refusals: neither a station nor an audit row may have been touched by
    // them.
    EXPECT_EQ(P->Contar(u"tbEstacao"_s), 2);
    EXPECT_EQ(P->Contar(u"tbHistorico"_s), 0);

    // Gives station 1 a row in a second table, so the delete below has something more than the
    // station itself to remove.
    P->Executar(u"INSERT INTO tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) VALUES (1, 77)"_s);
    TEstacao::Excluir(1, h);
    EXPECT_EQ(Estacoes_(), u"2:1%:10.0.0.5"_s);
    EXPECT_EQ(P->Contar(u"tbEstacaoUltimaSeparacao"_s), 0) << "the last separation follows its station";
    EXPECT_EQ(P->Valor(u"SELECT Observacao FROM tbHistorico WHERE cdRegistro = 1 AND cdFuncao = :f"_s,
                       {CodigoDe(Funcao::CadastroEstacoesSeparacao)})
                  .toString(),
              u"Exclusão da Estação de Separação"_s);
}

// The station's clients are replaced whole; a refused save leaves the stored ones as they were.
TEST_F(Estacoes, ClientsAreReplacedWholeAndAtMostOneMayStayWhite)
{
    // The same object saves in all the cases, each starting from the links the previous one left.
    const auto estacao = Estacao(1);
    // A refused case repeats the `depois` of the case before it, since the stored clients must not
    // move. CorBranca appears there as 16777215. An empty list is a valid save and clears the
    // station.
    const struct
    {
        const char* nome;
        QList<std::pair<int, int>> clientes;
        QString erro;
        QString depois;
    } casos[] = {
        {"one white client", {{1, TEstacao::CorBranca}, {2, 65280}}, {}, u"1:16777215 2:65280"_s},
        {"two white clients",
         {{1, TEstacao::CorBranca}, {2, TEstacao::CorBranca}},
         DoisBrancos,
         u"1:16777215 2:65280"_s},
        {"three, two of them white",
         {{1, 255}, {2, TEstacao::CorBranca}, {4, TEstacao::CorBranca}},
         DoisBrancos,
         u"1:16777215 2:65280"_s},
        {"client 2 removed, 4 added",
         {{1, 16711680}, {4, TEstacao::CorBranca}},
         {},
         u"1:16711680 4:16777215"_s},
        {"every client removed", {}, {}, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Erro([&] { estacao->SalvarClientes(Clientes(c.clientes)); }), c.erro);
        EXPECT_EQ(Vinculos(1), c.depois);
        // The replacement must be limited to the object's own station; a delete without that
        // condition would take client 3 away here.
        EXPECT_EQ(Vinculos(2), u"3:255"_s) << "another station's clients stay";
    }
    EXPECT_EQ(P->Contar(u"tbHistorico"_s), 0);
}

TEST_F(Estacoes, AnAssignedClientLeavesEveryFreeListAndComesBackWhenRemoved)
{
    // Client 3 is missing because station 2 has it. The others sort as CENTRAL, DROGARIA BETA,
    // FARMÁCIA ALFA, hence 4 1 2.
    EXPECT_EQ(Codigos(TEstacao::ListarClientesSemEstacao(), u"cdCliente"_s), u"4 1 2"_s) << "by name";
    const auto estacao = Estacao(1);
    // The rows are handed over as 2, 1 and read back below as 1 2, so the list does not follow the
    // order of the save.
    estacao->SalvarClientes(Clientes({{2, 65280}, {1, TEstacao::CorBranca}}));
    EXPECT_EQ(Codigos(TEstacao::ListarClientesSemEstacao(), u"cdCliente"_s), u"4"_s);
    const TDataPacket clientes = estacao->ListarClientes();
    EXPECT_EQ(Codigos(clientes, u"cdCliente"_s), u"1 2"_s);
    EXPECT_EQ(Codigos(clientes, u"Cor"_s), u"16777215 65280"_s);
    EXPECT_EQ(clientes.AsString(1, u"nmCliente"_s), u"FARMÁCIA ALFA"_s);
    EXPECT_EQ(Codigos(Estacao(2)->ListarClientes(), u"cdCliente"_s), u"3"_s);
    // Client 1 is freed merely by being left out of the new list; there is no separate call to
    // remove a client.
    estacao->SalvarClientes(Clientes({{2, 65280}}));
    EXPECT_EQ(Codigos(TEstacao::ListarClientesSemEstacao(), u"cdCliente"_s), u"4 1"_s);
}

// Lists read earlier offer a client that another station took since: the save says so and
// leaves both stations' clients as they were.
TEST_F(Estacoes, AClientTakenByAnotherStationMeanwhileIsRefusedClearly)
{
    const auto estacao = Estacao(1);
    estacao->SalvarClientes(Clientes({{1, 255}}));
    const QString erro = Erro([&] {
        // Client 1 already belongs to this station and may be sent again; client 3, held by
        // station 2, is what causes the refusal.
        estacao->SalvarClientes(Clientes({{1, 255}, {3, TEstacao::CorBranca}}));
    });
    EXPECT_EQ(erro,
              u"[TEstacao] Operação inválida!\rUm dos Clientes já foi vinculado a outra Estação. Carregue "
              u"a Estação novamente antes de salvar."_s);
    // The earlier link of client 1 survives, so a save that fails halfway must not leave the old
    // rows removed.
    EXPECT_EQ(Vinculos(1), u"1:255"_s);
    EXPECT_EQ(Vinculos(2), u"3:255"_s);
    EXPECT_EQ(Erro([&] {
                  // Client 4 is free, so the missing station is the sole reason for the refusal.
                  Estacao(9)->SalvarClientes(Clientes({{4, 255}}));
              }),
              u"[TEstacao] Estação não cadastrada!"_s);
    EXPECT_EQ(Vinculos(9), QString());
}

TEST_F(Estacoes, AColourOfAnotherClientIsRefusedAndTheClientsOwnAccepted)
{
    // ValidarCor works on the list passed to it, so colours not saved yet are compared too; client
    // 4 has no stored link at this point.
    const TDataPacket clientes = Clientes({{1, 255}, {2, 65280}, {4, TEstacao::CorBranca}});
    const QString invalida =
        u"Cor inválida!\rJá existe um Cliente identificado com a mesma cor para esta Estação."_s;
    EXPECT_EQ(Erro([&] { TEstacao::ValidarCor(clientes, 1, 65280); }), invalida);
    // White gets no exemption here: client 4 already has it, so client 2 is refused.
    EXPECT_EQ(Erro([&] { TEstacao::ValidarCor(clientes, 2, TEstacao::CorBranca); }), invalida);
    // The client's own row is left out of the comparison, so choosing its present colour again is
    // accepted.
    EXPECT_EQ(Erro([&] { TEstacao::ValidarCor(clientes, 2, 65280); }), QString());
    EXPECT_EQ(Erro([&] { TEstacao::ValidarCor(clientes, 4, 16711680); }), QString());
}

TEST_F(Estacoes, WorkstationFindsItsStationByNameOrAddress)
{
    const struct
    {
        QString nome;
        QString ip;
        int codigo;
        QString numero;
    } casos[] = {
        {u"ESTACAO A"_s, u"192.168.0.9"_s, 1, u"01"_s},
        {u"estacao a "_s, {}, 1, u"01"_s},
        {u"PC-EXPEDICAO"_s, u"10.0.0.5"_s, 2, u"1%"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        TEstacao e;
        e.setNome(c.nome);
        e.setEnderecoIP(c.ip);
        e.ValidarEstacao();
        EXPECT_EQ(e.Codigo(), c.codigo);
        EXPECT_EQ(e.Numero(), c.numero);
    }
    TEstacao e;
    e.setNome(u"PC-EXPEDICAO"_s);
    // Read as a pattern this would match station 2. It must be taken literally, and the message
    // repeats both texts as given.
    e.setEnderecoIP(u"10.0.0.%"_s);
    EXPECT_EQ(Erro([&] { e.ValidarEstacao(); }),
              u"[TEstacao] Estação não cadastrada!\rCadastre esta Estação antes de acessar os recursos do "
              u"sistema.\r\n\r\nNome: PC-EXPEDICAO\r\nEndereço IP: 10.0.0.%"_s);
    EXPECT_EQ(e.Codigo(), 0);
}

// ---------------------------------------------------------------- workstations at once

namespace {
// The number of workers started; the test expects one of them to succeed and the other 4 - 1 = 3
// to be refused.
constexpr int Postos = 4;

// Arguments: program folder, worker index. Each saves a new station numbered "07" under a
// name of its own. Writes "ok" or "recusa<TAB>message".
const bool MesmoNumeroRegistrado = RegistrarTrabalho(u"estacao_mesmo_numero"_s, [](const QStringList& a) {
    // The first argument is the folder passed through Pasta(), which brings the workers to the
    // same database; the second, the worker's index, keeps the names apart so that the number
    // alone clashes.
    const TPostoConectado posto(a.at(0));
    TEstacao e;
    e.setNumero(u"07"_s);
    e.setNome(u"POSTO "_s + a.at(1));
    // Waits only after connecting and filling in the station, so the saves themselves fall as
    // close together as possible.
    AguardarLargada();
    try {
        SalvarDeNovoEmConflito([&] { e.Salvar(); });
        std::cerr << "ok" << std::endl;
    } catch (const Exception& erro) {
        QString m = erro.Message();
        // The test reads this output line by line, so the line breaks inside the message are
        // written as visible \r and \n to keep it on one line.
        std::cerr << "recusa\t" << m.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s).toStdString()
                  << std::endl;
    }
    // A refusal is an expected outcome and also ends with 0, so any other exit code means that the
    // worker itself broke.
    return 0;
});
} // namespace

TEST_F(Estacoes, StationsSavingTheSameNumberAtOnceStoreItOnceAndTheOthersAreToldWhy)
{
    const auto r = RodarTrabalhadores(u"estacao_mesmo_numero"_s, Postos, {Pasta()});
    int ok = 0;
    int recusas = 0;
    QString duplicada = Duplicada;
    // The expected message gets the same escaping as the workers' output; the two must be changed
    // together.
    duplicada.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
    for (qsizetype w = 0; w < r.size(); ++w) {
        EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
        // Lines of neither form are ignored, so other output on the error stream does not upset
        // the counts.
        for (const QString& linha : r[w].Erro.split(u'\n')) {
            if (linha == u"ok"_s)
                ++ok;
            else if (linha.startsWith(u"recusa\t"_s)) {
                ++recusas;
                // "recusa" and the tab take 7 characters, so the message starts at position 7.
                EXPECT_EQ(linha.mid(7), duplicada);
            }
        }
    }
    EXPECT_EQ(ok, 1);
    // Together with the count of successes this accounts for each worker: one that wrote nothing
    // would leave the total short.
    EXPECT_EQ(recusas, Postos - 1);
    EXPECT_EQ(P->Valor(u"SELECT COUNT(*) FROM tbEstacao WHERE nrEstacao = '07'"_s).toInt(), 1);
    // The largest code was 2, so the winner gets 3, and the refused saves use up no code.
    EXPECT_EQ(P->Valor(u"SELECT cdEstacao FROM tbEstacao WHERE nrEstacao = '07'"_s).toInt(), 3);
}
