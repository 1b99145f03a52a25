/*
 * Runs the window in which a truck load is put together, saved, deleted, printed and exported. A
 * load comes in by its number or starts empty; route, carrier, driver and truck are then chosen,
 * and the ticked clients, sectors and order types feed the filter that fills the list of orders.
 * The tick lists live in client data sets bound to the grids and are handed as packets to the load
 * class, which filters and saves. vgCarga and vgRota hold the load and route shown, and the rules
 * for editing, shortcuts and printing hang on them. Carriers must be filled and selected before
 * drivers and trucks, since both lists are read for the selected carrier. Every change of ticked
 * orders or truck has to reach AtualizarTotais, because saving relies on the capacity result it
 * leaves in FCapacidade.
 */
#include "outbound/uFrmCargaCadastrar.h"
#include "ui_uFrmCargaCadastrar.h"

#include "frame/uFuncao.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/grid/uDBGrid.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/report/uTFontePacote.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uFrmCadastroTransporte.h"
#include "masterdata/uFrmRotaPesquisar.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uFrmCargaPesquisar.h"
#include "outbound/uRecusaCarga.h"
#include "masterdata/uStatusCarga.h"
#include "outbound/uTCarga.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Used to fill the date edits and also to write them back after LerDatas swaps them, so both show
// the same form.
const QString FormatoData = u"dd/MM/yy"_s;
const QString Ativo = u"Ativo"_s;
const QString VolumeAtivo = u"VolumeAtivo"_s;
const QString PesoAtivo = u"PesoAtivo"_s;
const QString CaptionVolumeCaminhao = u"Volume do Caminhão: "_s;
const QString CaptionCapacidadeCaminhao = u"Capacidade do Caminhão: "_s;
const QString CaptionVolumeCarga = u"Volume da Carga: "_s;
const QString CaptionPesoCarga = u"Peso da Carga: "_s;
// A client or order of another route than the one shown ("Rota Alterada").
const QColor CorRotaAlterada(0xFF, 0xFF, 0x51);
const QColor CorExcedido(0xFF, 0x00, 0x00);

// The combo text of a truck. PreencherCaminhoes writes it, SelecionarCaminhao searches for it
// whole and LinhaDoCaminhao cuts the plate from its start, so a change of layout here must be
// followed in all of them.
QString textoDoCaminhao(const QString& placa, const QString& nome)
{
    return placa + u" | "_s + nome;
}

// A measure with thousands separators and 3 decimals.
QString medida(double valor)
{
    return Format(u"%.3n"_s, {valor});
}

// Changes only the text colour on a copy of the label's palette, so its other colours stay as they
// are.
void pintar(QLabel* rotulo, const QColor& cor)
{
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

void negrito(QLabel* rotulo, bool ligado)
{
    QFont fonte = rotulo->font();
    fonte.setBold(ligado);
    rotulo->setFont(fonte);
}

// The row of pDados whose pCampo equals the text, -1 when none.
int linhaPorTexto(const TDataPacket& pDados, const QString& pCampo, const QString& pTexto)
{
    // The first match wins: with two rows of equal text the later one is never returned.
    for (int i = 0; i < pDados.RecordCount(); ++i)
        if (pDados.AsString(i, pCampo) == pTexto)
            return i;
    return -1;
}

// Builds a new label at each call, because a widget can sit in only one layout and the legend is
// needed in two places.
QLabel* legenda(QWidget* pai)
{
    return RotuloLegenda(u"Rota Alterada"_s, CorRotaAlterada, pai);
}
} // namespace

// MontarTela comes first since the other steps touch widgets and data sets that it creates and
// binds. Desabilitar comes last and leaves the window idle, waiting for a load number.
TfrmCargaCadastrar::TfrmCargaCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmCargaCadastrar>())
{
    vgCodigoFuncao = CodigoDe(Funcao::Cargas);
    MontarTela();
    Limpar();
    ui->dbgSaidas->setColumnWidth(0, 45);
    Desabilitar();
}

// Defaulted here rather than in the class, because destroying a unique_ptr needs the complete type
// it holds, and those types are included in this file.
TfrmCargaCadastrar::~TfrmCargaCadastrar() = default;

