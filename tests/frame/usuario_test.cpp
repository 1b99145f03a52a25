#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uTHistorico.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "frame/uTUsuarioStatus.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
class Usuario : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        FHistorico = std::make_unique<TdmHistorico>();
        FStatus = std::make_unique<TdmUsuarioStatus>();
        FPerfil = std::make_unique<TdmUsuarioPerfil>();
        FUsuario = std::make_unique<TdmUsuario>();
    }
    void TearDown() override
    {
        FUsuario.reset();
        FPerfil.reset();
        FStatus.reset();
        FHistorico.reset();
        BancoTeste::TearDown();
    }

    void Executar(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        q.ExecSQL();
    }
    QVariant Valor(const QString& sql, const QVariantList& valores = {})
    {
        TQuery q(Conexao(), sql);
        if (!valores.isEmpty())
            q.SetParams(valores);
        q.Open();
        return q.Eof() ? QVariant() : q.Field(0);
    }
    int Contar(const QString& tabela) { return Valor(u"SELECT COUNT(*) FROM "_s + tabela).toInt(); }

    void NovoPerfil(int codigo, const QString& nome, const QList<int>& funcoes,
                    const QList<int>& modulos = {})
    {
        Executar(u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (:c, :n)"_s, {codigo, nome});
        for (int f : funcoes)
            Executar(u"INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (:p, :f)"_s,
                     {codigo, f});
        for (int m : modulos)
            Executar(u"INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (:p, :m)"_s,
                     {codigo, m});
    }
    void NovoUsuario(int codigo, const QString& nome, int perfil = 2, const QString& senha = u"segredo"_s,
                     int status = 1)
    {
        Executar(u"INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                 u"VALUES (:c, :p, :n, :s, :st)"_s,
                 {codigo, perfil, nome, Criptografar(senha), status});
    }

    static THistorico Historico() { return HistoricoDeTeste(Funcao::CadastroUsuarios); }

    // A packet of extras (Ativo plus a code field) with the given codes marked.
    static TDataPacket Extras(const QString& campo, const QList<int>& marcados,
                              const QList<int>& desmarcados = {})
    {
        return Direitos(campo, marcados, desmarcados);
    }

    static std::multiset<int> Codigos(const TDataPacket& p, const QString& campo)
    {
        std::multiset<int> r;
        const int c = p.IndiceDoCampo(campo);
        for (int i = 0; i < p.RecordCount(); ++i)
            r.insert(p.Value(i, c).toInt());
        return r;
    }
    static QStringList Nomes(const TDataPacket& p, const QString& campo)
    {
        QStringList r;
        const int c = p.IndiceDoCampo(campo);
        for (int i = 0; i < p.RecordCount(); ++i)
            r << p.Value(i, c).toString();
        return r;
    }

private:
    std::unique_ptr<TdmHistorico> FHistorico;
    std::unique_ptr<TdmUsuarioStatus> FStatus;
    std::unique_ptr<TdmUsuarioPerfil> FPerfil;
    std::unique_ptr<TdmUsuario> FUsuario;
};

// A function both granted by the profile and held as an extra must appear once, or the
// right tests and the function lists count it twice.
TEST_F(Usuario, FuncoesConcedidasSaoAUniaoSemRepeticao)
{
    NovoPerfil(10, u"Conferente"_s, {2, 9});
    NovoUsuario(50, u"Carla"_s, 10);
    Executar(u"INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (50, 9), (50, 64)"_s);

    const auto u = TUsuario::PegarUsuario(50);
    EXPECT_EQ(Codigos(u->Funcoes(), u"cdFuncao"_s), (std::multiset<int>{2, 9, 64}));
    EXPECT_TRUE(Nomes(u->Funcoes(), u"nmFuncao"_s).contains(u"Cadastro de Endereços"_s));
    EXPECT_TRUE(TUsuario::ValidarAcessoUserFunction(*u, 64));
    EXPECT_FALSE(TUsuario::ValidarAcessoUserFunction(*u, 3));
    // Profile functions only.
    EXPECT_TRUE(TUsuario::ValidarFuncao(10, CodigoDe(Funcao::CadastroProdutos)));
    EXPECT_FALSE(TUsuario::ValidarFuncao(10, CodigoDe(Funcao::CadastroEnderecos)));

    // Rights granted after the load count only from the next load.
    Executar(u"INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (50, 3)"_s);
    EXPECT_FALSE(TUsuario::ValidarAcessoUserFunction(*u, 3));
    EXPECT_TRUE(TUsuario::ValidarAcessoUserFunction(*TUsuario::PegarUsuario(50), 3));
}

