// A product: an article the ERP registers in the shared database. This system looks products
// up by code or bar code everywhere, edits the warehouse's own data of a product (logistic
// data, replenishment minimum and maximum, minimum shelf life, control type, fixed picking
// address) and unlinks its picking address. Product codes are 64-bit.
//
// The code text of a lookup loses all blanks and serves twice: as a product code (text that
// is no number counts as code 0) and as a bar code, compared ignoring leading zeros on both
// sides (a text of zeros only matches no bar code).
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

class TEndereco;
class TFabricante;
class THistorico;
class TProdutoControle;

class TProduto : public TPadrao
{
public:
    // A product with an empty manufacturer and control type of its own.
    TProduto();
    ~TProduto() override;
    TProduto(const TProduto&) = delete;
    TProduto& operator=(const TProduto&) = delete;

    qint64 Codigo() const { return FCodigo; }
    void setCodigo(qint64 valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // Units per package.
    int Embalagem() const { return FEmbalagem; }
    void setEmbalagem(int valor) { FEmbalagem = valor; }
    // cm.
    int Altura() const { return FAltura; }
    void setAltura(int valor) { FAltura = valor; }
    int Largura() const { return FLargura; }
    void setLargura(int valor) { FLargura = valor; }
    int Comprimento() const { return FComprimento; }
    void setComprimento(int valor) { FComprimento = valor; }
    // cm³, set by Salvar as height × width × length.
    int Volume() const { return FVolume; }
    // g.
    int Peso() const { return FPeso; }
    void setPeso(int valor) { FPeso = valor; }
    bool Liquido() const { return FLiquido; }
    void setLiquido(bool valor) { FLiquido = valor; }
    // Replenishment minimum and maximum (units).
    int EstoqueMinimo() const { return FEstoqueMinimo; }
    void setEstoqueMinimo(int valor) { FEstoqueMinimo = valor; }
    int EstoqueMaximo() const { return FEstoqueMaximo; }
    void setEstoqueMaximo(int valor) { FEstoqueMaximo = valor; }
    // Stock on addresses plus waiting area, and cross-docking stock (PegarCadastro only).
    int QtdEstoque() const { return FQtdEstoque; }
    void setQtdEstoque(int valor) { FQtdEstoque = valor; }
    int QtdCrosDocking() const { return FQtdCrosDocking; }
    void setQtdCrosDocking(int valor) { FQtdCrosDocking = valor; }
    int QtdEstoqueGeral() const { return FQtdEstoque + FQtdCrosDocking; }
    // Months of shelf life required on receipt and on shipping; the dates from the view
    // (PegarProduto only).
    int ValidadeMinimaEntrada() const { return FValidadeMinimaEntrada; }
    void setValidadeMinimaEntrada(int valor) { FValidadeMinimaEntrada = valor; }
    const QDateTime& DataValidadeMinimaEntrada() const { return FDataValidadeMinimaEntrada; }
    int ValidadeMinimaSaida() const { return FValidadeMinimaSaida; }
    void setValidadeMinimaSaida(int valor) { FValidadeMinimaSaida = valor; }
    const QDateTime& DataValidadeMinimaSaida() const { return FDataValidadeMinimaSaida; }
    TFabricante& Fabricante() const { return *FFabricante; }
    TProdutoControle& Controle() const { return *FControle; }
    // The picking address: loaded on first read when its code is above 0 (null when none).
    TEndereco* Endereco();
    // Keeps the new address (the one before goes) and takes its code (0 when cleared).
    void setEndereco(std::unique_ptr<TEndereco> valor);
    int CodigoEndereco() const { return FCodigoEndereco; }
    // The main bar code, and the units the matched bar code stands for (1 when none).
    const QString& EAN() const { return FEAN; }
    void setEAN(const QString& valor) { FEAN = valor; }
    int QtdEAN() const { return FQtdEAN; }
    void setQtdEAN(int valor) { FQtdEAN = valor; }
    // The picking address's sector controls SNGPC.
    bool SNGPC() const { return FSNGPC; }
    void setSNGPC(bool valor) { FSNGPC = valor; }

    // --- Lookups (a returned object is new and belongs to the caller).
    // The universal lookup by code or bar code; raises "Produto não encontrado!".
    static std::unique_ptr<TProduto> PegarProduto(const QString& pCodigo);
    // The same lookup, null when nothing matches (nothing logged).
    static std::unique_ptr<TProduto> ProcurarProduto(const QString& pCodigo);
    // The product window's lookup, with the stock totals; a product without manufacturer or
    // control type is not found ("Produto não encontrado!").
    static std::unique_ptr<TProduto> PegarCadastro(const QString& pCodigo);
    // The code of the product the code or bar code designates, 0 when none; never raises
    // for a product not found.
    static qint64 ProductFound(const QString& pCodigo);
    // Code, name and units of the bar code, by code or by the bar code's exact text; raises
    // the support code texts "Informe esse Código: Zafo_789/112 Produto não encontrado!" and
    // "Informe esse Código: Zafo_789/453 " + the read error.
    static std::unique_ptr<TProduto> PegarProdutoConferencia(const QString& pCodigo);
    // By code or bar code (only when a code is typed), by a part of the name (wildcards typed
    // are plain characters) and by picking address (only its digits; blank: any). cdProduto,
    // nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido,
    // EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, cdFabricante, nmFabricante,
    // cdProdutoControle, nmProdutoControle, cdEndereco, nmEndereco, qtEAN; by name.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pEndereco);
    // The product's lots: cdProduto, cdLote, nmLote, dtFabricacao, dtVencimento, qtEspera,
    // qtEstoque, qtSegregada, qtCrossDocking, qtTotal.
    static TDataPacket ListarLotes(qint64 pCodigo);

    // --- Stock and report lists (reads only).
    // The lots holding stock: CdProduto, CdLote, NmLote, dtFabricacao, DtVencimento, QtLote,
    // Ordem (the first area holding stock: 1 waiting area, 2 addresses, 3 segregation, 4 cross
    // docking), by Ordem.
    static TDataPacket ListarLotesEstoque(qint64 pCodigo);
    // The product's stock per lot and address (waiting area and kind-4 reservations without
    // address on "99999999"): CdProduto, Lote, Localizacao, Tipo, Quantidade, QtReservada,
    // Saldo, DtFabricacao, DtVencimento, Entrada and Endereco (Localizacao shown by GetMascara
    // with the system's masks).
    static TDataPacket ListarEnderecos(qint64 pCodigo);
    // The same stock as the product window lists it: Lote, Endereco, Tipo, Quantidade,
    // QtReservada, Saldo, DtFabricacao, DtVencimento, Entrada, with their column titles.
    static TDataPacket ListarEstoquePorEndereco(qint64 pCodigo);
    // An address as shown in the stock lists. "Área Espera" and an empty address stay as they
    // are; type "Picking" (kind flowrack) takes the picking mask; any other type (kind pallet)
    // takes the pallet mask on streets below 77, shows streets 77, 88 and 99 as "77.777.777",
    // "88.888.888" and "Área de Espera", and leaves other streets as they are. Without a type
    // the kind comes from the older address tables (replenishment flag 'N': pallet).
    static QString GetMascara(const QString& pEndereco, const QString& pTipo, const QString& pMascaraPicking,
                              const QString& pMascaraPallet);
    // Stock totals per product whose code is like the text (blank: all): cdProduto, nmProduto,
    // nmEndereco, qtEspera, qtCrossDocking, qtProducao, qtExpedicao, qtReservada; by code.
    static TDataPacket RelatorioEstoqueGeral(const QString& pCodigo);
    // Lots expiring between the two dates (dd/mm/yyyy, both included; "Data Inicial
    // inválida!", "Data Final inválida!") of the sector (blank: all): cdEstoqueTipo,
    // nmEndereco, cdProduto, nmProduto, nmLote, dtVencimento, qtLote.
    static TDataPacket ListarVincendos(QString pCodigoSetor, const QString& pDataInicial,
                                       const QString& pDataFinal);
    // Products of the sector (blank: all) in no receipt and no order of the period (both days
    // included), one row per older stock row on a registered address: CdProduto, NmProduto,
    // NmFabricante, NmEndereco, NmEnderecoSetor, CdEnderecoTipo, NmEnderecoTipo, Quantidade,
    // DtVencto.
    static TDataPacket ListarProdutoSemMovimentacao(QString pCodigoSetor, const QString& pDataInicial,
                                                    const QString& pDataFinal);
    // The registry report. pFiltros: rows of nmCampo, vlCampo1, vlCampo2 replacing the defaults
    // of the fields in CamposDoCadastro (texts: "%", the name contained anywhere; address
    // "" to "999999999"; numeric ranges "0" to "999999999", compared as numbers). An address
    // row with both values empty, or a sector row with an empty code, lists the products
    // without address.
    static TDataPacket PesquisarCadastro(const TDataPacket& pFiltros);
    // The seventeen filter fields of the registry report and their defaults (first and second
    // value; the second only for ranges).
    struct TCampoCadastro
    {
        QString Nome;
        QString Inicial;
        QString Final;
        bool Faixa = false;
    };
    static QList<TCampoCadastro> CamposDoCadastro(const TDataPacket& pFiltros = {});
    // Products with bar codes and their ten newest codes (EAN01 ... EAN10); product and control
    // type 0 mean all; pSetores (empty: all) the picking sectors; pOrdem not 0: by name, else by
    // code.
    static TDataPacket ListarEan(qint64 pCdProduto, int pCdProdutoControle, const QList<int>& pSetores,
                                 int pOrdem);
    // The product's stock on addresses.
    int EstoqueDisponivel() const;
    // The cross-docking lines of this product for the clients of the station: cdCliente,
    // nmCliente, Cor, cdSaida, cdVolume, qtSolicitada, qtAtendida, qtEmbalagem.
    TDataPacket ListarSaidas(int pCodigoEstacao) const;

    // Clears the product's picking address. No transaction of its own (it joins the caller's)
    // and no audit row. Returns true.
    static bool DesvincularPicking(qint64 pCdProduto);
    // The quantity of the product's lots stored on the address of that name.
    static int EstoqueNoEndereco(qint64 pCodigo, const QString& pEndereco);

    static int CalcularVolume(int pAltura, int pLargura, int pComprimento);

    // Validates (fourteen checks, in order) and writes the warehouse's own columns with the
    // audit row "Alteração do Cadastro do Produto", in one transaction; name, manufacturer
    // and bar codes are never written. Failures are logged behind "[TProduto] " and raised
    // as they are; nothing is written.
    void Salvar(THistorico& pHistorico);

    static QString MensagemNaoEncontrado();

private:
    // Both dates of a period read as dd/mm/yyyy; a text that is no date is logged and raised
    // ("Data Inicial inválida!", "Data Final inválida!").
    static std::pair<QDate, QDate> Periodo(const QString& pDataInicial, const QString& pDataFinal);
    void ValidarDados();
    [[noreturn]] void Recusar(const QString& pMensagem) const;
    TEndereco* getEnderecoAntigo();
    void setEnderecoAntigo(std::unique_ptr<TEndereco> valor);
    // The product of the first row (columns of the lookup that read it).
    static std::unique_ptr<TProduto> DaLinha(const TDataPacket& pLinhas, bool pDaVisao);

    qint64 FCodigo = 0;
    QString FNome;
    int FEmbalagem = 0;
    int FAltura = 0;
    int FLargura = 0;
    int FComprimento = 0;
    int FVolume = 0;
    int FPeso = 0;
    bool FLiquido = false;
    int FEstoqueMinimo = 0;
    int FEstoqueMaximo = 0;
    int FQtdEstoque = 0;
    int FQtdCrosDocking = 0;
    int FValidadeMinimaEntrada = 0;
    QDateTime FDataValidadeMinimaEntrada;
    int FValidadeMinimaSaida = 0;
    QDateTime FDataValidadeMinimaSaida;
    std::unique_ptr<TFabricante> FFabricante;
    std::unique_ptr<TProdutoControle> FControle;
    int FCodigoEndereco = 0;
    std::unique_ptr<TEndereco> FEndereco;
    // The picking address the product had when it was loaded.
    int FCodigoEnderecoAntigo = 0;
    std::unique_ptr<TEndereco> FEnderecoAntigo;
    QString FEAN;
    int FQtdEAN = 1;
    bool FSNGPC = false;
};