// Runs once, from the constructor. It binds each grid to its data set, adds the calculated fields
// and connects the signals; the later methods only swap the data inside the data sets, so these
// bindings last as long as the window.
void TfrmCargaCadastrar::MontarTela()
{
    ui->setupUi(this);
    SoNumeros(ui->edtCodigoCarga);
    SoNumeros(ui->edtCodigoRota);
    ui->dbgClientes->setDataSet(&cdsClientes);
    ui->dbgSetores->setDataSet(&cdsSetores);
    ui->dbgTipos->setDataSet(&cdsTipos);
    ui->dbgSaidas->setDataSet(&cdsSaidas);
    // The legend of the yellow rows under the clients and beside the orders' totals.
    ui->layClientes->addWidget(legenda(ui->grpClientes));
    ui->layRodape->addWidget(legenda(ui->tabSaidas), 0, 0);

    // The orders' totals follow the ticks as two aggregates over Ativo * measure.
    cdsSaidas.AddCalcField(TFieldDef(VolumeAtivo, ftFloat, 0, {}, false));
    cdsSaidas.AddCalcField(TFieldDef(PesoAtivo, ftFloat, 0, {}, false));
    // Ativo is 1 or 0, so the product keeps a ticked row's measure and zeroes the others. Rows of
    // 2.5 (ticked) and 4.0 (not ticked) give 2.5 and 0, and the sum of VolumeAtivo is 2.5.
    cdsSaidas.setOnCalcFields([](TClientDataSet& d) {
        const int ativo = d.FieldByName(Ativo).AsInteger();
        d.FieldByName(VolumeAtivo).setValue(ativo * d.FieldByName(u"Volume"_s).AsFloat());
        d.FieldByName(PesoAtivo).setValue(ativo * d.FieldByName(u"Peso"_s).AsFloat());
    });

    // Ticks: a click in the tick column or the space bar, only while the load may change.
    for (TDBGrid* g : {ui->dbgClientes, ui->dbgSetores, ui->dbgTipos, ui->dbgSaidas}) {
        // The grid reports a click in its tick column and Marcar decides whether it counts, so
        // clicks and the space bar obey the same rule.
        g->setAoAlternar([this, g](const QString&) { Marcar(g); });
        g->installEventFilter(this);
    }
    ui->dbgSetores->setOrdenarPeloTitulo(false);
    ui->dbgTipos->setOrdenarPeloTitulo(false);
    // Rows of another route than the one shown are yellow.
    for (TDBGrid* g : {ui->dbgClientes, ui->dbgSaidas}) {
        TClientDataSet* dados = g->DataSet();
        // The route is looked up when a row is drawn, not when the callback is set, so the colours
        // follow vgRota as it changes. The row's value is read by its index, which leaves the
        // current record where it is. Without a route or a cdRota field the row keeps its normal
        // colours.
        g->setAoDesenhar([this, dados](int linha, int, TDBGrid::TCorCelula& cor) {
            const TField* rota = dados->FindField(u"cdRota"_s);
            if (!vgRota || !rota)
                return;
            if (dados->Valor(linha, rota->Index()).toInt() != vgRota->Codigo()) {
                cor.Fundo = CorRotaAlterada;
                cor.Texto = Qt::black;
            }
        });
    }
    for (const auto& [caixa, dados] :
         {std::pair{ui->chkTodosClientes, &cdsClientes}, std::pair{ui->chkTodosSetores, &cdsSetores},
          std::pair{ui->chkTodosTipos, &cdsTipos}, std::pair{ui->chkTodosSaidas, &cdsSaidas}}) {
        // Copied to a plain pointer because a lambda cannot capture a structured binding before
        // C++20.
        TClientDataSet* lista = dados;
        // clicked is sent for the user's action but not for setChecked, so Limpar and Filtrar can
        // reset these boxes without touching the ticks in the rows.
        connect(caixa, &QCheckBox::clicked, this, [this, lista](bool marcado) {
            Tratar([this, lista, marcado] { MarcarLista(*lista, marcado); });
        });
    }

    LigarCampoCodigo(ui->edtCodigoCarga, [this](const QString& texto) { PegarCarga(texto); });
    connect(ui->btnPesquisarCarga, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->btnPesquisarRota, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    // textEdited comes only from typing, so a route number written by the code does not drop the
    // route just loaded.
    connect(ui->edtCodigoRota, &QLineEdit::textEdited, this, [this] { AlterouRota(); });
    // editingFinished also arrives when the field merely loses the focus, for instance by being
    // disabled. The two tests keep a route from being read when the field is closed or the window
    // is idle.
    connect(ui->edtCodigoRota, &QLineEdit::editingFinished, this, [this] {
        if (ui->edtCodigoRota->isEnabled() && vgHabilitado)
            Tratar([this] { SairDaRota(); });
    });
    // Filling or clearing the combo by code changes its index too. FPreenchendo masks those
    // changes, otherwise the drivers and trucks would be read again in the middle of a refill.
    connect(ui->cbbTransportadora, &QComboBox::currentIndexChanged, this, [this] {
        if (!FPreenchendo)
            Tratar([this] { SelecionouTransportadora(); });
    });
    connect(ui->cbbCaminhao, &QComboBox::currentIndexChanged, this, [this] {
        if (!FPreenchendo)
            Tratar([this] { SelecionouCaminhao(); });
    });
    connect(ui->btnFiltrar, &QPushButton::clicked, this, [this] { Tratar([this] { Filtrar(); }); });
}

// ---------------------------------------------------------------- state

bool TfrmCargaCadastrar::Fechada() const
{
    // Also false when there is no load, so callers need no null test of their own before asking.
    return vgCarga && vgCarga->Fechada();
}

// The gate for changing ticks: the window is in edit, a load exists and it is not closed.
bool TfrmCargaCadastrar::Editavel() const
{
    return vgHabilitado && vgCarga && !Fechada();
}

// Chooses the shortcuts by the load's state. A load without a number is tested first, before its
// status is looked at, and has nothing to delete yet. A loaded one can still be deleted but not
// saved; in transit or delivered it can only be printed, exported or left.
void TfrmCargaCadastrar::OferecerAtalhos()
{
    if (!vgCarga || vgCarga->Codigo() == 0) {
        HabilitarAtalhos({aSalvar, aCancelar, aPesquisar});
        return;
    }
    switch (static_cast<StatusCarga>(vgCarga->Status().Codigo())) {
    case StatusCarga::Carregada:
        HabilitarAtalhos({aCancelar, aExcluir, aImprimir});
        break;
    case StatusCarga::EmTransito:
    case StatusCarga::Entregue:
        HabilitarAtalhos({aCancelar, aImprimir, aExportar});
        break;
    default:
        HabilitarAtalhos({aSalvar, aCancelar, aExcluir, aPesquisar});
        break;
    }
}

// Empties the window and then drops the load and route. The number is cleared only when its edit
// is disabled: while it is enabled it holds what the user has just typed, and PegarCarga calls
// this before reading that load.
void TfrmCargaCadastrar::Limpar()
{
    TfrmPadrao::Limpar();
    if (!ui->edtCodigoCarga->isEnabled()) {
        const QSignalBlocker bloqueio(ui->edtCodigoCarga);
        ui->edtCodigoCarga->clear();
    }
    ui->edtStatus->clear();
    ui->edtDtExpedicao->clear();
    {
        const QSignalBlocker bloqueio(ui->edtCodigoRota);
        ui->edtCodigoRota->clear();
    }
    ui->edtRota->clear();
    // Clearing a combo changes its index, which would start SelecionouTransportadora or
    // SelecionouCaminhao on lists that are being emptied.
    FPreenchendo = true;
    for (QComboBox* lista : {ui->cbbTransportadora, ui->cbbMotorista, ui->cbbCaminhao})
        lista->clear();
    FPreenchendo = false;
    // These packets are the rows behind the combos and the clients kept for a retyped route; left
    // in place, they would let a later load find rows of the previous one.
    FTransportadoras = TDataPacket();
    FMotoristas = TDataPacket();
    FCaminhoes = TDataPacket();
    FClientesGuardados = TDataPacket();
    for (TClientDataSet* dados : {&cdsClientes, &cdsSetores, &cdsTipos, &cdsSaidas})
        dados->Close();
    for (QCheckBox* caixa :
         {ui->chkTodosClientes, ui->chkTodosSetores, ui->chkTodosTipos, ui->chkTodosSaidas})
        caixa->setChecked(false);
    // The period starts as today to today, so both edits hold a date that can be used without
    // typing.
    const QString hoje = QDate::currentDate().toString(FormatoData);
    ui->edtDataInicial->setText(hoje);
    ui->edtDataFinal->setText(hoje);
    ui->lblVolumeCaminhao->setText(CaptionVolumeCaminhao);
    ui->lblCapacidadeCaminhao->setText(CaptionCapacidadeCaminhao);
    ui->lblVolumeCarga->setText(CaptionVolumeCarga);
    ui->lblPesoCarga->setText(CaptionPesoCarga);
    // Red and bold may remain from the last load. AtualizarTotais resets only the colour of the
    // load's two labels, so the bold has to be undone here.
    for (QLabel* rotulo :
         {ui->lblVolumeCaminhao, ui->lblCapacidadeCaminhao, ui->lblVolumeCarga, ui->lblPesoCarga}) {
        pintar(rotulo, Qt::black);
        negrito(rotulo, false);
    }
    FCapacidade = {};
    ui->pgcCarga->setCurrentWidget(ui->tabFiltros);
    LimparVariaveis();
}

// Once both pointers are reset, Fechada and Editavel answer false and the yellow colouring of rows
// stops.
void TfrmCargaCadastrar::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    vgCarga.reset();
    vgRota.reset();
}

