// The chart page of the reconference analysis, without widgets: the totals of a period's
// rows (volumes, items and units checked and reconferred, volumes and items with errors, the
// demand), the six small tables the charts draw (Label, Value, RGB) and the HTML page that
// draws them with the chart library bundled in the program (no network needed to show it).
#pragma once

#include "frame/data/uDataPacket.h"

#include <QString>

struct TTotaisReconferencia
{
    qint64 VC = 0; // volumes checked
    qint64 VR = 0; // volumes reconferred
    qint64 IC = 0; // items checked
    qint64 IR = 0; // items reconferred
    qint64 UC = 0; // units checked
    qint64 UR = 0; // units reconferred
    qint64 VE = 0; // volumes with errors
    qint64 IE = 0; // items with errors
    qint64 D = 0;  // demand: the volumes of the period (the first row's)

    // The totals over every row of the analysis.
    static TTotaisReconferencia De(const TDataPacket& pLinhas);
};

class TGraficoReconferencia
{
public:
    static constexpr char16_t CorClara[] = u"227,233,235";
    static constexpr char16_t CorAzul[] = u"30,182,203";
    static constexpr char16_t CorLinha[] = u"23,25,124";

    explicit TGraficoReconferencia(const TTotaisReconferencia& pTotais);

    // a ÷ b × 100 as "##0.00" with the workstation's decimal comma; "0,00" when b is 0.
    static QString Percentual(qint64 a, qint64 b);

    const TTotaisReconferencia& Totais() const { return FTotais; }
    const TDataPacket& CdsVolConferido() const { return FVolConferido; }
    const TDataPacket& CdsItensConferido() const { return FItensConferido; }
    const TDataPacket& CdsUnidConferido() const { return FUnidConferido; }
    const TDataPacket& CdsVolumesLines() const { return FVolumesLines; }
    const TDataPacket& CdsVolErros() const { return FVolErros; }
    const TDataPacket& CdsItensErros() const { return FItensErros; }

    // The whole page: heading, charts A, B and C; D; E and F, the library inlined.
    QString Html() const;
    // The chart library bundled in the program (empty when the build found none).
    static QString Biblioteca();

private:
    TTotaisReconferencia FTotais;
    TDataPacket FVolConferido;
    TDataPacket FItensConferido;
    TDataPacket FUnidConferido;
    TDataPacket FVolumesLines;
    TDataPacket FVolErros;
    TDataPacket FItensErros;
};
