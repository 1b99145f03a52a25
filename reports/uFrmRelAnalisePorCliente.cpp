/*
 * Collects the filters, runs one search into cdsSaidas and shows, exports or prints that result.
 * The result is tied to the filters it came from: changing one goes through FecharResultado, which
 * closes the dataset and leaves only searching enabled. The analytic check box is read at
 * printing, so it needs no new search. Export works on the grid's dataset, while printing works on
 * the data handed to the container that Impressao builds.
 */
#include "reports/uFrmRelAnalisePorCliente.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uBotoesExportar.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uFrmClientePesquisar.h"
#include "masterdata/uFrmRotaPesquisar.h"
#include "masterdata/uTEnderecoSetor.h"
#include "outbound/uTSaidaStatus.h"
#include "outbound/uTSaidaTipo.h"
#include "reports/uFrmQrpAnalisePorCliente.h"
#include "reports/uTAnalisePorCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
struct TCorLegenda
{
    LegendaVolume Legenda;
    QColor Cor;
    const char16_t* Texto;
    const char16_t* Nome;
};
// The order here is the order of the labels under the grid. CorDoStatus searches this same table,
// so a colour changed here changes in the label and in the rows together.
const TCorLegenda Legendas[] = {
    {LegendaVolume::NaoImpressa, QColor(255, 255, 255), u"Não Impressa", u"lblNaoImpressa"},
    {LegendaVolume::Impressa, QColor(157, 255, 255), u"Impressa", u"lblImpressa"},
    {LegendaVolume::EmSeparacao, QColor(255, 255, 168), u"Em Separação", u"lblEmSeparacao"},
    {LegendaVolume::EmExpedicao, QColor(255, 202, 149), u"Em Expedição", u"lblEmExpedicao"},
    {LegendaVolume::Finalizado, QColor(174, 255, 174), u"Finalizado", u"lblFinalizado"},
    {LegendaVolume::Cancelado, QColor(254, 129, 122), u"Cancelado", u"lblCancelado"}};

const QString TituloImpressao = u"Relatório - Análise de Saídas por Cliente."_s;

QLineEdit* campo(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    return e;
}

QToolButton* reticencias(QWidget* pai, const QString& nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(u"..."_s);
    return b;
}

QComboBox* lista(QWidget* pai, const QString& nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

// "Todos" followed by the list's names in the order given by the field pOrdem.
void preencher(QComboBox* pLista, const TDataPacket& pDados, const QString& pCampoNome, bool pPorCodigo,
               const QString& pCampoCodigo)
{
    QList<std::pair<qint64, QString>> itens;
    for (int i = 0; i < pDados.RecordCount(); ++i)
        itens.append({pDados.AsLargeInt(i, pCampoCodigo), pDados.AsString(i, pCampoNome)});
    // Codes compare as numbers, so 2 comes before 10; names compare by the rules of the user's
    // locale. Entries that compare equal keep the packet's order.
    std::stable_sort(itens.begin(), itens.end(), [pPorCodigo](const auto& a, const auto& b) {
        return pPorCodigo ? a.first < b.first : QString::localeAwareCompare(a.second, b.second) < 0;
    });
    // Added after the sort and without a code, so it is at index 0 whatever the names are;
    // codigoDaLista relies on that place.
    pLista->addItem(u"Todos"_s);
    for (const auto& [codigo, nome] : std::as_const(itens))
        pLista->addItem(nome, QString::number(codigo));
    pLista->setCurrentIndex(0);
}

// The code of the chosen item; blank for "Todos".
QString codigoDaLista(const QComboBox* pLista)
{
    return pLista->currentIndex() <= 0 ? QString() : pLista->currentData().toString();
}
} // namespace