TEST_F(Usuario, PegarUsuarioCarregaPerfilStatusESenha)
{
    const auto u = TUsuario::PegarUsuario(2);
    EXPECT_EQ(u->Nome(), u"Operador"_s);
    EXPECT_EQ(u->Perfil().Codigo(), 2);
    EXPECT_EQ(u->Perfil().Nome(), u"Operador"_s);
    EXPECT_EQ(u->Status().Codigo(), 1);
    EXPECT_EQ(u->Status().Nome(), u"Ativo"_s);
    EXPECT_EQ(u->Senha(), TUsuario::SenhaPadrao());

    // User 0 can be loaded; unknown codes give the message without any prefix.
    EXPECT_EQ(TUsuario::PegarUsuario(0)->Codigo(), 0);
    EXPECT_EQ(Erro([] { TUsuario::PegarUsuario(999); }), u"Usuário não encontrado!"_s);
}

// The login test reports the first failing check: a wrong password always says so,
// even for an inactive user without the module.
TEST_F(Usuario, ValidarAcessoTestaSenhaStatusEModuloNessaOrdem)
{
    NovoPerfil(10, u"Sem módulo"_s, {}, {4});
    NovoPerfil(11, u"Com módulo"_s, {}, {1});
    NovoUsuario(60, u"Inativo sem módulo"_s, 10, u"Abc"_s, 2);
    NovoUsuario(61, u"Ativo sem módulo"_s, 10, u"Abc"_s, 1);
    NovoUsuario(62, u"Módulo extra"_s, 10, u"Abc"_s, 1);
    NovoUsuario(63, u"Módulo do perfil"_s, 11, u"Abc"_s, 1);
    Executar(u"INSERT INTO tbUsuarioModulo (cdUsuario, cdModulo) VALUES (62, 1)"_s);

    const QString senha = u"Senha inválida!"_s;
    const QString inativo = u"Usuário inativo!\rO usuário informado está com o seu acesso inativado!"_s;
    const QString modulo =
        u"Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo."_s;
    struct Caso
    {
        int usuario;
        QString senha;
        QString esperado;
    };
    const Caso casos[] = {
        {60, u"errada"_s, senha}, {60, u"abc"_s, senha}, {60, u"Abc "_s, senha}, {60, u"Abc"_s, inativo},
        {61, u"Abc"_s, modulo},   {62, u"Abc"_s, {}},    {63, u"Abc"_s, {}},
    };
    for (const Caso& c : casos) {
        const auto u = TUsuario::PegarUsuario(c.usuario);
        EXPECT_EQ(Erro([&] { u->ValidarAcesso(1, c.senha); }), c.esperado)
            << "usuário " << c.usuario << " senha " << c.senha.toStdString();
    }
}

