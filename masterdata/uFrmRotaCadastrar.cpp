#include "masterdata/uFrmRotaCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTHistorico.h"
#include "masterdata/uColunaImagem.h"
#include "masterdata/uFrmCadastroTransporte.h"
#include "masterdata/uFrmClientePesquisar.h"
#include "masterdata/uFrmRotaPesquisar.h"
#include "masterdata/uRecusaRota.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTTransportadora.h"
#include "masterdata/uTCaixaTipo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString ColunaRemover = u"Remover"_s;

QString textoDoCaminhao(const QString& placa, const QString& nome)
{
    return placa + u" | "_s + nome;
}

QComboBox* lista(QWidget* pai, const QString& nome)
{
    auto* campo = new QComboBox(pai);
    campo->setObjectName(nome);
    return campo;
}
} // namespace

TfrmRotaCadastrar::TfrmRotaCadastrar(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRotaCadastrar"_s);
    setWindowTitle(u"Cadastrar Rota"_s);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroRotas);
    auto* principal = new QVBoxLayout(this);
    auto* formulario = new QFormLayout();
    principal->addLayout(formulario);
    auto* linhaCodigo = new QHBoxLayout();
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(u"edtCodigo"_s);
    edtCodigo->setMaximumWidth(100);
    SoNumeros(edtCodigo);
    btnPesquisar = new QToolButton(this);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    btnPesquisar->setText(u"..."_s);
    linhaCodigo->addWidget(edtCodigo);
    linhaCodigo->addWidget(btnPesquisar);
    linhaCodigo->addStretch();
    formulario->addRow(u"Código"_s, linhaCodigo);
    edtNome = new QLineEdit(this);
    edtNome->setObjectName(u"edtNome"_s);
    edtNome->setMaxLength(255);
    formulario->addRow(u"Nome da Rota"_s, edtNome);
    cbbStatus = lista(this, u"cbbStatus"_s);
    formulario->addRow(u"Status"_s, cbbStatus);
    cbbTipoCaixa = lista(this, u"cbbTipoCaixa"_s);
    formulario->addRow(u"Tipo de Caixa"_s, cbbTipoCaixa);
    cbbTransportadora = lista(this, u"cbbTransportadora"_s);
    formulario->addRow(u"Transportadora"_s, cbbTransportadora);
    cbbMotorista = lista(this, u"cbbMotorista"_s);
    formulario->addRow(u"Motorista"_s, cbbMotorista);
    cbbCaminhao = lista(this, u"cbbCaminhao"_s);
    formulario->addRow(u"Placa | Caminhão"_s, cbbCaminhao);

    auto* grupo = new QGroupBox(u"Clientes"_s, this);
    grupo->setObjectName(u"grpClientes"_s);
    auto* layGrupo = new QVBoxLayout(grupo);
    auto* linha = new QHBoxLayout();
    edtCodigoCliente = new QLineEdit(grupo);
    edtCodigoCliente->setObjectName(u"edtCodigoCliente"_s);
    edtCodigoCliente->setMaximumWidth(100);
    SoNumeros(edtCodigoCliente);
    btnPesquisarCliente = new QToolButton(grupo);
    btnPesquisarCliente->setObjectName(u"btnPesquisarCliente"_s);
    btnPesquisarCliente->setText(u"..."_s);
    edtCliente = new QLineEdit(grupo);
    edtCliente->setObjectName(u"edtCliente"_s);
    edtCliente->setReadOnly(true);
    edtOrdem = new QLineEdit(grupo);
    edtOrdem->setObjectName(u"edtOrdem"_s);
    edtOrdem->setMaximumWidth(60);
    SoNumeros(edtOrdem);
    btnInserirCliente = new QToolButton(grupo);
    btnInserirCliente->setObjectName(u"btnInserirCliente"_s);
    btnInserirCliente->setText(u"+"_s);
    btnInserirCliente->setToolTip(u"Inserir"_s);
    linha->addWidget(new QLabel(u"Código"_s, grupo));
    linha->addWidget(edtCodigoCliente);
    linha->addWidget(btnPesquisarCliente);
    linha->addWidget(new QLabel(u"Cliente"_s, grupo));
    linha->addWidget(edtCliente, 1);
    linha->addWidget(new QLabel(u"Ordem"_s, grupo));
    linha->addWidget(edtOrdem);
    linha->addWidget(btnInserirCliente);
    layGrupo->addLayout(linha);
    dbgClientes = new TDBGrid(grupo);
    dbgClientes->setObjectName(u"dbgClientes"_s);
    dbgClientes->setDataSet(&cdsClientes);
    layGrupo->addWidget(dbgClientes);
    principal->addWidget(grupo, 1);

    cdsClientes.CreateDataSet({TFieldDef(u"cdCliente"_s, ftInteger, 0, u"Código"_s),
                               TFieldDef(u"nmCliente"_s, ftString, 255, u"Cliente"_s),
                               TFieldDef(u"OrdemRota"_s, ftInteger, 0, u"Ordem"_s),
                               TFieldDef(ColunaRemover, ftString, 1, u" "_s)});
    ColunaDeImagem(dbgClientes, cdsClientes.FieldByName(ColunaRemover).Index(),
                   u":/frame/resources/barra/excluir.png"_s,
                   [this] { Tratar([this] { RemoverCliente(); }); });

    LigarCampoCodigo(edtCodigo, [this](const QString& texto) { CarregarRota(texto); });
    connect(btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(btnPesquisarCliente, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(cbbTransportadora, &QComboBox::currentIndexChanged, this, [this] {
        if (FPreenchendo)
            return;
        Tratar([this] {
            PreencherMotoristas();
            PreencherCaminhoes();
        });
    });
    connect(edtCodigoCliente, &QLineEdit::textEdited, this, [this] { LimparCliente(); });
    connect(edtCodigoCliente, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { CarregarCliente(); }); });
    connect(btnInserirCliente, &QToolButton::clicked, this, [this] { Tratar([this] { InserirCliente(); }); });

    Limpar();
    Desabilitar();
}

