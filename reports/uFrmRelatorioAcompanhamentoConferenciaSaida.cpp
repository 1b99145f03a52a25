/*
 * Four follow-up windows drill down from routes to clients, orders and volumes, all driven by the
 * same base window. Each constructor describes its grid through a TNivel and builds its header,
 * Consultar fetches the rows, and TextoDoTotal sums their units for the total line.
 * AbrirProximoNivel reads the current row and the header and hands them to the next window through
 * its Definir method. The header fields double as state, since the queries of the lower levels
 * read their codes back from the text. A Definir method therefore has to run before the window's
 * first search.
 */
#include "reports/uFrmRelatorioAcompanhamentoConferenciaSaida.h"

#include "frame/uFiltroSetor.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTEnderecoSetor.h"
#include "reports/uTAcompanhamentoConferenciaSaida.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
using TNivel = TfrmPadraoAcompanhamento::TNivel;
using TColuna = TfrmPadraoAcompanhamento::TColuna;

// The last integer digit of both masks is a 0, so a zero count or percentage still shows a figure
// instead of an empty cell.
const char16_t* const FormatoContagem = u"###,###,###,###0";
const char16_t* const FormatoPercentual = u"#,##0.00";
const QString TotalInicial = u"Conferência Total: 0"_s;

// Every level shows the two states reached by a row with checked units.
const QList<TfrmPadraoAcompanhamento::TLegenda> Legendas = {
    {u"Pendente", SituacaoAcompanhamento::EmAndamento}, {u"Finalizado", SituacaoAcompanhamento::Concluido}};

// The total works on the summed units, not on the percentages of the rows. With one row at 10 of
// 100 checked and another at 10 of 10, TextoTotal receives 110 and 20, whereas averaging the two
// rows would suggest 55%.
QString textoConferencia(const TClientDataSet& pDados)
{
    return TAcompanhamentoConferenciaSaida::TextoTotal(pDados.Soma(u"qtUnidades"_s),
                                                       pDados.Soma(u"qtUnidadesConferidas"_s));
}

// The counters shared by the levels, from the first one the level shows to the percentage.
QList<TColuna> contadores(const char16_t* pPrimeiro)
{
    // The order matters: the counters run from the widest unit to the narrowest, and a level takes
    // everything from its first counter to the end. A counter inserted here appears on each level
    // that starts at or before it.
    const QList<TColuna> todos = {{u"qtClientes", u"Clientes", 55, FormatoContagem},
                                  {u"qtClientesConferidos", u"Cli. Conf.", 55, FormatoContagem},
                                  {u"qtSaidas", u"Saídas", 55, FormatoContagem},
                                  {u"qtSaidasConferidas", u"Sai. Conf.", 55, FormatoContagem},
                                  {u"qtVolumes", u"Volumes", 55, FormatoContagem},
                                  {u"qtVolumesConferidos", u"Vol. Conf.", 55, FormatoContagem},
                                  {u"qtUnidades", u"Unidades", 65, FormatoContagem},
                                  {u"qtUnidadesConferidas", u"Unid. Conf.", 65, FormatoContagem},
                                  {u"prcConferencia", u"%", 55, FormatoPercentual}};
    qsizetype i = 0;
    // The names are wrapped in QStringView to compare their characters, as comparing the raw
    // pointers would compare addresses. "qtVolumes" stops at index 4 and yields the last five
    // columns. A name that is not in the list runs to the end, and mid then returns no columns at
    // all.
    while (i < todos.size() && QStringView(todos[i].Campo) != QStringView(pPrimeiro))
        ++i;
    return todos.mid(i);
}

// Fills what the four levels have in common. Atalhos and PesquisarAoMostrar are left at the
// defaults of TNivel, so a level that needs other values sets them on the result, as nivelRotas
// does.
TNivel nivel(const QString& pNome, const QString& pTitulo, const QString& pChave,
             const QList<TColuna>& pColunas)
{
    TNivel n;
    n.Nome = pNome;
    n.Titulo = pTitulo;
    n.CampoChave = pChave;
    n.Colunas = pColunas;
    n.Legendas = Legendas;
    n.TituloTotal = TotalInicial;
    return n;
}