// The login and the user windows show these messages as they are written; the log line
// still names the class that refused.
TEST_F(Usuario, RecusasChegamComOTextoExatoEOLogNomeiaAClasse)
{
    const QString pastaAnterior = PastaDoPrograma();
    DefinirPastaDoPrograma(Pasta());
    TLoggerSingleton::Reiniciar();
    const auto ultimaLinha = [] {
        QFile f(TLoggerSingleton::ObterInstancia().LogFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        QStringList linhas = QString::fromUtf8(f.readAll()).split(u"\r\n"_s);
        linhas.removeAll(QString());
        return linhas.isEmpty() ? QString() : linhas.last();
    };

    const auto u = TUsuario::PegarUsuario(2);
    EXPECT_EQ(Erro([&] { u->ValidarAcesso(1, u"errada"_s); }), u"Senha inválida!"_s);
    EXPECT_TRUE(ultimaLinha().endsWith(u"[ERROR] [TUsuario] Senha inválida!"_s))
        << ultimaLinha().toStdString();

    TUsuarioPerfil copia(0, u"Operador"_s);
    THistorico h = Historico();
    const QString nome = u"Nome do Perfil inválido!\rJá existe outro perfil registrado com esse nome"_s;
    EXPECT_EQ(Erro([&] { copia.Salvar(h); }), nome);
    EXPECT_TRUE(ultimaLinha().endsWith(u"[ERROR] [TUsuarioPerfil] "_s + nome)) << ultimaLinha().toStdString();

    TLoggerSingleton::Reiniciar();
    DefinirPastaDoPrograma(pastaAnterior);
}

TEST_F(Usuario, SalvarNovoUsuarioComExtrasGravaHistorico)
{
    const int maior = Valor(u"SELECT MAX(cdUsuario) FROM tbUsuario"_s).toInt();
    TUsuario u;
    u.setNome(u"Novo Usuário"_s);
    u.setSenha(u"qualquer"_s);
    u.setPerfil(std::make_unique<TUsuarioPerfil>(2, u"Operador"_s));
    u.setStatus(std::make_unique<TUsuarioStatus>(1, u"Ativo"_s));
    THistorico h = Historico();
    u.Salvar(Extras(u"cdModulo"_s, {2}, {3}), Extras(u"cdFuncao"_s, {44, 64}, {3}), h);

    ASSERT_EQ(u.Codigo(), maior + 1);
    // A new user always receives the default password, whatever Senha held.
    EXPECT_EQ(u.Senha(), TUsuario::SenhaPadrao());
    EXPECT_EQ(Valor(u"SELECT Senha FROM tbUsuario WHERE cdUsuario = :c"_s, {u.Codigo()}).toString(),
              Criptografar(TUsuario::SenhaPadrao()));
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioModulo WHERE cdUsuario = :c"_s, {u.Codigo()}).toInt(), 1);
    EXPECT_EQ(
        Valor(u"SELECT SUM(cdFuncao) FROM tbUsuarioFuncao WHERE cdUsuario = :c"_s, {u.Codigo()}).toInt(),
        44 + 64);
    const TDataPacket hist = THistorico::Pesquisar(2, u.Codigo());
    ASSERT_EQ(hist.RecordCount(), 1);
    EXPECT_EQ(Nomes(hist, u"Observacao"_s).first(), u"Cadastro de Novo Usuário: Novo Usuário"_s);

    // Saving again rewrites the extras as a whole and keeps the current password.
    const auto carregado = TUsuario::PegarUsuario(u.Codigo());
    carregado->setSenha(u"Trocada1"_s);
    THistorico h2 = Historico();
    carregado->Salvar(Extras(u"cdModulo"_s, {}), Extras(u"cdFuncao"_s, {3}), h2);
    EXPECT_EQ(carregado->Codigo(), u.Codigo());
    EXPECT_EQ(TUsuario::PegarUsuario(u.Codigo())->Senha(), u"Trocada1"_s);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioModulo WHERE cdUsuario = :c"_s, {u.Codigo()}).toInt(), 0);
    EXPECT_EQ(Codigos(TUsuario::PegarUsuario(u.Codigo())->ListarFuncoesExtras(2), u"cdFuncao"_s).count(3),
              1u);
    EXPECT_EQ(Valor(u"SELECT cdFuncao FROM tbUsuarioFuncao WHERE cdUsuario = :c"_s, {u.Codigo()}).toInt(), 3);
    EXPECT_EQ(Nomes(THistorico::Pesquisar(2, u.Codigo()), u"Observacao"_s).first(),
              u"Alteração do Cadastro do Usuário: Novo Usuário"_s);
}

// A failure anywhere in the save (here an extra function that does not exist, written
// after the user row) must take the user row and the audit row back with it.
TEST_F(Usuario, SalvarQueFalhaNaoDeixaLinhaNemHistorico)
{
    const int usuarios = Contar(u"tbUsuario"_s);
    const int historico = Contar(u"tbHistorico"_s);
    const int funcoes = Contar(u"tbUsuarioFuncao"_s);

    TUsuario u;
    u.setNome(u"Falha"_s);
    u.setPerfil(std::make_unique<TUsuarioPerfil>(2, u"Operador"_s));
    u.setStatus(std::make_unique<TUsuarioStatus>(1, u"Ativo"_s));
    THistorico h = Historico();
    const QString msg = Erro([&] {
        u.Salvar(Extras(u"cdModulo"_s, {}), Extras(u"cdFuncao"_s, {2, 9999}), h);
    });
    // The database's own message, as it is.
    EXPECT_FALSE(msg.isEmpty());
    EXPECT_FALSE(msg.startsWith(u'[')) << msg.toStdString();
    EXPECT_EQ(u.Codigo(), 0);
    EXPECT_EQ(Contar(u"tbUsuario"_s), usuarios);
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico);
    EXPECT_EQ(Contar(u"tbUsuarioFuncao"_s), funcoes);

    // An unknown profile fails at the user row itself; an existing user keeps his code.
    const auto op = TUsuario::PegarUsuario(2);
    op->setPerfil(std::make_unique<TUsuarioPerfil>(777, u"Inexistente"_s));
    EXPECT_FALSE(
        Erro([&] { op->Salvar(Extras(u"cdModulo"_s, {}), Extras(u"cdFuncao"_s, {}), h); }).isEmpty());
    EXPECT_EQ(op->Codigo(), 2);
    EXPECT_EQ(Valor(u"SELECT cdPerfil FROM tbUsuario WHERE cdUsuario = 2"_s).toInt(), 2);
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico);
}

