/*
 * Dates a receipt's pending integration rows with one update, and inserts a row already dated when
 * that update touched none. Both statements run under one transaction object and take the time
 * from the same SQL expression of the connection's dialect.
 */
#include "db/uProcedimentos.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "frame/core/uLog.h"

using namespace Qt::StringLiterals;

void TProcedimentos::spProcessarEntradasRetorno(int pCdEntrada, int pCdUsuario)
{
    TConexao c = TdmPrincipal::Principal();
    TTransacao transacao(c);
    const QString agora = c.Dialeto().Agora();
    // The null test leaves the date of rows processed earlier as it was.
    TQuery marcar(c, u"update tbIntegracaoEntradaRetorno set dtProcessamento = "_s + agora +
                         u" where cdEntrada = :pCdEntrada and dtProcessamento is null"_s);
    marcar.SetParams({pCdEntrada});
    // Zero means no pending row, whether none exists or all are already dated.
    if (marcar.ExecSQL() == 0) {
        TQuery inserir(c, u"insert into tbIntegracaoEntradaRetorno (cdEntrada, dtCadastro, dtProcessamento) "
                          "values (:pCdEntrada, "_s +
                              agora + u", "_s + agora + u')');
        inserir.SetParams({pCdEntrada});
        inserir.ExecSQL();
    }
    LogDebug(u"Entrada %1 devolvida ao ERP pelo usuário %2"_s.arg(pCdEntrada).arg(pCdUsuario));
    transacao.Commit();
}
