/*
 * Lets the user filter outbound orders, runs the search, and shows, totals, prints and exports the
 * rows found. LerArgumentos turns the filter fields into a TArgumentos, TSaida::Pesquisar answers
 * with a packet, and that packet goes into cdsSaidas, which the grid, the counters, the printing
 * and the export share. Editing the order code or the client code closes that result; the other
 * filters leave the old rows on screen until the next search. vgCliente is the client resolved
 * from the typed code and is dropped when that code is edited. The combos hold names, so FTipos,
 * FSetores and FStatus must stay loaded to turn a chosen name back into its code.
 */
#include "reports/uFrmRelatorioSaidaStatus.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTUsuario.h"
#include "masterdata/uFrmClientePesquisar.h"
#include "masterdata/uStatusSaida.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTEnderecoSetor.h"
#include "outbound/uTSaida.h"
#include "outbound/uTSaidaStatus.h"
#include "outbound/uTSaidaTipo.h"
#include "reports/uFrmQrpSaidasStatus.h"
#include "reports/uJanelasSaida.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// One entry of the colour key: the code compared with a row's cdSaidaStatus, the background of
// that row and the caption of its legend label. Legenda points to a string literal, which lives as
// long as the program, so nothing has to be released.
struct TCorStatus
{
    int Codigo;
    QColor Cor;
    const char16_t* Legenda;
};
// Used twice: CorDoStatus searches it for the row colour and the constructor walks it to build the
// legend. A status added here therefore appears in both, and the legend follows the order of the
// entries.
const TCorStatus CoresStatus[] = {
    {CodigoDe(StatusSaida::Aberta), QColor(255, 255, 255), u"Não Impressa"},
    {CodigoDe(StatusSaida::Impressa), QColor(157, 255, 255), u"Impressa"},
    {CodigoDe(StatusSaida::EmSeparacao), QColor(255, 255, 168), u"Em Separação"},
    {CodigoDe(StatusSaida::EmExpedicao), QColor(255, 202, 149), u"Em Expedição"},
    {CodigoDe(StatusSaida::Finalizada), QColor(174, 255, 174), u"Finalizado"},
    {CodigoDe(StatusSaida::Cancelada), QColor(254, 129, 122), u"Cancelado"}};

// The parent owns the combo, so callers keep a plain pointer and do not delete it.
QComboBox* lista(QWidget* pai, const QString& nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    return c;
}

// Same ownership as in lista: the parent deletes the field.
QLineEdit* campo(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    return e;
}

// "Todos" followed by the names of the list, in the list's order.
void preencher(QComboBox* pLista, const TDataPacket& pDados, const QString& pCampoNome)
{
    pLista->addItem(u"Todos"_s);
    for (int i = 0; i < pDados.RecordCount(); ++i)
        pLista->addItem(pDados.AsString(i, pCampoNome));
    pLista->setCurrentIndex(0);
}

// The code of the row whose name is the combo's text; pTodos for "Todos" (or a name the
// list does not hold).
QString codigoDaLista(const QComboBox* pLista, const TDataPacket& pDados, const QString& pCampoCodigo,
                      const QString& pCampoNome, const QString& pTodos)
{
    // The match goes by name and not by index, so the first row with that name wins. With the rows
    // (1, "A") and (2, "A"), picking the second "A" gives code 1.
    const QString texto = pLista->currentText();
    for (int i = 0; i < pDados.RecordCount(); ++i)
        if (pDados.AsString(i, pCampoNome) == texto)
            return pDados.AsString(i, pCampoCodigo);
    // The caller chooses the value for no restriction: LerArgumentos passes an empty text for type
    // and status and "%" for the sector.
    return pTodos;
}

// Sums arrive as double; the value is rounded to a whole number and written with the default
// locale's group separators, so 1234.0 reads "1.234" under Brazilian settings.
QString inteiro(double valor)
{
    return QLocale().toString(qRound64(valor));
}

// A route bound typed: blank or a whole number; anything else is refused on its field.
void validarRota(QLineEdit* pCampo, const QString& pMensagem)
{
    const QString texto = pCampo->text().trimmed();
    // Starts as true so that a blank bound passes; toLongLong sets it to false for text that is
    // not a whole number or does not fit in 64 bits.
    bool numero = true;
    if (!texto.isEmpty())
        texto.toLongLong(&numero);
    if (!numero) {
        // The focus moves before the throw, since nothing after the throw runs.
        pCampo->setFocus();
        throw Exception(pMensagem);
    }
}
} // namespace

