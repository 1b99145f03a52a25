#include "outbound/uFrmCargaCadastrar.h"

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
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uFrmCargaPesquisar.h"
#include "outbound/uTCarga.h"
#include "outbound/uTSaidaTipo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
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

QString textoDoCaminhao(const QString& placa, const QString& nome)
{
    return placa + u" | "_s + nome;
}

// A measure with thousands separators and 3 decimals.
QString medida(double valor)
{
    return Format(u"%.3n"_s, {valor});
}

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

QLineEdit* somenteLeitura(QLineEdit* campo)
{
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    return campo;
}

// A list of (Ativo 0, code, name) rows of the packet's code and name fields.
TDataPacket desmarcados(const TDataPacket& pDados, const QString& pCodigo, const QString& pNome)
{
    TDataPacket lista(
        {TFieldDef(Ativo, ftInteger), TFieldDef(pCodigo, ftInteger), TFieldDef(pNome, ftString)});
    lista.Reserve(pDados.RecordCount());
    for (int i = 0; i < pDados.RecordCount(); ++i)
        lista.AppendRow({0, pDados.AsInteger(i, pCodigo), pDados.AsString(i, pNome)});
    return lista;
}

// The row of pDados whose pCampo equals the text, -1 when none.
int linhaPorTexto(const TDataPacket& pDados, const QString& pCampo, const QString& pTexto)
{
    for (int i = 0; i < pDados.RecordCount(); ++i)
        if (pDados.AsString(i, pCampo) == pTexto)
            return i;
    return -1;
}

TDBGrid* grade(QWidget* pai, const QString& nome, TClientDataSet* dados)
{
    auto* g = new TDBGrid(pai);
    g->setObjectName(nome);
    g->setDataSet(dados);
    return g;
}

QCheckBox* todos(QWidget* pai, const QString& nome)
{
    auto* c = new QCheckBox(u"Todos"_s, pai);
    c->setObjectName(nome);
    return c;
}

QLabel* legenda(QWidget* pai)
{
    return RotuloLegenda(u"Rota Alterada"_s, CorRotaAlterada, pai);
}
} // namespace

TfrmCargaCadastrar::TfrmCargaCadastrar(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmCargaCadastrar"_s);
    setWindowTitle(u"Cadastrar Carga"_s);
    vgCodigoFuncao = 29;
    resize(900, 600);
    MontarTela();
    Limpar();
    dbgSaidas->setColumnWidth(0, 45);
    Desabilitar();
}

TfrmCargaCadastrar::~TfrmCargaCadastrar() = default;

