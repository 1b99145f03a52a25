// A storage place of the warehouse: a row of TbEndereco named by its address code (nine
// digits: street 2, building 2, level 2, position 3; level "00" is a picking address). The
// database keeps the older table Endereco and TbEndereco in step: a new address is written
// into Endereco, which gives the TbEndereco row its key and its type.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uFuncoes.h"
#include "frame/uTPadrao.h"
#include "masterdata/uFiltroEndereco.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TEnderecoSetor;
class TEnderecoTipo;
class THistorico;

// The picking street of an address (street 0: none).
class TEnderecoRua
{
public:
    TEnderecoRua() = default;
    TEnderecoRua(int codigo, const QString& nome) : FCodigo(codigo), FNome(nome) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

private:
    int FCodigo = 0;
    QString FNome;
};

class TEndereco : public TPadrao
{
public:
    // The longest code text a lookup by name compares (PegarEndereco) and a search pattern
    // (Pesquisar, FormatarEndereco); edits that feed them take no more.
    static constexpr int TamanhoNome = 20;
    static constexpr int TamanhoPesquisa = 15;

    // An address with empty street, sector and type objects of its own.
    TEndereco(int pCodigo = 0, const QString& pEndereco = {}, int pVolume = 0, bool pStatus = false);
    ~TEndereco() override;
    TEndereco(const TEndereco&) = delete;
    TEndereco& operator=(const TEndereco&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    // The address code text.
    const QString& Endereco() const { return FEndereco; }
    void setEndereco(const QString& valor) { FEndereco = valor; }
    TEnderecoRua& Rua() const { return *FRua; }
    TEnderecoSetor& Setor() const { return *FSetor; }
    TEnderecoTipo& Tipo() const { return *FTipo; }
    // Replace the object held (the one before goes; a null gives an empty one).
    void setRua(std::unique_ptr<TEnderecoRua> valor);
    void setSetor(std::unique_ptr<TEnderecoSetor> valor);
    void setTipo(std::unique_ptr<TEnderecoTipo> valor);
    // Capacity in cm³.
    int Volume() const { return FVolume; }
    void setVolume(int valor) { FVolume = valor; }
    // True: blocked.
    bool Status() const { return FStatus; }
    void setStatus(bool valor) { FStatus = valor; }

    // Code 0: writes the older row of a new address (OrdemP 1, Nivel and Lado "00"); else
    // the older row's sector and street. Then the key is read back by the code text and
    // the address row gets street, sector, capacity and status (the type is the database's),
    // and the audit row is written; all in one transaction. Failures are logged and raised
    // behind "[TEndereco] ".
    void Salvar(THistorico& pHistorico);
    // The older row of a new address in its own transaction, without the address row's
    // update and without audit row; failures logged and raised as they are.
    static void SalvarCreateEnd(const QString& pLocalizacao, int pRua, int pSetor);
    // Blocks the address with its audit row. Refused for a product's picking address. Every
    // failure is logged and raised as "Ocorreu um erro:\r" + message, changing nothing.
    static void BlockAddress(int pCodigo, THistorico& pHistorico);
    // Deletes the address (older row; the database removes the address row) with its audit
    // row. Refused, changing nothing, for a product's picking address, for an address the
    // older stock table holds and for an address that does not exist; every failure is
    // logged and raised as "Ocorreu um erro:\r" + message.
    static void Excluir(int pCodigo, THistorico& pHistorico);
    // Moves the address of that code text to the sector (0: no sector), in both tables;
    // no audit row. An address in no sector is not found by PegarEndereco.
    static void UpdateSetor(const QString& pNmEndereco, int pCdEnderecoSetor);

    // The address whose key is pCodigo or whose code text is pNome (quotes removed);
    // raises "Endereço não encontrado!". The sector carries code and name only.
    static std::unique_ptr<TEndereco> PegarEndereco(int pCodigo, const QString& pNome);
    static std::unique_ptr<TEndereco> PegarEndereco(int pCodigo);
    // The first address whose code text is LIKE pNome; raises "Endereço(" + pNome + ") não encontrado!".
    static std::unique_ptr<TEndereco> PegarEnderecoNome(const QString& pNome);
    // True when no address has that key or code text.
    static bool SearchEndereco(int pCodigo, const QString& pNome);

    // Every column of vEndereco, by code text: blank, every address; otherwise the
    // addresses whose code text is LIKE the typed text without blanks, translated.
    static TDataPacket Pesquisar(const QString& pNome);
    // The addresses with that key, or code text LIKE pNome (blanks removed), or sector name
    // LIKE pSetor, or (pCdSetor not 0) that sector. The command is logged at DEBUG.
    static TDataPacket Pesquisar(int pCdEndereco, int pCdSetor, const QString& pNome, const QString& pSetor);
    // The addresses of sector pSetor with key pCdEndereco or code text beginning with the
    // translated text.
    static TDataPacket PesquisarSetor(int pCdEndereco, int pSetor, const QString& pEndereco);
    // See TFiltroEnderecos; the bounds are cleaned as typed bounds here. CdEndereco,
    // nmEndereco, cdProduto, nmProduto, Volume, Mascara (the type's), Status, nmEnderecoTipo,
    // nmEnderecoSetor, Estoque (1 with stock); one row per product of a picking address.
    static TDataPacket ListarEnderecos(const TFiltroEnderecos& pFiltro);
    static TDataPacket ListarEnderecos(const QString& pEndInicial, const QString& pEndFinal, int pTipo,
                                       int pStatus, const QList<int>& pFilterSector, QChar pPickUse);
    // The free addresses the filter lets through (only those without stock when
    // FiltarSemEstoque): CdEndereco, NmEndereco, CdEnderecoSetor, NmEnderecoSetor,
    // NmEnderecoTipo, Estoque; by code text.
    static TDataPacket ListarEnderecoResumida(const TFiltroEnderecoResumido& Filtro, bool FiltarSemEstoque);
    // The same addresses as the sector window lists them to be marked: the mark field
    // pCampoMarca (0, untitled) first, then CdEndereco, NmEndereco, NmEnderecoSetor,
    // NmEnderecoTipo shown with their titles and CdEnderecoSetor, Estoque hidden.
    static TDataPacket ListarParaMarcar(const TFiltroEnderecoResumido& pFiltro, bool pSemEstoque,
                                        const QString& pCampoMarca);
    // --- The address reports (uTEnderecoRelatorio.cpp).
    // Stock per address from the older stock table: pCodigoSetor the sector codes joined by
    // commas (empty: all; a code that is no number raises "Setor inválido!"), pSituacao "T"
    // all, "O" occupied, "D" free; the bounds compared as text, as typed (empty: open).
    // NmEndereco, nmEnderecoSetor, NmEnderecoTIpo, CdProduto, NmProduto, Status, Estoque.
    static TDataPacket GetEnderecoOcupacao(const QString& pCodigoSetor, const QString& pSituacao,
                                           const QString& pEnderecoInicial, const QString& PEnderecoFinal);
    // The picking addresses of the sector (blank: all) with product, stock and occupied
    // volume; pStatus 0 all, 1 empty, 2 occupied.
    static TDataPacket ListarEnderecamento(const QString& pCodigoSetor, int pStatus);
    // The picking addresses of the sector (blank: all) whose product has not moved for
    // pPeriodoInativo × 30 days, with its stock over every location of the older table.
    static TDataPacket AnaliseUsoPicking(const QString& pCodigoSetor, int pPeriodoInativo);
    // Clears the picking address of each product in one transaction, each with its audit row
    // under function 86 in the name of pCodigoAutorizador; all or none.
    static void DesvincularPickings(const QList<qint64>& pProdutos, int pCodigoAutorizador,
                                    THistorico& pHistorico);

    // Whether the address's sector is under the controlled-medicines regime.
    static bool IsEnderecoControleSNGPC(const QString& nmEndereco);
    // The code text shown with pMascara, or with its type's mask when pMascara is empty.
    static QString FormatarEndereco(const QString& pEndereco, const QString& pMascara);
    QString EnderecoFormatado(const QString& pMascara) const;
    // Per address type with free addresses in use: cdEnderecoTipo, TotEnd, Usage, PercUsage, Estoque.
    static TDataPacket MapeamentoCD();

    // --- The address window: range saves and the creation of a structure of addresses.
    // The most addresses one range save creates, and the most codes one structure lists.
    static constexpr int MaiorFaixa = 1000;
    static constexpr int MaiorEstrutura = 20000;
    // The codes from pInicial to pFinal (pInicial alone when pFinal is blank), each written
    // with as many digits as pInicial (leading zeros kept). Raises for a text that is not
    // digits, a final below the initial, or more than MaiorFaixa codes.
    static QStringList CodigosDaFaixa(const QString& pInicial, const QString& pFinal);
    // Code text -> key of every address, whatever its status and type, whose code is one of
    // pCodigos (one query).
    static QHash<QString, int> Existentes(const QStringList& pCodigos);
    // New addresses of every code of the range, each with this object's street, sector,
    // capacity and status and its own audit row, in one transaction; refused whole (nothing
    // written) when one of the codes exists.
    void SalvarFaixa(const QString& pInicial, const QString& pFinal, THistorico& pHistorico);
    // A new address of the creation list: its code and the capacity typed for its run.
    struct TNovoEndereco
    {
        QString Localizacao;
        int Volume = 0;
    };
    // The older rows of new addresses (street, sector) and, when above 0, their capacity;
    // one transaction without audit rows, refused whole when a code exists. Returns the
    // number created.
    static int SalvarCreateEnd(const QList<TNovoEndereco>& pEnderecos, int pRua, int pSetor);

    // Ranges of streets, buildings, levels and positions (each inclusive; a final below its
    // initial gives nothing), as typed: CodigosDaEstrutura checks them.
    struct TEstrutura
    {
        qint64 RuaInicial = 0, RuaFinal = 0;
        qint64 PredioInicial = 0, PredioFinal = 0;
        qint64 NivelInicial = 0, NivelFinal = 0;
        qint64 PosicaoInicial = 0, PosicaoFinal = 0;
    };
    // The largest number of one part of a generated code: four digits, as many as the range
    // fields take, so that every code (16 characters at most) fits the 20 of NmEndereco.
    static constexpr qint64 MaiorParteDoCodigo = 9999;
    // How many codes the structure has; none when the count does not fit in 64 bits.
    static std::optional<qint64> TamanhoDaEstrutura(const TEstrutura& pEstrutura);
    // The codes of the structure, street outermost: street (2 digits) + building (2) +
    // level (2) + position (3), zero-padded (a wider number keeps its digits). Raises for a
    // negative initial number, for more than MaiorEstrutura codes (also when the count does
    // not fit in 64 bits), and for a number above MaiorParteDoCodigo.
    static QStringList CodigosDaEstrutura(const TEstrutura& pEstrutura);
    // The capacity as the integer column Volume keeps it; raises when it is negative or
    // larger than the column holds.
    static int CapacidadeValida(qint64 pVolume);
    // The fields of the creation list: Endereco (the code shown with its mask), Status (0
    // new, 1 exists already), VolumePadrao, NmEndereco (the code).
    static TDataPacket ListaDeCriacao();
    // Adds to the creation list each code of the structure whose shown text it does not
    // hold yet, with its existence read in one query; returns the rows added. The capacity
    // is checked with CapacidadeValida.
    static int AcrescentarEstrutura(TDataPacket& pLista, const TEstrutura& pEstrutura,
                                    const QString& pMascara, qint64 pVolume);

    // The system's picking and pallet masks (parameters endMascaraPicking, endMascaraPallet).
    struct TMascaras
    {
        QString Picking;
        QString Pallet;
    };
    static TMascaras MascarasDoSistema();
    // Adds the text field pCampoFormatado to the list: the code of pCampoEndereco shown with
    // the mask the rule chooses from the row (DoTipo: field "Mascara"; PeloNomeDoTipo: field
    // "NmEnderecoTipo"; PeloNivel: the code). Each distinct mask is read once per list.
    static void FormatarLista(TDataPacket& pLista, TEscolhaMascara pRegra, const TMascaras& pMascaras,
                              const QString& pCampoEndereco = QStringLiteral("NmEndereco"),
                              const QString& pCampoFormatado = QStringLiteral("EnderecoFormatado"));
    // The addresses of every type and status from pDe to pAte as the address window lists
    // them to be marked: Endereco (the code under its type's mask), Volume shown as "#,##0",
    // and the mark field pCampoMarca ("Sel.", 0) last.
    static TDataPacket ListarParaMarcar(const QString& pDe, const QString& pAte, const TMascaras& pMascaras,
                                        const QString& pCampoMarca);

private:
    int FCodigo = 0;
    QString FEndereco;
    std::unique_ptr<TEnderecoRua> FRua;
    std::unique_ptr<TEnderecoSetor> FSetor;
    std::unique_ptr<TEnderecoTipo> FTipo;
    int FVolume = 0;
    bool FStatus = false;
};