// The idle state: only the load number and its search are open. Pesquisar reads this enabled state
// to know which search to run.
void TfrmCargaCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigoCarga->setEnabled(true);
    ui->btnPesquisarCarga->setEnabled(true);
    for (QWidget* campo : std::initializer_list<QWidget*>{
             ui->edtStatus,        ui->edtDtExpedicao,    ui->edtCodigoRota,
             ui->btnPesquisarRota, ui->edtRota,           ui->cbbTransportadora,
             ui->cbbMotorista,     ui->cbbCaminhao,       ui->edtDataInicial,
             ui->edtDataFinal,     ui->btnFiltrar,        ui->dbgClientes,
             ui->dbgSetores,       ui->dbgTipos,          ui->dbgSaidas,
             ui->chkTodosClientes, ui->chkTodosSetores,   ui->chkTodosTipos,
             ui->chkTodosSaidas,   ui->lblVolumeCaminhao, ui->lblCapacidadeCaminhao,
             ui->lblVolumeCarga,   ui->lblPesoCarga})
        campo->setEnabled(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

// Opens the window for the load in vgCarga, which must be set before the call because the closed
// state and the new-load branch are read from it. The grids are enabled for a closed load too, so
// that it can be browsed; Editavel keeps its ticks from changing.
void TfrmCargaCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigoCarga->setEnabled(false);
    ui->btnPesquisarCarga->setEnabled(false);
    for (QWidget* campo :
         std::initializer_list<QWidget*>{ui->edtStatus, ui->edtDtExpedicao, ui->lblVolumeCaminhao,
                                         ui->lblCapacidadeCaminhao, ui->lblVolumeCarga, ui->lblPesoCarga,
                                         ui->dbgClientes, ui->dbgSetores, ui->dbgTipos, ui->dbgSaidas})
        campo->setEnabled(true);
    const bool fechada = Fechada();
    for (QWidget* campo : std::initializer_list<QWidget*>{
             ui->edtCodigoRota, ui->btnPesquisarRota, ui->edtRota, ui->cbbTransportadora, ui->cbbMotorista,
             ui->cbbCaminhao, ui->chkTodosClientes, ui->chkTodosSetores, ui->chkTodosTipos,
             ui->chkTodosSaidas, ui->edtDataInicial, ui->edtDataFinal, ui->btnFiltrar})
        campo->setEnabled(!fechada);
    // Only a new load gets its lists here. For a saved one Exibir has already filled and selected
    // them, and a refill would lose that selection.
    if (!fechada && vgCarga && vgCarga->Codigo() == 0) {
        PreencherTransportadoras();
        if (ui->cbbTransportadora->count() > 0) {
            // Blocked because the handler would fill the drivers and trucks as well, which the
            // calls below do anyway.
            const QSignalBlocker bloqueio(ui->cbbTransportadora);
            ui->cbbTransportadora->setCurrentIndex(0);
        }
        PreencherMotoristas();
        PreencherCaminhoes();
        SelecionouCaminhao();
        // A new load starts from every sector with picking addresses and every order type,
        // none ticked. A saved load keeps the ticks it was shown with.
        MostrarSetores(TCarga::SetoresDeNovaCarga());
        MostrarTipos(TCarga::TiposDeNovaCarga());
    }
    OferecerAtalhos();
}

void TfrmCargaCadastrar::Novo()
{
    // The base clears the window (Limpar); the number is cleared here, its edit being enabled.
    TfrmPadrao::Novo();
    {
        const QSignalBlocker bloqueio(ui->edtCodigoCarga);
        ui->edtCodigoCarga->clear();
    }
    // Created before Habilitar, which knows a new load by its code being 0. Without the object the
    // carriers, sectors and order types would not be filled.
    vgCarga = std::make_unique<TCarga>();
    ui->edtStatus->setText(u"Cadastrando"_s);
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar, aPesquisar});
    ui->edtCodigoRota->setFocus();
}

// ---------------------------------------------------------------- showing a load

