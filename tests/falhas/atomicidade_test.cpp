// The frame's multi-statement writes are all-or-nothing: each statement of each write is
// made to fail in turn (a refused statement, then a lost connection), and the database must
// read exactly as before every failed run (see support/uTudoOuNada.h).
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uDataModules.h"
#include "frame/uDmPrincipal.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "frame/uTUsuarioStatus.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
using TTipo = TFalhaInjetada::TTipo;
constexpr TTipo Tipos[] = {TTipo::Erro, TTipo::QuedaDeConexao};

const char* NomeDoTipo(TTipo tipo)
{
    return tipo == TTipo::Erro ? "refused statement" : "lost connection";
}

class TudoOuNada : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        FPastaAnterior = PastaDoPrograma();
        DefinirPastaDoPrograma(Pasta());
        ASSERT_TRUE(CriarDataModules());
    }
    void TearDown() override
    {
        TFalhaInjetada::Desarmar();
        DestruirDataModules();
        DefinirPastaDoPrograma(FPastaAnterior);
        BancoTeste::TearDown();
    }

    void Executar(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        q.SetParams(valores);
        q.ExecSQL();
    }

    // Runs the proof for both kinds of failure; returns the statements of the write.
    int Provar(const std::function<void()>& escrever)
    {
        int comandos = -1;
        for (const TTipo tipo : Tipos) {
            SCOPED_TRACE(NomeDoTipo(tipo));
            const int n = ProvarTudoOuNada(Conexao(), tipo, escrever);
            if (comandos >= 0) {
                EXPECT_EQ(n, comandos) << "the write made another number of statements";
            }
            comandos = n;
            // The successful run is undone for the next kind, through the same write.
            if (FDesfazer)
                FDesfazer();
        }
        return comandos;
    }

    static THistorico Historico(int funcao) { return HistoricoDeTeste(funcao); }

    // A packet of extras (Ativo and a code field): marked codes and unmarked ones.
    static TDataPacket Extras(const QString& campo, const QList<int>& marcados,
                              const QList<int>& desmarcados = {})
    {
        return Direitos(campo, marcados, desmarcados);
    }

    std::function<void()> FDesfazer;

private:
    QString FPastaAnterior;
};

// Raises again after checking that the object kept its code (a new one stays new).
template <typename F> void MantemOCodigo(int antes, const std::function<int()>& codigo, F&& f)
{
    try {
        f();
    } catch (const Exception&) {
        EXPECT_EQ(codigo(), antes) << "a failed save changed the object's code";
        throw;
    }
}
} // namespace

TEST_F(TudoOuNada, NewUserWithExtraModulesAndFunctions)
{
    const int comandos = Provar([&] {
        TUsuario u;
        u.setNome(u"Novo Usuário"_s);
        u.setPerfil(std::make_unique<TUsuarioPerfil>(2, u"Operador"_s));
        u.setStatus(std::make_unique<TUsuarioStatus>(1, u"Ativo"_s));
        THistorico h = Historico(2);
        MantemOCodigo(
            0, [&] { return u.Codigo(); },
            [&] {
                u.Salvar(Extras(u"cdModulo"_s, {2}, {3}), Extras(u"cdFuncao"_s, {44, 64}, {3}), h);
            });
    });
    // The user, one module, two functions and the audit row at least.
    EXPECT_GE(comandos, 5);
}

// A new key taken meanwhile by another workstation (a unique violation at the insert) is
// tried again with the next key and the save succeeds whole; the same violation at any other
// statement fails the save and leaves nothing of it.
TEST_F(TudoOuNada, AKeyTakenMeanwhileIsTriedAgain)
{
    int retentadas = 0;
    for (int k = 1;; ++k) {
        const QString antes = FotografiaDoBanco(Conexao());
        const QString nome = u"Usuário %1"_s.arg(k);
        TFalhaInjetada::Armar(k, TTipo::Unicidade);
        bool falhou = false;
        try {
            TUsuario u;
            u.setNome(nome);
            u.setPerfil(std::make_unique<TUsuarioPerfil>(2, u"Operador"_s));
            u.setStatus(std::make_unique<TUsuarioStatus>(1, u"Ativo"_s));
            THistorico h = Historico(2);
            u.Salvar(Extras(u"cdModulo"_s, {2}), Extras(u"cdFuncao"_s, {44}), h);
        } catch (const Exception&) {
            falhou = true;
        }
        const bool disparou = TFalhaInjetada::Disparou();
        TFalhaInjetada::Desarmar();
        const int salvos =
            TQuery(Conexao(), u"SELECT COUNT(*) FROM tbUsuario WHERE nmUsuario = :n"_s).Valor({nome}).toInt();
        if (falhou) {
            EXPECT_EQ(FotografiaDoBanco(Conexao()), antes) << "statement " << k;
        } else {
            EXPECT_EQ(salvos, 1) << "statement " << k;
            retentadas += disparou ? 1 : 0;
        }
        if (!disparou)
            break;
    }
    // Tried again: the violation at the insert, and the one the seam puts on the release of the
    // insert's savepoint (the insert is then undone to the savepoint and made again).
    EXPECT_EQ(retentadas, 2) << "an insert of a new key was not tried again";
}