TFrmRelAnalisePorCliente::TFrmRelAnalisePorCliente(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"FrmRelAnalisePorCliente"_s);
    setWindowTitle(u"Relatórios - Análise de Saidas por Cliente"_s);
    resize(1040, 600);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QHBoxLayout();
    principal->addLayout(filtros);

    const QString hoje = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    auto* periodo = new QGroupBox(u"> Periodo <"_s, this);
    auto* layPeriodo = new QGridLayout(periodo);
    edtDtInicial = campo(periodo, u"edtDtInicial"_s);
    edtDtFinal = campo(periodo, u"edtDtFinal"_s);
    // Both ends start at today, so an untouched form covers a single day.
    for (QLineEdit* d : {edtDtInicial, edtDtFinal}) {
        d->setInputMask(u"99/99/9999;_"_s);
        d->setText(hoje);
    }
    layPeriodo->addWidget(new QLabel(u"De"_s, periodo), 0, 0);
    layPeriodo->addWidget(edtDtInicial, 1, 0);
    layPeriodo->addWidget(new QLabel(u"A"_s, periodo), 0, 1);
    layPeriodo->addWidget(edtDtFinal, 1, 1);
    filtros->addWidget(periodo);

    auto* rotas = new QGroupBox(u"> Rotas <"_s, this);
    auto* layRotas = new QGridLayout(rotas);
    edtRotaInicial = campo(rotas, u"edtRotaInicial"_s);
    btnRotaInicial = reticencias(rotas, u"btnRotaInicial"_s);
    edtRotaFinal = campo(rotas, u"edtRotaFinal"_s);
    btnRotaFinal = reticencias(rotas, u"btnRotaFinal"_s);
    SoNumeros(edtRotaInicial);
    SoNumeros(edtRotaFinal);
    layRotas->addWidget(new QLabel(u"De"_s, rotas), 0, 0);
    layRotas->addWidget(edtRotaInicial, 1, 0);
    layRotas->addWidget(btnRotaInicial, 1, 1);
    layRotas->addWidget(new QLabel(u"A"_s, rotas), 0, 2);
    layRotas->addWidget(edtRotaFinal, 1, 2);
    layRotas->addWidget(btnRotaFinal, 1, 3);
    filtros->addWidget(rotas);

    auto* outros = new QGridLayout();
    cbbTipo = lista(this, u"cbbTipo"_s);
    cbbSetor = lista(this, u"cbbSetor"_s);
    cbbStatus = lista(this, u"cbbStatus"_s);
    edtCodigoSaida = campo(this, u"edtCodigoSaida"_s);
    SoNumeros(edtCodigoSaida);
    edtCodigoCliente = campo(this, u"edtCodigoCliente"_s);
    SoNumeros(edtCodigoCliente);
    btnPesquisarCliente = reticencias(this, u"btnPesquisarCliente"_s);
    edtCliente = campo(this, u"edtCliente"_s);
    // The name is for display: MostrarCliente fills it from the code, and a change of the code
    // clears it.
    edtCliente->setReadOnly(true);
    edtCliente->setFocusPolicy(Qt::NoFocus);
    chkAnalitico = new QCheckBox(u"Gerar Relatório Analítico"_s, this);
    chkAnalitico->setObjectName(u"chkAnalitico"_s);
    chkAnalitico->setChecked(true);
    outros->addWidget(new QLabel(u"Tipo"_s, this), 0, 0);
    outros->addWidget(cbbTipo, 1, 0);
    outros->addWidget(new QLabel(u"Setor"_s, this), 0, 1);
    outros->addWidget(cbbSetor, 1, 1);
    outros->addWidget(new QLabel(u"Status"_s, this), 0, 2);
    outros->addWidget(cbbStatus, 1, 2);
    outros->addWidget(new QLabel(u"Saída"_s, this), 0, 3);
    outros->addWidget(edtCodigoSaida, 1, 3);
    outros->addWidget(new QLabel(u"Cód. Cliente"_s, this), 2, 0);
    auto* linhaCliente = new QHBoxLayout();
    linhaCliente->addWidget(edtCodigoCliente);
    linhaCliente->addWidget(btnPesquisarCliente);
    outros->addLayout(linhaCliente, 3, 0);
    outros->addWidget(new QLabel(u"Cliente"_s, this), 2, 1);
    outros->addWidget(edtCliente, 3, 1, 1, 2);
    outros->addWidget(chkAnalitico, 3, 3);
    outros->setColumnStretch(1, 1);
    filtros->addLayout(outros, 1);

    auto* grupo = new QGroupBox(u"Saídas"_s, this);
    auto* layGrupo = new QVBoxLayout(grupo);
    dbgSaidas = new TDBGrid(grupo);
    dbgSaidas->setObjectName(u"dbgSaidas"_s);
    dbgSaidas->setDataSet(&cdsSaidas);
    layGrupo->addWidget(dbgSaidas, 1);
    auto* legendas = new QHBoxLayout();
    for (const TCorLegenda& l : Legendas) {
        auto* rotulo = RotuloLegenda(QString::fromUtf16(l.Texto), l.Cor, grupo);
        rotulo->setObjectName(QString::fromUtf16(l.Nome));
        rotulo->setAlignment(Qt::AlignCenter);
        legendas->addWidget(rotulo);
    }
    layGrupo->addLayout(legendas);
    principal->addWidget(grupo, 1);

    // The combos are filled before their signals are connected further down, so loading them is
    // not taken for a change of filter. Types and sectors are sorted by name, statuses by code.
    FTipos = TSaidaTipo::ListarTipos();
    FSetores = TEnderecoSetor::Pesquisar({}, {}, u"1"_s);
    FStatus = TSaidaStatus::Listar();
    preencher(cbbTipo, FTipos, u"nmSaidaTipo"_s, false, u"cdSaidaTipo"_s);
    preencher(cbbSetor, FSetores, u"nmEnderecoSetor"_s, false, u"cdEnderecoSetor"_s);
    preencher(cbbStatus, FStatus, u"nmSaidaStatus"_s, true, u"cdSaidaStatus"_s);

    // Each row in the colour of its volume's status group.
    dbgSaidas->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        // Looked up at each drawing, as the columns come with the result. Without the field, or
        // with a status that has no colour, the cell keeps its own colours. The column number is
        // not used, so the whole row gets one colour.
        const TField* campoStatus = cdsSaidas.FindField(u"CdVolumeStatus"_s);
        if (!campoStatus)
            return;
        const QColor fundo = CorDoStatus(cdsSaidas.Valor(linha, campoStatus->Index()).toInt());
        if (!fundo.isValid())
            return;
        cor.Fundo = fundo;
        cor.Texto = Qt::black;
    });

    // Any filter changed: the result shown no longer answers them.
    for (QLineEdit* e : {edtDtInicial, edtDtFinal, edtRotaInicial, edtRotaFinal, edtCodigoSaida})
        connect(e, &QLineEdit::textChanged, this, [this] { FecharResultado(); });
    for (QComboBox* c : {cbbTipo, cbbSetor, cbbStatus})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { FecharResultado(); });
    // A name left beside a new code would belong to another client, so it goes at the first
    // keystroke.
    connect(edtCodigoCliente, &QLineEdit::textChanged, this, [this] {
        edtCliente->clear();
        FecharResultado();
    });
    // The name is looked up once the field is left or Enter is pressed, not at each digit.
    connect(edtCodigoCliente, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { MostrarCliente(); }); });
    connect(btnPesquisarCliente, &QToolButton::clicked, this, [this] {
        Tratar([this] {
            const int cliente = TfrmClientePesquisar::Escolher(this);
            if (cliente == 0)
                return;
            // A new code fires textChanged, which clears the name and closes the result;
            // MostrarCliente then fills the name in. In the other order it would look up the old
            // code, and the name would be wiped again.
            edtCodigoCliente->setText(QString::number(cliente));
            MostrarCliente();
        });
    });
    connect(btnRotaInicial, &QToolButton::clicked, this,
            [this] { Tratar([this] { EscolherRota(edtRotaInicial); }); });
    connect(btnRotaFinal, &QToolButton::clicked, this,
            [this] { Tratar([this] { EscolherRota(edtRotaFinal); }); });
    AtualizarAtalhos();
}