void TfrmCargaCadastrar::MontarTela()
{
    auto* principal = new QVBoxLayout(this);
    auto* cabecalho = new QGridLayout();
    principal->addLayout(cabecalho);

    edtCodigoCarga = new QLineEdit(this);
    edtCodigoCarga->setObjectName(u"edtCodigoCarga"_s);
    edtCodigoCarga->setMaximumWidth(100);
    SoNumeros(edtCodigoCarga);
    btnPesquisarCarga = new QToolButton(this);
    btnPesquisarCarga->setObjectName(u"btnPesquisarCarga"_s);
    btnPesquisarCarga->setText(u"..."_s);
    edtStatus = somenteLeitura(new QLineEdit(this));
    edtStatus->setObjectName(u"edtStatus"_s);
    edtDtExpedicao = somenteLeitura(new QLineEdit(this));
    edtDtExpedicao->setObjectName(u"edtDtExpedicao"_s);
    edtDtExpedicao->setInputMask(u"99/99/99;_"_s);
    edtCodigoRota = new QLineEdit(this);
    edtCodigoRota->setObjectName(u"edtCodigoRota"_s);
    edtCodigoRota->setMaximumWidth(100);
    SoNumeros(edtCodigoRota);
    btnPesquisarRota = new QToolButton(this);
    btnPesquisarRota->setObjectName(u"btnPesquisarRota"_s);
    btnPesquisarRota->setText(u"..."_s);
    edtRota = somenteLeitura(new QLineEdit(this));
    edtRota->setObjectName(u"edtRota"_s);
    cbbTransportadora = new QComboBox(this);
    cbbTransportadora->setObjectName(u"cbbTransportadora"_s);
    cbbMotorista = new QComboBox(this);
    cbbMotorista->setObjectName(u"cbbMotorista"_s);
    cbbCaminhao = new QComboBox(this);
    cbbCaminhao->setObjectName(u"cbbCaminhao"_s);

    const auto comBotao = [this](QLineEdit* campo, QToolButton* botao) {
        auto* linha = new QHBoxLayout();
        linha->addWidget(campo);
        linha->addWidget(botao);
        linha->addStretch();
        return linha;
    };
    cabecalho->addWidget(new QLabel(u"Nº Carga"_s, this), 0, 0);
    cabecalho->addLayout(comBotao(edtCodigoCarga, btnPesquisarCarga), 1, 0);
    cabecalho->addWidget(new QLabel(u"Status"_s, this), 0, 1);
    cabecalho->addWidget(edtStatus, 1, 1);
    cabecalho->addWidget(new QLabel(u"Dt. Expedição"_s, this), 0, 2);
    cabecalho->addWidget(edtDtExpedicao, 1, 2);
    cabecalho->addWidget(new QLabel(u"Cód. Rota"_s, this), 2, 0);
    cabecalho->addLayout(comBotao(edtCodigoRota, btnPesquisarRota), 3, 0);
    cabecalho->addWidget(new QLabel(u"Rota"_s, this), 2, 1);
    cabecalho->addWidget(edtRota, 3, 1, 1, 2);
    cabecalho->addWidget(new QLabel(u"Transportadora"_s, this), 4, 0);
    cabecalho->addWidget(cbbTransportadora, 5, 0);
    cabecalho->addWidget(new QLabel(u"Motorista"_s, this), 4, 1);
    cabecalho->addWidget(cbbMotorista, 5, 1);
    cabecalho->addWidget(new QLabel(u"Placa | Caminhão"_s, this), 4, 2);
    cabecalho->addWidget(cbbCaminhao, 5, 2);
    cabecalho->setColumnStretch(1, 1);
    cabecalho->setColumnStretch(2, 1);

    pgcCarga = new QTabWidget(this);
    pgcCarga->setObjectName(u"pgcCarga"_s);
    principal->addWidget(pgcCarga, 1);

    // Page "Filtros": the period and the three tick lists.
    tabFiltros = new QWidget(pgcCarga);
    tabFiltros->setObjectName(u"tabFiltros"_s);
    auto* layFiltros = new QVBoxLayout(tabFiltros);
    auto* linhaDatas = new QHBoxLayout();
    edtDataInicial = new QLineEdit(tabFiltros);
    edtDataInicial->setObjectName(u"edtDataInicial"_s);
    edtDataInicial->setInputMask(u"99/99/99;_"_s);
    edtDataFinal = new QLineEdit(tabFiltros);
    edtDataFinal->setObjectName(u"edtDataFinal"_s);
    edtDataFinal->setInputMask(u"99/99/99;_"_s);
    btnFiltrar = new QPushButton(u"Filtrar"_s, tabFiltros);
    btnFiltrar->setObjectName(u"btnFiltrar"_s);
    linhaDatas->addWidget(new QLabel(u"Data"_s, tabFiltros));
    linhaDatas->addWidget(edtDataInicial);
    linhaDatas->addWidget(new QLabel(u"a"_s, tabFiltros));
    linhaDatas->addWidget(edtDataFinal);
    linhaDatas->addWidget(btnFiltrar);
    linhaDatas->addStretch();
    layFiltros->addLayout(linhaDatas);
    auto* listas = new QHBoxLayout();
    layFiltros->addLayout(listas, 1);
    const auto grupo = [&](const QString& titulo, TDBGrid*& g, const QString& nomeGrade,
                           TClientDataSet* dados, QCheckBox*& c, const QString& nomeTodos, bool comLegenda) {
        auto* box = new QGroupBox(titulo, tabFiltros);
        auto* lay = new QVBoxLayout(box);
        c = todos(box, nomeTodos);
        lay->addWidget(c);
        g = grade(box, nomeGrade, dados);
        lay->addWidget(g, 1);
        if (comLegenda)
            lay->addWidget(legenda(box));
        listas->addWidget(box, comLegenda ? 2 : 1);
    };
    grupo(u"Clientes"_s, dbgClientes, u"dbgClientes"_s, &cdsClientes, chkTodosClientes, u"chkTodosClientes"_s,
          true);
    grupo(u"Setores"_s, dbgSetores, u"dbgSetores"_s, &cdsSetores, chkTodosSetores, u"chkTodosSetores"_s,
          false);
    grupo(u"Tipos"_s, dbgTipos, u"dbgTipos"_s, &cdsTipos, chkTodosTipos, u"chkTodosTipos"_s, false);
    pgcCarga->addTab(tabFiltros, u"Filtros"_s);

    // Page "Saídas": the orders with the truck's and the load's measures.
    tabSaidas = new QWidget(pgcCarga);
    tabSaidas->setObjectName(u"tabSaidas"_s);
    auto* laySaidas = new QVBoxLayout(tabSaidas);
    chkTodosSaidas = todos(tabSaidas, u"chkTodosSaidas"_s);
    laySaidas->addWidget(chkTodosSaidas);
    dbgSaidas = grade(tabSaidas, u"dbgSaidas"_s, &cdsSaidas);
    laySaidas->addWidget(dbgSaidas, 1);
    auto* rodape = new QGridLayout();
    const auto rotulo = [this](const QString& nome, const QString& texto) {
        auto* l = new QLabel(texto, tabSaidas);
        l->setObjectName(nome);
        return l;
    };
    lblVolumeCaminhao = rotulo(u"lblVolumeCaminhao"_s, CaptionVolumeCaminhao);
    lblCapacidadeCaminhao = rotulo(u"lblCapacidadeCaminhao"_s, CaptionCapacidadeCaminhao);
    lblVolumeCarga = rotulo(u"lblVolumeCarga"_s, CaptionVolumeCarga);
    lblPesoCarga = rotulo(u"lblPesoCarga"_s, CaptionPesoCarga);
    rodape->addWidget(legenda(tabSaidas), 0, 0);
    rodape->addWidget(lblVolumeCaminhao, 0, 1);
    rodape->addWidget(lblCapacidadeCaminhao, 1, 1);
    rodape->addWidget(lblVolumeCarga, 0, 2);
    rodape->addWidget(lblPesoCarga, 1, 2);
    laySaidas->addLayout(rodape);
    pgcCarga->addTab(tabSaidas, u"Saídas"_s);

    // The orders' totals follow the ticks as two aggregates over Ativo * measure.
    cdsSaidas.AddCalcField(TFieldDef(VolumeAtivo, ftFloat, 0, {}, false));
    cdsSaidas.AddCalcField(TFieldDef(PesoAtivo, ftFloat, 0, {}, false));
    cdsSaidas.setOnCalcFields([](TClientDataSet& d) {
        const int ativo = d.FieldByName(Ativo).AsInteger();
        d.FieldByName(VolumeAtivo).setValue(ativo * d.FieldByName(u"Volume"_s).AsFloat());
        d.FieldByName(PesoAtivo).setValue(ativo * d.FieldByName(u"Peso"_s).AsFloat());
    });

    // Ticks: a click in the tick column or the space bar, only while the load may change.
    for (TDBGrid* g : {dbgClientes, dbgSetores, dbgTipos, dbgSaidas}) {
        g->setAoAlternar([this, g](const QString&) { Marcar(g); });
        g->installEventFilter(this);
    }
    dbgSetores->setOrdenarPeloTitulo(false);
    dbgTipos->setOrdenarPeloTitulo(false);
    // Rows of another route than the one shown are yellow.
    for (TDBGrid* g : {dbgClientes, dbgSaidas}) {
        TClientDataSet* dados = g->DataSet();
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
         {std::pair{chkTodosClientes, &cdsClientes}, std::pair{chkTodosSetores, &cdsSetores},
          std::pair{chkTodosTipos, &cdsTipos}, std::pair{chkTodosSaidas, &cdsSaidas}}) {
        TClientDataSet* lista = dados;
        connect(caixa, &QCheckBox::clicked, this, [this, lista](bool marcado) {
            Tratar([this, lista, marcado] { MarcarLista(*lista, marcado); });
        });
    }

    LigarCampoCodigo(edtCodigoCarga, [this](const QString& texto) { PegarCarga(texto); });
    connect(btnPesquisarCarga, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(btnPesquisarRota, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(edtCodigoRota, &QLineEdit::textEdited, this, [this] { AlterouRota(); });
    connect(edtCodigoRota, &QLineEdit::editingFinished, this, [this] {
        if (edtCodigoRota->isEnabled() && vgHabilitado)
            Tratar([this] { SairDaRota(); });
    });
    connect(cbbTransportadora, &QComboBox::currentIndexChanged, this, [this] {
        if (!FPreenchendo)
            Tratar([this] { SelecionouTransportadora(); });
    });
    connect(cbbCaminhao, &QComboBox::currentIndexChanged, this, [this] {
        if (!FPreenchendo)
            Tratar([this] { SelecionouCaminhao(); });
    });
    connect(btnFiltrar, &QPushButton::clicked, this, [this] { Tratar([this] { Filtrar(); }); });
}

// ---------------------------------------------------------------- state

bool TfrmCargaCadastrar::Fechada() const
{
    return vgCarga && vgCarga->Codigo() > 0 && TCarga::StatusFechado(vgCarga->Status().Codigo());
}

bool TfrmCargaCadastrar::Editavel() const
{
    return vgHabilitado && vgCarga && !Fechada();
}

void TfrmCargaCadastrar::OferecerAtalhos()
{
    if (!vgCarga || vgCarga->Codigo() == 0) {
        HabilitarAtalhos({aSalvar, aCancelar, aPesquisar});
        return;
    }
    switch (vgCarga->Status().Codigo()) {
    case 5:
        HabilitarAtalhos({aCancelar, aExcluir, aImprimir});
        break;
    case 6:
    case 7:
        HabilitarAtalhos({aCancelar, aImprimir, aExportar});
        break;
    default:
        HabilitarAtalhos({aSalvar, aCancelar, aExcluir, aPesquisar});
        break;
    }
}

void TfrmCargaCadastrar::Limpar()
{
    TfrmPadrao::Limpar();
    if (!edtCodigoCarga->isEnabled()) {
        const QSignalBlocker bloqueio(edtCodigoCarga);
        edtCodigoCarga->clear();
    }
    edtStatus->clear();
    edtDtExpedicao->clear();
    {
        const QSignalBlocker bloqueio(edtCodigoRota);
        edtCodigoRota->clear();
    }
    edtRota->clear();
    FPreenchendo = true;
    for (QComboBox* lista : {cbbTransportadora, cbbMotorista, cbbCaminhao})
        lista->clear();
    FPreenchendo = false;
    FTransportadoras = TDataPacket();
    FMotoristas = TDataPacket();
    FCaminhoes = TDataPacket();
    FClientesGuardados = TDataPacket();
    for (TClientDataSet* dados : {&cdsClientes, &cdsSetores, &cdsTipos, &cdsSaidas})
        dados->Close();
    for (QCheckBox* caixa : {chkTodosClientes, chkTodosSetores, chkTodosTipos, chkTodosSaidas})
        caixa->setChecked(false);
    const QString hoje = QDate::currentDate().toString(FormatoData);
    edtDataInicial->setText(hoje);
    edtDataFinal->setText(hoje);
    lblVolumeCaminhao->setText(CaptionVolumeCaminhao);
    lblCapacidadeCaminhao->setText(CaptionCapacidadeCaminhao);
    lblVolumeCarga->setText(CaptionVolumeCarga);
    lblPesoCarga->setText(CaptionPesoCarga);
    for (QLabel* rotulo : {lblVolumeCaminhao, lblCapacidadeCaminhao, lblVolumeCarga, lblPesoCarga}) {
        pintar(rotulo, Qt::black);
        negrito(rotulo, false);
    }
    FVolumeExcedido = false;
    FPesoExcedido = false;
    pgcCarga->setCurrentWidget(tabFiltros);
    LimparVariaveis();
}

void TfrmCargaCadastrar::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    vgCarga.reset();
    vgRota.reset();
}

void TfrmCargaCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    edtCodigoCarga->setEnabled(true);
    btnPesquisarCarga->setEnabled(true);
    for (QWidget* campo :
         std::initializer_list<QWidget*>{edtStatus,        edtDtExpedicao,    edtCodigoRota,
                                         btnPesquisarRota, edtRota,           cbbTransportadora,
                                         cbbMotorista,     cbbCaminhao,       edtDataInicial,
                                         edtDataFinal,     btnFiltrar,        dbgClientes,
                                         dbgSetores,       dbgTipos,          dbgSaidas,
                                         chkTodosClientes, chkTodosSetores,   chkTodosTipos,
                                         chkTodosSaidas,   lblVolumeCaminhao, lblCapacidadeCaminhao,
                                         lblVolumeCarga,   lblPesoCarga})
        campo->setEnabled(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TfrmCargaCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    edtCodigoCarga->setEnabled(false);
    btnPesquisarCarga->setEnabled(false);
    for (QWidget* campo : std::initializer_list<QWidget*>{edtStatus, edtDtExpedicao, lblVolumeCaminhao,
                                                          lblCapacidadeCaminhao, lblVolumeCarga, lblPesoCarga,
                                                          dbgClientes, dbgSetores, dbgTipos, dbgSaidas})
        campo->setEnabled(true);
    const bool fechada = Fechada();
    for (QWidget* campo : std::initializer_list<QWidget*>{
             edtCodigoRota, btnPesquisarRota, edtRota, cbbTransportadora, cbbMotorista, cbbCaminhao,
             chkTodosClientes, chkTodosSetores, chkTodosTipos, chkTodosSaidas, edtDataInicial, edtDataFinal,
             btnFiltrar})
        campo->setEnabled(!fechada);
    if (!fechada && vgCarga && vgCarga->Codigo() == 0) {
        PreencherTransportadoras();
        if (cbbTransportadora->count() > 0) {
            const QSignalBlocker bloqueio(cbbTransportadora);
            cbbTransportadora->setCurrentIndex(0);
        }
        PreencherMotoristas();
        PreencherCaminhoes();
        SelecionouCaminhao();
        // A new load starts from every sector with picking addresses and every order type,
        // none ticked. A saved load keeps the ticks it was shown with.
        MostrarSetores(desmarcados(TEnderecoSetor::Pesquisar({}, {}, u"1"_s), u"cdEnderecoSetor"_s,
                                   u"nmEnderecoSetor"_s));
        MostrarTipos(desmarcados(TSaidaTipo::ListarTipos(), u"cdSaidaTipo"_s, u"nmSaidaTipo"_s));
    }
    OferecerAtalhos();
}

void TfrmCargaCadastrar::Novo()
{
    // The base clears the window (Limpar); the number is cleared here, its edit being enabled.
    TfrmPadrao::Novo();
    {
        const QSignalBlocker bloqueio(edtCodigoCarga);
        edtCodigoCarga->clear();
    }
    vgCarga = std::make_unique<TCarga>();
    edtStatus->setText(u"Cadastrando"_s);
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar, aPesquisar});
    edtCodigoRota->setFocus();
}

