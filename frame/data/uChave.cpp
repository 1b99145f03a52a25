#include "frame/data/uChave.h"

#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTransacao.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
void executar(const TConexao& conexao, const QString& sql)
{
    TQuery(conexao, sql).ExecSQL();
}

// Table names come from the program's own code; anything else is refused rather than
// written into a statement.
QString nomeDeTabela(const QString& tabela)
{
    static const QRegularExpression valido(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!valido.match(tabela).hasMatch())
        throw Exception(u"Nome de tabela inválido: "_s + tabela);
    return tabela;
}
} // namespace

QString TChave::MensagemConcorrencia()
{
    return u"Não foi possível gravar: outra estação gravou um registro com o mesmo código ao mesmo tempo.\r"
           u"Tente novamente."_s;
}

bool TChave::ViolacaoDeUnicidade(const Exception& pErro)
{
    // PostgreSQL: SQLSTATE unique_violation. SQLite: SQLITE_CONSTRAINT_UNIQUE or
    // SQLITE_CONSTRAINT_PRIMARYKEY, or SQLITE_CONSTRAINT when extended codes are off.
    const QString& codigo = pErro.CodigoBanco();
    if (codigo == u"23505"_s || codigo == u"2067"_s || codigo == u"1555"_s)
        return true;
    return codigo == u"19"_s && pErro.Message().startsWith(u"UNIQUE constraint failed"_s);
}

void TChave::Travar(const TConexao& pConexao, const QString& pTabela)
{
    if (!pConexao.InTransaction())
        throw Exception(u"A tabela "_s + pTabela + u" só pode ser reservada dentro de uma transação."_s);
    if (TFalhaInjetada::ModoSimples())
        return;
    if (pConexao.Backend() == TBackend::PostgreSQL)
        executar(pConexao, u"LOCK TABLE "_s + nomeDeTabela(pTabela) + u" IN SHARE ROW EXCLUSIVE MODE"_s);
}

qint64 TChave::NovaChave(const TConexao& pConexao, const QString& pTabela,
                         const std::function<qint64()>& pInserir)
{
    TTransacao transacao(pConexao);
    if (TFalhaInjetada::ModoSimples()) {
        // The allocation of a program without the protocol (tests only): the table is read,
        // the writer waits there, and the key it then inserts is the one it read, once.
        TQuery(pConexao, u"SELECT COUNT(*) FROM "_s + nomeDeTabela(pTabela)).Valor();
        TFalhaInjetada::EsperarNoModoSimples(pTabela);
        const qint64 chave = pInserir();
        transacao.Commit();
        return chave;
    }
    Travar(pConexao, pTabela);
    for (int tentativa = 1;; ++tentativa) {
        // A failed statement spoils a PostgreSQL transaction: the savepoint lets the insert
        // alone be undone and tried again.
        executar(pConexao, u"SAVEPOINT wms_nova_chave"_s);
        try {
            const qint64 chave = pInserir();
            executar(pConexao, u"RELEASE SAVEPOINT wms_nova_chave"_s);
            transacao.Commit();
            return chave;
        } catch (const Exception& e) {
            if (!ViolacaoDeUnicidade(e))
                throw;
            executar(pConexao, u"ROLLBACK TO SAVEPOINT wms_nova_chave"_s);
            executar(pConexao, u"RELEASE SAVEPOINT wms_nova_chave"_s);
            if (tentativa >= Tentativas)
                throw Exception(MensagemConcorrencia());
        }
    }
}
