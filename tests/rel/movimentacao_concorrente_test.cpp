// Stock movements of one lot from sixteen workstations at once, and sixteen workstations mixing
// their saves on one database. Each worker is this test program started again on the same
// database (support/uTrabalhadores.h) with a connection of its own; all are released together.
//
// Movements: every workstation moves one lot around a ring of places (two addresses, cross
// docking and the waiting area; one address and cross docking start empty, so their rows come
// and go all the time). Every movement that returned must be in the movement log exactly once,
// nothing else may be there, and each place must hold its starting quantity plus what the log
// moved into it minus what it moved out. A movement that fails may only say, in Portuguese,
// that another workstation held the data: never the server's own words.
//
// Mixed saves: users, movements and address ranges from every workstation; none may be told
// that the database is locked, and every save that returned is in its table.
//
// A database held past a workstation's wait: the workstation is told so in Portuguese.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "frame/uFuncao.h"
#include "frame/uRegistro.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "frame/uTUsuarioStatus.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "stock/uTEstoqueTipo.h"
#include "stock/uTMovimentacao.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlError>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 16;
// Movements per workstation in the movement case; saves per workstation in the mixed case.
constexpr int Movimentos = 50;
constexpr int SalvamentosMistos = 30;
// The lot every workstation moves, and the one the mixed saves move.
constexpr int LoteMovido = 11;
constexpr int LoteMisto = 12;
// What the waiting area and address A hold at the start: more than all the movements take.
constexpr int EstoqueInicial = 100000;
constexpr int LimiteMs = 900000;

// The places of the ring: the address rows by their code text, the areas by their kind.
enum TLugar
{
    LugarA,
    LugarC,
    LugarCross,
    LugarEspera
};

struct TPerna
{
    TLugar De;
    TLugar Para;
};

// The legs a workstation runs by turns: both ways between the two addresses (rows written in
// opposite orders), in and out of cross docking and of the waiting area.
constexpr TPerna Pernas[] = {
    {LugarA, LugarC},     {LugarC, LugarA},      {LugarC, LugarCross},
    {LugarCross, LugarC}, {LugarEspera, LugarC}, {LugarC, LugarEspera},
};
constexpr int NumeroDePernas = static_cast<int>(std::size(Pernas));

TPerna PernaDe(int w, int i)
{
    return Pernas[(w + i) % NumeroDePernas];
}

int QuantidadeDe(int w)
{
    return 1 + w % 3;
}

QString Marca(int w, int i)
{
    return u"MOV W%1-%2"_s.arg(w, 2, 10, QLatin1Char('0')).arg(i, 3, 10, QLatin1Char('0'));
}

int KindDe(TLugar l)
{
    switch (l) {
    case LugarCross:
        return CodigoDe(TipoEstoque::CrossDocking);
    case LugarEspera:
        return CodigoDe(TipoEstoque::Espera);
    default:
        return CodigoDe(TipoEstoque::Endereco);
    }
}

// The address codes of A and C (code texts as BancoSaidas and the case write them).
constexpr const char16_t* CodigoA = u"010100001";
constexpr const char16_t* CodigoC = u"010103001";

int EnderecoPorCodigo(const QString& codigo)
{
    return TQuery(TdmPrincipal::Principal(), u"SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = :n"_s)
        .Valor({codigo})
        .toInt();
}

// One movement of the leg, as the workstation's business code saves it.
void Mover(int lote, const TPerna& perna, int quantidade, const QString& marca)
{
    TMovimentacao m;
    m.Tipo().setCodigo(CodigoDe(TipoMovimentacao::Interna));
    m.setCodigoLote(lote);
    m.setCodigoUsuario(1);
    m.EstoqueOrigem().setCodigo(KindDe(perna.De));
    m.EstoqueDestino().setCodigo(KindDe(perna.Para));
    const auto endereco = [](TLugar l) {
        if (l == LugarA)
            return EnderecoPorCodigo(QString::fromUtf16(CodigoA));
        if (l == LugarC)
            return EnderecoPorCodigo(QString::fromUtf16(CodigoC));
        return 0;
    };
    m.setCodigoEnderecoOrigem(endereco(perna.De));
    m.setCodigoEnderecoDestino(endereco(perna.Para));
    m.setOrigem(marca);
    m.setDestino(u"Endereço nº: destino"_s);
    m.setQtdMovimentada(quantidade);
    m.Salvar();
}

