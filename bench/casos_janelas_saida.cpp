// The order window as the user meets it: the order with the most product lines loaded whole
// (the order, its client, route and box type, its volumes and its items with the masked
// address and the colours' fields) into the window's grids, beside the items statement run
// bare with the same values.
#include "bench/uConsultas.h"

#include "frame/data/uClientDataSet.h"
#include "frame/uTParametro.h"
#include "reports/uFrmRelatorioSaida.h"

using namespace Qt::StringLiterals;

namespace {
qint64 saidaComMaisLinhas()
{
    static const qint64 saida = ValorDoBanco(u"SELECT cdSaida FROM tbSaidaProduto GROUP BY cdSaida "
                                             u"ORDER BY COUNT(*) DESC, cdSaida LIMIT 1"_s)
                                    .toLongLong();
    return saida;
}

// The window, made once; it lives until the program ends.
TfrmRelatorioSaida& janela()
{
    static auto* j = new TfrmRelatorioSaida();
    return *j;
}

const TCasoConsulta carregarSaida(
    "JanelaSaida.CarregarSaidaMaisItens",
    [] {
        janela().PegarSaida(QString::number(saidaComMaisLinhas()));
        return janela().Itens().Data();
    },
    [] {
        return TValores{{u"pMascara"_s, TParametro::PegarParametro(u"endMascaraPicking"_s)},
                        {u"pCdSaidaVolumes"_s, saidaComMaisLinhas()},
                        {u"pCdSaida"_s, saidaComMaisLinhas()}};
    });
} // namespace
