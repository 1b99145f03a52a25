// Many workstations writing at once: each worker is this test program started again on the
// same database (support/uTrabalhadores.h), released together with the others.
#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmParametro.h"
#include "frame/uDmPrincipal.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uTrabalhadores.h"
#include "frame/uFuncao.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 16;
constexpr int CodigoNomeRecusado = 3;

// The data modules a workstation has, on the database of the test's program folder.
struct TEstacao
{
    explicit TEstacao(const QString& pasta) : Principal(pasta)
    {
        if (!Principal.Conectado())
            throw Exception(Principal.ErroConexao());
    }
    TdmPrincipal Principal;
    TdmParametro Parametro;
    TdmHistorico Historico;
    TdmUsuarioStatus Status;
    TdmUsuarioPerfil Perfil;
    TdmUsuario Usuario;
};

THistorico Historico(Funcao funcao)
{
    return HistoricoDeTeste(funcao);
}

// Arguments: program folder, users per worker, worker index.
const bool UsuariosRegistrado = RegistrarTrabalho(u"usuarios"_s, [](const QStringList& a) {
    TEstacao estacao(a.at(0));
    const int quantos = a.at(1).toInt();
    AguardarLargada();
    for (int i = 0; i < quantos; ++i) {
        TUsuario u;
        u.setNome(u"Trabalhador %1-%2"_s.arg(a.at(2)).arg(i));
        u.setPerfil(std::make_unique<TUsuarioPerfil>(2, u"Operador"_s));
        u.setStatus(std::make_unique<TUsuarioStatus>(1, u"Ativo"_s));
        THistorico h = Historico(Funcao::CadastroUsuarios);
        SalvarDeNovoEmConflito([&] { u.Salvar(TDataPacket(), TDataPacket(), h); });
    }
    return 0;
});

// Arguments: program folder, worker index. Even workers all save the same name.
const bool PerfisRegistrado = RegistrarTrabalho(u"perfis"_s, [](const QStringList& a) {
    TEstacao estacao(a.at(0));
    const int indice = a.at(1).toInt();
    TUsuarioPerfil perfil(0, indice % 2 == 0 ? u"Perfil Concorrente"_s : u"Perfil %1"_s.arg(indice));
    AguardarLargada();
    THistorico h = Historico(Funcao::CadastroPerfisUsuario);
    try {
        SalvarDeNovoEmConflito([&] { perfil.Salvar(h); });
    } catch (const Exception& e) {
        std::cerr << e.Message().toStdString() << std::endl;
        return e.Message().startsWith(u"Nome do Perfil inválido!"_s) ? CodigoNomeRecusado : 1;
    }
    return 0;
});

// Arguments: program folder, worker index. Each loads the parameters, then all save a new
// minimum shelf life at once, as windows opened before any of them saved.
const bool ParametrosRegistrado = RegistrarTrabalho(u"parametros"_s, [](const QStringList& a) {
    TEstacao estacao(a.at(0));
    TDataPacket parametros = TParametro::AtualizarParametros();
    TParametro::DefinirValor(parametros, u"entValidadeMinimaPadrao"_s, QString::number(10 + a.at(1).toInt()));
    AguardarLargada();
    THistorico h = Historico(Funcao::ParametrosSistema);
    SalvarDeNovoEmConflito([&] { TParametro::SalvarParametros(parametros, h); });
    return 0;
});

class Concorrencia : public BancoTeste
{
protected:
    QVariant Escalar(const QString& sql) { return TQuery(Conexao(), sql).Valor(); }
    void Executar(const QString& sql) { TQuery(Conexao(), sql).ExecSQL(); }
    // Fails the test for each worker that did not end with an expected code.
    static void ConferirCodigos(const QList<TResultadoTrabalhador>& r,
                                std::initializer_list<int> aceitos = {0})
    {
        for (qsizetype i = 0; i < r.size(); ++i)
            EXPECT_TRUE(std::find(aceitos.begin(), aceitos.end(), r[i].Codigo) != aceitos.end())
                << "trabalhador " << i << ": " << r[i].Codigo << " " << r[i].Erro.toStdString();
    }
};

