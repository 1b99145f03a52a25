/*
 * Saves and deletes reasons for the classes derived from TMotivo, which supply the statements
 * through Consultas() and the messages through Textos(). Salvar validates the record and passes
 * its steps to TGravacaoCadastro, and ExcluirMotivo does likewise for the delete. Failures of both
 * end in an exception, logged first when the class asks for it.
 */
#include "stock/uTMotivo.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "stock/uDmMotivo.h"

using namespace Qt::StringLiterals;

QString TMotivo::MensagemNomeRepetido()
{
    return u"Motivo inválido!\rJá existe outro motivo registrado com essa descrição."_s;
}

// Salvar and ExcluirMotivo do not call this, so a caller that must spare the system's reasons asks
// first.
bool TMotivo::DoSistema(int pCodigo)
{
    return pCodigo <= UltimoCodigoDoSistema;
}

QString TMotivo::MensagemDoSistema()
{
    return u"Operação inválida!\rEste motivo não pode ser alterado ou excluído"_s;
}

QString TMotivo::MensagemVinculos()
{
    return u"Operação inválida!\rExistem vínculos que impedem a exclusão deste Motivo."_s;
}

QString TMotivo::Filtro(const QString& pTexto)
{
    const QString texto = pTexto.trimmed();
    // "%" is the SQL LIKE wildcard for any text; " ab " gives "ab", without wildcards added.
    return texto.isEmpty() ? u"%"_s : texto;
}

void TMotivo::Falhar(const QString& pMensagem) const
{
    if (Textos().Registrar)
        LogException(pMensagem);
    // Reached by classes that do not log, as LogException raises by itself.
    throw Exception(pMensagem);
}

void TMotivo::Salvar(THistorico& pHistorico)
{
    const TTextos& textos = Textos();
    if (FCodigo < 0)
        Falhar(textos.CodigoInvalido);
    FNome = FNome.trimmed();
    if (FNome.isEmpty())
        Falhar(textos.NomeVazio);
    TConsultasMotivo& sql = Consultas();
    // The note is chosen now, while code 0 still tells a new reason from a changed one.
    pHistorico.setObservacao((FCodigo == 0 ? textos.NotaNovo : textos.NotaAlteracao) + FNome);
    TGravacaoCadastro::TPassos passos;
    passos.Conferir = [&] {
        sql.Reservar();
        // The reason's own code goes along, so that saving it under its present name is not taken
        // for a repeat.
        if (sql.OutroComNome(FNome, FCodigo) != 0)
            throw Exception(MensagemNomeRepetido());
    };
    passos.Inserir = [&] { return sql.Inserir(FNome); };
    passos.Alterar = [&](int codigo) { return sql.Alterar(codigo, FNome); };
    try {
        // Assigned only when the save returns, so an exception leaves the old code in place.
        FCodigo =
            TGravacaoCadastro::Salvar(sql.Conexao(), FCodigo, passos, pHistorico, textos.CodigoInvalido);
    } catch (const Exception& e) {
        // Raises by itself, so a lost connection does not reach Falhar and its prefix.
        if (TConexao::ErroDeConexao(e) && Textos().Registrar)
            LogExceptionSemPrefixo(e.Message());
        Falhar(e.Message());
    }
}

void TMotivo::ExcluirMotivo(int pCodigo, THistorico& pHistorico) const
{
    TConsultasMotivo& sql = Consultas();
    try {
        TGravacaoCadastro::Excluir(
            sql.Conexao(), pCodigo, [&](int codigo) { return sql.Excluir(codigo); }, pHistorico,
            Textos().NotaExclusao, Textos().CodigoInvalido);
    } catch (const Exception& e) {
        // Only a row still referring to the reason is reported as a link; any other failure
        // keeps its own message, a lost connection without the class's prefix.
        if (TConexao::ErroDeConexao(e) && Textos().Registrar)
            LogExceptionSemPrefixo(e.Message());
        // Falhar does not return, so the lines below serve foreign key violations alone.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            Falhar(e.Message());
        // The line break becomes a space for the log; the raised message keeps it.
        if (Textos().Registrar)
            LogError(QString(MensagemVinculos()).replace(u'\r', u' '));
        throw Exception(MensagemVinculos());
    }
}
