/*
 * Loads, searches, saves and deletes box types, with the SQL left to TdmCaixaTipo. Salvar checks
 * the fields, recomputes the volume, packs the columns into one row and passes it with the insert
 * and update steps to TGravacaoCadastro, which picks one by the code. Excluir goes the same way
 * and turns a foreign key refusal into a message about links. Code 0 marks a type not yet saved.
 */
#include "masterdata/uTCaixaTipo.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uDmCaixaTipo.h"
#include "masterdata/uDmCaixaTipoStatus.h"
#include "masterdata/uStatusAtivo.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Blank matches anything; any other text is a LIKE pattern as it comes.
QString padrao(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? u"%"_s : t;
}

const QString& naoEncontrado()
{
    // One text for load, save and delete, so that a missing code reads the same in all three.
    static const QString texto = u"Código do Tipo de Caixa não encontrado!"_s;
    return texto;
}
} // namespace

TDataPacket TCaixaTipoStatus::ListarStatus()
{
    return TdmCaixaTipoStatus::Modulo().ListarStatus();
}

TCaixaTipo::TCaixaTipo() : FStatus(std::make_unique<TCaixaTipoStatus>()) {}

TCaixaTipo::~TCaixaTipo() = default;

void TCaixaTipo::setStatus(std::unique_ptr<TCaixaTipoStatus> valor)
{
    // Null becomes an empty status, so FStatus is never null: Status() and Salvar dereference it
    // without a test.
    FStatus = valor ? std::move(valor) : std::make_unique<TCaixaTipoStatus>();
}

std::unique_ptr<TCaixaTipo> TCaixaTipo::PegarTipoCaixa(int pCodigo)
{
    const TDataPacket linhas = TdmCaixaTipo::Modulo().PegarTipoCaixa(pCodigo);
    // A static method has no object of its own; the temporary one supplies the logging, which also
    // raises and so ends the method here.
    if (linhas.IsEmpty())
        TCaixaTipo().LogExceptionSemPrefixo(naoEncontrado());
    auto tipo = std::make_unique<TCaixaTipo>();
    tipo->FCodigo = linhas.AsInteger(0, u"cdCaixaTipo"_s);
    tipo->FNome = linhas.AsString(0, u"nmCaixaTipo"_s);
    tipo->FAltura = linhas.AsInteger(0, u"Altura"_s);
    tipo->FLargura = linhas.AsInteger(0, u"Largura"_s);
    tipo->FComprimento = linhas.AsInteger(0, u"Comprimento"_s);
    tipo->FVolume = linhas.AsInteger(0, u"Volume"_s);
    tipo->FAproveitamento = linhas.AsInteger(0, u"Aproveitamento"_s);
    tipo->FPeso = linhas.AsInteger(0, u"Peso"_s);
    tipo->FCapacidade = linhas.AsInteger(0, u"Capacidade"_s);
    tipo->FQtdLacre = linhas.AsInteger(0, u"qtLacre"_s);
    tipo->FValorUnitario = linhas.AsFloat(0, u"vlUnitario"_s);
    tipo->FRastrear = linhas.AsInteger(0, u"Rastrear"_s) == 1;
    tipo->FStatus = std::make_unique<TCaixaTipoStatus>(linhas.AsInteger(0, u"cdCaixaTipoStatus"_s),
                                                       linhas.AsString(0, u"nmCaixaTipoStatus"_s));
    return tipo;
}

TDataPacket TCaixaTipo::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pRastrear,
                                  const QString& pStatus)
{
    // The name is searched as contained text, so its wildcards are neutralised before the outer
    // "%" are added. The other three keep theirs: code "1%" finds 1, 10 and 12. A blank name gives
    // "%%", which matches any name.
    return TdmCaixaTipo::Modulo().Pesquisar(padrao(pCodigo), u'%' + SemCuringas(pNome.trimmed()) + u'%',
                                            padrao(pRastrear), padrao(pStatus));
}

int TCaixaTipo::CalcularVolume(int pAltura, int pLargura, int pComprimento)
{
    // Plain int arithmetic: sides whose product passes the int range must be refused beforehand,
    // as Salvar does.
    return pAltura * pLargura * pComprimento;
}

void TCaixaTipo::Salvar(THistorico& pHistorico)
{
    TdmCaixaTipo& dm = TdmCaixaTipo::Modulo();
    if (FAproveitamento <= 0)
        LogException(u"Aproveitamento do Tipo de Caixa inválido!"_s);
    // A new type (code 0) skips the query, since nothing can refer to it yet.
    if (FStatus->Codigo() == CodigoDe(StatusAtivo::Inativo) && FCodigo != 0 && dm.EmUso(FCodigo))
        LogException(u"Operação não permitida!\rEste Tipo de Caixa possui vínculos com Rotas, Saídas ou "
                     u"Caixas que estão ativas."_s);
    // The volume column is an integer: a negative side or a product beyond it is no box.
    const qint64 volume = qint64{FAltura} * FLargura * FComprimento;
    // The product is taken in 64 bits because an int would overflow before the test: 1290 × 1290 ×
    // 1290 = 2146689000 passes, 1300 × 1300 × 1300 = 2197000000 exceeds 2147483647 and is refused.
    // A side of 0 passes.
    if (FAltura < 0 || FLargura < 0 || FComprimento < 0 || volume > std::numeric_limits<int>::max())
        LogException(u"Dimensões do Tipo de Caixa inválidas!"_s);
    FVolume = CalcularVolume(FAltura, FLargura, FComprimento);
    pHistorico.setObservacao(FCodigo == 0 ? u"Cadastro de novo Tipo de Caixa: "_s + FNome
                                          : u"Alteração do Cadastro do Tipo de Caixa: "_s + FNome);
    // Filled by position, so the order must follow TLinha's fields; FVolume has to be computed
    // before this point.
    const TdmCaixaTipo::TLinha linha{FNome,     FAltura,         FLargura,  FComprimento,
                                     FVolume,   FAproveitamento, FPeso,     FCapacidade,
                                     FQtdLacre, FValorUnitario,  FRastrear, FStatus->Codigo()};
    TGravacaoCadastro::TPassos passos;
    passos.Inserir = [&] { return dm.Inserir(linha); };
    passos.Alterar = [&](int codigo) { return dm.Alterar(codigo, linha); };
    try {
        // FCodigo changes only when the save returns. After a failure a new type still has code 0,
        // so a second attempt inserts again.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, naoEncontrado());
    } catch (const Exception& e) {
        LogExceptionExcetoQueda(e);
    }
}

void TCaixaTipo::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmCaixaTipo& dm = TdmCaixaTipo::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Cadastro do Tipo de Caixa"_s, naoEncontrado());
    } catch (const Exception& e) {
        // Exists only for its logging methods, as this method is static.
        const TCaixaTipo tipo;
        // Only a refusal for rows that refer to the type gets the links message; any other
        // failure reaches the user as it is.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            tipo.LogExceptionSemPrefixo(e.Message());
        // The log gets the message on one line, the user gets it with the line break.
        tipo.LogError(u"Operação inválida! Existem vínculos que impedem a exclusão deste Tipo de Caixa."_s);
        throw Exception(
            u"Operação inválida!\rExistem vínculos que impedem a exclusão deste Tipo de Caixa."_s);
    }
}
