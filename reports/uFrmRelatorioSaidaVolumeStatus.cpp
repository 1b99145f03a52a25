/*
 * Builds a filter row, a grid and a block of totals, and fills them from one status query.
 * Pesquisar turns the two combo choices back into codes, loads the returned packet into cdsSaidas
 * and lays out the columns; AtualizarTotais then recomputes the labels from that dataset and
 * decides which shortcuts are on. The grid's paint callback, the export and the double click read
 * the same dataset, so they depend on its field names. The constant tables at the top tie those
 * names to colours and totals.
 */
#include "reports/uFrmRelatorioSaidaVolumeStatus.h"

#include "frame/uBotoesExportar.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uFrmCadastroTransporte.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTCaixaTipo.h"
#include "outbound/uTSaidaVolume.h"
#include "reports/uJanelasSaida.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Fixed backgrounds for the two columns that are not measured against the order's number of
// volumes.
const QColor CorVolumes(214, 241, 245);
const QColor CorCaixaFechada(224, 217, 225);

// The status counts, coloured against Volumes.
const char16_t* const Contagens[] = {u"Processados",   u"Impressos",  u"EmSeparacao", u"Separados",
                                     u"EmConferencia", u"Conferidos", u"EmExpedicao", u"Carregados",
                                     u"EmTransito",    u"Entregues",  u"Cancelados"};

// The totals: caption, the field summed ("" for the number of rows), the label and the
// total's name.
struct TTotal
{
    const char16_t* Rotulo;
    const char16_t* Campo;
    const char16_t* Nome;
    const char16_t* Agregado;
};
// The constructor makes one label per entry in this order and AtualizarTotais pairs label and
// entry by index, so a new entry gets its label and its sum with no other change. Agregado is the
// key under which Total() finds the number.
const TTotal Totais[] = {
    {u"Saídas: ", u"", u"lblTotalSaidas", u"TotalSaidas"},
    {u"Volumes: ", u"Volumes", u"lblTotalVolumes", u"TotalVolumes"},
    {u"Cxa. Fechada: ", u"CxaFechada", u"lblTotalCaixaFechada", u"TotalCaixaFechada"},
    {u"Processados: ", u"Processados", u"lblTotalProcessados", u"TotalProcessados"},
    {u"Impressos: ", u"Impressos", u"lblTotalImpressos", u"TotalImpressos"},
    {u"Em Separação: ", u"EmSeparacao", u"lblTotalEmSeparacao", u"TotalEmSeparacao"},
    {u"Separados: ", u"Separados", u"lblTotalSeparados", u"TotalSeparados"},
    {u"Em Conferência: ", u"EmConferencia", u"lblTotalEmConferencia", u"TotalEmConferencia"},
    {u"Conferidos: ", u"Conferidos", u"lblTotalConferidos", u"TotalConferidos"},
    {u"Em Expedição: ", u"EmExpedicao", u"lblTotalEmExpedicao", u"TotalEmExpedicao"},
    {u"Carregados: ", u"Carregados", u"lblTotalCarregados", u"TotalCarregados"},
    {u"Em Trânsito: ", u"EmTransito", u"lblTotalEmTransito", u"TotalEmTransito"},
    {u"Entregues: ", u"Entregues", u"lblTotalEntregues", u"TotalEntregues"},
    {u"Cancelados: ", u"Cancelados", u"lblTotalCancelados", u"TotalCancelados"}};

