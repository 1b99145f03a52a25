/*
 * Edits one route together with the sequence of its clients. From the idle state, a typed code or
 * the search leads to CarregarRota and Novo starts an empty route; both pass through Habilitar,
 * which fills the lists before a value can be selected in them. While editing, cdsClientes holds
 * the working sequence: each change copies it to a list, lets TRota alter the list and writes it
 * back. SalvarRegistro checks the fields and passes everything to TRota::Salvar at once. vgRota
 * and vgCliente are null when no route or client is loaded.
 */
#include "masterdata/uFrmRotaCadastrar.h"
#include "ui_uFrmRotaCadastrar.h"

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
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString ColunaRemover = u"Remover"_s;

// ExibirRota finds the route's truck again by this exact text, for example "ABC1234 | Truck 1".
// List entries and search must both be built here, or findText no longer matches.
QString textoDoCaminhao(const QString& placa, const QString& nome)
{
    return placa + u" | "_s + nome;
}
} // namespace

TfrmRotaCadastrar::TfrmRotaCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmRotaCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroRotas);
    SoNumeros(ui->edtCodigo);
    SoNumeros(ui->edtCodigoCliente);
    SoNumeros(ui->edtOrdem);
    ui->dbgClientes->setDataSet(&cdsClientes);

    // Remover holds no data and MostrarSequencia leaves it unset. It exists to give the grid a
    // column for the delete image, whose click runs RemoverCliente.
    cdsClientes.CreateDataSet({TFieldDef(u"cdCliente"_s, ftInteger, 0, u"Código"_s),
                               TFieldDef(u"nmCliente"_s, ftString, 255, u"Cliente"_s),
                               TFieldDef(u"OrdemRota"_s, ftInteger, 0, u"Ordem"_s),
                               TFieldDef(ColunaRemover, ftString, 1, u" "_s)});
    ColunaDeImagem(ui->dbgClientes, cdsClientes.FieldByName(ColunaRemover).Index(),
                   u":/frame/resources/barra/excluir.png"_s,
                   [this] { Tratar([this] { RemoverCliente(); }); });

    LigarCampoCodigo(ui->edtCodigo, [this](const QString& texto) { CarregarRota(texto); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->btnPesquisarCliente, &QToolButton::clicked, this,
            [this] { Tratar([this] { Pesquisar(); }); });
    // Drivers and trucks belong to a carrier, so a new carrier refills both lists. FPreenchendo
    // holds this back while code fills the carrier list and refills the dependent lists itself.
    connect(ui->cbbTransportadora, &QComboBox::currentIndexChanged, this, [this] {
        if (FPreenchendo)
            return;
        Tratar([this] {
            PreencherMotoristas();
            PreencherCaminhoes();
        });
    });
    // textEdited fires for typing but not for setText, so CarregarCliente can rewrite the code
    // without losing the client. Typing drops the loaded client at once; otherwise InserirCliente
    // could insert one that no longer matches the code on screen.
    connect(ui->edtCodigoCliente, &QLineEdit::textEdited, this, [this] { LimparCliente(); });
    connect(ui->edtCodigoCliente, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { CarregarCliente(); }); });
    connect(ui->btnInserirCliente, &QToolButton::clicked, this,
            [this] { Tratar([this] { InserirCliente(); }); });

    // Virtual calls made in a constructor reach this class's own versions, so an override in a
    // derived class would not run here.
    Limpar();
    Desabilitar();
}

TfrmRotaCadastrar::~TfrmRotaCadastrar() = default;

// ---------------------------------------------------------------- lists

void TfrmRotaCadastrar::PreencherStatus()
{
    const TDataPacket status = TRotaStatus::ListarStatus();
    ui->cbbStatus->clear();
    for (int i = 0; i < status.RecordCount(); ++i)
        ui->cbbStatus->addItem(status.AsString(i, u"nmRotaStatus"_s), status.AsInteger(i, u"cdRotaStatus"_s));
    // An empty list leaves index -1, which SalvarRegistro refuses.
    ui->cbbStatus->setCurrentIndex(ui->cbbStatus->count() > 0 ? 0 : -1);
}