TEST_F(Usuario, ExcluirUsuario)
{
    NovoUsuario(70, u"Sem vínculos"_s);
    NovoUsuario(71, u"Com extra"_s);
    Executar(u"INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (71, 3)"_s);

    THistorico h = Historico();
    TUsuario::Excluir(70, h);
    EXPECT_TRUE(Valor(u"SELECT cdUsuario FROM tbUsuario WHERE cdUsuario = 70"_s).isNull());
    EXPECT_EQ(Nomes(THistorico::Pesquisar(2, 70), u"Observacao"_s),
              QStringList{u"Exclusão do Cadastro do Usuário"_s});

    const int historico = Contar(u"tbHistorico"_s);
    EXPECT_EQ(Erro([&] { TUsuario::Excluir(71, h); }),
              u"Operação inválida!\rExistem vínculos que impedem a exclusão deste usuário. "
              u"\rUtilize o campo \"Status\" para inativá-lo."_s);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuario WHERE cdUsuario = 71"_s).toInt(), 1);
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico);

    // A code that is not there (already deleted elsewhere) is a failure, not a success
    // with an audit row about nothing.
    EXPECT_EQ(Erro([&] { TUsuario::Excluir(70, h); }), u"Usuário não encontrado!"_s);
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico);
}

// Only a row that still refers to the one deleted means "links"; any other failure (here
// the audit table is missing) must show its own message, and nothing is deleted.
TEST_F(Usuario, ExclusaoComOutraFalhaMantemAMensagemDoBanco)
{
    NovoUsuario(72, u"Sem vínculos"_s);
    NovoPerfil(30, u"Sem usuários"_s, {2}, {1});
    Executar(u"ALTER TABLE tbHistorico RENAME TO tbHistoricoAusente"_s);

    THistorico h = Historico();
    struct Caso
    {
        const char* nome;
        std::function<void()> excluir;
        QString vinculos;
    };
    const Caso casos[] = {
        {"usuário", [&] { TUsuario::Excluir(72, h); }, u"Existem vínculos"_s},
        {"perfil", [&] { TUsuarioPerfil::Excluir(30, h); }, u"Existem usuários"_s},
    };
    for (const Caso& c : casos) {
        const QString msg = Erro(c.excluir);
        EXPECT_FALSE(msg.isEmpty()) << c.nome;
        EXPECT_FALSE(msg.contains(c.vinculos)) << c.nome << ": " << msg.toStdString();
        EXPECT_TRUE(msg.contains(u"tbhistorico"_s, Qt::CaseInsensitive))
            << c.nome << ": " << msg.toStdString();
    }
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuario WHERE cdUsuario = 72"_s).toInt(), 1);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfil WHERE cdPerfil = 30"_s).toInt(), 1);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = 30"_s).toInt(), 1);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilModulo WHERE cdPerfil = 30"_s).toInt(), 1);
}

