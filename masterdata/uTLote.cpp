/*
 * Finds, validates and saves product lots, keeping the lot table and the older stock tables in
 * step. Lookups build a TLote from the first row of a packet, and its product is loaded only when
 * asked for. Alterar and Salvar both go through ValidarDados, which may replace the lot's code by
 * that of a lot with the same name; Alterar uses this to detect a clash before it calls Salvar.
 * Salvar then inserts, redates or renames within one transaction.
 */
#include "masterdata/uTLote.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncoes.h"
#include "masterdata/uDmLote.h"
#include "masterdata/uTProduto.h"
#include "frame/data/uTextoSql.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
const QString& naoEncontrado()
{
    static const QString texto = u"Lote não encontrado!"_s;
    return texto;
}

// Reads row 0 without a check, so callers must refuse an empty packet first. The product itself is
// not loaded here, only its code.
std::unique_ptr<TLote> daLinha(const TDataPacket& linhas)
{
    auto lote = std::make_unique<TLote>();
    lote->setCodigo(linhas.AsInteger(0, u"CdLote"_s));
    lote->setCodigoProduto(linhas.AsLargeInt(0, u"cdProduto"_s));
    lote->setLote(linhas.AsString(0, u"nmLote"_s));
    lote->setDataFabricacao(linhas.AsDateTime(0, u"dtFabricacao"_s));
    lote->setDataVencimento(linhas.AsDateTime(0, u"dtVencimento"_s));
    return lote;
}
} // namespace

TLote::TLote() = default;

// Defined here because deleting the owned product needs the complete TProduto, whose header this
// file includes.
TLote::~TLote() = default;

void TLote::setCodigoProduto(qint64 valor)
{
    FCodigoProduto = valor;
    // A product already loaded is kept when the code is still its own and dropped otherwise, so
    // Produto() cannot return one that contradicts FCodigoProduto.
    if (FProduto && FProduto->Codigo() != valor)
        FProduto.reset();
}

// Loads the product on first use and keeps it. Returns null when the code is zero or negative. The
// lot stays the owner: the pointer is void once setProduto or a different product code replaces
// the object.
TProduto* TLote::Produto()
{
    if (!FProduto && FCodigoProduto > 0)
        FProduto = TProduto::PegarProduto(QString::number(FCodigoProduto));
    return FProduto.get();
}

void TLote::setProduto(std::unique_ptr<TProduto> valor)
{
    FProduto = std::move(valor);
    // Tests the member, since valor is empty after the move. A null product also sets the code to
    // 0, so Produto() will not load the former one again.
    FCodigoProduto = FProduto ? FProduto->Codigo() : 0;
}

// ---------------------------------------------------------------- lookups

std::unique_ptr<TLote> TLote::PegarLote(int pCodigo)
{
    // Declared outside the try so that the check for an empty result can follow it; a refusal
    // raised inside would be caught and logged a second time.
    TDataPacket linhas;
    try {
        linhas = TdmLote::Modulo().PegarLote(pCodigo);
    } catch (const Exception& e) {
        TLote().LogExceptionSemPrefixo(e.Message());
    }
    if (linhas.IsEmpty())
        TLote().LogExceptionSemPrefixo(naoEncontrado());
    return daLinha(linhas);
}

std::unique_ptr<TLote> TLote::PegarLote(qint64 pCodigoProduto, const QString& pLote)
{
    TDataPacket linhas;
    try {
        linhas = TdmLote::Modulo().PegarLote(pCodigoProduto, pLote);
    } catch (const Exception& e) {
        TLote().LogExceptionSemPrefixo(e.Message());
    }
    if (linhas.IsEmpty())
        TLote().LogExceptionSemPrefixo(naoEncontrado());
    return daLinha(linhas);
}

TDataPacket TLote::ListarLotes(qint64 pCodigoProduto)
{
    return TProduto::ListarLotes(pCodigoProduto);
}

TDataPacket TLote::RelatorioEstoqueGeral(const QString& pProduto, const QString& pLote)
{
    // The product must match as typed, with blank meaning any, while the lot may match anywhere in
    // its name.
    const QString produto = pProduto.trimmed();
    return TdmLote::Modulo().RelatorioEstoqueGeral(produto.isEmpty() ? u"%"_s : SemCuringas(produto),
                                                   u'%' + SemCuringas(pLote.trimmed()) + u'%');
}

