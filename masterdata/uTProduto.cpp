/*
 * Finds products from a typed code or bar code, and validates and saves the warehouse's own data
 * of a product. The lookups by typed text read it through TCodigoDigitado, and DaLinha builds the
 * full object from the first row found. Addresses are loaded on demand from their codes, and the
 * code held at loading is kept beside the current one so that validation can recognise a move.
 * Salvar reserves the products, validates, writes and adds the audit row in one transaction, in
 * that order.
 */
#include "masterdata/uTProduto.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmProduto.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoTipo.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTProdutoControle.h"
#include "frame/data/uTextoSql.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// A code text as every lookup reads it: without blanks; as a product code (0 when it is no
// 64-bit number) and as a bar code without its leading zeros (NULL for zeros only).
struct TCodigoDigitado
{
    // "00 7891" gives Texto "007891", Codigo 7891 and EANSemZeros "7891"; "AB12" gives code 0 and
    // bar code "AB12"; "000" gives code 0 and no bar code.
    explicit TCodigoDigitado(const QString& pCodigo) : Texto(RemoverEspacos(pCodigo))
    {
        bool numero = false;
        Codigo = Texto.toLongLong(&numero);
        if (!numero)
            Codigo = 0;
        qsizetype zeros = 0;
        while (zeros < Texto.size() && Texto.at(zeros) == u'0')
            ++zeros;
        // Empty text also leaves EANSemZeros an invalid QVariant, so it is passed as NULL and not
        // as an empty bar code.
        if (zeros < Texto.size())
            EANSemZeros = Texto.mid(zeros);
    }

    QString Texto;
    qint64 Codigo = 0;
    QVariant EANSemZeros;
};
} // namespace

// Fabricante() and Controle() return references to these objects, so neither pointer may be null,
// even for a product that was never loaded.
TProduto::TProduto()
    : FFabricante(std::make_unique<TFabricante>()), FControle(std::make_unique<TProdutoControle>())
{
}

TProduto::~TProduto() = default;

QString TProduto::MensagemNaoEncontrado()
{
    return u"Produto não encontrado!"_s;
}

TEndereco* TProduto::Endereco()
{
    // A held address is returned without comparing its code, so code that changes FCodigoEndereco
    // must replace or drop FEndereco too.
    if (!FEndereco && FCodigoEndereco > 0)
        FEndereco = TEndereco::PegarEndereco(FCodigoEndereco);
    return FEndereco.get();
}

void TProduto::setEndereco(std::unique_ptr<TEndereco> valor)
{
    FEndereco = std::move(valor);
    // Taken from the member, since valor is null after the move.
    FCodigoEndereco = FEndereco ? FEndereco->Codigo() : 0;
}

TEndereco* TProduto::getEnderecoAntigo()
{
    // Held apart from FEndereco, so the former address can still be read after a new one has been
    // set.
    if (!FEnderecoAntigo && FCodigoEnderecoAntigo > 0)
        FEnderecoAntigo = TEndereco::PegarEndereco(FCodigoEnderecoAntigo);
    return FEnderecoAntigo.get();
}

void TProduto::setEnderecoAntigo(std::unique_ptr<TEndereco> valor)
{
    FEnderecoAntigo = std::move(valor);
    FCodigoEnderecoAntigo = FEnderecoAntigo ? FEnderecoAntigo->Codigo() : 0;
}

// ---------------------------------------------------------------- lookups

