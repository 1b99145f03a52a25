/*
 * Makes the report windows, data modules and menu actions of this subsystem known to TRegistro in
 * a single pass that keeps no state of its own. Windows and data modules are registered by type
 * alone, while an action pairs a name with a function that receives a widget and does the opening
 * or printing itself. The order and volume windows are registered as actions that go through
 * JanelasSaida, so the menu shares its tracked windows.
 */
#include "reports/uRelatorios.h"

#include "frame/uRegistro.h"
#include "reports/uDmImpressaoEstoque.h"
#include "reports/uDmRelatorioEstoqueReservas.h"
#include "reports/uFrmAnaliseMovimentacaoEntrSaida.h"
#include "reports/uFrmRelEstoqueExportarERP.h"
#include "reports/uFrmRelListarEan.h"
#include "reports/uFrmRelatorioEstoqueAreas.h"
#include "reports/uFrmRelatorioEstoqueGeral.h"
#include "reports/uFrmRelatorioEstoqueProducao.h"
#include "reports/uFrmRelatorioEstoqueReservas.h"
#include "reports/uFrmRelatorioEstoqueSegregado.h"
#include "reports/uFrmQprEstoqueProdutoSemEndereco.h"
#include "reports/uFrmRelatorioUsuarioFuncao.h"
#include "reports/uFrmRelatorioAnaliseUsoPicking.h"
#include "reports/uFrmRelatorioProdutoSemMovimentacao.h"
#include "reports/uFrmRelatorioVincendos.h"
#include "reports/uFrmRelatorioEficienciaSeparacao.h"
#include "reports/uFrmRelatorioErrosConferencia.h"
#include "reports/uFrmRelatorioErrosSeparacao.h"
#include "reports/uFrmRelatorioFaltasSaida.h"
#include "reports/uFrmRelatorioProdutividadeConferenciaSaida.h"
#include "reports/uFrmRelatorioProdutividadeExpedicao.h"
#include "reports/uFrmRelatorioProdutividadeSeparacao.h"
#include "reports/uFrmRelatorioSaidaReconferencia.h"
#include "reports/uFrmRelatorioEficienciaEntrada.h"
#include "reports/uFrmRelatorioProdutividadeEntradaGeral.h"
#include "reports/uFrmRelatorioProdutividadeEntradaIndividual.h"
#include "reports/uFrmRelatorioAcompanhamentoConferenciaEntrada.h"
#include "reports/uFrmRelatorioAcompanhamentoCarregamento.h"
#include "reports/uFrmRelatorioAcompanhamentoConferenciaSaida.h"
#include "reports/uFrmRelatorioCargaStatus.h"
#include "reports/uFrmRelatorioSaidaVolumeStatus.h"
#include "reports/uFrmRelatorioSaidaPorProduto.h"
#include "reports/uFrmRelatorioSaidaStatus.h"
#include "reports/uFrmRelatorioSaidasMovimentacao.h"
#include "reports/uFrmRelAnalisePorCliente.h"
#include "reports/uJanelasSaida.h"
#include "reports/uFrmrelatorioEnderecoOcupacao.h"
#include "reports/uFrmRelatorioEnderecamentoPicking.h"
#include "reports/uFrmRelatorioEnderecoGeral.h"
#include "reports/uFrmRelatorioProdutoCadastro.h"
#include "reports/uFrmRelatorioEntradaLotesDivergentes.h"
#include "reports/uFrmRelatorioEntradaPorProduto.h"
#include "reports/uFrmRelatorioEntradaValidadeMinima.h"
#include "reports/uFrmConferenciaReposicao.h"
#include "reports/uFrmQrpCaixaStatus.h"
#include "reports/uFrmRelatorioCaixaStatus.h"

#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