// Sixteen workstations creating users at once: every save gets its own key, none fails.
TEST_F(Concorrencia, SimultaneousNewUsersAllGetTheirOwnKeys)
{
    const int porEstacao = 5;
    const auto r = RodarTrabalhadores(u"usuarios"_s, Estacoes, {Pasta(), QString::number(porEstacao)});
    ConferirCodigos(r);
    EXPECT_EQ(Escalar(u"SELECT COUNT(*) FROM tbUsuario WHERE nmUsuario LIKE 'Trabalhador %'"_s).toInt(),
              Estacoes * porEstacao);
    EXPECT_EQ(Escalar(u"SELECT COUNT(DISTINCT cdUsuario) FROM tbUsuario"_s).toInt(),
              Escalar(u"SELECT COUNT(*) FROM tbUsuario"_s).toInt());
    // One audit row per save, each naming the user it saved.
    EXPECT_EQ(
        Escalar(u"SELECT COUNT(*) FROM tbHistorico h INNER JOIN tbUsuario u ON u.cdUsuario = h.cdRegistro "
                u"WHERE h.cdFuncao = %1 AND u.nmUsuario LIKE 'Trabalhador %'"_s.arg(
                    CodigoDe(Funcao::CadastroUsuarios)))
            .toInt(),
        Estacoes * porEstacao);
}

// Eight workstations saving the same new profile name at once: one wins, the others are
// told the name exists; the other names are all saved.
TEST_F(Concorrencia, SimultaneousSameProfileNameIsSavedOnce)
{
    const auto r = RodarTrabalhadores(u"perfis"_s, Estacoes, {Pasta()});
    ConferirCodigos(r, {0, CodigoNomeRecusado});
    int venceram = 0;
    for (qsizetype i = 0; i < r.size(); i += 2)
        venceram += r[i].Codigo == 0 ? 1 : 0;
    EXPECT_EQ(venceram, 1);
    for (qsizetype i = 1; i < r.size(); i += 2)
        EXPECT_EQ(r[i].Codigo, 0) << r[i].Erro.toStdString();
    EXPECT_EQ(
        Escalar(u"SELECT COUNT(*) FROM tbUsuarioPerfil WHERE nmPerfil = 'Perfil Concorrente'"_s).toInt(), 1);
    EXPECT_EQ(Escalar(u"SELECT COUNT(*) FROM tbUsuarioPerfil WHERE nmPerfil LIKE 'Perfil %'"_s).toInt(),
              1 + Estacoes / 2);
}

// Parameter windows loaded before any of them saved, all saving a new shelf life at once:
// the parameter and every row that followed its default end at the same value.
TEST_F(Concorrencia, SimultaneousParameterSavesLeaveTheCascadeConsistent)
{
    Executar(u"UPDATE tbParametro SET vlParametro = '6' WHERE nmParametro = 'entValidadeMinimaPadrao'"_s);
    Executar(u"INSERT INTO tbFabricante (cdFabricante, nmFabricante) VALUES (1, 'FAB')"_s);
    for (int c = 1; c <= 4; ++c) {
        const QString v = c == 4 ? u"9"_s : u"6"_s; // the fourth keeps a shelf life of its own
        Executar(
            u"INSERT INTO tbFornecedor (cdFornecedor, nmFornecedor, ValidadeMinima) VALUES (%1, 'F', %2)"_s
                .arg(c)
                .arg(v));
        Executar(u"INSERT INTO tbProduto (cdProduto, nmProduto, cdFabricante, ValidadeMinimaEntrada) "
                 u"VALUES (%1, 'P', 1, %2)"_s.arg(c)
                     .arg(v));
    }
    const auto r = RodarTrabalhadores(u"parametros"_s, Estacoes, {Pasta()});
    ConferirCodigos(r);
    const QString final =
        Escalar(u"SELECT vlParametro FROM tbParametro WHERE nmParametro = 'entValidadeMinimaPadrao'"_s)
            .toString();
    EXPECT_NE(final, u"6"_s);
    EXPECT_EQ(Escalar(u"SELECT COUNT(*) FROM tbFornecedor WHERE ValidadeMinima = "_s + final).toInt(), 3);
    EXPECT_EQ(Escalar(u"SELECT COUNT(*) FROM tbProduto WHERE ValidadeMinimaEntrada = "_s + final).toInt(), 3);
    EXPECT_EQ(Escalar(u"SELECT ValidadeMinima FROM tbFornecedor WHERE cdFornecedor = 4"_s).toInt(), 9);
}

} // namespace