std::unique_ptr<TProduto> TProduto::DaLinha(const TDataPacket& pLinhas, bool pDaVisao)
{
    // Reads row 0 without a test: callers check for an empty result first. With pDaVisao false the
    // shelf life dates stay invalid, the bar code empty and FQtdEAN at its default of 1.
    auto produto = std::make_unique<TProduto>();
    TProduto& p = *produto;
    p.FCodigo = pLinhas.AsLargeInt(0, u"cdProduto"_s);
    p.FNome = pLinhas.AsString(0, u"nmProduto"_s);
    p.FEmbalagem = pLinhas.AsInteger(0, u"Embalagem"_s);
    p.FAltura = pLinhas.AsInteger(0, u"Altura"_s);
    p.FLargura = pLinhas.AsInteger(0, u"Largura"_s);
    p.FComprimento = pLinhas.AsInteger(0, u"Comprimento"_s);
    p.FVolume = pLinhas.AsInteger(0, u"Volume"_s);
    p.FPeso = pLinhas.AsInteger(0, u"Peso"_s);
    p.FLiquido = pLinhas.AsInteger(0, u"Liquido"_s) == 1;
    p.FEstoqueMinimo = pLinhas.AsInteger(0, u"EstoqueMinimo"_s);
    p.FEstoqueMaximo = pLinhas.AsInteger(0, u"EstoqueMaximo"_s);
    p.FValidadeMinimaEntrada = pLinhas.AsInteger(0, u"ValidadeMinimaEntrada"_s);
    p.FValidadeMinimaSaida = pLinhas.AsInteger(0, u"ValidadeMinimaSaida"_s);
    p.FFabricante = std::make_unique<TFabricante>(pLinhas.AsInteger(0, u"cdFabricante"_s),
                                                  pLinhas.AsString(0, u"nmFabricante"_s));
    p.FControle = std::make_unique<TProdutoControle>(pLinhas.AsInteger(0, u"cdProdutoControle"_s),
                                                     pLinhas.AsString(0, u"nmProdutoControle"_s));
    p.FCodigoEndereco = pLinhas.AsInteger(0, u"cdEndereco"_s);
    // Both codes start equal, so ValidarDados sees a move only when the address is changed after
    // loading.
    p.FCodigoEnderecoAntigo = p.FCodigoEndereco;
    p.FSNGPC = pLinhas.AsInteger(0, u"ControlSNGPC"_s) == 1;
    if (pDaVisao) {
        p.FDataValidadeMinimaEntrada = pLinhas.AsDateTime(0, u"dtValidadeMinimaEntrada"_s);
        p.FDataValidadeMinimaSaida = pLinhas.AsDateTime(0, u"dtValidadeMinimaSaida"_s);
        p.FEAN = pLinhas.AsString(0, u"nmEAN"_s);
        p.FQtdEAN = pLinhas.AsInteger(0, u"qtEAN"_s);
    }
    return produto;
}

std::unique_ptr<TProduto> TProduto::ProcurarProduto(const QString& pCodigo)
{
    const TCodigoDigitado codigo(pCodigo);
    try {
        const TDataPacket linhas = TdmProduto::Modulo().PegarProduto(codigo.Codigo, codigo.EANSemZeros);
        // Null means that nothing matched; a failed read goes to the handler and is raised
        // instead.
        return linhas.IsEmpty() ? nullptr : DaLinha(linhas, true);
    } catch (const Exception& e) {
        TProduto().LogExceptionSemPrefixo(e.Message());
    }
}

std::unique_ptr<TProduto> TProduto::PegarProduto(const QString& pCodigo)
{
    // Read errors have already been logged and raised inside, so null here can only mean no match.
    auto produto = ProcurarProduto(pCodigo);
    if (!produto)
        TProduto().LogExceptionSemPrefixo(MensagemNaoEncontrado());
    return produto;
}

std::unique_ptr<TProduto> TProduto::PegarCadastro(const QString& pCodigo)
{
    const TCodigoDigitado codigo(pCodigo);
    TDataPacket linhas;
    try {
        linhas = TdmProduto::Modulo().PegarCadastro(codigo.Codigo, codigo.EANSemZeros);
    } catch (const Exception& e) {
        TProduto().LogExceptionSemPrefixo(e.Message());
    }
    // Tested after the try block, so the handler above deals with read errors alone.
    if (linhas.IsEmpty())
        TProduto().LogExceptionSemPrefixo(MensagemNaoEncontrado());
    auto produto = DaLinha(linhas, false);
    try {
        const TDataPacket estoque = TdmProduto::Modulo().EstoqueProduto(produto->Codigo());
        // A product without a stock row counts as zero in both totals.
        produto->FQtdEstoque = estoque.IsEmpty() ? 0 : estoque.AsInteger(0, u"QtdEstoque"_s);
        produto->FQtdCrosDocking = estoque.IsEmpty() ? 0 : estoque.AsInteger(0, u"QtdCrosDocking"_s);
    } catch (const Exception& e) {
        TProduto().LogExceptionSemPrefixo(e.Message());
    }
    return produto;
}

