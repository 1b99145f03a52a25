// The outbound follow-up windows as the user meets them, each search loaded into the window's
// grid and measured beside the same statement run bare: the status report over the month of
// the middle order and over that one day with every other filter blank, the service analysis
// over the same month, and the outbound per product over a year for the product asked for in
// most orders.
#include "bench/uConsultas.h"

#include "frame/data/uClientDataSet.h"
#include "frame/uPeriodo.h"
#include "reports/uFrmRelatorioSaidaPorProduto.h"
#include "reports/uFrmRelatorioSaidaStatus.h"
#include "reports/uFrmRelatorioSaidasMovimentacao.h"

#include <QDate>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
QDate diaDoMeio()
{
    static const QDate dia = QDate::fromString(
        ValorDoBanco(
            u"SELECT dtSaida FROM tbSaida WHERE cdSaida >= (SELECT (MIN(cdSaida) + MAX(cdSaida)) / 2 "
            u"FROM tbSaida) ORDER BY cdSaida LIMIT 1"_s)
            .toString()
            .left(10),
        u"yyyy-MM-dd"_s);
    return dia;
}

QDate inicioDoMes()
{
    return QDate(diaDoMeio().year(), diaDoMeio().month(), 1);
}

QDate fimDoMes()
{
    return inicioDoMes().addMonths(1).addDays(-1);
}

void definir(QWidget* pJanela, const QString& pCampo, const QString& pTexto)
{
    pJanela->findChild<QLineEdit*>(pCampo)->setText(pTexto);
}

// The status report, made once (its lists read then); it lives until the program ends.
TfrmRelatorioSaidaStatus& status()
{
    static auto* janela = new TfrmRelatorioSaidaStatus();
    return *janela;
}

TDataPacket pesquisarStatus(const QDate& inicio, const QDate& fim)
{
    definir(&status(), u"edtDtInicial"_s, inicio.toString(u"dd/MM/yy"_s));
    definir(&status(), u"edtDtFinal"_s, fim.toString(u"dd/MM/yy"_s));
    status().Pesquisar();
    return status().Saidas().Data();
}

TValores valoresStatus(const QDate& inicio, const QDate& fim)
{
    return TValores{{u"pDtSaidaInicial"_s, inicio.toString(u"yyyy-MM-dd"_s)},
                    {u"pDtSaidaFinalSeguinte"_s, fim.addDays(1).toString(u"yyyy-MM-dd"_s)},
                    {u"pCdRotaInicial"_s, 0},
                    {u"pCdRotaFinal"_s, 99999999},
                    {u"pCdCaixa"_s, 0},
                    {u"pCdCaixaVolume"_s, 0}};
}

const TCasoConsulta statusMes(
    "SaidaStatus.JanelaMes", [] { return pesquisarStatus(inicioDoMes(), fimDoMes()); },
    [] { return valoresStatus(inicioDoMes(), fimDoMes()); });

const TCasoConsulta statusDia(
    "SaidaStatus.JanelaDia", [] { return pesquisarStatus(diaDoMeio(), diaDoMeio()); },
    [] { return valoresStatus(diaDoMeio(), diaDoMeio()); });

// The service analysis over the month, every other filter "<<Todos>>" or blank.
TFrmRelatorioSaidasMovimentacao& atendimento()
{
    static auto* janela = new TFrmRelatorioSaidasMovimentacao();
    return *janela;
}

const TCasoConsulta atendimentoMes(
    "SaidaAtendimento.JanelaMes",
    [] {
        definir(&atendimento(), u"edtDtInicial"_s, inicioDoMes().toString(u"dd/MM/yyyy"_s));
        definir(&atendimento(), u"edtDtFinal"_s, fimDoMes().toString(u"dd/MM/yyyy"_s));
        atendimento().Pesquisar();
        return atendimento().Saidas().Data();
    },
    [] {
        return TValores{{u"pInicio"_s, InicioDoDia(inicioDoMes())},
                        {u"pFim"_s, FimDoDia(fimDoMes())},
                        {u"pCliente"_s, 0},
                        {u"pTipo"_s, 0},
                        {u"pStatus"_s, 0},
                        {u"pRotaInicial"_s, 0},
                        {u"pRotaFinal"_s, 0}};
    });

// The product ordered in most orders, over the year of the middle order, every lot.
qint64 produtoMaisPedido()
{
    static const qint64 produto = ValorDoBanco(u"SELECT cdProduto FROM tbSaidaProduto GROUP BY cdProduto "
                                               u"ORDER BY COUNT(*) DESC, cdProduto LIMIT 1"_s)
                                      .toLongLong();
    return produto;
}

QDate inicioDoAno()
{
    return QDate(diaDoMeio().year(), 1, 1);
}

QDate fimDoAno()
{
    return QDate(diaDoMeio().year(), 12, 31);
}

TfrmRelatorioSaidaPorProduto& porProduto()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioSaidaPorProduto();
        definir(j, u"edtCodigo"_s, QString::number(produtoMaisPedido()));
        definir(j, u"edtDtInicial"_s, inicioDoAno().toString(u"dd/MM/yy"_s));
        definir(j, u"edtDtFinal"_s, fimDoAno().toString(u"dd/MM/yy"_s));
        return j;
    }();
    return *janela;
}

const TCasoConsulta porProdutoAno(
    "SaidaPorProduto.JanelaAno",
    [] {
        porProduto().Pesquisar();
        return porProduto().Saidas().Data();
    },
    [] {
        return TValores{{u"pProduto"_s, produtoMaisPedido()},
                        {u"pLote"_s, u"%"_s},
                        {u"pInicio"_s, InicioDoDia(inicioDoAno())},
                        {u"pFim"_s, FimDoDia(fimDoAno())}};
    });
} // namespace
