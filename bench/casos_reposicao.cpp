// Replenishment orders: the proposals of the standard daily rule for the busiest outbound day and
// of the capacity rule over every picking address, the order search by date and by product, the
// products and lots of the order with most products, and the collectors' lists.
#include "bench/uConsultas.h"

#include "stock/uTReposicao.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// The day with most outbound order lines: the daily rule's day.
QDate diaDeSaida()
{
    // The day is the latest dtSaida among orders in status 1, 2 or 3. The time of day is dropped,
    // and with no such order the date is invalid.
    static const QDate dia =
        ValorDoBanco(u"SELECT MAX(dtSaida) FROM tbSaida WHERE cdSaidaStatus IN (1, 2, 3)"_s)
            .toDateTime()
            .date();
    return dia;
}

// The order with most products, and the day and a product of the newest order.
int ordemMaior()
{
    // Counts the product rows of each order and keeps the largest; on a tie the lowest order
    // number is taken, so repeated runs measure the same order.
    static const int ordem = ValorDoBanco(u"SELECT cdReposicao FROM tbReposicaoProduto GROUP BY cdReposicao "
                                          u"ORDER BY COUNT(*) DESC, cdReposicao LIMIT 1"_s)
                                 .toInt();
    return ordem;
}

QDate diaDaOrdem()
{
    // Newest is judged by date here, while produtoDaOrdem goes by the highest cdReposicao.
    static const QDate dia = ValorDoBanco(u"SELECT MAX(dtReposicao) FROM tbReposicao"_s).toDateTime().date();
    return dia;
}

qint64 produtoDaOrdem()
{
    // An order can have many products; MIN settles on one of them without depending on row order.
    // An empty table gives NULL, which becomes 0.
    static const qint64 produto =
        ValorDoBanco(u"SELECT MIN(cdProduto) FROM tbReposicaoProduto WHERE cdReposicao = (SELECT "
                     u"MAX(cdReposicao) FROM tbReposicao)"_s)
            .toLongLong();
    return produto;
}

QString mascara()
{
    // Read once and kept for the whole process, so a change to the parameter shows only in the
    // next run.
    static const QString m =
        ValorDoBanco(u"SELECT vlParametro FROM tbParametro WHERE nmParametro = 'endMascaraPicking'"_s)
            .toString();
    return m;
}

QString mascaraPallet()
{
    static const QString m =
        ValorDoBanco(u"SELECT vlParametro FROM tbParametro WHERE nmParametro = 'endMascaraPallet'"_s)
            .toString();
    return m;
}

// The first argument picks the rule: 1 with a day here, 2 without one in capacidade. A new
// TReposicao is made for each call, so no run starts from the object state of the one before.
const TCasoConsulta diaria(
    "Reposicao.InserirProdutosDiaria",
    [] { return TReposicao().InserirProdutos(1, diaDeSaida().toString(u"dd/MM/yyyy"_s), u"0"_s, u"9"_s); },
    [] {
        // This flag is read again each time the values are built. Spaces around it are ignored,
        // and a missing parameter gives an empty text, which counts as 0.
        const bool espera =
            ValorDoBanco(u"SELECT vlParametro FROM tbParametro WHERE nmParametro = 'saiBuscarAreaEspera'"_s)
                .toString()
                .trimmed() == u"1"_s;
        // The day goes in as a pair, itself and the next day: 5 May 2024 gives "2024-05-05" and
        // "2024-05-06". The call above gets the address end as "9", while the statement gets it
        // written out as "999999".
        return TValores{{u"pDia"_s, diaDeSaida().toString(Qt::ISODate)},
                        {u"pDiaSeguinte"_s, diaDeSaida().addDays(1).toString(Qt::ISODate)},
                        {u"pEndInicial"_s, u"0"_s},
                        {u"pEndFinal"_s, u"999999"_s},
                        {u"pEspera"_s, espera ? 1 : 0},
                        {u"pMascaraPicking"_s, mascara()}};
    });

const TCasoConsulta capacidade(
    "Reposicao.InserirProdutosCapacidade", [] { return TReposicao().InserirProdutos(2, {}, u"0"_s, u"9"_s); },
    [] {
        // This rule does not depend on a day, so neither the day pair nor the waiting-area flag of
        // the daily rule is bound.
        return TValores{
            {u"pEndInicial"_s, u"0"_s}, {u"pEndFinal"_s, u"999999"_s}, {u"pMascaraPicking"_s, mascara()}};
    });

const TCasoConsulta pesquisarData(
    "Reposicao.PesquisarPorData",
    [] { return TReposicao::Pesquisar(diaDaOrdem().toString(u"dd/MM/yyyy"_s), {}, {}); },
    [] {
        // Unused text filters become "%", and the one date typed in the search becomes the day and
        // the day after it.
        return TValores{{u"pCdProduto"_s, u"%"_s},
                        {u"pEndereco"_s, u"%"_s},
                        {u"pDia"_s, diaDaOrdem().toString(Qt::ISODate)},
                        {u"pDiaSeguinte"_s, diaDaOrdem().addDays(1).toString(Qt::ISODate)}};
    });