void TfrmCargaCadastrar::PegarCarga(const QString& pCodigo)
{
    // Blank text is ignored and leaves the window as it is. Any other text clears it first, even
    // when it turns out not to be a number. Habilitar comes only after Exibir has succeeded, so a
    // failed read leaves the window idle.
    const QString texto = pCodigo.trimmed();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    Limpar();
    if (!numero)
        LogException(u"Código da Carga não encontrado!"_s);
    // A load that cannot be shown whole (its route gone, say) leaves the window clear.
    try {
        ComClasse([&] {
            vgCarga = TCarga::PegarCarga(codigo);
            Exibir();
        });
    } catch (const Exception&) {
        Limpar();
        throw;
    }
    Habilitar();
}

// Fills the window from vgCarga. The order matters: the tick lists come before the orders, which
// are asked for with the contents of those lists, and the carrier comes before the drivers and
// trucks that depend on it.
void TfrmCargaCadastrar::Exibir()
{
    {
        const QSignalBlocker bloqueio(ui->edtCodigoCarga);
        ui->edtCodigoCarga->setText(QString::number(vgCarga->Codigo()));
    }
    ui->edtStatus->setText(vgCarga->Status().Nome());
    // Read before any grid is filled, since the yellow rows are found by comparing with this
    // route. If it fails, the exception goes to PegarCarga, which clears the window.
    vgRota = TRota::PegarRota(vgCarga->CodigoRota());
    {
        const QSignalBlocker bloqueio(ui->edtCodigoRota);
        ui->edtCodigoRota->setText(QString::number(vgRota->Codigo()));
    }
    ui->edtRota->setText(vgRota->Nome());
    // A load with no expedition date keeps the field blank.
    if (vgCarga->DataExpedicao().isValid())
        ui->edtDtExpedicao->setText(vgCarga->DataExpedicao().date().toString(FormatoData));

    MostrarTipos(vgCarga->ListarTiposSaida());
    MostrarSetores(vgCarga->ListarSetores());
    MostrarClientes(vgCarga->ListarClientes({}));
    ui->edtDataInicial->setText(vgCarga->DataInicial().date().toString(FormatoData));
    ui->edtDataFinal->setText(vgCarga->DataFinal().date().toString(FormatoData));

    const TMotorista* motorista = vgCarga->Motorista();
    const TCaminhao* caminhao = vgCarga->Caminhao();
    PreencherTransportadoras();
    if (motorista) {
        const int linha = [&] {
            for (int i = 0; i < FTransportadoras.RecordCount(); ++i)
                if (FTransportadoras.AsInteger(i, u"cdTransportadora"_s) == motorista->CodigoTransportadora())
                    return i;
            return -1;
        }();
        // When the driver's carrier is not in the list, the combo stays as the fill left it.
        if (linha >= 0)
            SelecionarTransportadora(FTransportadoras.AsString(linha, u"nmTransportadora"_s));
    }
    PreencherMotoristas();
    PreencherCaminhoes();
    if (motorista)
        SelecionarMotorista(motorista->Nome());
    if (caminhao)
        SelecionarCaminhao(caminhao->Placa(), caminhao->Nome());

    MostrarSaidas(vgCarga->SaidasParaExibir(cdsTipos.Data(), cdsSetores.Data(), cdsClientes.Data()));
    if (Fechada()) {
        // Only a closed load is put in this order, by date and then by code within the same date.
        cdsSaidas.setIndexFieldNames(u"dtSaida; cdSaida"_s);
        cdsSaidas.First();
        // AtualizarTotais repaints this label but does not touch its font, so the bold set here
        // survives the calls below.
        negrito(ui->lblPesoCarga, vgCarga->PesoAcimaDaCapacidade());
    }
    SelecionouCaminhao();
    // Called again because SelecionouCaminhao returns before the totals when no truck is selected.
    AtualizarTotais();
}

// Replaces the clients, ticks included, and sorts them by name, whatever order the packet has.
void TfrmCargaCadastrar::MostrarClientes(const TDataPacket& pClientes)
{
    cdsClientes.SetData(pClientes);
    MostrarColunas(ui->dbgClientes, cdsClientes,
                   {{u"Ativo", u" ", 45}, {u"cdCliente", u"Código"}, {u"nmCliente", u"Cliente"}});
    ui->dbgClientes->setColunaCheckBox(Ativo);
    cdsClientes.setIndexFieldNames(u"nmCliente"_s);
    cdsClientes.First();
}

void TfrmCargaCadastrar::MostrarSetores(const TDataPacket& pSetores)
{
    CarregarListaMarcacao(ui->dbgSetores, cdsSetores, pSetores, u"cdEnderecoSetor"_s, u"nmEnderecoSetor"_s,
                          u"Setor"_s);
}

void TfrmCargaCadastrar::MostrarTipos(const TDataPacket& pTipos)
{
    CarregarListaMarcacao(ui->dbgTipos, cdsTipos, pTipos, u"cdSaidaTipo"_s, u"nmSaidaTipo"_s,
                          u"Tipo de Saída"_s);
}

void TfrmCargaCadastrar::MostrarSaidas(const TDataPacket& pSaidas)
{
    // An index left from an earlier list, such as the date order of a closed load, would sort the
    // new rows. Cleared, they keep the order of the packet.
    cdsSaidas.setIndexFieldNames({});
    cdsSaidas.SetData(pSaidas);
    MostrarColunas(ui->dbgSaidas, cdsSaidas,
                   {{u"Ativo", u" ", 45},
                    {u"cdSaida", u"Código"},
                    {u"dtSaida", u"Data"},
                    {u"qtVolumes", u"Qtd. Volumes"},
                    {u"Volume", u"Volume (m3)"},
                    {u"Peso", u"Peso (kg)"},
                    {u"cdCliente", u"Cód. Cliente"},
                    {u"nmCliente", u"Cliente"}});
    // The display format belongs to the fields, so it is set after SetData has put the new packet
    // in place.
    cdsSaidas.FieldByName(u"dtSaida"_s).setDisplayFormat(u"dd/mm/yy"_s);
    cdsSaidas.FieldByName(u"qtVolumes"_s).setDisplayFormat(u"###,###,###,###0"_s);
    ui->dbgSaidas->setColunaCheckBox(Ativo);
    cdsSaidas.First();
}

