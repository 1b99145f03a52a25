/*
 * Shows one outbound order with its items and volumes on two tabs, and lets the user export,
 * delete or cancel it or repeat its ERP integration. PegarSaida turns a code into a complete load,
 * and Exibir then clears the screen and takes the order over into vgSaida. That pointer steers the
 * rest: while it is set, the code field and the search do nothing, and while it is null, deleting,
 * cancelling and integrating return at once. A cancellation may be committed although its ERP step
 * failed, so CancelarSaida reads the volumes again to tell the two cases apart.
 */
#include "reports/uFrmRelatorioSaida.h"

#include "masterdata/uStatusVolume.h"
#include "frame/uFuncao.h"
#include "frame/uBotoesExportar.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uLog.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uCabecalhoCampos.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTHistorico.h"
#include "frame/uJanelaCadastro.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolumeStatus.h"
#include "reports/uJanelasSaida.h"
#include "reports/uTListasSaida.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString TextoConfirmacao =
    u"Este procedimento irá CANCELAR TODOS OS VOLUMES desta Saída.\r\rPara confirmar clique em SIM\rPara "
    u"sair "
    u"clique em NÃO\r\rObs: VOLUME(S) em EXPEDIÇÃO deverão ser encaminhados \rpara ÁREA DE ESPERA, demais "
    u"volte para endereço de \rOrigem(ou INVENTARIAR)"_s;
} // namespace

// Gathers the order and both lists before anything on screen changes, so a query that fails
// halfway leaves the order shown before intact.
struct TfrmRelatorioSaida::TCarregada
{
    TSaidaExibida Saida;
    TDataPacket Itens;
    TDataPacket Volumes;
};