TEST_F(TudoOuNada, ChangedUserRewritesHisExtras)
{
    // The user holds extras first, so that the save deletes rows before it writes new ones.
    {
        const auto u = TUsuario::PegarUsuario(1);
        THistorico h = Historico(2);
        u->Salvar(Extras(u"cdModulo"_s, {2}), Extras(u"cdFuncao"_s, {44}), h);
    }
    const int comandos = Provar([&] {
        const auto u = TUsuario::PegarUsuario(1);
        u->setNome(u"Nome Alterado"_s);
        THistorico h = Historico(2);
        u->Salvar(Extras(u"cdModulo"_s, {3}, {2}), Extras(u"cdFuncao"_s, {64, 3}, {44}), h);
        FDesfazer = [] {
            const auto v = TUsuario::PegarUsuario(1);
            v->setNome(u"Administrador"_s);
            THistorico x = Historico(2);
            v->Salvar(Extras(u"cdModulo"_s, {2}), Extras(u"cdFuncao"_s, {44}), x);
        };
    });
    EXPECT_GE(comandos, 5);
}

TEST_F(TudoOuNada, NewAndChangedProfile)
{
    const int novo = Provar([&] {
        TUsuarioPerfil p(0, u"Conferente"_s);
        p.setModulos(TUsuarioPerfil::ListarModulos(2));
        p.setFuncoes(TUsuarioPerfil::ListarFuncoes(2));
        THistorico h = Historico(1);
        MantemOCodigo(
            0, [&] { return p.Codigo(); }, [&] { p.Salvar(h); });
        const int codigo = p.Codigo();
        FDesfazer = [codigo] {
            THistorico x = Historico(1);
            TUsuarioPerfil::Excluir(codigo, x);
        };
    });
    EXPECT_GE(novo, 4);

    FDesfazer = nullptr;
    const auto original = TUsuarioPerfil::PegarPerfil(2);
    const int alterado = Provar([&] {
        const auto p = TUsuarioPerfil::PegarPerfil(2);
        p->setNome(u"Operador Noturno"_s);
        // Every function granted: the links are rewritten.
        TDataPacket funcoes = p->Funcoes();
        for (int i = 0; i < funcoes.RecordCount(); ++i)
            funcoes.SetValue(i, funcoes.IndiceDoCampo(u"Ativo"_s), 1);
        p->setFuncoes(funcoes);
        THistorico h = Historico(1);
        p->Salvar(h);
        FDesfazer = [&original] {
            THistorico x = Historico(1);
            original->Salvar(x);
        };
    });
    EXPECT_GE(alterado, 4);
}

TEST_F(TudoOuNada, ParametersWithTheShelfLifeCascade)
{
    Executar(u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'FAB')"_s);
    const QVariantList validades = {6, QVariant(), 9};
    for (int codigo = 1; codigo <= validades.size(); ++codigo) {
        const QVariant& v = validades[codigo - 1];
        Executar(
            u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) VALUES (:c, 'F', :v)"_s,
            {codigo, v});
        Executar(u"INSERT INTO tbProduto (cdProduto, nmProduto, cdFabricante, ValidadeMinimaEntrada, "
                 u"ValidadeMinimaSaida) VALUES (:c, 'P', 1, :e, :s)"_s,
                 {codigo, v, v});
    }
    Executar(u"UPDATE tbParametro SET vlParametro = '6' WHERE nmParametro IN ('entValidadeMinimaPadrao', "
             u"'saiValidadeMinimaPadrao')"_s);
    const auto salvar = [](const QString& entrada, const QString& saida, const QString& cd) {
        TDataPacket p = TParametro::AtualizarParametros();
        TParametro::DefinirValor(p, u"entValidadeMinimaPadrao"_s, entrada);
        TParametro::DefinirValor(p, u"saiValidadeMinimaPadrao"_s, saida);
        TParametro::DefinirValor(p, u"IdentCD"_s, cd);
        THistorico h = Historico(3);
        TParametro::SalvarParametros(p, h);
    };
    FDesfazer = [&] { salvar(u"6"_s, u"6"_s, u"CD"_s); };
    const int comandos = Provar([&] { salvar(u"12"_s, u"15"_s, u"CD-SUL"_s); });
    // Three parameters with their audit rows and the cascades.
    EXPECT_GE(comandos, 8);
}

TEST_F(TudoOuNada, EmailRecipientsAreReplacedWhole)
{
    TDataPacket inicial = TParametro::ListarDestinatarios();
    inicial.AppendRow({QVariant(), u"a@zafo.com.br"_s});
    inicial.AppendRow({QVariant(), u"b@zafo.com.br"_s});
    TParametro::SalvarDestinatarios(inicial);
    FDesfazer = [inicial] { TParametro::SalvarDestinatarios(inicial); };
    const int comandos = Provar([&] {
        TDataPacket lista = TParametro::ListarDestinatarios();
        lista.RemoveRow(0);
        lista.AppendRow({QVariant(), u"c@zafo.com.br"_s});
        lista.AppendRow({QVariant(), u"d@zafo.com.br"_s});
        TParametro::SalvarDestinatarios(lista);
    });
    // The old list goes and three addresses come.
    EXPECT_GE(comandos, 4);
}

TEST_F(TudoOuNada, HistoryRowGoesWithTheCallersChange)
{
    const int comandos = Provar([&] {
        TConexao c = TdmPrincipal::Principal();
        TTransacao t(c);
        TQuery alterar(c, u"UPDATE tbUsuario SET nmUsuario = :n WHERE cdUsuario = 1"_s);
        alterar.SetParams({u"Outro Nome"_s});
        alterar.ExecSQL();
        THistorico h = Historico(2);
        h.setCodigoRegistro(1);
        h.setObservacao(u"Alteração de nome"_s);
        h.Salvar();
        t.Commit();
    });
    FDesfazer = nullptr;
    EXPECT_GE(comandos, 4);
}
