/*
 * Lists addresses under a set of filters, colours them by type and status, and exports or prints
 * the rows. A sector tick, the filter image or label and leaving a range edit all end in Filtrar,
 * which reads the controls, queries TEndereco under the wait window and replaces the rows of
 * cdsEndereco. The grid, the total, Exportar and Imprimir work from that one data set, so they
 * follow the last search and not filters changed since. FFiltrando keeps a second search from
 * starting inside a running one.
 */
#include "reports/uFrmRelatorioEnderecoGeral.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "reports/uColunasQrp.h"
#include "frame/uFiltroSetor.h"
#include "reports/uFrmRelEnderecoGeral.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QColor CorPicking(0, 0, 128);
const QColor CorPallet(0, 128, 0);

// Both boxes ticked or both unticked: 3 (any); else the code of the one ticked.
int Escolha(const QCheckBox* pPrimeira, int pCodigoPrimeira, const QCheckBox* pSegunda, int pCodigoSegunda)
{
    if (pPrimeira->isChecked() == pSegunda->isChecked())
        return 3;
    // Exactly one box is ticked here, so testing the first settles it: Filtrar passes Bloqueado as
    // 1 and Ativo as 0, and Ativo ticked alone gives 0.
    return pPrimeira->isChecked() ? pCodigoPrimeira : pCodigoSegunda;
}

QLabel* Legenda(const QString& pTexto, const QString& pNome, const QString& pEstilo, QWidget* pai)
{
    auto* rotulo = new QLabel(pTexto, pai);
    rotulo->setObjectName(pNome);
    // The padding is appended to the caller's style, so pEstilo has to end with a semicolon.
    rotulo->setStyleSheet(pEstilo + u" padding: 2px;"_s);
    return rotulo;
}
} // namespace