TfrmRelatorioSaida::TfrmRelatorioSaida(QWidget* parent) : TfrmPadrao(parent), FCabecalho(this)
{
    setObjectName(u"frmRelatorioSaida"_s);
    setWindowTitle(u"Relatório Saída"_s);
    resize(1000, 600);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(FCabecalho.Layout());
    edtCodigoSaida = new QLineEdit(this);
    edtCodigoSaida->setObjectName(u"edtCodigoSaida"_s);
    FCabecalho.Colocar(0, 0, u"Cód. Saída"_s, edtCodigoSaida);
    edtDataSaida = FCabecalho.Campo(0, 1, u"Dt. Saída"_s, u"edtDataSaida"_s);
    edtDocumento = FCabecalho.Campo(0, 2, u"Nº Documento"_s, u"edtDocumento"_s);
    edtCodigoCliente = FCabecalho.Campo(0, 3, u"Cód. Cliente"_s, u"edtCodigoCliente"_s);
    edtCliente = FCabecalho.Campo(0, 4, u"Cliente"_s, u"edtCliente"_s, 2);
    edtTipo = FCabecalho.Campo(1, 0, u"Tipo de Saída"_s, u"edtTipo"_s);
    edtStatus = FCabecalho.Campo(1, 1, u"Status"_s, u"edtStatus"_s);
    edtCodigoRota = FCabecalho.Campo(1, 2, u"Cód. Rota"_s, u"edtCodigoRota"_s);
    edtCarga = FCabecalho.Campo(1, 3, u"Nº Carga"_s, u"edtCarga"_s);
    btnCancelarSaida = new QPushButton(u"Cancelar Saída"_s, this);
    btnCancelarSaida->setObjectName(u"btnCancelarSaida"_s);
    btnRefazerIntegracao = new QPushButton(u"Refazer Integração ERP"_s, this);
    btnRefazerIntegracao->setObjectName(u"btnRefazerIntegracao"_s);
    // Stays hidden until a cancellation is committed without its ERP step.
    // AvisarIntegracaoPendente shows it; a successful retry or Limpar hides it again.
    btnRefazerIntegracao->setVisible(false);
    FCabecalho.Layout()->addWidget(btnCancelarSaida, 3, 4);
    FCabecalho.Layout()->addWidget(btnRefazerIntegracao, 3, 5);
    FCabecalho.Layout()->setColumnStretch(4, 1);

    pgcSaida = new QTabWidget(this);
    pgcSaida->setObjectName(u"pgcSaida"_s);
    principal->addWidget(pgcSaida, 1);

    auto* tabItens = new QWidget(pgcSaida);
    tabItens->setObjectName(u"tabItens"_s);
    auto* layItens = new QVBoxLayout(tabItens);
    dbgItens = new TDBGrid(tabItens);
    dbgItens->setObjectName(u"dbgItens"_s);
    dbgItens->setDataSet(&cdsItens);
    layItens->addWidget(dbgItens, 1);
    auto* totaisItens = new QHBoxLayout();
    lblItens = JanelasSaida::Rotulo(tabItens, u"lblItens"_s, u"Itens: "_s);
    lblSolicitado = JanelasSaida::Rotulo(tabItens, u"lblSolicitado"_s, u"Solicitado: "_s);
    lblAtendido = JanelasSaida::Rotulo(tabItens, u"lblAtendido"_s, u"Atendido: "_s);
    lblEficiencia = JanelasSaida::Rotulo(tabItens, u"lblEficiencia"_s, u"Eficiência: "_s);
    for (QLabel* l : {lblItens, lblSolicitado, lblAtendido, lblEficiencia})
        totaisItens->addWidget(l, 1);
    layItens->addLayout(totaisItens);
    layItens->addLayout(JanelasSaida::LegendaItens(tabItens, true));
    pgcSaida->addTab(tabItens, u"Itens"_s);

    auto* tabVolumes = new QWidget(pgcSaida);
    tabVolumes->setObjectName(u"tabVolumes"_s);
    auto* layVolumes = new QVBoxLayout(tabVolumes);
    dbgVolumes = new TDBGrid(tabVolumes);
    dbgVolumes->setObjectName(u"dbgVolumes"_s);
    dbgVolumes->setDataSet(&cdsVolumes);
    layVolumes->addWidget(dbgVolumes, 1);
    auto* totaisVolumes = new QHBoxLayout();
    lblVolumes = JanelasSaida::Rotulo(tabVolumes, u"lblVolumes"_s, u"Volumes: "_s);
    lblPesoTotal = JanelasSaida::Rotulo(tabVolumes, u"lblPesoTotal"_s, u"Peso Total: "_s);
    totaisVolumes->addWidget(lblVolumes, 1);
    totaisVolumes->addWidget(lblPesoTotal, 1);
    totaisVolumes->addStretch(2);
    layVolumes->addLayout(totaisVolumes);
    // Has to remain the second tab, because Exportar recognises the volumes by index 1.
    pgcSaida->addTab(tabVolumes, u"Volumes"_s);

    JanelasSaida::OrdenarPeloEndereco(dbgItens, cdsItens, u"Endereco"_s, u"nmEndereco"_s);

    dbgItens->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        // The fields are looked up at each drawing because the dataset is closed and refilled
        // between orders; if one is missing, the cell keeps its normal colours.
        const TField* solicitado = cdsItens.FindField(u"qtSolicitada"_s);
        const TField* atendido = cdsItens.FindField(u"qtAtendida"_s);
        const TField* volume = cdsItens.FindField(u"Volume"_s);
        if (!solicitado || !atendido || !volume)
            return;
        // Compares the requested with the attended quantity of the row, so its cells share one
        // colour; an invalid colour means no highlight.
        QColor fundo = JanelasSaida::CorDoItem(cdsItens.Valor(linha, solicitado->Index()).toDouble(),
                                               cdsItens.Valor(linha, atendido->Index()).toDouble());
        // Overrides the row colour in the Volume cell alone. A limit of 0 means none is known, and
        // without the test above zero every item would be marked. With a limit of 30000, a volume
        // of 30000 is marked and one of 29999 is not.
        if (campo == volume->Index() && FVolumeUtilCaixa > 0 &&
            cdsItens.Valor(linha, volume->Index()).toDouble() >= FVolumeUtilCaixa)
            fundo = JanelasSaida::CorVolumeMaior();
        if (!fundo.isValid())
            return;
        cor.Fundo = fundo;
        cor.Texto = Qt::black;
    });

    // With an order on screen the field's handler does nothing, so passing through the field does
    // not reload it; Limpar must free vgSaida before another code is accepted here.
    LigarCampoCodigo(edtCodigoSaida, [this](const QString& texto) {
        if (!vgSaida)
            PegarSaida(texto);
    });
    connect(btnCancelarSaida, &QPushButton::clicked, this, [this] { Tratar([this] { CancelarSaida(); }); });
    connect(btnRefazerIntegracao, &QPushButton::clicked, this,
            [this] { Tratar([this] { RefazerIntegracao(); }); });
    connect(dbgVolumes, &QAbstractItemView::doubleClicked, this, [this] { AbrirVolume(); });
    HabilitarAtalhos({aPesquisar});
}

TfrmRelatorioSaida::~TfrmRelatorioSaida() = default;

// ---------------------------------------------------------------- loading and showing