// ---------------------------------------------------------------- carriers, drivers, trucks

void TfrmCargaCadastrar::PreencherTransportadoras()
{
    FTransportadoras = TTransportadora::Pesquisar({}, {}, u"1"_s);
    FPreenchendo = true;
    // The guard lowers the flag also when the fill raises; otherwise the combos would stop
    // reacting. The flag is a plain bool and not a counter, so one fill must not be nested in
    // another: the inner one would lower it too early.
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    PreencherLista(ui->cbbTransportadora, FTransportadoras, u"cdTransportadora"_s, u"nmTransportadora"_s);
}

// Finds the carrier's code by the name shown and returns it as text, the form the driver and truck
// searches take. Empty means no carrier is selected or its name is not among the rows.
QString TfrmCargaCadastrar::TransportadoraSelecionada() const
{
    if (ui->cbbTransportadora->currentIndex() < 0)
        return {};
    const int linha =
        linhaPorTexto(FTransportadoras, u"nmTransportadora"_s, ui->cbbTransportadora->currentText());
    return linha < 0 ? QString() : FTransportadoras.AsString(linha, u"cdTransportadora"_s);
}

// The combo and its rows are emptied together before anything is read, so without a carrier both
// stay empty and LinhaDoMotorista finds nothing. Otherwise the first driver is selected.
void TfrmCargaCadastrar::PreencherMotoristas()
{
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    ui->cbbMotorista->clear();
    FMotoristas = TDataPacket();
    const QString transportadora = TransportadoraSelecionada();
    if (transportadora.isEmpty())
        return;
    FMotoristas = TMotorista::Pesquisar({}, {}, {}, u"1"_s, transportadora);
    PreencherLista(ui->cbbMotorista, FMotoristas, u"cdMotorista"_s, u"nmMotorista"_s);
    ui->cbbMotorista->setCurrentIndex(ui->cbbMotorista->count() > 0 ? 0 : -1);
}

void TfrmCargaCadastrar::PreencherCaminhoes()
{
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    ui->cbbCaminhao->clear();
    FCaminhoes = TDataPacket();
    const QString transportadora = TransportadoraSelecionada();
    if (transportadora.isEmpty())
        return;
    FCaminhoes = TCaminhao::Pesquisar({}, {}, {}, u"1"_s, transportadora);
    // Sorts row numbers instead of the packet: plates C, A, B in rows 0, 1, 2 give the order 1, 2,
    // 0. A position in the combo is therefore not a row of FCaminhoes, and LinhaDoCaminhao goes
    // back through the plate.
    QList<int> ordem;
    for (int i = 0; i < FCaminhoes.RecordCount(); ++i)
        ordem << i;
    std::stable_sort(ordem.begin(), ordem.end(), [this](int a, int b) {
        const QString pa = FCaminhoes.AsString(a, u"Placa"_s);
        const QString pb = FCaminhoes.AsString(b, u"Placa"_s);
        return pa != pb ? pa < pb
                        : FCaminhoes.AsString(a, u"nmCaminhao"_s) < FCaminhoes.AsString(b, u"nmCaminhao"_s);
    });
    for (const int i : std::as_const(ordem))
        ui->cbbCaminhao->addItem(
            textoDoCaminhao(FCaminhoes.AsString(i, u"Placa"_s), FCaminhoes.AsString(i, u"nmCaminhao"_s)),
            FCaminhoes.AsInteger(i, u"cdCaminhao"_s));
    ui->cbbCaminhao->setCurrentIndex(ui->cbbCaminhao->count() > 0 ? 0 : -1);
}

// Both lists depend on the carrier, so both are read again; SelecionouCaminhao then shows the
// measures of the truck that became selected.
void TfrmCargaCadastrar::SelecionouTransportadora()
{
    PreencherMotoristas();
    PreencherCaminhoes();
    SelecionouCaminhao();
}

// Selects without starting the handler; the caller must refill drivers and trucks itself. A name
// not found gives index -1, which leaves no carrier selected.
void TfrmCargaCadastrar::SelecionarTransportadora(const QString& pNome)
{
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    ui->cbbTransportadora->setCurrentIndex(ui->cbbTransportadora->findText(pNome));
}

void TfrmCargaCadastrar::SelecionarMotorista(const QString& pNome)
{
    // Needs no FPreenchendo, as nothing is connected to this combo's index. A driver missing from
    // the list leaves it unselected, and SalvarRegistro then asks for one.
    ui->cbbMotorista->setCurrentIndex(ui->cbbMotorista->findText(pNome));
}

void TfrmCargaCadastrar::SelecionarCaminhao(const QString& pPlaca, const QString& pNome)
{
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    ui->cbbCaminhao->setCurrentIndex(ui->cbbCaminhao->findText(textoDoCaminhao(pPlaca, pNome)));
}

int TfrmCargaCadastrar::LinhaDoCaminhao() const
{
    if (ui->cbbCaminhao->currentIndex() < 0)
        return -1;
    // The plate is taken back as the first eight characters: "ABC-1234 | Truck 7" gives
    // "ABC-1234", which is looked up in FCaminhoes.
    return linhaPorTexto(FCaminhoes, u"Placa"_s, ui->cbbCaminhao->currentText().left(8));
}

int TfrmCargaCadastrar::LinhaDoMotorista() const
{
    if (ui->cbbMotorista->currentIndex() < 0)
        return -1;
    return linhaPorTexto(FMotoristas, u"nmMotorista"_s, ui->cbbMotorista->currentText());
}