// ---------------------------------------------------------------- showing a load

void TfrmCargaCadastrar::PegarCarga(const QString& pCodigo)
{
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

void TfrmCargaCadastrar::Exibir()
{
    {
        const QSignalBlocker bloqueio(edtCodigoCarga);
        edtCodigoCarga->setText(QString::number(vgCarga->Codigo()));
    }
    edtStatus->setText(vgCarga->Status().Nome());
    vgRota = TRota::PegarRota(vgCarga->CodigoRota());
    {
        const QSignalBlocker bloqueio(edtCodigoRota);
        edtCodigoRota->setText(QString::number(vgRota->Codigo()));
    }
    edtRota->setText(vgRota->Nome());
    if (vgCarga->DataExpedicao().isValid())
        edtDtExpedicao->setText(vgCarga->DataExpedicao().date().toString(FormatoData));

    MostrarTipos(vgCarga->ListarTiposSaida());
    MostrarSetores(vgCarga->ListarSetores());
    MostrarClientes(vgCarga->ListarClientes({}));
    edtDataInicial->setText(vgCarga->DataInicial().date().toString(FormatoData));
    edtDataFinal->setText(vgCarga->DataFinal().date().toString(FormatoData));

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
        if (linha >= 0)
            SelecionarTransportadora(FTransportadoras.AsString(linha, u"nmTransportadora"_s));
    }
    PreencherMotoristas();
    PreencherCaminhoes();
    if (motorista)
        SelecionarMotorista(motorista->Nome());
    if (caminhao)
        SelecionarCaminhao(caminhao->Placa(), caminhao->Nome());

    if (!Fechada()) {
        // The load's orders ticked among the other candidates of its period and lists.
        const QDateTime inicio(vgCarga->DataInicial().date(), QTime(0, 0));
        const QDateTime fim(vgCarga->DataFinal().date(), QTime(0, 0));
        const TDataPacket clientes = cdsClientes.Data();
        const bool algumCliente = [&] {
            for (int i = 0; i < clientes.RecordCount(); ++i)
                if (clientes.AsInteger(i, Ativo) == 1)
                    return true;
            return false;
        }();
        MostrarSaidas(algumCliente ? vgCarga->FiltrarSaidas(vgRota->Codigo(), cdsTipos.Data(),
                                                            cdsSetores.Data(), clientes, inicio, fim)
                                   : vgCarga->ListarSaidas());
    } else {
        MostrarSaidas(vgCarga->ListarSaidas());
        cdsSaidas.setIndexFieldNames(u"dtSaida; cdSaida"_s);
        cdsSaidas.First();
        negrito(lblPesoCarga, vgCarga->CapacidadeCaminhao() < vgCarga->PesoCarga());
    }
    SelecionouCaminhao();
    AtualizarTotais();
}