void TfrmRelatorioSaida::PegarSaida(const QString& pCodigo)
{
    // A blank code is ignored without a message, so an empty field can be left or searched freely.
    const QString digitos = RemoverCaracteres(RemoverEspacos(pCodigo));
    if (digitos.isEmpty())
        return;
    bool numero = false;
    const qint64 codigo = digitos.toLongLong(&numero);
    // The conversion fails on letters and also on numbers beyond the 64-bit range, such as
    // 9223372036854775808.
    if (!numero) {
        edtCodigoSaida->setFocus(Qt::OtherFocusReason);
        LogException(u"Código inválido!"_s);
    }
    TCarregada carregada;
    // An order not found: the field keeps the focus for another try.
    auto foco = qScopeGuard([this] { edtCodigoSaida->setFocus(Qt::OtherFocusReason); });
    ComAguarde([&] {
        ComClasse([&] {
            // The order must be loaded first: both lists are read from it, and the items also need
            // its picking mask.
            carregada.Saida = TSaida::PegarSaidaExibida(codigo);
            carregada.Volumes = TListasSaida::Volumes(*carregada.Saida.Saida);
            carregada.Itens = TListasSaida::Itens(*carregada.Saida.Saida, carregada.Saida.MascaraPicking);
        });
        Exibir(carregada);
    });
    // Reached only when nothing threw, so a successful load does not pull the focus back to the
    // code field.
    foco.dismiss();
}

void TfrmRelatorioSaida::MostrarSaida(const QString& pCodigo)
{
    // Errors of the load end in this Tratar. Recarregar calls PegarSaida bare, so there they
    // travel on to its caller.
    Tratar([&] { PegarSaida(pCodigo); });
}

void TfrmRelatorioSaida::Exibir(TCarregada& pCarregada)
{
    // Must run before the assignments below, since it resets vgSaida and FVolumeUtilCaixa and
    // empties the header.
    Limpar();
    // Moves the order out of the load, so from here on it is reached through vgSaida; the other
    // values of pCarregada remain readable.
    vgSaida = std::move(pCarregada.Saida.Saida);
    const TSaida& saida = *vgSaida;
    {
        // Writing the code must not set off the field's own signals. The text becomes the order's
        // number, so a typed "0015" turns into "15".
        const QSignalBlocker bloqueio(edtCodigoSaida);
        edtCodigoSaida->setText(QString::number(saida.Codigo()));
    }
    edtDataSaida->setText(saida.Data().toString(u"dd/MM/yy"_s));
    edtDocumento->setText(saida.Documento());
    edtCodigoCliente->setText(pCarregada.Saida.CodigoCliente);
    edtCliente->setText(pCarregada.Saida.NomeCliente);
    edtTipo->setText(saida.Tipo().Nome());
    edtStatus->setText(saida.Status().Nome());
    edtCodigoRota->setText(pCarregada.Saida.CodigoRota);
    // A load code of 0 means the order belongs to no load, and the field stays blank.
    edtCarga->setText(saida.CodigoCarga() > 0 ? QString::number(saida.CodigoCarga()) : QString());
    FVolumeUtilCaixa = pCarregada.Saida.VolumeUtilCaixa;

    cdsItens.SetData(pCarregada.Itens);
    // Columns and formats are set after SetData, which brings the fields they name, and so are set
    // again for each order.
    MostrarColunas(dbgItens, cdsItens,
                   {{u"cdProduto", u"Código"},
                    {u"nmProduto", u"Produto", 280},
                    {u"Endereco", u"Endereço"},
                    {u"qtSolicitada", u"Qt. Solicitada"},
                    {u"qtAtendida", u"Qt. Atendida"},
                    {u"qtEmbalagem", u"Embalagem"},
                    {u"Volume", u"Volume (cm3)"},
                    {u"Peso", u"Peso(Kg)"}});
    cdsItens.FieldByName(u"Peso"_s).setDisplayFormat(u"#,##0.000"_s);
    cdsItens.First();
    cdsVolumes.SetData(pCarregada.Volumes);
    MostrarColunas(dbgVolumes, cdsVolumes,
                   {{u"cdVolume", u"Código"},
                    {u"nrVolume", u"Nº Volume"},
                    {u"nmVolumeStatus", u"Status", 140},
                    {u"nmCaixaTipo", u"Tipo de Caixa", 140},
                    {u"cdCaixa", u"Cód. Caixa"},
                    {u"qtItens", u"Itens"},
                    {u"qtSolicitada", u"Qt. Solicitada"},
                    {u"qtAtendida", u"Qt. Atendida"},
                    {u"Eficiencia", u"Eficiência (%)"},
                    {u"Peso", u"Peso (Kg)"}});
    cdsVolumes.FieldByName(u"Eficiencia"_s).setDisplayFormat(u"0.00"_s);
    cdsVolumes.FieldByName(u"Peso"_s).setDisplayFormat(u"#,##0.000"_s);
    cdsVolumes.First();
    // Limpar has already blanked the totals; they are computed again now that both datasets hold
    // the new rows.
    AtualizarTotais();
    // Limpar left only the search enabled; deleting and exporting make sense once an order is
    // shown.
    HabilitarAtalhos({aPesquisar, aExcluir, aExportar});
}

