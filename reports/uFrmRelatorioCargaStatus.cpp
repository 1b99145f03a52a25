/*
 * Searches loads by the filters in the top row, lists them in their status's colours, and prints,
 * exports or opens them. Pesquisar and Imprimir both take their criteria from LerFiltros, which
 * turns the widgets into plain values and resolves a pending route code on the way. The carrier
 * list drives the driver and truck lists: SelecionouTransportadora refills them and the packets
 * FMotoristas and FCaminhoes, where LerFiltros finds the codes behind the chosen texts. cdsCargas
 * feeds the grid, the counter and the export, while the printout runs its own query.
 */
#include "reports/uFrmRelatorioCargaStatus.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAplicacao.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "frame/core/uLog.h"
#include "masterdata/uFrmCadastroTransporte.h"
#include "masterdata/uFrmRotaPesquisar.h"
#include "masterdata/uStatusCarga.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uFrmCargaCadastrar.h"
#include "outbound/uTCarga.h"
#include "outbound/uTCargaStatus.h"
#include "reports/uFrmQrpCargasStatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The load window the report opened: one at a time; it frees itself when closed.
QPointer<TfrmCargaCadastrar> gJanelaCarga;

// Ties a status code to its row colour and legend text, so that the grid and the legend under it
// cannot disagree.
struct TCorStatus
{
    int Codigo;
    QColor Cor;
    // Points at a zero-terminated UTF-16 literal, which lives as long as the program and is read
    // up to its terminator by QString::fromUtf16.
    const char16_t* Legenda;
};
// The legend labels are laid out left to right in this order. CorDoStatus takes the first entry
// with a matching code, so each code belongs here once.
const TCorStatus CoresStatus[] = {
    {CodigoDe(StatusCarga::Aguardando), QColor(0xFF, 0xFF, 0xFF), u"Aguardando"},
    {CodigoDe(StatusCarga::Conferindo), QColor(0xFF, 0xFF, 0xA8), u"Conferindo"},
    {CodigoDe(StatusCarga::Conferida), QColor(0xFF, 0xCA, 0x95), u"Conferido"},
    {CodigoDe(StatusCarga::Carregando), QColor(0x80, 0xFF, 0xFF), u"Carregando"},
    {CodigoDe(StatusCarga::Carregada), QColor(0xFF, 0xAE, 0xFF), u"Carregado"},
    {CodigoDe(StatusCarga::EmTransito), QColor(0xD6, 0xD6, 0xD6), u"Em Trânsito"},
    {CodigoDe(StatusCarga::Entregue), QColor(0x80, 0xFF, 0x80), u"Entregue"}};

QComboBox* lista(QWidget* pai, const QString& nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

// The row of pDados whose pCampo equals the text, -1 when none.
int linhaPorTexto(const TDataPacket& pDados, const QString& pCampo, const QString& pTexto)
{
    // The comparison is exact, case included, and the first match wins: if two rows carry the same
    // text, the earlier one is returned.
    for (int i = 0; i < pDados.RecordCount(); ++i)
        if (pDados.AsString(i, pCampo) == pTexto)
            return i;
    return -1;
}
} // namespace

