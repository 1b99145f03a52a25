/*
 * Builds the five chained loading windows, from routes down to the volumes of one order. Each
 * window is described by a TNivel assembled here, and its Consultar runs a query with the key read
 * back from its own header. To go one level down, AbrirProximoNivel copies the current header,
 * adds the key and texts of the selected row and writes the result into the new window. The header
 * line edits are the only place where these classes keep the keys, so a header has to be filled
 * before its window searches.
 */
#include "reports/uFrmRelatorioAcompanhamentoCarregamento.h"

#include "reports/uTAcompanhamentoCarregamento.h"

#include <QGridLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
using TNivel = TfrmPadraoAcompanhamento::TNivel;
using TColuna = TfrmPadraoAcompanhamento::TColuna;

const char16_t* const FormatoContagem = u"###,###,###,###0";
const char16_t* const FormatoPercentual = u"#,##0.00";

// The order carries meaning: the constructor compares depths with >=, so a deeper level gets the
// header fields of the levels above it. A new level has to be inserted at its place in the chain,
// with the later values moved up.
enum Profundidade : int
{
    Rotas = 0,
    Cargas = 1,
    Clientes = 2,
    Saidas = 3,
    Volumes = 4,
};

// These three columns close the grids of the first four levels. The volumes level leaves them out,
// because there a row is a single volume and has nothing to count.
const TColuna ColunaVolumes{u"qtVolumes", u"Volumes", 55, FormatoContagem};
const TColuna ColunaCarregados{u"qtVolumesCarregados", u"Vol. Conf.", 55, FormatoContagem};
const TColuna ColunaPercentual{u"prcConferencia", u"%", 55, FormatoPercentual};

// Gathers what the five levels have in common, so that the functions below differ only in names,
// key and columns. With pSoFinalizado the "Pendente" legend is dropped and "Finalizado" stands
// alone, as the volumes level asks.
TNivel nivel(const QString& pNome, const QString& pTitulo, const QString& pChave,
             const QList<TColuna>& pColunas, bool pSoFinalizado = false)
{
    TNivel n;
    n.Nome = pNome;
    n.Titulo = pTitulo;
    n.CampoChave = pChave;
    n.Colunas = pColunas;
    if (!pSoFinalizado)
        n.Legendas << TfrmPadraoAcompanhamento::TLegenda{u"Pendente", SituacaoAcompanhamento::EmAndamento};
    n.Legendas << TfrmPadraoAcompanhamento::TLegenda{u"Finalizado", SituacaoAcompanhamento::Concluido};
    n.TituloTotal = TAcompanhamentoCarregamento::TextoInicial();
    // The order must match ValoresDosTotais, which returns bare numbers without names: volumes
    // first, loaded volumes second. Swapping only one of the two lists would show the figures
    // under the wrong captions.
    n.Totais = {{u"lblTotalVolumes", u"Volumes"}, {u"lblTotalCarregados", u"Vol. Conf."}};
    n.Atalhos = {aPesquisar, aExportar};
    return n;
}

TNivel nivelRotas()
{
    TNivel n = nivel(u"frmRelatorioAcompanhamentoCarregamento"_s,
                     u"Relatório de Acompanhamento do Carregamento"_s, u"cdRota"_s,
                     {{u"cdRota", u"Código", 50},
                      {u"nmRota", u"Rota", 200},
                      {u"qtCargas", u"Cargas", 55, FormatoContagem},
                      {u"qtCargasCarregadas", u"Carg. Conf.", 55, FormatoContagem},
                      {u"qtClientes", u"Clientes", 55, FormatoContagem},
                      {u"qtClientesCarregados", u"Cli. Conf.", 55, FormatoContagem},
                      {u"qtSaidas", u"Saídas", 55, FormatoContagem},
                      {u"qtSaidasCarregadas", u"Sai. Conf.", 55, FormatoContagem},
                      ColunaVolumes,
                      ColunaCarregados,
                      ColunaPercentual});
    // The route list depends on no header key, so it can search as soon as it appears. The other
    // levels do not set this here, since their queries need a header that is filled after
    // construction.
    n.PesquisarAoMostrar = true;
    return n;
}

