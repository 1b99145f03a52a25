/*
 * Keeps the register of address types: lookup by code or pattern, name check, saving and deletion,
 * with the statements run by the same data module as the sectors. Loading by code reuses the
 * pattern search and builds the object from the first row. Saving reserves the types, checks the
 * name and then inserts or updates through TGravacaoCadastro, whose result becomes the object's
 * code. Deletion answers with one fixed message when linked rows stand in the way and passes on
 * other errors.
 */
#include "masterdata/uTEnderecoTipo.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

namespace {
const QString& codigoInvalido()
{
    static const QString texto = u"Código do Tipo de Endereço inválido!"_s;
    return texto;
}
} // namespace

QString TEnderecoTipo::MensagemNomeRepetido()
{
    return u"Tipo de Endereço já cadastrado. Informe outro nome..."_s;
}

TDataPacket TEnderecoTipo::ListarEnderecoTipo()
{
    return TdmEnderecoSetor::Modulo().ListarEnderecoTipo();
}

std::unique_ptr<TEnderecoTipo> TEnderecoTipo::PegarEnderecoTipo(int pCodigo)
{
    // The empty name becomes "%" in Pesquisar, so the code alone selects the row.
    const TDataPacket linhas = Pesquisar(QString::number(pCodigo), QString());
    if (linhas.IsEmpty())
        TEnderecoTipo().LogExceptionSemPrefixo(codigoInvalido());
    return std::make_unique<TEnderecoTipo>(linhas.AsInteger(0, u"CdEnderecoTipo"_s),
                                           linhas.AsString(0, u"NmEnderecoTipo"_s),
                                           linhas.AsInteger(0, u"VolumePadrao"_s));
}

TDataPacket TEnderecoTipo::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    // The texts are used as patterns after trimming, with their wildcards active. A caller that
    // wants a name found anywhere passes the result of FiltroNome.
    const QString codigo = pCodigo.trimmed();
    const QString nome = pNome.trimmed();
    return TdmEnderecoSetor::Modulo().PesquisarTipo(codigo.isEmpty() ? u"%"_s : codigo,
                                                    nome.isEmpty() ? u"%"_s : nome);
}

QString TEnderecoTipo::FiltroNome(const QString& pNome)
{
    // " caixa " gives "%caixa%". The outer "%" signs are added after SemCuringas, which would
    // otherwise turn them into plain characters. Blank text gives "%%", matching any name.
    return u'%' + SemCuringas(pNome.trimmed()) + u'%';
}

int TEnderecoTipo::OutroTipoComNome(const QString& pNome, int pCodigo)
{
    const TDataPacket linhas = TdmEnderecoSetor::Modulo().TiposComNome(pNome.trimmed());
    // Rows with the type's own code are passed over, so saving a type without renaming it is not
    // taken for a repeated name.
    for (int i = 0; i < linhas.RecordCount(); ++i)
        if (linhas.AsInteger(i, u"CdEnderecoTipo"_s) != pCodigo)
            return linhas.AsInteger(i, u"CdEnderecoTipo"_s);
    return 0;
}

void TEnderecoTipo::Salvar(THistorico& pHistorico)
{
    TdmEnderecoSetor& dm = TdmEnderecoSetor::Modulo();
    pHistorico.setObservacao(FCodigo == 0 ? u"Inclusão de Novo Tipo de Endereço"_s
                                          : u"Alteração do Cadastro de Tipo de Endereços"_s);
    TGravacaoCadastro::TPassos passos;
    passos.Conferir = [&] {
        // The reservation must precede the name check; otherwise two workstations could both find
        // the same name free and both save it.
        dm.ReservarTipos();
        if (OutroTipoComNome(FNome, FCodigo) != 0)
            throw Exception(MensagemNomeRepetido());
    };
    // Name and capacity are the whole record, so no Vinculos step follows as it does for sectors.
    passos.Inserir = [&] { return dm.InserirTipo(FNome, FVolumePadrao); };
    passos.Alterar = [&](int codigo) { return dm.AlterarTipo(codigo, FNome, FVolumePadrao); };
    try {
        // On an exception FCodigo keeps its former value, so a type that failed to insert is still
        // treated as new.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, codigoInvalido());
    } catch (const Exception& e) {
        LogException(e.Message());
    }
}

void TEnderecoTipo::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmEnderecoSetor& dm = TdmEnderecoSetor::Modulo();
    static const QString vinculos = u"Existem vínculos que impedem a exclusão deste Tipo de Endereço."_s;
    // Marks the refusal raised by the address count, which is no foreign key violation and would
    // otherwise be reported as an ordinary failure.
    bool recusado = false;
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo,
            [&](int codigo) {
                // The count covers addresses; other rows that refer to the type are caught by the
                // database's foreign keys when ExcluirTipo runs.
                if (dm.EnderecosDoTipo(codigo) > 0) {
                    recusado = true;
                    throw Exception(vinculos);
                }
                return dm.ExcluirTipo(codigo);
            },
            pHistorico, u"Exclusão de Tipo de Endereços"_s, codigoInvalido());
    } catch (const Exception& e) {
        const TEnderecoTipo tipo;
        // Ends the handler for other errors by raising their own message; what remains below is
        // the refusal for linked rows.
        if (!recusado && !TQuery::ViolacaoDeChaveEstrangeira(e))
            tipo.LogExceptionSemPrefixo(e.Message());
        tipo.LogError(u"Operação inválida! "_s + vinculos);
        throw Exception(u"Operação inválida!\r"_s + vinculos);
    }
}
