/*
 * Describes a report of volumes nested in two groups, first by CdCliente and then by CdSaida. It
 * sets up the layout only and loads no rows. The names in square brackets are the fields that the
 * rows have to bring.
 */
#include "reports/uFrmQrpAnalisePorCliente.h"

#include "reports/uColunasQrp.h"

using namespace Qt::StringLiterals;

TFrmQrpAnalisePorCliente::TFrmQrpAnalisePorCliente(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Análise de Saídas por Cliente"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"AnalisePorCliente"_s;
    TGrupo cliente;
    cliente.Nome = u"GroupHeader1"_s;
    cliente.Campo = u"CdCliente"_s;
    cliente.DrillDown = true;
    cliente.Cabecalho.Nome = u"GroupHeader1"_s;
    // No heading line is passed for the group, so each text carries its own caption.
    MontarColunas(
        nullptr, cliente.Cabecalho,
        {{{}, u"Cliente: [CdCliente] - [NmCliente]"_s, 110}, {{}, u"Rota: [CdRota] - [NmRota]"_s, 80}});
    Negrito(cliente.Cabecalho);
    TGrupo saida;
    saida.Nome = u"GroupHeader2"_s;
    saida.Campo = u"CdSaida"_s;
    saida.Cabecalho.Nome = u"GroupHeader2"_s;
    MontarColunas(nullptr, saida.Cabecalho,
                  {{{}, u"Cód.Saída: [CdSaida]"_s, 40},
                   {{}, u"Data: [DtSaida]"_s, 36, u"dd/MM/yyyy"_s},
                   {{}, u"Tipo: [NmSaidaTipo]"_s, 44},
                   {{}, u"Status: [NmSaidaStatus]"_s, 44},
                   {{}, u"Carga: [CdCarga]"_s, 26}},
                  6);
    // The client goes in before the order, so that it is the outer group. Both are local objects,
    // appended only once they are complete.
    l.Grupos << cliente << saida;
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Volume"_s, u"[CdVolume]"_s, 34},
                   {u"Nr.Volume"_s, u"[NrVolume]"_s, 24},
                   {u"Status"_s, u"[NmVolumeStatus]"_s, 60},
                   {u"Caixa"_s, u"[NmCaixaTipo]"_s, 60}},
                  12);
}
