/*
 * Shows one outbound volume found by its code, with its items, history and seals, and lets the
 * user cancel it or repeat the ERP integration of its order. PegarVolume reads everything into a
 * local TCarregado, and Exibir then replaces what is on screen, so a failed read does not leave a
 * half-filled window. vgVolume is the shared state: it is set while a volume is shown, and
 * cancelling and integrating return at once when it is null. FPesoCaixa is set and cleared along
 * with it. CancelarVolume ends by loading the volume again, so that the window shows its new
 * state.
 */
#include "reports/uFrmRelatorioSaidaVolume.h"

#include "masterdata/uStatusVolume.h"
#include "frame/uFuncao.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uLog.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uCabecalhoCampos.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"
#include "frame/uJanelaCadastro.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaVolume.h"
#include "reports/uJanelasSaida.h"
#include "reports/uTListasSaida.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// One complete read of a volume, gathered before the window changes. It owns the volume object
// until Exibir moves it into vgVolume.
struct TfrmRelatorioSaidaVolume::TCarregado
{
    TSaidaVolumeExibido Volume;
    TDataPacket Itens;
    TDataPacket Historico;
    TDataPacket Lacres;
};

// Builds the header, the three tabs and the connections. The window starts without a volume, and
// its fields are filled later by Exibir.
TfrmRelatorioSaidaVolume::TfrmRelatorioSaidaVolume(QWidget* parent) : TfrmPadrao(parent), FCabecalho(this)
{
    setObjectName(u"frmRelatorioSaidaVolume"_s);
    setWindowTitle(u"Relatório de Saida - Volume"_s);
    resize(1000, 600);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(FCabecalho.Layout());
    edtCodigoVolume = new QLineEdit(this);
    edtCodigoVolume->setObjectName(u"edtCodigoVolume"_s);
    FCabecalho.Colocar(0, 0, u"Cód. Volume"_s, edtCodigoVolume);
    edtCodigoSaida = FCabecalho.Campo(0, 1, u"Cód. Saída"_s, u"edtCodigoSaida"_s);
    edtDataSaida = FCabecalho.Campo(0, 2, u"Dt. Saída"_s, u"edtDataSaida"_s);
    edtDocumento = FCabecalho.Campo(0, 3, u"Nº Documento"_s, u"edtDocumento"_s);
    edtNumeroVolume = FCabecalho.Campo(0, 4, u"Nº Volume"_s, u"edtNumeroVolume"_s);
    edtStatus = FCabecalho.Campo(1, 0, u"Status"_s, u"edtStatus"_s);
    edtTipoCaixa = FCabecalho.Campo(1, 1, u"Tipo de Caixa"_s, u"edtTipoCaixa"_s);
    edtCodigoCliente = FCabecalho.Campo(1, 2, u"Cód. Cliente"_s, u"edtCodigoCliente"_s);
    edtCliente = FCabecalho.Campo(1, 3, u"Cliente"_s, u"edtCliente"_s, 2);
    btnCancelarVolume = new QPushButton(u"Cancelar Volume"_s, this);
    btnCancelarVolume->setObjectName(u"btnCancelarVolume"_s);
    btnRefazerIntegracao = new QPushButton(u"Refazer Integração ERP"_s, this);
    btnRefazerIntegracao->setObjectName(u"btnRefazerIntegracao"_s);
    // Hidden until a cancellation has gone through without its integration:
    // AvisarIntegracaoPendente shows it, and Limpar or a successful RefazerIntegracao hides it
    // again.
    btnRefazerIntegracao->setVisible(false);
    FCabecalho.Layout()->addWidget(btnCancelarVolume, 4, 3);
    FCabecalho.Layout()->addWidget(btnRefazerIntegracao, 4, 4);
    FCabecalho.Layout()->setColumnStretch(3, 1);

    pgcVolume = new QTabWidget(this);
    pgcVolume->setObjectName(u"pgcVolume"_s);
    principal->addWidget(pgcVolume, 1);

    auto* tabItens = new QWidget(pgcVolume);
    tabItens->setObjectName(u"tabItens"_s);
    auto* layItens = new QVBoxLayout(tabItens);
    dbgItens = new TDBGrid(tabItens);
    dbgItens->setObjectName(u"dbgItens"_s);
    dbgItens->setDataSet(&cdsItens);
    layItens->addWidget(dbgItens, 1);
    // The four counters share the first row of four columns, and the two weights below take two
    // columns each.
    auto* totais = new QGridLayout();
    lblItens = JanelasSaida::Rotulo(tabItens, u"lblItens"_s, u"Itens: "_s);
    lblSolicitado = JanelasSaida::Rotulo(tabItens, u"lblSolicitado"_s, u"Solicitado: "_s);
    lblAtendido = JanelasSaida::Rotulo(tabItens, u"lblAtendido"_s, u"Atendido: "_s);
    lblEficiencia = JanelasSaida::Rotulo(tabItens, u"lblEficiencia"_s, u"Eficiência: "_s);
    lblPesoItens = JanelasSaida::Rotulo(tabItens, u"lblPesoItens"_s, u"Peso Itens: "_s);
    lblPesoVolume = JanelasSaida::Rotulo(tabItens, u"lblPesoVolume"_s, u"Peso Volume: "_s);
    totais->addWidget(lblItens, 0, 0);
    totais->addWidget(lblSolicitado, 0, 1);
    totais->addWidget(lblAtendido, 0, 2);
    totais->addWidget(lblEficiencia, 0, 3);
    totais->addWidget(lblPesoItens, 1, 0, 1, 2);
    totais->addWidget(lblPesoVolume, 1, 2, 1, 2);
    layItens->addLayout(totais);
    layItens->addLayout(JanelasSaida::LegendaItens(tabItens, false));
    pgcVolume->addTab(tabItens, u"Itens"_s);

    auto* tabHistorico = new QWidget(pgcVolume);
    tabHistorico->setObjectName(u"tabHistorico"_s);
    auto* layHistorico = new QVBoxLayout(tabHistorico);
    dbgHistorico = new TDBGrid(tabHistorico);
    dbgHistorico->setObjectName(u"dbgHistorico"_s);
    dbgHistorico->setDataSet(&cdsHistorico);
    dbgHistorico->horizontalHeader()->setStretchLastSection(true);
    layHistorico->addWidget(dbgHistorico, 1);
    pgcVolume->addTab(tabHistorico, u"Histórico"_s);

    auto* tabExpedicao = new QWidget(pgcVolume);
    tabExpedicao->setObjectName(u"tabExpedicao"_s);
    auto* layExpedicao = new QGridLayout(tabExpedicao);
    edtCodigoCaixa = CampoSomenteLeitura(tabExpedicao, u"edtCodigoCaixa"_s);
    dbgLacres = new TDBGrid(tabExpedicao);
    dbgLacres->setObjectName(u"dbgLacres"_s);
    dbgLacres->setDataSet(&cdsLacres);
    layExpedicao->addWidget(new QLabel(u"Cód. Caixa"_s, tabExpedicao), 0, 0);
    layExpedicao->addWidget(edtCodigoCaixa, 1, 0);
    layExpedicao->addWidget(dbgLacres, 2, 0);
    layExpedicao->setColumnStretch(1, 1);
    layExpedicao->setRowStretch(2, 1);
    pgcVolume->addTab(tabExpedicao, u"Expedição"_s);

    JanelasSaida::OrdenarPeloEndereco(dbgItens, cdsItens, u"EnderecoOrigem"_s, u"nmEndereco"_s);
    // Colours an item by comparing its requested and attended quantities through
    // JanelasSaida::CorDoItem. While either field is missing, or when no colour is returned, the
    // cell keeps its own colours.
    dbgItens->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const TField* solicitado = cdsItens.FindField(u"qtSolicitada"_s);
        const TField* atendido = cdsItens.FindField(u"qtAtendida"_s);
        if (!solicitado || !atendido)
            return;
        const QColor fundo = JanelasSaida::CorDoItem(cdsItens.Valor(linha, solicitado->Index()).toDouble(),
                                                     cdsItens.Valor(linha, atendido->Index()).toDouble());
        if (!fundo.isValid())
            return;
        cor.Fundo = fundo;
        cor.Texto = Qt::black;
    });

    // Loads just when no volume is held, so confirming the code of the volume on screen does not
    // read it again.
    LigarCampoCodigo(edtCodigoVolume, [this](const QString& texto) {
        if (!vgVolume)
            PegarVolume(texto);
    });
    connect(btnCancelarVolume, &QPushButton::clicked, this, [this] { Tratar([this] { CancelarVolume(); }); });
    connect(btnRefazerIntegracao, &QPushButton::clicked, this,
            [this] { Tratar([this] { RefazerIntegracao(); }); });
    // An empty list: this window offers its actions through its own buttons.
    HabilitarAtalhos({});
}

