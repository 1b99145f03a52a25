// Data module of the addresses: the lookups by code and by name, the searches, the address
// lists, the sector change, the type's mask and the map of the warehouse's use, as its own
// queries; the writes of a save, block and delete and their guards run in the shared
// scratch queries (TDmCadastroGeral), the statement given at each use.
#pragma once

#include "frame/data/uModuloDados.h"
#include "masterdata/uFiltroEndereco.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class TdmEndereco;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEndereco* dmEndereco;

class TdmEndereco : public TDataModule<TdmEndereco, &dmEndereco>
{
public:
    static constexpr char16_t Descricao[] = u"de endereços";

    // Needs dmPrincipal: the queries run on its connections.
    TdmEndereco();

    // The address (CdEndereco, NmEndereco, CdEnderecoRua, NmEnderecoRua, CdEnderecoSetor,
    // NmEnderecoSetor, CdEnderecoTipo, NmEnderecoTipo, Volume, Status) whose key is pCodigo
    // or whose code text equals pNome; only addresses whose street, sector, sector control
    // type and type rows exist.
    TDataPacket PegarEndereco(int pCodigo, const QString& pNome);
    // The same columns for the first address (by code text) whose code text is LIKE pNome.
    TDataPacket PegarEnderecoNome(const QString& pNome);
    // Every column of vEndereco where cdEndereco = pCdEndereco, or nmEndereco LIKE pNome, or
    // NmEnderecoSetor LIKE pSetor, or (pCdSetor is not 0 and the sector is pCdSetor); by code text.
    TDataPacket Pesquisar(int pCdEndereco, const QString& pNome, int pCdSetor, const QString& pSetor);
    // Codes and names of street, sector, control type and type of the addresses of sector
    // pSetor with cdEndereco = pCdEndereco or nmEndereco LIKE pEndereco.
    TDataPacket PesquisarSetor(int pCdEndereco, int pSetor, const QString& pEndereco);
    // CdEndereco, nmEndereco, cdProduto, nmProduto, Volume, Mascara, Status, nmEnderecoTipo,
    // nmEnderecoSetor, Estoque of the addresses the filter lets through, by code text.
    TDataPacket ListarEnderecos(const TFiltroEnderecos& pFiltro);
    // CdEndereco, NmEndereco, CdEnderecoSetor, NmEnderecoSetor, NmEnderecoTipo, Estoque of
    // the free addresses the filter lets through (only those without stock when asked), by
    // code text.
    TDataPacket ListarEnderecoResumida(const TFiltroEnderecoResumido& pFiltro, bool pSemEstoque);
    // Moves the address (older row and address row) to the sector; returns the address rows changed.
    int UpdateSetor(const QString& pNmEndereco, int pCdEnderecoSetor);
    // The mask of the address's type (empty when the address does not exist).
    QString GetMascara(const QString& pNmEndereco);
    // cdEnderecoTipo, TotEnd, Usage, PercUsage, Estoque per type.
    TDataPacket MapeamentoCd();
    // The ControlSNGPC flag of the address's sector (0 without sector or address).
    int ControleSNGPC(const QString& pNmEndereco);

    // --- The writes, inside the caller's transaction.
    // The older address row of a new address (OrdemP 1, Nivel and Lado "00"); the database
    // makes the address row from it.
    void InserirEnderecoAntigo(const QString& pEndereco, int pSetor, int pRua);
    // Sector and street of the older row of that code text; returns the rows changed.
    int AlterarEnderecoAntigo(const QString& pEndereco, int pSetor, int pRua);
    // The key of the address of that code text; 0 when there is none.
    int CodigoDoEndereco(const QString& pEndereco);
    // Street, sector, capacity and status of the address row; returns the rows changed.
    int AlterarEndereco(int pCodigo, int pRua, int pSetor, int pVolume, bool pBloqueado);
    // Number of products whose picking address it is.
    int ProdutosNoEndereco(int pCodigo);
    // Number of rows of the older stock table at the address.
    int EstoqueAntigoNoEndereco(int pCodigo);
    // Blocks the address; returns the rows changed.
    int Bloquear(int pCodigo);
    // Deletes the older row of the address (the database removes the address row) unless
    // the older stock table holds it; returns the rows deleted.
    int ExcluirEndereco(int pCodigo);

    // --- The address reports (uDmEnderecoRelatorio.cpp).
    // NmEndereco, nmEnderecoSetor, NmEnderecoTipo, CdProduto, NmProduto, Status, Estoque of
    // every address of the sectors (empty: all; an address whose sector is not registered is
    // left out) within the range (empty bound: open), the product and stock read from the
    // older stock table; situation 'O' only occupied, 'D' only free; by code text, then product.
    TDataPacket EnderecoOcupacao(const QList<int>& pSetores, QChar pSituacao, const QString& pInicial,
                                 const QString& pFinal);
    // nmEndereco, nmEnderecoSetor, cdProduto, nmProduto, Status, estoque, "Volume m3" of the
    // picking addresses whose sector code is LIKE pSetor; status 1 only those that are no
    // product's picking address, 2 only those that are; by code text.
    TDataPacket ListarEnderecamento(const QString& pSetor, int pStatus);
    // CdEndereco, NmEndereco, NmEnderecoSetor, CdProduto, NmProduto, Status, Estoque of the
    // picking addresses (sector LIKE pSetor) whose product neither came in by a finished
    // receipt nor left in a volume of a shipped order on or after pDesde; by product name.
    TDataPacket AnaliseUsoPicking(const QString& pSetor, const QDate& pDesde);

    // --- The address window's range save and creation (uDmEnderecoCriacao.cpp).
    // CdEndereco, NmEndereco of every address whose code text lies between the two texts.
    TDataPacket EnderecosEntre(const QString& pMenor, const QString& pMaior);
    // The capacity of the address of that code text; returns the rows changed.
    int AlterarVolume(const QString& pEndereco, int pVolume);

private:
    // The text of ListarEnderecoResumida's statement for the filter, its values appended to
    // pValores in the order of their markers.
    static QString GetSqlListaEnderecoResumida(const TFiltroEnderecoResumido& pFiltro, bool pSemEstoque,
                                               QVariantList& pValores);

    TQuery QryPegarEndereco;
    TQuery QryPegarEnderecoNome;
    TQuery qryPesquisar;
    TQuery QryPesquisarSetor;
    TQuery qryListarEnderecos;
    TQuery QryListaEnderecoResumida;
    TQuery QryUpdateSetorAntigo;
    TQuery QryUpdateSetor;
    TQuery QryGetMascara;
    TQuery QryMapeamentoCd;
    TQuery qryControleSNGPC;
};
