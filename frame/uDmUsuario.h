// Data module of the users: the search, the granted functions, the module test of the
// login, the extras lists, the writes of a user and his extras, the user-function
// report, the two picking lists of a user's processed volumes and the server texts.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>
#include <QVariantList>

class TdmUsuario;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmUsuario* dmUsuario;

class TdmUsuario : public TDataModule<TdmUsuario, &dmUsuario>
{
public:
    static constexpr char16_t Descricao[] = u"de usuários";

    // Needs dmPrincipal: the queries run on its connection.
    TdmUsuario();
    // The server name and the database name of the open main connection, joined by " / ".
    QString ServerBD() const;

    // cdUsuario, nmUsuario, Senha, cdPerfil, nmPerfil, cdUsuarioStatus, nmUsuarioStatus;
    // pCdUsuario and pNmUsuario are LIKE patterns (the name without letter case).
    TDataPacket Pesquisar(const QString& pCdUsuario, const QString& pNmUsuario);
    // The granted functions: cdFuncao, nmFuncao.
    TDataPacket Funcoes(int pCdUsuario);
    // Whether the module is an extra module of the user or a module of his profile.
    bool ModuloPermitido(int pCdUsuario, int pCdModulo);
    // Ativo, cdFuncao, nmFuncao / Ativo, cdModulo, nmModulo not held by the profile.
    TDataPacket ListarFuncoesExtras(int pCdUsuario, int pCdPerfil);
    TDataPacket ListarModulosExtras(int pCdUsuario, int pCdPerfil);

    // The writes of a save, inside the caller's transaction.
    // A new user with the largest key plus one (safe against other workstations); returns the key.
    int Inserir(int pCdPerfil, const QString& pNmUsuario, const QString& pSenha, int pCdUsuarioStatus);
    // Returns the number of rows changed (0: no such user).
    int Alterar(int pCdUsuario, int pCdPerfil, const QString& pNmUsuario, const QString& pSenha,
                int pCdUsuarioStatus);
    void RegravarModulos(int pCdUsuario, const TDataPacket& pModulos);
    void RegravarFuncoes(int pCdUsuario, const TDataPacket& pFuncoes);
    int Excluir(int pCdUsuario);
    int AlterarSenha(int pCdUsuario, const QString& pSenha);

    // pCdUsuario, pCdPerfil, pCdModulo, pCdFuncao (0: any).
    TDataPacket RelUsuarioFuncao(int pCdUsuario, int pCdPerfil, int pCdModulo, int pCdFuncao);
    // Versao, Nivel, Edicao of the server.
    TDataPacket Servidor();
    // Whether the profile grants the function.
    bool PerfilTemFuncao(int pCdPerfil, int pCdFuncao);
    // The picking lists of the volumes the user processed at pDataHora ("yyyy-mm-dd hh:mm:ss").
    TDataPacket CaixasFechadas(int pCdUsuario, const QString& pDataHora);
    TDataPacket CaixasFracionadas(int pCdUsuario, const QString& pDataHora);

private:
    TQuery qryPesquisar;
    TQuery qryFuncoes;
    TQuery qryValidarModulo;
    TQuery qryListarFuncoesExtras;
    TQuery qryListarModulosExtras;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluirModulos;
    TQuery qryInserirModulo;
    TQuery qryExcluirFuncoes;
    TQuery qryInserirFuncao;
    TQuery qryExcluir;
    TQuery qryAlterarSenha;
    TQuery qryRelUsuarioFuncao;
    TQuery qryServidor;
    TQuery qryValidarFuncao;
    TQuery qryCaixasFechadas;
    TQuery qryCaixasFracionadas;
};
