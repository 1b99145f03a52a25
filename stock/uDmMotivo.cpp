/*
 * Holds the statements of one reason table, whose table and column names are joined into the SQL
 * because identifiers cannot be bound as parameters. The constructor builds each text once; the
 * methods then pass values in the order the parameters appear in it. Calling Reservar before
 * OutroComNome, in the same transaction as the write, keeps another writer from taking the name in
 * between.
 */
#include "stock/uDmMotivo.h"

#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TConsultasMotivo::TConsultasMotivo(const QString& pTabela, const QString& pCampoCodigo,
                                   const QString& pCampoNome)
    : FTabela(pTabela), qryPesquisar(TdmPrincipal::Principal()), qryOutroComNome(TdmPrincipal::Principal()),
      qryInserir(TdmPrincipal::Principal()), qrySalvar(TdmPrincipal::Principal()),
      qryExcluir(TdmPrincipal::Principal())
{
    const TDialetoSql& d = Conexao().Dialeto();
    qryPesquisar.setSQL(u"SELECT "_s + pCampoCodigo + u", "_s + pCampoNome + u" FROM "_s + pTabela +
                        u" WHERE "_s + d.ComoTexto(pCampoCodigo) + u" LIKE :pCodigo AND "_s + pCampoNome +
                        u' ' + d.LikeSemCaixa() + u" :pNome ORDER BY "_s + pCampoNome + u", "_s +
                        pCampoCodigo);
    // Leaving out pCodigo lets a row keep its own name when it is saved again. MIN gives NULL when
    // no other row matches, which OutroComNome turns into 0.
    qryOutroComNome.setSQL(u"SELECT MIN("_s + pCampoCodigo + u") FROM "_s + pTabela +
                           u" WHERE UPPER(TRIM("_s + pCampoNome + u")) = UPPER(:pNome) AND "_s +
                           pCampoCodigo + u" <> :pCodigo"_s);
    // System rows (codes up to 1000) never take part in the new code.
    qryInserir.setSQL(u"INSERT INTO "_s + pTabela + u" ("_s + pCampoCodigo + u", "_s + pCampoNome +
                      u") VALUES ((SELECT COALESCE(MAX("_s + pCampoCodigo + u"), 1000) + 1 FROM "_s +
                      pTabela + u" WHERE "_s + pCampoCodigo + u" > 1000), :pNome)"_s +
                      d.Retornando(pCampoCodigo));
    qrySalvar.setSQL(u"UPDATE "_s + pTabela + u" SET "_s + pCampoNome + u" = :pNome WHERE "_s + pCampoCodigo +
                     u" = :pCodigo"_s);
    qryExcluir.setSQL(u"DELETE FROM "_s + pTabela + u" WHERE "_s + pCampoCodigo + u" = :pCodigo"_s);
}

TDataPacket TConsultasMotivo::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return qryPesquisar.Listar({pCodigo, pNome});
}

int TConsultasMotivo::OutroComNome(const QString& pNome, int pCodigo)
{
    return qryOutroComNome.Valor({pNome.trimmed(), pCodigo}).toInt();
}

void TConsultasMotivo::Reservar()
{
    TChave::Travar(Conexao(), FTabela);
}

int TConsultasMotivo::Inserir(const QString& pNome)
{
    // The new code is computed inside the INSERT itself: with codes 7, 1001 and 1005 stored, the
    // row gets 1006.
    return static_cast<int>(
        TChave::NovaChave(Conexao(), FTabela, [&] { return qryInserir.Valor({pNome}).toLongLong(); }));
}

int TConsultasMotivo::Alterar(int pCodigo, const QString& pNome)
{
    return qrySalvar.Executar({pNome, pCodigo});
}

int TConsultasMotivo::Excluir(int pCodigo)
{
    return qryExcluir.Executar({pCodigo});
}