TDataPacket TLote::PegarLoteEspera(qint64 pCdProduto)
{
    return TdmLote::Modulo().PegarLoteEspera(pCdProduto);
}

TDataPacket TLote::Pesquisar(qint64 pCodigoProduto, const QString& pLote, const QString& pDataVencimento)
{
    if (pCodigoProduto <= 0)
        TLote().LogExceptionSemPrefixo(u"Código do Produto inválido!"_s);
    const QString lote = RemoverEspacos(pLote);
    QString vencimento = u"%"_s;
    if (!pDataVencimento.trimmed().isEmpty()) {
        // The text left by RemoverCaracteres must be eight digits, day first: 31122025 becomes
        // "2025-12-31", and 31022025 is refused because that day does not exist. A blank date
        // keeps "%" and so does not filter.
        const QDate data = QDate::fromString(RemoverCaracteres(pDataVencimento), u"ddMMyyyy"_s);
        if (!data.isValid())
            TLote().LogExceptionSemPrefixo(u"Data de Vencimento inválida!"_s);
        vencimento = data.toString(u"yyyy-MM-dd"_s);
    }
    return TdmLote::Modulo().Pesquisar(pCodigoProduto, lote.isEmpty() ? u"%"_s : SemCuringas(lote),
                                       vencimento);
}

void TLote::SalvarCorrecao(const QStringList& vCodigo)
{
    static const QString falha = u"Não foi possível realizar a correção. Ocorreu um erro."_s;
    try {
        TdmLote& dm = TdmLote::Modulo();
        QStringList comandos;
        QString comando;
        for (const QString& linha : vCodigo) {
            comando += linha + u'\n';
            // Only a semicolon at the end of a line closes a command; one in the middle does not
            // split it. The lines "UPDATE X" and "SET Y = 1;" become one command of two lines,
            // without the semicolon.
            if (linha.trimmed().endsWith(u';')) {
                comandos << comando.trimmed().chopped(1);
                comando.clear();
            }
        }
        // The last command may come without a semicolon.
        if (!comando.trimmed().isEmpty())
            comandos << comando.trimmed();
        dm.Executar(comandos);
    } catch (const Exception&) {
        // The fixed message replaces the original error, whose text is not passed on.
        TLote().LogExceptionSemPrefixo(falha);
    }
}

// ---------------------------------------------------------------- validation and save

void TLote::ValidarDados()
{
    if (FCodigo < 0)
        throw Exception(u"Código do Lote inválido!"_s);
    if (RemoverEspacos(FLote).isEmpty())
        throw Exception(u"Informe o Número do Lote!"_s);
    // The batch stores both in 50 characters: refused rather than cut.
    for (const auto& [texto, campo] :
         {std::pair{FLote.trimmed(), u"Lote"_s}, std::pair{FLoteAntigo.trimmed(), u"Lote Anterior"_s},
          std::pair{FUsuario, u"Usuário"_s}}) {
        // RecusaDoTexto gives back the reason for a refusal, or an empty text when the value is
        // accepted.
        const QString recusa = TQuery::RecusaDoTexto(texto, {u"AjusteLote"_s, campo}, TamanhoNome);
        if (!recusa.isEmpty())
            throw Exception(recusa);
    }
    // Equal dates are refused too, as is a missing one.
    if (!FDataFabricacao.isValid() || !FDataVencimento.isValid() || FDataVencimento <= FDataFabricacao)
        throw Exception(u"A Data de Fabricação deve ser menor que a Data de Vencimento!"_s);
    // Compares date and time: a manufacture date of today at midnight passes, one later today does
    // not.
    if (FDataFabricacao > QDateTime::currentDateTime())
        throw Exception(u"A Data de Fabricação não pode ser maior que a Data Atual!"_s);
    // The call also loads the product when needed, so FProduto is set for the lines below and for
    // Salvar.
    if (!Produto())
        throw Exception(u"Informe o Produto ao qual este Lote pertence!"_s);
    const QString nome = FLote.trimmed();
    const TDataPacket lotes = TProduto::ListarLotes(FProduto->Codigo());
    for (int i = 0; i < lotes.RecordCount(); ++i)
        if (lotes.AsString(i, u"nmLote"_s) == nome) {
            // A lot of this product with exactly this name, letter case included, lends its code
            // to the object. Without a match FCodigo stays as it was.
            FCodigo = lotes.AsInteger(i, u"cdLote"_s);
            break;
        }
}

