// Data module of the profiles: the profile search, the module and function lists of a
// profile, the writes of a profile and its rights, and the module and function names.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>
#include <QVariantList>

class TdmUsuarioPerfil;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmUsuarioPerfil* dmUsuarioPerfil;

class TdmUsuarioPerfil : public TDataModule<TdmUsuarioPerfil, &dmUsuarioPerfil>
{
public:
    static constexpr char16_t Descricao[] = u"de perfis de usuário";

    // Needs dmPrincipal: the queries run on its connection.
    TdmUsuarioPerfil();

    // cdPerfil, nmPerfil (profile 0 never); pCdPerfil and pNmPerfil are LIKE patterns (the
    // name matched without letter case).
    TDataPacket Pesquisar(const QString& pCdPerfil, const QString& pNmPerfil);
    // Ativo, cdModulo, nmModulo / Ativo, cdFuncao, nmFuncao of every module / function.
    TDataPacket ListarModulos(int pCdPerfil);
    TDataPacket ListarFuncoes(int pCdPerfil);
    // Holds the profiles against other writers until the transaction ends, so that a name
    // checked free stays free until the save commits.
    void Reservar();
    // cdPerfil of the profiles whose name equals the given one.
    TDataPacket PerfisComNome(const QString& pNmPerfil);

    // The writes of a save, inside the caller's transaction.
    // A new profile with the largest key plus one (safe against other workstations); returns the key.
    int Inserir(const QString& pNmPerfil);
    // Returns the number of rows changed (0: no such profile).
    int Alterar(int pCdPerfil, const QString& pNmPerfil);
    void RegravarModulos(int pCdPerfil, const TDataPacket& pModulos);
    void RegravarFuncoes(int pCdPerfil, const TDataPacket& pFuncoes);
    // Deletes the profile with its links; returns the number of profile rows deleted.
    int Excluir(int pCdPerfil);

    // The name of a module / function (empty when there is none).
    QString NomeDoModulo(int pCdModulo);
    QString NomeDaFuncao(int pCdFuncao);

private:
    TQuery qryPesquisar;
    TQuery qryListarModulos;
    TQuery qryListarFuncoes;
    TQuery qryPerfilPorNome;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluirModulos;
    TQuery qryInserirModulo;
    TQuery qryExcluirFuncoes;
    TQuery qryInserirFuncao;
    TQuery qryExcluir;
    TQuery qryPegarModulo;
    TQuery qryPegarFuncao;
};