// The server's or driver's own words, which must never reach the user.
bool TextoDoServidor(const QString& mensagem)
{
    const QString m = mensagem.toLower();
    for (const char16_t* t : {u"deadlock", u"duplicate key", u"unique constraint", u"database is locked",
                              u"locked", u"violates", u"could not serialize"})
        if (m.contains(QStringView(t)))
            return true;
    return false;
}

// Whether the message is one of the Portuguese texts of a lock conflict.
bool ConflitoEmPortugues(const QString& mensagem)
{
    return mensagem.contains(QStringView(TConexao::MensagemConflito)) ||
           mensagem.contains(QStringView(TConexao::MensagemOcupado));
}

// The only failure a save may report under contention: the database stayed busy past the wait,
// after the tries of the write. Writes of one lot wait for each other instead of deadlocking.
bool OcupadoEmPortugues(const QString& mensagem)
{
    return mensagem.contains(QStringView(TConexao::MensagemOcupado));
}

// Connects to the database of the program folder and creates every data module, as start-up.
struct TEstacao
{
    explicit TEstacao(const QString& pasta) : Principal(pasta)
    {
        if (!Principal.Conectado())
            throw Exception(Principal.ErroConexao());
        for (const auto& [classe, criar] : TRegistro::DataModulesEmOrdem())
            Modulos.push_back(criar());
    }
    TdmPrincipal Principal;
    std::vector<std::shared_ptr<void>> Modulos;
};

// One line of fields separated by tabs, each on one line of its own.
void Escrever(const QStringList& campos)
{
    QStringList linha;
    for (const QString& c : campos)
        linha.append(c.simplified());
    std::cerr << linha.join(u'\t').toStdString() << std::endl;
}

// Arguments: program folder, worker index. Writes "ok<TAB>mark" for each movement that returned
// and "falha<TAB>mark<TAB>message" for each that raised.
const bool MovimentosRegistrado = RegistrarTrabalho(u"movimentos_de_um_lote"_s, [](const QStringList& a) {
    TEstacao estacao(a.at(0));
    const int w = a.at(1).toInt();
    AguardarLargada();
    for (int i = 0; i < Movimentos; ++i) {
        const QString marca = Marca(w, i);
        try {
            Mover(LoteMovido, PernaDe(w, i), QuantidadeDe(w), marca);
            Escrever({u"ok"_s, marca});
        } catch (const Exception& e) {
            Escrever({u"falha"_s, marca, e.Message()});
        }
    }
    return 0;
});

// The save number i of workstation w in the mixed case: a user, a movement or a range of three
// addresses, by turns. Returns its kind and what identifies it in its table.
QStringList SalvarMisto(int w, int i)
{
    switch ((w + i) % 3) {
    case 0: {
        TUsuario u;
        u.setNome(u"USUARIO W%1-%2"_s.arg(w, 2, 10, QLatin1Char('0')).arg(i, 2, 10, QLatin1Char('0')));
        u.setPerfil(std::make_unique<TUsuarioPerfil>(2, u"Operador"_s));
        u.setStatus(std::make_unique<TUsuarioStatus>(1, u"Ativo"_s));
        THistorico h = HistoricoDeTeste(Funcao::CadastroUsuarios);
        u.Salvar(TDataPacket(), TDataPacket(), h);
        return {u"usuario"_s, u.Nome()};
    }
    case 1: {
        const QString marca = Marca(w, i);
        Mover(LoteMisto, Pernas[i % 2], 1, marca);
        return {u"movimento"_s, marca};
    }
    default: {
        // Street 05, building w, level i, positions 001 to 003.
        const QString inicio = u"05%1%2"_s.arg(w, 2, 10, QLatin1Char('0')).arg(i, 2, 10, QLatin1Char('0'));
        TEndereco modelo(0, {}, 5000, false);
        modelo.setRua(std::make_unique<TEnderecoRua>(3, u"RUA 03"_s));
        modelo.Setor().setCodigo(2);
        THistorico h = HistoricoDeTeste(Funcao::CadastroRuasSetoresTiposEndereco);
        modelo.SalvarFaixa(inicio + u"001"_s, inicio + u"003"_s, h);
        return {u"faixa"_s, inicio};
    }
    }
}

