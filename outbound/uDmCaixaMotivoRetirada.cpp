/*
 * Searches, checks and writes the box withdrawal reasons through statements prepared in the
 * constructor. A save is meant to run in one transaction of the caller: Reservar first, then
 * NomeEmOutro, then Inserir or Alterar, so that no other save can take the name between the check
 * and the write. The module does not enforce that order and does not repeat the name check when it
 * writes.
 */
#include "outbound/uDmCaixaMotivoRetirada.h"

#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

TdmCaixaMotivoRetirada* dmCaixaMotivoRetirada = nullptr;

TdmCaixaMotivoRetirada::TdmCaixaMotivoRetirada()
    : qryPesquisar(TdmPrincipal::Principal()),
      qryNomeEmOutro(TdmPrincipal::Principal(),
                     u"SELECT COUNT(*) FROM tbCaixaMotivoRetirada WHERE UPPER(nmCaixaMotivoRetirada) = "
                     u"UPPER(:pNome) AND cdCaixaMotivoRetirada <> :pCdCaixaMotivoRetirada"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(TdmPrincipal::Principal(),
                 u"UPDATE tbCaixaMotivoRetirada SET nmCaixaMotivoRetirada = :pNome "
                 u"WHERE cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada"_s),
      qryExcluir(TdmPrincipal::Principal(),
                 u"DELETE FROM tbCaixaMotivoRetirada WHERE cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada"_s)
{
    // The search and the insert need the connection's SQL dialect, for the cast to text and for
    // returning the key, so their texts are set here and not in the initialiser list.
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    qryPesquisar.setSQL(u"SELECT cdCaixaMotivoRetirada, nmCaixaMotivoRetirada FROM tbCaixaMotivoRetirada "
                        u"WHERE "_s +
                        d.ComoTexto(u"cdCaixaMotivoRetirada"_s) +
                        u" LIKE :pCodigo AND nmCaixaMotivoRetirada LIKE :pNome "
                        u"ORDER BY nmCaixaMotivoRetirada, cdCaixaMotivoRetirada"_s);
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(u"INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) "
                      u"VALUES ((SELECT COALESCE(MAX(cdCaixaMotivoRetirada), 0) + 1 FROM "
                      u"tbCaixaMotivoRetirada), :pNome)"_s +
                      d.Retornando(u"cdCaixaMotivoRetirada"_s));
}

// The texts are used as LIKE patterns as they come: "%" matches everything, while an empty code
// pattern finds nothing.
TDataPacket TdmCaixaMotivoRetirada::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome)});
}

void TdmCaixaMotivoRetirada::Reservar()
{
    TChave::Travar(Conexao(), u"tbCaixaMotivoRetirada"_s);
}

// For a new reason pass 0: Inserir gives codes from 1 up, so 0 leaves no reason out of the check.
bool TdmCaixaMotivoRetirada::NomeEmOutro(const QString& pNome, int pCdCaixaMotivoRetirada)
{
    return qryNomeEmOutro.Valor({TextoSql(pNome), pCdCaixaMotivoRetirada}).toInt() > 0;
}

// Codes 1, 2 and 5 give 6, and an empty table gives 1. The code of a deleted last reason is given
// out again.
int TdmCaixaMotivoRetirada::Inserir(const QString& pNome)
{
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbCaixaMotivoRetirada"_s, [&] {
        return qryInserir.Valor({TextoSql(pNome)}).toLongLong();
    }));
}

int TdmCaixaMotivoRetirada::Alterar(int pCdCaixaMotivoRetirada, const QString& pNome)
{
    return qryAlterar.Executar({TextoSql(pNome), pCdCaixaMotivoRetirada});
}

int TdmCaixaMotivoRetirada::Excluir(int pCdCaixaMotivoRetirada)
{
    return qryExcluir.Executar({pCdCaixaMotivoRetirada});
}