// Builds the window in code: filters, grid, legend, totals, then the lists, and the connections
// last. The final AtualizarContadores runs with cdsSaidas still closed, so the window opens with
// captions without figures and with the search as its one shortcut.
TfrmRelatorioSaidaStatus::TfrmRelatorioSaidaStatus(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioSaidaStatus"_s);
    setWindowTitle(u"Relatório de Saída - Status"_s);
    resize(1100, 600);

    auto* principal = new QVBoxLayout(this);
    auto* filtros = new QGridLayout();
    principal->addLayout(filtros);
    edtCodigoSaida = campo(this, u"edtCodigoSaida"_s);
    SoNumeros(edtCodigoSaida);
    // Both dates start as today, so a search with untouched filters covers the current day.
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yy"_s);
    edtDtInicial = campo(this, u"edtDtInicial"_s);
    edtDtInicial->setInputMask(u"99/99/99;_"_s);
    edtDtInicial->setText(hoje);
    edtDtFinal = campo(this, u"edtDtFinal"_s);
    edtDtFinal->setInputMask(u"99/99/99;_"_s);
    edtDtFinal->setText(hoje);
    cbbTipo = lista(this, u"cbbTipo"_s);
    cbbSetor = lista(this, u"cbbSetor"_s);
    cbbStatus = lista(this, u"cbbStatus"_s);
    edtRotaInicial = campo(this, u"edtRotaInicial"_s);
    SoNumeros(edtRotaInicial);
    edtRotaFinal = campo(this, u"edtRotaFinal"_s);
    SoNumeros(edtRotaFinal);
    edtLacre = campo(this, u"edtLacre"_s);
    edtDocumento = campo(this, u"edtDocumento"_s);
    edtCaixa = campo(this, u"edtCaixa"_s);
    SoNumeros(edtCaixa);
    edtCodigoCliente = campo(this, u"edtCodigoCliente"_s);
    btnPesquisarCliente = new QToolButton(this);
    btnPesquisarCliente->setObjectName(u"btnPesquisarCliente"_s);
    btnPesquisarCliente->setText(u"..."_s);
    edtCliente = campo(this, u"edtCliente"_s);
    edtCliente->setReadOnly(true);
    edtCliente->setFocusPolicy(Qt::NoFocus);
    chkAnalitico = new QCheckBox(u"Gerar Relatório Analítico"_s, this);
    chkAnalitico->setObjectName(u"chkAnalitico"_s);
    chkPrevisao = new QCheckBox(u"Previsão Gerar Carga"_s, this);
    chkPrevisao->setObjectName(u"chkPrevisao"_s);

    // Two lines of filters so that the window fits a 1366-pixel screen.
    int linha = 0;
    int coluna = 0;
    // Puts the title on row linha and the field on the row below, then moves coluna on by largura,
    // so the order of the calls is the order on screen. When a layout is given, w is not used and
    // may be null, as for the client code.
    const auto filtro = [&](const QString& titulo, QWidget* w, QLayout* layout = nullptr, int largura = 1) {
        filtros->addWidget(new QLabel(titulo, this), linha, coluna, 1, largura);
        if (layout)
            filtros->addLayout(layout, linha + 1, coluna, 1, largura);
        else
            filtros->addWidget(w, linha + 1, coluna, 1, largura);
        coluna += largura;
    };
    filtro(u"Cód. Saída"_s, edtCodigoSaida);
    filtro(u"Dt. Inicial"_s, edtDtInicial);
    filtro(u"Dt. Final"_s, edtDtFinal);
    filtro(u"Tipo"_s, cbbTipo);
    filtro(u"Setor"_s, cbbSetor);
    filtro(u"Status"_s, cbbStatus);
    // A check box carries its own text, so it goes straight to the field row, in columns 6 and 7
    // after the six filters.
    filtros->addWidget(chkAnalitico, linha + 1, coluna, 1, 2);
    // The first line of filters took rows 0 (titles) and 1 (fields), so the second starts at row
    // 2.
    linha = 2;
    coluna = 0;
    filtro(u"Cód. Rota Inicial"_s, edtRotaInicial);
    filtro(u"Cód. Rota Final"_s, edtRotaFinal);
    filtro(u"Nº Lacre"_s, edtLacre);
    filtro(u"Nº Documento"_s, edtDocumento);
    filtro(u"Nº Caixa"_s, edtCaixa);
    auto* linhaCliente = new QHBoxLayout();
    linhaCliente->addWidget(edtCodigoCliente);
    linhaCliente->addWidget(btnPesquisarCliente);
    filtro(u"Cód. Cliente"_s, nullptr, linhaCliente);
    filtro(u"Cliente"_s, edtCliente, nullptr, 2);
    // coluna is 8 here: six filters of one column plus the client name with two. The box lands at
    // row 0, column 6, right above chkAnalitico, and the stretch below goes to column 7, the last
    // one used by the client name.
    filtros->addWidget(chkPrevisao, 0, coluna - 2, 1, 2);
    filtros->setColumnStretch(coluna - 1, 1);

    dbgSaidas = new TDBGrid(this);
    dbgSaidas->setObjectName(u"dbgSaidas"_s);
    dbgSaidas->setDataSet(&cdsSaidas);
    principal->addWidget(dbgSaidas, 1);
    auto* legendas = new QHBoxLayout();
    for (const TCorStatus& s : CoresStatus) {
        auto* l = RotuloLegenda(QString::fromUtf16(s.Legenda), s.Cor, this);
        l->setObjectName(u"lblStatus"_s + QString::number(s.Codigo));
        l->setAlignment(Qt::AlignCenter);
        legendas->addWidget(l);
    }
    principal->addLayout(legendas);
    auto* totais = new QHBoxLayout();
    // Adds a named label to the line of totals in call order and returns it for its member; the
    // text comes later from AtualizarContadores.
    const auto total = [&](const QString& nome) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        totais->addWidget(l);
        return l;
    };
    lblTotalSaidas = total(u"lblTotalSaidas"_s);
    lblTotalVolumes = total(u"lblTotalVolumes"_s);
    lblFinalizados = total(u"lblFinalizados"_s);
    lblCancelados = total(u"lblCancelados"_s);
    // Volume and weight have separate title labels because AtualizarContadores writes just the
    // figure and its unit into lblVolume and lblPeso.
    auto* tituloVolume = new QLabel(u"Vol(m3): "_s, this);
    tituloVolume->setObjectName(u"lblTituloVolume"_s);
    totais->addWidget(tituloVolume);
    lblVolume = total(u"lblVolume"_s);
    totais->addWidget(new QLabel(u"Peso(Kg): "_s, this));
    lblPeso = total(u"lblPeso"_s);
    totais->addStretch(1);
    principal->addLayout(totais);

    // The lists, read once.
    FTipos = TSaidaTipo::ListarTipos();
    FSetores = TEnderecoSetor::Pesquisar({}, {}, u"1"_s);
    FStatus = TSaidaStatus::Listar();
    preencher(cbbTipo, FTipos, u"nmSaidaTipo"_s);
    preencher(cbbSetor, FSetores, u"nmEnderecoSetor"_s);
    preencher(cbbStatus, FStatus, u"nmSaidaStatus"_s);

    // Colours a cell by its row's status. A missing status field or a status outside the colour
    // table leaves the cell's colours as they came in. The text is forced to black because the
    // backgrounds are light and the desktop theme may use light text.
    dbgSaidas->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const TField* campo = cdsSaidas.FindField(u"cdSaidaStatus"_s);
        if (!campo)
            return;
        const QColor fundo = CorDoStatus(cdsSaidas.Valor(linha, campo->Index()).toInt());
        if (!fundo.isValid())
            return;
        cor.Fundo = fundo;
        cor.Texto = Qt::black;
    });
    connect(dbgSaidas, &QAbstractItemView::doubleClicked, this, [this] { Tratar([this] { AbrirSaida(); }); });
    // Closes the rows so that they do not stand beside an order code they were not searched with.
    connect(edtCodigoSaida, &QLineEdit::textChanged, this, [this] { FecharResultado(); });
    // An edited code no longer belongs to the loaded client, so the client, the name shown and the
    // result go together.
    connect(edtCodigoCliente, &QLineEdit::textChanged, this, [this] {
        vgCliente.reset();
        edtCliente->clear();
        FecharResultado();
    });
    connect(edtCodigoCliente, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { SairDoCliente(); }); });
    // Zero from the picker means that no client was chosen, and the current one stays.
    connect(btnPesquisarCliente, &QToolButton::clicked, this, [this] {
        Tratar([this] {
            const int cliente = TfrmClientePesquisar::Escolher(this);
            if (cliente != 0)
                CarregarCliente(QString::number(cliente));
        });
    });
    AtualizarContadores();
}

