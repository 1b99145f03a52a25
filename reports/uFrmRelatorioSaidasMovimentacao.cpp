/*
 * Searches outbound orders by period, route range, client, type and status, shows them in a banded
 * grid with a row count and a perfect-order index, and prints or exports them. LerArgumentos is
 * where the filters become query arguments; Pesquisar and Imprimir both call it, and printing runs
 * a query of its own with them. Changing a filter closes cdsSaidas through FecharResultado, so
 * rows on screen match the filters beside them. AtualizarContadores must follow each opening or
 * closing of the dataset, since it derives the labels and the shortcuts from its state.
 */
#include "reports/uFrmRelatorioSaidasMovimentacao.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uFrmClientePesquisar.h"
#include "masterdata/uFrmRotaPesquisar.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTCliente.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaStatus.h"
#include "outbound/uTSaidaTipo.h"
#include "reports/uFrmQrpSaidasMovimentacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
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

// "<<Todos>>" followed by the names in code order: an item's position is what the query takes.
void preencher(QComboBox* pLista, const TDataPacket& pDados, const QString& pCampoCodigo,
               const QString& pCampoNome)
{
    QList<std::pair<qint64, QString>> itens;
    for (int i = 0; i < pDados.RecordCount(); ++i)
        itens.append({pDados.AsLargeInt(i, pCampoCodigo), pDados.AsString(i, pCampoNome)});
    std::stable_sort(itens.begin(), itens.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    pLista->addItem(u"<<Todos>>"_s);
    for (const auto& [codigo, nome] : std::as_const(itens))
        pLista->addItem(nome);
    pLista->setCurrentIndex(0);
}

// A code field: blank is 0; anything but a whole number is refused on the field.
int codigo(QLineEdit* pCampo, const QString& pMensagem)
{
    const QString texto = pCampo->text().trimmed();
    if (texto.isEmpty())
        return 0;
    bool numero = false;
    // A number too large for an int fails as well, so 99999999999 is refused, not cut down to some
    // other code.
    const int valor = texto.toInt(&numero);
    if (!numero) {
        // The focus moves before the throw, so the user is already on the field to correct when
        // the message appears.
        pCampo->setFocus();
        throw Exception(pMensagem);
    }
    return valor;
}
} // namespace