TfrmRotaCadastrar::~TfrmRotaCadastrar() = default;

// ---------------------------------------------------------------- lists

void TfrmRotaCadastrar::PreencherStatus()
{
    const TDataPacket status = TRotaStatus::ListarStatus();
    cbbStatus->clear();
    for (int i = 0; i < status.RecordCount(); ++i)
        cbbStatus->addItem(status.AsString(i, u"nmRotaStatus"_s), status.AsInteger(i, u"cdRotaStatus"_s));
    cbbStatus->setCurrentIndex(cbbStatus->count() > 0 ? 0 : -1);
}

void TfrmRotaCadastrar::PreencherTiposCaixa()
{
    TDataPacket tipos = TCaixaTipo::Pesquisar({}, {}, {}, u"1"_s);
    // Type 0, the manufacturer's case, is no box type for a route.
    for (int i = tipos.RecordCount() - 1; i >= 0; --i)
        if (tipos.AsInteger(i, u"cdCaixaTipo"_s) == 0)
            tipos.RemoveRow(i);
    PreencherLista(cbbTipoCaixa, tipos, u"cdCaixaTipo"_s, u"nmCaixaTipo"_s);
    cbbTipoCaixa->setCurrentIndex(cbbTipoCaixa->count() > 0 ? 0 : -1);
}

void TfrmRotaCadastrar::PreencherTransportadoras()
{
    const QSignalBlocker bloqueio(cbbTransportadora);
    PreencherLista(cbbTransportadora, TTransportadora::Pesquisar({}, {}, u"1"_s), u"cdTransportadora"_s,
                   u"nmTransportadora"_s);
    cbbTransportadora->setCurrentIndex(cbbTransportadora->count() > 0 ? 0 : -1);
}

void TfrmRotaCadastrar::PreencherMotoristas()
{
    cbbMotorista->clear();
    const int transportadora = CodigoDaLista(cbbTransportadora);
    if (transportadora == 0)
        return;
    PreencherLista(cbbMotorista, TMotorista::Pesquisar({}, {}, {}, u"1"_s, QString::number(transportadora)),
                   u"cdMotorista"_s, u"nmMotorista"_s);
    cbbMotorista->setCurrentIndex(cbbMotorista->count() > 0 ? 0 : -1);
}