// Defined here because the header just forward-declares TCliente, and the unique_ptr needs the
// complete type to delete it.
TfrmRelatorioSaidaStatus::~TfrmRelatorioSaidaStatus() = default;

// Walks the colour table; an unknown code gives a default QColor, which is invalid, so callers
// test isValid before using it.
QColor TfrmRelatorioSaidaStatus::CorDoStatus(int pCodigoStatus)
{
    for (const TCorStatus& s : CoresStatus)
        if (s.Codigo == pCodigoStatus)
            return s.Cor;
    return {};
}

// Drops the loaded client but not the typed code. If the code is still in its field, the next
// LerArgumentos loads the client again from it.
void TfrmRelatorioSaidaStatus::LimparVariaveis()
{
    TfrmPadrao::LimparVariaveis();
    vgCliente.reset();
}

// ---------------------------------------------------------------- filters

void TfrmRelatorioSaidaStatus::SairDoCliente()
{
    // editingFinished comes both on Enter and on leaving the field, so it can arrive twice for one
    // text. A vgCliente already set means the code is resolved and needs no second read.
    const QString texto = edtCodigoCliente->text().trimmed();
    if (texto.isEmpty() || vgCliente)
        return;
    CarregarCliente(texto);
}

// Resolves a typed or picked code into a client. The client stays in a local pointer until it is
// loaded, so if the load throws, vgCliente and both fields keep their contents.
void TfrmRelatorioSaidaStatus::CarregarCliente(const QString& pTexto)
{
    bool numero = false;
    // toInt refuses letters and also numbers beyond the int range, so 3000000000 is reported as
    // invalid too.
    const int codigo = pTexto.trimmed().toInt(&numero);
    if (!numero) {
        edtCodigoCliente->setFocus();
        LogException(u"Código inválido!"_s);
    }
    std::unique_ptr<TCliente> cliente;
    ComClasse([&] { cliente = TCliente::PegarCliente(codigo); });
    {
        // The code written back does not count as a change of the client.
        const QSignalBlocker bloqueio(edtCodigoCliente);
        // Writes the number in its plain form: "007" becomes "7", and LerArgumentos later passes
        // that text to the search.
        edtCodigoCliente->setText(QString::number(cliente->Codigo()));
    }
    // The name has to be read before the move on the next line, which leaves cliente null.
    edtCliente->setText(cliente->Nome());
    vgCliente = std::move(cliente);
}