void TfrmRotaCadastrar::PreencherTiposCaixa()
{
    // The rows are removed from last to first because each removal shifts the rows behind it.
    // Going forward would skip the row after a removed one.
    TDataPacket tipos = TCaixaTipo::Pesquisar({}, {}, {}, u"1"_s);
    // Type 0, the manufacturer's case, is no box type for a route.
    for (int i = tipos.RecordCount() - 1; i >= 0; --i)
        if (tipos.AsInteger(i, u"cdCaixaTipo"_s) == 0)
            tipos.RemoveRow(i);
    PreencherLista(ui->cbbTipoCaixa, tipos, u"cdCaixaTipo"_s, u"nmCaixaTipo"_s);
    ui->cbbTipoCaixa->setCurrentIndex(ui->cbbTipoCaixa->count() > 0 ? 0 : -1);
}

void TfrmRotaCadastrar::PreencherTransportadoras()
{
    // The blocker silences the carrier's change handler, so callers have to refill the drivers and
    // trucks that depend on it. Habilitar does both; SalvarRegistro does the one that was refused.
    const QSignalBlocker bloqueio(ui->cbbTransportadora);
    PreencherLista(ui->cbbTransportadora, TTransportadora::Pesquisar({}, {}, u"1"_s), u"cdTransportadora"_s,
                   u"nmTransportadora"_s);
    ui->cbbTransportadora->setCurrentIndex(ui->cbbTransportadora->count() > 0 ? 0 : -1);
}

void TfrmRotaCadastrar::PreencherMotoristas()
{
    // Cleared before the carrier is checked, so that without a carrier the list ends up empty
    // instead of keeping the previous carrier's drivers.
    ui->cbbMotorista->clear();
    const int transportadora = CodigoDaLista(ui->cbbTransportadora);
    if (transportadora == 0)
        return;
    PreencherLista(ui->cbbMotorista,
                   TMotorista::Pesquisar({}, {}, {}, u"1"_s, QString::number(transportadora)),
                   u"cdMotorista"_s, u"nmMotorista"_s);
    ui->cbbMotorista->setCurrentIndex(ui->cbbMotorista->count() > 0 ? 0 : -1);
}

void TfrmRotaCadastrar::PreencherCaminhoes()
{
    ui->cbbCaminhao->clear();
    const int transportadora = CodigoDaLista(ui->cbbTransportadora);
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
    // Sorts by plate, then by name when plates are equal; rows equal in both keep the packet's
    // order. The comparison goes by character code, so uppercase letters come before lowercase
    // ones.
    std::stable_sort(itens.begin(), itens.end(), [](const TItem& a, const TItem& b) {
        return a.Placa != b.Placa ? a.Placa < b.Placa : a.Nome < b.Nome;
    });
    for (const TItem& item : std::as_const(itens))
        ui->cbbCaminhao->addItem(textoDoCaminhao(item.Placa, item.Nome), item.Codigo);
    ui->cbbCaminhao->setCurrentIndex(ui->cbbCaminhao->count() > 0 ? 0 : -1);
}

// ---------------------------------------------------------------- modes

void TfrmRotaCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(true);
    ui->btnPesquisar->setEnabled(true);
    for (QWidget* campo : std::initializer_list<QWidget*>{
             ui->edtNome, ui->cbbStatus, ui->cbbTipoCaixa, ui->cbbTransportadora, ui->cbbMotorista,
             ui->cbbCaminhao, ui->edtCodigoCliente, ui->btnPesquisarCliente, ui->edtCliente, ui->edtOrdem,
             ui->btnInserirCliente, ui->dbgClientes})
        campo->setEnabled(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TfrmRotaCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(false);
    ui->btnPesquisar->setEnabled(false);
    for (QWidget* campo : std::initializer_list<QWidget*>{
             ui->edtNome, ui->cbbStatus, ui->cbbTipoCaixa, ui->cbbTransportadora, ui->cbbMotorista,
             ui->cbbCaminhao, ui->edtCodigoCliente, ui->btnPesquisarCliente, ui->edtCliente, ui->edtOrdem,
             ui->btnInserirCliente, ui->dbgClientes})
        campo->setEnabled(true);
    // The carrier list has to be complete before the two calls at the end, which read the selected
    // carrier. They run once here, not through the change handler.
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
    // An enabled code field means the window is idle: CarregarRota calls this with the code just
    // typed, which must stay. A disabled one means an edit is ending, so the code goes too. Novo
    // starts from idle and therefore clears the field itself.
    if (!ui->edtCodigo->isEnabled())
        ui->edtCodigo->clear();
    ui->edtNome->clear();
    for (QComboBox* campo :
         {ui->cbbStatus, ui->cbbTipoCaixa, ui->cbbTransportadora, ui->cbbMotorista, ui->cbbCaminhao}) {
        // Without the blocker, clearing the carrier would run its change handler in the middle of
        // the cleanup.
        const QSignalBlocker bloqueio(campo);
        campo->clear();
    }
    ui->edtCodigoCliente->clear();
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
    ui->edtCodigo->clear();
    Limpar();
    // SalvarRegistro aborts when vgRota is null, so a new route needs this object before editing
    // starts. Its code field stays blank and is read as 0 on saving.
    vgRota = std::make_unique<TRota>();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar, aPesquisar});
    ui->edtNome->setFocus();
}

// ---------------------------------------------------------------- route

void TfrmRotaCadastrar::CarregarRota(const QString& pTexto)
{
    // Leaving the code field during an edit, or with nothing typed, must not replace what is on
    // screen.
    if (vgHabilitado || pTexto.trimmed().isEmpty())
        return;
    bool numero = false;
    // The flag turns false for text such as "12a" and also for a number too large for int, such as
    // 99999999999. Both end in the not found message.
    const int codigo = pTexto.trimmed().toInt(&numero);
    Limpar();
    try {
        if (!numero)
            LogException(u"Código da Rota não encontrado!"_s);
        std::unique_ptr<TRota> rota = TRota::PegarRota(codigo);
        // Code 0 in the returned object marks a route that may not be changed; its name is still
        // filled in for the message.
        if (rota->Codigo() == 0)
            LogException(u"Rota bloqueada!\rA rota \""_s + rota->Nome() + u"\" não pode ser alterada."_s);
        // vgRota takes the object only after every check has passed, so a refused route is never
        // held as the one being edited.
        vgRota = std::move(rota);
    } catch (const Exception&) {
        // Limpar kept the typed code because the field is enabled, so a failed load removes it
        // here. The exception then goes on to the caller.
        ui->edtCodigo->clear();
        ui->edtCodigo->setFocus();
        throw;
    }
    // Habilitar must come before ExibirRota: it fills the lists in which ExibirRota selects the
    // route's values.
    Habilitar();
    ExibirRota();
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir, aPesquisar});
}

void TfrmRotaCadastrar::ExibirRota()
{
    {
        const QSignalBlocker bloqueio(ui->edtCodigo);
        ui->edtCodigo->setText(QString::number(vgRota->Codigo()));
    }
    ui->edtNome->setText(vgRota->Nome());
    // findText gives -1 for a status that is not in the list. The combo then shows no choice, and
    // saving asks for one.
    ui->cbbStatus->setCurrentIndex(ui->cbbStatus->findText(vgRota->Status().Nome()));
    // A negative code leaves the first box type selected, as PreencherTiposCaixa set it.
    if (vgRota->CodigoTipoCaixa() >= 0)
        ui->cbbTipoCaixa->setCurrentIndex(ui->cbbTipoCaixa->findData(vgRota->CodigoTipoCaixa()));
    const TMotorista* motorista = vgRota->Motorista();
    // This must come before the driver and truck are selected. Changing the index fires the
    // handler, which loads that carrier's drivers and trucks; if the index does not change,
    // Habilitar has already loaded them. Without a driver the carrier stays unselected.
    ui->cbbTransportadora->setCurrentIndex(
        motorista ? ui->cbbTransportadora->findData(motorista->CodigoTransportadora()) : -1);
    if (motorista)
        ui->cbbMotorista->setCurrentIndex(ui->cbbMotorista->findText(motorista->Nome()));
    const TCaminhao* caminhao = vgRota->Caminhao();
    if (caminhao)
        ui->cbbCaminhao->setCurrentIndex(
            ui->cbbCaminhao->findText(textoDoCaminhao(caminhao->Placa(), caminhao->Nome())));
    const QList<TRota::TClienteRota> lista = TRota::SequenciaDoPacote(vgRota->ListarClientes());
    MostrarSequencia(lista, lista.isEmpty() ? 0 : lista.first().Codigo);
}