void TfrmRelatorioSaida::AtualizarTotais()
{
    using JanelasSaida::Numero;
    // Serves the empty screen as well: with a closed dataset the sums are not asked for and the
    // labels keep just their captions.
    const bool itens = cdsItens.Active();
    const double solicitado = itens ? cdsItens.Soma(u"qtSolicitada"_s) : 0;
    const double atendido = itens ? cdsItens.Soma(u"qtAtendida"_s) : 0;
    lblItens->setText(u"Itens: "_s + (itens ? Numero(cdsItens.RecordCount(), 0) : QString()));
    lblSolicitado->setText(u"Solicitado: "_s + (itens ? Numero(solicitado, 0) : QString()));
    lblAtendido->setText(u"Atendido: "_s + (itens ? Numero(atendido, 0) : QString()));
    // The efficiency comes from the two sums, not from an average of the items' own percentages.
    lblEficiencia->setText(
        u"Eficiência: "_s +
        (itens ? Numero(TListasSaida::Eficiencia(solicitado, atendido), 2) + u" %"_s : QString()));
    const bool volumes = cdsVolumes.Active();
    lblVolumes->setText(u"Volumes: "_s + (volumes ? Numero(cdsVolumes.RecordCount(), 0) : QString()));
    lblPesoTotal->setText(u"Peso Total: "_s +
                          (volumes ? Numero(cdsVolumes.Soma(u"Peso"_s), 3) + u" Kg"_s : QString()));
}

void TfrmRelatorioSaida::Recarregar(qint64 pCodigo)
{
    // The code arrives by value because Exibir releases the order it was read from.
    PegarSaida(QString::number(pCodigo));
}

// ---------------------------------------------------------------- toolbar hooks

void TfrmRelatorioSaida::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // A search with an order on screen changes nothing; the screen has to be cleared first.
    if (!vgSaida)
        PegarSaida(edtCodigoSaida->text());
}

void TfrmRelatorioSaida::Exportar()
{
    TfrmPadrao::Exportar();
    // Exports the tab in view; any index other than 1 falls back to the items.
    TClientDataSet& dados = pgcSaida->currentIndex() == 1 ? cdsVolumes : cdsItens;
    ExportarSeHouver(dados);
}

void TfrmRelatorioSaida::Limpar()
{
    TfrmPadrao::Limpar();
    // The code field keeps what the user is typing; the other fields and the grids go.
    FCabecalho.Limpar();
    // Both datasets close before AtualizarTotais runs, otherwise the labels would go on showing
    // the sums of the order just removed.
    cdsItens.Close();
    cdsVolumes.Close();
    btnRefazerIntegracao->setVisible(false);
    LimparVariaveis();
    AtualizarTotais();
    Desabilitar();
    HabilitarAtalhos({aPesquisar});
}

void TfrmRelatorioSaida::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    vgSaida.reset();
    // Zero also turns off the oversized-volume highlight until the next order brings its limit.
    FVolumeUtilCaixa = 0;
}

void TfrmRelatorioSaida::ExcluirRegistro()
{
    TfrmPadrao::ExcluirRegistro();
    if (!vgSaida)
        return;
    // The permission comes before the deletion, and the code field is cleared only after it, so a
    // deletion that throws leaves the code in place.
    ValidarPermissao(CodigoDe(Funcao::ExcluirSaida));
    TSaida::Excluir(vgSaida->Codigo(), *vgHistorico);
    // The order is gone: its code leaves the field with the rest (Limpar follows).
    const QSignalBlocker bloqueio(edtCodigoSaida);
    edtCodigoSaida->clear();
}

// ---------------------------------------------------------------- cancelling

