/*
 * Lays out the loads as drill-down groups with a header of three stacked lines and the orders of
 * each load beneath. The order volumes and weights printed come from two calculated fields, filled
 * row by row from Volume and Peso. The header prints the load's own fields and, just before it
 * prints, picks the colour of the weight.
 */
#include "reports/uFrmQrpCargasStatus.h"

#include "frame/data/uClientDataSet.h"
#include "frame/data/uField.h"
#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQrpCargasStatus::TFrmQrpCargasStatus(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Cargas - Status"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    CdsRelBase().AddCalcField(TFieldDef(u"VolumeM3"_s, ftFloat));
    CdsRelBase().AddCalcField(TFieldDef(u"PesoKg"_s, ftFloat));
    CdsRelBase().setOnCalcFields([](TClientDataSet& d) {
        // The divisors convert the stored units for display: a Volume of 250000 gives 0.25 and a
        // Peso of 12500 gives 12.5.
        d.FieldByName(u"VolumeM3"_s).setValue(d.FieldByName(u"Volume"_s).AsFloat() / 1000000.0);
        d.FieldByName(u"PesoKg"_s).setValue(d.FieldByName(u"Peso"_s).AsFloat() / 1000.0);
    });
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"CargasStatus"_s;
    const auto d = TAlinhamento::Direita;

    TGrupo g;
    g.Nome = u"GroupHeader1"_s;
    g.Campo = u"CdCarga"_s;
    g.DrillDown = true;
    TBanda& cab = g.Cabecalho;
    cab.Nome = u"GroupHeader1"_s;
    cab.CorFundo = QColor(211, 211, 211);
    MontarColunas(nullptr, cab,
                  {{{}, u"Carga: [CdCarga]"_s, 30},
                   {{}, u"Status: [nmCargaStatus]"_s, 50},
                   {{}, u"Motorista: [NmMotorista]"_s, 60},
                   {{}, u"Rota: [CdRota] - [nmRota]"_s, 50}});
    // Working bands for the second and third header lines. Their elements are built at the top of
    // their own band, then moved down into cab.
    TBanda linha2, linha3;
    MontarColunas(nullptr, linha2,
                  {{{}, u"Transportadora: [NmTransportadora]"_s, 80},
                   {{}, u"Caminhão: [NmCaminhao]"_s, 50},
                   {{}, u"Qt.Saidas: [QtSaidas]"_s, 30},
                   {{}, u"Placa: [Placa]"_s, 30}});
    MontarColunas(nullptr, linha3,
                  {{{}, u"Qt.Volume: [QtVolumes]"_s, 32},
                   {{}, u"Volume(m3): [VolumeCaminhao]"_s, 40, u"##,##0.000"_s},
                   {{}, u"Volume(m3): [VolumeCarga]"_s, 40, u"##,##0.000"_s},
                   {{}, u"Capacidade(Kg): [CapacidadeCaminhao]"_s, 42, u"##,##0.000"_s},
                   {u"Peso(Kg)"_s, u"[PesoCarga]"_s, 36, u"##,##0.000"_s, d}});
    // The element is taken by value, so the shift changes a copy and linha2 stays as built. The
    // offsets 5 and 10 stack the lines, and the height of 15.5 set below makes room for all three.
    for (TElemento e : linha2.Elementos) {
        e.Area.translate(0, 5);
        cab.Elementos.append(e);
    }
    for (TElemento e : linha3.Elementos) {
        e.Area.translate(0, 10);
        cab.Elementos.append(e);
    }
    cab.Altura = 15.5;
    Negrito(cab);
    cab.AntesDeImprimir = [](TContextoLinha& linha) {
        // Same grey as the CorFundo of the band above; a new shade has to go in both places.
        linha.CorFundo = QColor(211, 211, 211);
        const bool acima =
            linha.Campo(u"PesoCarga"_s).toDouble() > linha.Campo(u"CapacidadeCaminhao"_s).toDouble();
        // Both results set a colour, so the outcome does not depend on what the style held before.
        // The name must match that of the weight element.
        linha.Estilo(u"memPesoCarga"_s).CorTexto = acima ? QColor(Qt::red) : QColor(Qt::black);
    };
    l.Grupos.append(g);
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Saída"_s, u"[CdSaida]"_s, 24},
                   {u"Dt.Saída"_s, u"[DtSaida]"_s, 22, u"dd/MM/yyyy"_s},
                   {u"Cliente"_s, u"[CdCliente] - [nmCliente]"_s, 78},
                   {u"Qtd.Volumes"_s, u"[QtVolSaida]"_s, 20, {}, d},
                   {u"Volume(m3)"_s, u"[VolumeM3]"_s, 22, u"##,##0.000000"_s, d},
                   {u"Peso(Kg)"_s, u"[PesoKg]"_s, 24, u"##,##0.000"_s, d}},
                  0);
}