TNivel nivelRotas()
{
    TNivel n = nivel(u"frmRelatorioAcompanhamentoConferenciaSaida"_s,
                     u"Relatório de Acompanhamento da Conferência de Saída"_s, u"cdRota"_s,
                     QList<TColuna>{{u"cdRota", u"Código", 50}, {u"nmRota", u"Rota", 200}} +
                         contadores(u"qtClientes"));
    n.Atalhos = {aPesquisar, aExportar};
    // The first listing runs with the filters as the constructor leaves them, a blank date and the
    // first sector entry. The lower levels do not set this flag here.
    n.PesquisarAoMostrar = true;
    return n;
}

TNivel nivelClientes()
{
    // A row is a single client, so the client counters are dropped and the list starts at the
    // orders. The two levels below follow the same pattern, starting at volumes and at units.
    return nivel(u"frmRelatorioAcompanhamentoConferenciaSaidaRota"_s,
                 u"Relatório de Acompanhamento da Conferência de Saída por Rota"_s, u"cdCliente"_s,
                 QList<TColuna>{{u"cdCliente", u"Código", 55}, {u"nmCliente", u"Cliente", 250}} +
                     contadores(u"qtSaidas"));
}

TNivel nivelSaidas()
{
    return nivel(u"frmRelatorioAcompanhamentoConferenciaSaidaCliente"_s,
                 u"Relatório de Acompanhamento da Conferência de Saída por Cliente"_s, u"cdSaida"_s,
                 QList<TColuna>{{u"cdSaida", u"Código", 70},
                                {u"dtSaida", u"Data", 60, u"dd/mm/yy"},
                                {u"nrDocumento", u"Nº Documento", 90},
                                {u"nmSaidaTipo", u"Tipo", 110}} +
                     contadores(u"qtVolumes"));
}

TNivel nivelVolumes()
{
    return nivel(u"frmRelatorioAcompanhamentoConferenciaSaidaSaida"_s,
                 u"Relatório de Acompanhamento da Conferência de Saída por Saída"_s, u"cdVolume"_s,
                 QList<TColuna>{{u"cdVolume", u"Código", 80},
                                {u"nrVolume", u"Número", 55},
                                {u"nmCaixaTipo", u"Tipo de Caixa", 110},
                                {u"nmVolumeStatus", u"Status", 110},
                                {u"nmEnderecoSetor", u"Setor", 120}} +
                     contadores(u"qtUnidades"));
}
} // namespace

// ---------------------------------------------------------------- routes

TfrmRelatorioAcompanhamentoConferenciaSaida::TfrmRelatorioAcompanhamentoConferenciaSaida(QWidget* parent)
    : TfrmPadraoAcompanhamento(nivelRotas(), parent)
{
    edtDataSaida = new QLineEdit(this);
    edtDataSaida->setObjectName(u"edtDataSaida"_s);
    // With this mask an untouched field returns the separators "//" from text(), not an empty
    // string. Testing the text with isEmpty() alone would therefore never detect a blank date.
    edtDataSaida->setInputMask(u"99/99/99;_"_s);
    edtDataSaida->setMaximumWidth(80);
    cbbSetor = CriarListaSetor(this, TEnderecoSetor::PesquisarPorNome({}, {}, u"1"_s), true);
    cbbSetor->setMinimumWidth(200);
    Cabecalho().Colocar(0, 0, u"Dt. Saída"_s, edtDataSaida);
    Cabecalho().Colocar(0, 1, u"Setor"_s, cbbSetor);
    Cabecalho().Layout()->setColumnStretch(2, 1);
}

QString TfrmRelatorioAcompanhamentoConferenciaSaida::CodigoSetor() const
{
    return cbbSetor->currentIndex() <= 0 ? QString() : cbbSetor->currentData().toString();
}

