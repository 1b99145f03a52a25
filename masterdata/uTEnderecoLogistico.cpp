/*
 * Reads typed texts into numbers, and checks, loads, saves and deletes logistic records through
 * TDmEnderecoLogistico. Salvar validates first, then hands its insert and update steps to
 * TGravacaoCadastro and keeps the code that comes back; Excluir passes its delete step the same
 * way. Pesquisar takes the first row of Lista and computes the volume again, since it is not
 * stored. The text readers differ in how they treat bad input: some fall back to 0, others raise a
 * message.
 */
#include "masterdata/uTEnderecoLogistico.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uTextoSql.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEnderecoLogistico.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtNumeric>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString& logisticoNaoEncontrado()
{
    static const QString texto = u"Dados Logístico não encontrado!"_s;
    return texto;
}

const QString& exclusaoFalhou()
{
    // The "\r" breaks the line in the message raised to the caller; Excluir logs a one-line
    // wording of the same text.
    static const QString texto =
        u"Erro na operação!\rNão foi possível exluir o os Dados logístico de Endereços!"_s;
    return texto;
}

// Whether the text, trimmed, is a whole number (a sign, then digits only), however large.
bool ehNumeroInteiro(const QString& pTexto)
{
    // Tells text that is no number from a number that is too large, two cases that toInt reports
    // alike.
    static const QRegularExpression numero(u"^[+-]?[0-9]+$"_s);
    return numero.match(pTexto).hasMatch();
}
} // namespace

TEnderecoLogistico::TEnderecoLogistico() = default;

// cVolume is stored as given, not computed from the dimensions. The two flags at the end are both
// bool, so swapping them would compile.
TEnderecoLogistico::TEnderecoLogistico(int cCodigo, int cSequencia, const QString& cDescricao, int cPeso,
                                       int cAltura, int cLargura, int cComprimento, qint64 cVolume,
                                       bool cValidaPeso, bool cStatus)
    : FCodigo(cCodigo), FSequencia(cSequencia), FDescricao(cDescricao), FPeso(cPeso),
      FValidaPeso(cValidaPeso), FAltura(cAltura), FLargura(cLargura), FComprimento(cComprimento),
      FVolume(cVolume), FStatus(cStatus)
{
}

TDataPacket TEnderecoLogistico::Lista(int pCodigo, const QString& pDescricao)
{
    return TDmEnderecoLogistico::Modulo().Pesquisar(pCodigo, pDescricao);
}

std::unique_ptr<TEnderecoLogistico> TEnderecoLogistico::Pesquisar(int pCodigo, const QString& pDescricao)
{
    // Without criteria no query runs and the empty packet leads to the same "not found" message as
    // a search without a match.
    const TDataPacket linhas =
        pCodigo == 0 && pDescricao.isEmpty() ? TDataPacket() : Lista(pCodigo, pDescricao);
    if (linhas.IsEmpty())
        TEnderecoLogistico().LogExceptionSemPrefixo(logisticoNaoEncontrado());
    // Kept in locals because the volume is computed from them: 10, 20 and 30 give 6000. A product
    // beyond 64 bits is loaded as 0.
    const int altura = linhas.AsInteger(0, u"Altura"_s);
    const int largura = linhas.AsInteger(0, u"Largura"_s);
    const int comprimento = linhas.AsInteger(0, u"Comprimento"_s);
    // The stored status comes with the record, so that saving it again keeps it.
    return std::make_unique<TEnderecoLogistico>(
        linhas.AsInteger(0, u"Codigo"_s), linhas.AsInteger(0, u"Sequencia"_s),
        linhas.AsString(0, u"Descricao"_s), linhas.AsInteger(0, u"Peso"_s), altura, largura, comprimento,
        CalcularVolume(altura, largura, comprimento).value_or(0), linhas.AsInteger(0, u"ValidaPeso"_s) != 0,
        linhas.AsInteger(0, u"Status"_s) != 0);
}

void TEnderecoLogistico::ValidarDados() const
{
    if (FDescricao.trimmed().isEmpty())
        LogException(u"Informe uma descrição(Nome) para os Dados Logístico."_s);
    // toUcs4 counts characters, where size() would count a character outside the basic plane as
    // two. Spaces at the ends count here, although the blank test above ignores them.
    if (FDescricao.toUcs4().size() > TamanhoDescricao)
        LogException(u"A descrição(Nome) dos Dados Logístico pode ter no máximo %1 caracteres."_s.arg(
            TamanhoDescricao));
    if (FSequencia <= 0)
        LogException(u"Informe Sequência para os Dados Logístico."_s);
}