void TfrmCargaCadastrar::SelecionouCaminhao()
{
    const int linha = LinhaDoCaminhao();
    if (linha < 0) {
        ui->lblVolumeCaminhao->setText(CaptionVolumeCaminhao);
        ui->lblCapacidadeCaminhao->setText(CaptionCapacidadeCaminhao);
        return;
    }
    // The truck's figures are stored in smaller units than those shown: a Volume of 45000000
    // appears as 45 m3, and below a Capacidade of 12000000 as 12000 kg.
    ui->lblVolumeCaminhao->setText(CaptionVolumeCaminhao +
                                   medida(FCaminhoes.AsFloat(linha, u"Volume"_s) / 1000000.0) + u"m3"_s);
    ui->lblCapacidadeCaminhao->setText(CaptionCapacidadeCaminhao +
                                       medida(FCaminhoes.AsFloat(linha, u"Capacidade"_s) / 1000.0) + u"kg"_s);
    AtualizarTotais();
}

// ---------------------------------------------------------------- totals

double TfrmCargaCadastrar::TotalVolume() const
{
    // The orders' list is closed until a load is shown or filtered, and counts as 0 then.
    return cdsSaidas.Active() ? cdsSaidas.Soma(VolumeAtivo) : 0.0;
}

double TfrmCargaCadastrar::TotalPeso() const
{
    return cdsSaidas.Active() ? cdsSaidas.Soma(PesoAtivo) : 0.0;
}

// Recomputes the totals and the capacity check together. The truck's values go in as stored,
// undivided, while the totals are in m3 and kg; without a truck both of its values are 0. The
// result stays in FCapacidade, where SalvarRegistro reads it without checking again.
void TfrmCargaCadastrar::AtualizarTotais()
{
    const double volume = TotalVolume();
    const double peso = TotalPeso();
    ui->lblVolumeCarga->setText(CaptionVolumeCarga + medida(volume) + u"m3"_s);
    ui->lblPesoCarga->setText(CaptionPesoCarga + medida(peso) + u"kg"_s);
    const int linha = LinhaDoCaminhao();
    FCapacidade = TCarga::ConferirCapacidade(linha < 0 ? 0.0 : FCaminhoes.AsFloat(linha, u"Volume"_s),
                                             linha < 0 ? 0.0 : FCaminhoes.AsFloat(linha, u"Capacidade"_s),
                                             volume, peso);
    pintar(ui->lblVolumeCarga, FCapacidade.VolumeExcedido ? CorExcedido : QColor(Qt::black));
    pintar(ui->lblPesoCarga, FCapacidade.PesoExcedido ? CorExcedido : QColor(Qt::black));
}

// ---------------------------------------------------------------- ticks

bool TfrmCargaCadastrar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Only the bare space bar counts; with a modifier the key goes on to the base class.
        if (tecla->key() == Qt::Key_Space && tecla->modifiers() == Qt::NoModifier) {
            for (TDBGrid* g : {ui->dbgClientes, ui->dbgSetores, ui->dbgTipos, ui->dbgSaidas})
                if (objeto == g) {
                    Tratar([this, g] { Marcar(g); });
                    // Reports the key as handled, so the grid does not act on the same space bar
                    // too.
                    return true;
                }
        }
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

// The one place where a single row's tick changes, from mouse or keyboard. The grids stay enabled
// on a closed load, so the test for Editavel is what protects it. Only the orders carry measures,
// hence the totals only for them.
void TfrmCargaCadastrar::Marcar(TDBGrid* pGrade)
{
    TClientDataSet* dados = pGrade->DataSet();
    if (!Editavel() || !dados || !dados->Active() || dados->IsEmpty())
        return;
    SelecionarRegistro(*dados, Ativo);
    if (dados == &cdsSaidas)
        AtualizarTotais();
}

void TfrmCargaCadastrar::MarcarLista(TClientDataSet& pDados, bool pMarcado)
{
    if (!Editavel() || !pDados.Active() || pDados.IsEmpty())
        return;
    // One pass over the stored rows, handed back to the list at once: its grid is reset
    // once, the measures of the ticked rows and the totals are recomputed once, and the list
    // is back on its first row.
    TDataPacket linhas = pDados.Data();
    // The field's position is looked up once for the whole pass instead of by name at each row.
    const int campo = linhas.IndiceDoCampo(Ativo);
    for (int i = 0; i < linhas.RecordCount(); ++i)
        linhas.SetValue(i, campo, pMarcado ? 1 : 0);
    pDados.SetData(linhas);
    if (&pDados == &cdsSaidas)
        AtualizarTotais();
}

// ---------------------------------------------------------------- route

void TfrmCargaCadastrar::AlterouRota()
{
    // A saved load's own clients, with their ticks, come back if its route is typed again.
    if (vgCarga && vgCarga->Codigo() > 0 && vgRota && vgRota->Codigo() == vgCarga->CodigoRota() &&
        cdsClientes.Active())
        FClientesGuardados = cdsClientes.Data();
    // On a saved load only the first keystroke stores the clients, because vgRota is dropped here.
    // With route 12 changed to 1 and then 15, the second keystroke finds no route and leaves the
    // stored list alone. The orders are not touched.
    ui->edtRota->clear();
    cdsClientes.Close();
    vgRota.reset();
}

// Runs when the route field is left. Blank text raises nothing here, so the user can move on; the
// missing route is reported when filtering or saving.
void TfrmCargaCadastrar::SairDaRota()
{
    const QString texto = ui->edtCodigoRota->text().trimmed();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (!numero)
        LogException(u"Código da Rota não encontrado!"_s);
    PassoDaRota(codigo);
}