// Builds the widgets, fills the lists and connects the signals last, so the filling above runs
// without the handlers.
TfrmRelatorioCargaStatus::TfrmRelatorioCargaStatus(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioCargaStatus"_s);
    setWindowTitle(u"Relatório de Carga - Status"_s);
    resize(1000, 560);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    principal->addLayout(filtros);
    edtDtSaida = new QLineEdit(this);
    edtDtSaida->setObjectName(u"edtDtSaida"_s);
    edtDtSaida->setInputMask(u"99/99/99;_"_s);
    // Two digits each for day, month and year fill the mask's six positions exactly; a four-digit
    // year would not fit.
    edtDtSaida->setText(QDate::currentDate().toString(u"dd/MM/yy"_s));
    edtCodigoCarga = new QLineEdit(this);
    edtCodigoCarga->setObjectName(u"edtCodigoCarga"_s);
    SoNumeros(edtCodigoCarga);
    edtCodigoRota = new QLineEdit(this);
    edtCodigoRota->setObjectName(u"edtCodigoRota"_s);
    SoNumeros(edtCodigoRota);
    btnPesquisarRota = new QToolButton(this);
    btnPesquisarRota->setObjectName(u"btnPesquisarRota"_s);
    btnPesquisarRota->setText(u"..."_s);
    edtRota = new QLineEdit(this);
    edtRota->setObjectName(u"edtRota"_s);
    edtRota->setReadOnly(true);
    edtRota->setFocusPolicy(Qt::NoFocus);
    cbbTransportadora = lista(this, u"cbbTransportadora"_s);
    cbbMotorista = lista(this, u"cbbMotorista"_s);
    cbbCaminhao = lista(this, u"cbbCaminhao"_s);
    cbbStatus = lista(this, u"cbbStatus"_s);
    chkAnalitico = new QCheckBox(u"Gerar Relatório Analítico"_s, this);
    chkAnalitico->setObjectName(u"chkAnalitico"_s);
    auto* linhaRota = new QHBoxLayout();
    linhaRota->addWidget(edtCodigoRota);
    linhaRota->addWidget(btnPesquisarRota);
    int coluna = 0;
    // Puts a title in row 0 and its field in row 1 of the next free column, so the order of the
    // calls below is the order on screen. A filter made of several widgets comes as a layout, with
    // campo left null.
    const auto filtro = [&](const QString& titulo, QWidget* campo, QLayout* layout = nullptr) {
        filtros->addWidget(new QLabel(titulo, this), 0, coluna);
        if (layout)
            filtros->addLayout(layout, 1, coluna);
        else
            filtros->addWidget(campo, 1, coluna);
        ++coluna;
    };
    filtro(u"Dt. Saída"_s, edtDtSaida);
    filtro(u"Cód. Carga"_s, edtCodigoCarga);
    filtro(u"Cód. Rota"_s, nullptr, linhaRota);
    filtro(u"Rota"_s, edtRota);
    filtro(u"Transportadora"_s, cbbTransportadora);
    filtro(u"Motorista"_s, cbbMotorista);
    filtro(u"Placa | Caminhão"_s, cbbCaminhao);
    filtro(u"Status"_s, cbbStatus);
    filtros->addWidget(chkAnalitico, 2, 0, 1, 3);
    // Columns count from 0 in the order of the filtro calls, so 3 is the read-only route name,
    // which takes the spare width. A filter added before it shifts this number.
    filtros->setColumnStretch(3, 1);

    auto* grupo = new QGroupBox(u"Cargas Carregadas"_s, this);
    grupo->setObjectName(u"grpCargas"_s);
    auto* layGrupo = new QVBoxLayout(grupo);
    dbgCargas = new TDBGrid(grupo);
    dbgCargas->setObjectName(u"dbgCargas"_s);
    dbgCargas->setDataSet(&cdsCargas);
    layGrupo->addWidget(dbgCargas, 1);
    auto* legendas = new QHBoxLayout();
    for (const TCorStatus& s : CoresStatus) {
        auto* l = RotuloLegenda(QString::fromUtf16(s.Legenda), s.Cor, grupo);
        // The status code ends the object name, which keeps the names distinct and lets a label be
        // found by its code.
        l->setObjectName(u"lblStatus"_s + QString::number(s.Codigo));
        l->setAlignment(Qt::AlignCenter);
        legendas->addWidget(l);
    }
    layGrupo->addLayout(legendas);
    principal->addWidget(grupo, 1);
    lblTotal = new QLabel(u"Total Registros:"_s, this);
    lblTotal->setObjectName(u"lblTotal"_s);
    principal->addWidget(lblTotal);

    // The lists: carriers ("Todas"), their drivers and trucks ("Todos"), the statuses by code.
    FTransportadoras = TTransportadora::Pesquisar({}, {}, u"1"_s);
    {
        const QSignalBlocker bloqueio(cbbTransportadora);
        PreencherLista(cbbTransportadora, FTransportadoras, u"cdTransportadora"_s, u"nmTransportadora"_s);
        // Index 0 stands for no carrier filter; SelecionouTransportadora and LerFiltros both test
        // for it, so this entry has to stay first.
        cbbTransportadora->insertItem(0, u"Todas"_s, 0);
        cbbTransportadora->setCurrentIndex(0);
    }
    SelecionouTransportadora();
    cbbStatus->addItem(u"Todos"_s, 0);
    const TDataPacket status = TCargaStatus::ListarStatus();
    for (int i = 0; i < status.RecordCount(); ++i)
        cbbStatus->addItem(status.AsString(i, u"nmCargaStatus"_s), status.AsInteger(i, u"cdCargaStatus"_s));
    cbbStatus->setCurrentIndex(0);

    // Runs while cells are drawn, which can happen before a first search has given cdsCargas its
    // fields; hence FindField with a null test. A status without a colour leaves the cell as the
    // grid set it up.
    dbgCargas->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const TField* campo = cdsCargas.FindField(u"cdCargaStatus"_s);
        if (!campo)
            return;
        const QColor fundo = CorDoStatus(cdsCargas.Valor(linha, campo->Index()).toInt());
        if (!fundo.isValid())
            return;
        cor.Fundo = fundo;
        // The fills are all pale, so the text is set to black to stay readable whatever the
        // palette's text colour is.
        cor.Texto = Qt::black;
    });
    connect(dbgCargas, &QAbstractItemView::doubleClicked, this, [this] { AbrirCarga(); });
    connect(cbbTransportadora, &QComboBox::currentIndexChanged, this,
            [this] { Tratar([this] { SelecionouTransportadora(); }); });
    // textEdited comes from the user's typing and not from setText, so CarregarRota can write the
    // code without losing the route it has just loaded. Dropping vgRota is what makes SairDaRota
    // look up the new code.
    connect(edtCodigoRota, &QLineEdit::textEdited, this, [this] {
        edtRota->clear();
        vgRota.reset();
    });
    connect(edtCodigoRota, &QLineEdit::editingFinished, this, [this] { Tratar([this] { SairDaRota(); }); });
    connect(btnPesquisarRota, &QToolButton::clicked, this, [this] {
        Tratar([this] {
            const int rota = TfrmRotaPesquisar::Escolher(this);
            // 0 means that no route was picked; the fields and vgRota then stay as they were.
            if (rota != 0)
                CarregarRota(rota);
        });
    });
    HabilitarAtalhos({aPesquisar});
}