// The link is recognised by the driver's error code, so a server that writes its
// messages in another language still gives the link message.
TEST_F(Usuario, ViolacaoDeChaveEstrangeiraReconhecidaPeloCodigoDoBanco)
{
    const auto falha = [&](const QString& sql) {
        try {
            Executar(sql);
        } catch (const Exception& e) {
            return e;
        }
        return Exception(QString());
    };
    // The backend's own errors carry their code.
    const Exception vinculo = falha(u"DELETE FROM tbUsuarioPerfil WHERE cdPerfil = 2"_s);
    EXPECT_FALSE(vinculo.CodigoBanco().isEmpty()) << vinculo.Message().toStdString();
    EXPECT_TRUE(TQuery::ViolacaoDeChaveEstrangeira(vinculo)) << vinculo.CodigoBanco().toStdString();
    const Exception repetido = falha(u"INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (2, 'x')"_s);
    EXPECT_FALSE(repetido.CodigoBanco().isEmpty()) << repetido.Message().toStdString();
    EXPECT_FALSE(TQuery::ViolacaoDeChaveEstrangeira(repetido)) << repetido.CodigoBanco().toStdString();

    struct Caso
    {
        QString mensagem, codigo;
        bool vinculo;
    };
    const Caso casos[] = {
        // PostgreSQL with Portuguese messages.
        {u"atualização ou exclusão em tabela \"tbusuarioperfil\" viola restrição de chave estrangeira"_s,
         u"23503"_s, true},
        {u"FOREIGN KEY constraint failed"_s, u"787"_s, true},
        {u"FOREIGN KEY constraint failed"_s, u"19"_s, true},
        {u"UNIQUE constraint failed: tbUsuarioPerfil.cdPerfil"_s, u"19"_s, false},
        {u"duplicate key value violates unique constraint"_s, u"23505"_s, false},
        {u"canceling statement due to statement timeout"_s, u"57014"_s, false},
        // The text alone is not enough: only the database says what failed.
        {u"update or delete violates foreign key constraint"_s, QString(), false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TQuery::ViolacaoDeChaveEstrangeira(Exception::DoBanco(c.mensagem, c.codigo)), c.vinculo)
            << c.codigo.toStdString() << " " << c.mensagem.toStdString();
}

// The stored form is the one the suite's other programs read: each character scrambled
// by Criptografar (one XOR with 0x3E).
TEST_F(Usuario, SenhaArmazenadaEmbaralhadaEVoltaIgual)
{
    const QString senhas[] = {u"nova"_s, u"Çedilha º ª"_s, u"a b'c\"%"_s, QString(20, u'x')};
    for (const QString& s : senhas) {
        TUsuario::AlterarSenha(2, s);
        const QString guardada = Valor(u"SELECT Senha FROM tbUsuario WHERE cdUsuario = 2"_s).toString();
        ASSERT_EQ(guardada.size(), s.size());
        for (int i = 0; i < s.size(); ++i)
            EXPECT_EQ(guardada[i].unicode(), s[i].unicode() ^ 0x3E) << s.toStdString();
        EXPECT_EQ(TUsuario::PegarUsuario(2)->Senha(), s);
    }
    // The seeded users hold the default password in the same form.
    EXPECT_EQ(TUsuario::PegarUsuario(1)->Senha(), TUsuario::SenhaPadrao());
}

// ">" scrambles to the NUL character, which a text column does not keep, and the change
// statement holds 20 characters: such passwords are refused, never stored cut.
TEST_F(Usuario, AlterarSenhaRecusaSenhaQueNaoVoltaIgual)
{
    TUsuario::AlterarSenha(2, u"valida"_s);
    struct Caso
    {
        QString senha;
        QString esperado;
    };
    const Caso casos[] = {
        {u"a>b"_s, u"Nova senha inválida!\rO caractere \">\" não pode ser usado na senha."_s},
        {QString(21, u'x'), u"Nova senha inválida!\rA senha pode ter no máximo 20 caracteres."_s},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Erro([&] { TUsuario::AlterarSenha(2, c.senha); }), c.esperado);
        EXPECT_EQ(TUsuario::PegarUsuario(2)->Senha(), u"valida"_s);
    }
    EXPECT_FALSE(Erro([] { TUsuario::AlterarSenha(999, u"abc"_s); }).isEmpty());
}