void TfrmCargaCadastrar::MostrarClientes(const TDataPacket& pClientes)
{
    cdsClientes.SetData(pClientes);
    MostrarColunas(dbgClientes, cdsClientes,
                   {{u"Ativo", u" ", 45}, {u"cdCliente", u"Código"}, {u"nmCliente", u"Cliente"}});
    dbgClientes->setColunaCheckBox(Ativo);
    cdsClientes.setIndexFieldNames(u"nmCliente"_s);
    cdsClientes.First();
}

void TfrmCargaCadastrar::MostrarSetores(const TDataPacket& pSetores)
{
    CarregarListaMarcacao(dbgSetores, cdsSetores, pSetores, u"cdEnderecoSetor"_s, u"nmEnderecoSetor"_s,
                          u"Setor"_s);
}

void TfrmCargaCadastrar::MostrarTipos(const TDataPacket& pTipos)
{
    CarregarListaMarcacao(dbgTipos, cdsTipos, pTipos, u"cdSaidaTipo"_s, u"nmSaidaTipo"_s, u"Tipo de Saída"_s);
}

void TfrmCargaCadastrar::MostrarSaidas(const TDataPacket& pSaidas)
{
    cdsSaidas.setIndexFieldNames({});
    cdsSaidas.SetData(pSaidas);
    MostrarColunas(dbgSaidas, cdsSaidas,
                   {{u"Ativo", u" ", 45},
                    {u"cdSaida", u"Código"},
                    {u"dtSaida", u"Data"},
                    {u"qtVolumes", u"Qtd. Volumes"},
                    {u"Volume", u"Volume (m3)"},
                    {u"Peso", u"Peso (kg)"},
                    {u"cdCliente", u"Cód. Cliente"},
                    {u"nmCliente", u"Cliente"}});
    cdsSaidas.FieldByName(u"dtSaida"_s).setDisplayFormat(u"dd/mm/yy"_s);
    cdsSaidas.FieldByName(u"qtVolumes"_s).setDisplayFormat(u"###,###,###,###0"_s);
    dbgSaidas->setColunaCheckBox(Ativo);
    cdsSaidas.First();
}