// Decides whether a route must be loaded at all. Leaving the field without changing it comes here
// too, and loading again would replace the clients and lose their ticks.
void TfrmCargaCadastrar::PassoDaRota(int pCodigo)
{
    if (vgCarga && vgCarga->Codigo() > 0 && pCodigo == vgCarga->CodigoRota()) {
        // The route the saved load already has: its clients and ticks stay.
        if (!vgRota) {
            ComClasse([&] { vgRota = TRota::PegarRota(pCodigo); });
            const QSignalBlocker bloqueio(ui->edtCodigoRota);
            ui->edtCodigoRota->setText(QString::number(vgRota->Codigo()));
            ui->edtRota->setText(vgRota->Nome());
        }
        // A packet with fields tells a list stored by AlterouRota from the empty packet that
        // Limpar leaves.
        if (!cdsClientes.Active() && FClientesGuardados.FieldCount() > 0)
            MostrarClientes(FClientesGuardados);
        return;
    }
    // The same route again, for instance after just tabbing through the field: clients, driver and
    // truck stay as the user left them.
    if (vgRota && vgRota->Codigo() == pCodigo)
        return;
    CarregarRota(pCodigo);
}

void TfrmCargaCadastrar::CarregarRota(int pCodigo)
{
    // Read into a local first, so vgRota changes only after the read has succeeded.
    std::unique_ptr<TRota> rota;
    ComClasse([&] { rota = TRota::PegarRota(pCodigo); });
    vgRota = std::move(rota);
    {
        const QSignalBlocker bloqueio(ui->edtCodigoRota);
        ui->edtCodigoRota->setText(QString::number(vgRota->Codigo()));
    }
    ui->edtRota->setText(vgRota->Nome());

    // The route's default driver with his carrier, and its default truck.
    const TMotorista* motorista = vgRota->Motorista();
    const TCaminhao* caminhao = vgRota->Caminhao();
    PreencherTransportadoras();
    if (motorista) {
        for (int i = 0; i < FTransportadoras.RecordCount(); ++i)
            if (FTransportadoras.AsInteger(i, u"cdTransportadora"_s) == motorista->CodigoTransportadora())
                SelecionarTransportadora(FTransportadoras.AsString(i, u"nmTransportadora"_s));
    }
    PreencherMotoristas();
    PreencherCaminhoes();
    // Selected after the fills, which empty the combos and pick their first entry. A default that
    // is not in the list clears that pick.
    if (motorista)
        SelecionarMotorista(motorista->Nome());
    if (caminhao)
        SelecionarCaminhao(caminhao->Placa(), caminhao->Nome());
    SelecionouCaminhao();

    // Replaces the clients and their ticks by those of the new route. Orders already listed stay,
    // and from now on are coloured by comparison with this route.
    MostrarClientes(TCarga::ClientesDaRota(*vgRota));
}

// ---------------------------------------------------------------- filter and save

std::pair<QDate, QDate> TfrmCargaCadastrar::LerDatas()
{
    QDate inicial = ValidarData(ui->edtDataInicial, u"Data Inicial"_s);
    QDate final = ValidarData(ui->edtDataFinal, u"Data Final"_s);
    // Dates typed in reverse are swapped, not refused: the 20th to the 10th becomes the 10th to
    // the 20th, and the edits are rewritten to show the period really used.
    if (final < inicial) {
        std::swap(inicial, final);
        ui->edtDataInicial->setText(inicial.toString(FormatoData));
        ui->edtDataFinal->setText(final.toString(FormatoData));
    }
    return {inicial, final};
}

// Asks the load for the orders that match the route, the ticked lists and the period, then brings
// their tab to the front. The dates are checked before the route, so a bad date is reported first.
void TfrmCargaCadastrar::Filtrar()
{
    if (!vgCarga)
        return;
    const auto [inicial, final] = LerDatas();
    if (!vgRota) {
        ui->edtCodigoRota->setFocus();
        LogException(u"Selecione uma Rota!"_s);
    }
    // Closed before the query, so if that fails the orders of an earlier filter do not stay on
    // screen as if they matched.
    cdsSaidas.Close();
    TDataPacket saidas;
    ComClasse([&] {
        saidas =
            vgCarga->FiltrarSaidas(vgRota->Codigo(), cdsTipos.Data(), cdsSetores.Data(), cdsClientes.Data(),
                                   QDateTime(inicial, QTime(0, 0)), QDateTime(final, QTime(0, 0)));
    });
    MostrarSaidas(saidas);
    // The new rows arrive with their own ticks, so the box for ticking all goes back to unticked
    // without changing them.
    ui->chkTodosSaidas->setChecked(false);
    AtualizarTotais();
    ui->pgcCarga->setCurrentWidget(ui->tabSaidas);
}