// Defined here, where TRota is a complete type: the header only declares it, and the unique_ptr
// needs the full class to delete it.
TfrmRelatorioCargaStatus::~TfrmRelatorioCargaStatus() = default;

// A QPointer turns null by itself when its window is destroyed, so the result is either a live
// window or null. The caller does not own it.
TfrmCargaCadastrar* TfrmRelatorioCargaStatus::JanelaCarga()
{
    return gJanelaCarga.data();
}

QColor TfrmRelatorioCargaStatus::CorDoStatus(int pCodigoStatus)
{
    for (const TCorStatus& s : CoresStatus)
        if (s.Codigo == pCodigoStatus)
            return s.Cor;
    // A default QColor is invalid; the drawing callback checks isValid before it paints.
    return {};
}

void TfrmRelatorioCargaStatus::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    vgRota.reset();
}

// ---------------------------------------------------------------- filters

void TfrmRelatorioCargaStatus::SelecionouTransportadora()
{
    // Both lists and both packets are emptied first, so that without a carrier, or if a query
    // below throws, no driver or truck of the previous carrier can be found again.
    cbbMotorista->clear();
    cbbCaminhao->clear();
    FMotoristas = TDataPacket();
    FCaminhoes = TDataPacket();
    const int linha =
        cbbTransportadora->currentIndex() <= 0
            ? -1
            : linhaPorTexto(FTransportadoras, u"nmTransportadora"_s, cbbTransportadora->currentText());
    if (linha >= 0) {
        const QString transportadora = FTransportadoras.AsString(linha, u"cdTransportadora"_s);
        FMotoristas = TMotorista::Pesquisar({}, {}, {}, u"1"_s, transportadora);
        PreencherLista(cbbMotorista, FMotoristas, u"cdMotorista"_s, u"nmMotorista"_s);
        FCaminhoes = TCaminhao::Pesquisar({}, {}, {}, u"1"_s, transportadora);
        // Pairs compare by plate first and by name second, which gives the order of the entries.
        // That order can differ from the rows of FCaminhoes, so an entry's position must not be
        // used as a row number.
        QList<std::pair<QString, QString>> itens;
        for (int i = 0; i < FCaminhoes.RecordCount(); ++i)
            itens.append({FCaminhoes.AsString(i, u"Placa"_s), FCaminhoes.AsString(i, u"nmCaminhao"_s)});
        std::stable_sort(itens.begin(), itens.end());
        for (const auto& [placa, nome] : std::as_const(itens))
            cbbCaminhao->addItem(placa + u" | "_s + nome);
    }
    // Added after the filling so that it lands above the drivers at index 0, the position
    // LerFiltros reads as no filter; the trucks follow the same rule.
    cbbMotorista->insertItem(0, u"Todos"_s);
    cbbMotorista->setCurrentIndex(0);
    cbbCaminhao->insertItem(0, u"Todos"_s);
    cbbCaminhao->setCurrentIndex(0);
}

