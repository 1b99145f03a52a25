// The replenishment follow-up searches beside the same statements run bare: the finished
// orders of the day with the most of them (by date, as the window opens), and the sectors and
// products of the finished order with the most products.
#include "bench/uConsultas.h"

#include "stock/uTReposicao.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
QDate diaComMaisOrdens()
{
    static const QDate dia = QDate::fromString(
        ValorDoBanco(u"SELECT SUBSTR(CAST(dtReposicao AS VARCHAR(30)), 1, 10) AS dia FROM tbReposicao "
                     u"WHERE cdReposicaoStatus = 3 GROUP BY SUBSTR(CAST(dtReposicao AS VARCHAR(30)), 1, 10) "
                     u"ORDER BY COUNT(*) DESC, 1 LIMIT 1"_s)
            .toString(),
        u"yyyy-MM-dd"_s);
    return dia;
}

int ordemComMaisProdutos()
{
    static const int ordem =
        ValorDoBanco(u"SELECT r.cdReposicao FROM tbReposicao r JOIN tbReposicaoProduto p ON p.cdReposicao = "
                     u"r.cdReposicao WHERE r.cdReposicaoStatus = 3 GROUP BY r.cdReposicao "
                     u"ORDER BY COUNT(*) DESC, r.cdReposicao LIMIT 1"_s)
            .toInt();
    return ordem;
}

const TCasoConsulta pesquisarConferencia(
    "Reposicao.PesquisarConferencia",
    [] { return TReposicao::PesquisarConferencia(diaComMaisOrdens().toString(u"dd/MM/yyyy"_s), QString()); },
    [] {
        return TValores{{u"pCdReposicaoStatus"_s, 3},
                        {u"pDataInicial"_s, diaComMaisOrdens().toString(u"yyyy-MM-dd"_s)},
                        {u"pDataFinal"_s, diaComMaisOrdens().addDays(1).toString(u"yyyy-MM-dd"_s)},
                        {u"pCdReposicao"_s, 0}};
    });

const TCasoConsulta listarConferenciaSetor(
    "Reposicao.ListarConferenciaSetor",
    [] { return TReposicao::ListarConferenciaSetor(ordemComMaisProdutos()); },
    [] {
        return TValores{{u"pCdReposicao"_s, ordemComMaisProdutos()}};
    });

const TCasoConsulta listarConferenciaPorCodigo(
    "Reposicao.ListarConferenciaPorCodigo",
    [] { return TReposicao::ListarConferenciaPorCodigo(ordemComMaisProdutos()); },
    [] {
        return TValores{{u"pCdReposicao"_s, ordemComMaisProdutos()},
                        {u"pCdReposicaoLote"_s, ordemComMaisProdutos()}};
    });
} // namespace
