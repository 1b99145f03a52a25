// Data module of the picking streets and of the older prefix map (EnderecoRua): the street
// search, lists, link of a range of addresses, save and delete, and the map's rows and
// writes. Its statements run in the shared scratch queries (TDmCadastroGeral), the
// statement given at each use; a new street's key is taken by its own insert, with the
// table held (TChave).
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmRuaPicking;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmRuaPicking* dmRuaPicking;

class TdmRuaPicking : public TDataModule<TdmRuaPicking, &dmRuaPicking>
{
public:
    static constexpr char16_t Descricao[] = u"de ruas de picking";

    // Needs dmPrincipal: the queries run on its connections.
    TdmRuaPicking();

    // --- Streets
    // Every column of the street of that code.
    TDataPacket PesquisarCodigo(int pCodigo);
    // Every column of the streets whose name matches the LIKE pattern (escape "\", letter
    // case ignored), by code.
    TDataPacket PesquisarNome(const QString& pPadrao);
    // CdEnderecoRua of the streets whose name equals the given one (trimmed, letter case ignored).
    TDataPacket RuasComNome(const QString& pNome);
    // NmEnderecoRua, CdEnderecoRua of every street but 0, by code.
    TDataPacket ListarRuaPicking();
    // NmEndereco, NmEnderecoRua, NmEnderecoSetor, CdEndereco, CdEnderecoRua of the
    // addresses of the street, by street name from the last.
    TDataPacket ListarEndereco(int pCodigo);
    // Endereco, Rua, Setor of the addresses whose code, read as a number, lies between the
    // bounds (codes that are not a number are never in a range), by code.
    TDataPacket ListarEnderecoAVincular(qint64 pInicial, qint64 pFinal);

    // The writes, inside the caller's transaction.
    // Holds the street table against other writers until the transaction ends.
    void ReservarRuas();
    // A new street with the largest code plus one; returns the code.
    int Inserir(const QString& pNome);
    // A street of that code and name; returns the rows inserted.
    int InserirComCodigo(int pCodigo, const QString& pNome);
    int Alterar(int pCodigo, const QString& pNome);
    // Number of addresses of the street.
    int EnderecosDaRua(int pCodigo);
    int Excluir(int pCodigo);
    // The street of every address (both address tables) whose code, read as a number,
    // lies between the bounds; returns the address rows changed.
    int Vincular(qint64 pInicial, qint64 pFinal, int pRua);

    // --- The prefix map (EnderecoRua)
    // Estacao, Rua of every prefix, by prefix.
    TDataPacket ListarEstacoes();
    // Whether some address code begins with the prefix.
    bool ExisteEnderecoComPrefixo(const QString& pEstacao);
    // Every column of vEndereco of the addresses whose code begins with the prefix, by code.
    TDataPacket ListarEnderecosDaEstacao(const QString& pEstacao);
    int ExcluirEstacao(const QString& pEstacao);
    // The street of the prefix; returns the rows changed (0: the prefix is not in the map).
    int AlterarEstacao(const QString& pEstacao, const QString& pRua);
    void InserirEstacao(const QString& pEstacao, const QString& pRua);

private:
    TQuery qryInserir;
};