TfrmRelatorioEnderecoGeral::TfrmRelatorioEnderecoGeral(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmRelatorioEnderecoGeral"_s);
    setWindowTitle(u"Relatórios - Endereçamento Geral"_s);
    resize(835, 580);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout();
    dbgSetor = new TDBGrid(this);
    dbgSetor->setObjectName(u"dbgSetor"_s);
    dbgSetor->setDataSet(&cdsSetor);
    dbgSetor->setMaximumHeight(170);
    topo->addWidget(dbgSetor, 2);

    auto* direita = new QGridLayout();
    // Both edits are still null here and get their widgets from this call, so it must come before
    // the leave handlers are tied to them below.
    direita->addWidget(CriarFaixaEndereco(this, edtEnderecoInicial, edtEnderecoFinal, TEndereco::TamanhoNome),
                       0, 0, 1, 2);
    const TRadiosSituacao situacao = CriarSituacao(this, u"Situação dos Picking"_s);
    rbTodos = situacao.Todos;
    rbOcupados = situacao.Ocupados;
    rbDisponivel = situacao.Disponivel;
    direita->addWidget(situacao.Grupo, 1, 0, 1, 2);

    auto* status = new QGroupBox(u"> Status dos Endereços < "_s, this);
    status->setObjectName(u"grpStatus"_s);
    auto* statusLayout = new QHBoxLayout(status);
    chkAtivo = new QCheckBox(u"Ativo"_s, status);
    chkAtivo->setObjectName(u"chkAtivo"_s);
    chkBloqueado = new QCheckBox(u"Bloqueado"_s, status);
    chkBloqueado->setObjectName(u"chkBloqueado"_s);
    statusLayout->addWidget(chkAtivo);
    statusLayout->addWidget(chkBloqueado);
    direita->addWidget(status, 2, 0);
    auto* tipo = new QGroupBox(u"> Tipo de Endereço < "_s, this);
    tipo->setObjectName(u"grpTipo"_s);
    auto* tipoLayout = new QHBoxLayout(tipo);
    chkPicking = new QCheckBox(u"Picking"_s, tipo);
    chkPicking->setObjectName(u"chkPicking"_s);
    chkPallet = new QCheckBox(u"Porta Pallet"_s, tipo);
    chkPallet->setObjectName(u"chkPallet"_s);
    tipoLayout->addWidget(chkPicking);
    tipoLayout->addWidget(chkPallet);
    direita->addWidget(tipo, 2, 1);

    const TAplicarFiltro filtrar = CriarAplicarFiltro(this, false);
    imgFiltrar = filtrar.Imagem;
    lblFiltrar = filtrar.Texto;
    direita->addLayout(filtrar.Linha, 3, 0, 1, 2);
    direita->setRowStretch(4, 1);
    topo->addLayout(direita, 3);
    principal->addLayout(topo);

    dbgEndereco = new TDBGrid(this);
    dbgEndereco->setObjectName(u"dbgEndereco"_s);
    dbgEndereco->setDataSet(&cdsEndereco);
    principal->addWidget(dbgEndereco, 1);
    auto* rodape = new QHBoxLayout();
    rodape->addWidget(Legenda(u"Picking"_s, u"lblPicking"_s, u"color: navy;"_s, this));
    rodape->addWidget(Legenda(u"Pallet"_s, u"lblPallet"_s, u"color: green;"_s, this));
    rodape->addWidget(
        Legenda(u"Endereço Bloqueado"_s, u"lblBloqueado"_s, u"background-color: red; color: white;"_s, this));
    rodape->addStretch(1);
    lblTotal = new QLabel(u"Total de Endereço: 0"_s, this);
    lblTotal->setObjectName(u"lblTotal"_s);
    rodape->addWidget(lblTotal);
    principal->addLayout(rodape);

    CarregarSetoresMarcados(dbgSetor, cdsSetor, TEnderecoSetor::Pesquisar({}, {}, {}), 35);
    // The tick is changed first and the search follows, because Filtrar reads the ticked sectors
    // back from cdsSetor.
    dbgSetor->setAoAlternar([this](const QString& campo) {
        Tratar([this, campo] {
            SelecionarRegistro(cdsSetor, campo);
            Filtrar();
        });
    });
    // Cells are read by the row number being painted, not from the current record. A Status other
    // than 0 paints the row red; the type is compared in upper case, so "Picking" and "PICKING"
    // both give navy. A type that is neither picking nor pallet stays black.
    dbgEndereco->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const bool bloqueado =
            cdsEndereco.Valor(linha, cdsEndereco.FieldByName(u"Status"_s).Index()).toInt() != 0;
        const QString tipo = cdsEndereco.Valor(linha, cdsEndereco.FieldByName(u"nmEnderecoTipo"_s).Index())
                                 .toString()
                                 .toUpper();
        cor.Fundo = bloqueado ? QColor(Qt::red) : QColor(Qt::white);
        cor.Texto = tipo == u"PICKING"_s ? CorPicking : tipo == u"PALLET"_s ? CorPallet : QColor(Qt::black);
        if (cor.Focada) {
            QFont fonte = dbgEndereco->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    // The grid's own title sort is switched off because Endereco holds formatted text: a click on
    // that title sorts by the raw nmEndereco instead, and other titles sort by their own field.
    dbgEndereco->setOrdenarPeloTitulo(false);
    connect(dbgEndereco, &TDBGrid::TituloClicado, this, [this](const QString& campo) {
        Tratar([this, campo] {
            if (cdsEndereco.Active())
                OrdenarGrid(cdsEndereco,
                            campo.compare(u"Endereco"_s, Qt::CaseInsensitive) == 0 ? u"nmEndereco"_s : campo);
        });
    });
    connect(imgFiltrar, &QToolButton::clicked, this, [this] { Tratar([this] { Filtrar(); }); });
    connect(lblFiltrar, &QLabel::linkActivated, this, [this] { Tratar([this] { Filtrar(); }); });
    for (QLineEdit* campo : {edtEnderecoInicial, edtEnderecoFinal})
        FSaidas.Ligar(campo, [this, campo] { Tratar([this, campo] { SairDaFaixa(campo); }); });
    HabilitarAtalhos({aImprimir, aExportar});
}

TfrmRelatorioEnderecoGeral::~TfrmRelatorioEnderecoGeral() = default;

void TfrmRelatorioEnderecoGeral::SairDaFaixa(QLineEdit* pCampo)
{
    // Leaving a blank edit starts no search, so clearing a limit takes effect only with the next
    // one. The flag drops a leave event that arrives while a search is running.
    if (FFiltrando || pCampo->text().trimmed().isEmpty())
        return;
    Filtrar();
}

void TfrmRelatorioEnderecoGeral::Filtrar()
{
    if (FFiltrando)
        return;
    FFiltrando = true;
    // The guard clears the flag on every way out, exceptions included. Without it one failed query
    // would leave FFiltrando set, and each later search would return at once.
    const auto fim = qScopeGuard([this] { FFiltrando = false; });
    const int status = Escolha(chkBloqueado, 1, chkAtivo, 0);
    const int tipo = Escolha(chkPallet, 2, chkPicking, 1);
    // rbTodos is not read: 'T' is simply what remains when neither of the other two buttons is
    // checked.
    const QChar uso = rbOcupados->isChecked() ? u'O' : rbDisponivel->isChecked() ? u'D' : u'T';
    // A blank limit opens the range on its side: with only a final address typed, the search runs
    // from "0" up to it, and with both blank from "0" to "999999999".
    auto [inicial, final] = LerFaixaEndereco(edtEnderecoInicial, edtEnderecoFinal, true);
    if (inicial.isEmpty())
        inicial = u"0"_s;
    if (final.isEmpty())
        final = u"999999999"_s;
    const QList<int> setores = SetoresMarcados(cdsSetor);
    TDataPacket lista;
    // Query and formatting both work on the local packet, so an error in either leaves the rows of
    // the previous search on screen.
    ComAguarde([&] {
        lista = TEndereco::ListarEnderecos(inicial, final, tipo, status, setores, uso);
        TEndereco::FormatarLista(lista, TEscolhaMascara::DoTipo, {}, u"nmEndereco"_s, u"Endereco"_s);
    });
    cdsEndereco.SetData(lista);
    const QList<std::pair<QString, QString>> colunas{
        {u"CdEndereco"_s, u"Código"_s},    {u"Endereco"_s, u"Endereço"_s},  {u"cdProduto"_s, u"Cód.Prod"_s},
        {u"nmProduto"_s, u"Produto"_s},    {u"Volume"_s, u"Volume(cm3)"_s}, {u"nmEnderecoTipo"_s, u"Tipo"_s},
        {u"nmEnderecoSetor"_s, u"Setor"_s}};
    // Everything is hidden first and only the listed columns come back. Status and nmEndereco
    // therefore stay off the grid, yet the draw and sort handlers can still read them.
    for (int i = 0; i < cdsEndereco.FieldCount(); ++i)
        cdsEndereco.Fields(i).setVisible(false);
    auto* titulos = dbgEndereco->horizontalHeader();
    int posicao = 0;
    for (const auto& [campo, titulo] : colunas) {
        TField& f = cdsEndereco.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
        // The header's logical index is the field index, while its visual place may have moved in
        // an earlier search, so the current place is looked up each time. Places fill from the
        // left: CdEndereco goes to 0, Endereco to 1, and a later move never disturbs the columns
        // already placed.
        titulos->moveSection(titulos->visualIndex(f.Index()), posicao++);
    }
    dbgEndereco->setColumnWidth(cdsEndereco.FieldByName(u"CdEndereco"_s).Index(), 60);
    cdsEndereco.First();
    lblTotal->setText(u"Total de Endereço: "_s + QString::number(cdsEndereco.RecordCount()));
}

void TfrmRelatorioEnderecoGeral::Exportar()
{
    // Works on the rows already loaded and runs no new search; the check comes first so that an
    // empty result gives the message instead of an export.
    ExigirDados(cdsEndereco, u"Não há dados para gerar relatório!"_s);
    ExportarExcel(cdsEndereco);
}

void TfrmRelatorioEnderecoGeral::Imprimir()
{
    ExigirDados(cdsEndereco, u"Não há dados para gerar o relatório!!!"_s);
    // Any failure while preparing or previewing the report reaches the user.
    const auto impressao = std::make_unique<TFrmRelEnderecoGeral>(this);
    // The container shows the code through the row's mask itself.
    ComAguarde([&] { impressao->DefinirDados(SemCampos(cdsEndereco.Data(), {u"Endereco"_s})); });
    // Called after ComAguarde has returned, so the wait window is not up during the preview. The
    // unique_ptr destroys the report when this method ends, so nothing may use it after that.
    impressao->Button1Click();
}
