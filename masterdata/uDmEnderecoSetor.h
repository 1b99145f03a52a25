// Data module of the address sectors and address types: the two sector searches, and the
// statements of the sector and type lists, saves and deletes. The searches are its own
// queries; lists, writes and delete guards run in the shared scratch queries
// (TDmCadastroGeral), the statement given at each use. New keys are taken by its own
// inserts, with the table held (TChave).
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmEnderecoSetor;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEnderecoSetor* dmEnderecoSetor;

class TdmEnderecoSetor : public TDataModule<TdmEnderecoSetor, &dmEnderecoSetor>
{
public:
    static constexpr char16_t Descricao[] = u"de setores de endereço";

    // Needs dmPrincipal: the queries run on its connections.
    TdmEnderecoSetor();

    // --- Sectors
    // The sectors (with their control type's name) whose code as text and name match the
    // LIKE patterns (escape "\"; "%": any) and, unless pTipo is "%", that have an address
    // whose type code matches pTipo. cdEnderecoSetor, nmEnderecoSetor, cdProdutoControle,
    // nmProdutoControle, ExigirLote, SeparacaoConf, ControlSNGPC, BeepLoteSNGPC.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pTipo);
    // The same over the sectors that have at least one address, without SeparacaoConf.
    TDataPacket Pesquisar2(const QString& pCodigo, const QString& pNome, const QString& pTipo);
    // Pesquisar's sectors by name, for the lists of the filters.
    TDataPacket PesquisarPorNome(const QString& pCodigo, const QString& pNome, const QString& pTipo);
    // CdEnderecoSetor of the sectors whose name equals the given one (letter case ignored).
    TDataPacket SetoresComNome(const QString& pNome);
    // CdEnderecoSetor, NmEnderecoSetor, TotEnd (its addresses) of every sector, by code.
    TDataPacket ListarEnderecoSetor();

    // The writes of a sector save and delete, inside the caller's transaction.
    // Holds the sector tables against other writers until the transaction ends.
    void ReservarSetores();
    // The older sector row with the largest code plus one and "S" as Tipo_Rep (the database
    // makes the sector row from it); returns the code.
    int InserirSetor(const QString& pNome);
    // The older row's name; returns the rows changed.
    int AlterarSetorAntigo(int pCodigo, const QString& pNome);
    // The sector row; returns the rows changed.
    int AlterarSetor(int pCodigo, const QString& pNome, int pCdProdutoControle, bool pExigirLote,
                     bool pSeparacaoConf, bool pControlSNGPC, bool pBeepLoteSNGPC);
    // Number of addresses in the sector.
    int EnderecosDoSetor(int pCodigo);
    // Deletes the older row (and with it the sector row) unless an address is in the
    // sector; returns the rows deleted.
    int ExcluirSetor(int pCodigo);

    // --- Address types
    // CdEnderecoTipo, NmEnderecoTipo, Mascara, VolumePadrao (0 when none) of every type, by code.
    TDataPacket ListarEnderecoTipo();
    // NmEnderecoTipo, CdEnderecoTipo, VolumePadrao of the types whose code as text and name
    // match the LIKE patterns (escape "\"; the name without letter case).
    TDataPacket PesquisarTipo(const QString& pCodigo, const QString& pNome);
    // CdEnderecoTipo of the types whose name equals the given one (letter case ignored).
    TDataPacket TiposComNome(const QString& pNome);
    void ReservarTipos();
    // A new type with the largest code plus one; returns the code.
    int InserirTipo(const QString& pNome, int pVolumePadrao);
    int AlterarTipo(int pCodigo, const QString& pNome, int pVolumePadrao);
    // Number of addresses of the type.
    int EnderecosDoTipo(int pCodigo);
    int ExcluirTipo(int pCodigo);

private:
    TQuery qryPesquisar;
    TQuery QryPesquisar2;
    TQuery qryPesquisarPorNome;
    TQuery qryInserirSetor;
    TQuery qryInserirTipo;
};
