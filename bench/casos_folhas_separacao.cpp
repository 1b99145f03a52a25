// The separation sheets: the divergence sheet of the unprinted box separations, the divergence
// data of the month that ends on the newest order with a divergent line, and the pick list
// and lot split of the volume whose line count is nearest 100 (for the lot split, among the
// volumes with a product split over lots).
#include "bench/uConsultas.h"

#include "frame/uTParametro.h"
#include "outbound/uTSaidaVolume.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// Last day of the divergence period, cached on first use so that the start date and both lambdas
// of the month case work from the same day.
QDate fimDoPeriodoDivergente()
{
    static const QDate dia = [] {
        // A line is divergent when something was separated but less than was due: with qtAtendida
        // 24 and qtEmbalagem 12, Separado 1 gives 24 > 12 and counts, while Separado 2 gives 24 >
        // 24 and does not.
        const QVariant v =
            ValorDoBanco(u"SELECT MAX(s.dtSaida) FROM TbSeparacaoCaixa sc JOIN tbSaidaVolume v ON v.cdVolume "
                         u"= sc.CdVolume "
                         u"JOIN tbSaida s ON s.cdSaida = v.cdSaida JOIN tbSaidaVolumeProduto vp ON "
                         u"vp.cdVolume = v.cdVolume "
                         u"WHERE sc.PrintDivergencia = 0 AND v.cdCaixaTipo = 1 AND vp.Separado > 0 "
                         u"AND vp.qtAtendida > vp.Separado * vp.qtEmbalagem"_s);
        // Only the first ten characters are parsed, which drops any time after the date.
        const QDate d = QDate::fromString(v.toString().left(10), u"yyyy-MM-dd"_s);
        // MAX over no rows is NULL, which parses to an invalid date, so the period then ends
        // today.
        return d.isValid() ? d : QDate::currentDate();
    }();
    return dia;
}

// The day after the same date one month earlier: an end of 15 March gives 16 February. Qt clamps
// short months, so 31 March gives 1 March.
QDate inicioDoPeriodoDivergente()
{
    return fimDoPeriodoDivergente().addMonths(-1).addDays(1);
}

qint64 volumeCom100Linhas()
{
    // On equal distance the lower code wins: between volumes of 97 and 103 lines, both 3 away from
    // 100, the smaller cdVolume is taken, which keeps the choice repeatable.
    static const qint64 volume = ValorDoBanco(u"SELECT cdVolume FROM tbSaidaVolumeProduto GROUP BY cdVolume "
                                              u"ORDER BY ABS(COUNT(*) - 100), cdVolume LIMIT 1"_s)
                                     .toLongLong();
    return volume;
}

qint64 volumeComQuebraDeLote()
{
    static const qint64 volume = [] {
        // The inner select finds volumes where one product with cdProdutoControle 1 has more than
        // one lot. It is used through IN, not a join, so COUNT(*) still counts product lines and
        // is not multiplied by lots.
        const qint64 v =
            ValorDoBanco(
                u"SELECT vp.cdVolume FROM tbSaidaVolumeProduto vp WHERE vp.cdVolume IN ("
                u"SELECT vl.cdVolume FROM tbSaidaVolumeLote vl JOIN tbLote l ON l.CdLote = vl.cdLote "
                u"JOIN tbProduto p ON p.cdProduto = l.cdProduto WHERE p.cdProdutoControle = 1 "
                u"GROUP BY vl.cdVolume, l.cdProduto HAVING COUNT(DISTINCT vl.cdLote) > 1) "
                u"GROUP BY vp.cdVolume ORDER BY ABS(COUNT(*) - 100), vp.cdVolume LIMIT 1"_s)
                .toLongLong();
        // With no split volume the code is 0, and the case falls back to the volume nearest 100
        // lines.
        return v > 0 ? v : volumeCom100Linhas();
    }();
    return volume;
}

// Each call builds a fresh object with just its code set; the temporary pointer lives until the
// list call on it has returned.
std::unique_ptr<TSaidaVolume> volume(qint64 codigo)
{
    auto v = std::make_unique<TSaidaVolume>();
    v->setCodigo(codigo);
    return v;
}

const TCasoConsulta impressaoDivergencia(
    "SaidaVolume.ImpressaoDivergencia", [] { return TSaidaVolume::ImpressaoDivergencia(); },
    [] { return TValores{}; });

const TCasoConsulta dadosImpressaoDivergencia(
    "SaidaVolume.GetDadosImpressaoDivergenciaMes",
    [] {
        return TSaidaVolume::GetDadosImpressaoDivergencia(inicioDoPeriodoDivergente(),
                                                          fimDoPeriodoDivergente());
    },
    [] {
        // The call takes an inclusive last day, but the expected parameter is the day after it: an
        // end of 15 March is bound as 16 March.
        return TValores{
            {u"pDataInicial"_s, inicioDoPeriodoDivergente().toString(u"yyyy-MM-dd"_s)},
            {u"pDataFinalSeguinte"_s, fimDoPeriodoDivergente().addDays(1).toString(u"yyyy-MM-dd"_s)}};
    });

const TCasoConsulta listarItensImpressao(
    "SaidaVolume.ListarItensImpressao", [] { return volume(volumeCom100Linhas())->ListarItensImpressao(); },
    [] {
        // One picking mask fills two markers, and the same volume code fills three.
        const QString picking = TParametro::PegarParametro(u"endMascaraPicking"_s);
        return TValores{{u"pMascaraPickingProduto"_s, picking},
                        {u"pMascaraPicking"_s, picking},
                        {u"pMascaraPallet"_s, TParametro::PegarParametro(u"endMascaraPallet"_s)},
                        {u"pCdVolumeLotes"_s, volumeCom100Linhas()},
                        {u"pCdVolumeUnidades"_s, volumeCom100Linhas()},
                        {u"pCdVolume"_s, volumeCom100Linhas()}};
    });

const TCasoConsulta relatorioQuebraLote(
    "SaidaVolume.RelatorioQuebraLote", [] { return volume(volumeComQuebraDeLote())->RelatorioQuebraLote(); },
    [] {
        // Unlike the pick list, this sheet expects each mask and the volume code just once.
        return TValores{{u"pMascaraPicking"_s, TParametro::PegarParametro(u"endMascaraPicking"_s)},
                        {u"pMascaraPallet"_s, TParametro::PegarParametro(u"endMascaraPallet"_s)},
                        {u"pCdVolume"_s, volumeComQuebraDeLote()}};
    });
} // namespace