QComboBox* lista(QWidget* pai, const QString& nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

// "Todos" followed by the names of the packet, sorted by name.
void carregarLista(QComboBox* pLista, TClientDataSet& pDados, const TDataPacket& pPacote,
                   const QString& pCodigo, const QString& pNome)
{
    // The packet is kept here as well as shown in the list, because codigoEscolhido needs it later
    // to turn the chosen name back into a code.
    pDados.SetData(pPacote);
    PreencherLista(pLista, pPacote, pCodigo, pNome);
    // Goes in after the names so that it lands ahead of them; codigoEscolhido relies on index 0
    // meaning no filter.
    pLista->insertItem(0, u"Todos"_s, 0);
    pLista->setCurrentIndex(0);
}

// The code of the list's chosen name looked up in its data; empty for "Todos" or a name the
// data do not hold.
QString codigoEscolhido(const QComboBox* pLista, const TClientDataSet& pDados, const QString& pCodigo,
                        const QString& pNome)
{
    if (pLista->currentIndex() <= 0 || !pDados.Active())
        return {};
    const TField* codigo = pDados.FindField(pCodigo);
    const TField* nome = pDados.FindField(pNome);
    if (!codigo || !nome)
        return {};
    // Matches by name, not by position, so the data need not be in the list's order. If two rows
    // share a name, the code of the first one is returned.
    for (int i = 0; i < pDados.RecordCount(); ++i)
        if (pDados.Valor(i, nome->Index()).toString() == pLista->currentText())
            return pDados.Valor(i, codigo->Index()).toString();
    return {};
}
} // namespace

