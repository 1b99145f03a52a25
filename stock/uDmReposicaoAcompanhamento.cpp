/*
 * Holds three fixed SELECTs, written once in the constructor, and runs each from one method that
 * only supplies the values. The values go in as a plain list, so their order must follow the order
 * of the markers in the SQL text. The two detail lists share one join fragment, which expects
 * tbReposicaoProduto under the alias rp and adds p, e and s; its LEFT JOINs keep products that
 * have no address or sector. The methods write nothing and pass no state to each other.
 */
#include "stock/uDmReposicaoAcompanhamento.h"

#include "frame/uDmPrincipal.h"
#include "frame/uPeriodo.h"
#include "stock/uStatusReposicao.h"

using namespace Qt::StringLiterals;

TdmReposicaoAcompanhamento* dmReposicaoAcompanhamento = nullptr;

namespace {
// The picking sector of a product (none when it has no picking address or its address lies
// in no sector).
const QString SetorDoProduto = u"JOIN tbProduto p ON p.cdProduto = rp.cdProduto "
                               u"LEFT JOIN TbEndereco e ON e.CdEndereco = p.cdEndereco "
                               u"LEFT JOIN TbEnderecoSetor s ON s.CdEnderecoSetor = e.CdEnderecoSetor "_s;
} // namespace

// Diferenca is attended minus requested: 8 units attended of 10 give -2, and an order without
// products gives 0. The status test stands outside the OR, so asking by code does not bring an
// unfinished order.
TdmReposicaoAcompanhamento::TdmReposicaoAcompanhamento()
    : qryPesquisarConferencia(
          TdmPrincipal::Principal(),
          u"SELECT r.cdReposicao, r.dtReposicao, t.nmReposicaoTipo, r.cdReposicaoStatus, "
          u"s.nmReposicaoStatus, COALESCE((SELECT SUM(rp.qtAtendida - rp.qtSolicitada) "
          u"FROM tbReposicaoProduto rp WHERE rp.cdReposicao = r.cdReposicao), 0) AS Diferenca "
          u"FROM tbReposicao r "
          u"JOIN tbReposicaoTipo t ON t.cdReposicaoTipo = r.cdReposicaoTipo "
          u"JOIN tbReposicaoStatus s ON s.cdReposicaoStatus = r.cdReposicaoStatus "
          u"WHERE r.cdReposicaoStatus = :pCdReposicaoStatus "
          u"AND ((r.dtReposicao >= :pDataInicial AND r.dtReposicao < :pDataFinal) "
          u"OR r.cdReposicao = :pCdReposicao) "
          u"ORDER BY r.dtReposicao DESC, r.cdReposicao DESC"_s),
      qryListarConferenciaSetor(
          TdmPrincipal::Principal(),
          u"SELECT rp.cdReposicao AS CdReposicao, s.NmEnderecoSetor AS NmEnderecoSetor, "
          u"SUM(rp.qtSolicitada) AS QtSolicitada, SUM(rp.qtAtendida) AS QtAtendida "
          u"FROM tbReposicaoProduto rp "_s +
              SetorDoProduto +
              u"WHERE rp.cdReposicao = :pCdReposicao "
              u"GROUP BY rp.cdReposicao, s.NmEnderecoSetor "
              u"ORDER BY CASE WHEN s.NmEnderecoSetor IS NULL THEN 0 ELSE 1 END, s.NmEnderecoSetor"_s),
      // A product whose lots went to two places is listed once for each, with its own
      // quantities on both rows.
      qryListarConferenciaPorCodigo(
          TdmPrincipal::Principal(),
          u"SELECT rp.cdProduto, p.nmProduto, s.NmEnderecoSetor AS nmEnderecoSetor, "
          u"COALESCE(d.NmEndereco, e.NmEndereco) AS nmEnderecoDestino, rp.qtSolicitada, rp.qtAtendida "
          u"FROM tbReposicaoProduto rp "_s +
              SetorDoProduto +
              u"LEFT JOIN (SELECT DISTINCT l.cdProduto, rl.cdEnderecoDestino FROM tbReposicaoLote rl "
              u"JOIN tbLote l ON l.CdLote = rl.cdLote WHERE rl.cdReposicao = :pCdReposicaoLote) x "
              u"ON x.cdProduto = rp.cdProduto "
              u"LEFT JOIN TbEndereco d ON d.CdEndereco = x.cdEnderecoDestino "
              u"WHERE rp.cdReposicao = :pCdReposicao "
              u"ORDER BY rp.cdProduto, d.NmEndereco"_s)
{
}

TDataPacket TdmReposicaoAcompanhamento::PesquisarConferencia(const QDate& pData, int pCodigo)
{
    // The end bound is the start of the next day, compared with <, so midnight belongs to one day
    // only.
    return qryPesquisarConferencia.Listar(
        {CodigoDe(StatusReposicao::Finalizada), InicioDoDia(pData), InicioDoDia(pData.addDays(1)), pCodigo});
}

TDataPacket TdmReposicaoAcompanhamento::ListarConferenciaSetor(int pCodigo)
{
    // Products in no sector form one group with a null name, which the CASE in the ORDER BY puts
    // first.
    return qryListarConferenciaSetor.Listar({pCodigo});
}

TDataPacket TdmReposicaoAcompanhamento::ListarConferenciaPorCodigo(int pCodigo)
{
    // The code goes in twice because the subquery on tbReposicaoLote has its own marker, which
    // comes first in the text.
    return qryListarConferenciaPorCodigo.Listar({pCodigo, pCodigo});
}