qint64 TProduto::ProductFound(const QString& pCodigo)
{
    const TCodigoDigitado codigo(pCodigo);
    // Has no handler: a read error reaches the caller without being logged here.
    const TDataPacket linhas = TdmProduto::Modulo().PegarProduto(codigo.Codigo, codigo.EANSemZeros);
    return linhas.IsEmpty() ? 0 : linhas.AsLargeInt(0, u"cdProduto"_s);
}

std::unique_ptr<TProduto> TProduto::PegarProdutoConferencia(const QString& pCodigo)
{
    const TCodigoDigitado codigo(pCodigo);
    TDataPacket linhas;
    try {
        // Passes the text with its leading zeros, unlike the other lookups, because the bar code
        // is matched exactly.
        linhas = TdmProduto::Modulo().PegarProdutoConferencia(codigo.Codigo, codigo.Texto);
    } catch (const Exception& e) {
        TProduto().LogExceptionSemPrefixo(u"Informe esse Código: Zafo_789/453 "_s + e.Message());
    }
    if (linhas.IsEmpty())
        TProduto().LogExceptionSemPrefixo(u"Informe esse Código: Zafo_789/112 Produto não encontrado!"_s);
    // Only three fields are filled. The package quantity stays 0, so ValidarDados would refuse to
    // save this object.
    auto produto = std::make_unique<TProduto>();
    produto->FCodigo = linhas.AsLargeInt(0, u"cdProduto"_s);
    produto->FNome = linhas.AsString(0, u"nmProduto"_s);
    produto->FQtdEAN = linhas.AsInteger(0, u"qtEAN"_s);
    return produto;
}

TDataPacket TProduto::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pEndereco)
{
    const TCodigoDigitado codigo(pCodigo);
    // The flag says whether a code was typed at all, which Codigo cannot show: it is 0 for blank
    // text and for letters alike. A blank name becomes "%%", which matches any name.
    return TdmProduto::Modulo().Pesquisar(!codigo.Texto.isEmpty(), codigo.Codigo, codigo.Texto,
                                          u'%' + SemCuringas(pNome) + u'%', RemoverCaracteres(pEndereco));
}

TDataPacket TProduto::ListarLotes(qint64 pCodigo)
{
    return TdmProduto::Modulo().ListarLotes(pCodigo);
}

bool TProduto::DesvincularPicking(qint64 pCdProduto)
{
    // Errors pass to the caller unlogged, so the result is true whenever the method returns.
    TdmProduto::Modulo().DesvincularPicking(pCdProduto);
    return true;
}

int TProduto::CalcularVolume(int pAltura, int pLargura, int pComprimento)
{
    // The cast makes the multiplication 64-bit: 2000 × 2000 × 1000 is 4,000,000,000, above the int
    // limit of 2,147,483,647, and is refused instead of overflowing.
    const qint64 volume = qint64(pAltura) * pLargura * pComprimento;
    if (volume > std::numeric_limits<int>::max() || volume < std::numeric_limits<int>::min())
        throw Exception(u"Volume do Produto inválido!"_s);
    return static_cast<int>(volume);
}

// ---------------------------------------------------------------- save

void TProduto::Recusar(const QString& pMensagem) const
{
    // Does not log, because the handler in Salvar logs what it catches; logging here would record
    // the refusal twice.
    throw Exception(pMensagem);
}

