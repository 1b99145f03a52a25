// What the outbound work tables look like as the check and the collector's separation leave
// them. A running check (tbSaidaVolumeConferencia) exists while a volume is being checked (5)
// or checked again (101, 102), or while a cross-docking volume is filled from the cross-docking
// stock (3, kind 2, no address); a check started on a volume copies its lot lines: the attended
// units once the volume was checked (6 and above), the requested ones before, empty lines left
// out; counted units stay within what is asked. The collector's working rows
// (TbSeparacaoVolumePrd) exist only while a volume is separated (3), one per product line, with
// the line's columns and the product's as vwProduto gives them (picking address, name, main
// EAN, its sector's SNGPC flags). A volume with a box has its box row (TbSeparacaoCaixa) with
// that box. A volume checked again (101, 102) holds its reconference row, after a check (6) by
// another user. Each rule is a query counting the volumes or rows that break it; "%1" is a
// condition on the volume "v" (which volumes to check).
#pragma once

#include <QString>

#include <vector>

namespace wmstest {

struct TRegraConferenciaSaida
{
    const char* Nome;
    QString Consulta;
};

inline std::vector<TRegraConferenciaSaida> RegrasConferenciaSaida()
{
    using namespace Qt::StringLiterals;
    // The lot lines a check of the volume starts from, and the check's rows, with a sign each
    // (volume, lot, kind, address 0 for none, quantity, 1 for a line and -1 for a check row).
    const QString linhasEConferencia =
        u"(SELECT l.cdVolume, l.cdLote, l.cdEstoqueTipo, COALESCE(l.cdEndereco, 0) AS cdEndereco, "
        u"CASE WHEN v.cdVolumeStatus >= 6 THEN l.qtAtendida ELSE l.qtSolicitada END AS qt, 1 AS n "
        u"FROM tbSaidaVolumeLote l JOIN tbSaidaVolume v ON v.cdVolume = l.cdVolume "
        u"WHERE CASE WHEN v.cdVolumeStatus >= 6 THEN l.qtAtendida ELSE l.qtSolicitada END > 0 "
        u"UNION ALL SELECT cdVolume, cdLote, cdEstoqueTipo, COALESCE(cdEndereco, 0), -qtSolicitada, -1 "
        u"FROM tbSaidaVolumeConferencia)"_s;
    // A volume whose check was started: at 5, 101 or 102 with check rows.
    const QString emConferencia =
        u"v.cdVolumeStatus IN (5, 101, 102) AND EXISTS (SELECT 1 FROM tbSaidaVolumeConferencia c "
        u"WHERE c.cdVolume = v.cdVolume)"_s;
    // The units a working row's quantity text speaks of: its lot lines', else its line's.
    const QString unidades =
        u"COALESCE((SELECT SUM(l.qtSolicitada) FROM tbSaidaVolumeLote l JOIN tbLote t ON t.CdLote = "
        u"l.cdLote WHERE l.cdVolume = p.cdVolume AND t.cdProduto = p.cdProduto), p.qtSolicitada)"_s;
    const QString texto = u"CASE WHEN p.qtEmbalagem <= 1 THEN CAST("_s + unidades +
                          u" AS VARCHAR(20)) || ' Un' ELSE CAST(("_s + unidades +
                          u") / p.qtEmbalagem AS VARCHAR(20)) || ' Cx(' || CAST(p.qtEmbalagem AS "
                          u"VARCHAR(20)) || ')' END"_s;
    const auto mascara = [](const char* nome) {
        return u"(SELECT vlParametro FROM tbParametro WHERE nmParametro = '%1')"_s.arg(
            QString::fromLatin1(nome));
    };
    const QString emPallet =
        u"EXISTS (SELECT 1 FROM tbSaidaVolumeLote l JOIN tbLote t ON t.CdLote = l.cdLote JOIN TbEndereco e "
        u"ON e.CdEndereco = l.cdEndereco WHERE l.cdVolume = p.cdVolume AND t.cdProduto = p.cdProduto AND "
        u"e.CdEnderecoTipo = 2)"_s;
    return {
        {"a running check belongs to a volume being checked or to a cross-docking volume being filled",
         u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia c JOIN tbSaidaVolume v ON v.cdVolume = c.cdVolume "
         u"JOIN tbSaida s ON s.cdSaida = v.cdSaida WHERE (%1) AND NOT (v.cdVolumeStatus IN (5, 101, 102) OR "
         u"(v.cdVolumeStatus = 3 AND s.cdSaidaTipo = 2 AND c.cdEstoqueTipo = 2 AND c.cdEndereco IS NULL))"_s},
        {"a started check holds the volume's lot lines, attended once checked, requested before",
         u"SELECT COUNT(*) FROM (SELECT x.cdVolume FROM "_s + linhasEConferencia +
             u" x JOIN tbSaidaVolume v ON v.cdVolume = x.cdVolume WHERE (%1) AND "_s + emConferencia +
             u" GROUP BY x.cdVolume, x.cdLote, x.cdEstoqueTipo, x.cdEndereco HAVING SUM(x.qt) <> 0 OR "
             u"SUM(x.n) <> 0) d"_s},
        {"counted units are within what the check asks",
         u"SELECT COUNT(*) FROM tbSaidaVolumeConferencia c JOIN tbSaidaVolume v ON v.cdVolume = c.cdVolume "
         u"WHERE (%1) AND (c.qtSolicitada <= 0 OR c.qtConferida < 0 OR c.qtConferida > c.qtSolicitada)"_s},
        {"working separation rows belong to volumes being separated",
         u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd w JOIN tbSaidaVolume v ON v.cdVolume = w.CdVolume "
         u"WHERE (%1) AND v.cdVolumeStatus <> 3"_s},
        {"a volume being separated on a collector has one working row per product line",
         u"SELECT COUNT(*) FROM (SELECT x.cdVolume FROM (SELECT cdVolume, cdProduto, 1 AS n FROM "
         u"tbSaidaVolumeProduto UNION ALL SELECT CdVolume, CdProduto, -1 FROM TbSeparacaoVolumePrd) x "
         u"JOIN tbSaidaVolume v ON v.cdVolume = x.cdVolume WHERE (%1) AND EXISTS (SELECT 1 FROM "
         u"TbSeparacaoVolumePrd w WHERE w.CdVolume = v.cdVolume) GROUP BY x.cdVolume, x.cdProduto "
         u"HAVING SUM(x.n) <> 0) d"_s},
        {"a working row holds its line's and its product's columns",
         u"SELECT COUNT(*) FROM TbSeparacaoVolumePrd w JOIN tbSaidaVolume v ON v.cdVolume = w.CdVolume "
         u"JOIN tbSaidaVolumeProduto p ON p.cdVolume = w.CdVolume AND p.cdProduto = w.CdProduto "
         u"JOIN vwProduto pr ON pr.cdProduto = w.CdProduto WHERE (%1) AND (COALESCE(w.CdEndereco, 0) <> "
         u"COALESCE(pr.cdEndereco, 0) OR COALESCE(w.NmEndereco, '') <> COALESCE(pr.nmEndereco, '') OR "
         u"COALESCE(w.NmProduto, '') <> pr.nmProduto OR COALESCE(w.NmEAN, '') <> COALESCE(pr.nmEAN, '') "
         u"OR w.Mascara <> CASE WHEN "_s +
             emPallet + u" THEN "_s + mascara("endMascaraPallet") + u" ELSE "_s +
             mascara("endMascaraPicking") + u" END OR w.QtSolicitadaTexto <> "_s + texto +
             u" OR w.QtEmbalagem <> p.qtEmbalagem OR w.QtConferida <> COALESCE((SELECT SUM(c.qtConferida) "
             u"FROM tbSaidaVolumeConferencia c JOIN tbLote t ON t.CdLote = c.cdLote WHERE c.cdVolume = "
             u"p.cdVolume AND t.cdProduto = p.cdProduto), 0) OR w.QtVolume <> COALESCE((SELECT "
             u"SUM(o.qtEmbalagem * o.qtAtendida) FROM tbSaidaVolumeProduto o WHERE o.cdVolume = p.cdVolume "
             u"AND o.qtAtendida > 0), 0) OR w.QtCorte <> COALESCE(p.QtCorte, 0) OR w.ControlSNGPC <> "
             u"pr.ControlSNGPC OR w.BeepLoteSNGPC <> pr.BeepLoteSNGPC)"_s},
        {"a box row is of a volume holding that box, one per volume",
         u"SELECT COUNT(*) FROM (SELECT b.CdVolume FROM TbSeparacaoCaixa b JOIN tbSaidaVolume v ON "
         u"v.cdVolume = b.CdVolume WHERE (%1) AND (v.cdCaixa IS NULL OR v.cdCaixa <> b.CdCaixa) UNION ALL "
         u"SELECT b.CdVolume FROM TbSeparacaoCaixa b JOIN tbSaidaVolume v ON v.cdVolume = b.CdVolume "
         u"WHERE (%1) GROUP BY b.CdVolume HAVING COUNT(*) > 1) d"_s},
        {"a volume separated or checked in a box has its box row, finished once separated",
         u"SELECT COUNT(*) FROM tbSaidaVolume v WHERE (%1) AND v.cdCaixa IS NOT NULL AND "
         u"v.cdVolumeStatus IN (3, 4, 5, 6, 101, 102) AND NOT EXISTS (SELECT 1 FROM TbSeparacaoCaixa b "
         u"WHERE b.CdVolume = v.cdVolume AND b.CdCaixa = v.cdCaixa AND (CASE WHEN v.cdVolumeStatus = 3 "
         u"THEN 0 ELSE 1 END) = (CASE WHEN b.DtFinalizacao IS NULL THEN 0 ELSE 1 END))"_s},
        {"a volume checked again holds its reconference row after another user's check",
         u"SELECT COUNT(*) FROM tbSaidaVolume v WHERE (%1) AND v.cdVolumeStatus IN (101, 102) AND NOT "
         u"EXISTS (SELECT 1 FROM tbSaidaVolumeHistorico r JOIN tbSaidaVolumeHistorico c ON c.cdVolume = "
         u"r.cdVolume AND c.cdVolumeStatus = 6 AND c.cdUsuario <> r.cdUsuario AND c.DataHora < r.DataHora "
         u"WHERE r.cdVolume = v.cdVolume AND r.cdVolumeStatus = v.cdVolumeStatus)"_s},
    };
}

} // namespace wmstest
