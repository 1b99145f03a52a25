/*
 * Loads, checks, saves and deletes users, leaving the SQL to the user data module and the
 * transaction with its history row to TGravacaoCadastro. A loaded user holds the password in
 * clear, and it is scrambled again on its way back to the database. Login compares against that
 * copy and then asks the database about the module, while function rights can be tested on the
 * list loaded with the user. Refusals are mostly logged with the class name but raised without it,
 * so the window can show them as they are.
 */
#include "frame/uTUsuario.h"

#include "frame/core/uException.h"
#include "frame/uDmUsuario.h"
#include "frame/uFuncoes.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"

using namespace Qt::StringLiterals;

TUsuario::TUsuario()
    : FStatus(std::make_unique<TUsuarioStatus>()), FPerfil(std::make_unique<TUsuarioPerfil>())
{
}

TUsuario::~TUsuario() = default;

QString TUsuario::SenhaPadrao()
{
    return u"123"_s;
}

void TUsuario::setStatus(std::unique_ptr<TUsuarioStatus> valor)
{
    // Null is replaced by a default object, as in the constructor; Status() dereferences the
    // pointer without a test and relies on this.
    FStatus = valor ? std::move(valor) : std::make_unique<TUsuarioStatus>();
}

void TUsuario::setPerfil(std::unique_ptr<TUsuarioPerfil> valor)
{
    // Same rule as for the status: Perfil() needs an object to be there.
    FPerfil = valor ? std::move(valor) : std::make_unique<TUsuarioPerfil>();
}

std::unique_ptr<TUsuario> TUsuario::PegarUsuario(int pCodigo)
{
    try {
        const TDataPacket linhas = Pesquisar(QString::number(pCodigo), QString());
        if (linhas.IsEmpty())
            throw Exception(u"Usuário não encontrado!"_s);
        auto usuario = std::make_unique<TUsuario>();
        usuario->setPerfil(std::make_unique<TUsuarioPerfil>(linhas.AsInteger(0, u"cdPerfil"_s),
                                                            linhas.AsString(0, u"nmPerfil"_s)));
        usuario->setStatus(std::make_unique<TUsuarioStatus>(linhas.AsInteger(0, u"cdUsuarioStatus"_s),
                                                            linhas.AsString(0, u"nmUsuarioStatus"_s)));
        usuario->setCodigo(linhas.AsInteger(0, u"cdUsuario"_s));
        usuario->setNome(linhas.AsString(0, u"nmUsuario"_s));
        // The row holds the scrambled form, and applying Criptografar to it gives the clear text.
        // ValidarAcesso compares with that, and Salvar scrambles it once more.
        usuario->setSenha(Criptografar(linhas.AsString(0, u"Senha"_s)));
        // Comes after setCodigo because the query takes the code from the new object.
        usuario->setFuncoes(TdmUsuario::Modulo().Funcoes(usuario->Codigo()));
        return usuario;
    } catch (const Exception& e) {
        // Raises a new Exception carrying the message alone; any other details of the one caught
        // are not passed on.
        throw Exception(e.Message());
    }
}

TDataPacket TUsuario::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return TdmUsuario::Modulo().Pesquisar(TUsuarioPerfil::FiltroCodigo(pCodigo),
                                          TUsuarioPerfil::FiltroNome(pNome));
}

void TUsuario::ValidarAcesso(int pCodigoModulo, const QString& pSenha) const
{
    // Each refusal leaves the method, so a user's inactive status or missing module right is
    // reported only to someone who gave the right password.
    if (pSenha != FSenha)
        LogExceptionSemPrefixo(u"Senha inválida!"_s);
    if (FStatus->Codigo() == TUsuarioStatus::Inativo)
        LogExceptionSemPrefixo(u"Usuário inativo!\rO usuário informado está com o seu acesso inativado!"_s);
    if (!TdmUsuario::Modulo().ModuloPermitido(FCodigo, pCodigoModulo))
        LogExceptionSemPrefixo(
            u"Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo."_s);
}