// Checks dates, routes and client in turn, and the first one refused ends the reading with an
// exception. Pesquisar calls it before closing the old rows, so a refused filter does not close
// them.
TfrmRelatorioSaidaStatus::TArgumentos TfrmRelatorioSaidaStatus::LerArgumentos()
{
    TArgumentos a;
    // An emptied field still returns the mask's separators, "//", so the test looks for a digit
    // instead of an empty text. Without digits the date argument stays empty.
    if (TemDigito(edtDtInicial->text()))
        a.DataInicial = ValidarData(edtDtInicial, u"Data Inicial"_s).toString(u"dd/MM/yy"_s);
    if (TemDigito(edtDtFinal->text()))
        a.DataFinal = ValidarData(edtDtFinal, u"Data Final"_s).toString(u"dd/MM/yy"_s);
    validarRota(edtRotaInicial, u"Rota Inicial inválida!"_s);
    validarRota(edtRotaFinal, u"Rota Final inválida!"_s);
    a.Tipo = codigoDaLista(cbbTipo, FTipos, u"cdSaidaTipo"_s, u"nmSaidaTipo"_s, {});
    a.Setor = codigoDaLista(cbbSetor, FSetores, u"cdEnderecoSetor"_s, u"nmEnderecoSetor"_s, u"%"_s);
    a.Status = codigoDaLista(cbbStatus, FStatus, u"cdSaidaStatus"_s, u"nmSaidaStatus"_s, {});
    // The search can start while the cursor is still in the client field, before editingFinished
    // has loaded the client. Loading it here keeps the filter from being dropped, and a bad code
    // stops the search.
    if (!edtCodigoCliente->text().trimmed().isEmpty() && !vgCliente)
        CarregarCliente(edtCodigoCliente->text());
    a.Codigo = edtCodigoSaida->text().trimmed();
    a.Documento = edtDocumento->text().trimmed();
    a.Caixa = edtCaixa->text().trimmed();
    a.Lacre = edtLacre->text().trimmed();
    a.RotaInicial = edtRotaInicial->text().trimmed();
    a.RotaFinal = edtRotaFinal->text().trimmed();
    if (vgCliente)
        a.Cliente = edtCodigoCliente->text().trimmed();
    return a;
}