// ---------------------------------------------------------------- carriers, drivers, trucks

void TfrmCargaCadastrar::PreencherTransportadoras()
{
    FTransportadoras = TTransportadora::Pesquisar({}, {}, u"1"_s);
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    PreencherLista(cbbTransportadora, FTransportadoras, u"cdTransportadora"_s, u"nmTransportadora"_s);
}

QString TfrmCargaCadastrar::TransportadoraSelecionada() const
{
    if (cbbTransportadora->currentIndex() < 0)
        return {};
    const int linha =
        linhaPorTexto(FTransportadoras, u"nmTransportadora"_s, cbbTransportadora->currentText());
    return linha < 0 ? QString() : FTransportadoras.AsString(linha, u"cdTransportadora"_s);
}

void TfrmCargaCadastrar::PreencherMotoristas()
{
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    cbbMotorista->clear();
    FMotoristas = TDataPacket();
    const QString transportadora = TransportadoraSelecionada();
    if (transportadora.isEmpty())
        return;
    FMotoristas = TMotorista::Pesquisar({}, {}, {}, u"1"_s, transportadora);
    PreencherLista(cbbMotorista, FMotoristas, u"cdMotorista"_s, u"nmMotorista"_s);
    cbbMotorista->setCurrentIndex(cbbMotorista->count() > 0 ? 0 : -1);
}

