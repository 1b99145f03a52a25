/*
 * Loads, validates, saves and deletes receipt types, reading and writing rows through
 * TdmEntradaTipo. Salvar and Excluir hand their steps to TGravacaoCadastro together with the
 * caller's THistorico. Errors from those steps come back to a catch block here, which picks the
 * text the user sees: a connection error goes out without the class prefix, and a foreign-key
 * violation on delete becomes the links message.
 */
#include "stock/uTEntradaTipo.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "stock/uDmEntradaTipo.h"
#include "stock/uTEntradaTipoConferencia.h"
#include "stock/uTEstoqueTipo.h"

using namespace Qt::StringLiterals;

namespace {
const QString& codigoInvalido()
{
    static const QString texto = u"Código do Tipo de Entrada inválido!"_s;
    return texto;
}
} // namespace

// The stock kind object exists from the start because Estoque() dereferences it without a null
// check.
TEntradaTipo::TEntradaTipo() : FEstoque(std::make_unique<TEstoqueTipo>()) {}

// Defaulted here, where both pointed-to classes are complete; unique_ptr cannot delete a type that
// is only forward-declared.
TEntradaTipo::~TEntradaTipo() = default;

void TEntradaTipo::setTipoConferencia(std::unique_ptr<TEntradaTipoConferencia> valor)
{
    FTipoConferencia = std::move(valor);
}

bool TEntradaTipo::DoSistema(int pCodigo)
{
    // 1000 gives true and 1001 false; negative codes also count as the system's.
    return pCodigo <= UltimoCodigoDoSistema;
}

QString TEntradaTipo::MensagemDoSistema()
{
    return u"Operação inválida!\rEste Tipo de Entrada não pode ser alterado ou excluído"_s;
}

QString TEntradaTipo::MensagemNomeRepetido()
{
    return u"Tipo de Entrada inválido!\rJá existe outro Tipo de Entrada registrado com essa descrição."_s;
}

QString TEntradaTipo::MensagemVinculos()
{
    return u"Operação inválida!\rExistem vínculos que impedem a exclusão deste Tipo de Entrada."_s;
}

TDataPacket TEntradaTipo::ListarTipos()
{
    return TdmEntradaTipo::Modulo().ListarTipos();
}

std::unique_ptr<TEntradaTipo> TEntradaTipo::PegarTipo(int pCodigo)
{
    const TDataPacket linha = TdmEntradaTipo::Modulo().PegarTipo(pCodigo);
    // A static method has no object to log through, so a temporary one raises the error.
    if (linha.IsEmpty())
        TEntradaTipo().LogExceptionSemPrefixo(u"Tipo de Entrada não encontrado!"_s);
    auto tipo = std::make_unique<TEntradaTipo>();
    tipo->FCodigo = linha.AsInteger(0, u"cdEntradaTipo"_s);
    tipo->FNome = linha.AsString(0, u"nmEntradaTipo"_s);
    tipo->FEstoque->setCodigo(linha.AsInteger(0, u"cdEstoqueTipo"_s));
    tipo->setTipoConferencia(std::make_unique<TEntradaTipoConferencia>(
        linha.AsInteger(0, u"cdEntradaTipoConferencia"_s), linha.AsString(0, u"nmEntradaTipoConferencia"_s)));
    return tipo;
}

void TEntradaTipo::Salvar(THistorico& pHistorico)
{
    if (FCodigo < 0)
        LogException(codigoInvalido());
    // Trimmed before the test, so a name of blanks alone is refused and the duplicate check sees
    // the text that is stored.
    FNome = FNome.trimmed();
    if (FNome.isEmpty())
        LogException(u"Informe o Nome do Tipo de Entrada!"_s);
    TdmEntradaTipo& dm = TdmEntradaTipo::Modulo();
    const TdmEntradaTipo::TDados dados{FNome, FEstoque->Codigo(),
                                       FTipoConferencia ? FTipoConferencia->Codigo() : 0};
    pHistorico.setObservacao(
        (FCodigo == 0 ? u"Cadastro de Novo Tipo de Entrada: "_s : u"Alteração do Tipo de Entrada: "_s) +
        FNome);
    TGravacaoCadastro::TPassos passos;
    passos.Conferir = [&] {
        dm.Reservar();
        // Passing the type's own code keeps it from clashing with itself. The exception is thrown
        // plain because the catch below logs it and adds the prefix.
        if (dm.OutroTipoComNome(FNome, FCodigo) != 0)
            throw Exception(MensagemNomeRepetido());
    };
    passos.Inserir = [&] { return dm.Inserir(dados); };
    passos.Alterar = [&](int codigo) { return dm.Alterar(codigo, dados); };
    try {
        // Assigned only when the call returns: if a step throws, a new type keeps code 0 and a
        // second Salvar still inserts.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, codigoInvalido());
    } catch (const Exception& e) {
        // A lost connection reaches the user as the connection's own message.
        if (TConexao::ErroDeConexao(e))
            LogExceptionSemPrefixo(e.Message());
        LogException(e.Message());
    }
}

void TEntradaTipo::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmEntradaTipo& dm = TdmEntradaTipo::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Tipo de Entrada"_s, codigoInvalido());
    } catch (const Exception& e) {
        const TEntradaTipo tipo;
        // Only a row still referring to the type is a link; other failures keep their message.
        if (TConexao::ErroDeConexao(e))
            tipo.LogExceptionSemPrefixo(e.Message());
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            tipo.LogException(e.Message());
        // The log gets the message on one line; the user's copy keeps the \r and has no prefix.
        tipo.LogError(QString(MensagemVinculos()).replace(u'\r', u' '));
        throw Exception(MensagemVinculos());
    }
}