void TfrmRotaCadastrar::PreencherCaminhoes()
{
    cbbCaminhao->clear();
    const int transportadora = CodigoDaLista(cbbTransportadora);
    if (transportadora == 0)
        return;
    const TDataPacket caminhoes = TCaminhao::Pesquisar({}, {}, {}, u"1"_s, QString::number(transportadora));
    struct TItem
    {
        QString Placa;
        QString Nome;
        int Codigo;
    };
    QList<TItem> itens;
    for (int i = 0; i < caminhoes.RecordCount(); ++i)
        itens.append({caminhoes.AsString(i, u"Placa"_s), caminhoes.AsString(i, u"nmCaminhao"_s),
                      caminhoes.AsInteger(i, u"cdCaminhao"_s)});
    std::stable_sort(itens.begin(), itens.end(), [](const TItem& a, const TItem& b) {
        return a.Placa != b.Placa ? a.Placa < b.Placa : a.Nome < b.Nome;
    });
    for (const TItem& item : std::as_const(itens))
        cbbCaminhao->addItem(textoDoCaminhao(item.Placa, item.Nome), item.Codigo);
    cbbCaminhao->setCurrentIndex(cbbCaminhao->count() > 0 ? 0 : -1);
}

// ---------------------------------------------------------------- modes

void TfrmRotaCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    edtCodigo->setEnabled(true);
    btnPesquisar->setEnabled(true);
    for (QWidget* campo : std::initializer_list<QWidget*>{
             edtNome, cbbStatus, cbbTipoCaixa, cbbTransportadora, cbbMotorista, cbbCaminhao, edtCodigoCliente,
             btnPesquisarCliente, edtCliente, edtOrdem, btnInserirCliente, dbgClientes})
        campo->setEnabled(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TfrmRotaCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    edtCodigo->setEnabled(false);
    btnPesquisar->setEnabled(false);
    for (QWidget* campo : std::initializer_list<QWidget*>{
             edtNome, cbbStatus, cbbTipoCaixa, cbbTransportadora, cbbMotorista, cbbCaminhao, edtCodigoCliente,
             btnPesquisarCliente, edtCliente, edtOrdem, btnInserirCliente, dbgClientes})
        campo->setEnabled(true);
    FPreenchendo = true;
    PreencherStatus();
    PreencherTiposCaixa();
    PreencherTransportadoras();
    FPreenchendo = false;
    PreencherMotoristas();
    PreencherCaminhoes();
}

void TfrmRotaCadastrar::Limpar()
{
    if (!edtCodigo->isEnabled())
        edtCodigo->clear();
    edtNome->clear();
    for (QComboBox* campo : {cbbStatus, cbbTipoCaixa, cbbTransportadora, cbbMotorista, cbbCaminhao}) {
        const QSignalBlocker bloqueio(campo);
        campo->clear();
    }
    edtCodigoCliente->clear();
    LimparCliente();
    cdsClientes.EmptyDataSet();
    vgRota.reset();
}

void TfrmRotaCadastrar::LimparVariaveis()
{
    vgRota.reset();
    vgCliente.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmRotaCadastrar::Novo()
{
    edtCodigo->clear();
    Limpar();
    vgRota = std::make_unique<TRota>();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar, aPesquisar});
    edtNome->setFocus();
}

// ---------------------------------------------------------------- route

void TfrmRotaCadastrar::CarregarRota(const QString& pTexto)
{
    if (vgHabilitado || pTexto.trimmed().isEmpty())
        return;
    bool numero = false;
    const int codigo = pTexto.trimmed().toInt(&numero);
    Limpar();
    try {
        if (!numero)
            LogException(u"Código da Rota não encontrado!"_s);
        std::unique_ptr<TRota> rota = TRota::PegarRota(codigo);
        if (rota->Codigo() == 0)
            LogException(u"Rota bloqueada!\rA rota \""_s + rota->Nome() + u"\" não pode ser alterada."_s);
        vgRota = std::move(rota);
    } catch (const Exception&) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        throw;
    }
    Habilitar();
    ExibirRota();
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir, aPesquisar});
}

