/*
 * Shows a client with its orders, volumes and lots, and lets the user change its route.
 * CarregarCliente loads the client and fills the order list; from there the AfterScroll signals
 * carry the selection on, from order to volumes and from volume to lots. Each list routine closes
 * the datasets below it before filling its own, so no rows of an earlier selection remain. The
 * list functions are set for the whole program and copied by each window when it is built, so they
 * have to be defined before the window opens.
 */
#include "masterdata/uFrmCliente.h"
#include "ui_uFrmCliente.h"

#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmClientePesquisar.h"
#include "masterdata/uFrmRotaPesquisar.h"
#include "masterdata/uStatusSaida.h"
#include "masterdata/uStatusVolume.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTRota.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
TFrmCliente::TFontesSaidas& fontes()
{
    // A local static is built on first use, so the sources can be set at any point of start-up
    // without depending on the initialisation order of other files.
    static TFrmCliente::TFontesSaidas valor;
    return valor;
}

// Shows only the listed fields of the packet, with these titles.
void Colunas(TDataPacket& pLista, std::initializer_list<std::pair<const char16_t*, const char16_t*>> pColunas)
{
    // Hidden fields stay in the packet. Status codes and cdVolume are not shown, yet the painting
    // and the next list still read them.
    for (int i = 0; i < pLista.FieldCount(); ++i)
        pLista.Field(i).Visible = false;
    for (const auto& [nome, titulo] : pColunas) {
        TFieldDef& campo = pLista.Field(pLista.IndiceDoCampo(QString::fromUtf16(nome)));
        campo.Visible = true;
        campo.DisplayLabel = QString::fromUtf16(titulo);
    }
}

// Rows whose status field holds pStatus: red; the others white; black text, bold while
// the row is the selected one.
void PintarCancelados(TDBGrid* pGrade, TClientDataSet& pDados, const QString& pCampoStatus, int pStatus)
{
    // The grid keeps this function and the dataset is captured by reference, so the dataset has to
    // live as long as the grid paints.
    pGrade->setAoDesenhar([pGrade, &pDados, pCampoStatus, pStatus](int linha, int, TDBGrid::TCorCelula& cor) {
        // The position is looked up at each call, since SetData can replace the packet after the
        // function was installed.
        const int campo = pDados.FieldByName(pCampoStatus).Index();
        cor.Fundo =
            pDados.Valor(linha, campo).toInt() == pStatus ? TFrmCliente::CorCancelado : QColor(Qt::white);
        cor.Texto = QColor(Qt::black);
        if (cor.Selecionada) {
            QFont fonte = pGrade->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
}
} // namespace

void TFrmCliente::DefinirFontesSaidas(TFontesSaidas pFontes)
{
    // Replaces the shared set only; windows already open keep the copy taken in their constructor.
    fontes() = std::move(pFontes);
}

TFrmCliente::TFrmCliente(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmCliente>()), vgMascaras(TEndereco::MascarasDoSistema()),
      vgFontes(fontes())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroClientes);
    ui->dbgSaidas->setDataSet(&cdsSaidas);
    ui->dbgVolumes->setDataSet(&cdsVolumes);
    ui->dbgProdutos->setDataSet(&cdsProdutos);
    PintarCancelados(ui->dbgSaidas, cdsSaidas, u"CdSaidaStatus"_s, CodigoDe(StatusSaida::Cancelada));
    PintarCancelados(ui->dbgVolumes, cdsVolumes, u"cdVolumeStatus"_s, CodigoDe(StatusVolume::Cancelado));
    LigarCampoCodigo(ui->edtCodigo, [this](const QString& codigo) { CarregarCliente(codigo); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->btnPesquisarRota, &QToolButton::clicked, this,
            [this] { Tratar([this] { PesquisarRota(); }); });
    // textEdited fires for typing but not for setText. A changed code thus loses its old name at
    // once, and SalvarRegistro refuses a route without a name, while codes set by the program keep
    // theirs.
    connect(ui->edtRota, &QLineEdit::textEdited, this, [this] {
        if (ui->edtRota->isEnabled())
            ui->edtNomeRota->clear();
    });
    connect(ui->edtRota, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses the focus, so the route is looked
        // up only while a client is being edited.
        if (ui->edtRota->isEnabled() && vgHabilitado)
            Tratar([this] { ExibirNomeRota(); });
    });
    // These two connections drive the lists: a new current order reloads the volumes, and a new
    // current volume reloads the lots.
    connect(&cdsSaidas, &TClientDataSet::AfterScroll, this, [this] { Tratar([this] { ListarVolumes(); }); });
    connect(&cdsVolumes, &TClientDataSet::AfterScroll, this,
            [this] { Tratar([this] { ListarProdutos(); }); });
    Limpar();
    Desabilitar();
}