TFrmRelAnalisePorCliente::~TFrmRelAnalisePorCliente() = default;

// Goes from the status to its legend group through TAnalisePorCliente, then to the group's colour
// in the table. A group with no entry gives an invalid QColor, which tells the grid's handler to
// leave the cell alone.
QColor TFrmRelAnalisePorCliente::CorDoStatus(int pStatusVolume)
{
    const LegendaVolume legenda = TAnalisePorCliente::LegendaDoStatus(pStatusVolume);
    for (const TCorLegenda& l : Legendas)
        if (l.Legenda == legenda)
            return l.Cor;
    return {};
}

// A blank code returns at once, as textChanged has already cleared the name. Writing the name
// closes nothing, because edtCliente is not one of the watched filters.
void TFrmRelAnalisePorCliente::MostrarCliente()
{
    const QString texto = edtCodigoCliente->text();
    if (texto.trimmed().isEmpty())
        return;
    QString nome;
    ComClasse([&] { nome = TAnalisePorCliente::NomeCliente(texto); });
    edtCliente->setText(nome);
}

// Writing a different route into the field fires its textChanged, so the result closes without a
// call here; 0, for no route picked, changes nothing.
void TFrmRelAnalisePorCliente::EscolherRota(QLineEdit* pCampo)
{
    const int rota = TfrmRotaPesquisar::Escolher(this);
    if (rota != 0)
        pCampo->setText(QString::number(rota));
}

void TFrmRelAnalisePorCliente::Limpar()
{
    TfrmPadrao::Limpar();
    // Needed even after the base has cleared the form: a field that was already blank fires no
    // change signal, and the old result would stay.
    FecharResultado();
}

void TFrmRelAnalisePorCliente::FecharResultado()
{
    // Runs at each keystroke in a filter, so it stops here when there is nothing to close.
    if (!cdsSaidas.Active())
        return;
    cdsSaidas.Close();
    AtualizarAtalhos();
}

void TFrmRelAnalisePorCliente::AtualizarAtalhos()
{
    // Has to run after cdsSaidas is opened or closed; nothing here ties the shortcuts to the
    // dataset by itself.
    if (TemDados(cdsSaidas))
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar});
}

// ---------------------------------------------------------------- search