void TfrmRotaCadastrar::ExibirRota()
{
    {
        const QSignalBlocker bloqueio(edtCodigo);
        edtCodigo->setText(QString::number(vgRota->Codigo()));
    }
    edtNome->setText(vgRota->Nome());
    cbbStatus->setCurrentIndex(cbbStatus->findText(vgRota->Status().Nome()));
    if (vgRota->CodigoTipoCaixa() >= 0)
        cbbTipoCaixa->setCurrentIndex(cbbTipoCaixa->findData(vgRota->CodigoTipoCaixa()));
    const TMotorista* motorista = vgRota->Motorista();
    cbbTransportadora->setCurrentIndex(
        motorista ? cbbTransportadora->findData(motorista->CodigoTransportadora()) : -1);
    if (motorista)
        cbbMotorista->setCurrentIndex(cbbMotorista->findText(motorista->Nome()));
    const TCaminhao* caminhao = vgRota->Caminhao();
    if (caminhao)
        cbbCaminhao->setCurrentIndex(
            cbbCaminhao->findText(textoDoCaminhao(caminhao->Placa(), caminhao->Nome())));
    const TDataPacket clientes = vgRota->ListarClientes();
    QList<TRota::TClienteRota> lista;
    for (int i = 0; i < clientes.RecordCount(); ++i)
        lista.append({clientes.AsInteger(i, u"cdCliente"_s), clientes.AsString(i, u"nmCliente"_s),
                      clientes.AsInteger(i, u"OrdemRota"_s)});
    MostrarSequencia(lista, lista.isEmpty() ? 0 : lista.first().Codigo);
}

void TfrmRotaCadastrar::Pesquisar()
{
    if (vgHabilitado) {
        const int cliente = TfrmClientePesquisar::Escolher(this);
        if (cliente == 0)
            return;
        edtCodigoCliente->setText(QString::number(cliente));
        LimparCliente();
        CarregarCliente();
        return;
    }
    const int rota = TfrmRotaPesquisar::Escolher(this);
    if (rota == 0)
        return;
    CarregarRota(QString::number(rota));
}

// ---------------------------------------------------------------- clients

void TfrmRotaCadastrar::LimparCliente()
{
    edtCliente->clear();
    edtOrdem->clear();
    vgCliente.reset();
}

void TfrmRotaCadastrar::CarregarCliente()
{
    const QString texto = edtCodigoCliente->text().trimmed();
    if (!vgHabilitado || texto.isEmpty() || (vgCliente && texto == QString::number(vgCliente->Codigo())))
        return;
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (!numero)
        LogException(u"Código do Cliente não encontrado!"_s);
    vgCliente = TCliente::PegarCliente(codigo);
    edtCodigoCliente->setText(QString::number(vgCliente->Codigo()));
    edtCliente->setText(vgCliente->Nome());
    edtOrdem->setFocus();
}

QList<TRota::TClienteRota> TfrmRotaCadastrar::Sequencia() const
{
    QList<TRota::TClienteRota> lista;
    const TDataPacket dados = cdsClientes.Data();
    for (int i = 0; i < dados.RecordCount(); ++i)
        lista.append({dados.AsInteger(i, u"cdCliente"_s), dados.AsString(i, u"nmCliente"_s),
                      dados.AsInteger(i, u"OrdemRota"_s)});
    std::stable_sort(
        lista.begin(), lista.end(),
        [](const TRota::TClienteRota& a, const TRota::TClienteRota& b) { return a.Ordem < b.Ordem; });
    return lista;
}

void TfrmRotaCadastrar::MostrarSequencia(const QList<TRota::TClienteRota>& pLista, int pCodigoAtual)
{
    cdsClientes.DisableControls();
    cdsClientes.EmptyDataSet();
    for (const TRota::TClienteRota& c : pLista) {
        cdsClientes.Append();
        cdsClientes.FieldByName(u"cdCliente"_s).setValue(c.Codigo);
        cdsClientes.FieldByName(u"nmCliente"_s).setValue(c.Nome);
        cdsClientes.FieldByName(u"OrdemRota"_s).setValue(c.Ordem);
        cdsClientes.Post();
    }
    cdsClientes.EnableControls();
    if (pCodigoAtual != 0)
        cdsClientes.Locate(u"cdCliente"_s, pCodigoAtual);
    else
        cdsClientes.First();
}