const TCasoConsulta pesquisarProduto(
    "Reposicao.PesquisarPorProduto",
    [] { return TReposicao::Pesquisar({}, QString::number(produtoDaOrdem()), {}); },
    [] {
        // With the date left empty there is no day pair at all, rather than a very wide one, so
        // these values fit a statement without the date condition. The product is bound as text,
        // like the "%" that takes its place in the search by date.
        return TValores{{u"pCdProduto"_s, QString::number(produtoDaOrdem())}, {u"pEndereco"_s, u"%"_s}};
    });

// The order is fetched inside the function, so each run covers loading the order as well as
// listing its lots.
const TCasoConsulta listarLotes(
    "Reposicao.ListarLotes",
    [] { return TReposicao::PegarReposicao(QString::number(ordemMaior()))->ListarLotes(); },
    [] {
        // The order number is bound under two names, and both must hold the same order.
        return TValores{{u"pMascaraPicking"_s, mascara()},
                        {u"pMascaraPallet"_s, mascaraPallet()},
                        {u"pCdReposicaoLote"_s, ordemMaior()},
                        {u"pCdReposicao"_s, ordemMaior()}};
    });

const TCasoConsulta listarReposicao(
    "Reposicao.ListarReposicao", [] { return TReposicao::ListarReposicao(0); },
    [] {
        return TValores{{u"pTodos"_s, 0}, {u"pStatus"_s, 0}};
    });

const TCasoConsulta relatorioColeta(
    "Reposicao.RelReposicaoColeta", [] { return TReposicao::RelReposicaoColeta(ordemMaior()); },
    [] {
        return TValores{{u"pCdReposicao"_s, ordemMaior()}};
    });

// The month ending on the day of the last movement of the log.
QDate fimDoMes()
{
    static const QDate dia = ValorDoBanco(u"SELECT MAX(DataHora) FROM tbMovimentacao"_s).toDateTime().date();
    return dia;
}

// First day of the month that ends on fimDoMes, both ends included. An end on 15 May goes back to
// 15 April and then forward one day to 16 April; an end on 31 March goes back to the last day of
// February and then to 1 March.
QString inicioTexto()
{
    return fimDoMes().addMonths(-1).addDays(1).toString(u"dd/MM/yyyy"_s);
}

// Turns a day into the text of its midnight. Used with the day after the last one, it leaves the
// whole last day inside the period when the end itself is left out.
QString limite(const QDate& dia)
{
    return dia.toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s;
}

int enderecoEspera()
{
    // The address is found by its fixed name, and its code is what the statement needs. If no
    // address has that name, the code is 0.
    static const int codigo =
        ValorDoBanco(u"SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '99999999'"_s).toInt();
    return codigo;
}

const TCasoConsulta analise(
    "Reposicao.RelReposicaoAnaliseMes",
    [] {
        return TReposicao::RelReposicaoAnalise(0, 0, 0, inicioTexto(), fimDoMes().toString(u"dd/MM/yyyy"_s),
                                               0, 0);
    },
    [] {
        // The last day of the call becomes midnight of the next day, so 15 May is bound as 16 May
        // 00:00:00. Order, status, product and user each take two parameters, such as
        // pTodosProdutos and pCdProduto, and both get the 0 that was passed to the call; a case
        // with a real filter has to change the two together.
        return TValores{{u"pCdEspera"_s, enderecoEspera()},
                        {u"pTextoEspera"_s, u"Área de Espera"_s},
                        {u"pCdEsperaLote"_s, enderecoEspera()},
                        {u"pTodasOrdens"_s, 0},
                        {u"pCdReposicao"_s, 0},
                        {u"pInicio"_s, limite(fimDoMes().addMonths(-1).addDays(1))},
                        {u"pFim"_s, limite(fimDoMes().addDays(1))},
                        {u"pTodosStatus"_s, 0},
                        {u"pStatus"_s, 0},
                        {u"pTodosProdutos"_s, 0},
                        {u"pCdProduto"_s, 0},
                        {u"pTodosUsuarios"_s, 0},
                        {u"pCdUsuario"_s, 0},
                        {u"pTipoColeta"_s, 0},
                        {u"pParcial"_s, 0},
                        {u"pTotal"_s, 0},
                        {u"pNenhum"_s, 0}};
    });

const TCasoConsulta transferencias(
    "Reposicao.RelTransfPicking", [] { return TReposicao::RelTransfPicking(); },
    [] {
        return TValores{{u"pTextoEspera"_s, u"Área de Espera"_s}};
    });

const TCasoConsulta movimentacoes(
    "Reposicao.RelRepoMovimentacaoMes",
    [] {
        return TReposicao::RelRepoMovimentacao(inicioTexto(), fimDoMes().toString(u"dd/MM/yyyy"_s), 0, 0, 0);
    },
    [] {
        // The period is built as in analise, so both reports cover the same month. The origin is a
        // fixed phrase with percent signs around it, so that it may stand anywhere in the text;
        // its accents are part of the match.
        return TValores{{u"pInicio"_s, limite(fimDoMes().addMonths(-1).addDays(1))},
                        {u"pFim"_s, limite(fimDoMes().addDays(1))},
                        {u"pOrigem"_s, u"%Reposição: Movimentação para Picking%"_s},
                        {u"pTodasOrdens"_s, 0},
                        {u"pFlgIntegracao"_s, 0},
                        {u"pTodosUsuarios"_s, 0},
                        {u"pCdUsuario"_s, 0},
                        {u"pTodosProdutos"_s, 0},
                        {u"pCdProduto"_s, 0}};
    });
} // namespace