TFrmRelatorioSaidasMovimentacao::TFrmRelatorioSaidasMovimentacao(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"FrmRelatorioSaidasMovimentacao"_s);
    setWindowTitle(u"Relatórios Saídas - Análise de Atendimento"_s);
    resize(1000, 580);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QHBoxLayout();
    principal->addLayout(filtros);

    const QString hoje = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    auto* periodo = new QGroupBox(u"> Periodo <"_s, this);
    auto* layPeriodo = new QGridLayout(periodo);
    edtDtInicial = campo(periodo, u"edtDtInicial"_s);
    edtDtFinal = campo(periodo, u"edtDtFinal"_s);
    for (QLineEdit* d : {edtDtInicial, edtDtFinal}) {
        // An emptied field still returns the mask's slashes, never an empty string, which is why
        // LerArgumentos looks for a digit to tell whether a date was typed.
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
    cbbStatus = new QComboBox(this);
    cbbStatus->setObjectName(u"cbbStatus"_s);
    cbbTipo = new QComboBox(this);
    cbbTipo->setObjectName(u"cbbTipo"_s);
    edtCodigoCliente = campo(this, u"edtCodigoCliente"_s);
    btnPesquisarCliente = reticencias(this, u"btnPesquisarCliente"_s);
    edtCliente = campo(this, u"edtCliente"_s);
    // The name is only ever filled from the client search below; it cannot be typed or reached
    // with the keyboard.
    edtCliente->setReadOnly(true);
    edtCliente->setFocusPolicy(Qt::NoFocus);
    chkAnalitico = new QCheckBox(u"Gerar Relatório Analítico"_s, this);
    chkAnalitico->setObjectName(u"chkAnalitico"_s);
    chkAnalitico->setChecked(true);
    outros->addWidget(new QLabel(u"Status"_s, this), 0, 0);
    outros->addWidget(cbbStatus, 1, 0);
    outros->addWidget(new QLabel(u"Tipo"_s, this), 0, 1);
    outros->addWidget(cbbTipo, 1, 1);
    outros->addWidget(new QLabel(u"Cód. Cliente"_s, this), 2, 0);
    auto* linhaCliente = new QHBoxLayout();
    linhaCliente->addWidget(edtCodigoCliente);
    linhaCliente->addWidget(btnPesquisarCliente);
    outros->addLayout(linhaCliente, 3, 0);
    outros->addWidget(new QLabel(u"Cliente"_s, this), 2, 1);
    outros->addWidget(edtCliente, 3, 1, 1, 2);
    outros->addWidget(chkAnalitico, 1, 2);
    outros->setColumnStretch(1, 1);
    filtros->addLayout(outros, 1);

    dbgSaidas = new TDBGrid(this);
    dbgSaidas->setObjectName(u"dbgSaidas"_s);
    dbgSaidas->setDataSet(&cdsSaidas);
    principal->addWidget(dbgSaidas, 1);
    auto* contadores = new QHBoxLayout();
    contadores->addWidget(new QLabel(u"Estoque Total:"_s, this));
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(u"lblTotal"_s);
    lblTotal->setMinimumWidth(60);
    contadores->addWidget(lblTotal);
    contadores->addWidget(new QLabel(u"Indíce de Pedido Perfeito:"_s, this));
    lblPedidoPerfeito = new QLabel(this);
    lblPedidoPerfeito->setObjectName(u"lblPedidoPerfeito"_s);
    contadores->addWidget(lblPedidoPerfeito);
    contadores->addStretch(1);
    principal->addLayout(contadores);

    // Filled before the change signals are connected, so setting up the two lists does not count
    // as a change of filter.
    preencher(cbbStatus, TSaidaStatus::Listar(), u"cdSaidaStatus"_s, u"nmSaidaStatus"_s);
    preencher(cbbTipo, TSaidaTipo::ListarTipos(), u"cdSaidaTipo"_s, u"nmSaidaTipo"_s);

    dbgSaidas->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        // Rows are counted from 0 here, while CorDaLinha takes a record number counted from 1.
        cor.Fundo = CorDaLinha(linha + 1);
        cor.Texto = Qt::black;
        // The band colour has replaced the cell's own background, so bold type is what marks the
        // selected row.
        if (cor.Selecionada) {
            QFont fonte = dbgSaidas->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    // Any filter changed: the result shown no longer answers them.
    for (QLineEdit* e : {edtDtInicial, edtDtFinal, edtRotaInicial, edtRotaFinal})
        connect(e, &QLineEdit::textChanged, this, [this] { FecharResultado(); });
    // A name belongs to the code it was looked up for, so any edit of the code drops it together
    // with the result.
    connect(edtCodigoCliente, &QLineEdit::textChanged, this, [this] {
        edtCliente->clear();
        FecharResultado();
    });
    for (QComboBox* c : {cbbStatus, cbbTipo})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { FecharResultado(); });
    connect(btnRotaInicial, &QToolButton::clicked, this,
            [this] { Tratar([this] { EscolherRota(edtRotaInicial); }); });
    connect(btnRotaFinal, &QToolButton::clicked, this,
            [this] { Tratar([this] { EscolherRota(edtRotaFinal); }); });
    connect(btnPesquisarCliente, &QToolButton::clicked, this, [this] {
        Tratar([this] {
            const int cliente = TfrmClientePesquisar::Escolher(this);
            // Zero means no client was chosen; the fields and the result stay as they are.
            if (cliente == 0)
                return;
            QString nome;
            // Looked up before either field is touched, so a failure here leaves the earlier
            // client in place.
            ComClasse([&] { nome = TCliente::GetNome(cliente); });
            // The code must be set before the name: a changed code fires textChanged, whose
            // handler clears edtCliente, and the other order would wipe the name just written.
            edtCodigoCliente->setText(QString::number(cliente));
            edtCliente->setText(nome);
        });
    });
    AtualizarContadores();
}

TFrmRelatorioSaidasMovimentacao::~TFrmRelatorioSaidasMovimentacao() = default;

// Record 1 gets the lighter band, record 2 the darker one, and so on in turn.
QColor TFrmRelatorioSaidasMovimentacao::CorDaLinha(int pRecNo)
{
    return pRecNo % 2 == 0 ? QColor(202, 202, 255) : QColor(232, 232, 255);
}

// Serves both route buttons, each passing its own field. A result of 0 leaves the field alone; a
// different route number fires textChanged, which closes the result just as typing would.
void TFrmRelatorioSaidasMovimentacao::EscolherRota(QLineEdit* pCampo)
{
    const int rota = TfrmRotaPesquisar::Escolher(this);
    if (rota != 0)
        pCampo->setText(QString::number(rota));
}

// ---------------------------------------------------------------- search

TFrmRelatorioSaidasMovimentacao::TArgumentos TFrmRelatorioSaidasMovimentacao::LerArgumentos()
{
    TArgumentos a;
    // A date emptied to its mask is passed as it is (the query reads it as no bound); one
    // typed must be a date.
    if (TemDigito(edtDtInicial->text()))
        ValidarData(edtDtInicial, u"Data Inicial"_s);
    if (TemDigito(edtDtFinal->text()))
        ValidarData(edtDtFinal, u"Data Final"_s);
    a.DataInicial = edtDtInicial->text();
    a.DataFinal = edtDtFinal->text();
    // Each of these three throws on a bad value, so the first wrong field stops the reading and no
    // arguments are returned. A blank one gives 0.
    a.RotaInicial = codigo(edtRotaInicial, u"Rota Inicial inválida!"_s);
    a.RotaFinal = codigo(edtRotaFinal, u"Rota Final inválida!"_s);
    a.Cliente = codigo(edtCodigoCliente, u"Código inválido!"_s);
    a.Tipo = std::max(0, cbbTipo->currentIndex());
    a.Status = std::max(0, cbbStatus->currentIndex());
    return a;
}