void TfrmCargaCadastrar::PreencherCaminhoes()
{
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    cbbCaminhao->clear();
    FCaminhoes = TDataPacket();
    const QString transportadora = TransportadoraSelecionada();
    if (transportadora.isEmpty())
        return;
    FCaminhoes = TCaminhao::Pesquisar({}, {}, {}, u"1"_s, transportadora);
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
        cbbCaminhao->addItem(
            textoDoCaminhao(FCaminhoes.AsString(i, u"Placa"_s), FCaminhoes.AsString(i, u"nmCaminhao"_s)),
            FCaminhoes.AsInteger(i, u"cdCaminhao"_s));
    cbbCaminhao->setCurrentIndex(cbbCaminhao->count() > 0 ? 0 : -1);
}

void TfrmCargaCadastrar::SelecionouTransportadora()
{
    PreencherMotoristas();
    PreencherCaminhoes();
    SelecionouCaminhao();
}

void TfrmCargaCadastrar::SelecionarTransportadora(const QString& pNome)
{
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    cbbTransportadora->setCurrentIndex(cbbTransportadora->findText(pNome));
}

void TfrmCargaCadastrar::SelecionarMotorista(const QString& pNome)
{
    cbbMotorista->setCurrentIndex(cbbMotorista->findText(pNome));
}

void TfrmCargaCadastrar::SelecionarCaminhao(const QString& pPlaca, const QString& pNome)
{
    FPreenchendo = true;
    const auto fim = qScopeGuard([this] { FPreenchendo = false; });
    cbbCaminhao->setCurrentIndex(cbbCaminhao->findText(textoDoCaminhao(pPlaca, pNome)));
}

int TfrmCargaCadastrar::LinhaDoCaminhao() const
{
    if (cbbCaminhao->currentIndex() < 0)
        return -1;
    return linhaPorTexto(FCaminhoes, u"Placa"_s, cbbCaminhao->currentText().left(8));
}

int TfrmCargaCadastrar::LinhaDoMotorista() const
{
    if (cbbMotorista->currentIndex() < 0)
        return -1;
    return linhaPorTexto(FMotoristas, u"nmMotorista"_s, cbbMotorista->currentText());
}

void TfrmCargaCadastrar::SelecionouCaminhao()
{
    const int linha = LinhaDoCaminhao();
    if (linha < 0) {
        lblVolumeCaminhao->setText(CaptionVolumeCaminhao);
        lblCapacidadeCaminhao->setText(CaptionCapacidadeCaminhao);
        return;
    }
    lblVolumeCaminhao->setText(CaptionVolumeCaminhao +
                               medida(FCaminhoes.AsFloat(linha, u"Volume"_s) / 1000000.0) + u"m3"_s);
    lblCapacidadeCaminhao->setText(CaptionCapacidadeCaminhao +
                                   medida(FCaminhoes.AsFloat(linha, u"Capacidade"_s) / 1000.0) + u"kg"_s);
    AtualizarTotais();
}

// ---------------------------------------------------------------- totals

double TfrmCargaCadastrar::TotalVolume() const
{
    return cdsSaidas.Active() ? cdsSaidas.Soma(VolumeAtivo) : 0.0;
}

double TfrmCargaCadastrar::TotalPeso() const
{
    return cdsSaidas.Active() ? cdsSaidas.Soma(PesoAtivo) : 0.0;
}

void TfrmCargaCadastrar::AtualizarTotais()
{
    const double volume = TotalVolume();
    const double peso = TotalPeso();
    lblVolumeCarga->setText(CaptionVolumeCarga + medida(volume) + u"m3"_s);
    lblPesoCarga->setText(CaptionPesoCarga + medida(peso) + u"kg"_s);
    // Compared in the truck's own units (cm³, g), so that a total equal to the truck's
    // figure is not taken as above it by the rounding of the sums.
    const int linha = LinhaDoCaminhao();
    const qint64 volumeCaminhao = linha < 0 ? 0 : std::llround(FCaminhoes.AsFloat(linha, u"Volume"_s));
    const qint64 capacidade = linha < 0 ? 0 : std::llround(FCaminhoes.AsFloat(linha, u"Capacidade"_s));
    FVolumeExcedido = volumeCaminhao > 0 && volumeCaminhao < std::llround(volume * 1000000.0);
    FPesoExcedido = capacidade > 0 && capacidade < std::llround(peso * 1000.0);
    pintar(lblVolumeCarga, FVolumeExcedido ? CorExcedido : QColor(Qt::black));
    pintar(lblPesoCarga, FPesoExcedido ? CorExcedido : QColor(Qt::black));
}

// ---------------------------------------------------------------- ticks

