// A user profile: the modules and functions it grants. Modulos and Funcoes list every
// module and function with Ativo = 1 for those the profile holds, 0 for the others.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;

class TUsuarioPerfil : public TPadrao
{
public:
    TUsuarioPerfil() = default;
    TUsuarioPerfil(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // Ativo, cdModulo, nmModulo
    const TDataPacket& Modulos() const { return FModulos; }
    void setModulos(const TDataPacket& valor) { FModulos = valor; }
    // Ativo, cdFuncao, nmFuncao
    const TDataPacket& Funcoes() const { return FFuncoes; }
    void setFuncoes(const TDataPacket& valor) { FFuncoes = valor; }

    // The profile with its module and function lists; profile 0 and unknown codes raise
    // "Código do Perfil inválido!".
    static std::unique_ptr<TUsuarioPerfil> PegarPerfil(int pCodigo);
    // cdPerfil, nmPerfil of the profiles above 0 whose code matches pCodigo (LIKE, blank:
    // any) and whose name contains pNome (blank: any), by name.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);
    // Every module / function with Ativo = 1 where the profile holds it (all 0 for code 0).
    static TDataPacket ListarModulos(int pCodigo);
    static TDataPacket ListarFuncoes(int pCodigo);

    // Inserts (code 0: the largest key plus one) or updates the profile, rewrites its
    // module and function links from the rows with Ativo = 1 and writes the audit row,
    // all in one transaction. A failure leaves the database and the code as they were.
    void Salvar(THistorico& pHistorico);
    // Deletes the profile with its links and writes the audit row; refused while users
    // hold the profile. An unknown code raises "Código do Perfil inválido!".
    static void Excluir(int pCodigo, THistorico& pHistorico);

    // The name of a module / function; empty when the code is unknown.
    static QString PegarModulo(int pCodigo);
    static QString PegarFuncao(int pCodigo);

    // The search patterns of the user and profile searches: a blank code or name matches
    // everything ("%"); a code is compared as typed (trimmed); a name matches when it
    // contains the trimmed text, whose "%", "_" and "\" count as plain characters.
    static QString FiltroCodigo(const QString& pCodigo);
    static QString FiltroNome(const QString& pNome);

private:
    int FCodigo = 0;
    QString FNome;
    TDataPacket FModulos;
    TDataPacket FFuncoes;
};
