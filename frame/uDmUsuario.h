// Data module of the users: the search, the granted functions, the module test of the
// login, the extras lists, the writes of a user and his extras, the user-function
// report, the two picking lists of a user's processed volumes and the server texts.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"

#include <QString>
#include <QVariantList>

class TdmUsuario
{
public:
    // Needs dmPrincipal: the queries run on its connection.
    TdmUsuario();
    ~TdmUsuario();
    TdmUsuario(const TdmUsuario&) = delete;
    TdmUsuario& operator=(const TdmUsuario&) = delete;

    // The server name and the database name of the open main connection, joined by " / ".
    QString ServerBD() const;

    // The queries (on the main connection, inside the caller's transaction).
    TQuery qryPesquisar;           // pCdUsuario, pNmUsuario: LIKE patterns
    TQuery qryFuncoes;             // granted functions: cdFuncao, nmFuncao
    TQuery qryValidarModulo;       // pCdUsuario, pCdModulo: rows when the module is granted
    TQuery qryListarFuncoesExtras; // pCdUsuario, pCdPerfil: Ativo, cdFuncao, nmFuncao
    TQuery qryListarModulosExtras; // pCdUsuario, pCdPerfil: Ativo, cdModulo, nmModulo
    TQuery qryInserir;             // new user with the largest key plus one; returns cdUsuario
    TQuery qryAlterar;
    TQuery qryExcluirModulos; // every extra module of the user
    TQuery qryInserirModulo;
    TQuery qryExcluirFuncoes; // every extra function of the user
    TQuery qryInserirFuncao;
    TQuery qryExcluir;
    TQuery qryAlterarSenha;
    TQuery qryRelUsuarioFuncao;  // pCdUsuario, pCdPerfil, pCdModulo, pCdFuncao (0: any)
    TQuery qryServidor;          // Versao, Nivel, Edicao
    TQuery qryValidarFuncao;     // pCdPerfil, pCdFuncao
    TQuery qryCaixasFechadas;    // pCdUsuario, pDataHora
    TQuery qryCaixasFracionadas; // pCdUsuario, pDataHora
};

// The one instance for the whole run (null before it is created and after it is freed).
extern TdmUsuario* dmUsuario;