// Defined in this file, where TSaidaVolume is a complete type, as releasing vgVolume requires.
TfrmRelatorioSaidaVolume::~TfrmRelatorioSaidaVolume() = default;

// ---------------------------------------------------------------- loading and showing

void TfrmRelatorioSaidaVolume::PegarVolume(const QString& pCodigo)
{
    // A blank code returns before the focus guard below exists, so leaving the field empty does
    // not pull the cursor back into it.
    const QString codigo = pCodigo.trimmed();
    if (codigo.isEmpty())
        return;
    // Local on purpose: if one of the reads throws, it is discarded and the volume on screen is
    // untouched.
    TCarregado carregado;
    // A code refused or not found: the field keeps the focus for another try.
    auto foco = qScopeGuard([this] { edtCodigoVolume->setFocus(Qt::OtherFocusReason); });
    ComAguarde([&] {
        ComClasse([&] {
            // The volume has to come first, because the history and the seals are asked of it and
            // the item list takes it together with its two address masks.
            carregado.Volume = TSaidaVolume::PegarVolumeExibido(codigo);
            const TSaidaVolumeExibido& exibido = carregado.Volume;
            carregado.Historico = exibido.Volume->ListarHistorico();
            carregado.Lacres = exibido.Volume->ListarLacres();
            carregado.Itens =
                TListasSaida::ItensDoVolume(*exibido.Volume, exibido.MascaraPicking, exibido.MascaraPallet);
        });
        // Reached after the four reads have succeeded, still under the wait window.
        Exibir(carregado);
    });
    // Nothing threw, so the guard is called off and the focus stays where the user has it.
    foco.dismiss();
}