TFrmCliente::~TFrmCliente() = default;

// ---------------------------------------------------------------- client and route

void TFrmCliente::CarregarCliente(const QString& pCodigo)
{
    // Clearing first means that a code with no client leaves an empty window instead of the
    // previous client's data.
    Limpar();
    vgCliente = TCliente::PegarCliente(pCodigo.trimmed().toInt());
    ui->edtCodigo->setText(QString::number(vgCliente->Codigo()));
    ui->edtCliente->setText(vgCliente->Nome());
    const TRota* rota = vgCliente->Rota();
    ui->edtRota->setText(QString::number(rota->Codigo()));
    ui->edtNomeRota->setText(rota->Nome());
    ListarSaidas();
    // Editing starts only once client, route and orders are shown; an error raised earlier skips
    // it.
    Habilitar();
}

void TFrmCliente::ExibirNomeRota()
{
    // If PegarRota raises, the name stays empty and the route cannot be saved.
    ui->edtNomeRota->clear();
    ui->edtNomeRota->setText(TRota::PegarRota(ui->edtRota->text().trimmed().toInt())->Nome());
}

void TFrmCliente::PesquisarRota()
{
    const int codigo = TfrmRotaPesquisar::Escolher(this);
    if (codigo == 0)
        return;
    ui->edtRota->setText(QString::number(codigo));
    // setText emits neither textEdited nor editingFinished, so the name has to be fetched
    // explicitly.
    ExibirNomeRota();
}

void TFrmCliente::Pesquisar()
{
    const int codigo = TfrmClientePesquisar::Escolher(this);
    if (codigo == 0)
        return;
    CarregarCliente(QString::number(codigo));
}

// ---------------------------------------------------------------- orders, volumes, lots

void TFrmCliente::ListarSaidas()
{
    // Without a client or a source for orders all three lists are closed, not just the first.
    if (!vgCliente || !vgFontes.ListarSaidasCliente) {
        cdsSaidas.Close();
        cdsVolumes.Close();
        cdsProdutos.Close();
        return;
    }
    TDataPacket saidas = vgFontes.ListarSaidasCliente(vgCliente->Codigo());
    Colunas(saidas, {{u"NmSaidaTipo", u"Tipo"},
                     {u"CdSaida", u"Saída"},
                     {u"NmSaidaStatus", u"Status Saída"},
                     {u"DtSaida", u"Dt.Saída"},
                     {u"CdCarga", u"Carga"},
                     {u"nmCargaStatus", u"Status Carga"}});
    // Moving to the first order lists its volumes (and those their lots).
    cdsProdutos.Close();
    cdsVolumes.Close();
    // Filling comes after the closing above; in the reverse order, the volumes and lots just
    // listed through AfterScroll would be closed again.
    cdsSaidas.SetData(saidas);
    ui->dbgSaidas->setColumnWidth(saidas.IndiceDoCampo(u"NmSaidaTipo"_s), 130);
}

void TFrmCliente::ListarVolumes()
{
    // A cancelled order shows no volumes.
    if (!cdsSaidas.Active() || cdsSaidas.IsEmpty() || !vgFontes.ListarSaidasVolumesCliente ||
        cdsSaidas.FieldByName(u"CdSaidaStatus"_s).AsInteger() == CodigoDe(StatusSaida::Cancelada)) {
        // The lots belong to a volume of this order, so they go together with the volumes.
        cdsVolumes.Close();
        cdsProdutos.Close();
        return;
    }
    TDataPacket volumes =
        vgFontes.ListarSaidasVolumesCliente(cdsSaidas.FieldByName(u"CdSaida"_s).AsLargeInt());
    Colunas(volumes, {{u"nrVolume", u"Volume"},
                      {u"nmCaixaTipo", u"Caixa Tipo"},
                      {u"cdCaixa", u"Caixa"},
                      {u"nmVolumeStatus", u"Volume Status"},
                      {u"qtItens", u"Qt.Itens"},
                      {u"qtSolicitada", u"Qt.Solicitada"},
                      {u"qtAtendida", u"Qt.Atendida"},
                      {u"Peso", u"Peso"}});
    cdsProdutos.Close();
    // As with the orders, the lots are closed beforehand because this call can already list those
    // of the first volume.
    cdsVolumes.SetData(volumes);
}