TNivel nivelCargas()
{
    return nivel(u"frmRelatorioAcompanhamentoCarregamentoRota"_s,
                 u"Relatório de Acompanhamento de Carregamento por Rota"_s, u"cdCarga"_s,
                 {{u"cdCarga", u"Carga", 60},
                  {u"nmCargaStatus", u"Status", 110},
                  {u"qtClientes", u"Clientes", 55, FormatoContagem},
                  {u"qtClientesCarregados", u"Cli. Conf.", 55, FormatoContagem},
                  {u"qtSaidas", u"Saídas", 55, FormatoContagem},
                  {u"qtSaidasCarregadas", u"Sai. Cnf.", 55, FormatoContagem},
                  ColunaVolumes,
                  ColunaCarregados,
                  ColunaPercentual});
}

// Each row is one client, so the client counts of the two levels above are gone and the order
// counts remain.
TNivel nivelClientes()
{
    return nivel(u"frmRelatorioAcompanhamentoCarregamentoCarga"_s,
                 u"Relatório de Acompanhamento de Carregamento por Carga"_s, u"cdCliente"_s,
                 {{u"cdCliente", u"Código", 55},
                  {u"nmCliente", u"Cliente", 250},
                  {u"qtSaidas", u"Saídas", 55, FormatoContagem},
                  {u"qtSaidasCarregadas", u"Sai. Conf.", 55, FormatoContagem},
                  ColunaVolumes,
                  ColunaCarregados,
                  ColunaPercentual});
}

// Here a row is one order, so only the volume counts are left. The date mask uses lower-case mm
// for the month, unlike the Qt format used when the date goes into the next header.
TNivel nivelSaidas()
{
    return nivel(u"frmRelatorioAcompanhamentoCarregamentoCliente"_s,
                 u"Relatório de Acompanhamento de Carregamento por Cliente"_s, u"cdSaida"_s,
                 {{u"cdSaida", u"Código", 80},
                  {u"dtSaida", u"Data", 60, u"dd/mm/yy"},
                  {u"nrDocumento", u"Documento", 90},
                  {u"nmSaidaTipo", u"Tipo", 110},
                  ColunaVolumes,
                  ColunaCarregados,
                  ColunaPercentual});
}

// The key cdVolume has no column of its own: the grid identifies a volume to the user by nrVolume,
// while the level still names cdVolume as its key field.
TNivel nivelVolumes()
{
    return nivel(u"frmRelatorioAcompanhamentoCarregamentoSaida"_s,
                 u"Relatório de Acompanhamento de Carregamento por Saída"_s, u"cdVolume"_s,
                 {{u"nrVolume", u"Número", 60},
                  {u"cdCaixa", u"Cód. Caixa", 90},
                  {u"nmCaixaTipo", u"Tipo de Caixa", 160},
                  {u"nmEnderecoSetor", u"Setor", 140}},
                 true);
}
} // namespace

// ---------------------------------------------------------------- shared by the levels