// The first failed check raises and ends the validation. The plain field tests come before the
// address checks, which read the database. Must run inside Salvar's transaction, after the
// products are reserved.
void TProduto::ValidarDados()
{
    if (FCodigo <= 0)
        Recusar(u"Código do Produto inválido!"_s);
    if (FEmbalagem < 1)
        Recusar(u"Quantidade da Embalagem inválida!"_s);
    if (FAltura < 1)
        Recusar(u"Altura do Produto inválida!"_s);
    if (FLargura < 1)
        Recusar(u"Largura do Produto inválida!"_s);
    if (FComprimento < 1)
        Recusar(u"Comprimento do Produto inválido!"_s);
    if (FPeso < 1)
        Recusar(u"Peso do Produto inválido!"_s);
    if (FEstoqueMinimo < 0)
        Recusar(u"Estoque de Reposição Mínimo inválido!"_s);
    if (FEstoqueMaximo < 0)
        Recusar(u"Estoque de Reposição Máximo inválido!"_s);
    // Equal values pass, so 0 and 0 is accepted; a minimum of 10 with a maximum of 5 is refused.
    if (FEstoqueMaximo < FEstoqueMinimo)
        Recusar(u"Estoque de Reposição Mínimo inválido!\r\nO Estoque de Reposição Mínimo não pode ser maior "
                u"que o Estoque de Reposição Máximo."_s);
    // Moving the picking address away from one that still holds the product's stock.
    if (FCodigoEnderecoAntigo > 0 && FCodigoEndereco != FCodigoEnderecoAntigo &&
        EstoqueNoEndereco(FCodigo, getEnderecoAntigo()->Endereco()) != 0)
        Recusar(u"O Endereço original do produto ainda possui estoque!\r\nRemova o estoque do endereço "
                u"anterior antes de fazer esta alteração."_s);
    if (FValidadeMinimaEntrada < 0)
        Recusar(u"Validade Mínima para Entrada inválida!"_s);
    if (FValidadeMinimaSaida < 0)
        Recusar(u"Validade Mínima para Saída inválida!"_s);
    // The code is tested first because Endereco() returns null for code 0. Type 1 is picking.
    if (FCodigoEndereco > 0 && Endereco()->Tipo().Codigo() != 1)
        Recusar(u"O endereço informado não é um endereço de Picking!"_s);
    if (FCodigoEndereco > 0 && FCodigoEndereco != FCodigoEnderecoAntigo) {
        // Runs only for a changed address. Code and name are left blank, so the search filters by
        // address alone.
        const TDataPacket donos = Pesquisar(QString(), QString(), Endereco()->Endereco());
        if (!donos.IsEmpty() && donos.AsLargeInt(0, u"cdProduto"_s) != FCodigo) {
            // The product keeps the address it was loaded with.
            FEndereco.reset();
            // Code and object go back together: had FEndereco been kept, Endereco() would go on
            // returning the refused address.
            FCodigoEndereco = FCodigoEnderecoAntigo;
            Recusar(u"O endereço informado já está vinculado a outro produto!\r\n\r\nCódigo: "_s +
                    donos.AsString(0, u"cdProduto"_s) + u"\r\n"_s + u"Produto: "_s +
                    donos.AsString(0, u"nmProduto"_s));
        }
    }
}

void TProduto::Salvar(THistorico& pHistorico)
{
    TdmProduto& dm = TdmProduto::Modulo();
    try {
        // Declared inside the try block, so on a failure it is destroyed without a commit before
        // the handler logs and raises the error.
        TTransacao transacao(dm.Conexao());
        // The checks of the picking address hold until commit: no other save links the
        // address meanwhile.
        dm.ReservarProdutos();
        ValidarDados();
        // Follows the validation, so each dimension is at least 1. The loaded volume is replaced,
        // and the new one stays in the object even if a later step fails.
        FVolume = CalcularVolume(FAltura, FLargura, FComprimento);
        TdmProduto::TDados dados;
        dados.Codigo = FCodigo;
        dados.Embalagem = FEmbalagem;
        dados.Altura = FAltura;
        dados.Largura = FLargura;
        dados.Comprimento = FComprimento;
        dados.Volume = FVolume;
        dados.Peso = FPeso;
        dados.Liquido = FLiquido;
        dados.EstoqueMinimo = FEstoqueMinimo;
        dados.EstoqueMaximo = FEstoqueMaximo;
        dados.ValidadeMinimaEntrada = FValidadeMinimaEntrada;
        dados.ValidadeMinimaSaida = FValidadeMinimaSaida;
        dados.CodigoEndereco = FCodigoEndereco;
        dados.CodigoControle = FControle->Codigo();
        // Zero means that no product was updated; raising here keeps the audit row from being
        // written for it.
        if (dm.Salvar(dados) == 0)
            throw Exception(MensagemNaoEncontrado());
        pHistorico.setCodigoRegistro(FCodigo);
        pHistorico.setObservacao(u"Alteração do Cadastro do Produto"_s);
        // Saved before the commit, so the change and its audit row are stored together or not at
        // all.
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
}

int TProduto::EstoqueNoEndereco(qint64 pCodigo, const QString& pEndereco)
{
    // Searches by the address's name and not its code, which is why ValidarDados has to load the
    // former address before asking.
    return TdmProduto::Modulo().EstoqueNoEndereco(pCodigo, pEndereco);
}
