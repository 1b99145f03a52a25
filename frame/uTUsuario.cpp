#include "frame/uTUsuario.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"

using namespace Qt::StringLiterals;

namespace {
TdmUsuario& modulo()
{
    if (!dmUsuario)
        throw Exception(u"O módulo de dados de usuários não foi criado."_s);
    return *dmUsuario;
}

QVariant campo(const TDataPacket& p, int linha, const QString& nome)
{
    return p.Value(linha, p.IndiceDoCampo(nome));
}

TDataPacket caixasDoUsuario(TQuery& q, int cdUsuario, const QDateTime& pDataHora)
{
    q.ParamByName(u"pCdUsuario"_s, cdUsuario);
    q.ParamByName(u"pDataHora"_s, pDataHora.toString(u"yyyy-MM-dd HH:mm:ss"_s));
    return TdmUsuarioPerfil::Listar(q);
}
} // namespace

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
    FStatus = valor ? std::move(valor) : std::make_unique<TUsuarioStatus>();
}

void TUsuario::setPerfil(std::unique_ptr<TUsuarioPerfil> valor)
{
    FPerfil = valor ? std::move(valor) : std::make_unique<TUsuarioPerfil>();
}

std::unique_ptr<TUsuario> TUsuario::PegarUsuario(int pCodigo)
{
    try {
        const TDataPacket linhas = Pesquisar(QString::number(pCodigo), QString());
        if (linhas.IsEmpty())
            throw Exception(u"Usuário não encontrado!"_s);
        auto usuario = std::make_unique<TUsuario>();
        usuario->setPerfil(std::make_unique<TUsuarioPerfil>(campo(linhas, 0, u"cdPerfil"_s).toInt(),
                                                            campo(linhas, 0, u"nmPerfil"_s).toString()));
        usuario->setStatus(
            std::make_unique<TUsuarioStatus>(campo(linhas, 0, u"cdUsuarioStatus"_s).toInt(),
                                             campo(linhas, 0, u"nmUsuarioStatus"_s).toString()));
        usuario->setCodigo(campo(linhas, 0, u"cdUsuario"_s).toInt());
        usuario->setNome(campo(linhas, 0, u"nmUsuario"_s).toString());
        usuario->setSenha(Criptografar(campo(linhas, 0, u"Senha"_s).toString()));
        TQuery& q = modulo().qryFuncoes;
        q.ParamByName(u"pCdUsuario"_s, usuario->Codigo());
        usuario->setFuncoes(TdmUsuarioPerfil::Listar(q));
        return usuario;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

TDataPacket TUsuario::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return TdmUsuarioPerfil::Listar(
        modulo().qryPesquisar, {TUsuarioPerfil::FiltroCodigo(pCodigo), TUsuarioPerfil::FiltroNome(pNome)});
}

void TUsuario::ValidarAcesso(int pCodigoModulo, const QString& pSenha) const
{
    if (pSenha != FSenha)
        LogExceptionSemPrefixo(u"Senha inválida!"_s);
    if (FStatus->Codigo() == TUsuarioStatus::Inativo)
        LogExceptionSemPrefixo(u"Usuário inativo!\rO usuário informado está com o seu acesso inativado!"_s);
    TQuery& q = modulo().qryValidarModulo;
    q.ParamByName(u"pCdUsuario"_s, FCodigo);
    q.ParamByName(u"pCdModulo"_s, pCodigoModulo);
    if (TdmUsuarioPerfil::Listar(q).IsEmpty())
        LogExceptionSemPrefixo(
            u"Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo."_s);
}

QString TUsuario::ValidarArmazenamentoSenha(const QString& pSenha, int pTamanhoMaximo)
{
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
        FSenha = SenhaPadrao();
    } else {
        pHistorico.setObservacao(QString(u"Alteração do Cadastro do Usuário: "_s + FNome));
    }
    const QString armazenamento = ValidarArmazenamentoSenha(FSenha);
    if (!armazenamento.isEmpty())
        LogExceptionSemPrefixo(armazenamento);

    TdmUsuario& dm = modulo();
    const int codigoAnterior = FCodigo;
    try {
        TTransacao transacao(dmPrincipal->cntPrincipal);
        const QString senha = Criptografar(FSenha);
        if (FCodigo == 0) {
            FCodigo = dm.qryInserir.Valor({FPerfil->Codigo(), FNome, senha, FStatus->Codigo()}).toInt();
        } else {
            dm.qryAlterar.Close();
            dm.qryAlterar.SetParams({FPerfil->Codigo(), FNome, senha, FStatus->Codigo(), FCodigo});
            if (dm.qryAlterar.ExecSQL() == 0)
                throw Exception(u"Usuário não encontrado!"_s);
        }
        TdmUsuarioPerfil::RegravarVinculos(dm.qryExcluirModulos, dm.qryInserirModulo, FCodigo, pModulosExtras,
                                           u"cdModulo"_s);
        TdmUsuarioPerfil::RegravarVinculos(dm.qryExcluirFuncoes, dm.qryInserirFuncao, FCodigo, pFuncoesExtras,
                                           u"cdFuncao"_s);
        pHistorico.setCodigoRegistro(FCodigo);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        FCodigo = codigoAnterior;
        LogExceptionSemPrefixo(e.Message());
    }
}

