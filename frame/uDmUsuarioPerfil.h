// Data module of the profiles: the profile search, the module and function lists of a
// profile, the writes of a profile and its rights, and the module and function names.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"

#include <QString>
#include <QVariantList>

class TdmUsuarioPerfil
{
public:
    // Needs dmPrincipal: the queries run on its connection.
    TdmUsuarioPerfil();
    ~TdmUsuarioPerfil();
    TdmUsuarioPerfil(const TdmUsuarioPerfil&) = delete;
    TdmUsuarioPerfil& operator=(const TdmUsuarioPerfil&) = delete;

    // Providers: each runs its query with the values given and hands out all its rows.
    // pCdPerfil and pNmPerfil are LIKE patterns (the name matched without letter case).
    TDataPacket dspPesquisar(const QString& pCdPerfil, const QString& pNmPerfil);
    TDataPacket dspListarModulos(int pCdPerfil);
    TDataPacket dspListarFuncoes(int pCdPerfil);
    // cdPerfil of the profiles whose name equals the given one.
    TDataPacket dspPerfilPorNome(const QString& pNmPerfil);

    // The provider of the list queries of the profiles and users: runs the query with the
    // values of its markers, in order (none: as they are), and hands out all its rows.
    static TDataPacket Listar(TQuery& q, const QVariantList& valores = {});
    // Rewrites the rights links of one owner as a whole: every row deleted, then one row
    // (owner, code) per row of the packet with Ativo = 1.
    static void RegravarVinculos(TQuery& excluir, TQuery& inserir, int dono, const TDataPacket& pacote,
                                 const QString& campoCodigo);

    // The queries (on the main connection, inside the caller's transaction).
    TQuery qryPesquisar;      // cdPerfil, nmPerfil; profile 0 never
    TQuery qryListarModulos;  // Ativo, cdModulo, nmModulo of every module
    TQuery qryListarFuncoes;  // Ativo, cdFuncao, nmFuncao of every function
    TQuery qryPerfilPorNome;  // cdPerfil
    TQuery qryInserir;        // new profile with the largest key plus one; returns cdPerfil
    TQuery qryAlterar;        // the name of an existing profile
    TQuery qryExcluirModulos; // every module link of the profile
    TQuery qryInserirModulo;
    TQuery qryExcluirFuncoes; // every function link of the profile
    TQuery qryInserirFuncao;
    TQuery qryExcluir;
    TQuery qryPegarModulo; // NmModulo
    TQuery qryPegarFuncao; // NmFuncao
};

// The one instance for the whole run (null before it is created and after it is freed).
extern TdmUsuarioPerfil* dmUsuarioPerfil;
