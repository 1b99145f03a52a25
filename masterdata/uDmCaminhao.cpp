/*
 * Keeps the SQL for the carriers' trucks in queries built once in the constructor, on the main
 * connection, and run by the methods with positional values. The search and the insert wait for
 * the constructor's body because their text depends on the database dialect. Valores feeds both
 * the insert and the update, so its order is tied to both statements. A save that must keep plates
 * unique calls Reservar, then CaminhoesComPlaca, and only then writes.
 */
#include "masterdata/uDmCaminhao.h"

#include "frame/core/uCodigoSql.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"
#include "frame/data/uTextoSql.h"
#include "masterdata/uStatusAtivo.h"
#include "masterdata/uStatusCarga.h"

using namespace Qt::StringLiterals;

TdmCaminhao* dmCaminhao = nullptr;

// In qryEmUso an active route or a load not yet delivered is enough to count as use. A load whose
// status is NULL does not count, because a comparison with NULL is not true.
TdmCaminhao::TdmCaminhao()
    : qryPesquisar(TdmPrincipal::Principal()),
      qryPegar(TdmPrincipal::Principal(),
               u"SELECT c.cdCaminhao, c.nmCaminhao, c.Placa, c.Altura, c.Largura, c.Comprimento, c.Volume, "
               u"c.Aproveitamento, c.Capacidade, c.cdCaminhaoStatus, s.nmCaminhaoStatus, c.cdTransportadora "
               u"FROM tbTransportadoraCaminhao c "
               u"JOIN tbTransportadoraCaminhaoStatus s ON s.cdCaminhaoStatus = c.cdCaminhaoStatus "
               u"WHERE c.cdCaminhao = :pCdCaminhao"_s),
      qryListarStatus(TdmPrincipal::Principal(),
                      u"SELECT cdCaminhaoStatus, nmCaminhaoStatus FROM tbTransportadoraCaminhaoStatus "
                      u"ORDER BY cdCaminhaoStatus"_s),
      qryEmUso(
          TdmPrincipal::Principal(),
          u"SELECT CASE WHEN EXISTS (SELECT 1 FROM tbRota WHERE cdCaminhao = :pRota AND cdRotaStatus = "_s +
              CodigoSql(StatusAtivo::Ativo) +
              u") "
              u"OR EXISTS (SELECT 1 FROM tbCarga WHERE cdCaminhao = :pCarga AND cdCargaStatus <> "_s +
              CodigoSql(StatusCarga::Entregue) +
              u") "
              u"THEN 1 ELSE 0 END AS EmUso"_s),
      qryComPlaca(TdmPrincipal::Principal(),
                  u"SELECT c.cdCaminhao, c.nmCaminhao, t.nmTransportadora FROM tbTransportadoraCaminhao c "
                  u"JOIN tbTransportadora t ON t.cdTransportadora = c.cdTransportadora "
                  u"WHERE UPPER(c.Placa) = UPPER(:pPlaca) ORDER BY c.cdCaminhao"_s),
      qryInserir(TdmPrincipal::Principal()),
      qryAlterar(
          TdmPrincipal::Principal(),
          u"UPDATE tbTransportadoraCaminhao SET nmCaminhao = :pNome, Placa = :pPlaca, Altura = :pAltura, "
          u"Largura = :pLargura, Comprimento = :pComprimento, Volume = :pVolume, "
          u"Aproveitamento = :pAproveitamento, Capacidade = :pCapacidade, cdCaminhaoStatus = :pStatus, "
          u"cdTransportadora = :pCdTransportadora WHERE cdCaminhao = :pCdCaminhao"_s),
      qryExcluir(TdmPrincipal::Principal(),
                 u"DELETE FROM tbTransportadoraCaminhao WHERE cdCaminhao = :pCdCaminhao"_s)
{
    // The search returns the usable share under the name Volume: 2,000,000 at 85 percent gives
    // 1,700,000. Multiplying before dividing matters, since 85 / 100 in whole numbers would be 0.
    const TDialetoSql& d = qryPesquisar.Conexao().Dialeto();
    // The usable volume in whole cm³, as the loads compare it.
    qryPesquisar.setSQL(
        u"SELECT c.cdCaminhao, c.nmCaminhao, c.Placa, c.Volume * c.Aproveitamento / 100 AS Volume, "
        u"c.Capacidade, c.cdCaminhaoStatus, s.nmCaminhaoStatus, c.cdTransportadora, t.nmTransportadora "
        u"FROM tbTransportadoraCaminhao c "
        u"JOIN tbTransportadoraCaminhaoStatus s ON s.cdCaminhaoStatus = c.cdCaminhaoStatus "
        u"JOIN tbTransportadora t ON t.cdTransportadora = c.cdTransportadora WHERE "_s +
        d.ComoTexto(u"c.cdCaminhao"_s) + u" LIKE :pCodigo ESCAPE '\\' AND c.nmCaminhao "_s +
        d.LikeSemCaixa() + u" :pNome ESCAPE '\\' AND c.Placa "_s + d.LikeSemCaixa() +
        u" :pPlaca ESCAPE '\\' AND "_s + d.ComoTexto(u"c.cdCaminhaoStatus"_s) +
        u" LIKE :pStatus ESCAPE '\\' AND "_s + d.ComoTexto(u"c.cdTransportadora"_s) +
        u" LIKE :pTransportadora ESCAPE '\\' ORDER BY c.nmCaminhao, c.cdCaminhao"_s);
    // The key is computed inside the insert, within the save's transaction.
    qryInserir.setSQL(
        u"INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, "
        u"Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora) "
        u"VALUES ((SELECT COALESCE(MAX(cdCaminhao), 0) + 1 FROM tbTransportadoraCaminhao), :pNome, "
        u":pPlaca, :pAltura, :pLargura, :pComprimento, :pVolume, :pAproveitamento, :pCapacidade, "
        u":pStatus, :pCdTransportadora)"_s +
        d.Retornando(u"cdCaminhao"_s));
}