// Checks route, driver, truck and capacity in that order, then hands the lists to the load. Each
// refusal sets the focus before LogException, and the code after it counts on LogException not
// returning: a negative row would otherwise be used to read the codes.
void TfrmCargaCadastrar::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    if (!vgCarga || Fechada())
        Abort();
    // Both are tested because text may stand in the field while its route has not been loaded;
    // AlterouRota drops vgRota at each keystroke.
    if (!vgRota || ui->edtCodigoRota->text().trimmed().isEmpty()) {
        ui->edtCodigoRota->setFocus();
        LogException(u"Informe a Rota!"_s);
    }
    const int motorista = LinhaDoMotorista();
    if (motorista < 0) {
        ui->cbbMotorista->setFocus();
        LogException(u"Selecione um Motorista!"_s);
    }
    const int caminhao = LinhaDoCaminhao();
    if (caminhao < 0) {
        ui->cbbCaminhao->setFocus();
        LogException(u"Selecione um Caminhão!"_s);
    }
    // A load above the truck's capacity needs both a Yes from the user and the permission for it.
    // The permission is checked only after the Yes, so a user who backs out is not asked for it.
    if (FCapacidade.Excedida()) {
        if (TDialogo::Mensagem(u"Operação não permitida!\r\n"_s + FCapacidade.Motivo() +
                                   u"\r\nDeseja salvar a Carga assim mesmo?"_s,
                               u"Atenção"_s, TIcone::Aviso, mbYes | mbNo) != mbYes)
            LogException(u"Operação cancelada!"_s);
        ValidarPermissao(CodigoDe(Funcao::SalvarCargaAcimaCapacidadeCaminhao));
    }
    const auto [inicial, final] = LerDatas();
    // Salvar takes no dates as arguments, so the period must be put into the load before the call.
    vgCarga->setDataInicial(QDateTime(inicial, QTime(0, 0)));
    vgCarga->setDataFinal(QDateTime(final, QTime(0, 0)));
    try {
        // The orders' list may never have been opened, and an empty packet goes in its place then.
        // Driver and truck are read by the row numbers found above, so their packets must not be
        // refilled in between.
        vgCarga->Salvar(vgRota->Codigo(), FMotoristas.AsInteger(motorista, u"cdMotorista"_s),
                        FCaminhoes.AsInteger(caminhao, u"cdCaminhao"_s), cdsTipos.Data(), cdsSetores.Data(),
                        cdsClientes.Data(), cdsSaidas.Active() ? cdsSaidas.Data() : TDataPacket(),
                        *vgHistorico);
    } catch (const Exception& e) {
        // The exception's help context carries the reason for the refusal, which selects the field
        // to focus and the list to read again.
        const auto recusa = static_cast<RecusaCarga>(e.HelpContext());
        if (recusa == RecusaCarga::Rota) {
            ui->edtCodigoRota->setFocus();
        } else if (recusa == RecusaCarga::Motorista || recusa == RecusaCarga::Caminhao) {
            // The refill loses the selection, so the carrier's name is kept and selected again. If
            // that carrier is no longer listed, nothing is selected and the list filled next stays
            // empty.
            const QString transportadora = ui->cbbTransportadora->currentText();
            PreencherTransportadoras();
            SelecionarTransportadora(transportadora);
            if (recusa == RecusaCarga::Motorista) {
                PreencherMotoristas();
                ui->cbbMotorista->setFocus();
            } else {
                PreencherCaminhoes();
                SelecionouCaminhao();
                ui->cbbCaminhao->setFocus();
            }
        }
        // Raised again only after the lists and the focus are in place. The lines below therefore
        // run only after a successful save.
        LogException(e.Message());
    }
    {
        const QSignalBlocker bloqueio(ui->edtCodigoCarga);
        // A new load has its number only after Salvar, so the field is filled here. Blocking the
        // signals keeps this from counting as a change of the field.
        ui->edtCodigoCarga->setText(QString::number(vgCarga->Codigo()));
    }
    ui->edtStatus->setText(vgCarga->Status().Nome());
}

void TfrmCargaCadastrar::ExcluirRegistro()
{
    TfrmPadrao::ExcluirRegistro();
    // A load that was never saved has no record to delete, so the operation is abandoned.
    if (!vgCarga || vgCarga->Codigo() == 0)
        Abort();
    const int codigo = vgCarga->Codigo();
    ComAguarde([&] { ComClasse([&] { TCarga::Excluir(codigo, *vgHistorico); }); });
}

// ---------------------------------------------------------------- search, print, export

void TfrmCargaCadastrar::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    if (ui->btnPesquisarCarga->isEnabled()) {
        const int carga = TfrmCargaPesquisar::Escolher(this);
        if (carga != 0)
            PegarCarga(QString::number(carga));
        return;
    }
    if (!ui->btnPesquisarRota->isEnabled())
        return;
    const int rota = TfrmRotaPesquisar::Escolher(this);
    if (rota == 0)
        return;
    // Dropped so that on a new load choosing the route already shown reads it again, instead of
    // stopping at the equal-code test in PassoDaRota.
    vgRota.reset();
    PassoDaRota(rota);
}

// Prints a closed load from the same data sets the grids show. Their filter and order must change
// for the report, so the controls are disabled meanwhile and the screen does not follow.
void TfrmCargaCadastrar::Imprimir()
{
    TfrmPadrao::Imprimir();
    if (!Fechada())
        return;
    const TDataPacket cabecalho = vgCarga->CabecalhoManifesto(vgRota ? vgRota->Nome() : QString());

    // Only the ticked clients, the last of the route first; the orders by code. Filter,
    // orders and grids come back also when printing fails.
    const QString filtro = cdsClientes.Filter();
    const bool filtrado = cdsClientes.Filtered();
    const QString indiceClientes = cdsClientes.IndexFieldNames();
    const QString indiceSaidas = cdsSaidas.IndexFieldNames();
    cdsClientes.DisableControls();
    cdsSaidas.DisableControls();
    // Declared before the report sources, so on leaving it runs after they are destroyed, while
    // the data sets are still theirs to read until then. The controls are enabled last, so the
    // grids see only the restored state.
    const auto restaurar = qScopeGuard([&] {
        cdsClientes.setFilter(filtro);
        cdsClientes.setFiltered(filtrado);
        cdsClientes.setIndexFieldNames(indiceClientes);
        cdsSaidas.setIndexFieldNames(indiceSaidas);
        cdsClientes.EnableControls();
        cdsSaidas.EnableControls();
    });
    cdsClientes.setFilter(u"(Ativo = 1)"_s);
    cdsClientes.setFiltered(true);
    cdsClientes.setIndexFieldNames(u"OrdemRota"_s, {u"OrdemRota"_s});
    cdsSaidas.setIndexFieldNames(u"cdSaida"_s);
    const TFontePacote fonteCarga(cabecalho);
    const TFonteDataSet fonteClientes(&cdsClientes);
    const TFonteDataSet fonteSaidas(&cdsSaidas);
    ImprimirRelatorio(u"Carga"_s, true, false, QString(),
                      {{u"dscCargaCarga"_s, &fonteCarga},
                       {u"dscCargaClientes"_s, &fonteClientes},
                       {u"dscCargaSaidas"_s, &fonteSaidas}});
}

void TfrmCargaCadastrar::Exportar()
{
    TfrmPadrao::Exportar();
    // Needs a closed load and at least one order; otherwise the command ends without a message.
    if (!Fechada() || !cdsSaidas.Active() || cdsSaidas.IsEmpty())
        return;
    cdsSaidas.First();
    ExportarExcel(cdsSaidas);
}