void TfrmRotaCadastrar::InserirCliente()
{
    if (!vgCliente) {
        edtCodigoCliente->setFocus();
        LogException(u"Informe o Cliente!"_s);
    }
    // The whole text is read: a pasted text that is no number counts as 0.
    bool numero = false;
    int ordem = edtOrdem->text().trimmed().toInt(&numero);
    if (!numero)
        ordem = 0;
    if (ordem < 1) {
        edtOrdem->setFocus();
        LogException(u"Informe a Ordem do Cliente na Rota!"_s);
    }
    QList<TRota::TClienteRota> lista = Sequencia();
    TRota::InserirNaSequencia(lista, vgCliente->Codigo(), vgCliente->Nome(), ordem);
    MostrarSequencia(lista, vgCliente->Codigo());
    edtCodigoCliente->clear();
    LimparCliente();
    edtCodigoCliente->setFocus();
}

void TfrmRotaCadastrar::RemoverCliente()
{
    if (!vgHabilitado || !cdsClientes.Active() || cdsClientes.IsEmpty())
        return;
    if (TDialogo::Mensagem(u"Deseja REMOVER o Cliente selecionado?"_s, u"Remover"_s, TIcone::Pergunta,
                           mbYes | mbNo) != mbYes)
        return;
    const int codigo = cdsClientes.FieldByName(u"cdCliente"_s).AsInteger();
    QList<TRota::TClienteRota> lista = Sequencia();
    const auto posicao = std::find_if(lista.cbegin(), lista.cend(),
                                      [codigo](const TRota::TClienteRota& c) { return c.Codigo == codigo; });
    TRota::RemoverDaSequencia(lista, static_cast<int>(posicao - lista.cbegin()));
    MostrarSequencia(lista, 0);
}

// ---------------------------------------------------------------- save and delete

void TfrmRotaCadastrar::SalvarRegistro()
{
    if (!vgRota)
        Abort();
    const auto recusar = [this](QWidget* campo, const QString& mensagem) {
        campo->setFocus();
        LogException(mensagem);
    };
    bool numero = false;
    int codigo = edtCodigo->text().trimmed().toInt(&numero);
    if (!numero)
        codigo = 0;
    const QString nome = edtNome->text().trimmed();
    if (nome.isEmpty())
        recusar(edtNome, u"Preencha o campo Nome da Rota!"_s);
    if (cbbStatus->currentIndex() < 0)
        recusar(cbbStatus, u"Informe o Status da Rota!"_s);
    if (cbbTipoCaixa->currentIndex() < 0)
        recusar(cbbTipoCaixa, u"Selecione o Tipo de Caixa!"_s);
    if (cbbMotorista->currentIndex() < 0)
        recusar(cbbMotorista, u"Selecione um Motorista!"_s);
    if (cbbCaminhao->currentIndex() < 0)
        recusar(cbbCaminhao, u"Selecione um Caminhão!"_s);
    vgRota->setCodigo(codigo);
    vgRota->setNome(nome);
    vgRota->setStatus(std::make_unique<TRotaStatus>(CodigoDaLista(cbbStatus), cbbStatus->currentText()));
    TDataPacket clientes({{u"cdCliente"_s, ftInteger}, {u"OrdemRota"_s, ftInteger}});
    for (const TRota::TClienteRota& c : Sequencia())
        clientes.AppendRow({c.Codigo, c.Ordem});
    try {
        vgRota->Salvar(CodigoDaLista(cbbTipoCaixa), CodigoDaLista(cbbMotorista), CodigoDaLista(cbbCaminhao),
                       clientes, *vgHistorico);
    } catch (const Exception& e) {
        switch (e.HelpContext()) {
        case CodigoDe(RecusaRota::TipoCaixa):
            PreencherTiposCaixa();
            cbbTipoCaixa->setFocus();
            break;
        case CodigoDe(RecusaRota::Motorista):
        case CodigoDe(RecusaRota::Caminhao): {
            const QString transportadora = cbbTransportadora->currentText();
            FPreenchendo = true;
            PreencherTransportadoras();
            cbbTransportadora->setCurrentIndex(cbbTransportadora->findText(transportadora));
            FPreenchendo = false;
            if (e.HelpContext() == CodigoDe(RecusaRota::Motorista)) {
                PreencherMotoristas();
                cbbMotorista->setFocus();
            } else {
                PreencherCaminhoes();
                cbbCaminhao->setFocus();
            }
            break;
        }
        default:
            break;
        }
        LogException(e.Message());
    }
    Limpar();
}

void TfrmRotaCadastrar::ExcluirRegistro()
{
    if (!vgRota)
        Abort();
    TRota::Excluir(vgRota->Codigo(), *vgHistorico);
}