TfrmAcompanhamentoCarregamentoNivel::TfrmAcompanhamentoCarregamentoNivel(const TNivel& pNivel,
                                                                         int pProfundidade, QWidget* parent)
    : TfrmPadraoAcompanhamento(pNivel, parent)
{
    // The tests are cumulative, not exclusive. Depth 2 (Clientes), for example, passes the first
    // two and creates the route and load fields, while the client and order pointers stay null.
    // Depth 0 creates nothing, and the helpers below rely on those nulls to know what a level does
    // not show.
    if (pProfundidade >= Cargas) {
        edtCodigoRota = Cabecalho().Campo(0, 0, u"Cód. Rota"_s, u"edtCodigoRota"_s);
        edtRota = Cabecalho().Campo(0, 1, u"Rota"_s, u"edtRota"_s);
    }
    if (pProfundidade >= Clientes) {
        edtCodigoCarga = Cabecalho().Campo(0, 2, u"Cód. Carga"_s, u"edtCodigoCarga"_s);
        edtStatusCarga = Cabecalho().Campo(0, 3, u"Status Carga"_s, u"edtStatusCarga"_s);
    }
    if (pProfundidade >= Saidas) {
        edtCodigoCliente = Cabecalho().Campo(1, 0, u"Cód. Cliente"_s, u"edtCodigoCliente"_s);
        edtCliente = Cabecalho().Campo(1, 1, u"Cliente"_s, u"edtCliente"_s, 3);
    }
    if (pProfundidade >= Volumes) {
        edtCodigoSaida = Cabecalho().Campo(2, 0, u"Cód. Saída"_s, u"edtCodigoSaida"_s);
        edtData = Cabecalho().Campo(2, 1, u"Data"_s, u"edtData"_s);
        edtDocumento = Cabecalho().Campo(2, 2, u"Documento"_s, u"edtDocumento"_s);
        edtTipo = Cabecalho().Campo(2, 3, u"Tipo"_s, u"edtTipo"_s);
    }
    // Layout columns 1 and 3 take the spare width. The routes level has no header fields, so it
    // skips this.
    if (pProfundidade >= Cargas) {
        Cabecalho().Layout()->setColumnStretch(1, 1);
        Cabecalho().Layout()->setColumnStretch(3, 1);
    }
}

namespace {
// A null pointer means the level does not show that field, and the text is dropped. This lets
// DefinirCabecalho write the whole structure without knowing the depth.
void escrever(QLineEdit* pCampo, const QString& pTexto)
{
    if (pCampo)
        pCampo->setText(pTexto);
}
// A field that was not created reads as an empty string, which the code getters below then turn
// into 0.
QString ler(const QLineEdit* pCampo)
{
    return pCampo ? pCampo->text() : QString();
}
} // namespace

// Codes are written with QString::number, as plain digits without thousands separators, because
// the getters parse the same text back: 1234 becomes "1234" and is read as 1234. A localized
// format here could make toInt fail and return 0.
void TfrmAcompanhamentoCarregamentoNivel::DefinirCabecalho(const TCabecalhoCarregamento& pCabecalho)
{
    escrever(edtCodigoRota, QString::number(pCabecalho.CodigoRota));
    escrever(edtRota, pCabecalho.Rota);
    escrever(edtCodigoCarga, QString::number(pCabecalho.CodigoCarga));
    escrever(edtStatusCarga, pCabecalho.StatusCarga);
    escrever(edtCodigoCliente, QString::number(pCabecalho.CodigoCliente));
    escrever(edtCliente, pCabecalho.Cliente);
    escrever(edtCodigoSaida, QString::number(pCabecalho.CodigoSaida));
    escrever(edtData, pCabecalho.Data);
    escrever(edtDocumento, pCabecalho.Documento);
    escrever(edtTipo, pCabecalho.Tipo);
}

// Counterpart of DefinirCabecalho. In the loads window of route 7 it returns CodigoRota 7 with the
// load, client and order parts at 0 or empty, and AbrirProximoNivel then fills in the load.
TCabecalhoCarregamento TfrmAcompanhamentoCarregamentoNivel::LerCabecalho() const
{
    TCabecalhoCarregamento c;
    c.CodigoRota = CodigoRota();
    c.Rota = ler(edtRota);
    c.CodigoCarga = CodigoCarga();
    c.StatusCarga = ler(edtStatusCarga);
    c.CodigoCliente = CodigoCliente();
    c.Cliente = ler(edtCliente);
    c.CodigoSaida = CodigoSaida();
    c.Data = ler(edtData);
    c.Documento = ler(edtDocumento);
    c.Tipo = ler(edtTipo);
    return c;
}