// ---------------------------------------------------------------- search

void TfrmRelatorioSaidaStatus::FecharResultado()
{
    // With no result open there is nothing to close, so typing does not refresh the counters at
    // each key.
    if (!cdsSaidas.Active())
        return;
    cdsSaidas.Close();
    AtualizarContadores();
}

// Reads the filters, fetches the orders and shows them in the grid with their formats.
void TfrmRelatorioSaidaStatus::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    const TArgumentos a = LerArgumentos();
    // Runs on success and on failure. The old rows are closed before the query, so if it throws,
    // the totals and shortcuts must still be brought in line with the closed data set. It is set
    // after LerArgumentos because a refused filter has closed nothing.
    const auto contadores = qScopeGuard([this] { AtualizarContadores(); });
    ComAguarde([&] {
        cdsSaidas.Close();
        TDataPacket saidas;
        ComClasse([&] {
            saidas = TSaida::Pesquisar(a.Codigo, a.DataInicial, a.DataFinal, a.Documento, a.Caixa, a.Lacre,
                                       a.RotaInicial, a.RotaFinal, a.Tipo, a.Setor, a.Status, a.Cliente);
        });
        cdsSaidas.SetData(saidas);
        MostrarColunas(dbgSaidas, cdsSaidas,
                       {{u"cdSaida", u"Saída", 55},
                        {u"dtSaida", u"Data"},
                        {u"nmSaidaTipo", u"Tipo"},
                        {u"cdCliente", u"Cd.Cliente"},
                        {u"nmCliente", u"Cliente"},
                        {u"qtVolumes", u"Volumes"},
                        {u"qtExpedicao", u"Vol.Exp"},
                        {u"qtFinalizado", u"Vol.Fin"},
                        {u"qtCancelado", u"Vol.Can"},
                        {u"Volume", u"Volume(m3)"},
                        {u"Peso", u"Peso(Kg)"},
                        {u"cdRota", u"Cd.Rota"},
                        {u"nmRota", u"Rota"}});
        // Formats are set after SetData, when the result's fields are there. In this notation mm
        // is the month, unlike the Qt pattern "dd/MM/yy" used for the filter dates.
        cdsSaidas.FieldByName(u"dtSaida"_s).setDisplayFormat(u"dd/mm/yyyy"_s);
        cdsSaidas.FieldByName(u"Volume"_s).setDisplayFormat(u"##,##0.000000"_s);
        cdsSaidas.FieldByName(u"Peso"_s).setDisplayFormat(u"##,##0.000"_s);
        cdsSaidas.First();
    });
}

// Rewrites the totals and picks the shortcuts from the present state of cdsSaidas, so it has to
// run after each opening or closing of it.
void TfrmRelatorioSaidaStatus::AtualizarContadores()
{
    const bool aberto = cdsSaidas.Active();
    // Gives an empty text while the data set is closed, so no sum is asked of it then.
    const auto soma = [&](const QString& c) { return aberto ? inteiro(cdsSaidas.Soma(c)) : QString(); };
    lblTotalSaidas->setText(u"Total Saídas: "_s + (aberto ? inteiro(cdsSaidas.RecordCount()) : QString()));
    lblTotalVolumes->setText(u"Total Volumes: "_s + soma(u"qtVolumes"_s));
    lblFinalizados->setText(u"Finalizados: "_s + soma(u"qtFinalizado"_s));
    lblCancelados->setText(u"Cancelados: "_s + soma(u"qtCancelado"_s));
    // The total is cut to three decimals while the grid shows six: a sum of 1.23456 appears as
    // "1,235 m3" under Brazilian settings.
    lblVolume->setText(aberto ? QLocale().toString(cdsSaidas.Soma(u"Volume"_s), 'f', 3) + u" m3"_s
                              : QString());
    lblPeso->setText(aberto ? QLocale().toString(cdsSaidas.Soma(u"Peso"_s), 'f', 3) + u" kg"_s : QString());
    // A search that found nothing leaves the data set open but empty, and then export and print
    // stay off.
    if (aberto && !cdsSaidas.IsEmpty())
        HabilitarAtalhos({aPesquisar, aExportar, aImprimir});
    else
        HabilitarAtalhos({aPesquisar});
}