// Arguments: program folder, worker index. Writes "ok<TAB>kind<TAB>mark" or
// "falha<TAB>kind<TAB>message".
const bool MistosRegistrado = RegistrarTrabalho(u"salvamentos_mistos"_s, [](const QStringList& a) {
    TEstacao estacao(a.at(0));
    const int w = a.at(1).toInt();
    AguardarLargada();
    for (int i = 0; i < SalvamentosMistos; ++i) {
        try {
            Escrever(QStringList{u"ok"_s} + SalvarMisto(w, i));
        } catch (const Exception& e) {
            Escrever({u"falha"_s, QString::number((w + i) % 3), e.Message()});
        }
    }
    return 0;
});

struct TLinhas
{
    QList<QStringList> Ok;
    QList<QStringList> Falhas;
    // For the test's output: the failures by what they say.
    std::string Resumo() const
    {
        QMap<QString, int> tipos;
        for (const QStringList& f : Falhas) {
            const QString m = f.constLast().toLower();
            const char16_t* tipo = m.contains(u"deadlock"_s)             ? u"deadlock"
                                   : m.contains(u"duplicate key"_s)      ? u"chave duplicada (servidor)"
                                   : m.contains(u"unique constraint"_s)  ? u"chave duplicada (driver)"
                                   : m.contains(u"database is locked"_s) ? u"database is locked"
                                   : OcupadoEmPortugues(f.constLast())   ? u"ocupado em portugues"
                                   : ConflitoEmPortugues(f.constLast())  ? u"conflito em portugues"
                                                                         : u"outra";
            ++tipos[QString::fromUtf16(tipo)];
        }
        QStringList partes;
        for (auto i = tipos.cbegin(); i != tipos.cend(); ++i)
            partes.append(i.key() + u": "_s + QString::number(i.value()));
        return u"%1 gravados, %2 recusados"_s.arg(Ok.size()).arg(Falhas.size()).toStdString() +
               (partes.isEmpty() ? std::string() : " (" + partes.join(u", "_s).toStdString() + ")");
    }
};