void TLote::Alterar()
{
    // Kept because ValidarDados may overwrite FCodigo.
    const int codigo = FCodigo;
    try {
        ValidarDados();
        // Say lot 12 is renamed to "B7", a name lot 15 of the same product already has:
        // ValidarDados sets the code to 15, which differs from 12, so 12 is put back and the
        // change refused.
        if (FCodigo != codigo) {
            FCodigo = codigo;
            throw Exception(u"Alteração inválida!\rExiste outro Lote cadastrado com essa descrição"_s);
        }
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
    Salvar();
}

void TLote::Salvar()
{
    try {
        ValidarDados();
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
    TdmLote& dm = TdmLote::Modulo();
    const qint64 produto = FProduto->Codigo();
    // Without a former name the save is no rename: old and new name are equal, and both lookups
    // below ask for the same lot.
    if (RemoverEspacos(FLoteAntigo).isEmpty())
        FLoteAntigo = FLote;
    const QString nome = FLote.trimmed();
    const QString antigo = FLoteAntigo.trimmed();
    const QDate fabricacao = FDataFabricacao.date();
    const QDate vencimento = FDataVencimento.date();
    // A local copy, so that the code of an inserted lot reaches the object only after the commit.
    int codigo = FCodigo;
    try {
        TTransacao transacao(dm.Conexao());
        try {
            // The names looked up hold until commit: no other batch takes them meanwhile.
            dm.ReservarLotes();
            // A former name with no lot gives 0, which leads to the insert below.
            const int alterado = dm.CodigoDoLote(produto, antigo).toInt();
            const QVariant novo = dm.CodigoDoLote(produto, nome);
            const TDataPacket antigos = dm.EstoqueAntigo(produto, antigo);
            // Each old stock row is logged as an adjustment with its dates as they stand, so this
            // must run before the updates below overwrite them.
            for (int i = 0; i < antigos.RecordCount(); ++i)
                dm.InserirAjuste(FUsuario, antigos.AsString(i, u"LOCALIZACAO"_s), produto, antigo,
                                 antigos.Value(i, u"DTFAB"_s), antigos.Value(i, u"DTVENCTO"_s), nome,
                                 fabricacao, vencimento);
            // Three cases: no lot has the former name, so a new one is inserted; a lot already has
            // the new name, so it gets the dates; or only the former name exists, and that lot is
            // renamed.
            if (alterado == 0) {
                codigo = dm.InserirLote(produto, nome, fabricacao, vencimento);
            } else if (!novo.isNull() && novo.toInt() != 0) {
                // New dates of the lot of that name (also an unchanged name).
                dm.AlterarLote(novo.toInt(), nome, fabricacao, vencimento);
                dm.AlterarEstoqueAntigo(produto, nome, nome, fabricacao, vencimento);
            } else {
                // A rename: the stock rows are keyed by the lot code and stay as they are,
                // entry dates included; the older tables key them by name and follow.
                dm.AlterarLote(alterado, nome, fabricacao, vencimento);
                dm.AlterarEstoqueAntigo(produto, antigo, nome, fabricacao, vencimento);
                dm.AlterarSegregadoAntigo(produto, antigo, nome);
            }
        } catch (const Exception& e) {
            // A lost connection is said as it is; any other failure of the batch so.
            if (TConexao::ErroDeConexao(e))
                throw;
            // The real cause is logged here because the message raised next does not carry it.
            LogError(e.Message());
            throw Exception(u"Não foi possível Alterar o Lote!!!"_s);
        }
        // Outside the inner try, so a failing commit is reported with its own message and not the
        // general one.
        transacao.Commit();
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
    // For an insert this is the new lot's code; in the other two cases it is the code held after
    // validation.
    FCodigo = codigo;
}

void TLote::TravarLotes(const QList<int>& pLotes)
{
    // Errors are neither logged nor reworded here, unlike in PegarLote: they reach the caller as
    // raised.
    TdmLote::Modulo().TravarLotes(pLotes);
}