// The text is parsed on each call, so the result follows whatever the header shows at that moment.
// Text that is not a number, or is too large for an int, also gives 0.
int TfrmAcompanhamentoCarregamentoNivel::CodigoRota() const
{
    return ler(edtCodigoRota).toInt();
}

int TfrmAcompanhamentoCarregamentoNivel::CodigoCarga() const
{
    return ler(edtCodigoCarga).toInt();
}

int TfrmAcompanhamentoCarregamentoNivel::CodigoCliente() const
{
    return ler(edtCodigoCliente).toInt();
}

// Order codes are 64-bit all the way from the row to the query. A code such as 3000000000 does not
// fit an int, and toInt would return 0 for it.
qint64 TfrmAcompanhamentoCarregamentoNivel::CodigoSaida() const
{
    return ler(edtCodigoSaida).toLongLong();
}

// Sums the rows of the packet and formats both sums as one line. The conversion to double is exact
// for counts up to 2^53.
QString TfrmAcompanhamentoCarregamentoNivel::TextoDoTotal(const TClientDataSet& pDados) const
{
    const TAcompanhamentoCarregamento::TTotais t = TAcompanhamentoCarregamento::Totais(pDados.Data());
    return TAcompanhamentoCarregamento::TextoTotal(static_cast<double>(t.Volumes),
                                                   static_cast<double>(t.Carregados));
}

// Uses the same Totais as TextoDoTotal, so the separate figures and the total line agree for the
// same data.
QList<qint64> TfrmAcompanhamentoCarregamentoNivel::ValoresDosTotais(const TClientDataSet& pDados) const
{
    const TAcompanhamentoCarregamento::TTotais t = TAcompanhamentoCarregamento::Totais(pDados.Data());
    return {t.Volumes, t.Carregados};
}

// ---------------------------------------------------------------- routes

TfrmRelatorioAcompanhamentoCarregamento::TfrmRelatorioAcompanhamentoCarregamento(QWidget* parent)
    : TfrmAcompanhamentoCarregamentoNivel(nivelRotas(), Rotas, parent)
{
}

TDataPacket TfrmRelatorioAcompanhamentoCarregamento::Consultar()
{
    return TAcompanhamentoCarregamento::Rotas();
}

// This level has no header fields, so LerCabecalho returns only defaults and the route of the
// selected row is the first part to be filled.
void TfrmRelatorioAcompanhamentoCarregamento::AbrirProximoNivel()
{
    TCabecalhoCarregamento c = LerCabecalho();
    c.CodigoRota = Dados().FieldByName(u"cdRota"_s).AsInteger();
    c.Rota = Dados().FieldByName(u"nmRota"_s).AsString();
    // The lambda holds c by reference, so it has to run before this method returns; it must not be
    // stored for later.
    AbrirNivel<TfrmRelatorioAcompanhamentoCarregamentoRota>(
        [&](TfrmRelatorioAcompanhamentoCarregamentoRota& janela) { janela.DefinirCabecalho(c); });
}

// ---------------------------------------------------------------- loads of a route

TfrmRelatorioAcompanhamentoCarregamentoRota::TfrmRelatorioAcompanhamentoCarregamentoRota(QWidget* parent)
    : TfrmAcompanhamentoCarregamentoNivel(nivelCargas(), Cargas, parent)
{
}

// The route comes from the header, so without a filled header this would ask for the loads of
// route 0.
TDataPacket TfrmRelatorioAcompanhamentoCarregamentoRota::Consultar()
{
    return TAcompanhamentoCarregamento::Cargas(CodigoRota());
}

