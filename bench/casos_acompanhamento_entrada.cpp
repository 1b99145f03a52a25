// The receipt check follow-up windows as the user meets them, each search loaded into the
// window's grid (rows, percentages and states added, the total line summed, the selected row
// sought again) beside the same statement run bare: the suppliers level (its bare business
// call is Entrada.AcompanharConferencia), the receipts of the supplier with the most open
// receipt lines, and the lines of the receipt nearest 200 lines (the largest when none has
// that many).
#include "bench/uConsultas.h"

#include "reports/uFrmRelatorioAcompanhamentoConferenciaEntrada.h"
#include "stock/uTEntrada.h"

using namespace Qt::StringLiterals;

namespace {
int fornecedorMaisAberto()
{
    static const int fornecedor =
        ValorDoBanco(
            u"SELECT e.cdFornecedor FROM tbEntrada e JOIN tbEntradaProduto ep ON ep.cdEntrada = "
            u"e.cdEntrada GROUP BY e.cdFornecedor ORDER BY SUM(CASE WHEN e.cdEntradaStatus = 1 THEN 1 "
            u"ELSE 0 END) DESC, COUNT(*) DESC, e.cdFornecedor LIMIT 1"_s)
            .toInt();
    return fornecedor;
}

int entradaDe200Linhas()
{
    static const int entrada = ValorDoBanco(u"SELECT cdEntrada FROM tbEntradaProduto GROUP BY cdEntrada "
                                            u"ORDER BY ABS(COUNT(*) - 200), cdEntrada LIMIT 1"_s)
                                   .toInt();
    return entrada;
}

// Each window made once (it lives until the program ends), its header filled as the level
// above fills it.
TfrmRelatorioAcompanhamentoConferenciaEntrada& fornecedores()
{
    static auto* janela = new TfrmRelatorioAcompanhamentoConferenciaEntrada();
    return *janela;
}

TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor& entradas()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioAcompanhamentoConferenciaEntradaFornecedor();
        j->DefinirFornecedor(fornecedorMaisAberto(), u"Fornecedor"_s);
        return j;
    }();
    return *janela;
}

TfrmRelatorioAcompanhamentoConferenciaEntradaPedido& itens()
{
    static auto* janela = [] {
        auto* j = new TfrmRelatorioAcompanhamentoConferenciaEntradaPedido();
        j->CarregarEntrada(QString::number(entradaDe200Linhas()));
        return j;
    }();
    return *janela;
}

const TCasoConsulta janelaFornecedores(
    "AcompanhamentoEntrada.JanelaFornecedores",
    [] {
        fornecedores().Pesquisar();
        return fornecedores().Dados().Data();
    },
    [] { return TValores{}; });

TValores valoresFornecedor()
{
    return TValores{{u"pCdFornecedor"_s, fornecedorMaisAberto()}};
}

const TCasoConsulta acompanharFornecedor(
    "Entrada.AcompanharConferenciaFornecedor",
    [] { return TEntrada::AcompanharConferenciaFornecedor(fornecedorMaisAberto()); }, valoresFornecedor);

const TCasoConsulta janelaFornecedor(
    "AcompanhamentoEntrada.JanelaFornecedor",
    [] {
        entradas().Pesquisar();
        return entradas().Dados().Data();
    },
    valoresFornecedor);

TValores valoresPedido()
{
    return TValores{{u"pCdEntrada"_s, entradaDe200Linhas()}};
}

const TCasoConsulta acompanharPedido(
    "Entrada.AcompanharConferenciaPedido",
    [] { return TEntrada::AcompanharConferenciaPedido(entradaDe200Linhas()); }, valoresPedido);

const TCasoConsulta janelaPedido(
    "AcompanhamentoEntrada.JanelaPedido",
    [] {
        itens().Pesquisar();
        return itens().Dados().Data();
    },
    valoresPedido);
} // namespace