// Called for each keystroke in a filter. The first call closes the dataset and resets the
// counters; the following ones find it closed and return at once.
void TFrmRelatorioSaidasMovimentacao::FecharResultado()
{
    if (!cdsSaidas.Active())
        return;
    cdsSaidas.Close();
    AtualizarContadores();
}

void TFrmRelatorioSaidasMovimentacao::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // Read before the wait starts and before anything is closed, so a refused filter ends the
    // search with the dataset untouched.
    const TArgumentos a = LerArgumentos();
    ComAguarde([&] {
        // The old rows go before the query runs. If the query throws, the grid stays empty and the
        // counters already say so, although the update at the end of this method is skipped.
        FecharResultado();
        TDataPacket saidas;
        ComClasse([&] {
            saidas = TSaida::SaidaMovimentacao(a.Cliente, a.Tipo, a.Status, a.RotaInicial, a.RotaFinal,
                                               a.DataInicial, a.DataFinal);
        });
        cdsSaidas.SetData(saidas);
        MostrarColunas(dbgSaidas, cdsSaidas,
                       {{u"CdSaida", u"Cód.Saída", 60},
                        {u"CdCliente", u"Cód.Cliente"},
                        {u"NmCliente", u"Nome"},
                        {u"DtSaida", u"Dt.Saída"},
                        {u"nmSaidaStatus", u"Status"},
                        {u"QtSolicitada", u"Qtd.Sol."},
                        {u"QtAtendida", u"Qtd.Atend"},
                        {u"PercAtendimento", u"%Atend."}});
        cdsSaidas.First();
    });
    AtualizarContadores();
}

// Tells three states apart: closed, open without rows, and open with rows. The index is worked out
// only in the last one, from the whole packet; otherwise the label shows a plain 0.
void TFrmRelatorioSaidasMovimentacao::AtualizarContadores()
{
    const bool aberto = cdsSaidas.Active();
    const bool linhas = aberto && !cdsSaidas.IsEmpty();
    lblTotal->setText(aberto ? QLocale().toString(cdsSaidas.RecordCount()) : u"0"_s);
    if (linhas) {
        // Rounded to a whole percentage: 97.6 is shown as 98%.
        lblPedidoPerfeito->setText(
            QLocale().toString(qRound64(TSaida::IndicePedidoPerfeito(cdsSaidas.Data()))) + u'%');
        cdsSaidas.First();
    } else
        lblPedidoPerfeito->setText(u"0"_s);
    // Printing needs rows. A window that has not been searched offers the search alone, but once
    // export or print has been on, closing the result keeps export on: a search with rows gives
    // all three shortcuts, and a filter edited afterwards leaves search and export.
    if (linhas)
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else if (aberto)
        HabilitarAtalhos({aPesquisar, aExportar});
    else if (Atalhos().contains(aExportar) || Atalhos().contains(aImprimir))
        HabilitarAtalhos({aPesquisar, aExportar});
    else
        HabilitarAtalhos({aPesquisar});
}

// ---------------------------------------------------------------- print and export

void TFrmRelatorioSaidasMovimentacao::Imprimir()
{
    TfrmPadrao::Imprimir();
    if (!TemDados(cdsSaidas))
        return;
    // Reading the filters again gives the values of the last search, because changing one of them
    // would have closed cdsSaidas and ended this method above.
    const TArgumentos a = LerArgumentos();
    // The single quotes are part of the value handed to the report. The check box is read only
    // here and is not a filter, so switching it leaves the result open.
    const QString drill = chkAnalitico->isChecked() ? u"'0'"_s : u"'1'"_s;
    // Declared outside both lambdas because it is created during the wait and used after it; it is
    // destroyed when this method ends, by a throw as well.
    std::unique_ptr<TFrmQrpSaidasMovimentacao> impressao;
    // A failure while preparing or printing reaches the user; the wait window goes either way.
    ComClasse([&] {
        ComAguarde([&] {
            // The report's rows come from SaidasLote, not from the grid's dataset, so the grid
            // only decides whether there is anything to print.
            TDataPacket linhas = TSaida::SaidasLote(a.Cliente, a.Tipo, a.Status, a.RotaInicial, a.RotaFinal,
                                                    a.DataInicial, a.DataFinal);
            impressao = std::make_unique<TFrmQrpSaidasMovimentacao>(this);
            impressao->DefinirVariavel(u"vDrillDown"_s, drill);
            impressao->DefinirVariavel(u"vExpandDrillDown"_s, drill);
            impressao->DefinirDados(linhas);
        });
        // Stands after the ComAguarde call, so the wait is over by the time the report is run.
        impressao->Button1Click();
    });
}

void TFrmRelatorioSaidasMovimentacao::Exportar()
{
    TfrmPadrao::Exportar();
    // The shortcut may be on while cdsSaidas is closed or empty, so this call has to cope with
    // both.
    ExportarSeHouver(cdsSaidas);
}