TfrmRelatorioSaidaVolumeStatus::TfrmRelatorioSaidaVolumeStatus(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioSaidaVolumeStatus"_s);
    setWindowTitle(u"Relatório de Status dos Volumes"_s);
    resize(1100, 600);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    principal->addLayout(filtros);
    edtDataSaida = new QLineEdit(this);
    edtDataSaida->setObjectName(u"edtDataSaida"_s);
    // An emptied field still returns the mask's two slashes as its text, and the search passes
    // that text on as it stands.
    edtDataSaida->setInputMask(u"99/99/99;_"_s);
    edtDataSaida->setText(QDate::currentDate().toString(u"dd/MM/yy"_s));
    edtCodigoSaida = new QLineEdit(this);
    edtCodigoSaida->setObjectName(u"edtCodigoSaida"_s);
    SoNumeros(edtCodigoSaida);
    edtCodigoRota = new QLineEdit(this);
    edtCodigoRota->setObjectName(u"edtCodigoRota"_s);
    SoNumeros(edtCodigoRota);
    cbbSetor = lista(this, u"cbbSetor"_s);
    cbbTipoCaixa = lista(this, u"cbbTipoCaixa"_s);
    // Shared by reference with the lambda below, which moves it on by one per filter, so the order
    // of the calls is the order on screen.
    int coluna = 0;
    const auto filtro = [&](const QString& titulo, QWidget* campo) {
        auto* rotulo = new QLabel(titulo, this);
        rotulo->setBuddy(campo);
        filtros->addWidget(rotulo, 0, coluna);
        filtros->addWidget(campo, 1, coluna);
        ++coluna;
    };
    filtro(u"Dt. Saída"_s, edtDataSaida);
    filtro(u"Cód. Saída"_s, edtCodigoSaida);
    filtro(u"Cód. Rota"_s, edtCodigoRota);
    filtro(u"Setor"_s, cbbSetor);
    filtro(u"Tipo de Caixa"_s, cbbTipoCaixa);
    // After the five calls coluna is 5, the first unused column; giving it the stretch keeps the
    // filters packed to the left.
    filtros->setColumnStretch(coluna, 1);

    auto* grupo = new QGroupBox(u"Saídas"_s, this);
    grupo->setObjectName(u"grpSaidas"_s);
    auto* layGrupo = new QVBoxLayout(grupo);
    dbgSaidas = new TDBGrid(grupo);
    dbgSaidas->setObjectName(u"dbgSaidas"_s);
    // Bound once, while there are no data yet; each search refills cdsSaidas and the grid stays on
    // it.
    dbgSaidas->setDataSet(&cdsSaidas);
    layGrupo->addWidget(dbgSaidas, 1);
    principal->addWidget(grupo, 1);

    auto* grupoTotal = new QGroupBox(u"Total"_s, this);
    grupoTotal->setObjectName(u"grpTotal"_s);
    auto* layTotal = new QGridLayout(grupoTotal);
    int posicao = 0;
    for (const TTotal& t : Totais) {
        auto* rotulo = new QLabel(QString::fromUtf16(t.Rotulo), grupoTotal);
        rotulo->setObjectName(QString::fromUtf16(t.Nome));
        // Seven labels to a row: the entry at index 9, "Em Expedição", goes to row 1, column 2.
        layTotal->addWidget(rotulo, posicao / 7, posicao % 7);
        FTotais << rotulo;
        ++posicao;
    }
    principal->addWidget(grupoTotal);

    // The lists: picking sectors and active box types, by name, after "Todos".
    carregarLista(cbbSetor, cdsSetores, TEnderecoSetor::Pesquisar({}, {}, u"1"_s), u"cdEnderecoSetor"_s,
                  u"nmEnderecoSetor"_s);
    carregarLista(cbbTipoCaixa, cdsTiposCaixa, TCaixaTipo::Pesquisar({}, {}, {}, u"1"_s), u"cdCaixaTipo"_s,
                  u"nmCaixaTipo"_s);

    // Runs for cells being painted and reads values by row and field index, so the dataset's
    // current record does not move.
    dbgSaidas->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        if (campo < 0 || campo >= cdsSaidas.FieldCount())
            return;
        const QString nome = cdsSaidas.Fields(campo).FieldName();
        QColor fundo;
        if (nome == u"Volumes"_s) {
            fundo = CorVolumes;
        } else if (nome == u"CxaFechada"_s) {
            fundo = CorCaixaFechada;
        } else {
            // Only columns named in Contagens are compared with Volumes; the others, such as the
            // client's name, leave here with their colours untouched.
            bool contagem = false;
            for (const char16_t* c : Contagens)
                contagem = contagem || nome == QString::fromUtf16(c);
            const TField* volumes = cdsSaidas.FindField(u"Volumes"_s);
            if (!contagem || !volumes)
                return;
            fundo = CorDaContagem(cdsSaidas.Valor(linha, campo).toInt(),
                                  cdsSaidas.Valor(linha, volumes->Index()).toInt());
        }
        if (!fundo.isValid())
            return;
        cor.Fundo = fundo;
        cor.Texto = Qt::black;
        // The background set above replaces the one the cell came with, so the focused selection
        // is marked by bold type.
        if (cor.Selecionada && cor.Focada) {
            QFont fonte = dbgSaidas->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    connect(dbgSaidas, &QAbstractItemView::doubleClicked, this, [this] { AbrirSaida(); });
    // With no search made yet this writes 0 in each total and leaves only the search shortcut on.
    AtualizarTotais();
}

TfrmRelatorioSaidaVolumeStatus::~TfrmRelatorioSaidaVolumeStatus() = default;

// Of 10 volumes, a count of 4 gives yellow, 10 gives green, and 0 or 12 gives no colour. Zero is
// tested first, so an order without volumes does not turn green for 0 of 0.
QColor TfrmRelatorioSaidaVolumeStatus::CorDaContagem(int pContagem, int pVolumes)
{
    if (pContagem <= 0)
        return {};
    if (pContagem < pVolumes)
        return QColor(255, 255, 0);
    if (pContagem == pVolumes)
        return QColor(0, 255, 0);
    return {};
}

void TfrmRelatorioSaidaVolumeStatus::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // The totals follow whatever the grid holds, after an error too.
    const auto totais = qScopeGuard([this] { AtualizarTotais(); });
    const QString setor = codigoEscolhido(cbbSetor, cdsSetores, u"cdEnderecoSetor"_s, u"nmEnderecoSetor"_s);
    const QString tipoCaixa =
        codigoEscolhido(cbbTipoCaixa, cdsTiposCaixa, u"cdCaixaTipo"_s, u"nmCaixaTipo"_s);
    ComAguarde([&] {
        TDataPacket saidas;
        ComClasse([&] {
            // The result goes to a local packet first: if the query throws, cdsSaidas keeps its
            // earlier rows and the guard above totals those.
            saidas = TSaidaVolume::RelatorioStatus(edtDataSaida->text(), edtCodigoSaida->text(),
                                                   edtCodigoRota->text(), setor, tipoCaixa);
        });
        cdsSaidas.SetData(saidas);
        MostrarColunas(dbgSaidas, cdsSaidas,
                       {{u"DtSaida", u"DtSaida"},
                        {u"CdRota", u"CdRota"},
                        {u"NmCliente", u"NmCliente"},
                        {u"Cdsaida", u"Cdsaida"},
                        {u"Volumes", u"Volumes"},
                        {u"CxaFechada", u"CxaFechada"},
                        {u"Processados", u"Processados"},
                        {u"Impressos", u"Impressos"},
                        {u"EmSeparacao", u"Separação"},
                        {u"Separados", u"Separados"},
                        {u"EmConferencia", u"EmConferencia"},
                        {u"Conferidos", u"Conferidos"},
                        {u"EmExpedicao", u"Expedição"},
                        {u"Carregados", u"Carregados"},
                        {u"EmTransito", u"EmTransito"},
                        {u"Entregues", u"Entregues"},
                        {u"Cancelados", u"Cancelados"}});
        cdsSaidas.FieldByName(u"DtSaida"_s).setDisplayFormat(u"dd/mm/yy"_s);
        cdsSaidas.First();
    });
}