void TfrmRotaCadastrar::Pesquisar()
{
    // The same action serves two searches: for a client while a route is being edited, for a route
    // when idle.
    if (vgHabilitado) {
        const int cliente = TfrmClientePesquisar::Escolher(this);
        if (cliente == 0)
            return;
        ui->edtCodigoCliente->setText(QString::number(cliente));
        // setText does not fire textEdited, so the old client is dropped by hand. Otherwise
        // choosing the client already loaded would make CarregarCliente return early and leave the
        // old order in its field.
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
    // The client's code field is left alone because this also runs on each keystroke in it.
    // InserirCliente clears the code itself.
    ui->edtCliente->clear();
    ui->edtOrdem->clear();
    vgCliente.reset();
}

void TfrmRotaCadastrar::CarregarCliente()
{
    const QString texto = ui->edtCodigoCliente->text().trimmed();
    // editingFinished can fire twice, on Enter and again on leaving the field, so a client already
    // loaded is not fetched again. The comparison is by text: with client 7 loaded, "007" differs
    // from "7", is loaded again and rewritten as "7".
    if (!vgHabilitado || texto.isEmpty() || (vgCliente && texto == QString::number(vgCliente->Codigo())))
        return;
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (!numero)
        LogException(u"Código do Cliente não encontrado!"_s);
    vgCliente = TCliente::PegarCliente(codigo);
    ui->edtCodigoCliente->setText(QString::number(vgCliente->Codigo()));
    ui->edtCliente->setText(vgCliente->Nome());
    ui->edtOrdem->setFocus();
}

QList<TRota::TClienteRota> TfrmRotaCadastrar::Sequencia() const
{
    // The dataset is the one copy of the sequence during an edit, so inserting, removing and
    // saving all start from here.
    return TRota::SequenciaDoPacote(cdsClientes.Data());
}

void TfrmRotaCadastrar::MostrarSequencia(const QList<TRota::TClienteRota>& pLista, int pCodigoAtual)
{
    // The whole sequence is rewritten, since one insertion or removal may renumber other clients.
    // The controls are off meanwhile so that the grid does not follow every row.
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
    // 0 stands for no particular client and puts the cursor on the first row.
    if (pCodigoAtual != 0)
        cdsClientes.Locate(u"cdCliente"_s, pCodigoAtual);
    else
        cdsClientes.First();
}

void TfrmRotaCadastrar::InserirCliente()
{
    if (!vgCliente) {
        ui->edtCodigoCliente->setFocus();
        LogException(u"Informe o Cliente!"_s);
    }
    // The whole text is read: a pasted text that is no number counts as 0.
    bool numero = false;
    int ordem = ui->edtOrdem->text().trimmed().toInt(&numero);
    if (!numero)
        ordem = 0;
    // Blank text, text that is no number, 0 and negative numbers all stop here. An upper limit is
    // not checked at this point; the order goes on to InserirNaSequencia as typed.
    if (ordem < 1) {
        ui->edtOrdem->setFocus();
        LogException(u"Informe a Ordem do Cliente na Rota!"_s);
    }
    QList<TRota::TClienteRota> lista = Sequencia();
    TRota::InserirNaSequencia(lista, vgCliente->Codigo(), vgCliente->Nome(), ordem);
    MostrarSequencia(lista, vgCliente->Codigo());
    ui->edtCodigoCliente->clear();
    LimparCliente();
    ui->edtCodigoCliente->setFocus();
}

void TfrmRotaCadastrar::RemoverCliente()
{
    // The image column reacts to clicks whatever the state, so an idle window or an empty list is
    // filtered out before the question.
    if (!vgHabilitado || !cdsClientes.Active() || cdsClientes.IsEmpty())
        return;
    if (TDialogo::Mensagem(u"Deseja REMOVER o Cliente selecionado?"_s, u"Remover"_s, TIcone::Pergunta,
                           mbYes | mbNo) != mbYes)
        return;
    const int codigo = cdsClientes.FieldByName(u"cdCliente"_s).AsInteger();
    QList<TRota::TClienteRota> lista = Sequencia();
    const auto posicao = std::find_if(lista.cbegin(), lista.cend(),
                                      [codigo](const TRota::TClienteRota& c) { return c.Codigo == codigo; });
    // The code was read from the same dataset as the list, so the search finds it. The distance
    // from the start is its index: with clients 10, 25 and 31 and 25 selected, it is 1.
    TRota::RemoverDaSequencia(lista, static_cast<int>(posicao - lista.cbegin()));
    MostrarSequencia(lista, 0);
}

// ---------------------------------------------------------------- save and delete

void TfrmRotaCadastrar::SalvarRegistro()
{
    if (!vgRota)
        Abort();
    // Focus is set first because LogException is relied on to throw: no check below has a return
    // after it, and the code after them assumes valid choices.
    const auto recusar = [this](QWidget* campo, const QString& mensagem) {
        campo->setFocus();
        LogException(mensagem);
    };
    bool numero = false;
    int codigo = ui->edtCodigo->text().trimmed().toInt(&numero);
    if (!numero)
        codigo = 0;
    const QString nome = ui->edtNome->text().trimmed();
    if (nome.isEmpty())
        recusar(ui->edtNome, u"Preencha o campo Nome da Rota!"_s);
    if (ui->cbbStatus->currentIndex() < 0)
        recusar(ui->cbbStatus, u"Informe o Status da Rota!"_s);
    if (ui->cbbTipoCaixa->currentIndex() < 0)
        recusar(ui->cbbTipoCaixa, u"Selecione o Tipo de Caixa!"_s);
    // The carrier is neither checked nor passed to Salvar. It serves to narrow down the drivers
    // and trucks.
    if (ui->cbbMotorista->currentIndex() < 0)
        recusar(ui->cbbMotorista, u"Selecione um Motorista!"_s);
    if (ui->cbbCaminhao->currentIndex() < 0)
        recusar(ui->cbbCaminhao, u"Selecione um Caminhão!"_s);
    vgRota->setCodigo(codigo);
    vgRota->setNome(nome);
    vgRota->setStatus(
        std::make_unique<TRotaStatus>(CodigoDaLista(ui->cbbStatus), ui->cbbStatus->currentText()));
    // A refusal carries in its help context which choice was turned down. The list concerned is
    // reloaded and focused, and the message is raised again at the end. Limpar is reached only
    // after a successful save, so a refusal keeps the user's input.
    try {
        vgRota->Salvar(CodigoDaLista(ui->cbbTipoCaixa), CodigoDaLista(ui->cbbMotorista),
                       CodigoDaLista(ui->cbbCaminhao), TRota::PacoteDaSequencia(Sequencia()), *vgHistorico);
    } catch (const Exception& e) {
        switch (e.HelpContext()) {
        case CodigoDe(RecusaRota::TipoCaixa):
            PreencherTiposCaixa();
            ui->cbbTipoCaixa->setFocus();
            break;
        case CodigoDe(RecusaRota::Motorista):
        case CodigoDe(RecusaRota::Caminhao): {
            // Refilling moves the carrier back to the first entry, so its name is kept and looked
            // up again; a carrier no longer listed gives -1. FPreenchendo stops the handler from
            // refilling both dependent lists, so a refused driver does not cost the user the
            // selected truck, nor the reverse.
            const QString transportadora = ui->cbbTransportadora->currentText();
            FPreenchendo = true;
            PreencherTransportadoras();
            ui->cbbTransportadora->setCurrentIndex(ui->cbbTransportadora->findText(transportadora));
            FPreenchendo = false;
            if (e.HelpContext() == CodigoDe(RecusaRota::Motorista)) {
                PreencherMotoristas();
                ui->cbbMotorista->setFocus();
            } else {
                PreencherCaminhoes();
                ui->cbbCaminhao->setFocus();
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