TEST_F(Usuario, ValidarNovaSenhaInformaSoAUltimaFalha)
{
    const auto u = TUsuario::PegarUsuario(2); // password "123", the default
    TUsuario::AlterarSenha(2, u"Atual1"_s);
    const auto v = TUsuario::PegarUsuario(2);
    struct Caso
    {
        QString atual, nova, confirmacao, esperado;
    };
    const Caso casos[] = {
        {u"errada"_s, u"Outra"_s, u"Outra"_s, u"Senha atual inválida!"_s},
        {u"Atual1"_s, u"Atual1"_s, u"Atual1"_s, u"A Nova Senha não pode ser igual a Senha Atual!"_s},
        {u"Atual1"_s, u"ATUAL1"_s, u"ATUAL1"_s, {}},
        {u"Atual1"_s, u"   "_s, u"   "_s, u"Preencha o campo Nova Senha!"_s},
        {u"Atual1"_s, u"123"_s, u"123"_s, u"A Nova Senha não pode ser igual a senha padrão '123'"_s},
        {u"Atual1"_s, u"123"_s, u"124"_s, u"Confirmação da nova senha não confere!"_s},
        {u"errada"_s, u"a>b"_s, u"a>b"_s,
         u"Nova senha inválida!\rO caractere \">\" não pode ser usado na senha."_s},
        {u"Atual1"_s, u"Nova9"_s, u"Nova9"_s, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(v->ValidarNovaSenha(c.atual, c.nova, c.confirmacao), c.esperado) << c.nova.toStdString();
    EXPECT_EQ(u->Senha(), TUsuario::SenhaPadrao());
}

// Typed text is bound, never pasted into SQL, and its "%" and "_" are plain characters.
TEST_F(Usuario, PesquisaPorNomeTrataAspasECuringasComoTexto)
{
    NovoUsuario(80, u"O'Brien"_s);
    NovoUsuario(81, u"50% Desconto"_s);
    NovoUsuario(82, u"500 Desconto"_s);
    NovoUsuario(83, u"Ana_Bia"_s);
    NovoUsuario(84, u"AnaXBia"_s);
    NovoUsuario(85, u"Barra \\ invertida"_s);
    struct Caso
    {
        QString nome;
        QStringList esperado;
    };
    const Caso casos[] = {
        {u"O'Brien"_s, {u"O'Brien"_s}}, {u"o'brien"_s, {u"O'Brien"_s}},       {u"50%"_s, {u"50% Desconto"_s}},
        {u"Ana_"_s, {u"Ana_Bia"_s}},    {u"\\"_s, {u"Barra \\ invertida"_s}}, {u"' OR 1=1 --"_s, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Nomes(TUsuario::Pesquisar({}, c.nome), u"nmUsuario"_s), c.esperado) << c.nome.toStdString();
    EXPECT_EQ(Nomes(TUsuario::Pesquisar(u" 81 "_s, {}), u"nmUsuario"_s), QStringList{u"50% Desconto"_s});
    EXPECT_EQ(Nomes(TUsuarioPerfil::Pesquisar({}, u"%"_s), u"nmPerfil"_s), QStringList{});
}

TEST_F(Usuario, PerfilZeroNuncaListado)
{
    const TDataPacket todos = TUsuarioPerfil::Pesquisar({}, {});
    EXPECT_EQ(Codigos(todos, u"cdPerfil"_s), (std::multiset<int>{1, 2}));
    EXPECT_EQ(TUsuarioPerfil::Pesquisar(u"0"_s, {}).RecordCount(), 0);
    EXPECT_EQ(Erro([] { TUsuarioPerfil::PegarPerfil(0); }), u"Código do Perfil inválido!"_s);
    EXPECT_EQ(Erro([] { TUsuarioPerfil::PegarPerfil(55); }), u"Código do Perfil inválido!"_s);
}

TEST_F(Usuario, PerfilCarregaSalvaEExclui)
{
    const auto op = TUsuarioPerfil::PegarPerfil(2);
    EXPECT_EQ(op->Nome(), u"Operador"_s);
    EXPECT_EQ(op->Modulos().RecordCount(), Contar(u"tbModulo"_s));
    EXPECT_EQ(op->Funcoes().RecordCount(), Contar(u"tbFuncao"_s));
    int marcados = 0;
    for (int i = 0; i < op->Funcoes().RecordCount(); ++i)
        marcados += op->Funcoes().Value(i, op->Funcoes().IndiceDoCampo(u"Ativo"_s)).toInt();
    EXPECT_EQ(marcados, 6);
    EXPECT_EQ(Codigos(TUsuarioPerfil::ListarFuncoes(0), u"Ativo"_s).count(1), 0u);

    // A name containing another profile's name is allowed; the same name is not.
    TUsuarioPerfil novo(0, u"Operador Noturno"_s);
    novo.setModulos(TUsuarioPerfil::ListarModulos(2));
    novo.setFuncoes(TUsuarioPerfil::ListarFuncoes(2));
    THistorico h = Historico();
    h.setCodigoFuncao(CodigoDe(Funcao::CadastroPerfisUsuario));
    novo.Salvar(h);
    EXPECT_EQ(novo.Codigo(), 3);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = 3"_s).toInt(), 6);
    EXPECT_EQ(Nomes(THistorico::Pesquisar(1, 3), u"Observacao"_s),
              QStringList{u"Cadastro de Novo Perfil de Usuário: Operador Noturno"_s});

    TUsuarioPerfil copia(0, u"Operador"_s);
    EXPECT_EQ(Erro([&] { copia.Salvar(h); }),
              u"Nome do Perfil inválido!\rJá existe outro perfil registrado com esse nome"_s);
    EXPECT_EQ(copia.Codigo(), 0);

    // Deleting a profile that a user holds changes nothing.
    const int historico = Contar(u"tbHistorico"_s);
    EXPECT_EQ(Erro([&] { TUsuarioPerfil::Excluir(2, h); }),
              u"Operação inválida!\rExistem usuários cadastrados com este perfil.\rAltere o "
              u"perfil destes usuários antes de realizar esta exclusão."_s);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = 2"_s).toInt(), 6);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfil WHERE cdPerfil = 2"_s).toInt(), 1);
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico);

    // A profile no user holds goes with its links, so a later profile 3 starts empty.
    TUsuarioPerfil::Excluir(3, h);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = 3"_s).toInt(), 0);
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico + 1);

    EXPECT_EQ(TUsuarioPerfil::PegarModulo(1), u"Gestor"_s);
    EXPECT_EQ(TUsuarioPerfil::PegarFuncao(CodigoDe(Funcao::EnderecamentoDesvincularPicking)),
              u"Endereçamento - Desvincular Picking"_s);
    EXPECT_EQ(TUsuarioPerfil::PegarFuncao(12345), QString());
}