// PegarVolume run through Tratar. It returns no result, so a caller that needs the volume
// afterwards has to test vgVolume, as AvisarIntegracaoPendente does.
void TfrmRelatorioSaidaVolume::MostrarVolume(const QString& pCodigo)
{
    Tratar([&] { PegarVolume(pCodigo); });
}

// Replaces the window's contents with the given read. Limpar must come first, since it resets
// vgVolume and FPesoCaixa, which are set afterwards. The volume object is moved out of pCarregado,
// while the texts beside it stay readable through exibido.
void TfrmRelatorioSaidaVolume::Exibir(TCarregado& pCarregado)
{
    Limpar();
    const TSaidaVolumeExibido& exibido = pCarregado.Volume;
    vgVolume = std::move(pCarregado.Volume.Volume);
    const TSaidaVolume& volume = *vgVolume;
    {
        // The code is written by the program and not typed, so the field must not signal it as a
        // change.
        const QSignalBlocker bloqueio(edtCodigoVolume);
        edtCodigoVolume->setText(QString::number(volume.Codigo()));
    }
    edtCodigoSaida->setText(exibido.CodigoSaida);
    edtDataSaida->setText(exibido.DataSaida.toString(u"dd/MM/yy"_s));
    edtDocumento->setText(exibido.Documento);
    edtNumeroVolume->setText(QString::number(volume.Numero()));
    edtStatus->setText(exibido.Status);
    edtTipoCaixa->setText(exibido.TipoCaixa);
    edtCodigoCliente->setText(exibido.CodigoCliente);
    edtCliente->setText(exibido.NomeCliente);
    // A box code of zero or less counts as no box and leaves the field empty.
    edtCodigoCaixa->setText(volume.CodigoCaixa() > 0 ? QString::number(volume.CodigoCaixa()) : QString());
    // Has to be set before AtualizarTotais at the end, which adds it to the weight of the items.
    FPesoCaixa = exibido.PesoCaixa;

    cdsItens.SetData(pCarregado.Itens);
    MostrarColunas(dbgItens, cdsItens,
                   {{u"cdProduto", u"Código"},
                    {u"nmProduto", u"Produto", 260},
                    {u"nmLote", u"Lote"},
                    {u"dtVencimento", u"Vencimento"},
                    {u"qtSolicitada", u"Qt. Solicitada"},
                    {u"qtAtendida", u"Qt. Atendida"},
                    {u"Peso", u"Peso (g)"},
                    {u"EnderecoOrigem", u"Endereço Origem"},
                    {u"NmUsuario", u"Separador", 160}});
    // The format goes on after SetData, when the item fields exist.
    cdsItens.FieldByName(u"dtVencimento"_s).setDisplayFormat(u"dd/mm/yyyy"_s);
    cdsItens.First();
    cdsHistorico.SetData(pCarregado.Historico);
    MostrarColunas(dbgHistorico, cdsHistorico,
                   {{u"DataHora", u"Data e Hora", 130},
                    {u"nmUsuario", u"Usuário", 160},
                    {u"Observacao", u"Observação", 220},
                    {u"Estacao", u"Estação"},
                    {u"Modulo", u"Módulo"},
                    {u"Versao", u"Versão"}});
    // In this notation mm is the month and nn the minutes.
    cdsHistorico.FieldByName(u"DataHora"_s).setDisplayFormat(u"dd/mm/yy hh:nn:ss"_s);
    cdsHistorico.First();
    cdsLacres.SetData(pCarregado.Lacres);
    MostrarColunas(dbgLacres, cdsLacres, {{u"nrLacre", u"Lacre", 200}});
    cdsLacres.First();
    // Comes last because it sums the items just loaded and needs the new box weight.
    AtualizarTotais();
}