// Keeps the route already in the header and adds the load, so the clients window can show both.
void TfrmRelatorioAcompanhamentoCarregamentoRota::AbrirProximoNivel()
{
    TCabecalhoCarregamento c = LerCabecalho();
    c.CodigoCarga = Dados().FieldByName(u"cdCarga"_s).AsInteger();
    c.StatusCarga = Dados().FieldByName(u"nmCargaStatus"_s).AsString();
    AbrirNivel<TfrmRelatorioAcompanhamentoCarregamentoCarga>(
        [&](TfrmRelatorioAcompanhamentoCarregamentoCarga& janela) { janela.DefinirCabecalho(c); });
}

// ---------------------------------------------------------------- clients of a load

TfrmRelatorioAcompanhamentoCarregamentoCarga::TfrmRelatorioAcompanhamentoCarregamentoCarga(QWidget* parent)
    : TfrmAcompanhamentoCarregamentoNivel(nivelClientes(), Clientes, parent)
{
}

// The load code alone selects the rows; the route in the header is there for display and to be
// handed down.
TDataPacket TfrmRelatorioAcompanhamentoCarregamentoCarga::Consultar()
{
    return TAcompanhamentoCarregamento::Clientes(CodigoCarga());
}

// Adds the client to the route and load. The load must travel along, because the orders query
// needs it together with the client.
void TfrmRelatorioAcompanhamentoCarregamentoCarga::AbrirProximoNivel()
{
    TCabecalhoCarregamento c = LerCabecalho();
    c.CodigoCliente = Dados().FieldByName(u"cdCliente"_s).AsInteger();
    c.Cliente = Dados().FieldByName(u"nmCliente"_s).AsString();
    AbrirNivel<TfrmRelatorioAcompanhamentoCarregamentoCliente>(
        [&](TfrmRelatorioAcompanhamentoCarregamentoCliente& janela) { janela.DefinirCabecalho(c); });
}

// ---------------------------------------------------------------- orders of a client

TfrmRelatorioAcompanhamentoCarregamentoCliente::TfrmRelatorioAcompanhamentoCarregamentoCliente(
    QWidget* parent)
    : TfrmAcompanhamentoCarregamentoNivel(nivelSaidas(), Saidas, parent)
{
}

TDataPacket TfrmRelatorioAcompanhamentoCarregamentoCliente::Consultar()
{
    // The client's orders on the load shown in the header, not on its other loads.
    return TAcompanhamentoCarregamento::Saidas(CodigoCarga(), CodigoCliente());
}

// Completes the header with the order, after which all of its parts are filled.
void TfrmRelatorioAcompanhamentoCarregamentoCliente::AbrirProximoNivel()
{
    TCabecalhoCarregamento c = LerCabecalho();
    c.CodigoSaida = Dados().FieldByName(u"cdSaida"_s).AsLargeInt();
    // In Qt formats MM is the month and mm the minutes, so the capitals matter. 5 March 2024
    // becomes "05/03/24".
    c.Data = Dados().FieldByName(u"dtSaida"_s).AsDateTime().toString(u"dd/MM/yy"_s);
    c.Documento = Dados().FieldByName(u"nrDocumento"_s).AsString();
    c.Tipo = Dados().FieldByName(u"nmSaidaTipo"_s).AsString();
    AbrirNivel<TfrmRelatorioAcompanhamentoCarregamentoSaida>(
        [&](TfrmRelatorioAcompanhamentoCarregamentoSaida& janela) { janela.DefinirCabecalho(c); });
}

// ---------------------------------------------------------------- volumes of an order

TfrmRelatorioAcompanhamentoCarregamentoSaida::TfrmRelatorioAcompanhamentoCarregamentoSaida(QWidget* parent)
    : TfrmAcompanhamentoCarregamentoNivel(nivelVolumes(), Volumes, parent)
{
}

// Only the order code, read as 64-bit, reaches the query. This class does not override
// AbrirProximoNivel, so the chain ends here.
TDataPacket TfrmRelatorioAcompanhamentoCarregamentoSaida::Consultar()
{
    return TAcompanhamentoCarregamento::Volumes(CodigoSaida());
}