void TUsuario::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmUsuario& dm = modulo();
    try {
        TTransacao transacao(dmPrincipal->cntPrincipal);
        dm.qryExcluir.Close();
        dm.qryExcluir.SetParams({pCodigo});
        // A code that is not there deleted nothing: no audit row and no success.
        if (dm.qryExcluir.ExecSQL() == 0)
            throw Exception(u"Usuário não encontrado!"_s);
        pHistorico.setCodigoRegistro(pCodigo);
        pHistorico.setObservacao(u"Exclusão do Cadastro do Usuário"_s);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        // Only a row that still refers to the user is reported as a link; any other
        // failure keeps its own message.
        const TUsuario usuario;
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
    TQuery& q = modulo().qryAlterarSenha;
    q.Close();
    q.SetParams({Criptografar(pNovaSenha), pCodigo});
    if (q.ExecSQL() == 0)
        usuario.LogExceptionSemPrefixo(u"Usuário não encontrado!"_s);
}

TDataPacket TUsuario::ListarFuncoesExtras(int pCodigoPerfil) const
{
    return TdmUsuarioPerfil::Listar(modulo().qryListarFuncoesExtras, {FCodigo, pCodigoPerfil});
}

TDataPacket TUsuario::ListarModulosExtras(int pCodigoPerfil) const
{
    return TdmUsuarioPerfil::Listar(modulo().qryListarModulosExtras, {FCodigo, pCodigoPerfil});
}

TDataPacket TUsuario::RelUSuarioFuncao(int vUsuario, int vPerfil, int vModulo, int vFuncao)
{
    TQuery& q = modulo().qryRelUsuarioFuncao;
    q.ParamByName(u"pCdUsuario"_s, vUsuario);
    q.ParamByName(u"pCdPerfil"_s, vPerfil);
    q.ParamByName(u"pCdModulo"_s, vModulo);
    q.ParamByName(u"pCdFuncao"_s, vFuncao);
    return TdmUsuarioPerfil::Listar(q);
}

QString TUsuario::ServerBD()
{
    TdmUsuario& dm = modulo();
    const TDataPacket p = TdmUsuarioPerfil::Listar(dm.qryServidor);
    return u"Servidor: "_s + dm.ServerBD() + u"\r\n"_s + campo(p, 0, u"Versao"_s).toString() + u"\r\n"_s +
           campo(p, 0, u"Nivel"_s).toString() + u"  "_s + campo(p, 0, u"Edicao"_s).toString();
}

bool TUsuario::ValidarFuncao(int pCdUsuarioPerfil, int pCdFuncao)
{
    return !TdmUsuarioPerfil::Listar(modulo().qryValidarFuncao, {pCdUsuarioPerfil, pCdFuncao}).IsEmpty();
}

bool TUsuario::ValidarAcessoUserFunction(const TUsuario& ObjUsuario, int pCdFuncao)
{
    const TDataPacket& f = ObjUsuario.Funcoes();
    const int c = f.FieldIndex(u"cdFuncao"_s);
    if (c < 0)
        return false;
    for (int i = 0; i < f.RecordCount(); ++i)
        if (f.Value(i, c).toInt() == pCdFuncao)
            return true;
    return false;
}

TDataPacket TUsuario::RelatorioCaixasFechadas(const QDateTime& pDataHora) const
{
    return caixasDoUsuario(modulo().qryCaixasFechadas, FCodigo, pDataHora);
}

TDataPacket TUsuario::RelatorioCaixasFracionadas(const QDateTime& pDataHora) const
{
    return caixasDoUsuario(modulo().qryCaixasFracionadas, FCodigo, pDataHora);
}