// A profile save that fails after its row and its module links were written (an unknown
// function) must leave no profile, no link and no audit row, and keep the code; an
// existing profile keeps its name and its old links.
TEST_F(Usuario, PerfilQueFalhaAoSalvarNaoDeixaNada)
{
    const auto contagens = [&] {
        return QList<int>{Contar(u"tbUsuarioPerfil"_s), Contar(u"tbUsuarioPerfilModulo"_s),
                          Contar(u"tbUsuarioPerfilFuncao"_s), Contar(u"tbHistorico"_s)};
    };
    const QList<int> antes = contagens();
    THistorico h = Historico();
    h.setCodigoFuncao(CodigoDe(Funcao::CadastroPerfisUsuario));

    TUsuarioPerfil novo(0, u"Perfil Falho"_s);
    novo.setModulos(Extras(u"cdModulo"_s, {1, 2}));
    novo.setFuncoes(Extras(u"cdFuncao"_s, {2, 9999}));
    EXPECT_FALSE(Erro([&] { novo.Salvar(h); }).isEmpty());
    EXPECT_EQ(novo.Codigo(), 0);
    EXPECT_EQ(contagens(), antes);
    EXPECT_TRUE(TUsuarioPerfil::Pesquisar({}, u"Perfil Falho"_s).IsEmpty());

    const auto op = TUsuarioPerfil::PegarPerfil(2);
    op->setNome(u"Operador Renomeado"_s);
    op->setFuncoes(Extras(u"cdFuncao"_s, {9999}));
    EXPECT_FALSE(Erro([&] { op->Salvar(h); }).isEmpty());
    EXPECT_EQ(op->Codigo(), 2);
    EXPECT_EQ(contagens(), antes);
    EXPECT_EQ(TUsuarioPerfil::PegarPerfil(2)->Nome(), u"Operador"_s);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = 2"_s).toInt(), 6);
}

// Saving or deleting a profile that is no longer there (deleted from another workstation)
// is a failure: no audit row, no success.
TEST_F(Usuario, PerfilInexistenteNaoSalvaNemExclui)
{
    const int historico = Contar(u"tbHistorico"_s);
    THistorico h = Historico();
    TUsuarioPerfil fantasma(55, u"Fantasma"_s);
    fantasma.setModulos(Extras(u"cdModulo"_s, {}));
    fantasma.setFuncoes(Extras(u"cdFuncao"_s, {}));
    EXPECT_EQ(Erro([&] { fantasma.Salvar(h); }), u"Código do Perfil inválido!"_s);
    EXPECT_EQ(fantasma.Codigo(), 55);
    EXPECT_EQ(Erro([&] { TUsuarioPerfil::Excluir(55, h); }), u"Código do Perfil inválido!"_s);
    EXPECT_EQ(Contar(u"tbHistorico"_s), historico);
}

