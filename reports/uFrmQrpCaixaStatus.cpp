/*
 * Sets up the box tracking report, grouped by status, and offers a single call that prints it. The
 * constructor builds only the layout: a drill-down group on cdCaixaStatus and the box lines under
 * it. ImprimirRastreamento then creates the container, sets vDrillDown, fetches the rows, loads
 * them and starts the output through Button1Click.
 */
#include "reports/uFrmQrpCaixaStatus.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uLog.h"
#include "outbound/uTCaixa.h"
#include "reports/uColunasQrp.h"

#include <memory>

using namespace Qt::StringLiterals;

TFrmQrpCaixaStatus::TFrmQrpCaixaStatus(QWidget* parent) : TFrmRelBase(parent)
{
    const QString titulo = u"Rastreamento de Caixas(Status)"_s;
    setWindowTitle(titulo);
    DefinirTitulo(titulo);
    TLayoutRelatorio& l = Relatorio().Layout();
    l.Nome = u"CaixaStatus"_s;
    TGrupo g;
    g.Nome = u"GroupHeader1"_s;
    g.Campo = u"cdCaixaStatus"_s;
    g.DrillDown = true;
    g.Cabecalho.Nome = u"GroupHeader1"_s;
    MontarColunas(nullptr, g.Cabecalho,
                  {{{}, u"Status: [nmCaixaStatus]"_s, 100}, {{}, u"Quant: [Qtd]"_s, 40}});
    Negrito(g.Cabecalho);
    l.Grupos.append(g);
    MontarColunas(&l.CabecalhoColunas, l.Dados,
                  {{u"Caixa"_s, u"[cdCaixa]"_s, 22},
                   {u"Cliente"_s, u"[cdCliente] - [nmCliente]"_s, 74},
                   {u"Dt.Saída"_s, u"[dtSaida]"_s, 22, u"dd/MM/yyyy"_s},
                   {u"Cod.Saída"_s, u"[cdSaida]"_s, 22},
                   {u"Volume"_s, u"[nrVolume]"_s, 18},
                   {u"Rota"_s, u"[nmRota]"_s, 32}});
    l.Dados.AntesDeImprimir = &TFrmRelBase::Zebra;
}

void TFrmQrpCaixaStatus::ImprimirRastreamento(QWidget* pPrincipal)
{
    // The unique_ptr frees the container on every way out, the early return and the exceptions
    // included. pPrincipal is also its Qt parent, but a child deleted first detaches itself from
    // the parent, so it is not deleted twice.
    const auto container = std::make_unique<TFrmQrpCaixaStatus>(pPrincipal);
    // The value carries its own single quotes inside the string.
    container->DefinirVariavel(u"vDrillDown"_s, u"'0'"_s);
    const TDataPacket caixas = TCaixa::RelRastreamentoStatus({}, {}, 0, 0, 0);
    if (caixas.IsEmpty()) {
        TDialogo::Mensagem(u"Não há dados para gerar relatório..."_s,
                           u"Relatório - Rastreamento de Caixas(Status)"_s, TIcone::Informacao, mbOK);
        return;
    }
    container->DefinirDados(caixas);
    try {
        container->Button1Click();
    } catch (const EAbort&) {
        // Rethrown as it is, so an abort is neither logged nor turned into the general error
        // message below.
        throw;
    } catch (const Exception& e) {
        // The original message goes only to the log; the exception raised next carries the general
        // text.
        LogError(u"[TFrmQrpCaixaStatus] "_s + e.Message());
        throw Exception(u"Problema ao Gerar o Relatório!"_s);
    }
}