// Recomputes the labels under the items from cdsItens and FPesoCaixa. With the items closed, the
// captions stay but carry no figures, which is how Limpar blanks them.
void TfrmRelatorioSaidaVolume::AtualizarTotais()
{
    using JanelasSaida::Numero;
    const bool itens = cdsItens.Active();
    const double solicitado = itens ? cdsItens.Soma(u"qtSolicitada"_s) : 0;
    const double atendido = itens ? cdsItens.Soma(u"qtAtendida"_s) : 0;
    const double peso = itens ? cdsItens.Soma(u"Peso"_s) : 0;
    lblItens->setText(u"Itens: "_s + (itens ? Numero(cdsItens.RecordCount(), 0) : QString()));
    lblSolicitado->setText(u"Solicitado: "_s + (itens ? Numero(solicitado, 0) : QString()));
    lblAtendido->setText(u"Atendido: "_s + (itens ? Numero(atendido, 0) : QString()));
    // The efficiency is worked out from the two sums and not as an average of the items' own
    // rates, so large items weigh more.
    lblEficiencia->setText(
        u"Eficiência: "_s +
        (itens ? Numero(TListasSaida::Eficiencia(solicitado, atendido), 2) + u" %"_s : QString()));
    // Item and box weights are in grams and are divided by 1000 for display. Items of 1500 g in a
    // box of 250 g give 1.5 Kg for the items and 1.75 Kg for the volume.
    lblPesoItens->setText(u"Peso Itens: "_s + (itens ? Numero(peso / 1000.0, 3) + u" Kg"_s : QString()));
    lblPesoVolume->setText(u"Peso Volume: "_s +
                           (itens ? Numero((peso + FPesoCaixa) / 1000.0, 3) + u" Kg"_s : QString()));
}

// Empties the window except for the code field. The grids are closed and the variables reset
// before AtualizarTotais, otherwise the labels would keep the figures of the previous volume. It
// also hides the integration button, so code that wants the button visible must show it after a
// load.
void TfrmRelatorioSaidaVolume::Limpar()
{
    TfrmPadrao::Limpar();
    // The code field keeps what the user is typing; the other fields and the grids go.
    FCabecalho.Limpar();
    edtCodigoCaixa->clear();
    cdsItens.Close();
    cdsHistorico.Close();
    cdsLacres.Close();
    btnRefazerIntegracao->setVisible(false);
    LimparVariaveis();
    AtualizarTotais();
    Desabilitar();
}