void TEnderecoLogistico::Salvar(THistorico& pHistorico)
{
    ValidarDados();
    pHistorico.setObservacao(FCodigo == 0 ? u"Cadastro de novo  Dados Logístico par Endereços: "_s
                                          : u"Alteração de Dados Logístico para Endereços: "_s);
    TDmEnderecoLogistico& dm = TDmEnderecoLogistico::Modulo();
    TGravacaoCadastro::TPassos passos;
    // The lambdas capture by reference, so they read the fields when the step runs. The insert
    // passes no status, while the update writes FStatus.
    passos.Inserir = [&] {
        return dm.Inserir(FSequencia, FDescricao, FPeso, FValidaPeso, FAltura, FLargura, FComprimento);
    };
    passos.Alterar = [&](int codigo) {
        return dm.Alterar(codigo, FSequencia, FDescricao, FPeso, FValidaPeso, FAltura, FLargura, FComprimento,
                          FStatus);
    };
    // Has to be read before the save, which replaces the 0 in FCodigo with the new code.
    const bool novo = FCodigo == 0;
    try {
        // The assignment happens only when the save returns, so an exception leaves the old code
        // in place.
        FCodigo =
            TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, logisticoNaoEncontrado());
    } catch (const Exception& e) {
        LogExceptionExcetoQueda(e);
    }
    // The insert stores the record as active whatever FStatus held, so the object is brought in
    // line with its row.
    if (novo)
        FStatus = true;
}

void TEnderecoLogistico::Excluir(int pCodigo, THistorico& pHistorico)
{
    TDmEnderecoLogistico& dm = TDmEnderecoLogistico::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão Dados Logísticos de Endereços: "_s + QString::number(pCodigo),
            logisticoNaoEncontrado());
    } catch (const Exception& e) {
        // The method is static, so a temporary object supplies the logging methods.
        const TEnderecoLogistico logistico;
        if (TConexao::ErroDeConexao(e))
            logistico.LogExceptionExcetoQueda(e);
        // The real cause goes to the log first, because the exception raised at the end carries
        // only the general message.
        logistico.LogError(e.Message());
        logistico.LogError(u"Erro na operação! Não foi possível exluir o os Dados logístico de Endereços!"_s);
        throw Exception(exclusaoFalhou());
    }
}

std::optional<int> TEnderecoLogistico::LerNumero(const QString& pTexto)
{
    QString texto = pTexto.trimmed();
    // Both signs are dropped wherever they stand, so a comma is not a decimal point: "12,5" is
    // read as 125.
    texto.remove(u'.').remove(u',');
    if (!ehNumeroInteiro(texto))
        return 0;
    bool cabe = false;
    // The text is known to be a whole number here, so a failure can only mean that it is out of
    // range, as with 2147483648.
    const int numero = texto.toInt(&cabe);
    if (!cabe)
        return std::nullopt;
    return numero;
}

int TEnderecoLogistico::NumeroDoTexto(const QString& pTexto, const QString& pCampo)
{
    const std::optional<int> numero = LerNumero(pTexto);
    if (!numero)
        TEnderecoLogistico().LogException(u"O valor de %1 pode ser no máximo %2."_s.arg(
            pCampo, QLocale().toString(std::numeric_limits<int>::max())));
    // The value is present here because LogException raises when there is none.
    return *numero;
}

int TEnderecoLogistico::CodigoDoTexto(const QString& pTexto)
{
    bool numero = false;
    // Separators are not removed as in LerNumero, so "1.500" gives 0, and so does a number too
    // large for int.
    const int codigo = pTexto.trimmed().toInt(&numero);
    return numero ? codigo : 0;
}

int TEnderecoLogistico::CodigoDaPesquisa(const QString& pTexto)
{
    bool numero = false;
    const int codigo = pTexto.trimmed().toInt(&numero);
    // A blank text is refused too, unlike in CodigoDoTexto, where it becomes 0.
    if (!numero)
        TEnderecoLogistico().LogException(u"Código inválido!"_s);
    return codigo;
}

QString TEnderecoLogistico::FiltroDescricao(const QString& pTexto)
{
    return FiltroContem(pTexto);
}

std::optional<qint64> TEnderecoLogistico::CalcularVolume(int pAltura, int pLargura, int pComprimento)
{
    qint64 area = 0;
    qint64 volume = 0;
    // Widening to 64 bits comes before the multiplication, so the area of two ints fits. The third
    // factor can still exceed the range: three sides of 3000000 give 2.7e19, above about 9.2e18,
    // and so no value.
    if (qMulOverflow(qint64{pAltura}, qint64{pLargura}, &area) ||
        qMulOverflow(area, qint64{pComprimento}, &volume))
        return std::nullopt;
    return volume;
}