void TfrmRelatorioAcompanhamentoConferenciaSaida::Pesquisar()
{
    try {
        TfrmPadraoAcompanhamento::Pesquisar();
    } catch (...) {
        // The date is the only filter the search can refuse.
        edtDataSaida->setFocus();
        // The original exception goes on to the caller, so the refusal can still be reported.
        // Swallowing it would make a refused search look like a finished one.
        throw;
    }
}

TDataPacket TfrmRelatorioAcompanhamentoConferenciaSaida::Consultar()
{
    return TAcompanhamentoConferenciaSaida::Rotas(edtDataSaida->text(), CodigoSetor());
}

QString TfrmRelatorioAcompanhamentoConferenciaSaida::TextoDoTotal(const TClientDataSet& pDados) const
{
    return textoConferencia(pDados);
}

void TfrmRelatorioAcompanhamentoConferenciaSaida::AbrirProximoNivel()
{
    // The row is copied into locals before the next window opens, so its setup does not depend on
    // this row staying current.
    const int rota = Dados().FieldByName(u"cdRota"_s).AsInteger();
    const QString nome = Dados().FieldByName(u"nmRota"_s).AsString();
    // The date as typed; a field holding only the mask hands down a blank (every date).
    const QString data = RemoverCaracteres(edtDataSaida->text()).isEmpty() ? QString() : edtDataSaida->text();
    const QString setor = cbbSetor->currentText();
    const QString codigoSetor = CodigoSetor();
    // The lambda captures the locals by reference, so it has to run before this method returns. It
    // must not be stored for later use.
    AbrirNivel<TfrmRelatorioAcompanhamentoConferenciaSaidaRota>(
        [&](TfrmRelatorioAcompanhamentoConferenciaSaidaRota& janela) {
            janela.DefinirRota(data, setor, rota, nome, codigoSetor);
        });
}

// ---------------------------------------------------------------- clients of a route

TfrmRelatorioAcompanhamentoConferenciaSaidaRota::TfrmRelatorioAcompanhamentoConferenciaSaidaRota(
    QWidget* parent)
    : TfrmPadraoAcompanhamento(nivelClientes(), parent)
{
    edtCodigoRota = Cabecalho().Campo(0, 0, u"Cód. Rota"_s, u"edtCodigoRota"_s);
    edtRota = Cabecalho().Campo(0, 1, u"Rota"_s, u"edtRota"_s);
    edtDataSaida = Cabecalho().Campo(0, 2, u"Dt. Saída"_s, u"edtDataSaida"_s);
    edtSetor = Cabecalho().Campo(0, 3, u"Setor"_s, u"edtSetor"_s);
    // Columns 1 and 3 hold the longer texts, route and sector, and share the spare width. The code
    // and date columns keep their natural size.
    Cabecalho().Layout()->setColumnStretch(1, 1);
    Cabecalho().Layout()->setColumnStretch(3, 1);
}

void TfrmRelatorioAcompanhamentoConferenciaSaidaRota::DefinirRota(const QString& pDataSaida,
                                                                  const QString& pSetor, int pCodigoRota,
                                                                  const QString& pRota,
                                                                  const QString& pCodigoSetor)
{
    // Nothing is queried here; the values only become the input of Consultar. The sector code has
    // no field in the header, so FCodigoSetor is its only holder on this level.
    edtDataSaida->setText(pDataSaida);
    edtSetor->setText(pSetor);
    edtCodigoRota->setText(QString::number(pCodigoRota));
    edtRota->setText(pRota);
    FCodigoSetor = pCodigoSetor;
}

TDataPacket TfrmRelatorioAcompanhamentoConferenciaSaidaRota::Consultar()
{
    // The route code makes a round trip through the header: 12 is written as "12" and read back as
    // 12. Before DefinirRota has run the field is empty and toInt gives 0.
    return TAcompanhamentoConferenciaSaida::Clientes(edtDataSaida->text(), FCodigoSetor,
                                                     edtCodigoRota->text().toInt());
}