// ---------------------------------------------------------------- print and export

void TfrmRelatorioSaidaStatus::Imprimir()
{
    TfrmPadrao::Imprimir();
    if (!TemDados(cdsSaidas))
        return;
    const bool previsao = chkPrevisao->isChecked();
    // The single quotes are part of the value: the report variable receives a quoted text, not a
    // number.
    const QString drillDown = chkAnalitico->isChecked() ? u"'1'"_s : u"'0'"_s;
    // Declared outside the lambdas because it is created during the wait and used for the preview
    // after the wait has ended.
    std::unique_ptr<TFrmQrpSaidasStatus> impressao;
    // A failure while preparing or printing reaches the user (the toolbar shows it); the wait
    // window goes away either way.
    ComClasse([&] {
        ComAguarde([&] {
            impressao = std::make_unique<TFrmQrpSaidasStatus>(this);
            // The forecast is always drilled down: it shows the second report, which takes the
            // container's variable when previewed.
            impressao->DefinirVariavel(u"vDrillDown"_s, previsao ? u"'1'"_s : drillDown);
            if (previsao) {
                // Wraps a text in single quotes and doubles those inside it, so D'Avila becomes
                // 'D''Avila' and does not end the literal early. The copy is needed because
                // replace changes the string in place.
                const auto citado = [](const QString& t) -> QString {
                    return u'\'' + QString(t).replace(u'\'', u"''"_s) + u'\'';
                };
                TRelatorio& segundo = impressao->Previsao();
                segundo.DefinirVariavel(u"vDrillDown"_s, u"'1'"_s);
                segundo.DefinirVariavel(u"vModulo"_s, citado(TituloDaAplicacao()));
                segundo.DefinirVariavel(u"vVersao"_s, citado(Versao()));
                segundo.DefinirVariavel(u"vUsuario"_s, citado(vgUsuario ? vgUsuario->Nome() : QString()));
            }
            impressao->DefinirDados(cdsSaidas.Data());
            TClientDataSet& dados = impressao->CdsRelBase();
            // The forecast is sorted by route first and then by client; the other printout starts
            // with the client and then the date.
            dados.setIndexFieldNames(previsao ? u"CdRota; CdCliente; DtSaida; CdSaida"_s
                                              : u"CdCliente; DtSaida; NmCliente; CdSaida"_s);
            // FindField is tested because a field may be absent from the result; it is then
            // skipped.
            for (const QString& c : {u"VolFrac"_s, u"VolFech"_s, u"Volume"_s})
                if (TField* f = dados.FindField(c))
                    f->setDisplayFormat(u"##,##0.000000"_s);
            for (const QString& c : {u"PesoFrac"_s, u"PesoFech"_s, u"Peso"_s})
                if (TField* f = dados.FindField(c))
                    f->setDisplayFormat(u"##,##0.000"_s);
            dados.First();
        });
        // The preview opens after ComAguarde has finished but still inside ComClasse, so the wait
        // covers just the preparation while errors of both steps take the same way out.
        if (previsao)
            impressao->VisualizarPrevisao();
        else
            impressao->Button1Click();
    });
}

void TfrmRelatorioSaidaStatus::Exportar()
{
    // Hands over the rows already loaded; filters changed since the search have no effect on them.
    TfrmPadrao::Exportar();
    ExportarSeHouver(cdsSaidas);
}

// ---------------------------------------------------------------- the order window

void TfrmRelatorioSaidaStatus::AbrirSaida()
{
    // Without a current row there is no order code to read below.
    if (!TemDados(cdsSaidas))
        return;
    JanelasSaida::AbrirSaida(this, cdsSaidas.FieldByName(u"cdSaida"_s).AsString());
}
