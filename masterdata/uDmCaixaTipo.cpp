/*
 * Keeps the SQL for box types in queries that are prepared once in the constructor, on the main
 * connection, and run by the methods with positional values. The search and the insert are set in
 * the constructor's body because their text depends on the database dialect. Valores gives the
 * insert and the update the same column order, so those two statements and that list must change
 * together.
 */
#include "masterdata/uDmCaixaTipo.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uStatusCaixa.h"

using namespace Qt::StringLiterals;

TdmCaixaTipo* dmCaixaTipo = nullptr;

// The status join is an inner one, here and in the search, so a type whose status code has no row
// in tbCaixaTipoStatus is not returned.
TdmCaixaTipo::TdmCaixaTipo()
    : qryPegar(TdmPrincipal::Principal(),
               u"SELECT t.cdCaixaTipo, t.cdCaixaTipoStatus, s.nmCaixaTipoStatus, t.nmCaixaTipo, t.Altura, "
               u"t.Largura, t.Comprimento, t.Volume, t.Aproveitamento, t.Peso, t.Capacidade, t.qtLacre, "
               u"t.vlUnitario, t.Rastrear "
               u"FROM tbCaixaTipo t JOIN tbCaixaTipoStatus s ON s.cdCaixaTipoStatus = t.cdCaixaTipoStatus "
               u"WHERE t.cdCaixaTipo = :pCdCaixaTipo"_s),
      qryPesquisar(TdmPrincipal::Principal()),
      qryEmUso(
          TdmPrincipal::Principal(),
          u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbRota WHERE cdCaixaTipo = :pRota AND cdRotaStatus = "_s +
              CodigoSql(StatusAtivo::Ativo) +
              u") "
              u"OR EXISTS (SELECT 1 FROM tbCaixa WHERE cdCaixaTipo = :pCaixa AND cdCaixaStatus <> "_s +
              CodigoSql(StatusCaixa::Retirada) +
              u") "
              u"OR EXISTS (SELECT 1 FROM tbSaidaVolume WHERE cdCaixaTipo = :pVolume "
              u"AND cdVolumeStatus NOT IN (9, 10, 11)) THEN 1 ELSE 0 END AS EmUso"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(
          TdmPrincipal::Principal(),
          u"UPDATE tbCaixaTipo SET nmCaixaTipo = :pNmCaixaTipo, Altura = :pAltura, Largura = :pLargura, "
          u"Comprimento = :pComprimento, Volume = :pVolume, Aproveitamento = :pAproveitamento, "
          u"Peso = :pPeso, Capacidade = :pCapacidade, qtLacre = :pQtLacre, vlUnitario = :pVlUnitario, "
          u"Rastrear = :pRastrear, cdCaixaTipoStatus = :pCdCaixaTipoStatus "
          u"WHERE cdCaixaTipo = :pCdCaixaTipo"_s),
      qryExcluir(TdmPrincipal::Principal(), u"DELETE FROM tbCaixaTipo WHERE cdCaixaTipo = :pCdCaixaTipo"_s)
{
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // Codes and flags are turned into text so that LIKE can compare them, which lets "%" stand for
    // any value. qtCaixas is counted in a subquery, so a type without boxes is still listed, with
    // 0. The code at the end of the ORDER BY keeps types of the same name in a fixed order.
    qryPesquisar.setSQL(
        u"SELECT t.cdCaixaTipo, t.nmCaixaTipo, t.cdCaixaTipoStatus, s.nmCaixaTipoStatus, "
        u"(SELECT COUNT(*) FROM tbCaixa c WHERE c.cdCaixaTipo = t.cdCaixaTipo "
        u"AND c.cdCaixaMotivoRetirada IS NULL) AS qtCaixas "
        u"FROM tbCaixaTipo t JOIN tbCaixaTipoStatus s ON s.cdCaixaTipoStatus = t.cdCaixaTipoStatus "
        u"WHERE "_s +
        d.ComoTexto(u"t.cdCaixaTipo"_s) + u" LIKE :pCodigo ESCAPE '\\' AND t.nmCaixaTipo "_s +
        d.LikeSemCaixa() + u" :pNome ESCAPE '\\' AND "_s + d.ComoTexto(u"t.Rastrear"_s) +
        u" LIKE :pRastrear ESCAPE '\\' AND "_s + d.ComoTexto(u"t.cdCaixaTipoStatus"_s) +
        u" LIKE :pStatus ESCAPE '\\' ORDER BY t.nmCaixaTipo, t.cdCaixaTipo"_s);
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(
        u"INSERT INTO tbCaixaTipo (cdCaixaTipo, nmCaixaTipo, Altura, Largura, Comprimento, Volume, "
        u"Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear, cdCaixaTipoStatus) "
        u"VALUES ((SELECT COALESCE(MAX(cdCaixaTipo), 0) + 1 FROM tbCaixaTipo), :pNmCaixaTipo, "
        u":pAltura, :pLargura, :pComprimento, :pVolume, :pAproveitamento, :pPeso, :pCapacidade, "
        u":pQtLacre, :pVlUnitario, :pRastrear, :pCdCaixaTipoStatus)"_s +
        d.Retornando(u"cdCaixaTipo"_s));
}

TDataPacket TdmCaixaTipo::PegarTipoCaixa(int pCdCaixaTipo)
{
    return qryPegar.Listar({pCdCaixaTipo});
}

TDataPacket TdmCaixaTipo::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pRastrear,
                                    const QString& pStatus)
{
    // The values follow the order of the placeholders in the SQL: code, name, tracking flag,
    // status. The patterns must arrive ready made, since an empty one is not turned into "%" here.
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome), TextoSql(pRastrear), TextoSql(pStatus)});
}

bool TdmCaixaTipo::EmUso(int pCdCaixaTipo)
{
    // The same code is given three times, once for each of the route, box and volume subqueries.
    return qryEmUso.Valor({pCdCaixaTipo, pCdCaixaTipo, pCdCaixaTipo}).toInt() == 1;
}

QVariantList TdmCaixaTipo::Valores(const TLinha& pLinha) const
{
    // Twelve values in the order of the placeholders in both the insert and the update. Swapping
    // two numbers here would raise no error and store them in each other's columns.
    return {TextoSql(pLinha.Nome),   pLinha.Altura, pLinha.Largura,    pLinha.Comprimento, pLinha.Volume,
            pLinha.Aproveitamento,   pLinha.Peso,   pLinha.Capacidade, pLinha.QtLacre,     pLinha.VlUnitario,
            pLinha.Rastrear ? 1 : 0, pLinha.Status};
}

int TdmCaixaTipo::Inserir(const TLinha& pLinha)
{
    // The insert returns the key it computed, which Valor reads: with 7 as the largest code the
    // new type gets 8, and in an empty table COALESCE makes it 1.
    return static_cast<int>(TChave::NovaChave(
        Conexao(), u"tbCaixaTipo"_s, [&] { return qryInserir.Valor(Valores(pLinha)).toLongLong(); }));
}

int TdmCaixaTipo::Alterar(int pCdCaixaTipo, const TLinha& pLinha)
{
    QVariantList valores = Valores(pLinha);
    // The code goes last, as the thirteenth value, because its placeholder stands in the WHERE
    // clause after the twelve columns.
    valores.append(pCdCaixaTipo);
    return qryAlterar.Executar(valores);
}

int TdmCaixaTipo::Excluir(int pCdCaixaTipo)
{
    return qryExcluir.Executar({pCdCaixaTipo});
}