QString TfrmRelatorioAcompanhamentoConferenciaSaidaRota::TextoDoTotal(const TClientDataSet& pDados) const
{
    return textoConferencia(pDados);
}

void TfrmRelatorioAcompanhamentoConferenciaSaidaRota::AbrirProximoNivel()
{
    const int cliente = Dados().FieldByName(u"cdCliente"_s).AsInteger();
    const QString nome = Dados().FieldByName(u"nmCliente"_s).AsString();
    AbrirNivel<TfrmRelatorioAcompanhamentoConferenciaSaidaCliente>(
        [&](TfrmRelatorioAcompanhamentoConferenciaSaidaCliente& janela) {
            // Date, sector and route pass through unchanged beside the chosen client, so the next
            // level keeps the filters of the first one. The sector code must go along too, as it
            // cannot be derived from the name shown.
            janela.DefinirCliente(edtDataSaida->text(), edtSetor->text(), edtCodigoRota->text().toInt(),
                                  edtRota->text(), cliente, nome, FCodigoSetor);
        });
}

// ---------------------------------------------------------------- orders of a client

TfrmRelatorioAcompanhamentoConferenciaSaidaCliente::TfrmRelatorioAcompanhamentoConferenciaSaidaCliente(
    QWidget* parent)
    : TfrmPadraoAcompanhamento(nivelSaidas(), parent)
{
    edtCodigoCliente = Cabecalho().Campo(0, 0, u"Cód. Cliente"_s, u"edtCodigoCliente"_s);
    // The span of 3 stretches the client's name over columns 1 to 3, in line with the four fields
    // of the row below.
    edtCliente = Cabecalho().Campo(0, 1, u"Cliente"_s, u"edtCliente"_s, 3);
    edtCodigoRota = Cabecalho().Campo(1, 0, u"Cód. Rota"_s, u"edtCodigoRota"_s);
    edtRota = Cabecalho().Campo(1, 1, u"Rota"_s, u"edtRota"_s);
    edtDataSaida = Cabecalho().Campo(1, 2, u"Dt. Saída"_s, u"edtDataSaida"_s);
    edtSetor = Cabecalho().Campo(1, 3, u"Setor"_s, u"edtSetor"_s);
    Cabecalho().Layout()->setColumnStretch(1, 1);
    Cabecalho().Layout()->setColumnStretch(3, 1);
}

void TfrmRelatorioAcompanhamentoConferenciaSaidaCliente::DefinirCliente(
    const QString& pDataSaida, const QString& pSetor, int pCodigoRota, const QString& pRota,
    int pCodigoCliente, const QString& pCliente, const QString& pCodigoSetor)
{
    edtDataSaida->setText(pDataSaida);
    edtSetor->setText(pSetor);
    edtCodigoRota->setText(QString::number(pCodigoRota));
    edtRota->setText(pRota);
    edtCodigoCliente->setText(QString::number(pCodigoCliente));
    edtCliente->setText(pCliente);
    FCodigoSetor = pCodigoSetor;
}

TDataPacket TfrmRelatorioAcompanhamentoConferenciaSaidaCliente::Consultar()
{
    // Only the date, the sector code and the client restrict the orders. The route in the header
    // is shown and handed on, but does not take part in this query.
    return TAcompanhamentoConferenciaSaida::Saidas(edtDataSaida->text(), FCodigoSetor,
                                                   edtCodigoCliente->text().toInt());
}

QString TfrmRelatorioAcompanhamentoConferenciaSaidaCliente::TextoDoTotal(const TClientDataSet& pDados) const
{
    return textoConferencia(pDados);
}

