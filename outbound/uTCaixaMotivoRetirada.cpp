/*
 * Searches, saves and deletes the withdrawal reasons, leaving the table access to the data module
 * TdmCaixaMotivoRetirada. Saving and deleting hand that module's operations as callbacks to
 * TGravacaoCadastro, along with its connection and the audit record, and turn the errors that come
 * back into messages for the user. Saving works on the object's own code and name, while deletion
 * takes the code as an argument.
 */
#include "outbound/uTCaixaMotivoRetirada.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "outbound/uDmCaixaMotivoRetirada.h"

using namespace Qt::StringLiterals;

namespace {
// Blank text becomes the pattern %, which filters nothing; other text is just trimmed, so " 10 "
// is searched as 10.
QString padrao(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? u"%"_s : t;
}

const QString& naoEncontrado()
{
    static const QString texto = u"Código do Motivo de Retirada de Caixa não encontrado!"_s;
    return texto;
}
} // namespace

TDataPacket TCaixaMotivoRetirada::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return TdmCaixaMotivoRetirada::Modulo().Pesquisar(padrao(pCodigo), padrao(pNome));
}

void TCaixaMotivoRetirada::Salvar(THistorico& pHistorico)
{
    TdmCaixaMotivoRetirada& dm = TdmCaixaMotivoRetirada::Modulo();
    // The trimmed name is kept in the object, so the duplicate check, the audit note and the
    // stored row use the same text.
    FNome = FNome.trimmed();
    if (FNome.isEmpty())
        LogException(u"Informe o Nome do Motivo de Retirada de Caixa!"_s);
    pHistorico.setObservacao(FCodigo == 0 ? u"Cadastro de Novo Motivo de Retirada de Caixa: "_s + FNome
                                          : u"Alteração do Motivo de Retirada de Caixa: "_s + FNome);
    TGravacaoCadastro::TPassos passos;
    // The name is checked with the table held, so two saves cannot both take it.
    passos.Conferir = [&] {
        dm.Reservar();
        if (dm.NomeEmOutro(FNome, FCodigo))
            throw Exception(u"Motivo inválido!\rJá existe outro motivo registrado com essa descrição."_s);
    };
    passos.Inserir = [&] { return dm.Inserir(FNome); };
    passos.Alterar = [&](int codigo) { return dm.Alterar(codigo, FNome); };
    try {
        // A new reason gets its code here. When the save raises, the assignment does not happen
        // and FCodigo keeps the value it had.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, naoEncontrado());
    } catch (const Exception& e) {
        LogExceptionExcetoQueda(e);
    }
}

void TCaixaMotivoRetirada::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmCaixaMotivoRetirada& dm = TdmCaixaMotivoRetirada::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Motivo de Retirada de Caixa"_s, naoEncontrado());
    } catch (const Exception& e) {
        const TCaixaMotivoRetirada motivo;
        // Only rows that refer to the reason make the links message; any other failure
        // reaches the user as it is.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            motivo.LogExceptionSemPrefixo(e.Message());
        motivo.LogError(u"Operação inválida! Existem vínculos que impedem a exclusão deste Motivo."_s);
        throw Exception(u"Operação inválida!\rExistem vínculos que impedem a exclusão deste Motivo."_s);
    }
}