bool TfrmCargaCadastrar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Space && tecla->modifiers() == Qt::NoModifier) {
            for (TDBGrid* g : {dbgClientes, dbgSetores, dbgTipos, dbgSaidas})
                if (objeto == g) {
                    Tratar([this, g] { Marcar(g); });
                    return true;
                }
        }
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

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
    edtRota->clear();
    cdsClientes.Close();
    vgRota.reset();
}

void TfrmCargaCadastrar::SairDaRota()
{
    const QString texto = edtCodigoRota->text().trimmed();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (!numero)
        LogException(u"Código da Rota não encontrado!"_s);
    PassoDaRota(codigo);
}

void TfrmCargaCadastrar::PassoDaRota(int pCodigo)
{
    if (vgCarga && vgCarga->Codigo() > 0 && pCodigo == vgCarga->CodigoRota()) {
        // The route the saved load already has: its clients and ticks stay.
        if (!vgRota) {
            ComClasse([&] { vgRota = TRota::PegarRota(pCodigo); });
            const QSignalBlocker bloqueio(edtCodigoRota);
            edtCodigoRota->setText(QString::number(vgRota->Codigo()));
            edtRota->setText(vgRota->Nome());
        }
        if (!cdsClientes.Active() && FClientesGuardados.FieldCount() > 0)
            MostrarClientes(FClientesGuardados);
        return;
    }
    if (vgRota && vgRota->Codigo() == pCodigo)
        return;
    CarregarRota(pCodigo);
}

void TfrmCargaCadastrar::CarregarRota(int pCodigo)
{
    std::unique_ptr<TRota> rota;
    ComClasse([&] { rota = TRota::PegarRota(pCodigo); });
    vgRota = std::move(rota);
    {
        const QSignalBlocker bloqueio(edtCodigoRota);
        edtCodigoRota->setText(QString::number(vgRota->Codigo()));
    }
    edtRota->setText(vgRota->Nome());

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
    if (motorista)
        SelecionarMotorista(motorista->Nome());
    if (caminhao)
        SelecionarCaminhao(caminhao->Placa(), caminhao->Nome());
    SelecionouCaminhao();

    // The route's clients, none ticked.
    const TDataPacket daRota = vgRota->ListarClientes();
    TDataPacket clientes({TFieldDef(Ativo, ftInteger), TFieldDef(u"cdCliente"_s, ftInteger),
                          TFieldDef(u"nmCliente"_s, ftString), TFieldDef(u"cdRota"_s, ftInteger),
                          TFieldDef(u"OrdemRota"_s, ftInteger)});
    for (int i = 0; i < daRota.RecordCount(); ++i)
        clientes.AppendRow({0, daRota.AsInteger(i, u"cdCliente"_s), daRota.AsString(i, u"nmCliente"_s),
                            vgRota->Codigo(), daRota.AsInteger(i, u"OrdemRota"_s)});
    MostrarClientes(clientes);
}

// ---------------------------------------------------------------- filter and save

std::pair<QDate, QDate> TfrmCargaCadastrar::LerDatas()
{
    QDate inicial = ValidarData(edtDataInicial, u"Data Inicial"_s);
    QDate final = ValidarData(edtDataFinal, u"Data Final"_s);
    if (final < inicial) {
        std::swap(inicial, final);
        edtDataInicial->setText(inicial.toString(FormatoData));
        edtDataFinal->setText(final.toString(FormatoData));
    }
    return {inicial, final};
}

void TfrmCargaCadastrar::Filtrar()
{
    if (!vgCarga)
        return;
    const auto [inicial, final] = LerDatas();
    if (!vgRota) {
        edtCodigoRota->setFocus();
        LogException(u"Selecione uma Rota!"_s);
    }
    cdsSaidas.Close();
    TDataPacket saidas;
    ComClasse([&] {
        saidas =
            vgCarga->FiltrarSaidas(vgRota->Codigo(), cdsTipos.Data(), cdsSetores.Data(), cdsClientes.Data(),
                                   QDateTime(inicial, QTime(0, 0)), QDateTime(final, QTime(0, 0)));
    });
    MostrarSaidas(saidas);
    chkTodosSaidas->setChecked(false);
    AtualizarTotais();
    pgcCarga->setCurrentWidget(tabSaidas);
}

