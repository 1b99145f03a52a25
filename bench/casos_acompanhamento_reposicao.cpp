// The replenishment follow-up searches beside the same statements run bare: the finished
// orders of the day with the most of them (by date, as the window opens), and the sectors and
// products of the finished order with the most products; each also as its window loads it
// into its grid (differences added, rows without a sector named, the total line written).
#include "bench/uConsultas.h"

#include "reports/uFrmConferenciaReposicao.h"
#include "stock/uTReposicao.h"

#include <QDate>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Cuts the stored date to its first ten characters, so orders made at different hours of one day
// fall in one group. The second sort key is that same text, and yyyy-MM-dd text sorts by date, so
// between days with equal counts the earliest wins and every run picks the same one.
QDate diaComMaisOrdens()
{
    // The function static runs the query on the first call only; later calls, from the system side
    // or the bare side, get the same day without touching the database.
    static const QDate dia = QDate::fromString(
        ValorDoBanco(u"SELECT SUBSTR(CAST(dtReposicao AS VARCHAR(30)), 1, 10) AS dia FROM tbReposicao "
                     u"WHERE cdReposicaoStatus = 3 GROUP BY SUBSTR(CAST(dtReposicao AS VARCHAR(30)), 1, 10) "
                     u"ORDER BY COUNT(*) DESC, 1 LIMIT 1"_s)
            .toString(),
        u"yyyy-MM-dd"_s);
    return dia;
}

// The join gives one row per product, so COUNT(*) ranks orders by their product rows, and a
// finished order without products drops out. Equal counts go to the lowest code.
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
        // The final bound is the day after: for 2024-03-31 the values are 2024-03-31 and
        // 2024-04-01. These go as ISO text, while the call above takes the day as dd/MM/yyyy.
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
        // The same order code is bound under two names, and both must change together.
        return TValores{{u"pCdReposicao"_s, ordemComMaisProdutos()},
                        {u"pCdReposicaoLote"_s, ordemComMaisProdutos()}};
    });

// Each window made once (it lives until the program ends).
TfrmConferenciaReposicaoPesquisar& ordens()
{
    // Built on first use and never deleted, so no widget destructor runs at program exit, when the
    // QApplication may already be gone.
    static auto* janela = new TfrmConferenciaReposicaoPesquisar();
    return *janela;
}

TFrmConferenciaReposicaoSetor& setores()
{
    static auto* janela = new TFrmConferenciaReposicaoSetor();
    return *janela;
}

TFrmConferenciaReposicaoPorCodigo& produtos()
{
    static auto* janela = new TFrmConferenciaReposicaoPorCodigo();
    return *janela;
}

const TCasoConsulta janelaOrdens(
    "AcompanhamentoReposicao.JanelaOrdens",
    [] {
        // The field is found by its object name, so renaming dtpData in the window breaks this
        // case. The day must be typed before Pesquisar, which takes no argument.
        ordens().findChild<QLineEdit*>(u"dtpData"_s)->setText(diaComMaisOrdens().toString(u"dd/MM/yyyy"_s));
        ordens().Pesquisar();
        return ordens().Dados().Data();
    },
    [] {
        return TValores{{u"pCdReposicaoStatus"_s, 3},
                        {u"pDataInicial"_s, diaComMaisOrdens().toString(u"yyyy-MM-dd"_s)},
                        {u"pDataFinal"_s, diaComMaisOrdens().addDays(1).toString(u"yyyy-MM-dd"_s)},
                        {u"pCdReposicao"_s, 0}};
    });

const TCasoConsulta janelaSetores(
    "AcompanhamentoReposicao.JanelaSetores",
    [] {
        setores().Pesquisar(ordemComMaisProdutos());
        return setores().Dados().Data();
    },
    [] {
        return TValores{{u"pCdReposicao"_s, ordemComMaisProdutos()}};
    });

const TCasoConsulta janelaProdutos(
    "AcompanhamentoReposicao.JanelaProdutos",
    [] {
        produtos().Pesquisar(ordemComMaisProdutos());
        return produtos().Dados().Data();
    },
    [] {
        return TValores{{u"pCdReposicao"_s, ordemComMaisProdutos()},
                        {u"pCdReposicaoLote"_s, ordemComMaisProdutos()}};
    });
} // namespace