// Recomputes each total from the rows now in cdsSaidas, for the label and for Total() alike. An
// empty or closed dataset gives 0 everywhere, and so does a field the data do not hold, without
// raising an error.
void TfrmRelatorioSaidaVolumeStatus::AtualizarTotais()
{
    const bool linhas = TemDados(cdsSaidas);
    for (int t = 0; t < FTotais.size(); ++t) {
        const QString campo = QString::fromUtf16(Totais[t].Campo);
        qint64 total = 0;
        if (linhas) {
            if (campo.isEmpty()) {
                total = cdsSaidas.RecordCount();
            } else if (const TField* f = cdsSaidas.FindField(campo)) {
                // Reads by row index instead of stepping through the records, so the user's
                // current row stays where it is.
                for (int i = 0; i < cdsSaidas.RecordCount(); ++i)
                    total += cdsSaidas.Valor(i, f->Index()).toLongLong();
            }
        }
        FValoresTotais.insert(QString::fromUtf16(Totais[t].Agregado), total);
        FTotais[t]->setText(QString::fromUtf16(Totais[t].Rotulo) + QString::number(total));
    }
    // Export is offered only while there are rows to write.
    if (linhas)
        HabilitarAtalhos({aPesquisar, aExportar});
    else
        HabilitarAtalhos({aPesquisar});
}

void TfrmRelatorioSaidaVolumeStatus::Exportar()
{
    TfrmPadrao::Exportar();
    if (!TemDados(cdsSaidas))
        return;
    // The grid stays on the data (the export takes its columns as they stand) but does not
    // follow the rows being written.
    cdsSaidas.DisableControls();
    // Turns the controls back on even when the export throws; otherwise the grid would stay cut
    // off from its data.
    const auto religar = qScopeGuard([this] { cdsSaidas.EnableControls(); });
    ExportarExcel(cdsSaidas);
}

void TfrmRelatorioSaidaVolumeStatus::AbrirSaida()
{
    // A double click can come while the grid is empty, when there is no current record to read a
    // code from.
    if (!TemDados(cdsSaidas))
        return;
    JanelasSaida::AbrirSaida(this, cdsSaidas.FieldByName(u"Cdsaida"_s).AsString());
}