void TfrmCargaCadastrar::SalvarRegistro()
{
    TfrmPadrao::SalvarRegistro();
    if (!vgCarga || Fechada())
        Abort();
    if (!vgRota || edtCodigoRota->text().trimmed().isEmpty()) {
        edtCodigoRota->setFocus();
        LogException(u"Informe a Rota!"_s);
    }
    const int motorista = LinhaDoMotorista();
    if (motorista < 0) {
        cbbMotorista->setFocus();
        LogException(u"Selecione um Motorista!"_s);
    }
    const int caminhao = LinhaDoCaminhao();
    if (caminhao < 0) {
        cbbCaminhao->setFocus();
        LogException(u"Selecione um Caminhão!"_s);
    }
    QString motivo;
    if (FVolumeExcedido)
        motivo = u"O Volume da Carga está acima da capacidade do Caminhão."_s;
    else if (FPesoExcedido)
        motivo = u"O Peso da Carga está acima da capacidade do Caminhão."_s;
    if (!motivo.isEmpty()) {
        if (TDialogo::Mensagem(u"Operação não permitida!\r\n"_s + motivo +
                                   u"\r\nDeseja salvar a Carga assim mesmo?"_s,
                               u"Atenção"_s, TIcone::Aviso, mbYes | mbNo) != mbYes)
            LogException(u"Operação cancelada!"_s);
        ValidarPermissao(52);
    }
    const auto [inicial, final] = LerDatas();
    vgCarga->setDataInicial(QDateTime(inicial, QTime(0, 0)));
    vgCarga->setDataFinal(QDateTime(final, QTime(0, 0)));
    try {
        vgCarga->Salvar(vgRota->Codigo(), FMotoristas.AsInteger(motorista, u"cdMotorista"_s),
                        FCaminhoes.AsInteger(caminhao, u"cdCaminhao"_s), cdsTipos.Data(), cdsSetores.Data(),
                        cdsClientes.Data(), cdsSaidas.Active() ? cdsSaidas.Data() : TDataPacket(),
                        *vgHistorico);
    } catch (const Exception& e) {
        if (e.HelpContext() == 1) {
            edtCodigoRota->setFocus();
        } else if (e.HelpContext() == 2 || e.HelpContext() == 3) {
            const QString transportadora = cbbTransportadora->currentText();
            PreencherTransportadoras();
            SelecionarTransportadora(transportadora);
            if (e.HelpContext() == 2) {
                PreencherMotoristas();
                cbbMotorista->setFocus();
            } else {
                PreencherCaminhoes();
                SelecionouCaminhao();
                cbbCaminhao->setFocus();
            }
        }
        LogException(e.Message());
    }
    {
        const QSignalBlocker bloqueio(edtCodigoCarga);
        edtCodigoCarga->setText(QString::number(vgCarga->Codigo()));
    }
    edtStatus->setText(vgCarga->Status().Nome());
}

void TfrmCargaCadastrar::ExcluirRegistro()
{
    TfrmPadrao::ExcluirRegistro();
    if (!vgCarga || vgCarga->Codigo() == 0)
        Abort();
    const int codigo = vgCarga->Codigo();
    ComAguarde([&] { ComClasse([&] { TCarga::Excluir(codigo, *vgHistorico); }); });
}

// ---------------------------------------------------------------- search, print, export

void TfrmCargaCadastrar::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    if (btnPesquisarCarga->isEnabled()) {
        const int carga = TfrmCargaPesquisar::Escolher(this);
        if (carga != 0)
            PegarCarga(QString::number(carga));
        return;
    }
    if (!btnPesquisarRota->isEnabled())
        return;
    const int rota = TfrmRotaPesquisar::Escolher(this);
    if (rota == 0)
        return;
    vgRota.reset();
    PassoDaRota(rota);
}

void TfrmCargaCadastrar::Imprimir()
{
    TfrmPadrao::Imprimir();
    if (!Fechada())
        return;
    const TMotorista* motorista = vgCarga->Motorista();
    const TCaminhao* caminhao = vgCarga->Caminhao();
    QString transportadora;
    if (motorista && motorista->CodigoTransportadora() > 0)
        transportadora = TTransportadora::PegarTransportadora(motorista->CodigoTransportadora())->Nome();
    TDataPacket cabecalho({TFieldDef(u"cdCarga"_s, ftInteger), TFieldDef(u"cdRota"_s, ftInteger),
                           TFieldDef(u"nmRota"_s, ftString), TFieldDef(u"nmTransportadora"_s, ftString),
                           TFieldDef(u"nmMotorista"_s, ftString), TFieldDef(u"nmCaminhao"_s, ftString),
                           TFieldDef(u"Placa"_s, ftString), TFieldDef(u"VolumeCarga"_s, ftFloat),
                           TFieldDef(u"PesoCarga"_s, ftFloat)});
    cabecalho.AppendRow({vgCarga->Codigo(), vgCarga->CodigoRota(), vgRota ? vgRota->Nome() : QString(),
                         transportadora, motorista ? motorista->Nome() : QString(),
                         caminhao ? caminhao->Nome() : QString(), caminhao ? caminhao->Placa() : QString(),
                         static_cast<double>(vgCarga->VolumeCarga()) / 1000000.0,
                         static_cast<double>(vgCarga->PesoCarga()) / 1000.0});

    // Only the ticked clients, the last of the route first; the orders by code. Filter,
    // orders and grids come back also when printing fails.
    const QString filtro = cdsClientes.Filter();
    const bool filtrado = cdsClientes.Filtered();
    const QString indiceClientes = cdsClientes.IndexFieldNames();
    const QString indiceSaidas = cdsSaidas.IndexFieldNames();
    cdsClientes.DisableControls();
    cdsSaidas.DisableControls();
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
    if (!Fechada() || !cdsSaidas.Active() || cdsSaidas.IsEmpty())
        return;
    cdsSaidas.First();
    ExportarExcel(cdsSaidas);
}