// Runs straight through without a condition or a result, so a caller learns nothing about what was
// registered. A new window needs its header among the includes and its own line here.
void RegistrarRelatorios()
{
    // Data modules go through DataModule, not Janela; the other one registered this way is
    // TdmRelatorioEstoqueReservas, further down between the windows.
    TRegistro::DataModule<TdmImpressaoEstoque>();
    // Class names start with TFrm in some lines and Tfrm in others. C++ tells them apart by case,
    // so each spelling has to be kept exactly as its header declares it.
    TRegistro::Janela<TFrmRelatorioUsuarioFuncao>();
    TRegistro::DataModule<TdmRelatorioEstoqueReservas>();
    TRegistro::Janela<TfrmRelatorioEstoqueSegregado>();
    TRegistro::Janela<TfrmRelatorioEstoqueProducao>();
    // This class and the next two have no header of their own name in the list above; their
    // declarations arrive through one of the other includes. Dropping an include because no class
    // here matches its name can therefore break these lines.
    TRegistro::Janela<TfrmRelatorioEstoqueEspera>();
    TRegistro::Janela<TfrmRelatorioEstoqueExpedicao>();
    TRegistro::Janela<TfrmRelatorioEstoqueCrossDocking>();
    TRegistro::Janela<TfrmRelatorioEstoqueGeralLote>();
    TRegistro::Janela<TfrmRelatorioEstoqueGeralProduto>();
    TRegistro::Janela<TfrmRelatorioVincendos>();
    TRegistro::Janela<TfrmRelatorioProdutoSemMovimentacao>();
    TRegistro::Janela<TfrmRelatorioAnaliseUsoPicking>();
    // The lower-case r after TFrm is part of the real class name, and the header's file name has
    // it too.
    TRegistro::Janela<TFrmrelatorioEnderecoOcupacao>();
    TRegistro::Janela<TfrmRelatorioEnderecamentoPicking>();
    TRegistro::Janela<TfrmRelatorioEnderecoGeral>();
    TRegistro::Janela<TfrmRelatorioProdutoCadastro>();
    TRegistro::Janela<TfrmRelatorioEstoqueReservas>();
    TRegistro::Janela<TfrmRelatorioHistoricoReservas>();
    TRegistro::Janela<TFrmRelEstoqueExportarERP>();
    TRegistro::Janela<TFrmRelListarEan>();
    // Another class without an include of its own name, so it too depends on a header named after
    // something else.
    TRegistro::Janela<TFrmRelProdDadosLogisticos>();
    TRegistro::Janela<TfrmRelatorioCargaStatus>();
    // Where the boxes are: the status analysis, and the tracking printed at once from the menu.
    TRegistro::Janela<TfrmRelatorioCaixaStatus>();
    // An action because no window is to be opened: the function calls a static method and passes
    // the widget on. The name is plain text that the compiler does not compare with the class, so
    // renaming the class leaves it behind unnoticed.
    TRegistro::Acao(u"TFrmQrpCaixaStatus"_s,
                    [](QWidget* principal) { TFrmQrpCaixaStatus::ImprimirRastreamento(principal); });
    // The two Status classes here are windows in their own right, separate from
    // TfrmRelatorioSaidaVolume and TfrmRelatorioSaida, which are registered further down as
    // actions.
    TRegistro::Janela<TfrmRelatorioSaidaVolumeStatus>();
    TRegistro::Janela<TfrmRelatorioSaidaStatus>();
    TRegistro::Janela<TfrmRelatorioSaidaPorProduto>();
    TRegistro::Janela<TFrmRelatorioSaidasMovimentacao>();
    TRegistro::Janela<TFrmRelAnalisePorCliente>();
    TRegistro::Janela<TFrmAnaliseMovimentacaoEntrSaida>();
    // The stock without a storage address previews at once from the menu; the container
    // belongs to the main window while the preview is open and goes afterwards.
    TRegistro::Acao(u"TFrmQprEstoqueProdutoSemEndereco"_s, [](QWidget* principal) {
        // The unique_ptr deletes the container when the function ends, also when Button1Click
        // throws. Whatever Button1Click starts must therefore be done with the container before it
        // returns.
        const auto container = std::make_unique<TFrmQprEstoqueProdutoSemEndereco>(principal);
        // The click handler is called directly as an ordinary method, so the preview starts
        // without a button being pressed.
        container->Button1Click();
    });
    TRegistro::Janela<TfrmRelatorioProdutividadeExpedicao>();
    TRegistro::Janela<TfrmRelatorioProdutividadeConferenciaSaida>();
    TRegistro::Janela<TfrmRelatorioProdutividadeSeparacao>();
    TRegistro::Janela<TfrmRelatorioEficienciaSeparacao>();
    TRegistro::Janela<TfrmRelatorioFaltasSaida>();
    TRegistro::Janela<TfrmRelatorioErrosConferencia>();
    TRegistro::Janela<TfrmRelatorioErrosSeparacao>();
    TRegistro::Janela<TfrmRelatorioSaidaReconferencia>();
    TRegistro::Janela<TfrmRelatorioEficienciaEntrada>();
    TRegistro::Janela<TfrmRelatorioProdutividadeEntradaGeral>();
    TRegistro::Janela<TfrmRelatorioProdutividadeEntradaIndividual>();
    // The receipt check follow-up (its lower levels open from its rows).
    TRegistro::Janela<TfrmRelatorioAcompanhamentoConferenciaEntrada>();
    // The outbound conference follow-up (its lower levels open from its rows).
    TRegistro::Janela<TfrmRelatorioAcompanhamentoConferenciaSaida>();
    TRegistro::Janela<TfrmRelatorioEntradaLotesDivergentes>();
    TRegistro::Janela<TfrmRelatorioEntradaPorProduto>();
    TRegistro::Janela<TfrmRelatorioEntradaValidadeMinima>();
    // The order and volume windows exist once each: the menu opens (or brings forward) the
    // same window the other reports' double clicks open.
    TRegistro::Acao(u"TfrmRelatorioSaida"_s,
                    [](QWidget* principal) { JanelasSaida::AbrirSaida(principal, QString()); });
    // AbrirVolume also sets the pointer that JanelaVolume returns, which is why the window has to
    // be opened through it. The empty code makes it skip MostrarVolume, so choosing the menu item
    // loads no volume, whether the window is new or already open.
    TRegistro::Acao(u"TfrmRelatorioSaidaVolume"_s,
                    [](QWidget* principal) { JanelasSaida::AbrirVolume(principal, QString()); });
    // The replenishment follow-up (its lower levels open from its rows).
    TRegistro::Janela<TfrmConferenciaReposicaoPesquisar>();
    // The loading follow-up (its lower levels open from its rows).
    TRegistro::Janela<TfrmRelatorioAcompanhamentoCarregamento>();
}