void TFrmRelAnalisePorCliente::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    TAnalisePorCliente::TFiltro f;
    // The dates as shown, blanks of the mask included: a half-typed date is no date.
    f.DataInicial = edtDtInicial->displayText();
    f.DataFinal = edtDtFinal->displayText();
    f.Tipo = codigoDaLista(cbbTipo);
    f.Status = codigoDaLista(cbbStatus);
    f.Setor = codigoDaLista(cbbSetor);
    f.Cliente = edtCodigoCliente->text();
    f.RotaInicial = edtRotaInicial->text();
    f.RotaFinal = edtRotaFinal->text();
    f.Saida = edtCodigoSaida->text();
    // The guard refreshes the shortcuts on each way out, a failed search included. The result is
    // closed before the query, so after a failure no rows of an earlier search remain to be
    // exported or printed.
    const auto atalhos = qScopeGuard([this] { AtualizarAtalhos(); });
    cdsSaidas.Close();
    TDataPacket saidas;
    try {
        ComAguarde([&] { saidas = TAnalisePorCliente::Pesquisar(f); });
    } catch (const Exception& e) {
        // The exception's help context carries the field concerned as a number. Only the two dates
        // move the focus; the message is passed on in each case.
        switch (static_cast<CampoAnalisePorCliente>(e.HelpContext())) {
        case CampoAnalisePorCliente::DataInicial:
            edtDtInicial->setFocus();
            break;
        case CampoAnalisePorCliente::DataFinal:
            edtDtFinal->setFocus();
            break;
        case CampoAnalisePorCliente::Nenhum:
            break;
        }
        LogException(e.Message());
    }
    cdsSaidas.SetData(saidas);
    // The columns and the date format are set on fields that come with the packet, so SetData has
    // to go first.
    MostrarColunas(dbgSaidas, cdsSaidas,
                   {{u"CdCliente", u"Cód.Cliente", 65},
                    {u"NmCliente", u"Cliente"},
                    {u"CdSaida", u"Cód.Saída"},
                    {u"DtSaida", u"Dt.Saída"},
                    {u"NmSaidaTipo", u"Tipo Saída"},
                    {u"NmSaidaStatus", u"Status"},
                    {u"CdCarga", u"Carga"},
                    {u"NmRota", u"Rota"},
                    {u"CdVolume", u"Volume"},
                    {u"NrVolume", u"Nr.Volume"},
                    {u"NmVolumeStatus", u"Vol.Status"}});
    cdsSaidas.FieldByName(u"DtSaida"_s).setDisplayFormat(u"dd/mm/yyyy"_s);
    cdsSaidas.First();
}

// ---------------------------------------------------------------- print and export

void TFrmRelAnalisePorCliente::Exportar()
{
    TfrmPadrao::Exportar();
    if (!TemDados(cdsSaidas))
        return;
    // The grid does not follow the export row by row.
    cdsSaidas.DisableControls();
    // Runs on return and on an exception alike; without it a failed export would leave the grid
    // cut off from its data.
    const auto religar = qScopeGuard([this] { cdsSaidas.EnableControls(); });
    ExportarExcel(cdsSaidas);
}

std::unique_ptr<TFrmQrpAnalisePorCliente> TFrmRelAnalisePorCliente::Impressao()
{
    auto impressao = std::make_unique<TFrmQrpAnalisePorCliente>(this);
    impressao->DefinirVariavel(u"vDrillDown"_s, chkAnalitico->isChecked() ? u"'1'"_s : u"'0'"_s);
    // With a closed result the container is given no rows, which Imprimir tests for. The guard
    // lives in this block, so the grid is connected again before the container is returned.
    if (cdsSaidas.Active()) {
        // The grid does not follow the copy.
        cdsSaidas.DisableControls();
        const auto religar = qScopeGuard([this] { cdsSaidas.EnableControls(); });
        impressao->DefinirDados(cdsSaidas.Data());
    }
    return impressao;
}

void TFrmRelAnalisePorCliente::Imprimir()
{
    TfrmPadrao::Imprimir();
    const std::unique_ptr<TFrmQrpAnalisePorCliente> impressao = Impressao();
    if (!TemDados(impressao->CdsRelBase())) {
        TDialogo::Mensagem(u"Não há dados para gerar relatório..."_s, TituloImpressao, TIcone::Informacao,
                           mbOK);
        return;
    }
    try {
        impressao->Button1Click();
    } catch (const EAbort&) {
        // An abort passes through unchanged. Its handler stands before the general one, so it is
        // not reported as a problem with the report.
        throw;
    } catch (const Exception& e) {
        // The detail goes to Log, while LogException gets a general message.
        Log(e.Message());
        LogException(u"Problema ao Gerar o Relatório!"_s);
    }
}