// The box weight goes together with the volume it belongs to, so it cannot be added to the next
// one.
void TfrmRelatorioSaidaVolume::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    vgVolume.reset();
    FPesoCaixa = 0;
}

// ---------------------------------------------------------------- cancelling

void TfrmRelatorioSaidaVolume::CancelarVolume()
{
    if (!vgVolume)
        return;
    // The permission is checked before the user is asked to confirm.
    ValidarPermissao(CodigoDe(Funcao::CancelarVolumeSaida));
    // No is the default button, so pressing Enter by reflex does not cancel the volume.
    if (TDialogo::Mensagem(u"Deseja CANCELAR este Volume?"_s, u"Cancelar"_s, TIcone::Pergunta, mbYes | mbNo,
                           mbNo) != mbYes)
        return;
    // Kept from before the attempt, because the handler below compares it with the status found
    // afterwards. The warning for this status just informs; the cancellation goes on after it.
    const int status = vgVolume->CodigoStatus();
    if (const QString aviso = TSaidaVolumeStatus::AvisoDeCancelamento(status); !aviso.isEmpty())
        TDialogo::Mensagem(aviso, u"ATENÇÃO!!!"_s, TIcone::Aviso, mbOK);
    // Copied because loading the volume again replaces vgVolume.
    const qint64 codigo = vgVolume->Codigo();
    try {
        ComAguarde([&] {
            // Must run before the next line, which dereferences vgHistorico.
            AtualizarHistorico();
            vgVolume->RegistrarCancelamento(*vgHistorico, true);
        });
    } catch (const Exception& e) {
        // Cancelled now while it was not before: the cancellation was committed and only the
        // hand-back to the ERP failed.
        bool cancelado = false;
        // Reads the status again to learn whether the cancellation took effect. A volume that was
        // already cancelled skips the read, since its status would prove nothing about this
        // attempt.
        try {
            cancelado = status != CodigoDe(StatusVolume::Cancelado) &&
                        TSaidaVolume::GetVolumeStatus(codigo)->Codigo() == CodigoDe(StatusVolume::Cancelado);
        } catch (const Exception& r) {
            // A failure of this second read is logged and leaves cancelado false, so the user gets
            // the first error and not this one.
            LogError(r.Message());
        }
        // The inner handler has ended by now, so the bare throw passes on the original exception
        // e.
        if (!cancelado)
            throw;
        Log(u"Volume "_s + QString::number(codigo) + u" cancelado; integração com o ERP pendente."_s);
        // The reload comes before the warning because it hides the integration button, which the
        // warning then shows.
        MostrarVolume(QString::number(codigo));
        AvisarIntegracaoPendente(e.Message());
        return;
    }
    // Loads the volume again so that its new status and history are on screen before the success
    // message.
    PegarVolume(QString::number(codigo));
    TDialogo::Mensagem(u"Cancelamento realizado com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao, mbOK);
}

void TfrmRelatorioSaidaVolume::AvisarIntegracaoPendente(const QString& pErro)
{
    // The reload before this call may have failed and left no volume to integrate.
    if (!vgVolume)
        return;
    // Shown before the question, so a user who answers No can still start the integration later.
    btnRefazerIntegracao->setVisible(true);
    if (TDialogo::Mensagem(JanelasSaida::TextoIntegracaoPendente(vgVolume->CodigoSaida(), pErro),
                           u"Atenção"_s, TIcone::Aviso, mbYes | mbNo, mbYes) == mbYes)
        Tratar([this] { RefazerIntegracao(); });
}

void TfrmRelatorioSaidaVolume::RefazerIntegracao()
{
    if (!vgVolume)
        return;
    // The integration works on the whole order, so it takes the order's code and not the volume's.
    const qint64 saida = vgVolume->CodigoSaida();
    ComAguarde([&] { ComClasse([&] { TSaida::IntegrarComERP(saida); }); });
    // Reached when the integration did not throw; after a failure the button stays visible for
    // another try.
    btnRefazerIntegracao->setVisible(false);
    TDialogo::Mensagem(u"Integração com o ERP realizada com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao,
                       mbOK);
}