void TfrmRelatorioSaida::CancelarSaida()
{
    if (!vgSaida)
        return;
    ValidarPermissao(CodigoDe(Funcao::CancelarSaida));
    // Both questions default to No, so a stray Enter at either one cancels nothing.
    if (TDialogo::Mensagem(u"Deseja CANCELAR esta Saída?"_s, u"Cancelar"_s, TIcone::Pergunta, mbYes | mbNo,
                           mbNo) != mbYes)
        return;
    SomDeAlerta();
    if (TDialogo::Mensagem(TextoConfirmacao, u"Confirmação"_s, TIcone::Aviso, mbYes | mbNo, mbNo) != mbYes)
        return;
    // Kept apart from vgSaida, which the reloads below replace.
    const qint64 codigo = vgSaida->Codigo();
    // The volumes the cancellation changes: when all of them are cancelled after a failure,
    // the cancellation was committed and only the hand-back to the ERP failed.
    QList<qint64> pendentes;
    {
        // Must be read before Cancelar: afterwards the statuses have changed and no longer tell
        // which volumes were due to be cancelled.
        const TDataPacket volumes = vgSaida->ListarVolumes();
        for (int i = 0; i < volumes.RecordCount(); ++i)
            if (TSaidaVolumeStatus::CanceladoComASaida(volumes.AsInteger(i, u"cdVolumeStatus"_s)))
                pendentes.append(volumes.AsLargeInt(i, u"cdVolume"_s));
    }
    try {
        ComAguarde([&] {
            AtualizarHistorico();
            vgSaida->Cancelar(*vgHistorico);
        });
    } catch (const Exception& e) {
        // With no volume due to change there is nothing to prove the commit by, so the failure
        // counts as a real one.
        bool cancelada = !pendentes.isEmpty();
        try {
            const TDataPacket depois = TSaida::ListarSaidasVolumesCliente(codigo);
            // Each volume that was due must now be cancelled. With 11 and 12 due, both cancelled
            // means the commit happened, while 11 cancelled and 12 not means it did not. Volumes
            // that were not due are skipped.
            for (int i = 0; i < depois.RecordCount() && cancelada; ++i)
                if (pendentes.contains(depois.AsLargeInt(i, u"cdVolume"_s)) &&
                    depois.AsInteger(i, u"cdVolumeStatus"_s) != CodigoDe(StatusVolume::Cancelado))
                    cancelada = false;
        } catch (const Exception& r) {
            // An error of this second reading is only logged, so that it does not hide the one
            // that stopped the cancellation; the outcome is then treated as not cancelled.
            LogError(r.Message());
            cancelada = false;
        }
        // The inner handler has ended by now, so the bare throw passes on the original error of
        // the cancellation.
        if (!cancelada)
            throw;
        Log(u"Saída "_s + QString::number(codigo) + u" cancelada; integração com o ERP pendente."_s);
        // The reload has to precede the warning: Exibir calls Limpar, which would hide the retry
        // button again.
        MostrarSaida(QString::number(codigo));
        AvisarIntegracaoPendente(e.Message());
        return;
    }
    // Reads the order again so that its status, volumes and totals show the cancellation.
    Recarregar(codigo);
    TDialogo::Mensagem(u"Cancelamento realizado com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao, mbOK);
}

void TfrmRelatorioSaida::AvisarIntegracaoPendente(const QString& pErro)
{
    if (!vgSaida)
        return;
    // Shown before the question, so that after a No, or a retry that fails, the user can still
    // start the integration later.
    btnRefazerIntegracao->setVisible(true);
    if (TDialogo::Mensagem(JanelasSaida::TextoIntegracaoPendente(vgSaida->Codigo(), pErro), u"Atenção"_s,
                           TIcone::Aviso, mbYes | mbNo, mbYes) == mbYes)
        Tratar([this] { RefazerIntegracao(); });
}

void TfrmRelatorioSaida::RefazerIntegracao()
{
    if (!vgSaida)
        return;
    const qint64 codigo = vgSaida->Codigo();
    // If this throws, the lines below are skipped: the button stays visible for another attempt
    // and no success is announced.
    ComAguarde([&] { ComClasse([&] { TSaida::IntegrarComERP(codigo); }); });
    btnRefazerIntegracao->setVisible(false);
    TDialogo::Mensagem(u"Integração com o ERP realizada com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao,
                       mbOK);
}

// ---------------------------------------------------------------- the volume window

void TfrmRelatorioSaida::AbrirVolume()
{
    // A double click can reach a grid without rows, where there is no volume code to read.
    if (!TemDados(cdsVolumes))
        return;
    // The code comes from the dataset's current record, not from the position of the click.
    JanelasSaida::AbrirVolume(this, cdsVolumes.FieldByName(u"cdVolume"_s).AsString());
}
