#include "reports/uRelatorios.h"

#include "frame/uRegistro.h"
#include "reports/uDmImpressaoEstoque.h"
#include "reports/uDmRelatorioEstoqueReservas.h"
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
#include "reports/uFrmRelatorioCargaStatus.h"
#include "reports/uFrmRelatorioSaidaVolumeStatus.h"
#include "reports/uFrmRelatorioSaidaPorProduto.h"
#include "reports/uFrmRelatorioSaidaStatus.h"
#include "reports/uFrmRelatorioSaidasMovimentacao.h"
#include "reports/uJanelasSaida.h"
#include "reports/uFrmrelatorioEnderecoOcupacao.h"
#include "reports/uFrmRelatorioEnderecamentoPicking.h"
#include "reports/uFrmRelatorioEnderecoGeral.h"
#include "reports/uFrmRelatorioProdutoCadastro.h"

#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

void RegistrarRelatorios()
{
    // Each window and data module of this folder is registered here, e.g.
    // TRegistro::DataModule<TdmExemplo>(u"TdmExemplo"_s) and
    // TRegistro::Janela<TfrmExemplo>(u"TfrmExemplo"_s).
    TRegistro::DataModule<TdmImpressaoEstoque>(u"TdmImpressaoEstoque"_s);
    TRegistro::Janela<TFrmRelatorioUsuarioFuncao>(u"TFrmRelatorioUsuarioFuncao"_s);
    TRegistro::DataModule<TdmRelatorioEstoqueReservas>(u"TdmRelatorioEstoqueReservas"_s);
    TRegistro::Janela<TfrmRelatorioEstoqueSegregado>(u"TfrmRelatorioEstoqueSegregado"_s);
    TRegistro::Janela<TfrmRelatorioEstoqueProducao>(u"TfrmRelatorioEstoqueProducao"_s);
    TRegistro::Janela<TfrmRelatorioEstoqueEspera>(u"TfrmRelatorioEstoqueEspera"_s);
    TRegistro::Janela<TfrmRelatorioEstoqueExpedicao>(u"TfrmRelatorioEstoqueExpedicao"_s);
    TRegistro::Janela<TfrmRelatorioEstoqueCrossDocking>(u"TfrmRelatorioEstoqueCrossDocking"_s);
    TRegistro::Janela<TfrmRelatorioEstoqueGeralLote>(u"TfrmRelatorioEstoqueGeralLote"_s);
    TRegistro::Janela<TfrmRelatorioEstoqueGeralProduto>(u"TfrmRelatorioEstoqueGeralProduto"_s);
    TRegistro::Janela<TfrmRelatorioVincendos>(u"TfrmRelatorioVincendos"_s);
    TRegistro::Janela<TfrmRelatorioProdutoSemMovimentacao>(u"TfrmRelatorioProdutoSemMovimentacao"_s);
    TRegistro::Janela<TfrmRelatorioAnaliseUsoPicking>(u"TfrmRelatorioAnaliseUsoPicking"_s);
    TRegistro::Janela<TFrmrelatorioEnderecoOcupacao>(u"TFrmrelatorioEnderecoOcupacao"_s);
    TRegistro::Janela<TfrmRelatorioEnderecamentoPicking>(u"TfrmRelatorioEnderecamentoPicking"_s);
    TRegistro::Janela<TfrmRelatorioEnderecoGeral>(u"TfrmRelatorioEnderecoGeral"_s);
    TRegistro::Janela<TfrmRelatorioProdutoCadastro>(u"TfrmRelatorioProdutoCadastro"_s);
    TRegistro::Janela<TfrmRelatorioEstoqueReservas>(u"TfrmRelatorioEstoqueReservas"_s);
    TRegistro::Janela<TFrmRelEstoqueExportarERP>(u"TFrmRelEstoqueExportarERP"_s);
    TRegistro::Janela<TFrmRelListarEan>(u"TFrmRelListarEan"_s);
    TRegistro::Janela<TFrmRelProdDadosLogisticos>(u"TFrmRelProdDadosLogisticos"_s);
    TRegistro::Janela<TfrmRelatorioCargaStatus>(u"TfrmRelatorioCargaStatus"_s);
    TRegistro::Janela<TfrmRelatorioSaidaVolumeStatus>(u"TfrmRelatorioSaidaVolumeStatus"_s);
    TRegistro::Janela<TfrmRelatorioSaidaStatus>(u"TfrmRelatorioSaidaStatus"_s);
    TRegistro::Janela<TfrmRelatorioSaidaPorProduto>(u"TfrmRelatorioSaidaPorProduto"_s);
    TRegistro::Janela<TFrmRelatorioSaidasMovimentacao>(u"TFrmRelatorioSaidasMovimentacao"_s);
    // The stock without a storage address previews at once from the menu; the container
    // belongs to the main window while the preview is open and goes afterwards.
    TRegistro::Acao(u"TFrmQprEstoqueProdutoSemEndereco"_s, [](QWidget* principal) {
        const auto container = std::make_unique<TFrmQprEstoqueProdutoSemEndereco>(principal);
        container->Button1Click();
    });
    TRegistro::Janela<TfrmRelatorioProdutividadeExpedicao>(u"TfrmRelatorioProdutividadeExpedicao"_s);
    TRegistro::Janela<TfrmRelatorioProdutividadeConferenciaSaida>(
        u"TfrmRelatorioProdutividadeConferenciaSaida"_s);
    TRegistro::Janela<TfrmRelatorioProdutividadeSeparacao>(u"TfrmRelatorioProdutividadeSeparacao"_s);
    TRegistro::Janela<TfrmRelatorioEficienciaSeparacao>(u"TfrmRelatorioEficienciaSeparacao"_s);
    TRegistro::Janela<TfrmRelatorioFaltasSaida>(u"TfrmRelatorioFaltasSaida"_s);
    TRegistro::Janela<TfrmRelatorioErrosConferencia>(u"TfrmRelatorioErrosConferencia"_s);
    TRegistro::Janela<TfrmRelatorioErrosSeparacao>(u"TfrmRelatorioErrosSeparacao"_s);
    TRegistro::Janela<TfrmRelatorioSaidaReconferencia>(u"TfrmRelatorioSaidaReconferencia"_s);
    TRegistro::Janela<TfrmRelatorioEficienciaEntrada>(u"TfrmRelatorioEficienciaEntrada"_s);
    TRegistro::Janela<TfrmRelatorioProdutividadeEntradaGeral>(u"TfrmRelatorioProdutividadeEntradaGeral"_s);
    TRegistro::Janela<TfrmRelatorioProdutividadeEntradaIndividual>(
        u"TfrmRelatorioProdutividadeEntradaIndividual"_s);
    // The order and volume windows exist once each: the menu opens (or brings forward) the
    // same window the other reports' double clicks open.
    TRegistro::Acao(u"TfrmRelatorioSaida"_s,
                    [](QWidget* principal) { JanelasSaida::AbrirSaida(principal, QString()); });
    TRegistro::Acao(u"TfrmRelatorioSaidaVolume"_s,
                    [](QWidget* principal) { JanelasSaida::AbrirVolume(principal, QString()); });
}