void TFrmCliente::ListarProdutos()
{
    // A cancelled volume shows no lots.
    if (!cdsVolumes.Active() || cdsVolumes.IsEmpty() || !vgFontes.ListarSaidasProdutoCliente ||
        cdsVolumes.FieldByName(u"cdVolumeStatus"_s).AsInteger() == CodigoDe(StatusVolume::Cancelado)) {
        cdsProdutos.Close();
        return;
    }
    TDataPacket lotes =
        vgFontes.ListarSaidasProdutoCliente(cdsVolumes.FieldByName(u"cdVolume"_s).AsLargeInt());
    // The pallet mask for addresses of the type "PALLET", the picking mask for the others.
    TEndereco::FormatarLista(lotes, TEscolhaMascara::PeloNomeDoTipo, vgMascaras, u"NmEndereco"_s,
                             u"EnderecoFormatado"_s);
    // Runs after the formatting, since EnderecoFormatado is not among the fields the source
    // delivers; the raw NmEndereco stays hidden.
    Colunas(lotes, {{u"cdProduto", u"Código"},
                    {u"NmProduto", u"Produto"},
                    {u"NmLote", u"Lote"},
                    {u"dtVencimento", u"Vencimento"},
                    {u"qtSolicitada", u"Solicitada"},
                    {u"qtAtendida", u"Atendida"},
                    {u"nmEstoqueTipo", u"Tp.Estoque"},
                    {u"EnderecoFormatado", u"Endereço"},
                    {u"NmEnderecoTipo", u"Tipo"}});
    cdsProdutos.SetData(lotes);
    ui->dbgProdutos->setColumnWidth(lotes.IndiceDoCampo(u"cdProduto"_s), 50);
}

// ---------------------------------------------------------------- modes

void TFrmCliente::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(true);
    ui->btnPesquisar->setEnabled(true);
    ui->edtRota->setEnabled(false);
    ui->btnPesquisarRota->setEnabled(false);
    // Idle offers the search alone: this window neither creates nor deletes clients.
    HabilitarAtalhos({aPesquisar});
}

void TFrmCliente::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(false);
    ui->btnPesquisar->setEnabled(false);
    // The route is the one thing opened for editing; the client's name is not enabled here.
    ui->edtRota->setEnabled(true);
    ui->btnPesquisarRota->setEnabled(true);
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtRota->setFocus();
}

// The code goes with the client it shows; a code being typed stays.
void TFrmCliente::Limpar()
{
    // With client 15 loaded, the text "15" is cleared, but a "27" typed over it stays. The
    // comparison needs the client, so vgCliente is released at the end.
    if (vgCliente && ui->edtCodigo->text().trimmed() == QString::number(vgCliente->Codigo()))
        ui->edtCodigo->clear();
    ui->edtCliente->clear();
    ui->edtRota->clear();
    ui->edtNomeRota->clear();
    // Closed from the lots upwards, so a list is never left open below one that is already closed.
    cdsProdutos.Close();
    cdsVolumes.Close();
    cdsSaidas.Close();
    vgCliente.reset();
}

void TFrmCliente::LimparVariaveis()
{
    vgCliente.reset();
    TfrmPadrao::LimparVariaveis();
}

// ---------------------------------------------------------------- save

void TFrmCliente::SalvarRegistro()
{
    if (!vgCliente)
        Abort();
    if (ui->edtCliente->text().trimmed().isEmpty())
        LogException(u"Nome de Cliente Inválido"_s);
    // The name is the ERP's and read-only here: two clients with the same name may both
    // be given a route.
    auto rota = std::make_unique<TRota>();
    // Text that is no number becomes 0 and is refused below, just like a blank field.
    rota->setCodigo(ui->edtRota->text().trimmed().toInt());
    rota->setNome(ui->edtNomeRota->text());
    // An empty name means the code was changed without a successful lookup, so a route that was
    // not found cannot reach the client.
    if (rota->Nome().isEmpty() || rota->Codigo() == 0) {
        ui->edtRota->setFocus();
        LogException(u"Código da Rota inválido!"_s);
    }
    AtualizarHistorico();
    // The client takes ownership of the new route; rota is null from here on.
    vgCliente->setRota(std::move(rota));
    vgCliente->Salvar(*vgHistorico);
    // The client is still held at this point, so its code is cleared as well and the window is
    // ready for the next one.
    Limpar();
    ui->pgcCliente->setCurrentWidget(ui->tsCadastro);
    ui->tsCadastro->setFocus();
}
