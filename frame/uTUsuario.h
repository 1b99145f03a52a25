// A user of the system with his profile, his status and the functions he may use.
// Funcoes (cdFuncao, nmFuncao) is computed once when the user is loaded: the functions of
// his profile together with his extra functions, each once. Rights changed later count
// from the next load.
//
// Passwords are kept in clear in memory and stored scrambled with Criptografar (the form
// the suite's other programs read); they are compared exactly.
//
// Refusals and failures are raised with exactly the text the windows show; the log line
// names the class in square brackets.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"
#include "frame/uTUsuarioPerfil.h"
#include "frame/uTUsuarioStatus.h"

#include <QDateTime>
#include <QString>

#include <memory>

class THistorico;

class TUsuario : public TPadrao
{
public:
    TUsuario();
    ~TUsuario() override;
    TUsuario(const TUsuario&) = delete;
    TUsuario& operator=(const TUsuario&) = delete;

    // The password of new users and of a reset; refused as a new password.
    static QString SenhaPadrao();
    // The longest password that can be stored by a password change.
    static constexpr int TamanhoMaximoSenha = 20;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // The password in clear.
    const QString& Senha() const { return FSenha; }
    void setSenha(const QString& valor) { FSenha = valor; }
    // Owned; assigning one frees the one held before.
    TUsuarioStatus& Status() { return *FStatus; }
    const TUsuarioStatus& Status() const { return *FStatus; }
    void setStatus(std::unique_ptr<TUsuarioStatus> valor);
    TUsuarioPerfil& Perfil() { return *FPerfil; }
    const TUsuarioPerfil& Perfil() const { return *FPerfil; }
    void setPerfil(std::unique_ptr<TUsuarioPerfil> valor);
    // The granted functions: cdFuncao, nmFuncao.
    const TDataPacket& Funcoes() const { return FFuncoes; }
    void setFuncoes(const TDataPacket& valor) { FFuncoes = valor; }

    // The user with profile (code and name), status, clear password and granted
    // functions; an unknown code raises "Usuário não encontrado!".
    static std::unique_ptr<TUsuario> PegarUsuario(int pCodigo);
    // cdUsuario, nmUsuario, Senha (as stored), cdPerfil, nmPerfil, cdUsuarioStatus,
    // nmUsuarioStatus of the users whose code matches pCodigo (LIKE; blank: any) and whose
    // name contains pNome (blank: any).
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);

    // The login test, in this order: the password, the status, the module (an extra
    // module of the user or a module of his profile). Raises the refusal's message.
    void ValidarAcesso(int pCodigoModulo, const QString& pSenha) const;

    // Inserts (code 0: the largest key plus one, with the default password) or updates the
    // user, rewrites his extra modules and functions from the rows with Ativo = 1 and
    // writes the audit row, all in one transaction. A failure leaves the database and the
    // code as they were.
    void Salvar(const TDataPacket& pModulosExtras, const TDataPacket& pFuncoesExtras, THistorico& pHistorico);
    // Deletes the user and writes the audit row; refused while rows refer to him. An
    // unknown code raises "Usuário não encontrado!".
    static void Excluir(int pCodigo, THistorico& pHistorico);
    // Stores a new password (no transaction, no audit row).
    static void AlterarSenha(int pCodigo, const QString& pNovaSenha);
    // The message of the password change checks, or empty when the new password is
    // accepted. The checks run in order and only the last failing one is reported.
    QString ValidarNovaSenha(const QString& pSenhaAtual, const QString& pNovaSenha,
                             const QString& pConfirmacao) const;
    // Empty when the password can be stored and read back unchanged, else the refusal.
    static QString ValidarArmazenamentoSenha(const QString& pSenha, int pTamanhoMaximo = 0);

    // The functions / modules the given profile does not hold, Ativo = 1 where this user
    // holds them as extras: Ativo, cdFuncao, nmFuncao / Ativo, cdModulo, nmModulo.
    TDataPacket ListarFuncoesExtras(int pCodigoPerfil) const;
    TDataPacket ListarModulosExtras(int pCodigoPerfil) const;

    // Every user's pairs of a module and a function of his profile (modules 4, 9, 10 and
    // 11 left out); a filter of 0 matches every code. CdUsuario, NmUsuario, nmPerfil,
    // nmModulo, nmFuncao.
    static TDataPacket RelUSuarioFuncao(int vUsuario, int vPerfil, int vModulo, int vFuncao);
    // "Servidor: " + server / database + CR LF + version + CR LF + kind + two blanks + edition.
    static QString ServerBD();

    // Whether the profile grants the function (profile functions only).
    static bool ValidarFuncao(int pCdUsuarioPerfil, int pCdFuncao);
    // Whether the user's granted functions hold the code.
    static bool ValidarAcessoUserFunction(const TUsuario& ObjUsuario, int pCdFuncao);
    // Picking lists of the volumes this user processed at that instant (to the second):
    // closed manufacturer cases, one row per volume lot, and the other box types, one row
    // per volume.
    TDataPacket RelatorioCaixasFechadas(const QDateTime& pDataHora) const;
    TDataPacket RelatorioCaixasFracionadas(const QDateTime& pDataHora) const;

private:
    int FCodigo = 0;
    QString FNome;
    QString FSenha;
    std::unique_ptr<TUsuarioStatus> FStatus;
    std::unique_ptr<TUsuarioPerfil> FPerfil;
    TDataPacket FFuncoes;
};