class MovimentacaoConcorrente : public BancoSaidas
{
protected:
    void SetUp() override
    {
        BancoSaidas::SetUp();
        C = S->EnderecoNoNivel(QString::fromUtf16(CodigoC), 2, u"03"_s);
        S->Executar(u"INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (3, 'RUA 03')"_s);
        for (const int lote : {LoteMovido, LoteMisto}) {
            S->Espera(lote, EstoqueInicial, QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
            S->Executar(u"INSERT INTO tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) "
                        u"VALUES (:e, :l, :q, '2026-03-01 08:00:00')"_s,
                        {A, lote, EstoqueInicial});
        }
    }

    TLinhas Rodar(const QString& trabalho)
    {
        const auto r = RodarTrabalhadores(trabalho, Estacoes, {Pasta()}, LimiteMs);
        TLinhas linhas;
        for (qsizetype w = 0; w < r.size(); ++w) {
            EXPECT_EQ(r[w].Codigo, 0) << "trabalhador " << w << ": " << r[w].Erro.toStdString();
            for (const QString& linha : r[w].Erro.split(u'\n')) {
                const QStringList campos = linha.split(u'\t');
                if (campos.at(0) == u"ok"_s)
                    linhas.Ok.append(campos.mid(1));
                else if (campos.at(0) == u"falha"_s)
                    linhas.Falhas.append(campos.mid(1));
            }
        }
        return linhas;
    }

    // Every failure says in Portuguese that the database stayed busy, never in the server's words.
    static void ConferirFalhas(const TLinhas& l)
    {
        for (const QStringList& f : l.Falhas) {
            const QString mensagem = f.join(u' ');
            EXPECT_FALSE(TextoDoServidor(f.constLast())) << mensagem.toStdString();
            EXPECT_TRUE(OcupadoEmPortugues(f.constLast())) << mensagem.toStdString();
        }
    }

    // The quantity of the lot at a place; 0 without a row.
    int Quantidade(TLugar l, int lote) const
    {
        switch (l) {
        case LugarA:
        case LugarC:
            return S
                ->Valor(u"SELECT COALESCE(SUM(qtLote), 0) FROM tbEstoqueProducao WHERE cdEndereco = :e "
                        u"AND cdLote = :l"_s,
                        {l == LugarA ? A : C, lote})
                .toInt();
        case LugarCross:
            return S
                ->Valor(u"SELECT COALESCE(SUM(qtLote), 0) FROM tbEstoqueCrossDocking WHERE cdLote = :l"_s,
                        {lote})
                .toInt();
        case LugarEspera:
            return S
                ->Valor(u"SELECT COALESCE(SUM(qtLote), 0) FROM tbEstoqueEspera WHERE cdLote = :l"_s, {lote})
                .toInt();
        }
        return 0;
    }

    // The movement log of the lot: how many rows carry each origin text.
    QHash<QString, int> MarcasNoLog(int lote)
    {
        QHash<QString, int> marcas;
        const TDataPacket p =
            TQuery(Conexao(), u"SELECT Origem FROM tbMovimentacao WHERE cdLote = :l"_s).Listar({lote});
        for (int i = 0; i < p.RecordCount(); ++i)
            ++marcas[p.AsString(i, u"Origem"_s)];
        return marcas;
    }

    int C = 0;
};

TEST_F(MovimentacaoConcorrente, SixteenWorkstationsMovingOneLotKeepTheAreasEqualToTheLog)
{
    const TLinhas l = Rodar(u"movimentos_de_um_lote"_s);
    std::cout << "[          ] " << NomeDoBackend() << ", movimentos: " << l.Resumo() << std::endl;
    EXPECT_EQ(l.Ok.size() + l.Falhas.size(), Estacoes * Movimentos);
    ConferirFalhas(l);

    // Every movement that returned is in the log once; nothing else is.
    const QHash<QString, int> noLog = MarcasNoLog(LoteMovido);
    QSet<QString> gravadas;
    for (const QStringList& ok : l.Ok) {
        gravadas.insert(ok.at(0));
        EXPECT_EQ(noLog.value(ok.at(0)), 1) << ok.at(0).toStdString();
    }
    EXPECT_EQ(noLog.size(), gravadas.size());

    // Each place holds its start plus what the log moved in minus what it moved out.
    QHash<int, int> esperado{
        {LugarA, EstoqueInicial}, {LugarC, 0}, {LugarCross, 0}, {LugarEspera, EstoqueInicial}};
    for (int w = 0; w < Estacoes; ++w) {
        for (int i = 0; i < Movimentos; ++i) {
            if (!gravadas.contains(Marca(w, i)))
                continue;
            const TPerna p = PernaDe(w, i);
            esperado[p.De] -= QuantidadeDe(w);
            esperado[p.Para] += QuantidadeDe(w);
        }
    }
    for (const TLugar lugar : {LugarA, LugarC, LugarCross, LugarEspera})
        EXPECT_EQ(Quantidade(lugar, LoteMovido), esperado.value(lugar)) << "lugar " << lugar;
    // No area keeps a row of nothing.
    EXPECT_EQ(S->Valor(u"SELECT (SELECT COUNT(*) FROM tbEstoqueProducao WHERE qtLote = 0) + "
                       u"(SELECT COUNT(*) FROM tbEstoqueCrossDocking WHERE qtLote = 0) + "
                       u"(SELECT COUNT(*) FROM tbEstoqueEspera WHERE qtLote = 0)"_s)
                  .toInt(),
              0);
}

TEST_F(MovimentacaoConcorrente, SixteenWorkstationsMixingSavesAreNeverToldTheDatabaseIsLocked)
{
    const TLinhas l = Rodar(u"salvamentos_mistos"_s);
    std::cout << "[          ] " << NomeDoBackend() << ", salvamentos mistos: " << l.Resumo() << std::endl;
    EXPECT_EQ(l.Ok.size() + l.Falhas.size(), Estacoes * SalvamentosMistos);
    ConferirFalhas(l);

    const QHash<QString, int> movimentos = MarcasNoLog(LoteMisto);
    for (const QStringList& ok : l.Ok) {
        const QString& tipo = ok.at(0);
        const QString& marca = ok.at(1);
        if (tipo == u"usuario"_s) {
            EXPECT_EQ(S->Valor(u"SELECT COUNT(*) FROM tbUsuario WHERE nmUsuario = :n"_s, {marca}).toInt(), 1)
                << marca.toStdString();
        } else if (tipo == u"movimento"_s) {
            EXPECT_EQ(movimentos.value(marca), 1) << marca.toStdString();
        } else {
            EXPECT_EQ(S->Valor(u"SELECT COUNT(*) FROM TbEndereco WHERE NmEndereco LIKE :n"_s,
                               {QVariant(marca + u"%"_s)})
                          .toInt(),
                      3)
                << marca.toStdString();
        }
    }
}

// A workstation that finds the database held by another past its wait is told so in Portuguese,
// with SQLite's code kept, and nothing is left open; once the database is free it begins at
// once, its session's own wait unchanged.
class BancoOcupado : public BancoTeste
{
};

TEST_F(BancoOcupado, ADatabaseHeldPastTheWaitIsReportedInPortuguese)
{
    if (Conexao().Backend() != TBackend::SQLite)
        GTEST_SKIP() << "a PostgreSQL transaction holds nothing when it begins";
    TParametrosConexao p = Conexao().Parametros();
    p.TempoLimiteConexao = 1;
    TConexao outra = TConexao::Abrir(p);
    {
        TTransacao segura(Conexao());
        try {
            outra.BeginTrans();
            ADD_FAILURE() << "the transaction began with the database held";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf16(TConexao::MensagemOcupado));
            EXPECT_EQ(e.CodigoBanco().toInt() & 0xff, 5) << e.CodigoBanco().toStdString();
        }
        EXPECT_FALSE(outra.InTransaction());
    }
    EXPECT_NO_THROW({
        outra.BeginTrans();
        outra.CommitTrans();
    });
    EXPECT_EQ(TQuery(outra, u"PRAGMA busy_timeout"_s).Valor().toInt(), 1000);
    outra.Close();
}

// A driver that reports the end of a transaction without the server's code still hands on its
// text: a lock conflict read there is told in Portuguese as well.
TEST_F(BancoOcupado, ALockConflictWithoutItsCodeIsStillToldInPortuguese)
{
    const bool sqlite = Conexao().Backend() == TBackend::SQLite;
    const Exception e = Conexao().Falha(QSqlError(u"Unable to commit transaction"_s,
                                                  sqlite ? u"database is locked"_s : u"deadlock detected"_s,
                                                  QSqlError::TransactionError));
    EXPECT_EQ(e.Message(),
              QString::fromUtf16(sqlite ? TConexao::MensagemOcupado : TConexao::MensagemConflito));
    EXPECT_FALSE(TextoDoServidor(e.Message()));
}

} // namespace