TDataPacket TdmCaminhao::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pPlaca,
                                   const QString& pStatus, const QString& pCodigoTransportadora)
{
    // The values follow the placeholders in the SQL: code, name, plate, status, carrier. Each is a
    // LIKE pattern with "\" as escape, and the caller must pass "%" for a field that should not
    // filter.
    return qryPesquisar.Listar({TextoSql(pCodigo), TextoSql(pNome), TextoSql(pPlaca), TextoSql(pStatus),
                                TextoSql(pCodigoTransportadora)});
}

TDataPacket TdmCaminhao::PegarCaminhao(int pCdCaminhao)
{
    // Volume is the stored, full one here, with Aproveitamento beside it, unlike the reduced
    // Volume of Pesquisar. An unknown code gives no row.
    return qryPegar.Listar({pCdCaminhao});
}

TDataPacket TdmCaminhao::ListarStatus()
{
    return qryListarStatus.Listar();
}

bool TdmCaminhao::EmUso(int pCdCaminhao)
{
    // The code is given twice, once for the route subquery and once for the load subquery.
    return qryEmUso.Valor({pCdCaminhao, pCdCaminhao}).toInt() == 1;
}

TDataPacket TdmCaminhao::CaminhoesComPlaca(const QString& pPlaca)
{
    // Letter case is ignored, so abc1234 finds ABC1234, but the query strips no punctuation, so
    // ABC-1234 is a different plate. The truck being saved is among the rows when it already has
    // the plate, so the caller has to skip its own code.
    return qryComPlaca.Listar({TextoSql(pPlaca)});
}

void TdmCaminhao::Reservar()
{
    // Must come before the plate check and in the same transaction as the write; otherwise another
    // save could store the same plate between the two.
    TChave::Travar(Conexao(), u"tbTransportadoraCaminhao"_s);
}

QVariantList TdmCaminhao::Valores(const TLinha& pLinha) const
{
    // Ten values in the order of the placeholders in both the insert and the update; a column
    // added to those statements needs its value at the same position here.
    return {TextoSql(pLinha.Nome), TextoSql(pLinha.Placa), pLinha.Altura,         pLinha.Largura,
            pLinha.Comprimento,    pLinha.Volume,          pLinha.Aproveitamento, pLinha.Capacidade,
            pLinha.Status,         pLinha.Transportadora};
}

int TdmCaminhao::Inserir(const TLinha& pLinha)
{
    // The insert computes the key and returns it: with 41 as the largest code the new truck gets
    // 42, and the first truck of an empty table gets 1.
    return static_cast<int>(TChave::NovaChave(Conexao(), u"tbTransportadoraCaminhao"_s, [&] {
        return qryInserir.Valor(Valores(pLinha)).toLongLong();
    }));
}

int TdmCaminhao::Alterar(int pCdCaminhao, const TLinha& pLinha)
{
    QVariantList valores = Valores(pLinha);
    // The code fills the placeholder of the WHERE clause, which comes after the ten columns, so it
    // has to be appended last.
    valores.append(pCdCaminhao);
    return qryAlterar.Executar(valores);
}

int TdmCaminhao::Excluir(int pCdCaminhao)
{
    // Deletes without asking EmUso; a caller that wants that check must make it first.
    return qryExcluir.Executar({pCdCaminhao});
}