// Looks up a typed route code once: a blank field has nothing to find, and a vgRota still set
// means the code has not been edited since it was loaded.
void TfrmRelatorioCargaStatus::SairDaRota()
{
    const QString texto = edtCodigoRota->text().trimmed();
    if (texto.isEmpty() || vgRota)
        return;
    // toInt also refuses digits that exceed an int: 3000000000 is above 2147483647 and ends in the
    // same message as text that is no number.
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (!numero)
        LogException(u"Código da Rota não encontrado!"_s);
    CarregarRota(codigo);
}

void TfrmRelatorioCargaStatus::CarregarRota(int pCodigo)
{
    // The route goes into a local first. If the lookup throws, vgRota and both fields keep their
    // contents.
    std::unique_ptr<TRota> rota;
    ComClasse([&] { rota = TRota::PegarRota(pCodigo); });
    vgRota = std::move(rota);
    {
        const QSignalBlocker bloqueio(edtCodigoRota);
        // The code is written back from the loaded route, so a typed 0012 shows as 12, and a route
        // picked in the search window fills the field too.
        edtCodigoRota->setText(QString::number(vgRota->Codigo()));
    }
    edtRota->setText(vgRota->Nome());
}

// Reads the filters as they stand at the call. A text left empty and a status of 0 mean that the
// filter is not set. It can throw, because a pending route code is looked up here.
TfrmRelatorioCargaStatus::TFiltros TfrmRelatorioCargaStatus::LerFiltros()
{
    TFiltros f;
    // A date field holding no digit (the bare mask) searches without a date.
    const QString data = edtDtSaida->text();
    // The masked field returns its separators even when nothing is typed, so a test for an empty
    // text would not notice a missing date.
    if (TemDigito(data))
        f.Data = data;
    // A shortcut can start the search while the cursor is still in the route field, before
    // editingFinished. Resolving the code now shows the route's name, and an unknown code stops
    // the search.
    if (!edtCodigoRota->text().trimmed().isEmpty() && edtRota->text().isEmpty())
        SairDaRota();
    f.Codigo = edtCodigoCarga->text().trimmed();
    f.Rota = edtCodigoRota->text().trimmed();
    if (cbbTransportadora->currentIndex() > 0) {
        // The list shows names while the query takes codes, so the chosen name is searched in the
        // packet that filled the list.
        const int linha =
            linhaPorTexto(FTransportadoras, u"nmTransportadora"_s, cbbTransportadora->currentText());
        if (linha >= 0)
            f.Transportadora = FTransportadoras.AsString(linha, u"cdTransportadora"_s);
    }
    if (cbbMotorista->currentIndex() > 0) {
        const int linha = linhaPorTexto(FMotoristas, u"nmMotorista"_s, cbbMotorista->currentText());
        if (linha >= 0)
            f.Motorista = FMotoristas.AsString(linha, u"cdMotorista"_s);
    }
    if (cbbCaminhao->currentIndex() > 0) {
        const int linha = linhaPorTexto(FCaminhoes, u"Placa"_s, cbbCaminhao->currentText().left(8));
        if (linha >= 0)
            f.Caminhao = FCaminhoes.AsString(linha, u"cdCaminhao"_s);
    }
    f.Status = std::max(0, cbbStatus->currentIndex());
    return f;
}

// ---------------------------------------------------------------- search