void TfrmRelatorioAcompanhamentoConferenciaSaidaCliente::AbrirProximoNivel()
{
    TfrmRelatorioAcompanhamentoConferenciaSaidaSaida::TSaidaEscolhida saida;
    // Route and client come from this window's header, the order's own data from the current row.
    // The date and sector filters are not handed over, because the volumes are looked up by the
    // order code alone.
    saida.CodigoRota = edtCodigoRota->text().toInt();
    saida.Rota = edtRota->text();
    saida.CodigoCliente = edtCodigoCliente->text().toInt();
    saida.Cliente = edtCliente->text();
    saida.CodigoSaida = Dados().FieldByName(u"cdSaida"_s).AsLargeInt();
    // Qt's format needs a capital MM for the month, since mm means minutes there, unlike the grid
    // mask "dd/mm/yy" of the same column. 5 March 2024 becomes "05/03/24".
    saida.Data = Dados().FieldByName(u"dtSaida"_s).AsDateTime().toString(u"dd/MM/yy"_s);
    saida.Documento = Dados().FieldByName(u"nrDocumento"_s).AsString();
    saida.Tipo = Dados().FieldByName(u"nmSaidaTipo"_s).AsString();
    AbrirNivel<TfrmRelatorioAcompanhamentoConferenciaSaidaSaida>(
        [&](TfrmRelatorioAcompanhamentoConferenciaSaidaSaida& janela) { janela.DefinirSaida(saida); });
}

// ---------------------------------------------------------------- volumes of an order

TfrmRelatorioAcompanhamentoConferenciaSaidaSaida::TfrmRelatorioAcompanhamentoConferenciaSaidaSaida(
    QWidget* parent)
    : TfrmPadraoAcompanhamento(nivelVolumes(), parent)
{
    edtCodigoSaida = Cabecalho().Campo(0, 0, u"Cód. Saída"_s, u"edtCodigoSaida"_s);
    edtTipo = Cabecalho().Campo(0, 1, u"Tipo"_s, u"edtTipo"_s);
    edtData = Cabecalho().Campo(0, 2, u"Data"_s, u"edtData"_s);
    edtDocumento = Cabecalho().Campo(0, 3, u"Documento"_s, u"edtDocumento"_s);
    edtCodigoCliente = Cabecalho().Campo(1, 0, u"Cód. Cliente"_s, u"edtCodigoCliente"_s);
    edtCliente = Cabecalho().Campo(1, 1, u"Cliente"_s, u"edtCliente"_s, 3);
    edtCodigoRota = Cabecalho().Campo(2, 0, u"Cód. Rota"_s, u"edtCodigoRota"_s);
    edtRota = Cabecalho().Campo(2, 1, u"Rota"_s, u"edtRota"_s, 3);
    Cabecalho().Layout()->setColumnStretch(1, 1);
    Cabecalho().Layout()->setColumnStretch(3, 1);
}

// Must run before the search, as Consultar reads the order code from edtCodigoSaida. The other
// fields are for display only.
void TfrmRelatorioAcompanhamentoConferenciaSaidaSaida::DefinirSaida(const TSaidaEscolhida& pSaida)
{
    edtCodigoRota->setText(QString::number(pSaida.CodigoRota));
    edtRota->setText(pSaida.Rota);
    edtCodigoCliente->setText(QString::number(pSaida.CodigoCliente));
    edtCliente->setText(pSaida.Cliente);
    edtCodigoSaida->setText(QString::number(pSaida.CodigoSaida));
    edtData->setText(pSaida.Data);
    edtDocumento->setText(pSaida.Documento);
    edtTipo->setText(pSaida.Tipo);
}

TDataPacket TfrmRelatorioAcompanhamentoConferenciaSaidaSaida::Consultar()
{
    // Order codes are 64-bit from the dataset to this call. A code such as 3000000000 exceeds the
    // range of int, and toInt would turn it into 0.
    return TAcompanhamentoConferenciaSaida::Volumes(edtCodigoSaida->text().toLongLong());
}

QString TfrmRelatorioAcompanhamentoConferenciaSaidaSaida::TextoDoTotal(const TClientDataSet& pDados) const
{
    return textoConferencia(pDados);
}