// A profile whose rights lists were never loaded saves its name and leaves its rights as
// they are (a rename must not revoke every right, nor fail on the missing lists).
TEST_F(Usuario, PerfilSemListasCarregadasSalvaEMantemOsDireitos)
{
    NovoPerfil(60, u"Conferentes"_s, {3, 44}, {2});
    THistorico h = Historico();
    TUsuarioPerfil renomeado(60, u"Conferentes do Turno B"_s);
    EXPECT_EQ(Erro([&] { renomeado.Salvar(h); }), QString());
    EXPECT_EQ(Valor(u"SELECT nmPerfil FROM tbUsuarioPerfil WHERE cdPerfil = 60"_s).toString(),
              u"Conferentes do Turno B"_s);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = 60"_s).toInt(), 2);
    EXPECT_EQ(Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilModulo WHERE cdPerfil = 60"_s).toInt(), 1);

    TUsuarioPerfil novo(0, u"Recém-criado"_s);
    EXPECT_EQ(Erro([&] { novo.Salvar(h); }), QString());
    EXPECT_GT(novo.Codigo(), 60);
    EXPECT_EQ(
        Valor(u"SELECT COUNT(*) FROM tbUsuarioPerfilFuncao WHERE cdPerfil = :c"_s, {novo.Codigo()}).toInt(),
        0);
}

TEST_F(Usuario, ExtrasForaDoPerfilMarcadosParaOUsuario)
{
    Executar(u"INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (2, 64), (2, 9)"_s);
    const auto u = TUsuario::PegarUsuario(2);
    const TDataPacket f = u->ListarFuncoesExtras(2);
    EXPECT_EQ(f.RecordCount(), Contar(u"tbFuncao"_s) - 6);
    const std::multiset<int> codigos = Codigos(f, u"cdFuncao"_s);
    EXPECT_EQ(codigos.count(9), 0u); // held by the profile
    for (int i = 0; i < f.RecordCount(); ++i)
        EXPECT_EQ(f.Value(i, f.IndiceDoCampo(u"Ativo"_s)).toInt(), f.Value(i, 1).toInt() == 64 ? 1 : 0);
    // A profile that holds every function leaves no extras.
    EXPECT_EQ(u->ListarFuncoesExtras(1).RecordCount(), 0);
    EXPECT_EQ(Codigos(u->ListarModulosExtras(2), u"cdModulo"_s).count(1), 0u);
    EXPECT_EQ(TUsuarioStatus::ListarStatus().RecordCount(), 2);
}

TEST_F(Usuario, RelatorioUsuarioFuncaoFiltraPorCodigoExato)
{
    NovoPerfil(20, u"Relatório"_s, {2, 3}, {1, 4});
    for (int c : {12, 120, 121})
        NovoUsuario(c, u"Usuário %1"_s.arg(c), 20);
    const TDataPacket so12 = TUsuario::RelUSuarioFuncao(12, 0, 0, 0);
    EXPECT_EQ(Codigos(so12, u"CdUsuario"_s), (std::multiset<int>{12, 12})); // module 4 left out
    EXPECT_EQ(Nomes(so12, u"nmFuncao"_s),
              (QStringList{u"Cadastro de Usuários"_s, u"Parâmetros do Sistema"_s}));
    EXPECT_EQ(TUsuario::RelUSuarioFuncao(0, 20, 0, 3).RecordCount(), 3);
    EXPECT_EQ(TUsuario::RelUSuarioFuncao(0, 20, 4, 0).RecordCount(), 0);
}

TEST_F(Usuario, ServerBDMostraServidorVersaoETipo)
{
    const QStringList linhas = TUsuario::ServerBD().split(u"\r\n"_s);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], u"Servidor: "_s + Conexao().NomeServidor() + u" / "_s + Conexao().NomeBanco());
    EXPECT_FALSE(linhas[1].isEmpty());
    if (Conexao().Backend() == TBackend::SQLite)
        EXPECT_EQ(linhas[2], u"SQLite  Embutido"_s);
    else
        EXPECT_EQ(linhas[2], u"PostgreSQL  64-bit"_s);
}

// Both picking lists run on both backends; without a matching history row they are empty.
TEST_F(Usuario, RelatoriosDeCaixasDoUsuario)
{
    const auto u = TUsuario::PegarUsuario(1);
    const QDateTime quando(QDate(2020, 1, 2), QTime(3, 4, 5));
    EXPECT_EQ(u->RelatorioCaixasFechadas(quando).FieldCount(), 14);
    EXPECT_EQ(u->RelatorioCaixasFracionadas(quando).FieldCount(), 11);
}
} // namespace
