/*
 * Reads, searches, saves and deletes carriers through the data module TdmTransportadora. Writes
 * are handed to TGravacaoCadastro with the module's insert, update and delete as steps, and their
 * failures are caught here and raised again through LogExceptionSemPrefixo. The code after a call
 * to that method counts on it not returning. A carrier holds a status object from construction on,
 * which Salvar reads without a null test.
 */
#include "masterdata/uTTransportadora.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmTransportadora.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusAtivo.h"

using namespace Qt::StringLiterals;

namespace {
const QString& codigoInvalido()
{
    static const QString texto = u"Código da Transportadora inválido!"_s;
    return texto;
}
} // namespace

TDataPacket TTransportadoraStatus::ListarStatus()
{
    return TdmTransportadora::Modulo().ListarStatus();
}

TTransportadora::TTransportadora() : FStatus(std::make_unique<TTransportadoraStatus>()) {}

TTransportadora::~TTransportadora() = default;

void TTransportadora::setStatus(std::unique_ptr<TTransportadoraStatus> valor)
{
    // A null argument is replaced by an empty status with code 0, which keeps FStatus from
    // becoming null.
    FStatus = valor ? std::move(valor) : std::make_unique<TTransportadoraStatus>();
}

std::unique_ptr<TTransportadora> TTransportadora::PegarTransportadora(int pCodigo)
{
    const TDataPacket linhas = TdmTransportadora::Modulo().PegarTransportadora(pCodigo);
    // This method is static, so a temporary carrier is built just to call the logging member. Row
    // 0 is read below, so an empty result must not get past this point.
    if (linhas.IsEmpty())
        TTransportadora().LogExceptionSemPrefixo(codigoInvalido());
    auto transportadora = std::make_unique<TTransportadora>();
    transportadora->FCodigo = linhas.AsInteger(0, u"cdTransportadora"_s);
    transportadora->FNome = linhas.AsString(0, u"nmTransportadora"_s);
    transportadora->FStatus = std::make_unique<TTransportadoraStatus>(
        linhas.AsInteger(0, u"cdTransportadoraStatus"_s), linhas.AsString(0, u"nmTransportadoraStatus"_s));
    return transportadora;
}

TDataPacket TTransportadora::Pesquisar(const QString& pCodigo, const QString& pTransportadora,
                                       const QString& pStatus)
{
    return TdmTransportadora::Modulo().Pesquisar(FiltroIgual(pCodigo), FiltroContem(pTransportadora),
                                                 FiltroIgual(pStatus));
}

void TTransportadora::Salvar(THistorico& pHistorico)
{
    TdmTransportadora& dm = TdmTransportadora::Modulo();
    // The conditions run from cheap to costly: EmUso is asked only for a carrier that already has
    // a code and is being saved as inactive. A new one, with code 0, skips the query.
    if (FStatus->Codigo() == CodigoDe(StatusAtivo::Inativo) && FCodigo != 0 && dm.EmUso(FCodigo))
        LogExceptionSemPrefixo(
            u"Operação não permitida!\rEsta Transportadora possui vínculos com Rotas ou Cargas "
            u"que estão ativas."_s);
    // The text must be chosen before the save, which replaces code 0 with the new code; afterwards
    // a new carrier would look like an altered one.
    pHistorico.setObservacao(FCodigo == 0 ? u"Cadastro de nova Transportadora: "_s + FNome
                                          : u"Alteração do Cadastro da Transportadora: "_s + FNome);
    TGravacaoCadastro::TPassos passos;
    passos.Inserir = [&] { return dm.Inserir(FNome, FStatus->Codigo()); };
    passos.Alterar = [&](int codigo) { return dm.Alterar(codigo, FNome, FStatus->Codigo()); };
    try {
        // FCodigo is assigned only on success, so a failed insert leaves it at 0 and a retry is
        // still an insert.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, codigoInvalido());
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
}

void TTransportadora::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmTransportadora& dm = TdmTransportadora::Modulo();
    // Links are not counted beforehand, unlike in TRuaPicking::Excluir; the refusal comes from the
    // database's foreign keys and is recognised in the handler.
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Cadastro da Transportadora"_s, codigoInvalido());
    } catch (const Exception& e) {
        const TTransportadora transportadora;
        // Only a refusal for rows that refer to the carrier gets the links message; any
        // other failure reaches the user as it is.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            transportadora.LogExceptionSemPrefixo(e.Message());
        // Reached only for a foreign key violation, as the call above ends the handler for the
        // rest.
        transportadora.LogExceptionSemPrefixo(
            u"Operação inválida!\rExistem vínculos que impedem a exclusão desta Transportadora."_s);
    }
}