void TfrmRelatorioCargaStatus::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // Runs on every way out, exceptions included, so the total and the shortcuts match whatever
    // cdsCargas holds, be it the new rows or those of the search before.
    const auto contador = qScopeGuard([this] { AtualizarContador(); });
    const TFiltros f = LerFiltros();
    ComAguarde([&] {
        TDataPacket cargas;
        ComClasse([&] {
            cargas = TCarga::Pesquisar(f.Codigo, f.Data, f.Rota, f.Motorista, f.Caminhao, {},
                                       f.Transportadora, f.Status);
        });
        // A filter left on the dataset from the previous result would hide rows of the new one, so
        // it is removed before the data goes in.
        cdsCargas.setFiltered(false);
        cdsCargas.setFilter({});
        cdsCargas.SetData(cargas);
        MostrarColunas(dbgCargas, cdsCargas,
                       {{u"cdCarga", u"Código"},
                        {u"dtInicial", u"Dt. Inicial"},
                        {u"dtFinal", u"Dt. Final"},
                        {u"qtSaidas", u"Qt. Saídas"},
                        {u"qtVolumes", u"Qt. Volumes"},
                        {u"VolumeCarga", u"Vol.Carga(m3)"},
                        {u"PesoCarga", u"Peso Carga(Kg)"},
                        {u"cdRota", u"Cód. Rota"},
                        {u"nmTransportadora", u"Transportadora"},
                        {u"nmMotorista", u"Motorista"},
                        {u"nmCaminhao", u"Caminhão"},
                        {u"Placa", u"Placa"},
                        {u"VolumeCaminhao", u"Vol.Cami.(m3)"},
                        {u"CapacidadeCaminhao", u"Capac.Cam(Kg)"}});
        // Nothing defines the fields before the first SetData, so titles and formats have to
        // follow it.
        for (const QString& campo : {u"dtInicial"_s, u"dtFinal"_s})
            cdsCargas.FieldByName(campo).setDisplayFormat(u"dd/mm/yy"_s);
        // The zeros after the point are mandatory digits: 1.5 is shown with three decimals, as
        // 1.500.
        for (const QString& campo :
             {u"VolumeCarga"_s, u"PesoCarga"_s, u"VolumeCaminhao"_s, u"CapacidadeCaminhao"_s})
            cdsCargas.FieldByName(campo).setDisplayFormat(u"#####0.000"_s);
        cdsCargas.First();
    });
}

void TfrmRelatorioCargaStatus::AtualizarContador()
{
    const bool linhas = TemDados(cdsCargas);
    lblTotal->setText(linhas ? u"Total Registros: "_s + QString::number(cdsCargas.RecordCount())
                             : u"Total Registros:"_s);
    // Printing and exporting are offered while there are rows; searching stays available in both
    // cases.
    if (linhas)
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar});
}

// ---------------------------------------------------------------- print and export

void TfrmRelatorioCargaStatus::Imprimir()
{
    TfrmPadrao::Imprimir();
    // The method is public and can be called without the shortcut, so it checks for rows itself.
    if (!TemDados(cdsCargas))
        return;
    // The filters are read anew and the rows queried again; the list on screen decides just
    // whether there is anything to print.
    const TFiltros f = LerFiltros();
    TDataPacket linhas;
    ComAguarde([&] {
        ComClasse([&] {
            // The printout shows the loads the list shows: those of the status chosen.
            linhas = TCarga::RelatorioCargaStatus(f.Codigo, f.Data, f.Rota, f.Motorista, f.Caminhao, {},
                                                  f.Transportadora, f.Status);
        });
    });
    // A failure while preparing or printing reaches the user (the toolbar shows it).
    ComClasse([&] {
        // The unique_ptr destroys the print form when this block ends, so Button1Click has to be
        // done with it and with its data before it returns.
        const auto impressao = std::make_unique<TFrmQrpCargasStatus>(this);
        // The single quotes are part of the value: the variable receives '1' or '0' as quoted
        // text, not a bare digit.
        impressao->DefinirVariavel(u"vDrillDown"_s, chkAnalitico->isChecked() ? u"'1'"_s : u"'0'"_s);
        impressao->DefinirDados(linhas);
        impressao->Button1Click();
    });
}

void TfrmRelatorioCargaStatus::Exportar()
{
    TfrmPadrao::Exportar();
    ExportarSeHouver(cdsCargas);
}

// ---------------------------------------------------------------- the load window

void TfrmRelatorioCargaStatus::AbrirCarga()
{
    if (!TemDados(cdsCargas))
        return;
    const QString codigo = cdsCargas.FieldByName(u"cdCarga"_s).AsString();
    // gJanelaCarga is assigned after AbrirJanela returns, so an exception leaves it unchanged. The
    // callback holds codigo by reference and must therefore run before this method ends.
    try {
        // As the menu opens a window; a refusal or a failed load takes it away again.
        gJanelaCarga = AbrirJanela<TfrmCargaCadastrar>(
            this, true, [&codigo](TfrmCargaCadastrar& janela) { janela.PegarCarga(codigo); });
    } catch (const Exception& e) {
        // The exception stops here: it is logged and shown, and the caller carries on as after a
        // normal return.
        LogError(e.Message());
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}
