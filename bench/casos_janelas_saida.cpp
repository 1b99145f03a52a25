// The order and volume windows as the user meets them, each made once and loaded whole into
// its grids, beside the last statement of the load run bare with the same values: the order
// with the most product lines (the order with its client, route, box type and parameters,
// its volumes and its items with the masked address and the colours' fields), the volume
// with the most lot lines (the volume with its status, box type, order, client and
// parameters, its history, its seals and its items with the origin address), and the
// volume status report over today with every other filter "Todos" or blank.
#include "bench/uConsultas.h"

#include "frame/data/uClientDataSet.h"
#include "frame/uTParametro.h"
#include "reports/uFrmRelatorioSaida.h"
#include "reports/uFrmRelatorioSaidaVolume.h"
#include "reports/uFrmRelatorioSaidaVolumeStatus.h"

#include <QDate>
#include <QLineEdit>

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

qint64 volumeComMaisLotes()
{
    static const qint64 volume = ValorDoBanco(u"SELECT cdVolume FROM tbSaidaVolumeLote GROUP BY cdVolume "
                                              u"ORDER BY COUNT(*) DESC, cdVolume LIMIT 1"_s)
                                     .toLongLong();
    return volume;
}

TfrmRelatorioSaidaVolume& janelaVolume()
{
    static auto* j = new TfrmRelatorioSaidaVolume();
    return *j;
}

const TCasoConsulta carregarVolume(
    "JanelaSaida.CarregarVolumeMaisLotes",
    [] {
        janelaVolume().PegarVolume(QString::number(volumeComMaisLotes()));
        return janelaVolume().Itens().Data();
    },
    [] {
        const QString picking = TParametro::PegarParametro(u"endMascaraPicking"_s);
        return TValores{{u"pMascaraPicking"_s, picking},
                        {u"pMascaraPickingEndereco"_s, picking},
                        {u"pMascaraPallet"_s, TParametro::PegarParametro(u"endMascaraPallet"_s)},
                        {u"pCdVolumeLotes"_s, volumeComMaisLotes()},
                        {u"pCdVolume"_s, volumeComMaisLotes()}};
    });

QDate hoje()
{
    return QDate::currentDate();
}

TfrmRelatorioSaidaVolumeStatus& janelaStatus()
{
    static auto* j = new TfrmRelatorioSaidaVolumeStatus();
    return *j;
}

const TCasoConsulta statusDia(
    "SaidaVolumeStatus.JanelaDia",
    [] {
        janelaStatus().findChild<QLineEdit*>(u"edtDataSaida"_s)->setText(hoje().toString(u"dd/MM/yy"_s));
        janelaStatus().Pesquisar();
        return janelaStatus().Saidas().Data();
    },
    [] {
        const QString dia = hoje().toString(u"yyyy-MM-dd"_s);
        return TValores{{u"pInicio"_s, QString(dia + u" 00:00:00"_s)},
                        {u"pFim"_s, QString(dia + u" 23:59:59"_s)},
                        {u"pSaida"_s, 0},
                        {u"pRota"_s, 0},
                        {u"pSetor"_s, 0},
                        {u"pTipoCaixa"_s, -1}};
    });
} // namespace