QString TUsuario::ValidarArmazenamentoSenha(const QString& pSenha, int pTamanhoMaximo)
{
    // A maximum of 0 turns the length test off. Salvar uses it that way, so a user whose password
    // is longer than 20 characters can still be edited; the two password change methods pass the
    // limit.
    if (pTamanhoMaximo > 0 && pSenha.size() > pTamanhoMaximo)
        return u"Nova senha inválida!\rA senha pode ter no máximo %1 caracteres."_s.arg(pTamanhoMaximo);
    if (!CriptografiaArmazenavel(pSenha))
        return u"Nova senha inválida!\rO caractere \">\" não pode ser usado na senha."_s;
    return {};
}

QString TUsuario::ValidarNovaSenha(const QString& pSenhaAtual, const QString& pNovaSenha,
                                   const QString& pConfirmacao) const
{
    QString mensagem;
    // Each later check overwrites the message, so the order sets the priority. With "abc" as the
    // current password, a new "123" confirmed as "124" first gets the default password message and
    // ends with the confirmation one.
    if (pSenhaAtual != FSenha)
        mensagem = u"Senha atual inválida!"_s;
    if (pNovaSenha == FSenha)
        mensagem = u"A Nova Senha não pode ser igual a Senha Atual!"_s;
    if (pNovaSenha.trimmed().isEmpty())
        mensagem = u"Preencha o campo Nova Senha!"_s;
    if (pNovaSenha == SenhaPadrao())
        mensagem = QString(u"A Nova Senha não pode ser igual a senha padrão '"_s + SenhaPadrao() + u'\'');
    const QString armazenamento = ValidarArmazenamentoSenha(pNovaSenha, TamanhoMaximoSenha);
    if (!armazenamento.isEmpty())
        mensagem = armazenamento;
    if (pNovaSenha != pConfirmacao)
        mensagem = u"Confirmação da nova senha não confere!"_s;
    return mensagem;
}

void TUsuario::Salvar(const TDataPacket& pModulosExtras, const TDataPacket& pFuncoesExtras,
                      THistorico& pHistorico)
{
    if (FCodigo == 0) {
        pHistorico.setObservacao(QString(u"Cadastro de Novo Usuário: "_s + FNome));
        // Whatever password was set on a new user is replaced here, before the storage check and
        // the scrambling below.
        FSenha = SenhaPadrao();
    } else {
        pHistorico.setObservacao(QString(u"Alteração do Cadastro do Usuário: "_s + FNome));
    }
    const QString armazenamento = ValidarArmazenamentoSenha(FSenha);
    if (!armazenamento.isEmpty())
        LogExceptionSemPrefixo(armazenamento);

    TdmUsuario& dm = TdmUsuario::Modulo();
    const QString senha = Criptografar(FSenha);
    TGravacaoCadastro::TPassos passos;
    // The steps capture local variables by reference, so they may run only while this method does;
    // the Salvar call below uses them before it returns.
    passos.Inserir = [&] { return dm.Inserir(FPerfil->Codigo(), FNome, senha, FStatus->Codigo()); };
    passos.Alterar = [&](int codigo) {
        return dm.Alterar(codigo, FPerfil->Codigo(), FNome, senha, FStatus->Codigo());
    };
    // Receives the code as an argument because a new user has none until the insert has run;
    // FCodigo is still 0 at that point.
    passos.Vinculos = [&](int codigo) {
        dm.RegravarModulos(codigo, pModulosExtras);
        dm.RegravarFuncoes(codigo, pFuncoesExtras);
    };
    try {
        // The code is assigned only when the call returns, so after a failure a new user still has
        // code 0 and a second attempt inserts again.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico,
                                            u"Usuário não encontrado!"_s);
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
}

void TUsuario::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmUsuario& dm = TdmUsuario::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Cadastro do Usuário"_s, u"Usuário não encontrado!"_s);
    } catch (const Exception& e) {
        // Only a row that still refers to the user is reported as a link; any other
        // failure keeps its own message.
        const TUsuario usuario;
        // LogExceptionSemPrefixo does not return, so the message about links is reached only for a
        // foreign key violation.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            usuario.LogExceptionSemPrefixo(e.Message());
        usuario.LogExceptionSemPrefixo(
            u"Operação inválida!\rExistem vínculos que impedem a exclusão deste usuário. "
            u"\rUtilize o campo \"Status\" para inativá-lo."_s);
    }
}

void TUsuario::AlterarSenha(int pCodigo, const QString& pNovaSenha)
{
    const TUsuario usuario;
    const QString armazenamento = ValidarArmazenamentoSenha(pNovaSenha, TamanhoMaximoSenha);
    if (!armazenamento.isEmpty())
        usuario.LogExceptionSemPrefixo(armazenamento);
    // The data module's result is 0 when no user has this code, which would otherwise pass as a
    // successful change.
    if (TdmUsuario::Modulo().AlterarSenha(pCodigo, Criptografar(pNovaSenha)) == 0)
        usuario.LogExceptionSemPrefixo(u"Usuário não encontrado!"_s);
}

TDataPacket TUsuario::ListarFuncoesExtras(int pCodigoPerfil) const
{
    // Takes the profile from the caller and not from FPerfil, so the list can be shown for a
    // profile that has not been assigned to the user yet.
    return TdmUsuario::Modulo().ListarFuncoesExtras(FCodigo, pCodigoPerfil);
}

TDataPacket TUsuario::ListarModulosExtras(int pCodigoPerfil) const
{
    return TdmUsuario::Modulo().ListarModulosExtras(FCodigo, pCodigoPerfil);
}

TDataPacket TUsuario::RelUSuarioFuncao(int vUsuario, int vPerfil, int vModulo, int vFuncao)
{
    return TdmUsuario::Modulo().RelUsuarioFuncao(vUsuario, vPerfil, vModulo, vFuncao);
}

QString TUsuario::ServerBD()
{
    TdmUsuario& dm = TdmUsuario::Modulo();
    const TDataPacket p = dm.Servidor();
    return u"Servidor: "_s + dm.ServerBD() + u"\r\n"_s + p.AsString(0, u"Versao"_s) + u"\r\n"_s +
           p.AsString(0, u"Nivel"_s) + u"  "_s + p.AsString(0, u"Edicao"_s);
}

bool TUsuario::ValidarFuncao(int pCdUsuarioPerfil, int pCdFuncao)
{
    // Asks the database on each call, unlike ValidarAcessoUserFunction, which looks at the loaded
    // list and so includes the user's extra functions.
    return TdmUsuario::Modulo().PerfilTemFuncao(pCdUsuarioPerfil, pCdFuncao);
}

bool TUsuario::ValidarAcessoUserFunction(const TUsuario& ObjUsuario, int pCdFuncao)
{
    const TDataPacket& f = ObjUsuario.Funcoes();
    const int c = f.FieldIndex(u"cdFuncao"_s);
    // A packet without the column, as in a user whose functions were never set, means no rights
    // and not an error.
    if (c < 0)
        return false;
    for (int i = 0; i < f.RecordCount(); ++i)
        if (f.Value(i, c).toInt() == pCdFuncao)
            return true;
    return false;
}

TDataPacket TUsuario::RelatorioCaixasFechadas(const QDateTime& pDataHora) const
{
    // The text drops fractions of a second and uses the 24-hour clock: 2:05:09.730 in the
    // afternoon becomes "14:05:09".
    return TdmUsuario::Modulo().CaixasFechadas(FCodigo, pDataHora.toString(u"yyyy-MM-dd HH:mm:ss"_s));
}

TDataPacket TUsuario::RelatorioCaixasFracionadas(const QDateTime& pDataHora) const
{
    return TdmUsuario::Modulo().CaixasFracionadas(FCodigo, pDataHora.toString(u"yyyy-MM-dd HH:mm:ss"_s));
}
